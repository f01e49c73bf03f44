// The icons: coloured badges (coin, crystal, star, lock, video, close, check) and white glyphs
// (sound on and off, arrows) that sit on the coloured buttons. Each has a soft drop shadow and a
// darker edge, so it reads on light and dark panels alike.
#include <cmath>
#include <numbers>

#include "assets/generators/pictures_recipes.h"
#include "assets/generators/pictures_shapes.h"

namespace assets::pictures {
namespace {

using glm::vec2;
using glm::vec4;
namespace s = shapes;

constexpr int kSize = 128;
// Two pixels above the canvas middle, since the shadows are shifted 3 pixels down and need the
// room below.
constexpr vec2 kCentre(64, 66);
constexpr float kEdge = 4;  // width of the darker edge around a badge
const vec4 kWhite(1, 1, 1, 1);
const vec4 kGlyphEdge(0.16f, 0.14f, 0.28f, 0.55f);

// The shape with a darker edge, then its inside painted.
template <class Shape, class Paint>
void Badge(Canvas& canvas, Shape&& shape, vec4 edge, Paint&& paint) {
    // The order matters: shadow, then the whole shape in the edge colour, then the inside over it.
    // Adding kEdge to the distance shrinks the shape by 4 pixels, so that much of the edge colour
    // stays visible all around.
    canvas.Shadow(shape, {0, -3}, 4, 0.35f);
    canvas.Draw(shape, edge);
    canvas.Draw([&](vec2 p) { return shape(p) + kEdge; }, paint);
}

// A light crescent on the upper left of a round shape, as if lit from there.
template <class Shape>
void Gloss(Canvas& canvas, Shape&& shape, float inset, float opacity) {
    // The second shape is the first moved 7 right and 9 down; taking it away leaves the crescent
    // at the upper left. An inset above kEdge keeps the light off the darker edge.
    canvas.Draw(
        [&](vec2 p) { return s::Subtract(shape(p) + inset, shape(p + vec2(-7, 9)) + inset); },
        kWhite, opacity);
}

// Runs the blend over halfHeight on either side of kCentre, so it suits shapes centred there. Coin
// passes 48, its radius of 52 less the edge of 4, and the colours span y 18 to 114.
VerticalGradient Vertical(vec4 bottom, vec4 top, float halfHeight) {
    return {bottom, top, kCentre.y - halfHeight, kCentre.y + halfHeight};
}

Picture Coin() {
    Canvas c(kSize, kSize);
    auto disc = [](vec2 p) { return s::Circle(p, kCentre, 52); };
    Badge(c, disc, {0.80f, 0.50f, 0.06f, 1},
          Vertical({0.98f, 0.68f, 0.14f, 1}, {1.0f, 0.88f, 0.34f, 1}, 48));
    c.Draw([](vec2 p) { return s::Ring(p, kCentre, 36, 2.5f); }, vec4(0.86f, 0.56f, 0.10f, 0.8f));
    const auto emblem = s::StarCorners(kCentre, 22, 10);
    c.Draw([&](vec2 p) { return s::Polygon(p, emblem) - 1.5f; }, vec4(0.90f, 0.58f, 0.10f, 1));
    // Drawn last, so the light falls over the ring and the star as well as the disc.
    Gloss(c, disc, kEdge + 2, 0.35f);
    return {"icon_coin", std::move(c)};
}

Picture Crystal() {
    Canvas c(kSize, kSize);
    auto at = [](float x, float y) { return kCentre + vec2(x, y); };
    const vec2 gem[] = {at(-44, 12), at(0, -46), at(44, 12), at(22, 40), at(-22, 40)};
    auto shape = [&](vec2 p) { return s::Polygon(p, gem); };
    c.Shadow(shape, {0, -3}, 4, 0.35f);
    // This dark fill is not just a rim: it also shows through the gaps between the facets, so it
    // has to come before them.
    c.Draw(shape, vec4(0.10f, 0.33f, 0.72f, 1));
    // Facets, each its own shade; their edges leave thin lines of the rim colour between them.
    struct Facet {
        vec2 corners[4];
        // How many of the four corners are in use. Triangles leave the last one at zero, and it
        // must not be taken for a point of the outline.
        int count;
        vec4 color;
    };
    const Facet facets[] = {
        {{at(-44, 12), at(-22, 40), at(-10, 12)}, 3, {0.68f, 0.91f, 1.0f, 1}},
        {{at(-22, 40), at(22, 40), at(10, 12), at(-10, 12)}, 4, {0.86f, 0.97f, 1.0f, 1}},
        {{at(22, 40), at(44, 12), at(10, 12)}, 3, {0.55f, 0.84f, 1.0f, 1}},
        {{at(-44, 12), at(-10, 12), at(0, -46)}, 3, {0.42f, 0.80f, 1.0f, 1}},
        {{at(-10, 12), at(10, 12), at(0, -46)}, 3, {0.30f, 0.69f, 0.98f, 1}},
        {{at(10, 12), at(44, 12), at(0, -46)}, 3, {0.18f, 0.54f, 0.92f, 1}},
    };
    for (const Facet& f : facets) {
        const std::span<const vec2> corners(f.corners, size_t(f.count));
        // Each facet is pulled in by 0.8, which leaves a gap of about 1.6 pixels between
        // neighbours. Intersecting with the shrunken gem keeps the outer rim kEdge wide.
        c.Draw(
            [&](vec2 p) { return s::Intersect(s::Polygon(p, corners) + 0.8f, shape(p) + kEdge); },
            f.color);
    }
    // A small four-pointed glint.
    const vec2 g = at(-16, 26);
    // Eight corners alternate between points 10 away from g and notches at 2.5 by 2.5, which gives
    // the thin four-armed star.
    const vec2 glint[] = {g + vec2(0, 10),       g + vec2(2.5f, 2.5f), g + vec2(10, 0),
                          g + vec2(2.5f, -2.5f), g + vec2(0, -10),     g + vec2(-2.5f, -2.5f),
                          g + vec2(-10, 0),      g + vec2(-2.5f, 2.5f)};
    c.Draw([&](vec2 p) { return s::Polygon(p, glint); }, kWhite, 0.9f);
    return {"icon_crystal", std::move(c)};
}

Picture Star() {
    Canvas c(kSize, kSize);
    // Shrunk and then grown back by 4: rounded points.
    const auto corners = s::StarCorners(kCentre + vec2(0, -2), 50, 23);
    // Badge adds kEdge, also 4, for the inside, which cancels the growth here: the gradient fills
    // the plain star with its sharp corners and the rounded part is the edge. Changing either
    // number alone changes how wide and how sharp the inside looks.
    auto star = [&](vec2 p) { return s::Polygon(p, corners) - 4; };
    Badge(c, star, {0.88f, 0.48f, 0.05f, 1},
          Vertical({1.0f, 0.68f, 0.10f, 1}, {1.0f, 0.91f, 0.38f, 1}, 46));
    Gloss(c, star, kEdge + 3, 0.3f);
    return {"icon_star", std::move(c)};
}

Picture Lock() {
    Canvas c(kSize, kSize);
    const vec2 bodyCentre = kCentre + vec2(0, -16);
    const vec2 loopCentre = kCentre + vec2(0, 14);
    auto shackle = [=](vec2 p) {
        const float arch =
            s::Intersect(s::Ring(p, loopCentre, 24, 7), s::HalfPlane(p, loopCentre, {0, -1}));
        // The legs carry the half ring on down to the height of the body's centre, so no gap can
        // open between shackle and body.
        const float legs =
            s::Union(s::Segment(p, loopCentre + vec2(-24, 0), bodyCentre + vec2(-24, 0), 7),
                     s::Segment(p, loopCentre + vec2(24, 0), bodyCentre + vec2(24, 0), 7));
        return s::Union(arch, legs);
    };
    // The shackle is painted before the body, which then covers its lower part: the body reaches
    // up to 50 + 32 = 82, while the legs start at 80.
    c.Shadow(shackle, {0, -3}, 4, 0.3f);
    c.Draw(shackle, vec4(0.36f, 0.39f, 0.49f, 1));
    c.Draw([&](vec2 p) { return shackle(p) + 3; }, vec4(0.76f, 0.79f, 0.86f, 1));
    auto body = [=](vec2 p) { return s::RoundedBox(p, bodyCentre, {40, 32}, 12); };
    // The body's centre lies 16 below kCentre, so the gradient is given its own heights here;
    // Vertical would centre it too high.
    Badge(c, body, {0.70f, 0.42f, 0.05f, 1},
          VerticalGradient{{0.95f, 0.62f, 0.12f, 1},
                           {1.0f, 0.80f, 0.28f, 1},
                           bodyCentre.y - 30,
                           bodyCentre.y + 30});
    const vec2 hole[] = {bodyCentre + vec2(-4, 2), bodyCentre + vec2(-7, -18),
                         bodyCentre + vec2(7, -18), bodyCentre + vec2(4, 2)};
    c.Draw(
        [&](vec2 p) {
            // Circle and slot are joined into one shape before painting, so no soft edge shows
            // where they overlap.
            return s::Union(s::Circle(p, bodyCentre + vec2(0, 6), 8), s::Polygon(p, hole) - 1);
        },
        vec4(0.42f, 0.24f, 0.04f, 1));
    return {"icon_lock", std::move(c)};
}

Picture Video() {
    Canvas c(kSize, kSize);
    auto screen = [](vec2 p) { return s::RoundedBox(p, kCentre, {52, 40}, 16); };
    Badge(c, screen, {0.34f, 0.16f, 0.62f, 1},
          Vertical({0.50f, 0.26f, 0.90f, 1}, {0.66f, 0.42f, 1.0f, 1}, 36));
    const vec2 play[] = {kCentre + vec2(-11, 17), kCentre + vec2(-11, -17), kCentre + vec2(19, 0)};
    // Growing the triangle by 5 rounds its corners with that radius.
    c.Draw([&](vec2 p) { return s::Polygon(p, play) - 5; }, kWhite);
    return {"icon_video", std::move(c)};
}

// The speaker of the sound switch, facing right.
float Speaker(vec2 p) {
    // With this offset the cone ends at x 42 + 20 + 3 = 65, about the middle of the picture, which
    // leaves the right half for the waves or the cross.
    const vec2 o = kCentre + vec2(-22, 0);
    const vec2 cone[] = {o + vec2(-16, 11), o + vec2(-16, -11), o + vec2(0, -11),
                         o + vec2(20, -28), o + vec2(20, 28),   o + vec2(0, 11)};
    return s::Polygon(p, cone) - 3;
}

template <class Shape>
Picture Glyph(const char* name, Shape&& shape) {
    Canvas c(kSize, kSize);
    c.Shadow(shape, {0, -3}, 4, 0.4f);
    // Unlike in Badge, the edge grows outward by 2.5 and the white keeps the full shape. A glyph
    // therefore needs that margin, and room for its shadow, inside the canvas.
    c.Draw([&](vec2 p) { return shape(p) - 2.5f; }, kGlyphEdge);
    c.Draw(shape, kWhite);
    return {name, std::move(c)};
}

Picture SoundOn() {
    return Glyph("icon_sound_on", [](vec2 p) {
        const vec2 o = kCentre + vec2(2, 0);
        // Two arcs of sound within a cone of 45 degrees either side of the axis.
        const float cone = s::Intersect(s::HalfPlane(p, o, {-1, 1}), s::HalfPlane(p, o, {-1, -1}));
        const float waves = s::Union(s::Ring(p, o, 16, 5), s::Ring(p, o, 34, 5));
        // The cone cuts the rings before the speaker is joined on; cutting the union instead would
        // remove the speaker, which lies to the left of the cone.
        return s::Union(Speaker(p), s::Intersect(waves, cone));
    });
}

Picture SoundOff() {
    return Glyph("icon_sound_off", [](vec2 p) {
        // The cross spans x 79 to 105 before its stroke width, clear of the speaker's end at 65.
        const vec2 x = kCentre + vec2(28, 0);
        const float cross = s::Union(s::Segment(p, x + vec2(-13, -13), x + vec2(13, 13), 5.5f),
                                     s::Segment(p, x + vec2(-13, 13), x + vec2(13, -13), 5.5f));
        return s::Union(Speaker(p), cross);
    });
}

// A pair of quavers joined by a beam: the music, apart from every other sound.
float Notes(vec2 p) {
    // The left stem runs through the middle of the picture.
    const vec2 left = kCentre + vec2(-10, -26);
    const vec2 right = kCentre + vec2(28, -18);
    const float heads = s::Union(s::Circle(p, left, 12), s::Circle(p, right, 12));
    // The stems stand 9 to the right of the heads' centres, inside the radius of 12, so they grow
    // out of the heads without a gap.
    const float stems = s::Union(s::Segment(p, left + vec2(9, 0), left + vec2(9, 46), 4),
                                 s::Segment(p, right + vec2(9, 0), right + vec2(9, 46), 4));
    // The beam climbs 16 pixels over 38, from y 82 to 98, while the heads climb 8, so it slants
    // more steeply than they do.
    const float beam = s::Segment(p, left + vec2(9, 44), right + vec2(9, 52), 6);
    return s::Union(heads, s::Union(stems, beam));
}

Picture MusicOn() {
    return Glyph("icon_music_on", Notes);
}

Picture MusicOff() {
    return Glyph("icon_music_off", [](vec2 p) {
        // Notes and stroke form one shape, so Glyph's dark edge follows their joint outline and
        // draws no line where they cross.
        return s::Union(Notes(p),
                        s::Segment(p, kCentre + vec2(-40, -40), kCentre + vec2(40, 40), 5.5f));
    });
}

Picture Arrow(const char* name, float direction) {
    return Glyph(name, [direction](vec2 p) {
        // Mirrors the position rather than the arrow: with direction -1, a pixel at x 34 is looked
        // up at 94, where the tip is. Direction must be 1 or -1, as another factor would stretch
        // the distances and break the limit of one unit per pixel that Canvas relies on.
        const vec2 q(kCentre.x + (p.x - kCentre.x) * direction, p.y);
        const vec2 tip = kCentre + vec2(30, 0);
        return s::Union(s::Segment(q, kCentre + vec2(-32, 0), tip, 9),
                        s::Union(s::Segment(q, tip, tip + vec2(-26, 26), 9),
                                 s::Segment(q, tip, tip + vec2(-26, -26), 9)));
    });
}

// Shared base of the round badges. The gloss goes on before the mark, so the mark stays plain
// white on top. The gradient's 46 is the disc's radius of 50 less kEdge.
template <class Mark>
Picture RoundBadge(const char* name, vec4 edge, vec4 bottom, vec4 top, Mark&& mark) {
    Canvas c(kSize, kSize);
    auto disc = [](vec2 p) { return s::Circle(p, kCentre, 50); };
    Badge(c, disc, edge, Vertical(bottom, top, 46));
    Gloss(c, disc, kEdge + 2, 0.25f);
    c.Draw(mark, kWhite);
    return {name, std::move(c)};
}

Picture Close() {
    return RoundBadge("icon_close", {0.62f, 0.10f, 0.16f, 1}, {0.88f, 0.22f, 0.28f, 1},
                      {1.0f, 0.45f, 0.45f, 1}, [](vec2 p) {
                          return s::Union(
                              s::Segment(p, kCentre + vec2(-19, -19), kCentre + vec2(19, 19), 8),
                              s::Segment(p, kCentre + vec2(-19, 19), kCentre + vec2(19, -19), 8));
                      });
}

Picture Check() {
    return RoundBadge("icon_check", {0.14f, 0.46f, 0.14f, 1}, {0.28f, 0.70f, 0.25f, 1},
                      {0.50f, 0.88f, 0.40f, 1}, [](vec2 p) {
                          // Both strokes end in this same point, so the short and the long arm of
                          // the tick join in a rounded bend.
                          const vec2 knee = kCentre + vec2(-7, -17);
                          return s::Union(s::Segment(p, kCentre + vec2(-24, 2), knee, 8),
                                          s::Segment(p, knee, kCentre + vec2(25, 20), 8));
                      });
}

}  // namespace

// An icon is painted only if it is listed here. Each recipe makes a canvas of its own and the
// constants they share are never written, so they can run at the same time; a new one has to keep
// to that.
std::vector<Recipe> Icons() {
    return {Coin,
            Crystal,
            Star,
            Lock,
            Video,
            SoundOn,
            SoundOff,
            MusicOn,
            MusicOff,
            Close,
            Check,
            [] { return Arrow("icon_arrow_right", 1); },
            [] { return Arrow("icon_arrow_left", -1); }};
}

}  // namespace assets::pictures
