#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the word lists in data/ are what their kind files make and are fit to ship.

    check.py uptodate   data/ holds exactly what build.sh makes from the kind files
    check.py balance    sizes, share by kind, how widely words spread, near-duplicates and
                        compound halves; prints each list's share by kind
    check.py spelling   British spelling by hunspell's en_GB dictionary; exits 77 (skipped)
                        where hunspell or that dictionary is missing

Each exits 0 when the lists pass and 1 with every problem listed when they do not.
Only the standard library is used.
"""

import collections
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))

# (what the list is called, its folder of kind files here, its file in data/, fewest entries)
LISTS = [
    ('first words', 'firstwords', 'firstwords.txt', 1500),
    ('other words', 'otherwords', 'otherwords.txt', 4000),
    ('subjects', 'suggestions', 'suggestions.txt', 1500),
]
SLOTS = 5001          # the reader keeps no more lines than this
KIND_SHARE = 0.05     # every kind file gives at least this share of its list
PART_SHARE = 0.15     # nouns, verbs and adjectives each make at least this share of other words
TITLE_SHARE = 0.25    # first words hold at least this share of titles, and of sentences
WORD_SHARE = 0.01     # no word but the common ones below stands in more of a list's entries

# Words too common to count towards WORD_SHARE: any sentence needs them.
COMMON = set('''
    a an the this that these those some any no every each all another other such
    i me my mine myself you your yours yourself yourselves he him his himself she her hers
    herself it its itself we us our ours ourselves they them their theirs themselves
    who whom whose which what whatever whoever there
    someone somebody something anyone anybody anything everyone everybody everything
    nobody nothing none
    about above across after against along among around at before behind below beneath
    beside between beyond by down during except for from in inside into like near of off on
    onto out outside over past since through till to towards under until up upon with
    within without
    am is are was were be been being have has had having do does did will would shall
    should can could may might must
    don't doesn't didn't won't wouldn't can't cannot couldn't shouldn't isn't aren't wasn't
    weren't hasn't haven't hadn't mustn't
    i'm i'd i'll i've you're you'd you'll you've he'd she'd we're we'd we'll we've
    they're they'd they'll they've
    and or but nor so yet if when while as because than though although unless whether not
    where how why
'''.split())

# Words the en_GB dictionary accepts that are American usage; British lists say otherwise
# (grey, ladybird, holiday, nappy, dummy, pushchair, got, biscuit, rubber, lift, sweets,
# courgette, aubergine, coriander, liquorice, yoghurt, towards, judgement).
AMERICAN = set('''
    gray grays grayish grayer grayest ladybug ladybugs vacation vacations vacationer diaper
    diapers pacifier pacifiers stroller strollers gotten cookie cookies eraser erasers
    elevator elevators candy candies zucchini eggplant eggplants cilantro licorice yogurt
    toward judgment acknowledgment
'''.split())
# -ize words whose -ise spelling is another word.
IZE_KEPT = re.compile(r'^(prize|seize)')


def sources(folder):
    """The kind files of a list in build order, each as (kind, entries), read as build.sh
    reads them."""
    path = os.path.join(HERE, folder)
    kinds = []
    for name in sorted(os.listdir(path)):
        if not name.endswith('.txt'):
            continue
        entries = []
        with open(os.path.join(path, name), encoding='utf-8') as f:
            for line in f:
                line = line.strip(' \t\r\n')
                if line and not line.startswith('#'):
                    entries.append(line)
        kinds.append((re.sub(r'^\d+-', '', name[:-4]), entries))
    return kinds


def shipped(filename):
    with open(os.path.join(DATA, filename), encoding='utf-8') as f:
        return f.read().split('\n')[:-1]


def words(entry):
    """An entry's words in order, lower case, parts of hyphenated words apart, a possessive
    's dropped."""
    found = re.findall(r"[^\W\d_]+(?:'[^\W\d_]+)*", entry.lower().replace('\u2019', "'"))
    return [w[:-2] if w.endswith("'s") else w for w in found]


def is_sentence(entry):
    return re.search(r'[.!?\u2026]["\'\u201d\u2019)]*$', entry) is not None


