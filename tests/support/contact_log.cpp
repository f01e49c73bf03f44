/*
 * Turns each contact callback into a line made of its kind and the other object's name and tag.
 * The 3-D and 2-D handlers use the same words, so a line alone does not tell which physics
 * reported it.
 */
#include "tests/support/contact_log.h"

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/collider.h"

namespace test_support {

void ContactLog::OnCollisionEnter(const engine::Collision& c) {
    Note("enter", c.gameObject());
    // Overwritten by each enter and left alone by exits, so it still holds the latest contact
    // after the objects part.
    lastEnter = c;
}
void ContactLog::OnCollisionExit(const engine::Collision& c) {
    Note("exit", c.gameObject());
}
void ContactLog::OnTriggerEnter(engine::Collider& other) {
    Note("trigger enter", other.gameObject());
}
void ContactLog::OnTriggerExit(engine::Collider& other) {
    Note("trigger exit", other.gameObject());
}
void ContactLog::OnCollisionEnter2D(const engine::Collision2D& c) {
    Note("enter", c.gameObject());
    lastEnter2D = c;
}
void ContactLog::OnCollisionExit2D(const engine::Collision2D& c) {
    Note("exit", c.gameObject());
}
void ContactLog::OnTriggerEnter2D(engine::Collider2D& other) {
    Note("trigger enter", other.gameObject());
}
void ContactLog::OnTriggerExit2D(engine::Collider2D& other) {
    Note("trigger exit", other.gameObject());
}

// Whole lines must match: "enter Box (Wall)" does not count "trigger enter Box (Wall)".
int ContactLog::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void ContactLog::Note(const char* what, const engine::Object& other) {
    lines.push_back(std::string(what) + " " + other.name() + " (" + other.tag() + ")");
}

}  // namespace test_support
