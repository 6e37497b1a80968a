#!/usr/bin/env python3
"""Checks the message catalogue data and generates its C++ code.

Input (a data folder):
  schema.json            ordered object: key -> {"kind": "plain"|"message"|"plural",
                         "args": [types], "plural_arg": N, "aliases": [names]}; key order
                         is catalogue order. An alias is another spelling of the key that
                         no data file may use (it names the key in messages); it gets no
                         accessor.
  app_<locale>.json      ordered object: key -> text (plain), template (message) or
                         {form: template} (plural). Base languages answer every key
                         (English must; the others fall back to English per key);
                         regional locales hold only their overrides.
  variants.json          ordered object: variant -> [keys]: the keys a regional or script
                         variant answers itself. Its file may hold no other key.

Templates: {N} inserts the N-th argument (1-based), {{ and }} are literal braces.
Plain texts are literal.

Output (--out DIR): l10n/app_localizations.h (the catalogue class with one accessor
per key and the locale classes), app_localizations.cpp (accessors and the locale
registry) and app_localizations_<locale>.cpp (one table set per locale).

  gen_l10n.py --data DIR --out DIR     check, then generate (build step)
  gen_l10n.py --data DIR --check       check and print the per-locale report; with
                                       --lint DIR (default: DIR/../lint), --readme FILE
                                       and --spelling (see l10n_check.py)
  gen_l10n.py --list-outputs           the generated file names, one per line

Exit status 1 with one line per problem when the data is not valid.
"""

import argparse
import json
import os
import re
import sys

# The catalogue locales: name -> parent (None for a base language). Every base
# language without data answers from English; a regional locale without data
# answers from its base language.
BASE_LANGUAGES = [
    "ar", "ca", "cs", "da", "de", "el", "en", "es", "fi", "fr", "he", "hi", "hr", "hu", "id", "it",
    "ja", "ko", "ms", "nl", "no", "pl", "pt", "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi", "zh",
]
COUNTRY_VARIANTS = [
    "ar_EG", "ar_SA", "de_DE", "en_AU", "en_CA", "en_GB", "en_US", "es_ES", "es_MX",
    "fr_CA", "fr_FR", "nl_NL", "pt_BR", "pt_PT",
]
SCRIPT_VARIANTS = ["zh_Hans", "zh_Hant"]
REFERENCE = "en"

KINDS = ("plain", "message", "plural")
ARG_TYPES = ("text", "integer", "real", "value")
FORMS = ("zero", "one", "two", "few", "many", "other")

# Names that cannot be member functions as they are: C++ keywords and alternative
# tokens, identifiers with a special meaning, and names that system or Qt headers
# define as macros. A key with one of these names gets a trailing underscore.
CPP_RESERVED = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq final override import module
errno assert stdin stdout stderr major minor makedev unix linux NULL EOF offsetof setjmp
signals slots emit foreach forever
""".split())
# Members of the catalogue class itself.
CLASS_MEMBERS = {"localeName", "AppLocalizations", "d_"}

IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
LOCALE_FILE = re.compile(r"^app_(.*)\.json$")
PLACEHOLDER = re.compile(r"[1-9][0-9]*", re.ASCII)
# Far deeper than any catalogue entry (a plural's forms are two levels).
MAX_DEPTH = 32


class DataError(Exception):
    pass


def all_locales():
    """(name, parent, kind) for the 48 catalogue locales, bases first."""
    out = [(name, None, "base") for name in BASE_LANGUAGES]
    out += [(name, name.split("_")[0], "country") for name in COUNTRY_VARIANTS]
    out += [(name, name.split("_")[0], "script") for name in SCRIPT_VARIANTS]
    return out


def class_name(locale):
    return "AppLocalizations" + "".join(p[:1].upper() + p[1:].lower() for p in locale.split("_"))


def cpp_name(key):
    return key + "_" if key in CPP_RESERVED else key


def symbol(locale):
    return "kLocale_" + locale


def output_files():
    files = ["l10n/app_localizations.h", "app_localizations.cpp"]
    files += ["app_localizations_%s.cpp" % name for name, _, _ in all_locales()]
    return files


# ---------------------------------------------------------------- reading


class _Pairs(list):
    """A JSON object's members in file order."""


