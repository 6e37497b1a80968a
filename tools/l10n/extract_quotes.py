#!/usr/bin/env python3
"""Collects every English text the design documents quote for a catalogue key.

The documents quote English in several forms:
  - inline, a key followed by its text: `key` ("Text") or "key" ("Text"),
    `key` "Text", or `key`: "Text" (list items), where a text may be made of
    quoted pieces and {n} arguments, and a second paragraph may follow as
    'and, after a blank line, "..."';
  - tables with a key column and an English column ("English text",
    "en (base)", "English label", ...), the key and the text in one row;
  - per-personality lists: a line naming a message family ("- daysPrompt:")
    followed by one line per personality ("  - `hypeMan`: "Text"");
  - plural messages: [plural on {1}: zero ...; one ...; other ...], one row
    per form.
Only keys of the catalogue's schema are kept; the translation chapters
(25 to 29) quote other languages and are skipped. A few prose quotes name the
key in words rather than in code; tools/l10n/quoted_by_hand.tsv lists those,
each with the key it belongs to, and they join the table unchanged.

Writes tests/l10n_data/quoted_english.tsv (key, text, piece, part), prints
what it could not read, the number of quotes read and compared per section of
interest and overall, and every key whose English text differs from a quote.
With --check the table is not written and the exit status tells whether it is
current and every quote agrees with the catalogue.
"""
from __future__ import annotations

import argparse
import json
import os
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# The folder of the design documents, from the environment; --documents
# overrides it.
DEFAULT_DOCUMENTS = Path(os.environ['KORVELLA_DESIGN_DOCUMENTS']) if os.environ.get('KORVELLA_DESIGN_DOCUMENTS') else None
DATA = ROOT / 'src/l10n/data'
TABLE = ROOT / 'tests/l10n_data/quoted_english.tsv'
BY_HAND = ROOT / 'tools/l10n/quoted_by_hand.tsv'

# Texts a document gives with a known typing slip: the catalogue keeps the
# corrected text and the row records what the catalogue answers.
#   key -> (quoted text, catalogue text, why)
SLIPS: dict[str, tuple[str, str]] = {
    'workout_time_selector_description': (
        'The algorithm will try to match your selected workout time as closely as possible but depending your '
        'equipment, target muscles and overall goal, your workout may end up being slightly longer or shorter than '
        'your target',
        'The algorithm will try to match your selected workout time as closely as possible but depending on your '
        'equipment, target muscles and overall goal, your workout may end up being slightly longer or shorter than '
        'your target'),
    'fixed_workout_plan_description': (
        'A more traditional workout plan with a weekly schedule of workouts that are asigned to specific days of the '
        'week and are repeated on a weekly cycle.',
        'A more traditional workout plan with a weekly schedule of workouts that are assigned to specific days of the '
        'week and are repeated on a weekly cycle.'),
    'recommended_weight_change_description': (
        'This is considered a healthy rate of weight change that is more balanaced and sustainable while getting you '
        'to your target weight in a reasonable amount of time.',
        'This is considered a healthy rate of weight change that is more balanced and sustainable while getting you '
        'to your target weight in a reasonable amount of time.'),
}

# Quotes that name a value which shares a key's name without being that key's
# text: (key, Part) -> what the quote is.
NOT_THE_KEY = {
    ('goal', '0.12'): 'the Live Activity label of the goal input',
    ('goal', '12.112'): 'the Live Activity label of the goal input',
}

IDENT = r'[A-Za-z][A-Za-z0-9_]*'
QUOTED = r'"(?:[^"\\]|\\.)*"'
ARG = r'\{\d+\}'
# A template: quoted pieces and numbered arguments joined by single spaces.
TEMPLATE = rf'(?:{QUOTED}|{ARG})(?: (?:{QUOTED}|{ARG}))*'
BLANK_LINE = rf'(?: and, after a blank line, ({QUOTED}))?'

