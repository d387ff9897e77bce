#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/object/Ref.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Scene;
class GameObject;
class Behaviour;
class Component;
class Transform;

using SceneBuilder = std::function<void(Scene&)>;

// The steps of a frame that the app plugs in: the renderer (step 6 of the frame).
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void RenderFrame() = 0;
};

// One running game: the loaded scene, the persistent scene, timed sequences, delayed
// calls and the deferred destroy queue. Exactly one is current at a time; tests make a
// fresh one per case.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current();

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    std::vector<std::string> SceneNames() const;
    // Replaces the scene at the end of this frame; an unknown name logs an error.
    void LoadScene(const std::string& name);
    // Replaces the scene now (app start-up and tests).
    bool LoadSceneNow(const std::string& name);
    Scene& ActiveScene();
    Scene& PersistentScene();
    // The scene new objects go into: the one being built, else the active one.
    Scene& TargetScene();
    const std::string& ActiveSceneName() const;
    Signal<const std::string&> sceneLoaded;

    // The frame (see engine/README.md for the order of its steps).
    void Frame(float realDeltaTime);
    void SetRenderer(FrameRenderer* r) { renderer = r; }

    // Objects.
    void Destroy(Object* object, float delay = 0);
    void DontDestroyOnLoad(GameObject* go);
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vector3 position, Transform* parent = nullptr);
    // Every object of the loaded and the persistent scene, persistent ones first.
    std::vector<GameObject*> AllObjects() const;

    RoutineScheduler& Routines() { return routines; }

    // Delayed calls by method name, on game time.
    void Invoke(Behaviour* target, const std::string& method, float delay, float repeatRate = -1);
    void CancelInvoke(const Behaviour* target, const std::string* method);
    bool IsInvoking(const Behaviour* target, const std::string& method) const;

    // Lifecycle hooks for components (behaviours register here when attached).
    void OnBehaviourAttached(Behaviour* b);
    std::uint64_t NextSerial() { return ++serial; }

    // Systems that step once a frame, plugged in by engine modules (tweens, physics, UI
    // input); each runs inside its own error guard.
    using StepFn = std::function<void()>;
    enum class Step { Input, AfterUpdate, Tweens, Physics };
    void AddStep(Step when, StepFn fn);

private:
    void RunStep(Step when);
    void UpdateBehaviours();
    void RunInvokes();
    void RunGUI();
    void ProcessDestroys();
    void DestroyNow(Object* object);
    void DestroyGameObjectNow(GameObject* go);

    struct PendingDestroy {
        Ref<Object> target;
        float remaining;
    };
    struct PendingInvoke {
        Ref<Behaviour> target;
        const Behaviour* address;
        std::string method;
        float remaining;
        float repeatRate;
        bool cancelled = false;
    };

    std::map<std::string, SceneBuilder> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    Scene* building = nullptr;
    std::string pendingLoad;
    RoutineScheduler routines;
    std::vector<PendingInvoke> invokes;
    std::vector<PendingDestroy> destroys;
    std::multimap<Step, StepFn> steps;
    FrameRenderer* renderer = nullptr;
    std::uint64_t serial = 0;
    Engine* previous = nullptr;
};

// Static conveniences in the vocabulary of the game.
struct SceneManager {
    static void LoadScene(const std::string& name) { Engine::Get().LoadScene(name); }
    static const std::string& GetActiveSceneName() { return Engine::Get().ActiveSceneName(); }
};

void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    Destroy(static_cast<Object*>(ref.Get()), delay);
}
void DontDestroyOnLoad(GameObject* go);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Transform* parent = nullptr);

// Every enabled component of type T on active objects (or all, with includeInactive).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace engine

#include "engine/runtime/FindObjects.h"
