#ifdef _WIN32

#include "shell/platform.h"

#include <fstream>

namespace platform {

std::string fontFile() {
    // The game folder carries its font on Windows, where fontconfig does not exist.
    for (const char* candidate : {"img/DejaVuSans.ttf", "C:/Windows/Fonts/DejaVuSans.ttf",
                                  "C:/Windows/Fonts/arial.ttf"}) {
        if (std::ifstream(candidate).good())
            return candidate;
    }
    return std::string();
}

void setProcessLocale() {}

} // namespace platform

#endif
