/*
 * Builds a JSON text snapshot of the running program and writes it to a file. Callers first
 * register getters, which are stored and not run; ToJson then calls them in order of registration,
 * after the built-in entries, so the values are those of the moment of the dump. Single values
 * pass through ToJsonValue, while whole objects are spliced in as text. WriteFile builds the text
 * afresh on each call.
 */
#include "platform/driver/StateDump.h"

#include <cmath>
#include <cstdio>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/object/Guarded.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AtomicFile.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"

namespace platform {
using namespace engine;

namespace {
// The list is what remains once the other four alternatives are ruled out, so a type added to
// StateValue needs its own branch here, or the last std::get throws.
std::string ToJsonValue(const StateValue& v) {
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto i = std::get_if<long long>(&v)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) {
        // JSON has no spelling for NaN or infinity.
        if (!std::isfinite(*d)) return "null";
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", *d);
        return buf;
    }
    if (auto s = std::get_if<std::string>(&v)) return JsonText::Quoted(*s);
    std::string out = "[";
    const auto& list = std::get<std::vector<std::string>>(v);
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i ? ", " : "") + JsonText::Quoted(list[i]);
    return out + "]";
}
} // namespace

void StateDump::AddField(const std::string& name, Getter getter) {
    for (auto& f : fields)
        if (f.first == name) {
            // Replacing in place keeps the field's original position in the output.
            f.second = std::move(getter);
            return;
        }
    fields.emplace_back(name, std::move(getter));
}

void StateDump::AddMembers(const std::string& what, std::function<std::string()> objectJson) {
    members.emplace_back(what, std::move(objectJson));
}

std::string StateDump::ToJson() const {
    std::string out = "{\n";
    Engine* e = Engine::Current();
    out += "  \"activeScene\": " + JsonText::Quoted(e ? e->ActiveSceneName() : std::string()) + ",\n";
    out += "  \"language\": " + JsonText::Quoted(Localization::Language()) + ",\n";
    out += "  \"frameCount\": " + std::to_string(Time::frameCount()) + ",\n";
    out += "  \"settings\": {";
    auto keys = StoredSettings::Keys();
    for (std::size_t i = 0; i < keys.size(); ++i)
        out += (i ? ", " : "") + JsonText::Quoted(keys[i]) + ": " +
               std::to_string(StoredSettings::GetInt(keys[i]));
    out += "}";
    for (const auto& field : fields) {
        const Getter& getter = field.second;
        // A getter that throws (state torn down, a bad index) must not lose the rest of the dump.
        std::string value = "null";
        // The assignment comes last, so a throw in the getter or the conversion leaves "null" in
        // place.
        Guarded("state dump field", [&] { value = ToJsonValue(getter()); });
        out += ",\n  " + JsonText::Quoted(field.first) + ": " + value;
    }
    for (const auto& member : members) {
        const std::string& what = member.first;
        const auto& getter = member.second;
        std::string text;
        Guarded("state dump members", [&] { text = getter(); });
        // Cuts between the outermost braces: {"a": 1} gives "a": 1. A getter that threw leaves the
        // text empty, which ends in the error below.
        std::size_t open = text.find('{'), close = text.rfind('}');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            Log::Error("state dump: " + what + " is not a JSON object; left out");
            continue;
        }
        std::string inner = text.substr(open + 1, close - open - 1);
        // An empty object adds nothing, since its separator alone would leave a stray comma.
        if (inner.find_first_not_of(" \t\r\n") != std::string::npos) out += ",\n  " + inner;
    }
    return out + "\n}\n";
}

bool StateDump::WriteFile(const std::string& path) const {
    std::string error;
    if (!engine::AtomicFile::Write(path, ToJson(), error)) {
        Log::Error("cannot write the state dump to " + path + ": " + error);
        return false;
    }
    return true;
}

} // namespace platform
