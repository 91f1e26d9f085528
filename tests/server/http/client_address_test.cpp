/*
 * Tests how the server decides which address a request came from. A peer is first matched against
 * the list of trusted proxies; the client's address can then come from a PROXY header ahead of the
 * connection's own bytes, or from X-Forwarded-For. The functions work on strings alone, so no
 * socket is opened here.
 */
#include "server/http/client_address.h"

#include <gtest/gtest.h>

namespace kovalt::server {
namespace {

TEST(ClientAddress, TrustedProxiesMatchAddressesAndNetworks) {
    TrustedProxies proxies({"10.0.0.0/8", "192.168.1.7", "fd00::/8"});
    EXPECT_TRUE(proxies.trusts("10.200.3.4"));
    EXPECT_TRUE(proxies.trusts("::ffff:10.1.1.1"));  // as a dual-stack socket reports it
    EXPECT_TRUE(proxies.trusts("192.168.1.7"));
    EXPECT_FALSE(proxies.trusts("192.168.1.8"));
    EXPECT_FALSE(proxies.trusts("11.0.0.1"));
    // A /8 compares the first eight bits: fd12::1 shares fd with the entry, and fe80::1 does not.
    EXPECT_TRUE(proxies.trusts("fd12::1"));
    EXPECT_FALSE(proxies.trusts("fe80::1"));
    // A peer that is no address is simply not trusted, whereas a bad entry in the list throws, as
    // the loop below shows.
    EXPECT_FALSE(proxies.trusts("not an address"));
    EXPECT_TRUE(TrustedProxies({"10.1.2.3/29"}).trusts("10.1.2.7"));
    EXPECT_FALSE(TrustedProxies({"10.1.2.3/29"}).trusts("10.1.2.8"));
    for (const char* bad : {"10.0.0.0/33", "10.0.0.0/", "example.org", "10.0.0.0/8x", ""})
        EXPECT_THROW(TrustedProxies({bad}), std::invalid_argument) << bad;
}

TEST(ClientAddress, ProxyHeadersOfBothVersionsNameTheClient) {
    using Status = ProxyHeader::Status;
    // The length has to be given because the signature holds a zero byte; without it the string
    // would end after 4 bytes.
    const std::string v2Signature("\r\n\r\n\0\r\nQUIT\n", 12);
    const std::string v2Tcp4 = v2Signature + std::string("\x21\x11\x00\x0c", 4) +
                               std::string("\xcb\x00\x71\x09\x0a\x00\x00\x01\x15\xb3\x01\xbb", 12);
    struct Case {
        const char* name;
        std::string bytes;
        Status status;
        std::string source;
        // How many bytes the header takes up, and so where the connection's own bytes begin. The
        // first case expects 42 although two more bytes follow; the v2 one expects 28, from a
        // signature of 12, a fixed part of 4 and an address block of 12.
        std::size_t length;
    };
    // NeedMore is for bytes that may still grow into a header, Invalid for those that no longer
    // can. So the first 20 of 28 bytes are NeedMore, but 131 bytes of v1 without a line end are
    // Invalid, or the reader could wait forever. Absent means the connection starts with something
    // else.
    const Case cases[] = {
        {"v1 tcp4", "PROXY TCP4 203.0.113.9 10.0.0.1 5555 443\r\n\x16\x03", Status::Complete, "203.0.113.9", 42},
        {"v1 tcp6", "PROXY TCP6 2001:db8::1 2001:db8::2 1 2\r\n", Status::Complete, "2001:db8::1", 40},
        {"v1 unknown", "PROXY UNKNOWN\r\n", Status::Complete, "", 15},
        {"v1 partial", "PROXY TCP4 203.0", Status::NeedMore, "", 0},
        {"v1 prefix", "PRO", Status::NeedMore, "", 0},
        {"v1 bad address", "PROXY TCP4 203.0.113.999 10.0.0.1 5555 443\r\n", Status::Invalid, "", 0},
        {"v1 family mismatch", "PROXY TCP4 2001:db8::1 10.0.0.1 5555 443\r\n", Status::Invalid, "", 0},
        {"v1 port out of range", "PROXY TCP4 203.0.113.9 10.0.0.1 70000 443\r\n", Status::Invalid, "", 0},
        {"v1 too long", "PROXY TCP4 " + std::string(120, '1'), Status::Invalid, "", 0},
        {"v2 tcp4", v2Tcp4 + "\x16", Status::Complete, "203.0.113.9", 28},
        {"v2 partial", v2Tcp4.substr(0, 20), Status::NeedMore, "", 0},
        {"v2 local", v2Signature + std::string("\x20\x00\x00\x00", 4), Status::Complete, "", 16},
        {"v2 short address block", v2Signature + std::string("\x21\x11\x00\x04\x01\x02\x03\x04", 8), Status::Invalid,
         "", 0},
        {"v2 wrong version", v2Signature + std::string("\x11\x11\x00\x00", 4), Status::Invalid, "", 0},
        {"tls hello", "\x16\x03\x01\x02\x00", Status::Absent, "", 0},
        {"http", "GET / HTTP/1.1\r\n", Status::Absent, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProxyHeader header = parseProxyHeader(c.bytes);
        EXPECT_EQ(header.status, c.status);
        EXPECT_EQ(header.sourceAddress, c.source);
        if (c.status == Status::Complete) {
            EXPECT_EQ(header.length, c.length);
        }
    }
}

TEST(ClientAddress, ForwardedForCountsOnlyFromATrustedPeer) {
    TrustedProxies proxies({"10.0.0.0/8"});
    EXPECT_EQ(clientFromForwardedFor("10.0.0.5", "198.51.100.7", proxies), "198.51.100.7");
    // The rightmost address not itself a proxy: what a client wrote further left is not believed.
    EXPECT_EQ(clientFromForwardedFor("10.0.0.5", "6.6.6.6, 198.51.100.7, 10.0.0.9", proxies), "198.51.100.7");
    EXPECT_EQ(clientFromForwardedFor("10.0.0.5", "garbage, 198.51.100.7", proxies), "198.51.100.7");
    // With no usable address in the header, the peer's own address is the answer.
    EXPECT_EQ(clientFromForwardedFor("10.0.0.5", "", proxies), "10.0.0.5");
    EXPECT_EQ(clientFromForwardedFor("10.0.0.5", "not-an-address", proxies), "10.0.0.5");
    EXPECT_EQ(clientFromForwardedFor("203.0.113.1", "198.51.100.7", proxies), "203.0.113.1");
}

}  // namespace
}  // namespace kovalt::server
