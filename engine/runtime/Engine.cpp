/*
 * Runs one game: it owns the scenes and services and drives them through each frame. Frame() takes
 * input, updates behaviours, steps sequences, delayed calls, tweens and physics, draws, and then
 * frees destroyed objects and swaps in a requested scene. Game code therefore queues its wishes:
 * Destroy, Invoke and LoadScene fill `destroys`, `invokes` and `pendingLoad`, which are worked off
 * at fixed points of the frame. Objects live in the active scene, which a load replaces, or in the
 * persistent one, which outlasts loads.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Registries.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/GUI.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderState.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceState.h"
#include "engine/settings/SettingsStore.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiState.h"

namespace engine {

// Members are made in the order of their declaration, whatever the order of this list. Both scenes
// exist from the start, so the code here reads `active` and `persistent` without null checks.
Engine::Engine()
    : clock(std::make_unique<FrameClock>()), input(std::make_unique<InputState>()),
      settings(std::make_unique<SettingsStore>()), services(std::make_unique<ServiceState>()),
      audio(std::make_unique<AudioOutput>()), registries(std::make_unique<Registries>()),
      render(std::make_unique<RenderState>()), assets(std::make_unique<AssetStore>()),
      ui(std::make_unique<UiState>()), physics(std::make_unique<PhysicsWorld2D>()),
      tweens(std::make_unique<TweenManager>()), routines(std::make_unique<RoutineScheduler>()),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad")), active(std::make_unique<Scene>("")) {}

Engine::~Engine() {
    // The scenes' OnDisable and OnDestroy run while everything they may use still exists; the
    // members then go in the reverse order of their making.
    routines->Clear();
    invokes.clear();
    active->DestroyAllNow();
    persistent->DestroyAllNow();
    // Cleared a second time because OnDisable and OnDestroy may have started new sequences while
    // the scenes were going down.
    routines->Clear();
}

Engine& Engine::Get() {
    Engine* e = Current();
    ENGINE_ASSERT(e, "no engine is running");
    return *e;
}

// The Engine is the one ObjectHost there is.
Engine* Engine::Current() {
    return static_cast<Engine*>(ObjectHost::Find());
}

// Registering a name again replaces its builder; a scene already built from the old one is left as
// it is.
void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const {
    return builders.count(name) > 0;
}

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (auto& [n, b] : builders)
        names.push_back(n);
    return names;
}

// The name is checked at the call, so a wrong one is reported at once and leaves an earlier
// request standing. With several valid requests in one frame, the last wins.
void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene \"" + name + "\" is not registered; staying in \"" + active->name() + "\"");
        return;
    }
    pendingLoad = name;
}

// Unlike LoadScene, this frees the old scene's objects before it returns, so it must not run while
// a frame or a builder may still be using them.
bool Engine::LoadSceneNow(const std::string& name) {
    auto it = builders.find(name);
    if (it == builders.end()) {
        Log::Error("scene \"" + name + "\" is not registered; staying in \"" + active->name() + "\"");
        return false;
    }
    ENGINE_ASSERT(!building,
                  "a scene was loaded from inside a scene builder; LoadScene waits for the frame end");
    ENGINE_ASSERT(!inFrame,
                  "a scene was loaded at once from inside a frame; LoadScene waits for the frame end");
    // Works off the queued destroys while the old scene still exists. Delayed ones not yet due
    // stay queued and are dropped later if their target has gone with the scene.
    ProcessDestroys();
    active->DestroyAllNow();
    active = std::make_unique<Scene>(name);
    // From here until the builder ends, TargetScene() gives this scene. The pointer also lets the
    // assertion above catch a nested load.
    building = active.get();
    active->BeginBuild();
    SceneBuilder builder = it->second; // a builder may register scenes itself
    // The guard keeps a failing builder from skipping the lines below, which must end the build in
    // both scenes.
    Guarded("building scene", [&] { builder(*active); });
    building = nullptr;
    active->EndBuild();
    persistent->EndBuild(); // objects the builder kept across loads wake too
    // Emitted last, so listeners find the new scene active and its build ended.
    sceneLoaded.Emit(name);
    return true;
}

Scene& Engine::ActiveScene() {
    return *active;
}
Scene& Engine::PersistentScene() {
    return *persistent;
}
Scene& Engine::TargetScene() {
    return building ? *building : *active;
}
const std::string& Engine::ActiveSceneName() const {
    return active->name();
}

// A parent's scene wins over the target scene, so a child made under a persistent object becomes
// persistent too, even while another scene is being built.
GameObject* Engine::CreateGameObject(const std::string& name, Transform* parent) {
    Scene* parentScene = parent ? parent->gameObject()->scene() : nullptr;
    return (parentScene ? *parentScene : TargetScene()).CreateGameObject(name, parent);
}

bool Engine::IsBuilding(const Scene* scene) const {
    return scene && scene->IsBuilding();
}

// Drops what the engine still holds for a behaviour: its sequences, its delayed calls (a null
// method name matches all of them) and its place in the scene's list. The object or its scene may
// already be missing.
void Engine::OnBehaviourGone(Behaviour* b) {
    routines->StopAll(b);
    CancelInvoke(b, nullptr);
    if (GameObject* go = b->gameObject(); go && go->scene()) go->scene()->UnregisterBehaviour(b);
}

std::uint64_t Engine::StartCoroutine(Behaviour* owner, Routine routine) {
    return routines->Start(owner, std::move(routine));
}
void Engine::StopCoroutine(std::uint64_t id) {
    routines->Stop(id);
}
void Engine::StopAllCoroutines(const Behaviour* owner) {
    routines->StopAll(owner);
}

// Gives the behaviour its serial and, where possible, wakes it at once. In a scene under
// construction or on an inactive object it is only registered, and waking is left for later;
// Instantiate relies on this by switching the clone's root off first.
void Engine::OnBehaviourAttached(Behaviour* b) {
    b->creationSerial = ++serial;
    GameObject* go = b->gameObject();
    Scene* s = go->scene();
    if (!s) return;
    s->RegisterBehaviour(b);
    if (s->IsBuilding() || !go->activeInHierarchy()) return;
    Guarded("Awake", [&] { b->RunAwake(); });
    Guarded("OnEnable", [&] { b->RunEnable(); });
}

void Engine::AddStep(Step when, StepFn fn) {
    steps.emplace(when, std::move(fn));
}

// Steps of one kind run in the order they were added. Adding to a multimap leaves its iterators
// valid, so a step may add others; one added for the same `when` still runs in this pass.
void Engine::RunStep(Step when) {
    auto range = steps.equal_range(when);
    for (auto it = range.first; it != range.second; ++it)
        Guarded("frame step", it->second);
}

// The order of the calls is the contract: each part sees what the earlier ones did in this frame.
// The guards let the frame go on after an error in one part, so that the destroy queue and the
// scene change at the end are still reached.
void Engine::Frame(float realDeltaTime) {
    ENGINE_ASSERT(!inFrame, "a frame was started from inside a frame");
    inFrame = true;
    clock->BeginFrame(realDeltaTime);
    const float dt = clock->deltaTime, unscaled = clock->unscaledDeltaTime;

    // 1: queued pointer events become this frame's input state before anything reads it.
    Guarded("input", [&] { input->BeginFrame(); });
    Guarded("UI input", [] { EventSystem::FrameStep(); });
    Guarded("presses on colliders", [&] { physics->DispatchMouseDown(); });
    RunStep(Step::Input);
    UpdateBehaviours(); // 2
    Guarded("animators", [] { Animator::StepAll(); });
    Guarded("particles", [] { ParticleSystem::StepAll(); });
    RunStep(Step::AfterUpdate);
    // Runs after Update, so a wait that ends in this frame resumes with the behaviours already
    // updated.
    routines->Step(clock->frameCount, dt, unscaled); // 3
    RunInvokes();
    Guarded("tweens", [&] { tweens->Step(dt, unscaled); }); // 4
    RunStep(Step::Tweens);
    Guarded("physics", [&] { physics->Step(); }); // 5
    RunStep(Step::Physics);
    RunGUI(); // 6
    if (renderer) Guarded("render", [&] { renderer->RenderFrame(); });
    // Comes after drawing, so an object destroyed during this frame stays in memory until all
    // steps that might hold a pointer to it are done.
    ProcessDestroys(); // 7
    // Must be reset before the load below, since LoadSceneNow asserts that no frame is running.
    inFrame = false;
    if (!pendingLoad.empty()) {
        // The request is taken out and cleared before loading. A LoadScene call made by the
        // builder or by waking objects is thus kept for the end of the next frame, and cannot
        // change `name` during the load.
        std::string name = std::move(pendingLoad);
        pendingLoad.clear();
        LoadSceneNow(name);
    }
}

// The persistent scene goes first, with its Start and Update calls, then the active one. Within a
// scene every due Start comes before the first Update. Entries beyond the count taken beforehand
// wait for the next frame.
void Engine::UpdateBehaviours() {
    for (Scene* s : {persistent.get(), active.get()}) {
        const std::size_t count = s->Behaviours().size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = s->Behaviours()[i];
            if (!b || b->started || !b->awoken || !b->isActiveAndEnabled()) continue;
            // Set before the call, so a Start that fails is not tried again every frame.
            b->started = true;
            Guarded("Start", [&] { b->Start(); });
        }
        // Checks the state afresh, as a Start or an earlier Update may have disabled a behaviour
        // or shortened the list.
        for (std::size_t i = 0; i < count && i < s->Behaviours().size(); ++i) {
            Behaviour* b = s->Behaviours()[i];
            if (!b || !b->started || !b->isActiveAndEnabled()) continue;
            Guarded("Update", [&] { b->Update(); });
        }
    }
}

void Engine::RunGUI() {
    GUI::BeginFrame();
    for (Scene* s : {persistent.get(), active.get()}) {
        const std::size_t count = s->Behaviours().size();
        for (std::size_t i = 0; i < count && i < s->Behaviours().size(); ++i) {
            Behaviour* b = s->Behaviours()[i];
            if (!b || !b->started || !b->isActiveAndEnabled()) continue;
            GUI::ResetState();
            Guarded("OnGUI", [&] { b->OnGUI(); });
        }
    }
}

// A negative delay counts as 0, which is due at the next RunInvokes. A `repeatRate` of 0 or less
// means a single call. The Ref lets RunInvokes notice a target that is gone; the plain address
// serves for matching.
void Engine::Invoke(Behaviour* target, const std::string& method, float delay, float repeatRate) {
    invokes.push_back({Ref<Behaviour>(target), target, method, std::max(0.f, delay), repeatRate});
}

// Entries are flagged, not erased, because a delayed call may cancel others while RunInvokes is
// walking the list by index. A null `method` cancels every call of the target.
void Engine::CancelInvoke(const Behaviour* target, const std::string* method) {
    for (auto& inv : invokes)
        if (inv.address == target && (!method || inv.method == *method)) inv.cancelled = true;
}

bool Engine::IsInvoking(const Behaviour* target, const std::string& method) const {
    for (auto& inv : invokes)
        if (!inv.cancelled && inv.address == target && inv.method == method) return true;
    return false;
}

// Counts down in game time and makes the calls that are due. Calls may add entries, which can move
// the vector's storage, so entries are reached by index and not by reference. Entries added
// meanwhile lie past `count` and wait for the next frame.
void Engine::RunInvokes() {
    std::size_t count = invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes[i].cancelled) continue;
        invokes[i].remaining -= clock->deltaTime;
        if (invokes[i].remaining > 0) continue;
        Behaviour* b = invokes[i].target.Get();
        // A copy, because the call below may grow `invokes` and move the string.
        std::string method = invokes[i].method;
        // Rescheduled or cancelled before the call, so the called method can still cancel its own
        // repeat. Adding the rate keeps the overshoot: 0.1 left, a step of 0.25 and a rate of 0.5
        // give 0.35 until the next call. An entry makes at most one call per frame, even if it is
        // further behind.
        if (invokes[i].repeatRate > 0)
            invokes[i].remaining += invokes[i].repeatRate;
        else
            invokes[i].cancelled = true;
        if (!b) {
            invokes[i].cancelled = true;
            continue;
        }
        bool found = true;
        Guarded("delayed call", [&] { found = b->CallMethod(method, nullptr); });
        if (!found) Log::Message("delayed call \"" + method + "\" has no receiver on " + b->name());
    }
    invokes.erase(
        std::remove_if(invokes.begin(), invokes.end(), [](const PendingInvoke& p) { return p.cancelled; }),
        invokes.end());
}

// Only queues the object; ProcessDestroys frees it. `destroyRequested` is set at once for an
// immediate destroy, but not for a delayed one.
void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay <= 0) object->destroyRequested = true;
    destroys.push_back({Ref<Object>(object), delay});
}

// First sorts out what is due, then destroys it, because OnDisable and OnDestroy may queue more
// destroys and change the vector. Those new entries wait for the next call.
void Engine::ProcessDestroys() {
    if (destroys.empty()) return;
    std::vector<Object*> now;
    for (auto& d : destroys) {
        if (!d.target) {
            // -1e9 marks an entry as finished; the erase below removes whatever lies under -1e8.
            // Ordinary countdowns stop just below 0 and cannot be mistaken for it.
            d.remaining = -1e9f;
            continue;
        }
        if (d.remaining > 0) {
            // A delay of 0.5 at steps of 0.2 leaves 0.3, then 0.1, then falls below 0, so the
            // object goes on the third pass.
            d.remaining -= clock->deltaTime;
            if (d.remaining > 0) continue;
        }
        now.push_back(d.target.Get());
        d.remaining = -1e9f;
    }
    destroys.erase(std::remove_if(destroys.begin(), destroys.end(),
                                  [](const PendingDestroy& d) { return d.remaining < -1e8f; }),
                   destroys.end());
    // Refs, because destroying one object may take later ones with it: a child goes with its
    // parent, and an object queued twice is already gone the second time.
    std::vector<Ref<Object>> refs(now.begin(), now.end());
    for (auto& r : refs)
        if (Object* o = r.Get()) DestroyNow(o);
    for (Scene* s : {persistent.get(), active.get()})
        s->CompactBehaviours();
}

// Game objects go with their whole subtree, other components alone. A component without an object
// is ignored, and a transform is refused because its object cannot do without it.
void Engine::DestroyNow(Object* object) {
    if (auto go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
        return;
    }
    auto c = dynamic_cast<Component*>(object);
    if (!c || !c->gameObject()) return;
    if (auto t = dynamic_cast<Transform*>(c)) {
        Log::Warning("a transform cannot be removed; destroy its object " + t->name() + " instead");
        return;
    }
    if (auto b = dynamic_cast<Behaviour*>(c)) {
        Guarded("OnDisable", [&] { b->RunDisable(); });
        // OnDestroy is paired with Awake: a behaviour that never woke does not get it.
        if (b->awoken) Guarded("OnDestroy", [&] { b->OnDestroy(); });
    }
    c->gameObject()->RemoveComponent(c);
}

// Lists the subtree with each parent ahead of its descendants, then works in passes: every
// OnDisable, every OnDestroy, and then the freeing. During the callbacks the hierarchy is
// therefore still whole.
void Engine::DestroyGameObjectNow(GameObject* go) {
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        subtree.push_back(g);
        for (Transform* k : g->transform()->Children())
            stack.push_back(k->gameObject());
    }
    for (GameObject* g : subtree)
        for (Behaviour* b : g->GetComponents<Behaviour>())
            Guarded("OnDisable", [&] { b->RunDisable(); });
    for (GameObject* g : subtree)
        for (Behaviour* b : g->GetComponents<Behaviour>())
            if (b->awoken) Guarded("OnDestroy", [&] { b->OnDestroy(); });
    Ref<GameObject> root(go);
    if (!root) return;
    // Taken off its parent first, so the surviving parent keeps no link to a freed child.
    go->transform()->SetParent(nullptr, false);
    // Free children before parents.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        // Walking the list backwards frees descendants first: A with children B and C is listed A,
        // C, B and freed B, C, A.
        GameObject* g = *it;
        g->UnlinkHierarchy();
        Scene* s = g->scene();
        if (s) s->Release(g).reset();
    }
}

// Moves the whole hierarchy, from the root of `go` down, so that no parent and child end up in
// different scenes. Does nothing if it is already persistent or belongs to no scene.
void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* rootGo = go->transform()->root()->gameObject();
    Scene* from = rootGo->scene();
    if (from == persistent.get() || !from) return;
    std::vector<GameObject*> subtree{rootGo};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* k : subtree[i]->transform()->Children())
            subtree.push_back(k->gameObject());
    // Keep the creation order of the moved objects.
    std::vector<GameObject*> ordered;
    // Collected before anything moves, since releasing objects changes the list being read here.
    for (auto& o : from->Objects())
        if (std::find(subtree.begin(), subtree.end(), o.get()) != subtree.end()) ordered.push_back(o.get());
    for (GameObject* g : ordered)
        persistent->Adopt(from->Release(g));
    from->CompactBehaviours();
}

std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(persistent->ObjectCount() + active->ObjectCount());
    for (auto& o : persistent->Objects())
        out.push_back(o.get());
    for (auto& o : active->Objects())
        out.push_back(o.get());
    return out;
}

// Works in stages: copy the tree of objects, clone the components with the root switched off, then
// place the root and switch it on. The clone goes into the parent's scene, or into the target
// scene if there is none.
GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    Scene& target = parent && parent->gameObject()->scene() ? *parent->gameObject()->scene() : TargetScene();
    // Clone the hierarchy first (inactive lifecycle), then wake it as a whole.
    struct Pair {
        const GameObject* from;
        GameObject* to;
    };
    std::vector<Pair> pairs;
    // Made without a parent at first; if `parent` lies inside the original, the walk below would
    // otherwise meet the clone as one of its children.
    GameObject* root = target.CreateGameObject(original.name + "(Clone)");
    pairs.push_back({&original, root});
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Copied out of the pair, since push_back below may move the vector's storage.
        const GameObject* from = pairs[i].from;
        GameObject* to = pairs[i].to;
        to->tag = from->tag;
        for (Transform* k : from->transform()->Children()) {
            GameObject* child = target.CreateGameObject(k->gameObject()->name, to->transform());
            pairs.push_back({k->gameObject(), child});
        }
    }
    // Attach clones with the objects switched off, so Awake runs once everything exists.
    root->activeFlag = false;
    for (auto& p : pairs) {
        const auto& comps = p.from->Components();
        // The transform: replace with a clone of the original's kind, keeping local values.
        if (auto ct = comps.front()->cloner ? comps.front()->cloner(*comps.front()) : nullptr) {
            auto* newT = static_cast<Transform*>(ct.get());
            Transform* oldT = p.to->transform();
            newT->owner = p.to;
            newT->parentTransform = oldT->parentTransform;
            // The new transform takes over the old one's slot in the parent and becomes the parent
            // of its children, so sibling order is kept.
            if (newT->parentTransform)
                for (auto& slot : newT->parentTransform->children)
                    if (slot == oldT) slot = newT;
            newT->children = oldT->children;
            for (Transform* k : newT->children)
                k->parentTransform = newT;
            // The old transform is cut loose before the reset below frees it, so no link runs
            // between it and the hierarchy.
            oldT->parentTransform = nullptr;
            oldT->children.clear();
            newT->cloner = comps.front()->cloner;
            p.to->components.front().reset(static_cast<Component*>(ct.release()));
            newT->OnAttached();
        }
        for (std::size_t i = 1; i < comps.size(); ++i) {
            const Component& c = *comps[i];
            if (!c.cloner) continue;
            auto copy = c.cloner(c);
            if (!copy) continue;
            // Passed on so that the clone can itself be cloned.
            copy->cloner = c.cloner;
            if (auto b = dynamic_cast<Behaviour*>(copy.get())) {
                // The copy may carry the flags of an original that is already running; left set,
                // they would keep Start from being called on the clone.
                b->awoken = false;
                b->started = false;
            }
            p.to->AttachComponent(std::move(copy));
        }
        // The root stays off until everything is attached; its own flag is applied at the end.
        if (p.to != root) p.to->activeFlag = p.from->activeFlag;
    }
    root->transform()->SetParent(parent, false);
    // Without a parent, local values alone would lose the offset of the original's parent: local
    // (1, 0) under a parent at (5, 0) must give (6, 0). Under a new parent the clone keeps its
    // local values.
    if (!parent) root->transform()->SetPosition(original.transform()->position());
    if (original.activeFlag) root->SetActive(true);
    return root;
}

// `position` is in world space and is set once the other overload is done, which includes
// switching the clone on.
GameObject* Engine::Instantiate(const GameObject& original, Vector3 position, Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    go->transform()->SetPosition(position);
    return go;
}

// These free functions forward to the current engine and need one to be running, as Get() asserts.
void Destroy(Object* object, float delay) {
    Engine::Get().Destroy(object, delay);
}
void DontDestroyOnLoad(GameObject* go) {
    Engine::Get().DontDestroyOnLoad(go);
}
GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Engine::Get().Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject& original, Vector3 position, Transform* parent) {
    return Engine::Get().Instantiate(original, position, parent);
}

} // namespace engine
