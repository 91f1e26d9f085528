/*
 * Carries out script lines on the running game and answers each through the sink. Submit splits a
 * line and Dispatch picks its handler, which either answers at once or stores a Pending that needs
 * frames. Until that is answered, further lines are refused as busy. Whoever runs the loop must
 * call AfterFrame after each frame, or FrameFailed when one throws, as these give the late
 * answers. Handlers refuse bad input by throwing BadCommand, which Submit turns into an error
 * answer.
 */
#include "platform/automation/automation_driver.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/automation/command_words.h"
#include "platform/automation/scene_dump.h"
#include "platform/automation/screen_audit.h"
#include "platform/frame/frame_loop.h"
#include "platform/frame/tap_aim.h"
#include "platform/log/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/hit_test.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/input_field.h"
#include "platform/scene/scene.h"
#include "platform/scene/text.h"
#include "platform/sdl/key_names.h"
#include "platform/settings/settings_store.h"

namespace kovalt {

namespace {

// A command that cannot be carried out as given; its message is the answer's error.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole word has to be the number: "12" gives 12, while "12x", an empty word or a value too
// large for long long gives none.
std::optional<long long> ParseInteger(const std::string& word) {
    long long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(const std::string& word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan". A NaN has to be stopped here, because both range
    // comparisons in NumberIn would be false for it and let it through.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double NumberIn(const std::string& word, double min, double max, const char* what) {
    auto value = ParseNumber(word);
    if (!value || *value < min || *value > max)
        throw BadCommand(fmt::format("{} must be a number from {} to {}, not \"{}\"", what, min, max, word));
    return *value;
}

const char* LevelName(log::Level level) {
    switch (level) {
        case log::Level::Info: return "info";
        case log::Level::Warning: return "warning";
        case log::Level::Error: return "error";
    }
    return "info";
}

// Words of a script may be anything; answers quote them as valid JSON text.
std::string Printable(const std::string& word) {
    // Bytes that are not valid UTF-8 become the replacement character; by default dump would throw
    // on them. The result already carries its own quotes.
    return nlohmann::json(word).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

constexpr const char* kMask = "********";

// Replaces every occurrence of the secret in the strings of a JSON value.
void Mask(nlohmann::json& value, const std::string& secret) {
    // The secret must not be empty: an empty one is found at every position, and the text would
    // grow without end.
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        // The search goes on behind the inserted mask, so a secret that itself consists of
        // asterisks is not found again inside it.
        for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + std::strlen(kMask)))
            text.replace(at, secret.size(), kMask);
        value = text;
    } else if (value.is_structured()) {
        for (auto& item : value) Mask(item, secret);
    }
}

}  // namespace

// The loop is held by reference and the settings by plain pointer, so both have to outlive the
// driver.
AutomationDriver::AutomationDriver(FrameLoop& loop, Options options, AnswerSink answer)
    : loop_(loop), options_(options), answer_(std::move(answer)) {}

