#include "platform/text/idna.h"

#include <idn2.h>
#include <cstdlib>
#include <memory>

namespace kovalt {

IdnaResult DomainToAscii(std::string_view domain) {
    IdnaResult result;
    if (domain.empty()) {
        result.error = "empty domain";
        return result;
    }
    // libidn2 reads a NUL-terminated string: an embedded NUL would cut the
    // domain short and let the rest pass unchecked.
    if (domain.find('\0') != std::string_view::npos) {
        result.error = "domain holds a NUL character";
        return result;
    }
    std::string input(domain);
    char* output = nullptr;
    int rc = idn2_to_ascii_8z(input.c_str(), &output, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL);
    std::unique_ptr<char, decltype(&idn2_free)> owned(output, &idn2_free);
    if (rc != IDN2_OK || !output) {
        result.error = idn2_strerror(rc);
        return result;
    }
    result.ascii = std::string(output);
    return result;
}

}  // namespace kovalt
