#include "app/game.h"

#include "level/level.h"
#include "level/loader.h"
#include "level/parsing.h"
#include "save/sauvegarde.h"
#include "shell/display.h"
#include "shell/folders.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "app/pause.h"
#include "shell/platform.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "ui/accueil.h"
#include "ui/intro.h"
#include "ui/mainScreen.h"

#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <iostream>
#include <optional>

namespace {

// The player's two save files, in the save folder.
const char* const gameSaveName = "gameSav";
const char* const languageSaveName = "language";
// Played from a level outside every part of the game until a level names its own.
const char* const gameMusic = "snd/backgroundMusic.ogg";
constexpr int gameMusicFadeFrames = 50;

} // namespace

loopEnd levelLoop(const std::vector<std::string>& levels, std::uint32_t& levelIndex,
                  backgroundMusic& music, const std::function<void(std::uint32_t)>& onCompleted,
                  std::string* problem) {
    while (levelIndex < levels.size()) {
        bool quit = false;
        // Checked once as the level comes up, not at each restart: a level that cannot be opened
        // is said once, and the player is not left in an empty level.
        std::string text;
        std::string refused = listedLevelProblem(levels[levelIndex]);
        if (refused.empty())
            refused = readLevelFile(levels[levelIndex], text);
        if (!refused.empty()) {
            std::cerr << refused << std::endl;
            if (problem)
                *problem = refused;
            return loopEnd::unplayable;
        }
        {
            level current;
            current.loadFromFile(levels[levelIndex]);
            music.setLevel(levels[levelIndex]);
            sf::Clock clock;
            for (;;) {
                music.step();
                current.step();
                current.draw(registry().screen);
                openTextpopups(current, &registry().screen);
                if (!input::hasFocus() && !waitForFocus(current, music))
                    current.quit = true;
                display::show();
                pacing::waitRestOfFrame(clock);
                if (current.completed) {
                    ++levelIndex;
                    onCompleted(levelIndex);
                    quit = current.quit;
                    break;
                }
                if (current.quit) {
                    quit = true;
                    break;
                }
                if (current.restart)
                    break;
            }
        }
        // The level bound the window to its own view; the next screen expects the picture's.
        display::usePictureView();
        if (quit)
            return loopEnd::quit;
    }
    return loopEnd::listFinished;
}

int runGame() {
    platform::reuseLargeAllocations();
    // Everything after this reads data relative to the data folder and saves in the save folder.
    const gameFolders folders = platform::findFolders();
    useFolders(folders);
    prepareSaveFolder(folders);
    // Every picture needs the display: without one, say so plainly instead of failing deep in
    // the media library.
    if (!platform::hasDisplay()) {
        std::cerr << "Lumenhall needs a graphical display." << std::endl;
        return 1;
    }
    for (;;) {
        initRessource();
        backgroundMusic music;
        music.start();
        createWindow(sf::Style::Close);
        // Closing the window on any screen ends the game; the saves hold every change already.
        if (!accueil())
            return 0;
        profileScreenSetting setting;
        std::string listProblem;
        const std::vector<std::string> levels = levelListLoader(listProblem);
        if (!listProblem.empty()) {
            std::cerr << listProblem << std::endl;
            setting.notices.push_back(listProblem);
        }
        setting.levelCount = levels.size();
        platform::setProcessLocale();
        sauvegarde gameSave(saveFile(gameSaveName));
        sauvegarde languageSave(saveFile(languageSaveName));
        setting.languageNotice = loadStoredLanguage(languageSave);
        for (;;) {
            const std::optional<std::string> profile = mainScreen(gameSave, languageSave, setting);
            if (!profile)
                return 0;
            // A level that is no level of the game starts the profile afresh (the screen said so).
            std::uint32_t levelIndex =
                static_cast<std::uint32_t>(std::max(0, gameSave.getLevel(*profile)));
            if (levelIndex == 0 && !intro())
                return 0;
            // The music of the part the player comes back to, so its first level does not switch.
            const char* const track = levelIndex < levels.size()
                                          ? backgroundMusic::levelTrack(levels[levelIndex])
                                          : nullptr;
            music.changeMusic(track ? track : gameMusic, gameMusicFadeFrames);
            createWindow(sf::Style::Resize | sf::Style::Close);
            const auto storeProgress = [&](std::uint32_t next) {
                gameSave.setLevel(*profile, static_cast<int>(next));
            };
            std::string problem;
            const loopEnd end = levelLoop(levels, levelIndex, music, storeProgress, &problem);
            if (end == loopEnd::quit)
                return 0;
            if (end == loopEnd::listFinished)
                break;
            // Back to the profiles, with the reason on screen.
            display::usePictureView();
            createWindow(sf::Style::Close);
            setting.notices = {problem};
        }
    }
}
