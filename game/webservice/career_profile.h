#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/vocabulary.h"
#include "game/webservice/career_profile_updated_event_args.h"
#include "platform/base/event.h"

namespace kovalt {

// The player's career for the current ball type; the web service keeps one
// per ball type and every career reply replaces Instance whole. Read
// Instance() when needed, never keep it.
class CareerProfile : public std::enable_shared_from_this<CareerProfile> {
public:
    BattingLevel CurrentLevel = BattingLevel::LittleLeague;
    BattingLevel HighestLevel = BattingLevel::LittleLeague;
    std::int32_t BestHitStreak = 0;
    std::int32_t LittleLeagueHits = 0;
    std::int32_t HighSchoolHits = 0;
    std::int32_t CollegeHits = 0;
    std::int32_t MinorsHits = 0;
    std::int32_t MajorsHits = 0;
    std::int32_t BattleWins = 0;
    std::int32_t AgentPowerCount = 0;
    std::int32_t BalkPowerCount = 0;
    std::int32_t ScoutedPowerCount = 0;
    std::int32_t TopProspectPowerCount = 0;
    std::int32_t TwentyTenVisionPowerCount = 0;

    CareerProfile() = default;

    // The subscribe side of the update event; only a profile raises it.
    using UpdatedEvent = EventSource<CareerProfile, CareerProfileUpdatedEventArgs>;

    // A new profile with every field 0; it becomes Instance only when there is
    // none (a career reply replaces Instance through SetInstance).
    static std::shared_ptr<CareerProfile> Create();
    // Null until the first career reply.
    static std::shared_ptr<CareerProfile> Instance();
    static void SetInstance(std::shared_ptr<CareerProfile> profile);
    static UpdatedEvent& OnProfileUpdated();
    // Drops Instance and every subscriber, so no test sees another's state.
    static void ResetForTests();

    // Reads careerJson into a new profile, makes it Instance, then raises
    // OnProfileUpdated with this (the replaced) profile as sender and
    // argument. Text that is not a career profile changes nothing, raises
    // nothing, returns false and leaves the reason in error for the caller
    // to log.
    [[nodiscard]] bool UpdateProfile(std::string_view careerJson, std::string& error);
    // Raises OnProfileUpdated with this profile as sender and argument.
    void UpdateDisplays();

    // Same rules as PlayerProfile::FromJson.
    static std::optional<CareerProfile> FromJson(std::string_view text, std::string& error);
    std::string ToJson() const;
};

}  // namespace kovalt
