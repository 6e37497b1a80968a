#!/usr/bin/env python3
"""Draws the muscle map's outline (assets/muscle_map/{front,back,cardio}.svg).

The figure is our own stylised body: each shape is a closed ring of main
points (fractions of the 17 : 32 canvas) joined by cubic curves through them
(Catmull-Rom tangents, so the outline has no kinks), or by straight edges where
a point is marked sharp. The canvas-left half is drawn and mirrored to the
right; every painter's group is then stretched onto its bounding box so that
the layers line up with each other. The calves of the front are fixed data and
are written as they are.

Run by hand after an edit: python3 tools/muscle_map/draw_outline.py
"""
import math
import os
import sys

W, H = 170.0, 320.0

# Bounding boxes of every painter's points, control points included.
BOXES = {
    "FrontAbsMusclePainter": (0.411, 0.570, 0.250, 0.488),
    "FromBicepsMusclePainter": (0.212, 0.774, 0.216, 0.334),
    "FrontCalvesMusclePainter": (0.349, 0.637, 0.707, 0.811),
    "FrontChestMusclePainter": (0.330, 0.657, 0.167, 0.265),
    "FrontForearmsMusclePainter": (0.106, 0.881, 0.312, 0.440),
    "FrontLatsMusclePainter": (0.324, 0.660, 0.255, 0.367),
    "FrontObliquesMusclePainter": (0.346, 0.636, 0.355, 0.474),
    "FrontOtherMusclePainter": (0.283, 0.702, 0.012, 0.841),
    "FrontQuadricepsMusclePainter": (0.295, 0.693, 0.408, 0.673),
    "FrontShouldersMusclePainter": (0.247, 0.735, 0.164, 0.249),
    "FrontTrapsMusclePainter": (0.385, 0.608, 0.136, 0.170),
    "BackCalvesMusclePainter": (0.264, 0.745, 0.663, 0.794),
    "BackForearmsMusclePainter": (0.106, 0.898, 0.306, 0.454),
    "BackGlutesMusclePainter": (0.324, 0.693, 0.392, 0.525),
    "BackHamstringsMusclePainter": (0.317, 0.700, 0.496, 0.698),
    "BackLatsMusclePainter": (0.340, 0.677, 0.188, 0.346),
    "BackLowerBackMusclePainter": (0.426, 0.613, 0.261, 0.421),
    "BackMiddleBackMusclePainter": (0.363, 0.669, 0.152, 0.263),
    "BackObliquesMusclePainter": (0.360, 0.653, 0.321, 0.400),
    "BackOtherMusclePainter": (0.429, 0.593, 0.005, 0.162),
    "BackShouldersMusclePainter": (0.250, 0.759, 0.156, 0.226),
    "BackTrapsMusclePainter": (0.409, 0.601, 0.075, 0.151),
    "BackTricepsMusclePainter": (0.201, 0.807, 0.211, 0.327),
    "CardioMusclePainter": (0.143, 0.847, 0.161, 0.356),
}

# The front calves, as fixed fractions of the canvas: (kind, points).
FRONT_CALVES = [
    [("M", [("0.3774936", "0.7289538")]),
     ("C", [("0.3838875", "0.7213451"), ("0.3920716", "0.7136005"), ("0.4023018", "0.7066712")]),
     ("C", [("0.4023018", "0.7068071"), ("0.4023018", "0.7068071"), ("0.4023018", "0.7069429")]),
     ("C", [("0.401023", "0.7267799"), ("0.4030691", "0.7443071"), ("0.3976982", "0.7577582")]),
     ("C", [("0.3936061", "0.7676766"), ("0.369821", "0.7899592"), ("0.3570332", "0.8107473")]),
     ("C", [("0.3493606", "0.782894"), ("0.355243", "0.7546332"), ("0.3774936", "0.7289538")])],
    [("M", [("0.5849105", "0.7091168")]),
     ("C", [("0.6191816", "0.7373777"), ("0.6368286", "0.7740625"), ("0.6268542", "0.8077582")]),
     ("C", [("0.614578", "0.7900951"), ("0.5933504", "0.7694429"), ("0.587468", "0.7584375")]),
     ("C", [("0.5828645", "0.7497418"), ("0.584399", "0.727731"), ("0.5849105", "0.7091168")])],
]


