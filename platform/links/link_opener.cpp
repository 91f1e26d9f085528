/*
 * Checks the form of an address by its text alone, without looking anything up.
 */
#include "platform/links/link_opener.h"

namespace kovalt {

bool IsOpenableAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || address.substr(0, scheme.size()) != scheme) return false;
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f) return false;
    std::string_view rest = address.substr(scheme.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

}  // namespace kovalt
