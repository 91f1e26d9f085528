#pragma once

#include <openssl/ssl.h>
#include <boost/asio/compose.hpp>
#include <boost/asio/coroutine.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace kovalt::server {

// The server side of TLS over a beast::tcp_stream, holding buffers only while bytes are in flight.
//
// asio::ssl::stream keeps four buffers of 17 KiB for a connection's whole life, which made an idle
// phone cost about 70 KB. Here OpenSSL talks to two flat buffers through a BIO of our own; the
// buffers are given back whenever the connection waits for its peer, and OpenSSL gives back its own
// record buffers (SSL_MODE_RELEASE_BUFFERS on the context), so a waiting connection holds only the
// session state. Every read and write goes through the tcp_stream, so its timeouts apply.
class TlsStream {
public:
    using executor_type = boost::beast::tcp_stream::executor_type;

    TlsStream(boost::beast::tcp_stream& transport, SSL_CTX* context);

    executor_type get_executor() { return transport_.get_executor(); }
    boost::beast::tcp_stream& transport() { return transport_; }

    // Bytes already read from the socket (after a PROXY header) that start the TLS stream.
    void prime(boost::asio::const_buffer bytes);

    template <typename Token>
    auto async_handshake(Token&& token) {
        return run([](TlsStream& self) { return self.handshakeStep(); }, std::forward<Token>(token));
    }

    template <typename MutableBuffers, typename Token>
    auto async_read_some(const MutableBuffers& buffers, Token&& token) {
        boost::asio::mutable_buffer first = boost::beast::buffers_front(buffers);
        return run([first](TlsStream& self) { return self.readStep(first); }, std::forward<Token>(token));
    }

    template <typename ConstBuffers, typename Token>
    auto async_write_some(const ConstBuffers& buffers, Token&& token) {
        // Everything given goes into one TLS record where it fits, sent in one write. Beast hands a reply
        // over as a buffer for each header line and one for the body; a record for each would cost an
        // encryption and 22 bytes on the wire apiece.
        return run([contiguous = contiguousCopy(buffers),
                    written = std::size_t{0}](TlsStream& self) mutable { return self.writeStep(contiguous, written); },
                   std::forward<Token>(token));
    }

private:
    struct Step {
        enum class Outcome { Done, NeedInput, Failed } outcome = Outcome::Done;
        std::size_t bytes = 0;
        boost::system::error_code error;
    };
    struct BioAccess;

    Step handshakeStep();
    Step readStep(boost::asio::mutable_buffer into);
    Step writeStep(boost::asio::const_buffer from, std::size_t& written);
    // One buffer holding the sequence's bytes: its own when it is one buffer already, else a copy of at
    // most COPY_LIMIT bytes (a write may take less than it is given; the caller sends the rest). The
    // same bytes at the same address on every step, as OpenSSL asks of a write it has to retry.
    static constexpr std::size_t COPY_LIMIT = 64 * 1024;
    // Move-only: a copy's bytes would still point into the original's storage.
    struct Contiguous {
        Contiguous() = default;
        Contiguous(Contiguous&&) = default;
        Contiguous(const Contiguous&) = delete;
        Contiguous& operator=(const Contiguous&) = delete;
        boost::asio::const_buffer bytes;
        std::vector<char> copy;  // its storage keeps its address when the operation moves
    };
    template <typename ConstBuffers>
    static Contiguous contiguousCopy(const ConstBuffers& buffers) {
        Contiguous out;
        auto begin = boost::asio::buffer_sequence_begin(buffers);
        auto end = boost::asio::buffer_sequence_end(buffers);
        if (begin != end && std::next(begin) == end) {
            out.bytes = boost::asio::const_buffer(*begin);
            return out;
        }
        out.copy.resize(std::min(boost::asio::buffer_size(buffers), COPY_LIMIT));
        boost::asio::buffer_copy(boost::asio::buffer(out.copy), buffers);
        out.bytes = boost::asio::buffer(out.copy);
        return out;
    }
    Step writeStep(const Contiguous& from, std::size_t& written) {
        if (written == from.bytes.size()) return Step{Step::Outcome::Done, written, {}};
        return writeStep(from.bytes + written, written);
    }
    // What OpenSSL's last call asks for, from its result.
    Step outcomeOf(int result);
    // Gives the buffers back while nothing is in them.
    void relax();
    std::size_t nextReadSize() const;

    // One OpenSSL operation to its end: each step runs OpenSSL until it is done or needs bytes from the
    // peer; what it wrote is sent first, then what it needs is read.
    template <typename StepFunction, typename Token>
    auto run(StepFunction step, Token&& token) {
        return boost::asio::async_compose<Token, void(boost::system::error_code, std::size_t)>(
            Operation<StepFunction>{*this, std::move(step)}, token, transport_);
    }

    template <typename StepFunction>
    struct Operation {
        TlsStream& stream;
        StepFunction step;
        Step last{};
        boost::asio::coroutine coroutine{};

        template <typename Self>
        void operator()(Self& self, boost::system::error_code ec = {}, std::size_t n = 0) {
            BOOST_ASIO_CORO_REENTER(coroutine) {
                for (;;) {
                    last = step(stream);
                    if (stream.output_.size() > 0) {
                        BOOST_ASIO_CORO_YIELD boost::asio::async_write(stream.transport_, stream.output_.data(),
                                                                       std::move(self));
                        if (ec) return self.complete(ec, 0);
                        stream.output_.consume(n);
                    }
                    if (last.outcome == Step::Outcome::Done) return self.complete({}, last.bytes);
                    if (last.outcome == Step::Outcome::Failed) return self.complete(last.error, 0);
                    stream.relax();
                    BOOST_ASIO_CORO_YIELD stream.transport_.async_read_some(
                        stream.input_.prepare(stream.nextReadSize()), std::move(self));
                    if (ec) return self.complete(ec, 0);
                    stream.input_.commit(n);
                }
            }
        }
    };

    struct SslFree {
        void operator()(SSL* ssl) const { SSL_free(ssl); }
    };

    boost::beast::tcp_stream& transport_;
    boost::beast::flat_buffer input_;   // received from the peer, not yet taken by OpenSSL
    boost::beast::flat_buffer output_;  // written by OpenSSL, not yet sent
    std::unique_ptr<SSL, SslFree> ssl_;
};

}  // namespace kovalt::server
