// The screens around the levels: the title picture, the profile screen's buttons, flags and
// input frame, the key hints, the closing panel and the credits.

#include "art.h"
#include "font.h"

#include <algorithm>
#include <cmath>

namespace {

const float pi = 3.14159265f;

rgba bronze(float t) {
    return ramp({pal::bark1, pal::ember, pal::amber, pal::gold, pal::glow}, t);
}

// ---- The name of the game, in our own round letters --------------------------------------

// Letters are strokes on a grid where capitals are 100 high and the x-height is 62.
struct stroke {
    enum kind { segment, arc } type;
    vec2 a, b; // segment ends, or arc centre and (radius, unused)
    float a0 = 0, a1 = 0;
};

struct letter {
    std::vector<stroke> strokes;
    float advance;
};

stroke seg(float x0, float y0, float x1, float y1) {
    return {stroke::segment, {x0, y0}, {x1, y1}};
}
stroke arc(float cx, float cy, float r, float a0, float a1) {
    return {stroke::arc, {cx, cy}, {r, 0}, a0, a1};
}

letter letterFor(char ch) {
    const float top = 0, xh = 38, base = 100;
    switch (ch) {
    case 'L':
        return {{seg(0, top, 0, base), seg(0, base, 48, base)}, 66};
    case 'u':
        return {{seg(0, xh, 0, 78), arc(22, 78, 22, 0, pi), seg(44, xh, 44, base)}, 70};
    case 'm':
        return {{seg(0, xh + 6, 0, base), arc(19, 57, 19, pi, 2 * pi), seg(38, 57, 38, base),
                 arc(57, 57, 19, pi, 2 * pi), seg(76, 57, 76, base)},
                102};
    case 'e':
        return {{seg(0, 69, 50, 69), arc(25, 69, 25, 0.8f, 2 * pi)}, 72};
    case 'n':
        return {{seg(0, xh + 6, 0, base), arc(22, 60, 22, pi, 2 * pi), seg(44, 60, 44, base)}, 70};
    case 'h':
        return {{seg(0, top, 0, base), arc(22, 60, 22, pi, 2 * pi), seg(44, 60, 44, base)}, 70};
    case 'a':
        return {{arc(22, 69, 22, 0, 2 * pi), seg(44, xh + 8, 44, base)}, 70};
    case 'l':
        return {{seg(0, top, 0, base)}, 30};
    default:
        return {{}, 40};
    }
}

// Signed distance to the word set at (x, y) with capital height `size` and stroke half-width.
struct word {
    std::vector<stroke> strokes; // already placed and scaled
    float width = 0, height = 0;
    float halfWidth = 0;

    word(const std::string& text, vec2 at, float size, float weight) {
        float k = size / 100, pen = 0;
        halfWidth = weight * k;
        for (char ch : text) {
            letter l = letterFor(ch);
            for (stroke s : l.strokes) {
                if (s.type == stroke::segment) {
                    s.a = at + vec2{pen + s.a.x, s.a.y} * k;
                    s.b = at + vec2{pen + s.b.x, s.b.y} * k;
                } else {
                    s.a = at + vec2{pen + s.a.x, s.a.y} * k;
                    s.b.x *= k;
                }
                strokes.push_back(s);
            }
            pen += l.advance;
        }
        width = (pen - 26) * k;
        height = size;
    }

