/*
 * Implements a float RGBA raster with straight alpha. The canvas composites one pixel at a time
 * through put, and every drawing helper goes through it: draw, fill, paintAll, the glow and shadow
 * layers, and outline's corner pixels. Fill turns a signed distance into one-pixel antialiased
 * coverage, so shapes, hashed value noise and fbm are plain functions that callers combine inside
 * sdf and paint lambdas. Post-passes such as glow, shadow, outline and bleed build a new layer or
 * copy and then replace the canvas. The resampling and file functions convert to and from SFML
 * images at 8 bits per channel.
 */
#include "canvas.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <stdexcept>

// Channels are divided by 255 without clamping, so 128 gives about 0.502; out-of-range values are
// only clamped when saved.
rgba rgb8(int r, int g, int b, int a) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

rgba mix(rgba x, rgba y, float t) {
    return {lerp(x.r, y.r, t), lerp(x.g, y.g, t), lerp(x.b, y.b, t), lerp(x.a, y.a, t)};
}

rgba withAlpha(rgba c, float a) {
    return {c.r, c.g, c.b, a};
}

// A k above 1 can push channels past 1; they stay that way until toByte clamps them on save.
rgba shade(rgba c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// The Hermite curve gives 0 at e0, 1 at e1 and 0.5 halfway, with zero slope at both ends.
float smoothstep(float e0, float e1, float v) {
    float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Pixels are stored row-major, w*h of them; the product is taken in size_t so that large sizes do
// not overflow int.
canvas::canvas(int width, int height, rgba fillColour)
    : w(width), h(height), px(static_cast<size_t>(width) * height, fillColour) {}

rgba canvas::get(int x, int y) const {
    if (!inside(x, y))
        return {};
    return px[static_cast<size_t>(y) * w + x];
}

// The double modulo maps negative coordinates into range: with w = 16, x = -1 gives -1 % 16 = -1,
// then 15.
rgba canvas::getWrap(int x, int y) const {
    x = ((x % w) + w) % w;
    y = ((y % h) + h) % h;
    return px[static_cast<size_t>(y) * w + x];
}

// For over and add, coverage scales the source alpha. Replace instead moves the pixel toward c by
// coverage, ignoring c's alpha as a weight.
void canvas::put(int x, int y, rgba c, float coverage, blend mode) {
    if (!inside(x, y) || coverage <= 0)
        return;
    rgba& d = at(x, y);
    float sa = clamp01(c.a * coverage);
    switch (mode) {
    case blend::replace:
        // Coverage 1 copies c exactly, including its alpha; 0.5 averages all four channels.
        d = mix(d, c, clamp01(coverage));
        break;
    case blend::over: {
        // This is straight-alpha "over": each colour is weighted by its share of the result alpha
        // and divided by oa. For example, an opaque source at coverage 0.5 over an opaque pixel
        // gives sa = 0.5, oa = 1 and k = 0.5, so the colour lands halfway.
        float oa = sa + d.a * (1 - sa);
        if (oa <= 0) {
            // Both alphas are zero here, so the source colour is kept at zero alpha instead of
            // dividing by zero.
            d = {c.r, c.g, c.b, 0};
            break;
        }
        float k = d.a * (1 - sa);
        d = {(c.r * sa + d.r * k) / oa, (c.g * sa + d.g * k) / oa, (c.b * sa + d.b * k) / oa, oa};
        break;
    }
    case blend::add: {
        // In premultiplied terms, so that light added to a transparent pixel keeps its colour.
        float oa = std::min(1.f, d.a + sa);
        if (oa <= 0)
            break;
        d = {std::min(1.f, (d.r * d.a + c.r * sa) / oa), std::min(1.f, (d.g * d.a + c.g * sa) / oa),
             std::min(1.f, (d.b * d.a + c.b * sa) / oa), oa};
        break;
    }
    }
}

void canvas::draw(const canvas& src, int x, int y, blend mode, float opacity) {
    // Opacity becomes the coverage of every source pixel. Destination pixels off the canvas are
    // dropped by put.
    for (int j = 0; j < src.h; ++j)
        for (int i = 0; i < src.w; ++i)
            put(x + i, y + j, src.px[static_cast<size_t>(j) * src.w + i], opacity, mode);
}

// Coverage is 0.5 minus the distance, clamped to 0..1: a distance of -0.5 or less is fully
// covered, 0 is half covered, and +0.5 or more is skipped.
void fill(canvas& c, area box, const sdfFn& sdf, const paintFn& paint, blend mode) {
    // Blocks far outside the shape are skipped after one sample at their centre. The margin
    // allows for distances that change up to three times faster than true ones (wobbly edges).
    const int block = 4;
    // The half diagonal of a 4-pixel block is about 2.83; tripled that is 8.49, plus 1 gives about
    // 9.49. A centre farther than that cannot have any pixel within half a pixel of the edge.
    const float skipBeyond = 3 * 0.5f * 1.4143f * block + 1;
    // The box is clipped to the canvas, so callers may pass boxes that extend past it.
    int x0 = std::max(0, box.x0), x1 = std::min(c.w, box.x1);
    int y0 = std::max(0, box.y0), y1 = std::min(c.h, box.y1);
    for (int by = y0; by < y1; by += block)
        for (int bx = x0; bx < x1; bx += block) {
            // Blocks at the right and bottom edges shrink, so the skip test samples the centre of
            // the pixels actually covered.
            int ex = std::min(bx + block, x1), ey = std::min(by + block, y1);
            // Distances are sampled at pixel centres, matching the per-pixel samples below.
            if (sdf({(bx + ex) / 2.f, (by + ey) / 2.f}) > skipBeyond)
                continue;
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    vec2 p{x + 0.5f, y + 0.5f};
                    float cover = clamp01(0.5f - sdf(p));
                    if (cover > 0)
                        c.put(x, y, paint(p), cover, mode);
                }
        }
}

void fill(canvas& c, const sdfFn& sdf, const paintFn& paint, blend mode) {
    fill(c, area{0, 0, c.w, c.h}, sdf, paint, mode);
}

void fill(canvas& c, area box, const sdfFn& sdf, rgba colour, blend mode) {
    // The constant colour is wrapped in a paint lambda that ignores the position.
    fill(
        c, box, sdf, [colour](vec2) { return colour; }, mode);
}

void fill(canvas& c, const sdfFn& sdf, rgba colour, blend mode) {
    fill(
        c, sdf, [colour](vec2) { return colour; }, mode);
}

void paintAll(canvas& c, const paintFn& paint, blend mode) {
    // Each pixel is painted at full coverage, sampled at its centre.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            c.put(x, y, paint({x + 0.5f, y + 0.5f}), 1, mode);
}

float sdCircle(vec2 p, vec2 centre, float radius) {
    return length(p - centre) - radius;
}

// This is an approximation: it is exact on the outline, but scaled by the smaller radius. With
// radii (4, 2) and a point 6 along x, k = 1.5 gives 1, where the true distance is 2.
float sdEllipse(vec2 p, vec2 centre, vec2 radii) {
    vec2 q = p - centre;
    float k = std::sqrt((q.x * q.x) / (radii.x * radii.x) + (q.y * q.y) / (radii.y * radii.y));
    return (k - 1) * std::min(radii.x, radii.y);
}

float sdBox(vec2 p, vec2 centre, vec2 half, float corner) {
    // The box is shrunk by corner and the corner is added back as a rounding radius. With half (5,
    // 5), corner 0 and p 7 right of centre, q = (2, -5), so the distance is 2.
    vec2 q{std::fabs(p.x - centre.x) - half.x + corner,
           std::fabs(p.y - centre.y) - half.y + corner};
    vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.f) - corner;
}

