#!/usr/bin/env bash
# Makes the onboarding's pictures under assets/images/ from the flat SVG
# drawings in tools/images/svg/: the six equipment kinds, the six injury
# areas and the five coach portraits, each drawn at 200 x 200 pixels (four
# times the 50-unit box, for sharp phone screens), and the streak card's
# flame under assets/achievements/ at 240 x 240 (four times its 60-unit
# box) and the XP bolt beside it; the twelve rank pictures under
# assets/achievements/ranks/ at 480 x 480 (the 140-unit emblems of the
# celebrations) and the twelve badge pictures under
# assets/achievements/badges/ at 320 x 320; each encoded as lossless
# WebP without metadata, so each run writes the same bytes. Needs
# rsvg-convert (librsvg2-bin) and cwebp (webp); the build does not run this:
# the WebP files are committed.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
src="$root/tools/images/svg"
out="$root/assets/images"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

for folder in equipment injury_areas personalities; do
    mkdir -p "$out/$folder"
    for svg in "$src/$folder"/*.svg; do
        name="$(basename "$svg" .svg)"
        rsvg-convert --width 200 --height 200 --format png "$svg" > "$tmp/$name.png"
        cwebp -quiet -lossless -exact -z 9 -metadata none "$tmp/$name.png" -o "$out/$folder/$name.webp"
        echo "wrote assets/images/$folder/$name.webp ($(stat -c %s "$out/$folder/$name.webp") bytes)"
    done
done

# The food camera's sample meal: one photo-like drawing at 600 x 600, which
# the demo shows across the camera box.
mkdir -p "$out/sample_food_images"
rsvg-convert --width 600 --height 600 --format png "$src/sample_food_images/food.svg" > "$tmp/food.png"
cwebp -quiet -q 85 -metadata none "$tmp/food.png" -o "$out/sample_food_images/food.webp"
echo "wrote assets/images/sample_food_images/food.webp ($(stat -c %s "$out/sample_food_images/food.webp") bytes)"

mkdir -p "$root/assets/achievements"
for svg in "$src/achievements"/*.svg; do
    name="$(basename "$svg" .svg)"
    rsvg-convert --width 240 --height 240 --format png "$svg" > "$tmp/$name.png"
    cwebp -quiet -lossless -exact -z 9 -metadata none "$tmp/$name.png" -o "$root/assets/achievements/$name.webp"
    echo "wrote assets/achievements/$name.webp ($(stat -c %s "$root/assets/achievements/$name.webp") bytes)"
done

for folder in ranks badges; do
    size=320
    [ "$folder" = ranks ] && size=480
    mkdir -p "$root/assets/achievements/$folder"
    for svg in "$src/achievements/$folder"/*.svg; do
        name="$(basename "$svg" .svg)"
        rsvg-convert --width "$size" --height "$size" --format png "$svg" > "$tmp/$name.png"
        cwebp -quiet -lossless -exact -z 9 -metadata none "$tmp/$name.png" -o "$root/assets/achievements/$folder/$name.webp"
        echo "wrote assets/achievements/$folder/$name.webp ($(stat -c %s "$root/assets/achievements/$folder/$name.webp") bytes)"
    done
done
# The measurement types' pictures (white line drawings, tinted by the views)
# at 160 x 160, four times their 40-unit box, and the measurements hero's
# body silhouette at 200 x 360 (a 50 x 90 box, four times).
mkdir -p "$out/measurements"
for svg in "$src/measurements"/*.svg; do
    name="$(basename "$svg" .svg)"
    rsvg-convert --width 160 --height 160 --format png "$svg" > "$tmp/$name.png"
    cwebp -quiet -lossless -exact -z 9 -metadata none "$tmp/$name.png" -o "$out/measurements/$name.webp"
    echo "wrote assets/images/measurements/$name.webp ($(stat -c %s "$out/measurements/$name.webp") bytes)"
done
rsvg-convert --width 200 --height 360 --format png "$src/body_silhouette.svg" > "$tmp/body_silhouette.png"
cwebp -quiet -lossless -exact -z 9 -metadata none "$tmp/body_silhouette.png" -o "$out/body_silhouette.webp"
echo "wrote assets/images/body_silhouette.webp ($(stat -c %s "$out/body_silhouette.webp") bytes)"
# The photos tab's empty-state previews (a before-and-after pair of drawn
# figures, one set for women) at 1080 x 840, three times the card's
# 360 x 280 box; lossy like the sample meal, being photo-like.
mkdir -p "$out/photos"
for svg in "$src/photos"/*.svg; do
    name="$(basename "$svg" .svg)"
    rsvg-convert --width 1080 --height 840 --format png "$svg" > "$tmp/$name.png"
    cwebp -quiet -q 85 -metadata none "$tmp/$name.png" -o "$out/photos/$name.webp"
    echo "wrote assets/images/photos/$name.webp ($(stat -c %s "$out/photos/$name.webp") bytes)"
done
# The four pose silhouettes of the capture guide and the pose picker: white
# figures on transparency, 300 x 600, lossless (the views tint and fade them).
for svg in "$src/photos/poses"/*.svg; do
    name="$(basename "$svg" .svg)"
    rsvg-convert --width 300 --height 600 --format png "$svg" > "$tmp/$name.png"
    cwebp -quiet -lossless -exact -z 9 -metadata none "$tmp/$name.png" -o "$out/photos/$name.webp"
    echo "wrote assets/images/photos/$name.webp ($(stat -c %s "$out/photos/$name.webp") bytes)"
done

# The sample users' portraits (the review request's avatar row and the
# testimonials' community) at 300 x 300, four times a 75-point avatar.
mkdir -p "$out/sample_user_images"
for svg in "$src/sample_user_images"/*.svg; do
    name="$(basename "$svg" .svg)"
    rsvg-convert --width 300 --height 300 --format png "$svg" > "$tmp/$name.png"
    cwebp -quiet -lossless -exact -z 9 -metadata none "$tmp/$name.png" -o "$out/sample_user_images/$name.webp"
    echo "wrote assets/images/sample_user_images/$name.webp ($(stat -c %s "$out/sample_user_images/$name.webp") bytes)"
done
