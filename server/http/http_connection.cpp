#include "server/http/http_connection.h"

#include "server/http/tls_stream.h"

#include <boost/asio/async_result.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <chrono>
#include <memory>
#include <optional>

namespace kovalt::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

void ConnectionHandle::closeWhenIdle() {
    stopping = true;
    if (stream && !busy) {
        beast::error_code ignored;
        stream->socket().close(ignored);
    }
}

namespace {

constexpr std::size_t BUFFER_LIMIT = 64 * 1024;
constexpr std::size_t FIRST_READ = 1024;
constexpr std::size_t DRAIN_LIMIT = 2 * 1024 * 1024;
constexpr std::chrono::seconds DRAIN_TIME{2};
constexpr std::chrono::milliseconds DRAIN_PAUSE{200};  // a peer silent this long has sent all

// The answer while the worker pool's queue is full.
Reply busyReply() {
    Reply busy = Reply::withStatus(503, "busy, try again");
    busy.retryAfterSeconds = 1;
    return busy;
}

// Runs the job on the worker pool and resumes the coroutine on its own executor with the reply; with
// nothing at once when the queue is full.
template <typename Token>
auto onPool(WorkerPool& pool, std::function<Reply()> job, Token&& token) {
    return asio::async_initiate<Token, void(std::optional<Reply>)>(
        [&pool](auto handler, std::function<Reply()> job) {
            auto shared = std::make_shared<decltype(handler)>(std::move(handler));
            auto work = asio::make_work_guard(asio::get_associated_executor(*shared));
            bool queued = pool.trySubmit([shared, job = std::move(job), work]() mutable {
                std::optional<Reply> reply = job();
                asio::post(work.get_executor(),
                           [shared, reply = std::move(reply)]() mutable { (*shared)(std::move(reply)); });
            });
            if (!queued) asio::post(work.get_executor(), [shared]() mutable { (*shared)(std::optional<Reply>()); });
        },
        token, std::move(job));
}

std::string peerAddress(const tcp::socket& socket) {
    beast::error_code ec;
    auto endpoint = socket.remote_endpoint(ec);
    if (ec) return "unknown";
    auto address = endpoint.address();
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

// The status for a request the parser refused; 0 when the connection just ends (the peer left, a
// timeout, the server stopping).
int refusalStatus(const beast::error_code& ec) {
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow) return 431;
    if (ec == http::error::body_limit) return 413;
    if (ec.category() == beast::error_code(http::error::end_of_stream).category() && ec != http::error::end_of_stream &&
        ec != http::error::partial_message)
        return 400;  // conflicting lengths, chunked with a length, a malformed line
    return 0;
}

std::string pathOf(std::string_view target) { return std::string(target.substr(0, target.find('?'))); }

template <typename Stream>
asio::awaitable<void> writeReply(Stream& stream, beast::tcp_stream& transport, const ConnectionSetup& setup,
                                 const Reply& reply, unsigned version, bool keepAlive, beast::error_code& ec) {
    http::response<http::string_body> response{static_cast<http::status>(reply.status), version};
    response.set(http::field::content_type, reply.contentType);
    if (reply.retryAfterSeconds > 0) response.set(http::field::retry_after, std::to_string(reply.retryAfterSeconds));
    response.keep_alive(keepAlive);
    response.body() = reply.body;
    response.prepare_payload();
    transport.expires_after(setup.limits.writeTimeout);
    co_await http::async_write(stream, response, asio::redirect_error(asio::use_awaitable, ec));
}

// Reads and drops what the peer sends until it pauses, for at most DRAIN_TIME and DRAIN_LIMIT bytes. A
// coroutine of its own, so that its scratch buffer is not part of every connection's frame.
template <typename Stream>
asio::awaitable<void> drain(Stream& stream, beast::tcp_stream& transport) {
    beast::error_code ec;
    auto token = asio::redirect_error(asio::use_awaitable, ec);
    auto scratch = std::make_unique<std::array<char, 4096>>();
    std::size_t drained = 0;
    auto until = std::chrono::steady_clock::now() + DRAIN_TIME;
    while (!ec && drained < DRAIN_LIMIT && std::chrono::steady_clock::now() < until) {
        transport.expires_after(DRAIN_PAUSE);
        drained += co_await stream.async_read_some(asio::buffer(*scratch), token);
    }
}

// Reads requests one after another and answers each before reading the next, so pipelined requests
// are answered in the order they came.
template <typename Stream>
asio::awaitable<void> exchange(Stream& stream, beast::tcp_stream& transport, beast::flat_buffer& buffer,
                               ConnectionHandle& handle, const ConnectionSetup& setup, const std::string& peer,
                               const std::string& client) {
    beast::error_code ec;
    auto token = asio::redirect_error(asio::use_awaitable, ec);
    const HttpLimits& limits = setup.limits;
    bool trustedPeer = setup.proxies.trusts(peer);
    while (!handle.stopping) {
        if (buffer.size() == 0) {
            // Idle between requests: only a small buffer, given back once the request is read.
            buffer.shrink_to_fit();
            transport.expires_after(limits.idleTimeout);
            std::size_t read = co_await stream.async_read_some(buffer.prepare(FIRST_READ), token);
            if (ec) co_return;
            buffer.commit(read);
        }
        auto started = std::chrono::steady_clock::now();
        http::request_parser<http::string_body> parser;
        parser.header_limit(static_cast<std::uint32_t>(limits.headerBytes));
        parser.body_limit(limits.bodyBytes);
        transport.expires_after(limits.headerTimeout);
        co_await http::async_read_header(stream, buffer, parser, token);
        std::string path = ec ? std::string("unknown") : pathOf(parser.get().target());
        if (!ec && !parser.is_done()) {
            const auto& expect = parser.get()[http::field::expect];
            if (beast::iequals(expect, "100-continue")) {
                http::response<http::empty_body> proceed{http::status::continue_, parser.get().version()};
                transport.expires_after(limits.writeTimeout);
                co_await http::async_write(stream, proceed, token);
                if (ec) co_return;
            }
            transport.expires_after(limits.bodyTimeout);
            co_await http::async_read(stream, buffer, parser, token);
        }
        if (ec) {
            int status = refusalStatus(ec);
            if (status == 0) co_return;
            auto micros =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
            setup.countUndispatched(path, status, micros.count());
            Reply refusal = Reply::withStatus(status, status == 413   ? "body too large"
                                                      : status == 431 ? "headers too large"
                                                                      : "bad request");
            co_await writeReply(stream, transport, setup, refusal,
                                parser.is_header_done() ? parser.get().version() : 11, false, ec);
            // The rest of the stream cannot be trusted to start a request. What the peer still sends is
            // read and dropped for a moment, so that closing with unread data does not reset the
            // connection before the peer has read the refusal.
            if (!ec) co_await drain(stream, transport);
            co_return;
        }
        auto& message = parser.get();
        IncomingRequest request;
        request.post = message.method() == http::verb::post;
        request.path = std::move(path);
        request.body = std::move(message.body());
        request.clientAddress =
            trustedPeer ? clientFromForwardedFor(client, message["X-Forwarded-For"], setup.proxies) : client;
        request.received = started;
        unsigned version = message.version();
        bool keepAlive = message.keep_alive();
        handle.busy = true;
        std::optional<Reply> answered;
        if (setup.pool && setup.needsPool(request)) {
            // Named, not a temporary inside the co_await: GCC 12 mishandles such temporaries' lifetimes.
            std::function<Reply()> job = [&setup, request = std::move(request)] { return setup.respond(request); };
            answered = co_await onPool(*setup.pool, std::move(job), asio::use_awaitable);
        } else if (!setup.pool || !setup.pool->full()) {
            // Not while the handlers are overloaded, so that a balancer's health check sees it.
            answered = setup.respond(request);
        }
        if (!answered) {
            auto micros =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
            setup.countUndispatched(pathOf(message.target()), 503, micros.count());
        }
        Reply reply = answered ? std::move(*answered) : busyReply();
        co_await writeReply(stream, transport, setup, reply, version, keepAlive && !handle.stopping, ec);
        handle.busy = false;
        if (ec || !keepAlive) co_return;
    }
}

}  // namespace