float sdSegment(vec2 p, vec2 a, vec2 b, float radius) {
    vec2 pa = p - a, ba = b - a;
    float len2 = dot(ba, ba);
    // The projection is clamped to the segment ends; a zero-length segment becomes a circle round
    // a.
    float t = len2 > 0 ? clamp01(dot(pa, ba) / len2) : 0;
    return length(pa - ba * t) - radius;
}

// v must hold at least one vertex, because v[0] is read first. The result is the minimum squared
// distance to any edge, with its sign set by a crossing test.
float sdPolygon(vec2 p, const std::vector<vec2>& v) {
    float d = dot(p - v[0], p - v[0]);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        vec2 e = v[j] - v[i], w = p - v[i];
        vec2 b = w - e * clamp01(dot(w, e) / dot(e, e));
        d = std::min(d, dot(b, b));
        // The sign flips each time an edge crosses the horizontal line through p on the side c3
        // checks, so an odd count leaves p inside and the result negative.
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
            s = -s;
    }
    return s * std::sqrt(d);
}

float sdArc(vec2 p, vec2 centre, float radius, float halfWidth, float a0, float a1) {
    vec2 q = p - centre;
    float a = std::atan2(q.y, q.x);
    const float twoPi = 6.2831853f;
    float span = a1 - a0;
    // rel is the angle from a0 in 0..2π; adding 4·2π keeps the fmod argument positive. Worked
    // case: with a0 = 0, a1 = π/2 and a point at angle -0.1, rel is 2π - 0.1, so the end caps are
    // used.
    float rel = std::fmod(a - a0 + 4 * twoPi, twoPi);
    if (rel <= span)
        return std::fabs(length(q) - radius) - halfWidth;
    vec2 e0 = centre + vec2{std::cos(a0), std::sin(a0)} * radius;
    vec2 e1 = centre + vec2{std::cos(a1), std::sin(a1)} * radius;
    // Outside the span, the distance is to the nearer endpoint on the ring, which rounds the ends.
    return std::min(length(p - e0), length(p - e1)) - halfWidth;
}

