#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Reading and writing the game's files without trusting what lies at their paths: a FIFO, a
// device or a folder where a file is expected must neither block the game nor fill its memory.
namespace safeFile {

enum class outcome {
    read,       // `bytes` holds the whole file
    missing,    // nothing at the path (or a folder of the path missing)
    notAFile,   // a folder, a FIFO, a device...: refused without being read
    unreadable, // exists, but the system refuses to open or read it
    tooLarge,   // a regular file larger than the limit: nothing read
};

struct content {
    outcome result = outcome::missing;
    std::string bytes;
    std::string reason; // why it was not read, for the player ("a folder", "Permission denied")

    bool ok() const { return result == outcome::read; }
};

// Reads a regular file whole, when it holds at most `limit` bytes. Opening never blocks (a FIFO
// with no writer, a terminal) and a link is followed to what it names.
content readRegular(const std::string& path, std::uintmax_t limit);

// "path: reason": the message the player sees for a file that was not read.
std::string describe(const std::string& path, const content& file);

// Writes `bytes` to a new file in `folder`, named `base` or, when that name is taken by anything
// (a file, a folder, a link), `base` followed by a number. The file is created exclusively, never
// through a link, and flushed to the disk before this returns. Its path goes to `written`; false
// with `error` set when no such file could be made and filled (a half-written one is removed).
bool writeNew(const std::filesystem::path& folder, const std::string& base,
              const std::string& bytes, std::filesystem::path& written, std::string& error);

// Replaces the file at `path` with `bytes` in one rename: a reader sees the old file or the new
// one whole, never a part. False with `error` set when it could not.
bool replace(const std::string& path, const std::string& bytes, std::string& error);

// Flushes a folder's entries to the disk, so that a rename in it survives a power cut. Does
// nothing where the system has no such call.
void syncFolder(const std::filesystem::path& folder);

} // namespace safeFile
