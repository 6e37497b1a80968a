#!/usr/bin/env python3
"""Builds the compressed exercise catalogue assets.

The English catalogue (exercises_en.json) is the source of every language:
a language adds a texts file, exercises_<code>.texts.json, that holds per
exercise key only the seven text keys below. Its asset is the English
catalogue with those texts laid over it, so muscles, equipment and counter
types are the same in every language. A language ships only when its texts
file covers every key of the English catalogue; an incomplete one is left out
with a note, since a partial asset would hide exercises from its users.

Every asset is written as compact UTF-8 JSON in the source's key order and
gzip-compressed without a file name or time stamp, so the same source always
gives the same bytes.

    build_exercise_assets.py --source DIR --out DIR     write every asset
    build_exercise_assets.py --source DIR --list-outputs
    build_exercise_assets.py --merge EN TEXTS OUT        one merged asset

A malformed file (bad JSON, a repeated key, a texts key that is not one of
the seven or an exercise that the English catalogue lacks) fails the build
with one line per problem.
"""

import argparse
import gzip
import io
import json
import os
import re
import sys

TEXT_KEYS = (
    "name",
    "keywords",
    "instructionsArray",
    "benefitsArray",
    "tipsArray",
    "breathingInstructions",
    "primaryMuscleFocus",
)
SOURCE_NAME = "exercises_en.json"
TEXTS_PATTERN = re.compile(r"^exercises_([A-Za-z0-9_-]+)\.texts\.json$")


class AssetError(Exception):
    pass


def _pairs_without_repeats(path):
    def hook(pairs):
        seen = set()
        for key, _ in pairs:
            if key in seen:
                raise AssetError(f"{path}: key {key!r} appears more than once in one object")
            seen.add(key)
        return dict(pairs)

    return hook


def read_json(path):
    try:
        with open(path, "rb") as f:
            text = f.read().decode("utf-8")
        value = json.loads(text, object_pairs_hook=_pairs_without_repeats(path))
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        raise AssetError(f"{path}: {e}") from e
    if not isinstance(value, dict):
        raise AssetError(f"{path}: the top level is not an object")
    return value


def check_texts(english, texts, path):
    problems = []
    for key, record in texts.items():
        if key not in english:
            problems.append(f"{path}: {key}: not a key of {SOURCE_NAME}")
            continue
        if not isinstance(record, dict):
            problems.append(f"{path}: {key}: not an object")
            continue
        for field in record:
            if field not in TEXT_KEYS:
                problems.append(f"{path}: {key}: {field!r} is not a text key")
    if problems:
        raise AssetError("\n".join(problems))
    return [key for key in english if key not in texts]


def merge(english, texts):
    merged = {}
    for key, record in english.items():
        entry = dict(record)
        entry.update(texts.get(key, {}))
        merged[key] = entry
    return merged


def gzip_bytes(value):
    payload = json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    buffer = io.BytesIO()
    # No file name and a zero time stamp: the bytes depend on the content only.
    with gzip.GzipFile(filename="", mode="wb", fileobj=buffer, compresslevel=9, mtime=0) as f:
        f.write(payload)
    return buffer.getvalue()


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def shipped_languages(source_dir, english):
    """(code, texts) of every language whose texts file covers every key."""
    shipped = []
    for name in sorted(os.listdir(source_dir)):
        match = TEXTS_PATTERN.match(name)
        if not match:
            continue
        path = os.path.join(source_dir, name)
        texts = read_json(path)
        missing = check_texts(english, texts, path)
        if missing:
            print(f"note: {name} lacks {len(missing)} of {len(english)} exercises; "
                  f"exercises_{match.group(1)} is not built", file=sys.stderr)
            continue
        shipped.append((match.group(1), texts))
    return shipped


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--source")
    parser.add_argument("--out")
    parser.add_argument("--list-outputs", action="store_true")
    parser.add_argument("--merge", nargs=3, metavar=("EN", "TEXTS", "OUT"))
    args = parser.parse_args(argv)
    try:
        if args.merge:
            english_path, texts_path, out_path = args.merge
            english = read_json(english_path)
            texts = read_json(texts_path)
            missing = check_texts(english, texts, texts_path)
            if missing:
                raise AssetError(f"{texts_path}: lacks {', '.join(missing)}")
            write_if_changed(out_path, gzip_bytes(merge(english, texts)))
            return 0
        if not args.source:
            parser.error("--source is required")
        english = read_json(os.path.join(args.source, SOURCE_NAME))
        languages = shipped_languages(args.source, english)
        names = ["exercises_en.json.gz"] + [f"exercises_{code}.json.gz" for code, _ in languages]
        if args.list_outputs:
            print("\n".join(names))
            return 0
        if not args.out:
            parser.error("--out is required")
        write_if_changed(os.path.join(args.out, names[0]), gzip_bytes(english))
        for (code, texts), name in zip(languages, names[1:]):
            write_if_changed(os.path.join(args.out, name), gzip_bytes(merge(english, texts)))
        return 0
    except (AssetError, OSError) as e:
        print(str(e), file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
