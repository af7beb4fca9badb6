// The great tree and its levels: the tree itself and its glow, its eye, the hole and its light,
// the bark behind the inner levels, the boss fir and its arm, and the layered scenery.

#include "art.h"

#include <algorithm>
#include <cmath>

namespace {

const float pi = 3.14159265f;
const int sceneW = 640, sceneH = 480;

// ---- The great tree -------------------------------------------------------------------------

// Drawn pixel by pixel like the sprites: flat bands of the palette, an ink outline, light from
// the upper left. The crown is wide and flat and fills the top 120 rows of the left 260
// columns: the ending shows only that corner of the picture, so there the whole crown glows; in
// the first tree level the tall trunk carries it down to the hole at the foot.
canvas arbre() {
    canvas c(320, 400);
    greatTreeSprite(c, {160, 396}, 0);
    return c;
}

} // namespace

void greatTreeSprite(canvas& onto, vec2 foot, float crownTop) {
    canvas c(onto.w, onto.h);
    const int w = c.w, h = c.h;
    // Laid out for a foot at (160, 396) and a crown from y = 0: the roots follow the foot, the
    // upper trunk, the limbs and the crown follow the crown's top.
    auto low = [&](float x, float y) { return vec2{x - 160 + foot.x, y - 396 + foot.y}; };
    auto high = [&](float x, float y) { return vec2{x - 160 + foot.x, y + crownTop}; };

    // Trunk and limbs: half width at each height, the trunk leaning a little to the left as it
    // rises, and two limbs forking into the crown.
    struct limb {
        vec2 a, b;
        float r0, r1;
    };
    const limb limbs[] = {
        {low(160, 380), high(150, 150), 30, 17}, // trunk
        {high(151, 170), high(96, 92), 13, 5},   // left limb
        {high(152, 160), high(206, 84), 13, 5},  // right limb
        {high(150, 150), high(142, 70), 10, 4},  // middle limb
        {low(146, 366), low(90, 396), 13, 3},    // roots
        {low(174, 366), low(232, 396), 13, 3},   {low(160, 380), low(160, 399), 32, 32},
    };
    auto limbAt = [&](vec2 p, float& across) {
        float best = 1e9f;
        for (const limb& l : limbs) {
            vec2 d = l.b - l.a;
            float t = clamp01(dot(p - l.a, d) / dot(d, d));
            vec2 q = l.a + d * t;
            float r = lerp(l.r0, l.r1, t);
            float dist = length(p - q) - r;
            if (dist < best) {
                best = dist;
                // -1 at the left edge, +1 at the right, across the limb.
                vec2 n{d.y, -d.x};
                n = n * (1 / length(n));
                across = -dot(p - q, n) / r;
            }
        }
        return best;
    };
    // Nothing below the ground the roots stand on.
    const int bottom = std::min(h, int(foot.y) + 4);
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < w; ++x) {
            float across = 0;
            vec2 p{x + 0.5f, y + 0.5f};
            if (limbAt(p, across) > 0)
                continue;
            // Lit from the left: four bands across, a dithered step between them.
            int band = ditheredBand(clamp01(0.5f - 0.5f * across) * 3.2f, 4, x, y);
            const rgba tones[] = {pal::bark1, pal::bark2, pal::bark3, pal::bark4};
            rgba col = tones[band];
            // Grain: dark furrows running up the bark, broken every few pixels.
            int furrow = int(std::floor((across + 1) * 4.5f));
            if (std::fabs((across + 1) * 4.5f - furrow - 0.5f) < 0.14f &&
                hashf(furrow, y / 7, 2003) > 0.3f)
                col = pal::bark0;
            c.at(x, y) = col;
        }

    // Crown: leaf clusters laid back to front, each lit from the upper left in flat bands,
    // with a dark rim on its shadowed side so that the clusters read one by one.
    struct cluster {
        vec2 centre;
        float r;
    };
    std::vector<cluster> clusters;
    const int rows = 4;
    for (int row = 0; row < rows; ++row) {
        // Back rows are higher and narrower; the front row hangs lowest.
        float y = high(0, 30 + row * 20).y;
        float half = 92 + row * 12 - (row == rows - 1 ? 24 : 0);
        int count = 4 + row;
        for (int i = 0; i < count; ++i) {
            float x = high(130, 0).x - half + 2 * half * (i + 0.5f) / count;
            x += (hashf(i, row, 2005) - 0.5f) * 10;
            float r = 24 + 8 * hashf(i, row, 2006) - row * 2;
            clusters.push_back({{x, y + (hashf(i, row, 2007) - 0.5f) * 8}, r});
        }
    }
    clusters.push_back({high(130, 18), 26});
    const rgba leaves[] = {pal::moss0, pal::moss1, pal::moss2, pal::moss3, pal::leaf};
    for (const cluster& k : clusters) {
        for (int y = int(k.centre.y - k.r) - 1; y <= int(k.centre.y + k.r) + 1; ++y)
            for (int x = int(k.centre.x - k.r) - 1; x <= int(k.centre.x + k.r) + 1; ++x) {
                if (!c.inside(x, y))
                    continue;
                vec2 d = vec2{x + 0.5f, y + 0.5f} - k.centre;
                // A lumpy edge: leaves, not a disc.
                float edge = k.r * (0.9f + 0.1f * hashf(x / 3, y / 3, 2008));
                float dist = length(d);
                if (dist > edge)
                    continue;
                vec2 n = d * (1 / std::max(dist, 0.01f));
                if (dist > edge - 1.5f && dot(n, pal::light) < 0.2f) {
                    c.at(x, y) = pal::moss0; // the shadowed rim
                    continue;
                }
                // A ball of leaves: its surface normal, lit from the upper left and the front.
                vec2 flat = d * (1 / k.r);
                float nz = std::sqrt(std::max(0.f, 1 - dot(flat, flat)));
                float l = std::max(0.f, -0.55f * flat.x - 0.6f * flat.y + 0.58f * nz);
                int band = ditheredBand(0.3f + l * 3.4f, 5, x, y);
                c.at(x, y) = leaves[band];
            }
    }
    outline(c, pal::ink);

    // The crown's small lights: a warm pixel with a cross of gold around it.
    for (int i = 0; i < 80; ++i) {
        const cluster& k = clusters[i % clusters.size()];
        float a = hashf(i, 1, 2009) * 2 * 3.14159265f;
        float r = k.r * 0.75f * std::sqrt(hashf(i, 2, 2009));
        int x = int(k.centre.x + std::cos(a) * r), y = int(k.centre.y + std::sin(a) * r);
        if (!c.inside(x, y) || c.get(x, y).a < 1 || c.get(x, y).r == pal::ink.r)
            continue;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (c.inside(x + dx, y + dy) && c.get(x + dx, y + dy).a >= 1)
                c.at(x + dx, y + dy) = i % 2 ? pal::gold : pal::amber;
        c.at(x, y) = i % 3 ? pal::glow : pal::cream;
    }
    onto.draw(c, 0, 0);
}

