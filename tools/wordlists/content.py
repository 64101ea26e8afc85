# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the entries are about: fit for a class of eleven-year-olds, with room for every writer.

Some rules cannot be read from the text: the age of a main character, where an entry is set,
whether a subject asks for a form. The sources mark those entries with tags (lists.TAGS), and
the rules here count the tags.
"""

import collections
import os
import re

import kinds
import names
import tasks
from lists import (DATA, HERE, KIND_LISTS, LISTS, TAGS, fold, is_sentence, read_lines, shipped,
                   source_entries, words)

FAMILY_SHARE = 0.08   # first words that name a member of the family, at most
FAITH_SHARE = 0.02    # entries of a list with one faith's words, at most
TEEN_SHARE = 0.10     # first words, and subjects, whose main character is 11 to 17, at least
WORLD_SHARE = 0.20    # historical subjects set outside Britain and Ireland, at least
FORM_SHARE = 0.10     # subjects that ask for a named form or purpose, at least
FORM_FEWEST = 10      # subjects for each named form, at least
POEM_FORMS = 3        # named forms of poem among the subjects, at least
KIND_FORMS = 5        # subjects that ask for a form in every kind, at least
CULTURES = 10         # cultures that the names come from, at least
CULTURE_SHARE = 0.30  # uses of names from one culture, at most

FAMILY = set(fold(w) for w in '''
    mum mam mother ma dad daddy father pa parent gran granny grandma grandmother nan nana
    nanna grandad granddad grandpa grandfather grandparent grandson granddaughter grandchild
    sister brother sibling twin aunt auntie aunty uncle cousin son daughter niece nephew wife
    husband family stepmother stepfather stepmum stepdad stepsister stepbrother
'''.split())

FAITHS = {
    'Christian': '''church chapel churchyard vicar vicarage curate rector chaplain verger
        nun convent abbey abbot cathedral bishop archbishop pope bible hymn sermon parish
        altar pew crucifix christian christmas easter nativity advent lent carol christening
        baptism jesus christ catholic protestant methodist quaker steeple belfry rosary
        monastery''',
    'Muslim': '''mosque imam ramadan eid quran koran muslim islam islamic hajj mecca minaret
        halal iftar madrasa''',
    'Jewish': '''synagogue rabbi shabbat passover seder hanukkah chanukah torah jewish jew
        kosher kippur hashanah mitzvah menorah purim sukkot''',
    'Hindu': '''hindu mandir diwali holi puja ganesh navratri rakhi krishna shiva vishnu
        brahmin rangoli diya''',
    'Sikh': 'sikh gurdwara vaisakhi baisakhi langar guru khalsa',
    'Buddhist': 'buddhist buddha buddhism vesak stupa',
    # Words of worship that belong to no one faith have the same cap as each faith.
    'any faith': '''god prayer pray worship holy sacred blessing priest temple pilgrim
        pilgrimage sin miracle prophet scripture saint faith religion religious monk''',
}
FAITHS = {faith: set(fold(w) for w in ws.split()) for faith, ws in FAITHS.items()}

# The forms and purposes a subject may ask for, each as a pattern on its text.
FORMS = {
    'poem': r'\b(poems?|poetry|verses?|haikus?|limericks?|sonnets?|acrostics?|kennings?|'
            r'cinquains?|ballads?|riddles?|odes?|raps?|rhymes?|lullab(y|ies)|eleg(y|ies)|'
            r'chants?|couplets?|tankas?|calligrams?)\b',
    'letter': r'\b(letters?|postcards?|emails?|notes?|messages?|texts?|telegrams?)\b',
    'diary entry': r'\b(diary|diaries|journal|log|logbook|blog)\b',
    'script or dialogue': r'\b(script|scene|play|playlet|dialogue|monologue|conversation|'
                          r'sketch)s?\b',
    'speech or argument': r'\b(speech(es)?|argu(e|ing|ment)s?|debate|persuad\w*|persuasive|'
                          r'case (for|against)|pitch|campaign)\b',
    'review': r'\breview(s|ed|ing)?\b',
    'news report': r'\b(news|report|article|headline|bulletin|newspaper)s?\b',
    'story in 50 or 100 words': r'\b(50|100|fifty|hundred)[- ]words?\b',
}
POEM_NAMED = r'\b(haiku|limerick|sonnet|acrostic|kenning|cinquain|ballad|riddle|ode|rap|' \
             r'lullaby|elegy|chant|couplet|tanka|calligram)s?\b'
OTHER_FORMS = r'\b(instructions|recipe|guide|leaflet|advert|advertisement|interview|' \
              r'biography|obituary|manual|menu|brochure|encyclopedia|list|' \
              r'forecast|commentary|announcement|statement|petition|eulogy|explanation|' \
              r'fact file|profile|timeline|glossary|survey)s?\b'


def deny_list():
    """The reviewed phrases of deny.txt, each as the words it matches: folded, or exact where
    the line starts with "="."""
    phrases = []
    with open(os.path.join(HERE, 'deny.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            exact = line.startswith('=')
            ws = words(line.lstrip('='))
            phrases.append((line, exact, tuple(ws if exact else (fold(w) for w in ws))))
    return phrases


def denied(entry, phrases):
    """The deny-list phrases that an entry holds, word for word."""
    ws = words(entry)
    folded = [fold(w) for w in ws]
    hits = []
    for line, exact, phrase in phrases:
        seq = ws if exact else folded
        for i in range(len(seq) - len(phrase) + 1):
            if tuple(seq[i:i + len(phrase)]) == phrase:
                hits.append(line)
                break
    return hits


def with_words(entries, wanted):
    return [e for e in entries if wanted & {fold(w) for w in words(e)}]


def share(count, n):
    return f'{count} of {n}, {100 * count / max(n, 1):.1f}%'


def deny_problems():
    phrases = deny_list()
    problems = []
    files = [os.path.join(DATA, f) for _, _, f, _ in LISTS] + kinds.shipped_kind_files()
    for path in files:
        for entry in read_lines(path):
            for hit in denied(entry, phrases):
                problems.append(f'{os.path.relpath(path, DATA)}: "{entry}" holds "{hit}", '
                                'which is on the deny-list')
    print(f'deny-list: {len(phrases)} words and phrases, checked in {len(files)} files')
    return problems


def real_people():
    """The names of people.txt, each as the words it matches, capitals and all."""
    people = []
    with open(os.path.join(HERE, 'people.txt'), encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line:
                people.append((line, tuple(names.tokens_as_written(line))))
    return people


def people_in(entry, people):
    """The real people of people.txt that an entry names."""
    ws = names.tokens_as_written(entry)
    found = []
    for line, phrase in people:
        n = len(phrase)
        if any(tuple(ws[i:i + n]) == phrase for i in range(len(ws) - n + 1)):
            found.append(line)
    return found


def people_problems():
    people = real_people()
    problems = []
    for title, _, filename, _ in LISTS:
        for entry in shipped(filename):
            for name in people_in(entry, people):
                problems.append(f'{title}: "{entry}" names {name}, a real person of living '
                                'memory (people.txt)')
    print(f'real people: {len(people)} names of people.txt, none to be named')
    return problems


def task_problems():
    """First words open, subjects carry the task; no entry asks for a pupil's private life;
    a journal entry stays in a pupil's own past."""
    problems = []
    counts = collections.Counter()
    register = set(names.registered())
    for title, folder, _, _ in KIND_LISTS:
        for e in source_entries(folder):
            found = tasks.disclosure_faults(e.text) + tasks.real_people_faults(e.text)
            if folder == 'firstwords':
                found += tasks.first_words_faults(e.text)
                if is_sentence(e.text):
                    found += tasks.capitals_faults(e.text, register)
            else:
                found += tasks.subject_faults(e.text)
            if e.kind == 'journal':
                found += tasks.journal_faults(e.text)
            for why in found:
                counts[title] += 1
                problems.append(f'{e.where}: "{e.text}" {why}')
    print('first words that name a form, a date, a period, an age, a trade of one age, a '
          'machine of today, space or a far-off place; subjects with an age tacked on or a '
          'counted verse form; entries that ask for a private life, mean a real monarch, single '
          'out a crush in the class or reach past a pupil\'s own: '
          + ', '.join(f'{t} {counts[t]}' for t, _, _, _ in KIND_LISTS))
    return problems


