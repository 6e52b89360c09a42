#!/usr/bin/env python3
"""The headless game against the local game server: its settings name the server as CDN, game
server and country service (verified TLS with the server's own certificate). The run must probe the
status object and store the country it looks up, then exit 0. (Headless frames outrun the probe's
real reply, so the A/B groups of the logo are drawn offline here; LocalGameServerTest asks them.)
Usage: online_start.py APP SERVER_SCRIPT WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

KEY = 424242


def main():
    app, server_script, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, "data"))
    log = os.path.join(work, "requests.log")
    open(log, "w").close()
    server = subprocess.Popen([sys.executable, server_script, work, "--key", str(KEY), "--log", log],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        if not line.startswith("PORT "):
            print("the local game server did not start")
            return 1
        port = line.split()[1]
        host = "127.0.0.1:" + port
        settings = os.path.join(work, "settings.json")
        with open(settings, "w") as f:
            json.dump({"cdnHost": host, "gameServerHost": "127.0.0.1", "gameServerPort": port,
                       "mailServerPort": port, "countryHost": host, "netCaFile": os.path.join(work, "cert.pem")}, f)
        env = dict(os.environ, HM_BUILD_SETTINGS=settings, HM_HASH_KEY_COMMAND=str(KEY))
        run = subprocess.run([app, "--headless", "--frames", "20000", "--seed", "7",
                              "--data", os.path.join(work, "data")], env=env, capture_output=True, text=True,
                             timeout=240)
        if run.returncode != 0:
            print(run.stdout[-3000:], run.stderr[-3000:])
            print("the game exited with", run.returncode)
            return 1
    finally:
        server.stdin.close()
        server.stdout.close()
        server.wait(timeout=30)
    seen = open(log).read().splitlines()
    print("\n".join(seen))
    wanted = ["GET /hmstatus.hmobj", "GET /json"]
    missing = [w for w in wanted if not any(s.startswith(w) for s in seen)]
    if any("refused" in s for s in seen):
        print("a command was refused: its payload hash does not match the server's key")
        return 1
    if missing:
        print("not asked:", missing)
        print("\n".join(l for l in (run.stdout + run.stderr).splitlines()
                        if "network" in l or "A/B" in l or "server" in l or "country" in l))
        return 1
    game_log = open(os.path.join(work, "data", "hollowmark.log")).read()
    if "Detect country code end OK: FR|FR" not in game_log:
        print("the country reply was not stored")
        return 1
    print("online start: probe and country asked, the country stored")
    return 0


if __name__ == "__main__":
    sys.exit(main())
