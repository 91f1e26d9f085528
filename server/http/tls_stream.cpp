/*
 * Runs the server side of OpenSSL on two memory buffers instead of a socket. Received bytes enter
 * input_, a step function calls OpenSSL, and OpenSSL takes them through BioAccess::read and leaves
 * its records in output_ through BioAccess::write. Each step reports Done, NeedInput or Failed,
 * and Operation sends output_ before it acts on that, so a handshake reply or an alert still goes
 * out. The BIO keeps a raw pointer to the TlsStream, which must therefore stay at one address.
 */
#include "server/http/tls_stream.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace kovalt::server {

namespace {

// A read while nothing is buffered is a connection waiting for its peer: it gets a small buffer. One
// that is in the middle of a record gets room for the largest record at once.
constexpr std::size_t IDLE_READ = 1024;
constexpr std::size_t RECORD_READ = 16 * 1024 + 512;

}  // namespace

// OpenSSL's side of the two buffers: reads take what the peer sent, writes append what is to be sent.
struct TlsStream::BioAccess {
    static TlsStream& of(BIO* bio) { return *static_cast<TlsStream*>(BIO_get_data(bio)); }

    static int read(BIO* bio, char* out, int length) {
        BIO_clear_retry_flags(bio);
        auto& input = of(bio).input_;
        if (input.size() == 0) {
            // Empty input is not the end of the stream. The retry flag makes SSL_get_error()
            // report WANT_READ, which outcomeOf() turns into NeedInput; a bare -1 would count as a
            // failure.
            BIO_set_retry_read(bio);
            return -1;
        }
        // May give less than asked; OpenSSL calls again for the rest.
        std::size_t n = std::min(input.size(), static_cast<std::size_t>(std::max(length, 0)));
        std::memcpy(out, input.data().data(), n);
        input.consume(n);
        return static_cast<int>(n);
    }

    static int write(BIO* bio, const char* in, int length) {
        BIO_clear_retry_flags(bio);
        if (length <= 0) return 0;
        auto& output = of(bio).output_;
        // The buffer grows to fit, so a write takes everything and never asks for a retry. That is
        // why outcomeOf() has no case for WANT_WRITE.
        auto room = output.prepare(static_cast<std::size_t>(length));
        std::memcpy(room.data(), in, static_cast<std::size_t>(length));
        output.commit(static_cast<std::size_t>(length));
        return length;
    }

    // OpenSSL flushes during the handshake and fails if that is refused, so flush reports success
    // although Operation does the sending.
    static long control(BIO*, int command, long, void*) { return command == BIO_CTRL_FLUSH ? 1 : 0; }

    static int create(BIO* bio) {
        // OpenSSL refuses to read or write through a BIO not marked as initialised.
        BIO_set_init(bio, 1);
        return 1;
    }

    static const BIO_METHOD* method() {
        // A local static is built once even when several I/O threads open their first connections
        // together.
        static const BIO_METHOD* shared = [] {
            BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "kovalt buffers");
            if (!made || !BIO_meth_set_read(made, read) || !BIO_meth_set_write(made, write) ||
                !BIO_meth_set_ctrl(made, control) || !BIO_meth_set_create(made, create))
                throw std::runtime_error("cannot make the TLS buffer BIO");
            return made;
        }();
        return shared;
    }
};

TlsStream::TlsStream(boost::beast::tcp_stream& transport, SSL_CTX* context)
    : transport_(transport), ssl_(SSL_new(context)) {
    if (!ssl_) throw std::runtime_error("cannot start a TLS session");
    BIO* bio = BIO_new(BioAccess::method());
    if (!bio) throw std::runtime_error("cannot start a TLS session");
    // Must be set before the first OpenSSL call that reads or writes, as BioAccess::of() depends
    // on it.
    BIO_set_data(bio, this);
    SSL_set_bio(ssl_.get(), bio, bio);  // one BIO both ways; the session owns it
    SSL_set_accept_state(ssl_.get());
}

// Call before the handshake: these bytes must stand ahead of what the socket delivers next.
void TlsStream::prime(boost::asio::const_buffer bytes) {
    if (bytes.size() == 0) return;
    auto room = input_.prepare(bytes.size());
    std::memcpy(room.data(), bytes.data(), bytes.size());
    input_.commit(bytes.size());
}

TlsStream::Step TlsStream::handshakeStep() {
    // SSL_get_error() also looks at the thread's error queue, so an old entry from another
    // connection on this thread could make a mere wait look like a failure.
    ERR_clear_error();
    int result = SSL_do_handshake(ssl_.get());
    if (result == 1) return Step{Step::Outcome::Done, 0, {}};
    return outcomeOf(result);
}

TlsStream::Step TlsStream::readStep(boost::asio::mutable_buffer into) {
    if (into.size() == 0) return Step{Step::Outcome::Done, 0, {}};
    ERR_clear_error();
    std::size_t n = 0;
    int result = SSL_read_ex(ssl_.get(), into.data(), into.size(), &n);
    if (result == 1) return Step{Step::Outcome::Done, n, {}};
    return outcomeOf(result);
}

TlsStream::Step TlsStream::writeStep(boost::asio::const_buffer from, std::size_t& written) {
    ERR_clear_error();
    std::size_t n = 0;
    int result = SSL_write_ex(ssl_.get(), from.data(), from.size(), &n);
    if (result == 1) {
        // Accumulates over the whole buffer sequence. With a 200-byte header and a 1000-byte body,
        // written is 200 once the header is taken, and a later step skips it and resumes at the
        // body.
        written += n;
        return Step{Step::Outcome::Done, written, {}};
    }
    return outcomeOf(result);
}

TlsStream::Step TlsStream::outcomeOf(int result) {
    switch (SSL_get_error(ssl_.get(), result)) {
        case SSL_ERROR_WANT_READ: return Step{Step::Outcome::NeedInput, 0, {}};
        // The peer ended TLS with a close notice: an ordinary end of stream, kept apart from the
        // truncation reported by default.
        case SSL_ERROR_ZERO_RETURN: return Step{Step::Outcome::Failed, 0, boost::asio::error::eof};
        case SSL_ERROR_SSL: {
            // The oldest entry is reported, and the rest are dropped so they do not reach the next
            // session on this thread.
            unsigned long code = ERR_get_error();
            ERR_clear_error();
            return Step{Step::Outcome::Failed, 0,
                        boost::system::error_code(static_cast<int>(code), boost::asio::error::get_ssl_category())};
        }
        default: return Step{Step::Outcome::Failed, 0, boost::asio::ssl::error::stream_truncated};
    }
}

// Operation calls this just before it waits for the peer; a buffer still holding bytes is left
// alone.
void TlsStream::relax() {
    if (input_.size() == 0) input_.shrink_to_fit();
    if (output_.size() == 0) output_.shrink_to_fit();
}

std::size_t TlsStream::nextReadSize() const { return input_.size() == 0 ? IDLE_READ : RECORD_READ; }

}  // namespace kovalt::server
