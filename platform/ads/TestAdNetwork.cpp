/*
 * Plays the part of an ad network without any SDK: banners, interstitials and rewarded videos are
 * drawn as canvases, and their events come from timers. The network and its ads share one State,
 * which holds the settings, the timers and the count of open full-screen ads. The engine pumps it
 * after each update, and loads, openings, closings and countdowns all pass through its timers. Ads
 * hold the State strongly, while timers hold ads only through a weak life token, so an ad may be
 * destroyed with work still pending. An ad must be loaded before it can be shown, and showing a
 * full-screen ad uses the load up.
 */
#include "platform/ads/TestAdNetwork.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

using namespace engine;

// Matches the exact lower-case words. Unknown text returns false and leaves `mode` as it was, so a
// caller can set a default first.
bool ParseTestAdMode(const std::string& text, TestAdMode& mode) {
    if (text == "normal")
        mode = TestAdMode::Normal;
    else if (text == "nofill")
        mode = TestAdMode::NoFill;
    else if (text == "fail-show")
        mode = TestAdMode::FailShow;
    else if (text == "slow")
        mode = TestAdMode::Slow;
    else
        return false;
    return true;
}

// Timers on real time, run on the main loop between frames' updates.
struct TestAdNetwork::State {
    TestAdSettings settings;
    bool consent = false;
    bool started = false;
    bool starting = false;
    // Full-screen ads now on screen; banners are not counted, since the game stays playable under
    // them.
    int openOverlays = 0;
    struct Timer {
        float remaining;
        std::function<void()> fn;
    };
    std::vector<Timer> timers;
    std::vector<std::function<void()>> onStarted;

    // Nothing runs inside this call. Even a delay of 0 waits for the next Pump, which lets callers
    // finish their own changes before the callback is heard.
    void After(float seconds, std::function<void()> fn) { timers.push_back({seconds, std::move(fn)}); }

    float clock = 0; // real seconds pumped so far

    void Pump(float dt) {
        clock += dt;
        // Due timers leave the list before any of them runs (a callback may schedule more). They
        // are told apart by their time, never by a moved-from function being empty: libc++ keeps
        // a small functor in the source of a move.
        for (auto& t : timers)
            t.remaining -= dt;
        // Due means at or below zero, so a delay of 0 fires even when dt is 0. The stable
        // partition keeps the order of scheduling, not of due times: with delays of 0.5 and then
        // 0.2 and a dt of 1, the 0.5 one runs first. An ad's opening event therefore comes before
        // its closing event even if both fall in one pump.
        auto firstDue = std::stable_partition(timers.begin(), timers.end(),
                                              [](const Timer& t) { return t.remaining > 0; });
        std::vector<std::function<void()>> due;
        for (auto it = firstDue; it != timers.end(); ++it)
            if (it->fn) due.push_back(std::move(it->fn));
        timers.erase(firstDue, timers.end());
        for (auto& fn : due)
            Guarded("test ad network", fn);
    }

    float LoadDelay() const { return settings.mode == TestAdMode::Slow ? 3.f : settings.loadDelay; }

    // Why a load fails now, or empty when it fills.
    std::string LoadFailure() const {
        // Asked when the load is answered, not when it is requested, so a connection lost during
        // the delay fails the load. Being offline wins over the no-fill mode; the fail-show and
        // slow modes do fill.
        if (!Application::IsNetworkReachable()) return "Network unreachable";
        if (settings.mode == TestAdMode::NoFill) return "No fill";
        return "";
    }

    void OverlayOpened() {
        // Input is blocked by the first overlay and released by the last. With an interstitial and
        // a video both open the count is 2, and closing one leaves the game blocked. Each opening
        // must be matched by exactly one closing.
        if (openOverlays++ == 0) Input::SetBlockedForGame(true);
    }
    void OverlayClosed() {
        if (--openOverlays <= 0) {
            openOverlays = 0;
            Input::SetBlockedForGame(false);
        }
    }
};

