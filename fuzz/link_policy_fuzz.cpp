// The link policy on any text: an allowed link is always plain web or store text, and the log
// form of any text is always printable.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Log.h"
#include "engine/services/LinkPolicy.h"

using engine::LinkPolicy;

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return Lower(text).rfind(prefix, 0) == 0;
}

void CheckAllowed(const std::string& url) {
    if (!LinkPolicy::IsAllowedLink(url)) return;
    FUZZ_CHECK(url.size() <= LinkPolicy::kMaxLinkBytes);
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(u > 0x20 && u < 0x7F);
        FUZZ_CHECK(std::strchr("\"'<>\\^`{|}!$();* ", c) == nullptr);
    }
    FUZZ_CHECK(StartsWith(url, "http://") || StartsWith(url, "https://") ||
               StartsWith(url, LinkPolicy::StoreScheme()));
    for (const char* unsafe : {"javascript:", "file:", "data:", "intent:"})
        FUZZ_CHECK(!StartsWith(url, unsafe) || StartsWith(LinkPolicy::StoreScheme(), unsafe));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckAllowed(text);

    const std::string shown = LinkPolicy::ForLog(text);
    for (char c : shown)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F);
    FUZZ_CHECK(shown.size() <= 200 * 4 + 3);

    // A store scheme from the input: taken only in a safe form, and links are judged by it.
    const std::size_t cut = text.find('\n');
    const std::string scheme = text.substr(0, cut);
    if (LinkPolicy::SetStoreScheme(scheme)) {
        const std::string& taken = LinkPolicy::StoreScheme();
        FUZZ_CHECK(taken.back() == ':' ||
                   (taken.size() > 3 && taken.compare(taken.size() - 3, 3, "://") == 0));
        for (const char* unsafe : {"javascript:", "vbscript:", "data:", "file:", "blob:", "about:"})
            FUZZ_CHECK(taken.rfind(unsafe, 0) != 0);
        if (cut != std::string::npos) CheckAllowed(text.substr(cut + 1));
    }
    LinkPolicy::SetStoreScheme(LinkPolicy::kDefaultStoreScheme);
    return 0;
}
