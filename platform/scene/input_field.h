#pragma once

#include <string>
#include <string_view>

#include "platform/scene/action_list.h"
#include "platform/scene/component.h"

namespace kovalt {

enum class InputContentType { Standard, IntegerNumber, Email, Password };

// A text input. Typing goes through Type() so the character limit and content
// type hold whatever the keyboard sends; the limit counts characters, not bytes.
class InputField : public ComponentOf<InputField> {
public:
    std::string placeholder;
    int characterLimit = 0;  // 0: no limit
    InputContentType contentType = InputContentType::Standard;
    ActionList<const std::string&> onValueChanged;
    ActionList<const std::string&> onEndEdit;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    // Appends what a player typed (UTF-8).
    void Type(std::string_view typed);
    void Backspace();
    void EndEdit() { onEndEdit.Invoke(text_); }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool IsUsable() const { return interactable_ && ActiveInHierarchy(); }
    // What the field shows: dots for a password.
    std::string ShownText() const;

private:
    std::string Filter(std::string_view value) const;
    std::string text_;
    bool interactable_ = true;
};

}  // namespace kovalt
