// Plays a reference level (about 200 walls, 4 heroes, 20 ghost walls) with scripted input and
// reports the median and 99th percentile of the step and draw times per frame. Under Xvfb's
// software renderer painting the window is most of any frame, so every scene is also reported as a
// ratio to a floor frame measured in the same run: clearing, one full-screen textured sprite and
// display().
// With "soak", each scene then plays 100,000 frames and reports its resident memory; any other
// second argument plays only the scenes whose name starts with it ("fir", "mechanism", ...).
// "levels" replays every shipped level's recorded run (tests/runs) instead, drawn as the game
// draws it, and reports each level's frame against the floor frames painted alongside.
// Run from the game folder under Xvfb:
//   cd build/game && xvfb-run -a ../bench/level_bench [frames] [soak | levels | scene]
#include "common/run.h"
#include "level/level.h"
#include "level/parsing.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/platform.h"
#include "shell/ressources.h"
#include "shell/window.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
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

// The scenes to play: those whose name starts with this, all when empty.
std::string onlyScenes;

bool wanted(const char* scene) {
    return std::string(scene).compare(0, onlyScenes.size(), onlyScenes) == 0;
}

stats summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// A room of mirrors above a sheltered corridor: 400 walls (most of them off registry().screen), 6
// moving, 6 falling, 10 pushable and 10 glass blocks, 3 heroes and 8 turrets whose beams bounce off
// 9 mirrors.
std::string laserLevel() {
    std::string text = "v 0 0 640 480\n";
    auto add = [&](const char* key, std::initializer_list<int> values) {
        text += key;
        for (int v : values)
            text += " " + std::to_string(v);
        text += "\n";
    };
    int walls = 0;
    auto wall = [&](int x, int y) {
        add("b", {x, y, 32, 32});
        ++walls;
    };
    for (int x = 0; x < 640; x += 32) {
        wall(x, 0);   // ceiling
        wall(x, 448); // floor
    }
    for (int y = 32; y < 448; y += 32) {
        wall(0, y);
        wall(608, y);
    }
    for (int x = 32; x < 608; x += 32)
        wall(x, 288); // the shelf over the corridor
    for (int i = 0; walls < 400; ++i)
        wall(704 + 32 * (i % 40), 32 * (i / 40));
    // The mirror box and five small mirrors inside it.
    add("staticMiroir", {40, 40, 600, 40, 320, 32});
    add("staticMiroir", {40, 280, 600, 280, 320, 288});
    add("staticMiroir", {40, 48, 40, 272, 32, 160});
    add("staticMiroir", {600, 48, 600, 272, 608, 160});
    add("staticMiroir", {250, 60, 290, 100, 270, 32});
    add("staticMiroir", {450, 100, 490, 60, 470, 32});
    add("staticMiroir", {120, 180, 160, 220, 100, 280});
    add("staticMiroir", {300, 170, 340, 170, 320, 280});
    add("staticMiroir", {480, 220, 520, 180, 540, 280});
    // Fixed, turning and swinging turrets.
    add("l", {100, 100, 30, 100, 40, 0, 0});
    add("l", {200, 150, 150, 200, 280, 1, 2});
    add("l", {300, 100, -60, 300, 40, 2, 3});
    add("l", {400, 150, 20, 400, 280, 1, -3});
    add("l", {530, 100, 200, 530, 40, 0, 0});
    add("l", {150, 240, 70, 150, 280, 2, 4});
    add("l", {360, 240, 110, 360, 280, 1, 1});
    add("l", {560, 240, 135, 560, 280, 0, 0});
    // Platforms and lifts in the beams.
    add("mm", {64, 120, 64, 16, 2, 0});
    add("mm", {480, 200, 64, 16, -2, 0});
    add("mm", {256, 220, 96, 16, 1, 0});
    add("mm", {72, 200, 32, 32, 0, 2});
    add("mm", {432, 64, 32, 32, 0, -1});
    add("mm", {560, 150, 32, 32, 0, 2});
    // The corridor: falling blocks hanging from the shelf, pushable blocks with glass on them.
    for (int i = 0; i < 6; ++i)
        add("f", {48 + 96 * i, 320});
    for (int i = 0; i < 10; ++i) {
        add("m", {40 + 56 * i, 416});
        add("g", {40 + 56 * i, 384});
    }
    add("h", {60, 330});
    add("h", {300, 330});
    add("h", {540, 330});
    return text;
}

