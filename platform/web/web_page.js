// The page's side of the game, run before the game starts (linked in with --pre-js): the
// command line from the URL, the data folder in IndexedDB, the audio unlocked by the first touch,
// a pause and mute while the tab is hidden, and the helpers the game's device services call
// (platform/web/WebAppServices.cpp). Nothing here may write to console.error: the browser test
// fails on any, and none of these is the game's fault.
(function () {
  if (typeof window === "undefined") return;
  var DATA = "/petal-data";
  var noop = function () {};

  // ?script=NAME plays a driver script from the preloaded data: a bare name is one of the game's
  // own scripts/*.txt. The page's size is the screen the script sees.
  var params = new URLSearchParams(window.location.search);
  var args = ["--data-dir", DATA];
  var script = params.get("script");
  if (script) {
    var path = script.indexOf("/") < 0 ? "/scripts/" + script : script.charAt(0) === "/" ? script : "/" + script;
    args.push("--script", path, "--dump-state", "/tmp/state.json");
  }
  Module["arguments"] = args;

  // The data folder lives in IndexedDB: read back before the game starts, and written out after
  // every change in it (a settings file replaced, a photo written), not on a timer, so a tab
  // closed right after a rewarded unlock keeps it. The store starts as soon as the game's call
  // that wrote returns (a microtask), so a write-temp-then-rename is stored whole, never halfway.
  var queued = false;
  var syncing = false;
  var again = false;
  var retried = false;
  function flush() {
    if (queued) return;
    queued = true;
    queueMicrotask(store);
  }
  function store() {
    queued = false;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    again = false;
    FS.syncfs(false, function (error) {
      syncing = false;
      // A file can vanish under a store still in flight (a later write replaced it): once more.
      if (error && !retried) again = true;
      else if (error) console.warn("Petal Salon: the data folder could not be stored:", error);
      retried = !!error;
      if (again) store();
      else window.petalStoredAt = performance.now();
    });
  }
  function inData(p) {
    return typeof p === "string" && (p === DATA || p.indexOf(DATA + "/") === 0);
  }
  Module["preRun"] = [].concat(Module["preRun"] || [], function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency("petal-data");
    FS.syncfs(true, function (error) {
      if (error) console.warn("Petal Salon: the stored data could not be read:", error);
      removeRunDependency("petal-data");
    });
    var written = {};
    var track = FS.trackingDelegate;
    track["onWriteToFile"] = function (p) {
      if (inData(p)) written[p] = true;
    };
    track["onCloseFile"] = function (p) {
      if (!written[p]) return;
      delete written[p];
      flush();
    };
    track["onMovePath"] = function (from, to) {
      if (inData(from) || inData(to)) flush();
    };
    track["onDeletePath"] = function (p) {
      if (inData(p)) flush();
    };
    track["onMakeDirectory"] = function (p) {
      if (inData(p)) flush();
    };
  });

  // Browsers keep audio silent until a gesture; the first touch (or click or key) wakes it.
  var audioUnlocked = false;
  function audioContext() {
    return Module["SDL2"] && Module["SDL2"].audioContext;
  }
  function unlockAudio() {
    audioUnlocked = true;
    var ctx = audioContext();
    if (ctx && ctx.state === "suspended" && !document.hidden) ctx.resume().catch(noop);
  }
  ["touchend", "pointerup", "mousedown", "keydown"].forEach(function (type) {
    document.addEventListener(type, unlockAudio, { capture: true, passive: true });
  });

  // The screen wake lock, where the browser has one; it is dropped whenever the tab is hidden
  // and asked for again when it comes back.
  var wakeWanted = false;
  var wakeLock = null;
  function acquireWakeLock() {
    if (!wakeWanted || wakeLock || document.hidden || !navigator.wakeLock) return;
    navigator.wakeLock
      .request("screen")
      .then(function (lock) {
        wakeLock = lock;
        lock.addEventListener("release", function () {
          wakeLock = null;
        });
      })
      .catch(noop); // not granted here (a frame, a battery saver): the screen may sleep
  }

  // Hidden: the game stands still and is silent. Shown again: it goes on where it was.
  var paused = false;
  document.addEventListener("visibilitychange", function () {
    var ctx = audioContext();
    var loop = typeof Browser !== "undefined" && Browser.mainLoop.func;
    if (document.hidden) {
      if (loop && !paused) {
        Module["pauseMainLoop"]();
        paused = true;
      }
      if (ctx) ctx.suspend().catch(noop);
    } else {
      if (paused) {
        paused = false;
        Module["resumeMainLoop"]();
      }
      if (ctx && audioUnlocked) ctx.resume().catch(noop);
      acquireWakeLock();
    }
  });

  // The moment the first frame is on screen, for the page and its tests.
  Module["postRun"] = [].concat(Module["postRun"] || [], function () {
    window.requestAnimationFrame(function () {
      window.petalFirstFrameAt = performance.now();
      if (Module["onFirstFrame"]) Module["onFirstFrame"]();
    });
  });

  Module["petalPage"] = {
    openLink: function (url) {
      var tab = window.open(url, "_blank");
      if (!tab) return false;
      tab.opener = null;
      return true;
    },
    vibrate: function (ms) {
      // Without an earlier touch the browser refuses and complains; there is nothing to feel then.
      if (!navigator.vibrate || (navigator.userActivation && !navigator.userActivation.hasBeenActive)) return false;
      return navigator.vibrate(ms);
    },
    keepAwake: function (on) {
      wakeWanted = on;
      if (on) acquireWakeLock();
      else if (wakeLock) wakeLock.release().catch(noop);
    },
    download: function (path) {
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        return false;
      }
      var name = path.split("/").pop();
      var type = /\.png$/i.test(name) ? "image/png" : /\.jpe?g$/i.test(name) ? "image/jpeg" : "application/octet-stream";
      var url = URL.createObjectURL(new Blob([bytes], { type: type }));
      var link = document.createElement("a");
      link.href = url;
      link.download = name;
      link.style.display = "none";
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () {
        URL.revokeObjectURL(url);
      }, 30000);
      window.petalLastDownload = name;
      return true;
    },
    // For tests and the console: where a finger would press an object of the game (page
    // coordinates) and its scale, or null; what its label reads; and the scene that is up.
    locate: function (path) {
      var at = Module["ccall"]("petal_locate", "string", ["string"], [path]);
      if (!at) return null;
      var xy = at.split(" ");
      var canvas = Module["canvas"];
      var box = canvas.getBoundingClientRect();
      var scale = box.width / canvas.width;
      return { x: box.left + Number(xy[0]) * scale, y: box.top + Number(xy[1]) * scale, scale: Number(xy[2]) };
    },
    scene: function () {
      return Module["ccall"]("petal_scene", "string", [], []);
    },
    // What an object's label reads, or "" (a grown-up's question, for a test to answer).
    text: function (path) {
      return Module["ccall"]("petal_text", "string", ["string"], [path]);
    },
    scriptFinished: function (name, exitCode) {
      var result = exitCode === 0 ? "passed" : "failed (exit code " + exitCode + ")";
      document.title = "Petal Salon: " + name.split("/").pop() + " " + result;
      window.petalScriptResult = { script: name, exitCode: exitCode };
      console.log("Petal Salon: driver script " + name + " " + result);
    },
  };
})();
