#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/webservice/player_profile_updated_event_args.h"
#include "platform/base/event.h"

namespace kovalt {

// The signed-in player's record, as the web service sends it. Views read
// Instance() whenever they need a value and never keep it: a login replaces
// the object. Create() is the game's construction: the first profile made
// becomes Instance. A plain value (from FromJson or a copy) registers
// nowhere until someone calls SetInstance.
class PlayerProfile : public std::enable_shared_from_this<PlayerProfile> {
public:
    std::int32_t Id = 0;
    std::string Guid;
    std::string DisplayName;
    BallType ActiveGameType = BallType::Baseball;
    std::string SelectedBallerId;
    std::int32_t SeedCount = 0;
    std::string HomefieldSpriteID;
    std::vector<std::int32_t> Friends;

    bool OwnsProfessionalMale = false;
    bool OwnsProfessionalFemale = false;
    bool OwnsAllStarMale = false;
    bool OwnsAllStarFemale = false;
    bool OwnsHoferMale = false;
    bool OwnsHoferFemale = false;
    bool OwnsBattlerMale = false;
    bool OwnsBattlerFemale = false;
    bool OwnsSilverSuperMale = false;
    bool OwnsSilverSuperFemale = false;
    bool OwnsGoldieMale = false;
    bool OwnsGoldieFemale = false;
    bool OwnsPioneerMale = false;
    bool OwnsPioneerFemale = false;
    bool OwnsGymAddictMale = false;
    bool OwnsGymAddictFemale = false;
    bool OwnsRoperMale = false;
    bool OwnsRoperFemale = false;
    bool OwnsHeaterMale = false;
    bool OwnsHeaterFemale = false;
    bool OwnsJungsterMale = false;
    bool OwnsJungsterFemale = false;
    bool OwnsMasterBaller = false;
    bool OwnsBronzeBotMale = false;
    bool OwnsBronzeBotFemale = false;
    bool OwnsSilverSluggerMale = false;
    bool OwnsSilverSluggerFemale = false;
    bool OwnsRobotRoyaltyMale = false;
    bool OwnsRobotRoyaltyFemale = false;
    bool OwnsAndroid463Male = false;
    bool OwnsAndroid463Female = false;
    bool OwnsCyClobMale = false;
    bool OwnsCyClobFemale = false;
    bool OwnsKnucks = false;
    bool OwnsKaren = false;
    bool OwnsHeaterTheHero = false;
    bool OwnsTigerQueen = false;

    PlayerProfile() = default;

    // The subscribe side of the update event; only a profile raises it.
    using UpdatedEvent = EventSource<PlayerProfile, PlayerProfileUpdatedEventArgs>;

    // A new empty profile; it becomes Instance only when there is none.
    static std::shared_ptr<PlayerProfile> Create();
    // Null before the first profile is created.
    static std::shared_ptr<PlayerProfile> Instance();
    // Replaces Instance, as a login reply does; raises nothing.
    static void SetInstance(std::shared_ptr<PlayerProfile> profile);
    static UpdatedEvent& OnProfileUpdated();
    // Drops Instance and every subscriber, so no test sees another's state.
    static void ResetForTests();

    // Raises OnProfileUpdated with this profile as sender and argument.
    void UpdateDisplays();
    // False and no change when friendId is already a friend; raises nothing.
    bool TryAddFriend(std::int32_t friendId);
    // Removes every occurrence; an id not in the list changes nothing.
    void RemoveFriend(std::int32_t friendId);
    // ballerId without its look suffix ("gymaddict-girl", not
    // "gymaddict-girl-sb"). Ids beginning with "zz" are the starters, owned
    // by everyone; an id with no flag is not owned.
    bool OwnsBaller(std::string_view ballerId) const;

    // Fields by member name; unknown keys ignored, a missing field keeps its
    // default (Friends empty). Not JSON, not an object, a field of the wrong
    // type or an enumeration value out of range: nullopt and a reason in
    // error that never quotes the reply.
    static std::optional<PlayerProfile> FromJson(std::string_view text, std::string& error);
    // The same form, for the web service and tests.
    std::string ToJson() const;
};

}  // namespace kovalt