void AutomationDriver::Ok(const std::string& command, nlohmann::json fields) {
    nlohmann::json answer{{"ok", true}, {"command", command}};
    // The fields are merged over the first two entries, so a handler must not use "ok" or
    // "command" as a field name.
    answer.update(fields);
    // An indent of -1 keeps the JSON on one line, which the one-answer-a-line protocol relies on.
    answer_(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AutomationDriver::Fail(const std::string& command, const std::string& error) {
    nlohmann::json answer{{"ok", false}, {"command", command}, {"error", error}};
    answer_(answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void AutomationDriver::Arity(const std::vector<std::string>& words, std::size_t min, std::size_t max) {
    // The first word is the command itself and is not counted: "frames 10" has one argument.
    const std::size_t given = words.size() - 1;
    if (given < min || given > max)
        throw BadCommand(min == max ? fmt::format("{} takes {} argument(s), not {}", words[0], min, given)
                                    : fmt::format("{} takes {} to {} arguments, not {}", words[0], min, max, given));
}

void AutomationDriver::Submit(std::string_view line) {
    std::string error;
    auto words = SplitCommandWords(line, error);
    // Without words there is no command to name, so the answer carries an empty one.
    if (!words) return Fail("", error);
    if (words->empty()) return Fail("", "empty command");
    const std::string& command = words->front();
    // Checked before Dispatch because handlers overwrite pending_, and the running command would
    // then lose its answer. This holds for quit as well.
    if (Busy()) return Fail(command, "busy: the previous command is still running frames");
    try {
        Dispatch(*words);
    } catch (const BadCommand& e) {
        // This handler has to stand before the one for std::exception, from which BadCommand
        // derives; otherwise a mere typing mistake would be logged as a failure of the game.
        Fail(command, e.what());
    } catch (const std::exception& e) {
        // The game's own failure while acting on the command: reported, and the game goes on.
        log::Error("Driver: {} failed in the game: {}", command, e.what());
        Fail(command, std::string("the game failed: ") + e.what());
    }
}

void AutomationDriver::Dispatch(const std::vector<std::string>& words) {
    using Handler = void (AutomationDriver::*)(const std::vector<std::string>&);
    static const std::pair<const char*, Handler> kCommands[] = {
        {"frames", &AutomationDriver::Frames},     {"wait", &AutomationDriver::Wait},
        {"tap", &AutomationDriver::Tap},           {"touch", &AutomationDriver::TouchAt},
        {"key", &AutomationDriver::Key},           {"type", &AutomationDriver::Type},
        {"choose", &AutomationDriver::Choose},     {"dump", &AutomationDriver::Dump},
        {"audit", &AutomationDriver::Audit},       {"screenshot", &AutomationDriver::Screenshot},
        {"settings", &AutomationDriver::Settings}, {"log", &AutomationDriver::Log},
    };
    if (words[0] == "quit") {
        Arity(words, 0, 0);
        // Only sets a flag; the code that feeds in the lines has to look at QuitRequested and
        // stop.
        quit_ = true;
        return Ok("quit");
    }
    for (auto& [name, handler] : kCommands)
        if (words[0] == name) return (this->*handler)(words);
    throw BadCommand("unknown command " + Printable(words[0]));
}

float AutomationDriver::NextFrameDuration() const {
    // A pending duration of 0 means that none was given. After "frames 10 0.5" the next ten frames
    // last 0.5 seconds each, then the duration from the options applies again.
    return pending_ && pending_->frameDuration > 0 ? pending_->frameDuration : options_.frameDuration;
}

void AutomationDriver::AfterFrame(float dt) {
    if (!pending_) return;
    ++pending_->framesRun;
    pending_->timeRun += dt;
    if (pending_->tap) {
        // A tap is not measured in frames or seconds: it stays pending until the loop has handed
        // on the queued touches, and FinishTap then judges where they landed.
        if (loop_.TouchesPending()) return;
        // Copied and cleared before the answer goes out, so the driver is no longer busy when the
        // sink is called.
        Pending finished = *pending_;
        pending_.reset();
        return FinishTap(finished);
    }
    // A framesLeft of -1 marks a command measured in time. "frames 2" counts 2, 1, 0 and is done
    // after the second frame; "wait 1" at 0.25 seconds a frame is done after four. The small
    // tolerance keeps a sum that rounding left just short from costing another frame.
    bool done =
        pending_->framesLeft >= 0 ? --pending_->framesLeft == 0 : pending_->timeRun >= pending_->secondsLeft - 1e-9;
    if (!done) return;
    Pending finished = *pending_;
    pending_.reset();
    Ok(finished.command,
       {{"frames", finished.framesRun}, {"seconds", finished.timeRun}, {"time", loop_.GetScene().Clock().time}});
}

void AutomationDriver::FrameFailed(const std::string& what) {
    // A frame can also fail while no command is running; the error is then reported under
    // "frames".
    std::string command = pending_ ? pending_->command : "frames";
    pending_.reset();
    Fail(command, "the game failed: " + what);
}

void AutomationDriver::Frames(const std::vector<std::string>& words) {
    Arity(words, 1, 2);
    auto count = ParseInteger(words[1]);
    // The range is checked on the long long, so the later cast to int cannot cut off a larger
    // number.
    if (!count || *count < 1 || *count > MAX_FRAMES)
        throw BadCommand(fmt::format("frames wants a count from 1 to {}, not {}", MAX_FRAMES, Printable(words[1])));
    Pending pending;
    pending.command = "frames";
    pending.framesLeft = static_cast<int>(*count);
    if (words.size() == 3) {
        // Refused rather than ignored, so that a script does not believe in a duration that had no
        // effect.
        if (!options_.virtualClock) throw BadCommand("the frame duration is set by the display's clock here");
        // The lower limit is above zero because NextFrameDuration takes 0 as not given.
        pending.frameDuration = static_cast<float>(NumberIn(words[2], 1e-4, MAX_FRAME_DURATION, "the frame duration"));
    }
    // No frame runs here. Storing the command makes Busy true, and AfterFrame answers it once the
    // count is used up.
    pending_ = pending;
}

void AutomationDriver::Wait(const std::vector<std::string>& words) {
    Arity(words, 1, 1);
    double seconds = NumberIn(words[1], 0, MAX_WAIT_SECONDS, "the seconds to wait");
    // Answered without a frame: a stored wait is looked at only after a frame, so even zero
    // seconds would move the game on by one.
    if (seconds <= 0) return Ok("wait", {{"frames", 0}, {"seconds", 0}, {"time", loop_.GetScene().Clock().time}});
    Pending pending;
    pending.command = "wait";
    pending.secondsLeft = seconds;
    pending_ = pending;
}

// An empty path stands for the root of the scene, which is how dump without an argument covers
// everything. The result is never null, as a path that leads nowhere throws.
SceneObject* AutomationDriver::Find(const std::string& path, const std::string& command) {
    SceneObject* object = path.empty() ? &loop_.GetScene().Root() : loop_.GetScene().Find(path);
    if (!object) throw BadCommand(fmt::format("{}: no object at {}", command, Printable(path)));
    return object;
}

SceneObject* AutomationDriver::FindShowingText(const std::string& wanted) {
    // The topmost label showing the text whose object, or an ancestor, has a usable control.
    DrawList list = BuildDrawList(loop_.GetScene());
    // Walked from the back, where the items drawn last and so on top are. A matching label without
    // a usable control is passed over, and the search goes on below it.
    for (auto it = list.items.rbegin(); it != list.items.rend(); ++it) {
        auto* label = it->object->GetComponent<Text>();
        if (!label || label->PlainText() != wanted) continue;
        // Starts at the label's own object and climbs, so the nearest usable control wins, such as
        // the button around its caption.
        for (SceneObject* o = it->object; o; o = o->Parent())
            if (UsableControlOf(*o)) return o;
    }
    return nullptr;
}

// Type and Choose call this only for its check and drop the point: a control that a finger could
// not reach is refused there too.
Vec2 AutomationDriver::Aim(const std::string& command, SceneObject& object) {
    TapAim aim = AimAt(loop_.GetScene(), loop_.Controls(), object);
    if (!aim.point) throw BadCommand(fmt::format("{}: {} {}", command, Printable(object.Path()), aim.problem));
    return *aim.point;
}

void AutomationDriver::Tap(const std::vector<std::string>& words) {
    Arity(words, 1, 2);
    SceneObject* object = nullptr;
    // Only three words make a search by text; "tap text" alone looks for an object at the path
    // "text".
    if (words.size() == 3) {
        if (words[1] != "text") throw BadCommand("tap takes a path, or text and the text shown");
        object = FindShowingText(words[2]);
        if (!object) throw BadCommand("tap: no usable control shows " + Printable(words[2]));
    } else {
        object = Find(words[1], "tap");
    }
    // As a finger does: a touch begins and ends on the control where it shows,
    // and the hit test decides what it lands on.
    const Vec2 point = Aim("tap", *object);
    // Has to come before the new tap is queued. Otherwise an earlier tap on the same control could
    // pass for this one in FinishTap.
    loop_.ForgetLastTap();
    loop_.QueueTap(point);
    Pending pending;
    pending.command = "tap";
    pending.tap = true;
    pending.tapped = *object;
    // The path is kept as text because the answer is written only after frames in which the scene
    // may change.
    pending.tappedPath = object->Path();
    pending.tapPoint = point;
    pending_ = pending;
}

void AutomationDriver::FinishTap(const Pending& tap) {
    // Being delivered is not enough: the touch must have landed on the object aimed at, so one
    // that ended on another control is an error.
    if (!tap.tapped || loop_.LastTapped() != tap.tapped.Get())
        return Fail("tap", "tap: " + Printable(tap.tappedPath) + " did not take the tap");
    Ok("tap", {{"path", tap.tappedPath}, {"x", tap.tapPoint.x}, {"y", tap.tapPoint.y}, {"frames", tap.framesRun}});
}

void AutomationDriver::TouchAt(const std::vector<std::string>& words) {
    Arity(words, 3, 3);
    static const std::pair<const char*, TouchPhase> kPhases[] = {
        {"begin", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"end", TouchPhase::Ended}};
    std::optional<TouchPhase> phase;
    for (auto& [name, p] : kPhases)
        if (words[1] == name) phase = p;
    if (!phase) throw BadCommand("touch wants begin, move or end, not " + Printable(words[1]));
    // Points may lie up to one canvas size outside each edge, so a drag can leave the screen. On a
    // canvas 800 wide, x runs from -800 to 1600.
    Vec2 canvas = loop_.GetScene().CanvasSize();
    Vec2 point{static_cast<float>(NumberIn(words[2], -canvas.x, 2 * canvas.x, "x")),
               static_cast<float>(NumberIn(words[3], -canvas.y, 2 * canvas.y, "y"))};
    loop_.QueueTouch(*phase, point);
    // Answered as soon as the touch is queued; the script has to ask for frames itself before the
    // game sees it.
    Ok("touch", {{"phase", words[1]}, {"x", point.x}, {"y", point.y}});
}

void AutomationDriver::Key(const std::vector<std::string>& words) {
    Arity(words, 2, 2);
    if (words[1] != "down" && words[1] != "up") throw BadCommand("key wants down or up, not " + Printable(words[1]));
    auto key = KeyCodeFromName(words[2]);
    if (!key) throw BadCommand("key: unknown key " + Printable(words[2]));
    loop_.SetKey(*key, words[1] == "down");
    // The key is named by KeyCodeName rather than by the word given.
    Ok("key", {{"key", KeyCodeName(*key)}, {"down", words[1] == "down"}});
}

void AutomationDriver::Type(const std::vector<std::string>& words) {
    Arity(words, 2, 2);
    SceneObject* object = Find(words[1], "type");
    auto* field = object->GetComponent<InputField>();
    if (!field) throw BadCommand("type: " + Printable(words[1]) + " is not an input field");
    if (!field->IsUsable()) throw BadCommand("type: " + Printable(words[1]) + " is not usable");
    // The last of the checks, all made before anything changes, so a refused command leaves the
    // edit in progress alone.
    Aim("type", *object);
    // As a player does: leave the field being edited, type into this one, and
    // move on (which ends its edit).
    ControlState& controls = loop_.Controls();
    if (InputField* editing = controls.focusedField.Get(); editing && editing != field) {
        // Focus is cleared first, so the other field's EndEdit starts with no field focused.
        controls.focusedField = nullptr;
        editing->EndEdit();
    }
    // Also needed when this very field was being edited, a case the branch above skips.
    controls.focusedField = nullptr;
    field->Type(words[2]);
    field->EndEdit();
    // The value is what the field now shows, which need not equal the text that was sent.
    Ok("type", {{"path", object->Path()}, {"value", field->ShownText()}});
}

void AutomationDriver::Choose(const std::vector<std::string>& words) {
    Arity(words, 2, 2);
    SceneObject* object = Find(words[1], "choose");
    auto* dropdown = object->GetComponent<Dropdown>();
    if (!dropdown) throw BadCommand("choose: " + Printable(words[1]) + " is not a dropdown");
    if (!dropdown->IsUsable()) throw BadCommand("choose: " + Printable(words[1]) + " is not usable");
    Aim("choose", *object);
    // An option's own text wins, so a list of numbers is chosen by what it shows.
    std::optional<int> index;
    // The first match wins. With the options "3", "2", "1" the word "1" picks index 2, not index
    // 1; a later option with the same text can be reached only by its index.
    for (std::size_t i = 0; i < dropdown->options.size() && !index; ++i)
        if (dropdown->options[i] == words[2]) index = static_cast<int>(i);
    if (auto number = ParseInteger(words[2]); !index && number) {
        // Checked before the cast to int; -1 or an index equal to the number of options leaves
        // index unset and ends in the error below.
        if (*number >= 0 && *number < static_cast<long long>(dropdown->options.size()))
            index = static_cast<int>(*number);
    }
    if (!index) throw BadCommand("choose: " + Printable(words[1]) + " has no option " + Printable(words[2]));
    loop_.Controls().openDropdown = nullptr;
    dropdown->Choose(*index);
    Ok("choose", {{"path", object->Path()}, {"value", dropdown->Value()}, {"shown", dropdown->ShownText()}});
}

void AutomationDriver::Dump(const std::vector<std::string>& words) {
    Arity(words, 0, 1);
    SceneObject* top = Find(words.size() == 2 ? words[1] : std::string{}, "dump");
    // The draw list covers the whole scene even when only a part is dumped.
    nlohmann::json objects = DumpScene(*top, BuildDrawList(loop_.GetScene()), Fits());
    MaskLoginKey(objects);
    Ok("dump",
       {{"time", loop_.GetScene().Clock().time}, {"frame", loop_.GetScene().Clock().frameCount}, {"objects", objects}});
}

void AutomationDriver::MaskLoginKey(nlohmann::json& value) const {
    // The player card shows the login key to the player; a script's output is
    // a plain file, where it must never land.
    if (!options_.settings || !options_.settings->HasKey(SettingsStore::LOGIN_KEY)) return;
    std::string key = options_.settings->GetString(SettingsStore::LOGIN_KEY);
    // An empty key is skipped because Mask would not come to an end with it.
    if (!key.empty()) Mask(value, key);
}

LabelFits AutomationDriver::Fits() {
    // The function holds this driver's address, so it must not be kept longer than the driver
    // lives.
    return [this](const SceneObject& object, const ScreenRect& rect) { return loop_.LabelFits(object, rect); };
}

void AutomationDriver::Audit(const std::vector<std::string>& words) {
    Arity(words, 0, 0);
    AuditReport report = AuditScreen(BuildDrawList(loop_.GetScene()), Fits());
    // Made an array at once, so a screen without findings answers [] rather than null.
    nlohmann::json findings = nlohmann::json::array();
    for (const auto& finding : report.findings)
        findings.push_back({{"kind", finding.kind}, {"path", finding.path}, {"detail", finding.detail}});
    // The detail is free text, so it goes through the same mask as a dump.
    MaskLoginKey(findings);
    Ok("audit", {{"counts", report.Counts()}, {"findings", findings}});
}

void AutomationDriver::Screenshot(const std::vector<std::string>& words) {
    Arity(words, 1, 1);
    // A returned value is the reason for a failure; none means success.
    if (auto error = loop_.Screenshot(words[1])) throw BadCommand("screenshot: " + *error);
    Ok("screenshot", {{"file", words[1]}});
}

void AutomationDriver::Settings(const std::vector<std::string>& words) {
    Arity(words, 0, 0);
    const SettingsStore* store = options_.settings;
    if (!store) throw BadCommand("settings: this game has no settings store");
    // Starts as an object, so an empty store answers {} rather than null.
    nlohmann::json values = nlohmann::json::object();
    for (const std::string& key : store->Keys()) {
        if (key == SettingsStore::LOGIN_KEY) {
            // Never read, let alone shown: only that it is there.
            values[key] = kMask;
            continue;
        }
        auto value = store->Get(key);
        if (!value) continue;  // erased since the keys were listed
        if (const int* number = std::get_if<int>(&*value))
            values[key] = *number;
        else if (const auto* text = std::get_if<std::string>(&*value))
            values[key] = *text;
        else
            values[key] = kMask;  // bytes are a layer's, never the game's
    }
    Ok("settings", {{"settings", values}});
}

void AutomationDriver::Log(const std::vector<std::string>& words) {
    Arity(words, 0, 0);
    nlohmann::json lines = nlohmann::json::array();
    for (const auto& line : log::RecentLines())
        lines.push_back({{"level", LevelName(line.level)}, {"text", line.text}});
    Ok("log", {{"lines", lines}});
}

}  // namespace kovalt