namespace {

using StatePtr = std::shared_ptr<TestAdNetwork::State>;

// Every overlay is a canvas of its own in the persistent scene, above the game's canvases.
constexpr int kBannerOrder = 30000;
// Above the banner's order, so a full-screen ad covers the banner too.
constexpr int kFullScreenOrder = 31000;
const Color kInk{0.36f, 0.18f, 0.33f, 1};

// Equal anchors give a box of `size` around that point. Anchors from (0, 0) to (1, 1) with a size
// of zero stretch it over the whole parent, as the backdrop does.
RectTransform* Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size) {
    RectTransform* rt = go->AddComponent<RectTransform>();
    rt->Set(anchorMin, anchorMax, {0.5f, 0.5f}, pos, size);
    return rt;
}

GameObject* OverlayCanvas(const std::string& name, int order) {
    GameObject* root = Engine::Get().PersistentScene().CreateGameObject(name);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = order;
    return root;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 pos, Vector2 size,
            int fontSize, Color colour = kInk) {
    GameObject* go = GameObject::Create(name, parent->transform());
    Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    Text* t = go->AddComponent<Text>();
    t->text = text;
    t->translate = false; // the ad's own text, as a network shows it, not the game's
    t->fontSize = fontSize;
    t->color = colour;
    t->alignment = TextAnchor::MiddleCenter;
    t->fontStyle = FontStyle::Bold;
    // Text lets presses through to what lies under it, so a label can't take a tap meant for a
    // control.
    t->raycastTarget = false;
    return t;
}

// A full-screen test ad: dark backdrop that swallows presses, a panel with its title and a
// close control named AdCloseButton.
GameObject* FullScreenAd(const std::string& name, const std::string& title, std::function<void()> onClose,
                         Text** detail) {
    GameObject* root = OverlayCanvas(name, kFullScreenOrder);
    GameObject* back = GameObject::Create("AdBackdrop", root->transform());
    Place(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Opaque, as a network's full-screen ad is: the game is not drawn under it at all.
    back->AddComponent<Image>()->color = {0.16f, 0.1f, 0.2f, 1};

    GameObject* panel = GameObject::Create("AdPanel", root->transform());
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 700});
    Image* panelImage = panel->AddComponent<Image>();
    panelImage->sprite = Assets::Sprite("art/ui/popup_panel.svg");
    Label(panel, "AdTag", "TEST AD", {0, 258}, {500, 80}, 52);
    Label(panel, "AdTitle", title, {0, 90}, {900, 110}, 64);
    *detail = Label(panel, "AdDetail", "", {0, -80}, {900, 100}, 46);

    GameObject* close = GameObject::Create("AdCloseButton", panel->transform());
    // Anchored to the panel's top right corner with its centre 40 units inside. Being 130 wide,
    // the button sticks out 25 units past both edges.
    Place(close, {1, 1}, {1, 1}, {-40, -40}, {130, 130});
    Image* closeImage = close->AddComponent<Image>();
    closeImage->sprite = Assets::Sprite("art/ui/btn_close.svg");
    Button* b = close->AddComponent<Button>();
    b->targetGraphic = closeImage;
    b->onClick.AddListener(std::move(onClose));
    return root;
}

// Life token: callbacks scheduled by an ad hold it weakly and do nothing once the ad is gone.
struct Alive {};

// Answers a load after the network's delay: filled (then `onFilled`, then the loaded event)
// or failed with the reason.
template <class Ad>
void AnswerLoad(const StatePtr& state, const std::shared_ptr<Alive>& alive, Ad* ad, bool* loaded,
                std::function<void()> onFilled = {}) {
    std::weak_ptr<Alive> weak = alive;
    // The ad holds the state, so while the ad lives the state does (no owning capture: a
    // pending timer must not keep its own network alive).
    TestAdNetwork::State* network = state.get();
    // The token is tested first because `ad` and `loaded` both point into the ad and mean nothing
    // once it is gone. `loaded` is set before the callback and the event, so a listener can show
    // the ad straight from onAdLoaded. A failure leaves `loaded` as it was.
    state->After(state->LoadDelay(), [network, weak, ad, loaded, onFilled] {
        if (weak.expired()) return;
        std::string failure = network->LoadFailure();
        if (!failure.empty()) {
            ad->onAdFailedToLoad.Emit(failure);
            return;
        }
        *loaded = true;
        if (onFilled) onFilled();
        ad->onAdLoaded.Emit();
    });
}

