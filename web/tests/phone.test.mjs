// The browser build on a phone: Debian's Chromium driven by Playwright, a landscape phone page
// at pixel ratio 2 with touch, the site served from 127.0.0.1. It plays the way a child would
// start: consent, Play, a girl, the spa, a tool dragged onto the face; then a reload keeps the
// consent answer, the phone turns upright and back, and with the network gone the page comes
// back from the service worker. Any console error or page error fails it.
// Run: node --test phone.test.mjs   (PETAL_WEB_SITE names the site, build/web/site by default)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
const site = resolve(process.env.PETAL_WEB_SITE || join(here, "../../build/web/site"));
const PHONE = { width: 844, height: 390 }; // CSS pixels, landscape

let server, context, page, profile, base;
const problems = []; // console errors and page errors, all of them faults

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (tools/packages.txt installs Debian's)");
}

before(async () => {
  server = await serve(site, 0);
  base = `http://127.0.0.1:${server.address().port}/`;
  profile = mkdtempSync(join(tmpdir(), "petal-chromium-"));
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    // Without the networking flags this machine's closed network refuses the browser's own calls.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
    viewport: PHONE,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  page = context.pages()[0] || (await context.newPage());
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`console error: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));
});

after(async () => {
  await context?.close();
  server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

// --- reaching into the page -------------------------------------------------------------------

async function firstFrame() {
  await page.waitForFunction(() => window.petalFirstFrameAt, null, { timeout: 15000 });
  return page.evaluate(() => window.petalFirstFrameAt);
}
const scene = () => page.evaluate(() => Module.petalPage.scene());
const locate = (name) => page.evaluate((n) => Module.petalPage.locate(n), name);

// Waits for a scene; the test network's full-screen ads on the way (the page is online) are
// closed by their cross, as a child would.
async function waitScene(name, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if ((await scene()) === name) return;
    const cross = await locate("AdCloseButton");
    if (cross) await touch([cross], 0);
    await page.waitForTimeout(200);
  }
  const shot = join(tmpdir(), "petal-web-stuck.png");
  await page.screenshot({ path: shot });
  throw new Error(`still on "${await scene()}" waiting for "${name}" (picture: ${shot})`);
}
async function waitFor(name, seconds = 10) {
  const handle = await page.waitForFunction((n) => Module.petalPage.locate(n), name, { timeout: seconds * 1000 });
  return handle.jsonValue();
}
// A finger's tap: down, held for a few frames as a child's finger is, then up.
async function tap(name) {
  const at = await waitFor(name);
  await touch([at], 0);
}
const pause = (seconds) => page.waitForTimeout(seconds * 1000);

// A finger put down on the first point, moved through the others in steps, lifted: real touch
// events, as a phone sends them.
async function touch(points, steps = 12) {
  const cdp = await context.newCDPSession(page);
  const finger = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: finger(points[0]) });
  for (let k = 1; k < points.length; ++k) {
    const from = points[k - 1];
    const to = points[k];
    for (let i = 1; i <= steps; ++i) {
      await page.waitForTimeout(25);
      const p = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
      await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: finger(p) });
    }
  }
  await page.waitForTimeout(80);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}
const drag = (from, to) => touch([from, to]);

const storedSettings = () =>
  page.evaluate(() => {
    try {
      return FS.readFile("/petal-data/settings.txt", { encoding: "utf8" });
    } catch {
      return "";
    }
  });

function noProblems() {
  assert.deepEqual(problems, [], "the page logged errors");
}

// --- the road ---------------------------------------------------------------------------------

test("first load: one canvas at the device's pixel ratio, then consent, Play, a girl and the spa", async () => {
  await page.goto(base);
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

test("offline, the page comes back from the service worker and plays", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: 10000 });
  await context.setOffline(true);
  try {
    await page.reload();
    await firstFrame();
    assert.equal(await page.evaluate(() => navigator.onLine), false);
    await waitScene("1. Main Menu Scene");
    await pause(3.5);
    await tap("PlayButton");
    await waitScene("5.Women Color");
  } finally {
    await context.setOffline(false);
  }
  noProblems();
});
