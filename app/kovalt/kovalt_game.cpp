#include "app/kovalt/kovalt_game.h"

#include <chrono>
#include <system_error>

#include "app/desktop/desktop_run.h"
#include "app/kovalt/scene_builders.h"
#include "game/webservice/db_helper.h"
#include "platform/assets/data_directory.h"
#include "platform/log/log.h"
#include "platform/settings/settings_directory.h"

namespace kovalt {

namespace {

AdsMode ParseAdsMode(const std::string& name) {
    if (name == "off") return AdsMode::Off;
    if (name == "fail") return AdsMode::Fail;
    return AdsMode::House;
}

CurlWebClient::Options WebOptions(const GameOptions& options) {
    CurlWebClient::Options web;
    web.extraCaFile = options.caFile;
    return web;
}

}  // namespace

std::filesystem::path GameDataDirectory(const GameOptions& options) {
    std::filesystem::path dir = options.dataDir;
    if (dir.empty()) dir = DefaultSettingsDirectory().value_or(std::filesystem::temp_directory_path() / "kovalt");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The directory holds the device key and the sealed login key: the owner's alone.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
    return dir;
}

KovaltGame::KovaltGame(const GameOptions& options)
    : dataDir_(GameDataDirectory(options)),
      settings_(dataDir_),
      training_(dataDir_),
      web_(WebOptions(options)),
      desktop_(dataDir_) {
    DataDirectory::SetRoot(AssetsDirectory(options.assetsDir));
    DBHelper::Configure(web_, settings_,
                        DBHelper::ResolveRoot(options.serviceRoot.empty() ? nullptr : options.serviceRoot.c_str()));

    platform_.settings = &settings_;
    platform_.clock = &clock_;
    platform_.requests = &requests_;
    platform_.assets = &assets_;
    desktop_.Attach(platform_);

    shell_ = BuildShellScene(scene_, platform_);
    if (!options.seasonEnd.empty()) shell_.controller->enddate = options.seasonEnd;
    SceneContext context{shell_, desktop_.Screens(), options.seed, ParseAdsMode(options.ads), &training_, &clock_};
    for (SceneBuilder build : SceneBuilders()) build(context);
    log::Info("Kovalt: settings in {}, packages in {}", dataDir_.string(), DataDirectory::Root().string());
}

// The scene (and the routines awaiting transfers) goes before the web client,
// as the members are declared.
KovaltGame::~KovaltGame() = default;

void KovaltGame::QuitScene(const std::function<void(float)>& frame) {
    scene_.RaiseApplicationQuit();
    // What the screens send on the way out (a level quit counts as a
    // strikeout) gets a moment to arrive, never more than two seconds.
    constexpr float kFrame = 1.0f / 60.0f;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (web_.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
        web_.WaitForActivity(static_cast<int>(kFrame * 1000));
        frame(kFrame);
    }
}

void KovaltGame::PollWeb(int waitMilliseconds) {
    if (waitMilliseconds > 0 && web_.InFlight() > 0) web_.WaitForActivity(waitMilliseconds);
    web_.Poll();
}

}  // namespace kovalt
