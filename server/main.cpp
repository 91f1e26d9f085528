#include "server/core/server_config.h"
#include "server/service.h"

#include <spdlog/async.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <malloc.h>
#include <pthread.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

using namespace kovalt::server;

int main(int argc, char** argv) {
    ConfigResult parsed = parseServerConfig(argc, argv);
    if (!parsed.config) return parsed.exitCode;
    const ServerConfig& config = *parsed.config;

    // SIGTERM and SIGINT are taken by one thread, which stops the listener; requests in flight finish.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // Every thread is started after the mask, so none of them takes the signal itself.

    // glibc gives the free top of a thread's heap back to the kernel once it passes 128 KiB. The SQLite
    // writer's groups crossed that line over a thousand times a second, and each give-back made every
    // core flush its address map (a TLB shootdown), slowing all threads. A 1 MiB margin ends it.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);

    // Log lines go through a queue so that writing them never holds a request up.
    spdlog::init_thread_pool(65536, 1);
    auto logger = spdlog::create_async_nb<spdlog::sinks::stderr_color_sink_mt>("kovalt-server");
    spdlog::set_default_logger(logger);
    spdlog::flush_every(std::chrono::seconds(1));

    try {
        SystemClock clock;
        Service service(config, clock);
        if (service.createdCertificate())
            std::printf(
                "kovalt-server: created a self-signed certificate for localhost at %s; let the game trust it through "
                "its CA-file setting\n",
                service.certificateFile().c_str());
        std::printf("kovalt-server: listening on https://%s:%d (certificate %s)\n", config.listenHost.c_str(),
                    service.port(), service.certificateFile().c_str());
        if (service.metricsPort() >= 0)
            std::printf("kovalt-server: metrics on http://%s:%d/metrics\n", config.metricsHost.c_str(),
                        service.metricsPort());
        std::fflush(stdout);
        std::atomic<bool> finished{false};
        std::thread waiter([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            if (finished) return;
            spdlog::info("signal {}: finishing requests in flight", signal);
            service.stop();
        });
        // run() may return while the waiter is still inside stop(): the service lives until the
        // waiter is done, and a waiter that got no signal is woken to end.
        struct JoinWaiter {
            std::thread& thread;
            std::atomic<bool>& finished;
            ~JoinWaiter() {
                finished = true;
                pthread_kill(thread.native_handle(), SIGTERM);
                thread.join();
            }
        } joinWaiter{waiter, finished};
        service.run();
        spdlog::info("stopped");
    } catch (const std::exception& failure) {
        spdlog::error("{}", failure.what());
        spdlog::shutdown();
        std::fprintf(stderr, "kovalt-server: %s\n", failure.what());
        return 1;
    }
    spdlog::shutdown();
    return 0;
}
