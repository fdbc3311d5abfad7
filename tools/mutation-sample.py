#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A mutation sample over the program's sources: the forms, the calculator, the information
windows, the command line and the Qt renderer.

Copies the committed tree (HEAD) to a scratch folder, builds it once, then for each mutant in
a seeded sample changes one operator or drops one statement in one source line, rebuilds, and
runs every test, the widget tests on Qt's offscreen platform among them. A mutant that fails
to build is not counted; one that the tests fail (or that hangs past the time limit) is
killed; the rest survived and are listed, each with its file, line and change.

  tools/mutation-sample.py [--count 60] [--seed 1] [--jobs 2] [--under src/platform/qt]
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

SOURCES = ["src/platform", "src/platform/qt", "src/calc", "src/info", "src/commandline.cpp"]
# One change a mutant: (pattern, replacement). Patterns need blanks around binary operators,
# as clang-format writes them, so that templates, streams and pointers are left alone.
OPERATORS = [
    (r" == ", " != "), (r" != ", " == "), (r" < ", " <= "), (r" <= ", " < "),
    (r" > ", " >= "), (r" >= ", " > "), (r" && ", " || "), (r" \|\| ", " && "),
    (r" \+ ", " - "), (r" - ", " + "), (r"\btrue\b", "false"), (r"\bfalse\b", "true"),
    (r"!(?=[A-Za-z_(])", ""),
]
# A statement that stands alone on its line: a call or an assignment.
STATEMENT = re.compile(r"^\s+[A-Za-z_][\w.\->:\[\]]*(\(.*\)|\s*[-+*/]?=\s*.+);\s*$")


def source_files(root, under):
    for entry in SOURCES:
        if under and not entry.startswith(under):
            continue
        path = os.path.join(root, entry)
        if os.path.isfile(path):
            yield entry
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(".cpp") or name.endswith(".h"):
                yield os.path.join(entry, name)


def candidates(root, under):
    found = []
    for name in source_files(root, under):
        with open(os.path.join(root, name), encoding="utf-8") as f:
            lines = f.read().split("\n")
        for number, line in enumerate(lines):
            code = line if '"' in line else line.split("//")[0]
            if not code.strip() or code.lstrip().startswith(("#", "*")):
                continue
            for pattern, replacement in OPERATORS:
                for match in re.finditer(pattern, code):
                    if code[: match.start()].count('"') % 2 == 0:  # not inside a string
                        found.append((name, number, match.start(), match.end(), replacement))
            if STATEMENT.match(code):
                found.append((name, number, 0, len(line), ""))
    return found


def run(command, cwd, timeout=None):
    try:
        return subprocess.run(command, cwd=cwd, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=timeout).returncode
    except subprocess.TimeoutExpired:
        return -1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--count", type=int, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--under", default="", help="sample only the sources under this path")
    args = parser.parse_args()
    os.environ["QT_QPA_PLATFORM"] = "offscreen"

    repo = subprocess.check_output(["git", "rev-parse", "--show-toplevel"], text=True).strip()
    work = tempfile.mkdtemp(prefix="quarnel-mutants.")
    tree = os.path.join(work, "tree")
    os.mkdir(tree)
    archive = subprocess.Popen(["git", "archive", "HEAD"], cwd=repo, stdout=subprocess.PIPE)
    subprocess.check_call(["tar", "-x", "-C", tree], stdin=archive.stdout)
    archive.wait()
    build = os.path.join(work, "build")
    # Not a unity build: a mutant recompiles its own source alone.
    configure = ["cmake", "-S", tree, "-B", build, "-DCMAKE_BUILD_TYPE=Release"]
    make = ["cmake", "--build", build, "-j", str(args.jobs)]
    test = ["ctest", "--test-dir", build, "-j", str(args.jobs), "--timeout", "60",
            "--stop-on-failure"]
    if run(configure, tree) or run(make, tree) or run(test, tree):
        sys.exit("the unmutated tree does not build or pass its tests in " + work)

    pool = candidates(tree, args.under)
    sample = random.Random(args.seed).sample(pool, min(args.count, len(pool)))
    killed, survived, stillborn = [], [], 0
    for index, (name, number, start, end, replacement) in enumerate(sample, 1):
        path = os.path.join(tree, name)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        lines = original.split("\n")
        before = lines[number]
        lines[number] = before[:start] + replacement + before[end:]
        where = f"{name}:{number + 1}: {before.strip()}  ->  {lines[number].strip() or '(dropped)'}"
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        try:
            if run(make, tree, timeout=600) != 0:
                stillborn += 1
                verdict = "does not build"
            elif run(test, tree, timeout=300) != 0:
                killed.append(where)
                verdict = "killed"
            else:
                survived.append(where)
                verdict = "SURVIVED"
        finally:
            with open(path, "w", encoding="utf-8") as f:
                f.write(original)
        print(f"[{index}/{len(sample)}] {verdict}: {where}", flush=True)
    run(make, tree)
    viable = len(killed) + len(survived)
    share = 100.0 * len(killed) / viable if viable else 0.0
    print(f"\n{len(killed)} of {viable} mutants killed ({share:.0f}%); "
          f"{stillborn} did not build; {len(pool)} sites in all")
    for where in survived:
        print("survived: " + where)
    shutil.rmtree(work)


if __name__ == "__main__":
    main()
