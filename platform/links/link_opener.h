#pragma once

#include <string_view>

// Opens an external page (the store page, the privacy policy, a shop) in the
// device's browser. Only https addresses are opened; anything else is refused
// and logged, so a bad setting can never start something other than a page.
namespace kovalt {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Whether the browser was asked to open the page.
    virtual bool Open(std::string_view address) = 0;
};

// An absolute https address with a host and no white space or control characters.
bool IsOpenableAddress(std::string_view address);

}  // namespace kovalt
