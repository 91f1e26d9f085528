#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/action_list.h"
#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/input_field.h"
#include "platform/scene/ref.h"
#include "platform/scene/toggle.h"

namespace kovalt {

// What a view, tab or window attaches while it is active: actions on its
// controls and subscriptions to events. It binds them in OnActivate and calls
// Clear in OnDeactivate, which removes exactly these and leaves other
// listeners of the same controls (the scene's own) alone. Destroying the
// bindings clears them too, so nothing bound can outlive its owner.
//
//     void HomeView::OnActivate() {
//         bindings_.Bind(friendsListButton, [this] { OpenFriends(); });
//         bindings_.Subscribe(CareerProfile::OnProfileUpdated(), [this](auto&, auto&) { ... });
//     }
//     void HomeView::OnDeactivate() { bindings_.Clear(); }
//
// Capturing `this` in a bound action is safe: the action is removed before
// its owner goes inactive or away.
class ControlBindings {
public:
    ControlBindings() = default;
    // A copied component (from a template) starts with nothing bound.
    ControlBindings(const ControlBindings&) {}
    ControlBindings& operator=(const ControlBindings&) { return *this; }
    ~ControlBindings() { Clear(); }

    void Bind(const Ref<Button>& button, std::function<void()> action) {
        Add(button, &Button::onClick, std::move(action));
    }
    void Bind(const Ref<Dropdown>& dropdown, std::function<void(int)> action) {
        Add(dropdown, &Dropdown::onValueChanged, std::move(action));
    }
    void Bind(const Ref<Toggle>& toggle, std::function<void(bool)> action) {
        Add(toggle, &Toggle::onValueChanged, std::move(action));
    }
    void BindEndEdit(const Ref<InputField>& field, std::function<void(const std::string&)> action) {
        Add(field, &InputField::onEndEdit, std::move(action));
    }

    template <typename Sender, typename Args, typename Handler>
    void Subscribe(EventSource<Sender, Args>& source, Handler&& handler) {
        subscriptions_.push_back(source.Subscribe(std::forward<Handler>(handler)));
    }

    void Clear() {
        // Moved out first: a removal may run code that binds again.
        auto removers = std::move(removers_);
        removers_.clear();
        for (auto& remove : removers) remove();
        auto subscriptions = std::move(subscriptions_);
        subscriptions_.clear();
        subscriptions.clear();
    }

    // Actions and subscriptions held now.
    std::size_t Count() const { return removers_.size() + subscriptions_.size(); }

private:
    template <typename Control, typename... Args, typename Action>
    void Add(const Ref<Control>& control, ActionList<Args...> Control::*list, Action action) {
        Control* target = control.Get();
        if (!target) return;
        auto id = (target->*list).AddListener(std::move(action));
        removers_.push_back([control, list, id] {
            if (auto* c = control.Get()) (c->*list).RemoveListener(id);
        });
    }

    std::vector<std::function<void()>> removers_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace kovalt
