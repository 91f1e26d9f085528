#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routine/routine.h"

// The scheduler holds every started routine and resumes each once a frame,
// when its wait is over. A routine belongs to an owner (an opaque key with a
// life token): when the owner is cancelled (hidden) or its token expires
// (destroyed), the routine is destroyed without resuming, so nothing after its
// current wait ever runs. A routine that cancels itself finishes its current
// step and is destroyed at its next wait.
namespace kovalt {

class Scheduler;

class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Scheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}
    bool IsRunning() const;
    void Stop() const;
    std::uint64_t Id() const { return id_; }

private:
    Scheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

class Scheduler {
public:
    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the routine up to its first wait. Throws InvalidOperationError for an
    // empty routine (one already started or moved from).
    RoutineHandle Start(const void* owner, std::weak_ptr<void> ownerToken, Routine routine);

    // Resumes every routine whose wait is over; `dt` is this frame's duration.
    void Tick(float dt);

    void Stop(std::uint64_t id);
    void CancelOwnedBy(const void* owner);
    bool IsRunning(std::uint64_t id) const;
    std::size_t Count() const;

private:
    void Resume(routine_detail::Task& task);
    void Sweep();

    std::vector<std::unique_ptr<routine_detail::Task>> tasks_;
    std::uint64_t nextId_ = 0;
    int tickDepth_ = 0;
};

}  // namespace kovalt
