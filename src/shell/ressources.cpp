/*
 * Holds the game's single registry of textures, sound buffers and the window, made lazily by
 * registry() and filled by load() through initRessource(). Two tables pair each member with its
 * file path, and each image with a smoothing choice. load() walks those tables in order, and
 * buffer() maps each effect to one member buffer. useImage and useSound only look at
 * registryIfMade(), so sprites and sounds set up before any registry exists stay empty rather than
 * causing one to be made.
 */
#include "shell/ressources.h"

#include "shell/audio.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <memory>

namespace {

// Made on first use, so that nothing opens the display before main.
std::unique_ptr<ressources>& theRegistry() {
    // A function-local static starts null and lives until the program ends; only registry() fills
    // it, and nothing here ever resets it.
    static std::unique_ptr<ressources> made;
    return made;
}

} // namespace

// The first call builds the object; every later call returns that same object.
ressources& registry() {
    std::unique_ptr<ressources>& made = theRegistry();
    // On the first call only, audio failure reporting is dropped, and only then is the registry
    // constructed.
    if (!made) {
        // Without a sound device every buffer would report each call.
        dropAudioFailuresWithoutDevice();
        // Construction only default-builds every texture, buffer and the window. No file is read
        // until load() runs.
        made = std::make_unique<ressources>();
    }
    return *made;
}

// Never creates anything, so it returns null until something has called registry().
ressources* registryIfMade() {
    return theRegistry().get();
}

