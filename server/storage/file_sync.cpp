/*
 * Keeps its own descriptor on a file written elsewhere and flushes through it, reopening when the
 * path leads to another file.
 */
#include "server/storage/file_sync.h"

#include "server/storage/sql_value.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace kovalt::server {

FileSync::FileSync(std::string path) : path_(std::move(path)) {}

FileSync::~FileSync() {
    if (fd_ >= 0) close(fd_);
}

void FileSync::flush() {
    struct stat named {};
    if (stat(path_.c_str(), &named) != 0) throw StorageError("cannot find " + path_ + ": " + std::strerror(errno));
    struct stat open {};
    // A different inode or device means that the path now names another file, whose data a flush
    // of the old descriptor would not reach.
    if (fd_ >= 0 && (fstat(fd_, &open) != 0 || open.st_ino != named.st_ino || open.st_dev != named.st_dev)) {
        close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0) {
        fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw StorageError("cannot open " + path_ + ": " + std::strerror(errno));
    }
    if (fdatasync(fd_) != 0) throw StorageError("cannot flush " + path_ + ": " + std::strerror(errno));
}

}  // namespace kovalt::server