def fixed_path(shape):
    """A fixed shape in canvas units, digit for digit (decimal arithmetic)."""
    from decimal import Decimal

    def unit(v, size):
        return format((Decimal(v) * Decimal(size)).normalize(), "f")

    parts = []
    for kind, pts in shape:
        parts.append(kind + " ".join("%s %s" % (unit(x, 170), unit(y, 320)) for x, y in pts))
    parts.append("Z")
    return " ".join(parts)


# Main points of the canvas-left shapes, as (x, y) fractions. A point given as
# (x, y, "s") starts a straight edge to the next point.
# Corner points of the left thigh, shared by its shapes.
H1, H2 = (0.330, 0.410), (0.356, 0.420)
O1, O2, O3, O4 = (0.312, 0.455), (0.300, 0.530), (0.318, 0.600), (0.352, 0.648)
M1, M2, M3 = (0.352, 0.462), (0.362, 0.540), (0.374, 0.622)
S1, S2, S3 = (0.380, 0.438), (0.404, 0.520), (0.402, 0.598)
T1, T2 = (0.402, 0.440), (0.432, 0.522)
V1, V2 = (0.430, 0.590), (0.446, 0.628)
I0, I1, I2, I3, I4 = (0.442, 0.468), (0.488, 0.505), (0.482, 0.570), (0.462, 0.628), (0.440, 0.650)
A1, A2 = (0.470, 0.498), (0.456, 0.545)
K = (0.398, 0.652)

