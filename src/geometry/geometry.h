#pragma once

// Pixel geometry: small value types with closed (inclusive) tests. Bounds of a pair are never
// normalised; every test accepts them in either order.

struct rectangle {
    float x1 = 0;  // left
    float y1 = 0;  // top
    float x2 = 32; // right
    float y2 = 32; // bottom

    rectangle() = default;
    // Horizontal bounds first, then the vertical ones bottom first: rectangle(540, 640, 480, 380)
    // is the box from (540, 380) to (640, 480). Every caller relies on this order.
    rectangle(float left, float right, float bottom, float top)
        : x1(left), y1(top), x2(right), y2(bottom) {}

    rectangle shift(float dx, float dy) const {
        return rectangle(x1 + dx, x2 + dx, y2 + dy, y1 + dy);
    }
    // Grows both sides; a reversed pair shrinks instead.
    rectangle increase(float dx, float dy) const {
        return rectangle(x1 - dx, x2 + dx, y2 + dy, y1 - dy);
    }
    bool operator==(const rectangle& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
};

// The box between two corners, (left, top) and (right, bottom), whatever the argument order of
// the constructor above: corner lists from level files and objects go through here.
inline rectangle rectangleFromCorners(float x1, float y1, float x2, float y2) {
    return rectangle(x1, x2, y2, y1);
}

struct point {
    float x = 0;
    float y = 0;

    point() = default;
    point(float px, float py) : x(px), y(py) {}
};

struct line {
    float x1 = 0; // first end point: the rectangle test only checks this one for containment
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;

    line() = default;
    line(float ax, float ay, float bx, float by) : x1(ax), y1(ay), x2(bx), y2(by) {}
    void set(float ax, float ay, float bx, float by) {
        x1 = ax;
        y1 = ay;
        x2 = bx;
        y2 = by;
    }
};

bool isBetween(float v, float a, float b);
bool isCrossing(float a1, float a2, float b1, float b2);

bool isCollision(const rectangle& r, const rectangle& s);
bool isCollision(const rectangle& r, const point& p);
bool isCollision(const point& p, const rectangle& r);
bool isCollision(const line& l, const line& m);
bool isCollision(const rectangle& r, const line& l);
bool isCollision(const line& l, const rectangle& r);

int sign(float v);
int side(const point& a, const point& b, const point& c);

float sqr(float v);
double sqr(double v);
float square(float v);
float inRange(float v, float lo, float hi);
void swap(int& a, int& b);

// Whole pixels from a computed coordinate: truncated toward zero, saturated at the int range, NaN
// as 0, so that absurd values from a damaged level file cannot overflow.
int toPixel(double v);