    float sdf(vec2 p) const {
        float d = 1e9f;
        for (const stroke& s : strokes)
            d = std::min(d, s.type == stroke::segment
                                ? sdSegment(p, s.a, s.b, halfWidth)
                                : sdArc(p, s.a, s.b.x, halfWidth, s.a0, s.a1));
        return d;
    }
};

// Gold letters drawn like the sprites: three flat bands from the top down, a cream bevel on
// the edges facing the upper left and an ember one on the others, an ink rim and a hard ink
// shadow cast to the lower right.
void drawTitle(canvas& c, const std::string& text, float centreX, float top, float size,
               float weight) {
    word probe(text, {0, 0}, size, weight);
    word w(text, {centreX - probe.width / 2, top}, size, weight);
    float margin = w.halfWidth + 24;
    area box{int(centreX - w.width / 2 - margin), int(top - margin),
             int(centreX + w.width / 2 + margin), int(top + size + margin)};
    int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    std::vector<float> dist(static_cast<size_t>(bw) * bh);
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x)
            dist[y * bw + x] = w.sdf({box.x0 + x + 0.5f, box.y0 + y + 0.5f});
    auto at = [&](int x, int y) {
        x = std::clamp(x - box.x0, 0, bw - 1);
        y = std::clamp(y - box.y0, 0, bh - 1);
        return dist[y * bw + x];
    };
    const float rim = std::max(1.5f, size / 28);
    const int shift = std::max(2, int(size / 22));
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (at(x - shift, y - shift) < rim + 0.5f)
                c.put(x, y, pal::ink);
    const rgba bands[] = {pal::glow, pal::gold, pal::amber};
    const float bevel = 0.35f; // of the stroke's half width
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            float d = at(x, y);
            if (d >= rim)
                continue;
            rgba col = pal::ink;
            if (d < -0.5f) {
                vec2 n{at(x + 1, y) - at(x - 1, y), at(x, y + 1) - at(x, y - 1)};
                float len = length(n);
                n = len > 0 ? n * (1 / len) : vec2{};
                float v = clamp01((y - top) / size);
                col = bands[ditheredBand(0.2f + v * 2.6f, 3, x, y)];
                float facing = dot(n, pal::light); // the outward normal
                if (-d / w.halfWidth < bevel && facing > 0.3f)
                    col = pal::cream;
                else if (-d / w.halfWidth < bevel && facing < -0.3f)
                    col = pal::ember;
            }
            c.put(x, y, col);
        }
}

// ---- Title picture ---------------------------------------------------------------------------

// The floor: the walls' bricks in flat tones that darken away from the lit edge in dithered
// steps, ink joints, each brick's top edge catching the light.
void floorBand(canvas& c, int floorY) {
    const int brickW = 32, rowH = 12;
    const rgba tones[] = {pal::stone0, pal::stone1, pal::stone2, pal::stone3};
    for (int y = floorY; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            const int row = (y - floorY) / rowH, yin = (y - floorY) % rowH;
            const int xin = (x + (row % 2) * brickW / 2) % brickW;
            const float depth = float(y - floorY) / (c.h - floorY);
            int band = ditheredBand((1 - depth) * 2.6f, 3, x, y);
            if (yin == 1)
                ++band;
            rgba col = tones[band];
            if (yin == 0 || xin == 0)
                col = pal::ink;
            if (y == floorY)
                col = pal::stone4;
            c.at(x, y) = col;
        }
}

// A column in four flat bands, the lit one on the left catching the window light, with flat
// capitals outlined in ink.
void column(canvas& c, float x0, float x1, float top, float bottom, float rimLight) {
    const rgba bands[] = {pal::stone3, pal::stone2, pal::stone1, pal::stone0};
    for (int y = int(top); y < int(bottom); ++y)
        for (int x = int(x0); x < int(x1); ++x) {
            float t = (x + 0.5f - x0) / (x1 - x0);
            rgba col = bands[ditheredBand(t * 4, 4, x, y)];
            if ((x - int(x0)) % 9 == 0)
                col = pal::ink; // the flutes
            if (rimLight * (1 - t * 6) > 0.5f)
                col = pal::bark3;
            c.put(x, y, col);
        }
    const rgba capital[] = {pal::stone4, pal::stone2, pal::stone0};
    for (float y : {top, bottom - 14})
        solid(
            c, {int(x0) - 10, int(y) - 1, int(x1) + 10, int(y) + 16},
            [=](vec2 p) {
                return sdBox(p, {(x0 + x1) / 2, y + 7}, {(x1 - x0) / 2 + 8, 7}, 2);
            },
            [=](vec2 p) {
                float d = sdBox(p, {(x0 + x1) / 2, y + 7}, {(x1 - x0) / 2 + 8, 7}, 2);
                if (d > -1)
                    return pal::ink;
                float t = (p.x - x0 + 8) / (x1 - x0 + 16);
                return capital[ditheredBand(t * 3, 3, int(p.x), int(p.y))];
            });
}

