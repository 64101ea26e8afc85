# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the word lists and their sources, and the word forms that the checks compare."""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))
KINDS = 'kinds'

# (what the list is called, its folder of kind files here, its file in data/, fewest entries)
LISTS = [
    ('first words', 'firstwords', 'firstwords.txt', 1500),
    ('other words', 'otherwords', 'otherwords.txt', 4000),
    ('subjects', 'suggestions', 'suggestions.txt', 1500),
]
# The lists that a writer can narrow to one kind; other words are shared by every kind.
KIND_LISTS = [item for item in LISTS if item[1] != 'otherwords']

# Marks at the end of a source line that build.sh leaves out of data/: "@teen @world".
TAGS = {
    'teen': 'the main character is aged 11 to 17',
    'world': 'set outside Britain and Ireland',
    'form': 'asks for a named form or purpose: a poem, a letter, a review, ...',
}
TAG_RE = re.compile(r'(?:[ \t]+@[a-z]+)+$')


class Entry:
    """One source line: its text as data/ holds it and its tags."""

    def __init__(self, text, tags, kind, where):
        self.text = text
        self.tags = tags
        self.kind = kind
        self.where = where

    def __repr__(self):
        return f'{self.where}: "{self.text}"'


def parse_line(line):
    """A source line as build.sh reads it: (text, tags), or None for a comment or blank."""
    line = line.strip(' \t\r\n')
    if not line or line.startswith('#'):
        return None
    tags = set()
    found = TAG_RE.search(line)
    if found:
        tags = set(found.group(0).split())
        tags = {t[1:] for t in tags}
        line = line[:found.start()]
    return line, tags


def kind_name(filename):
    return re.sub(r'^\d+-', '', filename[:-4])


def kind_files(folder):
    path = os.path.join(HERE, folder)
    return [os.path.join(path, name) for name in sorted(os.listdir(path)) if name.endswith('.txt')]


def sources(folder):
    """The kind files of a list in build order, each as (kind, [Entry]), as build.sh reads them.
    An entry that an earlier line already gave is kept only where it first stands."""
    kinds = []
    for path in kind_files(folder):
        kind = kind_name(os.path.basename(path))
        entries = []
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                parsed = parse_line(line)
                if parsed:
                    where = f'{folder}/{os.path.basename(path)}:{number}'
                    entries.append(Entry(parsed[0], parsed[1], kind, where))
        kinds.append((kind, entries))
    return kinds


def source_entries(folder):
    """Every entry of a list's sources, first appearances only, in build order."""
    seen = set()
    result = []
    for _, entries in sources(folder):
        for e in entries:
            if e.text not in seen:
                seen.add(e.text)
                result.append(e)
    return result


def read_lines(path):
    with open(path, encoding='utf-8') as f:
        return f.read().split('\n')[:-1]


def shipped(filename):
    return read_lines(os.path.join(DATA, filename))


def words(entry):
    """An entry's words in order, lower case, parts of hyphenated words apart, a possessive
    's dropped."""
    found = re.findall(r"[^\W\d_]+(?:'[^\W\d_]+)*", entry.lower().replace('\u2019', "'"))
    return [w[:-2] if w.endswith("'s") else w[:-1] if w.endswith("s'") else w for w in found]


def opening(entry, n):
    """An entry's first n words as a reader counts them: a hyphenated word or a number is one
    word, case and punctuation ignored."""
    found = re.findall(r"[^\W_]+(?:['\u2019-][^\W_]+)*", entry.lower())
    return ' '.join(found[:n]) if len(found) >= n else None


def is_sentence(entry):
    return re.search(r'[.!?\u2026]["\'\u201d\u2019)]*$', entry) is not None


# A line of a play script: its speaker in capitals, perhaps a direction in brackets, a colon.
SCRIPT_LINE = re.compile(r"^[A-Z][A-Z'-]*(?: [A-Z][A-Z'-]*)*(?: \([^)]*\))?: ")


def is_speech(entry):
    """Speech in quotation marks, or a line of a script."""
    return entry[:1] in '"\u201c\u2018' or SCRIPT_LINE.match(entry) is not None


def is_question(entry):
    return re.search(r'\?["\'\u201d\u2019)]*$', entry) is not None


# Plurals and verb forms that the rules below do not make.
IRREGULAR = {
    'children': 'child', 'men': 'man', 'women': 'woman', 'people': 'person', 'feet': 'foot',
    'teeth': 'tooth', 'mice': 'mouse', 'geese': 'goose', 'lives': 'life', 'knives': 'knife',
    'wives': 'wife', 'leaves': 'leaf', 'wolves': 'wolf', 'halves': 'half', 'shelves': 'shelf',
    'thieves': 'thief', 'loaves': 'loaf', 'calves': 'calf', 'elves': 'elf',
    'dwarves': 'dwarf', 'scarves': 'scarf', 'hooves': 'hoof', 'selves': 'self',
}
# Words that end like a plural or a verb form but are not one.
FOLD_KEPT = set('''
    news series species always perhaps towards afterwards backwards forwards upwards downwards
    sometimes lens gas yes thus plus bus chaos atlas canvas cosmos its his has was this does
    whereas besides indoors outdoors overseas upstairs downstairs nowadays sideways
    everything nothing something anything thing king ring sing wing spring string sting swing
    bring cling fling sling evening morning ceiling during
    bed red shed wed fed led bred sled sped fled need seed speed weed feed greed breed deed
    indeed hundred sacred wicked naked kindred
'''.split())
VOWELS = re.compile(r'[aeiouy]')


def fold(word):
    """A word with a plural, a possessive, or an -s, -ed or -ing ending taken off, and a final e
    dropped, so that "time", "times" and "timed", or "walk", "walked" and "walking", are one
    word to the repetition checks. Folding too far only ever makes a check stricter."""
    w = word.lower()
    if w in IRREGULAR:
        return IRREGULAR[w]
    if len(w) <= 3 or w in FOLD_KEPT:
        return w
    if w.endswith('ies') and len(w) > 4:
        w = w[:-3] + 'y'
    elif re.search(r'(ss|x|ch|sh|z)es$', w):
        w = w[:-2]
    elif w.endswith('s') and not re.search(r'(ss|us|is)$', w):
        w = w[:-1]
    elif w.endswith('ied') and len(w) > 4:
        w = w[:-3] + 'y'
    elif w.endswith('ed') and not w.endswith('eed') and VOWELS.search(w[:-2]) and len(w) > 4:
        w = w[:-2]
        w = undouble(w)
    elif w.endswith('ing') and VOWELS.search(w[:-3]) and len(w) > 5:
        w = w[:-3]
        w = undouble(w)
    if len(w) > 3 and w.endswith('e') and not w.endswith('ee'):
        w = w[:-1]
    return w


def undouble(w):
    if len(w) > 2 and w[-1] == w[-2] and w[-1] not in 'aeioulsz':
        return w[:-1]
    return w
