#include "app/game.h"

#include "app/pause.h"
#include "editor/editor.h"
#include "editor/editorMenu.h"
#include "level/level.h"
#include "level/loader.h"
#include "level/packs.h"
#include "level/parsing.h"
#include "save/options.h"
#include "save/sauvegarde.h"
#include "shell/display.h"
#include "shell/folders.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "shell/platform.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "text/translation.h"
#include "ui/accueil.h"
#include "ui/cards.h"
#include "ui/intro.h"
#include "ui/levelScreen.h"
#include "ui/mainScreen.h"
#include "ui/optionsScreen.h"
#include "ui/pauseMenu.h"
#include "ui/solution.h"

#include <SFML/System/Clock.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

namespace {

// The player's two save files, in the save folder.
const char* const gameSaveName = "gameSav";
const char* const languageSaveName = "language";
const char* const optionsSaveName = "options";
const char* const recordsSaveName = "records";
// Played from a level outside every part of the game until a level names its own.
const char* const gameMusic = "snd/backgroundMusic.ogg";
constexpr int gameMusicFadeFrames = 50;

} // namespace

namespace {

// Attempts (deaths and restarts included) after which a level offers its solution.
constexpr int attemptsBeforeSolution = 5;

std::vector<pauseChoice> pauseItems(bool canShowMe) {
    std::vector<pauseChoice> items = {pauseChoice::resume, pauseChoice::restart};
    if (canShowMe)
        items.push_back(pauseChoice::showMe);
    items.insert(items.end(), {pauseChoice::levels, pauseChoice::options, pauseChoice::title,
                               pauseChoice::quit});
    return items;
}

// The player's settings, as the options screen last left them.
options::settings& playerOptions() {
    static options::settings settings;
    return settings;
}

// The pause menu until the player leaves it for something other than the options.
pauseChoice pauseUntilChosen(sf::RenderWindow& window, level& current, backgroundMusic& music,
                             bool canShowMe) {
    for (;;) {
        const pauseChoice choice = pauseMenu(window, current, music, pauseItems(canShowMe));
        if (choice != pauseChoice::options)
            return choice;
        if (!optionsScreen(window, playerOptions(), saveFile(optionsSaveName), music, nullptr))
            return pauseChoice::quit;
    }
}

} // namespace

