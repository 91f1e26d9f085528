// The HTTP layer over real TLS on loopback, with a small router of its own: what each limit does to
// a connection that breaks it, and that the rest are served meanwhile.
#include "server/http/https_server.h"
#include "server/http/self_signed_certificate.h"

#include <gtest/gtest.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <thread>

namespace kovalt::server {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// A gate the slow handler waits at, so a test can fill the worker pool and its queue.
struct Gate {
    // Guards open and waiting. Both directions share the one condition variable, handlers waiting
    // for open and a test waiting for a count, so every change wakes all waiters and each checks
    // its own condition again.
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    // Counts arrivals and is never lowered, so it still includes handlers that have already gone
    // through.
    int waiting = 0;

    // The arrival is counted and announced before the wait, so a test that sees the count knows
    // the handler has started. Once the gate is open, later callers pass straight through, because
    // nothing closes it again.
    void pass() {
        std::unique_lock lock(mutex);
        ++waiting;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
    }
    // An arrival before this call is not missed, since the predicate is checked before sleeping
    // and the count never falls.
    void awaitWaiting(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return waiting >= count; });
    }
    // Repeating the call is harmless. Tests release the gate themselves and the destructor of
    // ServedRouter does it again.
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

// Far larger than a TLS record and than what the stream copies for one write.
std::string bigReply() {
    std::string text;
    // The size is checked before each append, so the text ends just past 300 KiB. Running numbers
    // make each stretch differ from its neighbours, so a lost or swapped piece shows up in a
    // comparison, and a test can build the same text again to compare with.
    for (int i = 0; text.size() < 300 * 1024; ++i) text += std::to_string(i) + " ";
    return text;
}

// Runs one server on its own thread for the lifetime of the object. router_ is declared before
// server_, so it is destroyed after the server that was built with it.
class ServedRouter {
public:
    // Returns only once the server reports that it is running, so a test can connect right away.
    // The port is bound and stored before the thread starts, so it needs no locking.
    explicit ServedRouter(const HttpsOptions& base, std::shared_ptr<Gate> gate = std::make_shared<Gate>())
        : gate_(std::move(gate)) {
        router_.add("/Echo", [](const Request& request) { return Reply::text(request.form.text("say")); });
        router_.add("/Big", [](const Request&) { return Reply::text(bigReply()); });
        router_.add("/Who", [](const Request& request) { return Reply::text(std::string(request.remoteAddress)); });
        // The handler holds its own share of the gate, so the gate lives as long as the route
        // does.
        router_.add("/Slow", [gate = gate_](const Request&) {
            gate->pass();
            return Reply::text("slow");
        });
        // The only route here marked as a quick read; the others keep the default kind of work.
        router_.add(
            "/Peek", [](const Request&) { return Reply::text("peeked"); }, RouteWork::QuickRead);
        // The process id keeps parallel test processes apart and the counter keeps servers within
        // one process apart, so two servers in the same test never share a certificate directory.
        static std::atomic<int> counter{0};
        directory_ = std::filesystem::temp_directory_path() /
                     ("kovalt-https-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(directory_);
        // A copy, because the paths and the logging switch are replaced here whatever the test
        // passed in; the limits, threads and proxies stay as the test set them.
        HttpsOptions options = base;
        options.certificateFile = (directory_ / "localhost.crt").string();
        options.keyFile = (directory_ / "localhost.key").string();
        options.logRequests = false;
        ensureSelfSignedCertificate(options.certificateFile, options.keyFile);
        server_ = std::make_unique<HttpsServer>(router_, options);
        // Port 0 asks the system for a free port, and bind returns the one it chose.
        port_ = server_->bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_->run(); });
        while (!server_->running()) std::this_thread::yield();
    }
    // The order matters. A handler still waiting at the gate could never finish, so the gate opens
    // first, even when a failed assertion left the test early. The thread must be joined before
    // its member is destroyed, or the program would terminate, and the directory goes last, when
    // the server no longer runs.
    ~ServedRouter() {
        gate_->release();
        server_->stop();
        thread_.join();
        std::filesystem::remove_all(directory_);
    }
    int port() const { return port_; }
    std::string certificate() const { return (directory_ / "localhost.crt").string(); }
    Gate& gate() { return *gate_; }
    std::size_t queuedRequests() const { return server_->queuedRequests(); }
    std::string metrics() const { return server_->metrics().render(); }

