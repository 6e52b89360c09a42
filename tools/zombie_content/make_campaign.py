#!/usr/bin/env python3
"""Writes the region campaign: which zombies each region battle sends, in which scene, and which
boss ends a chapter (content/Config/Regions/), with the scene positions of the Prison and the sniper's
town (content/Config/Map/ConfigPosition.txt), where the player stands in the Prison
(ConfigPlayerPosition.txt), the sniper battles' places, the region zombie rows of the
kinds the campaign brings in, and the behaviour that sends a zombie at a battle's victim.

Region 1 starts with the walkers and the dog (its first two battles stay as the bot's road knows
them) and brings in one kind a battle; its bosses end battles 10, 20 and 30. Region 2 ends its
chapters with the other four bosses. Rerunning writes the same files.
"""
import pathlib

CONFIG = pathlib.Path(__file__).resolve().parents[2] / "content" / "Config"
REGIONS = CONFIG / "Regions"

# Zombie ids.
WALKER, DOG, CRAWLER, BOOMER, HAT, SHIELD, MACHINIST, POLICE, TOAD, SCIENTIST, VENOM, BAT, SINGER = range(1, 14)
CHIEF, ROCKY, BUTCHER, QUEEN, TROLL, SNAKE, SAILOR = 14, 100, 110, 111, 18, 19, 20
BOSSES = (CHIEF, ROCKY, BUTCHER, QUEEN, TROLL, SNAKE, SAILOR)

# Scene positions: the ward (Hospital), the Prison under its ceiling, and the sniper's town.
HOSPITAL, PRISON, TOWN, TOWN_CAM02 = 1, 40, 41, 42
NEW_POSITIONS = [(PRISON, 60, "battle", 4, 20040, "MapPrison"), (TOWN, 61, "sniper", 10, 20041, "MapRailRoad"),
                 (TOWN_CAM02, 62, "sniper", 11, 20042, "MapRailRoad")]

# The spawn boxes of the Hospital and the Prison where walkers make an entrance (through the window,
# out of the tube, climbing up, falling down, creeping out under the scroll door, through the right
# and the back windows, out of the container, off the balcony), and the Prison's box whose walkers
# step up on the ledge on their way.
WINDOW, TUBE, CLIMB, FALL, CREEP, WINDOW_RIGHT, WINDOW_BACK, CONTAINER, BALCONY, LEDGE = range(3, 13)

# The behaviour row that sends a zombie at the victim (at the player's target point when there is
# none) until it dies.
ATTACK_VICTIM = 6

# The kinds that follow a row's action.
TAKE_ACTIONS = (WALKER, CRAWLER, HAT, SHIELD, MACHINIST, POLICE, VENOM, SINGER)

# The challenge rows whose goals are every zombie of the battle, and the victim kept alive.
CLEAR_THE_MAP = 1
PROTECT_THE_VICTIM = 6

# The old missions of the side battles that place a victim (region 1's 33, 36 and 43).
SIDE_RESCUE_MISSIONS = (504, 506, 507)


# A wave: (zombie, number, spawn point or route, speed, action); the first of a wave alerts.
def w(zombie, number, position=1, speed=1.1, action=0):
    return (zombie, number, position, speed, action)