namespace {

// The tree as pure light for the ending's additive glow: white inside, a halo around it, black
// outside.
canvas arbreWhite() {
    canvas tree = arbre();
    std::vector<float> a = alphaOf(tree);
    std::vector<float> halo = blurred(a, tree.w, tree.h, 5, false);
    // Added over the tree as the ending brightens: a halo in one grey, dithered thinner away
    // from the tree (no soft edge), a rim of light along the edges that face the upper left,
    // and only a little over the rest of the tree, so that at full strength the crown, the
    // trunk and their bands still read instead of one white shape.
    const float haloGrey = 0.55f, rimGrey = 0.85f, bodyGrey = 0.16f;
    auto opaqueAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < tree.w && y < tree.h && a[size_t(y) * tree.w + x] >= 0.5f;
    };
    canvas c(tree.w, tree.h, pal::black);
    for (int y = 0; y < tree.h; ++y)
        for (int x = 0; x < tree.w; ++x) {
            const size_t i = size_t(y) * tree.w + x;
            float k = 0;
            if (a[i] >= 0.5f)
                k = !opaqueAt(x - 2, y - 2) || !opaqueAt(x - 2, y) || !opaqueAt(x, y - 2)
                        ? rimGrey
                        : bodyGrey;
            else if (1.4f * halo[i] > ditherThreshold(x, y))
                k = haloGrey;
            c.px[i] = rgba{k, k, k * 0.96f, 1};
        }
    return c;
}

// The tree's eye, drawn like the sprites: bark lids in flat bands, an ink rim, a cream eye with
// the upper lid's shadow dithered over it, an amber iris in flat rings.
canvas oeil() {
    const int w = 80, h = 48;
    canvas c(w, h);
    auto almond = [](vec2 p, vec2 centre, float hw, float hh) {
        float x = (p.x - centre.x) / hw;
        float edge = hh * (1 - x * x);
        return std::max(std::fabs(p.y - centre.y) - edge, std::fabs(p.x - centre.x) - hw);
    };
    const vec2 o{40, 24};
    const area all{0, 0, w, h};
    auto lids = [&](vec2 p) { return almond(p, o, 38, 22); };
    auto opening = [&](vec2 p) { return almond(p, o, 31, 13.5f); };
    const rgba bark[] = {pal::bark1, pal::bark2, pal::bark3, pal::bark4};
    solid(c, all, lids, [&](vec2 p) {
        // Lit from the upper left; fibres follow the lids' curve.
        float t = 0.45f + 0.4f * ((o.y - p.y) / 24) + 0.3f * ((o.x - p.x) / 40);
        int band = ditheredBand(clamp01(t) * 4, 4, int(p.x), int(p.y));
        float fibre = noise(p.x / 3, (p.y - o.y) / 5 + 0.02f * (p.x - o.x) * (p.x - o.x) / 9, 2101);
        if (fibre < 0.3f && band > 0)
            --band;
        return bark[band];
    });
    solid(
        c, all, [&](vec2 p) { return opening(p) - 1; }, [](vec2) { return pal::bark0; });
    solid(c, all, opening, [&](vec2 p) {
        // The upper lid throws its shadow on the eye.
        float shadow = clamp01((o.y - 5 - p.y) / 6);
        return shadow > ditherThreshold(int(p.x), int(p.y)) ? pal::stone5 : pal::cream;
    });
    const rgba iris[] = {pal::ember, pal::amber, pal::gold};
    solid(
        c, all, [&](vec2 p) { return std::max(sdCircle(p, o, 11.5f), opening(p)); },
        [&](vec2 p) {
            float r = length(p - o);
            if (r > 10.5f)
                return pal::bark0;
            // Rings brighter towards the pupil and on the lit side, broken by dark streaks.
            float a = std::atan2(p.y - o.y, p.x - o.x);
            int band = r < 7 ? 2 : 1;
            if (p.x < o.x - 2 && p.y < o.y && band < 2)
                ++band;
            if (std::sin(a * 11) > 0.75f && r > 6)
                band = std::max(0, band - 1);
            return iris[band];
        });
    solid(
        c, all, [&](vec2 p) { return sdCircle(p, o, 4.6f); }, [](vec2) { return pal::ink; });
    solid(
        c, all,
        [&](vec2 p) {
            return sdCircle(p, o + vec2{-4, -4}, 1.8f);
        },
        [](vec2) { return pal::white; });
    c.at(int(o.x) + 4, int(o.y) + 3) = pal::cream;
    outline(c, pal::ink);
    return c;
}

// ---- The hole into the tree ------------------------------------------------------------------

const int holeW = 96, holeH = 128;
const vec2 holeCentre{48, 68};
const vec2 holeLight{48, 82}; // the light deep inside

float holeOpening(vec2 p) {
    return std::min(sdEllipse(p, holeCentre + vec2{0, 6}, {25, 44}),
                    sdCircle(p, holeCentre + vec2{0, -10}, 24));
}

float holeRim(vec2 p) {
    float fray = 3 * (fbm(p.x / 6, p.y / 6, 2, 2201) - 0.5f);
    return holeOpening(p) - 9 + fray;
}

// The rim as a rounded lip in flat bark bands: its outer half faces the light on the upper left,
// its inner half the lower right; ink on both edges, so the front layer matches the back one.
void paintRim(canvas& c) {
    const rgba tones[] = {pal::bark1, pal::bark2, pal::bark3, pal::bark4};
    solid(
        c, {0, 0, holeW, holeH}, [](vec2 p) { return std::max(holeRim(p), -holeOpening(p)); },
        [&](vec2 p) {
            float inner = holeOpening(p);
            if (holeRim(p) > -1 || inner < 1)
                return pal::ink;
            vec2 n = p - holeCentre;
            float len = length(n);
            n = len > 0 ? n * (1 / len) : vec2{};
            float k = inner > 4.5f ? dot(n, pal::light) : -dot(n, pal::light);
            int band = ditheredBand(clamp01(0.45f + 0.5f * k) * 4, 4, int(p.x), int(p.y));
            float fibre = noise(std::atan2(n.y, n.x) * 9, inner / 3, 2202);
            if (fibre < 0.3f && band > 0)
                --band;
            return tones[band];
        });
    // The frayed edge changes faster than a true distance: ink every edge pixel left bare.
    canvas shape = c;
    for (int y = 0; y < holeH; ++y)
        for (int x = 0; x < holeW; ++x)
            if (shape.get(x, y).a > 0 &&
                (shape.get(x - 1, y).a == 0 || shape.get(x + 1, y).a == 0 ||
                 shape.get(x, y - 1).a == 0 || shape.get(x, y + 1).a == 0))
                c.at(x, y) = pal::ink;
}

