#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "platform/base/errors.h"
#include "platform/scene/ref.h"

namespace kovalt {

class SceneObject;
class Scene;
class Component;

// Maps the objects and components of a template to their copies, so that a
// copied row's links to its own children point at the copy's children.
class CloneMap {
public:
    void Add(const void* original, void* copy) { map_[original] = copy; }

    template <typename T>
    void Remap(Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return;
        if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<T, SceneObject>) {
            auto it = map_.find(static_cast<const void*>(Base(target)));
            if (it != map_.end()) ref = Ref<T>(Cast<T>(it->second));
        } else {
            auto* base = dynamic_cast<Component*>(target);
            if (!base) return;
            auto it = map_.find(static_cast<const void*>(base));
            if (it != map_.end()) ref = Ref<T>(dynamic_cast<T*>(static_cast<Component*>(it->second)));
        }
    }

private:
    template <typename T>
    static const void* Base(T* target) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return target;
        else
            return static_cast<const Component*>(target);
    }
    template <typename T>
    static T* Cast(void* copy) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return static_cast<SceneObject*>(copy);
        else
            return static_cast<T*>(static_cast<Component*>(copy));
    }
    std::unordered_map<const void*, void*> map_;
};

// A component is attached to one scene object and lives as long as it.
// Lifecycle hooks run only while the object is active in the hierarchy:
// Awake once, before anything else; OnActivate when the object becomes active
// in the hierarchy (shown by SetActive on it or an ancestor, or found active
// on its first frame) and OnDeactivate when it stops being so (hidden, or
// destroyed while shown), always in pairs; Start once before its first
// Update; Update every frame; OnDestroy before the object goes away;
// OnApplicationQuit once when the application is asked to quit. Views, tabs
// and windows subscribe and bind their controls in OnActivate and end it all
// in OnDeactivate (see ControlBindings).
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(other) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject& Owner() const { return *owner_; }
    Scene& GetScene() const;
    bool ActiveInHierarchy() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroy() {}
    // The application is about to quit; frames still run while requests finish.
    virtual void OnApplicationQuit() {}

    // Copy for Instantiate; components that cannot be copied say so.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a copy: point links into the template at the copy's objects.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    // Awake if not yet, then OnActivate unless already active.
    void Activate();
    void Deactivate();
    SceneObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool activated_ = false;
};

// Derive components from ComponentOf<Self>: it supplies Clone by copy
// construction when Self is copyable.
template <typename Self, typename Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Self>) {
            return std::make_unique<Self>(static_cast<const Self&>(*this));
        } else {
            throw InvalidOperationError("Component cannot be copied");
        }
    }
};

}  // namespace kovalt
