/*
 * Keeps the scene tree consistent while objects are shown, hidden, moved and copied. Parents own
 * children through unique_ptr and children point back with a raw parent_, so whether an object is
 * active is worked out by climbing the ancestors, not stored. SetActive and SetParent compare that
 * state before and after a change and hand a real difference to NotifyActivation, which carries it
 * down to components and children. Copying runs in two passes: CloneTree builds the objects and
 * fills a map, then Instantiate uses the map to redirect links.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace kovalt {

Scene& Component::GetScene() const { return *owner_->GetScene(); }

bool Component::ActiveInHierarchy() const { return owner_ && owner_->ActiveInHierarchy(); }

// Awake runs once, on the first call, even when the object turns out to be inactive. Both flags
// are set before their hooks, so a hook that leads back here does not run a second time.
void Component::Activate() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    if (activated_ || !ActiveInHierarchy()) return;
    activated_ = true;
    OnActivate();
}

void Component::Deactivate() {
    if (!activated_) return;
    activated_ = false;
    OnDeactivate();
}

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

// Components go first: their destructors may still look at their children.
SceneObject::~SceneObject() {
    components_.clear();
    children_.clear();
}

// The root yields an empty string, which keeps its name and a leading slash out: root, then "a",
// then "b" gives "", "a", "a/b".
std::string SceneObject::Path() const {
    if (!parent_) return {};
    std::string up = parent_->Path();
    return up.empty() ? name_ : up + "/" + name_;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

bool SceneObject::IsBeingDestroyed() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->destroyQueued_) return true;
    return false;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under a hidden parent only the flag changes, since the object stays inactive either way; the
    // hooks run later, when the parent is shown.
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    if (parentActive) NotifyActivation(active);
}

bool SceneObject::OpenOverlay(SceneObject& overlay) {
    if (!ActiveInHierarchy()) return false;
    overlay.SetActive(true);
    overlays_.emplace_back(overlay);
    return true;
}

void SceneObject::CloseOverlays() {
    // The list is moved out first because hiding an overlay runs hooks, and those may open or
    // close overlays on this same object.
    auto overlays = std::move(overlays_);
    overlays_.clear();
    for (auto& overlay : overlays)
        if (auto* shown = overlay.Get()) shown->SetActive(false);
}

void SceneObject::CloseOverlaysBelow() {
    CloseOverlays();
    for (auto& child : children_) child->CloseOverlaysBelow();
}

void SceneObject::NotifyActivation(bool active) {
    // On hiding, routines and overlays end before the first OnDeactivate, so that hook finds them
    // already gone.
    if (!active && scene_) scene_->Routines().CancelOwnedBy(this);
    if (!active) CloseOverlays();
    // Indexing with a fresh size check survives hooks that append components, where an iterator
    // could be invalidated. The child loop below does the same.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // A hook may hide again what it was shown in: what it sees is what holds.
        if (active != ActiveInHierarchy()) return;
        if (active)
            c.Activate();
        else
            c.Deactivate();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneObject& child = *children_[i];
        // A child hidden by its own flag was inactive before and stays so, hence its subtree is
        // left alone.
        if (child.activeSelf_) child.NotifyActivation(active);
    }
}

std::size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

SceneObject& SceneObject::AddChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name), scene_);
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

// Ownership passes to the caller, and the object is a root until it is given a new parent. A root
// itself returns null.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (&newParent == parent_) return;
    // Climbing from the new parent finds this object if the move would close a loop, including
    // when the new parent is the object itself.
    for (const SceneObject* o = &newParent; o; o = o->parent_)
        if (o == this) throw InvalidOperationError("Cannot parent an object under itself");
    // This must be read before Detach, which clears parent_ and with it the old ancestors' say.
    bool wasActive = ActiveInHierarchy();
    auto self = Detach();
    if (!self) throw InvalidOperationError("Cannot reparent the scene root");
    self->parent_ = &newParent;
    self->SetSceneRecursive(newParent.scene_);
    newParent.children_.push_back(std::move(self));
    bool nowActive = ActiveInHierarchy();
    // Moving between two shown parents runs no hooks.
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

void SceneObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Rotation keeps the order of the others: moving B in A, B, C, D gives A, C, D, B.
    std::rotate(it, it + 1, siblings.end());
}

// Takes one name per round, so "a/b" looks for "a" here and then "b" below it. An empty path
// returns this object, empty parts are skipped ("a//b" equals "a/b"), and among siblings of equal
// name the first wins.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (auto& child : current->children_)
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
}

// Open overlays and a pending destroy are not carried over, and the copy has no parent until the
// caller sets one.
std::unique_ptr<SceneObject> SceneObject::CloneTree(Scene* scene, CloneMap& map) const {
    auto copy = std::make_unique<SceneObject>(name_, scene);
    copy->activeSelf_ = activeSelf_;
    copy->rect = rect;
    map.Add(this, copy.get());
    for (auto& c : components_) {
        auto cloned = c->Clone();
        map.Add(static_cast<const Component*>(c.get()), static_cast<Component*>(cloned.get()));
        copy->Attach(std::move(cloned));
    }
    for (auto& child : children_) {
        auto childCopy = child->CloneTree(scene, map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject& parent) {
    CloneMap map;
    auto copy = original.CloneTree(parent.GetScene(), map);
    copy->parent_ = &parent;
    SceneObject& result = *copy;
    parent.children_.push_back(std::move(copy));
    // Remapping waits until the whole tree is copied, because a link may point to an object that
    // is cloned later. Inactive objects are visited too.
    result.Walk(true, [&](const SceneObject& object) {
        for (auto& c : object.Components()) c->RemapReferences(map);
    });
    return result;
}

}  // namespace kovalt
