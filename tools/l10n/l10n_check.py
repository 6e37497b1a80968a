"""The catalogue checker's own checks (gen_l10n.py --check): which locales are complete,
the pending list, the key sets of the language families, the lints over each locale's
texts and the per-locale report. The build step does not load this module.

Further input (beside the data that gen_l10n.py reads):
  data/pending.json      {"locales": [names]}: the locales still allowed to answer from
                         English (a base language) or to lack keys of their list (a variant).
                         Off the list any gap is a finding; a complete locale on it is too.
  data/key_sets.json     {family: {"locales": [base languages], "sets": {name: [keys]}}}:
                         the keys each family's sets hold, for the report.
  lint/<locale>.json     exceptions to the lints, one object per check: key -> reason;
                         "forbidden_characters": a text of characters the locale must not use;
                         "transliteration": character -> [keys], the reviewed characters that
                         ICU's script transforms map although the key's text needs them (the
                         Chinese script test applies them).
"""

import os
import re
import shutil
import subprocess
import tempfile
import unicodedata
import ctypes
import ctypes.util

FAMILIES = ("romance", "germanic_nordic", "central_eastern_european",
            "middle_eastern_south_southeast_asian", "east_asian")

# Lints that take exceptions, and those that take none.
EXCEPTION_CHECKS = ("arguments", "line_breaks", "emphasis", "emoji", "product_name",
                    "same_as_english", "script", "characters", "spacing", "cut_short", "mixed_script",
                    "english_run")
CHECKS = EXCEPTION_CHECKS + ("durations", "fixed_tokens", "leftovers", "final_sigma", "opening_marks",
                             "mojibake")

DURATION_KEYS = ("hours", "minutes", "seconds", "hoursMinutes", "minutesSeconds", "hoursMinutesSeconds")
RESET_KEY = "typeResetToConfirm"
TDEE_KEYS = tuple("onboardingMsgTdeeReveal" + p for p in
                  ("Unfiltered", "DataDriven", "ChillCoach", "HypeMan", "ToughLove"))
PRODUCT = "Korvella"
# A key name left in place of its text: a name no text would hold as a word
# ("add_note", "lapCount"); a one-word key ("profile") may be its own text.
LOOKS_LIKE_A_KEY = re.compile(r"_|[a-z][A-Z]|[0-9]")
# Greek writes σ inside a word and ς at its end, never the other way round.
MISPLACED_SIGMA = re.compile(r"σ(?![\w\u0300-\u036f])|ς(?=[\w\u0300-\u036f])")
# Spanish opens every question with ¿ and every exclamation with ¡ in the same
# sentence; a sentence ends at a full stop before a blank, or at a line break.
SENTENCE_END = re.compile(r"(?<=\.)\s+|\n+")
OPENING_MARKS = (("?", "¿"), ("!", "¡"))
# French high punctuation, per catalogue class: the marks that need a blank (a space or
# U+00A0) right before them, and those that must have none. Canadian French sets no
# blank before ? and !; a colon between digits (16:8, 12:00) or in :// is no punctuation.
FRENCH_SPACING = {
    "fr": {"blank": "?!:", "none": ""},
    "fr_FR": {"blank": "?!:", "none": ""},
    "fr_CA": {"blank": "", "none": "?!"},
}
ARGUMENT_MARK = "\ufffc"
# A text cut short: English ends a sentence where the translation stops on a
# letter, or the translation is far shorter than its language writes the same
# words. The shortest share of the English length a language's text takes, by
# language (those written in ideographs or syllables need far fewer characters).
SENTENCE_MARKS = ".!?…:。！？"
SHORTEST_SHARE = {"ja": 0.12, "zh": 0.1, "ko": 0.2}
SHORTEST_SHARE_DEFAULT = 0.4
SHARE_FROM_LENGTH = 40  # English texts shorter than this vary too much to judge
# Languages that write no full stop at the end of a sentence.
NO_FULL_STOP = ("th",)
# UTF-8 read as Latin-1 (or Windows-1252): a lead byte of a two- or three-byte
# sequence shown as its Latin-1 letter, followed by a continuation byte.
# The lead bytes are those of the Latin supplements, Greek, Cyrillic, Hebrew and
# Arabic (Ã Â Å Ä Î Ï Ð Ñ × Ø Ù), and the three-byte leads of punctuation,
# Devanagari and Thai, and Japanese (â€, à¤, à¸, ã); an upper-case É or Í of
# Czech or French before Š or a no-break space is no such pair.
CONTINUATION = ("\u0080-\u00bf\u2018-\u201e\u2020-\u2026\u20ac\u0152\u0153\u0160\u0161\u0178\u017d"
                "\u017e\u02c6\u02dc\u2122\u0192\u2030\u2039\u203a")
