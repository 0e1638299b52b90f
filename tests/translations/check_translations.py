#!/usr/bin/env python3
"""Fails when a text the user sees escapes the catalogs.

1. A string literal in the widget layers (src/views, src/app) that reads as words and is not
   given to tr() or QCoreApplication::translate(). A literal meant to stay as it is (a name, a
   sample of letters) says so in a comment holding "untranslated" on its line or up to three
   lines above.
2. A shipped catalog that lupdate, run over the sources now, finds unfinished: a new or changed
   source text without its translation.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

root = pathlib.Path(sys.argv[1])
lupdate = sys.argv[2]

LITERAL = re.compile(r'(?:QStringLiteral|QLatin1String|QString::fromLatin1|QString::fromUtf8)'
                     r'\("((?:[^"\\]|\\.)*)"\)')
# Two words, a capitalised word or an ellipsis: prose, not a key, a pattern or an icon's name.
PROSE = re.compile(r'[A-Za-z]{2,}\S*\s+\S*[A-Za-z]|^[A-Z][a-z]+|…')

failures = []
for layer in ('views', 'app'):
    for source in sorted((root / 'src' / layer).rglob('*')):
        if source.suffix not in ('.cpp', '.h'):
            continue
        lines = source.read_text(encoding='utf-8').splitlines()
        for number, line in enumerate(lines, 1):
            for match in LITERAL.finditer(line):
                text = match.group(1)
                if text.startswith(':/') or not PROSE.search(text):
                    continue
                if any('untranslated' in above for above in lines[max(0, number - 4):number]):
                    continue
                failures.append(f'{source.relative_to(root)}:{number}: "{text}" is not translated')

catalogs = sorted((root / 'resources' / 'translations').glob('tovanel_*.ts'))
if not catalogs:
    failures.append('no catalogs in resources/translations')
with tempfile.TemporaryDirectory() as scratch:
    copies = []
    for catalog in catalogs:
        copy = pathlib.Path(scratch) / catalog.name
        shutil.copyfile(catalog, copy)
        copies.append(str(copy))
    run = subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none',
                          '-extensions', 'cpp,h', str(root / 'src'), '-ts', *copies],
                         capture_output=True, text=True)
    if run.returncode != 0:
        failures.append(f'lupdate failed: {run.stderr.strip()}')
    for copy in copies:
        text = pathlib.Path(copy).read_text(encoding='utf-8')
        unfinished = re.findall(r'<source>([^<]*)</source>\s*(?:<comment>[^<]*</comment>\s*)?'
                                r'<translation type="unfinished"', text, re.S)
        for source_text in unfinished:
            failures.append(f'{pathlib.Path(copy).name}: "{source_text}" has no translation')

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
