"""The content checks of the shipped languages' exercise texts
(build_exercise_assets.py --check). The build step does not load this module.

Per shipped language, over its texts file:
  names       every exercise has a name: a text, not blank, trimmed, with single
              spaces, and without "_" (a key left in its place);
  unique      no two names alike after the catalogue's display-name
              normalisation (trimmed, lower-cased, white-space runs as one
              space); and no name that the catalogue's identity normalisation
              turns into another exercise's key or an alias, since a lookup by
              that name would find the other exercise;
  english     no name equal (after the same normalisation) to the English name
              of its exercise, unless the reviewed list (--kept) names the key
              for that language with a reason; an entry of the list whose name is
              no longer the English one is a finding too;
  keywords    a list of 1 to 10 texts, each trimmed, not empty, in lower case,
              none repeated;
  script      a language written in its own script has a letter of it in every
              name not on the reviewed list; no text holds a letter of a script
              other than Latin and the language's own (a Cyrillic "а" that
              looks like a Latin "a" would hide the word from search);
  characters  no text holds a character that the language's message-catalogue
              lint file (--lint DIR, <code>.json "forbidden_characters") forbids;
  leftovers   no placeholder word (TODO, FIXME, TBD, XXX, Lorem) in any text;
  sigma       Greek writes σ inside a word and ς at its end, never the other way;
  variant     the traditional-script Chinese texts (zh-Hant) hold no simplified
              form of a character that has a traditional one, and the
              simplified texts (zh) no traditional form (VARIANT_PAIRS).

The reviewed list is one JSON object: language code -> {exercise key: reason}.
"""

import json
import os
import re
import unicodedata

# Languages whose texts are written in their own script: the words of the
# Unicode character names that mark a letter of it.
SCRIPTS = {
    "ar": ("ARABIC",), "he": ("HEBREW",), "hi": ("DEVANAGARI",), "th": ("THAI",),
    "el": ("GREEK",), "ru": ("CYRILLIC",), "uk": ("CYRILLIC",),
    "ja": ("HIRAGANA", "KATAKANA", "CJK UNIFIED IDEOGRAPH"), "ko": ("HANGUL",),
    "zh": ("CJK UNIFIED IDEOGRAPH",), "zh-Hant": ("CJK UNIFIED IDEOGRAPH",),
}
# Simplified and traditional forms of the characters the exercise texts use,
# pair by pair: a simplified one in a traditional text (or the other way round)
# is a character the conversion missed.
VARIANT_PAIRS = (
    "铃鈴 杠槓 卧臥 举舉 弯彎 头頭 带帶 弹彈 压壓 侧側 体體 转轉 轮輪 滚滾 绳繩 绕繞 "
    "开開 飞飛 鸟鳥 锤錘 单單 双雙 桥橋 缩縮 机機 练練 训訓 阶階 摆擺 荡盪 壶壺 药藥 "
    "环環 脚腳 车車 墙牆 静靜 态態 动動 维維 负負 宽寬 钻鑽 驴驢 猫貓 颈頸 门門 罗羅 "
    "马馬 亚亞 农農 后後 卷捲 垫墊 辅輔 传傳 统統 师師 颅顱 战戰 鸽鴿 轴軸 悬懸 触觸 "
    "长長 离離 夹夾 松鬆 欧歐 军軍 过過 钟鐘 撑撐 测測 仪儀 运運 对對 击擊 狮獅 内內 "
    "冲衝 拧擰 间間 条條 腘膕 髋髖 阔闊 哑啞"
)
SIMPLIFIED_ONLY = set()
TRADITIONAL_ONLY = set()
for pair in VARIANT_PAIRS.split():
    if pair[0] != pair[1]:
        SIMPLIFIED_ONLY.add(pair[0])
        TRADITIONAL_ONLY.add(pair[1])
MISPLACED_SIGMA = re.compile(r"σ(?![\w\u0300-\u036f])|ς(?=[\w\u0300-\u036f])")
LEFTOVER_WORD = re.compile(r"(?<![A-Za-z])(TODO|FIXME|TBD|XXX|[Ll]orem)(?![A-Za-z])")
# The identifier lookup's aliases (normalised identifier -> key).
ALIASES = {
    "leg_swings": "Standing_Leg_Swings_(Forward_and_Backward)",
    "leg_curl_machine": "Seated_Leg_Curl",
    "machine_leg_curl": "Seated_Leg_Curl",
}
MIN_KEYWORDS, MAX_KEYWORDS = 1, 10


def normalize_display_name(text):
    """Trimmed, lower-cased, each run of white space as one space."""
    return " ".join(text.strip().lower().split())


def normalize_identity(text):
    """Trimmed, lower-cased, runs of white space and "-" as "_", only a-z, 0-9
    and "_" kept, "_" runs collapsed, one leading and one trailing "_" dropped."""
    out = re.sub(r"[\s\-]+", "_", text.strip().lower())
    out = re.sub(r"[^a-z0-9_]", "", out)
    out = re.sub(r"_+", "_", out)
    if out.startswith("_"):
        out = out[1:]
    if out.endswith("_"):
        out = out[:-1]
    return out


def has_script_letter(text, words):
    for ch in text:
        if unicodedata.category(ch).startswith("L"):
            name = unicodedata.name(ch, "")
            if any(w in name for w in words):
                return True
    return False


