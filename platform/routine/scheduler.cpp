/*
 * Steps coroutines through their waits. Start wraps a routine in a Task and runs it at once; when
 * it suspends, its awaiter records in the Task what it waits for and which coroutine to continue,
 * and Tick checks that record each frame. Stopping or cancelling only marks a task. Sweep destroys
 * marked tasks once no Tick is active, which lets routines start and stop others while Tick walks
 * the list.
 */
#include "platform/routine/scheduler.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace kovalt {

namespace routine_detail {

// The task owns root, the outermost coroutine. The leaf is the one that suspended last, possibly a
// child being awaited, and is the one to resume.
struct Task {
    std::uint64_t id = 0;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    const void* owner = nullptr;
    std::weak_ptr<void> ownerToken;
    bool ownerTracked = false;

    WaitKind wait = WaitKind::None;
    double waitSeconds = 0;
    double waited = 0;
    std::function<bool()> until;
    float lastDt = 0;

    bool running = false;
    bool cancelled = false;
    bool finished = false;

    bool OwnerGone() const { return ownerTracked && ownerToken.expired(); }
    bool Dead() const { return cancelled || finished || OwnerGone(); }

    ~Task() {
        if (root) root.destroy();
    }
};

void SuspendNextFrame(Task* task, std::coroutine_handle<> leaf) {
    task->leaf = leaf;
    task->wait = WaitKind::NextFrame;
}

void SuspendSeconds(Task* task, std::coroutine_handle<> leaf, double seconds) {
    task->leaf = leaf;
    task->wait = WaitKind::Seconds;
    task->waitSeconds = seconds;
    task->waited = 0;
}

void SuspendUntil(Task* task, std::coroutine_handle<> leaf, std::function<bool()> predicate) {
    task->leaf = leaf;
    task->wait = WaitKind::Until;
    task->until = std::move(predicate);
}

float LastFrameDuration(const Task* task) { return task ? task->lastDt : 0.0f; }

}  // namespace routine_detail

using routine_detail::Task;
using routine_detail::WaitKind;

namespace {
// Frame durations are sums of floats; a wait of exactly 3 s stepped in 1/60 s
// frames must not slip a frame because of rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool RoutineHandle::IsRunning() const { return scheduler_ && scheduler_->IsRunning(id_); }

void RoutineHandle::Stop() const {
    if (scheduler_) scheduler_->Stop(id_);
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Frames may hold awaiters whose destructors look at other tasks; destroy
    // them one by one outside the vector.
    auto tasks = std::move(tasks_);
    tasks.clear();
}

RoutineHandle Scheduler::Start(const void* owner, std::weak_ptr<void> ownerToken, Routine routine) {
    if (!routine.Valid()) throw InvalidOperationError("Routine already started or empty");
    auto task = std::make_unique<Task>();
    task->id = ++nextId_;
    task->root = routine.Release();
    task->leaf = task->root;
    task->owner = owner;
    task->ownerTracked = owner != nullptr;
    task->ownerToken = std::move(ownerToken);
    // The local task is dropped here and takes the routine with it before any of its code has run.
    if (task->OwnerGone()) return {};
    task->root.promise().task = task.get();
    Task& ref = *task;
    // Listed before it first runs, so code inside the routine can already cancel it through its
    // owner.
    tasks_.push_back(std::move(task));
    Resume(ref);
    // The id is read before the sweep, which destroys a routine that finished without waiting.
    RoutineHandle handle(this, ref.id);
    if (tickDepth_ == 0) Sweep();
    return handle;
}

void Scheduler::Resume(Task& task) {
    task.wait = WaitKind::None;
    task.until = nullptr;
    task.running = true;
    auto leaf = task.leaf;
    leaf.resume();
    task.running = false;
    if (task.root.done()) {
        // Marked before the rethrow, so a failed task is still swept.
        task.finished = true;
        // Errors inside a routine are programming errors: let them surface.
        if (auto error = std::exchange(task.root.promise().exception, nullptr)) std::rethrow_exception(error);
    }
}

void Scheduler::Tick(float dt) {
    ++tickDepth_;
    // The destructor also runs when a routine throws, so the depth stays balanced. Only the
    // outermost Tick sweeps.
    struct DepthGuard {
        Scheduler* s;
        ~DepthGuard() {
            if (--s->tickDepth_ == 0) s->Sweep();
        }
    } guard{this};

    // Tasks started during this pass wait for the next one. The list may reallocate meanwhile, but
    // each Task stays at its address.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task* task = tasks_[i].get();
        if (task->Dead() || task->running) continue;
        bool ready = false;
        switch (task->wait) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Seconds:
                // A wait of 0.05 s with frames of 0.02 s ends on the third; the surplus 0.01 is
                // not carried into the next wait.
                task->waited += dt;
                ready = task->waited + kTimeEpsilon >= task->waitSeconds;
                break;
            case WaitKind::Until: ready = task->until && task->until(); break;
            case WaitKind::None: break;
        }
        // Checked again because the predicate may itself have cancelled the task.
        if (!ready || task->Dead()) continue;
        task->lastDt = dt;
        Resume(*task);
    }
}

// Ids start at 1, so the 0 of a default handle matches no task.
void Scheduler::Stop(std::uint64_t id) {
    for (auto& task : tasks_)
        if (task->id == id) task->cancelled = true;
    if (tickDepth_ == 0) Sweep();
}

void Scheduler::CancelOwnedBy(const void* owner) {
    for (auto& task : tasks_)
        if (task->owner == owner) task->cancelled = true;
    if (tickDepth_ == 0) Sweep();
}

bool Scheduler::IsRunning(std::uint64_t id) const {
    for (auto& task : tasks_)
        if (task->id == id) return !task->Dead();
    return false;
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->Dead(); }));
}

void Scheduler::Sweep() {
    std::vector<std::unique_ptr<Task>> dead;
    // A task still executing is kept even when dead, because its frame cannot be destroyed under
    // it. The others keep their order.
    auto it = std::stable_partition(tasks_.begin(), tasks_.end(), [](auto& t) { return t->running || !t->Dead(); });
    std::move(it, tasks_.end(), std::back_inserter(dead));
    tasks_.erase(it, tasks_.end());
    dead.clear();  // frames are destroyed here, outside the task list
}

}  // namespace kovalt
