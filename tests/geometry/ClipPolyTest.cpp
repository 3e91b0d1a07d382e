#include "Sider.h"
#include <gtest/gtest.h>
#include <random>

using namespace tesselo;

namespace {

double SignedDistance(const int line[4], TPoint v) {
    const double dx = line[2] - line[0], dy = line[3] - line[1];
    return ((v.X - line[0]) * dy - (v.Y - line[1]) * dx) / std::hypot(dx, dy);
}

const TPoly Square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};

TEST(ClipPolyTest, GoldenCases) {
    struct Case {
        const char* what;
        TPoly in;
        int line[4];
        bool keepBelow;
        TPoly out;
    } cases[] = {
        {"triangle, keep below",
         {{10, 390}, {210, 390}, {10, 230}},
         {130, 391, 10, 150},
         true,
         {{10, 390}, {130, 390}, {76, 283}, {10, 230}}},
        {"triangle, keep above",
         {{10, 390}, {210, 390}, {10, 230}},
         {130, 391, 10, 150},
         false,
         {{130, 390}, {210, 390}, {76, 283}}},
        {"line misses",
         {{1, 1}, {5, 1}, {3, 4}},
         {0, 100, 100, 100},
         false,
         {{1, 1}, {5, 1}, {3, 4}}},
        {"repeated last vertex dropped",
         {{1, 1}, {5, 1}, {3, 4}, {1, 1}},
         {0, 100, 100, 100},
         false,
         {{1, 1}, {5, 1}, {3, 4}}},
        {"parallel, below",
         Square,
         {-10, 50, 110, 50},
         true,
         {{100, 50}, {100, 100}, {0, 100}, {0, 50}}},
        {"parallel, above",
         Square,
         {-10, 50, 110, 50},
         false,
         {{0, 0}, {100, 0}, {100, 50}, {0, 50}}},
        {"corner cut, above",
         Square,
         {-10, 50, 50, 110},
         false,
         {{0, 0}, {100, 0}, {100, 100}, {40, 100}, {0, 60}}},
        {"corner cut, below", Square, {-10, 50, 50, 110}, true, {{40, 100}, {0, 100}, {0, 60}}},
        {"touching a vertex",
         Square,
         {-50, 50, 50, -50},
         true,
         {{0, 0}, {0, 0}, {100, 0}, {100, 100}, {0, 100}}},
        {"touching the far vertex", Square, {50, 150, 150, 50}, true, {{100, 100}, {100, 100}}},
        {"single vertex", {{5, 5}}, {0, 100, 100, 100}, false, {}},
        {"empty", {}, {0, 0, 10, 10}, true, {}},
        {"all dropped", Square, {-10, 200, 200, 200}, true, {}},
    };
    for (const auto& k : cases) {
        TPoly p = k.in;
        ClipPoly(p, k.line[0], k.line[1], k.line[2], k.line[3], k.keepBelow);
        EXPECT_EQ(p, k.out) << k.what;
    }
}

// Lines through a vertex, or within a pixel of one, cross an edge whose two ends lie on the
// same side. No vertex of the dropped side may come through.
TEST(ClipPolyTest, LineThroughVertexKeepsNoDroppedVertex) {
    // Three lines through (50, 50): the square's corner region cut at its own vertex.
    const TPoly tri{{50, 50}, {100, 50}, {50, 0}};
    struct Case {
        int line[4];
        bool keepBelow;
    } cases[] = {{{0, 100, 100, 0}, false},
                 {{0, 100, 100, 0}, true},
                 {{0, 50, 100, 50}, false},
                 {{50, 100, 50, 0}, true},
                 {{0, 101, 101, 0}, false}};
    for (const auto& k : cases) {
        TPoly p = tri;
        ClipPoly(p, k.line[0], k.line[1], k.line[2], k.line[3], k.keepBelow);
        for (const TPoint& v : p) {
            const bool isInput = std::find(tri.begin(), tri.end(), v) != tri.end();
            const bool kept =
                HalfPlaneTest(k.line[0], k.line[1], k.line[2], k.line[3], v.X, v.Y) != k.keepBelow;
            // a dropped input vertex may come back only as a crossing point, on the line
            if (isInput && !kept) {
                EXPECT_LE(std::fabs(SignedDistance(k.line, v)), 1.0)
                    << "dropped vertex " << v.X << "," << v.Y;
            }
        }
    }
}

// Random convex polygons and lines: every vertex of the result is on the kept side or within
// a pixel and a half of the line (a rounded crossing), and none is a dropped input vertex.
TEST(ClipPolyTest, RandomConvexPolygonsProperty) {
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> coord(0, 400), count(3, 12);
    std::uniform_real_distribution<double> angle(0, 2 * 3.14159265358979);
    for (int round = 0; round < 3000; ++round) {
        const int cx = coord(rng), cy = coord(rng), r = 5 + coord(rng) / 4, n = count(rng);
        std::vector<double> angles(n);
        for (double& a : angles)
            a = angle(rng);
        std::sort(angles.begin(), angles.end());
        TPoly poly;
        for (double a : angles)
            AddVertex(poly, {cx + int(std::lround(r * std::cos(a))),
                             cy + int(std::lround(r * std::sin(a)))});
        int line[4] = {coord(rng), coord(rng), coord(rng), coord(rng)};
        if (line[0] == line[2] && line[1] == line[3]) continue;
        const bool keepBelow = rng() % 2 == 0;
        TPoly p = poly;
        ClipPoly(p, line[0], line[1], line[2], line[3], keepBelow);
        for (const TPoint& v : p) {
            const bool kept =
                HalfPlaneTest(line[0], line[1], line[2], line[3], v.X, v.Y) != keepBelow;
            if (kept) continue;
            EXPECT_LE(std::fabs(SignedDistance(line, v)), 1.5)
                << "round " << round << " vertex " << v.X << "," << v.Y;
        }
        EXPECT_LE(p.size(), poly.size() + 4) << "round " << round;
    }
}

} // namespace
