#!/usr/bin/env python3
"""Writes the demo room's pictures (small PNG files) into content/demo/pictures.

Run it again after changing a picture here; the files it writes are committed.
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "demo", "pictures")


def png(name, width, height, paint):
    """paint(x, y) -> (r, g, b, a), with y = 0 the top row."""
    rows = b"".join(
        b"\x00" + bytes(c for x in range(width) for c in paint(x, y)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def room(x, y):
    if y < 56:  # the wall, with boards
        shade = 118 if (x // 20) % 2 else 110
        return (shade, 92, 70, 255) if x % 20 else (80, 62, 48, 255)
    # the floor, in tiles
    light = ((x // 16) + (y // 8)) % 2
    return (150, 140, 120, 255) if light else (132, 122, 104, 255)


def door(x, y):
    if x < 3 or x > 44 or y < 3:
        return (60, 40, 28, 255)
    if 34 <= x <= 38 and 46 <= y <= 52:
        return (220, 190, 60, 255)  # the handle
    return (140, 90, 50, 255) if (x // 8) % 2 else (128, 82, 46, 255)


def lamp(x, y):
    if y < 20:  # the shade, a trapezoid
        half = 6 + y // 2
        return (250, 220, 120, 255) if abs(x - 12) <= half else (0, 0, 0, 0)
    return (70, 70, 70, 255) if 10 <= x <= 13 else (0, 0, 0, 0)


def crate(x, y):
    edge = x < 3 or x > 36 or y < 3 or y > 36 or abs(x - y) < 2 or abs(x + y - 39) < 2
    return (110, 72, 34, 255) if edge else (176, 124, 66, 255)


def player(x, y):
    dx, dy = x - 16, y - 12
    if dx * dx + dy * dy <= 81:
        return (240, 200, 170, 255)  # the head
    if 22 <= y < 46 and 6 <= x <= 25:
        return (60, 110, 190, 255)  # the coat
    if 46 <= y and (8 <= x <= 13 or 18 <= x <= 23):
        return (50, 50, 60, 255)  # the legs
    return (0, 0, 0, 0)


def chest(x, y):
    if y < 12:
        return (150, 96, 40, 255) if 2 <= x <= 45 else (0, 0, 0, 0)
    if 21 <= x <= 26 and 12 <= y <= 18:
        return (230, 200, 70, 255)
    return (120, 76, 30, 255) if 1 <= x <= 46 else (0, 0, 0, 0)


LID, LID_RIM = (150, 96, 40, 255), (120, 76, 30, 255)
INSIDE, GOLD = (52, 30, 14, 255), (230, 200, 70, 255)
# Glints of gold inside the chest, by how far the lid is raised.
GLINTS = {6: {(14, 18), (15, 18), (30, 18), (31, 18)},
          12: {(10, 16), (11, 16), (18, 14), (19, 14), (26, 17), (27, 17), (34, 15), (35, 15),
               (22, 20), (23, 20), (14, 21), (38, 20)}}


def chest_lids(x, y):
    """Three 48 x 24 pictures, top to bottom: the lid shut, ajar and open. Each one's lower
    half covers the lid of chest.png; a raised lid shows the inside below it."""
    raised = (0, 6, 12)[y // 24]
    y %= 24
    if not 2 <= x <= 45:
        return (0, 0, 0, 0)
    top = 12 - raised
    if top <= y < top + 12:
        return LID_RIM if y == top + 11 else LID
    if y >= top + 12:
        return GOLD if (x, y) in GLINTS.get(raised, ()) else INSIDE
    return (0, 0, 0, 0)


def door_glow(x, y):
    """A warm glow, brightest in its middle and fading out at its oval edge."""
    dx, dy = (x + 0.5 - 64) / 64, (y + 0.5 - 88) / 88
    fade = max(0.0, 1 - (dx * dx + dy * dy) ** 0.5)
    return (255, 220, 120, round(255 * min(1.0, 1.6 * fade)))


def cursor(x, y):
    # an arrow: its tip at the top-left corner
    if x <= y // 2 + 1 and y < 20 and x < 12:
        edge = x == 0 or x == y // 2 + 1 or y == 19
        return (0, 0, 0, 255) if edge else (255, 255, 255, 255)
    return (0, 0, 0, 0)


def hand(x, y):
    # a pointing hand: a finger up from a fist, its tip at the top-left corner
    if 0 <= x < 5 and y < 10 or 0 <= x < 14 and 9 <= y < 20:
        edge = x in (0, 4) and y < 10 or x in (0, 13) and y >= 9 or y in (0, 19) or y == 9 and x >= 4
        return (0, 0, 0, 255) if edge else (255, 235, 200, 255)
    return (0, 0, 0, 0)


def key(x, y):
    """A golden key lying sideways: a ring on the left, a bit with two teeth on the right."""
    ring = (x - 8) ** 2 + (y - 16) ** 2
    if 16 <= ring <= 49:
        return (230, 180, 40, 255)
    if 14 <= x < 30 and 14 <= y < 18 or x in (22, 23, 27, 28) and 18 <= y < 23:
        return (230, 180, 40, 255)
    return (0, 0, 0, 0)


def card(x, y):
    """A small scratch card: silver with a gold edge."""
    if 2 <= x < 30 and 6 <= y < 26:
        edge = x in (2, 29) or y in (6, 25)
        return (220, 170, 40, 255) if edge else (180, 185, 195, 255)
    return (0, 0, 0, 0)


def card_scratched(x, y):
    """The scratch card with its silver scratched off the middle, where the code shows."""
    if 6 <= x < 26 and 11 <= y < 21:
        return (140, 25, 25, 255) if (x - 6) % 7 in (2, 3) and 13 <= y < 19 else (250, 245, 230, 255)
    return card(x, y)


def easel(x, y):
    """An easel: two wooden legs holding a blank page."""
    page = 4 <= x < 36 and 6 <= y < 40
    if page:
        return (70, 50, 30, 255) if x in (4, 35) or y in (6, 39) else (245, 240, 225, 255)
    leg = abs(x - (8 + (y - 40) // 3)) <= 1 or abs(x - (31 - (y - 40) // 3)) <= 1 or abs(x - 20) <= 1
    if y >= 40 and leg or y < 6 and abs(x - 20) <= 1:
        return (120, 80, 45, 255)
    return (0, 0, 0, 0)


def prize(x, y):
    """The picture under the scratch-off card: a gold star on a sky-blue ground."""
    import math
    cx, cy = x - 120 + 0.5, y - 80 + 0.5
    r = math.hypot(cx, cy)
    angle = math.atan2(cy, cx) + math.pi / 2
    # a five-pointed star: the radius of its edge swings between 28 and 70 pixels
    edge = 28 + 42 * abs(math.cos(angle * 2.5)) ** 3
    if r <= edge:
        return (250, 200, 40, 255) if r <= edge - 4 else (200, 120, 20, 255)
    light = ((x // 20) + (y // 20)) % 2
    return (120, 190, 240, 255) if light else (100, 170, 225, 255)


def cover(x, y):
    """The scratch-off card's silver foil, with diagonal stripes and a border."""
    if x < 4 or x > 235 or y < 4 or y > 155:
        return (90, 90, 100, 255)
    shade = 180 if ((x + y) // 10) % 2 else 165
    return (shade, shade, shade + 12, 255)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    png("room.png", 160, 90, room)
    png("door.png", 48, 96, door)
    png("lamp.png", 24, 64, lamp)
    png("crate.png", 40, 40, crate)
    png("player.png", 32, 64, player)
    png("chest.png", 48, 32, chest)
    png("cursor.png", 12, 20, cursor)
    png("chest-lids.png", 48, 72, chest_lids)
    png("door-glow.png", 128, 176, door_glow)
    png("prize.png", 240, 160, prize)
    png("hand.png", 14, 20, hand)
    png("key.png", 32, 32, key)
    png("card.png", 32, 32, card)
    png("card-scratched.png", 32, 32, card_scratched)
    png("easel.png", 40, 72, easel)
    png("cover.png", 240, 160, cover)
