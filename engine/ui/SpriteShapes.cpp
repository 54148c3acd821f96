/*
 * Builds the functions that SpriteAtlas samples to draw its sprites. Each factory returns a lambda
 * that answers for a single point with a flat colour or with kNone, combining a few inside tests
 * for discs, rounded boxes, polygons and thick line segments. The tests give hard yes or no
 * answers; soft edges come from the atlas averaging several samples per pixel. The lambdas hold
 * their data by value, so they remain usable after the factory returns.
 */
#include "engine/ui/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace dv {

namespace {

constexpr Color kNone = Color::Clear();
constexpr Color kWhite = Color::White();
constexpr Color kGoldLight{1.0f, 0.84f, 0.25f, 1.0f};
constexpr Color kGoldDark{0.8f, 0.55f, 0.08f, 1.0f};

bool InDisc(Vector2 p, Vector2 centre, float radius) {
    return glm::distance(p, centre) <= radius;
}

// Signed distance to a box shrunk by the radius, compared with that radius. With half size 1 and
// radius 0.75, the point (1, 0) gives 0.75 and is inside, while (0.95, 0.95) gives about 0.99 and
// is cut off by the corner. The radius should not exceed either half size.
bool InRoundedBox(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p - centre) - (half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) <= radius;
}

// Even-odd rule: counts the edges crossed by a ray going right from the point, and an odd count
// means inside. Corners may run in either direction, and the last one connects back to the first.
bool InPolygon(Vector2 p, const std::vector<Vector2>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[j];
        // The first test passes only when the edge's ends lie on different sides of the point's
        // height, so the division never meets a zero height difference.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Finds the nearest point of the segment by projecting onto it and clamping to its ends, which
// makes the ends round. The two ends must differ, or the division is by zero.
bool NearSegment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t) <= halfWidth;
}

// Ten corners clockwise from the top, alternating between tips and notches. Tips reach from about
// -0.78 to 0.97 in height, so moving everything down by 0.08 leaves nearly equal room above and
// below.
std::vector<Vector2> StarCorners() {
    std::vector<Vector2> corners;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.97f : 0.42f;
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        corners.emplace_back(radius * std::sin(angle), radius * std::cos(angle) - 0.08f);
    }
    return corners;
}

// CORNERS pulled toward CENTRE to FRACTION of their distance.
std::vector<Vector2> Shrunk(const std::vector<Vector2>& corners, Vector2 centre, float fraction) {
    std::vector<Vector2> shrunk;
    for (const Vector2& corner : corners) shrunk.push_back(centre + (corner - centre) * fraction);
    return shrunk;
}

}  // namespace

SpriteAtlas::Shape SpriteShapes::Circle() {
    // Stops a little short of the cell's edge, leaving space for the smoothed rim.
    return [](Vector2 p) { return InDisc(p, Vector2(0.0f), 0.96f) ? kWhite : kNone; };
}

