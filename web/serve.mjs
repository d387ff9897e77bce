// Serves the built site on 127.0.0.1 with the types a browser insists on (application/wasm for
// streaming compilation, the manifest's own type), gzip where the browser takes it and
// revalidation by ETag (an unchanged file costs a 304, so the service worker's copy of a file
// the page has just loaded is not downloaded twice), as a static host would. Usage: node web/serve.mjs SITE_DIR [PORT]   (PORT 0: any free port)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};

export function serve(siteDir, port = 8080) {
  const root = resolve(siteDir);
  const zipped = new Map(); // path -> gzipped bytes, made once
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, "http://127.0.0.1");
      let path = normalize(join(root, decodeURIComponent(url.pathname)));
      if (path !== root && !path.startsWith(root + sep)) {
        res.writeHead(403).end();
        return;
      }
      if ((await stat(path).catch(() => null))?.isDirectory()) path = join(path, "index.html");
      const info = await stat(path);
      const etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      if (req.headers["if-none-match"] === etag) {
        res.writeHead(304, { ETag: etag, "Cache-Control": "no-cache" }).end();
        return;
      }
      const body = await readFile(path);
      const headers = {
        "Content-Type": TYPES[extname(path)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        ETag: etag,
        "X-Content-Type-Options": "nosniff",
      };
      let out = body;
      if (/\bgzip\b/.test(req.headers["accept-encoding"] || "") && body.length > 1024) {
        if (!zipped.has(path)) zipped.set(path, gzipSync(body, { level: 9 }));
        out = zipped.get(path);
        headers["Content-Encoding"] = "gzip";
        headers["Vary"] = "Accept-Encoding";
      }
      headers["Content-Length"] = out.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : out);
    } catch {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("not found");
    }
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => ok(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error("usage: node web/serve.mjs SITE_DIR [PORT]");
    process.exit(2);
  }
  const server = await serve(site, Number(port ?? 8080));
  console.log(`Petal Salon on http://127.0.0.1:${server.address().port}/  (Ctrl-C stops it)`);
}
