#pragma once

#include <string>

namespace engine {

// Text written as a JSON string: quotes, backslashes and control bytes escaped, the rest (UTF-8
// included) as it is. The state dump, the frame profile and the analytics file all write with it.
class JsonText {
  public:
    static std::string Quoted(const std::string& text);
};

} // namespace engine