FRONT = {
    "FrontOtherMusclePainter": {
        "middle": [
            # head
            [(0.500, 0.012), (0.545, 0.020), (0.572, 0.048), (0.575, 0.080), (0.560, 0.110), (0.530, 0.128),
             (0.500, 0.131), (0.470, 0.128), (0.440, 0.110), (0.425, 0.080), (0.428, 0.048), (0.455, 0.020)],
            # neck
            [(0.462, 0.118), (0.500, 0.127), (0.538, 0.118), (0.540, 0.150), (0.520, 0.166), (0.500, 0.170),
             (0.480, 0.166), (0.460, 0.150)],
        ],
        "left": [
            # beside the lower chest: the inner upper arm and the armpit
            [(0.305, 0.232), (0.322, 0.236), (0.330, 0.262), (0.318, 0.300), (0.296, 0.322), (0.283, 0.300),
             (0.290, 0.262)],
            [(0.330, 0.248), (0.346, 0.262), (0.338, 0.290), (0.322, 0.292), (0.326, 0.266)],
            # around the knee: outer, cap, inner
            [(0.352, 0.640), (0.372, 0.655), (0.376, 0.690), (0.364, 0.722), (0.350, 0.720), (0.346, 0.680)],
            [(0.400, 0.650), (0.420, 0.656), (0.428, 0.680), (0.416, 0.702), (0.394, 0.704), (0.380, 0.684),
             (0.384, 0.660)],
            [(0.440, 0.644), (0.456, 0.660), (0.452, 0.700), (0.432, 0.712), (0.428, 0.690), (0.432, 0.664)],
            # the lower leg: the shin and the ankle
            [(0.404, 0.712), (0.430, 0.716), (0.440, 0.760), (0.430, 0.820), (0.412, 0.838), (0.404, 0.790),
             (0.400, 0.745)],
            [(0.362, 0.812), (0.384, 0.790), (0.404, 0.800), (0.408, 0.840), (0.384, 0.841), (0.366, 0.832)],
        ],
    },
    "FrontTrapsMusclePainter": {"left": [
        [(0.462, 0.140), (0.462, 0.158, "s"), (0.420, 0.170), (0.392, 0.170), (0.386, 0.164), (0.420, 0.150)],
    ]},
    "FrontShouldersMusclePainter": {"left": [
        [(0.386, 0.166), (0.350, 0.172), (0.330, 0.196), (0.316, 0.226), (0.292, 0.248), (0.262, 0.244),
         (0.250, 0.222), (0.262, 0.190), (0.300, 0.168), (0.345, 0.163)],
    ]},
    "FrontChestMusclePainter": {"left": [
        [(0.490, 0.170), (0.494, 0.215), (0.488, 0.255), (0.450, 0.266), (0.400, 0.262), (0.352, 0.248),
         (0.332, 0.222), (0.340, 0.192), (0.380, 0.172), (0.440, 0.167)],
    ]},
    "FromBicepsMusclePainter": {"left": [
        [(0.262, 0.246), (0.290, 0.248), (0.304, 0.266), (0.296, 0.300), (0.272, 0.328), (0.244, 0.334),
         (0.226, 0.316), (0.220, 0.286), (0.234, 0.258)],
        # the brachialis beside it
    ]},
    "FrontForearmsMusclePainter": {"left": [
        [(0.226, 0.318), (0.244, 0.334), (0.232, 0.362), (0.200, 0.398), (0.160, 0.432), (0.122, 0.440),
         (0.108, 0.424), (0.140, 0.388), (0.180, 0.350), (0.206, 0.322)],
        [(0.250, 0.336), (0.272, 0.330), (0.276, 0.350), (0.250, 0.386), (0.210, 0.420), (0.176, 0.438),
         (0.166, 0.428), (0.200, 0.398), (0.234, 0.362)],
    ]},
    "FrontLatsMusclePainter": {"left": [
        [(0.344, 0.252), (0.360, 0.262), (0.362, 0.300), (0.356, 0.340), (0.344, 0.366), (0.330, 0.340),
         (0.326, 0.296)],
        [(0.366, 0.270), (0.404, 0.276), (0.408, 0.292), (0.366, 0.298, "s")],
        [(0.366, 0.304), (0.404, 0.300), (0.410, 0.318), (0.366, 0.332, "s")],
    ]},
    "FrontAbsMusclePainter": {
        "left": [
            [(0.414, 0.252), (0.488, 0.250), (0.490, 0.282), (0.414, 0.286)],
            [(0.414, 0.290), (0.490, 0.287), (0.490, 0.320), (0.414, 0.322)],
            [(0.414, 0.326), (0.490, 0.324), (0.490, 0.354), (0.416, 0.356)],
        ],
        "middle": [
            [(0.420, 0.357, "s"), (0.500, 0.3545, "s"), (0.580, 0.357), (0.570, 0.420), (0.540, 0.466), (0.500, 0.488),
             (0.460, 0.466), (0.430, 0.420)],
        ],
    },
    "FrontObliquesMusclePainter": {"left": [
        [(0.360, 0.356), (0.400, 0.352), (0.416, 0.360), (0.426, 0.420), (0.448, 0.474), (0.400, 0.450),
         (0.364, 0.416), (0.348, 0.380)],
    ]},
    # The thigh as a partition: neighbouring shapes share their corner points.
    "FrontQuadricepsMusclePainter": {"left": [
        # outer hip
        [H1, H2, M1, O1],
        # outer thigh
        [O1, M1, M2, M3, O4, O3, O2],
        # front of the thigh
        [H2, S1, S2, S3, M3, M2, M1],
        # the drop above the inner knee
        [S3, V1, V2, I4, K, M3],
        # the long strip across the thigh
        [S1, T1, T2, V1, S3, S2],
        # inner thigh, upper
        [T1, I0, A1, A2, T2],
        # inner thigh, long
        [A1, I1, I2, I3, V2, V1, T2, A2],
    ]},
}

