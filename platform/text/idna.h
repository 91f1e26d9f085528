#pragma once

#include <optional>
#include <string>
#include <string_view>

// Internationalised domain names: the ASCII form of a domain, labels outside
// ASCII turned into their "xn--" form (IDNA ToASCII, with the TR46 mapping
// that also folds letter case).
namespace kovalt {

struct IdnaResult {
    std::optional<std::string> ascii;
    // Why the conversion refused the domain; empty on success.
    std::string error;
};

// The domain must be UTF-8; an empty domain or a label the rules refuse
// gives no ascii and the reason.
IdnaResult DomainToAscii(std::string_view domain);

}  // namespace kovalt