private:
    std::shared_ptr<Gate> gate_;
    Router router_;
    std::filesystem::path directory_;
    std::unique_ptr<HttpsServer> server_;
    std::thread thread_;
    int port_ = 0;
};

// A TLS connection that writes raw bytes and reads raw replies; every read gives up after 10 seconds,
// so a server that never answers fails the test instead of hanging it.
class RawConnection {
public:
    // preface: bytes sent in the clear before the TLS handshake, as a load balancer's PROXY header.
    explicit RawConnection(const ServedRouter& served, const std::string& preface = {})
        : context_(ssl::context::tls_client), stream_(io_, context_) {
        // The server's own certificate is the only one trusted, so the handshake succeeds just
        // with the server under test. The verify mode is set on the stream because OpenSSL copied
        // the context's mode when the stream was made; the certificate store is still shared.
        context_.load_verify_file(served.certificate());
        stream_.set_verify_mode(ssl::verify_peer);
        stream_.next_layer().connect(
            tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(served.port())));
        if (!preface.empty()) asio::write(stream_.next_layer(), asio::buffer(preface));
        timeval limit{10, 0};
        setsockopt(stream_.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        SSL_set_tlsext_host_name(stream_.native_handle(), "localhost");
        // Installed before the handshake so that no record is missed. The callback keeps the
        // address of applicationRecords_, so this object must stay where it is; its io_context
        // already makes it neither copyable nor movable.
        SSL_set_msg_callback(stream_.native_handle(), countRecord);
        SSL_set_msg_callback_arg(stream_.native_handle(), &applicationRecords_);
        stream_.handshake(ssl::stream_base::client);
    }

    // False once the server has closed the connection.
    bool send(const std::string& bytes) {
        // True means only that the local socket took the bytes. After the server closes, a first
        // write can still succeed and the failure show on a later one, so tests confirm a close by
        // reading.
        boost::system::error_code ec;
        asio::write(stream_, asio::buffer(bytes), ec);
        return !ec;
    }

    // Everything until `replies` complete replies have come or the server closes the connection.
    std::string read(int replies = 1) {
        // The count covers the whole life of the connection and the returned text starts at its
        // first byte. After one reply has been read, the next needs read(2), and statusLine of
        // that result is still the first reply's.
        for (;;) {
            if (countReplies() >= replies) return received_;
            char chunk[4096];
            boost::system::error_code ec;
            std::size_t n = stream_.read_some(asio::buffer(chunk), ec);
            received_.append(chunk, n);
            if (ec) {
                // Any read error counts as closed. If enough replies arrive first, the loop
                // returns before it meets the end, so closed() being false means only that no read
                // has reached it.
                closed_ = true;
                return received_;
            }
        }
    }
    bool closed() const { return closed_; }
    // TLS 1.3 records of application data received so far.
    int applicationRecords() const { return applicationRecords_; }

private:
    // OpenSSL reports the inner content type of each TLS 1.3 record as a single byte. Handshake
    // messages sent under encryption, such as session tickets, carry another type and are left
    // out. Earlier TLS versions have no inner type, so the count would stay 0 with them.
    static void countRecord(int sent, int, int contentType, const void* bytes, std::size_t length, SSL*, void* count) {
        if (!sent && contentType == SSL3_RT_INNER_CONTENT_TYPE && length == 1 &&
            *static_cast<const unsigned char*>(bytes) == SSL3_RT_APPLICATION_DATA)
            ++*static_cast<int*>(count);
    }

    // Scans all received text again on each call and stops at the first incomplete reply, so a
    // half-arrived body is not counted.
    int countReplies() const {
        int count = 0;
        std::size_t at = 0;
        while ((at = received_.find("HTTP/1.1 ", at)) != std::string::npos) {
            auto headerEnd = received_.find("\r\n\r\n", at);
            if (headerEnd == std::string::npos) break;
            auto lengthAt = received_.find("Content-Length: ", at);
            // The 16 skips "Content-Length: ", and stoul stops at the line end. A length found
            // beyond this header block belongs to a later reply or a body and is not used; when
            // none is found, npos is larger than any headerEnd and the length is 0 as well.
            std::size_t length = lengthAt < headerEnd ? std::stoul(received_.substr(lengthAt + 16)) : 0;
            if (received_.size() < headerEnd + 4 + length) break;
            ++count;
            // Jumps over the body, with 4 for the blank line, so status-like text inside a body is
            // not taken for another reply.
            at = headerEnd + 4 + length;
        }
        return count;
    }

