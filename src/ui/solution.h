#pragma once

#include <string>

class backgroundMusic;
namespace sf {
class RenderWindow;
} // namespace sf

enum class solutionEnd { reachedExit, stopped, closed, unreadable };

// The run recorded for a level, in the game's own folder: "runs/<level>.txt".
std::string solutionRunPath(const std::string& levelName);
// Whether the level has a run the game can play.
bool hasSolution(const std::string& levelName);

// Plays the level afresh from its recorded run in the window, under a "Solution" banner: the
// player's own key bindings play no part. Escape (the gamepad's Start) stops it; the window's
// close button ends it as `closed`. It ends by itself a second after the exit is reached or the
// run is spent.
solutionEnd showSolution(sf::RenderWindow& window, const std::string& levelPath,
                         const std::string& runPath, backgroundMusic& music);