BACK = {
    "BackOtherMusclePainter": {
        "middle": [[(0.500, 0.005), (0.545, 0.012), (0.570, 0.038), (0.574, 0.065), (0.558, 0.090),
                    (0.530, 0.101), (0.500, 0.102), (0.470, 0.101), (0.442, 0.090), (0.426, 0.065),
                    (0.430, 0.038), (0.455, 0.012)]],
        "left": [[(0.460, 0.098), (0.476, 0.104), (0.470, 0.140), (0.452, 0.162), (0.430, 0.150), (0.440, 0.120)]],
    },
    "BackTrapsMusclePainter": {"left": [
        [(0.480, 0.104), (0.496, 0.100), (0.497, 0.150), (0.470, 0.146), (0.440, 0.136), (0.410, 0.132),
         (0.440, 0.124), (0.470, 0.110)],
    ]},
    "BackMiddleBackMusclePainter": {"left": [
        [(0.497, 0.153), (0.497, 0.262), (0.472, 0.240), (0.430, 0.214), (0.390, 0.206), (0.364, 0.190),
         (0.372, 0.166), (0.420, 0.152), (0.460, 0.152)],
    ]},
    "BackShouldersMusclePainter": {"left": [
        [(0.368, 0.162), (0.340, 0.168), (0.330, 0.192), (0.300, 0.218), (0.270, 0.224), (0.252, 0.210),
         (0.262, 0.178), (0.300, 0.160), (0.340, 0.157)],
    ]},
    "BackTricepsMusclePainter": {"left": [
        [(0.268, 0.228), (0.300, 0.222), (0.304, 0.250), (0.290, 0.290), (0.266, 0.300), (0.260, 0.270)],
        [(0.304, 0.224), (0.330, 0.222, "s"), (0.336, 0.250), (0.320, 0.290), (0.296, 0.300), (0.308, 0.260)],
        [(0.258, 0.238), (0.256, 0.290), (0.270, 0.310), (0.250, 0.326), (0.214, 0.318), (0.204, 0.290),
         (0.230, 0.250)],
    ]},
    "BackLatsMusclePainter": {"left": [
        [(0.342, 0.196), (0.364, 0.200), (0.362, 0.230), (0.350, 0.250), (0.342, 0.222)],
        [(0.370, 0.212), (0.428, 0.220), (0.470, 0.246), (0.440, 0.262), (0.396, 0.250), (0.372, 0.236)],
        [(0.364, 0.242), (0.400, 0.258), (0.446, 0.268), (0.436, 0.300), (0.420, 0.330), (0.400, 0.346),
         (0.380, 0.320), (0.360, 0.290)],
    ]},
    "BackLowerBackMusclePainter": {"left": [
        [(0.476, 0.262), (0.496, 0.268), (0.497, 0.350), (0.494, 0.420), (0.466, 0.410), (0.440, 0.380),
         (0.428, 0.340), (0.446, 0.300)],
    ]},
    "BackObliquesMusclePainter": {"left": [
        [(0.364, 0.322), (0.380, 0.330, "s"), (0.400, 0.348), (0.436, 0.360), (0.444, 0.392), (0.410, 0.400),
         (0.376, 0.386), (0.360, 0.356, "s")],
    ]},
    "BackForearmsMusclePainter": {"left": [
        [(0.214, 0.318), (0.252, 0.326), (0.262, 0.340), (0.230, 0.380), (0.186, 0.420), (0.140, 0.454),
         (0.112, 0.448), (0.108, 0.420), (0.150, 0.370), (0.190, 0.330)],
    ]},
    "BackGlutesMusclePainter": {"left": [
        [(0.420, 0.392), (0.444, 0.400), (0.436, 0.420), (0.400, 0.440), (0.352, 0.440), (0.332, 0.420),
         (0.370, 0.400)],
        [(0.440, 0.422), (0.497, 0.430), (0.497, 0.480), (0.480, 0.512), (0.430, 0.525), (0.380, 0.516),
         (0.340, 0.490), (0.326, 0.458), (0.350, 0.444), (0.400, 0.444)],
    ]},
    "BackHamstringsMusclePainter": {"left": [
        [(0.336, 0.500), (0.368, 0.520), (0.376, 0.570), (0.370, 0.640), (0.352, 0.680), (0.334, 0.640),
         (0.320, 0.570)],
        [(0.372, 0.524), (0.404, 0.528), (0.410, 0.580), (0.400, 0.640), (0.376, 0.670), (0.378, 0.600)],
        [(0.408, 0.526), (0.440, 0.524), (0.446, 0.580), (0.432, 0.640), (0.410, 0.670), (0.414, 0.600)],
        [(0.446, 0.522), (0.478, 0.516), (0.484, 0.560), (0.470, 0.630), (0.446, 0.660), (0.448, 0.590)],
        [(0.370, 0.672), (0.404, 0.674), (0.436, 0.670), (0.430, 0.690), (0.400, 0.698), (0.372, 0.690)],
    ]},
    "BackCalvesMusclePainter": {"left": [
        [(0.330, 0.668), (0.362, 0.680), (0.370, 0.720), (0.352, 0.770), (0.318, 0.794), (0.300, 0.764),
         (0.296, 0.720), (0.306, 0.688)],
        [(0.368, 0.684), (0.400, 0.680), (0.416, 0.712), (0.406, 0.760), (0.380, 0.790), (0.362, 0.770),
         (0.372, 0.730)],
    ]},
}


