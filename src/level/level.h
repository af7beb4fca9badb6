#pragma once

#include "fx/particule.h"
#include "level/wallGrid.h"
#include "objects/accelerateur.h"
#include "objects/arrow.h"
#include "objects/arrowLauncher.h"
#include "objects/arrowLauncherDetector.h"
#include "objects/block.h"
#include "objects/bouton.h"
#include "objects/cloneur.h"
#include "objects/creeper.h"
#include "objects/decor.h"
#include "objects/detector.h"
#include "objects/electricity.h"
#include "objects/fallingBlock.h"
#include "objects/finishBlock.h"
#include "objects/glass.h"
#include "objects/hero.h"
#include "objects/invisibleBlock.h"
#include "objects/laserTurret.h"
#include "objects/movableBlock.h"
#include "objects/movingBlock.h"
#include "objects/pic.h"
#include "objects/pincette.h"
#include "objects/special.h"
#include "objects/staticMiroir.h"
#include "objects/teleporter.h"
#include "objects/textpopup.h"
#include "shell/ressources.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/Graphics/View.hpp>

#include <list>
#include <string>
#include <vector>

// Remembers whether Space was down at the previous check, across levels, so that holding it
// switches heroes only once.
extern bool spacepressed;

// One running attempt at a level. Owns every object by value; a restart builds a new one.
class level {
  public:
    level();

    std::vector<block> blocks;
    std::vector<invisibleBlock> invisibleBlocks;
    std::vector<movingBlock> movingBlocks;
    std::vector<fallingBlock> fallingBlocks;
    std::vector<movableBlock> movableBlocks;
    std::vector<laserTurret> laserTurrets;
    std::vector<glass> glasses;
    std::vector<teleporter> teleporters;
    std::vector<electricity> electricities;
    std::vector<cloneur> cloneurs;
    std::vector<decor> backDecors;  // drawn right after the background
    std::vector<decor> frontDecors; // drawn over objects, particles and arcs, under text boxes
    std::vector<staticMiroir> staticMiroirs;
    std::vector<creeper> creepers;
    std::vector<arrowLauncher> arrowLaunchers;
    std::list<arrow> arrows; // in flight
    std::vector<arrowLauncherDetector> arrowLauncherDetectors;
    std::vector<pincette> pincettes;
    std::list<textpopup> textpopups;
    std::list<special> specials;
    std::vector<detector> detectors;
    std::list<particule> particules;
    std::vector<pic> pics;
    std::list<accelerateur> accelerateurs;
    std::list<bouton> boutons;
    finishBlock finish; // the exit; all zero until an "e" record
    bool completed = false;
    bool restart = false;
    bool quit = false;           // the window's close request: the game ends
    bool pauseRequested = false; // Escape went down: the loop that owns the window pauses
    bool escapeHeld = false;     // a held Escape asks for one pause, not one each frame
    sf::Sprite background;
    const sf::Texture* opaqueTile = nullptr; // the background tile, if loading found it opaque
    bool opaqueWalls = false; // loading found the wall images opaque: walls hide what is under them
    std::vector<hero> heroes;
    int currentHero = 0; // index into heroes of the hero under control
    int heroCount = 0;   // live heroes; moves with heroes
    int cameraX = 0;     // camera centre, world pixels; moved by the step
    int cameraY = 0;
    bool smoothCamera = true;    // eases towards the hero; teleporters switch it off
    bool fixedCamera = false;    // the level tools place the camera themselves and want no hearts
    int frameCount = 0;          // frames stepped; drives the arcs' duty cycle
    int deadFrames = 0;          // frames that started with no hero
    std::list<sf::Sound> sounds; // one-shot sounds, newest first; stopped ones are dropped
    std::vector<effect> effectsPlayed; // the sounds the last step started, in order
    sf::View view;
    int viewLeft = 0; // camera bounds in world pixels, from the "v" record
    int viewTop = 0;
    int viewRight = 0;
    int viewBottom = 0;
    std::vector<sf::Vertex> beamVertices; // triangles of the last traced beam, drawn additively
    int laserCalls = 0;                   // beam segments of the last trace
    // Each turret's beam of this frame, by turret, as the step traced it.
    std::vector<std::vector<sf::Vertex>> turretBeams;
    wallGrid wallCells; // where the walls lie, so drawing visits only those in view
    // Text boxes asked for by the scripted sequences, by type; the step opens them.
    std::vector<int> textpopupRequests;
    // Boxes the step opened this frame, in order. The loop that owns the window shows each over
    // the frame just drawn, then takes it out (openTextpopups).
    std::list<textpopup> openingTextpopups;

    void loadFromFile(std::string path);
    // As loadFromFile, from the file's text; `path` names it in messages.
    void loadFromText(const std::string& text, const std::string& path);
    void step();
    // Paints the frame as the step left it; changes nothing.
    void draw(sf::RenderTarget& target) const;
    // Traces one turret's beam from (x, y), reflections included, into beamVertices; hurts the
    // heroes and melts the glass where it ends. `depth` counts the segments still allowed.
    void laser(int x, int y, int angle, int depth);
    // Where a beam from (x, y) stops, one or two pixels short of what is in its way; its lines
    // are added to beamVertices.
    point beamEnd(int x, int y, int angle);

