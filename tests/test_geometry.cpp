#include "geometry/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

const float nan = std::numeric_limits<float>::quiet_NaN();

// Rectangle from its corners, so the cases read naturally.
rectangle box(float left, float top, float right, float bottom) {
    return rectangle(left, right, bottom, top);
}

TEST(Rectangle, ConstructorTakesHorizontalBoundsThenBottomThenTop) {
    const rectangle r(540, 640, 480, 380);
    EXPECT_EQ(r.x1, 540);
    EXPECT_EQ(r.y1, 380);
    EXPECT_EQ(r.x2, 640);
    EXPECT_EQ(r.y2, 480);

    const rectangle d;
    EXPECT_TRUE(d == box(0, 0, 32, 32));
}

TEST(Rectangle, ShiftAndIncreaseReturnNewValues) {
    const rectangle r = box(10, 20, 30, 40);
    EXPECT_TRUE(r.shift(5, -5) == box(15, 15, 35, 35));
    EXPECT_TRUE(r.increase(2, 3) == box(8, 17, 32, 43));
    EXPECT_TRUE(r == box(10, 20, 30, 40));
    // A reversed pair shrinks instead of growing.
    EXPECT_TRUE(box(30, 20, 10, 40).increase(2, 0) == box(28, 20, 12, 40));
    EXPECT_FALSE(box(nan, 0, 1, 1) == box(nan, 0, 1, 1));
}

