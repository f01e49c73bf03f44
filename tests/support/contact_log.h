#pragma once
// What the physics tests see of contacts: points compared within a tolerance, and a log of the
// contact callbacks an object gets, 3-D and 2-D, as lines such as "enter Other (Tag)".
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics3d/collision.h"

namespace test_support {

// Whether two points lie within `tolerance` of each other, naming both when they do not.
template <glm::length_t L>
::testing::AssertionResult Near(const glm::vec<L, float>& a, const glm::vec<L, float>& b,
                                float tolerance) {
    if (glm::length(a - b) <= tolerance) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const auto* v : {&a, &b}) {
        failure << (v == &a ? "(" : " vs (");
        for (glm::length_t i = 0; i < L; ++i) failure << (i ? ", " : "") << (*v)[i];
        failure << ")";
    }
    return failure;
}

// Writes down every contact callback its object gets, 3-D and 2-D alike, in order.
class ContactLog : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnCollisionExit2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // How often `line` was written.
    int Count(const std::string& line) const;

    std::vector<std::string> lines;
    engine::Collision lastEnter;
    engine::Collision2D lastEnter2D;

private:
    void Note(const char* what, const engine::Object& other);
};

}  // namespace test_support
