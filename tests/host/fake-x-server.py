#!/usr/bin/env python3
"""X servers that misbehave, for the program's display check to meet.

    fake-x-server.py silent NUMBER_FILE      takes every connection and never says a word
    fake-x-server.py garbage NUMBER_FILE     answers the connection setup with 4 KiB of 0xff
    fake-x-server.py one-screen NUMBER_FILE  answers the setup properly, with a single screen

It listens where X clients look first on Linux, on the abstract socket of the first free display
number from 300, writes that number to NUMBER_FILE, and runs until it is killed.
"""
import os
import socket
import struct
import sys
import threading


def listen():
    for number in range(300, 500):
        server = socket.socket(socket.AF_UNIX)
        try:
            server.bind(f"\0/tmp/.X11-unix/X{number}")
        except OSError:
            server.close()
            continue
        server.listen(16)
        return server, number
    sys.exit("no free display number")


def pad(data):
    return data + b"\0" * (-len(data) % 4)


def one_screen_setup():
    """A successful connection setup of protocol 11.0 with one 640x480 screen of depth 24."""
    vendor = pad(b"fake")
    pixmap_format = struct.pack("<BBB5x", 24, 32, 32)
    visual = struct.pack("<IBBHIII4x", 0x21, 4, 8, 256, 0xFF0000, 0xFF00, 0xFF)
    depth = struct.pack("<BxH4x", 24, 1) + visual
    screen = struct.pack("<IIIIIHHHHHHIBBBB", 0x100, 0x20, 0xFFFFFF, 0, 0, 640, 480, 169, 127,
                         1, 1, 0x21, 0, 0, 24, 1) + depth
    body = struct.pack("<IIIIHHBBBBBBBB4x", 0, 0x200000, 0x1FFFFF, 256, 4, 65535, 1, 1, 0, 0, 32,
                       32, 8, 255) + vendor + pixmap_format + screen
    return struct.pack("<BxHHH", 1, 11, 0, len(body) // 4) + body


def handle(mode, peer):
    peer.recv(4096)
    if mode == "garbage":
        peer.sendall(b"\xff" * 4096)
    elif mode == "one-screen":
        peer.sendall(one_screen_setup())
    while peer.recv(4096):
        pass


def main(mode, number_path):
    server, number = listen()
    with open(number_path + ".new", "w") as out:
        out.write(f"{number}\n")
    os.rename(number_path + ".new", number_path)
    while True:
        peer, _ = server.accept()
        threading.Thread(target=handle, args=(mode, peer), daemon=True).start()


if __name__ == "__main__":
    main(*sys.argv[1:])
