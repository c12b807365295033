// A click on a table-of-contents entry in a real player (Ruffle in headless Chromium) shows
// the page the entry names: the movie of a manual's pages, its contents page first, is
// opened, the first entry that leads to another page of the movie is clicked (its rectangle
// as the independent reader reads it), and the page shown is compared with pdftoppm's
// rendering of the target page and of the contents page (picturecompare.mjs's metric). In the
// viewer movie the page counter must follow: after the click it must read as it does once the
// viewer's own "next" control has turned to the same page, and not as it read before.
//
// Usage: node link-click.mjs <pdf2swf> <rfxview.swf> <pdf> <pages, e.g. 3-12> <output folder>
// Prints one line per kind of movie: "<kind>=<difference to the target> contents=<difference
// to the contents page> target=<page>" (for the viewer also "counter=<difference to the
// counter turned by the viewer> counterBefore=<difference to the counter before the click>",
// each the worst 16x16 tile of the counter field),
// or "<kind>=error <why>".
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { blurredDifference, picture } from "./picturecompare.mjs";
import { clickAt, launchBrowser, openMovie, startServer } from "./rufflestage.mjs";

const [tool, viewer, pdf, range, outDir] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });
const here = path.dirname(new URL(import.meta.url).pathname);
const [first, last] = range.split("-").map(Number);
const pages = Array.from({ length: last - first + 1 }, (_, i) => first + i);

function reference(page) {
  const base = path.join(outDir, `page-${page}`);
  if (!fs.existsSync(`${base}.png`))
    execFileSync("pdftoppm", ["-png", "-r", "72", "-f", page, "-l", page, "-cropbox", "-singlefile", pdf, base]);
  return picture(`${base}.png`);
}

// The viewer's bar lies centred below the pages: its counter field, and its "next" control.
const bar = { width: 320, height: 32, counterLeft: 84, counterRight: 236, counterTop: 7, counterHeight: 20, nextCentre: 262 };

function counter(shot, w, h) {
  const x = Math.floor((w - bar.width) / 2);
  return picture(shot, { x: x + bar.counterLeft, y: h - bar.height + bar.counterTop,
                         w: bar.counterRight - bar.counterLeft, h: bar.counterHeight });
}

// The counter as the viewer shows it after its "next" control was pressed times times.
async function counterTurnedBy(browser, movie, times, shot) {
  const { page, w, h } = await openMovie(browser, server.base, movie);
  await page.waitForTimeout(1500);
  for (let i = 0; i < times; i++) {
    await clickAt(page, Math.floor((w - bar.width) / 2) + bar.nextCentre, h - bar.height / 2);
    await page.waitForTimeout(500);
  }
  await page.waitForTimeout(1000);
  await page.screenshot({ path: shot });
  await page.close();
  return counter(shot, w, h);
}

const server = await startServer(outDir);
const browser = await launchBrowser();
try {
  for (const [kind, args] of [["stopping", ["-t"]], ["viewer", ["-B", viewer]]]) {
    try {
      const movie = path.join(outDir, `${kind}.swf`);
      execFileSync(tool, [pdf, "-o", movie, "-p", range, ...args], { stdio: "pipe" });
      const summary = JSON.parse(execFileSync("node", [path.join(here, "..", "swfcheck", "swfcheck.mjs"), movie]).toString());
      const entry = summary.frames[0].links.find((l) => /^gotoFrame\((\d+)\)$/.test(l.action) && l.action !== "gotoFrame(0)");
      if (!entry) throw new Error("no link to another page on the first frame");
      const target = pages[Number(/\d+/.exec(entry.action)[0])];
      const { page, w, h } = await openMovie(browser, server.base, movie);
      await page.waitForTimeout(1500);
      const before = path.join(outDir, `${kind}-before-click.png`);
      await page.screenshot({ path: before });
      await clickAt(page, (entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
      await page.waitForTimeout(1500);
      const shot = path.join(outDir, `${kind}-after-click.png`);
      await page.screenshot({ path: shot });
      await page.close();
      const wanted = reference(target);
      const shown = picture(shot, { x: 0, y: 0, w: Math.min(w, wanted.width), h: Math.min(h, wanted.height) });
      const d = blurredDifference(shown, wanted);
      const contents = blurredDifference(shown, reference(first));
      let counters = "";
      if (kind === "viewer") {
        const frame = Number(/\d+/.exec(entry.action)[0]);
        const turned = await counterTurnedBy(browser, movie, frame, path.join(outDir, "viewer-after-next.png"));
        const clicked = counter(shot, w, h);
        // The digits differ in a few pixels of the field: its worst tile tells them apart.
        counters = ` counter=${blurredDifference(clicked, turned).worstTile.toFixed(3)}` +
                   ` counterBefore=${blurredDifference(clicked, counter(before, w, h)).worstTile.toFixed(3)}`;
      }
      console.log(`${kind}=${d.mean.toFixed(3)} contents=${contents.mean.toFixed(3)} target=${target}${counters}`);
    } catch (e) {
      console.log(`${kind}=error ${String(e.message ?? e).split("\n")[0]}`);
    }
  }
} finally {
  await browser.close();
  server.close();
}
