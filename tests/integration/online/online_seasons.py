#!/usr/bin/env python3
"""The PvP and world-ops seasons from the local game server, through the game's own start-up.

season: the server runs a PvP and a world-ops season; on a profile past region 1's first 20 main
        missions the season check (--season-check) sees both answers arrive, taps the region map's
        world-ops icon to its lobby, the required gun cards of a difficulty whose gun it lacks, its
        mod inventory and exchange and back, the drone pop-up's world-ops door, the PvP icon to its
        lobby, its gear screen and back, and its Play, which counts
        the match and leads through the matching into a PvP battle, where the check quits with a
        save (the bot plays no PvP match). Each lobby asks for its ranking, which fills its panel.
change: two runs on one data folder; the second season's PvP code is a new one and its reply names
        the ended season's place (3 of 100): the region map brings up the claim, which the check
        collects (40 gold, 20 medals of the first season's table), and the saved code moves on.
junk:   the PvP command answers garbage and the world-ops one a code with no season id: each logs
        an error, the region map shows neither icon, and the bot plays its battle to a saved quit.
bundle: season, with the server also serving the content downloads (tools/make_content_bundles.py):
        the world-ops lobby shows the served bundle's difficulties (their names begin with Dusk, the
        built-in ones do not), and the PvP icon's tap fetches the served PvP bundle, which is used,
        and the lobby opens.
window-wo, window-pvp: in a window under Xvfb the check ends with that lobby open for a capture
        (CAPTURE, the last argument).
Usage: online_seasons.py APP SERVER_SCRIPT CONTENT_DIR WORK_DIR MODE [CAPTURE]"""
import os
import shutil
import sqlite3
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache beside the sources
from online_downloads import CDN_BASE, KEY  # noqa: E402

SEASON_MS = 3 * 24 * 3600 * 1000
SEASONS = ["--pvp-season", "PVP_1:%d" % SEASON_MS, "--wo-season", "WOPS_1:%d" % SEASON_MS]
BAD = ["--script", "218=junk", "--wo-season", "WOPS:%d" % SEASON_MS]
HEADLESS = ["--headless", "--autoplay=1", "--fixed-dt", "0.0166667"]
PVP_BUNDLE = "PVP_Bundles.hmobj"
WORLD_OPS_BUNDLE = "WorldOpsBundle.hmobj"
SERVED_DIFFICULTY = "season check: the gun requirement of DUSK "
# The title's Play and the login calendar's Claim, then the check's taps.
WINDOW = ["--frames", "2600", "--fixed-dt", "0.0166667", "--click", "640,560@480", "--click", "640,580@1000"]


def serve_bundles(server_script, work):
    """The content downloads in WORK/cdn, made by the bundle maker beside the server's tools."""
    cdn = os.path.join(work, "cdn")
    maker = os.path.join(os.path.dirname(server_script), "..", "..", "tools", "make_content_bundles.py")
    subprocess.run([sys.executable, maker, os.path.join(cdn, CDN_BASE)], check=True, capture_output=True)
    return cdn


