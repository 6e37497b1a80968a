#!/usr/bin/env python3
"""Checks that every catalogue key a QML file names literally exists.

Usage: check_qml_keys.py SCHEMA_JSON DIR...

A view reads its fixed labels as Translations.current.text("key"); a key the
catalogue lacks shows the key itself at run time. Every such literal key in the
QML files under the given folders must be a key of the schema. Prints one line
per unknown key (file, line, key) and exits 1 when there is any.
"""
import json
import os
import re
import sys

CALL = re.compile(r"""Translations\.current\.text\(\s*(["'])([^"'\\]*)\1\s*\)""")


def qml_files(root):
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(".qml"):
                yield os.path.join(folder, name)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        keys = set(json.load(f))
    unknown = 0
    calls = 0
    for root in argv[2:]:
        for path in qml_files(root):
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    for match in CALL.finditer(line):
                        calls += 1
                        key = match.group(2)
                        if key not in keys:
                            unknown += 1
                            print(f"{os.path.relpath(path, root)}:{number}: unknown catalogue key \"{key}\"")
    print(f"{calls} literal keys read, {unknown} unknown")
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
