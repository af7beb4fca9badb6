// imggen: draws every picture of the game.
//
//   imggen LIST GAME_DIR
//       writes each path of LIST (one per line, relative to GAME_DIR) from our own drawings.
//   imggen --sheet LIST GAME_DIR SHEET.png [REDUCED.png]
//       reads the pictures back and lays them out on grey and on black, for review.
//   imggen --icons FOLDER
//       draws the desktop icon at each size into FOLDER/<n>x<n>/apps/.

#include "art.h"
#include "font.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace fs = std::filesystem;

namespace {

// Trailing carriage returns and spaces are trimmed, so a list saved with Windows line endings
// still matches the drawers' paths exactly. Blank lines and lines starting with '#' are skipped.
// If the file cannot be opened, the first getline fails and the list comes back empty.
std::vector<std::string> readList(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> paths;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            paths.push_back(line);
    }
    return paths;
}

// Merges every group into one map from relative path to drawing function. If two groups give the
// same path, the group later in this list wins, because the assignment overwrites.
std::map<std::string, canvas (*)()> allDrawers() {
    std::map<std::string, canvas (*)()> drawers;
    for (auto group : {objectArt, spriteArt, particleArt, decorArt, screenArt, treeArt})
        for (const artwork& a : group())
            drawers[a.path] = a.draw;
    return drawers;
}

int generate(const std::string& listFile, const fs::path& gameDir) {
    auto start = std::chrono::steady_clock::now();
    std::vector<std::string> paths = readList(listFile);
    if (paths.empty()) {
        std::cerr << "imggen: no pictures listed in " << listFile << "\n";
        return 1;
    }
    auto drawers = allDrawers();
    int failures = 0;
    // A drawing that is registered but not listed counts as a failure, but nothing stops early.
    // Every listed picture is still drawn, and the result is 1 if anything at all failed.
    for (const auto& [path, draw] : drawers)
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
            std::cerr << "imggen: " << path << " is drawn but not listed\n";
            ++failures;
        }
    for (const std::string& path : paths) {
        auto it = drawers.find(path);
        if (it == drawers.end()) {
            std::cerr << "imggen: no drawing for " << path << "\n";
            ++failures;
            continue;
        }
        canvas c = it->second();
        bleed(c);
        fs::path out = gameDir / path;
        // Creates the picture's nested folders first, so save finds its parent directory in place.
        fs::create_directories(out.parent_path());
        if (!save(c, out.string())) {
            std::cerr << "imggen: cannot write " << out << "\n";
            ++failures;
        }
    }
    // The timing covers reading the list, drawing and saving.
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "imggen: " << paths.size() << " pictures in " << seconds << " s\n";
    return failures ? 1 : 0;
}

// One cell of the sheet: a picture on grey and on black, with its name and size under it.
canvas sheetCell(const canvas& img, const std::string& name, const std::string& note) {
    // Small sprites are enlarged, the big scenes reduced, so that everything reads at a glance.
    int factor = 1;
    // For example, a 32x32 sprite becomes 96x96 and a 64x48 one becomes 128x96. Anything over 100
    // pixels on its larger side keeps a factor of 1.
    int largest = std::max(img.w, img.h);
    if (largest <= 40)
        factor = 3;
    else if (largest <= 100)
        factor = 2;
    canvas shown = factor > 1 ? scaledNearest(img, factor) : img;
    // One factor k scales both sides to fit 256x320 and keeps the aspect. For example, 640x480
    // gives k = min(0.4, 0.667) = 0.4, so 256x192. The max with 1 keeps a very thin picture at
    // least one pixel across.
    if (shown.w > 256 || shown.h > 320) {
        float k = std::min(256.f / shown.w, 320.f / shown.h);
        shown = resized(shown, std::max(1, int(shown.w * k)), std::max(1, int(shown.h * k)));
    }
    // The label gives the picture's own size, not the enlarged or reduced size it is shown at.
    std::string label = name + "  " + std::to_string(img.w) + "x" + std::to_string(img.h) + note;
    const int gap = 6, labelH = 2 * fontHeight + 4;
    // The cell is as wide as two copies with three gaps, or as the scale-2 label with a gap on
    // each side, whichever is larger. labelH holds one scale-2 line of text plus 4 pixels.
    int w = std::max(2 * shown.w + 3 * gap, textWidth(label, 2) + 2 * gap);
    canvas cell(w, shown.h + 2 * gap + labelH, rgb8(34, 36, 48));
    // Copies on opaque grey and on opaque black show the transparent parts and dark rims against
    // both.
    canvas grey(shown.w, shown.h, rgb8(128, 128, 128));
    canvas black(shown.w, shown.h, rgb8(0, 0, 0));
    grey.draw(shown, 0, 0);
    black.draw(shown, 0, 0);
    cell.draw(grey, gap, gap);
    cell.draw(black, 2 * gap + shown.w, gap);
    drawText(cell, label, gap, shown.h + 2 * gap, 2, pal::white, pal::ink);
    return cell;
}

