/*
 * Reads whole regular files up to a size cap, and writes files by first creating a fresh temporary
 * beside them, with one implementation for POSIX and another for Windows. readRegular sorts every
 * failure into an outcome with a short reason, and describe turns that into a message. writeNew
 * creates a name that did not exist, writes the bytes, flushes them to disk and reports the name
 * it used. replace then renames that file over the target and, on POSIX, flushes the folder as
 * well. When a step fails, any temporary file that was made is removed and the target is not
 * renamed over.
 */
#include "save/safeFile.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <io.h>
#include <iterator>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace safeFile {

namespace {

// A path with no folder part lies in the working directory.
fs::path folderOrHere(const fs::path& folder) {
    return folder.empty() ? fs::path(".") : folder;
}

content failed(outcome result, std::string reason) {
    content file;
    file.result = result;
    file.reason = std::move(reason);
    return file;
}

} // namespace

#ifndef _WIN32

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder, not a file";
    if (S_ISFIFO(mode))
        return "a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device, not a file";
    if (S_ISSOCK(mode))
        return "a socket, not a file";
    return "not a regular file";
}

// Owns one descriptor and closes it when it leaves scope, on every return path. Copying is deleted
// so the descriptor is never closed twice, and a negative fd is held without being closed.
class descriptor {
  public:
    explicit descriptor(int fd) : fd(fd) {}
    ~descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    int fd;
};

// Loops because write may take fewer bytes than asked. An interrupted call is retried, and a
// return of 0 counts as failure so the loop cannot spin forever.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

content readRegular(const std::string& path, std::uintmax_t limit) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer forever.
    const descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.fd < 0) {
        const int error = errno;
        // A missing file, or a path that runs through something that is not a folder, counts as
        // missing, which a caller can treat as a fresh start rather than an error.
        if (error == ENOENT || error == ENOTDIR)
            return failed(outcome::missing, "no such file");
        if (error == ENXIO)
            return failed(outcome::notAFile, "not a regular file");
        return failed(outcome::unreadable, std::strerror(error));
    }
    // The checks use the opened descriptor, so they describe the very file that will be read, not
    // whatever the path names at a later moment.
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return failed(outcome::unreadable, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        return failed(outcome::notAFile, kindOf(status.st_mode));
    // Refused before any read, so an oversized file costs no memory.
    if (static_cast<std::uintmax_t>(status.st_size) > limit)
        return failed(outcome::tooLarge, "larger than " + std::to_string(limit) + " bytes");

    content read;
    read.bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(outcome::unreadable, std::strerror(errno));
        if (n == 0)
            break;
        // The file may grow while it is read.
        if (read.bytes.size() + static_cast<std::size_t>(n) > limit)
            return failed(outcome::tooLarge, "larger than " + std::to_string(limit) + " bytes");
        read.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    read.result = outcome::read;
    return read;
}

bool writeNew(const fs::path& folder, const std::string& base, const std::string& bytes,
              fs::path& written, std::string& error) {
    // Tries base, then base.1 up to base.99, skipping each name that already exists; any other
    // failure to open ends the search at once.
    for (int n = 0; n < 100; ++n) {
        const fs::path candidate =
            folderOrHere(folder) / (n == 0 ? base : base + "." + std::to_string(n));
        // Exclusive and without following a link: whatever already has the name is left alone.
        const descriptor file(
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.fd < 0 && errno == EEXIST)
            continue;
        if (file.fd < 0) {
            error = std::strerror(errno);
            return false;
        }
        // fsync runs before success is reported, so the bytes are on disk before a caller renames
        // the file over the target. A partly written file is unlinked, and error takes errno's
        // message.
        if (!writeAll(file.fd, bytes) || ::fsync(file.fd) != 0) {
            error = std::strerror(errno);
            ::unlink(candidate.c_str());
            return false;
        }
        written = candidate;
        return true;
    }
    error = "no free name for " + base;
    return false;
}

void syncFolder(const fs::path& folder) {
    // Flushes the folder itself so that a rename just done there is kept; a failure to open or
    // flush the folder is ignored.
    const descriptor dir(::open(folderOrHere(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

#else

content readRegular(const std::string& path, std::uintmax_t limit) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return failed(outcome::missing, "no such file");
    if (fs::is_directory(status))
        return failed(outcome::notAFile, "a folder, not a file");
    if (!fs::is_regular_file(status))
        return failed(outcome::notAFile, "not a regular file");
    // If the size cannot be found, this early check is skipped. The size is checked again once the
    // bytes are in memory, which also catches a file that grew.
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > limit)
        return failed(outcome::tooLarge, "larger than " + std::to_string(limit) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return failed(outcome::unreadable, "cannot be opened");
    content read;
    read.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return failed(outcome::unreadable, "cannot be read");
    if (read.bytes.size() > limit)
        return failed(outcome::tooLarge, "larger than " + std::to_string(limit) + " bytes");
    read.result = outcome::read;
    return read;
}

bool writeNew(const fs::path& folder, const std::string& base, const std::string& bytes,
              fs::path& written, std::string& error) {
    for (int n = 0; n < 100; ++n) {
        const fs::path candidate =
            folderOrHere(folder) / (n == 0 ? base : base + "." + std::to_string(n));
        const int fd = _wopen(candidate.wstring().c_str(),
                              _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            error = std::strerror(errno);
            return false;
        }
        bool whole = true;
        for (std::size_t done = 0; whole && done < bytes.size();) {
            // Writes in chunks of at most 1 MiB, since _write takes an unsigned count. A return of
            // 0 or -1 ends the loop as a failure.
            const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1 << 20);
            const int n = _write(fd, bytes.data() + done, static_cast<unsigned>(chunk));
            whole = n > 0;
            done += whole ? static_cast<std::size_t>(n) : 0;
        }
        // _commit flushes the file to disk. error is taken while errno still holds the failure,
        // before _close can change it.
        whole = whole && _commit(fd) == 0;
        error = whole ? "" : std::strerror(errno);
        _close(fd);
        if (!whole) {
            std::error_code ignored;
            fs::remove(candidate, ignored);
            return false;
        }
        written = candidate;
        return true;
    }
    error = "no free name for " + base;
    return false;
}

// Does nothing on Windows.
void syncFolder(const fs::path&) {}

#endif

// Writes a temporary named after the target plus ".tmp", renames it over the target and flushes
// the folder. On a failed rename, error takes the rename's message and the temporary file is
// removed.
bool replace(const std::string& path, const std::string& bytes, std::string& error) {
    const fs::path target(path);
    const fs::path folder = folderOrHere(target.parent_path());
    fs::path temporary;
    if (!writeNew(folder, target.filename().string() + ".tmp", bytes, temporary, error))
        return false;
    std::error_code renamed;
    fs::rename(temporary, target, renamed);
    if (renamed) {
        error = renamed.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    syncFolder(folder);
    return true;
}

std::string describe(const std::string& path, const content& file) {
    // A successful read gives the bare path, a missing file gets a fixed text, and the other
    // outcomes add their reason.
    switch (file.result) {
    case outcome::read:
        return path;
    case outcome::missing:
        return path + ": no such file";
    case outcome::notAFile:
    case outcome::tooLarge:
        return path + ": " + file.reason;
    case outcome::unreadable:
        return path + ": cannot be read (" + file.reason + ")";
    }
    return path;
}

} // namespace safeFile
