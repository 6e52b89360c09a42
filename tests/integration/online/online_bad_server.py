#!/usr/bin/env python3
"""The game against a game server that misbehaves on every command (the server's --script): it answers
garbage (junk), cuts the connection mid-reply (cut), answers long after the game stops waiting (hang)
or answers an error status (status), while the content host has nothing to serve.

First run on a fresh profile past the first story, against the bad server: the bot plays and wins a
battle and quits with the profile saved; the gift code entered on the map is not paid and not marked
used. Second run on the same data against a sound server: the saved profile is the one loaded (same
device id, no progress lost) and the same code, which the bad answer must not have burned, pays now.
With the hanging server a last short run quits while a command is still held.
Usage: online_bad_server.py APP SERVER_SCRIPT CONTENT_DIR WORK_DIR junk|cut|hang|status"""
import os
import shutil
import sqlite3
import subprocess
import sys

sys.dont_write_bytecode = True  # no cache beside the sources
from online_downloads import KEY, run_game_settings  # noqa: E402

CODE = "HOLLOW25"
# Every command id the game server knows; the game sends some of them in these runs.
COMMANDS = [100, 101, 102, 103, 104, 105, 106, 107, 108, 114, 209, 218]
# Longer than the game's 15 s wait for a command, in the server's wall clock.
ACTIONS = {"junk": "junk", "cut": "cut", "hang": "delay:40000", "status": "status:500"}


def run(app, server_script, content, work, action,
        play=("--autoplay=1", "--gift-code-check", "--fixed-dt", "0.0166667")):
    log = os.path.join(work, "requests.log")
    open(log, "w").close()
    cmd = [sys.executable, server_script, work, "--key", str(KEY), "--log", log, "--lifetime", "240"]
    if action:
        cmd += sum((["--script", "%d=%s" % (c, ACTIONS[action])] for c in COMMANDS), [])
    server = subprocess.Popen(cmd, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        if not line.startswith("PORT "):
            return None, "the local game server did not start"
        run_game_settings(work, line.split()[1])
        env = dict(os.environ, HM_BUILD_SETTINGS=os.path.join(work, "settings.json"), HM_HASH_KEY_COMMAND=str(KEY))
        game = subprocess.run([app, "--headless", "--seed", "7", "--content", content,
                               "--data", os.path.join(work, "data")] + list(play),
                              env=env, capture_output=True, text=True, timeout=300)
    finally:
        server.stdin.close()
        server.stdout.close()
        server.terminate()
        server.wait(timeout=30)
    return game, open(os.path.join(work, "data", "hollowmark.log")).read() + game.stdout + game.stderr


def prefs(work):
    with sqlite3.connect(os.path.join(work, "data", "prefs.sqlite")) as db:
        return {k: v for k, _, v in db.execute("select * from prefs")}


def played_to_a_save(game, out):
    return game.returncode == 0 and "autoplay: battles 1 won 1" in out and "quit: profile saved" in out


def main():
    app, server_script, content, work, action = sys.argv[1:6]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data"))
    game, out = run(app, server_script, content, work, action)
    if game is None:
        print(out)
        return 1
    if not played_to_a_save(game, out):
        print(out[-3000:])
        print("against the %s server the game did not play offline to a saved quit, exit %d" % (action,
              game.returncode))
        return 1
    first = prefs(work)
    asked = open(os.path.join(work, "requests.log")).read()
    if "CMD 108" not in asked:
        print(asked)
        print("the gift code never reached the bad server")
        return 1
    if "gift code check: failed: the grant" not in out or CODE in str(first.get("usedGiftCode", "")):
        print("\n".join(l for l in out.splitlines() if "gift code" in l))
        print("a bad answer to the gift code was taken as a grant")
        return 1
    game, out = run(app, server_script, content, work, None)
    if game is None:
        print(out)
        return 1
    second = prefs(work)
    lost = [k for k in ("udid", "FirstStartTime") if second.get(k) != first.get(k)]
    lost += [k for k in ("level", "playBatleTime") if int(second.get(k) or 0) < int(first.get(k) or 0)]
    if not played_to_a_save(game, out) or "gift code check: passed" not in out or lost:
        print(out[-3000:])
        print("after the %s server: exit %d, changed %s" % (action, game.returncode, lost))
        return 1
    if action == "hang":
        # Quitting while the server still holds a command ends cleanly.
        game, out = run(app, server_script, content, work, action, ["--paced", "--frames", "300"])
        held = open(os.path.join(work, "requests.log")).read()
        if game is None or game.returncode != 0 or "CMD 101" not in held:
            print(out[-3000:], held)
            print("the game did not quit cleanly while a command hung")
            return 1
    print("online bad server (%s): played offline, saved, nothing lost, the code pays later" % action)
    return 0


if __name__ == "__main__":
    sys.exit(main())
