#include "shell/music.h"

#include "shell/audio.h"

#include <utility>

namespace {

const char* const introTrack = "snd/intro.ogg";
const char* const bossTrack = "snd/actionMusic.ogg";
const char* const endTrack = "snd/end.ogg";
const char* const bossLevel = "lvl/LevelArbreBoss";
const char* const endLevel = "lvl/LevelEnd";
constexpr int levelFadeFrames = 100;
constexpr int fullVolume = 100;
constexpr float quietLoudness = 0.2f;

} // namespace

backgroundMusic::backgroundMusic() {
    if (musics[current].openFromFile(introTrack))
        tracks[current] = introTrack;
    musics[current].setLoop(false);
}

void backgroundMusic::start() {
    if (!tracks[current].empty() && audioDeviceWorks())
        musics[current].play();
    musics[previous].stop();
}

void backgroundMusic::changeMusic(const std::string& path, int fadeFrames) {
    sf::Music& incoming = musics[previous];
    // The slot may still be fading out: stop its stream before it is handed another file.
    incoming.stop();
    tracks[previous].clear();
    if (incoming.openFromFile(path)) {
        tracks[previous] = path;
        incoming.setLoop(true);
        if (audioDeviceWorks())
            incoming.play();
    }
    fadeLength = fadeFrames;
    fadeFrame = 0;
    std::swap(current, previous);
    if (fadeFrames <= 0) {
        // No fade to run: step() would leave both tracks playing for good.
        fadeFrame = fadeLength = 0;
        setVolume(current, fullVolume);
        setVolume(previous, 0);
        musics[previous].stop();
    }
}

void backgroundMusic::setLevel(const std::string& levelPath) {
    if (levelPath == bossLevel)
        changeMusic(bossTrack, levelFadeFrames);
    else if (levelPath == endLevel)
        changeMusic(endTrack, levelFadeFrames);
}

void backgroundMusic::step() {
    if (fadeFrame >= fadeLength)
        return;
    ++fadeFrame;
    setVolume(current, fadeFrame * fullVolume / fadeLength);
    setVolume(previous, fullVolume + (fadeFrame * -fullVolume) / fadeLength);
    if (fadeFrame >= fadeLength)
        musics[previous].stop();
}

void backgroundMusic::setQuiet(bool quiet) {
    loudness = quiet ? quietLoudness : 1;
    for (int slot = 0; slot < 2; ++slot)
        setVolume(slot, static_cast<int>(volumes[slot]));
}

void backgroundMusic::setVolume(int slot, int volume) {
    volumes[slot] = static_cast<float>(volume);
    if (audioDeviceWorks())
        musics[slot].setVolume(volumes[slot] * loudness);
}
