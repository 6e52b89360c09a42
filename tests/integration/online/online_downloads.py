#!/usr/bin/env python3
"""The headless game's start-up downloads against the local content server, paced to the wall clock
so the server's replies arrive in the game's time.

  served:  the control bundle (tools/make_control_bundle.py with a named live event) is downloaded
           and applied, so are the first, sound, world-ops and event bundles
           (tools/make_content_bundles.py),
           the loading backdrop's pack is kept and its picture shown, the title waits
           on its download view with the loading tips filled, and the start-up goes on to the save
           check with the title's buttons.
  junk:    every content file answers garbage: the built-in tables and content stay, the start-up
           goes on.
  hang:    every content file hangs: the control bundle times out, the title stops waiting for the
           packs, the start-up goes on.
  window:  served, in a window under Xvfb with the bot pressing Play: a capture of the loading
           screen shows the served backdrop (its top red-brown, its foot amber).
  window-tips: every content file hangs, in a window under Xvfb at a fixed frame step: a capture
           while the title waits on its download view, which shows a loading tip.

Each run ends with exit 0; after a bad answer the bot then plays a battle against the same server and
quits with the profile saved.
Usage: online_downloads.py APP SERVER_SCRIPT BUNDLE_MAKER BACKDROP_MAKER WORK_DIR
       [served|junk|hang|window|window-tips]"""
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

KEY = 424242
EVENT = "IntegrationWeek"
BACKDROP = "CDN@LoadingBackdrop"
STAMP = 63_900_000_000  # seconds since 0001-01-01: late 2025
CDN_BASE = os.path.join("PH", "live", "Android")


def start_server(server_script, work, content, action):
    log = os.path.join(work, "requests.log")
    open(log, "w").close()
    cmd = [sys.executable, server_script, work, "--key", str(KEY), "--log", log, "--content", content,
           "--lifetime", "60"]
    if action in ("junk", "hang", "window-tips"):
        cmd += ["--content-action", "hang" if action == "window-tips" else action]
    server = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    if not line.startswith("PORT "):
        server.kill()
        return None, None, log
    return server, line.split()[1], log


def run_game_settings(work, port):
    host = "127.0.0.1:" + port
    with open(os.path.join(work, "settings.json"), "w") as f:
        json.dump({"cdnHost": host, "gameServerHost": "127.0.0.1", "gameServerPort": port,
                   "mailServerPort": port, "countryHost": host, "netCaFile": os.path.join(work, "cert.pem")}, f)


def run_game(app, work, port, play=None):
    run_game_settings(work, port)
    env = dict(os.environ, HM_BUILD_SETTINGS=os.path.join(work, "settings.json"), HM_HASH_KEY_COMMAND=str(KEY))
    # 20 s of wall clock: past the 7 s bundle limit and the 10 s the title waits for late packs.
    args = play or ["--paced", "--frames", "1200"]
    return subprocess.run([app, "--headless"] + args + ["--seed", "7", "--data", os.path.join(work, "data")],
                          env=env, capture_output=True, text=True, timeout=240)


