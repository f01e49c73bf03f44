// The object templates of the glass game: a line and its segments, a drop, and the levels built
// from their data.
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/glass/glass_art.h"
#include "games/glass/glass_content_parts.h"
#include "games/glass/glass_levels.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_level.h"
#include "games/glass/hg_mel.h"
#include "games/glass/hg_water_spawn.h"

namespace glass {
namespace {

using engine::Object;

// Leaves the object's layer alone, so each caller has to set the layer itself, on child objects
// too.
engine::SpriteRenderer* AddSprite(Object& object, std::shared_ptr<engine::Sprite> sprite,
                                  glm::vec4 color) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = color;
    return renderer;
}

// Position and angle are relative to the parent, with the angle in degrees about z. Scale isn't
// touched, so callers set it separately.
void Place(Object& object, glm::vec2 position, float angle, float z = 0.0f) {
    object.transform().SetLocalPosition(glm::vec3(position, z));
    object.transform().SetLocalRotation(engine::FromEulerDegrees(glm::vec3(0, 0, angle)));
}

// The root of a line holds the body and the composite collider, and the segments bring the boxes
// that feed it. As built it is kinematic, so gravity doesn't move it, and a trigger, so it reports
// contacts without pushing anything.
void BuildCurve(Object& root) {
    root.SetTag(HG_Draw::kCurveTag);
    root.SetLayer(kLineLayer);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    root.AddComponent<engine::CompositeCollider2D>()->SetIsTrigger(true);
}

// One straight piece of a line, made one unit long along x so that it can be scaled to the length
// it has to cover. HG_Mel receives the bar and both end discs, so they can be painted together.
void BuildSegment(Object& root) {
    root.SetLayer(kLineLayer);
    root.AddComponent<engine::BoxCollider2D>()->SetUsedByComposite(true);
    auto* mel = root.AddComponent<HG_Mel>();
    mel->body = AddSprite(root, Art().box, glm::vec4(1.0f));
    // The ends are given in the segment's own units, so they stay at its ends at any scale. The
    // discs round the corner where two segments meet, and their z of -0.01 puts them in front of
    // the bar.
    for (float end : {-0.5f, 0.5f}) {
        Object* joint = root.CreateChild("Join");
        joint->SetLayer(kLineLayer);
        joint->transform().SetLocalPosition(glm::vec3(end, 0.0f, -0.01f));
        mel->parts.push_back(AddSprite(*joint, Art().disc, glm::vec4(1.0f)));
    }
}

void BuildDrop(Object& root) {
    root.SetLayer(kDropLayer);
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetMass(kDropMass);
    // A new drop takes no part in the physics until its body is switched on, so a filled pool
    // neither falls nor collides.
    body->SetSimulated(false);
    root.AddComponent<engine::CircleCollider2D>()->SetRadius(kDropRadius);
    // A little larger than the body, so drops in a heap read as one body of water.
    Object* picture = root.CreateChild("Drop");
    picture->SetLayer(kDropLayer);
    // The body is 2 radii across and the picture 2.6, for a disc one unit wide, so the picture is
    // 30% wider. It has its own object so that this scale doesn't reach the collider.
    picture->transform().SetLocalScale(glm::vec3(kDropRadius * 2.6f));
    AddSprite(*picture, Art().disc, glm::vec4(0.3f, 0.6f, 1.0f, 1.0f));
}

// Shapes are made one unit in size and stretched by the object's scale, so data.size acts on
// collider and sprite alike. The shape is read from the name, which therefore has to be one that
// ShapeOfName knows.
void BuildObstacle(Object& level, const ObstacleData& data) {
    Object* object = level.CreateChild(data.name);
    object->SetLayer(kObstacleLayer);
    Place(*object, data.position, data.angle);
    object->transform().SetLocalScale(glm::vec3(data.size, 1.0f));
    const glm::vec4 color = data.dynamic ? kDynamicColor : kStaticColor;
    switch (*ShapeOfName(data.name)) {
        case ObstacleShape::Box:
            object->AddComponent<engine::BoxCollider2D>();
            AddSprite(*object, Art().box, color);
            break;
        case ObstacleShape::Circle:
            object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
            AddSprite(*object, Art().disc, color);
            break;
        case ObstacleShape::Triangle: {
            // An upright triangle that fills the unit square: the base runs along the bottom and
            // the tip is in the middle of the top.
            const glm::vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
            object->AddComponent<engine::PolygonCollider2D>()->SetPoints(corners);
            AddSprite(*object, Art().triangle, color);
            break;
        }
    }
    // Without a body the collider is a fixed part of the level; only dynamic obstacles can fall or
    // be pushed.
    if (data.dynamic) {
        auto* body = object->AddComponent<engine::Rigidbody2D>();
        // Mass is twice the area of the bounding box, for circles and triangles too, and at least
        // 0.2. A size of 1 by 0.5 gives 1.0, while 0.3 by 0.3 would give 0.18 and is raised to
        // 0.2.
        body->SetMass(std::max(0.2f, data.size.x * data.size.y * 2.0f));
    }
}

// The hint: the winning line drawn as a row of soft dashes.
void BuildHint(Object& level, const std::vector<glm::vec2>& points) {
    Object* hint = level.CreateChild("Hint");
    hint->SetLayer(kDecorLayer);
    hint->transform().SetLocalPosition(glm::vec3(0, 0, -0.3f));
    constexpr float kStep = 0.16f;
    // Distance from the start of the current segment to its first dash, carried over a corner so
    // the row doesn't start afresh there. With a segment of 0.40, dashes fall at 0, 0.16 and 0.32,
    // and the next would be at 0.48, so 0.08 is carried on.
    float carried = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 a = points[i - 1], b = points[i];
        const float length = glm::distance(a, b);
        // Two equal points give no direction, and the division by length below would be a division
        // by zero. With fewer than two points the loop doesn't run and the hint stays empty.
        if (length <= 0) continue;
        const SegmentPose pose = SegmentPoseOf(b, a);
        for (float at = carried; at < length; at += kStep) {
            Object* dash = hint->CreateChild("Dash");
            dash->SetLayer(kDecorLayer);
            Place(*dash, a + (b - a) * (at / length), pose.angleDegrees);
            dash->transform().SetLocalScale(glm::vec3(0.09f, 0.07f, 1.0f));
            AddSprite(*dash, Art().hintDash, glm::vec4(0.25f, 0.3f, 0.45f, 0.55f));
            carried = at + kStep - length;
        }
    }
}

