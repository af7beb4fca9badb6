#pragma once

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <vector>

// The one window of the game; main creates the actual window.
extern sf::RenderWindow screen;

extern sf::Texture img_block;
extern sf::Texture img_block1;
extern sf::Texture img_block2;
extern sf::Texture img_block3;
extern sf::Texture img_block4;
extern sf::Texture img_hero_left;
extern sf::Texture img_hero_right;
extern sf::Texture img_background;
extern sf::Texture img_turret;
extern sf::Texture img_glass;
extern sf::Texture img_electricitySupport;
extern sf::Texture img_particule_smoothRound;
extern sf::Texture img_particule_etincelles;
extern sf::Texture img_particule_fire;
extern sf::Texture img_cloneur;
extern sf::Texture img_particule_bubble;
extern sf::Texture img_particule_explosion;
extern sf::Texture img_particule_pixel;
extern sf::Texture img_particule_line;
extern sf::Texture img_particule_arrow;
extern sf::Texture img_particule_p;
extern sf::Texture img_miroir;
extern sf::Texture img_coeur;
extern sf::Texture img_creeper;
extern sf::Texture img_arrow;
extern sf::Texture img_arrowLauncher;
extern sf::Texture img_pic;
extern sf::Texture img_oeil;
extern sf::Texture img_arbre;
extern sf::Texture img_arbre_white;
extern sf::Texture img_pincette;
extern sf::Texture img_ouvertureEffect;
extern sf::Texture img_arbre_texture;
extern sf::Texture img_trou;
extern sf::Texture img_couchetrou;
extern sf::Texture img_endPanel;
extern sf::Texture img_arbreDecorsFront;
extern sf::Texture img_arbreDecorsBack;
extern sf::Texture img_arbreDecors2Front;
extern sf::Texture img_arbreDecors2Back;
extern sf::Texture img_arbreDecors3Front;
extern sf::Texture img_arbreDecors4Back;
extern sf::Texture img_arbreDecors4Front;
extern sf::Texture img_arbreDecors5Front;
extern sf::Texture img_arbreDecors6Front;
extern sf::Texture img_arbreDecorsBossFront;
extern sf::Texture img_arbreDecorsEndFront;
extern sf::Texture img_arbreDecorsEndBack1;
extern sf::Texture img_arbreDecorsEndBack2;
extern sf::Texture img_sapin;
extern sf::Texture img_sapin_bras;
extern sf::Texture img_button[4];
extern sf::Texture img_credit;
extern sf::Texture img_accueil;
extern sf::Texture img_cadreInput;
extern sf::Texture img_deleteButton;
extern sf::Texture img_newGame;
extern sf::Texture img_frenchFlag;
extern sf::Texture img_englishFlag;
extern sf::Texture img_deutschFlag;
extern sf::Texture img_decorLampe;
extern sf::Texture img_decorSpace;
extern sf::Texture img_decorDirectionnelles;
extern sf::Texture img_decorPilier;
extern sf::Texture img_decorPlateforme6432;
extern sf::Texture img_decorPlateforme9632;
extern sf::Texture img_decorGlass;
extern sf::Texture img_decorSupport;
extern sf::Texture img_pipe;
extern sf::Texture img_decorNoisette;
extern sf::Texture img_tuyau;

// CPU copy of the fir, whose pixels the tree burst reads.
extern sf::Image img_sapin_pixels;

extern sf::SoundBuffer SB_electricity;
extern sf::SoundBuffer SB_explosion;
extern sf::SoundBuffer SB_arrowLauncher;
extern sf::SoundBuffer SB_boss[4];
extern sf::SoundBuffer SB_start;

enum class smoothing { off, on, unchanged };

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

// The registry in loading order.
const std::vector<imageEntry>& imageTable();
const std::vector<soundEntry>& soundTable();

// Loads every image, then every sound buffer. A missing file is reported by the media library on
// the error stream and leaves that resource empty; loading goes on.
void initRessource();
