#!/usr/bin/env python3
"""Finds a conditional operator inside a co_await statement.

The installed compiler destroys a class-type temporary made by `c ? a : b`
in the arguments of an awaited call one time too many: awaiting
`f(whole ? nullptr : workout)` drops a reference of `workout` that was never
taken, and a shared record is freed while its owner still holds it. Such a
value is made in a local first and the local is passed:

    auto target = whole ? nullptr : workout;
    co_await f(target);

Any `?` in the statement is named, whatever its type: the check cannot tell
types, and a local costs nothing.

    check_co_await_conditional.py <folder>...
"""
import pathlib
import re
import sys

CODE_SUFFIXES = {".h", ".cpp"}


def strip_comments_and_literals(text: str) -> str:
    """Blanks comments and string/char literals, keeping line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            close = ")" + m.group(1) + '"'
            j = text.find(close, i + m.end())
            j = n if j < 0 else j + len(close)
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (j + 1 - i))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def statements_with_conditional(text: str):
    code = strip_comments_and_literals(text)
    for m in re.finditer(r"\bco_await\b", code):
        depth = 0
        j = m.end()
        while j < len(code):
            ch = code[j]
            if ch in "([{":
                depth += 1
            elif ch in ")]}":
                if depth == 0:
                    break
                depth -= 1
            elif ch == ";" and depth == 0:
                break
            elif ch == "?":
                line = code.count("\n", 0, m.start()) + 1
                yield line, " ".join(code[m.start():j + 1].split())
                break
            j += 1


def main(folders):
    found = []
    for folder in folders:
        root = pathlib.Path(folder)
        for path in sorted(root.rglob("*")):
            if path.suffix not in CODE_SUFFIXES or not path.is_file():
                continue
            if "co_await_fixture" in path.parts and "co_await_fixture" not in root.parts:
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for line, shown in statements_with_conditional(text):
                found.append(f"  {path.relative_to(root)}:{line}: {shown} ...")
    if found:
        print("a conditional operator inside a co_await statement; make its value in a local first:")
        print("\n".join(found))
        return 1
    print("check_co_await_conditional: no co_await statement holds a conditional operator")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
