#ifdef _WIN32

#include "shell/platform.h"

#include <fstream>

namespace platform {

std::string fontFile() {
    // No fontconfig on Windows: the game folder carries its own font. The system's fonts only
    // stand in when a player has removed it.
    static const char* const candidates[] = {
        "img/DejaVuSans.ttf", "C:/Windows/Fonts/DejaVuSans.ttf", "C:/Windows/Fonts/arial.ttf"};
    for (const char* candidate : candidates) {
        if (std::ifstream(candidate).good())
            return candidate;
    }
    return std::string();
}

// The process keeps the "C" locale: the language files are decoded as UTF-8 by their reader, into
// UTF-16 here.
void setProcessLocale() {}

void reuseLargeAllocations() {}

void quietSoundLibraries() {}

bool hasDisplay() {
    return true;
}

void centreWindow(sf::Window&) {}

gameFolders findFolders() {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    return chooseFolders(std::filesystem::path(), std::filesystem::path(), nullptr, std::string(),
                         here);
}

} // namespace platform

#endif