def load_ordered(path, problems):
    """The file's top-level object as [(key, value)], nested objects as dicts
    (dicts keep insertion order); duplicate keys are reported."""
    def pairs(items):
        seen = set()
        for k, _ in items:
            if k in seen:
                problems.append("%s: duplicate key '%s'" % (os.path.basename(path), k))
            seen.add(k)
        return _Pairs(items)

    def to_obj(value):
        if isinstance(value, _Pairs):
            return {k: to_obj(v) for k, v in value}
        if isinstance(value, list):
            return [to_obj(v) for v in value]
        return value

    name = os.path.basename(path)
    try:
        with open(path, encoding="utf-8") as f:
            raw = json.load(f, object_pairs_hook=pairs)
    except RecursionError:
        raise DataError("%s: nested deeper than %d levels" % (name, MAX_DEPTH))
    except (OSError, ValueError) as e:
        raise DataError("%s: cannot read: %s" % (name, e))
    if not isinstance(raw, _Pairs):
        raise DataError("%s: the top level must be a JSON object" % name)
    if nesting_depth(raw) > MAX_DEPTH:
        raise DataError("%s: nested deeper than %d levels" % (name, MAX_DEPTH))
    return [(k, to_obj(v)) for k, v in raw]


def nesting_depth(value):
    """The deepest nesting of objects and lists in a loaded value (without
    recursion, so that no depth breaks the checker itself)."""
    deepest = 0
    stack = [(value, 1)]
    while stack:
        item, depth = stack.pop()
        if isinstance(item, _Pairs):
            children = [v for _, v in item]
        elif isinstance(item, list):
            children = item
        else:
            continue
        deepest = max(deepest, depth)
        if depth > MAX_DEPTH:
            break
        stack.extend((child, depth + 1) for child in children)
    return deepest


def parse_template(text, arg_count):
    """Splits a template into [(literal, arg index or -1)]; raises ValueError."""
    pieces = []
    literal = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == "{":
            if text.startswith("{{", i):
                literal.append("{")
                i += 2
                continue
            end = text.find("}", i)
            inner = text[i + 1:end] if end >= 0 else None
            # ASCII digits only: str.isdigit() and int() also take other
            # scripts' digits and superscripts.
            if inner is None or not PLACEHOLDER.fullmatch(inner):
                raise ValueError("bad placeholder at offset %d (use {1}..{%d}, or {{ for a brace)"
                                 % (i, arg_count))
            number = int(inner)
            if number > arg_count:
                raise ValueError("placeholder {%d} but the key takes %d argument%s"
                                 % (number, arg_count, "" if arg_count == 1 else "s"))
            pieces.append(("".join(literal), number - 1))
            literal = []
            i = end + 1
        elif c == "}":
            if text.startswith("}}", i):
                literal.append("}")
                i += 2
                continue
            raise ValueError("single '}' at offset %d (write }} for a brace)" % i)
        else:
            literal.append(c)
            i += 1
    if literal or not pieces:
        pieces.append(("".join(literal), -1))
    return pieces


def check_text(text, where, problems):
    for ch in text:
        if 0xD800 <= ord(ch) <= 0xDFFF:
            problems.append("%s: lone surrogate U+%04X in the text" % (where, ord(ch)))
            return False
    return True


class Key:
    def __init__(self, name, kind, args, plural_arg):
        self.name = name
        self.kind = kind
        self.args = args
        self.plural_arg = plural_arg  # 0-based, plural only
        self.slot = -1
        self.cpp = cpp_name(name)
        self.aliases = []


def key_name_problem(name, by_name, alias_of):
    """Why a data file may not use `name` as a key, or None when it is a key."""
    if name in by_name:
        return None
    if name in alias_of:
        return "'%s' is another spelling of the key '%s': write '%s'" % (name, alias_of[name], alias_of[name])
    return "unknown key '%s' (not in schema.json)" % name


def alias_map(keys):
    return {alias: key.name for key in keys for alias in key.aliases}


