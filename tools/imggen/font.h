#pragma once

#include "canvas.h"

#include <string>

// Our pixel font: capitals 7 pixels high, lower case with descenders, digits and a little
// punctuation; proportional, one empty column between glyphs. Unknown characters draw as '?'.
constexpr int fontHeight = 9; // cap height 7 plus two rows of descenders

int textWidth(const std::string& text, int scale);
// White text on a transparent canvas, each font pixel a scale x scale block, with `pad` empty
// pixels around it (room for outlines and glows).
canvas textMask(const std::string& text, int scale, int pad = 0);
// The text in one colour with a dark outline, drawn onto c with its top-left corner at (x, y).
void drawText(canvas& c, const std::string& text, int x, int y, int scale, rgba colour,
              rgba outlineColour);
