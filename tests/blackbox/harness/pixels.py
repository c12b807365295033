"""What the screen shows, measured on a screenshot of a rectangle (ImageMagick)."""

import subprocess


def most_chroma(session, extents):
    """The chroma of the most colourful pixel of a rectangle of the screen (0 grey to 1 vivid)."""
    x, y, w, h = extents
    result = subprocess.run(
        ["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-colorspace", "HCL", "-format",
         "%[fx:maxima.g]", "info:"], env=session.desktop.env, capture_output=True, text=True, check=True)
    return float(result.stdout.strip())
