#!/usr/bin/env python3
"""Writes to kovalt-server as fast as it answers and records every acknowledged write.

  ack_writer.py HOST PORT ACCOUNTS OUT

Creates ACCOUNTS accounts, then each thread sets its account's push token to t1, t2, ... over one
keep-alive connection. After each 200 it writes "id seq" to OUT (flushed), so the file names the last
acknowledged token of every account however the server ends.
"""
import http.client, ssl, sys, threading, urllib.parse

host, port, accounts, out_path = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
context = ssl.create_default_context()
context.check_hostname = False
context.verify_mode = ssl.CERT_NONE  # the script's own throwaway certificate
out = open(out_path, "a", buffering=1)
lock = threading.Lock()

def post(connection, path, fields):
    body = urllib.parse.urlencode(fields)
    connection.request("POST", path, body, {"Content-Type": "application/x-www-form-urlencoded"})
    reply = connection.getresponse()
    return reply.status, reply.read().decode()

def writer(index):
    connection = http.client.HTTPSConnection(host, port, context=context, timeout=10)
    status, body = post(connection, "/UserProfile/CreateAccount",
                        {"user": "Killed%05d" % index, "gameType": "0", "ballerId": "zz1-basic-bb", "age": "0"})
    if status != 200:
        return
    user, key = body.split(":")
    seq = 0
    while True:
        seq += 1
        try:
            status, _ = post(connection, "/UserProfile/RegisterToken", {"userId": user, "banana": key, "token": "t%d" % seq})
        except (OSError, http.client.HTTPException):
            return  # the server is gone
        if status == 200:
            with lock:
                out.write("%s %d\n" % (user, seq))

threads = [threading.Thread(target=writer, args=(i,), daemon=True) for i in range(accounts)]
for thread in threads:
    thread.start()
for thread in threads:
    thread.join()
