#pragma once

#include <string>
#include <string_view>

namespace kovalt::server {

// Login keys are 256 random bits as hex text. Only a BLAKE2b hash of a key is stored; a key that
// random needs no slow password hash.
std::string generateLoginKey();
std::string hashLoginKey(std::string_view key);
// Compares in constant time for keys of any length.
bool loginKeyMatches(std::string_view key, std::string_view storedHash);

std::string generateGuid();

}  // namespace kovalt::server
