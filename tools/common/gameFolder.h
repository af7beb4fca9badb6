#pragma once

#include "shell/platform.h"

#include <filesystem>
#include <iostream>
#include <string>

// The level tools read pictures, sounds and texts from the game folder, as the game does, while
// the files an author names on the command line are relative to where the author stands.
namespace gameFolder {

// `path` made absolute against the current directory; "" stays "".
inline std::string absolute(const std::string& path) {
    return path.empty() ? path : std::filesystem::absolute(path).string();
}

// Makes the game folder built beside the tool the working directory. False when it is missing.
inline bool enter() {
    std::error_code error;
    std::filesystem::current_path(LUMENHALL_GAME_DIR, error);
    return !error;
}

// Pictures need a display: without one, a tool says so and how to get one, instead of aborting
// deep in the media library. False when there is none.
inline bool displayFor(const char* tool) {
    if (platform::hasDisplay())
        return true;
    std::cerr << tool << " needs a graphical display (without one, run it under xvfb-run -a)\n";
    return false;
}

} // namespace gameFolder
