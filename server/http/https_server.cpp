#include "server/http/https_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <sys/socket.h>

namespace kovalt::server {

namespace {

std::int64_t wallMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

struct HttpsServer::Impl {
    Impl(const Router& router, HttpsOptions options)
        : router(router), options(std::move(options)), server(this->options.certificateFile.c_str(), this->options.keyFile.c_str()),
          metrics([&] {
              std::vector<std::string> paths;
              for (std::size_t i = 0; i < router.size(); ++i)
                  paths.push_back(router.pathAt(i));
              paths.push_back("/health");
              paths.push_back("/metrics");
              return paths;
          }()),
          limiter(this->options.rateLimitPerSecond, this->options.rateLimitBurst)
    {
    }

    void answer(const httplib::Request& request, httplib::Response& response, bool post)
    {
        auto started = std::chrono::steady_clock::now();
        std::size_t index = router.indexOf(request.path);
        if (index == router.size())
            index = router.size() + 2; // counted as "unknown"
        Reply reply;
        if (!limiter.allow(request.remote_addr, wallMs())) {
            reply = Reply::withStatus(429, "too many requests");
        } else if (request.path == "/health") {
            index = router.size();
            reply = Reply::text("ok");
        } else if (request.path == "/metrics" && !post) {
            index = router.size() + 1;
            reply = {200, metrics.render(), "text/plain; version=0.0.4"};
        } else if (!post) {
            reply = Reply::withStatus(router.knows(request.path) ? 405 : 404, "use POST");
        } else {
            reply = router.dispatch(request.path, request.body, request.remote_addr);
        }
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
        auto micros = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
        metrics.record(index, reply.status, micros);
        // Only the path, never the body: the body holds the login key.
        if (options.logRequests)
            spdlog::info("{} {} {} {:.3f}ms", request.method, request.path, reply.status, static_cast<double>(micros) / 1000.0);
    }

    const Router& router;
    HttpsOptions options;
    httplib::SSLServer server;
    Metrics metrics;
    RateLimiter limiter;
    int listenSocket = -1;
    // The library forgets a stop that comes before its accept loop runs; these
    // make such a stop either keep run() from serving or wait until it serves.
    std::atomic<bool> stopRequested {false};
    std::atomic<bool> runStarted {false};
    std::atomic<bool> runReturned {false};
};

HttpsServer::HttpsServer(const Router& router, HttpsOptions options)
    : impl_(std::make_unique<Impl>(router, std::move(options)))
{
    if (!impl_->server.is_valid())
        throw std::runtime_error("cannot load the TLS certificate or key");
    auto& server = impl_->server;
    std::size_t threads = impl_->options.threads;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // Without no-delay, delayed ACKs hold small replies back for tens of milliseconds.
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(100000);
    // An idle keep-alive connection notices a stop only when this runs out, so it bounds the drain.
    server.set_keep_alive_timeout(5);
    server.set_read_timeout(10);
    server.set_write_timeout(10);
    server.set_payload_max_length(impl_->options.maxBodyBytes);
    server.set_socket_options([impl = impl_.get()](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        impl->listenSocket = socket;
    });
    server.Post(R"(/.*)", [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        impl->answer(request, response, true);
    });
    server.Get(R"(/.*)", [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        impl->answer(request, response, false);
    });
}

HttpsServer::~HttpsServer() = default;

int HttpsServer::bind(const std::string& host, int port)
{
    int bound = port == 0 ? impl_->server.bind_to_any_port(host) : (impl_->server.bind_to_port(host, port) ? port : -1);
    if (bound < 0)
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    // The library listens with a backlog of 5; a second listen() raises it.
    if (impl_->listenSocket >= 0)
        ::listen(impl_->listenSocket, SOMAXCONN);
    return bound;
}

void HttpsServer::run()
{
    impl_->runStarted = true;
    if (!impl_->stopRequested)
        impl_->server.listen_after_bind();
    impl_->runReturned = true;
}

void HttpsServer::stop()
{
    impl_->stopRequested = true;
    if (impl_->runStarted)
        while (!impl_->server.is_running() && !impl_->runReturned)
            std::this_thread::yield();
    impl_->server.stop();
}

bool HttpsServer::running() const
{
    return impl_->server.is_running();
}

const Metrics& HttpsServer::metrics() const
{
    return impl_->metrics;
}

} // namespace kovalt::server
