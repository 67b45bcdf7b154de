#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A speech-dispatcher output module that takes each text to speak and never finishes
it, as espeak-ng's module does on a machine with no sound card to drain its sound.
Each command it gets goes, a line each, to the file HUNG_SYNTHESIZER_LOG names."""
import os
import sys
import time

LOG = os.environ.get("HUNG_SYNTHESIZER_LOG", os.devnull)
SETTINGS = {  # the commands followed by lines up to ".": the answers before and after
    "AUDIO": ("207 OK RECEIVING AUDIO SETTINGS", "203 OK AUDIO INITIALIZED"),
    "SET": ("203 OK RECEIVING SETTINGS", "203 OK SETTINGS RECEIVED"),
    "LOGLEVEL": ("207 OK RECEIVING LOGLEVEL SETTINGS", "203 OK LOGLEVEL SET"),
}


def note(line):
    with open(LOG, "a", encoding="utf-8") as log:
        log.write(line + "\n")


def answer(*lines):
    sys.stdout.write("".join(f"{line}\n" for line in lines))
    sys.stdout.flush()


def block():
    lines = []
    for line in sys.stdin:
        if line.rstrip("\n") == ".":
            break
        lines.append(line.rstrip("\n"))
    return lines


for line in sys.stdin:
    command = line.strip()
    note(command)
    word = command.split(" ")[0]
    if command == "INIT":
        answer("299-a synthesizer that never finishes", "299 OK LOADED SUCCESSFULLY")
    elif word in SETTINGS:
        before, after = SETTINGS[word]
        answer(before)
        block()
        answer(after)
    elif command == "LIST VOICES":
        answer("200-hung\ten\tnone", "200 OK VOICE LIST SENT")
    elif command in ("SPEAK", "CHAR", "KEY", "SOUND_ICON"):
        answer("202 OK RECEIVING MESSAGE")
        note("speaking " + " ".join(block()))
        while True:  # the sound never drains
            time.sleep(3600)
    elif command == "QUIT":
        answer("210 OK QUIT")
        break
    else:
        answer("300 ERR UNKNOWN COMMAND")