// Drawn like the sprites: flat stones, hard-edged light dithered over them, an ink outline on
// the window, the tree and the letters, no blur anywhere.
canvas accueil() {
    const int w = 640, h = 480, floorY = 396;
    canvas c(w, h);

    // The far wall: large stone courses, each stone one flat tone, its top edge catching light.
    for (int y = 0; y < floorY; ++y)
        for (int x = 0; x < w; ++x) {
            int row = y / 40, yin = y % 40;
            int shifted = x + (row % 2) * 36;
            int xin = shifted % 72, col = shifted / 72;
            // Every other stone a shade lighter, as a sparse dither.
            rgba stone = hashf(col, row, 901) < 0.5f || ditherThreshold(x, y) > 0.25f ? pal::stone1
                                                                                      : pal::stone2;
            if (yin == 1)
                stone = pal::stone2;
            if (yin == 0 || xin == 0)
                stone = pal::stone0;
            c.at(x, y) = stone;
        }
    floorBand(c, floorY);

    // The great window high on the left, where the light comes from.
    const vec2 window{112, 178};
    auto arch = [=](vec2 p) {
        float body = sdBox(p, {window.x, window.y + 40}, {44, 80}, 0);
        float topArc = sdCircle(p, {window.x, window.y - 40}, 44);
        return std::min(body, topArc);
    };
    // Light falls from the window to the lower right in two hard-edged bands, dithered over the
    // wall and the floor: a bright core and a fainter edge.
    const vec2 dir{0.62f, 0.78f};
    const vec2 across{-dir.y, dir.x};
    auto beamAt = [=](vec2 p) {
        vec2 q = p - window;
        float along = dot(q, dir), side = std::fabs(dot(q, across));
        if (along < 0)
            return 0;
        float spread = 40 + along * 0.3f;
        return side < spread * 0.55f ? 2 : side < spread ? 1 : 0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int band = beamAt({x + 0.5f, y + 0.5f});
            if (band == 0)
                continue;
            if ((band == 2 ? 0.5f : 0.25f) > ditherThreshold(x, y)) {
                rgba& px = c.at(x, y);
                px = px.r < pal::stone2.r + 0.01f ? pal::stone3 : pal::stone4;
            }
        }
    const area all{0, 0, w, h};
    auto flat = [](rgba colour) { return [=](vec2) { return colour; }; };
    solid(
        c, all, [&](vec2 p) { return arch(p) - 10; }, flat(pal::ink));
    solid(
        c, all, [&](vec2 p) { return arch(p) - 8; },
        [](vec2 p) { return p.x < 100 ? pal::stone4 : pal::stone2; });
    solid(
        c, all, [&](vec2 p) { return arch(p) + 1; }, flat(pal::ink));
    solid(c, all, arch, [=](vec2 p) {
        float v = (p.y - (window.y - 84)) / 204;
        return v < 0.3f ? pal::cream : v < 0.65f ? pal::glow : pal::gold;
    });
    for (float x : {window.x - 15, window.x + 15})
        solid(
            c, all,
            [=](vec2 p) {
                return sdBox(p, {x, window.y + 18}, {2, 102});
            },
            flat(pal::bark2));
    solid(
        c, all,
        [=](vec2 p) {
            return sdBox(p, {window.x, window.y + 10}, {44, 2});
        },
        flat(pal::bark2));

    greatTreeSprite(c, {440, float(floorY)}, 150);

    column(c, 0, 46, 0, floorY, 1);
    column(c, 594, 640, 0, floorY, 0.4f);

    // The hero, standing in the light and looking at the tree; its shadow falls to the right.
    canvas hero = scaledNearest(heroSprite(false), 2);
    const int hx = 214, hy = floorY - hero.h;
    for (int y = floorY; y < floorY + 6; ++y)
        for (int x = hx + 6; x < hx + 84; ++x)
            if (sdEllipse({x + 0.5f, y + 0.5f}, {hx + 44.f, float(floorY) + 2}, {38, 5}) < 0)
                c.at(x, y) = pal::stone0;
    c.draw(hero, hx, hy);

    // Dust in the light: single bright pixels.
    for (int i = 0; i < 140; ++i) {
        int x = int(hashf(i, 1, 970) * w), y = int(hashf(i, 2, 970) * floorY);
        if (beamAt({x + 0.5f, y + 0.5f}) == 0)
            continue;
        c.at(x, y) = i % 4 ? pal::glow : pal::cream;
    }

    drawTitle(c, "Lumenhall", w / 2.f, 40, 92, 10);
    return c;
}

// ---- Profile screen --------------------------------------------------------------------------