def read_schema(path, problems):
    keys = []
    for name, entry in load_ordered(path, problems):
        where = "schema.json: key '%s'" % name
        if not IDENTIFIER.match(name):
            problems.append("%s: not a valid identifier" % where)
            continue
        if not isinstance(entry, dict):
            problems.append("%s: must be an object with kind and args" % where)
            continue
        unknown = set(entry) - {"kind", "args", "plural_arg", "aliases"}
        if unknown:
            problems.append("%s: unknown field(s) %s" % (where, ", ".join(sorted(unknown))))
        kind = entry.get("kind")
        args = entry.get("args", [])
        if kind not in KINDS:
            problems.append("%s: kind must be one of %s" % (where, ", ".join(KINDS)))
            continue
        if not isinstance(args, list) or any(a not in ARG_TYPES for a in args):
            problems.append("%s: args must be a list of %s" % (where, ", ".join(ARG_TYPES)))
            continue
        plural_arg = None
        if kind == "plain" and args:
            problems.append("%s: a plain key takes no arguments" % where)
            continue
        if kind == "plural":
            p = entry.get("plural_arg")
            if not isinstance(p, int) or isinstance(p, bool) or not 1 <= p <= len(args):
                problems.append("%s: plural_arg must be an argument number 1..%d" % (where, len(args)))
                continue
            if args[p - 1] not in ("integer", "real"):
                problems.append("%s: the plural argument must be an integer or a real" % where)
                continue
            plural_arg = p - 1
        elif "plural_arg" in entry:
            problems.append("%s: plural_arg is only for plural keys" % where)
        aliases = entry.get("aliases", [])
        if not isinstance(aliases, list) or not all(isinstance(a, str) and IDENTIFIER.match(a)
                                                    for a in aliases):
            problems.append("%s: aliases must be a list of identifiers" % where)
            continue
        key = Key(name, kind, args, plural_arg)
        key.aliases = aliases
        keys.append(key)

    by_cpp = {}
    for key in keys:
        if key.cpp in CLASS_MEMBERS:
            problems.append("schema.json: key '%s' clashes with a member of the catalogue class"
                            % key.name)
        other = by_cpp.get(key.cpp)
        if other:
            problems.append("schema.json: keys '%s' and '%s' both become the C++ name '%s'"
                            % (other.name, key.name, key.cpp))
        by_cpp[key.cpp] = key
    names = {key.name for key in keys}
    alias_of = {}
    for key in keys:
        for alias in key.aliases:
            if alias in names:
                problems.append("schema.json: key '%s': alias '%s' is itself a key" % (key.name, alias))
            elif alias in alias_of:
                problems.append("schema.json: alias '%s' names both '%s' and '%s'"
                                % (alias, alias_of[alias], key.name))
            alias_of[alias] = key.name
    counters = {kind: 0 for kind in KINDS}
    for key in keys:
        key.slot = counters[key.kind]
        counters[key.kind] += 1
    return keys


def read_value(key, value, where, problems):
    """The checked value: str (plain), pieces (message) or {form: pieces} (plural)."""
    if key.kind == "plain":
        if not isinstance(value, str):
            problems.append("%s: a plain key needs a string" % where)
            return None
        return value if check_text(value, where, problems) else None
    if key.kind == "message":
        if not isinstance(value, str):
            problems.append("%s: a message key needs a template string" % where)
            return None
        if not check_text(value, where, problems):
            return None
        try:
            return parse_template(value, len(key.args))
        except ValueError as e:
            problems.append("%s: %s" % (where, e))
            return None
    if not isinstance(value, dict):
        problems.append("%s: a plural key needs an object of forms (%s)" % (where, ", ".join(FORMS)))
        return None
    bad = [f for f in value if f not in FORMS]
    if bad:
        problems.append("%s: unknown plural form(s) %s" % (where, ", ".join(bad)))
        return None
    if "other" not in value:
        problems.append("%s: a plural needs an 'other' form" % where)
        return None
    forms = {}
    for form, text in value.items():
        if not isinstance(text, str):
            problems.append("%s: form '%s' must be a template string" % (where, form))
            return None
        if not check_text(text, "%s form '%s'" % (where, form), problems):
            return None
        try:
            forms[form] = parse_template(text, len(key.args))
        except ValueError as e:
            problems.append("%s: form '%s': %s" % (where, form, e))
            return None
    return forms


