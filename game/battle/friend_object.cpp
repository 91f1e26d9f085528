/*
 * Fills one friend row and, on removal, takes the friend out of both the profile and the catalog
 * before UpdateFriends is started.
 */
#include "game/battle/friend_object.h"

#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"
#include "game/webservice/player_profile.h"
#include "platform/scene/scene.h"

namespace kovalt {

void FriendObject::ConfigureObject(std::int32_t userId, const std::string& ballerId, const std::string& displayName) {
    if (auto* baller = DisplayBaller.Get(); baller && pictures) baller->SetSprite(pictures->Get256(ballerId));
    if (auto* name = DisplayName.Get()) name->text = displayName;
    // Drops the binding of an earlier call, so a row configured again removes only the friend it
    // now shows.
    bindings_.Clear();
    bindings_.Bind(RemoveFriendButton, [this, userId] { RemoveFriend(userId); });
}

void FriendObject::RemoveFriend(std::int32_t userId) {
    if (auto profile = PlayerProfile::Instance()) profile->RemoveFriend(userId);
    if (auto catalog = FriendCatalog::Instance()) catalog->RemoveFriend(userId);
    StartRoutine(*this, DBHelper::UpdateFriends());
}

}  // namespace kovalt