# The missions of the region battles (ids 601.. region 1, 701.. region 2).
MISSIONS = {
    603: [[w(WALKER, 3, 0, 1.0)], [w(HAT, 3), w(WALKER, 2, WINDOW)], [w(HAT, 4, 2), w(WALKER, 3, 0)]],
    604: [[w(WALKER, 3, 0, 1.0)], [w(CRAWLER, 2, 0), w(WALKER, 2, CLIMB)], [w(CRAWLER, 3, 1), w(WALKER, 3, 0)]],
    605: [[w(WALKER, 3, 0, 1.0)], [w(BOOMER, 2), w(WALKER, 3, TUBE)], [w(BOOMER, 2, 2), w(DOG, 3, 0)]],
    606: [[w(WALKER, 3, 0, 1.0, ATTACK_VICTIM)], [w(WALKER, 3, 1, 1.1, ATTACK_VICTIM), w(DOG, 2, 2)],
          [w(DOG, 3, 0, 1.2, ATTACK_VICTIM), w(WALKER, 3, 2)]],
    607: [[w(WALKER, 3, 0, 1.0)], [w(SHIELD, 2), w(WALKER, 3, FALL)], [w(SHIELD, 3, 2), w(HAT, 3, 0)]],
    608: [[w(DOG, 3, 0, 1.0)], [w(TOAD, 2), w(WALKER, 3, CREEP)], [w(TOAD, 3, 2), w(WALKER, 3, 0)]],
    609: [[w(WALKER, 2, 0, 1.0), w(WALKER, 2, WINDOW, 1.0)], [w(CRAWLER, 3, 2), w(DOG, 3, 1)], [w(CRAWLER, 3, 0), w(BOOMER, 2, 1)]],
    610: [[w(WALKER, 3, 0, 1.0)], [w(DOG, 4), w(HAT, 2, 2)], [w(SHIELD, 3, 2), w(WALKER, 4, 0)],
          [w(WALKER, 4, 1, 1.4), w(ROCKY, 1, 1, 0.8)]],
    611: [[w(WALKER, 3, 0, 1.0)], [w(BAT, 2, 0), w(WALKER, 3, WINDOW_RIGHT)], [w(BAT, 3, 1), w(DOG, 3, 0)]],
    612: [[w(WALKER, 3, 0, 1.0)], [w(MACHINIST, 2), w(WALKER, 3, CLIMB)], [w(MACHINIST, 3, 2), w(HAT, 3, 0)]],
    613: [[w(MACHINIST, 2, 0, 1.0, ATTACK_VICTIM), w(WALKER, 2, 2)],
          [w(WALKER, 4, 1, 1.1, ATTACK_VICTIM), w(DOG, 2, 0)], [w(MACHINIST, 3, 2, 1.2, ATTACK_VICTIM), w(BAT, 2, 0)]],
    614: [[w(WALKER, 3, 0, 1.0)], [w(SCIENTIST, 2), w(WALKER, 3, WINDOW_BACK)], [w(SCIENTIST, 2, 2), w(TOAD, 2, 0)]],
    615: [[w(WALKER, 3, 0, 1.0)], [w(POLICE, 2), w(WALKER, 3, CONTAINER)], [w(POLICE, 3, 2), w(SHIELD, 2, 0)]],
    616: [[w(WALKER, 3, 0, 1.0)], [w(VENOM, 2), w(WALKER, 3, TUBE)], [w(VENOM, 2, 2), w(DOG, 3, 0)]],
    617: [[w(WALKER, 3, 0, 1.0)], [w(SINGER, 1), w(WALKER, 4, BALCONY)], [w(SINGER, 2, 2), w(HAT, 3, 0)]],
    618: [[w(WALKER, 3, FALL, 1.0)], [w(CRAWLER, 3, 1), w(MACHINIST, 2, 2)], [w(CRAWLER, 3, 2), w(POLICE, 2, 0)]],
    619: [[w(DOG, 4, 0, 1.0)], [w(BOOMER, 2), w(VENOM, 2, 2)], [w(TOAD, 3, 2), w(SCIENTIST, 2, 0)]],
    620: [[w(WALKER, 3, 0, 1.0, ATTACK_VICTIM)], [w(MACHINIST, 3, 1, 1.1, ATTACK_VICTIM), w(DOG, 2, 2)],
          [w(POLICE, 3, 2), w(WALKER, 3, 0, 1.2, ATTACK_VICTIM)], [w(WALKER, 3, 1, 1.3), w(BUTCHER, 1, 1, 1.0)]],
    621: [[w(WALKER, 2, 0, 1.0), w(WALKER, 2, WINDOW, 1.0)], [w(HAT, 3), w(BAT, 2, 0)], [w(SHIELD, 3, 2), w(VENOM, 2, 0)]],
    622: [[w(DOG, 4, 0, 1.1)], [w(MACHINIST, 3), w(TOAD, 2, 2)], [w(POLICE, 3, 2), w(BOOMER, 2, 0)]],
    623: [[w(WALKER, 2, 0, 1.1), w(WALKER, 2, TUBE, 1.1)], [w(CRAWLER, 3, 0), w(HAT, 3, 2)], [w(CRAWLER, 3, 2), w(SCIENTIST, 2, 1)]],
    624: [[w(WALKER, 4, 0, 1.1)], [w(SINGER, 1), w(POLICE, 3, 2)], [w(VENOM, 3, 2), w(DOG, 3, 0)]],
    625: [[w(HAT, 4, 0, 1.1)], [w(SHIELD, 3), w(BAT, 2, 1)], [w(MACHINIST, 3, 2), w(BOOMER, 2, 0)]],
    626: [[w(DOG, 4, 0, 1.1)], [w(TOAD, 3), w(SCIENTIST, 2, 2)], [w(VENOM, 3, 2), w(WALKER, 4, 0)]],
    627: [[w(WALKER, 3, 0, 1.0, ATTACK_VICTIM), w(HAT, 2, 2)],
          [w(POLICE, 3, 1, 1.1, ATTACK_VICTIM), w(BAT, 2, 0)], [w(MACHINIST, 3, 2, 1.2, ATTACK_VICTIM), w(DOG, 3, 0)]],
    628: [[w(WALKER, 4, 0, 1.1)], [w(CRAWLER, 3, 1), w(SHIELD, 3, 2)], [w(CRAWLER, 3, 0), w(SINGER, 1, 1)]],
    629: [[w(HAT, 4, 0, 1.1)], [w(BOOMER, 2), w(TOAD, 3, 2)], [w(POLICE, 3, 2), w(VENOM, 3, 0)]],
    630: [[w(WALKER, 4, 0, 1.0)], [w(MACHINIST, 3), w(DOG, 3, 2)], [w(SHIELD, 3, 2), w(POLICE, 3, 0)],
          [w(WALKER, 4, 1, 1.3), w(CHIEF, 1, 1, 1.0)]],
    # Region 2: a chapter of two battles, its second ending with a boss.
    701: [[w(WALKER, 4, 0, 1.1)], [w(POLICE, 3), w(BAT, 2, 0)], [w(SHIELD, 3, 2), w(SINGER, 1, 1)]],
    702: [[w(WALKER, 4, 0, 1.0)], [w(MACHINIST, 3), w(DOG, 3, 2)], [w(WALKER, 3, 1, 1.2), w(QUEEN, 1, 1, 1.0)]],
    703: [[w(DOG, 4, 0, 1.1)], [w(CRAWLER, 3, 0), w(VENOM, 2, 2)], [w(CRAWLER, 3, 2), w(TOAD, 3, 1)]],
    704: [[w(WALKER, 2, 0, 1.0), w(WALKER, 2, LEDGE, 1.0)], [w(CRAWLER, 3, 1), w(HAT, 3, 2)],
          [w(WALKER, 3, 1, 1.2), w(TROLL, 1, 0, 1.0)]],
    705: [[w(HAT, 2, 0, 1.1), w(HAT, 2, CONTAINER, 1.1)], [w(SCIENTIST, 2), w(BOOMER, 2, 2)], [w(POLICE, 3, 2), w(BAT, 3, 0)]],
    706: [[w(WALKER, 4, 0, 1.0)], [w(VENOM, 3), w(DOG, 3, 2)], [w(WALKER, 3, 1, 1.2), w(SNAKE, 1, 1, 1.0)]],
    707: [[w(DOG, 4, 0, 1.1)], [w(SINGER, 1), w(MACHINIST, 3, 2)], [w(SHIELD, 3, 2), w(TOAD, 3, 0)]],
    708: [[w(WALKER, 4, 0, 1.0)], [w(POLICE, 3), w(HAT, 3, 2)], [w(WALKER, 3, 1, 1.2), w(SAILOR, 1, 1, 1.0)]],
}

