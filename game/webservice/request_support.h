#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/webservice/db_helper.h"
#include "game/webservice/player_profile.h"
#include "platform/http/web_reply.h"

// What the request files of DBHelper share: the posting step and the reply
// steps that several requests take alike.
namespace kovalt::request_support {

// Posts the form to the root followed by `path` and waits for the reply. The
// transfer lives in this routine's frame: destroying the routine aborts it.
Routine Exchange(std::string path, WebForm form, WebReply& reply);

// Posts, then hands a 200 body (empty too) to the callback; other statuses
// do nothing.
Routine FetchText(std::string path, WebForm form, DBHelper::StringCallback callback);

SettingsStore& Settings();
// Throws InvalidOperationError when nobody has a profile yet: requests that
// send profile fields are only started after sign-in or account setup.
PlayerProfile& Player();

// The player's ActiveGameType as decimal text.
std::string BallTypeField();
// The profile's friends as decimal ids joined by ",".
std::string FriendIdList();
// "--" is 0; otherwise the decimal age, or nullopt for other text.
std::optional<std::int32_t> AgeField(std::string_view age);

// A non-empty 200 body is the player's new seed total; it replaces SeedCount
// and the displays are told. A body that is not an integer changes nothing.
void ApplySeedTotal(const WebReply& reply, std::string_view request);
// The friends list view's refresh, when one is set.
void RefreshFriendsList();

// The battle fee taken or given back locally.
void AdjustSeeds(std::int32_t delta);

template <typename F, typename... Args>
void Run(const F& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace kovalt::request_support
