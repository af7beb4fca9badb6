/*
 * Runs the program: runGame settles the data and save folders once, then on each pass reloads
 * resources, starts the music, creates the window, reads the level list and hands the list to
 * levelLoop. levelLoop plays the levels in order, one frame at a time: step, draw, show, wait. It
 * advances `levelIndex`, which the caller owns, only when a level is completed. A restart rebuilds
 * the same level from its file, and a quit ends runGame.
 */
#include "shell/game.h"

#include "level/level.h"
#include "level/parsing.h"
#include "shell/display.h"
#include "shell/folders.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "shell/pause.h"
#include "shell/platform.h"
#include "shell/ressources.h"

#include <SFML/System/Clock.hpp>

void createWindow(sf::Uint32 style) {
    display::createWindow(style);
}

// `levelIndex` is taken by reference, so the caller sees how far play got even after a quit.
loopEnd levelLoop(const std::vector<std::string>& levels, std::uint32_t& levelIndex,
                  backgroundMusic& music, const std::function<void(std::uint32_t)>& onCompleted) {
    while (levelIndex < levels.size()) {
        bool quit = false;
        {
            // The level lives only in this block, so a restart or a completion destroys it and the
            // next pass of the while loop loads a fresh one from the file at the current index.
            level current;
            current.loadFromFile(levels[levelIndex]);
            music.setLevel(levels[levelIndex]);
            sf::Clock clock;
            for (;;) {
                music.step();
                current.step();
                current.draw();
                // A false return from waitForFocus is treated as the player quitting.
                if (!input::hasFocus() && !waitForFocus(current, music))
                    current.quit = true;
                display::show();
                pacing::waitRestOfFrame(clock);
                if (current.completed) {
                    ++levelIndex;
                    onCompleted(levelIndex);
                    // A frame that both completes the level and quits still returns quit, after
                    // the index has already moved on and been reported.
                    quit = current.quit;
                    break;
                }
                if (current.quit) {
                    quit = true;
                    break;
                }
                // A restart leaves the index unchanged, so the while loop reloads the same file.
                if (current.restart)
                    break;
            }
        }
        // The level bound the window to its own view; the next screen expects the default one.
        display::usePictureView();
        if (quit)
            return loopEnd::quit;
    }
    return loopEnd::listFinished;
}

// Returns 0 only when the level list is empty or the player quits; a finished list goes round the
// loop again and rebuilds everything from index 0.
int runGame() {
    // Everything after this reads data relative to the data folder and saves in the save folder.
    const gameFolders folders = platform::findFolders();
    useFolders(folders);
    prepareSaveFolder(folders);
    for (;;) {
        initRessource();
        backgroundMusic music;
        music.start();
        // The first window allows only closing; the later one, created just before play, can also
        // be resized.
        createWindow(sf::Style::Close);
        const std::vector<std::string> levels = levelListLoader();
        platform::setProcessLocale();
        // Nothing to play and, as yet, no title screen to return to.
        if (levels.empty())
            return 0;
        std::uint32_t levelIndex = 0;
        music.changeMusic("snd/backgroundMusic.ogg", 50);
        createWindow(sf::Style::Resize | sf::Style::Close);
        // The empty callback stores nothing, so progress from this run is kept only in the local
        // index.
        if (levelLoop(levels, levelIndex, music, [](std::uint32_t) {}) == loopEnd::quit)
            return 0;
    }
}