def family_and_faith_problems():
    problems = []
    for title, _, filename, _ in LISTS:
        entries = shipped(filename)
        n = len(entries)
        family = with_words(entries, FAMILY)
        print(f'{title}: family words in {share(len(family), n)}')
        if filename == 'firstwords.txt' and len(family) > FAMILY_SHARE * n:
            problems.append(f'{title}: family words in {len(family)} of {n} entries, more '
                            f'than {100 * FAMILY_SHARE:g}%')
        figures = []
        for faith, ws in FAITHS.items():
            found = with_words(entries, ws)
            figures.append(f'{faith} {len(found)}')
            if len(found) > FAITH_SHARE * n:
                problems.append(f'{title}: {faith} words in {len(found)} of {n} entries, more '
                                f'than {100 * FAITH_SHARE:g}%')
        print(f'  faith words: {", ".join(figures)} (cap {int(FAITH_SHARE * n)})')
    return problems


def tag_problems(folder, entries):
    problems = []
    for e in entries:
        for tag in sorted(e.tags - set(TAGS)):
            problems.append(f'{e.where}: unknown tag @{tag}')
        if 'form' in e.tags and folder != 'suggestions':
            problems.append(f'{e.where}: only a subject asks for a form')
    return problems


def teen_and_world_problems(title, folder, entries):
    problems = []
    n = len(entries)
    teen = [e for e in entries if 'teen' in e.tags]
    print(f'{title}: main character aged 11 to 17 (@teen): {share(len(teen), n)}')
    if len(teen) < TEEN_SHARE * n:
        problems.append(f'{title}: {len(teen)} of {n} entries have a main character aged 11 '
                        f'to 17, fewer than {100 * TEEN_SHARE:g}%')
    teen_words = re.compile(r'\b(teenage\w*|(eleven|twelve|thirteen|fourteen|fifteen|sixteen|'
                            r'seventeen|1[1-7])-year-old)\b', re.IGNORECASE)
    for e in entries:
        if 'teen' not in e.tags and teen_words.search(e.text):
            problems.append(f'{e.where}: "{e.text}" names a teenager but has no @teen tag '
                            '(tag it, or reword if the teenager is not the main character)')

    # A historical first line fits any period and any place, so the place is the subject's to
    # set: history beyond Britain and Ireland is counted among the subjects.
    if folder != 'suggestions':
        for e in entries:
            if 'world' in e.tags:
                problems.append(f'{e.where}: only a subject is set somewhere; first words fit '
                                'any place (@world)')
        return problems
    history = [e for e in entries if e.kind == 'historical']
    world = [e for e in history if 'world' in e.tags]
    print(f'  historical entries set outside Britain and Ireland (@world): '
          f'{share(len(world), len(history))}')
    if len(world) < WORLD_SHARE * len(history):
        problems.append(f'{title}: {len(world)} of {len(history)} historical entries are set '
                        f'outside Britain and Ireland, fewer than {100 * WORLD_SHARE:g}%')
    return problems


