// kovalt-assets: draws, renders and speaks every asset package of the game and
// writes them under the data directory. Runs as part of the build.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include <cairo.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <CLI/CLI.hpp>

#include "tools/kovalt-assets/avatars/baller_pictures.h"
#include "tools/kovalt-assets/ball/pitch_animations.h"
#include "tools/kovalt-assets/core/contact_sheet.h"
#include "tools/kovalt-assets/core/generated.h"
#include "tools/kovalt-assets/core/package_writer.h"
#include "tools/kovalt-assets/core/parallel.h"
#include "tools/kovalt-assets/sounds/sound_packages.h"
#include "tools/kovalt-assets/ui/jumbo_package.h"
#include "tools/kovalt-assets/ui/ui_packages.h"

using namespace kovalt::assets;

// Exits with 0 on success, 1 when generating or writing throws, and 2 when no output was asked
// for. Argument errors and --help leave through CLI11_PARSE with that library's own code.
int main(int argc, char** argv) {
    CLI::App app{"Builds the game's asset packages"};
    std::string out;
    std::string contactSheet;
    int jobs = 0;
    app.add_option("--out", out, "Data directory to write the packages into");
    app.add_option("--contact-sheet", contactSheet,
                   "Also write one review picture of pitches, ballers and backgrounds");
    app.add_option("--jobs", jobs, "Worker threads (default: all cores)");
    CLI11_PARSE(app, argc, argv);
    if (out.empty() && contactSheet.empty()) {
        std::fprintf(stderr, "kovalt-assets: nothing to do; give --out DIR and/or --contact-sheet FILE.png\n");
        return 2;
    }
    // Must come before the generators, since they may already run loops on the workers. Zero or
    // less keeps the default.
    if (jobs > 0) SetWorkerCount(jobs);

    const auto start = std::chrono::steady_clock::now();
    try {
        // Lives inside the try block so that its pictures are released before Cairo's static data
        // is reset below. Everything is generated even when only the contact sheet is wanted.
        Generated generated;
        AddPitchAnimations(generated);
        AddBallerPictures(generated);
        AddUiPackages(generated);
        AddJumboPackage(generated);
        AddSoundPackages(generated);

        std::uintmax_t total = 0;
        if (!out.empty()) {
            const auto& packages = generated.Packages();
            // One slot per package lets the workers store sizes without a lock; the sum is taken
            // after they have finished.
            std::vector<std::uintmax_t> sizes(packages.size());
            // Packages have distinct paths, because Package returns the existing one for a
            // repeated path, so no two workers write the same file. If one fails, the others still
            // run before the error is rethrown.
            ParallelFor(static_cast<int>(packages.size()), [&](int i) {
                sizes[static_cast<std::size_t>(i)] = WritePackage(out, packages[static_cast<std::size_t>(i)]);
            });
            for (auto size : sizes) total += size;
        }
        if (!contactSheet.empty()) WriteContactSheet(generated, contactSheet);
        // Covers generation, writing and the contact sheet.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!out.empty())
            std::printf("%s\n",
                        fmt::format("kovalt-assets: {} packages, {:.1f} MB in total, built in {:.1f} s ({} threads)",
                                    generated.Packages().size(), total / 1e6, seconds, WorkerCount())
                            .c_str());
        if (!contactSheet.empty()) std::printf("kovalt-assets: contact sheet %s\n", contactSheet.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kovalt-assets: %s\n", error.what());
        return 1;
    }
    // Font caches live for the process; free them so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    // Comes after the Cairo reset, since Cairo can still hold fontconfig objects until then.
    FcFini();
    return 0;
}
