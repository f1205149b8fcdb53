#!/usr/bin/env python3
"""Lists the headers of the platform modules that belong in their module's internal/ folder.

A header is internal when every file that includes it is a source file of its own module, or
another internal header of it: no other module, test, benchmark or fuzz target includes it,
and no public header of its module does. Such a header moves from platform/NAME/PATH to
platform/NAME/internal/PATH (see docs/layers.md). Prints one line per header, with the files
that include it; prints nothing when every header is where it belongs.
    scripts/find-internal-headers.py
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def module_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "platform" and len(parts) > 2 else None


def main():
    files = []
    for top in sorted(os.listdir(ROOT)):
        if top == "build" or top.startswith(".") or not os.path.isdir(os.path.join(ROOT, top)):
            continue
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            files += [os.path.relpath(os.path.join(folder, n), ROOT) for n in names
                      if n.endswith((".h", ".cpp"))]
    includers = {}
    for f in files:
        with open(os.path.join(ROOT, f), errors="replace") as text:
            for header in INCLUDE.findall(text.read()):
                includers.setdefault(header, set()).add(f)

    def is_internal(path):
        return path.split("/")[2:3] == ["internal"]

    internal = {f for f in files if f.endswith(".h") and module_of(f) and is_internal(f)}
    found = set()
    changed = True
    while changed:  # a header only internal headers include is internal too
        changed = False
        for h in files:
            if not h.endswith(".h") or not module_of(h) or h in internal or h in found:
                continue
            users = includers.get(h)
            if users and all(module_of(u) == module_of(h) and
                             (u.endswith(".cpp") or u in internal or u in found) for u in users):
                found.add(h)
                changed = True
    for h in sorted(found):
        print(h, "<-", " ".join(sorted(includers[h])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