    asio::io_context io_;
    ssl::context context_;
    ssl::stream<tcp::socket> stream_;
    std::string received_;
    bool closed_ = false;
    int applicationRecords_ = 0;
};

// The length always matches the body, so requests with a wrong or repeated length are written out
// by hand in the tests. Each line in extraHeaders must bring its own line end.
std::string post(const std::string& path, const std::string& body, const std::string& extraHeaders = {}) {
    return "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           extraHeaders + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Text without a line end is returned whole, and an empty reply gives an empty string, which fails
// the comparison in the tests.
std::string statusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// Opens a new connection each time, so it also shows that the server still accepts and handshakes.
std::string health(const ServedRouter& served) {
    RawConnection connection(served);
    connection.send("GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n");
    return statusLine(connection.read());
}

TEST(HttpsServer, RequestsThatBreakALimitAreRefusedAndTheirConnectionClosed) {
    ServedRouter served({});
    struct Case {
        const char* name;
        std::string request;
        const char* status;
    };
    // Exactly 9 bytes, which is the length and the chunk size given in the hand-written requests;
    // the contradicting length of 4 would end after "say=".
    const std::string say = "say=hello";
    // The oversized body is 4 + 16384 = 16388 bytes, just four over the limit, so the case tests
    // the boundary and not merely a huge body.
    const Case cases[] = {
        {"header block over 8 KiB",
         "POST /Echo HTTP/1.1\r\nHost: localhost\r\n" + std::string(800, 'x').insert(0, "X-Pad: ") + "\r\n" +
             [] {
                 // With the line before them, these make 13 values of 800 characters, at least
                 // 10400 bytes against a limit of 8192, while each single line stays far below it.
                 std::string lines;
                 for (int i = 0; i < 12; ++i)
                     lines += "X-Pad-" + std::to_string(i) + ": " + std::string(800, 'y') + "\r\n";
                 return lines;
             }() +
             "Content-Length: 9\r\n\r\n" + say,
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"two different lengths",
         "POST /Echo HTTP/1.1\r\nHost: localhost\r\nContent-Length: 9\r\nContent-Length: 4\r\n\r\n" + say,
         "HTTP/1.1 400 Bad Request"},
        {"chunked and a length",
         "POST /Echo HTTP/1.1\r\nHost: localhost\r\nContent-Length: 9\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n" +
             say + "\r\n0\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"a length and then chunked",
         "POST /Echo HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\nContent-Length: 9\r\n\r\n9\r\n" +
             say + "\r\n0\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"body over 16 KiB", post("/Echo", "say=" + std::string(16 * 1024, 'z')), "HTTP/1.1 413 Payload Too Large"},
        {"not HTTP", "HELLO THERE\r\n\r\n", "HTTP/1.1 400 Bad Request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawConnection connection(served);
        connection.send(c.request + post("/Echo", say));  // the second request must not be answered
        // Asking for two replies keeps the read going past the refusal until the connection ends.
        // With one, it would return at the refusal and closed() would still be false.
        std::string reply = connection.read(2);
        EXPECT_EQ(statusLine(reply), c.status);
        EXPECT_TRUE(connection.closed());
        // The word is in the body of both requests, so its absence shows that neither was echoed.
        EXPECT_EQ(reply.find("hello"), std::string::npos);
    }
    // Equal repeated lengths are the same length; 16 KiB exactly is within the limit.
    RawConnection fine(served);
    fine.send("POST /Echo HTTP/1.1\r\nHost: localhost\r\nContent-Length: 9\r\nContent-Length: 9\r\n\r\n" + say);
    EXPECT_EQ(statusLine(fine.read()), "HTTP/1.1 200 OK");
    // "say=" takes 4 bytes, so the body is 4 + 16380 = 16384 bytes, and the echo returns the 16380
    // characters after the field name.
    std::string full = "say=" + std::string(16 * 1024 - 4, 'z');
    fine.send(post("/Echo", full));
    EXPECT_NE(fine.read(2).find("\r\n\r\n" + std::string(16 * 1024 - 4, 'z')), std::string::npos);
}

TEST(HttpsServer, PipelinedRequestsAreAnsweredInOrderOnOneConnection) {
    ServedRouter served({});
    RawConnection connection(served);
    std::string burst;
    for (const char* word : {"one", "two", "three"}) burst += post("/Echo", std::string("say=") + word);
    burst += "GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n";
    // All four requests leave in one write before any reply is read, so the server has to split
    // them itself and keep their order.
    connection.send(burst);
    std::string replies = connection.read(4);
    // Each search includes the blank line before the body, so the words cannot match inside a
    // header.
    auto one = replies.find("\r\n\r\none"), two = replies.find("\r\n\r\ntwo"), three = replies.find("\r\n\r\nthree"),
         ok = replies.find("\r\n\r\nok");
    ASSERT_NE(one, std::string::npos) << replies;
    ASSERT_NE(two, std::string::npos) << replies;
    ASSERT_NE(three, std::string::npos) << replies;
    ASSERT_NE(ok, std::string::npos) << replies;
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
    EXPECT_LT(three, ok);
    EXPECT_FALSE(connection.closed());
}

TEST(HttpsServer, AReplyUnderARecordsSizeTravelsInOneRecordAndALargeOneWhole) {
    ServedRouter served({});
    RawConnection connection(served);
    connection.send("GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n");
    EXPECT_EQ(statusLine(connection.read()), "HTTP/1.1 200 OK");
    // Header and body share one record; sent as two writes they would make this 2.
    EXPECT_EQ(connection.applicationRecords(), 1);
    // 12288 bytes leave room for the header within the 16384 bytes a TLS record can hold, and the
    // request body stays under its own limit.
    std::string words = std::string(12 * 1024, 'w');
    connection.send(post("/Echo", "say=" + words));
    EXPECT_NE(connection.read(2).find("\r\n\r\n" + words), std::string::npos);
    // The count runs on from the first reply, so 2 means one more record.
    EXPECT_EQ(connection.applicationRecords(), 2);
    // A reply over many records arrives whole and in order.
    connection.send(post("/Big", ""));
    EXPECT_NE(connection.read(3).find("\r\n\r\n" + bigReply()), std::string::npos);
}

TEST(HttpsServer, SlowHeadersAndIdleConnectionsAreClosedWithoutHoldingOthersUp) {
    HttpsOptions options;
    options.threads = 2;
    // Shortened so that the cut-offs happen within the test; the sleeps below are chosen against
    // these 400 ms.
    options.limits.headerTimeout = std::chrono::milliseconds(400);
    options.limits.idleTimeout = std::chrono::milliseconds(400);
    ServedRouter served(options);

    // Far more trickling connections than handler threads: each sends a header line now and then.
    std::vector<std::unique_ptr<RawConnection>> slow;
    // No request here is ever complete, as the blank line is not sent. If each held a thread, the
    // two threads would be used up and the health check below would not be answered.
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawConnection>(served));
        slow.back()->send("POST /Echo HTTP/1.1\r\n");
    }
    EXPECT_EQ(health(served), "HTTP/1.1 200 OK");
    // A trickle that would go on for 4 s is cut off at the header time, although bytes keep coming.
    RawConnection trickle(served);
    bool stillOpen = trickle.send("POST /Echo HTTP/1.1\r\n");
    // The loop stops at the first failed write. If the header time restarted with each line, the
    // 100 ms gaps would never reach 400 ms and all 40 lines would go through.
    for (int line = 0; line < 40 && stillOpen; ++line) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stillOpen = trickle.send("X-Line: " + std::to_string(line) + "\r\n");
    }
    std::string reply = trickle.read();
    EXPECT_TRUE(trickle.closed());
    // Either an error reply or a bare close is accepted here, but not a success.
    EXPECT_EQ(reply.find("200 OK"), std::string::npos);
    // A TLS handshake that stops after its first bytes is cut off at the same time.
    asio::io_context io;
    tcp::socket stalled(io);
    stalled.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(served.port())));
    // The length is given because the last byte is zero, which would otherwise end the string
    // early.
    asio::write(stalled, asio::buffer(std::string("\x16\x03\x01\x02\x00", 5)));
    timeval limit{10, 0};
    setsockopt(stalled.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char byte = 0;
    boost::system::error_code stalledEnd;
    // No byte followed by end of file means the server closed in an orderly way and sent nothing
    // first.
    EXPECT_EQ(stalled.read_some(asio::buffer(&byte, 1), stalledEnd), 0u);
    EXPECT_EQ(stalledEnd, asio::error::eof);
    for (auto& connection : slow) {
        connection->read();
        EXPECT_TRUE(connection->closed());
    }

    // A keep-alive connection is served, then closed once it idles past the idle time.
    RawConnection idle(served);
    idle.send(post("/Echo", "say=hi"));
    EXPECT_EQ(statusLine(idle.read()), "HTTP/1.1 200 OK");
    // Twice the idle time, which leaves a margin for a busy machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    idle.send(post("/Echo", "say=again"));
    // The first reply is still in the text, so the search is for the second request's word. The
    // result of the send is ignored because the close may only show in the read.
    EXPECT_EQ(idle.read(2).find("again"), std::string::npos);
    EXPECT_TRUE(idle.closed());
}

