#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/button.h"
#include "platform/scene/dropdown.h"
#include "platform/scene/ref.h"

namespace kovalt {

// Actions a window binds to controls on activation and removes together on
// deactivation, leaving other listeners of the same controls alone.
class ControlBindings {
public:
    ControlBindings() = default;
    ControlBindings(const ControlBindings&) = delete;
    ControlBindings& operator=(const ControlBindings&) = delete;
    ~ControlBindings() { Clear(); }

    void Bind(const Ref<Button>& button, std::function<void()> action) {
        Button* control = button.Get();
        if (!control) return;
        auto id = control->onClick.AddListener(std::move(action));
        removers_.push_back([button, id] {
            if (auto* c = button.Get()) c->onClick.RemoveListener(id);
        });
    }

    void Bind(const Ref<Dropdown>& dropdown, std::function<void(int)> action) {
        Dropdown* control = dropdown.Get();
        if (!control) return;
        auto id = control->onValueChanged.AddListener(std::move(action));
        removers_.push_back([dropdown, id] {
            if (auto* c = dropdown.Get()) c->onValueChanged.RemoveListener(id);
        });
    }

    void Clear() {
        for (auto& remove : removers_) remove();
        removers_.clear();
    }

    std::size_t Count() const { return removers_.size(); }

private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace kovalt
