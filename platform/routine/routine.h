#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/base/errors.h"

// A timed routine is a C++20 coroutine that the Scheduler resumes once a frame.
// It is lazy: nothing runs until it is started on an owner, and it runs
// synchronously up to its first wait. A Routine value is move-only and owns its
// coroutine; starting hands it to the scheduler, so it cannot be started twice.
// Routines may await other routines (`co_await Child();`): the child runs inside
// the parent's task and ends with it.
namespace kovalt {

namespace routine_detail {
struct Task;

enum class WaitKind { None, NextFrame, Seconds, Until };

// Everything an awaiter needs from the task it suspends.
void SuspendNextFrame(Task* task, std::coroutine_handle<> leaf);
void SuspendSeconds(Task* task, std::coroutine_handle<> leaf, double seconds);
void SuspendUntil(Task* task, std::coroutine_handle<> leaf, std::function<bool()> predicate);
float LastFrameDuration(const Task* task);
}  // namespace routine_detail

class [[nodiscard]] Routine {
public:
    struct promise_type {
        routine_detail::Task* task = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (auto next = h.promise().continuation) return next;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a child routine: it runs now, inside the awaiting task, and the
    // parent resumes when it finishes.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// co_await NextFrame() resumes on the next frame and yields that frame's duration.
struct NextFrame {
    routine_detail::Task* task = nullptr;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        task = h.promise().task;
        routine_detail::SuspendNextFrame(task, h);
    }
    float await_resume() const { return routine_detail::LastFrameDuration(task); }
};

// Resumes on the first frame at which at least `seconds` of frame time have passed.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        routine_detail::SuspendSeconds(h.promise().task, h, seconds);
    }
    void await_resume() const noexcept {}
};

// Continues at once when the predicate already holds, else checks it once a frame.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        routine_detail::SuspendUntil(h.promise().task, h, predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace kovalt
