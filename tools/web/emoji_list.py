#!/usr/bin/env python3
"""Prints every emoji sequence the game's sources name, one a line: string
literals made only of characters beyond ASCII. The atlas tool rasterises them."""
import os
import re
import sys

root = sys.argv[1] if len(sys.argv) > 1 else "."
dirs = "engine base scene input sound effects pieces houses services content app".split()
literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
found = set()
for d in dirs:
    for base, _, files in os.walk(os.path.join(root, d)):
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            with open(os.path.join(base, name), encoding="utf-8", errors="replace") as f:
                for m in literal.finditer(f.read()):
                    text = m.group(1)
                    if text and all(ord(c) > 127 for c in text) and len(text) <= 16:
                        found.add(text)
for text in sorted(found):
    print(text)
