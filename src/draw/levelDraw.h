#pragma once

// World coordinate of the first background tile along one axis, for a camera centre `camera`, a
// tile period and half the view's extent. The background scrolls 2.67 times slower than the
// camera; the remainder is that of integer division, negative for a negative camera.
long long backgroundFirstTile(int camera, int period, int half);
