#!/usr/bin/env python3
"""Holds many TLS connections to kovalt-server open, the way phones and attackers do, until killed.

  hold_connections.py idle N HOST PORT      N keep-alive connections, each after one GET /health
  hold_connections.py slow N HOST PORT      N connections that send a header line a second, forever
  hold_connections.py headers N HOST PORT   N requests of 10 MiB of short header lines, then hold

Prints "held N" once they are all open (the load script waits for it), and on SIGTERM what became of
them: how many the server still keeps open and the status lines it answered.
"""
import collections, select, signal, socket, ssl, sys, time

mode, count, host, port = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
context = ssl.create_default_context()
context.check_hostname = False
context.verify_mode = ssl.CERT_NONE  # the load script's own throwaway certificate
connections, statuses = [], collections.Counter()

def open_one():
    raw = socket.create_connection((host, port), timeout=30)
    tls = context.wrap_socket(raw, server_hostname="localhost")
    return tls

def status_of(tls):
    try:
        data = tls.recv(4096)
        return data.split(b"\r\n", 1)[0].decode(errors="replace") if data else "closed"
    except (OSError, ssl.SSLError) as error:
        return type(error).__name__

for i in range(count):
    tls = open_one()
    if mode == "idle":
        tls.sendall(b"GET /health HTTP/1.1\r\nHost: localhost\r\n\r\n")
        statuses[status_of(tls)] += 1
    elif mode == "slow":
        tls.sendall(b"POST /UserAuthentication/TryBananaLogin HTTP/1.1\r\n")
    connections.append(tls)

if mode == "headers":
    line = b"X-Padding: " + b"a" * 20 + b"\r\n"
    block = line * (10 * 1024 * 1024 // len(line))
    for tls in connections:
        try:
            tls.sendall(b"GET /health HTTP/1.1\r\nHost: localhost\r\n" + block + b"\r\n")
        except (OSError, ssl.SSLError):
            pass
    for tls in connections:
        statuses[status_of(tls)] += 1

print("held", len(connections), flush=True)
stopping = False
def stop(*_):
    global stopping
    stopping = True
signal.signal(signal.SIGTERM, stop)
tick = 0
while not stopping:
    time.sleep(1)
    tick += 1
    if mode == "slow":
        for tls in connections:
            try:
                tls.sendall(b"X-Line-%d: x\r\n" % tick)
            except (OSError, ssl.SSLError):
                pass

open_now = 0
for tls in connections:
    try:
        tls.setblocking(False)
        readable, _, _ = select.select([tls], [], [], 0)
        if not readable:
            open_now += 1
        else:
            open_now += 1 if tls.recv(1) else 0
    except ssl.SSLWantReadError:
        open_now += 1
    except (OSError, ssl.SSLError):
        pass
print("still open", open_now, "of", len(connections), "; answers", dict(statuses), flush=True)