// A plaque for the label the game writes on it: bronze rim lit from the upper left, cream face.
void plaque(canvas& c, area box, float corner, float rimWidth) {
    vec2 centre{(box.x0 + box.x1) / 2.f, (box.y0 + box.y1) / 2.f};
    vec2 half{(box.x1 - box.x0) / 2.f, (box.y1 - box.y0) / 2.f};
    auto outer = [=](vec2 p) { return sdBox(p, centre, half, corner); };
    fill(c, outer, pal::ink);
    fill(
        c, [=](vec2 p) { return outer(p) + 1.5f; },
        [=](vec2 p) {
            float t = (p.x - box.x0) / (box.x1 - box.x0) * 0.4f +
                      (p.y - box.y0) / (box.y1 - box.y0) * 0.6f;
            return bronze(0.95f - 0.7f * t);
        });
    fill(
        c, [=](vec2 p) { return outer(p) + rimWidth; }, pal::ink);
    fill(
        c, [=](vec2 p) { return outer(p) + rimWidth + 1; },
        [=](vec2 p) {
            float v = (p.y - box.y0) / (box.y1 - box.y0);
            rgba face = ramp({pal::white, pal::cream, rgb8(236, 222, 190)}, v);
            float grain = fbm(p.x / 9, p.y / 9, 3, 1201);
            return shade(face, 0.96f + 0.05f * grain);
        });
}

canvas newGame() {
    canvas c(300, 64);
    plaque(c, {0, 0, 300, 64}, 14, 5);
    // Small lanterns at both ends.
    for (float x : {22.f, 278.f}) {
        fill(
            c,
            [=](vec2 p) {
                return sdCircle(p, {x, 32}, 7);
            },
            pal::ink);
        fill(
            c,
            [=](vec2 p) {
                return sdCircle(p, {x, 32}, 6);
            },
            [=](vec2 p) {
                return ramp({pal::white, pal::glow, pal::gold, pal::amber},
                            length(p - vec2{x - 2, 30}) / 8);
            });
    }
    return c;
}

canvas cadreInput() {
    canvas c(320, 64);
    plaque(c, {0, 0, 320, 64}, 12, 5);
    // The field is sunk into the plaque: its upper and left inner edges are in shadow.
    for (int y = 6; y < 58; ++y)
        for (int x = 6; x < 314; ++x) {
            float d = std::min(x - 6, y - 6);
            if (d < 4)
                c.put(x, y, pal::bark2, 0.22f * (1 - d / 4));
        }
    return c;
}

canvas deleteButton() {
    canvas c(24, 24);
    vec2 o{12, 12};
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 11.5f); }, pal::ink);
    fill(
        c, [&](vec2 p) { return sdCircle(p, o, 10.3f); },
        [&](vec2 p) {
            vec2 n = (p - o) * (1 / 10.3f);
            return ramp({pal::wine, pal::red, pal::rose}, lit(n, 0.25f));
        });
    for (auto d : {vec2{1, 1}, vec2{1, -1}}) {
        fill(
            c, [=](vec2 p) { return sdSegment(p, o - d * 5, o + d * 5, 2.6f); }, pal::ink);
        fill(
            c, [=](vec2 p) { return sdSegment(p, o - d * 5, o + d * 5, 1.6f); }, pal::cream);
    }
    return c;
}

// A flag of cloth, gently waving, lit from the upper left, with a thin dark border.
template <class Colour> canvas flag(Colour colourAt) {
    const int w = 128, h = 64;
    canvas c(w, h);
    auto shape = [=](vec2 p) {
        return sdBox(p, {w / 2.f, h / 2.f}, {w / 2.f - 0.5f, h / 2.f - 0.5f}, 4);
    };
    fill(c, shape, [&](vec2 p) {
        if (shape(p) > -1.2f)
            return pal::ink;
        float wave = std::sin(p.x * 0.075f - p.y * 0.03f);
        float light = 0.9f + 0.14f * wave - 0.08f * (p.x / w + p.y / h) / 2;
        rgba col = colourAt(p);
        if (p.y < 4)
            light += 0.08f;
        col = shade(col, light);
        // A pale hem inside the dark border keeps dark stripes apart from dark backgrounds.
        if (shape(p) > -2.4f)
            col = mix(col, pal::white, 0.35f);
        return col;
    });
    return c;
}

canvas frenchFlag() {
    return flag([](vec2 p) {
        if (p.x < 128 / 3.f)
            return pal::blue;
        if (p.x < 2 * 128 / 3.f)
            return pal::cream;
        return pal::red;
    });
}

