/*
 * Makes random login keys and GUIDs, and hashes keys for storage and checking. hashLoginKey and
 * loginKeyMatches share one digest, which must stay as it is for stored hashes to keep matching.
 * Each public function starts libsodium first through ensureSodium.
 */
#include "server/auth/login_key.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace kovalt::server {

namespace {

void ensureSodium() {
    // A static local is initialised once, even when several threads arrive together.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

std::string toHex(const unsigned char* bytes, std::size_t size) {
    // The extra character is room for the terminating zero that sodium_bin2hex writes; it is
    // dropped below.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

std::array<unsigned char, 32> digest(std::string_view key) {
    std::array<unsigned char, 32> out{};
    crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(key.data()), key.size(), nullptr,
                       0);
    return out;
}

}  // namespace

std::string generateLoginKey() {
    ensureSodium();
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes.data(), bytes.size());
}

std::string hashLoginKey(std::string_view key) {
    ensureSodium();
    auto hash = digest(key);
    return toHex(hash.data(), hash.size());
}

bool loginKeyMatches(std::string_view key, std::string_view storedHash) {
    ensureSodium();
    auto hash = digest(key);
    std::array<unsigned char, 32> stored{};
    std::size_t length = 0;
    // Decoding fails on characters that are not hex and on more than 32 bytes; the length check
    // catches a shorter hash.
    if (sodium_hex2bin(stored.data(), stored.size(), storedHash.data(), storedHash.size(), nullptr, &length, nullptr) !=
            0 ||
        length != stored.size())
        return false;
    return sodium_memcmp(hash.data(), stored.data(), stored.size()) == 0;
}

std::string generateGuid() {
    ensureSodium();
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    // These two bytes carry the GUID's version 4 and variant bits: 0xAB becomes 0x4B here, and
    // 0xC7 becomes 0x87 below.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string hex = toHex(bytes.data(), bytes.size());
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace kovalt::server
