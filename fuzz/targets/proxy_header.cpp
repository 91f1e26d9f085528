// The PROXY protocol header a trusted load balancer sends, and the X-Forwarded-For list.
#include "server/http/client_address.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto header = kovalt::server::parseProxyHeader(bytes);
    if (header.status == kovalt::server::ProxyHeader::Status::Complete && header.length > size)
        __builtin_trap();  // a header longer than what was read
    static const kovalt::server::TrustedProxies proxies({"10.0.0.0/8", "::1"});
    kovalt::server::clientFromForwardedFor("10.0.0.1", bytes, proxies);
    return 0;
}
