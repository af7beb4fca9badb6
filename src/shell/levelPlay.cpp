#include "shell/levelPlay.h"

#include "level/level.h"
#include "shell/pacing.h"
#include "shell/ressources.h"

#include <SFML/System/Clock.hpp>

playOutcome playLevel(const std::string& path, bool record,
                      const std::function<bool(const level&)>& afterFrame) {
    playOutcome outcome;
    for (;;) {
        level current;
        current.loadFromFile(path);
        // Each attempt starts as a replay does, so that a recording plays back the same.
        spacepressed = false;
        outcome.frames = 0;
        outcome.recorded.clear();
        sf::Clock clock;
        bool again = false;
        while (!again) {
            current.step();
            ++outcome.frames;
            if (record)
                outcome.recorded.push_back(run::held(input::active()));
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
        screen.setView(screen.getDefaultView());
        if (!again)
            return outcome;
    }
}
