#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Regular expressions with lookbehind and conditional groups (PCRE2 syntax),
// matched under a time-out so that no subject can stall the caller: a match
// that runs past its time-out, or past a fixed amount of backtracking work,
// ends as TimedOut. Subjects are UTF-8; \w and \d follow Unicode.
namespace kovalt {

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1u << 0,
};

enum class MatchStatus {
    Matched,
    NoMatch,
    TimedOut,
    // The subject is not valid UTF-8, or the engine failed otherwise.
    Failed,
};

struct RegexMatch {
    MatchStatus status = MatchStatus::NoMatch;
    // Byte offset and length of the whole match (group 0) and of each group;
    // a group that took no part has npos as offset.
    struct Span {
        std::size_t offset = std::string_view::npos;
        std::size_t length = 0;
    };
    std::vector<Span> groups;

    bool Matched() const { return status == MatchStatus::Matched; }
    // The text of group `index` in `subject`; empty when it took no part.
    std::string_view Group(std::string_view subject, std::size_t index) const;
};

class Regex {
public:
    // Throws ArgumentError naming the position when the pattern does not compile.
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;
    ~Regex();

    // The first match at or after the start of `subject`.
    RegexMatch Search(std::string_view subject, std::chrono::milliseconds timeout) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace kovalt
