#pragma once

#include "canvas.h"
#include "palette.h"

#include <string>
#include <vector>

// One picture of the game: its path under the game folder and how to draw it.
struct artwork {
    std::string path;
    canvas (*draw)();
};

std::vector<artwork> objectArt();
std::vector<artwork> spriteArt();
std::vector<artwork> particleArt();
std::vector<artwork> decorArt();
std::vector<artwork> screenArt();
std::vector<artwork> treeArt();

// Shared pieces.
canvas heroSprite(bool facingLeft);
// The wall stone at a pixel of a pattern that repeats every `period` pixels both ways.
rgba wallStone(int x, int y, int period, uint32_t seed);
// A stone slab with a lit upper-left bevel, for platforms, pillars and launchers.
void stoneSlab(canvas& c, area box, float corner, uint32_t seed);
// A soft additive light (black outside) of the given colour and radius at a point.
void addLight(canvas& c, vec2 at, float radius, rgba colour, float strength);
// Shading of a round metal rod seen from the side: t across its width, 0..1.
rgba metalAcross(float t);

// Living things, all lit from the upper left. `light` below 1 darkens them into the foreground
// shadow.
void branch(canvas& c, vec2 a, vec2 ctrl, vec2 b, float r0, float r1, uint32_t seed,
            float light = 1);
// A clump of leaves, one flat tone each, outlined in ink as one shape.
void leafCluster(canvas& c, vec2 centre, float radius, int count, uint32_t seed, float light = 1);
// The great tree as the sprites draw it (flat bands, ink outline): its roots on `foot`, its
// wide crown from `crownTop` down about 120 pixels, the trunk between.
void greatTreeSprite(canvas& c, vec2 foot, float crownTop);
// Bright pixels with a cross of `colour` and a dithered ring: small lights in the sprites' way.
void fireflies(canvas& c, area box, int count, uint32_t seed, rgba colour);
// Paints a shape with a hard edge: every pixel whose centre lies inside takes its colour whole.
void solid(canvas& c, area box, const sdfFn& sdf, const paintFn& paint);

// The 4 x 4 ordered dither: a pixel takes the next colour where the wanted share of it exceeds
// this threshold (0..1). The pattern repeats every 4 pixels, so tiles keep their period.
float ditherThreshold(int x, int y);
// Which of `count` flat bands a value f in 0..count falls in, the last 30 % of each band dithered
// into the next: the sprites' flat shading.
int ditheredBand(float f, int count, int x, int y);

// The sprites' look for a large painted picture: every colour snapped to the palette with an
// ordered 4 x 4 dither where it falls between two, coverage dithered to fully in or fully out,
// and, when `outlined`, a one-pixel ink outline around the shapes. Keeps a tile's period when
// its size is a multiple of 4. A `sky` leaves out the machine and leaf colours.
void pixelStyle(canvas& c, bool outlined, bool sky = false);
// A drawing passed through pixelStyle, for the art tables.
template <canvas (*draw)(), bool outlined = false, bool sky = false> canvas styled() {
    canvas c = draw();
    pixelStyle(c, outlined, sky);
    return c;
}

// The desktop icon, `size` pixels square.
canvas gameIcon(int size);
// Writes the icon at every size the desktop asks for into FOLDER/<n>x<n>/apps/lumenhall.png.
int writeIcons(const std::string& folder);