// `hidden` records what the game asked for and `loaded` whether there is something to show; the
// strip needs both to agree. Show before the load finishes only clears `hidden`, and the strip
// appears when the load fills. After Hide, a load still completes, but silently, until the next
// Show.
class TestBanner : public BannerAd {
  public:
    TestBanner(StatePtr s, std::string id) : state(std::move(s)), unit(std::move(id)) {}
    ~TestBanner() override { RemoveStrip(); }

    void Load(const AdRequest&) override {
        // As with real networks, a loaded banner shows itself unless it was hidden.
        AnswerLoad(state, alive, this, &loaded, [this] {
            if (!hidden) MakeStrip();
        });
    }
    void Show() override {
        hidden = false;
        if (loaded) MakeStrip();
    }
    void Hide() override {
        hidden = true;
        RemoveStrip();
    }
    void Destroy() override {
        loaded = false;
        RemoveStrip();
    }
    const std::string& UnitId() const override { return unit; }

  private:
    // Calling it again with a strip in place reuses that strip, so repeated Show calls never stack
    // a second one.
    void MakeStrip() {
        if (strip) {
            strip->SetActive(true);
            return;
        }
        GameObject* root = OverlayCanvas("TestAdBanner", kBannerOrder);
        GameObject* bar = GameObject::Create("AdBannerStrip", root->transform());
        // The standard banner: a phone-width strip centred at the top, clear of corner buttons.
        RectTransform* rt = bar->AddComponent<RectTransform>();
        // Anchor and pivot are both the top centre, so the strip hangs down from the edge of the
        // screen whatever its height.
        rt->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {760, 96});
        bar->AddComponent<Image>()->color = {1, 0.97f, 0.86f, 0.97f};
        Text* t = Label(bar, "AdBannerText", "TEST AD  \xC2\xB7  Petal Salon banner", {0, 0}, {740, 80}, 36);
        // Replaces the centred box Label gave the text with one that fills the bar.
        t->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        strip = root;
    }
    void RemoveStrip() {
        // The engine:: prefix is needed: inside this class a bare Destroy would name the member
        // function.
        if (strip) engine::Destroy(strip.Get());
        strip.Reset();
    }

    StatePtr state;
    std::string unit;
    std::shared_ptr<Alive> alive = std::make_shared<Alive>();
    bool loaded = false;
    bool hidden = false;
    Ref<GameObject> strip;
};

class TestInterstitial : public InterstitialAd {
  public:
    TestInterstitial(StatePtr s, std::string id) : state(std::move(s)), unit(std::move(id)) {}
    ~TestInterstitial() override { Close(false); }

