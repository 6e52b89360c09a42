#!/usr/bin/env python3
"""Writes the content bundles a local content server offers besides the control bundle (zips, like
every bundle of the game):

  FirstBundle.hmobj, SoundBundle.hmobj, EventBundles.hmobj    a note naming the bundle and its source
  WorldOpsBundle.hmobj                                         the note and the world-ops difficulties
                                                               of content/Config/WorldOps, renamed
                                                               (DUSK_NAMES), so a lobby shows them
  PVP_Bundles.hmobj                                            the entries of content/Bundles/PvP.zip and the note

  python3 make_content_bundles.py OUT_FOLDER

OUT_FOLDER is the content server's base (the folder the start-up asks for these names). Rerunning gives
the same bytes (fixed entry times, sorted entries).
"""
import pathlib
import sys
import zipfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
STAMP = (2026, 1, 1, 0, 0, 0)


# The served difficulties' names, in place of the built-in ones.
DUSK_NAMES = {"Patrol": "Dusk Patrol", "Sweep": "Dusk Sweep", "Purge": "Dusk Purge"}


def served_difficulties():
    lines = (ROOT / "content" / "Config" / "WorldOps" / "WorldOpsDifficulty.txt").read_text().splitlines()
    header = lines[0].split("\t")
    name = header.index("Name")
    out = [lines[0]]
    for line in lines[1:]:
        cells = line.split("\t")
        if len(cells) > name:
            cells[name] = DUSK_NAMES.get(cells[name], cells[name])
        out.append("\t".join(cells))
    return "\n".join(out) + "\n"


def note(name):
    return "bundle %s\nserved by the local content server\n" % name


def write(out, entries):
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in sorted(entries.items()):
            info = zipfile.ZipInfo(name, date_time=STAMP)
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name in ("FirstBundle", "SoundBundle", "EventBundles"):
        write(out / (name + ".hmobj"), {"bundleNote.txt": note(name)})
    write(out / "WorldOpsBundle.hmobj",
          {"bundleNote.txt": note("WorldOpsBundle"), "WorldOpsDifficulty.txt": served_difficulties()})
    with zipfile.ZipFile(ROOT / "content" / "Bundles" / "PvP.zip") as shipped:
        pvp = {n: shipped.read(n) for n in shipped.namelist()}
    pvp["bundleNote.txt"] = note("PVP_Bundles")
    write(out / "PVP_Bundles.hmobj", pvp)


if __name__ == "__main__":
    main()