TEST(HttpsServer, AFullQueueAnswers503WithRetryAfterAndTheQueuedRequestsStillRun) {
    HttpsOptions options;
    options.threads = 1;
    options.queueLimit = 1;
    ServedRouter served(options);
    // All three connect before the load begins. The third stays silent until the gate opens, then
    // shows that a connection from before the overload is still served.
    RawConnection running(served), queued(served), refused(served);
    running.send(post("/Slow", ""));
    served.gate().awaitWaiting(1);  // the only thread is busy
    // Sent only after the first request holds the thread, so this one must take the single place
    // in the queue. The wait on the queue length then makes sure that the probe finds it full.
    queued.send(post("/Slow", ""));
    while (served.queuedRequests() < 1) std::this_thread::yield();
    RawConnection probe(served);
    probe.send(post("/Echo", "say=probe"));
    std::string busy = probe.read();
    EXPECT_EQ(statusLine(busy), "HTTP/1.1 503 Service Unavailable");
    EXPECT_NE(busy.find("Retry-After: 1\r\n"), std::string::npos);
    // /health needs no handler thread, but answers 503 while their queue is full, so a balancer sees the overload.
    EXPECT_EQ(health(served), "HTTP/1.1 503 Service Unavailable");
    // One release lets both slow requests through, since the gate stays open for the queued one.
    // Both replies are read before the last request is sent, so the queue has room again.
    served.gate().release();
    EXPECT_EQ(statusLine(running.read()), "HTTP/1.1 200 OK");
    EXPECT_EQ(statusLine(queued.read()), "HTTP/1.1 200 OK");
    refused.send(post("/Echo", "say=after"));
    EXPECT_NE(refused.read().find("after"), std::string::npos);
}

