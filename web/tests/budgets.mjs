// Measures the browser build against its budgets in headless Chromium and prints the figures
// (it asserts nothing: a loaded machine moves them; the phone test checks behaviour).
//   node budgets.mjs        first visit, download, then a session through every activity
// Figures: first frame after navigation, bytes transferred on the first visit (gzip, service
// worker's copies included), the wasm and JS heaps through the session, main-thread tasks over
// 50 ms after the first scene, frames per second in the spa at rest and while a tool is dragged.
import { openPhone } from "./phone.mjs";

const ACTIVITIES = [
  { button: "Activity2", scene: "3. Spa Scene" },
  { button: "Activity3", scene: "MakeUp Scene" },
  { button: "Activity4", scene: "4.DressUp Scene" },
  { button: "Activity6", scene: "CakeDecoration" },
];

const phone = await openPhone();
const { page } = phone;
const figures = {};

// Every response's bytes on the wire, the service worker's own fetches included.
let transferred = 0;
const perFile = {};
const countResponse = async (response) => {
  const length = Number((await response.headerValue("content-length")) || 0);
  transferred += length;
  const name = new URL(response.url()).pathname;
  perFile[name] = (perFile[name] || 0) + length;
};
phone.context.on("response", countResponse); // the page's and the service worker's

await page.addInitScript(() => {
  window.petalLongTasks = [];
  new PerformanceObserver((list) => {
    const scene = window.Module && Module.petalPage && Module["calledRun"] ? Module.petalPage.scene() : "";
    for (const e of list.getEntries()) window.petalLongTasks.push({ at: e.startTime, ms: e.duration, scene });
  }).observe({ type: "longtask", buffered: true });
});

async function heap() {
  const cdp = await phone.context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const { metrics } = await cdp.send("Performance.getMetrics");
  await cdp.detach();
  const js = metrics.find((m) => m.name === "JSHeapUsedSize").value;
  const wasm = await page.evaluate(() => Module.HEAP8.length);
  return { wasmMB: +(wasm / 2 ** 20).toFixed(1), jsMB: +(js / 2 ** 20).toFixed(1) };
}

async function fps(seconds, during) {
  const counting = page.evaluate(
    (s) =>
      new Promise((done) => {
        let frames = 0;
        const start = performance.now();
        const tick = (now) => {
          ++frames;
          if (now - start < s * 1000) requestAnimationFrame(tick);
          else done((frames * 1000) / (now - start));
        };
        requestAnimationFrame(tick);
      }),
    seconds
  );
  if (during) await during();
  return +(await counting).toFixed(1);
}

const t0 = Date.now();
await page.goto(phone.base);
figures.firstFrameMs = Math.round(await phone.firstFrame());
await phone.waitScene("1. Main Menu Scene");
const firstSceneAt = await page.evaluate(() => performance.now());
await page.evaluate(() => navigator.serviceWorker.ready);
await phone.pause(2); // the worker's copies
figures.firstVisitKB = Math.round(transferred / 1024);
figures.firstVisitFilesKB = Object.fromEntries(Object.entries(perFile).map(([k, v]) => [k, Math.round(v / 1024)]));
figures.heapAtMenu = await heap();

await phone.tap("ConsentAcceptButton");
await phone.pause(3.5);
const heaps = [];
for (const activity of ACTIVITIES) {
  await phone.tap("PlayButton");
  await phone.waitScene("5.Women Color");
  await phone.pause(1.5);
  await phone.tap("Girl2");
  await phone.waitScene("2. Women Selection Scene");
  await phone.pause(1.5);
  if (activity.button === "Activity6" && (await phone.locate("VideoAdButton0"))) {
    // The cupcakes are unlocked by a rewarded video: watched to its end, then closed.
    await phone.tap("VideoAdButton0");
    await phone.tap("VideoYesButton");
    await phone.pause(3.6);
    await phone.tap("AdCloseButton");
    await phone.pause(2.5);
  }
  await phone.tap(activity.button);
  await phone.waitScene(activity.scene, 30);
  await phone.pause(2.5);
  if (await phone.locate("PopUpCloseButton")) {
    await phone.tap("PopUpCloseButton");
    await phone.pause(1.2);
  }
  if (activity.scene === "3. Spa Scene") {
    figures.spaFpsAtRest = await fps(4);
    const tool = await phone.waitFor("pimpleRemover/RemoverLoop");
    figures.spaFpsDragging = await fps(2.5, () =>
      phone.touch([tool, { x: tool.x - 200, y: tool.y - 60 }, { x: tool.x - 60, y: tool.y - 120 }], 30)
    );
  }
  heaps.push({ scene: activity.scene, ...(await heap()) });
  if (activity === ACTIVITIES[ACTIVITIES.length - 1]) break; // the cupcakes' first step has no way home
  // Home through the pause panel.
  await phone.tap("SettingButton");
  await phone.pause(0.8);
  await phone.tap("HomeButton");
  await phone.waitScene("1. Main Menu Scene", 30);
  await phone.pause(3.5);
}
figures.heapInActivities = heaps;
const tasks = await page.evaluate(() => window.petalLongTasks);
const after = tasks.filter((t) => t.at > firstSceneAt).map((t) => Math.round(t.ms));
figures.longTasksAfterFirstScene = { count: after.length, over100: after.filter((ms) => ms > 100).length, worstMs: after.sort((a, b) => b - a).slice(0, 12) };
figures.longTasksOver200 = tasks.filter((t) => t.at > firstSceneAt && t.ms > 200).map((t) => `${Math.round(t.ms)} ms in ${t.scene}`);
figures.webgl = await page.evaluate(() => {
  const gl = document.createElement("canvas").getContext("webgl");
  const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
  return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "unknown";
});
figures.sessionSeconds = Math.round((Date.now() - t0) / 1000);
figures.consoleErrors = phone.problems;
console.log(JSON.stringify(figures, null, 2));
await phone.close();