// Builds a fresh vector on each call, holding pointers into this object, so the entries are valid
// only while this registry lives. The order of the entries is the order load() follows. Array
// members such as img_button appear once per element.
std::vector<imageEntry> ressources::imageTable() {
    return {
        {&img_block, "img/img_block.jpg", smoothing::off},
        {&img_block1, "img/img_block1.png", smoothing::off},
        {&img_block2, "img/img_block2.png", smoothing::off},
        {&img_block3, "img/img_block3.png", smoothing::off},
        {&img_block4, "img/img_block4.png", smoothing::off},
        {&img_hero_left, "img/img_hero_left.png", smoothing::on},
        {&img_hero_right, "img/img_hero_right.png", smoothing::on},
        {&img_background, "img/img_background.jpg", smoothing::off},
        {&img_turret, "img/img_turret.png", smoothing::on},
        {&img_glass, "img/img_glass.png", smoothing::on},
        {&img_electricitySupport, "img/electricitySupport.png", smoothing::on},
        {&img_particule_smoothRound, "img/img_particule_smoothRound.png", smoothing::on},
        {&img_particule_etincelles, "img/img_particule_etincelles.png", smoothing::on},
        {&img_particule_fire, "img/img_particule_fire.png", smoothing::on},
        {&img_cloneur, "img/img_cloneur.png", smoothing::off},
        {&img_particule_bubble, "img/img_particule_bubble.png", smoothing::off},
        {&img_particule_explosion, "img/img_particule_explosion.png", smoothing::off},
        {&img_particule_pixel, "img/img_particule_pixel.png", smoothing::on},
        {&img_particule_line, "img/img_particule_line.png", smoothing::on},
        {&img_particule_arrow, "img/img_particule_arrow.png", smoothing::unchanged},
        {&img_particule_p, "img/img_particule_p.png", smoothing::on},
        {&img_miroir, "img/img_miroir.png", smoothing::off},
        {&img_coeur, "img/img_coeur.png", smoothing::off},
        {&img_creeper, "img/img_creeper.png", smoothing::off},
        {&img_arrow, "img/img_arrow.png", smoothing::off},
        {&img_arrowLauncher, "img/img_arrowLauncher.png", smoothing::unchanged},
        {&img_pic, "img/img_pic.png", smoothing::unchanged},
        {&img_oeil, "img/img_oeil.png", smoothing::unchanged},
        {&img_arbre, "img/img_arbre.png", smoothing::unchanged},
        {&img_arbre_white, "img/img_arbre_white.png", smoothing::unchanged},
        {&img_pincette, "img/img_pincette.png", smoothing::unchanged},
        {&img_ouvertureEffect, "img/img_ouvertureEffect.png", smoothing::unchanged},
        {&img_arbre_texture, "img/img_arbre_texture.png", smoothing::off},
        {&img_trou, "img/img_trou.png", smoothing::unchanged},
        {&img_couchetrou, "img/img_couchetrou.png", smoothing::off},
        {&img_endPanel, "img/img_endPanel.png", smoothing::unchanged},
        {&img_arbreDecorsFront, "img/decors/arbreDecorsFront.png", smoothing::unchanged},
        {&img_arbreDecorsBack, "img/decors/arbreDecorsBack.png", smoothing::unchanged},
        {&img_arbreDecors2Front, "img/decors/arbreDecors2Front.png", smoothing::unchanged},
        {&img_arbreDecors2Back, "img/decors/arbreDecors2Back.png", smoothing::unchanged},
        {&img_arbreDecors3Front, "img/decors/arbreDecors3Front.png", smoothing::unchanged},
        {&img_arbreDecors4Back, "img/decors/arbreDecors4Back.png", smoothing::unchanged},
        {&img_arbreDecors4Front, "img/decors/arbreDecors4Front.png", smoothing::unchanged},
        {&img_arbreDecors5Front, "img/decors/arbreDecors5Front.png", smoothing::unchanged},
        {&img_arbreDecors6Front, "img/decors/arbreDecors6Front.png", smoothing::unchanged},
        {&img_arbreDecorsBossFront, "img/decors/arbreDecorsBossFront.png", smoothing::unchanged},
        {&img_arbreDecorsEndFront, "img/decors/endFront.png", smoothing::off},
        {&img_arbreDecorsEndBack1, "img/decors/endBack.png", smoothing::off},
        {&img_arbreDecorsEndBack2, "img/decors/endBack2.png", smoothing::off},
        {&img_sapin, "img/img_sapin.png", smoothing::unchanged},
        {&img_sapin_bras, "img/img_sapin_bras.png", smoothing::unchanged},
        {&img_button[0], "img/img_button1.png", smoothing::unchanged},
        {&img_button[1], "img/img_button2.png", smoothing::unchanged},
        {&img_button[2], "img/img_button3.png", smoothing::unchanged},
        {&img_button[3], "img/img_button4.png", smoothing::unchanged},
        {&img_credit, "img/img_credit.png", smoothing::unchanged},
        {&img_accueil, "img/img_accueil.png", smoothing::unchanged},
        {&img_cadreInput, "img/cadreInput.png", smoothing::unchanged},
        {&img_deleteButton, "img/deleteButton.png", smoothing::unchanged},
        {&img_newGame, "img/newGame.png", smoothing::unchanged},
        {&img_frenchFlag, "img/img_frenchFlag.png", smoothing::unchanged},
        {&img_englishFlag, "img/img_englishFlag.png", smoothing::unchanged},
        {&img_deutschFlag, "img/img_deutschFlag.png", smoothing::unchanged},
        {&img_decorLampe, "img/img_lampe.png", smoothing::on},
        {&img_decorSpace, "img/img_space.png", smoothing::off},
        {&img_decorDirectionnelles, "img/img_toucheDirectionnelles.png", smoothing::off},
        {&img_decorPilier, "img/img_decorPilier.png", smoothing::off},
        {&img_decorPlateforme6432, "img/img_decorPlateforme6432.png", smoothing::off},
        {&img_decorPlateforme9632, "img/img_decorPlateforme9632.png", smoothing::off},
        {&img_decorGlass, "img/img_decorGlass.png", smoothing::off},
        {&img_decorSupport, "img/img_decorSupport.png", smoothing::off},
        {&img_pipe, "img/img_pipe.png", smoothing::off},
        {&img_decorNoisette, "img/img_decorNoisette.png", smoothing::unchanged},
        {&img_tuyau, "img/img_tuyau.png", smoothing::unchanged},
        {&img_crate, "img/img_crate.png", smoothing::off},
        {&img_fallingBlock, "img/img_fallingBlock.png", smoothing::off},
        {&img_plate, "img/img_plate.png", smoothing::off},
        {&img_plateDown, "img/img_plateDown.png", smoothing::off}};
}