MOJIBAKE = re.compile("[\u00c2-\u00c5\u00ce\u00cf\u00d0\u00d1\u00d7-\u00d9][%s]|\u00e2\u20ac|\u00e0[\u00a4\u00a5\u00b8\u00b9]"
                      "|\u00e3[%s]|\u00ef\u00bb\u00bf" % (CONTINUATION, CONTINUATION))
# An English text that ends in an abbreviation ("G.O.A.T.") ends in no sentence mark.
ABBREVIATION_END = re.compile(r"(?:^|[\s.])[A-Za-z]\.$")
# The scripts whose words stand between blanks: a word that mixes two of them
# holds a letter typed in the wrong keyboard layout or half of a loanword.
# Scripts written without blanks (Chinese, Japanese, Korean particles, Thai)
# join a Latin name and their own letters in one run, which is no fault.
SPACED_SCRIPTS = ("LATIN", "CYRILLIC", "GREEK", "ARMENIAN", "GEORGIAN", "ARABIC", "HEBREW", "DEVANAGARI")
ENGLISH_WORD = re.compile(r"[A-Za-z]+(?:'[A-Za-z]+)?")
ENGLISH_RUN = 3
# Languages of the Latin script share short words with English ("for", "is",
# "Integration"): there a run must be longer to be English.
ENGLISH_RUN_LATIN = 4
LEFTOVER_WORD = re.compile(r"(?<![A-Za-z])(TODO|FIXME|TBD|XXX|[Ll]orem)(?![A-Za-z])")

# Languages whose texts are written in their own script: the words of the Unicode
# character names that mark a letter of it.
SCRIPTS = {
    "ar": ("ARABIC",), "he": ("HEBREW",), "hi": ("DEVANAGARI",), "th": ("THAI",),
    "el": ("GREEK",), "ru": ("CYRILLIC",), "uk": ("CYRILLIC",),
    "ja": ("HIRAGANA", "KATAKANA", "CJK UNIFIED IDEOGRAPH"), "ko": ("HANGUL",),
    "zh": ("CJK UNIFIED IDEOGRAPH",),
}
# The Debian dictionary of each language, by the name hunspell finds it under; a
# language written for several countries may name several, and a word known to
# any of them passes.
DICTIONARIES = {
    "ca": "ca_ES", "cs": "cs_CZ", "da": "da_DK", "de": ("de_DE", "de_AT", "de_CH"), "el": "el_GR", "en": "en_US",
    "es": "es_ES", "fr": "fr_FR", "he": "he_IL", "hi": "hi_IN", "hr": "hr_HR", "hu": "hu_HU",
    "id": "id_ID", "it": "it_IT", "ko": "ko_KR", "nl": "nl_NL", "no": "nb_NO", "pl": "pl_PL",
    "pt": ("pt_PT", "pt_BR"), "pt_BR": "pt_BR", "pt_PT": "pt_PT", "ro": "ro_RO", "ru": "ru_RU", "sk": "sk_SK", "sv": "sv_SE", "th": "th_TH",
    "tr": "tr_TR", "uk": "uk_UA", "vi": "vi_VN", "ar": "ar", "en_GB": "en_GB", "en_AU": "en_AU",
    "en_CA": "en_CA", "es_MX": "es_MX", "fr_CA": "fr_CA",
}
DICTIONARY_DIRS = ("/usr/share/hunspell", "/usr/share/myspell/dicts")
# Dictionaries whose affix file does not count the combining vowel signs of their
# script as word characters: hunspell would cut every word at its first sign.
EXTRA_WORDCHARS = {
    "hi": "".join(chr(c) for c in range(0x0900, 0x0980) if unicodedata.category(chr(c)) in ("Mn", "Mc")),
}
# Turkish capitals lower by Turkish rules: I is the capital of ı, İ that of i.
TURKISH_LOWER = str.maketrans({"I": "ı", "İ": "i"})
CAPITALS_WORD = re.compile(r"\b[^\W\d_a-zçğıöşü]{2,}\b")


def lower_turkish_capitals(text):
    """A Turkish text with each word set in capitals lowered by Turkish rules."""
    return CAPITALS_WORD.sub(lambda m: m.group(0).translate(TURKISH_LOWER).lower(), text)


# ---------------------------------------------------------------- text views


def forms_of(key, value):
    """[(form, pieces)] of a checked value (a plain text is one literal piece)."""
    if key.kind == "plain":
        return [("", [(value, -1)])]
    if key.kind == "message":
        return [("", value)]
    return list(value.items())


def literal(pieces):
    return "".join(text for text, _ in pieces)


def args_used(pieces):
    return [arg for _, arg in pieces if arg >= 0]


def raw_text(pieces):
    """The template as written ({N} for an argument), for comparing texts."""
    return "".join(text.replace("{", "{{").replace("}", "}}") + ("{%d}" % (arg + 1) if arg >= 0 else "")
                   for text, arg in pieces)


