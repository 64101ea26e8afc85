# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""British spelling by hunspell's en_GB dictionary, in data/ and in every kind's files."""

import os
import re
import shutil
import subprocess

from lists import HERE, LISTS, shipped, words
import kinds
import names

# Words the en_GB dictionary accepts that are American usage; British lists say otherwise
# (grey, ladybird, holiday, nappy, dummy, pushchair, got, biscuit, rubber, lift, sweets,
# courgette, aubergine, coriander, liquorice, yoghurt, towards, judgement, caretaker).
AMERICAN = set('''
    gray grays grayish grayer grayest ladybug ladybugs vacation vacations vacationer diaper
    diapers pacifier pacifiers stroller strollers gotten cookie cookies eraser erasers
    elevator elevators candy candies zucchini eggplant eggplants cilantro licorice yogurt
    toward judgment acknowledgment janitor janitors
'''.split())
# -ize words whose -ise spelling is another word.
IZE_KEPT = re.compile(r'^(prize|seize)')


def hunspell_en_gb():
    """The command that lists misspelt words, or None where hunspell or en_GB is missing."""
    if shutil.which('hunspell') is None:
        return None
    listed = subprocess.run(['hunspell', '-D'], input='', capture_output=True, text=True)
    if not re.search(r'[/\\]en_GB$', listed.stdout + listed.stderr, re.MULTILINE):
        return None
    return ['hunspell', '-d', 'en_GB', '-i', 'utf-8']


def spelt_right(command, candidates):
    run = subprocess.run(command + ['-G'], input='\n'.join(candidates) + '\n',
                         capture_output=True, text=True, encoding='utf-8', check=True)
    return set(run.stdout.split())


def allowed_words():
    allowed = set(names.registered())
    with open(os.path.join(HERE, 'spelling-allow.txt'), encoding='utf-8') as f:
        for line in f:
            allowed.update(line.split('#', 1)[0].split())
    return allowed


def problems_in(command, allowed, title, entries):
    problems = []
    run = subprocess.run(command + ['-l'], input='\n'.join(entries) + '\n',
                         capture_output=True, text=True, encoding='utf-8', check=True)
    unknown = set(run.stdout.split())
    def known(word):
        word = re.sub(r"'s$", '', word)
        return word in allowed or (word.isupper() and word.capitalize() in allowed)

    for word in sorted(w for w in unknown if not known(w)):
        where = next((e for e in entries if word in e), '')
        problems.append(f'{title}: "{word}" is not in en_GB, in "{where}"')

    # The en_GB dictionary takes -ize and some American words too; British lists do not.
    tokens = set(w for e in entries for w in words(e))
    for w in sorted(tokens):
        if w in AMERICAN:
            problems.append(f'{title}: "{w}" is American usage')
    ize = {w: re.sub(r'iz(e|es|ed|ing|ation|ations|er|ers)$', r'is\1', w)
           for w in tokens if re.search(r'iz(e|es|ed|ing|ation|ations|er|ers)$', w)
           and not IZE_KEPT.match(w)}
    british = spelt_right(command, list(ize.values())) if ize else set()
    for w, ise in sorted(ize.items()):
        if ise in british:
            problems.append(f'{title}: "{w}" is spelt "{ise}" in British English')
    return problems


def check():
    command = hunspell_en_gb()
    if command is None:
        print('hunspell with the en_GB dictionary is not installed: spelling not checked')
        return 77
    allowed = allowed_words()
    problems = []
    for title, _, filename, _ in LISTS:
        problems += problems_in(command, allowed, title, shipped(filename))
    # The kinds hold data/'s entries, but a kind's files are checked as they ship too.
    for path in kinds.shipped_kind_files():
        problems += problems_in(command, allowed, os.path.relpath(path, kinds.DATA),
                                kinds.read_lines(path))
    return problems