float sdCurve(vec2 p, vec2 a, vec2 ctrl, vec2 b, float r0, float r1) {
    // The curve is cut into 24 chords. Each chord's radius is taken at its middle parameter, so
    // the first uses t = 0.5/24, and the stroke is their union by min.
    const int steps = 24;
    float best = 1e9f;
    vec2 prev = a;
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / steps;
        float u = 1 - t;
        vec2 cur = a * (u * u) + ctrl * (2 * u * t) + b * (t * t);
        float r = lerp(r0, r1, (i - 0.5f) / steps);
        best = std::min(best, sdSegment(p, prev, cur, r));
        prev = cur;
    }
    return best;
}

uint32_t hash3(int x, int y, uint32_t seed) {
    // Unsigned multiplication wraps by definition, and the xor-shift and multiply rounds spread
    // each input bit across the result.
    uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    h *= 0x27d4eb2du;
    h ^= h >> 16;
    return h;
}

float hashf(int x, int y, uint32_t seed) {
    // The low 24 bits divided by 2^24 give values in [0, 1), each exactly representable as a
    // float.
    return (hash3(x, y, seed) & 0xffffff) / 16777216.f;
}

static int wrapIndex(int i, int period) {
    // A period of zero or less means no wrapping.
    if (period <= 0)
        return i;
    return ((i % period) + period) % period;
}

