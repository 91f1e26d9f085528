/*
 * Works out which address a connection or request comes from when proxies stand in between.
 * parseProxyHeader recognises the PROXY protocol's text and binary headers at the start of a
 * connection, and clientFromForwardedFor walks a forwarded list back from the peer. TrustedProxies
 * decides whose word counts in that walk. Addresses are compared as raw bytes from addressBytes,
 * so different spellings of one address are equal.
 */
#include "server/http/client_address.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace kovalt::server {

namespace {

// Gives 4 bytes for IPv4 and 16 for IPv6, or nothing if the text is neither. Callers tell the
// families apart by this length.
std::optional<std::vector<unsigned char>> addressBytes(std::string_view text) {
    // inet_pton needs a terminating zero, which a string_view doesn't promise.
    std::string copy(text);
    unsigned char bytes[16];
    if (inet_pton(AF_INET, copy.c_str(), bytes) == 1) return std::vector<unsigned char>(bytes, bytes + 4);
    if (inet_pton(AF_INET6, copy.c_str(), bytes) == 1) {
        // An IPv4 address mapped into IPv6 (as a dual-stack socket reports it) is the IPv4 address.
        static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
        if (std::memcmp(bytes, mapped, 12) == 0) return std::vector<unsigned char>(bytes + 12, bytes + 16);
        return std::vector<unsigned char>(bytes, bytes + 16);
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::string formatAddress(const unsigned char* bytes, int family) {
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(family, bytes, text, sizeof text);
    return text;
}

constexpr unsigned char V2_SIGNATURE[12] = {0x0D, 0x0A, 0x0D, 0x0A, 0x00, 0x0D, 0x0A, 0x51, 0x55, 0x49, 0x54, 0x0A};
constexpr std::size_t V1_MAX = 107;  // the protocol's own bound, CRLF included

ProxyHeader invalid() { return {ProxyHeader::Status::Invalid, 0, {}}; }

// A default ProxyHeader is returned while the bytes are a possible start of a header, and Invalid
// once they can't become one.
ProxyHeader parseV1(std::string_view bytes) {
    auto end = bytes.find("\r\n");
    // With 107 bytes and no line end yet, the finished header would exceed the bound, so waiting
    // for more is pointless.
    if (end == std::string_view::npos) return bytes.size() >= V1_MAX ? invalid() : ProxyHeader{};
    if (end + 2 > V1_MAX) return invalid();
    // The fixed offset relies on parseProxyHeader having matched the six signature characters.
    std::string_view line = bytes.substr(6, end - 6);  // after "PROXY "
    std::vector<std::string_view> parts;
    while (!line.empty()) {
        auto space = line.find(' ');
        parts.push_back(line.substr(0, space));
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    }
    // The size includes the CRLF, so it is where the connection's own data begins.
    ProxyHeader header{ProxyHeader::Status::Complete, end + 2, {}};
    // UNKNOWN is accepted whatever follows it on the line, and leaves the source address empty.
    if (!parts.empty() && parts[0] == "UNKNOWN") return header;
    if (parts.size() != 5 || (parts[0] != "TCP4" && parts[0] != "TCP6")) return invalid();
    auto source = addressBytes(parts[1]);
    auto destination = addressBytes(parts[2]);
    // Both addresses must have the width of the named family, so TCP4 with an IPv6 address is
    // refused.
    std::size_t width = parts[0] == "TCP4" ? 4 : 16;
    if (!source || !destination || source->size() != width || destination->size() != width) return invalid();
    for (std::string_view port : {parts[3], parts[4]}) {
        unsigned value = 0;
        auto [at, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // A port must be all digits, at most 65535 and without a leading zero: "0" and "80" pass,
        // "080" and "65536" don't.
        if (error != std::errc() || at != port.data() + port.size() || value > 65535 || port.empty() ||
            (port.size() > 1 && port[0] == '0'))
            return invalid();
    }
    header.sourceAddress = std::string(parts[1]);
    return header;
}

ProxyHeader parseV2(std::string_view bytes) {
    // The fixed part is 16 bytes: 12 of signature, then version and command, family, and a
    // two-byte length.
    if (bytes.size() < 16) return {};
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if ((byte(12) >> 4) != 2) return invalid();
    // The length is big-endian and counts what follows the fixed part: bytes 0x00 and 0x0C give 16
    // + 12 = 28.
    std::size_t length = 16 + (static_cast<std::size_t>(byte(14)) << 8 | byte(15));
    if (bytes.size() < length) return {};
    // The size spans the whole declared length, so any extra data after the addresses is skipped
    // with the header.
    ProxyHeader header{ProxyHeader::Status::Complete, length, {}};
    int command = byte(12) & 0x0F;
    if (command == 0)  // LOCAL: the proxy's own connection, e.g. a health check
        return header;
    if (command != 1) return invalid();
    int family = byte(13) >> 4;
    const auto* body = reinterpret_cast<const unsigned char*>(bytes.data() + 16);
    // The IPv4 block takes 12 bytes, two addresses of 4 and two ports of 2; IPv6 takes 36, two of
    // 16 and two of 2. The source address comes first in both, so body points at it.
    if (family == 1 && length >= 16 + 12)
        header.sourceAddress = formatAddress(body, AF_INET);
    else if (family == 2 && length >= 16 + 36)
        header.sourceAddress = formatAddress(body, AF_INET6);
    else if (family == 1 || family == 2)
        return invalid();
    return header;  // other families (UNSPEC, UNIX): the peer itself
}

}  // namespace

// Each entry is an address with an optional "/prefix"; without one, all its bits must match. A
// single malformed entry throws, so no partly filled list is ever used.
TrustedProxies::TrustedProxies(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        auto slash = entry.find('/');
        auto bytes = addressBytes(std::string_view(entry).substr(0, slash));
        if (!bytes) throw std::invalid_argument("not an address or network: " + entry);
        int bits = static_cast<int>(bytes->size() * 8);
        int prefix = bits;
        if (slash != std::string::npos) {
            std::string_view digits = std::string_view(entry).substr(slash + 1);
            auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), prefix);
            if (digits.empty() || error != std::errc() || at != digits.data() + digits.size() || prefix < 0 ||
                prefix > bits)
                throw std::invalid_argument("not an address or network: " + entry);
        }
        networks_.push_back({std::move(*bytes), prefix});
    }
}