loopEnd levelLoop(sf::RenderWindow& window, const std::vector<std::string>& levels,
                  std::uint32_t& levelIndex, backgroundMusic& music,
                  const std::function<void(std::uint32_t)>& onCompleted, std::string* problem,
                  const levelSession* session) {
    // The text boxes a player already read in this hall, by place: a restart does not show
    // them again.
    std::set<std::array<float, 4>> readBoxes;
    std::uint32_t readIn = static_cast<std::uint32_t>(-1);
    bool named = false; // the hall's name was shown as it came up
    while (levelIndex < levels.size()) {
        if (readIn != levelIndex) {
            readBoxes.clear();
            readIn = levelIndex;
            named = false;
        }
        std::optional<loopEnd> leave;
        const std::string levelName = recordName(levels[levelIndex]);
        const auto attemptEnded = [&](attemptEnd end, int frames) {
            if (session && session->attemptEnded)
                session->attemptEnded(levelName, end, frames);
        };
        // Checked once as the level comes up, not at each restart: a level that cannot be opened
        // is said once, and the player is not left in an empty level.
        std::string text;
        // A pack's list was checked as the pack was read; the campaign's is checked here.
        const bool campaign = levels[levelIndex].rfind(mainPackFolder, 0) == 0;
        std::string refused = campaign ? listedLevelProblem(levels[levelIndex]) : "";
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
            const auto place = [](const textpopup& box) {
                return std::array<float, 4>{box.zone.x1, box.zone.y1, box.zone.x2, box.zone.y2};
            };
            current.textpopups.remove_if(
                [&](const textpopup& box) { return readBoxes.count(place(box)) != 0; });
            std::set<std::array<float, 4>> unread;
            for (const textpopup& box : current.textpopups)
                unread.insert(place(box));
            const auto noteRead = [&] {
                for (const textpopup& box : current.textpopups)
                    unread.erase(place(box));
                readBoxes.insert(unread.begin(), unread.end());
            };
            music.setLevel(levels[levelIndex]);
            const std::wstring hall = tr(L"hallNumber") + L" " + std::to_wstring(levelIndex + 1);
            const bool showName = session && !named;
            bool solutionShown = false;
            named = true;
            sf::Clock clock;
            for (;;) {
                music.step();
                current.step();
                current.draw(window);
                if (showName)
                    drawLevelName(window, hall, current.frameCount);
                openTextpopups(current, &window);
                if (!input::hasFocus() && !waitForFocus(window, current, music))
                    current.quit = true;
                if (current.pauseRequested && !current.quit && !current.completed) {
                    current.pauseRequested = false;
                    const std::string runPath = session && session->solutionRun
                                                    ? session->solutionRun(levelName)
                                                    : solutionRunPath(levelName);
                    std::error_code noRun;
                    const bool canShowMe =
                        session && session->record &&
                        session->record(levelName).attempts >= attemptsBeforeSolution &&
                        std::filesystem::is_regular_file(runPath, noRun);
                    switch (pauseUntilChosen(window, current, music, canShowMe)) {
                    case pauseChoice::resume:
                        // The Escape that closed the menu is still down: no second pause.
                        current.escapeHeld = true;
                        break;
                    case pauseChoice::restart:
                        current.restart = true;
                        break;
                    case pauseChoice::levels:
                        leave = loopEnd::levels;
                        break;
                    case pauseChoice::title:
                        leave = loopEnd::title;
                        break;
                    case pauseChoice::showMe:
                        // Then the level starts again for the player, as a fresh attempt.
                        if (showSolution(window, levels[levelIndex], runPath, music) ==
                            solutionEnd::closed)
                            current.quit = true;
                        else
                            solutionShown = true;
                        break;
                    case pauseChoice::options:
                        break;
                    case pauseChoice::quit:
                        current.quit = true;
                        break;
                    }
                    if (leave) {
                        attemptEnded(attemptEnd::left, current.frameCount);
                        break;
                    }
                    if (solutionShown) {
                        noteRead();
                        break;
                    }
                }
                if (current.completed) {
                    attemptEnded(attemptEnd::completed, current.frameCount);
                    ++levelIndex;
                    onCompleted(levelIndex);
                    // The card shows the last frame under it; without one it shows alone.
                    if (current.quit || !session || !session->record)
                        display::show(window);
                    else if (!completionCard(window, current.frameCount, session->record(levelName),
                                             music))
                        current.quit = true;
                    if (current.quit)
                        leave = loopEnd::quit;
                    break;
                }
                display::show(window);
                pacing::waitRestOfFrame(clock);
                if (current.quit) {
                    attemptEnded(attemptEnd::left, current.frameCount);
                    leave = loopEnd::quit;
                    break;
                }
                if (current.restart) {
                    noteRead();
                    attemptEnded(current.heroes.empty() ? attemptEnd::died : attemptEnd::restarted,
                                 current.frameCount);
                    break;
                }
            }
        }
        // The level bound the window to its own view; the next screen expects the picture's.
        display::usePictureView(window);
        if (leave)
            return *leave;
    }
    return loopEnd::listFinished;
}

namespace {

// What every program of the game's window starts from: the data and save folders, a display, and
// the player's options (the first start picks the window size). False without a display.
bool prepareToShow(bool keepFirstScale) {
    const gameFolders folders = platform::findFolders();
    useFolders(folders);
    prepareSaveFolder(folders);
    // Every picture needs the display: without one, say so plainly instead of failing deep in
    // the media library.
    if (!platform::hasDisplay()) {
        std::cerr << "Lumenhall needs a graphical display." << std::endl;
        return false;
    }
    options::settings& settings = playerOptions();
    settings = options::load(saveFile(optionsSaveName));
    if (settings.scale == 0) {
        const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        settings.scale = options::firstScale(desktop.width, desktop.height);
        if (keepFirstScale)
            options::save(saveFile(optionsSaveName), settings);
    }
    return true;
}

} // namespace

