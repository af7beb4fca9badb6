// Plays a reference level (about 200 walls, 4 heroes, 20 ghost walls) with scripted input and
// reports the median and 99th percentile of the step and draw times per frame.
// Run from the game folder under Xvfb:  cd build/game && xvfb-run -a ../bench/level_bench [frames]
#include "level/level.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "shell/window.h"

#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A long level: a floor, a ceiling, stairs, pillars and platforms, ghost walls over the gaps.
std::string referenceLevel() {
    std::string text = "v 0 0 6400 960\n";
    auto add = [&](const char* key, int x, int y, int w, int h) {
        text += std::string(key) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                std::to_string(w) + " " + std::to_string(h) + "\n";
    };
    int walls = 0;
    for (int x = 0; x < 6400; x += 128, walls += 2) {
        add("b", x, 928, 128, 32);
        add("b", x, 0, 128, 32);
    }
    for (int i = 0; walls < 200; ++i, ++walls) {
        const int x = 96 + (i * 197) % 6200;
        const int y = 320 + (i * 131) % 560;
        const int w = 32 * (1 + i % 4), h = 32 * (1 + (i / 4) % 3);
        add("b", x - x % 32, y - y % 32, w, h);
    }
    for (int i = 0; i < 20; ++i)
        add("i", 160 + i * 310, 700 - (i % 5) * 64, 64, 32);
    for (int i = 0; i < 4; ++i)
        text += "h " + std::to_string(64 + i * 40) + " 600\n";
    add("e", 6300, 860, 64, 64);
    return text;
}

struct stats {
    double median, p99;
};

stats summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 3000;
    initRessource();
    createWindow(sf::Style::Close);
    const std::string path = "/tmp/lumenhall-bench-level";
    std::ofstream(path) << referenceLevel();

    input::scriptedSource script;
    input::setSource(&script);
    pacing::setEnabled(false);
    // Run right, hopping, and switch heroes now and then.
    for (int f = 0; f < frames; ++f) {
        input::scriptedFrame frame;
        frame.held.insert(sf::Keyboard::Right);
        if (f % 40 < 20)
            frame.held.insert(sf::Keyboard::Up);
        if (f % 300 == 0)
            frame.held.insert(sf::Keyboard::Space);
        script.push(frame);
    }

    level lvl;
    lvl.loadFromFile(path);
    std::vector<double> stepMs, drawMs, displayMs;
    sf::Clock clock;
    for (int f = 0; f < frames; ++f) {
        clock.restart();
        lvl.step();
        stepMs.push_back(clock.restart().asMicroseconds() / 1000.0);
        lvl.draw();
        drawMs.push_back(clock.restart().asMicroseconds() / 1000.0);
        screen.display();
        displayMs.push_back(clock.restart().asMicroseconds() / 1000.0);
    }
    std::size_t tiles = 0;
    for (const block& b : lvl.blocks)
        tiles += b.tiled ? static_cast<std::size_t>(b.tilesX) * b.tilesY : 1;
    std::printf("reference level: %zu walls (%zu tiles), %zu ghost walls, 4 heroes, %d frames\n",
                lvl.blocks.size(), tiles, lvl.invisibleBlocks.size(), frames);
    const stats s = summarise(stepMs), d = summarise(drawMs), p = summarise(displayMs);
    std::printf("step     median %.3f ms  p99 %.3f ms\n", s.median, s.p99);
    std::printf("draw     median %.3f ms  p99 %.3f ms\n", d.median, d.p99);
    std::printf("display  median %.3f ms  p99 %.3f ms  (the software renderer paints here)\n",
                p.median, p.p99);
    std::vector<double> total(stepMs.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        total[i] = stepMs[i] + drawMs[i] + displayMs[i];
    const stats t = summarise(total);
    std::printf("frame    median %.3f ms  p99 %.3f ms\n", t.median, t.p99);
    input::setSource(nullptr);
    return 0;
}
