#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The press or change actions of an interface control. The scene binds a
// control's own actions when it builds it; views bind theirs through
// ControlBindings, which removes exactly what it added. A copied control (from
// a template) starts with none, since the originals capture the template.
namespace kovalt {

template <typename... Args>
class ActionList {
public:
    using Action = std::function<void(Args...)>;

    ActionList() = default;
    ActionList(const ActionList&) {}
    ActionList& operator=(const ActionList&) { return *this; }

    std::uint64_t AddListener(Action action) {
        entries_.push_back({++nextId_, std::move(action)});
        return nextId_;
    }
    void RemoveListener(std::uint64_t id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    std::size_t Count() const { return entries_.size(); }

    void Invoke(Args... args) {
        auto snapshot = entries_;
        for (auto& entry : snapshot) entry.action(args...);
    }

private:
    struct Entry {
        std::uint64_t id;
        Action action;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
};

}  // namespace kovalt
