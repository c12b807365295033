// Frame 1 of converted movies as a real player (Ruffle in headless Chromium) shows it, against
// the same page as pdftoppm renders it at the same resolution.
//
// The metric is picturecompare.mjs's blurred difference; for scale, the same metric between the
// reference and itself moved by one pixel is printed too, and the worst 16x16 tile.
//
// Usage: node frame-compare.mjs <pdf2swf> <output folder> <case>...
// where each case is name=<name>,pdf=<file>,page=<n>,dpi=<d>[,args=<switch switch ...>][,reference=<file>]
// (reference: the PDF pdftoppm renders instead of the converted one, e.g. one that names the
// face a font not embedded is to be drawn with)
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
      const reference = referencePage(c.reference ?? c.pdf, c.page, c.dpi, path.join(outDir, `${c.name}-pdftoppm`));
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
