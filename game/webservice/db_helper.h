#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/vocabulary.h"
#include "game/webservice/battle_catalog.h"
#include "platform/base/event.h"
#include "platform/http/web_client.h"
#include "platform/http/web_form.h"
#include "platform/routine/routine.h"
#include "platform/settings/settings_store.h"
#include "platform/training/training_row.h"

// Every request the game makes to its web service. Each operation returns a
// lazy routine: nothing is read or sent until the caller starts it on an
// owner. Started, it builds its form from the settings store and the
// profiles as they are at that moment, posts it, waits across frames for
// the reply and acts on the status and body. If the owner is hidden or
// destroyed first, the routine is destroyed with its transfer: the reply is
// dropped, nothing changes and no callback runs. Absent callbacks are
// skipped. A reply whose body is not what the request expects changes
// nothing and is logged as a warning that never quotes the body. The login
// key travels only in the "banana" form field and is never logged.
namespace kovalt {

class DBHelper {
public:
    DBHelper() = delete;

    // The build's web service root (HTTPS, no trailing slash).
    static const char* const WEBSERVICE_ROOT;
    static constexpr std::string_view API_VERSION = "1.22";

    using Callback = std::function<void()>;
    using StringCallback = std::function<void(const std::string& data)>;
    using OpenMatchCallback = std::function<void(BattleCatalog::BattleProfile battle)>;
    using LoadPitchesCallback = std::function<void(std::vector<std::string> pitches)>;
    using PushToPitchManagerCallback = std::function<void()>;
    // The sender of the battles-loaded notification: a fresh object each time.
    struct ReplySender {};
    using EventHandler = std::function<void(ReplySender& sender, const EventArgs& args)>;

    // What every request needs; the app sets it once, tests per case.
    static void Configure(WebClient& client, SettingsStore& settings, std::string root = WEBSERVICE_ROOT);
    static void ResetForTests();
    // The root to use: an HTTPS override (its trailing slashes dropped) wins
    // over the build's; any other override is refused with a warning.
    static std::string ResolveRoot(const char* overrideRoot);
    // Called when the friend list was saved, for the friends list view to
    // rebuild its rows.
    static void SetFriendsListRefresh(Callback refresh);

    // "userId" (settings "playerId", "0" when missing) then "banana" (empty
    // when missing).
    static WebForm BuildValidationForm();

    // Account.
    static Routine TryCreateAccount(std::string agedata, Callback callback);
    // `unreachableCallback`, when given, runs instead of `failedCallback` when
    // no reply came at all (no connection, the server down).
    static Routine TryBananaLogin(std::int32_t id, std::string key, Callback successCallback, Callback failedCallback,
                                  Callback outdatedClientCallback, Callback unreachableCallback = nullptr);
    static Routine TryBananaLogin(Callback successCallback, Callback failedCallback, Callback outdatedClientCallback,
                                  Callback unreachableCallback = nullptr);
    static Routine RegisterToken(std::string token);
    static Routine SubmitAge(std::string age, Callback callback);
    static Routine SubmitEmail(std::string email, Callback callback);
    static Routine UpdateBallerId(std::string ballerId);
    static Routine UpdateBallType();

    // Career, statistics and season.
    static Routine GetCareerProfile(Callback successCallback);
    static Routine RegisterCareerHit();
    static Routine RegisterHitStreak(std::int32_t hitStreak);
    // `refusedCallback` runs when the service does not accept the pass (any
    // status but 200, or no reply).
    static Routine RegisterCareerWin(bool isBalk, Callback refusedCallback = nullptr);
    static Routine RegisterCareerStrikeout(Callback callback);
    static Routine SetToLastLevel(Callback callback);
    static Routine AwardDoubleSeeds(Callback callback);
    static Routine TryActivateSuperPower(Power power, Callback successCallback, Callback failedCallback);
    static Routine FetchHitLeaders(StringCallback successCallback);
    static Routine FetchWinLeaders(StringCallback successCallback);
    static Routine FetchSeasonProgress(StringCallback callback);
    static Routine UpdateSeasonProgress(StringCallback callback);

    // Battles and friends.
    static Routine UpdateFriends();
    static Routine AddFriend(std::string friendId, Callback successCallback, Callback failedCallback);
    static Routine GetFriendInfo(Callback callback);
    static Routine FetchBackgroundIDs(StringCallback callback);
    static Routine Acceptbattle(std::int32_t battleId, Callback callback);
    static Routine WaiveBattleFee(std::int32_t battleId, Callback callback);
    static Routine ProcessRefund(Callback callback);
    static Routine RejectBattle(std::int32_t battleId, std::int32_t opponentId, Callback callback);
    // The callback must be given (ArgumentError otherwise).
    static Routine MatchRandom(OpenMatchCallback openMatchCallback);
    static Routine ResolveHalf(std::int32_t battleId, std::int32_t transitionId, Callback callback);
    static Routine RegisterHit(std::int32_t battleId, bool isHome, Callback callback);
    static Routine StartBattlePitch(std::int32_t awayUserId, PitchHand pitchHand, std::string battlePacket,
                                    Callback callback);
    // Both callbacks must be given (ArgumentError otherwise).
    static Routine GetPitches(std::int32_t battleId, LoadPitchesCallback loadPitches,
                              PushToPitchManagerCallback pushToPitchManager);
    static Routine GetActiveBattles(EventHandler onBattlesLoaded);
    static Routine SendBattlePitch(std::int32_t battleId, std::int32_t opponentId, PitchHand pitchHand,
                                   std::string battlePacket, Callback callback);
    static Routine ValidateChallengeRequest(std::int32_t opponentId, Callback successCallback, Callback failedCallback);

    // Training log. Sends rows of the device's log under `logId` (none: only
    // asks) with the credentials given, taken before a logout erases them;
    // the service keeps each row once by its log id and number. A 200 hands
    // the summary of the player's whole log for the ball type to
    // `successCallback`; otherwise `failedCallback` gets the status, or
    // nothing when no reply came.
    static constexpr std::size_t TRAINING_BATCH = 200;
    using StatusCallback = std::function<void(std::optional<int> status)>;
    static Routine RecordTraining(WebForm validation, std::string logId, std::vector<TrainingRow> rows,
                                  BallType ballType, StringCallback successCallback, StatusCallback failedCallback);

    // Store.
    static Routine TryBallerPurchase(std::string ballerId, Callback successCallback, Callback failedCallback);
    static Routine TrySuperPowerPurchase(std::string powerID, Callback successCallback, Callback failedCallback);
    static Routine UnlockEventBaller(Callback successCallback);
};

}  // namespace kovalt
