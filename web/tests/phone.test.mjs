// The browser build on a phone: Debian's Chromium driven by Playwright, a landscape phone page
// at pixel ratio 2 with touch, the site served from 127.0.0.1. It plays the way a child would
// start: consent, Play, a girl, the spa, a tool dragged onto the face; then a reload keeps the
// consent answer, the phone turns upright and back, and with the network gone the page comes
// back from the service worker, a rewarded unlock outlives a reload, and a photo, kept from the
// album once a grown-up says yes, is downloaded.
// Any console error or page error fails it.
// Run: node --test phone.test.mjs   (PETAL_WEB_SITE names the site, build/web/site by default)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openPhone, PHONE } from "./phone.mjs";

let phone, page, scene, locate, pause, tap, waitFor, waitScene, firstFrame, drag, storedSettings;

before(async () => {
  phone = await openPhone();
  ({ page, scene, locate, pause, tap, waitFor, waitScene, firstFrame, drag, storedSettings } = phone);
});

after(async () => {
  await phone?.close();
});

function noProblems() {
  assert.deepEqual(phone.problems, [], "the page logged errors");
}


// --- the road ---------------------------------------------------------------------------------

test("first load: one canvas at the device's pixel ratio, then consent, Play, a girl and the spa", async () => {
  await page.goto(phone.base);
  const first = await firstFrame();
  console.log(`  first frame ${first.toFixed(0)} ms after navigation`);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { w: c.width, h: c.height, css: c.clientWidth, scroll: document.scrollingElement.scrollHeight };
  });
  assert.equal(canvas.w, PHONE.width * 2);
  assert.equal(canvas.h, PHONE.height * 2);
  assert.equal(canvas.css, PHONE.width);
  assert.equal(canvas.scroll, PHONE.height, "nothing to scroll");
  assert.equal(await page.locator("#loading").evaluate((e) => e.classList.contains("gone")), true);

  await waitScene("1. Main Menu Scene");
  await tap("ConsentAcceptButton");
  await pause(3.5);
  assert.equal(await locate("ExitButton"), null, "a page cannot quit: no exit button");
  await tap("PlayButton");
  await waitScene("5.Women Color");
  await pause(1.5);
  await tap("Girl2");
  await waitScene("2. Women Selection Scene");
  await pause(1.5);
  await tap("Activity2");
  await waitScene("3. Spa Scene");
  await pause(2);
  await tap("PopUpCloseButton");
  await pause(1.2);
  assert.equal(await locate("PopUp"), null, "the instruction pop-up closed");
  noProblems();
});

test("a tool dragged onto the face does its work", async () => {
  assert.ok(await locate("Pimple1"), "a pimple to remove");
  const tool = await waitFor("pimpleRemover/RemoverLoop");
  const pimple = await waitFor("Pimple1");
  await drag(tool, pimple);
  await pause(1.7);
  const gone = await locate("Pimple1");
  assert.ok(!gone || gone.scale === 0, "the remover squeezed the pimple away");
  assert.ok((await locate("Pimple2")).scale > 0, "the other pimples are still there");
  noProblems();
});

test("a reload keeps the consent answer: it is stored in IndexedDB as it is given", async () => {
  assert.match(await storedSettings(), /ConsentSet/);
  await page.reload();
  await firstFrame();
  await waitScene("1. Main Menu Scene");
  await pause(2);
  assert.equal(await locate("ConsentAcceptButton"), null, "consent is not asked again");
  assert.match(await storedSettings(), /ConsentSet/);
  assert.ok(await waitFor("PlayButton"));
  noProblems();
});

test("upright the page shows only the turn card; turned back the game fills the screen again", async () => {
  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await pause(0.5);
  const upright = await page.evaluate(() => ({
    turn: getComputedStyle(document.getElementById("turn")).display,
    canvas: getComputedStyle(document.getElementById("canvas")).visibility,
  }));
  assert.deepEqual(upright, { turn: "flex", canvas: "hidden" });
  await page.screenshot({ path: join(tmpdir(), "petal-web-portrait.png") });

  await page.setViewportSize(PHONE);
  await pause(1);
  const back = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { turn: getComputedStyle(document.getElementById("turn")).display, w: c.width, h: c.height };
  });
  assert.deepEqual(back, { turn: "none", w: PHONE.width * 2, h: PHONE.height * 2 });
  await tap("PlayButton");
  await waitScene("5.Women Color");
  await page.screenshot({ path: join(tmpdir(), "petal-web-landscape.png") });
  noProblems();
});