canvas trou() {
    canvas c(holeW, holeH);
    paintRim(c);
    // Inside: darkness deepening in dithered steps, and the light deep within as flat discs.
    solid(c, {0, 0, holeW, holeH}, holeOpening, [](vec2 p) {
        float r = length(p - holeLight);
        if (r < 7)
            return pal::cream;
        if (r < 11)
            return pal::glow;
        if (r < 15)
            return ditherThreshold(int(p.x), int(p.y)) < 0.5f ? pal::gold : pal::glow;
        if (r < 20)
            return ditherThreshold(int(p.x), int(p.y)) < 0.25f ? pal::amber : pal::bark1;
        float depth = clamp01(-holeOpening(p) / 14);
        return depth > ditherThreshold(int(p.x), int(p.y)) ? pal::ink : pal::bark1;
    });
    return c;
}

// The front of the rim, drawn over whoever walks into the hole: the lower lip and the sides
// only, cut off level, with moss hanging over the lip.
canvas couchetrou() {
    const int cut = 64; // the rows above stay behind the hero
    canvas c(holeW, holeH);
    paintRim(c);
    for (int y = 0; y < cut; ++y)
        for (int x = 0; x < holeW; ++x)
            c.at(x, y) = pal::clear;
    for (int i = 0; i < 7; ++i) {
        float x = 24 + i * 8 + 3 * hashf(i, 1, 2301);
        float len = 4 + 6 * hashf(i, 2, 2301);
        float y = 116 - 0.02f * (x - 48) * (x - 48);
        canvas drip(holeW, holeH);
        solid(
            drip, {0, 0, holeW, holeH},
            [=](vec2 p) {
                return sdSegment(p, {x, y}, {x + 1, y + len}, 1.2f);
            },
            [=](vec2 p) { return p.x < x + 0.5f ? pal::moss3 : pal::moss1; });
        outline(drip, pal::ink);
        c.draw(drip, 0, 0);
    }
    return c;
}

// Warm light pouring out of the opening, drawn like the sprites draw light: a flat core, hard
// rays that break into a dither towards their tips, and a pool of gold pixels dithered over
// what lies behind at one fixed opacity.
canvas ouvertureEffect() {
    const int s = 192;
    const float pool = 0.35f; // the opacity of the pool's pixels
    canvas c(s, s);
    const vec2 o{96, 96};
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const vec2 q = vec2{x + 0.5f, y + 0.5f} - o;
            const float r = length(q);
            const float threshold = ditherThreshold(x, y);
            // Four long rays on the axes, four short ones on the diagonals.
            const float ax = std::min(std::fabs(q.x), std::fabs(q.y));
            const float diag = std::fabs(std::fabs(q.x) - std::fabs(q.y)) * 0.7071f;
            const float longRay = 1 - r / 70, shortRay = 1 - r / 34;
            const bool onLong = ax < 1.6f * longRay + 0.5f && longRay > threshold * 0.8f;
            const bool onShort = diag < 1.2f * shortRay + 0.5f && shortRay > threshold * 0.8f;
            if (r < 5)
                c.at(x, y) = pal::cream;
            else if (r < 9)
                c.at(x, y) = pal::glow;
            else if (onLong || onShort)
                c.at(x, y) = r < 24 ? pal::glow : pal::gold;
            else if (r < 16 && threshold < 0.5f)
                c.at(x, y) = pal::gold;
            else if (r < 72 && (1 - r / 72) * (1 - r / 72) * 0.5f > threshold)
                c.at(x, y) = withAlpha(pal::gold, pool);
        }
    return c;
}

// ---- Bark behind the inner levels ------------------------------------------------------------

canvas arbreTexture() {
    const int s = 340;
    // Every noise here repeats on the tile: 340 = 20 x 17 = 4 x 85 = 10 x 34 = 2 x 170
    // = 68 x 5.
    auto height = [](float x, float y, float& fissure, float& fibre) {
        float warp = 0.9f * fbm(x / 34, y / 170, 2, 2501, 10, 2);
        float plates = fbm(x / 17 + warp, y / 85, 3, 2502, 20, 4);
        fissure = std::max(1 - smoothstep(0, 0.045f, std::fabs(plates - 0.5f)),
                           0.7f * (1 - smoothstep(0, 0.03f, std::fabs(plates - 0.32f))));
        fibre = noise(x / 5, y / 34, 2503, 68, 10);
        return plates + 0.15f * fibre - 0.5f * fissure;
    };
    canvas c(s, s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            float fissure, fibre, f2, b2;
            float here = height(x + 0.5f, y + 0.5f, fissure, fibre);
            float right = height(x + 2.5f, y + 0.5f, f2, b2);
            // A surface rising to the right faces the light on the left.
            float slope = (right - here) * 6;
            // Kept dark: it is the backdrop, behind everything the player must see. Flat bands
            // of the bark colours like the sprites, dithered only where two bands meet (the
            // 4-pixel pattern keeps the tile's period), and hard ink fissures.
            float t = 0.4f + 0.3f * slope + 0.2f * (fibre - 0.5f);
            const rgba tones[] = {pal::bark0, pal::bark1, pal::bark2};
            const int band = ditheredBand(clamp01(t) * 3, 3, x, y);
            c.at(x, y) = fissure > 0.55f ? pal::ink : fissure > 0.3f ? pal::bark0 : tones[band];
        }
    return c;
}

// ---- The boss fir ----------------------------------------------------------------------------

