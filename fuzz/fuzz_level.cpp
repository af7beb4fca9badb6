// A level file through the real loader, then a few frames of step with keys held, text boxes
// turning their pages. Without a display it draws nothing; run with LUMENHALL_FUZZ_DRAW set, from
// a game folder under a display, every frame is drawn too.
#include "fuzz_support.h"
#include "level/level.h"
#include "level/parsing.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"

#include <sanitizer/lsan_interface.h>
#include <cstdlib>
#include <set>

namespace {

// A player who holds the keys of the frame and clicks once in every frame: the click means
// nothing to the level, and it turns the pages of a text box, which waits for one.
class clickingPlayer : public input::source {
  public:
    std::set<sf::Keyboard::Key> held;

    bool pollEvent(sf::Event& event) override {
        clicked = !clicked;
        if (clicked)
            event = input::mouseButtonPressed(0, 0);
        return clicked;
    }
    bool isKeyDown(sf::Keyboard::Key key) const override { return held.count(key) != 0; }
    sf::Vector2i mousePosition() const override { return {0, 0}; }
    bool hasFocus() const override { return true; }

  private:
    bool clicked = false; // the frame's click was delivered; the next poll ends the frame
};

clickingPlayer player;
bool drawing = false;

// Bits of `keys`: Right, Left, Up, Space (pressed in the second frame only).
void play(const std::string& path, int keys) {
    level lvl;
    lvl.loadFromFile(path);
    for (int f = 0; f < 4; ++f) {
        player.held.clear();
        if (keys & 1)
            player.held.insert(sf::Keyboard::Right);
        if (keys & 2)
            player.held.insert(sf::Keyboard::Left);
        if (keys & 4)
            player.held.insert(sf::Keyboard::Up);
        if ((keys & 8) && f == 1)
            player.held.insert(sf::Keyboard::Space);
        lvl.step();
        if (drawing)
            lvl.draw(registry().screen);
        openTextpopups(lvl, nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    input::setSource(&player);
    pacing::setEnabled(false);
    // The graphics driver compiles its shaders on first use and keeps them where the leak checker
    // does not look: every shipped level is played once before fuzzing, with leak tracking off.
    __lsan_disable();
    drawing = std::getenv("LUMENHALL_FUZZ_DRAW") != nullptr;
    if (drawing) {
        initRessource();
        // A small window: the same drawing calls at a fraction of the pixels.
        registry().screen.create(sf::VideoMode(80, 60), "Lumenhall", sf::Style::None);
        display::usePictureView();
    }
    for (const std::string& path : levelListLoader())
        play(path, 1 | 4 | 8);
    __lsan_enable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last byte picks the keys, so that runs, jumps and switches all get explored.
    play(writeInput("level", data, size), size > 0 ? data[size - 1] : 0);
    if (drawing)
        registry().screen.setView(registry().screen.getDefaultView());
    return 0;
}