def read_locales(data_dir, keys, problems):
    """locale name -> {key name: checked value}, for every data file present."""
    by_name = {k.name: k for k in keys}
    alias_of = alias_map(keys)
    known = {name: kind for name, _, kind in all_locales()}
    out = {}
    for file in sorted(os.listdir(data_dir)):
        m = LOCALE_FILE.match(file)
        if not m:
            continue
        locale = m.group(1)
        if locale not in known:
            problems.append("%s: '%s' is not a catalogue locale" % (file, locale))
            continue
        values = {}
        for name, value in load_ordered(os.path.join(data_dir, file), problems):
            wrong = key_name_problem(name, by_name, alias_of)
            if wrong:
                problems.append("%s: %s" % (file, wrong))
                continue
            key = by_name[name]
            checked = read_value(key, value, "%s: key '%s'" % (file, name), problems)
            if checked is not None:
                values[name] = checked
        out[locale] = values
    if REFERENCE not in out:
        problems.append("app_%s.json: missing (the reference catalogue answers every key)" % REFERENCE)
    else:
        missing = [k.name for k in keys if k.name not in out[REFERENCE]]
        if missing:
            shown = ", ".join(missing[:20]) + (" ..." if len(missing) > 20 else "")
            problems.append("app_%s.json: %d key(s) missing: %s" % (REFERENCE, len(missing), shown))
    return out


def read_variants(data_dir, keys, locales, problems):
    """variant -> [keys] from variants.json; a variant file may hold only its listed keys."""
    path = os.path.join(data_dir, "variants.json")
    if not os.path.exists(path):
        problems.append("variants.json: missing (the keys each variant answers itself)")
        return {}
    by_name = {k.name: k for k in keys}
    alias_of = alias_map(keys)
    variants = {name for name, parent, _ in all_locales() if parent}
    out = {}
    for variant, names in load_ordered(path, problems):
        where = "variants.json: '%s'" % variant
        if variant not in variants:
            problems.append("%s: not a variant of the catalogue" % where)
            continue
        if not isinstance(names, list) or not all(isinstance(n, str) for n in names):
            problems.append("%s: must be a list of keys" % where)
            continue
        for name in names:
            wrong = key_name_problem(name, by_name, alias_of)
            if wrong:
                problems.append("%s: %s" % (where, wrong))
        if len(set(names)) != len(names):
            problems.append("%s: names a key twice" % where)
        out[variant] = [n for n in names if n in by_name]
    for variant in sorted(variants):
        listed = set(out.get(variant, []))
        outside = [k for k in locales.get(variant, {}) if k not in listed]
        if outside:
            problems.append("app_%s.json: %d key(s) outside the variant's list in variants.json: %s%s"
                            % (variant, len(outside), ", ".join(outside[:10]), " ..." if len(outside) > 10 else ""))
    return out


def load(data_dir):
    problems = []
    try:
        keys = read_schema(os.path.join(data_dir, "schema.json"), problems)
        locales = read_locales(data_dir, keys, problems) if not problems else {}
        variants = read_variants(data_dir, keys, locales, problems) if not problems else {}
    except DataError as e:
        problems.append(str(e))
        keys, locales, variants = [], {}, {}
    if problems:
        raise DataError("\n".join("l10n: " + p for p in problems))
    return keys, locales, variants


# ---------------------------------------------------------------- writing

HEADER_NOTE = "// Generated by tools/l10n/gen_l10n.py from src/l10n/data. Do not edit.\n"


def u16_len(text):
    return sum(2 if ord(c) > 0xFFFF else 1 for c in text)


def cpp_u16(text):
    out = []
    for ch in text:
        c = ord(ch)
        if ch == "\\":
            out.append("\\\\")
        elif ch == '"':
            out.append('\\"')
        elif ch == "?":
            out.append("\\?")
        elif 0x20 <= c < 0x7F:
            out.append(ch)
        elif c < 0x20 or c == 0x7F:
            out.append("\\%03o" % c)
        elif c <= 0xFFFF:
            out.append("\\u%04X" % c)
        else:
            out.append("\\U%08X" % c)
    return 'u"' + "".join(out) + '"'


