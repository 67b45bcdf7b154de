# SPDX-License-Identifier: GPL-3.0-or-later

"""The screen's pixels as the X server holds them, and colours as the eye and WCAG see
them."""
from Xlib import X

from .waiting import DesktopError, wait_for


class ScreenPixels:
    """The pixels of a desktop's screen, read over its X connection (display(), x)."""

    def pixels(self, box):
        """The screen's (r, g, b) pixels inside box = (x, y, width, height), row by row,
        once two grabs agree: a repaint under way is not caught half done."""
        grabs = [self._grab(box)]

        def steady():
            grabs[:] = [grabs[-1], self._grab(box)]
            return grabs[0] == grabs[1]
        wait_for(f"the screen to hold still inside {box}", steady)
        return grabs[1]

    def _grab(self, box):
        x, y, width, height = box
        image = self.display().screen().root.get_image(x, y, width, height, X.ZPixmap,
                                                       0xFFFFFFFF)
        data = image.data
        # Xvfb's 24 bits a pixel come in 32, blue first.
        if len(data) != 4 * width * height or self.x.display.info.image_byte_order != X.LSBFirst:
            raise DesktopError(f"a {image.depth}-bit image of {len(data)} bytes for {box}")
        return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


# -- colours as the eye and WCAG see them ----------------------------------------------

def luminance(rgb):
    """WCAG 2 relative luminance of an (r, g, b) colour of 0..255 channels."""
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """WCAG 2 contrast ratio of two colours, 1 to 21."""
    light, dark = sorted((luminance(a), luminance(b)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def text_and_ground(pixels, width):
    """The text colour of a rectangle of text and the colours behind it: the ground is
    what its edge shows (a colour on at least a tenth of the edge, so a gradient gives
    several), the text the colour that stands out most from the ground (the cores of
    the strokes, where anti-aliasing leaves the text's own colour)."""
    height = len(pixels) // width
    edge = [pixels[y * width + x] for y in range(height) for x in range(width)
            if x in (0, width - 1) or y in (0, height - 1)]
    counts = {}
    for pixel in edge:
        counts[pixel] = counts.get(pixel, 0) + 1
    grounds = sorted(pixel for pixel, count in counts.items() if count * 10 >= len(edge))
    main = max(counts, key=counts.get)
    text = max(set(pixels), key=lambda pixel: contrast(pixel, main))
    return text, tuple(grounds)


def readability(text, grounds):
    """The contrast of a text against the least contrasting colour behind it."""
    return min(contrast(text, ground) for ground in grounds)
