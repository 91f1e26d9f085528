/*
 * Parses the service's JSON into a TrainingSummary and answers lookups on it. FromJson builds the
 * whole value with the help of PitchOf and FiguresOf, which throw on a bad field, and its one
 * handler turns the failure into an empty result with a reason. The lookups then scan the parsed
 * lists and give null, zero or empty figures for a pitch that is not listed.
 */
#include "game/insight/training_summary.h"

#include <nlohmann/json.hpp>

#include "game/core/enum_names.h"

namespace kovalt {

namespace {

using json = nlohmann::json;

PitchKey PitchOf(const json& value) {
    auto key = static_cast<PitchKey>(value.get<int>());
    // Min and Max are turned away by name, so they fail even if IsNamed accepts them.
    if (key == PitchKey::Min || key == PitchKey::Max || !IsNamed(key)) throw std::out_of_range("no such pitch");
    return key;
}

TrainingSummary::Figures FiguresOf(const json& value) {
    TrainingSummary::Figures figures;
    figures.thrown = value.at("thrown").get<int>();
    figures.right = value.at("right").get<int>();
    // Keeps right within 0 to thrown, which is what holds Accuracy between 0 and 1.
    if (figures.thrown < 0 || figures.right < 0 || figures.right > figures.thrown)
        throw std::out_of_range("counts out of range");
    // The key must be present, since at() throws without it, but its value may be null.
    const json& median = value.at("medianMs");
    if (!median.is_null()) figures.medianMs = median.get<int>();
    return figures;
}

}  // namespace

std::optional<double> TrainingSummary::Figures::Accuracy() const {
    if (thrown == 0) return std::nullopt;
    return static_cast<double>(right) / thrown;
}

std::optional<TrainingSummary> TrainingSummary::FromJson(const std::string& text, std::string& error) {
    try {
        const json root = json::parse(text);
        TrainingSummary summary;
        int ballType = root.at("ballType").get<int>();
        if (ballType != 0 && ballType != 1) throw std::out_of_range("no such ball type");
        summary.ballType = static_cast<BallType>(ballType);
        summary.today = root.at("today").get<std::int64_t>();
        summary.total = root.at("total").get<std::int64_t>();
        for (const json& line : root.at("pitches"))
            summary.pitches.push_back(
                {PitchOf(line.at("pitch")), FiguresOf(line.at("recent")), FiguresOf(line.at("before"))});
        // A day's counts sit in the same object as its number, so the whole entry goes to
        // FiguresOf.
        for (const json& day : root.at("days"))
            summary.days.push_back({day.at("day").get<std::int64_t>(), FiguresOf(day)});
        for (const json& cell : root.at("confusion"))
            summary.confusion.push_back(
                {PitchOf(cell.at("pitch")), PitchOf(cell.at("answer")), cell.at("count").get<int>()});
        return summary;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

// The pointer leads into pitches, so it is good only while that vector is unchanged.
const TrainingSummary::PitchLine* TrainingSummary::Line(PitchKey pitch) const {
    for (const PitchLine& line : pitches)
        if (line.pitch == pitch) return &line;
    return nullptr;
}

// Adds the counts, so 8 of 10 recent and 12 of 30 before give 20 of 40. medianMs stays empty,
// because two medians cannot be merged without the times behind them.
TrainingSummary::Figures TrainingSummary::Overall(PitchKey pitch) const {
    Figures overall;
    if (const PitchLine* line = Line(pitch)) {
        overall.thrown = line->recent.thrown + line->before.thrown;
        overall.right = line->recent.right + line->before.right;
    }
    return overall;
}

int TrainingSummary::Confused(PitchKey pitch, PitchKey answer) const {
    for (const Confusion& cell : confusion)
        if (cell.pitch == pitch && cell.answer == answer) return cell.count;
    return 0;
}

}  // namespace kovalt
