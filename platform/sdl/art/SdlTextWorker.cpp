/*
 * Renders lines of text and fits texts to a box before they are needed, on a job lane or, in a
 * build without threads, inside the caller's own Done and Take calls. A request puts an entry in a
 * map and a job in the queue; Turn or MakeQueued removes the job and fills the entry, and a take
 * moves the result out and erases it. A fit also renders the lines it produced, under the keys a
 * line request would use. One mutex guards the queue and both maps, while a separate lock shared
 * by all workers covers opening and closing fonts.
 */
#include "platform/sdl/art/SdlTextWorker.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/ui/TextMeasurer.h"
#include "platform/sdl/jobs/SdlInlineWork.h"

namespace platform {

// Measures with the worker's own font handles, as SdlFonts does with the main thread's.
class SdlTextWorker::Ruler : public engine::TextMeasurer {
  public:
    explicit Ruler(SdlTextWorker& w) : worker(w) {}
    float MeasureWidth(const std::string& utf8, int size, bool bold) const override {
        // The same cap of 1000 as in Make, so a line is measured at the size it is drawn. Without
        // a font the width is 0.
        TTF_Font* f = worker.Font(std::min(size, 1000), bold);
        int w = 0, h = 0;
        return f && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0 ? float(w) : 0.f;
    }
    float LineHeight(int size, bool bold) const override {
        TTF_Font* f = worker.Font(std::min(size, 1000), bold);
        return f ? float(TTF_FontLineSkip(f)) : 0.f;
    }

  private:
    SdlTextWorker& worker;
};

// The text itself, element 0 of the key, is not copied: MakeFit passes it to FitText separately.
engine::TextFitRequest SdlTextWorker::RequestOf(const FitKey& key) {
    engine::TextFitRequest r;
    r.fontSize = std::get<1>(key);
    r.minFontSize = std::get<2>(key);
    r.width = float(std::get<3>(key));
    r.height = float(std::get<4>(key));
    r.bold = std::get<5>(key);
    r.lineSpacing = std::get<6>(key);
    return r;
}

// One lock for all workers, not one each: the fonts SDL_ttf opens share a single FreeType library,
// which must not open and close faces on two threads at once.
std::mutex& SdlTextWorker::FontLock() {
    static std::mutex lock;
    return lock;
}

SdlTextWorker::SdlTextWorker(std::string regular, std::string bold, bool pictures)
    : regularPath(std::move(regular)), boldPath(std::move(bold)), makePictures(pictures) {}

SdlTextWorker::~SdlTextWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
    }
    // Closed with the mutex released, since a turn still running has to lock it again to store its
    // result. The maps and fonts are freed only after this.
    lane.Close();
    for (auto& [k, r] : results)
        if (r.output.surface) SDL_FreeSurface(r.output.surface);
    std::lock_guard<std::mutex> lock(FontLock());
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
}

void SdlTextWorker::Request(const Key& key) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (results.count(key)) return;
        // The entry goes in together with the job, so a repeated request returns above and a Take
        // finds something to wait for.
        results[key];
        Job job;
        job.line = key;
        queue.push_back(std::move(job));
    }
    Post();
}

void SdlTextWorker::RequestFit(const FitKey& key, std::uint32_t rgb) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (fits.count(key)) return;
        fits[key];
        Job job;
        job.fit = true;
        job.text = key;
        // The colour has no part in the layout; it only goes into the keys of the lines rendered
        // along with the fit.
        job.rgb = rgb;
        queue.push_back(std::move(job));
    }
    Post();
}

bool SdlTextWorker::FitDone(const FitKey& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = fits.find(key);
    if (it == fits.end()) return false;
    // No threads: the fit is made here, while this frame has room for it.
    if (!it->second.done && !SdlInlineWork::kThreads && SdlInlineWork::MayStart())
        SdlInlineWork::Timed([&] { return MakeQueued(nullptr, &key, lock); });
    return it->second.done;
}

engine::TextLayout SdlTextWorker::TakeFit(const FitKey& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = fits.find(key);
    if (it == fits.end()) return {};
    if (!it->second.done && !SdlInlineWork::kThreads) MakeQueued(nullptr, &key, lock);
    // `it` stays valid while the wait releases the mutex, because inserting into a std::map moves
    // no entries. Without threads the fit was made just above, so this does not block.
    finished.wait(lock, [&] { return it->second.done; });
    engine::TextLayout layout = std::move(it->second.layout);
    fits.erase(it);
    return layout;
}

bool SdlTextWorker::Done(const Key& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return false;
    // No threads: the line is made here, while this frame has room for it.
    if (!it->second.done && !SdlInlineWork::kThreads && SdlInlineWork::MayStart())
        SdlInlineWork::Timed([&] { return MakeQueued(&key, nullptr, lock); });
    return it->second.done;
}

