// Frame 1 of converted movies as a real player (Ruffle in headless Chromium) shows it, against
// the same page as pdftoppm renders it at the same resolution.
//
// Metric: both pictures are smoothed with a 3x3 box blur (so that anti-aliasing and sub-pixel
// placement of edges count little, while a glyph out of place, mis-scaled or missing counts in
// full), then the mean absolute difference per colour channel is taken, in 0-255 units, over
// the inked area: the pixels that are not white (below 250 in some channel) in either
// smoothed picture. Pages with little ink thus count as much as full ones. For scale, the
// same metric between the reference and itself moved by one pixel is printed too. A glyph or
// picture missing in a corner hardly moves a page's mean, so the worst 16x16 tile (the mean
// over its pixels, tiles with ink only) is printed as well.
//
// Usage: node frame-compare.mjs <pdf2swf> <output folder> <case>...
// where each case is name=<name>,pdf=<file>,page=<n>,dpi=<d>[,args=<switch switch ...>]
// Prints one line per case: "<name>=<difference> tile=<worst tile> at=<its x,y> shifted=<difference
// of the moved reference> size=<width>x<height>", or "<name>=error <why>".
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { comparisonLine, referencePage } from "./picturecompare.mjs";
import { launchBrowser, openMovie, parseCase, showMovie, stageSize, startServer } from "./rufflestage.mjs";

const [tool, outDir, ...caseArgs] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });

const cases = caseArgs.map(parseCase);
const server = await startServer(outDir);
const browser = await launchBrowser();
let page;
try {
  for (const c of cases) {
    try {
      const movie = path.join(outDir, `${c.name}.swf`);
      execFileSync(tool, [c.pdf, "-o", movie, "-p", `${c.page}-${c.page}`, "-s", `zoom=${c.dpi}`, ...c.args], { stdio: "pipe" });
      const reference = referencePage(c.pdf, c.page, c.dpi, path.join(outDir, `${c.name}-pdftoppm`));
      const { w, h } = stageSize(movie);
      if (page) await showMovie(page, movie, w, h);
      else ({ page } = await openMovie(browser, server.base, movie));
      await page.waitForTimeout(1500);
      const shot = path.join(outDir, `${c.name}-ruffle.png`);
      await page.screenshot({ path: shot });
      console.log(comparisonLine(c.name, shot, { x: 0, y: 0, w, h }, reference));
    } catch (e) {
      console.log(`${c.name}=error ${String(e.message ?? e).split("\n")[0]}`);
    }
  }
} finally {
  await browser.close();
  server.close();
}