// How walls, the backdrop and the bark look when the game repeats them.
std::vector<std::pair<std::string, canvas>> tilingPreviews(const fs::path& gameDir) {
    std::vector<std::pair<std::string, canvas>> out;
    canvas b[3];
    const char* names[3] = {"img/img_block1.png", "img/img_block2.png", "img/img_block3.png"};
    bool ok = true;
    // The && stops at the first block that fails to load, and the wall preview is then skipped
    // entirely.
    for (int i = 0; i < 3; ++i)
        ok = ok && loadImage(b[i], (gameDir / names[i]).string());
    if (ok) {
        // The wall pattern runs 1, 2, 3, 3 down each column and on into the next.
        const int order[4] = {0, 1, 2, 2};
        canvas wallPreview(5 * 32, 3 * 32);
        int counter = 0;
        // j is the inner loop, so the pattern runs down each column and carries on into the next.
        // Column 0 gets blocks 0,1,2, column 1 gets 2,0,1 and column 2 gets 2,2,0.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 3; ++j)
                wallPreview.draw(b[order[counter++ % 4]], 32 * i, 32 * j);
        out.push_back({"wall 5x3 tiles", wallPreview});
    }
    canvas t;
    if (loadImage(t, (gameDir / "img/img_background.jpg").string())) {
        canvas p(8 * t.w, 5 * t.h);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 5; ++j)
                p.draw(t, i * t.w, j * t.h);
        out.push_back({"background tiled", p});
    }
    if (loadImage(t, (gameDir / "img/img_arbre_texture.png").string())) {
        canvas p(2 * t.w, 2 * t.h);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p.draw(t, i * t.w, j * t.h);
        out.push_back({"bark tiled", p});
    }
    return out;
}

int contactSheet(const std::string& listFile, const fs::path& gameDir, const std::string& outFile,
                 const std::string& reducedFile) {
    std::vector<canvas> cells;
    // A path that fails to load still gets a cell, a red 32x32 square marked MISSING, so every
    // listed path appears on the sheet. Missing pictures do not change the return value; only a
    // failed save does.
    for (const std::string& path : readList(listFile)) {
        canvas img;
        std::string name = fs::path(path).filename().string();
        if (!loadImage(img, (gameDir / path).string())) {
            canvas missing(32, 32, pal::red);
            cells.push_back(sheetCell(missing, name, " MISSING"));
            continue;
        }
        cells.push_back(sheetCell(img, name, ""));
    }
    for (auto& [name, img] : tilingPreviews(gameDir))
        cells.push_back(sheetCell(img, name, ""));

    // Shelf layout: left to right, a new row when the next cell does not fit.
    const int sheetW = 1800, margin = 8;
    // x is the cursor in the current row, y is that row's top and rowH is the tallest cell placed
    // in it so far, which sets where the next row starts.
    int x = margin, y = margin, rowH = 0;
    std::vector<std::pair<int, int>> at;
    for (const canvas& c : cells) {
        if (x + c.w + margin > sheetW) {
            x = margin;
            y += rowH + margin;
            rowH = 0;
        }
        at.push_back({x, y});
        x += c.w + margin;
        rowH = std::max(rowH, c.h);
    }
    // The sheet's height ends one margin below the last row.
    canvas sheet(sheetW, y + rowH + margin, rgb8(20, 21, 30));
    for (size_t i = 0; i < cells.size(); ++i)
        sheet.draw(cells[i], at[i].first, at[i].second);
    bool ok = save(sheet, outFile);
    if (!reducedFile.empty())
        ok = save(resized(sheet, sheet.w / 2, sheet.h / 2), reducedFile) && ok;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // --sheet takes three or four arguments after the flag, and any extra are ignored. Two
        // arguments starting with --icons are checked before the plain LIST GAME_DIR form. An
        // exception from any mode exits with 1, while a wrong argument count prints the usage and
        // returns 2.
        std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() >= 4 && args[0] == "--sheet")
            return contactSheet(args[1], args[2], args[3], args.size() > 4 ? args[4] : "");
        if (args.size() == 2 && args[0] == "--icons")
            return writeIcons(args[1]);
        if (args.size() == 2)
            return generate(args[0], args[1]);
    } catch (const std::exception& e) {
        std::cerr << "imggen: " << e.what() << "\n";
        return 1;
    }
    std::cerr << "usage: imggen LIST GAME_DIR\n"
                 "       imggen --sheet LIST GAME_DIR SHEET.png [REDUCED.png]\n"
                 "       imggen --icons FOLDER\n";
    return 2;
}
