#pragma once

namespace engine {

// A link takes the player out of the game, so it needs someone's say-so: Application::OpenURL
// opens links only while a LinkPermit is alive. The game holds one just for the moment an action
// that a grown-up has confirmed runs; any other call is refused, so a forgotten check fails
// closed instead of opening the link.
class LinkPermit {
  public:
    LinkPermit() { ++held; }
    ~LinkPermit() { --held; }
    LinkPermit(const LinkPermit&) = delete;
    LinkPermit& operator=(const LinkPermit&) = delete;

    static bool Granted() { return held > 0; }

  private:
    static inline int held = 0;
};

} // namespace engine