// The fir stands at (520, 303): its foot burns in the corner of the level, its arm turns on the
// shoulder at (45, 86) of this picture.
canvas sapin() {
    const int w = 120, h = 180;
    canvas c(w, h);
    branch(c, {60, 179}, {59, 160}, {60, 130}, 10, 8, 2601);
    branch(c, {55, 174}, {46, 177}, {38, 179}, 4, 1.5f, 2602);
    branch(c, {65, 174}, {74, 177}, {82, 179}, 4, 1.5f, 2603);
    struct tier {
        float top, bottom, half;
    };
    // Lowest tier first, so that each tier's hem hangs over the one below.
    const tier tiers[] = {{82, 150, 59}, {50, 114, 50}, {22, 80, 38}, {0, 47, 24}};
    for (const tier& t : tiers) {
        auto shape = [=](vec2 p) {
            // A drooping skirt with a needled, scalloped hem.
            float v = (p.y - t.top) / (t.bottom - t.top);
            float halfAt = t.half * std::pow(clamp01(v), 0.8f);
            float hem = t.bottom - 5 + 5 * std::fabs(std::sin((p.x - 60) * 0.33f)) -
                        6 * std::pow(std::fabs(p.x - 60) / t.half, 2.f);
            return std::max(std::fabs(p.x - 60) - halfAt, std::max(t.top - p.y, p.y - hem));
        };
        fill(
            c, [=](vec2 p) { return shape(p) - 1; }, pal::ink);
        fill(c, shape, [=](vec2 p) {
            // Flat bands like the sprites: lit on the left, darker to the right and down to the
            // hem, a dithered row where one band meets the next, and rows of needles.
            const int x = int(p.x), y = int(p.y);
            float across = (p.x - 60) / t.half;              // -1 left .. 1 right
            float down = (p.y - t.top) / (t.bottom - t.top); // 0 top .. 1 hem
            float k = 0.62f - 0.45f * across - 0.3f * down;
            const rgba tones[] = {pal::moss0, pal::moss1, pal::moss2, pal::moss3};
            int band = ditheredBand(clamp01(k) * 4, 4, x, y);
            // Needles: short dark strokes slanting out from the trunk, row after row.
            const int row = (y - int(t.top)) % 7;
            const int lean = across < 0 ? x + row : x - row;
            if (row < 3 && ((lean % 6) + 6) % 6 == 0 && band > 0)
                --band;
            return tones[band];
        });
    }
    // The face: angry eyes and a jagged mouth with embers inside.
    for (float side : {-1.f, 1.f}) {
        vec2 eye{60 + side * 14, 66};
        std::vector<vec2> socket = {eye + vec2{-8 * side, -5}, eye + vec2{8 * side, 1},
                                    eye + vec2{5 * side, 6}, eye + vec2{-7 * side, 3}};
        fill(
            c, [=](vec2 p) { return sdPolygon(p, socket); }, pal::ink);
        fill(
            c,
            [=](vec2 p) {
                return sdEllipse(p, eye + vec2{0, 2}, {4, 2.2f});
            },
            pal::gold);
        fill(
            c,
            [=](vec2 p) {
                return sdCircle(p, eye + vec2{side, 2}, 1.2f);
            },
            pal::cream);
    }
    std::vector<vec2> mouth = {{46, 96},  {52, 100}, {56, 95},  {61, 101}, {66, 95},
                               {71, 100}, {76, 96},  {72, 106}, {60, 109}, {50, 106}};
    fill(
        c, [&](vec2 p) { return sdPolygon(p, mouth); }, pal::ink);
    fill(
        c,
        [&](vec2 p) {
            return sdEllipse(p, {61, 105}, {8, 2.5f});
        },
        withAlpha(pal::ember, 0.9f));
    return c;
}

// The arm: a knot on the shoulder at (10, 9) and a fir bough along +x, its needles in layered
// tiers that narrow to the tip, outlined and lit from above like every sprite.
canvas sapinBras() {
    const int w = 48, h = 18;
    canvas c(w, h);
    // Half height of the bough at x, with a tooth every 5 pixels for the needle tiers.
    auto halfHeight = [](float x) {
        float taper = 7.5f - (x - 12) * 0.13f;
        float tooth = std::fmod(x, 5.f) / 5.f; // 0 at a tier's root, 1 at its tip
        return std::max(1.f, taper - 2.2f * tooth);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 12; x < w; ++x) {
            float half = halfHeight(x + 0.5f);
            float d = std::fabs(y + 0.5f - 9) - half;
            if (d > 0)
                continue;
            rgba col = y < 9 ? (y < 9 - half + 2 ? pal::moss3 : pal::moss2) : pal::moss1;
            if (d > -1 || x == w - 1)
                col = pal::ink;
            else if (std::fmod(x + 0.5f, 5.f) < 1)
                col = pal::moss0; // the shadow between two tiers
            c.at(x, y) = col;
        }
    // The stem shows between the tiers.
    for (int x = 12; x < w - 2; ++x)
        if (x % 5 != 4)
            c.at(x, 9) = x % 5 == 0 ? pal::bark1 : pal::bark2;
    fill(
        c,
        [](vec2 p) {
            return sdCircle(p, {10, 9}, 6.2f);
        },
        pal::ink);
    fill(
        c,
        [](vec2 p) {
            return sdCircle(p, {10, 9}, 5.2f);
        },
        [](vec2 p) {
            vec2 n = (p - vec2{10, 9}) * (1 / 5.2f);
            return lit(n, 0.2f) > 0.6f ? pal::bark3
                                       : (lit(n, 0.2f) > 0.35f ? pal::bark2 : pal::bark1);
        });
    c.at(8, 7) = pal::bark4;
    return c;
}

// ---- Scenery pieces --------------------------------------------------------------------------

// Roots hanging from the top edge, thick at the top, outlined in ink one by one so that the
// ones in front stand out from those behind.
void hangingRoots(canvas& c, int count, float x0, float x1, float maxLen, uint32_t seed,
                  float light) {
    for (int i = 0; i < count; ++i) {
        float x = lerp(x0, x1, (i + 0.5f) / count) + 12 * (hashf(i, 1, seed) - 0.5f);
        float len = maxLen * (0.45f + 0.55f * hashf(i, 2, seed));
        float sway = 30 * (hashf(i, 3, seed) - 0.5f);
        float r = 4 + 6 * hashf(i, 4, seed);
        canvas root(c.w, c.h);
        branch(root, {x, -4}, {x + sway, len * 0.5f}, {x - sway * 0.5f, len}, r, 1, seed + i,
               light);
        if (hashf(i, 5, seed) > 0.4f) {
            float y = len * 0.45f;
            branch(root, {x + sway * 0.5f, y}, {x + sway + 14, y + 18},
                   {x + sway + 6, y + len * 0.4f}, r * 0.5f, 0.8f, seed + 50 + i, light);
        }
        outline(root, pal::ink);
        c.draw(root, 0, 0);
    }
}