def fmt(v):
    s = ("%.7f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def ring_segments(ring):
    """Cubic (or straight) segments through a closed ring of main points."""
    pts = [(p[0], p[1]) for p in ring]
    sharp = [len(p) > 2 for p in ring]
    n = len(pts)
    segs = []
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        if sharp[i]:
            segs.append(("L", b))
            continue
        prev, nxt = pts[(i - 1) % n], pts[(i + 2) % n]
        # the tangent of a point next to a straight edge follows that edge
        ta = ((b[0] - prev[0]) / 6, (b[1] - prev[1]) / 6)
        tb = ((nxt[0] - a[0]) / 6, (nxt[1] - a[1]) / 6)
        if sharp[(i - 1) % n]:
            ta = ((b[0] - a[0]) / 3, (b[1] - a[1]) / 3)
        if sharp[(i + 1) % n]:
            tb = ((b[0] - a[0]) / 3, (b[1] - a[1]) / 3)
        c1 = (a[0] + ta[0], a[1] + ta[1])
        c2 = (b[0] - tb[0], b[1] - tb[1])
        segs.append(("C", c1, c2, b))
    return pts[0], segs


def mirror_ring(ring):
    out = []
    for p in reversed(ring):
        out.append((1.0 - p[0], p[1]) + tuple(p[2:]))
    # keep "sharp" on the same edge: in reverse order, a mark moves to the
    # point that now starts that edge
    marks = [len(p) > 2 for p in ring]
    n = len(ring)
    rev_marks = [marks[(n - 1 - i - 1) % n] for i in range(n)]
    return [(p[0], p[1], "s") if m else (p[0], p[1]) for p, m in zip(out, rev_marks)]


def keep_side(shape, limit, left):
    """Pulls control points that overshoot the midline back to `limit`."""
    def clamp(p):
        return (min(p[0], limit) if left else max(p[0], limit), p[1])

    start, segs = shape
    return clamp(start), [(s[0],) + tuple(clamp(p) for p in s[1:]) for s in segs]


def shapes_of(groups):
    shapes = []
    for ring in groups.get("left", []):
        shapes.append(keep_side(ring_segments(ring), 0.497, True))
    for ring in groups.get("left", []):
        shapes.append(keep_side(ring_segments(mirror_ring(ring)), 0.503, False))
    for ring in groups.get("middle", []):
        shapes.append(ring_segments(ring))
    return shapes


def points(shape):
    start, segs = shape
    yield start
    for s in segs:
        for p in s[1:]:
            yield p


def fit(shapes, box):
    xs = [p[0] for s in shapes for p in points(s)]
    ys = [p[1] for s in shapes for p in points(s)]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    bx0, bx1, by0, by1 = box

    # x: each half stretched on its own, so the midline stays where it is and
    # no shape of one side crosses it
    def mx(x):
        if x0 < 0.5 < x1 and bx0 < 0.5 < bx1:
            if x <= 0.5:
                return bx0 + (x - x0) * (0.5 - bx0) / (0.5 - x0)
            return 0.5 + (x - 0.5) * (bx1 - 0.5) / (x1 - 0.5)
        return bx0 + (x - x0) * (bx1 - bx0) / (x1 - x0)

    def m(p):
        return (mx(p[0]), by0 + (p[1] - y0) * (by1 - by0) / (y1 - y0))

    out = []
    for start, segs in shapes:
        out.append((m(start), [(s[0],) + tuple(m(p) for p in s[1:]) for s in segs]))
    return out


def path_text(shape):
    start, segs = shape
    # the last segment ends exactly on the first point: write the same digits
    parts = ["M%s %s" % (fmt(start[0] * W), fmt(start[1] * H))]
    for s in segs:
        pts = s[1:]
        text = " ".join("%s %s" % (fmt(p[0] * W), fmt(p[1] * H)) for p in pts)
        parts.append("%s%s" % (s[0], text))
    parts.append("Z")
    return " ".join(parts)


def cardio_shapes():
    """The pulse line: a band about 0.018 H thick along a trace of sharp
    strokes with two rounded waves, closed by rounded ends."""
    # the trace, in pixels of the 170 x 320 canvas; "c" marks a wave (curve)
    base = 0.262 * H
    trace = [
        (0.152 * W, base), (0.250 * W, base), ("wave", 0.300 * W, -12), (0.350 * W, base),
        (0.385 * W, base), (0.405 * W, base + 9), (0.445 * W, 0.166 * H), (0.500 * W, 0.351 * H),
        (0.540 * W, base - 18), (0.560 * W, base), (0.600 * W, base), ("wave", 0.665 * W, -14),
        (0.730 * W, base), (0.838 * W, base),
    ]
    half = 0.009 * H
    pts, kinds = [], []
    for t in trace:
        if t[0] == "wave":
            kinds[-1] = ("wave", t[2])
            continue
        pts.append(t)
        kinds.append(None)

    def unit(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        return dx / length, dy / length

    def offset_side(sign):
        out = []
        n = len(pts)
        for i in range(n):
            if i == 0:
                d = unit(pts[0], pts[1])
                nrm = (-d[1], d[0])
                out.append((pts[0][0] + sign * half * nrm[0], pts[0][1] + sign * half * nrm[1]))
                continue
            if i == n - 1:
                d = unit(pts[-2], pts[-1])
                nrm = (-d[1], d[0])
                out.append((pts[-1][0] + sign * half * nrm[0], pts[-1][1] + sign * half * nrm[1]))
                continue
            d0, d1 = unit(pts[i - 1], pts[i]), unit(pts[i], pts[i + 1])
            n0, n1 = (-d0[1], d0[0]), (-d1[1], d1[0])
            mx, my = n0[0] + n1[0], n0[1] + n1[1]
            ml = math.hypot(mx, my)
            mx, my = mx / ml, my / ml
            scale = half / max(0.25, mx * n0[0] + my * n0[1])
            out.append((pts[i][0] + sign * scale * mx, pts[i][1] + sign * scale * my))
        return out

    top, bottom = offset_side(-1), offset_side(1)
    segs = []
    # forward along the top edge
    for i in range(1, len(pts)):
        if kinds[i - 1]:
            lift = kinds[i - 1][1]
            a, b = top[i - 1], top[i]
            # a wave is drawn as two curves meeting at its crest
            mid = ((a[0] + b[0]) / 2, a[1] + lift)
            segs.append(("C", (a[0] + (mid[0] - a[0]) * 0.45, a[1]), (mid[0] - (mid[0] - a[0]) * 0.45, mid[1]), mid))
            segs.append(("C", (mid[0] + (b[0] - mid[0]) * 0.45, mid[1]), (b[0] - (b[0] - mid[0]) * 0.45, b[1]), b))
        else:
            segs.append(("L", top[i]))
    # rounded right end: two quarter curves
    e, eb = top[-1], bottom[-1]
    tip = (pts[-1][0] + half, pts[-1][1])
    k = 0.5523 * half
    segs.append(("C", (e[0] + k, e[1]), (tip[0], tip[1] - k), tip))
    segs.append(("C", (tip[0], tip[1] + k), (eb[0] + k, eb[1]), eb))
    # back along the bottom edge
    for i in range(len(pts) - 1, 0, -1):
        if kinds[i - 1]:
            lift = kinds[i - 1][1]
            a, b = bottom[i], bottom[i - 1]
            mid = ((a[0] + b[0]) / 2, a[1] + lift)
            segs.append(("C", (a[0] + (mid[0] - a[0]) * 0.45, a[1]), (mid[0] - (mid[0] - a[0]) * 0.45, mid[1]), mid))
            segs.append(("C", (mid[0] + (b[0] - mid[0]) * 0.45, mid[1]), (b[0] - (b[0] - mid[0]) * 0.45, b[1]), b))
        else:
            segs.append(("L", bottom[i - 1]))
    s, sb = top[0], bottom[0]
    tip = (pts[0][0] - half, pts[0][1])
    segs.append(("C", (sb[0] - k, sb[1]), (tip[0], tip[1] + k), tip))
    segs.append(("C", (tip[0], tip[1] - k), (s[0] - k, s[1]), s))
    # to fractions
    f = lambda p: (p[0] / W, p[1] / H)
    shape = (f(top[0]), [(sg[0],) + tuple(f(p) for p in sg[1:]) for sg in segs])
    return [shape]


def ensure_closed(shapes):
    """Makes each shape's last segment end on its first point, digit for digit."""
    out = []
    for start, segs in shapes:
        last = segs[-1]
        segs = segs[:-1] + [last[:-1] + (start,)]
        out.append((start, segs))
    return out


def write(path, groups):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The muscle map\'s outline, drawn for this app (tools/muscle_map/draw_outline.py).',
             '     One group per painter, one path per shape; the canvas is 17 : 32. -->',
             '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 170 320" width="170" height="320">']
    for name, paths in groups:
        lines.append('  <g id="%s">' % name)
        for d in paths:
            lines.append('    <path d="%s"/>' % d)
        lines.append('  </g>')
    lines.append('</svg>')
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def side(table, order, extra=None):
    groups = []
    for name in order:
        if extra and name in extra:
            groups.append((name, extra[name]))
            continue
        shapes = ensure_closed(fit(shapes_of(table[name]), BOXES[name]))
        groups.append((name, [path_text(s) for s in shapes]))
    return groups


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "muscle_map")
    front_order = ["FrontAbsMusclePainter", "FromBicepsMusclePainter", "FrontCalvesMusclePainter",
                   "FrontChestMusclePainter", "FrontForearmsMusclePainter", "FrontLatsMusclePainter",
                   "FrontObliquesMusclePainter", "FrontOtherMusclePainter", "FrontQuadricepsMusclePainter",
                   "FrontShouldersMusclePainter", "FrontTrapsMusclePainter"]
    back_order = ["BackCalvesMusclePainter", "BackForearmsMusclePainter", "BackGlutesMusclePainter",
                  "BackHamstringsMusclePainter", "BackLatsMusclePainter", "BackLowerBackMusclePainter",
                  "BackMiddleBackMusclePainter", "BackObliquesMusclePainter", "BackOtherMusclePainter",
                  "BackShouldersMusclePainter", "BackTrapsMusclePainter", "BackTricepsMusclePainter"]
    calves = [fixed_path(shape) for shape in FRONT_CALVES]
    write(os.path.join(root, "front.svg"),
          side(FRONT, front_order, {"FrontCalvesMusclePainter": calves}))
    write(os.path.join(root, "back.svg"), side(BACK, back_order))
    cardio = ensure_closed(fit(cardio_shapes(), BOXES["CardioMusclePainter"]))
    write(os.path.join(root, "cardio.svg"), [("CardioMusclePainter", [path_text(s) for s in cardio])])
    return 0


if __name__ == "__main__":
    sys.exit(main())