    void Load(const AdRequest&) override { AnswerLoad(state, alive, this, &loaded); }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        // Showing too early, or twice, is ignored without an event; the rewarded ad reports a
        // missing load instead.
        if (!loaded || overlay) return;
        // One load pays for one show, even a show that is about to fail, so the next needs a new
        // Load.
        loaded = false;
        std::weak_ptr<Alive> weak = alive;
        if (state->settings.mode == TestAdMode::FailShow) {
            state->After(0, [this, weak] {
                if (!weak.expired()) onAdFailedToShow.Emit("the test network was told to fail showing");
            });
            return;
        }
        Text* detail = nullptr;
        overlay = FullScreenAd(
            "TestAdInterstitial", "Interstitial",
            [this, weak] {
                if (!weak.expired()) Close(true);
            },
            &detail);
        detail->text = "Tap the cross to go back to the game";
        state->OverlayOpened();
        state->After(0, [this, weak] {
            if (!weak.expired()) onAdOpening.Emit();
        });
        // A setting of 0 or less leaves the closing to the player. If the cross was tapped first,
        // Close finds no overlay and returns.
        if (state->settings.autoCloseSeconds > 0)
            state->After(state->settings.autoCloseSeconds, [this, weak] {
                if (!weak.expired()) Close(true);
            });
    }
    void Destroy() override { Close(false); }
    const std::string& UnitId() const override { return unit; }

  private:
    // The overlay check makes repeated closing harmless to the count: OverlayClosed runs once for
    // each overlay opened. `notify` is false when the ad is destroyed, as its listeners should
    // hear nothing more.
    void Close(bool notify) {
        if (!overlay) return;
        engine::Destroy(overlay.Get());
        overlay.Reset();
        state->OverlayClosed();
        if (!notify) return;
        // Delivered on the next pump, as an SDK would, so the facade may replace this ad.
        std::weak_ptr<Alive> weak = alive;
        state->After(0, [this, weak] {
            if (!weak.expired()) onAdClosed.Emit();
        });
    }

    StatePtr state;
    std::string unit;
    std::shared_ptr<Alive> alive = std::make_shared<Alive>();
    bool loaded = false;
    Ref<GameObject> overlay;
};

// The video moves from loaded to open, counts down through Tick, and ends in Close. A player may
// close it at any time, but closing early forfeits the reward.
class TestRewarded : public RewardedAd {
  public:
    TestRewarded(StatePtr s, std::string id) : state(std::move(s)), unit(std::move(id)) {}
    ~TestRewarded() override { Close(false); }

    void Load(const AdRequest&) override { AnswerLoad(state, alive, this, &loaded); }
    bool IsLoaded() const override { return loaded; }
    void Show() override {
        std::weak_ptr<Alive> weak = alive;
        if (!loaded || state->settings.mode == TestAdMode::FailShow) {
            // The reason is chosen before `loaded` is cleared, since it depends on it. It is
            // copied into the timer because this local is gone by the time the event is sent.
            std::string why = loaded ? "the test network was told to fail showing" : "no video has loaded";
            loaded = false;
            state->After(0, [this, weak, why] {
                if (!weak.expired()) onAdFailedToShow.Emit(why);
            });
            return;
        }
        // Reached only if another load filled while the video was open. That load is kept for a
        // later show.
        if (overlay) return;
        loaded = false;
        earned = false;
        // An end time on the pumped clock, rather than a counter reduced at each tick, so the
        // countdown does not depend on how often Tick runs.
        endsAt = state->clock + state->settings.rewardSeconds;
        Text* detailText = nullptr;
        overlay = FullScreenAd(
            "TestAdRewarded", "Rewarded video",
            [this, weak] {
                if (!weak.expired()) Close(true);
            },
            &detailText);
        detail = detailText;
        state->OverlayOpened();
        // Called directly so the label has its text at once instead of being blank until the next
        // pump.
        Tick();
        state->After(0, [this, weak] {
            if (!weak.expired()) onAdOpening.Emit();
        });
    }
    const std::string& UnitId() const override { return unit; }

  private:
    // Counts down on real time; the reward comes only when the countdown reaches its end.
    void Tick() {
        // This is what stops an early close from paying out: Close clears the overlay, and the
        // tick still pending ends here without scheduling another.
        if (!overlay) return;
        std::weak_ptr<Alive> weak = alive;
        float remaining = endsAt - state->clock;
        // The small margin stops float rounding from holding the reward back for one more pump.
        if (remaining > 1e-4f) {
            char buf[64];
            // Adding 0.999 before cutting off the fraction shows a started second as a whole one:
            // 2.3 left reads 3, while exactly 2 reads 2.
            std::snprintf(buf, sizeof buf, "Reward in %d...", int(remaining + 0.999f));
            if (Text* d = detail.Get()) d->text = buf;
            state->After(0, [this, weak] {
                if (!weak.expired()) Tick();
            });
            return;
        }
        earned = true;
        if (Text* d = detail.Get()) d->text = "Reward earned! Close the video";
        onUserEarnedReward.Emit();
        // In headless runs the video closes itself a while after it has been watched.
        if (state->settings.autoCloseSeconds > 0)
            state->After(state->settings.autoCloseSeconds, [this, weak] {
                if (!weak.expired()) Close(true);
            });
    }

