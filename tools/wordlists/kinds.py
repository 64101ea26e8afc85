# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""data/ and data/kinds/ against what build.sh makes, and the kinds against data/."""

import collections
import filecmp
import os
import subprocess
import tempfile

from lists import DATA, HERE, KIND_LISTS, KINDS, TAG_RE, kind_files, kind_name, read_lines


def built_files(root):
    """Every file under root, as paths relative to it."""
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def shipped_kind_files():
    root = os.path.join(DATA, KINDS)
    return sorted(os.path.join(root, f) for f in built_files(root))


def check_uptodate():
    problems = []
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run(['sh', os.path.join(HERE, 'build.sh'), out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return ['build.sh failed:\n' + run.stderr]
        made = built_files(out)
        have = {f for f in built_files(DATA)
                if f in made or f.startswith(KINDS + os.sep)}
        for f in sorted(made - have):
            problems.append(f'data/{f} is missing: run make lists')
        for f in sorted(have - made):
            problems.append(f'data/{f} is no longer made from tools/wordlists: run make lists')
        for f in sorted(made & have):
            if not filecmp.cmp(os.path.join(out, f), os.path.join(DATA, f), shallow=False):
                problems.append(f'data/{f} is not what tools/wordlists makes: run make lists')
    return problems


def format_problems(path):
    """What is wrong with a list file as a file: its encoding, its line ends, empty lines,
    spaces at either end of a line, a tag that the build should have left out."""
    name = os.path.relpath(path, DATA)
    with open(path, 'rb') as f:
        data = f.read()
    if data.startswith(b'\xef\xbb\xbf'):
        return [f'{name}: starts with a byte-order mark']
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        return [f'{name}: not UTF-8 ({e})']
    problems = []
    if not text:
        return [f'{name}: empty']
    if '\r' in text:
        problems.append(f'{name}: holds a carriage return')
    if not text.endswith('\n'):
        problems.append(f'{name}: the last line has no line end')
    for number, line in enumerate(text.split('\n')[:-1], 1):
        if not line.strip():
            problems.append(f'{name}:{number}: an empty line')
        elif line != line.strip() or '\t' in line:
            problems.append(f'{name}:{number}: spaces or tabs around "{line.strip()}"')
        elif TAG_RE.search(line):
            problems.append(f'{name}:{number}: a source tag was left in "{line}"')
    return problems


def check():
    problems = []
    kind_sets = {}
    for title, folder, filename, _ in KIND_LISTS:
        kind_sets[folder] = {kind_name(os.path.basename(p)) for p in kind_files(folder)}
    first, subjects = kind_sets['firstwords'], kind_sets['suggestions']
    for kind in sorted(first ^ subjects):
        has = 'first words' if kind in first else 'subjects'
        problems.append(f'the kind "{kind}" has {has} only: every kind needs both files')

    root = os.path.join(DATA, KINDS)
    shipped_kinds = sorted(os.listdir(root)) if os.path.isdir(root) else []
    print(f'{len(shipped_kinds)} kinds in data/{KINDS}/')
    for title, folder, filename, _ in KIND_LISTS:
        whole = read_lines(os.path.join(DATA, filename))
        problems += format_problems(os.path.join(DATA, filename))
        parts = collections.Counter()
        for kind in shipped_kinds:
            path = os.path.join(root, kind, filename)
            if not os.path.isfile(path):
                problems.append(f'data/{KINDS}/{kind}/ has no {filename}')
                continue
            problems += format_problems(path)
            entries = read_lines(path)
            print(f'  {kind:20} {title:12} {len(entries):5}')
            parts.update(entries)
        # Together the kinds are the whole list: every entry in exactly one kind.
        wanted = collections.Counter(whole)
        for entry, count in sorted(parts.items()):
            if count > 1:
                problems.append(f'{title}: "{entry}" is in {count} kinds')
        for entry in sorted(set(parts) - set(wanted)):
            problems.append(f'{title}: "{entry}" is in a kind but not in data/{filename}')
        for entry in sorted(set(wanted) - set(parts)):
            problems.append(f'{title}: "{entry}" is in data/{filename} but in no kind')
    return problems
