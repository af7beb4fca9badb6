#pragma once

// A small float raster: straight-alpha RGBA pixels, signed-distance shapes, periodic noise, blur.
// Everything is deterministic: no rand(), no time, no threads.

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct rgba {
    float r = 0, g = 0, b = 0, a = 0; // 0..1, straight (not premultiplied) alpha
};

rgba rgb8(int r, int g, int b, int a = 255);
rgba mix(rgba x, rgba y, float t);
rgba withAlpha(rgba c, float a);
// Multiplies the colour channels only.
rgba shade(rgba c, float k);

struct vec2 {
    float x = 0, y = 0;
};
inline vec2 operator+(vec2 a, vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline vec2 operator-(vec2 a, vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline vec2 operator*(vec2 a, float k) {
    return {a.x * k, a.y * k};
}
inline float dot(vec2 a, vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float length(vec2 a) {
    return std::sqrt(dot(a, a));
}

float clamp01(float v);
float smoothstep(float e0, float e1, float v);
float lerp(float a, float b, float t);

enum class blend { over, add, replace };

class canvas {
  public:
    canvas() = default;
    canvas(int width, int height, rgba fill = {});

    int w = 0, h = 0;
    std::vector<rgba> px;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    rgba& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    rgba get(int x, int y) const; // transparent outside
    rgba getWrap(int x, int y) const;

    // Puts colour c with the given coverage at one pixel, ignoring pixels outside.
    void put(int x, int y, rgba c, float coverage = 1, blend mode = blend::over);
    // Composites another canvas with its top-left corner at (x, y).
    void draw(const canvas& src, int x, int y, blend mode = blend::over, float opacity = 1);
};

// Shapes are signed distances in pixels (negative inside), sampled at pixel centres; the edge is
// antialiased over one pixel. The paint function gives the colour at a pixel centre.
using sdfFn = std::function<float(vec2)>;
using paintFn = std::function<rgba(vec2)>;
struct area {
    int x0, y0, x1, y1; // x1 and y1 excluded
};
// Limited to a rectangle, for shapes much smaller than the canvas.
void fill(canvas& c, area box, const sdfFn& sdf, const paintFn& paint, blend mode = blend::over);
void fill(canvas& c, area box, const sdfFn& sdf, rgba colour, blend mode = blend::over);
void fill(canvas& c, const sdfFn& sdf, const paintFn& paint, blend mode = blend::over);
void fill(canvas& c, const sdfFn& sdf, rgba colour, blend mode = blend::over);
// Runs paint over every pixel, compositing with the given mode.
void paintAll(canvas& c, const paintFn& paint, blend mode = blend::over);

float sdCircle(vec2 p, vec2 centre, float radius);
float sdEllipse(vec2 p, vec2 centre, vec2 radii);
float sdBox(vec2 p, vec2 centre, vec2 half, float corner = 0);
float sdSegment(vec2 p, vec2 a, vec2 b, float radius);
float sdPolygon(vec2 p, const std::vector<vec2>& pts);
// A ring of the given radius and half thickness, limited to the angles [a0, a1] (radians, y down).
float sdArc(vec2 p, vec2 centre, float radius, float halfWidth, float a0, float a1);
// Quadratic Bezier stroke, sampled as a polyline.
float sdCurve(vec2 p, vec2 a, vec2 ctrl, vec2 b, float r0, float r1);

// Integer hash noise: the same arguments always give the same value.
uint32_t hash3(int x, int y, uint32_t seed);
float hashf(int x, int y, uint32_t seed); // 0..1
// Smooth value noise in 0..1. A positive period makes it repeat every `period` lattice cells
// (`periodY` vertically when given).
float noise(float x, float y, uint32_t seed, int period = 0, int periodY = -1);
// Sum of octaves, 0..1. With a period, octave k repeats every period * 2^k cells, so the sum
// repeats every `period` units of the first octave.
float fbm(float x, float y, int octaves, uint32_t seed, int period = 0, int periodY = -1);

// Separable box blur, three passes (close to a Gaussian), optionally wrapping around the edges.
std::vector<float> blurred(const std::vector<float>& v, int w, int h, int radius, bool wrap);
std::vector<float> alphaOf(const canvas& c);
// A soft halo of colour under the shape (normal images) made from the blurred alpha.
void addGlowUnder(canvas& c, rgba colour, int radius, float strength);
// A soft shadow towards the lower right, cast by light from the upper left.
void addShadowUnder(canvas& c, int dx, int dy, int radius, float strength);
// A one-pixel outline around everything whose alpha exceeds half.
void outline(canvas& c, rgba colour);

// Copies colour into fully transparent pixels from their neighbours, so that smooth scaling
// does not pull dark fringes from invisible pixels.
void bleed(canvas& c);

canvas fromGrid(const std::vector<std::string>& rows, const std::map<char, rgba>& palette);
canvas mirrored(const canvas& c);
canvas scaledNearest(const canvas& c, int factor);
canvas resized(const canvas& c, int w, int h); // box-filtered down, bilinear up

bool save(const canvas& c, const std::string& path);
bool loadImage(canvas& c, const std::string& path);
