/*
 * Runs the sign-in and shell scene without a device, so that a test can type, tap and answer web
 * requests by hand. The constructor resets the state that outlives a test and wires the fakes into
 * the platform and services; StartUp then builds the scene and runs its first frame, and must come
 * before any helper that looks into the scene. Input goes through the headless runner, and
 * requests land in the scripted client. Reply completes one of them and runs a frame, whose
 * opening poll hands the answer over. The two sign-in helpers chain these steps into whole
 * journeys.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene/shell_scene.h"
#include "app/scene/sign_in_shell_scene.h"
#include "game/core/picture_source.h"
#include "game/shell/dbhelper_shell_requests.h"
#include "game/webservice/career_profile.h"
#include "game/webservice/db_helper.h"
#include "game/webservice/friend_catalog.h"
#include "game/webservice/player_profile.h"
#include "platform/headless/headless_runner.h"
#include "platform/http/scripted_web_client.h"
#include "platform/links/link_opener.h"
#include "platform/log/log.h"
#include "platform/render/draw_list.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/time/settable_clock.h"
#include "tests/game/shell/shell_fakes.h"

// The real sign-in and shell scene on the headless backend, its requests
// answered by hand through a scripted web client.
namespace kovalt::testing {

// Put before every path the helpers compare, so the paths a test passes begin with a slash.
inline constexpr const char* ROOT = "https://service.test";

// Named pictures made on demand, alive as long as the fixture.
class FakePictures : public PictureSource {
public:
    SpriteHandle Get256(std::string_view ballerId) override {
        // The lookup inserts an empty pointer for a new id, which the next line fills. Asking
        // again for the same id gives the same sprite.
        auto& sprite = sprites_[std::string(ballerId)];
        if (!sprite) sprite = std::make_shared<Sprite>(Sprite{std::string(ballerId), 1, 1, {0, 0, 0, 255}});
        return sprite;
    }

private:
    std::map<std::string, SpriteRef> sprites_;
};

class RecordingLinks : public LinkOpener {
public:
    std::vector<std::string> opened;
    bool Open(std::string_view address) override {
        // The address is noted before it is judged, so a refused address shows up in the list too.
        opened.emplace_back(address);
        return IsOpenableAddress(address);
    }
};

// The text comes from the profile class's own ToJson, so the replies keep to its field names
// without a hand-written copy. The selected baller is the same for every player made here.
inline std::string ProfileJson(std::int32_t id, std::string name, BallType game, std::int32_t seeds,
                               std::vector<std::int32_t> friends = {}) {
    PlayerProfile profile;
    profile.Id = id;
    profile.DisplayName = std::move(name);
    profile.ActiveGameType = game;
    profile.SelectedBallerId = "zz1-rookie-xb";
    profile.SeedCount = seeds;
    profile.Friends = std::move(friends);
    return profile.ToJson();
}

// Sets the current and the highest level alike, so the career stands at its top level.
inline std::string CareerJson(BattingLevel highest) {
    CareerProfile career;
    career.CurrentLevel = highest;
    career.HighestLevel = highest;
    return career.ToJson();
}

class SignInTest : public ::testing::Test {
protected:
    // The profiles, the catalog, the helper and the log lines are shared by the whole process.
    // They are cleared before the scene exists, so nothing left by an earlier test reaches this
    // one.
    SignInTest() {
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
        FriendCatalog::ResetForTests();
        DBHelper::ResetForTests();
        log::ClearRecentLines();
        DBHelper::Configure(client, settings, ROOT);
        // Polling before each frame means a completed reply is handled at the start of the next
        // frame, not inside the call that completed it.
        runner.AddBeforeFrame([this](float) { client.Poll(); });

        platform.settings = &settings;
        platform.ads = &ads;
        platform.push = &push;
        platform.clock = &clock;
        platform.requests = &requests;
        platform.assets = &assets;
        services.pictures = &pictures;
        services.links = &links;
        services.pages = {"https://store.test/app", "https://kovalt.test/privacy", "https://kovalt.test/terms",
                          "https://kovalt.test/rules", "https://shop.test"};
    }
    // This body runs before the members are destroyed, so the shared state is reset while the
    // client and settings it was configured with still exist.
    ~SignInTest() override {
        DBHelper::ResetForTests();
        PlayerProfile::ResetForTests();
        CareerProfile::ResetForTests();
        FriendCatalog::ResetForTests();
    }

    // Builds the scene, lets the test add to it, and runs the first frame.
    void StartUp(const std::function<void()>& beforeFirstFrame = {}) {
        // The sign-in scene is built onto the shell, so the shell comes first. The callback runs
        // with the controller set but no frame run yet, which is the moment to add windows or
        // change settings that the first frame reads.
        shell = BuildShellScene(scene, platform);
        built = BuildSignInShellScene(shell, services);
        controller = shell.controller;
        if (beforeFirstFrame) beforeFirstFrame();
        runner.Frame();
    }
    // A recording window for a mode that this scene does not build.
    RecordingWindow& AddWindow(ModeId id) {
        // Needs the shell to be built, so call it from StartUp's callback or later. The object is
        // switched off before it gets its component, so the window starts hidden.
        auto& object = shell.modeView->AddChild("Window" + std::to_string(static_cast<int>(id)));
        object.SetActive(false);
        auto& window = object.AddComponent<RecordingWindow>(&calls);
        window.viewId = id;
        return window;
    }

    // Paths of every post so far, without the root.
    std::vector<std::string> Posted() const {
        std::vector<std::string> paths;
        for (const auto& sent : client.Requests()) paths.push_back(sent.url.substr(std::string(ROOT).size()));
        return paths;
    }
    std::size_t CountPosted(std::string_view path) const {
        std::size_t n = 0;
        // The comparison binds tighter than the addition, so a match adds 1 and a mismatch 0.
        for (const auto& p : Posted()) n += p == path;
        return n;
    }
    // The form of the latest post to `path`.
    WebForm LastForm(std::string_view path) const {
        auto sent = client.Requests();
        // Walks backwards, so the first match is the latest post.
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->url == std::string(ROOT) + std::string(path)) return it->form;
        // A non-fatal failure: the test is marked failed but goes on with an empty form.
        ADD_FAILURE() << "nothing posted to " << path;
        return {};
    }
    std::string Field(std::string_view path, std::string_view name) const {
        auto form = LastForm(path);
        const std::string* value = form.Find(name);
        // The marker keeps a field that was not sent apart from one sent empty.
        return value ? *value : std::string("<missing>");
    }

    // Answers the oldest unanswered post to `path` (no status: the connection
    // failed), then runs the frame that delivers it.
    void Reply(std::string_view path, std::optional<int> status, std::string body = {}) {
        // A position in this list identifies the request to the client. Posts to one path are
        // answered in the order they were sent, so two calls with the same path answer two posts.
        auto sent = client.Requests();
        for (std::size_t i = 0; i < sent.size(); ++i) {
            if (answered_.contains(i) || sent[i].done || sent[i].aborted) continue;
            if (sent[i].url != std::string(ROOT) + std::string(path)) continue;
            answered_.insert(i);
            // The body can be moved out inside the loop because the function returns straight
            // after this answer.
            client.Complete(i, WebReply{status, std::move(body)});
            runner.Frame();
            return;
        }
        ADD_FAILURE() << "no unanswered post to " << path;
    }

    bool Shown(std::string_view path) const {
        auto* object = scene.Find(path);
        // A wrong path fails the test by itself. Otherwise a check that something is hidden would
        // pass on a misspelt name.
        if (!object) ADD_FAILURE() << "no object " << path;
        return object && object->ActiveInHierarchy();
    }
    SceneObject& Object(std::string_view path) const {
        auto* object = scene.Find(path);
        // A reference has no empty value to return, so a missing object throws, and GoogleTest
        // reports the exception as a failure of the test.
        if (!object) throw std::runtime_error("no object " + std::string(path));
        return *object;
    }
    template <typename T>
    T& Get(std::string_view path) const {
        auto* component = Object(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + std::string(path));
        return *component;
    }
    void Type(std::string_view path, std::string_view text) {
        auto& field = Get<InputField>(path);
        // Emptied first, so the new text does not mix with what the field held.
        field.SetText("");
        field.Type(text);
    }
    bool Tap(std::string_view path) {
        bool acted = runner.Tap(path);
        // Runs one more frame whether or not the tap acted, so a test sees the state after it.
        runner.Frame();
        return acted;
    }
    // Taps a control in a scrolling list as a finger would: drags the list
    // until the control is in sight (up when it lies below, down when above),
    // then taps it.
    bool TapInList(std::string_view scroll, const std::string& control) {
        // At most 40 drags, so a control that never comes into sight ends in a failure and not an
        // endless loop.
        for (int drag = 0; drag < 40; ++drag) {
            if (Tap(control)) return true;
            // Dragging helps only against a control out of sight; any other problem ends the
            // attempt.
            if (runner.TapProblem().find("out of sight") == std::string::npos) break;
            // Rebuilt on each pass, because the last drag moved the rectangles.
            const DrawList list = BuildDrawList(scene);
            const DrawItem* view = list.Find(Object(scroll));
            const DrawItem* item = list.Find(Object(control));
            if (!view || !item) break;
            // Screen y grows downwards. With the list at y 300, 1000 high, and the control at y
            // 1500, the finger starts at 300 + 750 = 1050 and moves up 400 in four steps to 650.
            // Starting in the far quarter leaves room for the drag.
            const float direction = item->rect.y > view->rect.y ? -1.0f : 1.0f;
            const Vec2 from{view->rect.x + view->rect.w / 2,
                            view->rect.y + view->rect.h * (direction < 0 ? 0.75f : 0.25f)};
            runner.BeginTouch(from);
            runner.Frame();
            for (int step = 1; step <= 4; ++step) {
                runner.MoveTouch({from.x, from.y + direction * step * 100.0f});
                runner.Frame();
            }
            runner.EndTouch();
            runner.Frames(2);
        }
        ADD_FAILURE() << runner.TapProblem();
        return false;
    }
    bool LogsMention(std::string_view text) const {
        // The constructor cleared the recent lines, so a match comes from this test.
        for (const auto& line : log::RecentLines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }

    // A device that holds credentials, signed in through the real screens up to
    // the home tab. Its player answered the start-up prompts and saw the card on
    // an earlier day; a test that wants them up erases those keys before the first frame.
    void SignInReturningPlayer(BallType game = BallType::Baseball, BattingLevel highest = BattingLevel::Minors,
                               std::int32_t seeds = 1250, const std::function<void()>& beforeFirstFrame = {}) {
        // The stored id and key must be in place before StartUp, since the login answered below is
        // posted by the start-up itself. The id matches the one in the profile reply.
        settings.SetInt("playerId", 42);
        settings.SetString("banana", "stored-key");
        for (const char* answered : {"agesubmitted", "emailsubmitted", "idshown"}) settings.SetInt(answered, 1);
        StartUp(beforeFirstFrame);
        Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(42, "Slugger", game, seeds));
        // Two career requests are pending by the end of this journey, and each needs its own
        // answer.
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(highest));
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(highest));
    }

    // From the account form up to the navigation view: a new player named
    // `name`, account 43, through the real screens and the service's replies.
    void SignUpNewcomer(const std::string& name = "Newcomer") {
        // Expects StartUp to have run and the account form to be showing. Each Reply fails the
        // test if the step before it posted nothing.
        Type(std::string(CREATE) + "/Name", name);
        Tap(std::string(CREATE) + "/Next");
        Tap("Canvas/LoginView/ChooseBaller/Frame1/Baller1");
        Tap("Canvas/LoginView/ChooseBaller/Next");
        Tap("Canvas/LoginView/ChooseGame/Finish");
        // The id before the colon is the one the next reply's profile carries.
        Reply("/UserProfile/CreateAccount", 200, "43:new-key");
        Reply("/UserAuthentication/TryBananaLogin", 200, ProfileJson(43, name, BallType::Baseball, 0));
        Reply("/UserProfile/GetCareerProfile", 200, CareerJson(BattingLevel::LittleLeague));
    }

    static constexpr const char* LOGIN = "Canvas/LoginView";
    static constexpr const char* ACCOUNT = "Canvas/LoginView/Account";
    static constexpr const char* CREATE = "Canvas/LoginView/Account/CreateAccount";
    static constexpr const char* SIGN_IN = "Canvas/LoginView/Account/SignIn";
    static constexpr const char* HOME = "Canvas/NavigationView/Tabs/Home";
    static constexpr const char* HOME_BUTTONS = "Canvas/NavigationView/Tabs/Home/Scroll/Content";
    static constexpr const char* SETTINGS = "Canvas/ModeView/Settings";
    static constexpr const char* PROMPTS = "Canvas/Prompts";

    // Declared ahead of the ads and assets fakes, which are constructed from it; members are
    // initialised in the order they are declared.
    Calls calls;
    MemorySettingsStore settings;
    ScriptedWebClient client;
    FakeAds ads{calls};
    FakePush push;
    SettableClock clock{TimePoint{}};
    DBHelperShellRequests requests;
    FakeAssets assets{calls};
    FakePictures pictures;
    RecordingLinks links;
    KovaltMobile::Platform platform;
    ScreenServices services;
    Scene scene;
    HeadlessRunner runner{scene};
    ShellScene shell;
    SignInShellScene built;
    // Null until StartUp has run.
    KovaltMobile* controller = nullptr;

private:
    // Positions in the client's request list that Reply has answered. Positions are kept and not
    // paths, because one path can be posted to more than once.
    std::set<std::size_t> answered_;
};

}  // namespace kovalt::testing
