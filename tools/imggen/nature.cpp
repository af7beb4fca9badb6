// Branches, leaves and trees, shared by the title picture and the scenery of the tree levels.

#include "art.h"

#include <algorithm>
#include <cmath>

namespace {

struct curvePoint {
    float dist; // to the centre line
    float t;    // 0..1 along the curve
    vec2 nearest;
};

curvePoint nearestOnCurve(vec2 p, vec2 a, vec2 ctrl, vec2 b) {
    const int steps = 16;
    curvePoint best{1e9f, 0, a};
    vec2 prev = a;
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / steps, u = 1 - t;
        vec2 cur = a * (u * u) + ctrl * (2 * u * t) + b * (t * t);
        vec2 seg = cur - prev;
        float len2 = dot(seg, seg);
        float k = len2 > 0 ? clamp01(dot(p - prev, seg) / len2) : 0;
        vec2 q = prev + seg * k;
        float d = length(p - q);
        if (d < best.dist)
            best = {d, (i - 1 + k) / steps, q};
        prev = cur;
    }
    return best;
}

// The light in three dimensions: from the upper left and towards the viewer.
const float lx = -0.55f, ly = -0.55f, lz = 0.63f;

} // namespace

void branch(canvas& c, vec2 a, vec2 ctrl, vec2 b, float r0, float r1, uint32_t seed, float light) {
    float r = std::max(r0, r1) + 2;
    area box{int(std::min({a.x, ctrl.x, b.x}) - r), int(std::min({a.y, ctrl.y, b.y}) - r),
             int(std::max({a.x, ctrl.x, b.x}) + r) + 1, int(std::max({a.y, ctrl.y, b.y}) + r) + 1};
    float length_ = length(ctrl - a) + length(b - ctrl);
    auto sdf = [=](vec2 p) {
        curvePoint cp = nearestOnCurve(p, a, ctrl, b);
        return cp.dist - lerp(r0, r1, cp.t);
    };
    solid(c, box, sdf, [=](vec2 p) {
        curvePoint cp = nearestOnCurve(p, a, ctrl, b);
        float radius = lerp(r0, r1, cp.t);
        float across = clamp01(cp.dist / radius);
        vec2 n2 = cp.dist > 0 ? (p - cp.nearest) * (1 / cp.dist) : vec2{};
        float nz = std::sqrt(std::max(0.f, 1 - across * across));
        float l = std::max(0.f, n2.x * across * lx + n2.y * across * ly + nz * lz);
        // Fibres run along the branch.
        vec2 tangent = b - a;
        float side =
            (tangent.x * (p.y - cp.nearest.y) - tangent.y * (p.x - cp.nearest.x)) > 0 ? 1.f : -1.f;
        float fibre = noise(cp.t * length_ / 7, side * across * 4 + 7, seed);
        // Flat bands like the sprites, dark fibre streaks instead of a soft grain, a dark rim.
        const rgba tones[] = {pal::bark0, pal::bark1, pal::bark2, pal::bark3, pal::bark4};
        int band = ditheredBand(clamp01(l * 0.95f * light) * 5, 5, int(p.x), int(p.y));
        if (fibre < 0.3f && band > 0)
            --band;
        if (across > 0.85f)
            band = 0;
        return tones[band];
    });
}

