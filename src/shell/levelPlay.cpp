/*
 * Plays one level file in its own frame loop. When recording, a run::recorder wraps the player's
 * input source and becomes the active source, so the level reads through it. Each attempt reloads
 * the file and clears the recorded frames. The player's source is restored when play ends.
 */
#include "shell/levelPlay.h"

#include "level/level.h"
#include "shell/pacing.h"
#include "shell/ressources.h"

#include <SFML/System/Clock.hpp>

playOutcome playLevel(const std::string& path, bool record,
                      const std::function<bool(const level&)>& afterFrame) {
    playOutcome outcome;
    input::source& player = input::active();
    // The recorder wraps the source that was active on entry, and that source is restored
    // afterwards.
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
            current.draw();
            screen.display();
            pacing::waitRestOfFrame(clock);
            if (current.completed) {
                outcome.completed = true;
                break;
            }
            if (current.quit || (afterFrame && !afterFrame(current)))
                break;
            again = current.restart;
        }
        // Returns the window to its default view after the level's view, once per attempt.
        screen.setView(screen.getDefaultView());
    }
    input::setSource(&player);
    outcome.recorded = std::move(recording.frames);
    return outcome;
}
