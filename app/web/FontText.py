#!/usr/bin/env python3
"""Writes the characters the game's texts can use, for cutting the page's font down to them.

Usage: FontText.py OUT DIR...

The texts come from the scenes and templates (JSON files) and from the C++ sources that build
them (labels, toasts, the advert screen's controls), so every character outside ASCII that any
of those files holds is kept, together with all of printable ASCII (numbers, names, counters).
Characters the face has no glyph for are left out by the subsetter.
"""
import pathlib
import sys


def characters(paths):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for root in paths:
        for file in sorted(pathlib.Path(root).rglob('*')):
            if file.suffix in ('.json', '.cpp', '.h') and file.is_file():
                found.update(c for c in file.read_text(encoding='utf-8') if ord(c) > 0x7E)
    return sorted(c for c in found if c.isprintable())


def main():
    if len(sys.argv) < 3:
        sys.exit('usage: FontText.py OUT DIR...')
    out = pathlib.Path(sys.argv[1])
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(''.join(characters(sys.argv[2:])), encoding='utf-8')


if __name__ == '__main__':
    main()
