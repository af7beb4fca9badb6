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
    fill(c, box, sdf, [=](vec2 p) {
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
        rgba col = ramp({pal::bark0, pal::bark1, pal::bark2, pal::bark3, pal::bark4},
                        clamp01(l * 0.95f * light));
        col = shade(col, 0.7f + 0.55f * fibre);
        if (across > 0.85f)
            col = mix(col, pal::bark0, (across - 0.85f) / 0.15f * 0.8f);
        return col;
    });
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
    std::sort(leaves.begin(), leaves.end(),
              [](const leaf& x, const leaf& y) { return x.tone < y.tone; });
    for (const leaf& l : leaves) {
        float ca = std::cos(l.angle), sa = std::sin(l.angle);
        auto local = [=](vec2 p) {
            vec2 q = p - l.at;
            return vec2{q.x * ca + q.y * sa, -q.x * sa + q.y * ca};
        };
        auto sdf = [=](vec2 p) {
            vec2 q = local(p);
            // Pointed at both ends: narrower towards the tips.
            float taper = 1 - 0.55f * std::fabs(q.x) / l.len;
            return sdEllipse({q.x, q.y / std::max(0.3f, taper)}, {0, 0}, {l.len, l.width});
        };
        area box{int(l.at.x - l.len) - 2, int(l.at.y - l.len) - 2, int(l.at.x + l.len) + 3,
                 int(l.at.y + l.len) + 3};
        fill(c, box, sdf, [=](vec2 p) {
            vec2 q = local(p);
            float t = clamp01(l.tone * light);
            rgba col = ramp({pal::moss0, pal::moss1, pal::moss2, pal::moss3, pal::leaf}, t);
            if (std::fabs(q.y) < 0.5f && std::fabs(q.x) < l.len * 0.7f)
                col = mix(col, pal::leaf, 0.35f * light);
            if (q.y > 0.8f)
                col = shade(col, 0.8f);
            return col;
        });
    }
}

void treeCrown(canvas& c, vec2 centre, vec2 radii, uint32_t seed, int lights) {
    float scale = std::min(radii.x, radii.y);
    // Leaf masses: round lobes, each shaded as a ball lit from the upper left, drawn from the
    // bottom up so the upper ones overlap.
    struct lobe {
        vec2 at;
        float r;
    };
    std::vector<lobe> lobes;
    const int rings = 3;
    lobes.push_back({centre, scale * 0.55f});
    for (int ring = 1; ring <= rings; ++ring) {
        int n = 5 * ring + 1;
        for (int i = 0; i < n; ++i) {
            float a = (i + 0.5f * ring + 0.4f * hashf(i, ring, seed)) / n * 6.2831853f;
            float d = float(ring) / rings * (0.78f + 0.1f * hashf(i, ring + 9, seed));
            vec2 at = centre + vec2{std::cos(a) * radii.x * d, std::sin(a) * radii.y * d};
            float r = scale * (0.34f - 0.04f * ring + 0.1f * hashf(i, ring + 19, seed));
            lobes.push_back({at, r});
        }
    }
    std::sort(lobes.begin(), lobes.end(),
              [](const lobe& x, const lobe& y) { return x.at.y > y.at.y; });
    for (size_t i = 0; i < lobes.size(); ++i) {
        const lobe l = lobes[i];
        uint32_t s = seed + 31 * i;
        auto shape = [=](vec2 p) {
            vec2 q = p - l.at;
            float wobble = 0.22f * (noise(std::atan2(q.y, q.x) * 2.5f + 10, 0.5f, s) - 0.5f) +
                           0.12f * (fbm(p.x / 5, p.y / 5, 2, s) - 0.5f);
            return length(q) - l.r * (1 + wobble);
        };
        area box{int(l.at.x - l.r * 1.3f), int(l.at.y - l.r * 1.3f), int(l.at.x + l.r * 1.3f) + 1,
                 int(l.at.y + l.r * 1.3f) + 1};
        float depth =
            clamp01((l.at.y - centre.y) / radii.y * 0.5f + 0.5f); // lower lobes are darker
        fill(c, box, shape, [=](vec2 p) {
            vec2 n = (p - l.at) * (1 / l.r);
            float facing = dot(n, pal::light);
            float leaves = fbm(p.x / 3.5f, p.y / 3.5f, 2, seed + 3);
            float t = 0.5f + 0.38f * facing - 0.3f * depth + 0.35f * (leaves - 0.5f);
            rgba col =
                ramp({rgb8(12, 28, 30), pal::moss0, pal::moss1, pal::moss2, pal::moss3, pal::leaf},
                     clamp01(t));
            float edge = clamp01(1 + shape(p) / (l.r * 0.18f));
            if (facing > 0.2f)
                col = mix(col, pal::glow, edge * (facing - 0.2f) * 0.45f);
            else if (facing < -0.3f)
                col = mix(col, pal::ink, edge * 0.35f);
            return col;
        });
    }
    for (int i = 0; i < lights; ++i) {
        float a = hashf(i, 2, seed + 9) * 6.2831853f;
        float r = std::sqrt(hashf(i, 3, seed + 9)) * 0.9f;
        vec2 at = centre + vec2{std::cos(a) * r * radii.x, std::sin(a) * r * radii.y};
        float size = (1 + 2.2f * hashf(i, 4, seed + 9)) * scale / 100;
        addLight(c, at, std::max(2.f, size * 3.2f), pal::gold, 0.3f);
        addLight(c, at, std::max(1.f, size), pal::cream, 0.9f);
    }
}

