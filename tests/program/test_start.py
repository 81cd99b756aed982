import shutil
import subprocess

from program import BUILD, LOBBY, LOGIN, PATIENCE, ProgramTest, wait_until


class Start(ProgramTest):
    def quit_from_lobby(self, run):
        run.wait_for(LOBBY)
        # From the contest rooms to the games, then to the exit box and its other button.
        run.press("Escape", "Escape", "Left", "Return")
        self.assertEqual(run.process.wait(PATIENCE), 0)
        self.assertNotRegex(run.log(), r"\[(error|warning)\]")

    def assert_refuses(self, word, *options, program=BUILD / "vorla"):
        ended = subprocess.run([program, *options], env=self.environment, timeout=PATIENCE,
                               capture_output=True, text=True)
        self.assertEqual(ended.returncode, 1)
        self.assertRegex(ended.stderr, rf"\Avorla: .*{word}.*\n\Z")

    def test_the_first_start_reaches_the_lobby_and_the_second_needs_one_key(self):
        with self.start() as run:
            self.quit_from_lobby(run)
        with self.start() as run:
            run.wait_for(LOGIN)
            run.press("Return")
            self.quit_from_lobby(run)

    def test_an_installation_stands_alone(self):
        prefix = self.home / "prefix"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True)
        self.assertEqual([path for path in prefix.rglob("*") if path.is_symlink()], [])
        for program in ("vorla", "vorla-doudizhu"):
            self.assertTrue((prefix / f"share/applications/{program}.desktop").is_file())
            self.assertTrue((prefix / f"bin/{program}").is_file())
        self.assertTrue((prefix / "share/icons/hicolor/256x256/apps/vorla.png").is_file())
        with self.start(program=prefix / "bin/vorla") as run:
            self.quit_from_lobby(run)

    def test_what_prevents_a_start_is_told_in_one_line(self):
        self.assert_refuses("--hall-port", "--hall-port", "0")
        self.assert_refuses("data folder", "--data-dir", "/dev/null/data")
        self.assert_refuses("resources", program=shutil.copy(BUILD / "vorla", self.home))

        del self.environment["DISPLAY"]
        self.assert_refuses("display")

        settings = self.home / ".config/vorla/settings.ini"
        settings.parent.mkdir(parents=True)
        settings.write_text("hall-prot = 1\n")
        self.assert_refuses("settings file.*hall-prot")

    def test_compiled_shaders_are_kept_in_the_programs_own_cache(self):
        """Where the user says, else under the data folder where one is named, else in the user's
        cache; never where the user did not say."""
        data, chosen, own = self.home / "data", self.home / "chosen", self.home / ".cache/vorla"
        cases = [((), {"MESA_SHADER_CACHE_DIR": str(chosen)}, chosen),
                 (("--data-dir", data), {}, data / "cache"),
                 ((), {}, own)]
        for options, variables, folder in cases:
            with self.subTest(folder=folder.relative_to(self.home)):
                self.environment.update(variables)
                with self.start(*options) as run:
                    run.wait_for(LOGIN)
                    wait_until(lambda: folder.is_dir() and any(folder.iterdir()), f"shaders in {folder}")
                    if folder != own:
                        self.assertFalse(own.exists())
                for variable in variables:
                    del self.environment[variable]