canvas englishFlag() {
    return flag([](vec2 p) {
        const float w = 128, h = 64;
        rgba field = mix(pal::deepBlue, pal::blue, 0.35f);
        vec2 c{w / 2, h / 2};
        // Saltires along both diagonals, white with a thin red band.
        auto diag = [&](vec2 a, vec2 b) { return std::fabs(sdSegment(p, a, b, 0)); };
        float d1 = diag({0, 0}, {w, h}), d2 = diag({w, 0}, {0, h});
        float d = std::min(d1, d2);
        rgba col = field;
        if (d < 7)
            col = pal::cream;
        if (d < 2.5f)
            col = pal::red;
        float cross = std::min(std::fabs(p.x - c.x), std::fabs(p.y - c.y));
        if (cross < 11)
            col = pal::cream;
        if (cross < 6.5f)
            col = pal::red;
        return col;
    });
}

canvas deutschFlag() {
    return flag([](vec2 p) {
        if (p.y < 64 / 3.f)
            return mix(pal::ink, pal::stone1, 0.5f);
        if (p.y < 2 * 64 / 3.f)
            return pal::red;
        return pal::gold;
    });
}

// ---- Key hints -----------------------------------------------------------------------------

// A keycap seen from the front: a light top face over a darker front edge.
void keycap(canvas& c, area box, float dim) {
    vec2 centre{(box.x0 + box.x1) / 2.f, (box.y0 + box.y1) / 2.f};
    vec2 half{(box.x1 - box.x0) / 2.f, (box.y1 - box.y0) / 2.f};
    auto outer = [=](vec2 p) { return sdBox(p, centre, half, 6); };
    fill(c, outer, pal::ink);
    fill(
        c, [=](vec2 p) { return outer(p) + 1.5f; }, shade(pal::stone4, dim));
    vec2 topCentre{centre.x, centre.y - 3};
    vec2 topHalf{half.x - 5, half.y - 7};
    auto top = [=](vec2 p) { return sdBox(p, topCentre, topHalf, 4); };
    fill(c, top, [=](vec2 p) {
        float t = clamp01((p.x - box.x0) / (box.x1 - box.x0) * 0.3f +
                          (p.y - box.y0) / (box.y1 - box.y0) * 0.7f);
        return shade(ramp({pal::white, pal::cream, pal::stone6}, t), dim);
    });
}

// The Space bar with its name. A text box draws it 135 pixels above its bottom edge, which rests
// below the window: only the top 35 rows or so ever show, so the key is all there is.
canvas space() {
    canvas c(128, 36);
    keycap(c, {2, 1, 126, 35}, 1);
    canvas label = textMask("SPACE", 2);
    for (rgba& p : label.px)
        if (p.a > 0)
            p = pal::stone2;
    c.draw(label, 64 - label.w / 2, 7);
    // Small lights either side of the name, as on the plaques of the profile screen.
    for (float x : {18.f, 110.f}) {
        fill(
            c,
            [=](vec2 p) {
                return sdCircle(p, {x, 14}, 3.2f);
            },
            pal::ink);
        fill(
            c,
            [=](vec2 p) {
                return sdCircle(p, {x, 14}, 2.4f);
            },
            [=](vec2 p) {
                return ramp({pal::white, pal::glow, pal::gold}, length(p - vec2{x - 1, 13}) / 3);
            });
    }
    return c;
}

canvas directionnelles() {
    canvas c(120, 80);
    struct key {
        area box;
        float angle; // direction of its arrow, radians, y down
        float dim;
    };
    const key keys[] = {
        {{42, 2, 78, 38}, -pi / 2, 1},
        {{2, 42, 38, 78}, pi, 1},
        {{42, 42, 78, 78}, pi / 2, 0.72f}, // down does nothing in the game
        {{82, 42, 118, 78}, 0, 1},
    };
    for (const key& k : keys) {
        keycap(c, k.box, k.dim);
        vec2 o{(k.box.x0 + k.box.x1) / 2.f, (k.box.y0 + k.box.y1) / 2.f - 3};
        vec2 d{std::cos(k.angle), std::sin(k.angle)}, n{-d.y, d.x};
        std::vector<vec2> tri = {o + d * 8, o - d * 5 + n * 7, o - d * 5 - n * 7};
        fill(
            c, [=](vec2 p) { return sdPolygon(p, tri); }, shade(pal::stone1, k.dim));
    }
    return c;
}

// ---- The end ---------------------------------------------------------------------------------

