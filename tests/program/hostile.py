"""Servers that a hall may meet: one that answers from the stand-ins' fixtures unless told to
misbehave, and an update site. Both run on threads of their own on loopback."""
import http.server
import json
import pathlib
import socket
import struct
import threading
import time

FIXTURES = pathlib.Path(__file__).resolve().parents[1] / "peers/fixtures"
LOGIN, LOGOUT = 100001, 100023
ENTER_GAME = 100109
DROP_DOWN_TIPS = 100206


def frame(code, result, state=0):
    body = json.dumps({"state": state, "result": result}, ensure_ascii=False).encode()
    return struct.pack(">II", len(body) + 8, code) + body


def contains(data, wanted):
    if not isinstance(wanted, dict):
        return True
    return isinstance(data, dict) and all(data.get(key) == value for key, value in wanted.items())


class Hall:
    """Answers every request as the stand-in hall of the tests does, or the stand-in server of the
    game whose fixtures it is given, except for the codes in `silent`. It keeps the codes it was
    sent, and when each first came."""

    def __init__(self, fixtures="hall"):
        self.fixtures = []
        for path in sorted((FIXTURES / fixtures).glob("*.json")):
            self.fixtures += [fixture for fixture in json.loads(path.read_text()).values()
                              if "code" in fixture]
        self.silent = set()
        self.received = []
        self.first_seen = {}
        self.connections = 0
        self._client = None
        self._lock = threading.Lock()
        # A flood may take seconds to write; an answer meanwhile waits for its end rather than
        # landing in the middle of one of its frames.
        self._writing = threading.Lock()
        self._listener = socket.create_server(("127.0.0.1", 0))
        self.port = self._listener.getsockname()[1]
        threading.Thread(target=self._accept, daemon=True).start()

    def arguments(self):
        return ["--hall-host", "127.0.0.1", "--hall-port", str(self.port), "--sign-salt", "salt"]

    def send(self, data):
        """Writes all of it at once, however long the client takes to read it."""
        with self._lock:
            client = self._client
        if client:
            with self._writing:
                client.sendall(data)

    def offer(self, game):
        """The entry to Hold'em leads to `game`, another of these."""
        self.fixtures.append(dict(code=ENTER_GAME, when=dict(gtype=2),
                                  result=dict(gtype=2, ip="127.0.0.1", port=game.port,
                                              token="token", game_id=20001)))

    def wait_for(self, code, patience=60):
        deadline = time.monotonic() + patience
        while code not in self.first_seen:
            if time.monotonic() > deadline:
                raise AssertionError(f"the hall was never sent {code}")
            time.sleep(0.01)
        return self.first_seen[code]

    def _accept(self):
        while True:
            client, _ = self._listener.accept()
            with self._lock:
                self._client = client
                self.connections += 1
            threading.Thread(target=self._serve, args=(client,), daemon=True).start()

    def _serve(self, client):
        unread = b""
        try:
            while chunk := client.recv(65536):
                unread += chunk
                while len(unread) >= 8:
                    length, code = struct.unpack(">II", unread[:8])
                    if len(unread) < length:
                        break
                    body, unread = unread[8:length], unread[length:]
                    self._answer(client, code, json.loads(body).get("data"))
        except OSError:
            pass

    def _answer(self, client, code, data):
        self.received.append(code)
        self.first_seen.setdefault(code, time.monotonic())
        if code in self.silent:
            return
        fitting = [fixture for fixture in self.fixtures
                   if fixture.get("code") == code and contains(data, fixture.get("when"))]
        best = max(fitting, key=lambda fixture: len(fixture.get("when", {})), default={})
        result = best.get("result", {})
        if best.get("echo") and isinstance(result, dict) and isinstance(data, dict):
            result = {**result, **data}
        reply = frame(code, result, best.get("state", 0))
        for push in best.get("then", []):
            reply += frame(push["code"], push.get("result", {}))
        with self._writing:
            client.sendall(reply)


class UpdateSite(http.server.ThreadingHTTPServer):
    """Answers each path with its document in `documents`, and any other with an empty object. Like
    most servers it refuses a request line longer than 8 KiB."""

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.server.queries.append(self.path)
            if len(self.path) > 8192:
                self.send_response(414)
                self.end_headers()
                return
            path = self.path.partition("?")[0]
            body = self.server.documents.get(path, b"{}")
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.server.sending(path)
            self.wfile.write(body)

        do_POST = do_GET

        def log_message(self, *_):
            pass

    def __init__(self):
        super().__init__(("127.0.0.1", 0), self.Handler)
        self.url = f"http://127.0.0.1:{self.server_port}"
        self.documents = {}
        self.queries = []
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def sending(self, path):
        """Called as the body of `path` begins to go out."""

    def handle_error(self, *_):
        """Its clients may be killed in mid-request."""