asio::awaitable<void> serveConnection(tcp::socket socket, std::shared_ptr<ConnectionHandle> handle,
                                      const ConnectionSetup& setup) {
    beast::error_code ec;
    auto token = asio::redirect_error(asio::use_awaitable, ec);
    const std::string peer = peerAddress(socket);
    socket.set_option(tcp::no_delay(true), ec);
    beast::tcp_stream plain(std::move(socket));
    beast::flat_buffer buffer(BUFFER_LIMIT);
    handle->stream = &plain;
    if (handle->stopping) co_return;

    // A listed proxy may open with a PROXY protocol header naming the client.
    std::string client = peer;
    plain.expires_after(setup.limits.headerTimeout);
    if (setup.proxies.trusts(peer)) {
        for (;;) {
            std::string_view bytes(static_cast<const char*>(buffer.data().data()), buffer.size());
            ProxyHeader header = parseProxyHeader(bytes);
            if (header.status == ProxyHeader::Status::Invalid) co_return;
            if (header.status == ProxyHeader::Status::Complete) {
                if (!header.sourceAddress.empty()) client = header.sourceAddress;
                buffer.consume(header.length);
                break;
            }
            if (header.status == ProxyHeader::Status::Absent) break;
            std::size_t read = co_await plain.async_read_some(buffer.prepare(256), token);
            if (ec) co_return;
            buffer.commit(read);
        }
    }

    if (!setup.tls) {
        co_await exchange(plain, plain, buffer, *handle, setup, peer, client);
        handle->stream = nullptr;
        co_return;
    }
    TlsStream tls(plain, setup.tls->native_handle());
    tls.prime(buffer.data());
    buffer.consume(buffer.size());
    co_await tls.async_handshake(token);
    if (!ec) co_await exchange(tls, plain, buffer, *handle, setup, peer, client);
    handle->stream = nullptr;
    // No TLS close_notify: the reply is complete by its length, and waiting for the peer's would let a
    // slow peer hold the connection.
    plain.socket().shutdown(tcp::socket::shutdown_send, ec);
}

}  // namespace kovalt::server