# Region 1's main battles: battle id -> (mission, scene position). Battles 1 and 2 keep theirs.
REGION1 = {b: (600 + b, HOSPITAL) for b in range(3, 31)}
for b in (4, 9, 18, 23, 28):
    REGION1[b] = (600 + b, PRISON)
# The side battles that send crawlers (their old missions) go where the crawlers have a ceiling.
CRAWLER_MISSIONS = (503, 504, 507, 508)
# Region 2's main battles: (battle id, mission, scene position, energy, reward).
REGION2 = [(50, 701, HOSPITAL), (52, 702, HOSPITAL), (53, 703, PRISON), (54, 704, PRISON),
           (55, 705, HOSPITAL), (56, 706, HOSPITAL), (57, 707, HOSPITAL), (58, 708, HOSPITAL)]


def read(path):
    lines = path.read_text().rstrip("\n").split("\n")
    return lines[0].split("\t"), [line.split("\t") for line in lines[1:]]


def write(path, header, rows):
    path.write_text("\n".join("\t".join(r) for r in [header] + rows) + "\n")


def fmt(v):
    return ("%g" % v) if isinstance(v, float) else str(v)


def mission_rows(old):
    """The old rows up to mission 600 stay; the campaign's missions follow."""
    rows = [r for r in old if int(r[1]) < 600]
    for r in rows:
        # The side missions of the rescue battles send at the victim the kinds that take an action (the
        # walkers on routes and the ceiling crawler); the others would ignore it.
        if int(r[1]) in SIDE_RESCUE_MISSIONS:
            r[11] = str(ATTACK_VICTIM) if int(r[4]) in TAKE_ACTIONS else "0"
    next_id = max(int(r[0]) for r in rows) + 1
    for mission in sorted(MISSIONS):
        for wave, spawns in enumerate(MISSIONS[mission], start=1):
            for i, (zombie, number, position, speed, action) in enumerate(spawns):
                alert = 1 if i == 0 or zombie in BOSSES else 0
                rows.append([fmt(x) for x in (next_id, mission, wave, alert, zombie, number, position, speed, 2, 6,
                                              1.5, action, 0, "", 0, 0)])
                next_id += 1
    return rows


