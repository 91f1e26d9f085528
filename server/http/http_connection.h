#pragma once

#include "server/http/client_address.h"
#include "server/http/http_limits.h"
#include "server/http/request_dispatcher.h"
#include "server/http/worker_pool.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <functional>
#include <memory>

namespace kovalt::server {

// What every connection of a listener shares.
struct ConnectionSetup {
    HttpLimits limits;
    // Answers a request: on the worker pool when there is one and the request needs it, else on the
    // connection's own I/O thread (a hop to the pool and back costs more than such an answer).
    std::function<Reply(const IncomingRequest&)> respond;
    WorkerPool* pool = nullptr;
    std::function<bool(const IncomingRequest&)> needsPool = [](const IncomingRequest&) { return true; };
    // Counts a reply the connection gave without dispatching (a full queue, a refused request).
    std::function<void(const std::string& path, int status, std::int64_t micros)> countUndispatched;
    TrustedProxies proxies;
    boost::asio::ssl::context* tls = nullptr;  // plain HTTP without
};

// A connection as the listener sees it, to close it when the server stops. Touched only on the
// connection's own executor.
struct ConnectionHandle {
    explicit ConnectionHandle(boost::asio::any_io_executor executor) : executor(std::move(executor)) {}
    // Closes the connection unless a request is under way; that one is answered and then closes.
    void closeWhenIdle();

    boost::asio::any_io_executor executor;
    boost::beast::tcp_stream* stream = nullptr;  // while the connection is open
    bool busy = false;                           // a request is being answered
    bool stopping = false;
};

// Serves one accepted connection until the peer leaves, a limit runs out, or the server stops.
boost::asio::awaitable<void> serveConnection(boost::asio::ip::tcp::socket socket,
                                             std::shared_ptr<ConnectionHandle> handle, const ConnectionSetup& setup);

}  // namespace kovalt::server
