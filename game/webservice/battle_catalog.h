#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/webservice/friend_catalog.h"

namespace kovalt {

// The battles listed in the lobby, replaced whole by every active-battles
// reply. A BattleProfile is a value: copied wherever it is passed or kept.
class BattleCatalog {
public:
    struct BattleProfile {
        std::int32_t Id = -1;
        kovalt::BallType BallType = kovalt::BallType::Baseball;
        Transition TransitionId = Transition::Unassigned;
        std::int32_t HomeUserId = 0;
        PitchHand HomePitchHand = PitchHand::Unassigned;
        std::int32_t AwayUserId = -1;
        PitchHand AwayPitchHand = PitchHand::Unassigned;
        std::int32_t HomeScore = 0;
        std::int32_t AwayScore = 0;
        std::int32_t PitcherId = 0;
        std::int32_t Half = 1;
        std::string HomeDisplayName;
        std::string HomeBallerId;
        std::string AwayDisplayName;
        std::string AwayBallerId;
        std::int32_t Fee = 0;
        std::string HomefieldSpriteID;

        BattleProfile() = default;
        // A new battle in which the signed-in player is home and pitches first.
        // Throws InvalidOperationError when nobody is signed in.
        explicit BattleProfile(const FriendCatalog::DisplayProfile& opponent);

        bool operator==(const BattleProfile&) const = default;

        // Same rules as FriendCatalog::FromJson.
        static std::optional<BattleProfile> FromJson(std::string_view text, std::string& error);
        std::string ToJson() const;
    };

    std::vector<BattleProfile> Values;

    // Null until the first battle list arrives.
    static std::shared_ptr<BattleCatalog> Instance();
    // Makes `catalog` the Instance and returns it.
    static std::shared_ptr<BattleCatalog> Initialize(BattleCatalog catalog);
    static void ResetForTests();

    // Keeps the others in their order; an unknown id changes nothing.
    void RemoveBattle(std::int32_t id);

    static std::optional<BattleCatalog> FromJson(std::string_view text, std::string& error);
    std::string ToJson() const;
};

}  // namespace kovalt
