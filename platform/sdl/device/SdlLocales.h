#pragma once
#include <string>
#include <vector>

namespace platform {

// The device's preferred languages, best first, as tags such as "de-AT" or "pt" (SDL's
// preferred-locales call: the system settings on phones and desktops; in a browser build
// SDL reads navigator.languages, and a build that wants another source replaces this one).
// Empty when the device says nothing.
std::vector<std::string> PreferredLocales();

} // namespace platform
