#pragma once

#include <vector>

class level;
namespace sf {
class RenderTarget;
class Sound;
class Texture;
} // namespace sf

// What every pause stands on: the level's sounds held and its last frame dimmed.

// Every sound of the level that plays now: the one-shot sounds and the arcs' hum.
std::vector<sf::Sound*> playingSounds(level& current);
// A still picture of the level, darkened, in the picture's view of `target`.
void drawDimmed(sf::RenderTarget& target, const sf::Texture& picture);
