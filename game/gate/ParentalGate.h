#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "game/gate/GateQuestion.h"

namespace game {

// The grown-up check in front of everything that leaves the game (links to the store, the privacy
// policy, ...) or would spend money. It asks a sum written in words and takes the answer on a
// number pad; only the right answer runs the action. Cancel, a wrong answer or the scene ending
// run nothing, and after a wrong answer the gate rests (30 s, then twice as long each time up to
// 8 minutes) before it asks again, so a child pressing at random does not get through.
//
// One call from any scene: ParentalGate::Ask([] { ... }). It draws over the scene's own UI on a
// canvas of its own, root object "ParentalGate", cancel button "ParentalGateCancel", and holds
// `gamePaused` while it is up.
class ParentalGate : public engine::Behaviour {
  public:
    static constexpr const char* kRootName = "ParentalGate";
    static constexpr const char* kCancelName = "ParentalGateCancel";
    // The texts it puts together (through the catalogue): the question around the sum in words,
    // and the note while it rests, by the seconds left.
    static constexpr const char* kQuestion = "For grown-ups: what is\n%s?";
    static constexpr const char* kRestNote = "Not quite! Please try again\nin %d second.";
    static constexpr const char* kRestNotePlural = "Not quite! Please try again\nin %d seconds.";
    static constexpr float kFirstRest = 30;
    static constexpr float kLongestRest = 480;

    static inline engine::Ref<ParentalGate> instance;

    // Asks a grown-up in the active scene; `action` runs after the right answer, while a
    // LinkPermit is held (so it may open a link). A second ask while the gate is up is dropped.
    static void Ask(std::function<void()> action);
    // Asks, then opens `url`; `then` runs after the link has been handed to the device.
    static void OpenLink(const std::string& url, std::function<void()> then = {});
    static bool IsOpen() { return bool(instance); }
    // Seconds of real time until the gate asks again after a wrong answer (0: it asks now).
    static float RestSecondsLeft();
    // Forgets earlier wrong answers (each test starts from a fresh app).
    static void ResetForTests();

    // Wired by the builder.
    engine::Ref<engine::Text> message;
    std::vector<engine::Ref<engine::Text>> slots; // one per digit of the answer
    engine::Ref<engine::GameObject> answerArea;   // the slots and the number pad
    engine::Ref<engine::GameObject> restPicture;  // shown with the note while the gate rests

    // Where the message sits: above the answer area, or in the middle of the panel at rest.
    static constexpr engine::Vector2 kQuestionAt{0, 150};
    static constexpr engine::Vector2 kRestNoteAt{0, -110};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PressDigit(int digit);
    void Cancel();

    const GateQuestion& question() const { return asked; }
    const std::string& typed() const { return typedDigits; }

  private:
    friend ParentalGate* BuildParentalGate(std::function<void()> action);

    // Shows the question, or the rest note after a recent wrong answer (the builder calls it
    // once everything is wired).
    void Open();
    void ShowQuestion();
    void ShowRest();
    void ShowTyped();
    // Takes the gate down and gives the scene back its pause state; the action is not run.
    void Close();

    std::function<void()> action;
    GateQuestion asked;
    std::string typedDigits;
    bool resting = false;
    bool closed = false;
    bool wasPaused = false;
    int shownRestSeconds = -1;

    static inline float restUntil = 0; // Time::realtimeSinceStartup()
    static inline float nextRest = kFirstRest;
};

} // namespace game