def english_form(key, english, form):
    if key.kind != "plural":
        return english
    return english.get(form, english["other"])


def emoji_of(text):
    """The emoji of a text, sorted (pictographs and their joiners, not plain symbols)."""
    out = []
    for ch in text:
        c = ord(ch)
        if (0x1F000 <= c <= 0x1FAFF or 0x2600 <= c <= 0x27BF or 0x2B00 <= c <= 0x2BFF
                or c in (0x200D, 0xFE0F, 0x2122, 0x2139, 0x3030, 0x303D)):
            out.append(ch)
    return sorted(out)


def has_script_letter(text, words):
    for ch in text:
        if unicodedata.category(ch).startswith("L"):
            name = unicodedata.name(ch, "")
            if any(w in name for w in words):
                return True
    return False


def script_of(ch):
    name = unicodedata.name(ch, "")
    first = name.split(" ")[0] if name else ""
    return first if first in SPACED_SCRIPTS else None


def mixed_word(text):
    """The first word whose letters come from two scripts, or None."""
    for word in re.findall(r"[^\W\d_]+(?:[\u0300-\u036f\u0483-\u0487][^\W\d_]*)*", text):
        scripts = {script_of(ch) for ch in word if unicodedata.category(ch).startswith("L")} - {None}
        if len(scripts) > 1:
            return word
    return None


def english_run(text, english, own_script):
    """A run of ENGLISH_RUN or more English words in a translation, or None: in a
    text of another script any such run; in a Latin-script text a run of words
    that stand in the same order in the English text."""
    words = list(ENGLISH_WORD.finditer(text))
    runs = []
    start = 0
    for i in range(1, len(words) + 1):
        # Words belong to one run when only blanks and light punctuation part them.
        if i == len(words) or not re.fullmatch(r"[ ,\-–]+", text[words[i - 1].end():words[i].start()]):
            run = [w.group(0) for w in words[start:i]]
            # Names and units ("Apple Watch", "Mifflin St Jeor", "kg km m") are
            # no English sentence: a run needs two lower-case words of three letters.
            if len(run) >= ENGLISH_RUN and sum(1 for w in run if w.islower() and len(w) >= 3) >= 2:
                runs.append(run)
            start = i
    if own_script:
        return " ".join(runs[0]) if runs else None
    n = ENGLISH_RUN_LATIN
    english_words = [w.lower() for w in ENGLISH_WORD.findall(english)]
    grams = {tuple(english_words[i:i + n]) for i in range(len(english_words) - n + 1)}
    for run in runs:
        lower = [w.lower() for w in run]
        for i in range(len(lower) - n + 1):
            gram = run[i:i + n]
            if tuple(lower[i:i + n]) in grams and sum(1 for w in gram if w.islower() and len(w) >= 3) >= 2:
                return " ".join(gram)
    return None


def bold_markers(text):
    """The ** markers of a text, two per bold span: an opening run of exactly two
    asterisks before a non-blank, closed by the next such run after a non-blank.
    A run of three or more ("f***") and a run right after a letter of a spaced
    script ("s**t", "х**,") mask letters and open nothing."""
    runs = [m for m in re.finditer(r"(?<!\*)\*\*(?!\*)", text)]
    spans = 0
    i = 0
    while i < len(runs):
        m = runs[i]
        before = text[m.start() - 1] if m.start() else " "
        after = text[m.end()] if m.end() < len(text) else " "
        masks = before.isalpha() and script_of(before) is not None
        if not masks and not after.isspace():
            close = next((j for j in range(i + 1, len(runs)) if not text[runs[j].start() - 1].isspace()), None)
            if close is not None:
                spans += 1
                i = close + 1
                continue
        i += 1
    return 2 * spans


def has_letter(text):
    return any(unicodedata.category(ch).startswith("L") for ch in text)


# ---------------------------------------------------------------- lints