// Takes everything after the first blank line, so it suits text that holds a single reply. Without
// a blank line the result is empty.
std::string bodyOf(const std::string& reply) {
    auto at = reply.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : reply.substr(at + 4);
}

TEST(HttpsServer, HealthAndUnknownPathsAreAnsweredWhileEveryHandlerIsBusy) {
    HttpsOptions options;
    options.threads = 1;
    // The queue has free places here, so health answers 200 although the only thread is held; what
    // turns it to 503 is a full queue, not busy threads.
    options.queueLimit = 4;
    ServedRouter served(options);
    RawConnection running(served);
    running.send(post("/Slow", ""));
    served.gate().awaitWaiting(1);
    EXPECT_EQ(health(served), "HTTP/1.1 200 OK");
    RawConnection unknown(served);
    unknown.send(post("/Nowhere", ""));
    EXPECT_EQ(statusLine(unknown.read()), "HTTP/1.1 404 Not Found");
    served.gate().release();
    EXPECT_EQ(statusLine(running.read()), "HTTP/1.1 200 OK");
}

// With quick reads answered inline (SQLite), a login-like read is answered while the only handler
// thread is held; without (PostgreSQL), it waits in the handlers' queue like any request.
TEST(HttpsServer, QuickReadsSkipTheHandlerQueueOnlyWhereTheyAreAnsweredInline) {
    for (bool inlineReads : {true, false}) {
        SCOPED_TRACE(inlineReads ? "inline" : "on the handler threads");
        HttpsOptions options;
        options.threads = 1;
        options.queueLimit = 4;
        options.quickReadsInline = inlineReads;
        // A new server for each round, because a released gate cannot be closed again.
        ServedRouter served(options);
        RawConnection running(served), reader(served);
        running.send(post("/Slow", ""));
        served.gate().awaitWaiting(1);
        reader.send(post("/Peek", ""));
        if (inlineReads) {
            EXPECT_EQ(bodyOf(reader.read()), "peeked");
            // The slow request has already left the queue for the thread, so 0 means the read
            // never waited there.
            EXPECT_EQ(served.queuedRequests(), 0u);
        } else {
            while (served.queuedRequests() < 1) std::this_thread::yield();
            // The reply cannot come until the held thread is free, so the gate opens before the
            // read.
            served.gate().release();
            EXPECT_EQ(bodyOf(reader.read()), "peeked");
        }
        // Needed in the inline round, where the slow request is still held; in the other round it
        // changes nothing.
        served.gate().release();
        EXPECT_EQ(statusLine(running.read()), "HTTP/1.1 200 OK");
    }
}

