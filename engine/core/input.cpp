/*
 * Turns raw pointer, key and text reports into one consistent set of lists per frame. The
 * reporting methods append to pending buffers; BeginFrame drains them through Apply into records_,
 * then copies touches_ from there and derives the primary pointer state. An event that cannot take
 * effect yet goes to deferred_ and leads the next frame's queue. Mouse calls also change the held
 * flag and the pins at once, so those can move between frames.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kMouseTouchId = 0;

}  // namespace

void Input::PointerDown(int id, glm::vec2 position) {
    pending_.push_back({RawEvent::Down, id, position, Source::Finger});
}
void Input::PointerMove(int id, glm::vec2 position) {
    pending_.push_back({RawEvent::Move, id, position, Source::Finger});
}
void Input::PointerUp(int id, glm::vec2 position) {
    pending_.push_back({RawEvent::Up, id, position, Source::Finger});
}
void Input::PointerCancel(int id) {
    pending_.push_back({RawEvent::Cancel, id, {}, Source::Finger});
}

void Input::MouseButtonDown(glm::vec2 position, unsigned modifiers) {
    mousePresent_ = true;
    mousePosition_ = position;
    if (mouseButtonHeld_) return;
    mouseButtonHeld_ = true;
    // Kept until the next press, because the move and the release that follow must know whether
    // this press drives touch 0 or only made or lifted a pin.
    mouseButtonPinned_ = (modifiers & (kCtrlModifier | kShiftModifier)) != 0;
    if (!mouseButtonPinned_) {
        pending_.push_back({RawEvent::Down, kMouseTouchId, position, Source::Mouse});
        return;
    }
    // A pin click on a pinned finger lifts it; anywhere else it pins a new one.
    for (int id : pinned_) {
        const TouchRecord* r = Find(id);
        // The radius is inclusive: with a finger at (100, 100), a click at (100, 124) lifts it and
        // one at (100, 125) does not.
        if (r && glm::distance(r->touch.position, position) <= kPinnedFingerRadius) {
            pending_.push_back({RawEvent::Up, id, r->touch.position, Source::Pinned});
            // Erasing invalidates the loop's iterators, so the return has to follow directly.
            std::erase(pinned_, id);
            return;
        }
    }
    const int id = NextPinnedId();
    pinned_.push_back(id);
    pending_.push_back({RawEvent::Down, id, position, Source::Pinned});
}

void Input::MouseMove(glm::vec2 position) {
    mousePresent_ = true;
    // During a plain drag the position travels with the queued event, so mousePosition_ and touch
    // 0 change together in Apply. Hovering, or moving with a pin click held, has no touch to match
    // and updates at once.
    if (mouseButtonHeld_ && !mouseButtonPinned_) {
        pending_.push_back({RawEvent::Move, kMouseTouchId, position, Source::Mouse});
    } else {
        mousePosition_ = position;
    }
}

void Input::MouseButtonUp(glm::vec2 position) {
    if (!mouseButtonHeld_) return;
    mouseButtonHeld_ = false;
    if (mouseButtonPinned_) {
        mousePosition_ = position;
        return;
    }
    pending_.push_back({RawEvent::Up, kMouseTouchId, position, Source::Mouse});
}

void Input::ReportFingersDown(const std::vector<int>& ids, double nowSeconds) {
    for (TouchRecord& r : records_) {
        if (r.source != Source::Finger) continue;
        const bool listed = std::find(ids.begin(), ids.end(), r.touch.fingerId) != ids.end();
        // A touch not yet seen by any report starts its count with this one.
        if (listed || r.lastReported < 0) {
            // Listed at 10.0 and missing since, a finger survives a report at 10.4 and is lifted
            // by one at 10.5.
            r.lastReported = nowSeconds;
        } else if (nowSeconds - r.lastReported >= kLostFingerSeconds) {
            pending_.push_back({RawEvent::Up, r.touch.fingerId, r.touch.position, Source::Finger});
            // The queued lift takes effect only in BeginFrame, so without a new time further
            // reports before then would queue it again.
            r.lastReported = nowSeconds;  // one lift is enough
        }
    }
}

void Input::DeviceReset() {
    // Finger events from before the reset describe touches that no longer exist.
    std::erase_if(pending_, [](const RawEvent& e) { return e.source == Source::Finger; });
    for (const TouchRecord& r : records_) {
        if (r.source == Source::Finger) {
            pending_.push_back({RawEvent::Up, r.touch.fingerId, r.touch.position, Source::Finger});
        }
    }
}

void Input::KeyDown(std::string name) {
    pendingKeysDown_.push_back(std::move(name));
}
void Input::KeyUp(std::string name) {
    pendingKeysUp_.push_back(std::move(name));
}
void Input::TypeText(std::string_view utf8) {
    pendingText_ += utf8;
}

// The pointer is into touches_, which BeginFrame rebuilds, so it must not be kept across frames.
const Touch* Input::FindTouch(int fingerId) const {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches_.end() ? nullptr : &*it;
}

std::vector<int> Input::pinnedFingers() const {
    return pinned_;
}

Input::TouchRecord* Input::Find(int id) {
    auto it = std::find_if(records_.begin(), records_.end(),
                           [&](const TouchRecord& r) { return r.touch.fingerId == id; });
    return it == records_.end() ? nullptr : &*it;
}

// Takes the lowest free id: with 100 and 102 pinned the result is 101.
int Input::NextPinnedId() const {
    int id = kFirstPinnedFingerId;
    while (std::find(pinned_.begin(), pinned_.end(), id) != pinned_.end()) ++id;
    return id;
}

void Input::Apply(const RawEvent& e, std::vector<RawEvent>& deferred) {
    // Once one event of a finger waits for the next frame, the later ones wait behind it.
    const bool blocked = std::any_of(deferred.begin(), deferred.end(),
                                     [&](const RawEvent& d) { return d.id == e.id; });
    TouchRecord* r = Find(e.id);
    const bool lift = e.kind == RawEvent::Up || e.kind == RawEvent::Cancel;
    // A lift in the frame its touch began must wait, or Began would never be listed. Down, Up,
    // Down of one finger in one batch gives Began, then Ended, then a new Began over three frames.
    if (blocked || (r && r->began && lift)) {
        deferred.push_back(e);
        return;
    }
    const bool ended =
        r && (r->touch.phase == TouchPhase::Ended || r->touch.phase == TouchPhase::Cancelled);
    auto moveTo = [&](glm::vec2 p) {
        // Adds up over the frame: moves from x 10 to 15 and then 18 leave a delta of 8.
        r->touch.deltaPosition += p - r->touch.position;
        r->touch.position = p;
    };
    switch (e.kind) {
        case RawEvent::Down:
            if (!r) {
                records_.push_back(
                    {{e.id, TouchPhase::Began, e.position, glm::vec2(0.0f)}, e.source, -1, true});
            } else if (!ended) {
                // A second Down for a finger that is still down counts as a move and leaves its
                // phase alone.
                moveTo(e.position);
            } else {
                deferred.push_back(e);  // the same finger again: a new touch next frame
            }
            break;
        case RawEvent::Move:
            if (r && !ended) {
                moveTo(e.position);
                // A touch that began this frame stays Began even when it moves; only its position
                // and delta show the motion.
                if (r->touch.phase == TouchPhase::Stationary) r->touch.phase = TouchPhase::Moved;
            }
            break;
        case RawEvent::Up:
            if (r && !ended) {
                moveTo(e.position);
                r->touch.phase = TouchPhase::Ended;
            }
            break;
        case RawEvent::Cancel:
            if (r && !ended) r->touch.phase = TouchPhase::Cancelled;
            break;
    }
    // A Cancel carries no real position, so using it would throw the pointer to the origin.
    if (e.id == kMouseTouchId && e.kind != RawEvent::Cancel) mousePosition_ = e.position;
}

void Input::BeginFrame() {
    // Touches that ended last frame leave the list; the rest start as stationary.
    std::erase_if(records_, [](const TouchRecord& r) {
        return r.touch.phase == TouchPhase::Ended || r.touch.phase == TouchPhase::Cancelled;
    });
    // Must come before the events are applied: clearing began is what lets a lift held over from
    // last frame through.
    for (TouchRecord& r : records_) {
        r.touch.phase = TouchPhase::Stationary;
        r.touch.deltaPosition = glm::vec2(0.0f);
        r.began = false;
    }

    // The buffers go round from frame to frame, so a frame of touches allocates nothing.
    applying_.swap(pending_);
    pending_.clear();
    deferred_.clear();
    for (const RawEvent& e : applying_) Apply(e, deferred_);
    // Held-over events go in first, so whatever is reported from now on queues behind them and
    // each finger's order is kept.
    pending_.assign(deferred_.begin(), deferred_.end());
    applying_.clear();

    // A pinned finger lifted by its own touch ending (say, a reset) is no longer pinned.
    std::erase_if(pinned_, [&](int id) { return Find(id) == nullptr; });

    const bool wasDown = primaryDown_;
    const TouchRecord* primary = Find(kMouseTouchId);
    primaryDown_ = primary && primary->touch.phase != TouchPhase::Ended &&
                   primary->touch.phase != TouchPhase::Cancelled;
    primaryPressed_ = primary && primary->began;
    // Taken from the change between frames, so a cancelled touch reads as a release too.
    primaryReleased_ = wasDown && !primaryDown_;

    touches_.clear();
    for (const TouchRecord& r : records_) touches_.push_back(r.touch);

    keysPressed_.clear();
    for (auto& k : pendingKeysDown_) {
        // A repeated press of a held key fails to insert, so key repeat does not count as a new
        // press.
        if (keysHeld_.insert(k).second) keysPressed_.insert(k);
    }
    // Releases come after presses, so a key tapped between two frames shows in GetKeyDown but not
    // in GetKey.
    for (auto& k : pendingKeysUp_) keysHeld_.erase(k);
    pendingKeysDown_.clear();
    pendingKeysUp_.clear();
    typedText_ = std::move(pendingText_);
    // A moved-from string has unspecified contents, so it is cleared before new text is appended.
    pendingText_.clear();
}

bool Input::GetMouseButton(int button) const {
    return button == 0 && primaryDown_;
}
bool Input::GetMouseButtonDown(int button) const {
    return button == 0 && primaryPressed_;
}
bool Input::GetMouseButtonUp(int button) const {
    return button == 0 && primaryReleased_;
}
bool Input::GetKey(std::string_view name) const {
    return keysHeld_.count(name) > 0;
}
bool Input::GetKeyDown(std::string_view name) const {
    return keysPressed_.count(name) > 0;
}

}  // namespace engine
