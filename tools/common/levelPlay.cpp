#include "common/levelPlay.h"

#include "level/level.h"
#include "shell/display.h"
#include "shell/pacing.h"
#include "shell/ressources.h"

#include <SFML/System/Clock.hpp>

#include <deque>
#include <sstream>

namespace {
// A replay whose keys are spent goes on this many frames before it ends.
constexpr int idleFramesAfterRun = 30;
} // namespace

playOutcome playLevel(const std::string& path, bool record,
                      const std::function<bool(const level&)>& afterFrame,
                      sf::RenderWindow* window) {
    playOutcome outcome;
    input::source& player = input::active();
    run::recorder recording(player);
    if (record)
        input::setSource(&recording);
    for (bool again = true; again;) {
        level current;
        current.loadFromFile(path);
        // Each attempt starts as a replay does, so that a recording plays back the same.
        spacepressed = false;
        outcome.frames = 0;
        recording.frames.clear();
        sf::Clock clock;
        again = false;
        while (!again) {
            current.step();
            ++outcome.frames;
            if (window)
                current.draw(*window);
            openTextpopups(current, window);
            if (window) {
                display::show(*window);
                pacing::waitRestOfFrame(clock);
            }
            if (current.completed) {
                outcome.completed = true;
                break;
            }
            // Escape stops a tool's play: it has no pause menu.
            if (current.quit || current.pauseRequested || (afterFrame && !afterFrame(current)))
                break;
            again = current.restart;
        }
        if (window)
            window->setView(window->getDefaultView());
    }
    input::setSource(&player);
    outcome.recorded = std::move(recording.frames);
    return outcome;
}

playOutcome replayHeadless(const std::string& path, const std::vector<input::scriptedFrame>& run,
                           std::string& heroes) {
    input::scriptedSource keys(std::deque<input::scriptedFrame>(run.begin(), run.end()));
    input::source& before = input::active();
    input::setSource(&keys);
    int idle = 0;
    const playOutcome outcome = playLevel(path, false, [&](const level& l) {
        std::ostringstream where;
        for (const hero& h : l.heroes)
            where << " (" << h.x << ", " << h.y << ")";
        heroes = where.str();
        // As on screen: a run that has spent its keys ends a second later.
        return !keys.exhausted() || ++idle <= idleFramesAfterRun;
    });
    input::setSource(&before);
    return outcome;
}

std::string outcomeLine(const std::string& file, const playOutcome& outcome,
                        const std::string& heroes) {
    std::ostringstream line;
    if (outcome.completed)
        line << file << ": completed after " << outcome.frames << " frames";
    else
        line << file << ": not completed after " << outcome.frames << " frames; heroes at"
             << heroes;
    return line.str();
}
