#pragma once

// Fields and behaviour arrive with the kind's own work; the level only needs the type now.
class arrowLauncher {
  public:
};