// A thick root crossing from one edge into the scene, with a side root, outlined in ink.
void bigRoot(canvas& c, vec2 a, vec2 ctrl, vec2 b, float r, uint32_t seed, float light) {
    canvas root(c.w, c.h);
    branch(root, a, ctrl, b, r, r * 0.3f, seed, light);
    vec2 mid = a * 0.25f + ctrl * 0.5f + b * 0.25f;
    branch(root, mid, mid + (b - a) * 0.2f + vec2{0, 30}, mid + (b - a) * 0.35f + vec2{10, 50},
           r * 0.45f, 1, seed + 1, light);
    outline(root, pal::ink);
    c.draw(root, 0, 0);
}

// A hanging vine with alternating leaves: a two-tone stem outlined in ink.
void vine(canvas& c, float x, float len, uint32_t seed, float light) {
    canvas stem(c.w, c.h);
    vec2 prev{x, -2};
    int steps = int(len / 8);
    std::vector<vec2> leafAt;
    for (int i = 1; i <= steps; ++i) {
        float y = i * 8.f;
        vec2 cur{x + 6 * std::sin(y / 23 + seed), y};
        solid(
            stem,
            area{int(std::min(prev.x, cur.x)) - 3, int(prev.y) - 3,
                 int(std::max(prev.x, cur.x)) + 4, int(cur.y) + 4},
            [=](vec2 p) { return sdSegment(p, prev, cur, 1.2f); },
            [=](vec2 p) {
                float mid = lerp(prev.x, cur.x, clamp01((p.y - prev.y) / 8));
                return p.x < mid && light > 0.6f ? pal::moss2 : pal::moss1;
            });
        if (i % 2 == 0)
            leafAt.push_back(cur + vec2{(i % 4 ? 5.f : -5.f), 2});
        prev = cur;
    }
    outline(stem, pal::ink);
    c.draw(stem, 0, 0);
    int i = 0;
    for (vec2 at : leafAt)
        leafCluster(c, at, 4, 3, seed * 31 + ++i, light);
}

// Glowing cave mushrooms on the ground line: an outlined stem and cap in flat tones, and the
// glow as a dithered ring of single pixels.
void mushrooms(canvas& c, vec2 at, int count, uint32_t seed, rgba glowColour) {
    const bool cool = glowColour.b > glowColour.r;
    const rgba caps[] = {cool ? pal::blue : pal::amber, cool ? pal::cyan : pal::gold,
                         cool ? pal::ice : pal::glow};
    for (int i = 0; i < count; ++i) {
        float x = at.x + (i - count / 2.f) * 11 + 6 * hashf(i, 1, seed);
        float hgt = 8 + 14 * hashf(i, 2, seed);
        float cap = 5 + 6 * hashf(i, 3, seed);
        vec2 foot{x, at.y}, top{x + 2 * (hashf(i, 4, seed) - 0.5f), at.y - hgt};
        const float halo = cap * 2.6f;
        for (int y = int(top.y - halo); y <= int(top.y + halo); ++y)
            for (int px = int(top.x - halo); px <= int(top.x + halo); ++px) {
                float d = length(vec2{px + 0.5f, y + 0.5f} - top) / halo;
                if (c.inside(px, y) && d < 1 && d > 0.45f &&
                    (1 - d) * 0.5f > ditherThreshold(px, y) && c.get(px, y).a < 1)
                    c.at(px, y) = caps[1];
            }
        canvas m(c.w, c.h);
        area box{int(top.x - cap) - 2, int(top.y - cap) - 2, int(top.x + cap) + 3, int(foot.y) + 3};
        solid(
            m, box, [=](vec2 p) { return sdSegment(p, foot, top, 1.8f); },
            [=](vec2 p) { return p.x < x ? pal::cream : pal::stone4; });
        solid(
            m, box,
            [=](vec2 p) {
                return std::max(sdEllipse(p, top, {cap, cap * 0.7f}), p.y - top.y - 1);
            },
            [=](vec2 p) {
                // Lit on the upper left, a band darker towards the rim on the right.
                float k = (p.x - top.x) / cap * 0.6f + (p.y - top.y) / cap * 0.6f;
                return k < -0.35f ? caps[2] : k < 0.3f ? caps[1] : caps[0];
            });
        outline(m, pal::ink);
        c.draw(m, 0, 0);
    }
}

// Blades of grass in two flat tones, the lighter at the tips, outlined in ink as one tuft.
void grass(canvas& c, float y, float x0, float x1, int blades, uint32_t seed, float light) {
    canvas layer(c.w, c.h);
    const rgba tones[] = {pal::moss0, pal::moss1, pal::moss2, pal::moss3, pal::leaf};
    for (int i = 0; i < blades; ++i) {
        float x = lerp(x0, x1, hashf(i, 1, seed));
        float hgt = 8 + 22 * hashf(i, 2, seed);
        float lean = 12 * (hashf(i, 3, seed) - 0.4f);
        vec2 a{x, y + 4}, ctrl{x + lean * 0.3f, y - hgt * 0.6f}, b{x + lean, y - hgt};
        int base = int(clamp01((0.3f + 0.5f * hashf(i, 4, seed)) * light) * 3.99f);
        solid(
            layer,
            area{int(std::min(x, b.x)) - 4, int(b.y) - 3, int(std::max(x, b.x)) + 5, int(y) + 6},
            [=](vec2 p) { return sdCurve(p, a, ctrl, b, 1.6f, 0.6f); },
            [=](vec2 p) { return tones[base + (p.y < y - hgt * 0.55f ? 1 : 0)]; });
    }
    outline(layer, pal::ink);
    c.draw(layer, 0, 0);
}

// Five round petals in a flat tone with a shadowed lower right, an amber heart, ink round all.
void flowers(canvas& c, float y, float x0, float x1, int count, uint32_t seed) {
    const rgba petals[] = {pal::cream, pal::rose, pal::gold, pal::ice};
    const rgba shadows[] = {pal::stone5, pal::red, pal::amber, pal::cyan};
    canvas layer(c.w, c.h);
    for (int i = 0; i < count; ++i) {
        float x = lerp(x0, x1, hashf(i, 1, seed));
        float hgt = 10 + 16 * hashf(i, 2, seed);
        vec2 head{x + 3 * (hashf(i, 3, seed) - 0.5f), y - hgt};
        area box{int(std::min(x, head.x)) - 8, int(head.y) - 8, int(std::max(x, head.x)) + 9,
                 int(y) + 5};
        solid(
            layer, box,
            [=](vec2 p) {
                return sdSegment(p, {x, y + 3}, head, 0.8f);
            },
            [](vec2) { return pal::moss1; });
        int kind = hash3(i, 4, seed) % 4;
        for (int k = 0; k < 5; ++k) {
            float a = k * 2 * pi / 5 + hashf(i, 5, seed);
            vec2 at = head + vec2{std::cos(a), std::sin(a)} * 2.6f;
            solid(
                layer, box, [=](vec2 p) { return sdCircle(p, at, 2); },
                [=](vec2 p) {
                    return p.x - head.x + p.y - head.y > 2 ? shadows[kind] : petals[kind];
                });
        }
        solid(
            layer, box, [=](vec2 p) { return sdCircle(p, head, 1.2f); },
            [](vec2) { return pal::amber; });
    }
    outline(layer, pal::ink);
    c.draw(layer, 0, 0);
}