def lint_key(locale, key, value, english, rules):
    """[(check, problem)] for one text of a locale file, before exceptions."""
    out = []
    mine = forms_of(key, value)
    theirs = forms_of(key, english)
    all_mine = [p for _, p in mine]
    if sorted({a for p in all_mine for a in args_used(p)}) != sorted({a for _, p in theirs for a in args_used(p)}):
        used = sorted({a + 1 for p in all_mine for a in args_used(p)})
        wanted = sorted({a + 1 for _, p in theirs for a in args_used(p)})
        out.append(("arguments", "uses arguments %s where English uses %s" % (used, wanted)))
    if key.name in DURATION_KEYS:
        for form, pieces in mine:
            used = args_used(pieces)
            if sorted(used) != list(range(len(key.args))):
                out.append(("durations", "must write each of its %d arguments exactly once" % len(key.args)))
                break
    if key.name == RESET_KEY and any("RESET" not in literal(p) for p in all_mine):
        out.append(("fixed_tokens", "must hold the word RESET that the user types"))
    if key.name in TDEE_KEYS:
        for _, pieces in mine:
            text = raw_text(pieces)
            if not re.search(r"\*\*[^*]*\{1\}[^*]*\*\*", text) or bold_markers(text) != 2:
                out.append(("fixed_tokens", "must hold one ** pair around the figure {1}"))
                break
    for form, pieces in mine:
        text = literal(pieces)
        theirs_text = literal(english_form(key, english, form) if key.kind == "plural" else
                              theirs[0][1])
        where = " (form '%s')" % form if form else ""
        if text.count("\n") != theirs_text.count("\n"):
            out.append(("line_breaks", "%d line breaks where English has %d%s"
                         % (text.count("\n"), theirs_text.count("\n"), where)))
        # Bold spans are read with their arguments in place: "**{1} kcal**".
        bold = bold_markers(raw_text(pieces))
        bold_english = bold_markers(raw_text(english_form(key, english, form) if key.kind == "plural"
                                             else theirs[0][1]))
        if bold != bold_english:
            out.append(("emphasis", "%d ** markers where English has %d%s" % (bold, bold_english, where)))
        if emoji_of(text) != emoji_of(theirs_text):
            out.append(("emoji", "emoji %s where English has %s%s"
                        % ("".join(emoji_of(text)) or "none", "".join(emoji_of(theirs_text)) or "none", where)))
        if text.count(PRODUCT) != theirs_text.count(PRODUCT):
            out.append(("product_name", "%s %d times where English has it %d times%s"
                        % (PRODUCT, text.count(PRODUCT), theirs_text.count(PRODUCT), where)))
        if text == "" and theirs_text != "" and not args_used(pieces):
            out.append(("leftovers", "empty text%s" % where))
        found = LEFTOVER_WORD.search(text)
        if found and not LEFTOVER_WORD.search(theirs_text):
            out.append(("leftovers", "holds the placeholder word '%s'%s" % (found.group(1), where)))
        if text == key.name and theirs_text != key.name and LOOKS_LIKE_A_KEY.search(key.name):
            out.append(("leftovers", "is its own key name%s" % where))
        if locale.split("_")[0] == "el":
            sigma = MISPLACED_SIGMA.search(text)
            if sigma:
                out.append(("final_sigma", "'%s' in '%s': σ never ends a word and ς only ends one%s"
                            % (sigma.group(0), text[max(0, sigma.start() - 12):sigma.end() + 12], where)))
        if locale.split("_")[0] == "es":
            for sentence in SENTENCE_END.split(raw_text(pieces)):
                for closing, opening in OPENING_MARKS:
                    at = sentence.find(closing)
                    if at >= 0 and opening not in sentence[:at]:
                        out.append(("opening_marks", "'%s' in '%s' has no opening '%s' before it in its sentence%s"
                                    % (closing, sentence, opening, where)))
        forbidden = [ch for ch in rules.get("forbidden", "") if ch in text]
        if forbidden:
            out.append(("characters", "holds %s, which this locale does not use%s"
                        % (", ".join("'%s' (U+%04X)" % (ch, ord(ch)) for ch in forbidden), where)))
    language = locale.split("_")[0]
    if language != "en":
        for form, pieces in mine:
            text = literal(pieces)
            theirs_text = literal(english_form(key, english, form) if key.kind == "plural" else theirs[0][1])
            where = " (form '%s')" % form if form else ""
            end = theirs_text.rstrip()
            if end and end[-1] in SENTENCE_MARKS and text.rstrip() and language not in NO_FULL_STOP \
                    and not ABBREVIATION_END.search(end) \
                    and unicodedata.category(text.rstrip()[-1]).startswith("L") and pieces[-1][1] < 0:
                out.append(("cut_short", "ends in a letter where English ends in '%s'%s" % (end[-1], where)))
            share = SHORTEST_SHARE.get(language, SHORTEST_SHARE_DEFAULT)
            if len(theirs_text) >= SHARE_FROM_LENGTH and len(text) < share * len(theirs_text):
                out.append(("cut_short", "%d characters where English has %d%s"
                            % (len(text), len(theirs_text), where)))
            bad = MOJIBAKE.search(text)
            if bad and not MOJIBAKE.search(theirs_text):
                out.append(("mojibake", "'%s' in '%s' is UTF-8 read as Latin-1%s"
                            % (bad.group(0), text[max(0, bad.start() - 8):bad.end() + 8], where)))
            word = mixed_word(text)
            if word:
                out.append(("mixed_script", "'%s' mixes letters of two scripts%s" % (word, where)))
            run = english_run(text, theirs_text, language in SCRIPTS)
            if run:
                out.append(("english_run", "holds the English words '%s'%s" % (run, where)))
    rule = FRENCH_SPACING.get(locale)
    if rule:
        for form, pieces in mine:
            problem = spacing_problem(pieces, rule)
            if problem:
                out.append(("spacing", problem + (" (form '%s')" % form if form else "")))
                break
    language = locale.split("_")[0]
    if language != "en":
        if mine == theirs:
            out.append(("same_as_english", "is the English text"))
        words = SCRIPTS.get(language)
        if words and has_letter(" ".join(literal(p) for _, p in theirs)) \
                and not any(has_script_letter(literal(p), words) for p in all_mine):
            out.append(("script", "holds no letter of the %s script" % words[0].split()[0].lower()))
    # One finding per check and key is enough to name the fault.
    seen = set()
    return [f for f in out if not (f[0] in seen or seen.add(f[0]))]


