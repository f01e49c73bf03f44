// The bonus panel's pictures. A wheel face is a disc of alternating sectors with a golden rim and
// studs; sector 0 starts at the top and the sectors follow clockwise, as the wheel lays its
// prizes out.
#include <cmath>
#include <numbers>

#include "assets/generators/pictures_recipes.h"
#include "assets/generators/pictures_shapes.h"

namespace assets::pictures {
namespace {

using glm::vec2;
using glm::vec4;
namespace s = shapes;

constexpr float kPi = std::numbers::pi_v<float>;
const vec4 kGold(0.96f, 0.74f, 0.20f, 1);
const vec4 kDarkGold(0.72f, 0.46f, 0.08f, 1);
const vec4 kWhite(1, 1, 1, 1);

// Alternating pinks, violets and blues, so neighbours always differ (also for an odd count).
vec4 SectorColour(int sector, int count) {
    static const vec4 colours[] = {
        {0.98f, 0.45f, 0.66f, 1}, {0.55f, 0.42f, 0.92f, 1}, {0.36f, 0.72f, 0.98f, 1}};
    // When the count leaves a remainder of 1, the last sector would repeat the colour of sector 0,
    // its neighbour around the circle. With 7 sectors, sector 6 would be pink like sector 0; it
    // takes violet instead, between the blue of sector 5 and that pink.
    if (count % 3 == 1 && sector == count - 1) return colours[1];
    return colours[sector % 3];
}

// Builds the face from the outside in, each layer covering part of the one before: shadow, dark
// rim, gold ring, sectors, dividing lines, studs and hub. The lambdas capture locals by reference,
// which holds because Draw and Shadow finish with them before returning.
Picture WheelFace(int sectors) {
    constexpr int kSize = 512;
    constexpr float kRadius = 240;
    Canvas c(kSize, kSize);
    const vec2 centre = c.centre();
    auto disc = [&](vec2 p) { return s::Circle(p, centre, kRadius); };
    c.Shadow(disc, {0, -6}, 8, 0.4f);
    c.Draw(disc, kDarkGold);
    c.Draw([&](vec2 p) { return s::Circle(p, centre, kRadius - 6); }, kGold);
    const float inner = kRadius - 26;
    c.Draw([&](vec2 p) { return s::Circle(p, centre, inner); },
           [&](vec2 p) {
               const vec2 d = p - centre;
               // Clockwise from the top.
               float a = std::atan2(d.x, d.y);
               // atan2 gives negative angles for the left half, so a full turn is added. A point
               // straight left comes out as -pi/2 and becomes 3/2 pi; with 8 sectors that is 0.75
               // * 8, sector 6.
               if (a < 0) a += 2 * kPi;
               // A tiny negative angle plus a full turn can round to exactly 2 pi, which would
               // give an index one past the last sector; the min catches that.
               const int sector = std::min(sectors - 1, int(a / (2 * kPi) * float(sectors)));
               const vec4 colour = SectorColour(sector, sectors);
               // Lighter toward the rim.
               const float t = std::min(glm::length(d) / inner, 1.0f);
               // Squaring t keeps the middle close to the plain colour: halfway out a quarter of
               // the 35 percent white is mixed in, at the rim all of it.
               return glm::mix(colour, glm::mix(colour, kWhite, 0.35f), t * t);
           });
    for (int i = 0; i < sectors; ++i) {
        const float a = 2 * kPi * float(i) / float(sectors);
        // Sine for x and cosine for y measure the angle clockwise from the top, matching the atan2
        // above, so each line falls on the start of its sector.
        const vec2 dir(std::sin(a), std::cos(a));
        c.Draw([&](vec2 p) { return s::Segment(p, centre, centre + dir * inner, 2.5f); },
               vec4(1, 1, 1, 0.85f));
        const float mid = a + kPi / float(sectors);
        // Studs sit at radius 227 in the middle of each sector's angle; with their radius of 6
        // they cover 221 to 233, inside the gold between 214 and 234.
        const vec2 stud = centre + vec2(std::sin(mid), std::cos(mid)) * (kRadius - 13);
        c.Draw([&](vec2 p) { return s::Circle(p, stud, 6); }, vec4(1, 0.96f, 0.8f, 1));
    }
    // The hub comes last because it hides the point where all dividing lines meet.
    c.Draw([&](vec2 p) { return s::Circle(p, centre, 44); }, kDarkGold);
    c.Draw([&](vec2 p) { return s::Circle(p, centre, 38); }, kGold);
    return {"prize_wheel_" + std::to_string(sectors), std::move(c)};
}

Picture Pointer() {
    Canvas c(96, 128);
    // Rows count from the bottom up, so the tip at y 10 points down.
    const vec2 tip(48, 10), left(14, 112), right(82, 112);
    const vec2 corners[] = {tip, right, left};
    auto shape = [&](vec2 p) { return s::Polygon(p, corners) - 4; };
    c.Shadow(shape, {0, -4}, 5, 0.4f);
    c.Draw(shape, kDarkGold);
    // The shape is already grown by 4, so adding 6 puts the red 2 pixels inside the bare triangle
    // and leaves a gold edge 6 wide.
    c.Draw([&](vec2 p) { return shape(p) + 6; }, vec4(0.92f, 0.18f, 0.30f, 1));
    return {"wheel_pointer", std::move(c)};
}

// A round badge of the given colours with a white glyph.
template <class Glyph>
Picture GlyphBadge(const std::string& name, vec4 edge, vec4 fill, Glyph&& glyph) {
    Canvas c(128, 128);
    const vec2 centre(64, 66);
    auto disc = [&](vec2 p) { return s::Circle(p, centre, 54); };
    c.Shadow(disc, {0, -3}, 4, 0.35f);
    c.Draw(disc, edge);
    c.Draw([&](vec2 p) { return disc(p) + 4; }, fill);
    // The glyph receives positions relative to the badge's centre, so its coordinates are offsets
    // with y up.
    c.Draw([&](vec2 p) { return glyph(p - centre); }, kWhite);
    return {name, std::move(c)};
}

Picture Calendar() {
    return GlyphBadge("icon_calendar", {0.10f, 0.40f, 0.62f, 1}, {0.26f, 0.62f, 0.92f, 1},
                      [](vec2 p) {
                          const float page = s::RoundedBox(p, {0, -4}, {28, 24}, 5);
                          const float top = s::RoundedBox(p, {0, 18}, {28, 6}, 3);
                          const float rings = std::min(s::RoundedBox(p, {-14, 28}, {3, 8}, 2),
                                                       s::RoundedBox(p, {14, 28}, {3, 8}, 2));
                          const float holes = s::RoundedBox(p, {0, -8}, {18, 12}, 2);
                          // min joins shapes and max with a negated distance cuts one out. The
                          // hole is taken from the page before the top and rings are joined on, so
                          // it cannot bite into them; the badge's fill shows through it.
                          return std::min(std::min(std::max(page, -holes + 0.0f), top), rings);
                      });
}

Picture Gift() {
    return GlyphBadge("icon_gift", {0.62f, 0.16f, 0.36f, 1}, {0.92f, 0.36f, 0.58f, 1}, [](vec2 p) {
        const float box = s::RoundedBox(p, {0, -10}, {26, 20}, 3);
        const float lid = s::RoundedBox(p, {0, 14}, {30, 7}, 3);
        const float ribbon = s::RoundedBox(p, {0, -2}, {5, 30}, 1);
        const float cut = std::min(s::RoundedBox(p, {-15, -10}, {8, 20}, 0),
                                   s::RoundedBox(p, {15, -10}, {8, 20}, 0));
        // The bows reach down to 28 - 8 = 20 and the lid up to 14 + 7 = 21, so they join into one
        // outline.
        const float bows = std::min(s::Circle(p, {-10, 28}, 8), s::Circle(p, {10, 28}, 8));
        return std::min(std::min(std::min(box, lid), bows), std::max(ribbon, -cut));
    });
}

Picture Milk() {
    return GlyphBadge("icon_milk", {0.30f, 0.42f, 0.62f, 1}, {0.62f, 0.78f, 0.96f, 1}, [](vec2 p) {
        const vec2 bottle[] = {{-20, -34}, {20, -34}, {20, 8},   {10, 22},
                               {10, 34},   {-10, 34}, {-10, 22}, {-20, 8}};
        return s::Polygon(p, bottle) - 1;
    });
}

Picture Ticket() {
    return GlyphBadge(
        "icon_ticket", {0.46f, 0.26f, 0.70f, 1}, {0.70f, 0.48f, 0.96f, 1}, [](vec2 p) {
            const float body = s::RoundedBox(p, {0, 0}, {36, 22}, 5);
            // The circles are centred on the ticket's left and right ends, so each bites a half
            // circle 9 deep out of it.
            const float notches = std::min(s::Circle(p, {-36, 0}, 9), s::Circle(p, {36, 0}, 9));
            return std::max(body, -notches);
        });
}

Picture Rate() {
    return GlyphBadge("icon_rate", {0.80f, 0.50f, 0.06f, 1}, {0.99f, 0.76f, 0.20f, 1}, [](vec2 p) {
        const auto star = s::StarCorners({0, -2}, 40, 17);
        return s::Polygon(p, star);
    });
}

}  // namespace

// A recipe takes no arguments, so lambdas fix the sector counts. A wheel of another size has no
// picture until it gets an entry here.
std::vector<Recipe> BonusPictures() {
    return {[] { return WheelFace(6); },
            [] { return WheelFace(7); },
            [] { return WheelFace(8); },
            Pointer,
            Calendar,
            Gift,
            Milk,
            Ticket,
            Rate};
}

}  // namespace assets::pictures
