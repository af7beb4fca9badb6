/*
 * Runs the editor's level in the game's own loop. testPlay installs a testInput wrapper as the
 * input source, rebuilds the level from the text at each attempt, and steps, draws and paces it
 * frame by frame. The wrapper notes F6 presses and logs the held keys of every frame. When a
 * recording attempt completes, testPlay writes that log as the solution file. The source that was
 * active on entry is put back however the loop ends.
 */
#include "editor/testPlay.h"

#include "editor/editor.h"

#include "level/level.h"
#include "level/runRecorder.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/pacing.h"
#include "shell/ressources.h"
#include "text/textHelpers.h"
#include "text/translation.h"
#include "ui/dialogs.h"
#include "ui/uiText.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

#include <filesystem>

namespace {

constexpr sf::Keyboard::Key recordKey = sf::Keyboard::F6;
constexpr unsigned bannerTextSize = 14;
constexpr float bannerHeight = 20;
constexpr float recordDot = 5;

// Passes the player's input on to the level, noting the record key and, while recording, the
// keys held in each frame (a frame ends when its events are drained, as the level's step does).
class testInput : public input::source {
  public:
    explicit testInput(input::source& inner) : inner(inner) {}

    // The F6 press is not swallowed: it is noted and still handed on to the level.
    bool pollEvent(sf::Event& event) override {
        if (inner.pollEvent(event)) {
            if (event.type == sf::Event::KeyPressed && event.key.code == recordKey)
                recordAsked = true;
            return true;
        }
        // Keys are logged at every drain, recording or not. testPlay clears the log at each
        // attempt, so a written run holds only the attempt that completed.
        frames.push_back(run::held(inner));
        return false;
    }
    bool isKeyDown(sf::Keyboard::Key key) const override { return inner.isKeyDown(key); }
    bool isGameKeyDown(sf::Keyboard::Key key) const override { return inner.isGameKeyDown(key); }
    sf::Vector2i mousePosition() const override { return inner.mousePosition(); }
    bool hasFocus() const override { return inner.hasFocus(); }
    bool exhausted() const override { return inner.exhausted(); }

    bool recordAsked = false;
    std::vector<run::keySet> frames;

  private:
    input::source& inner;
};

// A band over the level's top: what is going on and how to get back.
void drawBanner(sf::RenderWindow& screen, bool recording) {
    display::usePictureView(screen);
    sf::Text text =
        uiText(tr(recording ? L"editorRecording" : L"editorTestPlay"), sf::Color::White);
    text.setCharacterSize(bannerTextSize);
    // With the dot, the text starts at 6 + 3 × 5 = 21 pixels, after the 10-pixel dot drawn at 6.
    // The band ends 8 pixels past the text.
    const float left = recording ? 6 + 3 * recordDot : 6;
    sf::RectangleShape band({textWidth(text) + left + 8, bannerHeight});
    band.setPosition(0, -2);
    band.setFillColor(sf::Color(50, 100, 150));
    band.setOutlineColor(sf::Color::Black);
    band.setOutlineThickness(2);
    screen.draw(band);
    if (recording) {
        sf::CircleShape dot(recordDot);
        dot.setFillColor(sf::Color(230, 40, 40));
        // The dot's top is 20 / 2 − 2 − 5 = 3, so its centre is at 8, the middle of a band that
        // runs from −2 to 18.
        dot.setPosition(6, bannerHeight / 2 - 2 - recordDot);
        screen.draw(dot);
    }
    text.setPosition(left, 0);
    screen.draw(text);
}

} // namespace

std::string solutionPath(const std::string& path) {
    const std::filesystem::path file(path);
    // For "levels/cave.lvl" this gives "levels/runs/cave.lvl.txt", because the file name keeps its
    // extension.
    return (file.parent_path() / "runs" / (file.filename().string() + ".txt")).string();
}

bool testPlay(sf::RenderWindow& window, const std::string& text, const std::string& path) {
    input::source& player = input::active();
    testInput keys(player);
    input::setSource(&keys);
    bool recording = false;
    bool closed = false;
    // Every attempt ends in a break. `again` asks for another attempt from the same text (a
    // restart or F6), and `closed` leaves test play with the window closing.
    for (bool again = true; again && !closed;) {
        level current;
        current.loadFromText(text, path);
        // Each attempt starts as a replay does, so that a recording plays back the same.
        spacepressed = false;
        keys.frames.clear();
        again = false;
        sf::Clock clock;
        for (;;) {
            current.step();
            current.draw(window);
            drawBanner(window, recording);
            openTextpopups(current, &window);
            display::show(window);
            pacing::waitRestOfFrame(clock);
            // Input that runs out before the exit also ends test play, but it does not count as
            // closing the window.
            if (current.quit || (input::exhausted() && !current.completed)) {
                closed = current.quit;
                break;
            }
            if (current.completed) {
                std::wstring said = tr(L"editorTestCompleted");
                // A failure to create the folder is caught in `error` and ignored, so only
                // run::write's result chooses the message.
                if (recording) {
                    std::error_code error;
                    std::filesystem::create_directories(
                        std::filesystem::path(solutionPath(path)).parent_path(), error);
                    said = run::write(solutionPath(path), keys.frames, "recorded in the editor")
                               ? tr(L"editorRunKept")
                               : tr(L"editorRunNotKept");
                }
                current.draw(window);
                display::usePictureView(window);
                // A key still held from the run must not close the message at its first repeat.
                window.setKeyRepeatEnabled(false);
                // The popup returning false counts as the window being closed.
                closed = !popup(window, said, editorLayout::messageTextSize);
                window.setKeyRepeatEnabled(true);
                break;
            }
            if (current.pauseRequested)
                break;
            if (keys.recordAsked) {
                keys.recordAsked = false;
                // F6 toggles, so a second press stops recording. Either way the attempt restarts,
                // so a recording starts at the level's start.
                recording = !recording;
                again = true;
                break;
            }
            if (current.restart) {
                again = true;
                break;
            }
        }
    }
    input::setSource(&player);
    display::usePictureView(window);
    return !closed;
}
