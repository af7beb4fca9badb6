#include "level/level.h"

bool spacepressed = false;

namespace {
// The camera's rectangle before a "v" record sets its size.
const sf::FloatRect initialView(0, 0, 1000, 1000);
} // namespace

level::level() : view(initialView) {}
