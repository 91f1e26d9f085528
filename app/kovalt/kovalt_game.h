#pragma once

#include <functional>
#include <memory>

#include "app/kovalt/game_options.h"
#include "app/scene/desktop_shell_services.h"
#include "app/scene/shell_scene.h"
#include "game/shell/catalog_shell_assets.h"
#include "game/shell/dbhelper_shell_requests.h"
#include "platform/http/curl_web_client.h"
#include "platform/scene/scene.h"
#include "platform/settings/device_settings_store.h"
#include "platform/time/system_clock.h"
#include "platform/training/sqlite_training_log_store.h"

namespace kovalt {

// The directory of the game's settings and training log: the option's, or
// $XDG_DATA_HOME/kovalt; made (the owner's alone) when missing.
std::filesystem::path GameDataDirectory(const GameOptions& options);

// The game on this desktop: the device's settings, clock and web client, the
// controller's collaborators, and the scene with every screen. Owns them in
// the order they depend on each other, so they are destroyed in reverse.
class KovaltGame {
public:
    explicit KovaltGame(const GameOptions& options);
    KovaltGame(const KovaltGame&) = delete;
    KovaltGame& operator=(const KovaltGame&) = delete;
    ~KovaltGame();

    Scene& GetScene() { return scene_; }
    const SettingsStore& Settings() const { return settings_; }
    KovaltMobile& Controller() { return *shell_.controller; }

    // Moves the web transfers along; called before every frame. On a virtual
    // clock, frames may wait up to `waitMilliseconds` for a reply in flight,
    // so replies arrive after about as many frames as in a real run.
    void PollWeb(int waitMilliseconds);

    // The application is quitting: the screens hear it, and frames (run by
    // `frame`) go on while their requests are in flight, for at most 2 s.
    void QuitScene(const std::function<void(float)>& frame);

private:
    std::filesystem::path dataDir_;
    DeviceSettingsStore settings_;
    SqliteTrainingLogStore training_;
    SystemClock clock_;
    CurlWebClient web_;
    DBHelperShellRequests requests_;
    CatalogShellAssets assets_;
    DesktopShellServices desktop_;
    KovaltMobile::Platform platform_;
    Scene scene_;
    ShellScene shell_;
};

}  // namespace kovalt
