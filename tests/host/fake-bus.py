#!/usr/bin/env python3
"""Session buses that misbehave, for the program's start to meet.

    fake-bus.py silent SOCKET          takes every connection and never says a word
    fake-bus.py ok-then-silent SOCKET  answers the authentication, then nothing: no reply to Hello
    fake-bus.py noise SOCKET           sends 4 KiB of random bytes and keeps the connection
    fake-bus.py slow SOCKET BUS DELAY COUNT
                                       passes each connection on to the bus listening at the path
                                       BUS, its first answer held back DELAY seconds, and writes a
                                       line to the file COUNT for each connection
    fake-bus.py full-tcp PORT_FILE     listens on 127.0.0.1 with its backlog full, so that a
                                       connection never completes; writes the port to PORT_FILE

SOCKET is the path of the local socket it listens on. It runs until it is killed.
"""
import os
import socket
import sys
import threading
import time


def listen(path):
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    server.listen(16)
    return server


def serve(server, handle):
    def run(peer):
        try:
            handle(peer)
        except OSError:  # the program hung up
            pass

    while True:
        peer, _ = server.accept()
        threading.Thread(target=run, args=(peer,), daemon=True).start()


def drain(peer):
    while peer.recv(4096):
        pass


def answer_authentication(peer):
    """Says OK to the authentication and agrees to file descriptors; after BEGIN, silence."""
    pending = b""
    while True:
        data = peer.recv(4096)
        if not data:
            return
        pending += data
        while b"\r\n" in pending:
            line, pending = pending.split(b"\r\n", 1)
            command = line.lstrip(b"\0").split(b" ")[0]
            if command == b"AUTH":
                peer.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
            elif command == b"NEGOTIATE_UNIX_FD":
                peer.sendall(b"AGREE_UNIX_FD\r\n")
            elif command == b"BEGIN":
                drain(peer)
                return


def send_noise(peer):
    peer.sendall(os.urandom(4096))
    drain(peer)


def pass_on_slowly(bus_path, delay, count_path):
    def handle(peer):
        with open(count_path, "a") as count:
            count.write("connection\n")
        bus = socket.socket(socket.AF_UNIX)
        bus.connect(bus_path)

        def copy(source, target, hold):
            time.sleep(hold)
            try:
                while data := source.recv(65536):
                    target.sendall(data)
            except OSError:
                pass
            for end in (source, target):
                try:
                    end.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

        threading.Thread(target=copy, args=(peer, bus, 0), daemon=True).start()
        copy(bus, peer, delay)

    return handle


def full_tcp(port_path):
    server = socket.socket()
    server.bind(("127.0.0.1", 0))
    # With no room in the backlog, one connection fills it and the next is never completed.
    server.listen(0)
    filler = socket.socket()
    filler.connect(server.getsockname())
    with open(port_path + ".new", "w") as port:
        port.write(f"{server.getsockname()[1]}\n")
    os.rename(port_path + ".new", port_path)
    threading.Event().wait()


def main(mode, target, *rest):
    if mode == "full-tcp":
        full_tcp(target)
        return
    handlers = {
        "silent": drain,
        "ok-then-silent": answer_authentication,
        "noise": send_noise,
    }
    handle = pass_on_slowly(rest[0], float(rest[1]), rest[2]) if mode == "slow" else handlers[mode]
    serve(listen(target), handle)


if __name__ == "__main__":
    main(*sys.argv[1:])
