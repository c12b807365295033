// Pictures compared the way a person would judge them: what a player shows against the page as
// pdftoppm renders it.
//
// Metric: both pictures are smoothed with a 3x3 box blur (so that anti-aliasing and sub-pixel
// placement of edges count little, while a glyph out of place, mis-scaled or missing counts in
// full), then the mean absolute difference per colour channel is taken, in 0-255 units, over
// the inked area: the pixels that are not white (below 250 in some channel) in either
// smoothed picture. Pages with little ink thus count as much as full ones. A glyph or
// picture missing in a corner hardly moves a page's mean, so the worst 16x16 tile (the mean
// over its pixels, tiles with ink only) comes with it. For scale: shifted() moves a picture
// by one pixel.
import { execFileSync } from "node:child_process";

// Binary PPM (P6) as written by ImageMagick: { width, height, rgb }.
function readPpm(bytes) {
  let pos = 0;
  const fields = [];
  while (fields.length < 4) {
    while (/\s/.test(String.fromCharCode(bytes[pos]))) pos++;
    let start = pos;
    while (!/\s/.test(String.fromCharCode(bytes[pos]))) pos++;
    fields.push(bytes.subarray(start, pos).toString("latin1"));
  }
  pos++;
  if (fields[0] !== "P6" || fields[3] !== "255") throw new Error("not a binary PPM");
  return { width: Number(fields[1]), height: Number(fields[2]), rgb: bytes.subarray(pos) };
}

export function picture(file, crop) {
  const args = [file];
  if (crop) args.push("-crop", `${crop.w}x${crop.h}+${crop.x}+${crop.y}`, "+repage");
  return readPpm(execFileSync("convert", [...args, "-alpha", "off", "ppm:-"], { maxBuffer: 1 << 30 }));
}

function boxBlur(p) {
  const { width: w, height: h, rgb } = p;
  const out = new Float32Array(w * h * 3);
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++)
      for (let c = 0; c < 3; c++) {
        let sum = 0, n = 0;
        for (let dy = -1; dy <= 1; dy++)
          for (let dx = -1; dx <= 1; dx++) {
            const xx = x + dx, yy = y + dy;
            if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
            sum += rgb[(yy * w + xx) * 3 + c];
            n++;
          }
        out[(y * w + x) * 3 + c] = sum / n;
      }
  return out;
}

const TILE = 16;

// { mean, worstTile } of the smoothed pictures' difference over the inked area.
export function blurredDifference(a, b) {
  const w = Math.min(a.width, b.width), h = Math.min(a.height, b.height);
  const ba = boxBlur(cropTo(a, w, h)), bb = boxBlur(cropTo(b, w, h));
  const tilesX = Math.ceil(w / TILE);
  const tileSum = new Float64Array(tilesX * Math.ceil(h / TILE));
  const tileInk = new Uint8Array(tileSum.length);
  let sum = 0, count = 0;
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++) {
      const i = (y * w + x) * 3;
      let ink = false, d = 0;
      for (let c = 0; c < 3; c++) {
        ink ||= ba[i + c] < 250 || bb[i + c] < 250;
        d += Math.abs(ba[i + c] - bb[i + c]);
      }
      const tile = Math.floor(y / TILE) * tilesX + Math.floor(x / TILE);
      tileSum[tile] += d / 3;
      if (!ink) continue;
      tileInk[tile] = 1;
      sum += d / 3;
      count++;
    }
  let worst = 0, worstAt = 0;
  for (let t = 0; t < tileSum.length; t++)
    if (tileInk[t] && tileSum[t] / (TILE * TILE) > worst) {
      worst = tileSum[t] / (TILE * TILE);
      worstAt = t;
    }
  return { mean: count ? sum / count : 0, worstTile: worst,
           worstTileAt: [(worstAt % tilesX) * TILE, Math.floor(worstAt / tilesX) * TILE] };
}

// The picture moved right by one pixel (the first column repeated).
function shifted(p) {
  const rgb = Buffer.alloc(p.rgb.length);
  for (let y = 0; y < p.height; y++) {
    const row = y * p.width * 3;
    p.rgb.copy(rgb, row + 3, row, row + (p.width - 1) * 3);
    p.rgb.copy(rgb, row, row, row + 3);
  }
  return { width: p.width, height: p.height, rgb };
}

function cropTo(p, w, h) {
  if (p.width === w && p.height === h) return p;
  const rgb = Buffer.alloc(w * h * 3);
  for (let y = 0; y < h; y++) p.rgb.copy(rgb, y * w * 3, y * p.width * 3, y * p.width * 3 + w * 3);
  return { width: w, height: h, rgb };
}

// The page as pdftoppm renders it at dpi, written to <base>.png.
export function referencePage(pdf, pageNumber, dpi, base) {
  execFileSync("pdftoppm", ["-png", "-r", String(dpi), "-f", String(pageNumber), "-l", String(pageNumber), "-cropbox",
                            "-singlefile", pdf, base]);
  return picture(`${base}.png`);
}

// The movie's area of a screenshot (region: where the stage lies, its size) against the
// reference, as one line: "<name>=<difference> tile=<worst tile> at=<its x,y> shifted=<difference
// of the moved reference> size=<width>x<height>".
export function comparisonLine(name, shot, region, reference) {
  // Both cover a partial last pixel of the page; compare the common area all the same.
  const width = Math.min(region.w, reference.width), height = Math.min(region.h, reference.height);
  const shown = picture(shot, { x: region.x, y: region.y, w: width, h: height });
  const d = blurredDifference(shown, reference);
  const control = blurredDifference(shifted(reference), reference);
  return `${name}=${d.mean.toFixed(3)} tile=${d.worstTile.toFixed(3)} at=${d.worstTileAt.join(",")} ` +
         `shifted=${control.mean.toFixed(3)} size=${width}x${height}`;
}
