// The level list, read from "lvl/LevelList" in a folder of this process's own.
#include "fuzz_support.h"
#include "level/parsing.h"

#include <cstdlib>
#include <filesystem>

// Runs once before any input: a folder named with this process's id keeps parallel fuzzing
// processes apart, and making it the working directory lets each input land at the relative
// "lvl/LevelList" the loader reads.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("lumenhall-fuzz-list-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "lvl");
    std::filesystem::current_path(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Truncating stops a shorter input from keeping the tail bytes of the previous one.
    std::ofstream("lvl/LevelList", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    for (const std::string& path : levelListLoader()) {
        // Any listed path that does not start with "lvl/" aborts, which the fuzzer reports as a
        // crash.
        if (path.compare(0, 4, "lvl/") != 0)
            std::abort();
    }
    return 0;
}