class Pool:
    def __init__(self):
        self.parts = []
        self.size = 0
        self.index = {}

    def add(self, text):
        if text == "":
            return (0, 0)
        found = self.index.get(text)
        if found is None:
            found = (self.size, u16_len(text))
            self.index[text] = found
            self.parts.append(text)
            self.size += found[1]
        return found


def param_list(key):
    types = {"text": "const QString &", "integer": "qint64 ", "real": "double ",
             "value": "const l10n::Value &"}
    return ", ".join("%sarg%d" % (types[t], i + 1) for i, t in enumerate(key.args))


def write_header(keys):
    lines = [HEADER_NOTE, "#pragma once\n", '#include "l10n/l10n_runtime.h"\n',
             "#include <optional>\n#include <string_view>\n", "namespace korvella {\n"]
    counts = {kind: sum(1 for k in keys if k.kind == kind) for kind in KINDS}
    lines.append("namespace l10n {")
    lines.append("inline constexpr int kKeyCount = %d;" % len(keys))
    lines.append("inline constexpr int kPlainCount = %d;" % counts["plain"])
    lines.append("inline constexpr int kMessageCount = %d;" % counts["message"])
    lines.append("inline constexpr int kPluralCount = %d;" % counts["plural"])
    lines.append("inline constexpr int kLocaleCount = %d;" % len(all_locales()))
    for name, _, _ in all_locales():
        lines.append("extern const LocaleData %s;" % symbol(name))
    lines.append("// The catalogue locales, bases first: how the lookup finds a class's data.")
    lines.append("extern const CatalogueLocale kCatalogueLocales[kLocaleCount];")
    lines.append("}  // namespace l10n\n")
    lines.append("""// The message catalogue: one accessor per key, named as the key (a key that is a
// C++ keyword or a common macro name gets a trailing underscore). Plain keys
// return a constant text without allocating; messages insert their arguments
// (integers in plain decimal, texts unchanged); plurals choose their form by
// count as l10n_runtime.h describes. A catalogue is a pointer to immutable
// tables: copy it freely. The locale classes below differ only in their data.
class AppLocalizations {
public:
    explicit constexpr AppLocalizations(const l10n::LocaleData &data) noexcept : d_(&data) {}

    // The canonical name of the catalogue's locale ("en", "en_GB", "zh_Hant").
    QString localeName() const noexcept { return l10n::localeName(*d_); }
    friend bool operator==(const AppLocalizations &a, const AppLocalizations &b) noexcept {
        return a.d_ == b.d_;
    }
    friend const l10n::LocaleData &l10n::dataOf(const AppLocalizations &catalogue) noexcept;

    // The plain text stored under the key named `key`, for code that reads a
    // label by a stored name (an enumeration value, a unit symbol key); none
    // when no plain key has that name.
    std::optional<QString> plainText(std::string_view key) const;
""")
    for key in keys:
        lines.append("    QString %s(%s) const;" % (key.cpp, param_list(key)))
    lines.append("\nprivate:\n    const l10n::LocaleData *d_;\n};\n")
    lines.append("inline const l10n::LocaleData &l10n::dataOf(const AppLocalizations &catalogue) noexcept {")
    lines.append("    return *catalogue.d_;\n}\n")
    for name, parent, _ in all_locales():
        cls = class_name(name)
        base = class_name(parent) if parent else "AppLocalizations"
        lines.append("class %s : public %s {\npublic:" % (cls, base))
        lines.append("    constexpr %s() noexcept : %s(l10n::%s) {}" % (cls, base, symbol(name)))
        lines.append("\nprotected:\n    using %s::%s;\n};\n" % (base, base.split("::")[-1]))
    lines.append("}  // namespace korvella")
    return "\n".join(lines) + "\n"


