/*
 * Drives a level in tests frame by frame from scripted input, without pacing. Each step runs the
 * level, draws it only when `drawing` is set, and lets any opened text boxes read their page turns
 * from the same script.
 */
#include "level_harness.h"

#include "common/run.h"
#include "shell/ressources.h"
#include "shell/window.h"

#include <gtest/gtest.h>

#include <fstream>

levelHarness::levelHarness() {
    // Clears the global Space flag so a test does not inherit a press left by one that ran before
    // it.
    spacepressed = false;
}

void levelHarness::loadText(const std::string& text) {
    // The counter gives every call in the process its own scratch file name.
    static int counter = 0;
    const std::string path = testing::TempDir() + "lumenhall-level-" + std::to_string(counter++);
    std::ofstream(path, std::ios::binary) << text;
    loadFile(path);
}

void levelHarness::loadFile(const std::string& path) {
    lvl.loadFromFile(path);
}

void levelHarness::frames(int count, std::initializer_list<sf::Keyboard::Key> keys) {
    script.hold(keys, count);
    runQueued();
}

void levelHarness::frame(const input::scriptedFrame& recorded) {
    script.source.push(recorded);
    runQueued();
}

int levelHarness::playRun(const std::vector<input::scriptedFrame>& run) {
    for (const input::scriptedFrame& f : run)
        script.source.push(f);
    int played = 0;
    // Stops early on completion, restart or quit; the run's remaining frames then stay queued in
    // the script.
    while (script.source.remaining() > 0 && !lvl.completed && !lvl.restart && !lvl.quit) {
        step();
        ++played;
    }
    return played;
}

void levelHarness::step() {
    lvl.step();
    // Without drawing, the text boxes get a null window and run off screen.
    sf::RenderWindow* window = drawing ? &registry().screen : nullptr;
    if (window)
        lvl.draw(*window);
    openTextpopups(lvl, window);
}

void levelHarness::runQueued() {
    while (script.source.remaining() > 0)
        step();
}

void ensureWindow() {
    if (!registry().screen.isOpen())
        createWindow(sf::Style::Close);
}

std::vector<input::scriptedFrame> readRun(const std::string& path, std::string& error) {
    return run::read(path, error);
}
