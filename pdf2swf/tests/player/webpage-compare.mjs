// The web pages pdf2swf --html writes, as a browser shows them: each case converts a page (and,
// with key=, the page after it) with --html, serves the output folder on 127.0.0.1 like any web
// server, opens the page in headless Chromium, waits for the player to load the movie and
// compares the movie's area with the page as pdftoppm renders it (metric: picturecompare.mjs).
// With key=<key>, that key is pressed without a click first (the movie must have the keyboard
// focus) and the next page must show. At the end the first page is opened from disk (file://).
//
// Usage: node webpage-compare.mjs <pdf2swf> <output folder> <case>...
// where each case is name=<name>,pdf=<file>,page=<n>,dpi=<d>[,args=<switch switch ...>][,key=<key>]
// Prints per case "<name>=<comparison line>", "<name>.title=<page title>",
// "<name>.box=<x>,<y>,<w>,<h> viewport=<w>,<h>" and, with key=, "<name>.afterKey=<comparison line>";
// then "fromDisk.hint=<the hint shown>" and "fromDisk.players=<players on the page>". A case
// that fails prints "<name>=error <why>".
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { comparisonLine, referencePage } from "./picturecompare.mjs";
import { launchBrowser, parseCase, serveFolder } from "./rufflestage.mjs";

const [tool, outDir, ...caseArgs] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });

async function waitForMovie(page) {
  await page.waitForFunction(() => {
    const player = document.getElementById("movie");
    return player && typeof player.ruffle === "function" && player.ruffle().readyState === 2;
  }, null, { timeout: 30000 });
  // Loaded is not drawn yet: give the player a few frames.
  await page.waitForTimeout(1500);
}

const cases = caseArgs.map(parseCase);
const server = await serveFolder(outDir);
const browser = await launchBrowser();
try {
  for (const c of cases) {
    try {
      const movie = path.join(outDir, `${c.name}.swf`);
      const last = c.key ? c.page + 1 : c.page;
      execFileSync(tool, [c.pdf, "-o", movie, "-p", `${c.page}-${last}`, "-s", `zoom=${c.dpi}`, "--html", ...c.args],
                   { stdio: "pipe" });
      const page = await browser.newPage({ viewport: { width: 1000, height: 1000 }, deviceScaleFactor: 1 });
      await page.goto(`${server.base}${encodeURIComponent(c.name)}.html`);
      await waitForMovie(page);
      const box = await page.locator("#movie").boundingBox();
      const region = { x: Math.round(box.x), y: Math.round(box.y), w: Math.round(box.width), h: Math.round(box.height) };
      console.log(`${c.name}.title=${await page.title()}`);
      console.log(`${c.name}.box=${region.x},${region.y},${region.w},${region.h} viewport=1000,1000`);
      const shot = path.join(outDir, `${c.name}-page.png`);
      await page.screenshot({ path: shot });
      console.log(comparisonLine(c.name, shot, region,
                                 referencePage(c.pdf, c.page, c.dpi, path.join(outDir, `${c.name}-pdftoppm`))));
      if (c.key) {
        await page.keyboard.press(c.key);
        await page.waitForTimeout(1500);
        const after = path.join(outDir, `${c.name}-after-key.png`);
        await page.screenshot({ path: after });
        console.log(comparisonLine(`${c.name}.afterKey`, after, region,
                                   referencePage(c.pdf, c.page + 1, c.dpi, path.join(outDir, `${c.name}-pdftoppm-next`))));
      }
      await page.close();
    } catch (e) {
      console.log(`${c.name}=error ${String(e.message ?? e).split("\n")[0]}`);
    }
  }
  if (cases.length) {
    const page = await browser.newPage();
    await page.goto(`file://${path.resolve(outDir, cases[0].name)}.html`);
    await page.waitForTimeout(500);
    const hint = page.locator("#hint");
    console.log(`fromDisk.hint=${(await hint.isVisible()) ? (await hint.innerText()).replace(/\n/g, " ") : ""}`);
    console.log(`fromDisk.players=${await page.locator("#movie").count()}`);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
