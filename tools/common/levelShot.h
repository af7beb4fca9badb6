#pragma once

#include <SFML/Graphics/Image.hpp>

class level;

// The whole playing area of a level (its view bounds, at least one window), drawn with the
// level's own drawing one window at a time and pieced together. The level and the window's view
// are left as they were.
sf::Image drawWholeLevel(const level& lvl);