def read_kept(path, problems):
    if not path:
        return {}
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        problems.append(f"{os.path.basename(path)}: cannot read: {e}")
        return {}
    if not isinstance(data, dict) or not all(
            isinstance(v, dict) and all(isinstance(r, str) and r.strip() for r in v.values())
            for v in data.values()):
        problems.append(f"{os.path.basename(path)}: must map each language to {{key: reason in words}}")
        return {}
    return data


def forbidden_characters(lint_dir, code):
    if not lint_dir:
        return ""
    # The message catalogue names a script variant with "_" (zh_Hant).
    path = os.path.join(lint_dir, f"{code.replace('-', '_')}.json")
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8") as f:
        value = json.load(f).get("forbidden_characters", "")
    return value if isinstance(value, str) else ""


def texts_of(record):
    """Every text of a texts record, with the field it came from."""
    for field, value in record.items():
        if isinstance(value, str):
            yield field, value
        elif isinstance(value, list):
            for item in value:
                if isinstance(item, str):
                    yield field, item


def check_language(code, english, texts, kept, forbidden):
    file = f"exercises_{code}.texts.json"
    findings = []

    def add(key, rule, problem):
        findings.append(f"{file}: {key}: {problem} [{rule}]")

    identities = {normalize_identity(key): key for key in english}
    seen_names = {}
    script = SCRIPTS.get(code)
    for key, en in english.items():
        record = texts[key]
        name = record.get("name")
        if not isinstance(name, str) or not name.strip():
            add(key, "names", "no name")
            continue
        if name != name.strip() or "  " in name or any(c.isspace() and c != " " for c in name):
            add(key, "names", f"name '{name}' is not trimmed with single spaces")
        if "_" in name:
            add(key, "names", f"name '{name}' looks like a key")
        normalized = normalize_display_name(name)
        if normalized in seen_names:
            add(key, "unique", f"name '{name}' normalises like the name of {seen_names[normalized]}")
        else:
            seen_names[normalized] = key
        identity = normalize_identity(name)
        other = identities.get(identity)
        if other is not None and other != key:
            add(key, "unique", f"name '{name}' normalises to the key of {other}")
        if identity in ALIASES and ALIASES[identity] != key:
            add(key, "unique", f"name '{name}' is the alias of {ALIASES[identity]}")
        is_english = normalized == normalize_display_name(en.get("name", ""))
        if is_english and key not in kept:
            add(key, "english", f"name '{name}' is the English name and not on the reviewed list")
        if not is_english and key in kept:
            add(key, "english", f"on the reviewed list, but its name '{name}' is no longer the English one")
        if script and key not in kept and not has_script_letter(name, script):
            add(key, "script", f"name '{name}' holds no letter of the {script[0].lower()} script")

        words = record.get("keywords")
        if not isinstance(words, list) or not MIN_KEYWORDS <= len(words) <= MAX_KEYWORDS:
            add(key, "keywords", f"keywords not a list of {MIN_KEYWORDS} to {MAX_KEYWORDS} texts")
        else:
            for word in words:
                if not isinstance(word, str) or not word.strip():
                    add(key, "keywords", "an empty keyword")
                elif word != word.strip() or "  " in word:
                    add(key, "keywords", f"keyword '{word}' is not trimmed with single spaces")
                elif word != word.lower():
                    add(key, "keywords", f"keyword '{word}' is not in lower case")
            plain = [w for w in words if isinstance(w, str)]
            if len(set(plain)) != len(plain):
                add(key, "keywords", "a keyword repeated")

        for field, text in texts_of(record):
            foreign = sorted({ch for ch in text if unicodedata.category(ch).startswith("L")
                              and not has_script_letter(ch, ("LATIN",) + (script or ()))})
            if foreign:
                add(key, "script", f"{field} '{text}' holds "
                    + ", ".join(f"'{ch}' (U+{ord(ch):04X})" for ch in foreign) + ", a letter of another script")
            bad = sorted({ch for ch in text if ch in forbidden})
            if bad:
                add(key, "characters", f"{field} '{text}' holds "
                    + ", ".join(f"'{ch}' (U+{ord(ch):04X})" for ch in bad) + ", which this language does not use")
            if code == "el" and MISPLACED_SIGMA.search(text):
                add(key, "sigma", f"{field} '{text}': σ never ends a word and ς only ends one")
            other_form = {"zh-Hant": SIMPLIFIED_ONLY, "zh": TRADITIONAL_ONLY}.get(code, set())
            wrong = sorted({ch for ch in text if ch in other_form})
            if wrong:
                add(key, "variant", f"{field} '{text}' holds " + ", ".join(wrong)
                    + (", a simplified form" if code == "zh-Hant" else ", a traditional form"))
            found = LEFTOVER_WORD.search(text)
            if found:
                add(key, "leftovers", f"{field} holds the placeholder word '{found.group(1)}'")
    for key in kept:
        if key not in english:
            findings.append(f"reviewed list: {code}: '{key}' is not an exercise key [english]")
    return findings


def check(english, shipped, lint_dir, kept_path):
    """Findings over every shipped language, one line each."""
    findings = []
    kept = read_kept(kept_path, findings)
    codes = [code for code, _ in shipped]
    for code in kept:
        if code not in codes:
            findings.append(f"reviewed list: '{code}' is not a shipped language [english]")
    for code, texts in shipped:
        findings += check_language(code, english, texts, kept.get(code, {}), forbidden_characters(lint_dir, code))
    return findings
