#pragma once

#include <functional>

namespace kovalt::assets {

// Threads the generator may use; set once from the command line.
void SetWorkerCount(int workers);
int WorkerCount();

// Runs body(0) .. body(count - 1) on the workers; results go to slots chosen by
// index, so the output never depends on scheduling. Rethrows the first failure.
// Called from inside another loop's body, it runs on that worker alone.
void ParallelFor(int count, const std::function<void(int)>& body);

}  // namespace kovalt::assets
