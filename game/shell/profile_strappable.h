#pragma once

namespace kovalt {

// Components that hook themselves to the profile records once, at start-up.
class IProfileStrappable {
public:
    virtual ~IProfileStrappable() = default;
    virtual void StrapComponent() = 0;
};

}  // namespace kovalt
