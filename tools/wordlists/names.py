# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The register of people's names in the lists and the culture each comes from (names.txt)."""

import os
import re

from lists import HERE

# A name that follows one of these is a person's name and must be in the register.
TITLES = set('''
    Mr Mrs Ms Miss Dr Doctor Professor Captain Inspector Sergeant Detective Constable
    Aunt Auntie Aunty Uncle Grandma Granny Grandad Grandpa Nan Nana Nani Dadi Baba Bibi
    Madame Monsieur Señor Señora Signora Frau Herr Sir Lady Lord King Queen Prince Princess
    Saint
'''.split())


def registered():
    """Each name of names.txt with its culture."""
    found = {}
    with open(os.path.join(HERE, 'names.txt'), encoding='utf-8') as f:
        for line in f:
            fields = line.split('#', 1)[0].split()
            if len(fields) >= 2:
                found[fields[0]] = fields[1]
    return found


def names_in(entry, register):
    """The registered names that an entry uses, a possessive 's dropped."""
    tokens = re.findall(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*", entry)
    found = []
    for t in tokens:
        t = re.sub(r"['\u2019]s$", '', t)
        if t in register:
            found.append(t)
    return found


def unregistered_after_titles(entry, register):
    """Words that stand after a title such as "Mrs" or "Uncle" but are not in the register."""
    tokens = re.findall(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*", entry)
    missing = []
    for before, word in zip(tokens, tokens[1:]):
        word = re.sub(r"['\u2019]s$", '', word)
        if before in TITLES and word[:1].isupper() and word not in register \
                and word not in TITLES:
            missing.append(word)
    return missing
