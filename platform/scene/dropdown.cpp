/*
 * Keeps a chosen index and the caption that shows it in step with a list of options. Indexes
 * passed in are clamped before they are stored, and the change actions run only from SetValue,
 * once index and caption are both up to date.
 */
#include "platform/scene/dropdown.h"

#include <algorithm>

namespace kovalt {

int Dropdown::Clamp(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    int next = Clamp(index);
    bool changed = next != value_;
    value_ = next;
    RefreshShownValue();
    if (changed) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (auto* caption = captionText.Get()) caption->text = ShownText();
}

std::string Dropdown::ShownText() const {
    if (options.empty()) return {};
    // Clamped again because options is public and may have shrunk since value_ was stored: with
    // value_ 4 and two options left, index 1 is shown.
    return options[static_cast<std::size_t>(Clamp(value_))];
}

bool Dropdown::Choose(int index) {
    if (!IsUsable() || index < 0 || index >= static_cast<int>(options.size())) return false;
    SetValue(index);
    return true;
}

}  // namespace kovalt
