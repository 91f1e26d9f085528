#include "tools/kovalt-assets/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kovalt::assets {

namespace {

// Set on the workers of a running loop: a loop inside one runs on that worker
// alone, so nested loops never multiply the threads past the cores.
thread_local bool insideLoop = false;

int& Workers() {
    static int workers = std::max(1u, std::thread::hardware_concurrency());
    return workers;
}

}  // namespace

void SetWorkerCount(int workers) { Workers() = std::max(1, workers); }

int WorkerCount() { return Workers(); }

void ParallelFor(int count, const std::function<void(int)>& body) {
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto run = [&] {
        const bool outer = !insideLoop;
        insideLoop = true;
        for (int i = next++; i < count; i = next++) {
            try {
                body(i);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure) failure = std::current_exception();
            }
        }
        if (outer) insideLoop = false;
    };
    const int threads = insideLoop ? 1 : std::min(WorkerCount(), count);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (auto& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace kovalt::assets