def write_accessors(keys):
    lines = [HEADER_NOTE, '#include "l10n/app_localizations.h"\n', "#include <algorithm>\n#include <iterator>\n",
             "namespace korvella {\n"]
    for key in keys:
        sig = "QString AppLocalizations::%s(%s) const" % (key.cpp, param_list(key))
        if key.kind == "plain":
            lines.append("%s { return l10n::plainText(*d_, %d); }" % (sig, key.slot))
            continue
        body = []
        views = []
        for i, t in enumerate(key.args):
            arg = "arg%d" % (i + 1)
            if t == "text":
                views.append(arg)
            elif t == "value":
                views.append("%s.view()" % arg)
            elif t == "integer":
                body.append("    const l10n::IntegerText t%d(%s);" % (i + 1, arg))
                views.append("t%d.view()" % (i + 1))
            else:
                body.append("    const l10n::RealText t%d(%s);" % (i + 1, arg))
                views.append("t%d.view()" % (i + 1))
        if views:
            body.append("    const QStringView args[] = {%s};" % ", ".join(
                "QStringView(%s)" % v for v in views))
            args = "args"
        else:
            args = "{}"
        if key.kind == "message":
            body.append("    return l10n::messageText(*d_, %d, %s);" % (key.slot, args))
        else:
            body.append("    return l10n::pluralText(*d_, %d, arg%d, %s);"
                        % (key.slot, key.plural_arg + 1, args))
        lines.append("%s {\n%s\n}" % (sig, "\n".join(body)))
    plain = sorted((k.name, k.slot) for k in keys if k.kind == "plain")
    lines.append("\nnamespace {\nstruct PlainSlot {\n    std::string_view key;\n    int slot;\n};")
    lines.append("constexpr PlainSlot kPlainSlots[] = {")
    for name, slot in plain:
        lines.append('    {"%s", %d},' % (name, slot))
    lines.append("};\n}  // namespace\n")
    lines.append("""std::optional<QString> AppLocalizations::plainText(std::string_view key) const {
    const auto *end = std::end(kPlainSlots);
    const auto *it = std::lower_bound(std::begin(kPlainSlots), end, key,
                                      [](const PlainSlot &s, std::string_view k) { return s.key < k; });
    if (it == end || it->key != key) return std::nullopt;
    return l10n::plainText(*d_, it->slot);
}""")
    lines.append("\nnamespace l10n {\nconstinit const CatalogueLocale kCatalogueLocales[kLocaleCount] = {")
    for name, _, kind in all_locales():
        parts = name.split("_")
        country = parts[1] if kind == "country" else ""
        script = parts[1] if kind == "script" else ""
        lines.append('    {u"%s", u"%s", u"%s", u"%s", &%s},' % (name, parts[0], country, script, symbol(name)))
    lines.append("};\n}  // namespace l10n\n}  // namespace korvella")
    return "\n".join(lines) + "\n"


