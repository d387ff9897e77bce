#pragma once
#include <map>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Registry.h"

namespace engine {

// Plays one named state (a clip) at a time on its own object, on game time, once a frame
// after Update. The first state added is the default one; it starts when the animator is
// enabled. Disabling the animator freezes the pose where it is; deactivating the object
// resets it, so it starts over from the default state when shown again.
class Animator : public Behaviour {
  public:
    Animator() = default;
    Animator(const Animator& other) = default;
    ~Animator() override;

    float speed = 1;

    void AddState(const std::string& stateName, AnimationClipPtr clip);
    void AddState(const std::string& stateName, AnimationClip clip);
    bool HasState(const std::string& stateName) const { return states.count(stateName) > 0; }
    const std::string& defaultState() const { return defaultStateName; }
    void SetDefaultState(const std::string& stateName);

    // Starts the state from its beginning (also when it is already playing). An unknown
    // name logs a warning and changes nothing.
    void Play(const std::string& stateName);
    // Takes back everything the animator applied (offsets, colour, sprite) and goes back
    // to the start of the default state.
    void Rebind();

    const std::string& currentState() const { return current; }
    bool IsPlaying(const std::string& stateName) const { return current == stateName && !finished; }
    // Seconds into the current pass of the current state.
    float time() const { return clipTime; }
    // True once a state that does not loop has reached its end.
    bool isFinished() const { return finished; }

    // Advances by `dt` seconds of game time (the frame step calls this).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnAttached() override;
    static Registry<Animator>& All();
    static void StepAll();

  private:
    struct Applied {
        bool bound = false; // rest values below are captured
        Vector2 offset{0, 0};
        Vector2 scale{1, 1};
        float rotation = 0;
        bool touchedColor = false;
        bool touchedSprite = false;
        Color restColor;
        SpritePtr restSprite;
        Vector3 restScale{1, 1, 1};
    };
    void Apply(const AnimationClip& clip, float t);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd);
    void Undo();

    std::map<std::string, AnimationClipPtr> states;
    std::string defaultStateName;
    std::string current;
    float clipTime = 0;
    bool finished = false;
    bool resetOnEnable = false;
    unsigned playSerial = 0; // bumped by Play and Rebind, so events of an abandoned pass stop
    Applied applied;
};

} // namespace engine
