/*
 * Callers run ParseNumber, List and Request in that order and stop at the first refusal; List
 * changes the profile before any reply exists, and Request undoes that change if the service
 * declines.
 */
#include "game/battle/friend_add.h"

#include <charconv>
#include <string>

#include "game/webservice/player_profile.h"

namespace kovalt::friend_add {

namespace {
void Run(const DBHelper::Callback& callback) {
    if (callback) callback();
}
}  // namespace

std::optional<std::int32_t> ParseNumber(std::string_view typed) {
    // from_chars would accept a minus sign, so "-5" is turned away here; a number too large for 32
    // bits fails below.
    if (typed.empty() || typed.front() < '0' || typed.front() > '9') return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (ec != std::errc{} || end != typed.data() + typed.size()) return std::nullopt;
    return value;
}

bool List(std::int32_t number) {
    auto profile = PlayerProfile::Instance();
    if (!profile || number <= 0 || number == profile->Id) return false;
    return profile->TryAddFriend(number);
}

Routine Request(std::int32_t number, DBHelper::Callback answered, DBHelper::Callback added,
                DBHelper::Callback refused) {
    bool accepted = false;
    // The captured reference stays valid because accepted lives in this coroutine's frame during
    // the wait.
    co_await DBHelper::AddFriend(
        std::to_string(number), [&accepted] { accepted = true; }, nullptr);
    Run(answered);
    if (accepted) {
        Run(added);
        co_return;
    }
    if (auto profile = PlayerProfile::Instance()) profile->RemoveFriend(number);
    Run(refused);
}

}  // namespace kovalt::friend_add
