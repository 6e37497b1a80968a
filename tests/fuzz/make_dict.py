#!/usr/bin/env python3
"""Writes records.dict, the libFuzzer dictionary of record_fuzz: every short
identifier-like string of the record sources (map keys and stored names),
plus a few stored-date and number edges. Run from the repository root after
adding a record family: python3 tests/fuzz/make_dict.py"""
import glob
import re

words = set()
sources = glob.glob('src/domain/**/*.[ch]*', recursive=True)
# The coach's wire readers: the model protocol and the callable functions.
sources += glob.glob('src/platform/ai/*.[ch]*') + glob.glob('src/platform/cloud/cloud_functions.*')
# The coach's tools: their argument names, sections and actions.
sources += glob.glob('src/features/assistant/domain/tools/*.[ch]*')
# The coach's card records: the result keys they read.
sources += glob.glob('src/features/assistant/domain/tools/rich_card_data/*.[ch]*')
# The meal export record of the nutrition service.
sources += glob.glob('src/services/nutrition/nutrition_service.*')
# The conversational onboarding's draft: its keys.
sources += glob.glob('src/features/assistant/domain/onboarding/*.[ch]*')
# The document service's value form and answers.
sources += glob.glob('src/platform/cloud/rest/firestore_value.*')
# The document client's stored queue entries.
sources += glob.glob('src/platform/cloud/rest/document_cache.*')
for path in sources:
    with open(path, encoding='utf-8') as f:
        words.update(re.findall(r'"([A-Za-z_][A-Za-z0-9_ ]{1,40})"', f.read()))
lines = ['# Keys and stored names of the records; written by make_dict.py.']
lines += ['"%s"' % w for w in sorted(words)]
# The weight page's target (W): its range key.
lines += ['"time_range"']
# The body documents' target (Y): its lists.
lines += ['"measurements"', '"photos"', '"preferences"']
lines += ['"2024-03-01 07:30:00 "', '"1e400"', '"-2147483648"', '"2147483648"', '"9223372036854775807"']
# The coach's Markdown (target M): markup, raw HTML and link schemes.
lines += ['"%s"' % t.replace('\\', '\\\\').replace('"', '\\"') for t in [
    '](', '![', '**', '```', '> ', '- ', '1. ', '# ', '&#', '&amp;', '<img src=', '<a href=', '<script>',
    'javascript:', 'file:///', 'qrc:/', 'https://', 'http://', 'mailto:', 'www.', '- [x] ', '|---|']]
with open('tests/fuzz/records.dict', 'w', encoding='utf-8') as f:
    f.write('\n'.join(lines) + '\n')