// Upright wood in the back of the inner levels: trunk fibres with threads of sap light.
void woodWall(canvas& c, float x0, float x1, uint32_t seed, float alpha) {
    // Flat bark bands like the sprites, lit on the left of the round trunk, with dark fibre
    // streaks, hard ink splits, a dark rim and thin lines of glowing sap.
    const rgba tones[] = {pal::bark0, pal::bark1, pal::bark2, pal::bark3, pal::bark4};
    for (int y = 0; y < c.h; ++y) {
        float wobble = 10 * std::sin(y / 70.f + seed) + 6 * std::sin(y / 23.f + seed * 0.7f);
        float l = x0 + wobble, r = x1 + wobble * 0.6f;
        for (int x = std::max(0, int(l) - 2); x < std::min(c.w, int(r) + 2); ++x) {
            float t = (x + 0.5f - l) / (r - l);
            if (std::min(x + 0.5f - l, r - x - 0.5f) < 0)
                continue;
            float round = std::sqrt(std::max(0.f, 1 - (2 * t - 1) * (2 * t - 1)));
            float litSide = clamp01(0.75f - t) * round;
            int band = ditheredBand((0.2f + 0.6f * litSide) * 5, 5, x, y);
            if (fbm(x / 4.f, y / 40.f, 2, seed) < 0.4f && band > 0)
                --band;
            rgba col = tones[band];
            if (std::fabs(noise(x / 7.f, y / 90.f, seed + 2) - 0.5f) < 0.03f)
                col = pal::ink;
            if (std::min(x + 0.5f - l, r - x - 0.5f) < 2.5f)
                col = pal::bark0;
            if (std::fabs(noise(x / 9.f, y / 120.f, seed + 1) - 0.5f) < 0.006f)
                col = pal::amber;
            c.put(x, y, col, alpha);
        }
    }
}

// ---- Layers of the tree levels ---------------------------------------------------------------

canvas decorsFront() {
    canvas c(sceneW, sceneH);
    hangingRoots(c, 9, 20, 620, 150, 3001, 0.75f);
    bigRoot(c, {-10, 470}, {60, 400}, {190, 484}, 22, 3002, 0.7f);
    bigRoot(c, {650, 440}, {560, 380}, {460, 486}, 20, 3003, 0.7f);
    return c;
}

canvas decorsBack() {
    canvas c(sceneW, sceneH);
    woodWall(c, -30, 110, 3101, 0.85f);
    woodWall(c, 520, 680, 3102, 0.85f);
    woodWall(c, 250, 330, 3103, 0.45f);
    fireflies(c, {40, 40, 600, 440}, 22, 3104, pal::gold);
    return c;
}

canvas decors2Front() {
    canvas c(sceneW, sceneH);
    branch(c, {-10, 70}, {90, 40}, {210, 90}, 16, 3, 3201, 0.8f);
    branch(c, {650, 120}, {560, 70}, {450, 100}, 15, 3, 3202, 0.8f);
    leafCluster(c, {150, 80}, 46, 70, 3203, 0.8f);
    leafCluster(c, {40, 50}, 50, 80, 3204, 0.8f);
    leafCluster(c, {500, 95}, 44, 70, 3205, 0.75f);
    leafCluster(c, {610, 90}, 52, 80, 3206, 0.75f);
    return c;
}

// A tangle of roots along the bottom with glowing mushrooms; turned upside down it also hangs
// from a ceiling.
canvas decors2Back() {
    canvas c(sceneW, sceneH);
    const struct {
        float x0, x1, top, r;
    } roots[] = {{-40, 170, 400, 16}, {90, 300, 440, 10},  {230, 470, 380, 18},
                 {400, 560, 445, 9},  {480, 690, 405, 15}, {-20, 90, 450, 8}};
    int i = 0;
    for (const auto& r : roots) {
        float mid = (r.x0 + r.x1) / 2;
        branch(c, {r.x0, 492}, {mid - 20 + 40 * hashf(i, 1, 3301), r.top}, {r.x1, 490}, r.r,
               r.r * 0.3f, 3302 + i, 0.85f);
        ++i;
    }
    mushrooms(c, {150, 462}, 4, 3311, pal::cyan);
    mushrooms(c, {372, 468}, 5, 3312, pal::cyan);
    mushrooms(c, {590, 470}, 3, 3313, pal::gold);
    return c;
}

canvas decors3Front() {
    canvas c(sceneW, sceneH);
    const float xs[] = {36, 118, 204, 462, 548, 610};
    const float lens[] = {180, 120, 90, 110, 200, 140};
    for (int i = 0; i < 6; ++i)
        vine(c, xs[i], lens[i], 3401 + i, 0.85f);
    fireflies(c, {20, 60, 620, 420}, 26, 3410, pal::gold);
    return c;
}

// A deep hollow in the wood with light at its far end.
canvas decors4Back() {
    canvas c(sceneW, sceneH);
    const vec2 o{320, 250}, radii{196, 168};
    auto opening = [=](vec2 p) {
        vec2 q{(p.x - o.x) / radii.x, (p.y - o.y) / radii.y};
        float wobble = 0.08f * (fbm(p.x / 40, p.y / 40, 3, 3501) - 0.5f);
        return (length(q) - 1 + wobble) * radii.y;
    };
    // The lip around the opening: its outer half faces the light, its inner half turns away.
    fill(
        c, [=](vec2 p) { return opening(p) - 16; },
        [=](vec2 p) {
            float d = opening(p);
            vec2 n = p - o;
            n = n * (1 / std::max(1.f, length(n)));
            float k = d > 8 ? dot(n, pal::light) : -dot(n, pal::light);
            float fibre = noise(std::atan2(n.y, n.x) * 30, d / 4, 3502);
            // Flat bark bands with dark fibre streaks, an ink rim outside.
            const rgba tones[] = {pal::bark0, pal::bark1, pal::bark2, pal::bark3, pal::bark4};
            int band = ditheredBand(clamp01(0.45f + 0.45f * k) * 5, 5, int(p.x), int(p.y));
            if (fibre < 0.35f && band > 0)
                --band;
            return d > 14.5f ? pal::ink : tones[band];
        });
    // Inside, rings of wood recede towards the light; perspective packs them closer.
    fill(c, opening, [=](vec2 p) {
        vec2 q{(p.x - o.x) / radii.x, (p.y - o.y) / radii.y};
        float nr = std::max(0.001f, length(q));
        float phase = std::log(nr) * 9 + 2 * fbm(p.x / 25, p.y / 25, 2, 3503);
        // Flat rings darkening inwards, each ring's crest a lit line on its shadowed side,
        // and the light at the far end in two flat discs.
        const rgba tones[] = {pal::ink, pal::bark0, pal::bark1, pal::bark2};
        rgba col = tones[ditheredBand(clamp01(nr * 1.1f) * 4, 4, int(p.x), int(p.y))];
        vec2 n = q * (1 / nr);
        if (std::sin(phase) > 0.93f && dot(n, pal::light) < 0.2f && nr > 0.3f)
            col = pal::bark3;
        if (nr < 0.1f)
            return pal::cream;
        if (nr < 0.17f)
            return pal::glow;
        return col;
    });
    addLight(c, o, 70, pal::cream, 0.55f);
    fireflies(c, {200, 150, 440, 350}, 10, 3504, pal::gold);
    return c;
}