float noise(float x, float y, uint32_t seed, int period, int periodY) {
    if (periodY < 0)
        periodY = period;
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    // The quintic fade 6t^5 - 15t^4 + 10t^3 has zero slope at the lattice lines, so cells join
    // smoothly. Wrapping the corner indices makes the noise tile.
    tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
    ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
    int x0 = wrapIndex(ix, period), x1 = wrapIndex(ix + 1, period);
    int y0 = wrapIndex(iy, periodY), y1 = wrapIndex(iy + 1, periodY);
    float a = hashf(x0, y0, seed), b = hashf(x1, y0, seed);
    float c = hashf(x0, y1, seed), d = hashf(x1, y1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

float fbm(float x, float y, int octaves, uint32_t seed, int period, int periodY) {
    if (periodY < 0)
        periodY = period;
    float sum = 0, amp = 0.5f, norm = 0, freq = 1;
    int p = period, q = periodY;
    for (int k = 0; k < octaves; ++k) {
        // Each octave has its own seed and doubles both frequency and period, so every octave
        // tiles after the same distance in x. Dividing by the summed amplitudes keeps the result
        // in 0..1.
        sum += amp * noise(x * freq, y * freq, seed + 101 * k, p, q);
        norm += amp;
        amp *= 0.5f;
        freq *= 2;
        p *= 2;
        q *= 2;
    }
    return sum / norm;
}

// A running sum over 2r+1 samples adds the sample entering and drops the one leaving, so the cost
// does not depend on the radius. Edges either repeat the border sample or wrap.
static void boxPass(std::vector<float>& v, int w, int h, int radius, bool horizontal, bool wrap) {
    std::vector<float> out(v.size());
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    float norm = 1.f / (2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto idx = [&](int i) {
            if (wrap)
                i = ((i % n) + n) % n;
            else
                i = std::clamp(i, 0, n - 1);
            // l picks the row or column and i the position along it.
            return horizontal ? static_cast<size_t>(l) * w + i : static_cast<size_t>(i) * w + l;
        };
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += v[idx(i)];
        for (int i = 0; i < n; ++i) {
            out[idx(i)] = sum * norm;
            sum += v[idx(i + radius + 1)] - v[idx(i - radius)];
        }
    }
    v.swap(out);
}

std::vector<float> blurred(const std::vector<float>& v, int w, int h, int radius, bool wrap) {
    std::vector<float> out = v;
    if (radius <= 0)
        return out;
    // Three horizontal and vertical pairs approximate a Gaussian. A radius of 0 or less returns an
    // unchanged copy.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(out, w, h, radius, true, wrap);
        boxPass(out, w, h, radius, false, wrap);
    }
    return out;
}

std::vector<float> alphaOf(const canvas& c) {
    std::vector<float> a(c.px.size());
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = c.px[i].a;
    return a;
}

void addGlowUnder(canvas& c, rgba colour, int radius, float strength) {
    // The halo's alpha is the blurred alpha times strength times colour.a. The original is drawn
    // over the halo, and then the result replaces c.
    std::vector<float> a = blurred(alphaOf(c), c.w, c.h, radius, false);
    canvas g(c.w, c.h);
    for (size_t i = 0; i < a.size(); ++i)
        g.px[i] = withAlpha(colour, clamp01(a[i] * strength) * colour.a);
    g.draw(c, 0, 0);
    c = g;
}

void addShadowUnder(canvas& c, int dx, int dy, int radius, float strength) {
    std::vector<float> a = blurred(alphaOf(c), c.w, c.h, radius, false);
    canvas g(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            // The shadow reads the blurred alpha at the offset (dx, dy); sources falling off the
            // canvas cast nothing.
            int sx = x - dx, sy = y - dy;
            float v = (sx >= 0 && sy >= 0 && sx < c.w && sy < c.h) ? a[sy * c.w + sx] : 0;
            g.at(x, y) = rgba{0.02f, 0.02f, 0.05f, clamp01(v * strength)};
        }
    g.draw(c, 0, 0);
    c = g;
}

void outline(canvas& c, rgba colour) {
    // It reads c and writes out, so new outline pixels do not themselves grow further outline.
    canvas out = c;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (c.get(x, y).a >= 0.5f)
                continue;
            bool edge = c.get(x - 1, y).a >= 0.5f || c.get(x + 1, y).a >= 0.5f ||
                        c.get(x, y - 1).a >= 0.5f || c.get(x, y + 1).a >= 0.5f;
            if (!edge)
                continue;
            canvas one(1, 1, colour);
            // The existing pixel is composited over the outline colour on a 1x1 canvas, so faint
            // edge colour stays on top.
            one.put(0, 0, c.get(x, y));
            out.at(x, y) = one.px[0];
        }
    c = out;
}

