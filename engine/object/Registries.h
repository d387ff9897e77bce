#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/object/Registry.h"

namespace engine {

// The engine's registries of live components, one per kind that keeps one (renderers, masks,
// particle systems, mesh colliders, canvases, animators, cameras), so they belong to the run
// and not to the process.
class Registries : public CurrentInstance<Registries> {
  public:
    static constexpr const char* kWhat = "a component registry used while no engine runs";

    Registries() = default;
    ~Registries();

    template <class T> Registry<T>& Of() {
        const std::size_t kind = KindOf<T>();
        if (kind >= kinds.size()) kinds.resize(kind + 1);
        if (!kinds[kind]) kinds[kind] = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*kinds[kind]).registry;
    }
    // The current engine's registry of T.
    template <class T> static Registry<T>& All() { return Current().template Of<T>(); }
    // For destructors: a component kept outside every scene may outlive the engine, and then
    // there is nothing to leave.
    template <class T> static void Leave(T* item) {
        if (Registries* r = Find()) r->Of<T>().Remove(item);
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder : HolderBase { Registry<T> registry; };
    // A number per component kind, the same in every engine.
    static std::size_t NextKind();
    template <class T> static std::size_t KindOf() {
        static const std::size_t kind = NextKind();
        return kind;
    }

    std::vector<std::unique_ptr<HolderBase>> kinds;
};

} // namespace engine
