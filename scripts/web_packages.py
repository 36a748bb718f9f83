#!/usr/bin/env python3
"""Splits the game's assets into the browser build's two packages (docs/web.md).

The first holds every scene file and what the scenes before the rooms need: the pictures outside
the rooms' own folders, any other picture those scenes name, and the sounds they name, in every
voice language. The second holds the rest: the rooms' pictures and sounds and the voices the
rooms speak. The page starts the game with the first and unpacks the second in the background;
a room starts only once it is in.

The first is written as a folder for the file packager. The second is one file that the page
unpacks itself: a 4-byte little-endian length, that many bytes of a JSON index
[{"path", "start", "end"}] (offsets into the bytes after the index), then the files.

usage: web_packages.py ASSETS FIRST_FOLDER MORE_FILE
"""

import json
import pathlib
import re
import shutil
import struct
import sys


def named(scenes_folder, scene_file, seen):
    """Every string the scene file and the shared parts it includes name."""
    path = scenes_folder / scene_file
    if path in seen or not path.is_file():
        return set()
    seen.add(path)
    strings = set(re.findall(r'"([^"\\]+)"', path.read_text()))
    for s in list(strings):
        if s.endswith('.json'):
            strings |= named(scenes_folder, s, seen)
    return strings


def first_package_needs(assets):
    """Whether a file (a path under the assets folder) goes into the first package."""
    scenes_folder = assets / 'scenes'
    listing = json.loads((scenes_folder / 'scenes.json').read_text())
    rooms = {room['scene'] for room in listing.get('rooms', [])}
    names = set()
    for scene in listing.get('scenes', []):
        if scene not in rooms:
            names |= named(scenes_folder, scene + '.json', set())
    room_folders = {room.lower() for room in rooms}

    def needs(relative):
        parts = relative.parts
        name = relative.with_suffix('').as_posix()
        if parts[0] == 'sprites':
            return parts[1].lower() not in room_folders or name[len('sprites/'):] in names
        if parts[0] == 'sounds':
            return relative.stem in names  # sounds/x.wav, or a voice: sounds/de/x.ogg
        return True  # scenes, the icon
    return needs


def main():
    assets, first, more = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    needs = first_package_needs(assets)
    shutil.rmtree(first, ignore_errors=True)
    index, blobs, at = [], [], 0
    for path in sorted(p for p in assets.rglob('*') if p.is_file()):
        relative = path.relative_to(assets)
        if needs(relative):
            (first / relative).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, first / relative)
            continue
        data = path.read_bytes()
        index.append({'path': '/assets/' + relative.as_posix(), 'start': at, 'end': at + len(data)})
        blobs.append(data)
        at += len(data)
    head = json.dumps(index, separators=(',', ':')).encode()
    more.write_bytes(struct.pack('<I', len(head)) + head + b''.join(blobs))


if __name__ == '__main__':
    main()
