// The driver-script parser on any text: it never accepts a command it cannot run, and what it
// says about a bad line can be printed safely.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/driver/DriverNumbers.h"
#include "platform/driver/DriverScript.h"

using platform::DriverNumbers;
using platform::DriverScript;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const DriverScript script = DriverScript::Parse(text, "fuzz.txt");
    int lastLine = 0;
    for (const auto& command : script.commands) {
        FUZZ_CHECK(command.line > lastLine);
        lastLine = command.line;
        FUZZ_CHECK(DriverScript::CheckCommand(command.name, command.args.size()).empty());
        FUZZ_CHECK(DriverNumbers::Check(command).empty());
        for (const std::string& word : command.args)
            FUZZ_CHECK(word.find('\n') == std::string::npos);
    }
    if (!script.error.empty()) FUZZ_CHECK(script.error.rfind("fuzz.txt:", 0) == 0);

    const std::string shown = DriverScript::Printable(script.error + text);
    for (char c : shown)
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);

    // Every number a command accepts is one the driver can step through without overflow.
    int frames = 0;
    if (DriverNumbers::Frames(text, 0, frames).empty())
        FUZZ_CHECK(frames >= 0 && frames <= DriverNumbers::kMaxFrames);
    double seconds = -1;
    if (DriverNumbers::Seconds(text, "wait", seconds).empty())
        FUZZ_CHECK(seconds >= 0 && seconds <= DriverNumbers::kMaxSeconds);
    double fraction = -1;
    if (DriverNumbers::Fraction(text, fraction).empty()) FUZZ_CHECK(fraction >= 0 && fraction <= 1);
    return 0;
}
