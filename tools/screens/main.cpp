// screens OUT_FOLDER
//   Draws the menus of docs/screens.png as the game shows them, each driven by scripted keys, in
//   French, English and German: halls-N.png (the level screen with records), pause-N.png,
//   options-N.png (a refused key) and card-N.png (the completion card), N the language number.
//   Needs a display (xvfb-run -a).

#include "gameFolder.h"
#include "level/level.h"
#include "level/packs.h"
#include "save/options.h"
#include "save/records.h"
#include "save/sauvegarde.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "text/translation.h"
#include "ui/cards.h"
#include "ui/levelScreen.h"
#include "ui/optionsScreen.h"
#include "ui/pauseMenu.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using K = sf::Keyboard;

constexpr int languages = 3;
constexpr std::size_t shownHall = 6; // the seventh: its records and its name on the pictures
constexpr int framesPerSecond = 30;
// Halls before the shown one completed in these times (seconds), once each.
constexpr double hallTimes[] = {20.0, 24.3, 29.1, 33.7, 38.2, 42.8};
constexpr double shownTime = 47.4;
constexpr int shownAttempts = 7;
constexpr int levelFrames = 20; // the level runs this long under the pause menu and the card

// Plays a script and keeps the picture shown when frame `at` begins: by then every loop has drawn
// and shown the frame before.
class capturingSource : public input::source {
  public:
    capturingSource(const sf::RenderWindow& window, int at) : window(window), at(at) {}
    void hold(std::vector<sf::Event> events = {}, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            script.push({i == 0 ? events : std::vector<sf::Event>{}, {}});
    }
    bool pollEvent(sf::Event& event) override {
        if (drained) {
            drained = false;
            if (++frame == at)
                take();
        }
        if (script.pollEvent(event))
            return true;
        drained = true;
        return false;
    }
    bool isKeyDown(K::Key key) const override { return script.isKeyDown(key); }
    sf::Vector2i mousePosition() const override { return {-1, -1}; }
    bool hasFocus() const override { return true; }
    bool exhausted() const override { return script.exhausted(); }
    sf::Image picture;

  private:
    void take() {
        sf::Texture texture;
        const sf::Vector2u size = window.getSize();
        if (texture.create(size.x, size.y)) {
            texture.update(window);
            picture = texture.copyToImage();
        }
    }
    input::scriptedSource script;
    const sf::RenderWindow& window;
    int at;
    int frame = 0;
    bool drained = true;
};

int frames(double seconds) {
    return static_cast<int>(seconds * framesPerSecond + 0.5);
}

bool save(const capturingSource& source, const std::string& path) {
    if (source.picture.getSize().x == 0 || !source.picture.saveToFile(path)) {
        std::cerr << "screens: nothing to write in " << path << "\n";
        return false;
    }
    return true;
}

// The shown hall a few frames in, drawn but not yet shown, as the menus over it find it.
void drawHall(level& lvl, const std::string& name) {
    input::scriptedSource idle;
    input::setSource(&idle);
    lvl.loadFromFile("lvl/" + name);
    for (int i = 0; i < levelFrames; ++i)
        lvl.step();
    input::setSource(nullptr);
    lvl.draw(registry().screen);
}

bool draw(int language, const std::string& out, const std::string& scratch) {
    traductionLoad(languageFile(language));
    const std::string tag = std::to_string(language) + ".png";
    sf::RenderWindow& window = registry().screen;
    backgroundMusic music;
    const std::string profile = "Eve";

    std::vector<levelPack> packs = listPacks(scratch + "/levels");
    const levelPack& campaign = packs.front();
    const std::string recordsPath = scratch + "/records" + std::to_string(language);
    std::filesystem::remove(recordsPath);
    recordStore records(recordsPath);
    for (std::size_t i = 0; i < std::size(hallTimes); ++i)
        records.noteAttempt(profile, packRecordName(campaign.id, campaign.levels[i]),
                            attemptEnd::completed, frames(hallTimes[i]));
    const std::string shownName = campaign.levels[shownHall];
    records.noteAttempt(profile, packRecordName(campaign.id, shownName), attemptEnd::completed,
                        frames(shownTime));
    bool ok = true;

    { // The halls, the shown one picked: its record under the tiles.
        capturingSource script(window, 8);
        script.hold({input::keyPressed(K::Up)}); // from Continue to the last open hall
        for (int i = 0; i < 4; ++i)
            script.hold({input::keyPressed(K::Left)});
        script.hold({}, 4);
        script.hold({input::keyPressed(K::Escape)});
        input::setSource(&script);
        levelScreen(window, packs, 0, shownHall + 1, records, profile);
        ok = save(script, out + "/halls-" + tag) && ok;
    }
    { // The pause menu over the shown hall.
        level lvl;
        drawHall(lvl, shownName);
        capturingSource script(window, 6);
        script.hold({}, 8);
        script.hold({input::keyPressed(K::Escape)});
        input::setSource(&script);
        pauseMenu(window, lvl, music,
                  {pauseChoice::resume, pauseChoice::restart, pauseChoice::showMe,
                   pauseChoice::levels, pauseChoice::options, pauseChoice::title,
                   pauseChoice::quit});
        ok = save(script, out + "/pause-" + tag) && ok;
    }
    { // The options: jumping asked for the key that already walks left.
        level lvl;
        drawHall(lvl, shownName);
        capturingSource script(window, 6);
        script.hold({input::keyPressed(K::Down), input::keyPressed(K::Down),
                     input::keyPressed(K::Down), input::keyPressed(K::Down),
                     input::keyPressed(K::Down), input::keyPressed(K::Down)});
        script.hold({input::keyPressed(K::Return)});
        script.hold({input::keyPressed(K::Left)});
        script.hold({}, 4);
        script.hold({input::keyPressed(K::Escape)});
        script.hold({input::keyPressed(K::Escape)});
        input::setSource(&script);
        const std::string languagePath = scratch + "/language";
        std::ofstream(languagePath) << "language\n" << language << "\n";
        sauvegarde languageSave(languagePath);
        options::settings settings;
        optionsScreen(window, settings, scratch + "/options", music, &languageSave);
        input::setKeyMap({});
        ok = save(script, out + "/options-" + tag) && ok;
    }
    { // The completion card over the shown hall.
        level lvl;
        drawHall(lvl, shownName);
        levelRecord record;
        record.bestFrames = frames(shownTime);
        record.attempts = shownAttempts;
        record.completed = true;
        capturingSource script(window, 10);
        script.hold({}, 12);
        script.hold({input::keyPressed(K::Space)});
        input::setSource(&script);
        completionCard(window, frames(shownTime), record, music);
        ok = save(script, out + "/card-" + tag) && ok;
    }
    input::setSource(nullptr);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: screens OUT_FOLDER\n";
        return 2;
    }
    const std::string out = gameFolder::absolute(argv[1]);
    std::error_code error;
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path(error) / "lumenhall-screens";
    std::filesystem::create_directories(scratch / "levels", error);
    if (!gameFolder::enter()) {
        std::cerr << "screens: the game folder " << LUMENHALL_GAME_DIR << " is missing\n";
        return 2;
    }
    pacing::setEnabled(false);
    initRessource();
    createWindow(sf::Style::Close);
    bool ok = true;
    for (int language = 0; language < languages; ++language)
        ok = draw(language, out, scratch.string()) && ok;
    std::filesystem::remove_all(scratch, error);
    return ok ? 0 : 1;
}
