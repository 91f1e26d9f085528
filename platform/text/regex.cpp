/*
 * Wraps PCRE2 so that each search ends within bounds. The constructor compiles the pattern with
 * automatic callouts, and during a search those callouts lead to CheckDeadline, which stops the
 * match once the time is up. Search then turns the engine's result code into a status and copies
 * the group positions out as offsets, so a result holds no pointer into the subject.
 */
#include "platform/text/regex.h"

// Must precede the include: it maps the generic pcre2_ names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

#include "platform/base/errors.h"

namespace kovalt {

namespace {
using Clock = std::chrono::steady_clock;

// Backtracking work is capped as well as time: the cap ends a runaway match
// even on a machine whose clock check comes late.
constexpr std::uint32_t kMatchLimit = 5'000'000;
// The clock is read once in this many callouts; reading it each time would
// cost more than the matching.
constexpr unsigned kCalloutsPerClockCheck = 256;

struct Deadline {
    Clock::time_point end;
    unsigned calls = 0;
    bool passed = false;
};

int CheckDeadline(pcre2_callout_block*, void* data) {
    auto* deadline = static_cast<Deadline*>(data);
    // Calls 1 to 255 return at once and call 256 reads the clock, so a short match may finish
    // without any check, even past its time-out.
    if (++deadline->calls % kCalloutsPerClockCheck != 0) return 0;
    if (Clock::now() < deadline->end) return 0;
    deadline->passed = true;
    // Zero lets the match go on, while a negative value ends it and becomes the result of
    // pcre2_match. The passed flag confirms that the deadline was the cause.
    return PCRE2_ERROR_CALLOUT;
}

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    return n < 0 ? fmt::format("error {}", code) : std::string(reinterpret_cast<const char*>(buffer));
}
}  // namespace

struct Regex::Compiled {
    pcre2_code* code = nullptr;
    // Freeing null does nothing, which matters when the pattern fails to compile and the
    // constructor throws.
    ~Compiled() { pcre2_code_free(code); }
};

std::string_view RegexMatch::Group(std::string_view subject, std::size_t index) const {
    // Spans are only offsets, so the subject must be the text that was searched. An index beyond
    // the last group gives empty text, just like an unused group.
    if (index >= groups.size() || groups[index].offset == std::string_view::npos) return {};
    return subject.substr(groups[index].offset, groups[index].length);
}

Regex::Regex(std::string_view pattern, RegexOptions options) : compiled_(std::make_unique<Compiled>()) {
    // Automatic callouts give the time-out a place to look at the clock.
    std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_AUTO_CALLOUT;
    if ((static_cast<unsigned>(options) & static_cast<unsigned>(RegexOptions::IgnoreCase)) != 0)
        flags |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE offset = 0;
    compiled_->code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &offset, nullptr);
    if (!compiled_->code)
        throw ArgumentError(fmt::format("Regular expression does not compile at {}: {}", offset, ErrorText(error)));
}

// Defaulted here, where Compiled is complete. A moved-from Regex holds no pattern and must not be
// searched with until it is assigned again.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

RegexMatch Regex::Search(std::string_view subject, std::chrono::milliseconds timeout) const {
    RegexMatch result;
    // Lives on the stack of this call, so searches running at once on the same Regex share only
    // the compiled pattern.
    Deadline deadline{Clock::now() + timeout};

    std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> context(
        pcre2_match_context_create(nullptr), &pcre2_match_context_free);
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled_->code, nullptr), &pcre2_match_data_free);
    if (!context || !data) {
        result.status = MatchStatus::Failed;
        return result;
    }
    pcre2_set_match_limit(context.get(), kMatchLimit);
    pcre2_set_callout(context.get(), &CheckDeadline, &deadline);

    int rc = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0,
                         data.get(), context.get());
    if (rc == PCRE2_ERROR_NOMATCH) return result;
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT ||
        (rc == PCRE2_ERROR_CALLOUT && deadline.passed)) {
        result.status = MatchStatus::TimedOut;
        return result;
    }
    if (rc < 0) {
        result.status = MatchStatus::Failed;
        return result;
    }

    result.status = MatchStatus::Matched;
    // Counts the groups of the pattern, not those that matched: (a)|(b) on "a" gives 3, with
    // groups 0 and 1 at offset 0 and length 1, and group 2 left at npos.
    std::uint32_t count = pcre2_get_ovector_count(data.get());
    PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    result.groups.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (ovector[2 * i] == PCRE2_UNSET) continue;
        result.groups[i] = {ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i]};
    }
    return result;
}

}  // namespace kovalt
