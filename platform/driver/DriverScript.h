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
// spaces is written in double quotes. Parsing checks every command's name and argument count,
// so a typo on line 40 fails before line 1 runs.
struct DriverScript {
    std::string fileName;
    std::vector<DriverCommand> commands;
    std::string error; // "file:line: reason", empty when the script is good

    static DriverScript Parse(const std::string& text, const std::string& fileName);
    static DriverScript Load(const std::string& path);
    // Splits one line into words; false with a reason for an unterminated quote.
    static bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& reason);
    // Empty when the command exists and takes that many arguments.
    static std::string CheckCommand(const std::string& name, std::size_t argCount);
};

} // namespace platform