INLINE_FORMS = [
    re.compile(rf'(?:`({IDENT})`|"({IDENT})") \(({TEMPLATE})\)'),
    re.compile(rf'`({IDENT})`:? ({TEMPLATE}){BLANK_LINE}'),
    re.compile(rf'(?:`({IDENT})`|"({IDENT})") \(English ({TEMPLATE})\)'),
]
PART_HEADING = re.compile(r'^# Part (\d+)\.(\d+)')
FAMILY_LINE = re.compile(r'^- (\w+)(?:, (\w+))?(?: \([^)]*\))?:\s*$')
PERSONA_LINE = re.compile(r'^\s+- `(toughLove|hypeMan|chillCoach|dataDriven|unfiltered)`: (.*)$')
PLURAL = re.compile(r'^\[plural on \{(\d+)\}: (.*)\]$')
# The per-personality lists name arguments; the message operations take them
# in this order (the integer before the text where both occur).
NAMED_ARGS = {'name': 1, 'tdee': 1, 'goalContext': 2}
EXPERIENCE_FAMILIES = {'beginner': 'ExpBeginner', 'intermediate': 'ExpIntermediate', 'advanced': 'ExpAdvanced'}


def unquote(piece: str) -> str:
    body = piece[1:-1]
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == '\\' and i + 1 < len(body):
            nxt = body[i + 1]
            out.append('\n' if nxt == 'n' else '\t' if nxt == 't' else nxt)
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def template_text(template: str) -> str:
    return ''.join(unquote(p) if p.startswith('"') else p
                   for p in re.findall(rf'{QUOTED}|{ARG}', template))


def whole_template(cell: str) -> str | None:
    cell = cell.strip()
    return template_text(cell) if re.fullmatch(TEMPLATE, cell) else None


def plural_forms(cell: str) -> list[str] | None:
    m = PLURAL.match(cell.strip())
    if not m:
        return None
    forms = []
    for form in m.group(2).split('; '):
        name, _, body = form.partition(' ')
        text = whole_template(body)
        if name not in ('zero', 'one', 'two', 'few', 'many', 'other') or text is None:
            return None
        forms.append(text)
    return forms


def table_cells(line: str) -> list[str]:
    cells = [c.strip() for c in re.split(r'(?<!\\)\|', line.strip())[1:-1]]
    return cells


def key_of(cell: str) -> str | None:
    m = re.fullmatch(rf'`({IDENT})`|"({IDENT})"', cell.strip())
    return (m.group(1) or m.group(2)) if m else None


def pair_columns(header: list[str]) -> tuple[int, int] | None:
    """The key column and the English column of a table, if it has both."""
    texts = [i for i, h in enumerate(header)
             if re.search(r'\bEnglish\b', h, re.I) and not re.search(r'\bkey\b', h, re.I) or h == 'en (base)']
    keys = [i for i, h in enumerate(header)
            if re.search(r'\bkey\b', h, re.I) and not re.search(r'\bEnglish\b', h, re.I)]
    if not texts or not keys:
        return None
    text = texts[0]
    if len(keys) == 1:
        return keys[0], text
    rest = header[text].replace('English', '').strip()
    for k in keys:
        if rest and header[k].split()[0] == rest:
            return k, text
    for k in keys:
        if header[k].lower() in ('key', 'message key'):
            return k, text
    return None