// A parchment panel; the game writes the closing lines on it from 25 pixels in.
// The closing panel, drawn like the sprites: a bronze frame in flat bands lit from the upper
// left, a flat cream page with a thin ruled border, and a sprig of the great tree, outlined.
canvas endPanel() {
    const int w = 400, h = 340;
    canvas c(w, h);
    const vec2 centre{w / 2.f, h / 2.f}, half{w / 2.f, h / 2.f};
    auto outer = [=](vec2 p) { return sdBox(p, centre, half, 18); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const vec2 p{x + 0.5f, y + 0.5f};
            const float d = outer(p);
            if (d >= 0)
                continue;
            rgba col = pal::ink;
            if (d < -1.5f && d >= -8) {
                // The frame: its upper and left sides face the light.
                const bool upperLeft = (x < 12 || y < 12) && x + y < w;
                col = upperLeft ? pal::gold : pal::amber;
                if (d > -3.5f)
                    col = upperLeft ? pal::glow : pal::ember; // the outer bevel
            } else if (d < -9) {
                col = rgb8(250, 236, 206);
                // A ruled border a little inside the frame.
                if (d <= -16 && d > -17)
                    col = pal::bark4;
            }
            c.at(x, y) = col;
        }
    // A sprig of the great tree in the lower right corner: a twig with leaves on both sides.
    canvas sprig(w, h);
    const vec2 from{w - 64.f, h - 26.f}, to{w - 22.f, h - 56.f};
    for (int i = 0; i < 6; ++i) {
        const float t = (i + 0.5f) / 6;
        const vec2 at = from + (to - from) * t;
        const float a = -0.6f + (i % 2 ? 1.0f : -1.0f);
        const vec2 tip = at + vec2{std::cos(a), std::sin(a)} * 11;
        fill(
            sprig, [=](vec2 p) { return sdSegment(p, at, tip, 2.4f); },
            [=](vec2 p) { return p.y < (at.y + tip.y) / 2 ? pal::moss3 : pal::moss2; });
    }
    fill(
        sprig, [=](vec2 p) { return sdSegment(p, from, to, 1.2f); }, pal::bark2);
    for (rgba& px : sprig.px)
        px.a = px.a >= 0.5f ? 1 : 0;
    outline(sprig, pal::ink);
    c.draw(sprig, 0, 0);
    return c;
}

// The credits, drawn at (320, 0) over the right half of the last scene.
canvas credit() {
    const int w = 320, h = 480;
    canvas c(w, h);
    // A night page in flat bands, dithered where they meet, in a gold frame with an ink rim.
    const rgba bands[] = {pal::dusk0, rgb8(20, 18, 40), pal::ink};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float f = y / float(h) * 2;
            const int i = std::min(1, int(f));
            const bool next = clamp01((f - i - 0.35f) / 0.3f) > ditherThreshold(x, y);
            c.at(x, y) = bands[i + (next ? 1 : 0)];
        }
    solid(
        c, {0, 0, w, h},
        [&](vec2 p) {
            return std::fabs(sdBox(p, {w / 2.f, h / 2.f}, {w / 2.f - 10, h / 2.f - 10}, 10)) - 1;
        },
        [](vec2) { return pal::amber; });
    drawTitle(c, "Lumenhall", w / 2.f, 40, 44, 11);
    auto centred = [&](const std::string& text, int y, int scale, rgba colour) {
        int tw = textWidth(text, scale);
        drawText(c, text, (w - tw) / 2, y, scale, colour, pal::ink);
    };
    // The hero under the name, the great tree it freed with fireflies round it, and what made
    // the game, in words: names read the same in every language.
    canvas hero = scaledNearest(heroSprite(false), 2);
    c.draw(hero, w / 2 - hero.w / 2, 88);
    greatTreeSprite(c, {w / 2.f + 30, 336}, 156);
    fireflies(c, {30, 170, w - 30, 330}, 24, 1301, pal::gold);
    centred("Pictures, sounds, music:", 346, 2, pal::stone5);
    centred("our own generators", 366, 2, pal::gold);
    centred("Library: SFML", 394, 2, pal::stone5);
    centred("Font: DejaVu Sans", 422, 2, pal::stone5);
    // No thanks here: the closing panel says them in the player's language.
    return c;
}

} // namespace

std::vector<artwork> screenArt() {
    return {
        {"img/img_accueil.png", accueil},
        {"img/cadreInput.png", cadreInput},
        {"img/deleteButton.png", deleteButton},
        {"img/newGame.png", newGame},
        {"img/img_frenchFlag.png", frenchFlag},
        {"img/img_englishFlag.png", englishFlag},
        {"img/img_deutschFlag.png", deutschFlag},
        {"img/img_space.png", space},
        {"img/img_toucheDirectionnelles.png", directionnelles},
        {"img/img_endPanel.png", endPanel},
        {"img/img_credit.png", credit},
    };
}
