#!/usr/bin/env python3
"""Collects the texts the translation chapters (25 to 29) give for catalogue
keys, per locale, and compares each with the catalogue data byte for byte.

A chapter's Part names its language in its heading ("Greek catalogue", "German
and German (Germany) texts"); a line that names a variant's class
(`AppLocalizationsDeDe`) or its locale name in a list heading ("Lists for
`AppLocalizationsArEg`") turns the quotes that follow to that variant until the
next Part. The quote forms are those of extract_quotes.py. A variant's key that
its own file lacks answers with its base language's text.

Prints per locale the quotes read, how many agree and every one that differs;
with --table writes tests/l10n_data/given_texts.tsv (locale, key, form, text,
piece, part) of the quotes that agree with the data, for the catalogue test.
"""
from __future__ import annotations

import argparse
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import extract_quotes as eq  # noqa: E402

TABLE = eq.ROOT / 'tests/l10n_data/given_texts.tsv'
LANGUAGES = {
    'Catalan': 'ca', 'Spanish': 'es', 'French': 'fr', 'Italian': 'it', 'Portuguese': 'pt', 'Romanian': 'ro',
    'German': 'de', 'Danish': 'da', 'Dutch': 'nl', 'Norwegian': 'no', 'Swedish': 'sv', 'Finnish': 'fi',
    'Czech': 'cs', 'Slovak': 'sk', 'Polish': 'pl', 'Russian': 'ru', 'Ukrainian': 'uk', 'Croatian': 'hr',
    'Greek': 'el', 'Hungarian': 'hu', 'Egyptian Arabic': 'ar_EG', 'Saudi Arabic': 'ar_SA', 'Arabic': 'ar',
    'Hebrew': 'he', 'Hindi': 'hi', 'Indonesian': 'id', 'Malay': 'ms', 'Thai': 'th', 'Turkish': 'tr',
    'Vietnamese': 'vi', 'Japanese': 'ja', 'Korean': 'ko', 'Simplified Chinese': 'zh_Hans',
    'Traditional Chinese': 'zh_Hant', 'Chinese': 'zh',
}
CLASS = re.compile(r'`AppLocalizations([A-Z][a-z])([A-Z][a-z]+)?`')
HEADING = re.compile(r'^# Part (2[5-9])\.(\d+): (.*)$')


def locale_of_class(m) -> str:
    language = m.group(1).lower()
    region = m.group(2)
    if not region:
        return language
    return language + '_' + (region if region in ('Hans', 'Hant') else region.upper())


def heading_locale(title: str) -> str | None:
    for name in sorted(LANGUAGES, key=len, reverse=True):
        if title.startswith(name):
            return LANGUAGES[name]
    return None


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--documents', type=Path, default=eq.DEFAULT_DOCUMENTS,
                        required=eq.DEFAULT_DOCUMENTS is None)
    parser.add_argument('--table', action='store_true', help='write the table of agreeing quotes')
    parser.add_argument('--locale', action='append', help='print the differing quotes of these locales only')
    args = parser.parse_args()

    schema = json.loads((eq.DATA / 'schema.json').read_text(encoding='utf-8'))
    data = {p.stem[4:]: json.loads(p.read_text(encoding='utf-8')) for p in eq.DATA.glob('app_*.json')}

    def shown(locale, key):
        while locale:
            if key in data.get(locale, {}):
                return data[locale][key]
            locale = locale.rsplit('_', 1)[0] if '_' in locale else None
        return None

    quotes = []  # (locale, key, text, piece, part)
    for path in sorted(args.documents.glob('piece-*.md')):
        locale = None
        part = None
        for line in path.read_text(encoding='utf-8').splitlines():
            heading = HEADING.match(line)
            if line.startswith('# Part '):
                locale = heading_locale(heading.group(3)) if heading else None
                part = f'{heading.group(1)}.{heading.group(2)}' if heading else None
                continue
            if locale is None:
                continue
            named = CLASS.search(line)
            if named and re.match(r'^(Lists for|#+ |\*\*|- `AppLocalizations)', line):
                locale = locale_of_class(named)
            extraction = eq.Extraction(schema, {})
            # A quote that stops where a named argument follows ("**", "(", "+")
            # is the start of a template written in words, not a whole text.
            extraction.is_value = lambda key, text: text.endswith(('**', '(', '+', '-'))
            if line.startswith('|'):
                cells = eq.table_cells(line)
                extraction.read_inline(' | '.join(cells), path.name, part)
                for cell, following in zip(cells, cells[1:]):
                    key = eq.key_of(cell)
                    # A given text may be followed by a remark in parentheses.
                    given = re.match(rf'({eq.TEMPLATE})(?: \(.*\))?$', following.strip())
                    text = eq.template_text(given.group(1)) if given else None
                    if key in schema and text is not None:
                        extraction.add(key, text, path.name, part)
            else:
                extraction.read_inline(line, path.name, part)
            for key, text, piece, where in extraction.rows:
                quotes.append((locale, key, text, piece, where))

    by_locale: dict[str, list] = {}
    agreeing = []
    for locale, key, text, piece, part in quotes:
        value = shown(locale, key)
        answers = list(value.values()) if isinstance(value, dict) else [value]
        ok = text in answers
        by_locale.setdefault(locale, []).append((ok, key, text, value, piece, part))
        if ok:
            agreeing.append((locale, key, text, piece, part))
    total = sum(len(v) for v in by_locale.values())
    same = sum(1 for v in by_locale.values() for row in v if row[0])
    for locale in sorted(by_locale):
        rows = by_locale[locale]
        print(f'{locale}: {len(rows)} given texts read, {sum(1 for r in rows if r[0])} agree with the data')
        if args.locale and locale not in args.locale:
            continue
        for ok, key, text, value, piece, part in rows:
            if not ok:
                print(f'  differs: {key} ({piece} {part})\n    given: {text!r}\n    data:  {value!r}')
    print(f'all locales: {total} given texts read, {same} agree')
    if args.table:
        seen = set()
        lines = ['locale\tkey\ttext\tpiece\tpart']
        for locale, key, text, piece, part in agreeing:
            if (locale, key, text) in seen:
                continue
            seen.add((locale, key, text))
            lines.append(f'{locale}\t{key}\t{eq.escape(text)}\t{piece}\t{part}')
        TABLE.write_text('\n'.join(lines) + '\n', encoding='utf-8')
    return 0


if __name__ == '__main__':
    sys.exit(main())
