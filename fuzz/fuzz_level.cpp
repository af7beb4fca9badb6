// A level file through the real loader, then a few frames of step and draw with keys held.
// Run from a game folder under a display: the walls and sprites need their textures.
#include "fuzz_support.h"
#include "level/level.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "shell/window.h"

namespace {
input::scriptedSource script;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    initRessource();
    createWindow(sf::Style::Close);
    input::setSource(&script);
    pacing::setEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeInput("level", data, size);
    level lvl;
    lvl.loadFromFile(path);
    // The last byte picks the keys, so that runs, jumps and switches all get explored.
    const int keys = size > 0 ? data[size - 1] : 0;
    for (int f = 0; f < 4; ++f) {
        input::scriptedFrame frame;
        if (keys & 1)
            frame.held.insert(sf::Keyboard::Right);
        if (keys & 2)
            frame.held.insert(sf::Keyboard::Left);
        if (keys & 4)
            frame.held.insert(sf::Keyboard::Up);
        if ((keys & 8) && f == 1)
            frame.held.insert(sf::Keyboard::Space);
        script.push(frame);
        lvl.step();
        lvl.draw();
    }
    screen.setView(screen.getDefaultView());
    return 0;
}
