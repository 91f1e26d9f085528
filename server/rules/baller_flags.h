#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kovalt::server {

// The profile's ownership flags, in the order the profile lists them, with the baller id each answers.
struct BallerFlag {
    std::string_view flag;
    std::string_view ballerId;
};

std::span<const BallerFlag> ballerFlags();

// Starter ballers ("zz" ids) are owned by everyone and have no flag.
bool isStarterBaller(std::string_view ballerId);

// The ownership id of a baller picture name: the name without its "-bb", "-sb" or "-xb" look suffix.
// Empty when the name has no such suffix.
std::string_view ownershipIdOfPicture(std::string_view pictureName);

// Ballers granted for a best top-level streak (10, 15 and 30 hits), so a later login keeps them.
std::vector<std::string_view> streakRewardBallers(int bestStreak);

}  // namespace kovalt::server