def kinds_of(mission):
    seen = []
    for spawns in MISSIONS.get(mission, []):
        for zombie, *_ in spawns:
            if zombie not in seen:
                seen.append(zombie)
    return seen


def battle_rows(header, old):
    col = {name: i for i, name in enumerate(header)}
    by_id = {int(r[0]): r for r in old}

    def place(row, mission, position, boss=None):
        row[col["missionID"]] = str(mission)
        row[col["idPosition"]] = str(position)
        # Clear the map: a kill-count or timed goal would end the battle before its new kind or boss came.
        # A rescue battle keeps its goal: its waves come for the victim.
        if row[col["ChallengeId"]] != str(PROTECT_THE_VICTIM):
            row[col["ChallengeId"]] = str(CLEAR_THE_MAP)
        kinds = kinds_of(mission)
        bosses = [k for k in kinds if k in BOSSES]
        row[col["bossID"]] = str(bosses[0] if bosses else 0)
        if kinds:
            row[col["strSetZombie"]] = "|".join(str(k) for k in kinds)

    for battle, (mission, position) in REGION1.items():
        place(by_id[battle], mission, position)
    for row in old:
        if int(row[col["missionID"]]) in CRAWLER_MISSIONS and int(row[0]) not in REGION1:
            row[col["idPosition"]] = str(PRISON)
    template = by_id[50]
    for i, (battle, mission, position) in enumerate(REGION2):
        row = by_id.get(battle) or list(template)
        row[0] = str(battle)
        row[col["difficultInfo"]] = str(1 + i % 3)
        row[col["type"]] = "M"
        place(row, mission, position)
        by_id[battle] = row
    return [by_id[k] for k in sorted(by_id)]


