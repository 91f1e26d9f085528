#pragma once

#include <string>

namespace kovalt {

// The reward overlay that shows the ballers of a hit-streak reward.
class RewardDisplay {
public:
    virtual ~RewardDisplay() = default;
    virtual void DisplayRewards(const std::string& ballerId) = 0;
};

}  // namespace kovalt