bool TrustedProxies::trusts(std::string_view address) const {
    auto bytes = addressBytes(address);
    if (!bytes) return false;
    for (const Network& network : networks_) {
        // Differing lengths mean different address families, which never match.
        if (network.bytes.size() != bytes->size()) continue;
        // Whole bytes are compared first, then the leftover bits. A prefix of 20 gives full = 2
        // and rest = 4, and the mask 0xF0 keeps the upper four bits of the third byte.
        int full = network.prefix / 8, rest = network.prefix % 8;
        if (std::memcmp(network.bytes.data(), bytes->data(), static_cast<std::size_t>(full)) != 0) continue;
        unsigned char mask = static_cast<unsigned char>(0xFF << (8 - rest));
        // rest == 0 must be tested first: with a full-length prefix such as 32, full is 4, and
        // indexing there would read past the end.
        if (rest == 0 ||
            ((network.bytes[static_cast<std::size_t>(full)] ^ (*bytes)[static_cast<std::size_t>(full)]) & mask) == 0)
            return true;
    }
    return false;
}

ProxyHeader parseProxyHeader(std::string_view bytes) {
    std::string_view v1 = "PROXY ";
    std::string_view v2(reinterpret_cast<const char*>(V2_SIGNATURE), sizeof V2_SIGNATURE);
    // Only as many bytes as have arrived are compared, so "PRO" counts as a possible text header
    // and returns a default result. Empty input does the same; Absent needs a byte that
    // contradicts both signatures.
    for (std::string_view signature : {v1, v2}) {
        std::size_t common = std::min(bytes.size(), signature.size());
        if (bytes.substr(0, common) != signature.substr(0, common)) continue;
        if (bytes.size() < signature.size()) return {};
        return signature == v1 ? parseV1(bytes) : parseV2(bytes);
    }
    return {ProxyHeader::Status::Absent, 0, {}};
}

std::string clientFromForwardedFor(const std::string& peer, std::string_view forwardedFor,
                                   const TrustedProxies& proxies) {
    // The list is ignored unless the peer itself is a listed proxy, since any client can send one.
    if (!proxies.trusts(peer)) return peer;
    std::string client = peer;
    // Read from the right, where the nearest proxy appended its entry. With "A, B, P" and P a
    // listed proxy, the walk passes P, stops at B and never reads A. If every entry is a listed
    // proxy, the leftmost is returned.
    while (!forwardedFor.empty()) {
        auto comma = forwardedFor.rfind(',');
        std::string_view entry =
            trimmed(comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1));
        forwardedFor = comma == std::string_view::npos ? std::string_view() : forwardedFor.substr(0, comma);
        if (!addressBytes(entry)) break;  // not an address: nothing further left can be trusted
        client = std::string(entry);
        if (!proxies.trusts(client)) break;
    }
    return client;
}

}  // namespace kovalt::server
