#include "objects/special.h"

special::special(int t) : type(t) {
    switch (type) {
    case specialType::intoTheLight:
        values = {0, 0, 100}; // counter, phase, scale in percent
        break;
    case specialType::growBack:
        values = {0, 400}; // counter, scale in percent
        break;
    case specialType::treeBoss:
        values = {50, 0, 0, 0}; // countdown, volley, shot, wait
        break;
    case specialType::drum:
        values = {0, 0, 60}; // count, beat, interval
        break;
    case specialType::ending:
        values = {0, 0, 0, 0, 0, 0}; // fade, panelX, phase, panelY, creditOpacity, creditLevel
        break;
    case specialType::risingLights:
        values = {0}; // counter
        break;
    default:
        break;
    }
}