int runGame() {
    platform::reuseLargeAllocations();
    // Everything after this reads data relative to the data folder and saves in the save folder.
    if (!prepareToShow(true))
        return 1;
    options::settings& settings = playerOptions();
    for (;;) {
        initRessource();
        // The one window: every screen and the level loop draw on it.
        sf::RenderWindow& window = registry().screen;
        backgroundMusic music;
        music.start();
        applyOptions(window, settings, music);
        createWindow(sf::Style::Close);
        platform::setProcessLocale();
        sauvegarde gameSave(saveFile(gameSaveName));
        sauvegarde languageSave(saveFile(languageSaveName));
        profileScreenSetting setting;
        // The title already speaks the player's language.
        setting.languageNotice = loadStoredLanguage(languageSave);
        // Closing the window on any screen ends the game; the saves hold every change already.
        if (!accueil(window))
            return 0;
        std::string listProblem;
        const std::vector<std::string> levels = levelListLoader(listProblem);
        if (!listProblem.empty()) {
            std::cerr << listProblem << std::endl;
            setting.notices.push_back(listProblem);
        }
        setting.levelCount = levels.size();
        std::vector<std::string> levelNames;
        for (const std::string& path : levels)
            levelNames.push_back(recordName(path));
        setting.chapters = readChapters(chaptersPath, levelNames);
        setting.openOptions = [&] {
            return optionsScreen(window, settings, saveFile(optionsSaveName), music, &languageSave);
        };
        setting.openEditor = [&] { return editorMenu(window); };
        recordStore records(saveFile(recordsSaveName));
        setting.profileDeleted = [&](const std::string& name) { records.removeProfile(name); };
        for (bool toTitle = false; !toTitle;) {
            const std::optional<std::string> profile =
                mainScreen(window, gameSave, languageSave, setting);
            if (!profile)
                return 0;
            setting.notices.clear();
            // Until the player goes back to the profiles: the halls, a hall, the halls again.
            bool toProfiles = false;
            std::size_t packShown = 0;
            while (!toProfiles) {
                // A level that is no level of the game starts the profile afresh (the screen
                // said so).
                const auto reached =
                    static_cast<std::uint32_t>(std::max(0, gameSave.getLevel(*profile)));
                // Read afresh each time: a pack saved by the editor or copied in meanwhile shows.
                const std::vector<levelPack> packs = listPacks();
                const levelChoice choice =
                    levelScreen(window, packs, packShown, reached, records, *profile);
                if (choice.end == levelScreenEnd::closed)
                    return 0;
                if (choice.end == levelScreenEnd::back)
                    break;
                packShown = choice.pack;
                const levelPack& pack = packs[choice.pack];
                const bool campaign = choice.pack == 0;
                std::vector<std::string> played = levels;
                if (!campaign) {
                    played.clear();
                    for (const std::string& name : pack.levels)
                        played.push_back(pack.levelPath(name));
                }
                const levelSession session = {
                    [&](const std::string& level, attemptEnd end, int frames) {
                        records.noteAttempt(*profile, packRecordName(pack.id, level), end, frames);
                    },
                    [&](const std::string& level) {
                        return records.get(*profile, packRecordName(pack.id, level));
                    },
                    [&](const std::string& level) { return pack.runPath(level); }};
                auto levelIndex = static_cast<std::uint32_t>(choice.index);
                if (campaign && levelIndex == 0 && reached == 0 && !intro(window))
                    return 0;
                // The music of the part the player comes back to, so its first level does not
                // switch.
                const char* const track = campaign && levelIndex < played.size()
                                              ? backgroundMusic::levelTrack(played[levelIndex])
                                              : nullptr;
                music.changeMusic(track ? track : gameMusic, gameMusicFadeFrames);
                createWindow(sf::Style::Resize | sf::Style::Close);
                // An earlier hall played again never takes the profile back. A player's pack
                // keeps its progress in the records alone.
                const auto storeProgress = [&](std::uint32_t next) {
                    if (campaign && static_cast<int>(next) > gameSave.getLevel(*profile))
                        gameSave.setLevel(*profile, static_cast<int>(next));
                };
                std::string problem;
                const loopEnd end =
                    levelLoop(window, played, levelIndex, music, storeProgress, &problem, &session);
                display::usePictureView(window);
                createWindow(sf::Style::Close);
                switch (end) {
                case loopEnd::quit:
                    return 0;
                case loopEnd::title:
                    toTitle = toProfiles = true;
                    break;
                case loopEnd::listFinished:
                case loopEnd::levels:
                    break;
                case loopEnd::unplayable:
                    // Back to the profiles, with the reason on screen.
                    setting.notices = {problem};
                    toProfiles = true;
                    break;
                }
            }
        }
    }
}

int runEditor(const std::string& path) {
    // The data folder becomes the working directory: the file is named from where we started.
    std::error_code error;
    const std::string file = std::filesystem::absolute(path, error).string();
    if (!prepareToShow(false))
        return 1;
    options::settings& settings = playerOptions();
    initRessource();
    backgroundMusic music;
    sf::RenderWindow& window = registry().screen;
    applyOptions(window, settings, music);
    createWindow(sf::Style::Close);
    platform::setProcessLocale();
    sauvegarde languageSave(saveFile(languageSaveName));
    const std::string languageProblem = loadStoredLanguage(languageSave);
    if (!languageProblem.empty())
        std::cerr << languageProblem << std::endl;
    editLevel(window, file.empty() ? path : file);
    return 0;
}
