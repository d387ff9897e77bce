// Offline play: every file of one build is kept in a cache named after that build, and served
// from there only. A new build's worker fills its own cache and, once it takes over (when no page
// of the old build is open any more), deletes the old one: the two builds' files never mix.
var BUILD = "__PETAL_BUILD__";
var CACHE = "petal-salon-" + BUILD;
var FILES = [
  "./",
  "index.html",
  "page.css",
  "manifest.webmanifest",
  "petal-salon.js",
  "petal-salon.wasm",
  "petal-salon.data",
  "icons/icon.svg",
  "icons/icon-192.png",
  "icons/icon-512.png",
  "icons/apple-touch-icon.png",
];

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      // Checked with the server, never an older build's copy from the HTTP cache; a file the
      // page has just loaded comes back as "not modified" instead of a second download.
      return cache.addAll(
        FILES.map(function (f) {
          return new Request(f, { cache: "no-cache" });
        })
      );
    })
  );
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches
      .keys()
      .then(function (names) {
        return Promise.all(
          names
            .filter(function (n) {
              return n.indexOf("petal-salon-") === 0 && n !== CACHE;
            })
            .map(function (n) {
              return caches.delete(n);
            })
        );
      })
      .then(function () {
        return self.clients.claim();
      })
  );
});

self.addEventListener("fetch", function (event) {
  var request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  // A page opened with ?script= is still the one page.
  var key = request.mode === "navigate" ? "index.html" : request;
  event.respondWith(
    caches.open(CACHE).then(function (cache) {
      return cache.match(key, { ignoreSearch: request.mode === "navigate" }).then(function (hit) {
        return hit || fetch(request);
      });
    })
  );
});
