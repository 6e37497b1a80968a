#!/usr/bin/env python3
"""Builds the compressed exercise catalogue assets.

The English catalogue (exercises_en.json) is the source of every language:
a language adds a texts file, exercises_<code>.texts.json, that holds per
exercise key some of the seven text keys below. Its asset is the English
catalogue with those texts laid over it field by field, so muscles, equipment
and counter types are the same in every language and a field the texts file
lacks stays English. A language ships only when its texts file covers every key
of the English catalogue with at least "name" and "keywords"; an incomplete one
is left out with a note, since a partial asset would hide exercises from its
users or show them under English names among translated ones.

A texts file may stand for several locale codes: the traditional-script
Chinese one (exercises_zh-Hant.texts.json) is written under every code that a
Taiwan, Hong Kong or Macao locale asks for first (EMITTED_AS), so those users
never fall back to the simplified "zh" asset.

Every asset is written as compact UTF-8 JSON in the source's key order and
gzip-compressed without a file name or time stamp, so the same source always
gives the same bytes.

    build_exercise_assets.py --source DIR --out DIR     write every asset
    build_exercise_assets.py --source DIR --list-outputs
    build_exercise_assets.py --merge EN TEXTS OUT        one merged asset
    build_exercise_assets.py --source DIR --report       per language: shipped
                                                         or not, fields still English
    build_exercise_assets.py --source DIR --check [--lint DIR] [--kept FILE]
        the report, then the content checks of every shipped language
        (exercise_texts_check.py); exit status 1 on any finding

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
# The fields every exercise of a shipped language has in its own words.
REQUIRED_KEYS = ("name", "keywords")
SOURCE_NAME = "exercises_en.json"
TEXTS_PATTERN = re.compile(r"^exercises_([A-Za-z0-9_-]+)\.texts\.json$")
# The asset codes of a texts file whose code is not the only one asked for: a
# locale "zh_TW" or "zh_Hant_TW" reads "zh-TW" or "zh-Hant-TW" before "zh".
EMITTED_AS = {
    "zh-Hant": ("zh-Hant", "zh-TW", "zh-HK", "zh-MO", "zh-Hant-TW", "zh-Hant-HK", "zh-Hant-MO"),
}


def asset_codes(code):
    """The codes whose assets a language's texts file is written under."""
    return EMITTED_AS.get(code, (code,))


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
    """The keys of the English catalogue that the texts lack, or whose record
    lacks one of REQUIRED_KEYS; a malformed file raises AssetError."""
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
    return [key for key in english
            if key not in texts or any(field not in texts[key] for field in REQUIRED_KEYS)]


def incompleteness(english, texts):
    """Why a well-formed texts file does not ship, in words, or None."""
    absent = [key for key in english if key not in texts]
    if absent:
        return f"lacks {len(absent)} of {len(english)} exercises"
    for field in REQUIRED_KEYS:
        without = [key for key in english if field not in texts[key]]
        if without:
            return f"lacks \"{field}\" for {len(without)} of {len(english)} exercises"
    return None


def still_english(english, texts):
    """[(field, keys that keep the English text, keys that have the field in
    English)] for every text field that is not wholly the language's own."""
    out = []
    for field in TEXT_KEYS:
        having = [key for key, record in english.items() if field in record]
        lacking = [key for key in having if field not in texts.get(key, {})]
        if lacking:
            out.append((field, lacking, having))
    return out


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


def texts_files(source_dir, english):
    """(code, file name, texts, why it does not ship or None) of every texts
    file, by file name."""
    out = []
    for name in sorted(os.listdir(source_dir)):
        match = TEXTS_PATTERN.match(name)
        if not match:
            continue
        path = os.path.join(source_dir, name)
        texts = read_json(path)
        check_texts(english, texts, path)
        out.append((match.group(1), name, texts, incompleteness(english, texts)))
    return out


def shipped_languages(source_dir, english, notes=True):
    """(code, texts) of every language whose texts file covers every key with
    the required fields."""
    shipped = []
    for code, name, texts, why in texts_files(source_dir, english):
        if why:
            if notes:
                print(f"note: {name} {why}; exercises_{code} is not built", file=sys.stderr)
            continue
        shipped.append((code, texts))
    return shipped


def report(source_dir, english):
    """The per-language lines: shipped or not, and the fields still English."""
    lines = []
    files = texts_files(source_dir, english)
    shipped = [code for code, _, _, why in files if not why]
    lines.append(f"exercise catalogue: {len(english)} exercises; shipped besides en: "
                 f"{len(shipped)} ({', '.join(shipped) or 'none'})")
    for code, name, texts, why in files:
        if why:
            lines.append(f"{code}: not shipped ({name} {why}); the app shows English")
            continue
        also = [asset for asset in asset_codes(code) if asset != code]
        also_text = f" (also written as {', '.join(also)})" if also else ""
        fields = still_english(english, texts)
        if not fields:
            lines.append(f"{code}: shipped{also_text}; every field in its own words")
            continue
        parts = []
        for field, lacking, having in fields:
            parts.append(field if len(lacking) == len(having) else f"{field} ({len(lacking)} of {len(having)})")
        lines.append(f"{code}: shipped{also_text}; {', '.join(REQUIRED_KEYS)} complete; "
                     f"still English: {', '.join(parts)}")
    return lines


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--source")
    parser.add_argument("--out")
    parser.add_argument("--list-outputs", action="store_true")
    parser.add_argument("--merge", nargs=3, metavar=("EN", "TEXTS", "OUT"))
    parser.add_argument("--report", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--lint", help="the message catalogue's lint folder (forbidden characters per language)")
    parser.add_argument("--kept", help="the reviewed names kept in English, per language, with reasons")
    args = parser.parse_args(argv)
    try:
        if args.merge:
            english_path, texts_path, out_path = args.merge
            english = read_json(english_path)
            texts = read_json(texts_path)
            missing = check_texts(english, texts, texts_path)
            if missing:
                raise AssetError(f"{texts_path}: lacks {', '.join(REQUIRED_KEYS)} for {', '.join(missing)}")
            write_if_changed(out_path, gzip_bytes(merge(english, texts)))
            return 0
        if not args.source:
            parser.error("--source is required")
        english = read_json(os.path.join(args.source, SOURCE_NAME))
        if args.report or args.check:
            print("\n".join(report(args.source, english)))
            if not args.check:
                return 0
            import exercise_texts_check
            findings = exercise_texts_check.check(
                english, shipped_languages(args.source, english, notes=False), args.lint, args.kept)
            for line in findings:
                print(line)
            print(f"{len(findings)} findings")
            return 1 if findings else 0
        languages = shipped_languages(args.source, english)
        outputs = [(f"exercises_{asset}.json.gz", texts) for code, texts in languages for asset in asset_codes(code)]
        names = ["exercises_en.json.gz"] + [name for name, _ in outputs]
        if args.list_outputs:
            print("\n".join(names))
            return 0
        if not args.out:
            parser.error("--out is required")
        write_if_changed(os.path.join(args.out, names[0]), gzip_bytes(english))
        for name, texts in outputs:
            write_if_changed(os.path.join(args.out, name), gzip_bytes(merge(english, texts)))
        return 0
    except (AssetError, OSError) as e:
        print(str(e), file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
