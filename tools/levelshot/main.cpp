// levelshot FILE OUT.png [--frame N --run RUN] [--language N]
//   Draws the whole of a level with the game's own drawing into a PNG, at its first frame or at
//   frame N of a recorded run; text boxes and the ending in language N (0 French, 1 English,
//   2 German), as levelplay shows them.
// levelshot --sheet OUT.png
//   One small picture of every level of lvl/LevelList, in playing order, with its name.

#include "common/levelShot.h"
#include "common/run.h"
#include "gameFolder.h"
#include "level/level.h"
#include "level/parsing.h"
#include "shell/font.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "text/translation.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>
#include <iostream>
#include <vector>

namespace {

// Contact sheet layout, pixels.
constexpr unsigned thumbWidth = 240;
constexpr unsigned thumbHeight = 150;
constexpr unsigned labelHeight = 22;
constexpr unsigned gap = 8;
constexpr unsigned columns = 5;
constexpr unsigned labelSize = 16;

int usage() {
    std::cerr << "usage: levelshot FILE OUT.png [--frame N --run RUN] [--language N]\n"
                 "       levelshot --sheet OUT.png\n";
    return 2;
}

// Plays `frames` frames of a run (or of no keys past its end), as the game does, without drawing;
// text boxes turn their pages from the run.
void play(level& lvl, const std::vector<input::scriptedFrame>& frames, int count) {
    input::scriptedSource script;
    for (int i = 0; i < count && i < static_cast<int>(frames.size()); ++i)
        script.push(frames[i]);
    for (int i = static_cast<int>(frames.size()); i < count; ++i)
        script.push({});
    input::setSource(&script);
    spacepressed = false;
    for (int i = 0; i < count && !lvl.completed && !lvl.restart; ++i) {
        lvl.step();
        openTextpopups(lvl, nullptr);
    }
    input::setSource(nullptr);
}

// Averages each block of source pixels that falls on one pixel of the smaller picture, reading
// the pixel array directly: a call per pixel made the sheet crawl.
sf::Image shrink(const sf::Image& source, unsigned width, unsigned height) {
    const sf::Vector2u size = source.getSize();
    const sf::Uint8* pixels = source.getPixelsPtr();
    std::vector<sf::Uint8> out(std::size_t(width) * height * 4, 255);
    for (unsigned y = 0; y < height; ++y) {
        const unsigned y0 = y * size.y / height, y1 = std::max(y0 + 1, (y + 1) * size.y / height);
        for (unsigned x = 0; x < width; ++x) {
            const unsigned x0 = x * size.x / width, x1 = std::max(x0 + 1, (x + 1) * size.x / width);
            unsigned r = 0, g = 0, b = 0;
            for (unsigned sy = y0; sy < y1; ++sy) {
                const sf::Uint8* p = pixels + (std::size_t(sy) * size.x + x0) * 4;
                for (unsigned sx = x0; sx < x1; ++sx, p += 4) {
                    r += p[0];
                    g += p[1];
                    b += p[2];
                }
            }
            const unsigned n = (x1 - x0) * (y1 - y0);
            sf::Uint8* q = &out[(std::size_t(y) * width + x) * 4];
            q[0] = sf::Uint8(r / n);
            q[1] = sf::Uint8(g / n);
            q[2] = sf::Uint8(b / n);
        }
    }
    sf::Image small;
    small.create(width, height, out.data());
    return small;
}

int sheet(const std::string& out) {
    const std::vector<std::string> levels = levelListLoader();
    if (levels.empty()) {
        std::cerr << "levelshot: lvl/LevelList is missing or empty\n";
        return 1;
    }
    const unsigned rows = (static_cast<unsigned>(levels.size()) + columns - 1) / columns;
    const unsigned cellWidth = thumbWidth + gap, cellHeight = thumbHeight + labelHeight + gap;
    sf::RenderTexture canvas;
    if (!canvas.create(columns * cellWidth + gap, rows * cellHeight + gap))
        return 1;
    canvas.clear(sf::Color(40, 40, 48));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        level lvl;
        lvl.loadFromFile(levels[i]);
        const sf::Image whole = drawWholeLevel(lvl);
        // Fit the level into the cell, keeping its proportions.
        const sf::Vector2u size = whole.getSize();
        const double scale = std::min(double(thumbWidth) / size.x, double(thumbHeight) / size.y);
        const unsigned w = std::max(1u, unsigned(size.x * scale));
        const unsigned h = std::max(1u, unsigned(size.y * scale));
        sf::Texture thumb;
        thumb.loadFromImage(shrink(whole, w, h));
        const float left = float(gap + (i % columns) * cellWidth);
        const float top = float(gap + (i / columns) * cellHeight);
        sf::Sprite picture(thumb);
        picture.setPosition(left + (thumbWidth - w) / 2, top + labelHeight + (thumbHeight - h) / 2);
        canvas.draw(picture);
        sf::Text name(std::to_string(i + 1) + "  " + levels[i].substr(levels[i].find('/') + 1),
                      gameFont(), labelSize);
        name.setPosition(left, top);
        canvas.draw(name);
        canvas.display();
    }
    canvas.display();
    return canvas.getTexture().copyToImage().saveToFile(out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string file, out, runPath;
    int frame = 0;
    int language = -1; // none: texts are empty
    bool sheetMode = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frame" && i + 1 < argc)
            frame = std::max(0, std::atoi(argv[++i]));
        else if (arg == "--run" && i + 1 < argc)
            runPath = argv[++i];
        else if (arg == "--language" && i + 1 < argc)
            language = std::atoi(argv[++i]);
        else if (arg == "--sheet")
            sheetMode = true;
        else if (arg.rfind("--", 0) == 0)
            return usage();
        else if (!sheetMode && file.empty())
            file = arg;
        else if (out.empty())
            out = arg;
        else
            return usage();
    }
    if (out.empty() || (!sheetMode && file.empty()) ||
        (language != -1 && languageFile(language).empty()))
        return usage();
    file = gameFolder::absolute(file);
    out = gameFolder::absolute(out);
    runPath = gameFolder::absolute(runPath);
    if (!gameFolder::enter()) {
        std::cerr << "levelshot: the game folder " << LUMENHALL_GAME_DIR << " is missing\n";
        return 2;
    }
    if (!gameFolder::displayFor("levelshot"))
        return 2;
    pacing::setEnabled(false);
    initRessource();
    if (language != -1)
        traductionLoad(languageFile(language));
    createWindow(sf::Style::Close);
    if (sheetMode)
        return sheet(out);

    std::vector<input::scriptedFrame> frames;
    if (!runPath.empty()) {
        std::string error;
        frames = run::read(runPath, error);
        if (!error.empty()) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    level lvl;
    lvl.loadFromFile(file);
    play(lvl, frames, frame);
    if (!drawWholeLevel(lvl).saveToFile(out)) {
        std::cerr << "levelshot: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
