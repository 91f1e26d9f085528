#pragma once

#include <string>

namespace kovalt::server {

// Flushes a file that another component writes (SQLite's write-ahead log) to stable storage. The file
// is opened on first use and again whenever the path names a new file.
class FileSync {
public:
    explicit FileSync(std::string path);
    ~FileSync();
    FileSync(const FileSync&) = delete;
    FileSync& operator=(const FileSync&) = delete;

    // Throws StorageError when the file cannot be opened or flushed.
    void flush();

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace kovalt::server
