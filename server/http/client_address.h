#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovalt::server {

// The proxies whose word on the client address counts (--trusted-proxy): addresses or networks
// ("10.0.0.7", "10.0.0.0/8", "fd00::/8"). From any other peer the peer's own address is the client's.
class TrustedProxies {
public:
    // Throws std::invalid_argument naming an entry that is not an address or network.
    explicit TrustedProxies(const std::vector<std::string>& entries = {});
    bool empty() const { return networks_.empty(); }
    bool trusts(std::string_view address) const;

private:
    struct Network {
        std::vector<unsigned char> bytes;  // 4 or 16
        int prefix = 0;
    };
    std::vector<Network> networks_;
};

// A PROXY protocol header (version 1 text or version 2 binary) at the start of a connection.
struct ProxyHeader {
    enum class Status { NeedMore, Invalid, Complete, Absent };
    Status status = Status::NeedMore;
    std::size_t length = 0;     // bytes of the header, when complete
    std::string sourceAddress;  // empty for LOCAL / UNKNOWN: the peer itself
};
ProxyHeader parseProxyHeader(std::string_view bytes);

// The client behind X-Forwarded-For, when the peer is a trusted proxy: the rightmost address that is
// not itself a trusted proxy. The peer's address otherwise, or when the header holds no address.
std::string clientFromForwardedFor(const std::string& peer, std::string_view forwardedFor,
                                   const TrustedProxies& proxies);

}  // namespace kovalt::server
