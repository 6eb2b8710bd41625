#!/usr/bin/env python3
"""Draws the picker's animated emoticons (resources/faceexpress/expression-NN-name.gif) with
ImageMagick and writes the picker's list facebox.txt (CR LF lines) and the dictionary face.txt.

Each emoticon is two or three frames drawn on a 96 px grid (4x the 24 px picture) and scaled
down; run it again after changing a drawing: python3 scripts/make_emoticons.py
"""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "faceexpress")
CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"

FACE = "#F2C94C"
EDGE = "#B7791F"
INK = "#5C3B0B"
RED = "#E5484D"
BLUE = "#4A8FE3"
PINK = "#F08CA8"
WHITE = "#FFFFFF"
GREY = "#A0A8B3"


def face(fill=FACE):
    return [("fill", fill), ("stroke", EDGE), ("sw", 4), "circle 48,48 48,6"]


def eyes(kind="dot", dy=0):
    y = 38 + dy
    if kind == "dot":
        return [("fill", INK), ("stroke", "none"), f"circle 34,{y} 34,{y + 5}", f"circle 62,{y} 62,{y + 5}"]
    if kind == "closed":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"line 27,{y} 41,{y}", f"line 55,{y} 69,{y}"]
    if kind == "happy":
        return [("fill", "none"), ("stroke", INK), ("sw", 5),
                f"bezier 27,{y + 4} 34,{y - 6} 41,{y + 4}", f"bezier 55,{y + 4} 62,{y - 6} 69,{y + 4}"]
    if kind == "wink":
        return [("fill", INK), ("stroke", "none"), f"circle 34,{y} 34,{y + 5}",
                ("fill", "none"), ("stroke", INK), ("sw", 5), f"line 55,{y} 69,{y}"]
    if kind == "big":
        return [("fill", WHITE), ("stroke", INK), ("sw", 3), f"circle 34,{y} 34,{y + 9}", f"circle 62,{y} 62,{y + 9}",
                ("fill", INK), ("stroke", "none"), f"circle 34,{y} 34,{y + 4}", f"circle 62,{y} 62,{y + 4}"]
    if kind == "up":
        return [("fill", WHITE), ("stroke", INK), ("sw", 3), f"circle 34,{y} 34,{y + 8}", f"circle 62,{y} 62,{y + 8}",
                ("fill", INK), ("stroke", "none"), f"circle 34,{y - 4} 34,{y}", f"circle 62,{y - 4} 62,{y}"]
    if kind == "cross":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"line 28,{y - 6} 40,{y + 6}", f"line 28,{y + 6} 40,{y - 6}",
                f"line 56,{y - 6} 68,{y + 6}", f"line 56,{y + 6} 68,{y - 6}"]
    if kind == "angry":
        return [("fill", INK), ("stroke", "none"), f"circle 34,{y + 3} 34,{y + 8}", f"circle 62,{y + 3} 62,{y + 8}",
                ("fill", "none"), ("stroke", INK), ("sw", 5), f"line 25,{y - 8} 42,{y - 2}", f"line 71,{y - 8} 54,{y - 2}"]
    if kind == "heart":
        return heart(34, y, 9, RED) + heart(62, y, 9, RED)
    if kind == "glasses":
        return [("fill", "#1F2933"), ("stroke", "#1F2933"), ("sw", 3), f"roundrectangle 22,{y - 8} 44,{y + 8} 5,5",
                f"roundrectangle 52,{y - 8} 74,{y + 8} 5,5", f"line 44,{y - 2} 52,{y - 2}"]
    return []


