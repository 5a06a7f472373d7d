# SPDX-License-Identifier: GPL-3.0-or-later
"""Splits the module's WebAssembly into the window's part and the lesson's.

usage: split_module.py --whole heron-module.wasm --entries lesson_part.txt
                       --window OUT.wasm --lesson OUT.wasm

The whole module, linked with its functions' names, goes to binaryen's
wasm-split: the window's part keeps every function that the module can reach
from its exports, its start and its table without passing through one of the
lesson's entries (the functions that `entries` names, one a line, as they
begin); the lesson's part gets the rest. Both lose the names. The window's
part imports a placeholder (namespace "placeholder") for each function it
left out; the lesson's part imports what it needs of the window's (namespace
"primary") and, once instantiated, puts its functions into the shared table.
"""

import argparse
import os
import re
import subprocess
import tempfile

parser = argparse.ArgumentParser()
for option in ("whole", "entries", "window", "lesson"):
    parser.add_argument(f"--{option}", required=True)
args = parser.parse_args()

features = ["--enable-exception-handling", "--enable-bulk-memory", "--enable-mutable-globals",
            "--enable-sign-ext", "--enable-nontrapping-float-to-int"]
entries = [line.strip() for line in open(args.entries, encoding="utf-8")
           if line.strip() and not line.startswith("#")]

with tempfile.TemporaryDirectory() as scratch:
    text_file = os.path.join(scratch, "whole.wat")
    subprocess.run(["wasm-dis", args.whole, "-o", text_file], check=True)
    text = open(text_file, encoding="utf-8").read()

    # The calls between functions, by name, as the text format writes them.
    name = r"\$[^\s()]+"
    calls, order, current = {}, [], None
    for line in text.split("\n"):
        begun = re.match(r"^ \(func (" + name + ")", line)
        if begun:
            current = begun.group(1)
            calls[current] = set()
            order.append(current)
        elif line.startswith(" ("):
            current = None
        elif current:
            calls[current].update(re.findall(r"\((?:call|return_call|ref\.func) (" + name + ")", line))

    def of_lesson(function):
        return any(function.startswith("$" + entry) for entry in entries)

    roots = set(re.findall(r'\(export "[^"]*" \(func (' + name + r")\)\)", text))
    roots.update(re.findall(r"^ \(start (" + name + ")", text, re.M))
    table = [f for line in text.split("\n") if line.startswith(" (elem") for f in re.findall(name, line)]
    if not any(of_lesson(f) for f in table):
        raise SystemExit("split_module.py: no entry of the lesson's part is in the module's table")
    roots.update(f for f in table if not of_lesson(f))
    window, stack = set(), [r for r in roots if r in calls]
    while stack:
        function = stack.pop()
        if function not in window:
            window.add(function)
            stack.extend(c for c in calls[function] if c in calls and c not in window)
    lesson = [f[1:] for f in order if f not in window]

    split_list = os.path.join(scratch, "lesson.txt")
    with open(split_list, "w", encoding="utf-8") as out:
        out.write("\n".join(lesson) + "\n")
    named = [os.path.join(scratch, "window.wasm"), os.path.join(scratch, "lesson.wasm")]
    subprocess.run(["wasm-split", args.whole, "--split-funcs=@" + split_list, "-o1", named[0],
                    "-o2", named[1], *features], check=True)
    for source, target in zip(named, (args.window, args.lesson)):
        subprocess.run(["wasm-opt", source, "--strip-debug", "-o", target, *features], check=True)