def spacing_problem(pieces, rule):
    """The first mark of a text that breaks the locale's rule for the blank before it, or None."""
    text = "".join(t + (ARGUMENT_MARK if arg >= 0 else "") for t, arg in pieces)
    for i, ch in enumerate(text):
        if i == 0 or ch not in rule["blank"] + rule["none"]:
            continue
        before = text[i - 1]
        after = text[i + 1] if i + 1 < len(text) else ""
        if ch == ":" and ((before.isdigit() and after.isdigit()) or text[i + 1:i + 3] == "//"):
            continue
        if before in "?!":
            continue  # "?!", "!!": only the first mark of a run takes the blank
        near = text[max(0, i - 12):i + 2].replace(ARGUMENT_MARK, "{…}")
        if ch in rule["blank"] and before not in " \u00a0\u202f":
            return "no blank before '%s' in '%s'" % (ch, near)
        if ch in rule["none"] and before in " \u00a0\u202f":
            return "a blank before '%s' in '%s'" % (ch, near)
    return None


def read_lint_file(path, locale, by_name, problems):
    """(exceptions {check: {key: reason}}, forbidden characters)."""
    name = "lint/%s.json" % locale
    try:
        import json
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        problems.append("%s: cannot read: %s" % (name, e))
        return {}, ""
    if not isinstance(data, dict):
        problems.append("%s: the top level must be a JSON object" % name)
        return {}, ""
    exceptions = {}
    forbidden = ""
    for check, entries in data.items():
        if check == "forbidden_characters":
            if not isinstance(entries, str):
                problems.append("%s: forbidden_characters must be a text of characters" % name)
            else:
                forbidden = entries
            continue
        if check == "transliteration":
            if not isinstance(entries, dict) or not all(
                    isinstance(c, str) and len(c) == 1 and isinstance(ks, list) and ks
                    and all(isinstance(k, str) for k in ks) for c, ks in entries.items()):
                problems.append("%s: transliteration must map one character to a list of keys" % name)
                continue
            for c, ks in entries.items():
                for key in ks:
                    if key not in by_name:
                        problems.append("%s: transliteration: unknown key '%s'" % (name, key))
            continue
        if check not in EXCEPTION_CHECKS:
            problems.append("%s: unknown check '%s' (exceptions exist for %s)"
                            % (name, check, ", ".join(EXCEPTION_CHECKS)))
            continue
        if not isinstance(entries, dict) or not all(isinstance(v, str) and v.strip() for v in entries.values()):
            problems.append("%s: '%s' must map keys to a reason in words" % (name, check))
            continue
        for key in entries:
            if key not in by_name:
                problems.append("%s: %s: unknown key '%s'" % (name, check, key))
        exceptions[check] = {k: v for k, v in entries.items() if k in by_name}
    return exceptions, forbidden


def lint_locale(locale, own, keys, english, exceptions, forbidden, retranslate=None):
    """(findings [str], counts {check: n}, excepted same-as-English count, keys
    awaiting a new translation that have findings)."""
    file = "app_%s.json" % locale
    findings = []
    counts = {check: 0 for check in CHECKS}
    used = {check: set() for check in exceptions}
    excepted_copies = 0
    awaiting = set()
    for key in keys:
        if key.name not in own:
            continue
        for check, problem in lint_key(locale, key, own[key.name], english[key.name], {"forbidden": forbidden}):
            if locale in (retranslate or {}).get(key.name, ()):
                awaiting.add(key.name)
                if key.name in exceptions.get(check, {}):
                    used[check].add(key.name)
                continue
            if key.name in exceptions.get(check, {}):
                used[check].add(key.name)
                excepted_copies += check == "same_as_english"
                continue
            # A text kept English on purpose needs no letter of the locale's script.
            if check == "script" and key.name in exceptions.get("same_as_english", {}):
                continue
            counts[check] += 1
            findings.append("%s: key '%s': %s [%s]" % (file, key.name, problem, check))
    for check, entries in exceptions.items():
        for key in entries:
            if key not in used[check]:
                counts[check] += 1
                why = "is not in the file" if key not in own else "is no longer needed"
                findings.append("lint/%s.json: %s: the exception for '%s' %s" % (locale, check, key, why))
    return findings, counts, excepted_copies, len(awaiting)


