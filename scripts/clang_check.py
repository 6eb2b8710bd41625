#!/usr/bin/env python3
"""Checks that clang compiles every translation unit of a build made with g++.

    clang_check.py [--build DIR] [-j N]

Runs `clang++ -fsyntax-only` over the translation units of DIR/compile_commands.json (the unity
batches and the sources compiled alone) with their own flags, so that code only g++ accepts fails
here and not first in the sanitizer or fuzz builds. A unit that passed is remembered under
~/.cache/calvrenna-clang-check ($XDG_CACHE_HOME) by a key made of clang's version, the unit's flags
and the contents of every file it read (ninja's dependency record of its object): it is checked
again only when one of them changes, in any clone. The precompiled headers of the build are made
once more for clang, kept there by their own contents' key.

Exits 0 when every unit compiles, 1 with the file and clang's first error of each unit that does
not, 77 (skipped) when clang++ is not installed.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time
from pathlib import Path

SKIPPED = 77
MARKER_DAYS = 30
PCH_DAYS = 7
DIAGNOSTIC = re.compile(r"^\S.*?:\d+:\d+: (error|fatal error|warning|note): ")


def cache_dir():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return Path(base) / "calvrenna-clang-check"


class Hashes:
    """Content hashes of files, each read once per run."""

    def __init__(self):
        self.known = {}

    def of(self, path):
        digest = self.known.get(path)
        if digest is None:
            try:
                with open(path, "rb") as f:
                    digest = hashlib.file_digest(f, "sha256").hexdigest() if hasattr(hashlib, "file_digest") \
                        else hashlib.sha256(f.read()).hexdigest()
            except OSError:
                digest = "missing"
            self.known[path] = digest
        return digest


def ninja_deps(build):
    """Object (as ninja names it, relative to the build folder) -> the files it read, for the
    objects whose record is valid."""
    try:
        out = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True,
                             check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}
    deps = {}
    current = None
    for line in out.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            name, _, state = line.partition(": #deps")
            current = [] if "(VALID)" in state else None
            if current is not None:
                deps[name] = current
        elif current is not None:
            path = line.strip()
            current.append(path if os.path.isabs(path) else os.path.normpath(os.path.join(build, path)))
    return deps


class Unit:
    def __init__(self, entry):
        self.directory = entry["directory"]
        self.file = entry["file"]
        if "arguments" in entry:
            args = list(entry["arguments"])
        else:
            command = entry["command"]
            # shlex takes most of a warm run's time; most commands have nothing to unquote.
            args = shlex.split(command) if any(c in command for c in "\"'\\") else command.split()
        self.output = None
        self.pch_header = None
        self.is_pch = False
        self.flags = []
        i = 1
        while i < len(args):
            a = args[i]
            if a == "-o":
                self.output = args[i + 1]
                i += 2
                continue
            if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
                self.pch_header = args[i + 1]
                i += 2
                continue
            if a == "-x" and args[i + 1] == "c++-header":
                self.is_pch = True
                i += 2
                continue
            if a in ("-c", "-Winvalid-pch", "-gsplit-dwarf") or a.startswith("-g") or a == self.file:
                i += 1
                continue
            self.flags.append(a)
            i += 1

    def object_path(self):
        return os.path.normpath(os.path.join(self.directory, self.output))


def first_error(stderr, limit=14):
    """clang's first error with the lines that belong to it (where it was included from, the
    source line and its caret)."""
    lines = stderr.splitlines()
    start = next((i for i, l in enumerate(lines) if re.search(r"\b(fatal )?error: ", l)), None)
    if start is None:
        return "\n".join(lines[:limit])
    begin = start
    while begin > 0 and (lines[begin - 1].startswith("In file included from") or
                         lines[begin - 1].lstrip().startswith("from ")):
        begin -= 1
    end = start + 1
    while end < len(lines) and not DIAGNOSTIC.match(lines[end]) and not lines[end].startswith("In file included") \
            and not re.match(r"^\d+ errors? generated", lines[end]):
        end += 1
    return "\n".join(lines[begin:min(end, begin + limit)])


def error_file(text, fallback):
    for line in text.splitlines():
        m = re.match(r"^(\S.*?):\d+:\d+: (fatal )?error: ", line)
        if m:
            return m.group(1)
    return fallback


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=str(Path(__file__).resolve().parent.parent / "build"))
    parser.add_argument("-j", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    started = time.monotonic()

    clang = os.environ.get("KQ_CLANG") or shutil.which("clang++")
    if not clang:
        print("SKIPPED: clang++ is not installed (apt-get install clang); the tree was not checked with clang")
        return SKIPPED
    version = subprocess.run([clang, "--version"], capture_output=True, text=True).stdout.strip()

    build = Path(args.build).resolve()
    commands = build / "compile_commands.json"
    if not commands.exists():
        print(f"{commands} is missing: configure and build the tree first (scripts/build.sh)")
        return 1
    units = [Unit(e) for e in json.loads(commands.read_text())]
    root = None
    cache_file = build / "CMakeCache.txt"
    if cache_file.exists():
        m = re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", cache_file.read_text(), re.M)
        root = m.group(1) if m else None

    def normal(text):
        # The same sources in another clone or worktree give the same key.
        text = text.replace(str(build), "<build>")
        return text.replace(root, "<src>") if root else text

    deps = ninja_deps(build)
    hashes = Hashes()

    entries = {}

    def entry(path):
        line = entries.get(path)
        if line is None:
            line = normal(path).encode() + b"\0" + hashes.of(path).encode() + b"\n"
            entries[path] = line
        return line

    def key_of(flags, files, extra=""):
        h = hashlib.sha256()
        h.update(version.encode())
        h.update(extra.encode())
        for flag in flags:
            h.update(normal(flag).encode() + b"\0")
        # The precompiled header's own inputs count, through its owner.
        h.update(b"".join(entry(p) for p in sorted(set(files)) if not p.endswith((".gch", ".pch"))))
        return h.hexdigest()

    cache = cache_dir()
    passed_dir = cache / "passed"
    pch_dir = cache / "pch"
    passed_dir.mkdir(parents=True, exist_ok=True)
    pch_dir.mkdir(parents=True, exist_ok=True)

    owners = {u.pch_header: u for u in units if u.is_pch}
    todo, cached, unkeyed = [], 0, 0
    for unit in units:
        if unit.is_pch:
            continue
        files = deps.get(unit.output)
        owner = owners.get(unit.pch_header)
        owner_files = deps.get(owner.output) if owner else []
        if files is None or owner_files is None:
            unkeyed += 1
            todo.append((unit, None))
            continue
        key = key_of(unit.flags, files + owner_files + [unit.file], extra=normal(unit.pch_header or ""))
        marker = passed_dir / key
        if marker.exists():
            marker.touch()
            cached += 1
        else:
            todo.append((unit, marker))

    # clang's precompiled headers, made only for the owners that units still to check use.
    pchs = {}
    failures = []

    def make_pch(owner):
        header = Path(owner.pch_header)
        files = deps.get(owner.output) or []
        key = key_of(owner.flags, files + [str(header)], extra=header.read_text())
        pch = pch_dir / f"{key}.pch"
        if pch.exists():
            pch.touch()
            return pch
        # A copy of the header beside the result: the precompiled header then names no build folder.
        copy = pch_dir / f"{key}.hxx"
        copy.write_text(header.read_text())
        tmp = pch_dir / f"{key}.pch.{os.getpid()}"
        run = subprocess.run([clang, *owner.flags, "-w", "-Xclang", "-fno-pch-timestamp", "-x", "c++-header",
                              str(copy), "-o", str(tmp)], cwd=owner.directory, capture_output=True, text=True)
        if run.returncode != 0:
            failures.append((str(header), first_error(run.stderr), None))
            return None
        tmp.replace(pch)
        return pch

    needed = {u.pch_header for u, _ in todo if u.pch_header}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.j)) as pool:
        for header, pch in zip(needed, pool.map(lambda h: make_pch(owners[h]) if h in owners else None, needed)):
            pchs[header] = pch

        def check(item):
            unit, marker = item
            base = [clang, *unit.flags, "-fsyntax-only", "-w"]
            pch = pchs.get(unit.pch_header)
            if unit.pch_header:
                plain = ["-Xclang", "-include", "-Xclang", unit.pch_header]
                attempts = [["-include-pch", str(pch)], plain] if pch else [plain]
            else:
                attempts = [[]]
            for extra in attempts:
                run = subprocess.run(base + extra + [unit.file], cwd=unit.directory, capture_output=True, text=True)
                if run.returncode == 0:
                    if marker:
                        marker.touch()
                    return None
                if "precompiled" not in run.stderr and "PCH" not in run.stderr:
                    break
            # The command to repeat it reads the build's own header, not the cache's.
            return (unit.file, first_error(run.stderr), base + attempts[-1] + [unit.file])

        for result in pool.map(check, todo):
            if result:
                failures.append(result)

    # Old entries go: markers unused for a month, precompiled headers for a week.
    now = time.time()
    for folder, days in ((passed_dir, MARKER_DAYS), (pch_dir, PCH_DAYS)):
        for entry in folder.iterdir():
            try:
                if now - entry.stat().st_mtime > days * 86400:
                    entry.unlink()
            except OSError:
                pass

    def shown(path):
        return os.path.relpath(path, root) if root and path.startswith(root + os.sep) else path

    for unit_file, text, command in failures:
        where = error_file(text, unit_file)
        print(f"clang++ cannot compile {shown(where)}" + (f" (in {shown(unit_file)})" if where != unit_file else "") + ":")
        print("    " + text.replace("\n", "\n    "))
        if command:
            print("  to see it again: cd " + str(build) + " && " + shlex.join(command))
        print()
    total = sum(1 for u in units if not u.is_pch)
    print(f"clang check: {total} translation units, {len(todo)} checked ({unkeyed} without a dependency record), "
          f"{cached} unchanged since they passed, {len(failures)} failed; {time.monotonic() - started:.0f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