SpriteAtlas::Shape SpriteShapes::Rounded(float radius) {
    return [radius](Vector2 p) {
        return InRoundedBox(p, Vector2(0.0f), Vector2(1.0f), radius) ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Star() {
    // The corners are computed once and captured, as the lambda runs 64 * 64 * 16 = 65536 times
    // for one cell.
    return [corners = StarCorners()](Vector2 p) { return InPolygon(p, corners) ? kWhite : kNone; };
}

SpriteAtlas::Shape SpriteShapes::StarOutline() {
    const std::vector<Vector2> outer = StarCorners();
    // Shrinks toward (0, -0.08), the star's own centre after its shift, so that the rim is even
    // all round. The top tip at 0.89 has its inner counterpart at -0.08 + 0.97 * 0.62, about 0.52.
    return [outer, inner = Shrunk(outer, {0.0f, -0.08f}, 0.62f)](Vector2 p) {
        return InPolygon(p, outer) && !InPolygon(p, inner) ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Lock() {
    return [](Vector2 p) {
        const bool keyhole =
            InDisc(p, {0.0f, -0.2f}, 0.13f) ||
            InPolygon(p, {{-0.07f, -0.25f}, {0.07f, -0.25f}, {0.1f, -0.6f}, {-0.1f, -0.6f}});
        // The body is decided first, so the keyhole becomes a transparent hole in it and the
        // shackle tests apply only outside it.
        if (InRoundedBox(p, {0.0f, -0.35f}, {0.72f, 0.55f}, 0.14f)) return keyhole ? kNone : kWhite;
        const float fromHinge = glm::distance(p, Vector2(0.0f, 0.3f));
        const bool shackle = fromHinge >= 0.32f && fromHinge <= 0.5f && p.y >= 0.3f;
        // The legs continue the half ring down from 0.3 with the same inner and outer widths, and
        // run to 0.1, below the body's top at 0.2, so no gap shows.
        const bool legs =
            p.y < 0.3f && p.y > 0.1f && std::abs(p.x) >= 0.32f && std::abs(p.x) <= 0.5f;
        return shackle || legs ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Coin() {
    return [](Vector2 p) {
        const float r = glm::length(p);
        if (r > 0.96f) return kNone;
        // From the rim inward: dark to 0.8, light to 0.66, a thin dark ring to 0.58, then light to
        // the centre.
        if (r > 0.8f || (r > 0.58f && r < 0.66f)) return kGoldDark;
        return kGoldLight;
    };
}

SpriteAtlas::Shape SpriteShapes::Gold() {
    return [](Vector2 p) {
        // A bar seen from the front and above: a lighter top face over the front face.
        if (InPolygon(p, {{-0.95f, -0.55f}, {0.95f, -0.55f}, {0.7f, 0.05f}, {-0.7f, 0.05f}}))
            return kGoldDark;
        // Shares the edge at height 0.05 with the front face; the two must keep the same numbers
        // there or a seam opens.
        if (InPolygon(p, {{-0.7f, 0.05f}, {0.7f, 0.05f}, {0.5f, 0.45f}, {-0.5f, 0.45f}}))
            return kGoldLight;
        return kNone;
    };
}

// The classic heart curve (x² + y² - 1)³ = x²y³. Scaling by 1.15 shrinks it to fit the cell and
// the 0.1 moves it down: the curve's lowest point, y = -1, lands at -1.1 / 1.15, about -0.96.
SpriteAtlas::Shape SpriteShapes::Heart() {
    return [](Vector2 p) {
        const float x = p.x * 1.15f;
        const float y = p.y * 1.15f + 0.1f;
        const float a = x * x + y * y - 1.0f;
        return a * a * a - x * x * y * y * y <= 0.0f ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Check() {
    return [](Vector2 p) {
        // Both strokes share the point (-0.2, -0.5), where their round ends merge into a smooth
        // elbow.
        const bool tick = NearSegment(p, {-0.7f, 0.0f}, {-0.2f, -0.5f}, 0.15f) ||
                          NearSegment(p, {-0.2f, -0.5f}, {0.75f, 0.55f}, 0.15f);
        return tick ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Cross() {
    return [](Vector2 p) {
        const bool cross = NearSegment(p, {-0.65f, -0.65f}, {0.65f, 0.65f}, 0.16f) ||
                           NearSegment(p, {-0.65f, 0.65f}, {0.65f, -0.65f}, 0.16f);
        return cross ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Play() {
    return [](Vector2 p) {
        return InPolygon(p, {{-0.55f, -0.75f}, {0.8f, 0.0f}, {-0.55f, 0.75f}}) ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Pause() {
    return [](Vector2 p) {
        // The bars span 0.15 to 0.55 on either side of the middle, leaving a gap 0.3 wide.
        const bool bars = InRoundedBox(p, {-0.35f, 0.0f}, {0.2f, 0.75f}, 0.06f) ||
                          InRoundedBox(p, {0.35f, 0.0f}, {0.2f, 0.75f}, 0.06f);
        return bars ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Rifle() {
    return [](Vector2 p) {
        // Neighbouring parts overlap slightly, such as the stock ending at -0.62 and the box
        // beginning at -0.64, so no slit appears between them. One unit is 120 pixels across but
        // 60 pixels high, so shapes come out twice as wide as their numbers suggest.
        const bool body =
            InPolygon(p, {{-0.97f, -0.45f}, {-0.62f, -0.1f}, {-0.62f, 0.22f}, {-0.97f, 0.12f}}) ||
            InRoundedBox(p, {-0.2f, 0.08f}, {0.44f, 0.16f}, 0.04f) ||
            InRoundedBox(p, {0.38f, 0.07f}, {0.2f, 0.1f}, 0.03f) ||
            InRoundedBox(p, {0.6f, 0.12f}, {0.38f, 0.05f}, 0.0f) ||
            InRoundedBox(p, {0.94f, 0.12f}, {0.04f, 0.09f}, 0.0f);
        const bool below =
            InPolygon(p, {{0.0f, -0.08f}, {0.14f, -0.08f}, {0.24f, -0.62f}, {0.08f, -0.66f}}) ||
            InPolygon(p, {{-0.42f, -0.08f}, {-0.28f, -0.08f}, {-0.34f, -0.58f}, {-0.5f, -0.55f}});
        // The two mounts reach from 0.22 to 0.32, bridging the body's top at 0.24 and the scope's
        // underside at 0.3.
        const bool scope = InRoundedBox(p, {-0.18f, 0.38f}, {0.26f, 0.08f}, 0.06f) ||
                           InRoundedBox(p, {-0.3f, 0.27f}, {0.03f, 0.05f}, 0.0f) ||
                           InRoundedBox(p, {-0.06f, 0.27f}, {0.03f, 0.05f}, 0.0f);
        return body || below || scope ? kWhite : kNone;
    };
}

SpriteAtlas::Shape SpriteShapes::Launcher() {
    return [](Vector2 p) {
        // The flared ends overlap the tube, which spans -0.87 to 0.77 across.
        const bool tube =
            InRoundedBox(p, {-0.05f, 0.12f}, {0.82f, 0.17f}, 0.06f) ||
            InPolygon(p, {{0.74f, -0.1f}, {0.98f, -0.2f}, {0.98f, 0.44f}, {0.74f, 0.34f}}) ||
            InPolygon(p, {{-0.85f, -0.07f}, {-0.98f, -0.14f}, {-0.98f, 0.38f}, {-0.85f, 0.31f}});
        const bool grips =
            InPolygon(p, {{-0.12f, -0.05f}, {0.02f, -0.05f}, {-0.04f, -0.52f}, {-0.2f, -0.5f}}) ||
            InPolygon(p, {{0.3f, -0.05f}, {0.42f, -0.05f}, {0.4f, -0.4f}, {0.28f, -0.4f}});
        const bool sight = InRoundedBox(p, {0.15f, 0.38f}, {0.1f, 0.08f}, 0.02f);
        return tube || grips || sight ? kWhite : kNone;
    };
}

}  // namespace dv
