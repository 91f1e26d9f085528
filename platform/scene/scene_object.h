#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/ref.h"

// A node of the scene tree. The parent owns its children (in order) and the
// object owns its components; everyone else links to them through Ref, which
// notices destruction. An object is active in the hierarchy when it and all its
// ancestors are active; hiding an object ends every routine owned by it or by
// anything below it.
namespace kovalt {

class Scene;

class SceneObject : public Tracked {
public:
    explicit SceneObject(std::string name, Scene* scene = nullptr);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the root down, joined by '/', without the root's own name.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf_; }
    // Destroy was asked for this object or an ancestor; it goes at the end of the frame.
    bool IsBeingDestroyed() const;
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    RectTransform rect;

    SceneObject* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneObject& Child(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    std::size_t SiblingIndex() const;

    SceneObject& AddChild(std::string name);
    // Moves this object under another parent, keeping its components and children.
    void SetParent(SceneObject& newParent);
    void SetAsLastSibling();

    // Shows an overlay (a prompt, a cover) that lies elsewhere in the tree on
    // behalf of this object: it closes (is hidden) as soon as this object stops
    // being active in the hierarchy, so a view's prompts never outlive it. An
    // object that is not shown opens nothing (returns false).
    bool OpenOverlay(SceneObject& overlay);

    // "a/b/c" below this object; inactive objects are found too.
    SceneObject* FindChild(std::string_view path) const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }

    // This object and everything below it, in scene order (depth first, parents
    // before children). Inactive subtrees are skipped unless asked for.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](const SceneObject& object) {
            for (auto& c : object.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        });
        return found;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <typename F>
    void Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeSelf_) return;
        visit(*this);
        for (auto& child : children_) child->Walk(includeInactive, visit);
    }

private:
    friend class Scene;
    friend SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);

    void Attach(std::unique_ptr<Component> component);
    void NotifyActivation(bool active);
    void CloseOverlays();
    // This object's overlays and those of everything below it.
    void CloseOverlaysBelow();
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<SceneObject> CloneTree(Scene* scene, CloneMap& map) const;
    void SetSceneRecursive(Scene* scene);

    std::string name_;
    bool activeSelf_ = true;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool destroyQueued_ = false;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Ref<SceneObject>> overlays_;
};

// Deep copy of a template (usually an inactive object of the scene) under a parent.
// The copy's links into the template point at the copy's own objects.
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);

}  // namespace kovalt