// An upright trunk flaring into its roots, with bark fibres and the light on its left flank.
static void trunk(canvas& c, vec2 foot, float topY, float baseHalf, float topHalf, uint32_t seed) {
    float height = foot.y - topY;
    auto centreAt = [=](float y) {
        float t = (foot.y - y) / height;
        return foot.x + 0.04f * height * std::sin(t * 3.2f);
    };
    auto halfAt = [=](float y) {
        float t = clamp01((foot.y - y) / height);
        float flare = baseHalf * 1.4f * std::exp(-(foot.y - y) / (0.07f * height));
        return lerp(baseHalf, topHalf, std::sqrt(t)) + flare;
    };
    for (int y = std::max(0, int(topY)); y < std::min(c.h, int(foot.y) + 1); ++y) {
        float cx = centreAt(y + 0.5f), hw = halfAt(y + 0.5f);
        for (int x = std::max(0, int(cx - hw) - 1); x < std::min(c.w, int(cx + hw) + 2); ++x) {
            float u = (x + 0.5f - cx) / hw; // -1 left edge .. 1 right edge
            float cover = clamp01(hw - std::fabs(x + 0.5f - cx) + 0.5f);
            if (cover <= 0)
                continue;
            float round = std::sqrt(std::max(0.f, 1 - u * u));
            float l = clamp01(0.55f * round - 0.45f * u + 0.1f);
            float fibres = fbm(u * 5 + 3, y / 26.f, 3, seed);
            float crevice =
                std::fabs(noise(u * 4 + 11, y / 60.f, seed + 1) - 0.5f) < 0.06f ? 0.6f : 1;
            rgba col = ramp({pal::bark0, pal::bark1, pal::bark2, pal::bark3, pal::bark4}, l);
            col = shade(col, (0.72f + 0.5f * fibres) * crevice);
            if (std::fabs(u) > 0.9f)
                col = mix(col, pal::bark0, (std::fabs(u) - 0.9f) * 8);
            c.put(x, y, col, cover);
        }
    }
}

void greatTree(canvas& c, vec2 foot, float height, uint32_t seed, int lights) {
    float k = height / 390; // the tree was laid out 390 pixels high
    auto at = [=](float x, float y) { return foot + vec2{x, y} * k; };
    branch(c, at(-20, -26), at(-50, -6), at(-118, 0), 12 * k, 2.5f * k, seed);
    branch(c, at(20, -28), at(54, -8), at(122, 0), 12 * k, 2.5f * k, seed + 1);
    trunk(c, foot, foot.y - 250 * k, 24 * k, 13 * k, seed + 2);
    branch(c, at(-4, -200), at(-60, -236), at(-108, -258), 10 * k, 3 * k, seed + 6);
    branch(c, at(4, -212), at(66, -236), at(112, -276), 10 * k, 3 * k, seed + 7);
    branch(c, at(0, -236), at(-10, -290), at(8, -330), 9 * k, 3 * k, seed + 8);
    treeCrown(c, at(0, -268), vec2{118, 96} * k, seed + 10, lights);
}

void fireflies(canvas& c, area box, int count, uint32_t seed, rgba colour) {
    for (int i = 0; i < count; ++i) {
        vec2 at{lerp(float(box.x0), float(box.x1), hashf(i, 1, seed)),
                lerp(float(box.y0), float(box.y1), hashf(i, 2, seed))};
        float k = 0.4f + 0.6f * hashf(i, 3, seed);
        addLight(c, at, 5 + 5 * k, colour, 0.35f * k);
        addLight(c, at, 1.6f + k, pal::cream, 0.9f * k);
    }
}