// A room of mechanisms: 3 arcs always on, each 256 pixels long, 3 cloning machines that stay
// ready, 4 launchers whose triggers re-arm under the heroes' feet and fire into the far wall, and
// 3 heroes out of reach of it all. The bench lights 6 creepers at once every 5 s.
std::string creatureLevel() {
    std::string text = "v 0 0 640 480\n"
                       "b 0 448 640 32\nb 0 0 640 32\nb 0 32 32 416\nb 608 32 32 416\n";
    for (int y : {64, 128, 192})
        text += "elec 64 " + std::to_string(y) + " 320 " + std::to_string(y) + " 1 30 0\n";
    for (int x : {64, 112, 160})
        text += "clone " + std::to_string(x) + " 416 " + std::to_string(x) + " 300\n";
    for (int i = 0; i < 4; ++i) {
        text += "arrowLauncher 32 " + std::to_string(240 + 40 * i) + " 0\n";
        text += "arrowLauncherDetector 32 400 576 48 2 " + std::to_string(i) + "\n";
    }
    for (int x : {400, 460, 520})
        text += "h " + std::to_string(x) + " 418\n";
    return text;
}

constexpr int creeperWave = 150; // frames between two waves of creepers

// Six creepers with their fuses about to burn out, too far from the heroes to hurt them.
void lightCreepers(int frame, level& lvl) {
    if (frame % creeperWave != 0)
        return;
    for (int i = 0; i < 6; ++i) {
        lvl.creepers.emplace_back(80 + 24 * i, 440);
        lvl.creepers.back().exploding = 1;
        lvl.creepers.back().timer = 20;
    }
}

