// The game under node (petal-salon-node, for the driver scripts in CTest), run before it starts.
// Node has no navigator, and SDL asks navigator.languages for the player's languages: it is given
// the host's locale the way SDL reads it natively on Linux (LANG, then the LANGUAGE list, without
// encoding or modifier, "C" left out), so a script sees the same languages under node as natively.
if (typeof navigator === "undefined" && typeof process !== "undefined") {
  var petalLanguages = [];
  [process.env.LANG || "", process.env.LANGUAGE || ""]
    .join(":")
    .split(":")
    .forEach(function (entry) {
      var name = entry.split(".")[0].split("@")[0];
      if (name && name !== "C") petalLanguages.push(name);
    });
  globalThis.navigator = { languages: petalLanguages };
}
