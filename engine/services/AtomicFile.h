#pragma once
#include <string>
#include <string_view>

namespace engine {

// Writes whole files so that a crash, a kill or a full disk at any moment leaves either the old
// file or the new one, never a mix or a stub: the bytes go to a temp file of a unique name in the
// same folder (created with O_EXCL, never through a symlink), are synced, and are renamed into
// place; then the folder is synced. Used for the stored settings, photos, screenshots and dumps.
class AtomicFile {
  public:
    enum class Outcome { Written, AlreadyThere, Failed };

    // Replaces whatever regular file (or symlink) stands at `path`. Refuses to replace a folder,
    // a device or another special file. False with the reason in `error`.
    static bool Write(const std::string& path, std::string_view bytes, std::string& error);
    // Like Write, but never replaces anything: AlreadyThere when `path` exists (also when another
    // writer put it there a moment ago), so the caller can pick another name.
    static Outcome WriteNew(const std::string& path, std::string_view bytes, std::string& error);

    // Moves the regular file `from` to `to` (in the same file system) only if nothing is at `to`:
    // AlreadyThere otherwise, and `from` stays where it is. Never replaces a file.
    static Outcome MoveNew(const std::string& from, const std::string& to, std::string& error);

    // Removes the temp files in `folder` that writers killed mid-write left behind. A temp file a
    // live writer (in this process or another one) is still filling is left alone. Returns how
    // many were removed.
    static int RemoveStaleTemps(const std::string& folder);
    // Whether a file name is one of our temp files (".<target>.<random>.tmp").
    static bool IsTempName(std::string_view name);

    // A temp file untouched for this long, and not locked, belongs to nobody.
    static constexpr int kStaleTempSeconds = 2;
};

} // namespace engine
