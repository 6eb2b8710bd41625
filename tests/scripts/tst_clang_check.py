#!/usr/bin/env python3
"""The clang check (scripts/clang_check.py) on a build of one source made by g++ with ninja: a unit
that passed is skipped while nothing it reads changes, a header that only clang rejects fails the
check even though g++'s build has not seen the change, and the report names the header and clang's
first error. Skipped (77) without clang++, g++ or ninja."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "clang_check.py"
SKIPPED = 77

CLEAN_HEADER = "inline int twice(int x) { return 2 * x; }\n"
# g++ takes it, clang stops at it: the checker's mechanics do not depend on which construct it is.
CLANG_ONLY_HEADER = """inline int twice(int x) { return 2 * x; }
#ifdef __clang__
static_assert(sizeof(int) == 0, "only g++ takes this header");
#endif
"""


class ClangCheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = Path(tempfile.mkdtemp(prefix="kq-clang-check-"))
        self.addCleanup(shutil.rmtree, self.dir)
        self.src = self.dir / "src"
        self.build = self.dir / "build"
        self.src.mkdir()
        self.build.mkdir()
        (self.src / "twice.h").write_text(CLEAN_HEADER)
        (self.src / "main.cpp").write_text('#include "twice.h"\nint main() { return twice(0); }\n')
        (self.build / "build.ninja").write_text(
            "rule cc\n"
            "  command = g++ -std=c++20 -I../src -MD -MF $out.d -c $in -o $out\n"
            "  depfile = $out.d\n"
            "  deps = gcc\n"
            "build main.o: cc ../src/main.cpp\n")
        (self.build / "compile_commands.json").write_text(
            '[{"directory": "%s", "command": "/usr/bin/c++ -I%s -std=c++20 -g -o main.o -c %s", "file": "%s"}]'
            % (self.build, self.src, self.src / "main.cpp", self.src / "main.cpp"))
        subprocess.run(["ninja", "-C", str(self.build)], check=True, capture_output=True)

    def check(self):
        env = dict(os.environ, XDG_CACHE_HOME=str(self.dir / "cache"))
        run = subprocess.run([sys.executable, str(SCRIPT), "--build", str(self.build), "-j", "1"],
                             env=env, capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def test_checks_again_only_what_changed_and_names_the_failing_header(self):
        rc, out = self.check()
        self.assertEqual(rc, 0, out)
        self.assertIn("1 checked", out)

        rc, out = self.check()
        self.assertEqual(rc, 0, out)
        self.assertIn("0 checked", out)
        self.assertIn("1 unchanged", out)

        # The header changes after g++'s build: its content, not the build, says what to check.
        (self.src / "twice.h").write_text(CLANG_ONLY_HEADER)
        rc, out = self.check()
        self.assertEqual(rc, 1, out)
        self.assertIn(f"clang++ cannot compile {self.src / 'twice.h'} (in {self.src / 'main.cpp'}):", out)
        self.assertIn("only g++ takes this header", out)
        self.assertIn("to see it again:", out)

        # A failure is not remembered as a pass; mended, the unit passes and is remembered.
        rc, out = self.check()
        self.assertEqual(rc, 1, out)
        (self.src / "twice.h").write_text(CLEAN_HEADER)
        rc, out = self.check()
        self.assertEqual(rc, 0, out)
        self.assertIn("0 checked", out)


if __name__ == "__main__":
    missing = [tool for tool in ("clang++", "g++", "ninja") if not shutil.which(tool)]
    if missing:
        print("SKIPPED: needs " + ", ".join(missing))
        sys.exit(SKIPPED)
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
