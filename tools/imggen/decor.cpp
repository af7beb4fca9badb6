// Decorations of the hall: lamp, pillar, platforms, window, support, pipe, hazelnut and tube.

#include "art.h"

#include <algorithm>
#include <cmath>

namespace {

rgba bronze(float t) {
    return ramp({pal::bark1, pal::ember, pal::amber, pal::gold, pal::glow}, t);
}

// A hanging lantern: chain, bronze cap, a warm glowing pane and a halo.
canvas lampe() {
    const int w = 48, h = 80;
    canvas c(w, h);
    const vec2 core{24, 42};
    // Halo first, so the lantern sits in its own light.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = length(vec2{x + 0.5f, y + 0.5f} - core) / 24;
            if (d < 1)
                c.put(x, y, pal::gold, 0.42f * (1 - d) * (1 - d));
        }
    for (int i = 0; i < 4; ++i) {
        float y0 = 1 + i * 5.f;
        fill(
            c,
            [=](vec2 p) {
                return sdEllipse(p, {24, y0 + 2}, {1.8f, 2.6f}) + 0.2f;
            },
            pal::ink);
        fill(
            c,
            [=](vec2 p) {
                return std::fabs(sdEllipse(p, {24, y0 + 2}, {1.6f, 2.4f})) - 0.5f;
            },
            i % 2 ? pal::stone4 : pal::stone5);
    }
    auto capShape = [](vec2 p) { return sdPolygon(p, {{17, 28}, {20, 21}, {28, 21}, {31, 28}}); };
    fill(
        c, [&](vec2 p) { return capShape(p) - 1; }, pal::ink);
    fill(c, capShape, [](vec2 p) { return bronze(0.9f - (p.x - 17) / 14 * 0.6f); });
    // The pane: brightest in the middle.
    auto pane = [](vec2 p) { return sdBox(p, {24, 40}, {6, 11}, 2); };
    fill(
        c, [&](vec2 p) { return pane(p) - 1.5f; }, pal::ink);
    fill(c, pane, [&](vec2 p) {
        float d = length((p - core) * 1.f) / 11;
        return ramp({pal::white, pal::cream, pal::glow, pal::gold}, d);
    });
    for (float x : {20.5f, 27.5f})
        fill(
            c,
            [=](vec2 p) {
                return sdSegment(p, {x, 30}, {x, 50}, 0.5f);
            },
            withAlpha(pal::bark2, 0.8f));
    auto base = [](vec2 p) { return sdPolygon(p, {{17, 51}, {31, 51}, {28, 56}, {20, 56}}); };
    fill(
        c, [&](vec2 p) { return base(p) - 1; }, pal::ink);
    fill(c, base, [](vec2 p) { return bronze(0.8f - (p.x - 17) / 14 * 0.6f); });
    fill(
        c,
        [](vec2 p) {
            return sdCircle(p, {24, 59}, 2);
        },
        pal::ink);
    fill(
        c,
        [](vec2 p) {
            return sdCircle(p, {23.6f, 58.6f}, 1.2f);
        },
        pal::gold);
    return c;
}