def read_png(path):
    """(width, height, rows of RGB triples) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        prev = line
    return width, height, rows


def shows_backdrop(rows, width, height):
    top, foot = rows[8][width // 2], rows[height - 4][width * 3 // 4]
    return top[0] > 120 and top[1] < 80 and top[2] < 60 and foot[0] > 200 and 130 < foot[1] < 210 and foot[2] < 110


def window_run(app, work, port):
    # The loading screen is up for a stretch of frames whose place moves with the machine's load: a
    # capture is taken at a few frames until one shows it.
    env = dict(os.environ, HM_BUILD_SETTINGS=os.path.join(work, "settings.json"), HM_HASH_KEY_COMMAND=str(KEY))
    for frame in (420, 360, 480, 540, 300, 600):
        shot = os.path.join(work, "loading-%d.png" % frame)
        shutil.rmtree(os.path.join(work, "data"), ignore_errors=True)
        run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", app, "--autoplay", "--frames",
                              str(frame), "--seed", "7", "--data", os.path.join(work, "data"), "--screenshot", shot],
                             env=env, capture_output=True, text=True, timeout=120)
        if run.returncode != 0 or not os.path.isfile(shot):
            print(run.stdout[-2000:], run.stderr[-2000:])
            return "the windowed run failed"
        width, height, rows = read_png(shot)
        if shows_backdrop(rows, width, height):
            print("frame %d: %s shows the served backdrop" % (frame, shot))
            return None
    return "no capture shows the served backdrop on the loading screen (see %s)" % work


def tips_run(app, work):
    # 10 s in: past the view's 5 s first wait, before the hanging downloads are given up.
    env = dict(os.environ, HM_BUILD_SETTINGS=os.path.join(work, "settings.json"), HM_HASH_KEY_COMMAND=str(KEY))
    shot = os.path.join(work, "download-view.png")
    run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", app, "--fixed-dt", "0.0166667",
                          "--frames", "600", "--seed", "7", "--data", os.path.join(work, "data"), "--screenshot", shot],
                         env=env, capture_output=True, text=True, timeout=120)
    log = open(os.path.join(work, "data", "hollowmark.log")).read()
    if run.returncode != 0 or not os.path.isfile(shot):
        print(run.stdout[-2000:], run.stderr[-2000:])
        return "the windowed run failed"
    if "content download: 5 loading tips" not in log or "content download: the start-up downloads have ended" in log:
        return "the capture was not taken while the download view showed its tips (see %s)" % work
    # The tip's line under the bar: light text across the middle of the screen.
    width, height, rows = read_png(shot)
    band = [rows[y][x] for y in range(int(height * 0.935), int(height * 0.965)) for x in range(width // 3, width * 2 // 3)]
    if sum(1 for p in band if min(p) > 170) < 50:
        return "no tip is drawn under the download bar (see %s)" % shot
    print("%s: the title's download view with a loading tip" % shot)
    return None


def in_order(log, lines):
    at = 0
    for line in lines:
        found = log.find(line, at)
        if found < 0:
            return line
        at = found + len(line)
    return None


def main():
    app, server_script, maker, backdrop_maker, work = sys.argv[1:6]
    action = sys.argv[6] if len(sys.argv) > 6 else "served"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data"))
    content = os.path.join(work, "cdn")
    subprocess.run([sys.executable, maker, os.path.join(content, CDN_BASE), "--event", EVENT], check=True,
                   capture_output=True)
    subprocess.run([sys.executable, os.path.join(os.path.dirname(maker), "make_content_bundles.py"),
                    os.path.join(content, CDN_BASE)], check=True)
    packs = os.path.join(content, CDN_BASE, "Packs")
    os.makedirs(packs)
    with open(os.path.join(packs, "data.txt"), "w") as f:
        f.write("%s\t%d\n" % (BACKDROP, STAMP))
    subprocess.run([sys.executable, backdrop_maker, "--served", os.path.join(packs, BACKDROP + ".png")], check=True)
    server, port, requests = start_server(server_script, work, content, action)
    if not server:
        print("the local game server did not start")
        return 1
    try:
        run_game_settings(work, port)
        if action == "window":
            problem = window_run(app, work, port)
            if problem:
                print(problem)
                return 1
            print("online downloads (window): the served backdrop shows on the loading screen")
            return 0
        if action == "window-tips":
            problem = tips_run(app, work)
            if problem:
                print(problem)
                return 1
            print("online downloads (window-tips): passed")
            return 0
        run = run_game(app, work, port)
    finally:
        server.stdin.close()
        server.stdout.close()
        server.terminate()
        server.wait(timeout=30)
    print(open(requests).read())
    if run.returncode != 0:
        print(run.stdout[-3000:], run.stderr[-3000:])
        print("the game exited with", run.returncode)
        return 1
    log = open(os.path.join(work, "data", "hollowmark.log")).read()
    common = ["content download: the title waits for the start-up downloads", "content download: 5 loading tips",
              "content download: the start-up downloads have ended", "content download: done, the save check next"]
    bundles = ["FirstBundle.hmobj", "SoundBundle.hmobj", "WorldOpsBundle.hmobj", "EventBundles.hmobj"]
    if action == "served":
        wanted = ["## BINARY_DATA LOADED/DOWNLOADED!", "control bundle: the live event is '" + EVENT + "'",
                  "Downloaded new file " + BACKDROP, "packs: the kept copy of " + BACKDROP + " is shown"]
        wanted += ["content bundle: %s arrived and is used" % b for b in bundles]
        order = common
    elif action == "junk":
        wanted = ["Binary data control unavailable. Used data local instead! Istimeout? (False)"]
        wanted += ["content bundle: no %s; the built-in content serves" % b for b in bundles]
        order = common
    else:
        wanted = ["Binary data control unavailable. Used data local instead! Istimeout? (True)"]
        wanted += ["content bundle: no %s; the built-in content serves" % b for b in bundles]
        order = common
    missing = [w for w in wanted + common if w not in log]
    if ("## BINARY_DATA LOADED" in log or "arrived and is used" in log) and action != "served":
        missing.append("(a bundle was applied from a bad answer)")
    # The state ends only after the bundle step, whatever it brought.
    broken = in_order(log, order) or in_order(log, [wanted[0], common[2]])
    if action == "served":
        # The title waits for the content bundles too.
        broken = broken or in_order(log, ["content bundle: " + bundles[0], common[2]])
    if missing or broken:
        print("missing:", missing, "out of order:", broken)
        print("\n".join(l for l in log.splitlines() if "bundle" in l or "content" in l or "Binary" in l))
        return 1
    if action != "served":
        # Then the bot plays a battle against the same server at full speed and quits with a save.
        server, port, requests = start_server(server_script, work, content, action)
        if not server:
            print("the local game server did not start again")
            return 1
        try:
            play = run_game(app, work, port, ["--autoplay=1"])
        finally:
            server.stdin.close()
            server.stdout.close()
            server.terminate()
            server.wait(timeout=30)
        out = play.stdout + play.stderr
        if play.returncode != 0 or "autoplay: battles 1 won 1" not in out or "quit: profile saved" not in out:
            print(out[-3000:])
            print("the game did not play offline to a saved quit, exit", play.returncode)
            return 1
    print("online downloads (%s): passed" % action)
    return 0


if __name__ == "__main__":
    sys.exit(main())