// A request's counted duration starts when it came in, so its wait for a handler thread is part of it.
TEST(HttpsServer, ARequestsDurationIncludesItsWaitForAHandler) {
    HttpsOptions options;
    options.threads = 1;
    ServedRouter served(options);
    RawConnection running(served), waiting(served);
    running.send(post("/Slow", ""));
    served.gate().awaitWaiting(1);
    // Taken before the send, so the time since then is an upper bound on what the server can have
    // counted.
    auto sentAt = std::chrono::steady_clock::now();
    waiting.send(post("/Echo", "say=hi"));
    while (served.queuedRequests() < 1) std::this_thread::yield();
    // Starts only once the request is known to be queued, so the wait being measured is at least
    // these 50 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    served.gate().release();
    EXPECT_EQ(bodyOf(waiting.read()), "hi");
    // Counted from its arrival to its answer: within the time since it was sent.
    double sinceSent = std::chrono::duration<double>(std::chrono::steady_clock::now() - sentAt).count();
    EXPECT_EQ(statusLine(running.read()), "HTTP/1.1 200 OK");

    std::string page = served.metrics();
    // The label keeps out the slow request, whose time at the gate is longer. Only one request
    // went to this path, so the sum is that request's duration, and the trailing space puts the
    // number right after the match.
    const std::string sum = "kovalt_request_duration_seconds_sum{path=\"/Echo\"} ";
    std::size_t at = page.find(sum);
    ASSERT_NE(at, std::string::npos);
    double counted = std::stod(page.substr(at + sum.size()));
    EXPECT_GE(counted, 0.05);  // the handler itself takes microseconds
    EXPECT_LE(counted, sinceSent);
}

TEST(HttpsServer, TheClientAddressComesFromAProxyOnlyWhenItIsTrusted) {
    // In this one-line form the client's address comes first, then the destination address and the
    // two ports.
    const std::string proxyHeader = "PROXY TCP4 203.0.113.9 10.0.0.1 5555 443\r\n";
    const std::string who = post("/Who", "");
    const std::string forwarded = post("/Who", "", "X-Forwarded-For: 198.51.100.7\r\n");
    HttpsOptions trusting;
    // The tests connect over loopback, so this range makes every connection to this server one
    // from a trusted proxy.
    trusting.trustedProxies = {"127.0.0.0/8"};
    ServedRouter behindProxy(trusting);
    RawConnection proxied(behindProxy, proxyHeader);
    proxied.send(who);
    EXPECT_EQ(bodyOf(proxied.read()), "203.0.113.9");
    RawConnection withHeader(behindProxy);
    withHeader.send(forwarded);
    EXPECT_EQ(bodyOf(withHeader.read()), "198.51.100.7");
    // With neither a preface nor a header, a trusted peer is reported under its own address.
    RawConnection direct(behindProxy);
    direct.send(who);
    EXPECT_EQ(bodyOf(direct.read()), "127.0.0.1");

    HttpsOptions elsewhere;
    // The loopback peer lies outside this range, so the same forwarded header that was believed
    // above is now ignored.
    elsewhere.trustedProxies = {"10.0.0.0/8"};
    ServedRouter untrusted(elsewhere);
    RawConnection spoofing(untrusted);
    spoofing.send(forwarded);
    EXPECT_EQ(bodyOf(spoofing.read()), "127.0.0.1");
    // The throw comes from the handshake inside the constructor, so no request is ever sent.
    EXPECT_ANY_THROW(RawConnection(untrusted, proxyHeader));  // not TLS from an untrusted peer
}

}  // namespace
}  // namespace kovalt::server
