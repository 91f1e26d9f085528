// The career, statistics and season requests.
#include "game/core/enum_names.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/request_support.h"
#include "game/webservice/settings_keys.h"
#include "platform/base/errors.h"
#include "platform/log/log.h"

namespace kovalt {

using namespace request_support;

namespace {

// The level goes out as its enum number. RegisterCareerHit calls this while it builds its form, so
// a missing career profile throws before anything is posted.
std::string CurrentLevelField() {
    auto career = CareerProfile::Instance();
    if (!career) throw InvalidOperationError("RegisterCareerHit: no career profile");
    return std::to_string(static_cast<std::int32_t>(career->CurrentLevel));
}

}  // namespace

Routine DBHelper::GetCareerProfile(Callback successCallback) {
    auto form = BuildValidationForm();
    form.Add("league", BallTypeField());
    WebReply reply;
    co_await Exchange("/UserProfile/GetCareerProfile", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    std::string error;
    // An existing profile goes through UpdateProfile, which raises the event with the replaced
    // record; a first profile is only stored. On both paths a text that fails to parse returns
    // before the callback.
    if (auto current = CareerProfile::Instance()) {
        if (!current->UpdateProfile(reply.body, error)) {
            log::Warning("GetCareerProfile: the reply is not a career profile ({}); nothing changed", error);
            co_return;
        }
    } else {
        auto parsed = CareerProfile::FromJson(reply.body, error);
        if (!parsed) {
            log::Warning("GetCareerProfile: the reply is not a career profile ({}); nothing changed", error);
            co_return;
        }
        CareerProfile::SetInstance(std::make_shared<CareerProfile>(std::move(*parsed)));
    }
    // Instance() is read again because the profile fetched above has been replaced by now. This
    // raise carries the new values, so a refresh raises the event twice, old record first, and a
    // first load raises it once.
    CareerProfile::Instance()->UpdateDisplays();
    Run(successCallback);
}

Routine DBHelper::RegisterCareerHit() {
    auto form = BuildValidationForm();
    form.Add("ballType", BallTypeField());
    form.Add("level", CurrentLevelField());
    WebReply reply;
    co_await Exchange("/UserProfile/RegisterCareerHit", std::move(form), reply);
    // The status is not tested here: ApplySeedTotal gets the whole reply, with the request's name.
    ApplySeedTotal(reply, "RegisterCareerHit");
}

// The reply is not looked at, so a refused streak goes unnoticed by the caller and changes nothing
// here.
Routine DBHelper::RegisterHitStreak(std::int32_t hitStreak) {
    auto form = BuildValidationForm();
    form.Add("ballType", BallTypeField());
    form.Add("hitStreak", std::to_string(hitStreak));
    WebReply reply;
    co_await Exchange("/UserProfile/RegisterHitStreak", std::move(form), reply);
}

// There is no callback for success: after a 200 the routine only applies the seed total.
Routine DBHelper::RegisterCareerWin(bool isBalk, Callback refusedCallback) {
    auto form = BuildValidationForm();
    form.Add("ballType", BallTypeField());
    form.Add("isBalk", isBalk ? "True" : "False");
    WebReply reply;
    co_await Exchange("/UserProfile/RegisterCareerWin", std::move(form), reply);
    if (!reply.Is(200)) {
        Run(refusedCallback);
        co_return;
    }
    ApplySeedTotal(reply, "RegisterCareerWin");
}

Routine DBHelper::RegisterCareerStrikeout(Callback callback) {
    auto form = BuildValidationForm();
    form.Add("ballType", BallTypeField());
    WebReply reply;
    co_await Exchange("/UserProfile/RegisterCareerStrikeout", std::move(form), reply);
    // Runs whatever the status, so it marks the end of the exchange and not the service's consent.
    Run(callback);
}

Routine DBHelper::SetToLastLevel(Callback callback) {
    auto form = BuildValidationForm();
    form.Add("ballType", BallTypeField());
    form.Add("level", std::to_string(Settings().GetInt(settings_keys::LAST_LEVEL, 0)));
    WebReply reply;
    co_await Exchange("/UserProfile/SetToLastLevel", std::move(form), reply);
    if (!reply.Is(200)) co_return;
    // Cleared only after a 200, so a failed request leaves the flag as it was, and before the
    // callback, which then already finds 0.
    Settings().SetInt(settings_keys::DID_STRIKEOUT, 0);
    Run(callback);
}

Routine DBHelper::AwardDoubleSeeds(Callback callback) {
    auto form = BuildValidationForm();
    // The stored amount is read when the routine starts; a missing setting sends "0".
    form.Add("seeds", std::to_string(Settings().GetInt(settings_keys::SEEDS_EARNT, 0)));
    WebReply reply;
    co_await Exchange("/UserProfile/AwardDoubleSeeds", std::move(form), reply);
    ApplySeedTotal(reply, "AwardDoubleSeeds");
    Run(callback);
}

// Any status but 200, or no reply, counts as failure, so one of the two callbacks is always
// chosen. The power goes out by name, not by number.
Routine DBHelper::TryActivateSuperPower(Power power, Callback successCallback, Callback failedCallback) {
    auto form = BuildValidationForm();
    form.Add("power", EnumName(power));
    form.Add("league", BallTypeField());
    WebReply reply;
    co_await Exchange("/UserProfile/ValidateSuperPower", std::move(form), reply);
    Run(reply.Is(200) ? successCallback : failedCallback);
}

Routine DBHelper::FetchHitLeaders(StringCallback successCallback) {
    auto form = BuildValidationForm();
    // The value sent as "gamemode" here is the one GetCareerProfile sends as "league" and
    // RegisterCareerHit as "ballType".
    form.Add("gamemode", BallTypeField());
    co_await FetchText("/Stats/FetchHitsLeaderboard", std::move(form), std::move(successCallback));
}

Routine DBHelper::FetchWinLeaders(StringCallback successCallback) {
    auto form = BuildValidationForm();
    form.Add("gamemode", BallTypeField());
    co_await FetchText("/Stats/FetchWinLeaders", std::move(form), std::move(successCallback));
}

Routine DBHelper::FetchSeasonProgress(StringCallback callback) {
    co_await FetchText("/SeasonPass/FetchSeasonProgress", BuildValidationForm(), std::move(callback));
}

Routine DBHelper::UpdateSeasonProgress(StringCallback callback) {
    co_await FetchText("/SeasonPass/UpdateProgress", BuildValidationForm(), std::move(callback));
}

}  // namespace kovalt