TEST(Intervals, BetweenAndCrossingAreClosedInEitherOrder) {
    struct Case {
        float v, a, b;
        bool between;
    } cases[] = {
        {5, 10, 0, true}, {10, 0, 10, true},   {10.5f, 0, 10, false},
        {0, 0, 0, true},  {nan, 0, 10, false}, {5, nan, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBetween(c.v, c.a, c.b), c.between) << c.v << " in " << c.a << ".." << c.b;

    EXPECT_TRUE(isCrossing(0, 10, 10, 20));
    EXPECT_FALSE(isCrossing(0, 10, 11, 20));
    EXPECT_TRUE(isCrossing(10, 0, 2, 3));
    EXPECT_TRUE(isCrossing(2, 3, 10, 0));
    EXPECT_FALSE(isCrossing(nan, nan, 0, 10));
}

TEST(Collision, RectanglesShareEdgesAndCornersButNotNeighbouringPixels) {
    struct Case {
        rectangle a, b;
        bool hit;
    } cases[] = {
        {box(0, 0, 10, 10), box(10, 10, 20, 20), true}, // shared corner
        {box(0, 0, 10, 10), box(10, 0, 20, 10), true},  // shared edge
        {box(0, 0, 9, 9), box(10, 0, 19, 9), false},    // neighbouring pixels
        {box(0, 0, 10, 10), box(2, 2, 3, 3), true},     // containment
        {box(10, 10, 0, 0), box(5, 5, 20, 20), true},   // reversed bounds
        {box(20, 0, 30, 10), box(0, 0, 10, 10), false},
        {box(0, 0, 10, 10), box(0, 11, 10, 20), false},
        {box(nan, nan, nan, nan), box(0, 0, 10, 10), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCollision(c.a, c.b), c.hit);
        EXPECT_EQ(isCollision(c.b, c.a), c.hit);
    }
}

TEST(Collision, PointInRectangleEitherArgumentOrder) {
    const rectangle r = box(0, 0, 10, 10);
    struct Case {
        point p;
        bool hit;
    } cases[] = {{point(0, 0), true},
                 {point(10, 10), true},
                 {point(5, 10.01f), false},
                 {point(-0.01f, 5), false},
                 {point(nan, 5), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(isCollision(r, c.p), c.hit);
        EXPECT_EQ(isCollision(c.p, r), c.hit);
    }
    EXPECT_TRUE(isCollision(box(10, 10, 0, 0), point(3, 3)));
}

TEST(Collision, SegmentsIncludingTheCollinearRule) {
    struct Case {
        line a, b;
        bool hit;
    } cases[] = {
        {line(0, 0, 10, 10), line(0, 10, 10, 0), true},
        {line(0, 0, 10, 0), line(10, 0, 10, 10), true}, // shared end point
        {line(0, 0, 10, 0), line(5, 1, 5, 5), false},
        {line(0, 0, 10, 0), line(20, 0, 30, 0), true}, // collinear, far apart
        {line(3, 0, 3, 0), line(0, 0, 10, 0), true},   // a point on the line
        {line(3, 1, 3, 1), line(0, 0, 10, 0), false},
        {line(0, 0, 1, 1), line(5, 0, 6, -1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCollision(c.a, c.b), c.hit);
        EXPECT_EQ(isCollision(c.b, c.a), c.hit);
    }
}

TEST(Collision, SegmentAgainstRectangle) {
    const rectangle r = box(0, 0, 10, 10);
    struct Case {
        line l;
        bool hit;
    } cases[] = {
        {line(5, 5, 6, 6), true},      // first end point inside
        {line(-5, 0, -1, 0), true},    // collinear with the top edge, wholly outside
        {line(-5, 5, 20, 5), true},    // passes through
        {line(-5, -5, -1, 20), false}, // passes by on the left
        {line(20, 20, 5, 5), true},    // only the second end is inside, but it crosses an edge
        {line(-3, 4, -3, 4), false},   // a point outside off every edge line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isCollision(r, c.l), c.hit);
        EXPECT_EQ(isCollision(c.l, r), c.hit);
    }
}

// The quick rejection of rectangles beside a segment's line must answer as the start point and
// the four edge tests do, down to collinear edges far away and segments of no length. Small whole
// coordinates make touching corners and collinear edges common; quarters add rounding.
TEST(Collision, SegmentAgainstRectangleAnswersAsItsEdges) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-12, 12);
    int hits = 0;
    for (int i = 0; i < 200000; ++i) {
        const float scale = i % 2 ? 1.f : 0.25f;
        auto c = [&] { return static_cast<float>(coordinate(random)) * scale; };
        const float x1 = c(), x2 = c(), y1 = c(), y2 = c();
        const rectangle r(x1, x2, y2, y1);
        const line l(c(), c(), c(), c());
        const bool edges = isCollision(r, point(l.x1, l.y1)) ||
                           isCollision(l, line(r.x1, r.y1, r.x2, r.y1)) ||
                           isCollision(l, line(r.x1, r.y1, r.x1, r.y2)) ||
                           isCollision(l, line(r.x2, r.y1, r.x2, r.y2)) ||
                           isCollision(l, line(r.x1, r.y2, r.x2, r.y2));
        ASSERT_EQ(isCollision(r, l), edges)
            << "rectangle " << r.x1 << ", " << r.y1 << " to " << r.x2 << ", " << r.y2
            << "; segment " << l.x1 << ", " << l.y1 << " to " << l.x2 << ", " << l.y2;
        hits += edges;
    }
    EXPECT_GT(hits, 20000);
    EXPECT_LT(hits, 180000);
}

TEST(Helpers, SignSideSquaresRangeSwap) {
    EXPECT_EQ(sign(3.5f), 1);
    EXPECT_EQ(sign(-0.1f), -1);
    EXPECT_EQ(sign(0.0f), 0);
    EXPECT_EQ(sign(-0.0f), 0);
    EXPECT_EQ(sign(nan), 0);

    // y grows downward: a point below the line from (0, 0) to (1, 0) is on the +1 side.
    EXPECT_EQ(side(point(0, 1), point(0, 0), point(1, 0)), 1);
    EXPECT_EQ(side(point(0, -1), point(0, 0), point(1, 0)), -1);
    EXPECT_EQ(side(point(5, 0), point(0, 0), point(1, 0)), 0);

    EXPECT_EQ(sqr(1.5f), 2.25f);
    EXPECT_EQ(sqr(0.1), 0.1 * 0.1);
    EXPECT_EQ(square(-3.0f), 9.0f);

    struct Case {
        float v, lo, hi, out;
    } ranges[] = {{5, 10, 0, 10}, {15, 0, 10, 10}, {-3, 0, 10, 0}, {4, 0, 10, 4}, {-20, 10, 0, 10}};
    for (const Case& c : ranges)
        EXPECT_EQ(inRange(c.v, c.lo, c.hi), c.out);

    int a = 1, b = 2;
    swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

} // namespace
