#!/usr/bin/env python3
"""A gift code against the local game server in two whole runs on one data folder, on a profile past
the first story: the first run's check (--gift-code-check) enters the code, the server pays its gold
once and the profile saves it, and the same code entered again is refused without asking; the
second run, with a fresh server that would pay the code again, is refused by the saved profile
before anything is sent. The bot plays a battle in each run and quits with a save.
Usage: online_gift_code.py APP SERVER_SCRIPT CONTENT_DIR WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

KEY = 424242
CODE = "HOLLOW25"


def run(app, server_script, content, work, check):
    log = os.path.join(work, "requests.log")
    open(log, "w").close()
    server = subprocess.Popen([sys.executable, server_script, work, "--key", str(KEY), "--log", log],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        if not line.startswith("PORT "):
            return None, "the local game server did not start", ""
        port = line.split()[1]
        host = "127.0.0.1:" + port
        settings = os.path.join(work, "settings.json")
        with open(settings, "w") as f:
            json.dump({"gameServerHost": "127.0.0.1", "gameServerPort": port, "mailServerPort": port,
                       "countryHost": host, "netCaFile": os.path.join(work, "cert.pem")}, f)
        env = dict(os.environ, HM_BUILD_SETTINGS=settings, HM_HASH_KEY_COMMAND=str(KEY))
        args = [app, "--headless", "--autoplay=1", "--fixed-dt", "0.0166667", "--seed", "7",
                "--content", content, "--data", os.path.join(work, "data")] + (["--gift-code-check"] if check else [])
        game = subprocess.run(args, env=env, capture_output=True, text=True, timeout=240)
    finally:
        server.stdin.close()
        server.stdout.close()
        server.wait(timeout=30)
    return game, open(os.path.join(work, "data", "hollowmark.log")).read(), open(log).read()


def main():
    app, server_script, content, work = sys.argv[1:5]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data"))
    game, log, requests = run(app, server_script, content, work, True)
    if game is None:
        print(log)
        return 1
    sent = [l for l in requests.splitlines() if l.startswith("CMD 108")]
    wanted = ["gift code check: 25 gold paid and saved", "gift code check: the used code is refused",
              "gift code check: passed", "quit: profile saved"]
    missing = [w for w in wanted if w not in log + game.stdout]
    if game.returncode != 0 or missing or "gift code check: failed" in log or len(sent) != 1:
        print(game.stdout[-2000:], game.stderr[-2000:])
        print("exit", game.returncode, "missing", missing, "commands 108:", sent)
        return 1
    if ("3=" + CODE) not in sent[0]:
        print("the code sent is not the one entered:", sent[0])
        return 1
    # A fresh server would pay again: the saved profile refuses first.
    game, log, requests = run(app, server_script, content, work, True)
    if game is None:
        print(log)
        return 1
    if "gift code check: failed: the code was used before this run" not in log or "CMD 108" in requests:
        print(game.stdout[-2000:])
        print("the saved profile did not keep the used code")
        return 1
    print("online gift code: paid once, refused in the same run and after a restart")
    return 0


if __name__ == "__main__":
    sys.exit(main())