def mouth(kind="smile", dy=0):
    y = 60 + dy
    if kind == "smile":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"bezier 30,{y} 48,{y + 18} 66,{y}"]
    if kind == "open":
        return [("fill", INK), ("stroke", INK), ("sw", 3), f"bezier 28,{y - 2} 48,{y + 26} 68,{y - 2}", f"line 28,{y - 2} 68,{y - 2}"]
    if kind == "sad":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"bezier 32,{y + 10} 48,{y - 4} 64,{y + 10}"]
    if kind == "flat":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"line 34,{y + 4} 62,{y + 4}"]
    if kind == "o":
        return [("fill", INK), ("stroke", "none"), f"ellipse 48,{y + 6} 7,9 0,360"]
    if kind == "small_o":
        return [("fill", INK), ("stroke", "none"), f"ellipse 48,{y + 6} 4,5 0,360"]
    if kind == "wave":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"bezier 30,{y + 6} 39,{y - 2} 48,{y + 6}", f"bezier 48,{y + 6} 57,{y + 14} 66,{y + 6}"]
    if kind == "grin":
        return [("fill", WHITE), ("stroke", INK), ("sw", 3), f"roundrectangle 28,{y - 2} 68,{y + 12} 6,6", f"line 28,{y + 5} 68,{y + 5}"]
    if kind == "tongue":
        return mouth("smile", dy) + [("fill", RED), ("stroke", "none"), f"ellipse 54,{y + 12} 7,8 0,360"]
    if kind == "kiss":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"bezier 46,{y - 2} 58,{y + 4} 46,{y + 8}", f"bezier 46,{y + 8} 58,{y + 12} 46,{y + 18}"]
    if kind == "smirk":
        return [("fill", "none"), ("stroke", INK), ("sw", 5), f"bezier 34,{y + 6} 52,{y + 8} 66,{y - 2}"]
    return []


def heart(cx, cy, r, colour):
    return [("fill", colour), ("stroke", "none"), f"circle {cx - r / 2},{cy - r / 3} {cx - r / 2},{cy - r / 3 - r / 1.6}",
            f"circle {cx + r / 2},{cy - r / 3} {cx + r / 2},{cy - r / 3 - r / 1.6}",
            f"polygon {cx - r * 1.05},{cy - r * 0.15} {cx + r * 1.05},{cy - r * 0.15} {cx},{cy + r}"]


def drop(x, y, colour=BLUE):
    return [("fill", colour), ("stroke", "none"), f"ellipse {x},{y + 4} 5,6 0,360", f"polygon {x - 5},{y + 3} {x + 5},{y + 3} {x},{y - 8}"]


def blush(alpha="#F08CA8"):
    return [("fill", alpha), ("stroke", "none"), "ellipse 24,54 7,4 0,360", "ellipse 72,54 7,4 0,360"]


def shift(frame, dx, dy):
    return [("translate", dx, dy)] + frame


def F(e="dot", m="smile", extra=None, dy=0):
    return face() + eyes(e) + mouth(m) + (extra or [])


def bounce(e, m, extra=None):
    return [F(e, m, extra), shift(F(e, m, extra), 0, -4)]


def blink(e, m, extra=None):
    return [F(e, m, extra), F(e, m, extra), F("closed", m, extra)]


def thumb(up=True, colour=FACE):
    y0, y1 = (30, 84) if up else (66, 12)
    s = 1 if up else -1
    return [("fill", colour), ("stroke", EDGE), ("sw", 4),
            f"roundrectangle 30,{min(44, 40) if up else 16} 74,{84 if up else 56} 8,8",
            f"polygon 34,{44 if up else 52} 44,{12 if up else 84} 56,{18 if up else 78} 54,{44 if up else 52}",
            f"roundrectangle 14,{44 if up else 16} 28,{84 if up else 56} 4,4"]