def region_mission_rows(old):
    # The region's first battle keeps its row (and its requirement); the later ones follow it.
    rows = [r for r in old if not (r[1] == "2" and r[3] == "M" and r[4] != str(REGION2[0][0]))]
    next_id = max(int(r[0]) for r in rows) + 1
    for i, (battle, mission, position) in enumerate(REGION2):
        if i == 0:
            continue
        boss = any(k in BOSSES for k in kinds_of(mission))
        reward = "0:%d|20:%d" % (500 + 40 * i, 30 + 4 * i) + ("|1:2" if boss else "")
        rows.append([str(next_id), "2", str(i + 1), "M", str(battle), "5", "0", "none", "none", "none",
                     "none", "none", "none", reward, "3", ""])
        next_id += 1
    return sorted(rows, key=lambda r: (int(r[1]), int(r[0])))


def zombie_region_rows(header, old):
    """The region rows of the kinds the campaign brings in: the main row's, half as strong again."""
    _, main = read(CONFIG / "Zombie" / "ConfigZombie.txt")
    have = {r[0] for r in old}
    rows = list(old)
    scaled = {"totalHP", "headHP", "bodyHP", "lArmHP", "rArmHP", "lLegHP", "rLegHP", "damage", "armor"}
    for r in main:
        if r[0] in have:
            continue
        out = list(r)
        for i, name in enumerate(header):
            if name in scaled and out[i]:
                out[i] = str(int(round(float(out[i]) * 1.5)))
        rows.append(out)
    return rows


# The player's stand by scene: the Prison is the ward's plan, so its player stands where the ward's
# does, under the ceiling and facing the spawns (the town's views keep their scenes' own places).
PLAYER_STANDS = {4: ("0", "0", "0")}


def player_rows(old):
    rows = [r for r in old if int(r[1]) not in PLAYER_STANDS]
    next_id = max(int(r[0]) for r in rows) + 1
    for scene, (x, y, z) in sorted(PLAYER_STANDS.items()):
        rows.append([str(next_id), str(scene), "1", x, y, z, "-20", "25", "-60", "60", "0", "-90", "0", "90", "0"])
        next_id += 1
    return rows


# The world map's sniper point: its icon row (the table's own walk leaves type SN out; the map places
# it once the sniper missions open), its feature-point row at the sniper town's position, its name.
SNIPER_ICON = ["16", "Sniper", "SN", "IconSniper"]
SNIPER_POINT = ["61", "16", "20038", str(TOWN)]
SNIPER_NAME = "Sniper Missions"


def upsert(path, row):
    header, old = read(path)
    rows = [r for r in old if r[0] != row[0]] + [row]
    write(path, header, sorted(rows, key=lambda r: int(r[0])))


def sniper_point_rows():
    upsert(CONFIG / "Map" / "ConfigIconOnMapUI.txt", SNIPER_ICON)
    upsert(CONFIG / "Map" / "ConfigDefaultIcon.txt", SNIPER_POINT)
    path = CONFIG / "ConfigResourceString.txt"
    lines = path.read_text().rstrip("\n").split("\n")
    columns = len(lines[0].split("\t"))
    row = "\t".join([SNIPER_POINT[2]] + [SNIPER_NAME] * (columns - 1))
    lines = [l for l in lines if l.split("\t", 1)[0] != SNIPER_POINT[2]]
    # After the feature-point names (20030..20037), as the table keeps them.
    at = next((i + 1 for i, l in enumerate(lines) if l.split("\t", 1)[0] == "20037"), len(lines))
    lines.insert(at, row)
    path.write_text("\n".join(lines) + "\n")


# The sniper missions run one after another up to the last one, which replays once won (its win
# queues the questionnaire): a row for each, the two views of the town taking turns.
SNIPER_MISSIONS = 10
SNIPER_KINDS = [1, 2, 4]  # the town has no crawl route: no crawlers here


