/*
 * Turns a collected package into a zip file on disk. Entries are queued on the archive in their
 * given order, and libzip reads their bytes and writes the file when the archive is closed.
 * Failures surface as exceptions that name the file.
 */
#include "tools/kovalt-assets/core/package_writer.h"

#include <zip.h>

#include <stdexcept>

namespace kovalt::assets {

namespace {

// 2020-01-01 00:00 UTC: archives carry no build time.
constexpr time_t FIXED_TIME = 1577836800;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error("cannot write " + file.string() + ": " + what);
}

}  // namespace

std::uintmax_t WritePackage(const std::filesystem::path& root, const PackageContent& content) {
    const std::filesystem::path file = root / std::filesystem::path(content.Path());
    std::filesystem::create_directories(file.parent_path());
    // The old archive goes first, so a failed run leaves no stale package in its place.
    std::filesystem::remove(file);
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) Fail(file, "zip error " + std::to_string(code));
    for (const auto& entry : content.Entries()) {
        // The final 0 means libzip neither copies nor frees the bytes. They are read in zip_close,
        // so content must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (source == nullptr) Fail(file, zip_strerror(archive));
        const zip_int64_t index = zip_file_add(archive, entry.path.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes ownership of the source only when the add succeeds; after a
            // failure it still belongs to this function.
            zip_source_free(source);
            Fail(file, entry.path + ": " + zip_strerror(archive));
        }
        const auto at = static_cast<zip_uint64_t>(index);
        // Pictures are compressed already; deflating them again costs time for nothing.
        if (zip_set_file_compression(archive, at, entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) != 0 ||
            zip_file_set_mtime(archive, at, FIXED_TIME, 0) != 0 ||
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0)
            Fail(file, zip_strerror(archive));
    }
    if (zip_close(archive) != 0) {
        // The message belongs to the archive, so it is copied before zip_discard frees it. A
        // failed zip_close leaves the archive open, hence the discard.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        Fail(file, reason);
    }
    return std::filesystem::file_size(file);
}

}  // namespace kovalt::assets
