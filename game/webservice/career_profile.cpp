/*
 * Keeps the current career record in one shared slot and its update event in a separate static
 * one, so subscribers stay attached when the record is replaced. JSON text is first read into a
 * record of its own, and UpdateProfile puts that record in the slot before it raises the event, so
 * a bad text leaves the old record in place. UpdateDisplays raises the same event without reading
 * or replacing anything.
 */
#include "game/webservice/career_profile.h"

#include <utility>

#include "game/webservice/profile_json.h"
#include "platform/base/instance_slot.h"

namespace kovalt {
namespace {

// The one list of the record's JSON fields, for reading and writing.
template <typename Profile, typename Visitor>
void VisitFields(Profile& profile, Visitor& visit) {
    visit("CurrentLevel", profile.CurrentLevel);
    visit("HighestLevel", profile.HighestLevel);
    visit("BestHitStreak", profile.BestHitStreak);
    visit("LittleLeagueHits", profile.LittleLeagueHits);
    visit("HighSchoolHits", profile.HighSchoolHits);
    visit("CollegeHits", profile.CollegeHits);
    visit("MinorsHits", profile.MinorsHits);
    visit("MajorsHits", profile.MajorsHits);
    visit("BattleWins", profile.BattleWins);
    visit("AgentPowerCount", profile.AgentPowerCount);
    visit("BalkPowerCount", profile.BalkPowerCount);
    visit("ScoutedPowerCount", profile.ScoutedPowerCount);
    visit("TopProspectPowerCount", profile.TopProspectPowerCount);
    visit("TwentyTenVisionPowerCount", profile.TwentyTenVisionPowerCount);
}

using Slot = InstanceSlot<CareerProfile>;

using RaisedEvent = Event<CareerProfile, CareerProfileUpdatedEventArgs>;

// Held by pointer so that ResetForTests can put a fresh event in its place; a reference taken from
// OnProfileUpdated before that reset dangles afterwards.
std::unique_ptr<RaisedEvent>& EventSlot() {
    static auto event = std::make_unique<RaisedEvent>();
    return event;
}

}  // namespace

std::shared_ptr<CareerProfile> CareerProfile::Create() { return Slot::Create(); }

std::shared_ptr<CareerProfile> CareerProfile::Instance() { return Slot::Get(); }

void CareerProfile::SetInstance(std::shared_ptr<CareerProfile> profile) { Slot::Set(std::move(profile)); }

CareerProfile::UpdatedEvent& CareerProfile::OnProfileUpdated() { return *EventSlot(); }

void CareerProfile::ResetForTests() {
    Slot::Reset();
    EventSlot() = std::make_unique<RaisedEvent>();
}

bool CareerProfile::UpdateProfile(std::string_view careerJson, std::string& error) {
    auto parsed = FromJson(careerJson, error);
    if (!parsed) return false;
    // This is usually Instance itself: keep it alive past its replacement,
    // since it is the sender of the raise below.
    auto keepAlive = weak_from_this().lock();
    // Installed before the raise, so a subscriber that calls Instance() gets the new values while
    // the event's argument still holds the old ones.
    SetInstance(std::make_shared<CareerProfile>(std::move(*parsed)));
    EventSlot()->Raise(*this, CareerProfileUpdatedEventArgs(*this));
    return true;
}

void CareerProfile::UpdateDisplays() {
    // A subscriber may replace Instance during the raise; this reference keeps the sender alive
    // until it ends. For a profile not owned by a shared_ptr the lock gives null and holds
    // nothing.
    auto keepAlive = weak_from_this().lock();
    EventSlot()->Raise(*this, CareerProfileUpdatedEventArgs(*this));
}

std::optional<CareerProfile> CareerProfile::FromJson(std::string_view text, std::string& error) {
    return profile_json::ReadRecord<CareerProfile>(text, error,
                                                   [](auto& record, auto& visit) { VisitFields(record, visit); });
}

std::string CareerProfile::ToJson() const {
    return profile_json::WriteRecord(*this, [](auto& record, auto& visit) { VisitFields(record, visit); });
}

}  // namespace kovalt
