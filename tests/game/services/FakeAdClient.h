/*
 * Stands in for the ad service without any network or timing of its own. Creating an ad, loading
 * it or starting the service only records the call; the test then decides what happens by setting
 * an ad's loaded flag, emitting its events or calling CompleteInit. The ads write their requests
 * into the one log held by the client, and the client keeps a pointer to the newest ad of each
 * kind so that a test can reach it.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/ads/AdClient.h"
#include "engine/time/Time.h"

// An ad client whose every step the test drives by hand.
struct FakeAdClient : engine::AdClient {
    // The names and times are appended together, so one index fits both lists. Requests are added
    // by Load, not by creation, and need not line up with them.
    struct Log {
        std::vector<std::string> created; // "banner:ID", "interstitial:ID", "rewarded:ID"
        std::vector<float> createdAt;     // Time::realtimeSinceStartup() of each, in the same order
        std::vector<engine::AdRequest> requests;
    };
    // Load leaves the loaded flag alone, so an ad stays unloaded until the test sets it. Show
    // counts the call whether or not the ad is loaded, which lets a test catch a show that should
    // not have happened.
    struct FakeInterstitial : engine::InterstitialAd {
        std::string id;
        // Points into the client that made the ad, so the client must stay in place for as long as
        // Load may be called.
        Log* log;
        bool loaded = false;
        int shows = 0;
        void Load(const engine::AdRequest& r) override { log->requests.push_back(r); }
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }
        void Destroy() override {}
        const std::string& UnitId() const override { return id; }
    };
    struct FakeRewarded : engine::RewardedAd {
        std::string id;
        Log* log;
        bool loaded = false;
        int shows = 0;
        void Load(const engine::AdRequest& r) override { log->requests.push_back(r); }
        bool IsLoaded() const override { return loaded; }
        void Show() override { ++shows; }
        const std::string& UnitId() const override { return id; }
    };
    struct FakeBanner : engine::BannerAd {
        std::string id;
        Log* log;
        int shows = 0, hides = 0;
        void Load(const engine::AdRequest& r) override { log->requests.push_back(r); }
        void Show() override { ++shows; }
        void Hide() override { ++hides; }
        void Destroy() override {}
        const std::string& UnitId() const override { return id; }
    };

    Log log;
    std::function<void()> pendingInit;
    int initCalls = 0;
    int consentCalls = 0;
    bool lastConsent = true;
    // Not owned: the ad belongs to whoever called the Create method. Each pointer is replaced by
    // the next ad of its kind and is valid only while the owner keeps the ad.
    FakeInterstitial* lastInterstitial = nullptr;
    FakeRewarded* lastRewarded = nullptr;
    FakeBanner* lastBanner = nullptr;

    void SetConsent(bool c) override {
        ++consentCalls;
        lastConsent = c;
    }
    void Initialize(std::function<void()> done) override {
        ++initCalls;
        // One slot only: a second call before CompleteInit replaces the first callback.
        pendingInit = std::move(done);
    }
    void CompleteInit() {
        // Emptied before the callback runs, so a callback that calls Initialize again does not
        // lose its new entry, and a second CompleteInit does nothing.
        auto f = std::move(pendingInit);
        pendingInit = nullptr;
        if (f) f();
    }
    std::unique_ptr<engine::BannerAd> CreateBanner(const std::string& id, engine::AdPosition) override {
        auto b = std::make_unique<FakeBanner>();
        b->id = id;
        b->log = &log;
        // Taken before the return hands over ownership; the object itself does not move, so the
        // pointer stays good.
        lastBanner = b.get();
        log.created.push_back("banner:" + id);
        log.createdAt.push_back(engine::Time::realtimeSinceStartup());
        return b;
    }
    std::unique_ptr<engine::InterstitialAd> CreateInterstitial(const std::string& id) override {
        auto i = std::make_unique<FakeInterstitial>();
        i->id = id;
        i->log = &log;
        lastInterstitial = i.get();
        log.created.push_back("interstitial:" + id);
        log.createdAt.push_back(engine::Time::realtimeSinceStartup());
        return i;
    }
    std::unique_ptr<engine::RewardedAd> CreateRewarded(const std::string& id) override {
        auto r = std::make_unique<FakeRewarded>();
        r->id = id;
        r->log = &log;
        lastRewarded = r.get();
        log.created.push_back("rewarded:" + id);
        log.createdAt.push_back(engine::Time::realtimeSinceStartup());
        return r;
    }
    void SetPauseAppWhileInBackground(bool) override {}

    // When each ad whose entry starts with `prefix` was made.
    std::vector<float> CreatedAt(const std::string& prefix) const {
        std::vector<float> out;
        for (std::size_t i = 0; i < log.created.size(); ++i)
            if (log.created[i].rfind(prefix, 0) == 0) out.push_back(log.createdAt[i]);
        return out;
    }
    std::vector<std::string> Created(const std::string& prefix) const {
        std::vector<std::string> out;
        // Returns the ids without the prefix, in order of creation: "interstitial:i0" asked for
        // with "interstitial:" gives "i0".
        for (auto& c : log.created)
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
        return out;
    }
};
