// The desktop icon: the hero on a stone ledge in the warm light of the hall, on a rounded tile.
// Drawn afresh at each size, so small icons keep sharp edges.

#include "art.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

canvas gameIcon(int size) {
    const float s = static_cast<float>(size);
    const vec2 centre{s / 2, s / 2};
    const float half = s * 0.47f;
    const float corner = s * 0.14f;
    canvas c(size, size);
    auto tile = [&](vec2 p) { return sdBox(p, centre, {half, half}, corner); };

    // Deep stone, lighter towards the top, with the hall's glow behind the hero.
    canvas back(size, size);
    paintAll(back, [&](vec2 p) { return mix(pal::stone2, pal::stone0, clamp01(p.y / s)); });
    addLight(back, {s * 0.5f, s * 0.42f}, s * 0.5f, pal::amber, 1.6f);
    addLight(back, {s * 0.5f, s * 0.42f}, s * 0.26f, pal::gold, 0.9f);

    // The ledge the hero stands on.
    const int ledgeTop = static_cast<int>(s * 0.70f);
    stoneSlab(back,
              {static_cast<int>(s * 0.10f), ledgeTop, static_cast<int>(s * 0.90f),
               static_cast<int>(s * 0.86f)},
              s * 0.03f, 7);

    // The hero, pixel for pixel at a whole scale so its outline stays crisp.
    const int scale = std::max(1, size / 64);
    const canvas hero = scaledNearest(heroSprite(false), scale);
    back.draw(hero, (size - hero.w) / 2, ledgeTop - hero.h);

    fill(c, tile, [&](vec2 p) { return back.get(static_cast<int>(p.x), static_cast<int>(p.y)); });
    // A thin dark rim keeps the tile apart from light desktops.
    fill(
        c, [&](vec2 p) { return std::abs(tile(p)) - s / 128; }, withAlpha(pal::ink, 0.8f));
    return c;
}

int writeIcons(const std::string& folder) {
    int failures = 0;
    for (int size : {64, 128, 256}) {
        const std::string side = std::to_string(size);
        const std::filesystem::path out =
            std::filesystem::path(folder) / (side + "x" + side) / "apps" / "lumenhall.png";
        std::filesystem::create_directories(out.parent_path());
        if (!save(gameIcon(size), out.string())) {
            std::cerr << "imggen: cannot write " << out << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