    // Clears the overlay before anything else can look at it, then lowers the count, so Tick and a
    // second Close both see the video as gone.
    void Close(bool notify) {
        if (!overlay) return;
        engine::Destroy(overlay.Get());
        overlay.Reset();
        state->OverlayClosed();
        if (!notify) return;
        std::weak_ptr<Alive> weak = alive;
        state->After(0, [this, weak] {
            if (!weak.expired()) onAdClosed.Emit();
        });
    }

    StatePtr state;
    std::string unit;
    std::shared_ptr<Alive> alive = std::make_shared<Alive>();
    bool loaded = false;
    bool earned = false;
    float endsAt = 0;
    Ref<GameObject> overlay;
    Ref<Text> detail;
};

} // namespace

TestAdNetwork::TestAdNetwork(Engine& engine, TestAdSettings settings) : state(std::make_shared<State>()) {
    state->settings = settings;
    std::weak_ptr<State> weak = state;
    // The step holds the state weakly and does nothing once the network and its ads are gone.
    // While a pump runs, the locked pointer keeps the state alive, so a callback may destroy the
    // network or the last ad.
    engine.AddStep(Engine::Step::AfterUpdate, [weak] {
        if (auto s = weak.lock()) s->Pump(Time::unscaledDeltaTime());
    });
}

TestAdNetwork::~TestAdNetwork() {
    // Lifts the block an open ad has put on the game's input. The overlay itself belongs to its ad
    // and goes when that ad is closed or destroyed.
    if (state->openOverlays > 0) Input::SetBlockedForGame(false);
}

void TestAdNetwork::SetConsent(bool personalisedAllowed) {
    state->consent = personalisedAllowed;
}
bool TestAdNetwork::consent() const {
    return state->consent;
}
bool TestAdNetwork::OverlayOpen() const {
    return state->openOverlays > 0;
}

// Safe to call repeatedly in the sense that start-up runs once. With a start delay of 1 second,
// calls at 0 and at 0.5 are both answered at 1; a call after that is answered on the next pump. No
// callback runs inside this call.
void TestAdNetwork::Initialize(std::function<void()> onComplete) {
    if (state->started) {
        state->After(0, std::move(onComplete));
        return;
    }
    state->onStarted.push_back(std::move(onComplete));
    if (state->starting) return;
    state->starting = true;
    std::weak_ptr<State> weak = state;
    state->After(state->settings.startDelay, [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->started = true;
        s->starting = false;
        // The list is taken out and `started` is already set, so a callback that calls Initialize
        // again schedules a timer and does not touch the list being walked.
        auto callbacks = std::move(s->onStarted);
        s->onStarted.clear();
        for (auto& cb : callbacks)
            if (cb) cb();
    });
}

// The requested position is not used: the strip sits at the top centre. Like the other ads it
// receives the shared state, so a mode set for the network applies to all of them.
std::unique_ptr<BannerAd> TestAdNetwork::CreateBanner(const std::string& unitId, AdPosition) {
    return std::make_unique<TestBanner>(state, unitId);
}

std::unique_ptr<InterstitialAd> TestAdNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<TestInterstitial>(state, unitId);
}

std::unique_ptr<RewardedAd> TestAdNetwork::CreateRewarded(const std::string& unitId) {
    return std::make_unique<TestRewarded>(state, unitId);
}

} // namespace platform
