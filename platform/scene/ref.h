#pragma once

#include <memory>
#include <type_traits>

// Links that an object does not own are Refs: they know when the target is gone.
// Everything a Ref can point at derives from Tracked, whose life token expires
// with it. A copied Tracked gets a token of its own.
namespace kovalt {

class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) : token_(std::make_shared<char>(0)) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

    std::weak_ptr<void> LifeToken() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) token_ = Token(target);
    }
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static std::weak_ptr<void> Token(T* target) {
        if constexpr (std::is_base_of_v<Tracked, T>) {
            return static_cast<const Tracked*>(target)->LifeToken();
        } else {
            // Interfaces implemented by components: reach the Tracked part at run time.
            auto* tracked = dynamic_cast<const Tracked*>(target);
            return tracked ? tracked->LifeToken() : std::weak_ptr<void>{};
        }
    }
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace kovalt