def form_of(text):
    found = [form for form, pattern in FORMS.items() if re.search(pattern, text, re.I)]
    if not found and re.search(OTHER_FORMS, text, re.I):
        found = ['another form']
    return found


def form_problems(entries):
    problems = []
    n = len(entries)
    tagged = [e for e in entries if 'form' in e.tags]
    print(f'subjects that ask for a form or purpose (@form): {share(len(tagged), n)}')
    if len(tagged) < FORM_SHARE * n:
        problems.append(f'subjects: {len(tagged)} of {n} ask for a form, fewer than '
                        f'{100 * FORM_SHARE:g}%')
    by_form = collections.Counter()
    for e in tagged:
        found = form_of(e.text)
        if not found:
            problems.append(f'{e.where}: "{e.text}" is tagged @form but names none')
        by_form.update(found[:1])
    for form in list(FORMS) + ['another form']:
        print(f'  {form:26} {by_form[form]:4}')
        if form in FORMS and by_form[form] < FORM_FEWEST:
            problems.append(f'subjects: {by_form[form]} ask for a {form}, fewer than '
                            f'{FORM_FEWEST}')
    poems = {m.group(1).lower() for e in tagged
             for m in [re.search(POEM_NAMED, e.text, re.I)] if m}
    print(f'  named forms of poem: {", ".join(sorted(poems))}')
    if len(poems) < POEM_FORMS:
        problems.append(f'subjects: {len(poems)} named forms of poem, fewer than {POEM_FORMS}')
    per_kind = collections.Counter(e.kind for e in tagged)
    for kind in sorted({e.kind for e in entries}):
        if per_kind[kind] < KIND_FORMS:
            problems.append(f'subjects: {per_kind[kind]} of the kind {kind} ask for a form, '
                            f'fewer than {KIND_FORMS}')
    print('  by kind: ' + ', '.join(f'{k} {c}' for k, c in sorted(per_kind.items())))
    return problems


def name_problems():
    register = names.registered()
    uses = collections.Counter()
    used = set()
    problems = []
    for title, _, filename, _ in KIND_LISTS:
        for entry in shipped(filename):
            for name in names.names_in(entry, register):
                uses[register[name].culture] += 1
                used.add(name)
            # In a title every word has a capital, so only sentences and subjects tell.
            if filename == 'firstwords.txt' and not is_sentence(entry):
                continue
            for name in names.unregistered_after_titles(entry, register):
                problems.append(f'{title}: "{name}" in "{entry}" is not in names.txt')
    total = sum(uses.values())
    print(f'names: {len(used)} names used {total} times, from {len(uses)} cultures')
    print('  ' + ', '.join(f'{c} {n}' for c, n in uses.most_common()))
    for name in sorted(set(register) - used):
        problems.append(f'names.txt: "{name}" is in no list')
    if len(uses) < CULTURES:
        problems.append(f'names come from {len(uses)} cultures, fewer than {CULTURES}')
    for culture, count in uses.items():
        if count > CULTURE_SHARE * total:
            problems.append(f'names: {culture} gives {count} of {total} uses, more than '
                            f'{100 * CULTURE_SHARE:g}%')
    return problems


def check():
    problems = deny_problems()
    problems += people_problems()
    problems += task_problems()
    problems += family_and_faith_problems()
    for title, folder, _, _ in KIND_LISTS:
        entries = source_entries(folder)
        problems += tag_problems(folder, entries)
        problems += teen_and_world_problems(title, folder, entries)
        if folder == 'suggestions':
            problems += form_problems(entries)
    problems += tag_problems('otherwords', source_entries('otherwords'))
    problems += name_problems()
    return problems