// A fluted column of the far wall, lit from the left: in the backdrop's dim tones with a dark seam
// instead of an ink outline, so that it stays behind the walls and its capital never reads as a
// ledge to jump onto.
canvas pilier() {
    const int w = 40, h = 128;
    canvas c(w, h);
    auto slab = [&](float y0, float y1, float x0, float x1) {
        fill(
            c,
            [=](vec2 p) {
                return sdBox(p, {(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2},
                             1.5f);
            },
            [=](vec2 p) {
                float t = (p.y - y0) / (y1 - y0);
                rgba col = ramp({pal::stone3, pal::stone2, pal::stone1, pal::stone0}, t);
                if (p.x - x0 < 2)
                    col = mix(col, pal::stone3, 0.5f);
                if (x1 - p.x < 2)
                    col = mix(col, pal::stone0, 0.5f);
                return col;
            });
    };
    // Shaft with flutes: each flute is a shallow groove, darker on its left wall.
    for (int y = 10; y < h - 10; ++y)
        for (int x = 6; x < 34; ++x) {
            float across = (x + 0.5f - 6) / 28;
            rgba col = ramp({pal::stone3, pal::stone2, pal::stone1, pal::stone0}, across);
            int inFlute = (x - 6) % 7;
            if (inFlute == 0)
                col = mix(col, pal::stone0, 0.45f);
            else if (inFlute == 1)
                col = mix(col, pal::stone3, 0.25f);
            float grain = fbm(x / 3.f, y / 6.f, 3, 515);
            col = shade(col, 0.9f + 0.18f * grain);
            if (x == 6 || x == 33)
                col = pal::stone0;
            c.at(x, y) = col;
        }
    slab(0, 6, 0, 40);
    slab(5, 11, 3, 37);
    slab(h - 11, h - 5, 3, 37);
    slab(h - 6, h, 0, 40);
    outline(c, pal::stone0);
    return c;
}

// A niche in the far wall behind old glass: dim stone round a dark recess, its inner lower and
// right sides catching the light, a glare across the pane. Nothing about it reads as a ledge to
// stand on: no lit top, and it sinks into the wall rather than standing out of it.
canvas plateforme(int w) {
    const int h = 32;
    canvas c(w, h);
    const float r = 8; // round upper corners
    auto inside = [=](vec2 p, float inset) {
        return sdBox(p, {w / 2.f, h / 2.f + r / 2}, {w / 2.f - inset, h / 2.f + r / 2 - inset}, r);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            vec2 p{x + 0.5f, y + 0.5f};
            float d = inside(p, 0);
            if (d > 0)
                continue;
            rgba col;
            if (d > -1)
                col = pal::stone0; // a dark seam, not an ink outline: it stays behind
            else if (d > -3)
                col = pal::stone1; // the frame
            else {
                // The recess: its lower and right inner walls face the light.
                float depthLeft = x - 3.f, depthTop = y - 3.f;
                bool lit = (w - 4 - x) < 2 || (h - 1 - y) < 2;
                col = lit ? pal::stone2 : (depthLeft < 2 || depthTop < 2) ? pal::ink : pal::stone0;
                float diag = float(x + y);
                int band = int(diag) % 24;
                if ((band == 10 || band == 11 || band == 14) && ((x + y) / 2) % 2 == 0)
                    col = mix(col, pal::stone3, 0.6f); // glare on the glass
            }
            c.at(x, y) = col;
        }
    return c;
}

canvas plateforme6432() {
    return plateforme(64);
}
canvas plateforme9632() {
    return plateforme(96);
}

// A window of the hall: leaded panes of pale glass in a stone frame.
canvas decorGlass() {
    const int s = 64;
    canvas c(s, s);
    stoneSlab(c, {0, 0, s, s}, 3, 640);
    for (int y = 5; y < s - 5; ++y)
        for (int x = 5; x < s - 5; ++x) {
            float v = (y - 5) / 54.f;
            rgba col = mix(pal::ice, pal::cyan, v);
            float diag = float(x + y);
            float a = 0.45f;
            if ((diag > 24 && diag < 34) || (diag > 40 && diag < 44))
                col = mix(col, pal::white, 0.7f), a = 0.6f;
            c.at(x, y) = withAlpha(col, a);
        }
    for (float k : {5.f, 32.f, 59.f}) {
        fill(
            c,
            [=](vec2 p) {
                return sdSegment(p, {k, 5}, {k, 59}, 1.2f);
            },
            pal::ink);
        fill(
            c,
            [=](vec2 p) {
                return sdSegment(p, {5, k}, {59, k}, 1.2f);
            },
            pal::ink);
    }
    return c;
}

// An iron support: a frame braced by a cross, riveted at the corners.
canvas decorSupport() {
    const int s = 32;
    canvas c(s, s);
    auto beam = [&](vec2 a, vec2 b, float r) {
        fill(
            c, [=](vec2 p) { return sdSegment(p, a, b, r + 1); }, pal::ink);
        fill(
            c, [=](vec2 p) { return sdSegment(p, a, b, r); },
            [=](vec2 p) {
                vec2 d = b - a;
                vec2 n{-d.y, d.x};
                n = n * (1 / length(n));
                float side = dot(p - a, n) / r; // -1..1 across the beam
                return ramp({pal::stone5, pal::stone4, pal::stone3, pal::stone2},
                            0.5f + 0.5f * side * (dot(n, pal::light) > 0 ? -1 : 1));
            });
    };
    beam({4, 4}, {28, 28}, 1.6f);
    beam({28, 4}, {4, 28}, 1.6f);
    beam({3, 3}, {29, 3}, 2.2f);
    beam({3, 29}, {29, 29}, 2.2f);
    beam({3, 3}, {3, 29}, 2.2f);
    beam({29, 3}, {29, 29}, 2.2f);
    for (vec2 r : {vec2{3, 3}, vec2{29, 3}, vec2{3, 29}, vec2{29, 29}, vec2{16, 16}}) {
        fill(
            c, [=](vec2 p) { return sdCircle(p, r, 2.2f); }, pal::ink);
        fill(
            c, [=](vec2 p) { return sdCircle(p, r, 1.5f); }, bronze(0.75f));
        c.put(int(r.x) - 1, int(r.y) - 1, pal::glow, 0.8f);
    }
    return c;
}

// The sign of an updraft where a level marks one: no pipe, no walls, only faint chevrons of air
// pointing up the shaft; the moving streaks are drawn over them by the game. Repeats every 96
// pixels down a shaft.
canvas pipe() {
    const int w = 38, h = 96;
    canvas c(w, h);
    for (int k = 0; k < 4; ++k) {
        const int tipY = 6 + 24 * k;
        for (int i = 0; i <= 8; ++i)
            for (int t = 0; t < 2; ++t) {
                int y = tipY + i + t;
                for (int x : {19 - i, 18 + i})
                    if (y < h && i % 3 != 2)
                        c.at(x, y) = withAlpha(i < 3 ? pal::ice : pal::cyan, 0.4f);
            }
    }
    return c;
}

// A hazelnut: a glossy brown shell with a pale scar at its base.
canvas noisette() {
    const int s = 32;
    canvas c(s, s);
    auto shell = [](vec2 p) {
        float body = sdCircle(p, {16, 18}, 11);
        float tip = sdPolygon(p, {{12, 10}, {16, 3}, {20, 10}});
        return std::min(body, tip);
    };
    fill(
        c, [&](vec2 p) { return shell(p) - 1; }, pal::ink);
    fill(c, shell, [](vec2 p) {
        vec2 n = (p - vec2{16, 17}) * (1 / 11.f);
        float l = lit(n, 0.15f);
        float streak = 0.5f + 0.5f * std::sin((p.x - 16) * 0.9f + 0.02f * p.y * p.y);
        rgba col =
            ramp({pal::bark1, pal::bark2, pal::bark3, pal::bark4}, l * (0.85f + 0.15f * streak));
        return col;
    });
    fill(
        c,
        [](vec2 p) {
            return sdEllipse(p, {16, 26.5f}, {8, 3.2f});
        },
        [](vec2 p) { return mix(pal::bark4, rgb8(214, 184, 140), clamp01((p.y - 24) / 5)); });
    fill(
        c,
        [](vec2 p) {
            return sdEllipse(p, {11.5f, 13}, {2.2f, 3.4f});
        },
        withAlpha(pal::cream, 0.55f));
    return c;
}

// A glass tube with bronze ends, carrying a slow current of light.
canvas tuyau() {
    const int w = 128, h = 32;
    canvas c(w, h);
    for (int y = 6; y < 26; ++y)
        for (int x = 6; x < w - 6; ++x) {
            float across = (y + 0.5f - 6) / 20;
            rgba col = withAlpha(mix(pal::ice, pal::cyan, across), 0.35f);
            float flow = 0.5f + 0.5f * std::sin(x * 0.22f - across * 2);
            float core = std::exp(-std::pow((across - 0.55f) / 0.18f, 2.f));
            col = mix(col, withAlpha(pal::glow, 0.9f), core * (0.5f + 0.5f * flow));
            if (y == 7 || y == 8)
                col = withAlpha(pal::white, 0.75f);
            if (y == 6 || y == 25)
                col = pal::ink;
            c.at(x, y) = col;
        }
    for (float x0 : {0.f, float(w - 10)}) {
        fill(
            c,
            [=](vec2 p) {
                return sdBox(p, {x0 + 5, 16}, {5, 13}, 2);
            },
            pal::ink);
        fill(
            c,
            [=](vec2 p) {
                return sdBox(p, {x0 + 5, 16}, {4, 12}, 1.5f);
            },
            [](vec2 p) { return bronze(0.95f - (p.y - 4) / 24 * 0.8f); });
    }
    return c;
}

} // namespace

std::vector<artwork> decorArt() {
    return {
        {"img/img_lampe.png", lampe},
        {"img/img_decorPilier.png", pilier},
        {"img/img_decorPlateforme6432.png", plateforme6432},
        {"img/img_decorPlateforme9632.png", plateforme9632},
        {"img/img_decorGlass.png", decorGlass},
        {"img/img_decorSupport.png", decorSupport},
        {"img/img_pipe.png", pipe},
        {"img/img_decorNoisette.png", noisette},
        {"img/img_tuyau.png", tuyau},
    };
}
