#pragma once

#include <string>

// Streamed music with a cross-fade between two slots. The tracks and the fading arrive with the
// sound work; until then every call is silent.
class backgroundMusic {
  public:
    void start() {}
    void changeMusic(const std::string& path, int fadeFrames) {
        (void)path;
        (void)fadeFrames;
    }
    void setLevel(const std::string& levelPath) { (void)levelPath; }
    void step() {}
};
