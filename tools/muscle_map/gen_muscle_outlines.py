#!/usr/bin/env python3
"""Turns the muscle map's drawings into the painters' outline tables.

Each SVG under assets/muscle_map holds one <g id="PainterName"> per painter and
one <path> per shape, on a 170 x 320 canvas. Every point becomes a fraction of
the canvas (x / 170, y / 320, seven decimals) in a constant C++ table of move,
line, cubic and close steps.

Accepted path commands: M L H V C S Z, absolute or relative (H and V become
lines, S becomes a cubic with its reflected control point). Refused, naming the
painter and the shape: quadratic and arc commands, a shape that is not closed,
and a shape whose last segment does not end exactly on its first point. A
refusal exits with status 1 and one line per problem, so the build stops.

    gen_muscle_outlines.py --out FILE.cpp front.svg back.svg cardio.svg
    gen_muscle_outlines.py --check FILE.svg...
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET

CANVAS_W, CANVAS_H = 170.0, 320.0
SVG_NS = "{http://www.w3.org/2000/svg}"
TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Z": 0}


class DrawingError(Exception):
    pass


def parse_path(d, where):
    """Returns the shapes of one path: lists of (kind, points) steps in canvas
    units, each starting with a move and ending with a close."""
    tokens = TOKEN.findall(d)
    leftover = TOKEN.sub("", d).replace(",", " ").strip()
    if leftover:
        raise DrawingError("%s: cannot read %r" % (where, leftover[:20]))
    shapes, steps = [], None
    cur = (0.0, 0.0)
    start = None
    last_c2 = None
    i, cmd = 0, None
    while i < len(tokens):
        t = tokens[i]
        if t.isalpha():
            cmd = t
            i += 1
            up = cmd.upper()
            if up in "QTA":
                kind = "an arc" if up == "A" else "a quadratic curve"
                raise DrawingError("%s: %s (%s) is not allowed" % (where, kind, cmd))
            if up not in ARITY:
                raise DrawingError("%s: unknown command %s" % (where, cmd))
            if up == "Z":
                if steps is None:
                    raise DrawingError("%s: close without a shape" % where)
                if cur != start:
                    raise DrawingError("%s: the last segment ends at (%g, %g), not on the first point (%g, %g)"
                                       % (where, cur[0], cur[1], start[0], start[1]))
                steps.append(("Z", []))
                shapes.append(steps)
                steps = None
                last_c2 = None
                continue
        elif cmd is None:
            raise DrawingError("%s: a number before the first command" % where)
        up = cmd.upper()
        rel = cmd.islower()
        n = ARITY[up]
        if up == "Z":
            raise DrawingError("%s: numbers after a close" % where)
        args = tokens[i:i + n]
        if len(args) < n or any(a.isalpha() for a in args):
            raise DrawingError("%s: %s needs %d numbers" % (where, cmd, n))
        vals = [float(a) for a in args]
        i += n
        ox, oy = cur if rel else (0.0, 0.0)
        if up == "M":
            if steps is not None:
                raise DrawingError("%s: a shape is not closed" % where)
            cur = (ox + vals[0], oy + vals[1])
            start = cur
            steps = [("M", [cur])]
            cmd = "l" if rel else "L"  # further pairs are lines
            last_c2 = None
            continue
        if steps is None:
            raise DrawingError("%s: a segment before the first move" % where)
        if up == "L":
            cur = (ox + vals[0], oy + vals[1])
            steps.append(("L", [cur]))
            last_c2 = None
        elif up == "H":
            cur = ((cur[0] if rel else 0.0) + vals[0], cur[1])
            steps.append(("L", [cur]))
            last_c2 = None
        elif up == "V":
            cur = (cur[0], (cur[1] if rel else 0.0) + vals[0])
            steps.append(("L", [cur]))
            last_c2 = None
        elif up == "C":
            c1 = (ox + vals[0], oy + vals[1])
            c2 = (ox + vals[2], oy + vals[3])
            cur = (ox + vals[4], oy + vals[5])
            steps.append(("C", [c1, c2, cur]))
            last_c2 = c2
        elif up == "S":
            c1 = cur if last_c2 is None else (2 * cur[0] - last_c2[0], 2 * cur[1] - last_c2[1])
            c2 = (ox + vals[0], oy + vals[1])
            cur = (ox + vals[2], oy + vals[3])
            steps.append(("C", [c1, c2, cur]))
            last_c2 = c2
    if steps is not None:
        raise DrawingError("%s: a shape is not closed" % where)
    return shapes


def read_drawing(path):
    """Painter name -> list of shapes, in document order."""
    root = ET.parse(path).getroot()
    painters = {}
    for g in root.iter(SVG_NS + "g"):
        name = g.get("id")
        if not name:
            continue
        shapes = []
        for k, p in enumerate(g.iter(SVG_NS + "path"), start=1):
            shapes.extend(parse_path(p.get("d", ""), "%s, shape %d" % (name, k)))
        painters[name] = shapes
    return painters


def fraction(v, size):
    return "%.7f" % (v / size)


def cpp_table(painters):
    out = ["// Generated by tools/muscle_map/gen_muscle_outlines.py from assets/muscle_map: do not edit.",
           '#include "ui/muscle_view_components/muscle_outlines.h"', "",
           "namespace korvella {", "namespace {", "",
           "using S = OutlineStep;", "constexpr auto M = OutlineStep::Move;", "constexpr auto L = OutlineStep::Line;",
           "constexpr auto C = OutlineStep::Cubic;", "constexpr auto Z = OutlineStep::Close;", ""]
    names = sorted(painters)
    for name in names:
        out.append("constexpr OutlineStep k%s[] = {" % name)
        for shape in painters[name]:
            for kind, pts in shape:
                coords = []
                for p in pts:
                    coords += [fraction(p[0], CANVAS_W), fraction(p[1], CANVAS_H)]
                if kind == "M" or kind == "L":
                    coords = [coords[0], coords[1]] + ["0", "0", "0", "0"]
                    coords = coords[:2] + coords[2:]
                    out.append("    S{%s, %s, %s, 0, 0, 0, 0}," % (kind, coords[0], coords[1]))
                elif kind == "C":
                    out.append("    S{C, %s}," % ", ".join(coords))
                else:
                    out.append("    S{Z, 0, 0, 0, 0, 0, 0},")
        out.append("};")
    out += ["", "}  // namespace", "",
            "std::span<const OutlineStep> muscleOutline(std::string_view painter) {"]
    for name in names:
        out.append('    if (painter == "%s") return k%s;' % (name, name))
    out += ["    return {};", "}", "",
            "const std::vector<std::string_view> &muscleOutlineNames() {",
            "    static const std::vector<std::string_view> names = {"]
    out += ['        "%s",' % n for n in names]
    out += ["    };", "    return names;", "}", "", "}  // namespace korvella", ""]
    return "\n".join(out)


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--out")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("drawings", nargs="+")
    args = ap.parse_args(argv)
    painters = {}
    problems = []
    for path in args.drawings:
        try:
            for name, shapes in read_drawing(path).items():
                if name in painters:
                    problems.append("%s: painter %s is drawn twice" % (path, name))
                painters[name] = shapes
        except DrawingError as e:
            problems.append("%s: %s" % (path, e))
        except ET.ParseError as e:
            problems.append("%s: not a readable drawing: %s" % (path, e))
    if problems:
        for p in problems:
            print("muscle outline: " + p, file=sys.stderr)
        return 1
    if args.out and not args.check:
        text = cpp_table(painters)
        try:
            with open(args.out) as f:
                if f.read() == text:
                    return 0
        except OSError:
            pass
        with open(args.out, "w") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