// The fir's arena as shipped, its hero out of reach of the arrows.
std::string firLevel() {
    std::ifstream file("lvl/LevelArbreBoss");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void lightButtons(level& lvl, int count) {
    for (bouton& b : lvl.boutons)
        if (count-- > 0)
            b.state = b.stateCount - 1;
}

constexpr int burstEvery = 150; // frames between two bursts of the fir

// Five buttons burn: the volleys go on with their flames and never end in a burst.
void fiveFires(int frame, level& lvl) {
    if (frame == 0)
        lightButtons(lvl, 5);
}

// All six burn, and a fresh fir ready to burst comes back every few seconds.
void repeatedBursts(int frame, level& lvl) {
    if (frame % burstEvery != 0)
        return;
    lightButtons(lvl, 6);
    lvl.specials.emplace_back(specialType::treeBoss);
    lvl.specials.back().values[0] = 0; // a volley is under way: it bursts at once
}

// The cheapest frame any level can have, in the same window, so with the same painting costs:
// clearing, one full-screen textured sprite and display(). The level's view is kept.
double floorFrameOnce() {
    static const sf::Texture texture = [] {
        sf::Image picture;
        picture.create(windowWidth, windowHeight);
        for (unsigned y = 0; y < windowHeight; ++y)
            for (unsigned x = 0; x < windowWidth; ++x)
                picture.setPixel(x, y, sf::Color(x % 256, y % 256, (x ^ y) % 256));
        sf::Texture t;
        t.loadFromImage(picture);
        return t;
    }();
    const sf::Sprite sprite(texture);
    const sf::View levelView = registry().screen.getView();
    registry().screen.setView(registry().screen.getDefaultView());
    sf::Clock clock;
    registry().screen.clear();
    registry().screen.draw(sprite);
    registry().screen.display();
    const double ms = clock.getElapsedTime().asMicroseconds() / 1000.0;
    registry().screen.setView(levelView);
    return ms;
}

std::vector<double> floorFrame(int frames) {
    std::vector<double> ms;
    for (int f = 0; f < frames; ++f)
        ms.push_back(floorFrameOnce());
    return ms;
}

// Step, drawing and display times of each frame, of phases 5 to 8 of the step, and of a floor
// frame after each frame: the machine's load changes within a run, so each scene is compared
// with floor frames painted alongside it.
struct timings {
    std::vector<double> step, draw, display, total, movers, floor;
};

// Plays `levelText` for `frames` frames with `keys` choosing the held keys of each frame.
timings play(const std::string& levelText, int frames,
             void (*keys)(int frame, input::scriptedFrame& held),
             void (*beforeFrame)(int frame, level& lvl) = nullptr) {
    const std::string path = "/tmp/lumenhall-bench-level";
    std::ofstream(path) << levelText;
    input::scriptedSource script;
    input::setSource(&script);
    for (int f = 0; f < frames; ++f) {
        input::scriptedFrame frame;
        keys(f, frame);
        script.push(frame);
    }
    level lvl;
    lvl.loadFromFile(path);
    timings t;
    sf::Clock clock;
    for (int f = 0; f < frames; ++f) {
        if (beforeFrame)
            beforeFrame(f, lvl);
        // The block phases alone, on a copy of the level as this frame's step finds it.
        level copy = lvl;
        clock.restart();
        copy.stepMovingBlocks();
        copy.stepFallingBlocks();
        copy.stepMovableBlocks();
        copy.stepGlasses();
        t.movers.push_back(clock.restart().asMicroseconds() / 1000.0);

        clock.restart();
        lvl.step();
        t.step.push_back(clock.restart().asMicroseconds() / 1000.0);
        lvl.draw(registry().screen);
        t.draw.push_back(clock.restart().asMicroseconds() / 1000.0);
        registry().screen.display();
        t.display.push_back(clock.restart().asMicroseconds() / 1000.0);
        t.total.push_back(t.step.back() + t.draw.back() + t.display.back());
        t.floor.push_back(floorFrameOnce());
    }
    input::setSource(nullptr);
    return t;
}

void report(const timings& t, const stats& floor) {
    const stats s = summarise(t.step), d = summarise(t.draw), p = summarise(t.display),
                m = summarise(t.movers), f = summarise(t.total);
    std::printf("  step        median %.3f ms  p99 %.3f ms\n", s.median, s.p99);
    std::printf("    blocks    median %.3f ms  p99 %.3f ms  (moving, falling, pushable, glass)\n",
                m.median, m.p99);
    std::printf("  draw        median %.3f ms  p99 %.3f ms\n", d.median, d.p99);
    std::printf("  display     median %.3f ms  p99 %.3f ms  (the software renderer paints here)\n",
                p.median, p.p99);
    const stats alongside = summarise(t.floor);
    std::printf("  frame       median %.3f ms  p99 %.3f ms  (%.2f x the floor frame at the "
                "median, %.2f x at p99)\n",
                f.median, f.p99, f.median / floor.median, f.p99 / floor.p99);
    std::printf(
        "  floor frames painted alongside: median %.3f ms  p99 %.3f ms; the frame is %.2f x "
        "at the median, %.2f x at p99\n",
        alongside.median, alongside.p99, f.median / alongside.median, f.p99 / alongside.p99);
}

// A wall 10,000 tiles square under a running hero: drawing must cost what is in view.
std::string hugeWallLevel() {
    return "v 0 0 320000 320480\nb 0 480 320000 320000\nh 160000 450\n";
}

// 100,000 small walls above a floor the hero runs along.
std::string manyWallsLevel() {
    std::string text = "v 0 0 32000 13280\nb 0 13248 32000 32\nh 64 13200\n";
    for (int row = 0; row < 200; ++row)
        for (int column = 0; column < 500; ++column)
            text +=
                "b " + std::to_string(column * 64) + " " + std::to_string(row * 64) + " 32 32\n";
    return text;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct sceneTimes {
    std::vector<double> step, frame; // ms; frame is draw and display
};

// Plays `frames` frames of a level with the hero running right and hopping, one scripted frame
// at a time; reports resident memory at the start, the middle and the end when `soak`.
sceneTimes playScene(const char* name, const std::string& text, int frames, bool soak) {
    const std::string path = "/tmp/lumenhall-bench-scene";
    std::ofstream(path) << text;
    input::scriptedSource script;
    input::setSource(&script);
    level lvl;
    lvl.loadFromFile(path);
    sceneTimes t;
    sf::Clock clock;
    const long start = residentKilobytes();
    long middle = 0;
    for (int f = 0; f < frames; ++f) {
        input::scriptedFrame frame;
        frame.held.insert(sf::Keyboard::Right);
        if (f % 40 < 20)
            frame.held.insert(sf::Keyboard::Up);
        script.push(frame);
        clock.restart();
        lvl.step();
        const double step = clock.restart().asMicroseconds() / 1000.0;
        lvl.draw(registry().screen);
        registry().screen.display();
        const double drawn = clock.restart().asMicroseconds() / 1000.0;
        if (!soak) {
            t.step.push_back(step);
            t.frame.push_back(drawn);
        }
        if (f == frames / 2)
            middle = residentKilobytes();
    }
    if (soak)
        std::printf("soak %-16s %d frames: resident %ld kB at start, %ld kB in the middle, %ld kB "
                    "at the end\n",
                    name, frames, start, middle, residentKilobytes());
    input::setSource(nullptr);
    return t;
}

// The scenes that must cost what is in view, played without the block-phase copy (a level of
// 100,000 walls is too large to copy every frame), with their ratio to the floor frame.
void compareScenes(int frames, const stats& floor) {
    const struct {
        const char* name;
        std::string text;
    } scenes[] = {{"huge wall: one wall of 10,000 x 10,000 tiles", hugeWallLevel()},
                  {"100,000 walls of 32 x 32", manyWallsLevel()}};
    for (const auto& scene : scenes) {
        if (!wanted(scene.name))
            continue;
        const sceneTimes t = playScene(scene.name, scene.text, frames, false);
        const stats s = summarise(t.step), d = summarise(t.frame);
        std::printf("%s, %d frames\n", scene.name, frames);
        std::printf("  step        median %.3f ms  p99 %.3f ms\n", s.median, s.p99);
        std::printf("  draw+display median %.3f ms  p99 %.3f ms  (%.2f x the floor frame at the "
                    "median, %.2f x at p99)\n",
                    d.median, d.p99, d.median / floor.median, d.p99 / floor.p99);
    }
}

// 100,000 frames of each scene, with the resident memory at the start, the middle and the end.
void soakScenes() {
    constexpr int soakFrames = 100000;
    const long start = residentKilobytes();
    long middle = 0;
    for (int chunk = 0; chunk < 100; ++chunk) {
        floorFrame(soakFrames / 100);
        if (chunk == 50)
            middle = residentKilobytes();
    }
    std::printf("soak %-16s %d frames: resident %ld kB at start, %ld kB in the middle, %ld kB "
                "at the end\n",
                "floor frame", soakFrames, start, middle, residentKilobytes());
    playScene("reference level", referenceLevel(), soakFrames, true);
    playScene("laser room", laserLevel(), soakFrames, true);
    playScene("mechanism room", creatureLevel(), soakFrames, true);
    playScene("huge wall", hugeWallLevel(), soakFrames, true);
    playScene("100,000 walls", manyWallsLevel(), soakFrames, true);
}

// Every shipped level replayed from its recorded run, frame by frame as the game plays it (the
// text boxes it opens turn their pages from the run, untimed). One line per level.
void shippedLevels() {
    const std::vector<std::string> levels = levelListLoader();
    std::printf("%-18s %7s %7s  %9s %9s  %6s %6s\n", "level", "frames", "boxes", "median ms",
                "p99 ms", "x med", "x p99");
    for (const std::string& path : levels) {
        const std::string name = path.substr(path.find_last_of('/') + 1);
        std::string error;
        const std::vector<input::scriptedFrame> run =
            run::read(std::string(LUMENHALL_SOURCE_DIR) + "/tests/runs/" + name + ".txt", error);
        if (!error.empty()) {
            std::printf("%-18s %s\n", name.c_str(), error.c_str());
            continue;
        }
        input::scriptedSource script;
        for (const input::scriptedFrame& f : run)
            script.push(f);
        input::setSource(&script);
        level lvl;
        lvl.loadFromFile(path);
        std::vector<double> total, floor;
        int boxes = 0;
        sf::Clock clock;
        // As levelplay replays: a second more once the run's keys are spent.
        int after = 0;
        while ((script.remaining() > 0 || after++ < 30) && !lvl.completed && !lvl.restart &&
               !lvl.quit) {
            clock.restart();
            lvl.step();
            lvl.draw(registry().screen);
            registry().screen.display();
            total.push_back(clock.getElapsedTime().asMicroseconds() / 1000.0);
            floor.push_back(floorFrameOnce());
            boxes += static_cast<int>(lvl.openingTextpopups.size());
            openTextpopups(lvl, &registry().screen);
        }
        input::setSource(nullptr);
        const stats f = summarise(total), alongside = summarise(floor);
        std::printf("%-18s %7zu %7d  %9.3f %9.3f  %6.2f %6.2f%s\n", name.c_str(), total.size(),
                    boxes, f.median, f.p99, f.median / alongside.median, f.p99 / alongside.p99,
                    lvl.completed ? "" : "  (the run did not reach the exit)");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(100, std::atoi(argv[1])) : 3000; // "levels": 3000
    platform::reuseLargeAllocations();                                      // as the game does
    initRessource();
    createWindow(sf::Style::Close);
    pacing::setEnabled(false);
    const bool soak = argc > 2 && std::string(argv[2]) == "soak";
    if (argc > 2 && !soak)
        onlyScenes = argv[2];

    if (std::string(argv[argc - 1]) == "levels") {
        floorFrame(frames / 10); // the first frames of a fresh window are slow
        shippedLevels();
        return 0;
    }

    const stats floor = summarise(floorFrame(frames));
    std::printf("floor frame   median %.3f ms  p99 %.3f ms  (clear, one full-screen sprite, "
                "display)\n",
                floor.median, floor.p99);

    if (wanted("reference")) {
        std::printf("reference level: about 200 walls, 4 heroes, 20 ghost walls, %d frames\n",
                    frames);
        // Run right, hopping, and switch heroes now and then.
        report(play(referenceLevel(), frames,
                    [](int f, input::scriptedFrame& frame) {
                        frame.held.insert(sf::Keyboard::Right);
                        if (f % 40 < 20)
                            frame.held.insert(sf::Keyboard::Up);
                        if (f % 300 == 0)
                            frame.held.insert(sf::Keyboard::Space);
                    }),
               floor);
    }

    if (wanted("laser")) {
        std::printf("laser room: 400 walls, 6 moving, 6 falling, 10 pushable, 10 glass, 3 heroes, "
                    "8 turrets, 9 mirrors, %d frames\n",
                    frames);
        // Push the blocks back and forth along the corridor, switching heroes now and then.
        report(play(laserLevel(), frames,
                    [](int f, input::scriptedFrame& frame) {
                        frame.held.insert(f % 120 < 60 ? sf::Keyboard::Right : sf::Keyboard::Left);
                        if (f % 200 == 0)
                            frame.held.insert(sf::Keyboard::Space);
                    }),
               floor);
    }

    if (wanted("mechanism")) {
        const int mechanismFrames = 600; // 20 s: the stuck arrows pile up in the far wall
        std::printf("mechanism room: 3 arcs of 256 pixels, 3 ready cloning machines, 6 creepers "
                    "exploding every 5 s, 4 triggers firing into a wall, 3 heroes, %d frames\n",
                    mechanismFrames);
        report(
            play(
                creatureLevel(), mechanismFrames, [](int, input::scriptedFrame&) {}, lightCreepers),
            floor);
    }

    const int firFrames = 900;
    if (wanted("fir arena")) {
        std::printf(
            "fir arena: 24 launchers in volleys, 5 buttons burning, the hero sheltering, %d "
            "frames\n",
            firFrames);
        report(play(
                   firLevel(), firFrames, [](int, input::scriptedFrame&) {}, fiveFires),
               floor);
    }
    if (wanted("fir bursts")) {
        std::printf("fir bursts: the arena with six buttons burning and a fir bursting every %d "
                    "frames, %d frames\n",
                    burstEvery, firFrames);
        report(play(
                   firLevel(), firFrames, [](int, input::scriptedFrame&) {}, repeatedBursts),
               floor);
    }

    compareScenes(frames, floor);
    if (soak)
        soakScenes();
    return 0;
}
