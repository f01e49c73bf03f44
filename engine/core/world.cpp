/*
 * Runs a game frame by frame and drives its components through their hooks, from Awake to
 * OnDestroy. A new component waits in incoming_, is created and enabled at once or when its
 * construction batch closes, and is then merged into dispatch_, the ordered list that Start and
 * the per-frame steps walk. Destroy requests queue until the end of Step, where the hooks run
 * before memory goes. dispatch_ may hold entries of dead components, told apart by their shared
 * life flag and swept at frame end. Begin and end calls of a batch must balance, or its components
 * are not created.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

World* World::current_ = nullptr;

// routines_ keeps a reference to time_, so time_ must stay declared before it. The newest world
// becomes the current one, but only in the body, after the members are built.
World::World(WorldConfig config)
    : screenSize_(config.screenSize),
      random_(config.seed),
      store_(config.store ? std::move(config.store) : KeyValueStore::InMemory()),
      routines_(time_),
      scenes_(*this) {
    current_ = this;
}

World::~World() {
    // Scenes go first, while routines, store and systems still exist for whatever the unloading
    // calls.
    scenes_.UnloadEverything();
    routines_.StopEverything();
    store_->Flush();
    systems_.clear();
    // A newer world may have taken over as current; destroying an older one must not unset it.
    if (current_ == this) current_ = nullptr;
}

World& World::Current() {
    if (!current_) {
        std::fputs("fatal: no world is running\n", stderr);
        std::abort();
    }
    return *current_;
}

World* World::CurrentOrNull() {
    return current_;
}

// ---- objects -------------------------------------------------------------------------------

Object* World::CreateObject(std::string name) {
    return CreateObject(std::move(name), nullptr);
}

Object* World::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        // Copying the parent's effective flag is enough because a new object's own flag starts
        // true. Without it, a child made under an inactive parent would count as active.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        scenes_.TargetScene().AdoptRoot(std::move(object));
    }
    return raw;
}

Object* World::Instantiate(std::string_view path, Object* parent) {
    const TemplateBuilder* builder = resources_.FindTemplate(path);
    if (!builder) return nullptr;
    // The object is named after the last path segment: "ui/panels/Shop" gives "Shop", and a path
    // without a slash is used whole.
    const size_t slash = path.rfind('/');
    // Opened before the root exists, so that components added by the builder wait until the whole
    // tree is in place.
    BeginConstruction();
    Object* root = CreateObject(
        std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
    // Copy: the builder may register more templates.
    TemplateBuilder build = *builder;
    build(*root);
    EndConstruction();
    return root;
}

Object* World::Instantiate(std::string_view path, const glm::vec3& position,
                           const glm::quat& rotation, Object* parent) {
    Object* root = Instantiate(path, parent);
    if (root) {
        // The pose is in world space and is set after the batch closes. Unless an outer batch is
        // open, Awake and OnEnable have already run with the pose the template gave.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    return root;
}

void World::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    Object* root = object->root();
    if (root != object) {
        log::Warning("Only a root object survives scene loads; keeping \"" + root->name() +
                     "\" with its children");
    }
    Scene* from = root->scene();
    if (!from || from == &scenes_.persistentScene()) return;
    // Ownership passes straight from one scene to the other; the object itself is neither rebuilt
    // nor freed, so pointers to it stay good.
    scenes_.persistentScene().AdoptRoot(from->DetachRoot(root));
}

Object* World::Find(std::string_view name) const {
    auto search = [&](const Scene& s) -> Object* {
        Object* o = s.Find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    };
    for (size_t i = 0; i < scenes_.sceneCount(); ++i) {
        if (Object* o = search(*scenes_.sceneAt(i))) return o;
    }
    return search(const_cast<SceneManager&>(scenes_).persistentScene());
}

// ---- components and their lifecycle -----------------------------------------------------------

void World::BeginConstruction() {
    ++constructionDepth_;
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Taken into a local list because a hook may instantiate a template, which opens a new batch
    // and fills constructed_ while this one is still being walked.
    std::vector<Handle<Component>> created = std::move(constructed_);
    constructed_.clear();
    // Components that died during the batch sort to the end. The sort is stable, so equal
    // priorities keep the order in which they were added.
    std::stable_sort(created.begin(), created.end(), [](const auto& a, const auto& b) {
        const Component* ca = a.get();
        const Component* cb = b.get();
        if (!ca || !cb) return ca != nullptr && cb == nullptr;
        return ca->CreationPriority() < cb->CreationPriority();
    });
    CreateAndEnable(created);
}

void World::OnComponentAdded(Component* component) {
    component->sequence_ = nextSequence_++;
    // The execution order is read once, here; a component that later reports another value keeps
    // its place. The life flag is held separately so it can be checked after the component is
    // gone.
    incoming_.push_back(
        {component, component->lifetime(), component->ExecutionOrder(), component->sequence_});
    if (constructionDepth_ > 0) {
        constructed_.emplace_back(component);
    } else {
        CreateAndEnable({Handle<Component>(component)});
    }
}

// All are created before any is enabled, so enable hooks can rely on every Awake having run.
void World::CreateAndEnable(const std::vector<Handle<Component>>& created) {
    for (const auto& h : created) {
        Component* c = h.get();
        // A disabled component on an active object still gets Awake here. One on an inactive
        // object is skipped and gets it in EnableComponent later. The flag is set before the call
        // so that a nested enable cannot run Awake twice.
        if (c && !c->awoken_ && c->gameObject().activeInHierarchy()) {
            c->awoken_ = true;
            c->Awake();
        }
    }
    for (const auto& h : created) {
        if (Component* c = h.get()) EnableComponent(*c);
    }
}

void World::EnableComponent(Component& c) {
    if (constructionDepth_ > 0 && !c.awoken_) return;  // the batch will create it
    if (!c.enabled_ || !c.gameObject().activeInHierarchy() || c.destroyRequested_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have destroyed or disabled the component or switched its object off, so the
        // conditions are checked again before OnEnable.
        if (!c.alive() || !c.enabled_ || !c.gameObject().activeInHierarchy()) return;
    }
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    c.OnEnable();
}

// Pairs each OnDisable with an earlier OnEnable. The flag is cleared before the hook, so a nested
// disable does nothing.
void World::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void World::MergeIncoming() {
    if (incoming_.empty()) return;
    for (DispatchEntry& e : incoming_) {
        // Sorts by order, then by sequence. With (0, 1), (0, 2), (10, 3) in the list, a new (0, 4)
        // lands before (10, 3), after its equals in order.
        auto at = std::upper_bound(dispatch_.begin(), dispatch_.end(), e,
                                   [](const DispatchEntry& a, const DispatchEntry& b) {
                                       return a.order != b.order ? a.order < b.order
                                                                 : a.sequence < b.sequence;
                                   });
        dispatch_.insert(at, std::move(e));
    }
    incoming_.clear();
}

// By index: a hook may add a system (layers make theirs on first use).
template <class Fn>
void World::ForEachSystem(Fn&& fn) {
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
}

// Skips components whose Start has not run, so one created during Update first gets Update in a
// later frame. Dead entries are only flagged, since erasing them here would shift the indices
// being walked.
template <class Fn>
void World::ForEachStarted(Fn&& fn) {
    MergeIncoming();
    // Entries added meanwhile wait in incoming_, so indices stay valid.
    for (size_t i = 0; i < dispatch_.size(); ++i) {
        DispatchEntry& e = dispatch_[i];
        if (!e.life->alive) {
            dispatchHasDead_ = true;
            continue;
        }
        Component* c = e.component;
        if (c->started_ && c->enableCalled_ && c->isActiveAndEnabled()) fn(*c);
    }
}

void World::RunFirstRuns() {
    // Components made by a first run get theirs in the same phase, before any per-frame step.
    for (int pass = 0; pass < 16; ++pass) {
        MergeIncoming();
        bool ranAny = false;
        for (size_t i = 0; i < dispatch_.size(); ++i) {
            DispatchEntry& e = dispatch_[i];
            if (!e.life->alive) continue;
            Component* c = e.component;
            if (!c->started_ && c->enableCalled_ && c->isActiveAndEnabled()) {
                c->started_ = true;
                c->Start();
                ranAny = true;
            }
        }
        // Another pass is needed even with incoming_ empty, because a Start may have enabled a
        // component that this pass had already gone by.
        if (!ranAny && incoming_.empty()) return;
    }
}

// Spends scaled time in fixed steps and carries the rest over. With a step of 0.02, a frame of
// 0.05 from an empty accumulator runs two steps and keeps about 0.01.
void World::RunPhysics() {
    physicsAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    int steps = 0;
    while (time_.fixedDeltaTime > 0 && physicsAccumulator_ >= time_.fixedDeltaTime &&
           steps < time_.maxPhysicsStepsPerFrame) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.inFixedStep = true;
        // Hooks that read deltaTime must see the step length during physics; the frame's value is
        // put back after each step.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        ForEachStarted([](Component& c) { c.FixedUpdate(); });
        ForEachSystem([&](WorldSystem& s) { s.StepPhysics(time_); });
        ForEachSystem([&](WorldSystem& s) { s.DispatchContacts(); });
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    // A long stall drops the steps it could not catch up on rather than spiralling.
    if (steps == time_.maxPhysicsStepsPerFrame) {
        // At the defaults, a frame of 1/3 s runs 8 steps, using 0.16, and the remaining 0.173 or
        // so is cut to 0.02, one step for the next frame.
        physicsAccumulator_ = std::min<double>(physicsAccumulator_, time_.fixedDeltaTime);
    }
}

void World::Step(double realDeltaSeconds) {
    const float real = static_cast<float>(std::max(0.0, realDeltaSeconds));
    time_.unscaledDeltaTime = real;
    // The clamp comes before the scale: a stall of 1 s at scale 2 gives about 0.667, not 2. The
    // real clock below still takes the full second.
    time_.deltaTime = std::min(real, time_.maximumDeltaTime) * std::max(0.0f, time_.timeScale);
    time_.unscaledTime += real;
    time_.time += time_.deltaTime;

    time_.inFrame = true;
    PhaseClock clock(frameTimings_);
    input_.BeginFrame();
    clock.Mark(FrameTimings::Input);
    RunPhysics();
    clock.Mark(FrameTimings::Physics);
    RunFirstRuns();
    clock.Mark(FrameTimings::FirstRuns);
    ForEachStarted([](Component& c) { c.Update(); });
    clock.Mark(FrameTimings::Update);
    routines_.ResumeFrameWaits();
    clock.Mark(FrameTimings::Routines);
    ForEachSystem([&](WorldSystem& s) { s.AdvanceTweens(time_); });
    clock.Mark(FrameTimings::Tweens);
    ForEachStarted([](Component& c) { c.LateUpdate(); });
    clock.Mark(FrameTimings::LateUpdate);
    ForEachSystem([&](WorldSystem& s) { s.Render(); });
    clock.Mark(FrameTimings::Render);
    routines_.ResumeEndOfFrameWaits();
    // Destroys follow the end-of-frame routines, so an object destroyed by one of them still goes
    // this frame. Compaction follows both destroys and scene requests, as either can leave dead
    // entries.
    ProcessDestroys();
    scenes_.ProcessRequests();
    CompactDispatch();
    store_->Tick(time_.unscaledTime);
    ForEachSystem([&](WorldSystem& s) { s.EndFrame(time_); });
    clock.Mark(FrameTimings::EndOfFrame);
    time_.inFrame = false;
    // Counted last, so that destroys asked for during this frame still carry its number when they
    // are processed.
    ++time_.frameCount;
}

// ---- destruction ----------------------------------------------------------------------------

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->alive()) return;
    const bool delayed = delaySeconds > 0;
    // A delayed request leaves the flag unset until teardown, so the object does not read as being
    // destroyed while it waits.
    if (!delayed) object->destroyRequested_ = true;
    destroys_.push_back(
        {Handle<Object>(object), {}, time_.time + delaySeconds, time_.frameCount, delayed});
}

void World::Destroy(Component* component) {
    if (!component || !component->alive()) return;
    component->destroyRequested_ = true;
    destroys_.push_back({{}, Handle<Component>(component), time_.time, time_.frameCount, false});
}

void World::ProcessDestroys() {
    if (destroys_.empty()) return;
    // Kept lists, so that a frame with a delayed destroy waiting allocates nothing.
    dueDestroys_.clear();
    laterDestroys_.clear();
    for (PendingDestroy& d : destroys_) {
        // The due time is in scaled seconds, so a time scale of 0 holds delayed destroys back. One
        // asked for at 1.0 with a delay of 0.5 goes at the first later frame end where time has
        // reached 1.5.
        const bool ready =
            !d.delayed || (time_.frameCount > d.frameAsked && time_.time >= d.dueTime);
        (ready ? dueDestroys_ : laterDestroys_).push_back(std::move(d));
    }
    // Waiting requests go back before any hook runs. A Destroy called from a hook then joins
    // destroys_ for the next frame end and leaves the list walked below alone.
    destroys_.swap(laterDestroys_);
    for (PendingDestroy& d : dueDestroys_) {
        // A target queued twice, or already gone with its parent, resolves to null here and is
        // skipped.
        if (Object* o = d.object.get()) DestroyImmediate(o);
        if (Component* c = d.component.get()) {
            TearDownComponent(*c);
            auto& list = c->gameObject().components_;
            std::erase_if(list, [&](const auto& p) { return p.get() == c; });
        }
    }
    dueDestroys_.clear();
}

void World::TearDownComponent(Component& c) {
    // Stopped again at the end because OnDisable or OnDestroy may start new routines. OnDestroy is
    // skipped for a component that never had Awake.
    routines_.StopAll(c);
    DisableComponent(c);
    if (c.awoken_) c.OnDestroy();
    routines_.StopAll(c);
}

// Every hook of the subtree runs before any memory goes, so OnDestroy may still look at siblings.
void World::TearDown(Object& object) {
    object.destroyRequested_ = true;
    // Handles are collected first because hooks may add or remove components and children. An
    // object's own components are torn down before those of its children.
    std::vector<Handle<Component>> own;
    for (auto& c : object.components_) own.emplace_back(c.get());
    for (auto& h : own) {
        if (Component* c = h.get()) TearDownComponent(*c);
    }
    std::vector<Handle<Object>> kids;
    for (auto& child : object.children_) kids.emplace_back(child.get());
    for (auto& h : kids) {
        if (Object* child = h.get()) TearDown(*child);
    }
}

// Hands ownership to the caller, from the parent for a child or from the scene for a root; null if
// the object has neither.
std::unique_ptr<Object> World::Detach(Object& object) {
    if (object.parent_) return object.parent_->DetachChild(&object);
    Scene* s = object.scene_;
    return s ? s->DetachRoot(&object) : nullptr;
}

void World::DestroyImmediate(Object* object) {
    if (!object || !object->alive()) return;
    Handle<Object> handle(object);
    TearDown(*object);
    if (!handle) return;  // a hook already destroyed it
    std::unique_ptr<Object> owned = Detach(*object);
    // Frees the object with its components and children, whose hooks have all had their turn in
    // TearDown.
    owned.reset();
    dispatchHasDead_ = true;
}

void World::CompactDispatch() {
    if (!dispatchHasDead_) return;
    std::erase_if(dispatch_, [](const DispatchEntry& e) { return !e.life->alive; });
    std::erase_if(incoming_, [](const DispatchEntry& e) { return !e.life->alive; });
    dispatchHasDead_ = false;
}

// ---- determinism ----------------------------------------------------------------------------

namespace {

// Depends on the order of bytes. Value hashes the raw memory of its argument, so it suits only
// types without padding, whose stray bytes could differ between equal values.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof(v));
    }
    void Text(const std::string& s) {
        // The length goes in first so that neighbouring texts cannot run together: "ab", "c" and
        // "a", "bc" hash differently.
        Value(s.size());
        Bytes(s.data(), s.size());
    }
};

void HashObject(Fnv& f, const Object& o) {
    f.Text(o.name());
    f.Value(o.activeSelf());
    f.Value(o.transform().localPosition());
    f.Value(o.transform().localRotation());
    f.Value(o.transform().localScale());
    // Components count by number only; their fields do not affect the hash. Children are hashed in
    // order, so swapping two different siblings changes it.
    f.Value(o.components().size());
    for (size_t i = 0; i < o.childCount(); ++i) HashObject(f, *o.child(i));
}

}  // namespace

// Frame count and time are included, so two runs can be compared only at the same frame. The
// persistent scene comes after the loaded ones, without its name.
uint64_t World::StateHash() const {
    Fnv f;
    f.Value(time_.frameCount);
    f.Value(time_.time);
    for (size_t i = 0; i < scenes_.sceneCount(); ++i) {
        const Scene& s = *scenes_.sceneAt(i);
        f.Text(s.name());
        for (size_t r = 0; r < s.rootCount(); ++r) HashObject(f, *s.root(r));
    }
    const Scene& p = const_cast<SceneManager&>(scenes_).persistentScene();
    for (size_t r = 0; r < p.rootCount(); ++r) HashObject(f, *p.root(r));
    f.Value(input_.touchCount());
    return f.h;
}

}  // namespace engine
