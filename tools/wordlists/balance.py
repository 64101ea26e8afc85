# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sizes, the share of each kind, how widely a word spreads, near-duplicates, compound halves."""

import collections
import os
import re

from lists import HERE, LISTS, fold, is_sentence, shipped, source_entries, sources, words

SLOTS = 5001          # the reader keeps no more lines than this
KIND_SHARE = 0.05     # every kind file gives at least this share of its list
PART_SHARE = 0.15     # nouns, verbs and adjectives each make at least this share of other words
TITLE_SHARE = 0.25    # first words hold at least this share of titles, and of sentences
WORD_SHARE = 0.01     # no word but the common ones below stands in more of a list's entries
NAMED_SHARE = 0.03    # nor a word that names a form or an age, or sets a task, in more than this

# Words too common to count towards WORD_SHARE: any sentence needs them.
COMMON = set('''
    a an the one ones this that these those some any no every each all another other such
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

# Words that name a form of writing or the age of a main character, and the words that set a
# task ("Write ...", "Imagine ..."). Subjects that ask for a form or begin with a command, and
# entries about teenagers, need them often, so they have a cap of their own.
NAMED = set(fold(w) for w in '''
    poem poetry verse rhyme haiku limerick sonnet acrostic kenning cinquain ballad ode riddle
    rap lullaby elegy chant couplet tanka calligram
    letter postcard diary journal entry story word script scene play dialogue monologue
    speech argument debate review report news newspaper article interview recipe guide
    instructions leaflet advert blog
    teenage teenager teen year old age aged eleven twelve thirteen fourteen fifteen sixteen
    seventeen
    write imagine describe tell invent explain
'''.split())


def spread(entries, forms=None):
    """For each folded content word, how many entries hold it; forms, if given, gathers the
    words as they stand for each folded word."""
    counts = collections.Counter()
    for e in entries:
        found = set(w for w in words(e) if w not in COMMON)
        counts.update(set(fold(w) for w in found))
        if forms is not None:
            for w in found:
                forms.setdefault(fold(w), set()).add(w)
    return counts


def too_widespread(entries):
    n = len(entries)
    problems = []
    forms = {}
    for word, count in sorted(spread(entries, forms).items()):
        cap = NAMED_SHARE if word in NAMED else WORD_SHARE
        if count > cap * n:
            problems.append(f'"{"/".join(sorted(forms[word]))}" stands in {count} of {n} '
                            f'entries, more than {100 * cap:g}%')
    return problems


def near_duplicates(entries):
    """Pairs that differ only in their last word. (How often an opening may repeat is a rule of
    shapes.py.)"""
    problems = []
    by_all_but_last = {}
    for entry in entries:
        w = words(entry)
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


def check():
    problems = []
    for title, folder, filename, fewest in LISTS:
        entries = shipped(filename)
        n = len(entries)
        if not fewest <= n <= SLOTS:
            problems.append(f'{title}: {n} entries, not {fewest} to {SLOTS}')

        kind_of = {e.text: e.kind for e in source_entries(folder)}
        share = collections.Counter(kind_of.get(e) for e in entries)
        print(f'{title}: {n} entries')
        for kind, _ in sources(folder):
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

        forms = {}
        counts = spread(entries, forms)
        for label, group in (('word', [w for w in counts if w not in NAMED]),
                             ('form, age or task word', [w for w in counts if w in NAMED])):
            if group:
                top = max(group, key=lambda w: (counts[w], w))
                print(f'  most widespread {label}: "{"/".join(sorted(forms[top]))}" in '
                      f'{counts[top]}, {100 * counts[top] / n:.2f}%')
        problems += [f'{title}: {p}' for p in too_widespread(entries)]
        problems += [f'{title}: {p}' for p in near_duplicates(entries)]
    return problems
