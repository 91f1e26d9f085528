/*
 * Keeps a libsodium secretbox key in a file and seals and opens data with it. Keys come from
 * LoadOrCreate or Ephemeral, which both initialise libsodium before anything else uses it. A new
 * key is written in full under a temporary name and then linked into place, so another process
 * finds either no file or a complete one. An existing file is checked through its open descriptor
 * before its bytes are used. The bytes are wiped when a key is moved from or destroyed.
 */
#include "platform/settings/device_key.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/log.h"

namespace kovalt {

// libsodium is given only a pointer to the key bytes, so the array must have exactly the size it
// reads.
static_assert(DeviceKey::SIZE == crypto_secretbox_KEYBYTES);

namespace {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

// Closes the descriptor on every way out of a scope, including the returns and continues of the
// loop below. It may hold the -1 of a failed open, which is not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }

    int Get() const { return fd; }
    bool IsOpen() const { return fd >= 0; }

private:
    int fd;
};

bool SodiumReady() {
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure and repeated calls are fine.
    if (sodium_init() < 0) {
        log::Error("Settings: libsodium could not be initialised; protected settings are unavailable");
        return false;
    }
    return true;
}

// Continues after short reads and interrupting signals. End of file before size bytes counts as
// failure, which LoadOrCreate also uses to learn that nothing follows the key.
bool ReadExactly(int fd, unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = read(fd, buffer + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteExactly(int fd, const unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        // write may take only part of the buffer: if 20 of 32 bytes go through, the next call
        // offers the remaining 12.
        ssize_t put = write(fd, buffer + done, size - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Syncing a file does not make its directory entry durable, so a new name needs this as well. It
// is best effort: the key can be used even if the sync fails.
void SyncDirectoryOf(const std::filesystem::path& path) {
    FileDescriptor directory(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) {
        fsync(directory.Get());
    }
}

void MoveAside(const std::filesystem::path& path) {
    auto aside = path;
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    // If the file cannot be renamed it is deleted, since the next attempt can create a key only
    // once the name is free.
    if (error) {
        std::filesystem::remove(path, error);
    }
}

}  // namespace

std::optional<DeviceKey> DeviceKey::Ephemeral() {
    if (!SodiumReady()) {
        return std::nullopt;
    }
    DeviceKey key;
    crypto_secretbox_keygen(key.bytes.data());
    return key;
}

std::optional<DeviceKey> DeviceKey::LoadOrCreate(const std::filesystem::path& path) {
    if (!SodiumReady()) {
        return std::nullopt;
    }
    // Retried: another process may create the file between our look and our
    // own creation, or the file is replaced once because it was damaged.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a symbolic link,
        // which is told apart from a missing file below.
        FileDescriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!file.IsOpen()) {
            if (errno == ELOOP) {
                log::Error("Settings: the device key file {} is a symbolic link; refusing it", path.string());
                return std::nullopt;
            }
            if (errno != ENOENT) {
                log::Error("Settings: cannot open the device key file {}: {}; protected settings are unavailable",
                           path.string(), std::strerror(errno));
                return std::nullopt;
            }
            auto temporary = path;
            // The process id keeps two processes that start together from writing the same
            // temporary file.
            temporary += ".new-" + std::to_string(getpid());
            unlink(temporary.c_str());  // left behind by a crash of an earlier run with this id
            FileDescriptor created(
                open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY));
            if (!created.IsOpen()) {
                log::Error("Settings: cannot create the device key file {}: {}", temporary.string(),
                           std::strerror(errno));
                return std::nullopt;
            }
            DeviceKey key;
            crypto_secretbox_keygen(key.bytes.data());
            // The umask can narrow the mode given to open, so fchmod sets it exactly. The contents
            // are synced before the link, so the final name does not reach the disk ahead of the
            // key.
            bool written = fchmod(created.Get(), OWNER_ONLY) == 0 &&
                           WriteExactly(created.Get(), key.bytes.data(), SIZE) && fsync(created.Get()) == 0;
            // link() refuses to replace a key another process put there first.
            bool linked = written && link(temporary.c_str(), path.c_str()) == 0;
            // Saved before unlink, which may change errno.
            int linkError = errno;
            unlink(temporary.c_str());
            if (linked) {
                SyncDirectoryOf(path);
                return key;
            }
            // EEXIST means another process linked its key first. The key made here is dropped and
            // the next attempt reads the other one, so both processes seal with the same key.
            if (!written || linkError != EEXIST) {
                log::Error("Settings: cannot write the device key file {}: {}", path.string(),
                           std::strerror(linkError));
                return std::nullopt;
            }
            continue;
        }

        struct stat status {};
        // Asked of the descriptor, not the path, so the answers are about the very file that is
        // read below.
        if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            log::Error("Settings: the device key file {} is not a regular file; refusing it", path.string());
            return std::nullopt;
        }
        if (status.st_uid != geteuid()) {
            log::Error("Settings: the device key file {} belongs to another user; refusing it", path.string());
            return std::nullopt;
        }
        if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            log::Warning("Settings: the device key file {} was open to other users; restricting it to its owner",
                         path.string());
            if (fchmod(file.Get(), OWNER_ONLY) != 0) {
                log::Error("Settings: cannot restrict the device key file {}: {}", path.string(), std::strerror(errno));
                return std::nullopt;
            }
        }
        DeviceKey key;
        unsigned char extra = 0;
        // The file must hold exactly the key: 31 or 33 bytes fail on the size. The reads, with one
        // byte tried past the end, catch a file that changed after fstat.
        if (status.st_size != static_cast<off_t>(SIZE) || !ReadExactly(file.Get(), key.bytes.data(), SIZE) ||
            ReadExactly(file.Get(), &extra, 1)) {
            log::Error("Settings: the device key file {} is damaged; replacing it (a stored login key is lost)",
                       path.string());
            MoveAside(path);
            // The name is free now, so the next attempt takes the branch that creates a key.
            continue;
        }
        return key;
    }
    log::Error("Settings: the device key file {} could not be settled; protected settings are unavailable",
               path.string());
    return std::nullopt;
}