// SB_electricity is loaded like the others, but buffer() has no effect that returns it, so it is
// reached only through the member itself.
std::vector<soundEntry> ressources::soundTable() {
    return {{&SB_electricity, "snd/electricity.ogg"},
            {&SB_explosion, "snd/explosion.ogg"},
            {&SB_arrowLauncher, "snd/arrowLauncher.ogg"},
            {&SB_boss[0], "snd/bossSound1.ogg"},
            {&SB_boss[1], "snd/bossSound2.ogg"},
            {&SB_boss[2], "snd/bossSound3.ogg"},
            {&SB_boss[3], "snd/bossSound4.ogg"},
            {&SB_start, "snd/start.ogg"},
            {&SB_jump, "snd/jump.ogg"},
            {&SB_land, "snd/land.ogg"},
            {&SB_death, "snd/death.ogg"},
            {&SB_exit, "snd/exit.ogg"},
            {&SB_button, "snd/button.ogg"},
            {&SB_push, "snd/push.ogg"},
            {&SB_teleport, "snd/teleport.ogg"},
            {&SB_clone, "snd/clone.ogg"},
            {&SB_melt, "snd/melt.ogg"},
            {&SB_blockFall, "snd/blockFall.ogg"}};
}

// Each enumerator has its own case. A value outside the enumerators, such as one cast from an int,
// falls through to the final return and gets the drum's buffer.
const sf::SoundBuffer& ressources::buffer(effect e) const {
    switch (e) {
    case effect::explosion:
        return SB_explosion;
    case effect::arrow:
        return SB_arrowLauncher;
    case effect::boss1:
        return SB_boss[0];
    case effect::boss2:
        return SB_boss[1];
    case effect::boss3:
        return SB_boss[2];
    case effect::boss4:
        return SB_boss[3];
    case effect::drum:
        return SB_start;
    case effect::jump:
        return SB_jump;
    case effect::land:
        return SB_land;
    case effect::death:
        return SB_death;
    case effect::exit:
        return SB_exit;
    case effect::button:
        return SB_button;
    case effect::push:
        return SB_push;
    case effect::teleport:
        return SB_teleport;
    case effect::clone:
        return SB_clone;
    case effect::melt:
        return SB_melt;
    case effect::blockFall:
        return SB_blockFall;
    }
    return SB_start;
}

// Images are loaded even without a sound device; only the sound loop depends on
// audioDeviceWorks().
void ressources::load() {
    for (const imageEntry& entry : imageTable()) {
        // A failed load leaves the texture empty; what it held before must not linger.
        if (!entry.texture->loadFromFile(entry.path))
            *entry.texture = sf::Texture();
        // This is set after any reset, because assigning a fresh texture also drops its flags.
        // Only smoothing::off turns smoothing off, so unchanged gives true, the same as on.
        entry.texture->setSmooth(entry.smooth != smoothing::off);
    }
    // Has to follow the loop so that the fir texture is already loaded. If the load failed, the
    // copy is an empty image.
    img_sapin_pixels = img_sapin.copyToImage();
    // Painted as one sprite over a repeated tile.
    img_background.setRepeated(true);
    // As with smoothing, this runs after the loop so that a reset texture still gets it.
    img_arbre_texture.setRepeated(true);
    // Without a sound device a buffer could not be heard, and every call on it would report.
    if (!audioDeviceWorks())
        return;
    // On a failed load the buffer is emptied, just as a texture is, and the loop goes on with the
    // next file.
    for (const soundEntry& entry : soundTable()) {
        if (!entry.buffer->loadFromFile(entry.path))
            *entry.buffer = sf::SoundBuffer();
    }
}

// Each of these free wrappers makes the registry if none exists yet.
std::vector<imageEntry> imageTable() {
    return registry().imageTable();
}

std::vector<soundEntry> soundTable() {
    return registry().soundTable();
}

// Whether load() can run a second time is left to the caller; each call reloads every file in
// place.
void initRessource() {
    registry().load();
}

// The member pointer picks which texture to use. Passing true resizes the sprite's rectangle to
// the new texture's full size. With no registry, the sprite keeps whatever texture it had.
void useImage(sf::Sprite& sprite, sf::Texture ressources::*image) {
    if (ressources* r = registryIfMade())
        sprite.setTexture(r->*image, true);
}

// With no registry, the sound keeps its current buffer and nothing is created.
void useSound(sf::Sound& sound, sf::SoundBuffer ressources::*buffer) {
    if (ressources* r = registryIfMade())
        sound.setBuffer(r->*buffer);
}
