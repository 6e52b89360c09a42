#!/usr/bin/env python3
"""A local stand-in for the game server and the content CDN, over HTTPS on 127.0.0.1 (a certificate
made at start with openssl). Prints "PORT <n>" once ready; stops when stdin closes or after --lifetime.

  GET  /hmstatus.hmobj        "alive" (the network probe)
  GET  /json                  {"countryCode": "FR"} (the country look-up)
  POST / (ContentType application/json)  the feedback mail: {"result": 1}
  POST / (command envelope)   BE32 id, BE32 payload hash with --key, then the tagged record; a bad
                              hash is refused with 400. Commands 100-102, 104-108 and 114 answer;
                              108 pays each code of GIFT_CODES once, then answers invalid.

  GET  /<path>                with --content DIR: the file DIR/<path> (the control bundle, the
                              pack list and pictures under the CDN base), else 404

  Commands 218 (PvP) and 209 (world ops) answer the season: the event code (keys 25 / 12), the
  remaining milliseconds (24 / 11), the mode's energy (5 of 5 points: keys 3, 13) and, when given,
  the ended season's place and field size (5, 8);
  "na" (no season) unless --pvp-season / --wo-season CODE:MS[:RANK:TOTAL] names one.
  Commands 216 (PvP) and 207 (world ops) answer the ranking: a field of 5000 (key 8), the player's
  name, place from 0 and score (2, 5, 4), and the top and the player's group (9, 10) as nested lists.

--script CMD=ACTION (repeatable) changes one command's answer: delay:<ms>, status:<code>, junk, cut.
--content-action junk|hang makes every --content file answer garbage, or never (the request hangs).
Every request is appended to --log as one line: "GET <path>", "MAIL <body>" or "CMD <id> <fields>".
"""
import argparse
import http.server
import os
import socketserver
import threading
import time

from https_test_server import serve_tls


def i32(x):
    x &= 0xFFFFFFFF
    return x - (1 << 32) if x & 0x80000000 else x


