// A phone page in Debian's Chromium through Playwright: a landscape phone viewport at pixel
// ratio 2 with touch, the built site served from 127.0.0.1, and helpers that reach the game
// through its page probes (platform/web/web_page.js). Shared by the phone test and the budget
// measurements.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
export const SITE = resolve(process.env.PETAL_WEB_SITE || join(here, "../../build/web/site"));
export const PHONE = { width: 844, height: 390 }; // CSS pixels, landscape

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (tools/packages.txt installs Debian's)");
}

// Starts the server and a browser with a fresh profile. `problems` collects every console error
// and page error.
export async function openPhone() {
  const server = await serve(SITE, 0);
  const profile = mkdtempSync(join(tmpdir(), "petal-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    // Without the networking flags this machine's closed network refuses the browser's own calls.
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
    viewport: PHONE,
    // The game speaks the device's language: English here, so a test can read a grown-up's sum.
    locale: "en-US",
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  const page = context.pages()[0] || (await context.newPage());
  const problems = [];
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`console error: ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push(`page error: ${e.message}`));

  const scene = () => page.evaluate(() => Module.petalPage.scene());
  const locate = (name) => page.evaluate((n) => Module.petalPage.locate(n), name);
  const pause = (seconds) => page.waitForTimeout(seconds * 1000);

  // A finger put down on the first point, moved through the others in steps, held a few frames
  // as a child's finger is, lifted: real touch events, as a phone sends them.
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

  const phone = {
    page,
    context,
    problems,
    base: `http://127.0.0.1:${server.address().port}/`,
    scene,
    locate,
    pause,
    touch,
    drag: (from, to) => touch([from, to]),
    // Milliseconds from the navigation to the game's first frame on screen.
    async firstFrame() {
      await page.waitForFunction(() => window.petalFirstFrameAt, null, { timeout: 15000 });
      return page.evaluate(() => window.petalFirstFrameAt);
    },
    // Waits for a scene; the test network's full-screen ads on the way (the page is online)
    // are closed by their cross, as a child would.
    async waitScene(name, seconds = 20) {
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
    },
    async waitFor(name, seconds = 10) {
      const handle = await page.waitForFunction((n) => Module.petalPage.locate(n), name, { timeout: seconds * 1000 });
      return handle.jsonValue();
    },
    async tap(name, seconds = 10) {
      await touch([await phone.waitFor(name, seconds)], 0);
    },
    storedSettings: () =>
      page.evaluate(() => {
        try {
          return FS.readFile("/petal-data/settings.txt", { encoding: "utf8" });
        } catch {
          return "";
        }
      }),
    async close() {
      await context.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
  return phone;
}
