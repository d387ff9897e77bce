/*
 * Turns requested lines of text into surfaces or pictures, on a worker thread or, without threads,
 * inside Done and Take. Request files an empty result and queues the key, Run makes it and marks
 * it done, and Take hands it over and forgets the key. One mutex guards the queue, the results and
 * the stop flag, while a separate lock shared by the process covers opening and closing fonts.
 */
#include "platform/sdl/SdlTextWorker.h"

#include <SDL_ttf.h>

#include "platform/sdl/SdlInlineWork.h"

#include <algorithm>

namespace platform {

std::mutex& SdlTextWorker::FontLock() {
    static std::mutex lock;
    return lock;
}

SdlTextWorker::SdlTextWorker(std::string regular, std::string bold, bool pictures)
    : regularPath(std::move(regular)), boldPath(std::move(bold)), makePictures(pictures) {
    // Started in the body, when every member Run touches has been constructed.
    if (SdlInlineWork::kThreads) thread = std::thread([this] { Run(); });
}

SdlTextWorker::~SdlTextWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    wake.notify_all();
    // The thread must have ended before results and fonts are freed, as it uses both without
    // expecting them to go.
    if (thread.joinable()) thread.join();
    for (auto& [k, r] : results)
        if (r.output.surface) SDL_FreeSurface(r.output.surface);
    std::lock_guard<std::mutex> lock(FontLock());
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
}

void SdlTextWorker::Request(const Key& key) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // An entry, finished or not, marks the key as asked for, so a repeat queues nothing until
        // Take has removed it.
        if (results.count(key)) return;
        results[key];
        queue.push_back(key);
    }
    wake.notify_one();
}

bool SdlTextWorker::Done(const Key& key) {
    std::lock_guard<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return false;
    // No threads: the line is made here, while this frame has room for it.
    if (!it->second.done && !SdlInlineWork::kThreads && SdlInlineWork::MayStart()) MakeInline(it);
    return it->second.done;
}

void SdlTextWorker::MakeInline(std::map<Key, Result>::iterator it) {
    // Nothing else drains the queue without threads, so the key is taken out here.
    queue.erase(std::remove(queue.begin(), queue.end(), it->first), queue.end());
    it->second.output = SdlInlineWork::Timed([&] { return Make(it->first); });
    it->second.done = true;
}

SdlTextWorker::Output SdlTextWorker::Take(const Key& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return {};
    if (!it->second.done && !SdlInlineWork::kThreads) MakeInline(it);
    // Returns at once for a line made inline. The iterator survives the wait, since inserting into
    // a map leaves others valid.
    finished.wait(lock, [&] { return it->second.done; });
    Output out = std::move(it->second.output);
    results.erase(it);
    return out;
}

TTF_Font* SdlTextWorker::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts.find(key);
    // A null handle is found here too, so a font that failed to open is not tried again.
    if (it != fonts.end()) return it->second;
    std::lock_guard<std::mutex> lock(FontLock());
    // A font that will not open is left to the main thread, which logs it.
    return fonts[key] = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), pixelSize);
}

SdlTextWorker::Output SdlTextWorker::Make(const Key& key) {
    Output out;
    const auto& [text, pixelSize, bold, rgb] = key;
    // Only the font is capped: a request for 1500 is drawn at 1000 but stays filed under 1500.
    TTF_Font* f = Font(std::min(pixelSize, 1000), bold);
    if (!f) return out;
    // For example, 0xFF8000 gives red 255, green 128, blue 0.
    const SDL_Color colour{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    out.surface = TTF_RenderUTF8_Blended(f, text.c_str(), colour);
    if (out.surface && makePictures) {
        out.image = SdlImage::FromSurface(nullptr, out.surface, true);
        out.surface = nullptr;
    }
    return out;
}

void SdlTextWorker::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || !queue.empty(); });
        if (stopping) return;
        Key key = std::move(queue.front());
        queue.pop_front();
        // Rendering runs unlocked, so Request and Done need not wait for it.
        lock.unlock();
        Output out = Make(key);
        lock.lock();
        Result& r = results[key];
        r.done = true;
        r.output = std::move(out);
        // Wakes all waiters, as each may be waiting for a different key.
        finished.notify_all();
    }
}

} // namespace platform