EMOTICONS = [
    ("01", "smile", "[smile]", blink("dot", "smile")),
    ("02", "laugh", "[laugh]", [F("happy", "open"), shift(F("happy", "open"), 0, -4)]),
    ("03", "shhh", "[shhh]", [F("dot", "flat", [("fill", FACE), ("stroke", EDGE), ("sw", 3), "roundrectangle 42,48 54,84 5,5"]),
                               F("closed", "flat", [("fill", FACE), ("stroke", EDGE), ("sw", 3), "roundrectangle 42,48 54,84 5,5"])]),
    ("04", "wink", "[wink]", [F("dot", "smile"), F("wink", "smile")]),
    ("05", "sad", "[sad]", bounce("dot", "sad")),
    ("06", "cry", "[cry]", [F("closed", "sad", drop(30, 50)), F("closed", "sad", drop(30, 60) + drop(66, 50))]),
    ("07", "angry", "[angry]", [face("#F29D4C") + eyes("angry") + mouth("sad"), face(RED) + eyes("angry") + mouth("sad")]),
    ("08", "surprised", "[surprised]", [F("big", "small_o"), F("big", "o")]),
    ("09", "cool", "[cool]", [F("glasses", "smile"), F("glasses", "smirk")]),
    ("10", "rolling", "[rolling]", [F("up", "flat"), face() + eyes("big") + mouth("flat")]),
    ("11", "love", "[love]", [F("heart", "smile"), shift(F("heart", "smile"), 0, -3)]),
    ("12", "tongue", "[tongue]", [F("wink", "tongue"), F("dot", "tongue")]),
    ("13", "sleepy", "[sleepy]", [F("closed", "small_o", [("fill", BLUE), ("stroke", "none"), "text 66,28 'z'"]),
                                   F("closed", "small_o", [("fill", BLUE), ("stroke", "none"), "text 70,20 'Z'"])]),
    ("14", "kiss", "[kiss]", [F("closed", "kiss"), F("closed", "kiss", heart(76, 60, 9, RED))]),
    ("15", "grin", "[grin]", blink("happy", "grin")),
    ("16", "confused", "[confused]", [F("dot", "wave"), shift(F("dot", "wave"), 2, 0)]),
    ("17", "blush", "[blush]", [F("happy", "smile"), F("happy", "smile", blush())]),
    ("18", "sweat", "[sweat]", [F("dot", "flat", drop(74, 22)), F("dot", "flat", drop(74, 30))]),
    ("19", "shy", "[shy]", [F("closed", "smile", blush()), shift(F("closed", "smile", blush()), 0, 3)]),
    ("20", "dizzy", "[dizzy]", [F("cross", "wave"), shift(F("cross", "wave"), -3, 0), shift(F("cross", "wave"), 3, 0)]),
    ("21", "yawn", "[yawn]", [F("closed", "small_o"), F("closed", "o")]),
    ("22", "think", "[think]", [F("up", "flat"), F("dot", "flat")]),
    ("23", "smirk", "[smirk]", blink("dot", "smirk")),
    ("24", "scared", "[scared]", [face("#BFD7F2") + eyes("big") + mouth("o"), shift(face("#BFD7F2") + eyes("big") + mouth("o"), 2, 0)]),
    ("25", "sick", "[sick]", [face("#A8D08D") + eyes("closed") + mouth("wave"), face("#8CC46E") + eyes("closed") + mouth("wave")]),
    ("26", "nervous", "[nervous]", [F("big", "grin"), shift(F("big", "grin"), 2, 0)]),
    ("27", "proud", "[proud]", [F("closed", "smirk"), shift(F("closed", "smirk"), 0, -3)]),
    ("28", "bye", "[bye]", [F("happy", "smile", [("fill", FACE), ("stroke", EDGE), ("sw", 3), "circle 84,30 84,40"]),
                             F("happy", "smile", [("fill", FACE), ("stroke", EDGE), ("sw", 3), "circle 80,22 80,32"])]),
    ("29", "clap", "[clap]", [thumb(True), thumb(True, "#F7DC8A")]),
    ("30", "heart", "[heart]", [heart(48, 50, 36, RED), heart(48, 50, 30, RED)]),
    ("31", "brokenheart", "[brokenheart]", [heart(48, 50, 34, RED) + [("fill", "none"), ("stroke", WHITE), ("sw", 5), "polyline 46,24 54,40 42,54 52,80"],
                                             heart(48, 50, 34, "#B73A3E") + [("fill", "none"), ("stroke", WHITE), ("sw", 5), "polyline 46,24 54,40 42,54 52,80"]]),
    ("32", "rose", "[rose]", [[("fill", "none"), ("stroke", "#2FB56A"), ("sw", 5), "line 48,46 48,90", ("fill", RED), ("stroke", "#B73A3E"), ("sw", 3), "circle 48,30 48,12"],
                              [("fill", "none"), ("stroke", "#2FB56A"), ("sw", 5), "line 48,46 48,90", ("fill", PINK), ("stroke", "#B73A3E"), ("sw", 3), "circle 48,30 48,14"]]),
    ("33", "gift", "[gift]", [[("fill", RED), ("stroke", "#B73A3E"), ("sw", 3), "rectangle 18,40 78,86", ("fill", "#F2C94C"), ("stroke", "none"), "rectangle 42,40 54,86", "rectangle 14,30 82,42"],
                              shift([("fill", RED), ("stroke", "#B73A3E"), ("sw", 3), "rectangle 18,40 78,86", ("fill", "#F2C94C"), ("stroke", "none"), "rectangle 42,40 54,86", "rectangle 14,30 82,42"], 0, -4)]),
    ("34", "coffee", "[coffee]", [[("fill", WHITE), ("stroke", "#7A4A1E"), ("sw", 4), "roundrectangle 18,40 66,84 8,8", "circle 74,58 74,68", ("fill", "none"), ("stroke", GREY), ("sw", 3), "bezier 34,34 28,26 38,16"],
                                  [("fill", WHITE), ("stroke", "#7A4A1E"), ("sw", 4), "roundrectangle 18,40 66,84 8,8", "circle 74,58 74,68", ("fill", "none"), ("stroke", GREY), ("sw", 3), "bezier 48,34 42,26 52,16"]]),
    ("35", "beer", "[beer]", [[("fill", "#F2A93B"), ("stroke", "#B7791F"), ("sw", 4), "roundrectangle 22,30 64,86 6,6", "circle 72,56 72,66", ("fill", WHITE), ("stroke", "none"), "ellipse 43,28 24,8 0,360"],
                              [("fill", "#F2A93B"), ("stroke", "#B7791F"), ("sw", 4), "roundrectangle 22,30 64,86 6,6", "circle 72,56 72,66", ("fill", WHITE), ("stroke", "none"), "ellipse 43,24 24,12 0,360"]]),
    ("36", "star", "[star]", [[("fill", "#F2C94C"), ("stroke", EDGE), ("sw", 3), "polygon 48,8 58,36 88,36 64,54 73,84 48,66 23,84 32,54 8,36 38,36"],
                              [("fill", "#FFE08A"), ("stroke", EDGE), ("sw", 3), "polygon 48,14 56,38 82,38 61,53 69,78 48,63 27,78 35,53 14,38 40,38"]]),
    ("37", "moon", "[moon]", [[("fill", "#F2C94C"), ("stroke", "none"), "circle 44,48 44,12", ("fill", WHITE), "circle 60,40 60,10"],
                              [("fill", "#F2C94C"), ("stroke", "none"), "circle 44,48 44,12", ("fill", WHITE), "circle 62,38 62,10", ("fill", "#F2C94C"), "circle 80,72 80,76"]]),
    ("38", "rain", "[rain]", [[("fill", "#C9D0D8"), ("stroke", "none"), "circle 36,40 36,24", "circle 58,36 58,16", "roundrectangle 18,40 80,58 9,9"] + drop(34, 72) + drop(62, 66),
                              [("fill", "#C9D0D8"), ("stroke", "none"), "circle 36,40 36,24", "circle 58,36 58,16", "roundrectangle 18,40 80,58 9,9"] + drop(34, 80) + drop(62, 74)]),
    ("39", "snow", "[snow]", [[("fill", "none"), ("stroke", BLUE), ("sw", 5), "line 48,12 48,84", "line 17,30 79,66", "line 17,66 79,30"],
                              [("fill", "none"), ("stroke", "#9CC3F0"), ("sw", 5), "line 12,48 84,48", "line 30,17 66,79", "line 66,17 30,79"]]),
    ("40", "sun", "[sun]", [[("fill", "#F2A93B"), ("stroke", "none"), "circle 48,48 48,28", ("fill", "none"), ("stroke", "#F2A93B"), ("sw", 5), "line 48,4 48,16", "line 48,80 48,92", "line 4,48 16,48", "line 80,48 92,48"],
                            [("fill", "#F2C94C"), ("stroke", "none"), "circle 48,48 48,28", ("fill", "none"), ("stroke", "#F2A93B"), ("sw", 5), "line 17,17 26,26", "line 70,70 79,79", "line 17,79 26,70", "line 70,26 79,17"]]),
    ("41", "good", "[good]", [thumb(True), shift(thumb(True), 0, -4)]),
    ("42", "bad", "[bad]", [thumb(False), shift(thumb(False), 0, 4)]),
    ("43", "ok", "[ok]", [[("fill", "none"), ("stroke", "#2FB56A"), ("sw", 9), "polyline 18,50 40,72 80,26"],
                          [("fill", "none"), ("stroke", "#2FB56A"), ("sw", 11), "polyline 18,50 40,72 80,26"]]),
    ("44", "cloud", "[cloud]", [[("fill", "#C9D0D8"), ("stroke", "none"), "circle 36,52 36,34", "circle 58,46 58,24", "roundrectangle 14,52 84,72 10,10"],
                                shift([("fill", "#C9D0D8"), ("stroke", "none"), "circle 36,52 36,34", "circle 58,46 58,24", "roundrectangle 14,52 84,72 10,10"], 4, 0)]),
    ("45", "fire", "[fire]", [[("fill", "#F2A93B"), ("stroke", RED), ("sw", 3), "bezier 48,8 90,50 70,90 48,90", "bezier 48,8 6,50 26,90 48,90"],
                              [("fill", RED), ("stroke", "#F2A93B"), ("sw", 3), "bezier 48,14 84,52 68,90 48,90", "bezier 48,14 12,52 28,90 48,90"]]),
    ("46", "bomb", "[bomb]", [[("fill", "#1F2933"), ("stroke", "none"), "circle 42,56 42,26", ("fill", "none"), ("stroke", "#7A4A1E"), ("sw", 4), "bezier 56,34 64,18 76,20", ("fill", "#F2A93B"), ("stroke", "none"), "circle 78,18 78,24"],
                              [("fill", "#1F2933"), ("stroke", "none"), "circle 42,56 42,26", ("fill", "none"), ("stroke", "#7A4A1E"), ("sw", 4), "bezier 56,34 64,18 76,20", ("fill", RED), ("stroke", "none"), "circle 78,18 78,28"]]),
    ("47", "phone", "[phone]", [[("fill", "#2F7BD9"), ("stroke", "none"), "roundrectangle 28,8 68,88 8,8", ("fill", WHITE), "rectangle 33,18 63,72"],
                                shift([("fill", "#2F7BD9"), ("stroke", "none"), "roundrectangle 28,8 68,88 8,8", ("fill", WHITE), "rectangle 33,18 63,72"], 3, 0)]),
    ("48", "music", "[music]", [[("fill", "#2F7BD9"), ("stroke", "#2F7BD9"), ("sw", 5), "ellipse 30,72 10,8 0,360", "line 39,72 39,18", "line 39,18 70,12", ("stroke", "none"), "ellipse 62,66 10,8 0,360", ("stroke", "#2F7BD9"), "line 71,66 71,12"],
                                shift([("fill", "#2F7BD9"), ("stroke", "#2F7BD9"), ("sw", 5), "ellipse 30,72 10,8 0,360", "line 39,72 39,18", "line 39,18 70,12", ("stroke", "none"), "ellipse 62,66 10,8 0,360", ("stroke", "#2F7BD9"), "line 71,66 71,12"], 0, -4)]),
    ("49", "mail", "[mail]", [[("fill", WHITE), ("stroke", "#2F7BD9"), ("sw", 4), "rectangle 12,24 84,72", ("fill", "none"), "polyline 12,24 48,52 84,24"],
                              [("fill", "#E8F1FC"), ("stroke", "#2F7BD9"), ("sw", 4), "rectangle 12,24 84,72", ("fill", "none"), "polyline 12,24 48,52 84,24"]]),
    ("50", "clock", "[clock]", [[("fill", WHITE), ("stroke", "#5F6B7A"), ("sw", 5), "circle 48,48 48,10", "line 48,48 48,24", "line 48,48 64,48"],
                                [("fill", WHITE), ("stroke", "#5F6B7A"), ("sw", 5), "circle 48,48 48,10", "line 48,48 64,32", "line 48,48 48,64"]]),
    ("51", "bulb", "[bulb]", [[("fill", "#FFE08A"), ("stroke", EDGE), ("sw", 4), "circle 48,40 48,12", ("fill", GREY), ("stroke", "none"), "rectangle 38,66 58,84"],
                              [("fill", "#F2C94C"), ("stroke", EDGE), ("sw", 4), "circle 48,40 48,10", ("fill", GREY), ("stroke", "none"), "rectangle 38,66 58,84"]]),
    ("52", "ball", "[ball]", [[("fill", WHITE), ("stroke", "#1F2933"), ("sw", 4), "circle 48,60 48,30", ("fill", "#1F2933"), ("stroke", "none"), "polygon 48,50 58,58 54,70 42,70 38,58"],
                              [("fill", WHITE), ("stroke", "#1F2933"), ("sw", 4), "circle 48,40 48,10", ("fill", "#1F2933"), ("stroke", "none"), "polygon 48,30 58,38 54,50 42,50 38,38"]]),
    ("53", "cake", "[cake]", [[("fill", PINK), ("stroke", "#B73A3E"), ("sw", 3), "roundrectangle 14,50 82,86 6,6", ("fill", WHITE), ("stroke", "none"), "rectangle 14,60 82,66", ("fill", "#2F7BD9"), "rectangle 45,30 51,50", ("fill", "#F2A93B"), "ellipse 48,24 4,6 0,360"],
                              [("fill", PINK), ("stroke", "#B73A3E"), ("sw", 3), "roundrectangle 14,50 82,86 6,6", ("fill", WHITE), ("stroke", "none"), "rectangle 14,60 82,66", ("fill", "#2F7BD9"), "rectangle 45,30 51,50", ("fill", RED), "ellipse 48,22 5,8 0,360"]]),
]


