#include "art.h"

#include <algorithm>

float lit(vec2 normal, float ambient) {
    float d = std::max(0.f, dot(normal, pal::light));
    return ambient + (1 - ambient) * d;
}

rgba ramp(const std::vector<rgba>& stops, float t) {
    t = clamp01(t) * (stops.size() - 1);
    size_t i = std::min(static_cast<size_t>(t), stops.size() - 2);
    return mix(stops[i], stops[i + 1], t - i);
}

rgba wallStone(int x, int y, int period, uint32_t seed) {
    // Bricks 16 wide and 8 high, every other row shifted by half a brick.
    const int brickW = 16, rowH = 8;
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    int row = y / rowH, yin = y % rowH;
    int shifted = x + (row % 2 ? brickW / 2 : 0);
    int col = (shifted / brickW) % (period / brickW), xin = shifted % brickW;
    if (xin == 0 || yin == 0)
        return mix(pal::ink, pal::stone0, 0.6f + 0.4f * hashf(x, y, seed + 7));
    float tone = hashf(col, row, seed);
    rgba base = ramp({pal::stone1, pal::stone2, pal::stone3}, 0.35f + 0.4f * tone);
    float grain = fbm(x / 4.f, y / 4.f, 3, seed + 3, period / 4);
    base = shade(base, 0.82f + 0.36f * grain);
    if (hashf(x, y, seed + 11) > 0.93f)
        base = shade(base, 0.8f);
    // Light from the upper left: lit top and left edges, shaded bottom and right edges.
    if (yin == 1 || xin == 1)
        base = mix(base, pal::stone4, yin == 1 && xin == 1 ? 0.8f : 0.55f);
    else if (yin == rowH - 1 || xin == brickW - 1)
        base = mix(base, pal::stone0, 0.55f);
    return base;
}

void stoneSlab(canvas& c, area box, float corner, uint32_t seed) {
    vec2 centre{(box.x0 + box.x1) / 2.f, (box.y0 + box.y1) / 2.f};
    vec2 half{(box.x1 - box.x0) / 2.f, (box.y1 - box.y0) / 2.f};
    auto sdf = [=](vec2 p) { return sdBox(p, centre, half, corner); };
    fill(c, box, sdf, [&](vec2 p) {
        float d = -sdf(p); // depth inside the slab, pixels
        if (d < 1)
            return pal::ink;
        float grain = fbm(p.x / 5, p.y / 5, 3, seed, 0);
        rgba face = shade(mix(pal::stone2, pal::stone3, grain), 0.9f + 0.2f * grain);
        if (d < 3) {
            // Bevel: which edge is nearest decides whether it faces the light.
            float gx = sdf({p.x + 0.5f, p.y}) - sdf({p.x - 0.5f, p.y});
            float gy = sdf({p.x, p.y + 0.5f}) - sdf({p.x, p.y - 0.5f});
            vec2 n{gx, gy};
            float l = length(n);
            if (l > 0)
                n = n * (1 / l);
            float k = dot(n, pal::light);
            face = k > 0.2f ? mix(face, pal::stone5, 0.6f * k) : mix(face, pal::stone0, -0.7f * k);
        }
        return face;
    });
}

void addLight(canvas& c, vec2 at, float radius, rgba colour, float strength) {
    area box{int(at.x - radius) - 1, int(at.y - radius) - 1, int(at.x + radius) + 2,
             int(at.y + radius) + 2};
    for (int y = std::max(0, box.y0); y < std::min(c.h, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(c.w, box.x1); ++x) {
            float d = length(vec2{x + 0.5f, y + 0.5f} - at) / radius;
            if (d >= 1)
                continue;
            float k = (1 - d) * (1 - d) * strength;
            c.put(x, y, colour, k, blend::add);
        }
}

rgba metalAcross(float t) {
    // Highlight a third of the way across, from the left: the light is on the upper left.
    return ramp({pal::stone2, pal::stone5, pal::stone6, pal::stone4, pal::stone3, pal::stone1},
                clamp01(t));
}

float ditherThreshold(int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[((y % 4) + 4) % 4][((x % 4) + 4) % 4] + 0.5f) / 16;
}

int ditheredBand(float f, int count, int x, int y) {
    f = std::clamp(f, 0.f, count - 0.001f);
    int band = int(f);
    // The last 30 % of each band steps into the next one.
    if (band < count - 1 && (f - band - 0.7f) / 0.3f > ditherThreshold(x, y))
        ++band;
    return band;
}

void pixelStyle(canvas& c, bool outlined, bool sky) {
    const float spread = 0.09f; // how far apart two palette colours may be and still dither
    // The palette and the halfway tones of its sky and stone ramps, so that wide gradients such
    // as a sunset step through their own hues instead of jumping to a neighbouring ramp.
    static const std::vector<rgba> colours = [] {
        std::vector<rgba> all = pal::all;
        const std::vector<std::vector<rgba>> ramps = {
            {pal::dusk0, pal::dusk1, pal::dusk2, pal::dawn, pal::gold, pal::glow, pal::cream},
            {pal::stone0, pal::stone1, pal::stone2, pal::stone3, pal::stone4, pal::stone5,
             pal::stone6},
            {pal::dusk2, pal::stone5}};
        for (const std::vector<rgba>& r : ramps)
            for (size_t i = 0; i + 1 < r.size(); ++i)
                all.push_back(mix(r[i], r[i + 1], 0.5f));
        return all;
    }();
    // A sky has no machine or leaf colours in it: a pale halo must not dither into them.
    static const std::vector<rgba> skyColours = [] {
        std::vector<rgba> kept;
        for (const rgba& c : colours) {
            const bool greenish = c.g > c.r + 0.05f && c.g > c.b;
            const bool machine = c.b > c.r + 0.3f && c.g > c.r + 0.1f;
            if (!greenish && !machine)
                kept.push_back(c);
        }
        kept.push_back(pal::moss0); // the dark treeline
        kept.push_back(pal::moss1);
        return kept;
    }();
    const std::vector<rgba>& candidates = sky ? skyColours : colours;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            rgba& p = c.at(x, y);
            const float threshold = ditherThreshold(x, y);
            if (p.a < threshold) {
                p = pal::clear;
                continue;
            }
            const float offset = (threshold - 0.5f) * spread;
            const rgba wanted{p.r + offset, p.g + offset, p.b + offset, 1};
            float best = 1e9f;
            rgba chosen = pal::ink;
            for (const rgba& candidate : candidates) {
                // Green weighs most, as the eye does, but not so much that hues trade places.
                const float dr = candidate.r - wanted.r, dg = candidate.g - wanted.g,
                            db = candidate.b - wanted.b;
                const float d = 0.3f * dr * dr + 0.45f * dg * dg + 0.25f * db * db;
                if (d < best)
                    best = d, chosen = candidate;
            }
            p = chosen;
        }
    if (outlined)
        outline(c, pal::ink);
}
