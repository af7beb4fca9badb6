#pragma once

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <vector>

namespace sf {
class Sound;
class Sprite;
} // namespace sf

enum class smoothing { off, on, unchanged };

// The short sounds the rules start, by what happens.
enum class effect {
    explosion, // a creeper blows up
    arrow,     // a launcher shoots
    boss1,     // the tree's volleys, a warning before each
    boss2,
    boss3,
    boss4,
    drum,      // a beat of the drum
    jump,      // the controlled hero leaves the ground
    land,      // a hero comes down from a fall
    death,     // a hero is gone
    exit,      // the exit is reached
    button,    // a button lights one step further
    push,      // a pushable block starts to slide
    teleport,  // a hero is carried away
    clone,     // a cloning machine makes a twin
    melt,      // a beam starts melting a glass block
    blockFall, // a falling block lets go
};

struct imageEntry {
    sf::Texture* texture;
    const char* path;
    // "unchanged" meant the old library's default, which was smooth: those images are smoothed.
    smoothing smooth;
};

struct soundEntry {
    sf::SoundBuffer* buffer;
    const char* path;
};

// Every picture and short sound of the game, and its window. Made by the programs that draw,
// on first use of registry(): a texture or a window opens the display, so a program that only
// loads and steps levels never makes one, and its sprites stay without images.
class ressources {
  public:
    sf::RenderWindow screen; // the one window; createWindow opens it

    sf::Texture img_block;
    sf::Texture img_block1;
    sf::Texture img_block2;
    sf::Texture img_block3;
    sf::Texture img_block4;
    sf::Texture img_hero_left;
    sf::Texture img_hero_right;
    sf::Texture img_background;
    sf::Texture img_turret;
    sf::Texture img_glass;
    sf::Texture img_electricitySupport;
    sf::Texture img_particule_smoothRound;
    sf::Texture img_particule_etincelles;
    sf::Texture img_particule_fire;
    sf::Texture img_cloneur;
    sf::Texture img_particule_bubble;
    sf::Texture img_particule_explosion;
    sf::Texture img_particule_pixel;
    sf::Texture img_particule_line;
    sf::Texture img_particule_arrow;
    sf::Texture img_particule_p;
    sf::Texture img_miroir;
    sf::Texture img_coeur;
    sf::Texture img_creeper;
    sf::Texture img_arrow;
    sf::Texture img_arrowLauncher;
    sf::Texture img_pic;
    sf::Texture img_oeil;
    sf::Texture img_arbre;
    sf::Texture img_arbre_white;
    sf::Texture img_pincette;
    sf::Texture img_ouvertureEffect;
    sf::Texture img_arbre_texture;
    sf::Texture img_trou;
    sf::Texture img_couchetrou;
    sf::Texture img_endPanel;
    sf::Texture img_arbreDecorsFront;
    sf::Texture img_arbreDecorsBack;
    sf::Texture img_arbreDecors2Front;
    sf::Texture img_arbreDecors2Back;
    sf::Texture img_arbreDecors3Front;
    sf::Texture img_arbreDecors4Back;
    sf::Texture img_arbreDecors4Front;
    sf::Texture img_arbreDecors5Front;
    sf::Texture img_arbreDecors6Front;
    sf::Texture img_arbreDecorsBossFront;
    sf::Texture img_arbreDecorsEndFront;
    sf::Texture img_arbreDecorsEndBack1;
    sf::Texture img_arbreDecorsEndBack2;
    sf::Texture img_sapin;
    sf::Texture img_sapin_bras;
    sf::Texture img_button[4];
    sf::Texture img_credit;
    sf::Texture img_accueil;
    sf::Texture img_cadreInput;
    sf::Texture img_deleteButton;
    sf::Texture img_newGame;
    sf::Texture img_frenchFlag;
    sf::Texture img_englishFlag;
    sf::Texture img_deutschFlag;
    sf::Texture img_decorLampe;
    sf::Texture img_decorSpace;
    sf::Texture img_decorDirectionnelles;
    sf::Texture img_decorPilier;
    sf::Texture img_decorPlateforme6432;
    sf::Texture img_decorPlateforme9632;
    sf::Texture img_decorGlass;
    sf::Texture img_decorSupport;
    sf::Texture img_pipe;
    sf::Texture img_decorNoisette;
    sf::Texture img_tuyau;
    sf::Texture img_crate;
    sf::Texture img_fallingBlock;
    sf::Texture img_plate;
    sf::Texture img_plateDown;

    // CPU copy of the fir, whose pixels the tree burst reads.
    sf::Image img_sapin_pixels;

    sf::SoundBuffer SB_electricity;
    sf::SoundBuffer SB_explosion;
    sf::SoundBuffer SB_arrowLauncher;
    sf::SoundBuffer SB_boss[4];
    sf::SoundBuffer SB_start;
    sf::SoundBuffer SB_jump;
    sf::SoundBuffer SB_land;
    sf::SoundBuffer SB_death;
    sf::SoundBuffer SB_exit;
    sf::SoundBuffer SB_button;
    sf::SoundBuffer SB_push;
    sf::SoundBuffer SB_teleport;
    sf::SoundBuffer SB_clone;
    sf::SoundBuffer SB_melt;
    sf::SoundBuffer SB_blockFall;

    // The images and sound buffers in loading order.
    std::vector<imageEntry> imageTable();
    std::vector<soundEntry> soundTable();
    const sf::SoundBuffer& buffer(effect e) const;
    // Loads every image, then every sound buffer. A missing file is reported by the media
    // library on the error stream and leaves that resource empty; loading goes on.
    void load();
};

// The program's registry, made (empty) on first use.
ressources& registry();
// The registry if the program has made one, else null.
ressources* registryIfMade();

// The registry's tables and loading, as the game uses them.
std::vector<imageEntry> imageTable();
std::vector<soundEntry> soundTable();
void initRessource();

// Points a sprite at a registry image, or a sound at a registry buffer, when the program has a
// registry; without one they stay empty.
void useImage(sf::Sprite& sprite, sf::Texture ressources::*image);
void useSound(sf::Sound& sound, sf::SoundBuffer ressources::*buffer);