canvas decors4Front() {
    canvas c(sceneW, sceneH);
    bigRoot(c, {-40, 230}, {100, 320}, {50, 500}, 34, 3601, 0.7f);
    leafCluster(c, {20, 250}, 36, 40, 3604, 0.7f);
    grass(c, 474, 0, 640, 160, 3602, 0.75f);
    leafCluster(c, {600, 460}, 40, 60, 3603, 0.7f);
    return c;
}

canvas decors5Front() {
    canvas c(sceneW, sceneH);
    // Moss hanging from the ceiling: strands in three flat tones, darker towards their tips.
    canvas moss(sceneW, sceneH);
    const rgba tones[] = {pal::moss2, pal::moss1, pal::moss0};
    for (int i = 0; i < 40; ++i) {
        float x = 8 + i * 16 + 6 * hashf(i, 1, 3701);
        float len = 10 + 40 * hashf(i, 2, 3701) * (0.6f + 0.4f * std::sin(i * 0.7f));
        solid(
            moss, area{int(x) - 4, 0, int(x) + 5, int(len) + 4},
            [=](vec2 p) {
                return sdSegment(p, {x, -2}, {x + 1, len}, 2.5f - 1.5f * clamp01(p.y / len));
            },
            [=](vec2 p) {
                return tones[ditheredBand(clamp01(p.y / len) * 3, 3, int(p.x), int(p.y))];
            });
    }
    outline(moss, pal::ink);
    c.draw(moss, 0, 0);
    mushrooms(c, {60, 476}, 5, 3702, pal::cyan);
    mushrooms(c, {590, 476}, 4, 3703, pal::cyan);
    mushrooms(c, {330, 478}, 2, 3704, pal::gold);
    return c;
}

canvas decors6Front() {
    canvas c(sceneW, sceneH);
    bigRoot(c, {-30, -10}, {70, 220}, {-10, 490}, 30, 3801, 0.7f);
    bigRoot(c, {670, -10}, {560, 250}, {660, 490}, 30, 3802, 0.7f);
    leafCluster(c, {30, 30}, 40, 50, 3803, 0.7f);
    leafCluster(c, {610, 40}, 40, 50, 3804, 0.7f);
    return c;
}

// The fir's level: charred boughs above, cinders drifting, the fir's corner left clear.
canvas decorsBossFront() {
    canvas c(sceneW, sceneH);
    branch(c, {-10, 40}, {120, 10}, {300, 50}, 15, 2, 3901, 0.45f);
    branch(c, {140, 24}, {170, 60}, {160, 110}, 5, 1, 3902, 0.45f);
    branch(c, {230, 40}, {270, 70}, {300, 96}, 4, 1, 3903, 0.45f);
    bigRoot(c, {-20, 430}, {90, 400}, {200, 486}, 20, 3904, 0.55f);
    // Cinders: a glowing pixel, the larger ones with an amber cross.
    for (int i = 0; i < 40; ++i) {
        int x = int(40 + 460 * hashf(i, 1, 3905)), y = int(60 + 380 * hashf(i, 2, 3905));
        const float k = hashf(i, 3, 3905);
        if (k > 0.75f)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (dx * dx + dy * dy <= 5 && ditherThreshold(x + dx, y + dy) < 0.4f)
                        c.at(x + dx, y + dy) = pal::ember;
        if (k > 0.4f)
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                c.at(x + dx, y + dy) = pal::amber;
        c.at(x, y) = pal::glow;
    }
    return c;
}

// ---- The world outside: the last scene -------------------------------------------------------

// Dawn: a sky lit from the upper left, clouds, far hills and the glow of the sun.
// The last scene's sky, drawn like the sprites: flat bands of the dusk colours with an ordered
// dither where one gives way to the next, a flat sun with two rings of light, flat clouds lit
// from below by the low sun, and three ranges of hills with a lit rim.
// Picks one of `bands` colours for t in 0..1, dithering across each boundary.
rgba bandAt(const std::vector<rgba>& bands, float t, int x, int y) {
    const float f = clamp01(t) * (bands.size() - 1);
    const int i = std::min(int(f), int(bands.size()) - 2);
    const float within = f - i;
    const float edge = 0.3f; // the dithered part of each step
    const float k = clamp01((within - (1 - edge) / 2) / edge);
    return k > ditherThreshold(x, y) ? bands[i + 1] : bands[i];
}