void bleed(canvas& c) {
    // Any alpha up to half of one 8-bit step counts as empty.
    const float empty = 0.5f / 255;
    std::vector<char> known(c.px.size());
    for (size_t i = 0; i < c.px.size(); ++i)
        known[i] = c.px[i].a > empty;
    // Each pass fills one more ring, averaging up to 8 neighbours known at the pass start; after
    // four passes colour reaches four pixels out, always with alpha 0.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<char> next = known;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                size_t i = static_cast<size_t>(y) * c.w + x;
                if (known[i])
                    continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (!c.inside(nx, ny) || !known[static_cast<size_t>(ny) * c.w + nx])
                            continue;
                        rgba q = c.get(nx, ny);
                        r += q.r, g += q.g, b += q.b, ++n;
                    }
                if (n > 0) {
                    c.px[i] = {r / n, g / n, b / n, 0};
                    next[i] = 1;
                }
            }
        known.swap(next);
    }
}

canvas fromGrid(const std::vector<std::string>& rows, const std::map<char, rgba>& palette) {
    int h = static_cast<int>(rows.size());
    // The first row sets the width, and rows.at throws std::out_of_range when no rows are given.
    int w = static_cast<int>(rows.at(0).size());
    canvas c(w, h);
    for (int y = 0; y < h; ++y) {
        if (static_cast<int>(rows[y].size()) != w)
            throw std::runtime_error("pixel grid row " + std::to_string(y) +
                                     " has the wrong width");
        for (int x = 0; x < w; ++x) {
            char k = rows[y][x];
            // A '.' leaves the pixel transparent.
            if (k == '.')
                continue;
            auto it = palette.find(k);
            if (it == palette.end())
                throw std::runtime_error(std::string("pixel grid uses an unknown colour '") + k +
                                         "'");
            c.at(x, y) = it->second;
        }
    }
    return c;
}

canvas mirrored(const canvas& c) {
    canvas m(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            m.at(x, y) = c.get(c.w - 1 - x, y);
    return m;
}

canvas scaledNearest(const canvas& c, int factor) {
    canvas s(c.w * factor, c.h * factor);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            s.at(x, y) = c.get(x / factor, y / factor);
    return s;
}

canvas resized(const canvas& c, int w, int h) {
    canvas s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Shrinking averages each target's source box; growing forces x1 = x0 + 1, so one
            // source pixel is taken. For 2 to 4, x = 1 reads source 0.
            int x0 = x * c.w / w, x1 = std::max(x0 + 1, (x + 1) * c.w / w);
            int y0 = y * c.h / h, y1 = std::max(y0 + 1, (y + 1) * c.h / h);
            float r = 0, g = 0, b = 0, a = 0;
            int n = 0;
            for (int j = y0; j < y1; ++j)
                for (int i = x0; i < x1; ++i) {
                    rgba q = c.get(i, j);
                    r += q.r * q.a, g += q.g * q.a, b += q.b * q.a, a += q.a, ++n;
                }
            // Colour is alpha-weighted so transparent pixels do not darken it; alpha is the plain
            // mean.
            s.at(x, y) = a > 0 ? rgba{r / a, g / a, b / a, a / n} : rgba{};
        }
    return s;
}

static uint8_t toByte(float v) {
    // Rounds the clamped value, so 0.5 becomes 127.5 and then 128.
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255));
}

bool save(const canvas& c, const std::string& path) {
    // Bytes are packed row-major as RGBA; SFML chooses the file format and reports success.
    std::vector<uint8_t> bytes(c.px.size() * 4);
    for (size_t i = 0; i < c.px.size(); ++i) {
        bytes[4 * i] = toByte(c.px[i].r);
        bytes[4 * i + 1] = toByte(c.px[i].g);
        bytes[4 * i + 2] = toByte(c.px[i].b);
        bytes[4 * i + 3] = toByte(c.px[i].a);
    }
    sf::Image image;
    image.create(c.w, c.h, bytes.data());
    return image.saveToFile(path);
}

bool loadImage(canvas& c, const std::string& path) {
    sf::Image image;
    // On failure c is left unchanged.
    if (!image.loadFromFile(path))
        return false;
    c = canvas(image.getSize().x, image.getSize().y);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            sf::Color p = image.getPixel(x, y);
            c.at(x, y) = rgb8(p.r, p.g, p.b, p.a);
        }
    return true;
}