# ---------------------------------------------------------------- key sets, pending


def read_key_sets(gen, data_dir, keys, problems):
    """{family: (locales, {set name: [keys]})} from key_sets.json, or {} when absent."""
    path = os.path.join(data_dir, "key_sets.json")
    if not os.path.exists(path):
        return {}
    by_name = {k.name: k for k in keys}
    alias_of = gen.alias_map(keys)
    bases = [name for name, parent, _ in gen.all_locales() if parent is None and name != gen.REFERENCE]
    owner = {}
    out = {}
    for family, entry in gen.load_ordered(path, problems):
        where = "key_sets.json: family '%s'" % family
        if family not in FAMILIES:
            problems.append("%s: unknown family (the families are %s)" % (where, ", ".join(FAMILIES)))
            continue
        if not isinstance(entry, dict) or not isinstance(entry.get("locales"), list) \
                or not isinstance(entry.get("sets"), dict):
            problems.append("%s: must be an object with locales and sets" % where)
            continue
        for locale in entry["locales"]:
            if locale not in bases:
                problems.append("%s: '%s' is not a base language of the catalogue" % (where, locale))
            elif locale in owner:
                problems.append("%s: '%s' is already in family '%s'" % (where, locale, owner[locale]))
            else:
                owner[locale] = family
        sets = {}
        for set_name, names in entry["sets"].items():
            if not isinstance(names, list):
                problems.append("%s: set '%s' must be a list of keys" % (where, set_name))
                continue
            for name in names:
                wrong = gen.key_name_problem(name, by_name, alias_of)
                if wrong:
                    problems.append("%s: set '%s': %s" % (where, set_name, wrong))
            if len(set(names)) != len(names):
                problems.append("%s: set '%s' names a key twice" % (where, set_name))
            sets[set_name] = [n for n in names if n in by_name]
        out[family] = (entry["locales"], sets)
    return out


def read_pending(gen, data_dir, problems):
    path = os.path.join(data_dir, "pending.json")
    if not os.path.exists(path):
        problems.append("pending.json: missing (list the locales not translated yet, or none)")
        return []
    entries = dict(gen.load_ordered(path, problems))
    names = entries.get("locales")
    if "locales" not in entries or not set(entries) <= {"locales", "retranslate"} or not isinstance(names, list):
        problems.append("pending.json: must be an object with the member locales: [names] "
                        "and optionally retranslate: [keys]")
        return []
    known = {name for name, _, _ in gen.all_locales()}
    for name in names:
        if name not in known:
            problems.append("pending.json: '%s' is not a catalogue locale" % name)
    if len(set(names)) != len(names):
        problems.append("pending.json: a locale is named twice")
    return [n for n in names if n in known]


def read_retranslate(gen, data_dir, by_name, locales, problems):
    """{key: {locales}}: the keys whose English text was corrected and, for each,
    the locales whose text still follows the former English (pending.json,
    "retranslate"). Their lint findings are counted, not failed, until the
    locale is taken off the key's list; a listed locale must hold the key."""
    path = os.path.join(data_dir, "pending.json")
    if not os.path.exists(path):
        return {}
    entries = dict(gen.load_ordered(path, [])).get("retranslate", {})
    if not isinstance(entries, dict) or not all(
            isinstance(v, list) and all(isinstance(n, str) for n in v) for v in entries.values()):
        problems.append("pending.json: retranslate must map keys to lists of locales")
        return {}
    out = {}
    for key, names in entries.items():
        if key not in by_name:
            problems.append("pending.json: retranslate: unknown key '%s'" % key)
            continue
        for name in names:
            if key not in locales.get(name, {}):
                problems.append("pending.json: retranslate: %s does not hold '%s' in its own file" % (name, key))
        out[key] = set(names)
    return out


def readme_pending(path, problems):
    """The locales that the README's "Not yet translated" line names."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        problems.append("%s: cannot read: %s" % (path, e))
        return None
    found = re.search(r"^- Not yet translated[^:]*:(.*?)\.(\s|$)", text, re.M | re.S)
    if not found:
        problems.append("%s: no line '- Not yet translated: <locales>.'" % os.path.basename(path))
        return None
    names = [n for n in re.split(r"[,\s]+", found.group(1).replace("and ", " ")) if n]
    return [] if names == ["none"] else names


# ---------------------------------------------------------------- spelling


def dictionary_for(locale):
    """(names, paths): the locale's dictionaries, a path None for one not installed."""
    names = DICTIONARIES.get(locale) or DICTIONARIES.get(locale.split("_")[0])
    if not names:
        return None, None
    names = (names,) if isinstance(names, str) else names
    paths = []
    for name in names:
        found = [os.path.join(folder, name) for folder in DICTIONARY_DIRS
                 if os.path.exists(os.path.join(folder, name + ".dic"))]
        paths.append(found[0] if found else None)
    return names, paths

