/*
 * Keeps two sf::Music slots, indexed by `current` and `previous`, for the background track.
 * changeMusic opens the new file in the idle slot and swaps the indices; step(), called once a
 * frame, then crossfades the two slots and stops the old one at the end of the fade. setLevel maps
 * a level path to its track through levelTracks. Each slot's volume is stored unscaled in
 * `volumes` and played multiplied by `loudness` and `playerVolume`, so setQuiet and
 * setPlayerVolume can reapply it at any time.
 */
#include "shell/music.h"

#include "shell/audio.h"

#include <algorithm>
#include <utility>

namespace {

const char* const introTrack = "snd/intro.ogg";
const char* const hallTrack = "snd/hall.ogg";
const char* const machinesTrack = "snd/machines.ogg";
const char* const treeTrack = "snd/tree.ogg";
const char* const bossTrack = "snd/actionMusic.ogg";
const char* const endTrack = "snd/end.ogg";
// Entering the boss level or the end level always restarts its track, even when that track is
// already playing (see setLevel).
const char* const bossLevel = "lvl/LevelArbreBoss";
const char* const endLevel = "lvl/LevelEnd";

struct levelMusic {
    const char* level;
    const char* track;
};

// The campaign's parts: the hall where the game is learned, the machines, the great tree. The
// drum level after the boss keeps the fight's music.
const levelMusic levelTracks[] = {
    {"lvl/Level1", hallTrack},
    {"lvl/Level2", hallTrack},
    {"lvl/LevelSpikes", hallTrack},
    {"lvl/LevelGhostBridge", hallTrack},
    {"lvl/Level3", hallTrack},
    {"lvl/LevelLeapfrog", hallTrack},
    {"lvl/Level4", hallTrack},
    {"lvl/LevelHighPlate", hallTrack},
    {"lvl/LevelOneOfTwo", hallTrack},
    {"lvl/LevelRelay", hallTrack},
    {"lvl/LevelHallEnd", hallTrack},
    {"lvl/LevelPush", hallTrack},
    {"lvl/LevelTwoCrates", hallTrack},
    {"lvl/LevelPlatform", hallTrack},
    {"lvl/LevelCrumble", hallTrack},
    {"lvl/LevelFerry", hallTrack},
    {"lvl/LevelTrapdoor", hallTrack},
    {"lvl/LevelTeleport", hallTrack},
    {"lvl/LevelBurrows", hallTrack},
    {"lvl/LevelFeedTheBridge", hallTrack},
    {"lvl/LevelCellarPlate", hallTrack},
    {"lvl/LevelSunkenBridge", hallTrack},
    {"lvl/LevelShield", hallTrack},
    {"lvl/LevelLift", hallTrack},
    {"lvl/LevelMirror", hallTrack},
    {"lvl/LevelGlassTimer", hallTrack},
    {"lvl/LevelGlassDoor", hallTrack},
    {"lvl/LevelPeriscope", hallTrack},
    {"lvl/LevelMeltWindow", hallTrack},
    {"lvl/LevelKeystone", hallTrack},
    {"lvl/LevelUpdraft", hallTrack},
    {"lvl/LevelArcs", hallTrack},
    {"lvl/LevelCrosswind", hallTrack},
    {"lvl/LevelArrows", hallTrack},
    {"lvl/LevelArrowShield", hallTrack},
    {"lvl/LevelCreeper", hallTrack},
    {"lvl/LevelCreeperPit", hallTrack},
    {"lvl/LevelGhostPillar", machinesTrack},
    {"lvl/LevelClone", machinesTrack},
    {"lvl/LevelCloneRelay", machinesTrack},
    {"lvl/LevelTwinLure", machinesTrack},
    {"lvl/LevelBurrowBeam", machinesTrack},
    {"lvl/LevelTwinSacrifice", machinesTrack},
    {"lvl/LevelDraftRelay", machinesTrack},
    {"lvl/LevelSentryPlug", machinesTrack},
    {"lvl/LevelCrateGates", machinesTrack},
    {"lvl/LevelWorkshopFinale", machinesTrack},
    {"lvl/LevelArbre1", treeTrack},
    {"lvl/LevelArbre2", treeTrack},
    {"lvl/LevelArbreShaft", treeTrack},
    {bossLevel, bossTrack},
    {"lvl/LevelArbreDrum", bossTrack},
    {endLevel, endTrack},
};
constexpr int levelFadeFrames = 100;
constexpr int fullVolume = 100;
// With full playerVolume, a slot at 100 plays at 20 while quiet.
constexpr float quietLoudness = 0.2f;

} // namespace

// A file that fails to open leaves the slot's track name empty, so start() keeps silent.
backgroundMusic::backgroundMusic() {
    if (musics[current].openFromFile(introTrack))
        tracks[current] = introTrack;
    musics[current].setLoop(true);
}

void backgroundMusic::start() {
    if (!tracks[current].empty() && audioDeviceWorks())
        musics[current].play();
    // Only the current slot should sound when play starts.
    musics[previous].stop();
}

// The track name is cleared before opening, so a failed open leaves an empty name. The swap still
// happens, and the old track fades out with nothing fading in.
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
    // From here on, `current` is the slot that was just loaded.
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
    const char* const track = levelTrack(levelPath);
    if (!track)
        return;
    // The drum level shares bossTrack with the boss level, so going from LevelArbreBoss to
    // LevelArbreDrum finds the same track and lets it play on.
    if (levelPath == bossLevel || levelPath == endLevel || tracks[current] != track)
        changeMusic(track, levelFadeFrames);
}

// Searches the table in order; a path not listed gives nullptr, and setLevel then keeps the music
// as it is.
const char* backgroundMusic::levelTrack(const std::string& levelPath) {
    for (const levelMusic& entry : levelTracks)
        if (levelPath == entry.level)
            return entry.track;
    return nullptr;
}

// With fadeLength 100 at frame 25, the current slot gets 2500 / 100 = 25 and the previous one 100
// + (-2500) / 100 = 75. At frame 100 the previous slot stops.
void backgroundMusic::step() {
    if (fadeFrame >= fadeLength)
        return;
    ++fadeFrame;
    setVolume(current, fadeFrame * fullVolume / fadeLength);
    // Integer division truncates toward zero. With fadeLength 3 at frame 1, this gives 100 - 33 =
    // 67 while the current slot gets 33.
    setVolume(previous, fullVolume + (fadeFrame * -fullVolume) / fadeLength);
    if (fadeFrame >= fadeLength)
        musics[previous].stop();
}

// Reapplies the stored slot volumes, so the change is heard at once and the fade levels are kept.
void backgroundMusic::setQuiet(bool quiet) {
    loudness = quiet ? quietLoudness : 1;
    for (int slot = 0; slot < 2; ++slot)
        setVolume(slot, static_cast<int>(volumes[slot]));
}

void backgroundMusic::setPlayerVolume(int percent) {
    // Out-of-range values are clamped, so 150 gives 1.0 and -5 gives 0.
    playerVolume = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
    for (int slot = 0; slot < 2; ++slot)
        setVolume(slot, static_cast<int>(volumes[slot]));
}

// The unscaled value is stored even when audioDeviceWorks() is false, so a later scale change has
// it to work from.
void backgroundMusic::setVolume(int slot, int volume) {
    volumes[slot] = static_cast<float>(volume);
    if (audioDeviceWorks())
        musics[slot].setVolume(volumes[slot] * loudness * playerVolume);
}
