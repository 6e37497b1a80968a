#!/usr/bin/env bash
# Makes assets/sounds/ding.mp3, the rest-over chime: two bell-like partials
# (A5 and E6, the upper one quieter and shorter) struck together, with a fast
# attack and a long fade, 1.2 s in all, mono, 44.1 kHz, peaking at about
# -3 dBFS. Without dither, so each run writes the same bytes. Needs sox and
# ffmpeg (Debian packages of the same names); the build does not run this:
# the mp3 is committed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/assets/sounds/ding.mp3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# Each partial: a sine with a 5 ms attack and a long fade (sox's "q" curve).
sox -D -n -r 44100 -c 1 -b 16 "$tmp/low.wav" synth 1.2 sine 880 fade q 0.005 1.2 1.15 vol 0.6
sox -D -n -r 44100 -c 1 -b 16 "$tmp/high.wav" synth 1.2 sine 1318.5 fade q 0.005 0.7 0.65 vol 0.3
sox -D -m "$tmp/low.wav" "$tmp/high.wav" "$tmp/ding.wav" gain -n -3

# Plain MPEG-1 layer III at 128 kbit/s, no metadata, no cover, bit-exact
# output for the same input.
ffmpeg -hide_banner -loglevel error -y -i "$tmp/ding.wav" -map_metadata -1 \
    -codec:a libmp3lame -b:a 128k -ar 44100 -ac 1 -write_xing 0 -id3v2_version 0 \
    -fflags +bitexact -flags:a +bitexact "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
