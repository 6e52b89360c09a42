#!/usr/bin/env python3
"""A local HTTPS server for the net tests: 127.0.0.1 only, an ephemeral port, a certificate made at
start with openssl. Prints "PORT <n>" once ready and stops when its stdin closes or after --lifetime.

Routes:
  /bytes/<n>       n bytes of 'x'
  /status/<code>   that status with a short body
  /echo            the request body back (POST)
  /headers         the request headers as JSON
  /delay/<ms>      waits, then "late"
  /drop            closes the connection without a reply
  /endless         a body that never ends
  /redirect        302 to /bytes/1
"""
import argparse
import http.server
import json
import os
import socketserver
import ssl
import subprocess
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def reply(self, status, body, content_type="application/octet-stream", extra=None):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for k, v in (extra or {}).items():
            self.send_header(k, v)
        self.end_headers()
        self.wfile.write(body)

    def body(self):
        n = int(self.headers.get("Content-Length", "0") or 0)
        return self.rfile.read(n) if n > 0 else b""

    def route(self):
        data = self.body()
        parts = self.path.split("?")[0].strip("/").split("/")
        head, arg = parts[0], (parts[1] if len(parts) > 1 else "")
        if head == "bytes":
            self.reply(200, b"x" * int(arg))
        elif head == "status":
            self.reply(int(arg), b"status " + arg.encode())
        elif head == "echo":
            self.reply(200, data)
        elif head == "headers":
            seen = {k.lower(): v for k, v in self.headers.items()}
            seen["_method"] = self.command
            self.reply(200, json.dumps(seen).encode(), "application/json")
        elif head == "delay":
            time.sleep(int(arg) / 1000.0)
            self.reply(200, b"late")
        elif head == "drop":
            self.close_connection = True
            self.connection.shutdown(2)
        elif head == "endless":
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.end_headers()
            chunk = b"y" * 65536
            try:
                while True:
                    self.wfile.write(chunk)
                    time.sleep(0.005)
            except OSError:
                pass
        elif head == "redirect":
            self.reply(302, b"", extra={"Location": "/bytes/1"})
        else:
            self.reply(404, b"no route")

    do_GET = route
    do_POST = route


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def serve_tls(server, folder, lifetime):
    """Serves over TLS with a fresh self-signed certificate in `folder`, prints the port, and stops
    when standard input closes or after `lifetime` seconds."""
    cert, key = make_certificate(folder)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("PORT %d" % server.server_address[1], flush=True)
    stop = threading.Event()
    threading.Thread(target=lambda: (sys.stdin.read(), stop.set()), daemon=True).start()
    stop.wait(lifetime)
    server.shutdown()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--lifetime", type=float, default=120.0)
    args = parser.parse_args()
    serve_tls(Server(("127.0.0.1", 0), Handler), args.folder, args.lifetime)


if __name__ == "__main__":
    main()