// Moving an array only copies it, so the source is wiped to leave one holder of the key.
DeviceKey::DeviceKey(DeviceKey&& other) noexcept : bytes(other.bytes) { sodium_memzero(other.bytes.data(), SIZE); }

DeviceKey& DeviceKey::operator=(DeviceKey&& other) noexcept {
    // Without this check, assigning a key to itself would wipe it.
    if (this != &other) {
        bytes = other.bytes;
        sodium_memzero(other.bytes.data(), SIZE);
    }
    return *this;
}

DeviceKey::~DeviceKey() { sodium_memzero(bytes.data(), SIZE); }

std::vector<unsigned char> DeviceKey::Seal(std::string_view plaintext) const {
    // The layout is nonce, then tag, then ciphertext: with a 24-byte nonce and a 16-byte tag, 5
    // characters seal to 45 bytes.
    std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plaintext.size());
    // Drawn anew for each call, as secretbox must not see the same nonce twice under one key. Open
    // reads it back from the front.
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plaintext.data()), plaintext.size(), sealed.data(),
                          bytes.data());
    return sealed;
}

std::optional<std::string> DeviceKey::Open(std::span<const unsigned char> sealed) const {
    // Anything shorter cannot hold a nonce and a tag, and the subtraction below would wrap round.
    // Exactly this length is valid and opens to an empty string.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    auto ciphertext = sealed.subspan(crypto_secretbox_NONCEBYTES);
    std::string plaintext(ciphertext.size() - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plaintext.data()), ciphertext.data(),
                                   ciphertext.size(), sealed.data(), bytes.data()) != 0) {
        return std::nullopt;
    }
    return plaintext;
}

}  // namespace kovalt
