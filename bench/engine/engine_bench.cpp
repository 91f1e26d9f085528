// Cost of one frame of the routine scheduler with a few hundred live routines,
// and of scene lookups, each beside a plain-C++ reference measured in the same
// run: figures and ratios, no limits.
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/text.h"

namespace {

using Clock = std::chrono::steady_clock;

// Best of several rounds: nanoseconds per call of `body`.
template <typename F>
double NanosPerCall(int calls, F&& body) {
    // Starts above any real timing, so the first round replaces it. Taking the minimum drops
    // rounds slowed by other work on the machine. `body` runs 7 * `calls` times in all and keeps
    // its state from round to round.
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < calls; ++i) body();
        double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
        if (ns < best) best = ns;
    }
    return best;
}

// Never finishes, so it stays live for the whole measurement. It holds `counter` by reference
// across suspensions, so that variable must outlive the last tick.
kovalt::Routine Spin(long& counter) {
    for (;;) {
        co_await kovalt::NextFrame();
        ++counter;
    }
}

kovalt::Routine Wait(double seconds) { co_await kovalt::WaitSeconds(seconds); }

// The ratio is ours over the reference: above 1 means the engine costs more than the plain C++.
void Report(const char* what, double ours, const char* referenceName, double reference) {
    std::printf("%-44s %10.1f ns   %-34s %8.1f ns   ratio %6.2f\n", what, ours, referenceName, reference,
                ours / reference);
}

void SchedulerFrame(int routines) {
    kovalt::Scene scene;
    auto& owner = scene.Root().AddChild("owner");
    long counter = 0;
    for (int i = 0; i < routines; ++i) {
        // Half the routines resume on each tick and half stay parked in a wait: 100 routines give
        // 50 of each.
        if (i % 2 == 0)
            kovalt::StartRoutine(owner, Spin(counter));
        else
            kovalt::StartRoutine(owner, Wait(1e9));
    }
    // Seven rounds of 2,000 ticks at 1/60 s pass about 233 simulated seconds, far short of the 1e9
    // s waits, so the number of live routines is the same in every round.
    double frame = NanosPerCall(2000, [&] { scene.Routines().Tick(1.0f / 60); });

    std::vector<std::function<void()>> callbacks;
    long plain = 0;
    for (int i = 0; i < routines; ++i) callbacks.emplace_back([&plain] { ++plain; });
    double reference = NanosPerCall(2000, [&] {
        for (auto& f : callbacks) f();
    });
    char label[96];
    std::snprintf(label, sizeof label, "scheduler frame, %d routines", routines);
    Report(label, frame, "same count of std::function calls", reference);
    // Never true; reading both counters gives the increments a use, so the optimizer cannot simply
    // discard them.
    if (counter < 0 || plain < 0) std::puts("");
}

void SceneLookup() {
    kovalt::Scene scene;
    auto& canvas = scene.Root().AddChild("Canvas");
    std::unordered_map<std::string, kovalt::SceneObject*> byPath;
    for (int v = 0; v < 10; ++v) {
        auto& view = canvas.AddChild("View" + std::to_string(v));
        for (int p = 0; p < 10; ++p) {
            auto& panel = view.AddChild("Panel" + std::to_string(p));
            for (int r = 0; r < 10; ++r) {
                auto& row = panel.AddChild("Row" + std::to_string(r));
                row.AddComponent<kovalt::Text>().text = "row";
                // Only the 1,000 rows are keyed, by the path the scene itself reports. The timed
                // map lookup dereferences its result unchecked, so `path` below must be spelled
                // exactly as Path() spells it.
                byPath[row.Path()] = &row;
            }
        }
    }
    // The last child added at each level.
    const std::string path = "Canvas/View9/Panel9/Row9";
    kovalt::SceneObject* found = nullptr;
    double find = NanosPerCall(20000, [&] { found = scene.Find(path); });
    double reference = NanosPerCall(20000, [&] { found = byPath.find(path)->second; });
    Report("scene Find by path (1,111 objects, depth 4)", find, "unordered_map<string> find", reference);

    std::size_t count = 0;
    double walk = NanosPerCall(200, [&] { count += scene.Root().GetComponentsInChildren<kovalt::Text>(true).size(); });
    std::vector<kovalt::SceneObject*> flat;
    for (auto& [_, object] : byPath) flat.push_back(object);
    // Builds a fresh vector of 1,000 pointers on each call, so the reference also pays for
    // collecting its results.
    double flatReference = NanosPerCall(200, [&] {
        std::vector<kovalt::Text*> texts;
        for (auto* object : flat) texts.push_back(object->GetComponent<kovalt::Text>());
        count += texts.size();
    });
    Report("GetComponentsInChildren<Text>, 1,000 texts", walk, "GetComponent over a flat list", flatReference);
    if (!found || count == 0) std::puts("lookup failed");
}

}  // namespace

int main() {
    std::puts("engine benchmark (best of 7 rounds)");
    for (int n : {100, 300, 600}) SchedulerFrame(n);
    SceneLookup();
    return 0;
}
