// Walls, the background tile and the level's machines.

#include "art.h"

#include <algorithm>

namespace {

const int tile = 32;
const uint32_t wallSeed = 1701;

// The detail of a tile lives away from its border, so that any two tiles meet on the shared
// brick pattern and walls tile in every order.
float innerWeight(int x, int y) {
    int edge = std::min(std::min(x, y), std::min(tile - 1 - x, tile - 1 - y));
    return smoothstep(2.f, 5.f, static_cast<float>(edge));
}

canvas wall() {
    canvas c(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x)
            c.at(x, y) = wallStone(x, y, tile, wallSeed);
    return c;
}

canvas block1() {
    return wall();
}

canvas blockJpg() {
    return wall();
}

// A crack running through two bricks, dark with a lit lower lip.
canvas block2() {
    canvas c = wall();
    const std::vector<vec2> crack = {{9, 7}, {12, 11}, {11, 15}, {15, 19}, {17, 24}, {21, 26}};
    canvas detail(tile, tile);
    for (size_t i = 0; i + 1 < crack.size(); ++i) {
        fill(
            detail, [&](vec2 p) { return sdSegment(p, crack[i], crack[i + 1], 0.45f); }, pal::ink);
        fill(
            detail,
            [&](vec2 p) {
                return sdSegment(p, crack[i] + vec2{-1, 1}, crack[i + 1] + vec2{-1, 1}, 0.3f);
            },
            withAlpha(pal::stone4, 0.45f));
    }
    // A chipped corner on one brick.
    fill(
        detail,
        [](vec2 p) {
            return sdCircle(p, {24, 9}, 2.2f);
        },
        withAlpha(pal::stone0, 0.7f));
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x)
            c.put(x, y, detail.at(x, y), innerWeight(x, y));
    return c;
}

// Half of every wall is this tile, so it carries no feature the eye would count: the same bricks
// in other tones and grain.
canvas block3() {
    canvas c = wall();
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x)
            c.put(x, y, wallStone(x, y, tile, wallSeed + 40), innerWeight(x, y));
    return c;
}

// The ghost wall: the same bricks as a pale translucent shimmer, with a bright rim so that the
// wall's outline shows however far it is stretched.
canvas block4() {
    canvas c(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            rgba s = wallStone(x, y, tile, wallSeed + 5);
            float lum = (s.r + s.g + s.b) / 3;
            rgba col = mix(pal::blue, pal::ice, clamp01(lum * 2.2f));
            float a = lum < 0.12f ? 0.8f : 0.42f + 0.3f * lum;
            int edge = std::min(std::min(x, y), std::min(tile - 1 - x, tile - 1 - y));
            if (edge == 0)
                col = pal::ice, a = 0.95f;
            else if (edge == 1)
                col = mix(col, pal::cyan, 0.6f), a = 0.75f;
            c.at(x, y) = withAlpha(col, a);
        }
    return c;
}

// The parallax backdrop: a far wall of dim bricks, low in contrast so that the level reads.
canvas background() {
    const int period = 24, rowH = 12;
    canvas c(period, period);
    for (int y = 0; y < period; ++y)
        for (int x = 0; x < period; ++x) {
            int row = y / rowH, yin = y % rowH;
            int xin = (x + row * 12) % period;
            float tone = hashf((x + row * 12) / period, row, 77);
            rgba base = mix(pal::stone0, pal::stone1, 0.35f + 0.4f * tone);
            float grain = fbm(x / 3.f, y / 3.f, 3, 78, period / 3);
            base = shade(base, 0.88f + 0.24f * grain);
            if (xin == 0 || yin == 0)
                base = mix(base, pal::ink, 0.3f);
            else if (yin == 1 || xin == 1)
                base = mix(base, pal::stone2, 0.18f);
            c.at(x, y) = base;
        }
    return c;
}

canvas glass() {
    canvas c(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            int edge = std::min(std::min(x, y), std::min(tile - 1 - x, tile - 1 - y));
            float v = y / 31.f;
            rgba col = withAlpha(mix(pal::ice, pal::cyan, v), 0.22f + 0.1f * v);
            // Two glare bands across the pane, lit from the upper left.
            float diag = x + y;
            if ((diag > 6 && diag < 12) || diag == 15 || diag == 16)
                col = withAlpha(mix(col, pal::white, 0.85f), 0.55f);
            else if (diag > 40 && diag < 43)
                col = withAlpha(mix(col, pal::white, 0.5f), 0.4f);
            if (edge == 0)
                col = withAlpha(pal::deepBlue, 0.9f);
            else if (edge == 1)
                col =
                    (x == 1 || y == 1) ? withAlpha(pal::white, 0.85f) : withAlpha(pal::cyan, 0.7f);
            c.at(x, y) = col;
        }
    c.at(2, 2) = pal::white;
    c.at(3, 2) = withAlpha(pal::white, 0.8f);
    c.at(2, 3) = withAlpha(pal::white, 0.8f);
    return c;
}

