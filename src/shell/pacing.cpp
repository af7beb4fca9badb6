#include "shell/pacing.h"

#include <SFML/System/Sleep.hpp>

namespace pacing {

namespace {
bool waiting = true;
}

void waitRestOfFrame(sf::Clock& clock, double period) {
    if (waiting) {
        // The difference is formed in double and handed over as float; a late frame gives a
        // negative time, which sleeps not at all.
        const float rest = static_cast<float>(period - clock.getElapsedTime().asSeconds());
        if (rest > 0)
            sf::sleep(sf::seconds(rest));
    }
    clock.restart();
}

void setEnabled(bool enabled) { waiting = enabled; }
bool enabled() { return waiting; }

} // namespace pacing
