#!/usr/bin/env python3
"""The loading screen's downloadable backdrop: content/Textures/CDN@LoadingBackdrop.png (a dark
vertical gradient, 320 x 180) and the full-screen "Backdrop" texture over the loading screen's
background (UI/Loading/LoadingCamera/Progress/Background) in content/Scenes/Splash.json, hidden
until the pack server's copy (pack "Loading" of content/Config/CDN.txt) has given it its pixels.

  python3 make_loading_backdrop.py                 writes both (rerunning gives the same files)
  python3 make_loading_backdrop.py --served FILE   a same-size picture in another colour, the copy a
                                                   local pack server hands out
"""
import json
import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
WIDTH, HEIGHT = 320, 180
NAME = "CDN@LoadingBackdrop"


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    head = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def gradient(top, bottom):
    rows = []
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        colour = [round(a + (b - a) * t) for a, b in zip(top, bottom)]
        rows.append(colour * WIDTH)
    return png(rows)


def backdrop_node():
    return {"name": "Backdrop", "layer": 5, "active": False,
            "components": [{"type": "UITexture", "texture": "Textures/" + NAME, "width": 1280, "height": 720,
                            "textureWidth": WIDTH, "textureHeight": HEIGHT, "depth": 200}]}


def find(node, name):
    if isinstance(node, dict):
        if node.get("name") == name:
            return node
        for value in node.values():
            found = find(value, name)
            if found:
                return found
    elif isinstance(node, list):
        for value in node:
            found = find(value, name)
            if found:
                return found
    return None


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--served":
        pathlib.Path(sys.argv[2]).write_bytes(gradient((150, 40, 20), (240, 170, 60)))
        return
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    out = ROOT / "content" / "Textures" / (NAME + ".png")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(gradient((18, 22, 30), (50, 58, 72)))
    scene_path = ROOT / "content" / "Scenes" / "Splash.json"
    scene = json.loads(scene_path.read_text(encoding="utf-8"))
    progress = find(find(scene, "LoadingCamera"), "Progress")
    background = find(progress, "Background") if progress else None
    if background is None:
        sys.exit("Splash.json has no loading background")
    # The backdrop draws over the background's own art, under the progress dialog (depth 201).
    background["components"][0]["depth"] = 199
    children = [c for c in background.get("children", []) if c.get("name") != "Backdrop"]
    background["children"] = children + [backdrop_node()]
    scene_path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
