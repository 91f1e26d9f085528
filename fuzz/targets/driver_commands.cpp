// The automation driver's command lines, one a line, on a small screen: a title, a field, a dropdown,
// a toggle, a button and a card that shows the login key, as the player card does. Every answer must
// be one line of JSON that says whether it worked, and none may show the login key unless the line
// itself held it. Screenshots are refused here: the loop has no output, so no file is written.
#include "platform/automation/automation_driver.h"
#include "platform/frame/frame_loop.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/image.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"
#include "platform/scene/text.h"
#include "platform/scene/toggle.h"
#include "platform/settings/memory_settings_store.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace kovalt;

// More frames than any command may run here; a longer one ends the input.
constexpr int FRAME_BUDGET = 600;
constexpr std::string_view LOGIN_KEY = "3f9c2a7e51b04d68a2c1e9f07b3d5a4c8e6f1b2d3c4a5e6f7081929a3b4c5d6e";

SceneObject& Add(Scene& scene, const std::string& path, Vec2 position, Vec2 size) {
    auto slash = path.rfind('/');
    SceneObject& parent = slash == std::string::npos ? scene.Root() : *scene.Find(path.substr(0, slash));
    auto& object = parent.AddChild(path.substr(slash == std::string::npos ? 0 : slash + 1));
    object.rect.position = position;
    object.rect.size = size;
    return object;
}

void BuildScreen(Scene& scene) {
    Add(scene, "Screen", {0, 0}, {1080, 1920}).AddComponent<Image>().color = {0.05f, 0.09f, 0.18f, 1};
    Add(scene, "Screen/Title", {0, 700}, {900, 120}).AddComponent<Text>().text = "<b>SIGN IN</b>";
    Add(scene, "Screen/Name", {0, 300}, {800, 120}).AddComponent<InputField>();
    Add(scene, "Screen/Ball", {0, 0}, {800, 120}).AddComponent<Dropdown>().AddOptions({"Baseball", "Softball"});
    Add(scene, "Screen/Remember", {0, -150}, {100, 100}).AddComponent<Toggle>();
    auto& play = Add(scene, "Screen/Play", {0, -400}, {600, 160});
    play.AddComponent<Image>();
    play.AddComponent<Button>();
    Add(scene, "Screen/Play/Label", {0, 0}, {600, 160}).AddComponent<Text>().text = "PLAY";
    Add(scene, "Screen/Card", {0, -700}, {900, 120}).AddComponent<Text>().text = "Key " + std::string(LOGIN_KEY);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scene scene;
    BuildScreen(scene);
    FrameLoop loop(scene);
    MemorySettingsStore settings;
    settings.SetString(SettingsStore::LOGIN_KEY, LOGIN_KEY);
    AutomationDriver::Options options;
    options.settings = &settings;
    std::string answered;
    AutomationDriver driver(loop, options, [&](const std::string& answer) { answered += answer + '\n'; });

    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (!script.empty() && !driver.QuitRequested()) {
        auto end = script.find('\n');
        std::string_view command = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        answered.clear();
        driver.Submit(command);
        for (int frame = 0; driver.Busy(); ++frame) {
            if (frame == FRAME_BUDGET) return 0;
            const float dt = driver.NextFrameDuration();
            loop.Frame(dt);
            driver.AfterFrame(dt);
        }
        // One answer a command, one line each, JSON with its verdict.
        if (answered.empty() || answered.find('\n') != answered.size() - 1) __builtin_trap();
        auto answer = nlohmann::json::parse(answered, nullptr, false);
        if (answer.is_discarded() || !answer.contains("ok") || !answer["ok"].is_boolean()) __builtin_trap();
        if (command.find(LOGIN_KEY) == std::string_view::npos && answered.find(LOGIN_KEY) != std::string::npos)
            __builtin_trap();
    }
    return 0;
}
