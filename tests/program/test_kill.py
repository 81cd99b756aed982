import hashlib
import http.server
import io
import json
import os
import random
import threading
import time
import zipfile

from program import LOGIN, PATIENCE, TABLE, ProgramTest, wait_until

KILLS = int(os.environ.get("VORLA_KILLS", "3"))
GOLD = "User10028"
VERSION = "vl_res_version_code"


class UpdateServer(http.server.ThreadingHTTPServer):
    """Forces an update in which every file holds the version's text."""

    FILES = [f"res/hall/{folder}/{name}" for folder in range(10) for name in range(10)]
    REPEATS = 2000

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            path = self.path.partition("?")[0]
            body = self.server.documents.get(path, b"{}")
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if path == "/all.zip":
                self.server.download_began.set()
            self.wfile.write(body)

        do_POST = do_GET

        def log_message(self, *_):
            pass

    def __init__(self):
        super().__init__(("127.0.0.1", 0), self.Handler)
        self.url = f"http://127.0.0.1:{self.server_port}"
        self.documents = {}
        self.download_began = threading.Event()
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def handle_error(self, *_):
        """Its clients are killed in mid-request."""

    def publish(self, version):
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w") as files:
            for name in self.FILES:
                files.writestr(name, version * self.REPEATS)
        packed = archive.getvalue()
        entry = dict(path="all.zip", archive=True, size=len(packed), sha256=hashlib.sha256(packed).hexdigest())
        offer = dict(newResVersion=version, force=True, versionUrl=self.url + "/version",
                     xmlFileUrl=self.url + "/list")
        lists = {"/HallServer/client_version.php": offer, "/version": dict(version=version),
                 "/list": dict(files=[entry])}
        self.documents = {path: json.dumps(document).encode() for path, document in lists.items()}
        self.documents["/all.zip"] = packed
        self.download_began.clear()

    def withdraw(self):
        self.documents = {}


class Kill(ProgramTest):
    def test_during_play_the_gold_stays(self):
        # So far from a new player's gold that a fresh start cannot pass for it.
        gold = 700_000
        self.data.mkdir(parents=True)
        (self.data / "storage.json").write_text(json.dumps({GOLD: gold}))

        for _ in range(KILLS):
            with self.start() as run:
                run.wait_for(LOGIN)
                wait_until(lambda: run.has_logged(TABLE), "the table", lambda: run.press("Return"))
                run.press(*["Return"] * random.randrange(8))
                time.sleep(random.random())
            paid = gold - self.stored()[GOLD]
            self.assertIn(paid, range(1, 100), "exactly the entry to this contest is missing")
            gold -= paid

    def test_during_an_update_the_resources_stay_whole(self):
        server = UpdateServer()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)

        server.publish("3.0")
        with self.start("--update-url", server.url) as run:
            self.assertTrue(server.download_began.wait(PATIENCE))
            began = time.monotonic()
            run.wait_for(LOGIN)
            duration = time.monotonic() - began

        for attempt in range(1, KILLS + 1):
            before, offered = self.installed_version(), f"3.{attempt}"
            stored_before = self.stored()[VERSION]
            server.publish(offered)
            with self.start("--update-url", server.url):
                self.assertTrue(server.download_began.wait(PATIENCE))
                time.sleep(random.uniform(0, duration))

            server.withdraw()
            with self.start("--update-url", server.url) as run:
                run.wait_for(LOGIN)
            # The version is stored last, so at worst the same update is fetched again.
            self.assertIn((self.installed_version(), self.stored()[VERSION]),
                          [(before, stored_before), (offered, stored_before), (offered, offered)])
            self.assertEqual(os.listdir(self.data / "update"), ["hall_manifest"])

    def installed_version(self):
        store = self.data / "update/hall_manifest"
        contents = {(store / name).read_text() for name in UpdateServer.FILES}
        self.assertEqual(len(contents), 1, "the files are of different versions")
        content = contents.pop()
        return content[:len(content) // UpdateServer.REPEATS]
