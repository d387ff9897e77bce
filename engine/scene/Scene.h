#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Behaviour;
class Transform;

// Owns the objects of one loaded scene and keeps its behaviours in creation order,
// which is the order they are updated in.
class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    std::vector<GameObject*> RootObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }
    std::size_t ObjectCount() const { return objects.size(); }

    // While a scene builder runs, Awake waits until the whole scene exists, so fields
    // wired after AddComponent are set when it runs.
    bool IsBuilding() const { return building; }
    void BeginBuild() { building = true; }
    void EndBuild();

    // Engine-internal.
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    const std::vector<Behaviour*>& Behaviours() const { return behaviours; }
    void CompactBehaviours();
    std::unique_ptr<GameObject> Release(GameObject* go);
    void Adopt(std::unique_ptr<GameObject> go);
    void DestroyAllNow();

  private:
    std::string sceneName;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Behaviour*> behaviours; // null where one was removed, until compacted
    bool building = false;
};

} // namespace engine
