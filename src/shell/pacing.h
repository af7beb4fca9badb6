#pragma once

#include <SFML/System/Clock.hpp>

// Every loop ends its frame here: sleep for the rest of the period measured by `clock`, no wait
// when the frame ran late, then restart the clock so the next measurement covers only work.
namespace pacing {

constexpr double levelFramePeriod = 1.0 / 30.0;

void waitRestOfFrame(sf::Clock& clock, double period = levelFramePeriod);

// Tests switch waiting off to run thousands of scripted frames at full speed.
void setEnabled(bool enabled);
bool enabled();

} // namespace pacing
