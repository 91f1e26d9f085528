/*
 * Runs a blocking serve call on its own thread and checks every millisecond whether the server is
 * serving or the call has returned.
 */
#include "tests/support/serving_thread.h"

#include <chrono>
#include <stdexcept>

namespace kovalt::testing {

ServingThread::ServingThread(std::function<void()> serve, const std::function<bool()>& serving)
    : thread_([this, serve = std::move(serve)] {
          serve();
          returned_ = true;
      }) {
    while (!serving()) {
        if (returned_) {
            // Destroying a thread that is still joinable would terminate the process.
            thread_.join();
            throw std::runtime_error("the test server stopped before it served");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ServingThread::~ServingThread() { thread_.join(); }

}  // namespace kovalt::testing
