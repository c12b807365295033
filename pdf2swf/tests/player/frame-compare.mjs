// Frame 1 of converted movies as a real player (Ruffle in headless Chromium) shows it, against
// the same page as pdftoppm renders it at the same resolution.
//
// The metric is pagediff.mjs's blurred difference; for scale, the same metric between the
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
import { blurredDifference, picture, shifted } from "./pagediff.mjs";
import { launchBrowser, openMovie, showMovie, stageSize, startServer } from "./rufflestage.mjs";

const [tool, outDir, ...caseArgs] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });

function parseCase(text) {
  const c = {};
  for (const part of text.split(",")) {
    const eq = part.indexOf("=");
    c[part.slice(0, eq)] = part.slice(eq + 1);
  }
  c.args = c.args ? c.args.split(" ") : [];
  return c;
}

const cases = caseArgs.map(parseCase);
const server = await startServer(outDir);
const browser = await launchBrowser();
let page;
try {
  for (const c of cases) {
    try {
      const movie = path.join(outDir, `${c.name}.swf`);
      execFileSync(tool, [c.pdf, "-o", movie, "-p", `${c.page}-${c.page}`, "-s", `zoom=${c.dpi}`, ...c.args], { stdio: "pipe" });
      const refBase = path.join(outDir, `${c.name}-pdftoppm`);
      execFileSync("pdftoppm", ["-png", "-r", c.dpi, "-f", c.page, "-l", c.page, "-cropbox", "-singlefile", c.reference ?? c.pdf, refBase]);
      const reference = picture(`${refBase}.png`);
      const { w, h } = stageSize(movie);
      if (page) await showMovie(page, movie, w, h);
      else ({ page } = await openMovie(browser, server.base, movie));
      await page.waitForTimeout(1500);
      const shot = path.join(outDir, `${c.name}-ruffle.png`);
      await page.screenshot({ path: shot });
      // Both cover a partial last pixel of the page; compare the common area all the same.
      const width = Math.min(w, reference.width), height = Math.min(h, reference.height);
      const shown = picture(shot, { x: 0, y: 0, w: width, h: height });
      const d = blurredDifference(shown, reference);
      const control = blurredDifference(shifted(reference), reference);
      console.log(`${c.name}=${d.mean.toFixed(3)} tile=${d.worstTile.toFixed(3)} at=${d.worstTileAt.join(",")} ` +
                  `shifted=${control.mean.toFixed(3)} size=${width}x${height}`);
    } catch (e) {
      console.log(`${c.name}=error ${String(e.message ?? e).split("\n")[0]}`);
    }
  }
} finally {
  await browser.close();
  server.close();
}