class Extraction:
    def __init__(self, schema: dict, english: dict):
        self.schema = schema
        self.english = english
        self.skipped = 0
        self.rows: list[tuple[str, str, str, str]] = []
        self.seen: set[tuple[str, str]] = set()
        self.unread: list[str] = []
        self.per_part: dict[str, int] = {}
        self.persona_lines: dict[str, int] = {}
        self.persona_read: dict[str, int] = {}

    def add(self, key: str, text: str, piece: str, part: str) -> None:
        if key not in self.schema or (key, part) in NOT_THE_KEY:
            return
        if self.schema[key]['args']:
            text = re.sub(r'\{([A-Za-z]\w*)\}',
                          lambda a: '{%d}' % NAMED_ARGS[a.group(1)] if a.group(1) in NAMED_ARGS else a.group(0), text)
        self.per_part[part] = self.per_part.get(part, 0) + 1
        if (key, text, piece, part) in self.seen:
            return
        self.seen.add((key, text, piece, part))
        self.rows.append((key, text, piece, part))

    def read_piece(self, path: Path) -> None:
        piece = path.name
        part = None
        family = None
        header: list[str] | None = None
        columns = None
        for number, line in enumerate(path.read_text(encoding='utf-8').splitlines(), 1):
            heading = PART_HEADING.match(line)
            if heading:
                part = f'{heading.group(1)}.{heading.group(2)}'
                family, header = None, None
                continue
            if part is None or 25 <= int(part.split('.')[0]) <= 29:
                continue
            where = f'{piece}:{number} (Part {part})'
            if line.startswith('|'):
                cells = table_cells(line)
                if header is None:
                    header, columns = cells, pair_columns(cells)
                elif not all(re.fullmatch(r':?-+:?', c) for c in cells):
                    if columns:
                        self.read_table_row(cells, columns, piece, part, where)
                    self.read_inline(' | '.join(cells), piece, part)
            else:
                header = None
            persona = PERSONA_LINE.match(line)
            if persona and family:
                self.read_persona(family, persona, piece, part, where)
                self.persona_lines[part] = self.persona_lines.get(part, 0) + 1
                continue
            fam = FAMILY_LINE.match(line)
            if fam:
                family = self.family_name(fam)
                continue
            if not line.startswith('  '):
                family = None
            if not line.startswith('|'):
                self.read_inline(line, piece, part)

    def read_inline(self, line: str, piece: str, part: str) -> None:
        for form in INLINE_FORMS:
            for m in form.finditer(line):
                groups = m.groups()
                if form is not INLINE_FORMS[1]:
                    key, text = groups[0] or groups[1], template_text(groups[2])
                else:
                    key, text = groups[0], template_text(groups[1])
                    if groups[2]:
                        text += '\n\n' + unquote(groups[2])
                if text.endswith(' ') or self.is_value(key, text):
                    # The start of a text that goes on in words, or a stored
                    # value or code that happens to share the key's name.
                    self.skipped += 1
                    continue
                self.add(key, text, piece, part)

    def is_value(self, key: str, text: str) -> bool:
        if not text.strip() or re.fullmatch(r'[\d.,:+-]+', text):
            return True
        if ' ' in text:
            return False
        code = re.fullmatch(r'\w*_\w*|[a-z]+[A-Z]\w*|[A-Z]{2,}|[a-z]{2}_[A-Z]{2}|HH:mm|.*[/.]\w+', text)
        shown = self.english.get(key)
        same = isinstance(shown, str) and shown.lower() == text.lower()
        return bool(code) and not same or text.islower() and text != shown

    def read_table_row(self, cells, columns, piece, part, where) -> None:
        k, t = columns
        if max(k, t) >= len(cells):
            return
        key = key_of(cells[k])
        if key is None or key not in self.schema:
            return
        cell = cells[t]
        forms = plural_forms(cell)
        if forms is None:
            text = whole_template(cell)
            if text is None:
                if '"' in cell:
                    self.unread.append(f'{where}: {key}: {cell[:120]}')
                return
            forms = [text]
        for text in forms:
            self.add(key, text, piece, part)

    @staticmethod
    def family_name(m) -> str | None:
        name, level = m.group(1), m.group(2)
        if name == 'experienceResponse' and level in EXPERIENCE_FAMILIES:
            return EXPERIENCE_FAMILIES[level]
        if level:
            return None
        return name[0].upper() + name[1:]

    def read_persona(self, family, m, piece, part, where) -> None:
        persona, value = m.group(1), m.group(2).strip()
        key = 'onboardingMsg' + family + persona[0].upper() + persona[1:]
        if key not in self.schema:
            self.unread.append(f'{where}: {key} is not a key of the catalogue')
            return
        if not re.fullmatch(QUOTED, value):
            self.unread.append(f'{where}: {key}: no quoted text ({value[:80]})')
            return
        text = unquote(value)
        unknown = [n for n in re.findall(r'\{(\w+)\}', text) if not n.isdigit() and n not in NAMED_ARGS]
        if unknown:
            self.unread.append(f'{where}: {key}: unknown argument {unknown}')
            return
        text = re.sub(r'\{(\w+)\}', lambda a: '{%d}' % NAMED_ARGS[a.group(1)] if a.group(1) in NAMED_ARGS
                      else a.group(0), text)
        self.persona_read[part] = self.persona_read.get(part, 0) + 1
        self.add(key, text, piece, part)


