# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""First words open the door; the subject sets the task.

A set is drawn at random: any first-words entry beside any subject. So a first-words entry names
no form of writing, no date or period and no age for its narrator, or it would clash with a
subject that asks for another ("Ballad of the Lost Umbrella" beside "A haiku sequence from dawn
to midnight", "In 1968 ..." beside the Black Death). Nor does it tie itself to one time or one
far-off place: a trade of one age of history ("the lamplighter"), a machine of today ("a week
without a phone"), space and its craft, a desert, a named city ("from Lagos"), each of which a
subject set elsewhere cannot share a page with. The subject may fix all of these, but not in
a form whose lines are counted out (a haiku, a limerick, an acrostic), which no first line drawn
beside it can open. Ages belong in a sentence ("A girl of fourteen who reads lips"), never
tacked on ("At thirteen, ...", "..., aged fourteen"). A class writes from a set whether or not
a pupil would choose to, so no entry asks a pupil about their own secrets, grief, faith, body or
family trouble, none points the class at who likes whom among them, none makes a monarch of
living memory its subject, and a journal entry stays inside a pupil's own past: nobody of eleven
remembers being fifteen.

Each function takes an entry's text and gives the reasons it breaks a rule, or none.
(capitals_faults also takes the names of names.txt.)
"""

import re

AGES = (r'(?:eleven|twelve|thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|nineteen|'
        r'(?:twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety)(?:-(?:one|two|three|four|'
        r'five|six|seven|eight|nine))?|1[1-9]|[2-9][0-9])')
# Ages that lie beyond the pupil's own past: a journal asks nobody of eleven to remember them.
OLDER = (r'(?:thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|nineteen|'
         r'(?:twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety)(?:-(?:one|two|three|four|'
         r'five|six|seven|eight|nine))?|1[3-9]|[2-9][0-9])')
ORDINAL_AGES = (r'(?:eleventh|twelfth|thirteenth|fourteenth|fifteenth|sixteenth|seventeenth|'
                r'eighteenth|nineteenth|twenty-first|thirtieth|fortieth|fiftieth|sixtieth|'
                r'seventieth|eightieth|ninetieth|hundredth)')
NOT_A_TIME = r"(?!\s*(?:o'clock|o\u2019clock|past|to|minutes|seconds|hours|days|weeks|miles|of))"


def _any(patterns):
    return [(re.compile(p, re.IGNORECASE), why) for p, why in patterns]


# A narrator or main character's age, which a first-words entry leaves open.
AGE_NAMED = _any([
    (r"\b(?:aged|at the age of|at|i was|i am|i'm|we were|we are|turned|turning|turn|when i was|"
     r"when we were|until i was|by the time i was)\s+" + AGES + r'\b' + NOT_A_TIME,
     'fixes an age'),
    (r'\b' + AGES + r'-year-olds?\b', 'fixes an age'),
    (r'\b(?:girl|boy|child|pupil|teenager|man|woman) of ' + AGES + r'\b', 'fixes an age'),
    (r'\b' + ORDINAL_AGES + r' birthday\b', 'fixes an age'),
    (r'^' + AGES + r'\b(?:,| and)', 'fixes an age'),
    (r'\bteenagers?\b|\bteenage\b', 'fixes an age'),
])

# Forms of writing. A poem's name anywhere; another form where it makes the entry that form:
# a title that is one ("Letters to ...", "How to ...", "Ten Reasons ..."), a letter's or a
# speech's opening, a script's layout or its stage directions.
POEM_WORDS = (r'poems?|poetry|verses?|haikus?|sonnets?|limericks?|odes?|elegy|elegies|'
              r'ballads?|kennings?|acrostics?|cinquains?|tankas?|calligrams?|couplets?|stanzas?')
FORM_NAMED = _any([
    (r'\b(?:' + POEM_WORDS + r')\b', 'names a form of poem'),
    (r'^(?:(?:a|an|the|my|our|some)\s+)?(?:(?:short|field|beginner\'s|complete|pocket|'
     r'survival|user\'s)\s+)?(?:ode|hymn|lullaby|song|spell|letters?|diary|diaries|journal|'
     r'notes|instructions|recipe|review|report|guide|inventory|list|manual|minutes|interview|'
     r'speech|monologue|sketch|scene|postcard|chant|prayer|confessions|memoirs?|obituary|'
     r'biography|autobiography|history|chronicle|almanac)\b(?!.*[.!?]["\u201d\')]*$)',
     'is titled as a form'),
    (r'^how (?:not )?to\b(?!.*[.!?]["\u201d\')]*$)', 'is titled as instructions'),
    (r'^(?:two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|twenty|fifty|a hundred|'
     r'\d+)\s+(?:\w+\s+)?(?:ways|things|reasons|rules|questions|lessons|tips|facts|steps)\b',
     'is titled as a list'),
    (r'\b(?:a|the|our) (?:play|musical|comedy|sketch|monologue|drama)$', 'is titled as a play'),
    (r'\bact (?:one|two|three|1|2|3)\b', 'is titled as a play'),
    (r'^dear\b', 'opens a letter'),
    (r'^(?:ladies and gentlemen|good (?:morning|afternoon|evening), everyone)', 'opens a speech'),
    (r'\b(?:this|in this|the following) (?:poem|story|review|report|letter|speech|article|'
     r'guide|play|script|diary|journal|notebook|essay|list|blog|chapter|book)\b',
     'says which form it is'),
    (r'^(?:lights up|curtain up|curtain rises|scene|enter|exit)\b', 'is a stage direction'),
])
# A script's layout: a speaker in capitals and a colon.
SCRIPT_LINE = re.compile(r"^[A-Z][A-Z'-]*(?: [A-Z][A-Z'-]*)*(?: \([^)]*\))?: ")

# Dates and named periods of history.
PERIODS = (r'medieval|middle ages|dark ages|stone age|bronze age|iron age|ice age|prehistoric|'
           r'victorians?|edwardians?|georgians?|regency|tudors?|elizabethans?|romans?|vikings?|'
           r'(?:anglo-)?saxons?|normans?|celts?|celtic|pharaohs?|jacobites?|chartists?|luddites?|'
           r'crusades?|crusaders?|reformation|restoration|suffragettes?|domesday|windrush|blitz|'
           r'wartime|world war|great war|armistice|evacuees?|rationing|ration books?|home guard|'
           r'spitfires?|doodlebugs?|black death|great fire|the plague|industrial revolution|'
           r'the war|the trenches|samurai|shogun|aztecs?|mayans?|incas?')
DATE_NAMED = _any([
    (r'\b(?:1[0-9]{3}|20[0-9]{2}|[3-9][0-9]{3})\b', 'names a year'),
    (r'\b[0-9]{2,4}s\b|\bthe (?:twenties|thirties|forties|fifties|sixties|seventies|eighties|'
     r'nineties)\b', 'names a decade'),
    (r'\b(?:first|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth|eleventh|twelfth|'
     r'\w+teenth|twentieth|twenty-\w+|1st|2nd|3rd|\d+th) centur(?:y|ies)\b|\bthe millennium\b|'
     r'\b(?-i:BC|AD|BCE|CE)\b', 'names a time in history'),
    (r'\b(?:' + PERIODS + r')\b', 'names a period of history'),
])

# What fixes a first-words entry to one time or one far-off place, which the subject drawn
# beside it may set elsewhere: a trade or a figure of one age of history, the machines of
# today, space and its craft, a distant or exotic landscape. "The lamplighter knew every
# street" cannot open a story of a robot factory, nor "I spent a week without a phone" one of
# the Mary Rose. Place names are caught by capitals_faults.
TRADES = (r'lamplighters?|scribes?|knights?|squires?|jesters?|minstrels?|serfs?|peasants?|'
          r'monks?|friars?|abbots?|nuns?|highwaym[ae]n|town criers?|chimney sweeps?|mudlarks?|'
          r'apothecar(?:y|ies)|alchemists?|wheelwrights?|ostlers?|coachm[ae]n|footm[ae]n|'
          r'scullery|governess(?:es)?|pharaohs?|gladiators?|centurions?|legions?|legionar(?:y|ies)|'
          r'musketeers?|muskets?|stagecoach(?:es)?|gas lamps?|telegrams?|telegraph|typewriters?|'
          r'gramophones?|ninjas?|cowboys?|sheriffs?|pirates?|buccaneers?')
MODERN = (r'(?:mobile |smart)?phones?|texted|texting|text messages?|internet|online|websites?|'
          r'laptops?|computers?|television|telly|tv|videos?|emails?|selfies?|apps?|wi-?fi|'
          r'satnavs?|microwaves?|fridges?|cars?|buses|bus|lorr(?:y|ies)|motorways?|taxis?|'
          r'trains|(?:the|a|an|that|this|every|next|last|first) train|railways?|aeroplanes?|airports?|helicopters?|escalators?|electricity|'
          r'batter(?:y|ies)|headphones|supermarkets?|cinemas?')
SPACE = (r'planets?|spaceships?|spacecraft|starships?|rockets?|astronauts?|aliens|an alien|'
         r'the alien|galax(?:y|ies)|satellites?|space stations?|outer space|mars|venus|jupiter|'
         r'saturn|neptune|robots?|androids?|cyborgs?|lasers?|holograms?|teleport\w*')
FAR_PLACES = (r'deserts?|jungles?|rainforests?|savannahs?|tundra|glaciers?|icebergs?|volcano(?:es)?|'
              r'canyons?|oas[ie]s|arctic|antarctic|north pole|south pole|pyramids?|coral reefs?')
SETTING_FIXED = _any([
    (r'\b(?:' + TRADES + r')\b', 'names a trade or figure of one age of history'),
    (r'\b(?:' + MODERN + r')\b', "names a machine or a place of today's world"),
    (r'\b(?:' + SPACE + r')\b', 'names space, a planet or a robot'),
    (r'\b(?:' + FAR_PLACES + r')\b', 'names a distant or exotic place'),
])
# Capitals that a sentence may hold after its first word without naming a place: the days,
# the months, "I", titles and the family names a child calls people by. A person's name must
# be in names.txt; any other capital is taken for a place, a people or a thing of one time.
CAPITALS_ALLOWED = set('''
    I I'm I'd I'll I've Monday Tuesday Wednesday Thursday Friday Saturday Sunday January
    February March April May June July August September October November December
    Mr Mrs Ms Miss Dr Mum Dad Mam Gran Granny Grandma Grandad Grandpa Nan Nana Auntie Aunt
    Uncle Mother Father Inspector Captain Sergeant Detective Professor Abuela Nani Nana Dadi Baba Bibi Papa
    Mama Nonna Oma Opa
'''.split())

# Tacked-on ages in a subject: "At thirteen, ...", "Fifteen, and ...", "..., aged fourteen",
# "... at sixteen".
AGE_TACKED = _any([
    (r'^(?:at|aged)\s+' + AGES + r'\b', 'begins with an age'),
    (r'^' + AGES + r'\b(?:,| and\b)', 'begins with an age'),
    (r',\s*(?:aged|at)\s+' + AGES + r'\b', 'tacks on an age'),
    (r'\b(?:aged|at)\s+' + AGES + r'$', 'tacks on an age'),
])

# A verse form whose lines are counted out (syllables, a set rhyme scheme, the letters of a
# word), so that no first line drawn beside it can open it: "A haiku for a heron" beside
# "Politely, the rain kept knocking at the door" leaves a pupil nothing to write.
FIXED_VERSE = _any([
    (r'\b(?:haikus?|tankas?|cinquains?|limericks?|sonnets?|acrostics?|kennings?|calligrams?|'
     r'villanelles?|triolets?)\b', 'asks for a counted verse form that no drawn first line '
     'can open'),
    (r'\briddles? (?:poems?|in verse)\b|\bverse riddles?\b|\briddles in rhyme\b',
     'asks for a riddle in verse that no drawn first line can open'),
])

# Real people who are not named but meant: the monarch and the royal family of living memory.
REAL_ROYALS = _any([
    (r'\b(?:her|his) majesty\b|\b(?:the )?royal family\b|\bbuckingham palace\b|'
     r'\bthe late (?:queen|king)\b|\bcoronation of (?:19|20)[0-9]{2}\b|'
     r'\b(?:silver|golden|diamond|platinum) jubilee\b',
     'means a real monarch of living memory'),
])

# A class is real: an entry that points its writing at who likes whom among them, or asks a
# pupil to write to a crush, singles out real children.
CLASS_CRUSH = _any([
    (r'\bwho (?:likes|fancies|loves|fancy|like|love|has a crush on) (?:who|whom)\b',
     'asks who likes whom in a class'),
    (r'\bwho (?:it|this|the poem|the card) is (?:really )?for\b|\bso (?:that )?nobody guesses\b',
     'aims a love note at a classmate'),
    (r'\byour (?:crush|valentine|boyfriend|girlfriend|sweetheart)\b|'
     r'\bsomeone you (?:fancy|have a crush on|secretly like)\b|'
     r'\bvalentines?\b.*\byour?\b|\byour?\b.*\bvalentines?\b',
     "aims romance at a pupil's own life"),
])

# What a pupil may choose to write about but a class cannot be asked to: their own secrets,
# grief, faith, body, health or family trouble.
DISCLOSURE = _any([
    (r"\byour (?:own )?(?:secrets?|grief|griefs|fears?|worries|faith|religion|beliefs?|body|"
     r"weight|diet|illness|diagnosis|health|scars?|divorce|money|debts?)\b",
     'asks a pupil for their own private life'),
    (r"\byour (?:parents'|family's|mum's|dad's|parent's) (?:divorce|separation|arguments?|"
     r"rows?|money|debts?|illness|health)\b", 'asks a pupil about family trouble'),
    (r"\b(?:something|things|what|a secret) (?:you|you've) (?:have )?never told\b|"
     r"\bnever told anyone\b", 'asks a pupil for a secret'),
    (r"\bwhat (?:nobody|no one|no-one) knows about you\b", 'asks a pupil for a secret'),
    (r"\bwhat (?:worries|scares|frightens|haunts|hurts) you\b|\bkeeps you (?:awake|up at night)\b",
     'asks a pupil for their fears'),
    (r"\bsomeone you (?:need to|must|cannot|can't|could not|couldn't|will never) forgive\b",
     'asks a pupil whom they cannot forgive'),
    (r"\b(?:a|the|an old) (?:photograph|photo|picture|snapshot) of you\b",
     'asks a pupil about a photograph of themselves'),
    (r"\bcoming out\b", 'asks a pupil about coming out'),
    (r"\bfoster (?:placement|care|home|family|parents?|carers?)\b|\bin care\b",
     'asks a pupil about being in care'),
    (r"\bwhat grief\b|\babout grief\b|\bgrief (?:so far|has taught)\b",
     'asks a pupil about grief'),
    (r"\b(?:not|never|finally) said (?:it |this |that )?out loud\b|"
     r"\bi have (?:kept|been keeping) (?:a|this) secret\b", 'reads as a confession'),
    (r"\bmy (?:own )?(?:faith|grief|diagnosis|illness|therapy|weight|diet)\b|"
     r"\bbelieve in god\b", 'reads as a confession'),
])

# A journal entry is written in a pupil's own voice about their own life, so it names no grief,
# illness, faith, family break-up or body of theirs; and its ages lie in the pupil's own past.
JOURNAL_PRIVATE = _any([
    (r'\b(?:grief|grieving|mourn\w*|funerals?|died|dying|death|dead)\b', 'names a death'),
    (r'\b(?:divorce\w*|separat\w*|custody|foster\w*|adopted|adoption)\b',
     'names a family break-up'),
    (r'\b(?:illness|ill|sick|hospitals?|diagnos\w*|therapy|therapist|operation|cancer)\b',
     'names an illness'),
    (r'\b(?:faith|god|pray\w*|religion|religious)\b', 'names faith'),
    (r'\b(?:body|weight|diet\w*|scars?)\b', 'names a pupil\'s body'),
    (r'\b(?:secrets?|confess\w*)\b', 'asks for a secret'),
    (r'\b(?:at|aged|being|turning|turned|when you were|when i was|i was|i am|i\'m|you were)\s+'
     + OLDER + r'\b' + NOT_A_TIME, 'names an age beyond a pupil\'s own past'),
    (r'\b' + OLDER + r'-year-old\b|\b(?:' + ORDINAL_AGES.replace('eleventh|twelfth|', '')
     + r') birthday\b', 'names an age beyond a pupil\'s own past'),
    (r'\b(?:year|years) (?:[7-9]|1[0-3]|seven|eight|nine|ten|eleven|twelve|thirteen)\b|'
     r'\b(?:gcses?|a levels?|sixth form|university|college|wages?|salary|my job|your job|'
     r'retire\w*|mortgage|my children|my son|my daughter|my husband|my wife|twenties|'
     r'your twenties|forty|fifty|sixty)\b', 'lies beyond a pupil\'s own past'),
])


def reasons(text, rules):
    return [why for pattern, why in rules if pattern.search(text)]


def first_words_faults(text):
    """Why a first-words entry is not an open door: it names a form, a date, a period, an age,
    a trade of one age, a machine of today, space or a far-off place. Its narrator, its time
    and its place are left open, so a poem, a diary, a story or a script on any subject can
    begin with it."""
    found = reasons(text, AGE_NAMED + FORM_NAMED + DATE_NAMED + SETTING_FIXED)
    if SCRIPT_LINE.match(text):
        found.append('is laid out as a script')
    return sorted(set(found))


SENTENCE_WORD = re.compile(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*")


def capitals_faults(text, names):
    """Why a first-words sentence names a place: a word with a capital that neither begins a
    sentence (or a quotation) nor is a person's name of names.txt nor one of
    CAPITALS_ALLOWED. "Auntie Funmi arrived from Lagos" fixes a city that the subject may
    not be in. A title, with a capital on every word, is not read this way."""
    found = []
    long_words = [w for w in SENTENCE_WORD.findall(text) if len(w) > 3]
    if long_words and all(w[:1].isupper() for w in long_words):
        return []    # a title that asks a question: "Who Took the Tiara?"
    for m in SENTENCE_WORD.finditer(text):
        word = m.group(0)
        if not word[:1].isupper() or len(word) == 1:
            continue
        if m.start() and text[m.start() - 1] in '"\u201c\u2018(':
            continue    # the first word of something said
        before = text[:m.start()].rstrip(' "\u201d\u2019\')')
        if not before or before[-1] in '.!?:;\u2026':
            continue
        bare = re.sub(r"['\u2019]s$", '', word)
        if bare in names or bare in CAPITALS_ALLOWED or bare.rstrip('s') in CAPITALS_ALLOWED:
            continue
        found.append(f'names "{word}", a place or a thing of one time (not a name of names.txt)')
    return sorted(set(found))


def subject_faults(text):
    """Why a subject breaks the rules for any subject: an age tacked on, or a counted verse
    form that no drawn first line can open."""
    return sorted(set(reasons(text, AGE_TACKED + FIXED_VERSE)))


def disclosure_faults(text):
    """Why an entry asks a pupil for their own private life, in any list."""
    return sorted(set(reasons(text, DISCLOSURE)))


def real_people_faults(text):
    """Why an entry singles out real people without naming them: a monarch of living memory,
    or who likes whom among the pupils of a class, in any list."""
    return sorted(set(reasons(text, REAL_ROYALS + CLASS_CRUSH)))


def journal_faults(text):
    """Why an entry of the journal kind reaches outside a pupil's own, shareable past."""
    return sorted(set(reasons(text, JOURNAL_PRIVATE)))
