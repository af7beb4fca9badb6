// Text boxes: the step opens them, the loop that owns the window shows them.
#include "level/level.h"

#include "shell/input.h"

void level::stepTextpopups() {
    for (int type : textpopupRequests)
        openingTextpopups.emplace_back(type);
    textpopupRequests.clear();
    for (auto it = textpopups.begin(); it != textpopups.end();) {
        bool touched = false;
        for (const hero& h : heroes)
            touched = touched || isCollision(it->zone, h.rect);
        if (!touched) {
            ++it;
            continue;
        }
        // Shown once: it moves to the boxes to open.
        auto next = std::next(it);
        openingTextpopups.splice(openingTextpopups.end(), textpopups, it);
        it = next;
    }
}

void openTextpopups(level& l, sf::RenderWindow* window) {
    while (!l.openingTextpopups.empty()) {
        textpopup& box = l.openingTextpopups.front();
        if (!box.show(window)) {
            // After the pause the box opens again from its first page.
            if (box.escaped) {
                l.pauseRequested = true;
                return;
            }
            l.quit = true;
            l.openingTextpopups.clear();
            return;
        }
        l.openingTextpopups.pop_front();
        // The press that closed the box must not also switch heroes in the next step.
        spacepressed = input::isGameKeyDown(sf::Keyboard::Space);
    }
}