def run(app, server_script, content, work, server_args, play, xvfb=None, cdn=None):
    log = os.path.join(work, "requests.log")
    open(log, "w").close()
    served = ["--content", cdn] if cdn else []
    server = subprocess.Popen([sys.executable, server_script, work, "--key", str(KEY), "--log", log,
                               "--lifetime", "280"] + served + server_args,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        if not line.startswith("PORT "):
            return None, "the local game server did not start", ""
        port = line.split()[1]
        settings = os.path.join(work, "settings.json")
        with open(settings, "w") as f:
            cdn_host = '"cdnHost": "127.0.0.1:%s", ' % port if cdn else ""
            f.write('{%s"gameServerHost": "127.0.0.1", "gameServerPort": "%s", "mailServerPort": "%s", '
                    '"netCaFile": "%s"}' % (cdn_host, port, port, os.path.join(work, "cert.pem")))
        env = dict(os.environ, HM_BUILD_SETTINGS=settings, HM_HASH_KEY_COMMAND=str(KEY))
        args = [app] + play + ["--main-won", "20", "--seed", "7", "--content", content,
                               "--data", os.path.join(work, "data")]
        if xvfb:
            args = [xvfb, "-a", "-s", "-screen 0 1280x720x24"] + args
        game = subprocess.run(args, env=env, capture_output=True, text=True, timeout=280)
    finally:
        server.stdin.close()
        server.stdout.close()
        server.terminate()
        server.wait(timeout=30)
    out = open(os.path.join(work, "data", "hollowmark.log")).read() + game.stdout + game.stderr
    return game, out, open(log).read()


def shown_icons(out):
    return [l for l in out.splitlines() if "region map: region 1 " in l]


def prefs(work):
    with sqlite3.connect(os.path.join(work, "data", "prefs.sqlite")) as db:
        return {k: v for k, _, v in db.execute("select * from prefs")}


def season_change(app, server_script, content, work):
    game, out, _ = run(app, server_script, content, work, SEASONS, HEADLESS + ["--season-check"])
    if game is None or game.returncode != 0 or "season check: passed" not in out:
        print(out[-3000:])
        print("the first season's run did not pass")
        return 1
    before = prefs(work)
    first = len(out)
    changed = ["--pvp-season", "PVPB_1:%d:3:100" % SEASON_MS, "--wo-season", "WOPS_1:%d" % SEASON_MS]
    game, out, _ = run(app, server_script, content, work, changed, HEADLESS + ["--season-check"])
    out = out[first:]  # the log file holds both runs
    after = prefs(work)
    paid = int(after.get("pvpMedal", 0) or 0) - int(before.get("pvpMedal", 0) or 0)
    if game is None or game.returncode != 0 or "season check: the ended season's reward collected" not in out or \
            "season check: passed" not in out or paid < 20:
        print(out[-3000:])
        print("exit", game and game.returncode, "medals paid", paid)
        return 1
    print("online seasons (change): the ended season's place paid once, %d medals" % paid)
    return 0


def main():
    app, server_script, content, work, mode = sys.argv[1:6]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data"))
    if mode == "junk":
        game, out, asked = run(app, server_script, content, work, BAD, HEADLESS)
        if game is None:
            print(out)
            return 1
        refused = ["[error] seasons: the PvP season reply is refused: the reply does not decode",
                   "[error] seasons: the world ops season reply is refused: the event code 'WOPS'"]
        missing = [r for r in refused if r not in out]
        icons = shown_icons(out)
        seasonal = [l for l in icons if "PvP" in l or "world ops" in l]
        if game.returncode != 0 or missing or "CMD 218" not in asked or "CMD 209" not in asked or \
                "autoplay: battles 1 won 1" not in out or not icons or seasonal:
            print(out[-3000:])
            print("exit", game.returncode, "missing", missing, "icons", icons)
            return 1
        print("online seasons (junk): both refused with an error, no season icon, the bot played on")
        return 0
    if mode == "change":
        return season_change(app, server_script, content, work)
    window = mode.startswith("window-")
    hold = mode[len("window-"):] if window else ""
    capture = sys.argv[6] if window else ""
    if window:
        play = WINDOW + ["--season-check=" + hold, "--screenshot", capture]
        game, out, asked = run(app, server_script, content, work, SEASONS, play, shutil.which("xvfb-run"))
    else:
        cdn = serve_bundles(server_script, work) if mode == "bundle" else None
        # Frames keep to the wall clock: unpaced, a fast machine runs the ranking's 15 s time-out out
        # in a fraction of a second of real time, before the server's answer is in (and the served
        # bundles must beat their 7 s).
        game, out, asked = run(app, server_script, content, work, SEASONS, HEADLESS + ["--paced", "--season-check"],
                               cdn=cdn)
    if game is None:
        print(out)
        return 1
    wanted = ["season check: the server's seasons arrived (PvP 'PVP_1', world ops 'WOPS_1')",
              "season check: the world-ops lobby opened from its map icon", "season check: passed"]
    if not window:
        wanted += ["required gun card(s)", "season check: the gun list closed",
                   "season check: the lobby's MODS opened the mod inventory",
                   "season check: the inventory opened the mod exchange", "season check: the mod exchange closed",
                   "season check: the mod inventory closed", "season check: the world-ops lobby closed",
                   "season check: the drone pop-up's world-ops door opened the lobby",
                   "season check: the world-ops lobby closed again",
                   "season check: the PvP lobby opened from its map icon",
                   "season check: the lobby's GEAR opened the gear screen", "season check: the gear screen closed",
                   "season check: the lobby's Play counted the match (1)",
                   "season check: the matching led into the PvP battle",
                   "quit: profile saved",
                   # Each lobby asks for its ranking as it opens; the answer fills the panel.
                   "ranking: world ops ranking of 5000 players, the player 40",
                   "ranking: PvP ranking of 5000 players, the player 40"]
    if mode == "bundle":
        wanted += ["content bundle: %s arrived and is used" % b for b in (WORLD_OPS_BUNDLE, PVP_BUNDLE)]
        wanted.append(SERVED_DIFFICULTY)
    elif SERVED_DIFFICULTY in out:
        print("a served difficulty name without the served bundle")
        return 1
    if hold == "pvp":
        wanted += ["season check: the PvP lobby opened from its map icon",
                   "ranking: PvP ranking of 5000 players, the player 40"]
    missing = [w for w in wanted if w not in out]
    asked_ranking = "CMD 216" in asked and (window or "CMD 207" in asked)
    if game.returncode != 0 or missing or "season check: failed" in out or "CMD 218" not in asked or \
            (hold != "wo" and not asked_ranking):
        print(out[-4000:])
        print("exit", game.returncode, "missing", missing)
        return 1
    if window and not os.path.isfile(capture):
        print("no capture at", capture)
        return 1
    print("online seasons (%s): the server's seasons opened their lobbies by taps" % mode)
    return 0


if __name__ == "__main__":
    sys.exit(main())
