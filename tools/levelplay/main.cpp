// levelplay FILE [--record RUN] [--replay RUN [--headless [--trace]]] [--fast] [--language N]
// Plays one level file in the game's window with the game's own loop: R restarts, Escape ends.
// --record writes the held keys of the attempt that reaches the exit to RUN; --replay plays
// RUN's keys instead of the keyboard (Escape still ends); --headless replays without any window
// or display, at once, and --trace then prints where the heroes stand and their health after every
// frame (the steered one marked *), the pushable blocks, the glass and the creepers (! while the
// fuse burns), for an author mending a run; --fast does not wait between frames; --language shows
// the texts of language N (0 French, 1 English, 2 German; none by default).

#include "common/levelPlay.h"
#include "common/run.h"
#include "gameFolder.h"
#include "level/level.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "shell/window.h"
#include "text/translation.h"

#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// The run's keys frame after frame, while the window still delivers its events, so that
// Escape and the close button end a replay.
class replaySource : public input::source {
  public:
    explicit replaySource(std::vector<input::scriptedFrame> run) : frames(std::move(run)) {}

    bool pollEvent(sf::Event& event) override {
        if (drained) {
            current = next < frames.size() ? frames[next] : input::scriptedFrame();
            ++next;
            nextEvent = 0;
            drained = false;
        }
        // The run's own key events first: a text box waits for a press.
        if (nextEvent < current.events.size()) {
            event = current.events[nextEvent++];
            return true;
        }
        if (window.pollEvent(event))
            return true;
        drained = true;
        return false;
    }
    bool isKeyDown(sf::Keyboard::Key key) const override {
        if (key == sf::Keyboard::Escape)
            return window.isKeyDown(key);
        return current.held.count(key) != 0;
    }
    sf::Vector2i mousePosition() const override { return window.mousePosition(); }
    bool hasFocus() const override { return true; }
    bool finished() const { return next > frames.size(); }

  private:
    input::windowSource window;
    std::vector<input::scriptedFrame> frames;
    input::scriptedFrame current;
    std::size_t next = 0;
    std::size_t nextEvent = 0;
    bool drained = true;
};

int usage() {
    std::cerr << "usage: levelplay FILE [--record RUN] [--replay RUN [--headless [--trace]]] "
                 "[--fast] [--language N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string file, recordPath, replayPath;
    bool fast = false, headless = false, trace = false;
    int language = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--record" && i + 1 < argc)
            recordPath = argv[++i];
        else if (arg == "--replay" && i + 1 < argc)
            replayPath = argv[++i];
        else if (arg == "--fast")
            fast = true;
        else if (arg == "--headless")
            headless = true;
        else if (arg == "--trace")
            trace = true;
        else if (arg == "--language" && i + 1 < argc)
            language = std::atoi(argv[++i]);
        else if (file.empty() && arg.rfind("--", 0) != 0)
            file = arg;
        else
            return usage();
    }
    if (file.empty() || (headless && (replayPath.empty() || !recordPath.empty())) ||
        (trace && !headless))
        return usage();
    file = gameFolder::absolute(file);
    recordPath = gameFolder::absolute(recordPath);
    replayPath = gameFolder::absolute(replayPath);
    if (!gameFolder::enter()) {
        std::cerr << "levelplay: the game folder " << LUMENHALL_GAME_DIR << " is missing\n";
        return 2;
    }

    std::vector<input::scriptedFrame> frames;
    if (!replayPath.empty()) {
        std::string error;
        frames = run::read(replayPath, error);
        if (!error.empty()) {
            std::cerr << error << "\n";
            return 2;
        }
    }
    if (language >= 0)
        traductionLoad(languageFile(language));
    if (trace) {
        input::scriptedSource keys(std::deque<input::scriptedFrame>(frames.begin(), frames.end()));
        input::setSource(&keys);
        int frame = 0;
        const playOutcome outcome = playLevel(file, false, [&](const level& l) {
            std::cout << ++frame << ":";
            for (std::size_t i = 0; i < l.heroes.size(); ++i)
                std::cout << " (" << l.heroes[i].x << ", " << l.heroes[i].y << "; "
                          << l.heroes[i].health << ")"
                          << (static_cast<int>(i) == l.currentHero ? "*" : "");
            for (const movableBlock& b : l.movableBlocks)
                std::cout << " block (" << b.x << ", " << b.y << ")";
            for (const glass& g : l.glasses)
                std::cout << " glass (" << g.x << ", " << g.y << ")";
            for (const creeper& c : l.creepers)
                std::cout << " creeper " << c.x << (c.exploding ? "!" : "");
            std::cout << "\n";
            return !keys.exhausted();
        });
        input::setSource(nullptr);
        std::cout << outcomeLine(file, outcome, "") << "\n";
        return outcome.completed ? 0 : 1;
    }
    if (headless) {
        std::string heroes;
        const playOutcome outcome = replayHeadless(file, frames, heroes);
        std::cout << outcomeLine(file, outcome, heroes) << "\n";
        return outcome.completed ? 0 : 1;
    }
    if (!gameFolder::displayFor("levelplay"))
        return 2;
    std::unique_ptr<replaySource> replay;
    if (!replayPath.empty()) {
        replay = std::make_unique<replaySource>(std::move(frames));
        input::setSource(replay.get());
    }
    pacing::setEnabled(!fast);
    initRessource();
    createWindow(sf::Style::Close);

    std::string heroes; // where the heroes stand at the end, for an author mending a run
    int idle = 0;
    const playOutcome outcome = playLevel(
        file, !recordPath.empty(),
        [&](const level& l) {
            std::ostringstream where;
            for (const hero& h : l.heroes)
                where << " (" << h.x << ", " << h.y << ")";
            heroes = where.str();
            // A replay that has run out of keys ends a second later.
            return !replay || !replay->finished() || ++idle < 30;
        },
        &registry().screen);
    input::setSource(nullptr);
    registry().screen.close();

    std::cout << outcomeLine(file, outcome, heroes) << "\n";
    if (!recordPath.empty()) {
        if (!outcome.completed) {
            std::cout << "nothing recorded: only an attempt that reaches the exit is kept\n";
        } else if (!run::write(recordPath, outcome.recorded)) {
            std::cerr << "levelplay: cannot write " << recordPath << "\n";
            return 2;
        } else {
            std::cout << "recorded to " << recordPath << "\n";
        }
    }
    return outcome.completed ? 0 : 1;
}
