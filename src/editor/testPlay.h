#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

// Plays the level of `text` (the editor's document, as its file would read) in the game's
// window with the game's frame, until Escape brings the player back. R or the last hero's death
// starts it again from the text. F6 starts recording: the level starts again, and the attempt
// that reaches the exit is kept as the level's solution, `runs/<name>.txt` beside the level file
// `path`. Returns false when the window was closed.
bool testPlay(sf::RenderWindow& window, const std::string& text, const std::string& path);

// Where test play keeps the solution of the level file at `path`.
std::string solutionPath(const std::string& path);
