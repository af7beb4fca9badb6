// Walls, the background tile and the level's machines.

#include "art.h"

#include <algorithm>
#include <map>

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

// Every fourth tile of a wall row is this one: a hairline crack in the same bricks, faint
// enough that the eye does not count it along a floor, and only a few of its pixels darker.
canvas block2() {
    canvas c = wall();
    const std::vector<vec2> crack = {{11, 10}, {12, 14}, {15, 17}, {16, 21}};
    canvas detail(tile, tile);
    for (size_t i = 0; i + 1 < crack.size(); ++i)
        fill(
            detail, [&](vec2 p) { return sdSegment(p, crack[i], crack[i + 1], 0.3f); },
            withAlpha(pal::stone0, 0.55f));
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

// The ghost wall: the real wall's bricks, but only every other pixel of them, over a faint haze,
// so that it reads as a wall that is only half there rather than as a pane of something.
canvas block4() {
    canvas c(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            rgba s = wallStone(x, y, tile, wallSeed + 5);
            int edge = std::min(std::min(x, y), std::min(tile - 1 - x, tile - 1 - y));
            bool present = (x + y) % 2 == 0;
            if (edge == 0)
                // A dashed rim keeps the outline of a stretched ghost wall in view.
                c.at(x, y) = (x + y) % 4 < 2 ? withAlpha(pal::stone5, 0.9f) : pal::clear;
            else if (present)
                c.at(x, y) = withAlpha(s, 0.85f);
            else
                c.at(x, y) = withAlpha(pal::stone1, 0.18f);
        }
    return c;
}

// The pushable block: a wooden crate, warm against the cool stone of the walls, with a lit frame,
// a diagonal brace, bronze corners and a grip cut into each side, so that it reads as something
// a hero can shove before it ever moves.
canvas crate() {
    canvas c(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            int edge = std::min(std::min(x, y), std::min(tile - 1 - x, tile - 1 - y));
            rgba col;
            if (edge == 0) {
                col = pal::ink;
            } else if (edge <= 4) {
                // The frame: lit on its upper and left sides.
                bool litSide = (x <= 4 && x <= y) || (y <= 4 && y < x && x < tile - 1 - y);
                bool shadedSide = !litSide && (x >= tile - 5 || y >= tile - 5);
                col = litSide ? pal::bark4 : shadedSide ? pal::bark2 : pal::bark3;
                if (edge == 4)
                    col = pal::bark0; // the frame's inner lip
            } else {
                // Vertical boards with dark seams.
                int board = (x - 5) % 7;
                col = board == 0 ? pal::bark0 : (x / 7) % 2 ? pal::bark2 : pal::bark3;
                if (board == 1)
                    col = mix(col, pal::bark4, 0.5f);
            }
            c.at(x, y) = col;
        }
    // The brace from the lower left to the upper right, lit along its upper edge.
    for (int y = 5; y < tile - 5; ++y)
        for (int x = 5; x < tile - 5; ++x) {
            float d = float(x + y) - (tile - 1);
            if (std::fabs(d) <= 2.5f)
                c.at(x, y) = std::fabs(d) > 1.9f ? pal::bark0 : d < 0 ? pal::bark4 : pal::bark3;
        }
    // Bronze corner plates with a rivet.
    for (int cy : {1, tile - 5})
        for (int cx : {1, tile - 5})
            for (int y = cy; y < cy + 4; ++y)
                for (int x = cx; x < cx + 4; ++x) {
                    bool lit = x - cx + y - cy < 3;
                    c.at(x, y) = lit ? pal::gold : pal::amber;
                    if (x - cx == 1 && y - cy == 1)
                        c.at(x, y) = pal::cream;
                }
    // A grip on each side: a dark slot with a lit lower lip.
    for (int y = 13; y <= 18; ++y)
        for (int x : {1, 2, tile - 3, tile - 2}) {
            c.at(x, y) = (y == 18) ? pal::bark4 : pal::ink;
        }
    return c;
}

// The falling block: one slab of pale stone, not bricks, split by deep cracks and chipped at its
// corners, with crumbs breaking from its underside: it looks ready to let go.
canvas fallingBlock() {
    canvas c(tile, tile);
    for (int y = 0; y < tile; ++y)
        for (int x = 0; x < tile; ++x) {
            int edge = std::min(std::min(x, y), std::min(tile - 1 - x, tile - 1 - y));
            float grain = fbm(x / 4.f, y / 4.f, 3, 4242, 0);
            rgba col = grain > 0.55f ? pal::stone5 : pal::stone4;
            if (edge <= 2) {
                bool litSide = x <= 2 || y <= 2;
                col = litSide && x < tile - 3 && y < tile - 3 ? pal::stone6 : pal::stone3;
            }
            if (edge == 0)
                col = pal::ink;
            c.at(x, y) = col;
        }
    // Chipped corners.
    const int chip[4][2] = {{0, 0}, {tile - 1, 0}, {0, tile - 1}, {tile - 1, tile - 1}};
    for (const auto& k : chip)
        for (int d = 0; d < 4; ++d)
            for (int e = 0; d + e < 4; ++e) {
                int x = k[0] == 0 ? d : tile - 1 - d, y = k[1] == 0 ? e : tile - 1 - e;
                c.at(x, y) = d + e == 3 ? pal::ink : pal::clear;
            }
    // The cracks: a main one from the top edge down through the middle, branching to the sides,
    // each with a lit lip on its upper-left side.
    const std::vector<std::vector<vec2>> cracks = {
        {{13, 0}, {15, 7}, {12, 12}, {17, 18}, {15, 24}, {18, 32}},
        {{12, 12}, {6, 15}, {0, 14}},
        {{17, 18}, {24, 16}, {28, 20}, {32, 19}},
        {{15, 7}, {21, 5}, {24, 0}},
    };
    canvas lines(tile, tile);
    for (const auto& crack : cracks)
        for (size_t i = 0; i + 1 < crack.size(); ++i) {
            vec2 a = crack[i], b = crack[i + 1];
            solid(
                lines, {0, 0, tile, tile},
                [=](vec2 p) {
                    return sdSegment(p, a - vec2{1, 1}, b - vec2{1, 1}, 0.6f);
                },
                [](vec2) { return pal::stone6; });
        }
    for (const auto& crack : cracks)
        for (size_t i = 0; i + 1 < crack.size(); ++i) {
            vec2 a = crack[i], b = crack[i + 1];
            solid(
                lines, {0, 0, tile, tile}, [=](vec2 p) { return sdSegment(p, a, b, 0.8f); },
                [](vec2) { return pal::ink; });
        }
    for (int y = 1; y < tile - 1; ++y)
        for (int x = 1; x < tile - 1; ++x)
            if (lines.at(x, y).a > 0 && c.at(x, y).a > 0)
                c.at(x, y) = lines.at(x, y);
    return c;
}

// A pressure plate in its slot: raised, the plate stands 4 pixels above the floor line (y = 4);
// the slot is cut into the floor below it. Pressed, the plate sinks into the slot and its strip
// lights.
canvas plate(bool down) {
    const int w = 32, h = 8;
    canvas c(w, h);
    for (int y = 4; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.at(x, y) = y == h - 1 ? pal::stone4 : (x == 0 || x == w - 1) ? pal::ink : pal::black;
    const int top = down ? 3 : 0; // the plate's ink rim; its face is the three rows below
    for (int y = top; y < top + 4; ++y)
        for (int x = 1; x < w - 1; ++x) {
            rgba col;
            if (y == top || x == 1 || x == w - 2)
                col = pal::ink;
            else if (y == top + 1)
                col = pal::stone6; // lit top face
            else if (x > 5 && x < w - 6 && y == top + 2)
                col = down ? pal::glow : pal::amber; // the strip
            else
                col = x == w - 3 ? pal::stone2 : pal::stone3;
            c.at(x, y) = col;
        }
    return c;
}

canvas plateUp() {
    return plate(false);
}

canvas plateDown() {
    return plate(true);
}

// The parallax backdrop: the hall's far wall of large dim blocks, flat tones and one-pixel
// joints like the walls but smaller and darker, so that it stays behind them.
canvas background() {
    const int period = 24, rowH = 12, blockW = 24;
    canvas c(period, period);
    for (int y = 0; y < period; ++y)
        for (int x = 0; x < period; ++x) {
            // Joints away from the tile's edges, so that its own seam is plain stone.
            int yy = (y + 5) % period;
            int row = yy / rowH, yin = yy % rowH;
            int xin = (x + 7 + row * blockW / 2) % blockW;
            rgba base = row == 0 ? mix(pal::stone0, pal::stone1, 0.55f)
                                 : mix(pal::stone0, pal::stone1, 0.35f);
            if (xin == 0 || yin == 0)
                base = mix(pal::ink, pal::stone0, 0.4f); // joint
            else if (yin == 1)
                base = mix(base, pal::stone2, 0.35f); // lit top edge
            else if (yin == rowH - 1 || xin == blockW - 1)
                base = mix(base, pal::stone0, 0.6f); // shaded lower and right edges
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

// The gun: a round pivot at (10, 3) in a squat bronze housing, warm against the cool stone, a
// bright steel barrel along +x and a red lens in the muzzle, so its aim reads at a glance.
canvas turret() {
    static const std::vector<std::string> grid = {
        ".kkkkkkkkkkkkk..........", //
        "kgggggkgggkgaakkkkkkkkkk", //
        "kgaaakg666akae6666666kRk", //
        "kaeeekg6k6ekee5555555kRR", //
        "keeeeka666ekee3333333kRk", //
        "keeeeeka2akeeekkkkkkkkkk", //
        ".kkkkkkkkkkkkk..........", //
    };
    return fromGrid(grid, {{'k', pal::ink},
                           {'2', pal::stone2},
                           {'3', pal::stone3},
                           {'4', pal::stone4},
                           {'5', pal::stone5},
                           {'6', pal::stone6},
                           {'g', pal::gold},
                           {'a', pal::amber},
                           {'e', pal::ember},
                           {'R', pal::rose}});
}

// The mirror: a pane of silvered glass in a bronze frame; its reflecting line is y = 4. Two
// slanted glints, the sign of a mirror everywhere, catch the light from the upper left.
canvas miroir() {
    static const std::vector<std::string> grid = {
        "................................", //
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", //
        "kiiiiWWiiiiiiiiiiiiiiiWWiiiiiiik", //
        "kiiiWWiiiiiiiiiiiiiiiWWiiiiiiiik", //
        "kggggggggggggggggggggggggggggggk", //
        "keaaaaaaaaaaaaaaaaaaaaaaaaaaaaek", //
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", //
        "................................", //
    };
    return fromGrid(grid, {{'k', pal::ink},
                           {'g', pal::gold},
                           {'a', pal::amber},
                           {'e', pal::ember},
                           {'i', pal::ice},
                           {'W', pal::white}});
}

// The cloning machine: a gate of two posts with lamps, a head bar and a base plate, and a faint
// blue column between them. It is drawn over the heroes, so the middle stays see-through.
canvas cloneur() {
    canvas c(tile, tile);
    for (int y = 4; y < 28; ++y)
        for (int x = 4; x < 28; ++x) {
            float side = 1 - std::fabs(x - 15.5f) / 12;
            float streak = 0.6f + 0.4f * std::sin(x * 1.9f);
            float scan = (y % 4 == 0) ? 1.4f : 1.0f; // the scan lines of the beam
            c.put(x, y, mix(pal::cyan, pal::ice, y / 27.f),
                  0.2f * smoothstep(0, 0.3f, side) * streak * scan);
        }
    static const std::vector<std::string> head = {
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", //
        "k566666666666666666666666666654k", //
        "k4ciiccciiiiccciiiicccciiiicc43k", //
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", //
    };
    static const std::vector<std::string> post = {
        "kk.", //
        "k5k", //
        "kck", //
        "kik", //
        "kck", //
        "k4k", //
        "k3k", //
        "k3k", //
    };
    static const std::vector<std::string> plate = {
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk", //
        "k65555555555555555555555555555k.", //
        "k5ciiiicciiiiccciiiicciiiicci3k.", //
        "kk3332222222222222222222222222kk", //
    };
    const std::map<char, rgba> colours = {
        {'k', pal::ink},    {'2', pal::stone2}, {'3', pal::stone3}, {'4', pal::stone4},
        {'5', pal::stone5}, {'6', pal::stone6}, {'c', pal::cyan},   {'i', pal::ice}};
    c.draw(fromGrid(head, colours), 0, 0);
    canvas p = fromGrid(post, colours);
    for (int y = 4; y < 28; y += 8) {
        c.draw(p, 0, y);
        c.draw(mirrored(p), tile - 3, y);
    }
    c.draw(fromGrid(plate, colours), 0, 28);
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

// The spike: one steel blade of the shape that kills, 16 pixels wide on x = 0 and pointing at
// (32, 8), so that spikes side by side read as one row of points. Its upper flank is lit, its
// lower flank in shadow, a ridge runs to the honed point and an amber band marks its root.
canvas pic() {
    const int w = 32, h = 16;
    canvas blade(w, h);
    const std::vector<vec2> shape = {{0, 0}, {32, 8}, {0, 16}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const vec2 p{x + 0.5f, y + 0.5f};
            if (sdPolygon(p, shape) > 0.2f)
                continue;
            rgba col = p.y < 8 ? pal::stone4 : pal::stone2;
            if (p.y < 8 && p.y > 6.5f - x / 32.f * 6)
                col = pal::stone5; // light along the ridge
            if (y == 7)
                col = pal::stone6;
            if (x >= 24 && p.y < 9)
                col = pal::ice; // the honed point
            if (x >= 3 && x <= 5)
                col = (y / 2) % 2 ? pal::amber : pal::ember;
            blade.at(x, y) = col;
        }
    // The point itself, too thin to be covered by the shape at pixel centres.
    for (int x = 29; x < w; ++x)
        for (int y = 7; y <= 8; ++y)
            blade.at(x, y) = y == 7 ? pal::ice : pal::stone4;
    canvas c(w, h);
    c.draw(blade, 0, 0);
    outline(c, pal::ink);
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
        {"img/img_crate.png", crate},
        {"img/img_fallingBlock.png", fallingBlock},
        {"img/img_plate.png", plateUp},
        {"img/img_plateDown.png", plateDown},
    };
}
