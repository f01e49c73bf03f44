#include "engine/core/input.h"

#include <algorithm>

namespace engine {

void Input::PointerDown(int id, glm::vec2 position) {
    pending_.push_back({RawEvent::Down, id, position});
}
void Input::PointerMove(int id, glm::vec2 position) {
    pending_.push_back({RawEvent::Move, id, position});
}
void Input::PointerUp(int id, glm::vec2 position) {
    pending_.push_back({RawEvent::Up, id, position});
}
void Input::PointerCancel(int id) { pending_.push_back({RawEvent::Cancel, id, {}}); }
void Input::KeyDown(std::string name) { pendingKeysDown_.push_back(std::move(name)); }
void Input::KeyUp(std::string name) { pendingKeysUp_.push_back(std::move(name)); }

const Touch* Input::FindTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
    // Touches that ended last frame leave the list; the rest start as stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    primaryPressed_ = false;
    primaryReleased_ = false;

    for (const RawEvent& e : pending_) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.id; });
        switch (e.kind) {
            case RawEvent::Down:
                if (it == touches_.end()) {
                    touches_.push_back({e.id, TouchPhase::Began, e.position, glm::vec2(0.0f)});
                } else {
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                }
                break;
            case RawEvent::Move:
                if (it != touches_.end() && it->phase != TouchPhase::Ended) {
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    if (it->phase == TouchPhase::Stationary) it->phase = TouchPhase::Moved;
                }
                break;
            case RawEvent::Up:
                if (it != touches_.end()) {
                    it->deltaPosition += e.position - it->position;
                    it->position = e.position;
                    it->phase = TouchPhase::Ended;
                }
                break;
            case RawEvent::Cancel:
                if (it != touches_.end()) it->phase = TouchPhase::Cancelled;
                break;
        }
        if (e.id == 0) {
            if (e.kind != RawEvent::Cancel) mousePosition_ = e.position;
            if (e.kind == RawEvent::Down && !primaryDown_) {
                primaryDown_ = true;
                primaryPressed_ = true;
            } else if ((e.kind == RawEvent::Up || e.kind == RawEvent::Cancel) && primaryDown_) {
                primaryDown_ = false;
                primaryReleased_ = true;
            }
        }
    }
    pending_.clear();

    keysPressed_.clear();
    for (auto& k : pendingKeysDown_) {
        if (keysHeld_.insert(k).second) keysPressed_.insert(k);
    }
    for (auto& k : pendingKeysUp_) keysHeld_.erase(k);
    pendingKeysDown_.clear();
    pendingKeysUp_.clear();
}

bool Input::GetMouseButton(int button) const { return button == 0 && primaryDown_; }
bool Input::GetMouseButtonDown(int button) const { return button == 0 && primaryPressed_; }
bool Input::GetMouseButtonUp(int button) const { return button == 0 && primaryReleased_; }
bool Input::GetKey(std::string_view name) const { return keysHeld_.count(name) > 0; }
bool Input::GetKeyDown(std::string_view name) const { return keysPressed_.count(name) > 0; }

}  // namespace engine