canvas endBack2() {
    canvas c(sceneW, sceneH);
    const vec2 sun{96, 84};
    const std::vector<rgba> sky = {pal::dusk0, pal::dusk1, pal::dusk2, pal::dawn, pal::gold};
    for (int y = 0; y < sceneH; ++y)
        for (int x = 0; x < sceneW; ++x) {
            const vec2 p{x + 0.5f, y + 0.5f};
            float t = clamp01(p.y / sceneH * 1.1f);
            // Near the sun the sky warms, in rings.
            const float d = length(p - sun);
            t = std::max(t, 0.9f - d / 260);
            c.at(x, y) = bandAt(sky, t, x, y);
        }
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 220; ++x) {
            const float d = length(vec2{x + 0.5f, y + 0.5f} - sun);
            if (d < 26)
                c.at(x, y) = pal::cream;
            else if (d < 34)
                c.at(x, y) = pal::glow;
            else if (d < 40 && (x + y) % 2)
                c.at(x, y) = pal::glow;
        }
    // Clouds: long flat shapes, their undersides lit by the sun, outlined in the sky's shadow.
    canvas clouds(sceneW, sceneH);
    for (int i = 0; i < 14; ++i) {
        const vec2 at{hashf(i, 1, 4001) * sceneW, 70 + hashf(i, 2, 4001) * 170};
        const float len = 60 + 90 * hashf(i, 3, 4001), thick = 7 + 6 * hashf(i, 4, 4001);
        if (std::fabs(at.y - sun.y) < 50 && at.x - len < sun.x + 40)
            continue; // the sun stays clear
        for (int y = int(at.y - thick * 2); y <= int(at.y + thick); ++y)
            for (int x = int(at.x - len); x <= int(at.x + len); ++x) {
                if (!clouds.inside(x, y))
                    continue;
                const vec2 p{x + 0.5f, y + 0.5f};
                // Two puffs on a flat base.
                float d = sdEllipse(p, at, {len, thick});
                d = std::min(d, sdEllipse(p, at + vec2{-len * 0.3f, -thick}, {len * 0.45f, thick}));
                d = std::min(d, sdEllipse(p, at + vec2{len * 0.25f, -thick * 0.8f},
                                          {len * 0.35f, thick * 0.9f}));
                if (d > 0 || p.y > at.y + thick * 0.6f)
                    continue;
                const bool under = p.y > at.y + thick * 0.1f;
                const bool nearSun = x < 300;
                clouds.at(x, y) =
                    under ? (nearSun ? pal::glow : pal::dawn) : (nearSun ? pal::dawn : pal::dusk2);
            }
    }
    outline(clouds, pal::dusk1);
    c.draw(clouds, 0, 0);
    // Three ranges of hills, darker as they come nearer, each with a lit rim on its crest.
    const rgba ranges[3] = {pal::dusk2, pal::dusk1, pal::moss0};
    const rgba rims[3] = {pal::dawn, pal::dusk2, pal::moss1};
    const float bases[3] = {300, 350, 410};
    for (int k = 0; k < 3; ++k)
        for (int x = 0; x < sceneW; ++x) {
            const float top = bases[k] - 70 * fbm(x / (160.f - 40 * k), k * 3.f, 4, 4010 + k);
            for (int y = std::max(0, int(top)); y < sceneH; ++y)
                c.at(x, y) = y == int(top) ? pal::ink : y < int(top) + 3 ? rims[k] : ranges[k];
        }
    return c;
}

// The middle distance: a wooded ridge of round crowns in flat bands, outlined, over a meadow.
canvas endBack() {
    canvas c(sceneW, sceneH);
    auto ridge = [](float x) { return 356 - 36 * fbm(x / 120.f, 0.5f, 3, 4101); };
    const rgba leaves[] = {pal::moss0, pal::moss1, pal::moss2};
    for (int i = 0; i < 34; ++i) {
        const float x0 = i * 20.f + 14 * hashf(i, 1, 4102) - 10;
        const float r = 16 + 14 * hashf(i, 2, 4102);
        const vec2 centre{x0, ridge(x0) - r * 0.7f - 10 * hashf(i, 3, 4102)};
        canvas crown(sceneW, sceneH);
        for (int y = int(centre.y - r * 1.2f) - 1; y <= int(centre.y + r * 1.2f) + 1; ++y)
            for (int x = int(centre.x - r) - 1; x <= int(centre.x + r) + 1; ++x) {
                if (!crown.inside(x, y))
                    continue;
                const vec2 d = vec2{x + 0.5f, y + 0.5f} - centre;
                const vec2 flat{d.x / r, d.y / (r * 1.15f)};
                const float edge = 0.92f + 0.08f * hashf(x / 3, y / 3, 4103 + i);
                if (dot(flat, flat) > edge * edge)
                    continue;
                const float nz = std::sqrt(std::max(0.f, 1 - dot(flat, flat)));
                // The low sun is on the left.
                const float l = std::max(0.f, -0.7f * flat.x - 0.3f * flat.y + 0.5f * nz);
                crown.at(x, y) = leaves[std::min(2, int(l * 2.6f))];
            }
        outline(crown, pal::ink);
        c.draw(crown, 0, 0);
    }
    for (int x = 0; x < sceneW; ++x) {
        const float top = ridge(x + 0.5f);
        for (int y = int(top); y < sceneH; ++y) {
            const float v = (y - top) / 110;
            rgba col = v < 0.15f ? pal::moss1 : pal::moss0;
            if (v >= 0.15f && v < 0.3f && (x + y) % 2)
                col = pal::moss1;
            c.at(x, y) = y == int(top) ? pal::ink : col;
        }
    }
    return c;
}

canvas endFront() {
    canvas c(sceneW, sceneH);
    grass(c, 470, 0, 640, 220, 4201, 0.9f);
    flowers(c, 470, 10, 630, 40, 4202);
    leafCluster(c, {10, 20}, 70, 120, 4203, 0.8f);
    leafCluster(c, {630, 10}, 60, 100, 4204, 0.8f);
    fireflies(c, {20, 80, 620, 440}, 18, 4205, pal::gold);
    return c;
}

} // namespace

std::vector<artwork> treeArt() {
    return {
        {"img/img_oeil.png", oeil},
        {"img/img_arbre.png", arbre},
        {"img/img_arbre_white.png", arbreWhite},
        {"img/img_ouvertureEffect.png", ouvertureEffect},
        {"img/img_arbre_texture.png", arbreTexture},
        {"img/img_trou.png", trou},
        {"img/img_couchetrou.png", couchetrou},
        {"img/decors/arbreDecorsFront.png", styled<decorsFront>},
        {"img/decors/arbreDecorsBack.png", styled<decorsBack>},
        {"img/decors/arbreDecors2Front.png", styled<decors2Front>},
        {"img/decors/arbreDecors2Back.png", styled<decors2Back>},
        {"img/decors/arbreDecors3Front.png", styled<decors3Front>},
        {"img/decors/arbreDecors4Back.png", styled<decors4Back>},
        {"img/decors/arbreDecors4Front.png", styled<decors4Front>},
        {"img/decors/arbreDecors5Front.png", styled<decors5Front>},
        {"img/decors/arbreDecors6Front.png", styled<decors6Front>},
        {"img/decors/arbreDecorsBossFront.png", styled<decorsBossFront>},
        {"img/decors/endFront.png", endFront},
        {"img/decors/endBack.png", endBack},
        {"img/decors/endBack2.png", endBack2},
        {"img/img_sapin.png", styled<sapin, true>},
        {"img/img_sapin_bras.png", sapinBras},
    };
}