    // Would the mover's rectangle, shifted by (dx, dy), touch anything solid? A mover ignores
    // objects of its own kind whose rectangle equals its own (itself, or an exact twin).
    bool placeFree(const hero& mover, float dx, float dy) const;
    bool placeFree(const movingBlock& mover, float dx, float dy) const;
    bool placeFree(const fallingBlock& mover, float dx, float dy) const;
    bool placeFree(const movableBlock& mover, float dx, float dy) const;
    bool placeFree(const glass& mover, float dx, float dy) const;
    // Block collections only; a block whose rectangle equals r is ignored.
    bool collisionWithAllBlock(const rectangle& r) const;
    // Heroes and block collections.
    bool collisionWithAllBlock(const point& p) const;
    // Block collections, heroes and mirrors.
    bool collisionWithAllBlock(const line& l) const;

    // The phases of step(), in order.
    void stepEvents();
    void stepFrameCount();
    bool stepHeroSelection(); // false when there is no hero to move
    void stepHeroes();
    void removeDeadHero(int index);
    void stepMovingBlocks();
    void stepFallingBlocks();
    void stepMovableBlocks();
    void stepGlasses();
    void stepExit();
    void stepSounds();
    void stepParticules();
    void stepCamera();
    void stepBeams();
    void stepEnding();
    void stepCloneurSparks();
    void stepElectricities();
    void stepTextpopups();
    void traceBeam(int x, int y, int angle, int depth);

    // The phases of the creatures, hazards and triggers (level/mechanisms.cpp).
    void stepDetectors();
    void stepPics();
    void stepAccelerateurs();
    void stepCreepers();
    void stepTeleporters();
    void stepCloneurs();
    void stepArrowLauncherDetectors();
    void stepArrows();
    void stepPincettes();
    void stepBoutons();
    // Starts a one-shot sound, newest first in `sounds`, and notes it in `effectsPlayed`. A
    // program without a registry only notes it.
    void playSound(effect e);
    // Fires launcher `index` (its position in arrowLaunchers); out of range fires nothing.
    void fireLauncher(int index);

    // The layers of draw(), in order (draw/).
    void drawCamera(sf::RenderTarget& target) const;
    void drawBackground(sf::RenderTarget& target) const;
    void drawUncoveredBackground(sf::RenderTarget& target, const sf::Sprite& tiles) const;
    void drawBackDecors(sf::RenderTarget& target) const;
    void drawUpdrafts(sf::RenderTarget& target) const;
    void drawPlates(sf::RenderTarget& target) const;
    void drawFinalBackdrops(sf::RenderTarget& target) const;
    void drawLaserTurrets(sf::RenderTarget& target) const;
    void drawBlocks(sf::RenderTarget& target) const;
    void drawInvisibleBlocks(sf::RenderTarget& target) const;
    void drawMovers(sf::RenderTarget& target) const;
    void drawPics(sf::RenderTarget& target) const;
    void drawScenery(sf::RenderTarget& target) const;
    void drawBoutons(sf::RenderTarget& target) const;
    // The image a button shows: a button set on a detector lights while the detector holds and
    // goes dark when it lets go, as what the detector drives does; others show their state.
    int boutonImage(const bouton& b) const;
    void drawHeroes(sf::RenderTarget& target) const;
    void drawCreaturesAndArrows(sf::RenderTarget& target) const;
    void drawCloneurs(sf::RenderTarget& target) const;
    void drawParticules(sf::RenderTarget& target) const;
    void drawElectricities(sf::RenderTarget& target) const;
    void drawPincettes(sf::RenderTarget& target) const;
    void drawFrontDecors(sf::RenderTarget& target) const;
    void drawHearts(sf::RenderTarget& target) const;
    void drawEnding(sf::RenderTarget& target, const special& s) const;
    // One random zigzag of an arc; its glow and core go to the frame's arc batch. Its randomness
    // is the drawing's own, started afresh from the frame count for each frame, so that drawing a
    // frame twice paints it alike and the game's random sequence is left alone.
    void draw_electricity(int ax, int ay, int bx, int by) const;

    // The scripted sequences and the text boxes (level/specials.cpp, render/scenery.cpp).
    void stepSpecials();
    void stepIntoTheLight(special& s);
    void stepGrowBack(special& s);
    bool stepTreeBoss(special& s); // true once the tree has burst
    void burstFir();
    void stepWind();
    void stepDrum(special& s);
    void stepRisingLights(special& s);
    int treeBackgrounds() const; // sequences that put the tree's wood behind the level
};

// Shows the boxes the last step opened, one after the other, each over the frame drawn so far
// in `window` (not yet shown), and takes them out of the level. Without a window the boxes read
// their page turns from the input all the same, frame by frame, as a player's would be read. A
// close request in a box ends the game; Escape asks for the pause, as in play, and the box comes
// back after it.
void openTextpopups(level& l, sf::RenderWindow* window);

// Tint of the heroes not under control.
extern const sf::Color colorNonSelected;
