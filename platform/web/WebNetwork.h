#pragma once

namespace platform {

// Reachability as the browser sees it (navigator.onLine); under node, whether the host has a
// non-loopback interface, as the native build asks the system.
bool WebNetworkReachable();

} // namespace platform
