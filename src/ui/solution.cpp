/*
 * Replays a level from a recorded run file. solutionSource stands in as the game's input: the
 * level reads its events and keys from the scripted run, while the player's own events are only
 * watched for a close request or Escape. showSolution installs that source, steps and draws a
 * fresh level under a banner each frame, and then restores the player's source and the global
 * Space flag. The run's end, the exit, a pause or restart request, Escape or a close decides the
 * returned solutionEnd.
 */
#include "ui/solution.h"

#include "level/level.h"
#include "level/runFile.h"
#include "shell/display.h"
#include "shell/input.h"
#include "shell/music.h"
#include "shell/pacing.h"
#include "text/translation.h"
#include "ui/uiText.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Clock.hpp>

#include <deque>
#include <filesystem>

namespace {

// The run's keys drive the level; the player's own input only says stop.
class solutionSource : public input::source {
  public:
    // The run is moved into the scripted source, which then owns the frames.
    solutionSource(input::source& player, std::deque<input::scriptedFrame> run)
        : player(player), keys(std::move(run)) {}

    // Drains every pending player event on each call, so a close or Escape is noticed even though
    // the level only ever sees the run's events.
    bool pollEvent(sf::Event& event) override {
        sf::Event own;
        while (player.pollEvent(own)) {
            if (own.type == sf::Event::Closed)
                closed = true;
            else if (own.type == sf::Event::KeyPressed && own.key.code == sf::Keyboard::Escape)
                stopped = true;
        }
        return keys.pollEvent(event);
    }
    bool isKeyDown(sf::Keyboard::Key key) const override { return keys.isKeyDown(key); }
    // Recorded with the game's own keys: no binding applies.
    bool isGameKeyDown(sf::Keyboard::Key key) const override { return keys.isKeyDown(key); }
    // The mouse and focus still follow the real window, since the run records neither.
    sf::Vector2i mousePosition() const override { return player.mousePosition(); }
    bool hasFocus() const override { return player.hasFocus(); }
    bool exhausted() const override { return keys.exhausted(); }

    bool closed = false, stopped = false;

  private:
    input::source& player;
    input::scriptedSource keys;
};

// The number of frames kept on screen after the exit or the end of the run; the loop breaks on the
// 31st.
constexpr int framesAfterEnd = 30;
constexpr float bannerTop = 8, bannerHeight = 44, outline = 3;

void drawBanner(sf::RenderTarget& screen) {
    // The caller's view is saved and put back at the end, so drawing the banner does not change
    // how the caller's next drawing is placed.
    const sf::View view = screen.getView();
    display::usePictureView(screen);
    sf::RectangleShape band(sf::Vector2f(display::pictureWidth + 2 * outline, bannerHeight));
    band.setPosition(-outline, bannerTop);
    band.setFillColor(sf::Color(150, 40, 30, 220));
    band.setOutlineColor(sf::Color::Black);
    band.setOutlineThickness(outline);
    screen.draw(band);
    sf::Text text = uiText(tr(L"solutionBanner"));
    const float x = (display::pictureWidth - textWidth(text)) / 2;
    const float y = centredTextTop(text, bannerTop, bannerHeight);
    text.setPosition(x + 2, y + 2);
    screen.draw(text);
    text.setFillColor(sf::Color::White);
    text.setPosition(x, y);
    screen.draw(text);
    screen.setView(view);
}

} // namespace

std::string solutionRunPath(const std::string& levelName) {
    return "runs/" + levelName + ".txt";
}

bool hasSolution(const std::string& levelName) {
    std::error_code error;
    // The error_code overload reports failure instead of throwing, so any failure to reach the
    // file just counts as no solution.
    return std::filesystem::is_regular_file(solutionRunPath(levelName), error);
}

solutionEnd showSolution(sf::RenderWindow& screen, const std::string& levelPath,
                         const std::string& runPath, backgroundMusic& music) {
    std::string error;
    const std::vector<input::scriptedFrame> run = run::read(runPath, error);
    // A run that cannot be read and an empty one are both treated as unreadable, and the player's
    // input stays untouched.
    if (run.empty())
        return solutionEnd::unreadable;
    input::source& player = input::active();
    solutionSource source(player, std::deque<input::scriptedFrame>(run.begin(), run.end()));
    input::setSource(&source);
    // As a replay starts: no Space counts as already down.
    const bool spaceBefore = spacepressed;
    spacepressed = false;
    solutionEnd end = solutionEnd::stopped;
    {
        level shown;
        shown.loadFromFile(levelPath);
        int after = 0; // frames since the exit or the end of the run
        sf::Clock clock;
        for (;;) {
            music.step();
            // Once the exit is reached the level stops stepping but is still drawn, so the last
            // state stays on screen for the closing frames.
            if (!shown.completed)
                shown.step();
            shown.draw(screen);
            openTextpopups(shown, &screen);
            drawBanner(screen);
            display::show(screen);
            pacing::waitRestOfFrame(clock);
            // Ending checks come after the frame is shown, so the frame that ends the replay is
            // still seen.
            if (source.closed || shown.quit) {
                end = solutionEnd::closed;
                break;
            }
            // A pause or restart request from the run ends the replay as `stopped` instead of
            // being acted on.
            if (source.stopped || shown.pauseRequested || shown.restart)
                break;
            if (shown.completed || source.exhausted()) {
                // A run that is spent without reaching the exit keeps `end` as stopped, even after
                // the closing frames.
                if (shown.completed)
                    end = solutionEnd::reachedExit;
                if (++after > framesAfterEnd)
                    break;
                // The frames after the run still read the player's input for Escape.
                sf::Event ignored;
                while (source.pollEvent(ignored)) {
                }
            }
        }
    }
    input::setSource(&player);
    spacepressed = spaceBefore;
    display::usePictureView(screen);
    return end;
}