SdlTextWorker::Output SdlTextWorker::Take(const Key& key) {
    std::unique_lock<std::mutex> lock(mutex);
    auto it = results.find(key);
    if (it == results.end()) return {};
    // Needed before the wait: without threads nobody else would ever make the line. Unlike Done,
    // it does not ask whether the frame has room.
    if (!it->second.done && !SdlInlineWork::kThreads) MakeQueued(&key, nullptr, lock);
    finished.wait(lock, [&] { return it->second.done; });
    Output out = std::move(it->second.output);
    results.erase(it);
    return out;
}

TTF_Font* SdlTextWorker::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts.find(key);
    // A null is remembered too, so a font that failed to open is not tried again at each use.
    if (it != fonts.end()) return it->second;
    std::lock_guard<std::mutex> lock(FontLock());
    // A font that will not open is left to the main thread, which logs it.
    return fonts[key] = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), pixelSize);
}

SdlTextWorker::Output SdlTextWorker::Make(const Key& key) {
    Output out;
    const auto& [text, pixelSize, bold, rgb] = key;
    TTF_Font* f = Font(std::min(pixelSize, 1000), bold);
    // The empty output is still stored as done by the callers, so a Take returns empty instead of
    // waiting forever.
    if (!f) return out;
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives 255, 128, 0. The casts drop the higher
    // bits.
    const SDL_Color colour{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
    out.surface = TTF_RenderUTF8_Blended(f, text.c_str(), colour);
    if (out.surface && makePictures) {
        out.image = SdlImage::FromSurface(nullptr, out.surface, true);
        out.surface = nullptr;
    }
    return out;
}

// Called and returns with `lock` held; works without it.
void SdlTextWorker::MakeFit(const FitKey& key, std::uint32_t rgb, std::unique_lock<std::mutex>& lock) {
    // Measuring is slow, so requests and checks from other threads may go on meanwhile.
    lock.unlock();
    const Ruler ruler(*this);
    engine::TextLayout layout = engine::FitText(std::get<0>(key), RequestOf(key), ruler);
    lock.lock();
    // The lines of the fit, unless they are asked for already.
    for (const std::string& line : layout.lines) {
        const Key lineKey{line, std::min(layout.fontSize, 1000), std::get<5>(key), rgb};
        if (line.empty() || results.count(lineKey)) continue;
        // Claims the line before the lock is released, so a request for it meanwhile queues no
        // second job.
        results[lineKey];
        lock.unlock();
        Output out = Make(lineKey);
        lock.lock();
        Result& r = results[lineKey];
        r.done = true;
        r.output = std::move(out);
        finished.notify_all();
    }
    // Marked done after the lines, so whoever takes the layout finds that its lines were rendered
    // here or had already been asked for.
    Fitted& f = fits[key];
    f.done = true;
    f.layout = std::move(layout);
    finished.notify_all();
}

bool SdlTextWorker::MakeQueued(const Key* line, const FitKey* text, std::unique_lock<std::mutex>& lock) {
    for (auto q = queue.begin(); q != queue.end(); ++q) {
        // Exactly one of `line` and `text` is set, and it decides which kind of job can match.
        if (text ? !(q->fit && q->text == *text) : (q->fit || q->line != *line)) continue;
        // Moved out and erased first: MakeFit releases the lock, and a request could then change
        // the queue under `q`.
        Job job = std::move(*q);
        queue.erase(q);
        if (job.fit) {
            MakeFit(job.text, job.rgb, lock);
            return true;
        }
        // Made with the lock held and nobody notified: this path runs only without threads, where
        // no one else can be waiting.
        Output out = Make(job.line);
        Result& r = results[job.line];
        r.done = true;
        r.output = std::move(out);
        return true;
    }
    return false;
}

void SdlTextWorker::Post() {
    if (SdlInlineWork::kThreads) lane.Post([this] { Turn(); });
}

void SdlTextWorker::Turn() {
    std::unique_lock<std::mutex> lock(mutex);
    // Each request posts one turn and each turn takes one job, oldest first. Once the worker is
    // stopping, a turn that has not begun does nothing.
    if (stopping || queue.empty()) return;
    Job job = std::move(queue.front());
    queue.pop_front();
    if (job.fit) {
        MakeFit(job.text, job.rgb, lock);
        return;
    }
    lock.unlock();
    Output out = Make(job.line);
    lock.lock();
    Result& r = results[job.line];
    r.done = true;
    r.output = std::move(out);
    finished.notify_all();
}

} // namespace platform
