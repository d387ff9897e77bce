/*
 * Redraws the step strip each frame from one number, the decoration's step, and keeps no step of
 * its own. Entries before that number count as done, the entry at it as current and the rest as
 * upcoming; one past the last makes them all done.
 */
#include "game/cupcake/CupcakeStepView.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/cupcake/CupCakeDeco.h"

namespace game {

using namespace engine;

namespace {
void Show(GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
} // namespace

int CupcakeStepView::CurrentStep() const {
    const CupCakeDeco* d = deco.Get();
    const int count = int(steps.size());
    return d ? std::min(int(d->Step()), count) : count;
}

// Both points are in screen pixels, so their difference runs from the view's centre; dividing by
// the scale factor turns it into canvas units: 300 pixels at factor 1.5 give 200.
void CupcakeStepView::Place(RectTransform& title, Vector3 world) const {
    const Camera* camera = Camera::main();
    const Canvas* canvas = title.gameObject()->GetComponentInParent<Canvas>();
    if (!camera || !canvas || canvas->scaleFactor() <= 0) return;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const Vector3 middle = camera->WorldToScreenPoint(camera->transform()->position());
    const float f = canvas->scaleFactor();
    title.SetAnchoredPosition({(screen.x - middle.x) / f, (screen.y - middle.y) / f});
}

void CupcakeStepView::Update() {
    const int current = CurrentStep();
    for (int i = 0; i < int(steps.size()); ++i) {
        const Step& s = steps[std::size_t(i)];
        if (RectTransform* title = s.title.Get()) {
            Show(title->gameObject(), i == current);
            if (i == current) Place(*title, s.panel->transform()->position() + titleOffset);
        }
        if (Image* badge = s.badge.Get()) {
            const SpritePtr& look = i < current ? doneBadge : i == current ? currentBadge : upcomingBadge;
            if (look && badge->sprite != look) badge->sprite = look;
            const float scale = i == current ? 1.15f : 1.f;
            badge->transform()->SetLocalScale({scale, scale, 1});
        }
        Show(s.tick.Get(), i < current);
    }
    // A missing decoration also counts as all done, so the next button has to be showing too
    // before this title appears.
    if (RectTransform* done = doneTitle.Get()) {
        const GameObject* next = nextButton.Get();
        Show(done->gameObject(), current == int(steps.size()) && next && next->activeSelf());
    }
}

} // namespace game