void solid(canvas& c, area box, const sdfFn& sdf, const paintFn& paint) {
    for (int y = std::max(0, box.y0); y < std::min(c.h, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(c.w, box.x1); ++x) {
            vec2 p{x + 0.5f, y + 0.5f};
            if (sdf(p) < 0)
                c.at(x, y) = paint(p);
        }
}

void leafCluster(canvas& c, vec2 centre, float radius, int count, uint32_t seed, float light) {
    struct leaf {
        vec2 at;
        float angle, len, width, tone;
    };
    std::vector<leaf> leaves;
    for (int i = 0; i < count; ++i) {
        float a = hashf(i, 1, seed) * 6.2831853f;
        float d = std::sqrt(hashf(i, 2, seed)) * radius;
        vec2 at = centre + vec2{std::cos(a), std::sin(a)} * d;
        vec2 dir = d > 0 ? (at - centre) * (1 / radius) : vec2{};
        float tone = 0.45f + 0.4f * dot(dir, pal::light) + 0.25f * hashf(i, 3, seed);
        leaves.push_back({at, hashf(i, 4, seed) * 6.2831853f, 5.5f + 4 * hashf(i, 5, seed),
                          2.2f + 1.2f * hashf(i, 6, seed), tone});
    }
    // Shadowed leaves first, so the lit ones on the upper left lie on top.
    std::sort(leaves.begin(), leaves.end(),
              [](const leaf& x, const leaf& y) { return x.tone < y.tone; });
    // The cluster on a layer of its own, so that its ink outline runs round the whole clump.
    const int margin = 14;
    const int x0 = int(centre.x - radius) - margin, y0 = int(centre.y - radius) - margin;
    const int size = int(2 * radius) + 2 * margin;
    canvas layer(size, size);
    const rgba tones[] = {pal::moss0, pal::moss1, pal::moss2, pal::moss3, pal::leaf};
    for (const leaf& l : leaves) {
        float ca = std::cos(l.angle), sa = std::sin(l.angle);
        vec2 at = l.at - vec2{float(x0), float(y0)};
        auto local = [=](vec2 p) {
            vec2 q = p - at;
            return vec2{q.x * ca + q.y * sa, -q.x * sa + q.y * ca};
        };
        auto sdf = [=](vec2 p) {
            vec2 q = local(p);
            // Pointed at both ends: narrower towards the tips.
            float taper = 1 - 0.55f * std::fabs(q.x) / l.len;
            return sdEllipse({q.x, q.y / std::max(0.3f, taper)}, {0, 0}, {l.len, l.width});
        };
        area box{int(at.x - l.len) - 2, int(at.y - l.len) - 2, int(at.x + l.len) + 3,
                 int(at.y + l.len) + 3};
        // One flat tone per leaf, its shadowed edge a band darker, a lit midrib on bright leaves.
        const int band = std::clamp(int(clamp01(l.tone * light) * 4.99f), 0, 4);
        solid(layer, box, sdf, [=](vec2 p) {
            vec2 q = local(p);
            vec2 n{-sa * q.y, ca * q.y}; // away from the midrib, in the picture
            int b = band;
            if (sdf(p) > -1.2f && dot(n, pal::light) < 0)
                b = std::max(0, b - 1);
            else if (std::fabs(q.y) < 0.5f && std::fabs(q.x) < l.len * 0.6f && b >= 2)
                b = std::min(4, b + 1);
            return tones[b];
        });
    }
    outline(layer, pal::ink);
    c.draw(layer, x0, y0);
}

void fireflies(canvas& c, area box, int count, uint32_t seed, rgba colour) {
    // Each a bright pixel with a cross of its colour and, for the larger ones, a dithered ring of
    // ember: light drawn the way the sprites draw it, no soft glow.
    for (int i = 0; i < count; ++i) {
        const int x = int(lerp(float(box.x0), float(box.x1), hashf(i, 1, seed)));
        const int y = int(lerp(float(box.y0), float(box.y1), hashf(i, 2, seed)));
        const float k = 0.4f + 0.6f * hashf(i, 3, seed);
        auto at = [&](int dx, int dy, rgba col) {
            if (c.inside(x + dx, y + dy))
                c.at(x + dx, y + dy) = col;
        };
        if (k > 0.6f)
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int d2 = dx * dx + dy * dy;
                    if (d2 >= 4 && d2 <= 9 && ditherThreshold(x + dx, y + dy) < 0.3f)
                        at(dx, dy, pal::amber);
                }
        if (k > 0.5f)
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                at(dx, dy, colour);
        at(0, 0, k > 0.5f ? pal::cream : pal::glow);
    }
}
