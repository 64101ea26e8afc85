#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the word lists in data/ are what their kind files make and are fit to ship.

    check.py uptodate   data/ and data/kinds/ hold exactly what build.sh makes
    check.py balance    sizes, share by kind, how widely words spread, near-duplicates and
                        compound halves; prints each list's share by kind
    check.py shapes     how first words and subjects begin and are built, titles against other
                        words and subjects; prints the figures
    check.py content    the deny-list, family and faith words, teenagers, history outside
                        Britain and Ireland, forms and purposes, names; prints the figures
    check.py kinds      data/kinds/ splits data/ exactly, each file well formed
    check.py spelling   British spelling by hunspell's en_GB dictionary, in data/ and
                        data/kinds/; exits 77 (skipped) where hunspell or en_GB is missing

Each exits 0 when the lists pass and 1 with every problem listed when they do not.
Only the standard library is used.
"""

import sys

# The checks run from the source tree: leave no compiled modules behind in it.
sys.dont_write_bytecode = True

import balance  # noqa: E402
import content  # noqa: E402
import kinds  # noqa: E402
import shapes  # noqa: E402
import spelling  # noqa: E402


def main(argv):
    checks = {
        'uptodate': kinds.check_uptodate,
        'balance': balance.check,
        'shapes': shapes.check,
        'content': content.check,
        'kinds': kinds.check,
        'spelling': spelling.check,
    }
    if len(argv) != 2 or argv[1] not in checks:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    problems = checks[argv[1]]()
    if isinstance(problems, int):
        return problems
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
