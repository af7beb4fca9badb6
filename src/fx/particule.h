#pragma once

// Fields and behaviour arrive with the particle effects.
class particule {
  public:
};