def read_by_hand() -> list[tuple[str, str, str, str]]:
    rows = []
    if BY_HAND.exists():
        for line in BY_HAND.read_text(encoding='utf-8').splitlines()[1:]:
            if line.strip():
                key, text, piece, part = line.split('\t')
                rows.append((key, text.replace('\\n', '\n'), piece, part))
    return rows


def escape(text: str) -> str:
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')


def catalogue_answers(value) -> list[str]:
    return list(value.values()) if isinstance(value, dict) else [value]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--documents', type=Path, default=DEFAULT_DOCUMENTS,
                        required=DEFAULT_DOCUMENTS is None)
    parser.add_argument('--check', action='store_true', help='write nothing; fail when the table is stale')
    parser.add_argument('--part', action='append', default=['16.104'], help='report the count of this Part')
    args = parser.parse_args()

    schema = json.loads((DATA / 'schema.json').read_text(encoding='utf-8'))
    english = json.loads((DATA / 'app_en.json').read_text(encoding='utf-8'))
    extraction = Extraction(schema, english)
    pieces = sorted(args.documents.glob('piece-*.md'))
    if not pieces:
        print(f'no documents under {args.documents}', file=sys.stderr)
        return 2
    for path in pieces:
        extraction.read_piece(path)
    for key, text, piece, part in read_by_hand():
        extraction.add(key, text, piece, part)

    differing = []
    for key, text, piece, part in extraction.rows:
        if key in SLIPS and SLIPS[key][0] == text:
            continue
        if text not in catalogue_answers(english.get(key)):
            differing.append((key, text, piece, part))
    rows = [(k, SLIPS[k][1], p, q + ' (typing slip corrected)') if k in SLIPS and SLIPS[k][0] == t else (k, t, p, q)
            for k, t, p, q in extraction.rows]

    for line in extraction.unread:
        print('unread:', line)
    print(f'skipped {extraction.skipped} quotes that begin a longer text or give a stored value')
    for part in args.part:
        print(f'Part {part}: {extraction.per_part.get(part, 0)} quotes read and compared, of them '
              f'{extraction.persona_read.get(part, 0)} per-personality lines '
              f'(of {extraction.persona_lines.get(part, 0)} listed)')
    total = sum(extraction.per_part.values())
    print(f'all Parts: {total} quotes read and compared, {len(rows)} distinct rows, {len(differing)} differing')
    for key, text, piece, part in differing:
        print(f'differs: {key} ({piece} {part})\n  quoted:    {text!r}\n  catalogue: {english.get(key)!r}')

    table = 'key\ttext\tpiece\tpart\n' + ''.join(f'{k}\t{escape(t)}\t{p}\t{q}\n' for k, t, p, q in rows)
    if args.check:
        stale = not TABLE.exists() or TABLE.read_text(encoding='utf-8') != table
        if stale:
            print(f'{TABLE.relative_to(ROOT)} is not current: run {Path(__file__).name}')
        return 1 if stale or differing else 0
    TABLE.write_text(table, encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
