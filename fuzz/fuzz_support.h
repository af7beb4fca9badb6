#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// The bytes of one input written to a file of this process's own, for readers that take a path.
// The folder is TMPDIR's, so that a run can keep its files in memory.
inline std::string writeInput(const char* name, const std::uint8_t* data, std::size_t size) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("lumenhall-fuzz-" + std::to_string(getpid()) + "-" + name))
                                 .string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
