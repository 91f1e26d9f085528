/*
 * Holds the friend list behind one shared slot and turns it to and from JSON. FromJson builds a
 * detached catalog; Initialize, or Assign through it, moves one into the slot for Instance to hand
 * out. RemoveFriend edits the object it is called on in place.
 */
#include "game/webservice/friend_catalog.h"

#include "game/webservice/record_json.h"
#include "platform/base/instance_slot.h"

namespace kovalt {

// Must stay in namespace kovalt itself: record_json finds it by argument-dependent lookup, which
// does not look inside an unnamed namespace. Profile deduces as const when writing.
template <typename Profile, typename Visitor>
static void VisitFields(Profile& profile, Visitor& visit) {
    visit("Id", profile.Id);
    visit("DisplayName", profile.DisplayName);
    visit("SelectedBallerId", profile.SelectedBallerId);
}

std::shared_ptr<FriendCatalog> FriendCatalog::Instance() { return InstanceSlot<FriendCatalog>::Get(); }

std::shared_ptr<FriendCatalog> FriendCatalog::Initialize(FriendCatalog catalog) {
    InstanceSlot<FriendCatalog>::Set(std::make_shared<FriendCatalog>(std::move(catalog)));
    return InstanceSlot<FriendCatalog>::Get();
}

std::shared_ptr<FriendCatalog> FriendCatalog::Assign(FriendCatalog catalog) const {
    return Initialize(std::move(catalog));
}

void FriendCatalog::ResetForTests() { InstanceSlot<FriendCatalog>::Reset(); }

void FriendCatalog::RemoveFriend(std::int32_t userId) {
    std::erase_if(Values, [userId](const DisplayProfile& friendProfile) { return friendProfile.Id == userId; });
}

std::optional<FriendCatalog> FriendCatalog::FromJson(std::string_view text, std::string& error) {
    auto values = record_json::ReadValues<DisplayProfile>(text, error);
    if (!values) return std::nullopt;
    FriendCatalog catalog;
    catalog.Values = std::move(*values);
    return catalog;
}

std::string FriendCatalog::ToJson() const { return record_json::WriteValues(Values); }

}  // namespace kovalt
