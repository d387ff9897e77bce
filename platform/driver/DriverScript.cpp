/*
 * Turns script text into a list of commands, or into one error that names the file and line. Load
 * reads the file and hands it to Parse, which splits each line with Tokenize, checks the name and
 * argument count, then the numbers, and stops at the first fault. Callers must look at `error`
 * before using `commands`, because the commands ahead of the bad line stay in the list.
 */
#include "platform/driver/DriverScript.h"

#include <sstream>

#include "engine/services/SmallFile.h"
#include "platform/driver/DriverNumbers.h"

namespace platform {
namespace {
// Both bounds are inclusive.
struct Arity {
    const char* name;
    std::size_t min, max;
};
// ScriptDriver::Execute reads a[0] and a[1] without testing the size, so a minimum here must cover
// the arguments its branch reads unconditionally. A new command needs a row here and a branch
// there.
constexpr Arity kCommands[] = {
    {"wait", 1, 1},        {"wait-frames", 1, 1},  {"wait-until", 1, 2},    {"wait-scene", 1, 2},
    {"tap", 1, 1},         {"tap-at", 2, 2},       {"press", 1, 1},         {"press-at", 2, 2},
    {"move", 1, 2},        {"move-at", 2, 3},      {"release", 0, 0},       {"drag", 2, 3},
    {"screenshot", 1, 1},  {"expect-scene", 1, 1}, {"expect-active", 2, 2}, {"expect-log", 1, 1},
    {"expect-text", 2, 2}, {"quit", 0, 0},
};
} // namespace

// A quote opens a quoted word just at the start of a word; further in it is an ordinary character.
// So tap "Play Button" # go gives two words, tap and Play Button, while a"b c" gives a"b and c".
bool DriverScript::Tokenize(const std::string& line, std::vector<std::string>& words, std::string& reason) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                reason = "unterminated quote";
                return false;
            }
            // The quotes are dropped, and a pair with nothing between them still yields an empty
            // word. Text right after the closing quote starts a new word, even without a space.
            word = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

// The plural follows the maximum: "wait takes 1 argument, got 2", but "drag takes 2 to 3
// arguments, got 1".
std::string DriverScript::CheckCommand(const std::string& name, std::size_t argCount) {
    for (const Arity& a : kCommands) {
        if (name != a.name) continue;
        if (argCount >= a.min && argCount <= a.max) return {};
        std::string want =
            a.min == a.max ? std::to_string(a.min) : std::to_string(a.min) + " to " + std::to_string(a.max);
        return name + " takes " + want + " argument" + (a.max == 1 ? "" : "s") + ", got " +
               std::to_string(argCount);
    }
    return "unknown command \"" + name + "\"";
}

DriverScript DriverScript::Parse(const std::string& text, const std::string& fileName) {
    DriverScript script;
    script.fileName = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        std::vector<std::string> words;
        std::string reason;
        if (!Tokenize(line, words, reason)) {
            script.error = fileName + ":" + std::to_string(number) + ": " + reason;
            return script;
        }
        if (words.empty()) continue;
        DriverCommand cmd{words[0], std::vector<std::string>(words.begin() + 1, words.end()), number};
        reason = CheckCommand(cmd.name, cmd.args.size());
        if (!reason.empty()) {
            script.error = fileName + ":" + std::to_string(number) + ": " + reason;
            return script;
        }
        reason = DriverNumbers::Check(cmd);
        if (!reason.empty()) {
            script.error = fileName + ":" + std::to_string(number) + ": " + cmd.name + ": " + reason;
            return script;
        }
        script.commands.push_back(std::move(cmd));
    }
    return script;
}

DriverScript DriverScript::Load(const std::string& path) {
    std::string text, reason;
    // A failed read has no line to point at, so this error carries the path alone.
    if (!engine::SmallFile::Read(path, kMaxScriptBytes, text, reason)) {
        DriverScript s;
        s.fileName = path;
        s.error = path + ": cannot read the script: " + reason;
        return s;
    }
    return Parse(text, path);
}

std::string DriverScript::Printable(const std::string& text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the < 0x20
        // test; the unsigned copy keeps them out of it.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            // High half first, then low: an escape byte, 0x1B, becomes \x1b.
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace platform
