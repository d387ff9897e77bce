#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/object/ObjectHost.h"
#include "engine/object/Ref.h"
#include "engine/runtime/RoutineScheduler.h"

namespace engine {

class AssetStore;
class AudioOutput;
class Behaviour;
class Component;
class FrameClock;
class GameObject;
class InputState;
class PhysicsWorld2D;
class Registries;
class RenderState;
class Scene;
class ServiceState;
class SettingsStore;
class Transform;
class TweenManager;
class UiState;

using SceneBuilder = std::function<void(Scene&)>;

// The steps of a frame that the app plugs in: the renderer (step 6 of the frame).
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void RenderFrame() = 0;
    // The last frame left out art of the scene that is still being made (under its fade).
    virtual bool ArtComing() const { return false; }
};

// One running game, and everything it runs on: its clock, input, settings, the backends it
// talks to (audio, ads, analytics, device services, image encoder, asset loader, all owned
// once installed), component registries, UI and render state, physics, tweens, timed
// sequences, delayed calls, the deferred destroy queue, and the loaded and persistent
// scenes. The static facades (Time, Input, Tweens, Physics2D, Screen, ...) reach the newest
// engine; tests make a fresh one per case and restore nothing. Everything is made in the
// order above and torn down in the reverse one: the scenes go first, while all they use
// still exists.
class Engine : public ObjectHost {
  public:
    Engine();
    ~Engine() override;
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
    // Not owned: the app keeps its renderer alive longer than the engine.
    void SetRenderer(FrameRenderer* r) { renderer = r; }
    // Whether the scene's art is still coming in (FrameRenderer::ArtComing): a fade-in waits.
    bool ArtComing() const { return renderer && renderer->ArtComing(); }

    // Objects.
    void Destroy(Object* object, float delay = 0);
    void DontDestroyOnLoad(GameObject* go);
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vector3 position, Transform* parent = nullptr);

    RoutineScheduler& Routines() { return *routines; }

    // What objects and behaviours ask of the engine (see ObjectHost).
    GameObject* CreateGameObject(const std::string& name, Transform* parent) override;
    std::vector<GameObject*> AllObjects() const override;
    bool IsBuilding(const Scene* scene) const override;
    void OnBehaviourAttached(Behaviour* b) override;
    void OnBehaviourGone(Behaviour* b) override;
    std::uint64_t StartCoroutine(Behaviour* owner, Routine routine) override;
    void StopCoroutine(std::uint64_t id) override;
    void StopAllCoroutines(const Behaviour* owner) override;
    void Invoke(Behaviour* target, const std::string& method, float delay, float repeatRate = -1) override;
    void CancelInvoke(const Behaviour* target, const std::string* method) override;
    bool IsInvoking(const Behaviour* target, const std::string& method) const override;

    // Frame work plugged in from outside the engine (the test ad network); each runs inside
    // its own error guard, after the engine's own work of that step.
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

    // The world, in the order it is made (each becomes the current one of its kind).
    std::unique_ptr<FrameClock> clock;
    std::unique_ptr<InputState> input;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ServiceState> services;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Registries> registries;
    std::unique_ptr<RenderState> render;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<UiState> ui;
    std::unique_ptr<PhysicsWorld2D> physics;
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<RoutineScheduler> routines;
    std::vector<PendingInvoke> invokes;
    std::vector<PendingDestroy> destroys;
    std::multimap<Step, StepFn> steps;
    FrameRenderer* renderer = nullptr;
    std::uint64_t serial = 0;
    std::map<std::string, SceneBuilder> builders;
    std::string pendingLoad;
    Scene* building = nullptr;
    bool inFrame = false;
    // Last, so they are torn down first.
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Scene> active;
};

// Static conveniences in the vocabulary of the game.
struct SceneManager {
    static void LoadScene(const std::string& name) { Engine::Get().LoadScene(name); }
    static const std::string& GetActiveSceneName() { return Engine::Get().ActiveSceneName(); }
};

void Destroy(Object* object, float delay = 0);
template <class T> void Destroy(const Ref<T>& ref, float delay = 0) {
    Destroy(static_cast<Object*>(ref.Get()), delay);
}
void DontDestroyOnLoad(GameObject* go);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Transform* parent = nullptr);

// Every enabled component of type T on active objects (or all, with includeInactive).
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);

} // namespace engine

#include "engine/runtime/FindObjects.h"