def check_uptodate():
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run(['sh', os.path.join(HERE, 'build.sh'), out],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print('build.sh failed:\n' + run.stderr)
            return 1
        stale = [f for _, _, f, _ in LISTS
                 if not os.path.isfile(os.path.join(DATA, f))
                 or not filecmp.cmp(os.path.join(out, f), os.path.join(DATA, f), shallow=False)]
    for f in stale:
        print(f'data/{f} is not what tools/wordlists makes: run make lists')
    return 1 if stale else 0


def near_duplicates(entries):
    """Pairs that share their first four words, or that differ only in their last word."""
    problems = []
    by_start = {}
    by_all_but_last = {}
    for entry in entries:
        w = words(entry)
        start = ' '.join(w[:4])
        if start in by_start:
            problems.append(f'"{by_start[start]}" and "{entry}" start with the same words')
        else:
            by_start[start] = entry
        if len(w) >= 2:
            rest = ' '.join(w[:-1])
            if rest in by_all_but_last:
                problems.append(
                    f'"{by_all_but_last[rest]}" and "{entry}" differ only in their last word')
            else:
                by_all_but_last[rest] = entry
    return problems


def compound_halves(entries):
    """Entries that together spell a compound of compounds.txt, such as "walking" and "cane"
    for "walking cane": a list of single words should hold the compound or neither half."""
    have = set(e.lower() for e in entries)
    problems = []
    with open(os.path.join(HERE, 'compounds.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            parts = re.split(r'[ -]', line.lower())
            if len(parts) > 1 and all(p in have for p in parts):
                problems.append(f'"{line}" is split into entries: ' + ', '.join(parts))
    return problems


def check_balance():
    problems = []
    for title, folder, filename, fewest in LISTS:
        entries = shipped(filename)
        n = len(entries)
        if not fewest <= n <= SLOTS:
            problems.append(f'{title}: {n} entries, not {fewest} to {SLOTS}')

        # Each entry belongs to the first kind that holds it, as build.sh keeps it there.
        kind_of = {}
        kinds = sources(folder)
        for kind, kind_entries in kinds:
            for e in kind_entries:
                kind_of.setdefault(e, kind)
        share = collections.Counter(kind_of.get(e) for e in entries)
        print(f'{title}: {n} entries')
        for kind, _ in kinds:
            print(f'  {kind:24} {share[kind]:5}  {100 * share[kind] / max(n, 1):5.1f}%')
            if share[kind] < KIND_SHARE * n:
                problems.append(f'{title}: {kind} holds {share[kind]} of {n} entries')
        if share[None]:
            problems.append(f'{title}: {share[None]} entries come from no kind file')

        if folder == 'otherwords':
            parts = collections.Counter()
            for kind, count in share.items():
                if kind:
                    parts[kind.split('-')[0]] += count
            for part in ('nouns', 'verbs', 'adjectives'):
                if parts[part] < PART_SHARE * n:
                    problems.append(f'{title}: {parts[part]} {part} of {n}')
            for e in entries:
                if not re.fullmatch(r"[^\W\d_]+(?:['-][^\W\d_]+)*", e):
                    problems.append(f'{title}: "{e}" is not one word')
            problems += [f'{title}: {p}' for p in compound_halves(entries)]
        if folder == 'firstwords':
            sentences = sum(map(is_sentence, entries))
            for what, count in (('sentences', sentences), ('titles', n - sentences)):
                if count < TITLE_SHARE * n:
                    problems.append(f'{title}: {count} {what} of {n}')

        spread = collections.Counter()
        for e in entries:
            spread.update(set(words(e)) - COMMON)
        for word, count in sorted(spread.items()):
            if count > WORD_SHARE * n:
                problems.append(f'{title}: "{word}" stands in {count} of {n} entries')
        problems += [f'{title}: {p}' for p in near_duplicates(entries)]

    for p in problems:
        print(p)
    return 1 if problems else 0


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
    allowed = set()
    with open(os.path.join(HERE, 'spelling-allow.txt'), encoding='utf-8') as f:
        for line in f:
            allowed.update(line.split('#', 1)[0].split())
    return allowed


def check_spelling():
    command = hunspell_en_gb()
    if command is None:
        print('hunspell with the en_GB dictionary is not installed: spelling not checked')
        return 77
    allowed = allowed_words()
    problems = []
    for title, _, filename, _ in LISTS:
        entries = shipped(filename)
        run = subprocess.run(command + ['-l'], input='\n'.join(entries) + '\n',
                             capture_output=True, text=True, encoding='utf-8', check=True)
        unknown = set(run.stdout.split())
        for word in sorted(w for w in unknown if re.sub(r"'s$", '', w) not in allowed):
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

    for p in problems:
        print(p)
    return 1 if problems else 0


def main(argv):
    checks = {'uptodate': check_uptodate, 'balance': check_balance, 'spelling': check_spelling}
    if len(argv) != 2 or argv[1] not in checks:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return checks[argv[1]]()


if __name__ == '__main__':
    sys.exit(main(sys.argv))
