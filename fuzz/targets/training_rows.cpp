// The training rows a game sends, and the summary made of what they hold: rows that pass must hold only
// what a game could have judged, and the summary of them must be JSON.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "server/rules/training_rules.h"

namespace training = kovalt::server::training;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int64_t now = 1798675200;  // 2027-01-01
    std::string reason;
    auto rows = training::parseRows(text, now, reason);
    if (!rows) return 0;
    if (rows->size() > training::MAX_ROWS) std::abort();
    std::vector<training::CountedPitches> buckets;
    std::vector<training::ConfusionCount> confusion;
    for (const auto& row : *rows) {
        if (row.mode < training::BATTING_CAGE || row.mode > training::BATTLE) std::abort();
        if (row.loggedAt > now + training::DAY_SECONDS) std::abort();
        if (row.recognitionMs && (*row.recognitionMs < 0 || *row.recognitionMs > training::MAX_RECOGNITION_MS))
            std::abort();
        buckets.push_back({row.pitch, row.loggedAt / training::DAY_SECONDS, row.right, row.recognitionMs, 1});
        confusion.push_back({row.pitch, row.answer, 1});
    }
    const std::string summary = training::summaryJson(0, now / training::DAY_SECONDS, buckets, confusion);
    if (!nlohmann::json::accept(summary)) std::abort();
    return 0;
}
