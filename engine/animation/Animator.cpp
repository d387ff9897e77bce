/*
 * Plays named clips on a game object. Each step moves the play head, gathers the events it passed,
 * writes the pose to the transform, colour and sprite, and only then sends the events. What the
 * animator has added so far is remembered in `applied`, so the next pose replaces just that share
 * and moves made by other code survive. Play and Rebind change `playSerial`, which tells a step in
 * progress that its remaining events are stale.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/SpriteTarget.h"
#include "engine/time/Time.h"

namespace engine {

Registry<Animator>& Animator::All() {
    return Registries::All<Animator>();
}

Animator::~Animator() {
    Registries::Leave(this);
}

void Animator::OnAttached() {
    Behaviour::OnAttached();
    All().Add(this);
}

void Animator::StepAll() {
    All().ForEach([](Animator* a) {
        if (a->awoken && a->isActiveAndEnabled()) a->Step(Time::deltaTime());
    });
}

// The first state added becomes the default. Reusing a name replaces its clip without moving the
// play head. Null clips are turned away here because Step uses what it finds unchecked.
void Animator::AddState(const std::string& stateName, AnimationClipPtr clip) {
    if (!clip) {
        Log::Warning("animator on " + name() + ": state \"" + stateName + "\" has no clip; ignored");
        return;
    }
    states[stateName] = std::move(clip);
    if (defaultStateName.empty()) defaultStateName = stateName;
}

void Animator::AddState(const std::string& stateName, AnimationClip clip) {
    AddState(stateName, std::make_shared<const AnimationClip>(std::move(clip)));
}

void Animator::SetDefaultState(const std::string& stateName) {
    if (!HasState(stateName)) {
        Log::Warning("animator on " + name() + " has no state \"" + stateName + "\" to make the default");
        return;
    }
    defaultStateName = stateName;
}

// Restarts the state even when it is already playing. The pose changes at the next Step, which
// swaps out the old state's offsets; colour channels the new clip does not drive keep their last
// value.
void Animator::Play(const std::string& stateName) {
    if (!HasState(stateName)) {
        Log::Warning("animator on " + name() + " has no state \"" + stateName + "\"");
        return;
    }
    current = stateName;
    clipTime = 0;
    finished = false;
    ++playSerial;
}

void Animator::Rebind() {
    // Must come first: it needs the record of what was applied to take the old pose off.
    Undo();
    current = defaultStateName;
    clipTime = 0;
    finished = false;
    ++playSerial;
}

// An object hidden and shown again starts over in its default state, while switching only the
// animator off and on resumes where it stopped.
void Animator::OnEnable() {
    if (resetOnEnable) Rebind();
    resetOnEnable = false;
}

void Animator::OnDisable() {
    // Still enabled means the object was hidden, not the animator switched off.
    if (enabled()) resetOnEnable = true;
}

void Animator::Step(float dt) {
    if (current.empty()) {
        if (defaultStateName.empty()) return;
        current = defaultStateName;
        clipTime = 0;
        finished = false;
    }
    auto it = states.find(current);
    if (it == states.end() || finished) return;
    // This copy also keeps the event pointers gathered in `due` valid.
    AnimationClipPtr clip = it->second; // an event may replace the state while we use it

    // The play head sweeps [from, to); each event fires in the sweep that passes it.
    std::vector<const AnimationEvent*> due;
    auto collect = [&](float from, float to) {
        std::size_t first = due.size();
        for (const AnimationEvent& e : clip->events)
            if (e.time >= from && e.time < to) due.push_back(&e);
        // Sorts only the events of this sweep, so when a step covers several passes each pass
        // keeps its place in the order.
        std::stable_sort(due.begin() + std::ptrdiff_t(first), due.end(),
                         [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    };
    const float inf = std::numeric_limits<float>::infinity();
    // A negative speed holds the play head still; it never runs backwards.
    float from = clipTime, to = clipTime + std::max(0.f, dt * speed);
    // A clip without length finishes at once even if it loops, which also keeps zero out of the
    // wrapping below. The open upper bound lets events at or past the end fire. Once finished,
    // later steps return early and the last pose stays.
    if (clip->duration <= 0 || (!clip->loop && to >= clip->duration)) {
        collect(from, inf);
        clipTime = std::max(0.f, clip->duration);
        finished = true;
    } else if (!clip->loop) {
        collect(from, to);
        clipTime = to;
    } else {
        int passes = 0;
        // With duration 1, a step from 0.9 to 1.1 collects from 0.9 to the end, then from 0 to
        // 0.1, and stops at 0.1. After 100 passes the rest is folded away by fmod and its events
        // are dropped, which bounds the work of one huge step.
        while (to >= clip->duration && passes < 100) {
            collect(from, inf);
            to -= clip->duration;
            from = 0;
            ++passes;
        }
        if (to >= clip->duration) to = std::fmod(to, clip->duration);
        collect(from, to);
        clipTime = to;
    }

    Apply(*clip, clipTime);

    // A receiver may destroy this animator or start another state, so both are checked before
    // every event. Receivers already see this frame's pose.
    Ref<Animator> self(this);
    const unsigned serial = playSerial;
    GameObject* go = gameObject();
    for (const AnimationEvent* e : due) {
        if (!self || playSerial != serial) break;
        bool received = e->hasIntParameter ? go->SendMessage(e->functionName, e->intParameter)
                                           : go->SendMessage(e->functionName);
        if (!received)
            Log::Message("animation event \"" + e->functionName + "\" has no receiver on " + go->name);
    }
}

void Animator::Apply(const AnimationClip& clip, float t) {
    Transform* tr = transform();
    auto* colorTarget = GetComponent<ColorTarget>();
    auto* spriteTarget = GetComponent<SpriteTarget>();
    // Rest values are taken before the first write, and again only after Undo has cleared the
    // record.
    if (!applied.bound) {
        applied.bound = true;
        applied.restScale = tr->localScale();
        if (colorTarget) applied.restColor = colorTarget->GetColor();
        if (spriteTarget) applied.restSprite = spriteTarget->GetSprite();
    }

    // Tracks on the same property combine: offsets add up and scale factors multiply, but for a
    // colour channel the last track wins.
    Vector2 offset{0, 0}, scale{1, 1};
    float rotation = 0;
    bool setChannel[4] = {false, false, false, false};
    float channel[4] = {0, 0, 0, 0};
    for (const AnimationTrack& track : clip.tracks) {
        float v = track.Evaluate(t);
        switch (track.property) {
        case AnimatedProperty::PositionX:
            offset.x += v;
            break;
        case AnimatedProperty::PositionY:
            offset.y += v;
            break;
        case AnimatedProperty::Scale:
            scale.x *= v;
            scale.y *= v;
            break;
        case AnimatedProperty::ScaleX:
            scale.x *= v;
            break;
        case AnimatedProperty::ScaleY:
            scale.y *= v;
            break;
        case AnimatedProperty::Rotation:
            rotation += v;
            break;
        case AnimatedProperty::ColorR:
            setChannel[0] = true, channel[0] = v;
            break;
        case AnimatedProperty::ColorG:
            setChannel[1] = true, channel[1] = v;
            break;
        case AnimatedProperty::ColorB:
            setChannel[2] = true, channel[2] = v;
            break;
        case AnimatedProperty::Alpha:
            setChannel[3] = true, channel[3] = v;
            break;
        }
    }

    // Swap the previous frame's contribution for this one's, leaving what others did.
    if (!(offset == applied.offset)) {
        // Say the last offset was 0.2 and game code has since moved the object to 6.2: a new
        // offset of 0.3 gives 6.3, so the base of 6 is kept.
        Vector3 p = tr->localPosition();
        p.x += offset.x - applied.offset.x;
        p.y += offset.y - applied.offset.y;
        tr->SetLocalPosition(p);
        applied.offset = offset;
    }
    if (!(scale == applied.scale)) {
        Vector3 s = tr->localScale();
        // Dividing by the old factor recovers the base: 3 at factor 1.5 is 2, and a new factor of
        // 1.2 gives 2.4. A factor near zero cannot be divided out, so the last known base is used.
        float baseX = std::fabs(applied.scale.x) > 1e-6f ? s.x / applied.scale.x : applied.restScale.x;
        float baseY = std::fabs(applied.scale.y) > 1e-6f ? s.y / applied.scale.y : applied.restScale.y;
        applied.restScale = {baseX, baseY, s.z};
        tr->SetLocalScale({baseX * scale.x, baseY * scale.y, s.z});
        applied.scale = scale;
    }
    if (rotation != applied.rotation) {
        tr->SetLocalEulerZ(tr->localEulerZ() + rotation - applied.rotation);
        applied.rotation = rotation;
    }
    if (colorTarget && (setChannel[0] || setChannel[1] || setChannel[2] || setChannel[3])) {
        // Starts from the current colour so that channels without a track keep what others set.
        Color c = colorTarget->GetColor();
        if (setChannel[0]) c.r = channel[0];
        if (setChannel[1]) c.g = channel[1];
        if (setChannel[2]) c.b = channel[2];
        if (setChannel[3]) c.a = channel[3];
        colorTarget->SetColor(c);
        applied.touchedColor = true;
    }
    if (spriteTarget && !clip.spriteKeys.empty()) {
        spriteTarget->SetSprite(clip.SpriteAt(t));
        applied.touchedSprite = true;
    }
}

// Transform changes are taken off as differences, so moves by other code remain. Colour and sprite
// go back whole to their rest values, and only if a clip wrote them, which discards changes others
// made to them meanwhile.
void Animator::Undo() {
    if (!applied.bound) return;
    Transform* tr = transform();
    if (!(applied.offset == Vector2{0, 0})) {
        Vector3 p = tr->localPosition();
        tr->SetLocalPosition({p.x - applied.offset.x, p.y - applied.offset.y, p.z});
    }
    if (!(applied.scale == Vector2{1, 1})) {
        Vector3 s = tr->localScale();
        float x = std::fabs(applied.scale.x) > 1e-6f ? s.x / applied.scale.x : applied.restScale.x;
        float y = std::fabs(applied.scale.y) > 1e-6f ? s.y / applied.scale.y : applied.restScale.y;
        tr->SetLocalScale({x, y, s.z});
    }
    if (applied.rotation != 0) tr->SetLocalEulerZ(tr->localEulerZ() - applied.rotation);
    if (applied.touchedColor)
        if (auto* ct = GetComponent<ColorTarget>()) ct->SetColor(applied.restColor);
    if (applied.touchedSprite)
        if (auto* st = GetComponent<SpriteTarget>()) st->SetSprite(applied.restSprite);
    // Clearing the record makes the next Apply capture fresh rest values.
    applied = Applied{};
}

} // namespace engine
