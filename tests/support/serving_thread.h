#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace kovalt::testing {

// A server's blocking serve call on a thread of its own. The constructor
// returns only once the server says it is serving: a stop that came before
// its accept loop started would be lost, and the thread would then never
// return. A serve call that returns without ever serving is a failed start
// (std::runtime_error). The owner stops the server before destroying this,
// which joins the thread.
class ServingThread {
public:
    ServingThread(std::function<void()> serve, const std::function<bool()>& serving);
    ~ServingThread();
    ServingThread(const ServingThread&) = delete;
    ServingThread& operator=(const ServingThread&) = delete;

private:
    std::atomic<bool> returned_{false};
    std::thread thread_;
};

}  // namespace kovalt::testing
