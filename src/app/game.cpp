#include "app/game.h"

#include "level/level.h"
#include "level/parsing.h"
#include "save/sauvegarde.h"
#include "shell/display.h"
#include "shell/folders.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "shell/pause.h"
#include "shell/platform.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "ui/accueil.h"
#include "ui/intro.h"
#include "ui/mainScreen.h"

#include <SFML/System/Clock.hpp>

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
                  backgroundMusic& music, const std::function<void(std::uint32_t)>& onCompleted) {
    while (levelIndex < levels.size()) {
        bool quit = false;
        {
            level current;
            current.loadFromFile(levels[levelIndex]);
            music.setLevel(levels[levelIndex]);
            sf::Clock clock;
            for (;;) {
                music.step();
                current.step();
                current.draw();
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
    for (;;) {
        initRessource();
        backgroundMusic music;
        music.start();
        createWindow(sf::Style::Close);
        accueil();
        const std::vector<std::string> levels = levelListLoader();
        platform::setProcessLocale();
        sauvegarde gameSave(saveFile(gameSaveName));
        sauvegarde languageSave(saveFile(languageSaveName));
        loadStoredLanguage(languageSave);
        const std::optional<std::string> profile = mainScreen(gameSave, languageSave);
        // Quitting here ends the program in order: the saves hold every change already.
        if (!profile)
            return 0;
        // An unknown profile reads as -1, beyond any list: straight back to the title.
        std::uint32_t levelIndex = static_cast<std::uint32_t>(gameSave.getLevel(*profile));
        if (levelIndex == 0)
            intro();
        // The music of the part the player comes back to, so its first level does not switch.
        const char* const track =
            levelIndex < levels.size() ? backgroundMusic::levelTrack(levels[levelIndex]) : nullptr;
        music.changeMusic(track ? track : gameMusic, gameMusicFadeFrames);
        createWindow(sf::Style::Resize | sf::Style::Close);
        const auto storeProgress = [&](std::uint32_t next) {
            gameSave.setLevel(*profile, static_cast<int>(next));
        };
        if (levelLoop(levels, levelIndex, music, storeProgress) == loopEnd::quit)
            return 0;
    }
}
