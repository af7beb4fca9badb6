#pragma once

#include <vector>

class backgroundMusic;
class level;
namespace sf {
class Sound;
class Texture;
} // namespace sf

// Every sound of the level that plays now: the one-shot sounds and the arcs' hum.
std::vector<sf::Sound*> playingSounds(level& current);
// A still picture of the level, darkened, in the picture's view: the ground of every pause.
void drawDimmed(const sf::Texture& picture);

// Holds the game while its window is in the background: the level neither steps nor sounds, the
// music goes on quietly, and the frame just drawn shows dimmed under a pause sign. Call it after
// the level drew its frame and before that frame is shown. Returns when the focus is back, with
// that frame drawn again undimmed, or when the window is closed: then false.
bool waitForFocus(level& current, backgroundMusic& music);