// The gun: housing around the pivot (10, 3), barrel along +x, a red lens at the muzzle.
canvas turret() {
    static const std::vector<std::string> grid = {
        "...kkkkkkkkkk...........", //
        "..k6655554444kkkkkkkkk..", //
        ".k6555444444345555555rk.", //
        ".k54444444o44333333332Rk", //
        ".k4333333333322222222rk.", //
        "..k2222222222kkkkkkkkk..", //
        "...kkkkkkkkkk...........", //
    };
    return fromGrid(grid, {{'k', pal::ink},
                           {'2', pal::stone2},
                           {'3', pal::stone3},
                           {'4', pal::stone4},
                           {'5', pal::stone5},
                           {'6', pal::stone6},
                           {'o', pal::amber},
                           {'r', pal::red},
                           {'R', pal::rose}});
}

// The mirror: a silvered strip whose reflecting line is y = 4.
canvas miroir() {
    canvas c(tile, 8);
    const rgba rowsColour[8] = {pal::clear, pal::ink,    pal::stone5, pal::white,
                                pal::ice,   pal::stone4, pal::ink,    pal::clear};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < tile; ++x) {
            rgba col = rowsColour[y];
            if (y >= 2 && y <= 5) {
                // A slow sheen along the glass.
                float sheen = 0.5f + 0.5f * std::sin(x * 0.35f + 1.3f);
                col = mix(col, pal::white, 0.25f * sheen);
                if (x == 0 || x == tile - 1)
                    col = pal::ink;
            }
            c.at(x, y) = col;
        }
    return c;
}

// The cloning pad: a thin emitter plate with a faint blue column above it. It is drawn over
// the heroes, so everything above the plate stays see-through.
canvas cloneur() {
    canvas c(tile, tile);
    for (int y = 0; y < 28; ++y)
        for (int x = 2; x < 30; ++x) {
            float up = y / 27.f; // 0 at the top, 1 at the plate
            float side = 1 - std::fabs(x - 15.5f) / 14;
            float streak = 0.6f + 0.4f * std::sin(x * 1.9f);
            float a = 0.28f * up * up * smoothstep(0, 0.3f, side) * streak;
            c.put(x, y, mix(pal::cyan, pal::ice, up), a);
        }
    static const std::vector<std::string> plate = {
        "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..", //
        ".k65555555555555555555555555544k", //
        "k5ciiiicciiiiccciiiicciiiiccii3k", //
        ".k33322222222222222222222222222k", //
    };
    canvas p = fromGrid(plate, {{'k', pal::ink},
                                {'2', pal::stone2},
                                {'3', pal::stone3},
                                {'4', pal::stone4},
                                {'5', pal::stone5},
                                {'6', pal::stone6},
                                {'c', pal::cyan},
                                {'i', pal::ice}});
    c.draw(p, 0, 28);
    return c;
}

// The terminal of an electric arc, centred in its 16 x 16 square.
canvas electricitySupport() {
    canvas c(16, 16);
    vec2 o{8, 8};
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 7.5f); }, pal::ink);
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 6.5f); },
        [&](vec2 p) {
            vec2 n = (p - o) * (1 / 6.5f);
            return ramp({pal::stone1, pal::stone3, pal::stone5}, lit(n, 0.2f));
        });
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 4.2f); }, pal::ink);
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 3.4f); },
        [&](vec2 p) {
            float d = length(p - o) / 3.4f;
            return ramp({pal::cream, rgb8(252, 234, 68), pal::gold, pal::amber}, d);
        });
    c.put(6, 6, pal::white);
    return c;
}

