#!/usr/bin/env python3
"""Writes a sample control bundle (gameConst_v2.hmobj, a zip) for a local content server: the login
calendar's main table with a changed first day and an empty live-event definition ("eventConfigs").

  python3 make_control_bundle.py OUT_FOLDER [DATA_VERSION] [--event CODENAME]

With --event the definition names that live event (its code name, number 1, form 1, a week from
2026-01-01) instead of being empty.

The bundle lands in OUT_FOLDER/<DATA_VERSION>/gameConst_v2.hmobj (DATA_VERSION defaults to the one of
content/Utils/version), the path the start-up asks the content server for. Rerunning gives the same
bytes (fixed entry times).
"""
import json
import pathlib
import sys
import zipfile

ROOT = pathlib.Path(__file__).resolve().parent.parent


def data_version():
    text = (ROOT / "content" / "Utils" / "version.txt").read_text(encoding="utf-8")
    return str(json.loads(text)["dataVersion"]).replace('"', "")


def calendar_table():
    rows = (ROOT / "content" / "Config" / "DailyBonus" / "ConfigDailyBonus.txt").read_text(encoding="utf-8").splitlines()
    head, first, rest = rows[0], rows[1].split("\t"), rows[2:]
    first[1], first[2], first[3] = "1", "Icon_Gold1", "50"
    return "\n".join([head, "\t".join(first)] + rest) + "\n"


def event_definition(codename):
    if not codename:
        return "{}\n"
    return json.dumps({"FORM": 1, "TIME_START": '"01/01/2026 00:00:00"', "TIME_END": '"08/01/2026 00:00:00"',
                       "CRT_EVT_CODENAME": codename, "CRT_EVT_LOGNAME": codename, "CRT_EVT_CODENUMBER": 1},
                      sort_keys=True) + "\n"


def main():
    args = sys.argv[1:]
    codename = ""
    if "--event" in args:
        at = args.index("--event")
        if at + 1 >= len(args):
            sys.exit(__doc__)
        codename = args[at + 1]
        del args[at:at + 2]
    if not args:
        sys.exit(__doc__)
    version = args[1] if len(args) > 1 else data_version()
    out = pathlib.Path(args[0]) / version / "gameConst_v2.hmobj"
    out.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, text in (("ConfigDailyBonus.txt", calendar_table()), ("eventConfigs.json", event_definition(codename))):
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text)
    print(out)


if __name__ == "__main__":
    main()
