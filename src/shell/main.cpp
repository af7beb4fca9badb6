/*
 * Program entry: hands control to runGame and returns its exit code.
 */
#include "shell/game.h"

int main() { return runGame(); }
