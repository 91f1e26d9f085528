/*
 * Keeps one random registration token in a sealed file and gives it to a listener, and passes
 * locally made messages to another listener as JSON text. The dependency check loads or creates
 * the token. The token listener may be set before or after that check, because both paths end in
 * HandOverToken, which acts once token and handler are both there. A token that cannot be stored
 * is not used: the check reports UnavailableOther, and a later check tries again.
 */
#include "platform/push/local_push_service.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/log/log.h"
#include "platform/settings/device_key.h"

namespace kovalt {

namespace {
constexpr std::size_t kTokenBytes = 32;

// 32 random bytes become 64 hex digits; the buffer's extra char takes the terminator
// sodium_bin2hex writes, which the returned string leaves out.
std::string NewToken() {
    std::array<unsigned char, kTokenBytes> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, kTokenBytes * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data(), kTokenBytes * 2);
}

// Written beside the target and renamed over it, owner-only from the start,
// so a crash never leaves half a token and no one else ever reads it.
bool WriteOwnerOnly(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::error_code ec;
    // The error is not checked here, since open fails anyway if the directory is missing.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temporary = path;
    temporary += ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    std::size_t written = 0;
    // write may take fewer bytes than asked, so each round goes on where the last one stopped.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Synced before the rename, so the final name does not come to stand for data that is not yet
    // on disk.
    bool ok = written == bytes.size() && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even after a failed
    // write.
    ok = ::close(fd) == 0 && ok;
    if (ok) std::filesystem::rename(temporary, path, ec);
    if (!ok || ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}
}  // namespace

LocalPushService::LocalPushService(std::filesystem::path tokenFile, const DeviceKey& key)
    : tokenFile_(std::move(tokenFile)), key_(key) {}

std::optional<std::string> LocalPushService::LoadOrCreateToken() {
    std::ifstream in(tokenFile_, std::ios::binary);
    if (in) {
        std::vector<unsigned char> sealed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (auto token = key_.Open(sealed)) return token;
        log::Warning("Push registration token file could not be opened; issuing a new token");
    }
    // A repeated sodium_init returns 1, so only a negative result means failure.
    if (sodium_init() < 0) return std::nullopt;
    std::string token = NewToken();
    if (!WriteOwnerOnly(tokenFile_, key_.Seal(token))) {
        log::Error("Push registration token could not be stored");
        return std::nullopt;
    }
    return token;
}

void LocalPushService::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> done) {
    if (!token_) token_ = LoadOrCreateToken();
    PushDependencyStatus status = token_ ? PushDependencyStatus::Available : PushDependencyStatus::UnavailableOther;
    // A handler set from inside done gets the token at once, and the HandOverToken below then does
    // nothing.
    if (done) done(status);
    HandOverToken();
}

void LocalPushService::SetTokenReceived(std::function<void(const std::string& token)> handler) {
    tokenReceived_ = std::move(handler);
    handedOver_ = false;
    HandOverToken();
}

void LocalPushService::SetMessageReceived(std::function<void(const std::string& message)> handler) {
    messageReceived_ = std::move(handler);
}

void LocalPushService::DeliverMessage(const PushMessage& message) {
    if (messageReceived_) messageReceived_(EncodePushMessage(message));
}

void LocalPushService::HandOverToken() {
    if (!token_ || !tokenReceived_ || handedOver_) return;
    // Set before the call, so a handler that runs the dependency check again does not get the
    // token twice.
    handedOver_ = true;
    tokenReceived_(*token_);
}

}  // namespace kovalt
