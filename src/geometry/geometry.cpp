#include "geometry/geometry.h"

#include <climits>

bool isBetween(float v, float a, float b) {
    if (a <= b)
        return a <= v && v <= b;
    return b <= v && v <= a;
}

bool isCrossing(float a1, float a2, float b1, float b2) {
    return isBetween(a1, b1, b2) || isBetween(a2, b1, b2) || isBetween(b1, a1, a2);
}

bool isCollision(const rectangle& r, const rectangle& s) {
    return isCrossing(r.x1, r.x2, s.x1, s.x2) && isCrossing(r.y1, r.y2, s.y1, s.y2);
}

bool isCollision(const rectangle& r, const point& p) {
    return isBetween(p.x, r.x1, r.x2) && isBetween(p.y, r.y1, r.y2);
}

bool isCollision(const point& p, const rectangle& r) {
    return isCollision(r, p);
}

int sign(float v) {
    if (v > 0)
        return 1;
    if (v < 0)
        return -1;
    return 0;
}

int side(const point& a, const point& b, const point& c) {
    const float ux = a.x - b.x, uy = a.y - b.y;
    const float wx = c.x - b.x, wy = c.y - b.y;
    return sign(wx * uy - ux * wy);
}

// No bounding-box step: an end point on the other segment's supporting line never excludes, so
// collinear segments always collide. Callers (beams along walls) depend on that.
bool isCollision(const line& l, const line& m) {
    const point p1(l.x1, l.y1), p2(l.x2, l.y2), q1(m.x1, m.y1), q2(m.x2, m.y2);
    if (side(p1, q1, q2) * side(p2, q1, q2) == 1)
        return false;
    if (side(q1, p1, p2) * side(q2, p1, p2) == 1)
        return false;
    return true;
}

bool isCollision(const rectangle& r, const line& l) {
    if (isCollision(r, point(l.x1, l.y1)))
        return true;
    // Beams test every wall many times a frame. A rectangle whose four corners lie strictly on
    // one side of the segment's line fails every edge test below on its corners' sides, computed
    // the same way: four side tests answer for up to sixteen.
    const point p1(l.x1, l.y1), p2(l.x2, l.y2);
    const int s = side(point(r.x1, r.y1), p1, p2);
    if (s != 0 && side(point(r.x2, r.y1), p1, p2) == s && side(point(r.x1, r.y2), p1, p2) == s &&
        side(point(r.x2, r.y2), p1, p2) == s)
        return false;
    return isCollision(l, line(r.x1, r.y1, r.x2, r.y1)) ||
           isCollision(l, line(r.x1, r.y1, r.x1, r.y2)) ||
           isCollision(l, line(r.x2, r.y1, r.x2, r.y2)) ||
           isCollision(l, line(r.x1, r.y2, r.x2, r.y2));
}

bool isCollision(const line& l, const rectangle& r) {
    return isCollision(r, l);
}

float sqr(float v) {
    return v * v;
}
double sqr(double v) {
    return v * v;
}
float square(float v) {
    return v * v;
}

float inRange(float v, float lo, float hi) {
    if (v < lo)
        return lo;
    if (hi < v)
        return hi;
    return v;
}

void swap(int& a, int& b) {
    const int t = a;
    a = b;
    b = t;
}

int toPixel(double v) {
    if (!(v == v))
        return 0;
    if (v >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (v <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}