# Languages written without blanks between words: their runs are split into words
# with ICU's dictionary-based word break before hunspell reads them.
UNSPACED = {"th": "th"}


def _icu_word_break():
    """ICU's ubrk functions from the common library (their names carry ICU's version), or None."""
    path = ctypes.util.find_library("icuuc")
    if not path:
        return None
    try:
        lib = ctypes.CDLL(path)
    except OSError:
        return None
    for suffix in [""] + ["_%d" % v for v in range(99, 49, -1)]:
        if hasattr(lib, "ubrk_open" + suffix):
            fns = {n: getattr(lib, n + suffix) for n in ("ubrk_open", "ubrk_first", "ubrk_next", "ubrk_close")}
            fns["ubrk_open"].restype = ctypes.c_void_p
            fns["ubrk_open"].argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_void_p,
                                         ctypes.c_int32, ctypes.POINTER(ctypes.c_int)]
            for n in ("ubrk_first", "ubrk_next"):
                fns[n].restype = ctypes.c_int32
                fns[n].argtypes = [ctypes.c_void_p]
            fns["ubrk_close"].argtypes = [ctypes.c_void_p]
            return fns
    return None


def split_words(text, locale_code):
    """The words of text by ICU's word break for the locale (UBRK_WORD), or None without ICU."""
    icu = _icu_word_break()
    if icu is None:
        return None
    units = text.encode("utf-16-le")
    count = len(units) // 2
    buffer = ctypes.create_string_buffer(units, len(units) + 2)
    status = ctypes.c_int(0)
    it = icu["ubrk_open"](1, locale_code.encode(), buffer, count, ctypes.byref(status))
    if status.value > 0 or not it:
        return None
    words, start = [], icu["ubrk_first"](it)
    while True:
        end = icu["ubrk_next"](it)
        if end < 0:
            break
        word = units[2 * start:2 * end].decode("utf-16-le")
        if word.strip():
            words.append(word)
        start = end
    icu["ubrk_close"](it)
    return words


def spelling(locale, own, keys):
    """A report line: the words hunspell does not know in the locale's own texts."""
    names, paths = dictionary_for(locale)
    if names is None:
        return "spelling %-8s no Debian dictionary is known for this language" % locale
    missing = [n for n, p in zip(names, paths) if p is None]
    if missing or not shutil.which("hunspell"):
        return "spelling %-8s dictionary %s is not installed%s" % (
            locale, ", ".join(missing or names), "" if shutil.which("hunspell") else " (nor is hunspell)")
    words = []
    language = locale.split("_")[0]
    for key in keys:
        if key.name in own:
            for _, pieces in forms_of(key, own[key.name]):
                # Read decomposed letters as the words they spell.
                text = unicodedata.normalize("NFC", literal(pieces))
                words.append(lower_turkish_capitals(text) if language == "tr" else text)
    unspaced = UNSPACED.get(locale.split("_")[0])
    if unspaced:
        split = split_words("\n".join(words), unspaced)
        if split is None:
            return "spelling %-8s ICU's word break is not available to split the words" % locale
        words = split
    unknown = None
    extra = EXTRA_WORDCHARS.get(language)
    with tempfile.TemporaryDirectory() as folder:
        for name, path in zip(names, paths):
            if extra:
                # A copy of the dictionary whose affix file adds the missing word characters.
                with open(path + ".aff", encoding="utf-8") as f:
                    affixes = f.read()
                with open(os.path.join(folder, name + ".aff"), "w", encoding="utf-8") as f:
                    f.write(affixes.rstrip("\n") + "\nWORDCHARS " + extra + "\n")
                os.symlink(path + ".dic", os.path.join(folder, name + ".dic"))
                path = os.path.join(folder, name)
            run = subprocess.run(["hunspell", "-d", path, "-l"], input="\n".join(words),
                                 capture_output=True, text=True, check=False)
            found = set(run.stdout.split())
            unknown = found if unknown is None else unknown & found
    unknown = sorted(unknown)
    return "spelling %-8s %d unknown word(s)%s%s" % (
        locale, len(unknown), ": " if unknown else "", " ".join(unknown[:40]) + (" ..." if len(unknown) > 40 else ""))


# ---------------------------------------------------------------- the check


