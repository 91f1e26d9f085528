/*
 * Carries the steps that several requests share: fetching text, making form fields and applying
 * seed changes. The profile is looked up afresh on each use; the form fields go through Player,
 * which throws without one, while the seed functions then do nothing.
 */
#include "game/webservice/request_support.h"

#include "game/webservice/reply_text.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"

namespace kovalt::request_support {

// The arguments are taken by value so that the routine's frame owns them across the wait. Exchange
// fills reply by reference, and it lives in the same frame.
Routine FetchText(std::string path, WebForm form, DBHelper::StringCallback callback) {
    WebReply reply;
    co_await Exchange(std::move(path), std::move(form), reply);
    if (reply.Is(200)) Run(callback, reply.body);
}

// The local shared_ptr ends on return, so the reference holds only while the slot or another owner
// keeps the profile. Do not keep it across a co_await.
PlayerProfile& Player() {
    auto player = PlayerProfile::Instance();
    if (!player) throw InvalidOperationError("DBHelper: no player profile");
    return *player;
}

std::string BallTypeField() { return std::to_string(static_cast<std::int32_t>(Player().ActiveGameType)); }

std::string FriendIdList() {
    std::string list;
    for (auto id : Player().Friends) {
        if (!list.empty()) list += ',';
        list += std::to_string(id);
    }
    return list;
}

std::optional<std::int32_t> AgeField(std::string_view age) {
    if (age == "--") return 0;
    return reply_text::ParseInt32(age);
}

void ApplySeedTotal(const WebReply& reply, std::string_view request) {
    // An empty 200 body is passed over without the warning below.
    if (!reply.Is(200) || reply.body.empty()) return;
    auto seeds = reply_text::ParseInt32(reply.body);
    if (!seeds) {
        log::Warning("{}: the seed total in the reply is not an integer; seeds unchanged", request);
        return;
    }
    // The reply may outlive a logout; the profile is looked up now.
    auto player = PlayerProfile::Instance();
    if (!player) return;
    player->SeedCount = *seeds;
    player->UpdateDisplays();
}

void AdjustSeeds(std::int32_t delta) {
    auto player = PlayerProfile::Instance();
    if (!player) return;
    player->SeedCount += delta;
    player->UpdateDisplays();
}

}  // namespace kovalt::request_support
