#include "level/level.h"

#include "shell/ressources.h"

void level::loadFromFile(std::string path) {
    (void)path;
    background.setTexture(img_background, true);
    completed = false;
    quit = false;
    restart = false;
}