def run(gen, data_dir, keys, locales, variants, lint_dir=None, readme=None, with_spelling=False):
    """(report text, findings): a finding fails the check."""
    problems = []
    by_name = {k.name: k for k in keys}
    key_sets = read_key_sets(gen, data_dir, keys, problems)
    pending = read_pending(gen, data_dir, problems)
    retranslate = read_retranslate(gen, data_dir, by_name, locales, problems)
    if readme:
        listed = readme_pending(readme, problems)
        if listed is not None and listed != pending:
            problems.append("%s: the 'Not yet translated' line names %s, pending.json %s"
                            % (os.path.basename(readme), ", ".join(listed) or "none",
                               ", ".join(pending) or "none"))
    english = locales.get(gen.REFERENCE, {})
    family_of = {loc: fam for fam, (locs, _) in key_sets.items() for loc in locs}

    lines = []
    kinds = {kind: sum(1 for k in keys if k.kind == kind) for kind in gen.KINDS}
    lines.append("schema: %d keys (%d plain, %d messages, %d plurals)"
                 % (len(keys), kinds["plain"], kinds["message"], kinds["plural"]))
    neither = {}
    for family, (locs, sets) in key_sets.items():
        for set_name, names in sets.items():
            lines.append("key set %s/%s: %d keys" % (family, set_name, len(names)))
        covered = {n for names in sets.values() for n in names}
        neither[family] = [k.name for k in keys if k.name not in covered]
        lines.append("key set %s: %d keys in no set: %s" % (family, len(neither[family]),
                                                           ", ".join(neither[family]) or "none"))
    for name, _, _ in gen.all_locales():
        if name in variants:
            lines.append("variant list %s: %d keys" % (name, len(variants[name])))

    lint_files = set()
    if lint_dir and os.path.isdir(lint_dir):
        known = {name for name, _, _ in gen.all_locales()}
        for file in sorted(os.listdir(lint_dir)):
            m = re.match(r"^(.*)\.json$", file)
            if not m:
                continue
            if m.group(1) not in known:
                problems.append("lint/%s: '%s' is not a catalogue locale" % (file, m.group(1)))
            else:
                lint_files.add(m.group(1))

    spell_lines = []
    for name, parent, _ in gen.all_locales():
        own = locales.get(name, {})
        is_english = name.split("_")[0] == gen.REFERENCE
        if parent is None:
            expected = [k.name for k in keys]
        else:
            expected = variants.get(name, [])
        have = [n for n in expected if n in own]
        complete = len(have) == len(expected)
        if name == gen.REFERENCE:
            status = "complete"
        elif name in pending:
            status = "pending"
            # Without a data file a locale answers wholly from its parent: still to do.
            if complete and name in locales:
                problems.append("pending.json: '%s' is complete: take it off the list" % name)
        else:
            status = "complete"
            if not complete:
                missing = [n for n in expected if n not in own]
                problems.append("app_%s.json: %d key(s) missing and the locale is not pending: %s%s"
                                % (name, len(missing), ", ".join(missing[:10]), " ..." if len(missing) > 10 else ""))
                status = "incomplete"
        if parent is None:
            coverage = "%d of %d keys" % (len(have), len(expected))
            family = family_of.get(name)
            if family:
                parts = ["%s %d of %d" % (set_name, sum(1 for n in names if n in own), len(names))
                         for set_name, names in key_sets[family][1].items()]
                parts.append("in no set %d of %d" % (sum(1 for n in neither[family] if n in own),
                                                     len(neither[family])))
                coverage += " (%s: %s)" % (family, ", ".join(parts))
        else:
            coverage = "%d of %d listed keys" % (len(have), len(expected))
        extra = ""
        if name != gen.REFERENCE:
            exceptions, forbidden = ({}, "")
            if name in lint_files:
                exceptions, forbidden = read_lint_file(os.path.join(lint_dir, name + ".json"), name,
                                                       by_name, problems)
            findings, counts, copies, awaiting = lint_locale(name, own, keys, english, exceptions, forbidden,
                                                             retranslate)
            problems.extend(findings)
            shown = ", ".join("%s %d" % (c, n) for c, n in counts.items() if n)
            extra = "; findings: %s" % (shown or "none")
            if awaiting:
                extra += "; awaiting a translation of the corrected English: %d" % awaiting
            if not is_english:
                extra += "; same as English by exception: %d" % copies
            if parent is not None:
                base = locales.get(parent, {})
                equal = sum(1 for n, v in own.items() if n in base and base[n] == v)
                extra += "; equal to %s: %d" % (parent, equal)
        lines.append("%-8s %s, %s%s" % (name, coverage, status, extra))
        if with_spelling and own:
            spell_lines.append(spelling(name, own, keys))
    lines.extend(spell_lines)
    lines.append("pending: %d locales%s" % (len(pending), (": " + ", ".join(pending)) if pending else ""))
    if retranslate:
        lines.append("retranslate: %d keys whose English was corrected still to be written again, %d texts in all"
                     % (len(retranslate), sum(len(v) for v in retranslate.values())))
    return "\n".join(lines), problems
