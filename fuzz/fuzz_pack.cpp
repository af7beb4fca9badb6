// A level pack sent by someone else: its `pack` file, then after a zero byte its LevelList, read
// as the level screen reads a pack; the same bytes as the campaign's chapters file.
#include "fuzz_support.h"
#include "level/packs.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {
std::filesystem::path folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = std::filesystem::temp_directory_path() /
             ("lumenhall-fuzz-pack-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "levels" / "friend");
    std::filesystem::current_path(folder);
    std::ofstream("levels/friend/One") << "v 0 0 640 480\nh 100 100\ne 300 400 60 48\n";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = std::min(bytes.find('\0'), bytes.size());
    std::ofstream("levels/friend/pack", std::ios::binary | std::ios::trunc)
        << bytes.substr(0, zero);
    std::ofstream("levels/friend/LevelList", std::ios::binary | std::ios::trunc)
        << bytes.substr(std::min(zero + 1, bytes.size()));
    for (const levelPack& pack : listPacks("levels")) {
        for (const std::string& level : pack.levels)
            if (pack.id != mainPackId && !packLevelNameProblem(level).empty())
                std::abort(); // a name that leaves the pack's folder was kept
        for (int language = 0; language < packLanguages; ++language)
            pack.title(language);
    }
    const std::string chapters = writeInput("chapters", data, size);
    const std::vector<std::string> levels = {"One", "Two", "Three"};
    std::size_t covered = 0;
    for (const packChapter& c : readChapters(chapters, levels)) {
        if (c.first != covered)
            std::abort(); // chapters must follow each other without gap or overlap
        covered += c.count;
    }
    if (covered != levels.size())
        std::abort();
    return 0;
}
