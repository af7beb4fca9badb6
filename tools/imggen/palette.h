#pragma once

// The one palette of the game. Every picture takes its colours from here, so that a wall, a
// sprite and a title screen look like parts of one world: cool blue-grey stone in the dark,
// warm amber light, cyan for machines, green for living things, brown for the great tree.

#include "canvas.h"

#include <vector>

namespace pal {

inline const rgba clear{0, 0, 0, 0};
inline const rgba black = rgb8(0, 0, 0);
inline const rgba white = rgb8(255, 255, 255);

// Outlines and the darkest shadows.
inline const rgba ink = rgb8(14, 12, 22);

// Stone, from the deepest shadow to the lit edge.
inline const rgba stone0 = rgb8(24, 25, 39);
inline const rgba stone1 = rgb8(38, 40, 60);
inline const rgba stone2 = rgb8(58, 62, 88);
inline const rgba stone3 = rgb8(84, 90, 120);
inline const rgba stone4 = rgb8(118, 126, 158);
inline const rgba stone5 = rgb8(164, 171, 200);
inline const rgba stone6 = rgb8(208, 212, 230);

// Light: the glow of the hall.
inline const rgba ember = rgb8(134, 50, 20);
inline const rgba amber = rgb8(226, 132, 40);
inline const rgba gold = rgb8(248, 192, 86);
inline const rgba glow = rgb8(255, 232, 164);
inline const rgba cream = rgb8(255, 247, 224);

// Machines and magic.
inline const rgba deepBlue = rgb8(22, 40, 96);
inline const rgba blue = rgb8(44, 94, 200);
inline const rgba cyan = rgb8(72, 176, 228);
inline const rgba ice = rgb8(176, 232, 255);

// Danger.
inline const rgba wine = rgb8(84, 18, 34);
inline const rgba red = rgb8(196, 44, 52);
inline const rgba rose = rgb8(255, 110, 104);

// Living things.
inline const rgba moss0 = rgb8(22, 44, 34);
inline const rgba moss1 = rgb8(36, 74, 48);
inline const rgba moss2 = rgb8(62, 118, 66);
inline const rgba moss3 = rgb8(112, 168, 84);
inline const rgba leaf = rgb8(178, 214, 112);

// Wood and bark.
inline const rgba bark0 = rgb8(30, 20, 18);
inline const rgba bark1 = rgb8(54, 34, 26);
inline const rgba bark2 = rgb8(86, 56, 38);
inline const rgba bark3 = rgb8(124, 84, 52);
inline const rgba bark4 = rgb8(168, 120, 74);

// Sky of the last scene.
inline const rgba dusk0 = rgb8(16, 18, 44);
inline const rgba dusk1 = rgb8(48, 40, 96);
inline const rgba dusk2 = rgb8(148, 84, 122);
inline const rgba dawn = rgb8(250, 170, 110);

// Every opaque colour above, for pictures snapped to the palette.
inline const std::vector<rgba> all = {
    ink,   stone0,   stone1, stone2, stone3, stone4, stone5, stone6, ember, amber, gold,  glow,
    cream, deepBlue, blue,   cyan,   ice,    wine,   red,    rose,   moss0, moss1, moss2, moss3,
    leaf,  bark0,    bark1,  bark2,  bark3,  bark4,  dusk0,  dusk1,  dusk2, dawn,  black, white};

// Light comes from the upper left everywhere (y grows downward).
inline const vec2 light{-0.7071f, -0.7071f};

} // namespace pal

// Lambert-like factor for a surface normal (in image coordinates), 0 facing away, 1 facing the
// light; `ambient` is the floor.
float lit(vec2 normal, float ambient = 0.35f);
// A colour ramp across the given stops, t in 0..1.
rgba ramp(const std::vector<rgba>& stops, float t);
