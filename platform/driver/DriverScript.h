#pragma once
#include <string>
#include <vector>

namespace platform {

struct DriverCommand {
    std::string name;
    std::vector<std::string> args;
    int line = 0;
};

// A driver script: one command a line, `#` starts a comment outside quotes, an argument with
// spaces is written in double quotes. Parsing checks every command's name, argument count and
// numbers, so a typo on line 40 fails before line 1 runs.
struct DriverScript {
    // A script is typed by hand; anything larger is not one.
    static constexpr std::size_t kMaxScriptBytes = 1024 * 1024;

    std::string fileName;
    std::vector<DriverCommand> commands;
    std::string error; // "file:line: reason", empty when the script is good

    static DriverScript Parse(const std::string& text, const std::string& fileName);
    // Only a regular file up to kMaxScriptBytes; anything else is an error saying why.
    static DriverScript Load(const std::string& path);
    // Splits one line into words; false with a reason for an unterminated quote.
    static bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& reason);
    // Empty when the command exists and takes that many arguments.
    static std::string CheckCommand(const std::string& name, std::size_t argCount);
    // Control bytes (escape codes, newlines) as \xHH, so echoing script text cannot drive the
    // terminal or forge log lines. Everything else, UTF-8 included, stays as it is.
    static std::string Printable(const std::string& text);
};

} // namespace platform
