/*
 * Wires the router, metrics, worker pool and I/O threads into a TLS listener for the game and an
 * optional plain HTTP listener for metrics. Game requests go from the listener's connections to
 * the dispatcher, by way of the pool when the dispatcher says they need a handler; metrics
 * requests are answered on the I/O thread. Both listeners share the same I/O threads. Binding
 * comes before run, which starts the listeners that exist by then and then runs the I/O.
 */
#include "server/http/https_server.h"

#include "server/http/http_listener.h"
#include "server/http/request_dispatcher.h"

#include <openssl/ssl.h>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <optional>
#include <stdexcept>

namespace kovalt::server {

namespace {

std::unique_ptr<boost::asio::ssl::context> makeTlsContext(const HttpsOptions& options) {
    namespace ssl = boost::asio::ssl;
    auto context = std::make_unique<ssl::context>(ssl::context::tls_server);
    context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
    boost::system::error_code ec;
    // The chain goes in before the key so that OpenSSL can check that the two match as the key is
    // loaded. The first error is kept and thrown, so startup fails without a usable pair.
    context->use_certificate_chain_file(options.certificateFile, ec);
    if (!ec) context->use_private_key_file(options.keyFile, ssl::context::pem, ec);
    if (ec) throw std::runtime_error("cannot load the TLS certificate or key: " + ec.message());
    // An idle connection gives its TLS read and write buffers back until it has something to say.
    SSL_CTX_set_mode(context->native_handle(), SSL_MODE_RELEASE_BUFFERS);
    return context;
}

}  // namespace

// Members are initialised in declaration order, so options comes first and the rest read
// this->options, the parameter having been moved from. Destruction runs in reverse: the listeners
// go before the I/O threads, pool, TLS context and dispatcher they refer to. The callbacks capture
// this, so an Impl must stay at one address, which the unique_ptr in HttpsServer provides.
struct HttpsServer::Impl {
    Impl(const Router& router, HttpsOptions options)
        : options(std::move(options)),
          metrics(meteredPaths(router)),
          dispatcher(router, metrics, this->options.rateLimitPerSecond, this->options.rateLimitBurst,
                     this->options.logRequests, this->options.quickReadsInline),
          tls(makeTlsContext(this->options)),
          pool(this->options.threads, this->options.queueLimit),
          io(this->options.ioThreads) {
        ConnectionSetup game;
        game.limits = this->options.limits;
        game.respond = [this](const IncomingRequest& request) { return dispatcher.answer(request); };
        game.pool = &pool;
        // Asked for each request before it is queued; a false answer keeps it on the I/O thread.
        game.needsPool = [this](const IncomingRequest& request) { return dispatcher.needsHandler(request); };
        game.countUndispatched = [this](const std::string& path, int status, std::int64_t micros) {
            dispatcher.count(path, status, micros);
        };
        game.proxies = TrustedProxies(this->options.trustedProxies);
        game.tls = tls.get();
        gameListener.emplace(io, std::move(game));
    }

    // /health answers GET and POST alike, while a POST to /metrics falls through to the 404.
    Reply answerMetrics(const IncomingRequest& request) const {
        if (request.path == "/metrics" && !request.post) return {200, metrics.render(), "text/plain; version=0.0.4"};
        if (request.path == "/health") return Reply::text("ok");
        return Reply::withStatus(404, "only GET /metrics here");
    }

    HttpsOptions options;
    Metrics metrics;
    RequestDispatcher dispatcher;
    std::unique_ptr<boost::asio::ssl::context> tls;
    WorkerPool pool;
    IoThreads io;
    std::optional<HttpListener> gameListener;
    std::optional<HttpListener> metricsListener;
    std::atomic<bool> running{false};
};

HttpsServer::HttpsServer(const Router& router, HttpsOptions options)
    : impl_(std::make_unique<Impl>(router, std::move(options))) {}

HttpsServer::~HttpsServer() = default;

int HttpsServer::bind(const std::string& host, int port) {
    return impl_->gameListener->bind(host, port, impl_->options.reusePort);
}

// Without a pool in its setup this listener still answers when the game's queue is full. It has no
// TLS context and trusts no proxy, and its refusals are left out of the game's metrics.
int HttpsServer::bindMetrics(const std::string& host, int port) {
    ConnectionSetup setup;
    setup.limits = impl_->options.limits;
    setup.limits.maxConnections = 64;
    setup.respond = [impl = impl_.get()](const IncomingRequest& request) { return impl->answerMetrics(request); };
    setup.countUndispatched = [](const std::string&, int, std::int64_t) {};
    impl_->metricsListener.emplace(impl_->io, std::move(setup));
    // The port is not shared between processes, where a scrape would reach whichever one the
    // kernel picked.
    return impl_->metricsListener->bind(host, port, false);
}

void HttpsServer::run() {
    impl_->gameListener->start();
    if (impl_->metricsListener) impl_->metricsListener->start();
    // Set before the call that runs the I/O, so running() is already true while requests are being
    // served.
    impl_->running = true;
    impl_->io.run();
    impl_->running = false;
}

// The listeners post their closing work to the I/O executors first, and only then is io released.
void HttpsServer::stop() {
    impl_->gameListener->stop();
    if (impl_->metricsListener) impl_->metricsListener->stop();
    impl_->io.release();
}

bool HttpsServer::running() const { return impl_->running; }

const Metrics& HttpsServer::metrics() const { return impl_->metrics; }

Metrics& HttpsServer::metrics() { return impl_->metrics; }

std::size_t HttpsServer::queuedRequests() const { return impl_->pool.queued(); }

// Counts the game's connections; those of the metrics listener are not included.
std::size_t HttpsServer::openConnections() const { return impl_->gameListener->openConnections(); }

}  // namespace kovalt::server
