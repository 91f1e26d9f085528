/*
 * Translates keys between script names, SDL keycodes and KeyCode values. Digits are handled by
 * arithmetic on their character codes, the other keys by a small table or a switch.
 */
#include "platform/sdl/key_names.h"

#include <array>
#include <cctype>
#include <utility>

namespace kovalt {

namespace {
// Order matters: KeyCodeName takes the first match, so Return is reported as "return" although
// "enter" is accepted too.
constexpr std::array<std::pair<std::string_view, KeyCode>, 6> kNamed{{{"space", KeyCode::Space},
                                                                      {"return", KeyCode::Return},
                                                                      {"enter", KeyCode::Return},
                                                                      {"escape", KeyCode::Escape},
                                                                      {"backspace", KeyCode::Backspace},
                                                                      {"none", KeyCode::None}}};
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // A digit's key code is its character code, so "7" becomes 55.
    if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return static_cast<KeyCode>(lower[0]);
    // The "none" row serves KeyCodeName only; as an input name it gives nullopt.
    for (auto [known, key] : kNamed)
        if (lower == known && key != KeyCode::None) return key;
    return std::nullopt;
}

std::optional<KeyCode> KeyCodeFromSdl(int sdlKeycode) {
    // The game's key codes are SDL's for these keys.
    if (sdlKeycode >= '0' && sdlKeycode <= '9') return static_cast<KeyCode>(sdlKeycode);
    switch (sdlKeycode) {
        case static_cast<int>(KeyCode::Space):
        case static_cast<int>(KeyCode::Return):
        case static_cast<int>(KeyCode::Escape):
        case static_cast<int>(KeyCode::Backspace): return static_cast<KeyCode>(sdlKeycode);
        default: return std::nullopt;
    }
}

std::string KeyCodeName(KeyCode key) {
    auto code = static_cast<int>(key);
    if (code >= '0' && code <= '9') return std::string(1, static_cast<char>(code));
    for (auto [known, k] : kNamed)
        if (k == key) return std::string(known);
    // Keys outside the table still get a distinct label, such as "key97" for code 97.
    return "key" + std::to_string(code);
}

}  // namespace kovalt
