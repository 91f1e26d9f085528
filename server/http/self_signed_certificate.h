#pragma once

#include <filesystem>

namespace kovalt::server {

// Creates a self-signed certificate for localhost (and 127.0.0.1, ::1) with a P-256 key, unless both
// files exist already. The key file is readable by its owner only. Returns true when it created them.
bool ensureSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key);

}  // namespace kovalt::server