def draw_args(frame):
    args = ["-size", "96x96", "xc:none", "-strokewidth", "4"]
    dx = dy = 0
    for item in frame:
        if isinstance(item, tuple):
            if item[0] == "fill":
                args += ["-fill", item[1]]
            elif item[0] == "stroke":
                args += ["-stroke", item[1]]
            elif item[0] == "sw":
                args += ["-strokewidth", str(item[1])]
            elif item[0] == "translate":
                dx, dy = item[1], item[2]
        else:
            if item.startswith("text"):
                args += ["-pointsize", "30", "-font", "DejaVu-Sans-Bold"]
            args += ["-draw", f"translate {dx},{dy} {item}"]
    return args


def main():
    box = []
    with tempfile.TemporaryDirectory() as tmp:
        for number, name, code, frames in EMOTICONS:
            pngs = []
            for i, frame in enumerate(frames):
                png = os.path.join(tmp, f"{number}-{i}.png")
                subprocess.run([CONVERT] + draw_args(frame) + ["-resize", "24x24", png], check=True)
                pngs.append(png)
            gif = f"expression-{number}-{name}.gif"
            # One transparent colour: the soft edges are cut at half cover.
            subprocess.run([CONVERT, "-delay", "50", "-loop", "0", "-dispose", "Background"] + pngs
                           + ["-channel", "A", "-threshold", "50%", "+channel", os.path.join(OUT, gif)], check=True)
            box.append(f"{code} {gif}")
    with open(os.path.join(OUT, "facebox.txt"), "wb") as f:
        f.write("".join(line + "\r\n" for line in box).encode("ascii"))
    with open(os.path.join(OUT, "face.txt"), "wb") as f:
        f.write("".join(line + "\n" for line in box).encode("ascii"))
    print(f"{len(box)} emoticons")


if __name__ == "__main__":
    sys.exit(main())
