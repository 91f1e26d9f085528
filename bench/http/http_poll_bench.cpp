// Cost of one frame of polling the curl web client with 50 transfers in
// flight, beside a reference measured in the same run: one poll(2) over 50
// idle sockets, the least any non-blocking client must do each frame.
// Figures and a ratio, no limits.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/curl_web_client.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int TRANSFERS = 50;

template <typename F>
double NanosPerCall(int calls, F&& body) {
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < calls; ++i) body();
        double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
        if (ns < best) best = ns;
    }
    return best;
}

// A loopback listener that never answers: the kernel completes the TCP
// handshakes from its backlog, so every transfer stays in flight.
struct SilentListener {
    int fd = -1;
    int port = 0;
    SilentListener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, 256);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(fd); }
};

}  // namespace

int main() {
    SilentListener listener;
    kovalt::CurlWebClient client({});
    std::vector<std::unique_ptr<kovalt::WebTransfer>> transfers;
    const std::string url = "https://127.0.0.1:" + std::to_string(listener.port) + "/UserProfile/RegisterCareerHit";
    for (int i = 0; i < TRANSFERS; ++i)
        transfers.push_back(client.Post(url, kovalt::WebForm().Add("userId", "42").Add("level", "2")));
    // Let every transfer connect and send its greeting before measuring.
    for (int i = 0; i < 200; ++i) {
        client.Poll();
        client.WaitForActivity(1);
    }

    const double frame = NanosPerCall(2000, [&] { client.Poll(); });

    std::vector<int> sockets;
    for (int i = 0; i < TRANSFERS; ++i) {
        int pair[2];
        ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair);
        sockets.push_back(pair[0]);
        sockets.push_back(pair[1]);
    }
    std::vector<pollfd> fds;
    for (int i = 0; i < TRANSFERS; ++i) fds.push_back({sockets[2 * i], POLLIN, 0});
    const double reference = NanosPerCall(2000, [&] { ::poll(fds.data(), fds.size(), 0); });
    for (int fd : sockets) ::close(fd);

    std::printf("in flight after warm-up: %zu of %d\n", client.InFlight(), TRANSFERS);
    std::printf("%-44s %10.1f ns   %-34s %8.1f ns   ratio %6.2f\n", "CurlWebClient::Poll, 50 transfers", frame,
                "poll(2) over 50 idle sockets", reference, frame / reference);
    return 0;
}
