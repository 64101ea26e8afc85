# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rules that the word-list checks apply to one entry at a time, against entries that a
teacher's review took off the lists and entries that must stay allowed. The checks of the
shipped lists run these rules over every entry; here they meet the cases that matter."""

import contextlib
import io
import os
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                '..', '..', 'tools', 'wordlists'))

import content  # noqa: E402
import lists  # noqa: E402
import names  # noqa: E402
import shapes  # noqa: E402
import tasks  # noqa: E402

DENY = content.deny_list()
PEOPLE = content.real_people()
NAMES = set(names.registered())


def faults(text, kind='first words', journal=False):
    """Every rule an entry breaks, as a set of short names."""
    found = set()
    if content.denied(text, DENY):
        found.add('deny')
    if content.people_in(text, PEOPLE):
        found.add('person')
    if tasks.disclosure_faults(text):
        found.add('disclosure')
    if tasks.real_people_faults(text):
        found.add('real people')
    if kind == 'first words' and tasks.first_words_faults(text):
        found.add('closed')
    if (kind == 'first words' and lists.is_sentence(text)
            and tasks.capitals_faults(text, NAMES)):
        found.add('place')
    if kind == 'subject' and tasks.subject_faults(text):
        found.add('subject')
    if journal and tasks.journal_faults(text):
        found.add('journal')
    return found


class EntryRules(unittest.TestCase):
    def test_removed_entries_are_caught(self):
        # (entry, list, of the journal kind, a rule that must catch it)
        cases = [
            ('At fourteen, Greta Thunberg sat outside her parliament with a sign, and the '
             'world noticed.', 'first words', False, 'person'),
            ('Malala Yousafzai was eleven when she began writing.', 'first words', False,
             'person'),
            ('A biography of Malala Yousafzai at sixteen', 'subject', False, 'person'),
            ('In 1968 Bernadette marched for civil rights in Derry.', 'first words', False,
             'closed'),
            ('Sheep Happens', 'first words', False, 'deny'),
            ('Anything eaten standing up does not count, according to Flora\'s diet.',
             'first words', False, 'deny'),
            ('A diet that lasts until lunchtime', 'subject', False, 'deny'),
            ('A teenager who falls for the new lifeguard at the pool', 'subject', False, 'deny'),
            ('Blind Date at the Planetarium', 'first words', False, 'deny'),
            ('The stranger on the platform knew my address, my birthday and the date of my '
             'death.', 'first words', False, 'deny'),
            ('My twin drowned when we were six.', 'first words', False, 'deny'),
            ('Monopoly is banned in our house.', 'first words', False, 'deny'),
            ('A roll of sellotape', 'subject', False, 'deny'),
            ('A Victorian seance', 'subject', False, 'deny'),
            ('Ballad of the Lost Umbrella', 'first words', False, 'closed'),
            ('Dear Wind: please return my hat.', 'first words', False, 'closed'),
            ('GRAN: Who moved my teeth?', 'first words', False, 'closed'),
            ('How to Sell a Piano', 'first words', False, 'closed'),
            ('Ten Reasons to Love Drizzle', 'first words', False, 'closed'),
            ('This poem is for anyone who has missed a bus by one second.', 'first words',
             False, 'closed'),
            ('Moscow, 1961: the radio announced a man had gone round the Earth.',
             'first words', False, 'closed'),
            ('Blitz Spirit', 'first words', False, 'closed'),
            ('Smuggling on a pier in the nineteenth century', 'first words', False, 'closed'),
            ('At twelve, I had a crush on a lifeguard who shouted at me for running.',
             'first words', False, 'closed'),
            ('On my thirteenth birthday, my shadow requested a holiday.', 'first words', False,
             'closed'),
            ('Fourteen and heartbroken, I spent half term reorganising my bookshelf.',
             'first words', False, 'closed'),
            ('Things I Have Not Said Out Loud', 'first words', True, 'disclosure'),
            ('For twenty years I have kept a secret. Here it is, written down.', 'first words',
             True, 'disclosure'),
            ('Here is what I know about grief so far.', 'first words', True, 'disclosure'),
            ('I believe in God on Sundays and in doubt on weekdays.', 'first words', True,
             'disclosure'),
            ('Losing your faith, quietly', 'subject', False, 'disclosure'),
            ('Coming out to your parents', 'subject', False, 'disclosure'),
            ('Someone you need to forgive', 'subject', False, 'disclosure'),
            ('Something you have never told anyone', 'subject', False, 'disclosure'),
            ('What worries you at three in the morning', 'subject', False, 'disclosure'),
            ('A photograph of you at fourteen, and what it hides', 'subject', True,
             'disclosure'),
            ('Arriving at a foster placement', 'subject', False, 'disclosure'),
            ('What nobody knows about you, at fourteen', 'subject', True, 'subject'),
            ('Translating for your parents at the doctor\'s, aged twelve', 'subject', False,
             'subject'),
            ('Thirteen, and the only one who can see the extra step', 'subject', False,
             'subject'),
            ('Guarding the last unicorn at fifteen', 'subject', False, 'subject'),
            ('The teacher who saw something in you when you were fifteen', 'subject', True,
             'journal'),
            ('The day you turned thirteen', 'subject', True, 'journal'),
            ('A friendship that changed in Year 8', 'subject', True, 'journal'),
            ('The story behind a scar', 'subject', True, 'journal'),
            ('A letter to someone who has died', 'subject', True, 'journal'),
            # First words tied to one age, one machine of today, space or a far-off place.
            ('By the sound of its cobbles, the lamplighter knew every street.', 'first words',
             False, 'closed'),
            ('All his life the scribe copied books, drawing cats in the margins.',
             'first words', False, 'closed'),
            ('Keeper of the Knights', 'first words', False, 'closed'),
            ('I spent a week without a phone, and here is what I learnt.', 'first words',
             False, 'closed'),
            ('The train was late, and the whole platform was waiting.', 'first words', False,
             'closed'),
            ('My robot butler writes songs now, better ones than mine.', 'first words', False,
             'closed'),
            ('Flowers in the Desert', 'first words', False, 'closed'),
            ('Auntie Funmi arrived from Lagos with two suitcases and a frozen fish.',
             'first words', False, 'place'),
            ('In the great library of Baghdad, the translators argued until dawn.',
             'first words', False, 'place'),
            # Counted verse forms, which no drawn first line can open.
            ('A haiku written by a robot', 'subject', False, 'subject'),
            ('A llama who loves lasagne, in a limerick', 'subject', False, 'subject'),
            ('An acrostic on your own name', 'subject', False, 'subject'),
            ('Kennings for a kingfisher on the canal', 'subject', False, 'subject'),
            ('Riddles in verse about things in the kitchen', 'subject', False, 'subject'),
            # A monarch of living memory, and who likes whom in a real class.
            ('The coronation of 1953 on the only television in the street', 'subject', False,
             'real people'),
            ("Her Majesty's crown has vanished down the sofa: the sketch", 'subject', False,
             'real people'),
            ('Everyone in the class knows who likes who, except them', 'subject', False,
             'real people'),
            ('A poem for the whole class, so nobody guesses who it is really for', 'subject',
             False, 'real people'),
            ('A valentine that arrives in your PE bag, unsigned', 'subject', False,
             'real people'),
        ]
        for text, kind, journal, rule in cases:
            with self.subTest(text=text):
                self.assertIn(rule, faults(text, kind, journal))

    def test_open_entries_pass(self):
        # Entries that must stay allowed: ages inside a sentence of a subject, a time of day,
        # a duration, a past person of history, an object that is also a form's name, and
        # the open doors below.
        cases = [
            ('The bell rang three times, and the whole street came out to look.',
             'first words', False),
            ('At eleven o\'clock every light on the street went out at once.', 'first words',
             False),
            ('Nobody had climbed the glass tower for a hundred years.', 'first words', False),
            ('Once a century the tree on the hill bears a single apple.', 'first words', False),
            ('"Who moved my teeth?" asked Gran, and nobody answered.', 'first words', False),
            ('The Key Under the Third Stone', 'first words', False),
            ('A letter arrived for someone who had never lived at our house.', 'first words',
             False),
            ('Louis Braille worked on his alphabet by touch', 'subject', False),
            ('A girl of fourteen who reads lips and sees a crime', 'subject', False),
            ('A Roman soldier writing home from the Wall in 122 AD', 'subject', False),
            ('Write the diary of a lighthouse cat for one stormy week', 'subject', False),
            ('What would a dragon keep in its pockets?', 'subject', False),
            ('Your favourite place to hide, and why nobody finds you there', 'subject', True),
            ('The best thing that happened to you this week', 'subject', True),
            ('Last summer, in five objects', 'subject', True),
            # Open doors: a sound, an object, a person, the weather; days, family names and the
            # registered names may have capitals; a title-case question is a title.
            ('The knock came twice.', 'first words', False),
            ('Lights Out', 'first words', False),
            ('"There\'s someone on the stairs," whispered Aisha.', 'first words', False),
            ('Mother promised we would return before the harvest.', 'first words', False),
            ('Every Saturday the man on the corner sells apples and tells one joke.',
             'first words', False),
            ('Who Took the Tiara?', 'first words', False),
            ('We tried all summer to train the puppy to sit.', 'first words', False),
            # Subjects may name a form a first line can open, a riddle that is not in verse, a
            # kindness to a whole class, and a crown that belongs to no real monarch.
            ('A ballad of a shipwreck in a winter storm', 'subject', False),
            ('A sphinx asks a schoolchild a riddle: the scene', 'subject', False),
            ('Writing valentines for everyone in Year 7 so nobody feels left out', 'subject',
             False),
            ('The crown of a tiny kingdom has vanished down the sofa: the sketch', 'subject',
             False),
        ]
        for text, kind, journal in cases:
            with self.subTest(text=text):
                self.assertEqual(set(), faults(text, kind, journal))


class ListRules(unittest.TestCase):
    def test_no_opening_word_begins_more_than_a_quarter_of_subjects(self):
        # At most a quarter passes; one more than a quarter fails. Case is ignored.
        cases = [
            (['A fox', 'The owl', 'Write a song', 'Why is the sky blue?'], False),
            (['A fox', 'a hen', 'The owl', 'Write a song'], True),
            (['Imagine a door'] * 3 + ['A fox'], True),
        ]
        for subjects, fails in cases:
            with self.subTest(subjects=subjects):
                with contextlib.redirect_stdout(io.StringIO()):
                    problems = shapes.start_problems('subjects', subjects,
                                                     shapes.SUBJECT_START)
                self.assertEqual(fails, bool(problems))

    def test_a_title_needs_more_than_one_word(self):
        cases = [('Reveille', True), ('Hand-Me-Downs', True), ('Soft Furnishings', False),
                 ('The Goose Who Flew Backwards', False)]
        for title, fails in cases:
            with self.subTest(title=title):
                problems = shapes.title_problems([title], [], [])
                self.assertEqual(fails, any('fewer than' in p for p in problems))


if __name__ == '__main__':
    unittest.main()
