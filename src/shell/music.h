#pragma once

#include <SFML/Audio/Music.hpp>

#include <string>

// Streamed music with a cross-fade between two slots: the current track fades in while the
// previous one fades out. Volumes change only in step(), in whole steps of integer arithmetic.
class backgroundMusic {
  public:
    // Opens the introduction in slot 0, looped, at full volume: the title and profile screens
    // wait on it for as long as the player likes.
    backgroundMusic();
    backgroundMusic(const backgroundMusic&) = delete;
    backgroundMusic& operator=(const backgroundMusic&) = delete;

    // Plays the current slot and stops the other.
    void start();
    // Opens `path` looped in the free slot and fades it in over `fadeFrames` frames while the
    // current track fades out. A fade of 0 frames or fewer switches at once.
    void changeMusic(const std::string& path, int fadeFrames);
    // Fades to the level's track (see levelTrack). The boss level and the ending start theirs
    // afresh on every attempt; a part's track plays on through its levels and their restarts.
    void setLevel(const std::string& levelPath);
    // The track of the part of the game a level belongs to, or nullptr for a level outside
    // every part, which keeps whatever plays.
    static const char* levelTrack(const std::string& levelPath);
    // Advances a running cross-fade by one frame.
    void step();
    // Plays everything at a fraction of its volume while the game waits in the background.
    void setQuiet(bool quiet);
    // The player's music volume, 0 to 100, over everything else.
    void setPlayerVolume(int percent);

    sf::Music musics[2];
    int fadeFrame = 100;  // frames of the current cross-fade done so far
    int fadeLength = 100; // a cross-fade runs while fadeFrame < fadeLength
    int current = 0;      // slot that plays and fades in
    int previous = 1;     // slot that fades out; always the other one
    // Last volume handed to each slot (0 to 100), so the fade can be followed without listening.
    float volumes[2] = {100.0f, 100.0f};
    // File opened in each slot; empty while the slot holds nothing playable.
    std::string tracks[2];
    float loudness = 1; // what the players hear of `volumes`: 1, or less while quiet
    float playerVolume = 1;

  private:
    void setVolume(int slot, int volume);
};