// Turns level data into objects. The spout and the glasses are only marked here with placed
// objects; HG_Controller::ResetLevel moves the scene's one tube and two glasses to them, on every
// retry again.
void BuildLevel(Object& root, const LevelData& data) {
    root.SetLayer(kDecorLayer);
    auto* level = root.AddComponent<HG_Level>();
    level->levelSize = data.levelSize;
    level->countDrops = data.countDrops;
    level->shadow_Cube = Art().boxShadow;
    level->shadow_Circle = Art().discShadow;
    level->shadow_Triangle = Art().triangleShadow;
    level->shadowColor = glm::vec4(0.1f, 0.12f, 0.2f, 0.22f);

    Object* spout = root.CreateChild("Spout");
    Place(*spout, data.spout.position, data.spout.angle);
    level->waterSpawn = spout->AddComponent<HG_WaterSpawn>();
    Object* glass = root.CreateChild("GlassMarker");
    Place(*glass, data.glass.position, data.glass.angle);
    level->glass = glass;
    // Without a second glass in the data level->glass2 stays empty, which the controller passes on
    // as a null marker.
    if (data.glass2) {
        Object* second = root.CreateChild("Glass2Marker");
        Place(*second, data.glass2->position, data.glass2->angle);
        level->glass2 = second;
    }
    for (const ObstacleData& obstacle : data.obstacles) BuildObstacle(root, obstacle);
    BuildHint(root, data.hint);
    // Looked up by the name that BuildHint has just given, so the two names must stay equal and
    // this line must follow that call.
    level->hintObject = root.Find("Hint");
}

}  // namespace

// Has to run before the game's scene is opened, because lines and drops are made from these names.
// RegisterGlass sees to that.
void RegisterGlassTemplates(engine::World& world) {
    engine::Resources& resources = world.resources();
    resources.RegisterTemplate(kCurveTemplate, BuildCurve);
    resources.RegisterTemplate(kSegmentTemplate, BuildSegment);
    resources.RegisterTemplate(kDropTemplate, BuildDrop);
}

// The name is the prefix and the number, exactly as HG_Controller::LoadLevel puts it together. The
// level is captured by copy, so the table it came from may be gone when the template is used.
void RegisterLevelTemplate(engine::World& world, const LevelData& level) {
    world.resources().RegisterTemplate(
        HG_Controller::kLevelTemplatePrefix + std::to_string(level.number),
        [level](Object& root) { BuildLevel(root, level); });
}

}  // namespace glass
