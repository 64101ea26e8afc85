#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The GO pictures: each fills its box with entries of its own list, drawn at random; the lilac
# one joins three entries with two spaces. With one-entry lists every result is known exactly.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

firsts=("Once upon a time" "It was the night before" "The Last Door" "Under the old bridge"
    "Nobody believed her" "Rain again" "A letter came" "The Map" "Far from home" "Seven keys")
others=(lantern pebble violin harbour thistle comet ladder saffron anchor meadow)
subjects=("A day at the sea" "Your first pet" "A city under the ice" "The best meal ever"
    "A door that should stay shut" "Winning and losing" "An old photograph" "Moving house"
    "A storm at night" "The last day of summer")
write_list firstwords.txt "${firsts[@]}"
write_list otherwords.txt "${others[@]}"
write_list suggestions.txt "${subjects[@]}"

# in_list TEXT ENTRY...: TEXT is one of the entries.
in_list() {
    local text=$1 entry
    shift
    for entry in "$@"; do
        [[ "$text" == "$entry" ]] && return 0
    done
    return 1
}

# draw_many PICTURE BOX ENTRY...: clicks the picture several times; every result must be an entry,
# and a list of ten must not give the same one every time.
draw_many() {
    local picture=$1 box=$2
    shift 2
    local -A seen=()
    for _ in 1 2 3 4 5 6; do
        click_control "$picture"
        read_box "$box"
        in_list "$BOX" "$@" || fail "$picture put '$BOX' into $box, which is not in its list"
        seen[$BOX]=1
    done
    ((${#seen[@]} > 1)) || fail "$picture drew '$BOX' six times in a row"
}

start_app
open_main

log "a click replaces what the user typed into the box"
click_control txtfirstwds
key ctrl+a
type_text 'my own title'
draw_many Imggopink txtfirstwds "${firsts[@]}"
draw_many Imggoblue txtsuggest "${subjects[@]}"

log "the lilac GO gives three other words joined by two spaces"
declare -A seen_words=()
for _ in 1 2 3 4; do
    click_control Imggolilac
    read_box txtkeyword
    [[ "$BOX" =~ ^([a-z]+)\ \ ([a-z]+)\ \ ([a-z]+)$ ]] ||
        fail "the other-words box holds '$BOX', not three words joined by two spaces"
    for word in "${BASH_REMATCH[@]:1}"; do
        in_list "$word" "${others[@]}" || fail "'$word' in '$BOX' is not an other word"
        seen_words[$word]=1
    done
done
((${#seen_words[@]} > 1)) || fail "the lilac GO drew only '$BOX' in four clicks"
screenshot filled
exit_app

log "one-entry lists give exactly that entry"
write_list firstwords.txt "Only this title"
write_list otherwords.txt " red fox"
write_list suggestions.txt "The one subject, with a comma"
start_app
open_main
click_control Imggopink
click_control Imggolilac
click_control Imggoblue
read_box txtfirstwds
expect_eq "the first-words box" "$BOX" "Only this title"
read_box txtkeyword
expect_eq "the other-words box" "$BOX" " red fox   red fox   red fox"
read_box txtsuggest
expect_eq "the subjects box" "$BOX" "The one subject, with a comma"
exit_app

log "writing typed into the first-words box comes back after three GOs, one Ctrl+Z each"
start_app
open_main
click_control txtfirstwds
key ctrl+a
type_text "My very own first line"
key ctrl+1 ctrl+1 ctrl+1
read_text txtfirstwds
expect_eq "the first-words box after three GOs" "$BOX" "Only this title"
click_control txtfirstwds
key ctrl+z ctrl+z ctrl+z
read_text txtfirstwds
expect_eq "the first-words box after three undos" "$BOX" "My very own first line"
exit_app
pass