// A stone block with a bronze-rimmed bore in the middle; launchers shoot every way, so the
// picture is the same from all sides.
canvas arrowLauncher() {
    canvas c(tile, tile);
    stoneSlab(c, {0, 0, tile, tile}, 4, 311);
    vec2 o{16, 16};
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 10.5f); }, pal::ink);
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 9.5f); },
        [&](vec2 p) {
            vec2 n = (p - o) * (1 / 9.5f);
            return ramp({pal::ember, pal::amber, pal::gold, pal::glow}, lit(n, 0.15f));
        });
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 6.5f); }, pal::ink);
    // The bore: its lower right inner wall catches the light.
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 5.5f); },
        [&](vec2 p) {
            vec2 n = (p - o) * (1 / 5.5f);
            float k = std::max(0.f, -dot(n, pal::light)) * length(n);
            return mix(pal::black, pal::stone2, k);
        });
    for (vec2 r : {vec2{5, 5}, vec2{27, 5}, vec2{5, 27}, vec2{27, 27}}) {
        fill(
            c, [&](vec2 p) { return sdCircle(p, r, 1.8f); }, pal::ink);
        fill(
            c,
            [&](vec2 p) {
                return sdCircle(p, r - vec2{0.4f, 0.4f}, 1.1f);
            },
            pal::stone5);
    }
    return c;
}

// The spike: base along x = 0, centred on y = 8, point at x = 32.
canvas pic() {
    canvas c(32, 16);
    const std::vector<vec2> shape = {{0, 0.5f}, {32, 8}, {0, 15.5f}};
    auto sdf = [&](vec2 p) { return sdPolygon(p, shape); };
    fill(c, sdf, [&](vec2 p) {
        if (sdf(p) > -1)
            return pal::ink;
        float across = (p.y - 8) / (8 - p.x / 4.2f); // -1 top edge, 1 bottom edge
        if (across < 0)
            return ramp({pal::stone6, pal::stone5, pal::stone4}, across + 1);
        return ramp({pal::stone3, pal::stone2, pal::stone1}, across);
    });
    for (int x = 1; x < 29; ++x)
        c.put(x, 7, pal::white, 0.35f);
    return c;
}

// The pincers: a rod from the top and two claws whose grip holds a hero drawn at (4, 280).
canvas pincette() {
    const int w = 34, h = 312;
    const float axis = 17;
    canvas c(w, h);
    for (int y = 0; y < 266; ++y)
        for (int x = 14; x < 20; ++x) {
            float t = (x - 14 + 0.5f) / 6;
            rgba col = (x == 14 || x == 19) ? pal::ink : metalAcross(t);
            if (y % 24 == 0 || y % 24 == 1)
                col = (x == 14 || x == 19) ? pal::ink : mix(col, pal::stone1, 0.5f);
            c.at(x, y) = col;
        }
    auto claw = [&](float dir) {
        vec2 a{axis + dir * 3, 268}, ctrl{axis + dir * 17, 266}, b{axis + dir * 15.5f, 284};
        vec2 d{axis + dir * 15, 301}, hook{axis + dir * 11.5f, 307};
        auto sdf = [=](vec2 p) {
            float s = sdCurve(p, a, ctrl, b, 2.6f, 2.2f);
            s = std::min(s, sdSegment(p, b, d, 2.2f));
            return std::min(s, sdSegment(p, d, hook, 2.f));
        };
        fill(
            c, [=](vec2 p) { return sdf(p) - 1; }, pal::ink);
        fill(c, sdf, [=](vec2 p) {
            float k = clamp01(-sdf(p) / 2.2f);
            rgba base = dir < 0 ? pal::stone4 : pal::stone3;
            return mix(base, pal::stone6, k * (dir < 0 ? 0.7f : 0.35f));
        });
    };
    claw(-1);
    claw(1);
    vec2 hub{axis, 266};
    fill(
        c, [&](vec2 p) { return sdCircle(p, hub, 7); }, pal::ink);
    fill(
        c, [&](vec2 p) { return sdCircle(p, hub, 6); },
        [&](vec2 p) {
            vec2 n = (p - hub) * (1 / 6.f);
            return ramp({pal::ember, pal::amber, pal::gold, pal::glow}, lit(n, 0.15f));
        });
    fill(
        c, [&](vec2 p) { return sdCircle(p, hub, 2); }, pal::ink);
    return c;
}

} // namespace

std::vector<artwork> objectArt() {
    return {
        {"img/img_block.jpg", blockJpg},
        {"img/img_block1.png", block1},
        {"img/img_block2.png", block2},
        {"img/img_block3.png", block3},
        {"img/img_block4.png", block4},
        {"img/img_background.jpg", background},
        {"img/img_glass.png", glass},
        {"img/img_turret.png", turret},
        {"img/img_miroir.png", miroir},
        {"img/img_cloneur.png", cloneur},
        {"img/electricitySupport.png", electricitySupport},
        {"img/img_arrowLauncher.png", arrowLauncher},
        {"img/img_pic.png", pic},
        {"img/img_pincette.png", pincette},
    };
}