def sniper_battle_rows(header, old):
    col = {name: i for i, name in enumerate(header)}
    rows = [r for r in old if int(r[0]) <= 2]
    for row in rows:
        kinds = sorted({2 if int(k) == 3 else int(k) for k in row[col["strSetZombie"]].split("|")})
        row[col["strSetZombie"]] = "|".join(str(k) for k in kinds)
    for i in range(len(rows) + 1, SNIPER_MISSIONS + 1):
        row = list(rows[-1])
        row[col["battleInfoID"]] = str(i)
        row[col["difficultInfo"]] = str(min(3, 1 + i // 4))
        row[col["gamemoney"]] = str(500 + 150 * (i - 1))
        row[col["paymoney"]] = str(1 - i % 2)
        row[col["strSetZombie"]] = "|".join(str(k) for k in SNIPER_KINDS)
        row[col["missionID"]] = str(400 + i)
        rows.append(row)
    for i, row in enumerate(rows):
        row[col["idPosition"]] = str(TOWN if i % 2 == 0 else TOWN_CAM02)
    return rows


def sniper_wave_rows(old):
    rows = [r for r in old if int(r[1]) <= 402]
    for row in rows:
        row[4] = "2" if row[4] == "3" else row[4]  # the town's dogs stand in for its crawlers
    next_id = len(rows) + 1
    for i in range(3, SNIPER_MISSIONS + 1):
        for wave in range(1, 2 + (i + 1) // 2):
            kind = SNIPER_KINDS[(i + wave) % len(SNIPER_KINDS)]
            number = 2 + i // 3 + wave
            rows.append([str(next_id), str(400 + i), str(wave), "1" if wave == 1 else "0", str(kind), str(number),
                         str(wave % 3), fmt(round(1.0 + 0.05 * i, 2)), "2", str(6 + i // 3), "1.5", "0", "0", "",
                         "0", "0"])
            next_id += 1
    return rows


def main():
    sniper_point_rows()
    header, old = read(REGIONS / "ConfigMissionRegion_5.13.txt")
    write(REGIONS / "ConfigMissionRegion_5.13.txt", header, mission_rows(old))
    header, old = read(REGIONS / "ConfigBattleRegion_5.13.txt")
    write(REGIONS / "ConfigBattleRegion_5.13.txt", header, battle_rows(header, old))
    header, old = read(REGIONS / "configregionmission_5_11.txt")
    write(REGIONS / "configregionmission_5_11.txt", header, region_mission_rows(old))
    header, old = read(REGIONS / "ConfigZombieRegion.txt")
    write(REGIONS / "ConfigZombieRegion.txt", header, zombie_region_rows(header, old))

    header, old = read(CONFIG / "Map" / "ConfigPosition.txt")
    rows = [r for r in old if int(r[0]) not in {p[0] for p in NEW_POSITIONS}]
    rows += [[str(p), str(pos), kind, str(scene), str(text), pic, "MapGlow", "0", "12"]
             for p, pos, kind, scene, text, pic in NEW_POSITIONS]
    write(CONFIG / "Map" / "ConfigPosition.txt", header, sorted(rows, key=lambda r: int(r[0])))

    header, old = read(CONFIG / "Map" / "ConfigBattleSniper.txt")
    write(CONFIG / "Map" / "ConfigBattleSniper.txt", header, sniper_battle_rows(header, old))
    header, old = read(CONFIG / "Map" / "ConfigMissionSniper.txt")
    write(CONFIG / "Map" / "ConfigMissionSniper.txt", header, sniper_wave_rows(old))

    header, old = read(CONFIG / "Map" / "ConfigPlayerPosition.txt")
    write(CONFIG / "Map" / "ConfigPlayerPosition.txt", header, player_rows(old))

    path = CONFIG / "ZombieBehavior" / "ZombieBehavior.txt"
    header, old = read(path)
    rows = [r for r in old if r[0] != str(ATTACK_VICTIM)] + [[str(ATTACK_VICTIM), "3", "", "0", "0", ""]]
    write(path, header, sorted(rows, key=lambda r: int(r[0])))


if __name__ == "__main__":
    main()
