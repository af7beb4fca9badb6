// Particles. Those the game draws additively glow on black: black and opaque outside the shape,
// brightness for intensity. The others are white with alpha, so that their tint colours them.

#include "art.h"

#include <cmath>

namespace {

// An additive particle of size w x h whose intensity (0..1) at each pixel centre is given.
template <class F> canvas glowing(int w, int h, F intensity, const std::vector<rgba>& colours) {
    canvas c(w, h, pal::black);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float i = clamp01(intensity(vec2{x + 0.5f, y + 0.5f}));
            c.at(x, y) = withAlpha(ramp(colours, i), 1);
        }
    return c;
}

// Flames, sparks and debris: the game tints them (white stays the tint, the edges redden).
const std::vector<rgba> fireRamp = {pal::black, pal::ember, pal::amber,
                                    pal::gold,  pal::glow,  pal::white};

// A spark whose head is the origin (3, 3); the game turns its tail against the motion.
canvas etincelles() {
    return glowing(7, 12,
                   [](vec2 p) {
                       vec2 head{3.5f, 3.5f};
                       float d2 = dot(p - head, p - head);
                       float core = std::exp(-d2 / 1.6f);
                       float along = (p.y - head.y) / 8.5f;
                       float tail = 0;
                       if (along > 0 && along < 1) {
                           float width = 1.2f * (1 - along) + 0.25f;
                           tail = std::exp(-(p.x - head.x) * (p.x - head.x) / (width * width)) *
                                  (1 - along) * 0.75f;
                       }
                       return std::max(core, tail);
                   },
                   {pal::black, shade(pal::white, 0.5f), pal::white});
}

canvas fire() {
    return glowing(
        16, 16,
        [](vec2 p) {
            // A teardrop: rounder below, drawn up into a tongue, narrower than it is tall. The
            // game never paints black sides, and the burning buttons draw a thousand at once.
            vec2 q = p - vec2{8, 8.5f};
            float stretch = q.y < 0 ? 1.45f : 1.f;
            float narrow = 2.4f;
            float r =
                std::sqrt((q.x * narrow) * (q.x * narrow) + (q.y / stretch) * (q.y / stretch)) /
                6.f;
            float flicker = 0.85f + 0.3f * fbm(p.x / 3, p.y / 3, 3, 401);
            float i = std::max(0.f, 1 - r) * flicker;
            return std::pow(i, 2.6f) * 2.f;
        },
        fireRamp);
}

canvas explosion() {
    return glowing(
        32, 32,
        [](vec2 p) {
            // A ball well inside its image: the game never paints the black around it, and six
            // creepers bursting at once throw a hundred and twenty-six of them.
            vec2 q = p - vec2{16, 16};
            float r = length(q) / 11.f;
            float billow = fbm(p.x / 5, p.y / 5, 4, 433);
            float i = (1 - r) * (0.55f + 0.9f * billow);
            return i * 1.6f;
        },
        fireRamp);
}

// A soft rising light, 32 x 8 around (16, 4).
canvas lightP() {
    return glowing(32, 8,
                   [](vec2 p) {
                       float dx = (p.x - 16) / 10.5f, dy = (p.y - 4) / 2.4f;
                       // Faded to nothing before the edges, so the glow has no rim.
                       float window = clamp01(1 - std::fabs(p.x - 16) / 16) *
                                      clamp01(1 - std::fabs(p.y - 4) / 4);
                       return std::exp(-(dx * dx + dy * dy)) * std::sqrt(window);
                   },
                   {pal::black, shade(pal::amber, 0.6f), pal::gold, pal::glow, pal::cream});
}

canvas smoothRound() {
    canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            float r = length(vec2{x + 0.5f, y + 0.5f} - vec2{8, 8});
            c.at(x, y) = withAlpha(pal::white, smoothstep(8, 1.5f, r));
        }
    return c;
}

canvas bubble() {
    canvas c(16, 16);
    vec2 o{8, 8};
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 6.5f); }, withAlpha(pal::ice, 0.18f));
    fill(
        c, [&](vec2 p) { return std::fabs(length(p - o) - 6.3f) - 0.6f; },
        withAlpha(pal::ice, 0.8f));
    fill(
        c, [&](vec2 p) { return sdArc(p, o, 4.2f, 0.7f, 3.5f, 4.6f); },
        withAlpha(pal::white, 0.9f));
    return c;
}

// White, so that the tint of each dust grain shows as it is.
canvas pixel() {
    static const std::vector<std::string> grid = {"xwx", "www", "xwx"};
    return fromGrid(grid, {{'w', pal::white}, {'x', withAlpha(pal::white, 0.55f)}});
}

// A thin streak; the game stretches it five times in height and narrows it.
canvas line() {
    static const std::vector<std::string> grid = {
        ".aa.", "abba", "bccb", "cwwc", "cwwc", "bccb", "abba", ".aa.",
    };
    return fromGrid(grid, {{'a', withAlpha(pal::white, 0.15f)},
                           {'b', withAlpha(pal::white, 0.4f)},
                           {'c', withAlpha(pal::white, 0.7f)},
                           {'w', pal::white}});
}

// A small puff of splinters behind a flying arrow, centred on (3, 3).
canvas arrowTrail() {
    static const std::vector<std::string> grid = {
        "...a...", //
        "..aba..", //
        ".abwba.", //
        "abwwwba", //
        ".abwba.", //
        "..aba..", //
        "...a...", //
    };
    return fromGrid(grid, {{'a', withAlpha(pal::white, 0.25f)},
                           {'b', withAlpha(pal::white, 0.6f)},
                           {'w', pal::white}});
}

} // namespace

std::vector<artwork> particleArt() {
    return {
        {"img/img_particule_smoothRound.png", smoothRound},
        {"img/img_particule_etincelles.png", etincelles},
        {"img/img_particule_fire.png", fire},
        {"img/img_particule_bubble.png", bubble},
        {"img/img_particule_explosion.png", explosion},
        {"img/img_particule_pixel.png", pixel},
        {"img/img_particule_line.png", line},
        {"img/img_particule_arrow.png", arrowTrail},
        {"img/img_particule_p.png", lightP},
    };
}
