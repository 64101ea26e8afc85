# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""How entries begin and are built: the same shape drawn again and again tires a class."""

import collections

from balance import COMMON
from lists import fold, is_question, is_sentence, is_speech, opening, shipped, words

SENTENCE_START = 0.20  # no first word begins more of the first-word sentences
TITLE_START = 0.25     # nor more of the titles
SUBJECT_START = 0.25   # nor more of the subjects: a question, a command, a name, a place...
TITLE_WORDS = 2        # a title has at least this many words: one alone gives nothing to hold
AND_TWIST = 0.25       # sentences of two clauses joined by ", and"
SPEECH = 0.05          # first words that are speech or a question, at least
OPENING = 0.005        # no three opening words are shared by more of a list's entries


def first_word(entry):
    w = words(entry)
    return w[0] if w else ''


def content(entry):
    return {fold(w) for w in words(entry) if w not in COMMON}


def most_common(counter):
    return counter.most_common(1)[0] if counter else ('', 0)


def start_problems(label, entries, cap):
    starts = collections.Counter(first_word(e) for e in entries)
    word, count = most_common(starts)
    n = max(len(entries), 1)
    print(f'  {label}: {len(entries)}, most begin with "{word}": {count}, '
          f'{100 * count / n:.1f}%')
    if count > cap * n:
        return [f'{label}: "{word}" begins {count} of {len(entries)}, more than {100 * cap:g}%']
    return []


def opening_problems(title, entries):
    openings = collections.Counter(opening(e, 3) for e in entries if opening(e, 3))
    n = len(entries)
    top, count = most_common(openings)
    print(f'  the most shared opening "{top}": {count}, {100 * count / n:.2f}%')
    return [f'{title}: {c} entries open with "{o}", more than {100 * OPENING:g}% of {n}'
            for o, c in sorted(openings.items()) if c > OPENING * n]


def title_problems(titles, others, subjects):
    """One-word titles that are also other words, and a title and a subject that share most of
    the content words of each: drawn side by side, the boxes would only echo each other."""
    problems = []
    other = {fold(w) for w in others}
    for t in titles:
        w = words(t)
        if len(w) == 1 and fold(w[0]) in other:
            problems.append(f'the title "{t}" is also an other word')
        if len(opening(t, TITLE_WORDS) or '') == 0:
            problems.append(f'the title "{t}" has fewer than {TITLE_WORDS} words')
    subject_words = [(s, content(s)) for s in subjects]
    for t in titles:
        tw = content(t)
        if len(tw) < 2:
            continue
        for s, sw in subject_words:
            shared = tw & sw
            if len(shared) >= 2 and 2 * len(shared) > max(len(tw), len(sw)):
                problems.append(f'the title "{t}" and the subject "{s}" share '
                                + ', '.join(sorted(shared)))
    return problems


def check():
    problems = []
    first = shipped('firstwords.txt')
    subjects = shipped('suggestions.txt')
    others = shipped('otherwords.txt')
    sentences = [e for e in first if is_sentence(e)]
    titles = [e for e in first if not is_sentence(e)]

    print(f'first words: {len(first)} entries')
    problems += start_problems('first-word sentences', sentences, SENTENCE_START)
    problems += start_problems('titles', titles, TITLE_START)
    twists = [e for e in sentences if ', and ' in e]
    print(f'  sentences joined by ", and": {len(twists)}, '
          f'{100 * len(twists) / len(sentences):.1f}%')
    if len(twists) > AND_TWIST * len(sentences):
        problems.append(f'first words: {len(twists)} of {len(sentences)} sentences are joined '
                        f'by ", and", more than {100 * AND_TWIST:g}%')
    speech = [e for e in first if is_speech(e)]
    questions = [e for e in first if is_question(e)]
    either = [e for e in first if is_speech(e) or is_question(e)]
    print(f'  speech: {len(speech)}, questions: {len(questions)}, either: {len(either)}, '
          f'{100 * len(either) / len(first):.1f}%')
    if len(either) < SPEECH * len(first):
        problems.append(f'first words: {len(either)} of {len(first)} are speech or questions, '
                        f'fewer than {100 * SPEECH:g}%')
    problems += opening_problems('first words', first)

    print(f'subjects: {len(subjects)} entries')
    problems += start_problems('subjects', subjects, SUBJECT_START)
    starts = collections.Counter(first_word(e) for e in subjects)
    print('  they begin with ' + ', '.join(
        f'"{w}" {100 * c / len(subjects):.1f}%' for w, c in starts.most_common(8)))
    problems += opening_problems('subjects', subjects)

    problems += title_problems(titles, others, subjects)
    return problems
