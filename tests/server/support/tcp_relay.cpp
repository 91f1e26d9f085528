/*
 * Forwards TCP connections between a loopback port and a target, with all socket work on one io
 * thread. Each accepted client gets its own connection to the target, then two independent pumps
 * copy bytes, one per direction. cut() and restore() hand their work to the io thread and wait, so
 * the sockets and the pair list need no lock.
 */
#include "tests/server/support/tcp_relay.h"

#include <boost/asio.hpp>

#include <array>
#include <future>
#include <list>
#include <thread>

namespace kovalt::server::test {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

struct TcpRelay::Impl {
    struct Pair {
        explicit Pair(asio::io_context& io) : client(io), server(io) {}
        tcp::socket client;
        tcp::socket server;
        std::array<char, 16384> up{}, down{};
    };

    Impl(const std::string& host, int port)
        : target(asio::ip::make_address(host), static_cast<unsigned short>(port)), acceptor(io) {
        // Port 0 lets the system choose. The number is kept in listenPort so that restore() can
        // come back on the same port.
        open(0);
        listenPort = acceptor.local_endpoint().port();
        thread = std::thread([this] { io.run(); });
    }

    ~Impl() {
        onThread([this] { closeAll(); });
        guard.reset();
        io.stop();
        thread.join();
    }

    void open(unsigned short port) {
        tcp::endpoint at(asio::ip::make_address("127.0.0.1"), port);
        acceptor.open(at.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(at);
        acceptor.listen();
        accept();
    }

    void accept() {
        auto pair = std::make_shared<Pair>(io);
        acceptor.async_accept(pair->client, [this, pair](boost::system::error_code ec) {
            // Closing the acceptor ends up here, which stops the accept chain until open() starts
            // a new one.
            if (ec) return;
            pair->server.async_connect(target, [this, pair](boost::system::error_code ec) {
                if (ec) return;
                pairs.push_back(pair);
                pump(pair, pair->client, pair->server, pair->up);
                pump(pair, pair->server, pair->client, pair->down);
            });
            accept();
        });
    }

    // Reads once, writes it all, then starts over. The captured pair keeps the sockets and buffer
    // behind the references alive. A failed read, end of stream included, closes both sockets,
    // which also ends the pump of the other direction.
    void pump(std::shared_ptr<Pair> pair, tcp::socket& from, tcp::socket& to, std::array<char, 16384>& buffer) {
        from.async_read_some(
            asio::buffer(buffer), [this, pair, &from, &to, &buffer](boost::system::error_code ec, std::size_t n) {
                if (ec) {
                    boost::system::error_code ignored;
                    to.close(ignored);
                    from.close(ignored);
                    return;
                }
                asio::async_write(to, asio::buffer(buffer, n),
                                  [this, pair, &from, &to, &buffer](boost::system::error_code ec, std::size_t) {
                                      if (!ec) pump(pair, from, to, buffer);
                                  });
            });
    }

    void closeAll() {
        boost::system::error_code ignored;
        acceptor.close(ignored);
        for (auto& weak : pairs)
            if (auto pair = weak.lock()) {
                pair->client.close(ignored);
                pair->server.close(ignored);
            }
        pairs.clear();
    }

    // Blocks until the job has run on the io thread. Calling it from that thread would wait
    // forever.
    void onThread(std::function<void()> job) {
        std::promise<void> done;
        asio::post(io, [&] {
            job();
            done.set_value();
        });
        done.get_future().wait();
    }

    asio::io_context io;
    // Keeps run() from returning when no socket work is pending, as after a cut; otherwise a later
    // restore() would never be carried out.
    asio::executor_work_guard<asio::io_context::executor_type> guard = asio::make_work_guard(io);
    tcp::endpoint target;
    tcp::acceptor acceptor;
    unsigned short listenPort = 0;
    // Weak, so a pair is freed once its last handler is gone.
    std::list<std::weak_ptr<Pair>> pairs;
    std::thread thread;
};

TcpRelay::TcpRelay(const std::string& host, int port) : impl_(std::make_unique<Impl>(host, port)) {}
TcpRelay::~TcpRelay() = default;

int TcpRelay::port() const { return impl_->listenPort; }

void TcpRelay::cut() {
    impl_->onThread([this] { impl_->closeAll(); });
}

void TcpRelay::restore() {
    // Needs a cut() first, since an acceptor that is already open cannot be opened again.
    impl_->onThread([this] { impl_->open(impl_->listenPort); });
}

}  // namespace kovalt::server::test