test("a hidden tab stands still and is silent; shown again it goes on", async () => {
  // The browser's own hiding cannot be driven headless: the page is told as a browser tells it.
  const setHidden = (hidden) =>
    page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  const frame = () => page.evaluate(() => Browser.mainLoop.currentFrameNumber);
  const audio = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  await setHidden(true);
  await pause(0.3);
  const hiddenAt = await frame();
  await pause(1);
  assert.equal(await frame(), hiddenAt, "no frame while hidden");
  assert.notEqual(await audio(), "running");
  await setHidden(false);
  await pause(1);
  assert.ok((await frame()) > hiddenAt + 20, "frames again once shown");
  assert.equal(await audio(), "running", "the sound is back (it was unlocked by the first touch)");
  noProblems();
});

test("offline, the page comes back from the service worker and plays", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 10000 });
  await phone.context.setOffline(true);
  try {
    await page.reload();
    await firstFrame();
    assert.equal(await page.evaluate(() => navigator.onLine), false);
    await waitScene("1. Main Menu Scene");
    await pause(3.5);
    await tap("PlayButton");
    await waitScene("5.Women Color");
  } finally {
    await phone.context.setOffline(false);
  }
  noProblems();
});

test("a rewarded unlock survives a reload straight after it", async () => {
  await page.goto(phone.base);
  await firstFrame();
  await waitScene("1. Main Menu Scene");
  await pause(3.5);
  await tap("PlayButton");
  await waitScene("5.Women Color");
  await pause(1.5);
  await tap("Girl2");
  await waitScene("2. Women Selection Scene");
  await pause(1.5);
  await tap("VideoAdButton0");
  await tap("VideoYesButton");
  await pause(3.6); // the video's countdown
  await tap("AdCloseButton");
  await page.waitForFunction(() => !Module.petalPage.locate("VideoAdButton0"), null, { timeout: 5000 });
  await page.reload(); // at once: the store began as the unlock was written

  await firstFrame();
  await waitScene("1. Main Menu Scene");
  assert.match(await storedSettings(), /VideoAdButton0/);
  await pause(3.5);
  await tap("PlayButton");
  await waitScene("5.Women Color");
  await pause(1.5);
  await tap("Girl2");
  await waitScene("2. Women Selection Scene");
  await pause(2.5);
  assert.equal(await locate("VideoAdButton0"), null, "the cupcakes stay unlocked");
  assert.ok(await locate("Activity6"));
  noProblems();
});

// The number a grown-up's question asks for: "... what is six hundred plus thirty-seven?"
function gateAnswer(question) {
  const units = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven",
                 "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"];
  const tens = ["", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"];
  const number = (words) =>
    words.split(/[\s-]+/).reduce((sum, w) => {
      if (w === "hundred") return sum * 100;
      if (units.includes(w)) return sum + units.indexOf(w);
      if (tens.includes(w)) return sum + 10 * tens.indexOf(w);
      throw new Error(`not an English number word: "${w}" in "${question}"`);
    }, 0);
  const sum = /what is\s+(.+?)\s*\?/s.exec(question);
  assert.ok(sum, `not the grown-up's question: "${question}"`);
  return sum[1].split(/\s+plus\s+/).reduce((total, part) => total + number(part), 0);
}

test("a dress-up photo stays in the game until a grown-up keeps it from the album: then a download", async () => {
  await tap("Activity4");
  await waitScene("4.DressUp Scene");
  await waitFor("PopUpOkButton");
  await pause(2); // the pop-up grows in first
  await tap("PopUpOkButton");
  await waitFor("CategoryArrowDown");
  await pause(1);
  let downloads = 0;
  page.on("download", () => ++downloads);
  await tap("CameraButton");
  await pause(1.5);
  assert.equal(downloads, 0, "a photo leaves the game only with a grown-up's yes");
  await tap("PhotoFrame"); // the print: the album opens on it
  await waitFor("AlbumSave");
  await pause(0.5);
  await tap("AlbumSave");
  await waitFor("ParentalGateMessage");
  const answer = String(gateAnswer(await page.evaluate(() => Module.petalPage.text("ParentalGateMessage"))));
  const download = page.waitForEvent("download", { timeout: 15000 });
  for (const digit of answer) await tap(`ParentalGateKey${digit}`);
  const file = await download;
  assert.match(file.suggestedFilename(), /^screen_\d+x\d+_\d+\.(png|jpg)$/);
  const bytes = readFileSync(await file.path());
  const png = bytes.subarray(0, 4).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47]));
  const jpeg = bytes[0] === 0xff && bytes[1] === 0xd8;
  assert.ok(bytes.length > 10000 && (png || jpeg), "a whole picture");
  noProblems();
});
