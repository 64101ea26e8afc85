# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The register of people's names in the lists and the culture each comes from (names.txt)."""

import os
import re

from lists import HERE

# A name that follows one of these is a person's name and must be in the register.
TITLES = set('''
    Mr Mrs Ms Miss Dr Doctor Professor Captain Inspector Sergeant Detective Constable Chief
    Aunt Auntie Aunty Uncle Grandma Granny Grandad Grandpa Nan Nana Nani Dadi Baba Bibi Papa
    Abuela Great-Aunt Chef
    Madame Monsieur Señor Señora Signora Frau Herr Sir Lady Lord King Queen Prince Princess
    Saint
'''.split())


class Name:
    def __init__(self, culture, after_title):
        self.culture = culture
        self.after_title = after_title


def registered():
    """Each name of names.txt with its culture and whether it needs a title before it."""
    found = {}
    with open(os.path.join(HERE, 'names.txt'), encoding='utf-8') as f:
        for line in f:
            fields = line.split('#', 1)[0].split()
            if len(fields) >= 2:
                found[fields[0]] = Name(fields[1], fields[2:] == ['title'])
    return found


def tokens(entry):
    """An entry's words as written, a possessive 's dropped; a speaker of a script, written in
    capitals (OKAFOR), as a name is written (Okafor)."""
    found = []
    for t in re.findall(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*", entry):
        t = re.sub(r"['\u2019][sS]$", '', t)
        if t.isupper() and len(t) > 1:
            t = t.capitalize()
        found.append(t)
    return found


def tokens_as_written(text):
    """A text's words with their capitals, a possessive 's dropped, hyphens kept within a word
    and full stops left out ("George W. Bush" is George, W, Bush)."""
    return [re.sub(r"['\u2019][sS]$", '', t)
            for t in re.findall(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*", text)]


def names_in(entry, register):
    """The registered names that an entry uses."""
    found = []
    words = tokens(entry)
    for before, t in zip([''] + words, words):
        name = register.get(t)
        if name and (not name.after_title or before in TITLES):
            found.append(t)
    return found


def unregistered_after_titles(entry, register):
    """Words that stand after a title such as "Mrs" or "Uncle" but are not in the register. A
    speaker of a script in capitals (CAPTAIN:) is a part, not a title."""
    words = [re.sub(r"['\u2019][sS]$", '', t)
             for t in re.findall(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*", entry)]
    return [word for before, word in zip(words, words[1:])
            if before in TITLES and word[:1].isupper() and word not in register
            and word not in TITLES]