def fhash(data, key):
    n = len(data)
    h = i32(n + key)
    sar = lambda v, s: i32(v) >> s
    i = 0
    for _ in range(n // 4):
        h = i32(h + data[i] + 256 * data[i + 1])
        h = i32(h ^ i32(h << 16) ^ i32((data[i + 2] + 256 * data[i + 3]) << 11))
        h = i32(h + sar(h, 11))
        i += 4
    r = n % 4
    if r == 3:
        h = i32(h + data[i] + 256 * data[i + 1]); h = i32(h ^ i32(h << 16) ^ i32(data[i + 2] << 18)); h = i32(h + sar(h, 11))
    elif r == 2:
        h = i32(h + data[i] + 256 * data[i + 1]); h = i32(h ^ i32(h << 11)); h = i32(h + sar(h, 17))
    elif r == 1:
        h = i32(h + data[i]); h = i32(h ^ i32(h << 10)); h = i32(h + sar(h, 1))
    for op, s in (("x<", 3), ("+>", 5), ("x<", 4), ("+>", 17), ("x<", 25), ("+>", 6)):
        h = i32(h ^ i32(h << s)) if op == "x<" else i32(h + sar(h, s))
    return h


def varint(v):
    out = bytearray()
    while v > 0x7F:
        out.append((v & 0x7F) | 0x80)
        v >>= 7
    out.append(v)
    return bytes(out)


def read_varint(data, pos):
    shift, value = 0, 0
    while True:
        b = data[pos]
        pos += 1
        value |= (b & 0x7F) << shift
        if b < 0x80:
            return value, pos
        shift += 7


def rec_int(key, value):
    return bytes([2]) + varint(key) + varint(value)


def rec_str(key, text):
    raw = text.encode()
    return bytes([8]) + varint(key) + varint(len(raw)) + raw


def strings_of(record):
    """The string and unsigned-int entries of a flat record (what the commands carry)."""
    out, pos = {}, 0
    while pos < len(record):
        tag = record[pos]
        key, pos = read_varint(record, pos + 1)
        if tag in (2, 3):
            value, pos = read_varint(record, pos)
            out[key] = value
        elif tag in (8, 9):
            n, pos = read_varint(record, pos)
            out[key] = record[pos:pos + n].decode("utf-8", "replace") if tag == 8 else "<%d bytes>" % n
            pos += n
        else:
            break
    return out


# The gift codes the server knows: code -> gold. Each pays once; afterwards it answers invalid.
GIFT_CODES = {"HOLLOW25": 25}


# The season commands: command -> (event code key, remaining time key).
SEASON_KEYS = {218: (25, 24), 209: (12, 11)}


def season_answer(cmd, season):
    code_key, time_key = SEASON_KEYS[cmd]
    parts = (season or "na:0").split(":")
    out = rec_int(0, 1) + rec_str(code_key, parts[0]) + rec_int(time_key, int(parts[1]) if len(parts) > 1 else 0)
    if len(parts) == 4:
        out += rec_int(5, int(parts[2])) + rec_int(8, int(parts[3]))
    # The mode's energy: 5 of 5 points.
    return out + rec_int(3, 5) + rec_int(13, 5)


# The ranking commands (216 PvP, 207 world ops): a field of 5000, the player 40th, the first three
# and the two around the player, each with a PvP loadout.
RANKING_CMDS = (216, 207)
RANKING_TOP = [("Ashfang_US", 910), ("Brinehook_FR", 870), ("Cinderjaw_BR", 820)]
RANKING_GROUP = [("Dunewalker_IN", 402), ("Emberwick_DE", 399)]
RANKING_LOADOUT = "2;3;Bramble:3;Thresher:3;11:1;12:2;13:3;14:4;15:5;16:6"


def nested(key, body):
    return bytes([17]) + varint(key) + body + bytes([18])


def ranking_list(key, first, entries):
    body = rec_int(0, len(entries)) + rec_int(1, first) + rec_int(2, first + len(entries) - 1)
    for i, (alias, score) in enumerate(entries):
        body += rec_str(10 + i, alias) + rec_int(510 + i, score) + rec_str(1010 + i, RANKING_LOADOUT)
    return nested(key, body)


def ranking_answer():
    return (rec_int(0, 1) + rec_int(8, 5000) + rec_str(2, "Hollow_US") + rec_int(5, 39) + rec_int(4, 400) +
            ranking_list(9, 1, RANKING_TOP) + ranking_list(10, 39, RANKING_GROUP))


def answer(cmd, fields, redeemed=None, seasons=None):
    if cmd == 100:
        return b""
    if cmd in SEASON_KEYS:
        return season_answer(cmd, (seasons or {}).get(cmd))
    if cmd in RANKING_CMDS:
        return ranking_answer()
    if cmd == 108:
        code = str(fields.get(3, ""))
        if code not in GIFT_CODES or (redeemed is not None and code in redeemed):
            return rec_int(0, 0)
        if redeemed is not None:
            redeemed.add(code)
        return rec_int(0, 1) + rec_int(13, 1) + rec_int(14, GIFT_CODES[code])
    if cmd == 105:
        wanted = [p for p in str(fields.get(4, "")).split(";") if p]
        return b"".join(rec_str(2 + i, "AB"[int(t) % 2]) for i, t in enumerate(wanted))
    if cmd in (101, 102, 103, 104, 106, 107, 114):
        return rec_int(0, 1)
    return None


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def note(self, line):
        with self.server.lock, open(self.server.log, "a") as f:
            f.write(line + "\n")

    def reply(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        path = self.path.split("?")[0]
        self.note("GET " + path)
        if path == "/hmstatus.hmobj":
            return self.reply(200, b"alive")
        if path == "/json":
            return self.reply(200, b'{"countryCode": "FR"}')
        served = self.content_file(path)
        if served is None:
            return self.reply(404, b"no route")
        if self.server.content_action == "hang":
            time.sleep(self.server.lifetime)
            return
        if self.server.content_action == "junk":
            return self.reply(200, b"\x50\x4b\x03\x04 not what was asked for \xff\xfe")
        self.reply(200, served)

    def content_file(self, path):
        root = self.server.content
        if not root:
            return None
        target = os.path.realpath(os.path.join(root, path.lstrip("/")))
        if not target.startswith(os.path.realpath(root) + os.sep) or not os.path.isfile(target):
            return None
        with open(target, "rb") as f:
            return f.read()

    def do_POST(self):
        n = int(self.headers.get("Content-Length", "0") or 0)
        body = self.rfile.read(n) if n > 0 else b""
        if self.headers.get("ContentType") == "application/json":
            self.note("MAIL " + body.decode("utf-8", "replace"))
            return self.reply(200, b'{"result": 1}')
        if len(body) < 8:
            return self.reply(400, b"short")
        cmd = int.from_bytes(body[0:4], "big", signed=True)
        sent_hash = int.from_bytes(body[4:8], "big", signed=True)
        payload = body[8:]
        if payload and sent_hash != fhash(list(payload), self.server.key):
            self.note("CMD %d refused" % cmd)
            return self.reply(400, b"bad hash")
        fields = strings_of(payload)
        self.note("CMD %d %s" % (cmd, " ".join("%d=%s" % kv for kv in sorted(fields.items()))))
        action = self.server.script.get(cmd, "")
        if action.startswith("delay:"):
            time.sleep(int(action[6:]) / 1000.0)
        if action.startswith("status:"):
            return self.reply(int(action[7:]), b"scripted")
        if action == "junk":
            return self.reply(200, b"\xee\x01\xff\xff\xff\xff\x0f")
        if action == "cut":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"\x02\x00")
            self.close_connection = True
            return
        with self.server.lock:
            data = answer(cmd, fields, self.server.redeemed, self.server.seasons)
        self.reply(404, b"unknown command") if data is None else self.reply(200, data)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--key", type=int, required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--script", action="append", default=[])
    parser.add_argument("--lifetime", type=float, default=300.0)
    parser.add_argument("--content", default="")
    parser.add_argument("--content-action", choices=["", "junk", "hang"], default="")
    parser.add_argument("--pvp-season", default="")
    parser.add_argument("--wo-season", default="")
    args = parser.parse_args()
    server = Server(("127.0.0.1", 0), Handler)
    server.key, server.log, server.lock = args.key, args.log, threading.Lock()
    server.content, server.content_action, server.lifetime = args.content, args.content_action, args.lifetime
    server.redeemed = set()
    server.seasons = {218: args.pvp_season, 209: args.wo_season}
    server.script = {int(c): a for c, a in (s.split("=", 1) for s in args.script)}
    serve_tls(server, args.folder, args.lifetime)


if __name__ == "__main__":
    main()