def write_locale(name, parent, index, keys, values):
    """The tables of one locale: its own texts; every other key answers from the parent."""
    pool = Pool()
    pieces = []
    templates = []

    def add_template(parsed):
        first = len(pieces)
        for literal, arg in parsed:
            offset, length = pool.add(literal)
            pieces.append((offset, length, arg))
        templates.append((first, len(parsed)))
        return len(templates) - 1

    plain, messages, plurals = [], [], []
    own = values or {}
    for key in keys:
        value = own.get(key.name)
        if key.kind == "plain":
            plain.append(pool.add(value) if value is not None else None)
        elif key.kind == "message":
            messages.append(add_template(value) if value is not None else None)
        else:
            if value is None:
                plurals.append(None)
            else:
                plurals.append([add_template(value[f]) if f in value else None for f in FORMS])

    # A base language without its own text answers from the reference catalogue.
    parent_symbol = symbol(parent) if parent else (symbol(REFERENCE) if name != REFERENCE else None)
    out = [HEADER_NOTE, '#include "l10n/l10n_tables.h"\n', "namespace korvella::l10n {\n"]
    out.append("extern const LocaleData %s;" % symbol(name))
    if parent_symbol:
        out.append("extern const LocaleData %s;" % parent_symbol)
    out.append("\nnamespace {\n")
    has = {}
    if pool.parts:
        out.append("constexpr char16_t kPool[] =")
        out.extend("    " + cpp_u16(p) for p in pool.parts)
        out.append(";\n")
    if any(p is not None for p in plain):
        out.append("constexpr Span kPlain[] = {")
        out.extend("    {%d, %d}," % p if p is not None else "    {0, kInherit}," for p in plain)
        out.append("};\n")
        has["plain"] = True
    if pieces:
        out.append("constexpr Piece kPieces[] = {")
        out.extend("    {%d, %d, %d}," % p for p in pieces)
        out.append("};\n")
        out.append("constexpr Template kTemplates[] = {")
        out.extend("    {%d, %d}," % t for t in templates)
        out.append("};\n")
    if any(m is not None for m in messages):
        out.append("constexpr std::uint32_t kMessages[] = {")
        out.extend("    %s," % (m if m is not None else "kInherit") for m in messages)
        out.append("};\n")
        has["message"] = True
    if any(p is not None for p in plurals):
        out.append("constexpr PluralForms kPlurals[] = {")
        for p in plurals:
            if p is None:
                out.append("    {{kInherit, kInherit, kInherit, kInherit, kInherit, kInherit}},")
            else:
                out.append("    {{%s}}," % ", ".join(str(t) if t is not None else "kAbsent" for t in p))
        out.append("};\n")
        has["plural"] = True
    out.append("}  // namespace\n")
    out.append("constinit const LocaleData %s{" % symbol(name))
    out.append('    u"%s", %d, %d,' % (name, len(name), index))
    out.append("    %s," % ("&" + parent_symbol if parent_symbol else "nullptr"))
    out.append("    %s," % ("kPool" if pool.parts else "nullptr"))
    out.append("    %s," % ("kPlain" if "plain" in has else "nullptr"))
    out.append("    %s," % ("kPieces" if pieces else "nullptr"))
    out.append("    %s," % ("kTemplates" if pieces else "nullptr"))
    out.append("    %s," % ("kMessages" if "message" in has else "nullptr"))
    out.append("    %s," % ("kPlurals" if "plural" in has else "nullptr"))
    out.append("};\n\n}  // namespace korvella::l10n")
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def generate(keys, locales, out_dir):
    write_if_changed(os.path.join(out_dir, "l10n", "app_localizations.h"), write_header(keys))
    write_if_changed(os.path.join(out_dir, "app_localizations.cpp"), write_accessors(keys))
    for index, (name, parent, _) in enumerate(all_locales()):
        text = write_locale(name, parent, index, keys, locales.get(name))
        write_if_changed(os.path.join(out_dir, "app_localizations_%s.cpp" % name), text)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data", help="the data folder (schema.json, app_<locale>.json)")
    parser.add_argument("--out", help="where to write the generated code")
    parser.add_argument("--check", action="store_true", help="check and print the report only")
    parser.add_argument("--list-outputs", action="store_true", help="print the generated file names")
    parser.add_argument("--lint", help="the lint exceptions folder (default: the data folder's ../lint)")
    parser.add_argument("--readme", help="a README whose 'Not yet translated' line must name the pending locales")
    parser.add_argument("--spelling", action="store_true", help="report the words hunspell does not know")
    opts = parser.parse_args(argv)
    if opts.list_outputs:
        print("\n".join(output_files()))
        return 0
    if not opts.data or not (opts.out or opts.check):
        parser.error("--data and one of --out or --check are required")
    try:
        keys, locales, variants = load(opts.data)
    except DataError as e:
        print(e, file=sys.stderr)
        print("l10n: the catalogue data in %s is not valid" % opts.data, file=sys.stderr)
        return 1
    if opts.check:
        import l10n_check
        lint_dir = opts.lint or os.path.join(opts.data, os.pardir, "lint")
        text, findings = l10n_check.run(sys.modules[__name__], opts.data, keys, locales, variants,
                                        lint_dir, opts.readme, opts.spelling)
        print(text)
        if findings:
            sys.stdout.flush()
            print("\n".join("l10n: " + f for f in findings), file=sys.stderr)
            print("l10n: %d finding(s) in the catalogue data in %s" % (len(findings), opts.data), file=sys.stderr)
            return 1
    if opts.out:
        generate(keys, locales, opts.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
