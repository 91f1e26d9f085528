/*
 * Owns the object tree and drives it frame by frame: RunFrame advances the clock, then wakes,
 * starts and updates components, ticks the routines and only then removes the objects queued by
 * Destroy. Routines are tied to an owner object and cancelled before it is destroyed.
 */
#include "platform/scene/scene.h"

#include "platform/log/log.h"

namespace kovalt {

Scene::Scene(Vec2 canvasSize) : canvasSize_(canvasSize), root_(std::make_unique<SceneObject>("", this)) {}

// The tree goes before the scheduler's routines only after they are cancelled,
// so no routine resumes into a destroyed object.
Scene::~Scene() {
    root_->Walk(true, [&](const SceneObject& o) { scheduler_.CancelOwnedBy(&o); });
    root_.reset();
}

RoutineHandle Scene::StartRoutine(SceneObject& owner, Routine routine) {
    if (!owner.ActiveInHierarchy()) {
        log::Error("Routine not started: '{}' is inactive", owner.Path());
        return {};
    }
    return scheduler_.Start(&owner, owner.LifeToken(), std::move(routine));
}

RoutineHandle StartRoutine(SceneObject& owner, Routine routine) {
    return owner.GetScene()->StartRoutine(owner, std::move(routine));
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    return owner.GetScene().StartRoutine(owner.Owner(), std::move(routine));
}

void Scene::Destroy(SceneObject& object) {
    // The root cannot be destroyed this way, and an object already queued is not queued twice.
    if (&object == root_.get() || object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Scene::DestroyNow(SceneObject& object) {
    object.CloseOverlaysBelow();
    object.Walk(true, [&](const SceneObject& o) {
        scheduler_.CancelOwnedBy(&o);
        for (auto& c : o.Components()) {
            c->Deactivate();
            c->OnDestroy();
        }
    });
    auto owned = object.Detach();
    owned.reset();
}

void Scene::FlushDestroyed() {
    // OnDeactivate and OnDestroy may queue more objects, so the queue is moved out and the loop
    // repeats until nothing new is added. A ref is empty when an earlier entry took its object
    // along, as a queued parent does its child.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue)
            if (auto* object = ref.Get()) DestroyNow(*object);
    }
}

void Scene::RaiseApplicationQuit() {
    // Collected before any hook runs, since a hook may add, hide or destroy objects; each ref is
    // checked again at its turn.
    std::vector<Ref<Component>> active;
    root_->Walk(false, [&](const SceneObject& o) {
        for (auto& c : o.Components()) active.emplace_back(c.get());
    });
    for (auto& ref : active)
        if (auto* c = ref.Get(); c && c->ActiveInHierarchy()) c->OnApplicationQuit();
}

void Scene::RunFrame(float dt) {
    clock_.Advance(dt);

    auto& active = frameComponents_;
    active.clear();
    root_->Walk(false, [&](const SceneObject& o) {
        for (auto& c : o.Components()) active.emplace_back(c.get());
    });
    // Objects on their way out get no further lifecycle calls.
    auto live = [](Component* c) { return c && c->ActiveInHierarchy() && !c->Owner().IsBeingDestroyed(); };
    // Components that were shown from the start (never through SetActive)
    // wake and activate on their first frame.
    for (auto& ref : active)
        if (auto* c = ref.Get(); live(c) && (!c->awoken_ || !c->activated_)) c->Activate();
    // A pass of its own, so Start runs after the activation pass over the whole list and before
    // this frame's updates.
    for (auto& ref : active)
        if (auto* c = ref.Get(); live(c) && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    for (auto& ref : active)
        if (auto* c = ref.Get(); live(c)) c->Update(dt);

    scheduler_.Tick(dt);
    FlushDestroyed();
}

}  // namespace kovalt
