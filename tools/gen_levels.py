#!/usr/bin/env python3
"""Writes the 50 day settings ("Levels") of café 0 into assets/config/Game.json.

Everything else in Game.json is authored by hand; this tool rewrites only the
text of Restaurants[0].Levels, in the compact layout below, and leaves the rest
of the file as it stands. Run it after changing the curves:

    python3 tools/gen_levels.py

The curves. Level 0 is a new player's first day: customers come every 7.5 to
13 s, want one dish each and wait a full minute. Every level is a little harder
than the one before: a day lasts 60 s growing to 120 s; customers come more
often (2.6 to 4.8 s apart at level 49), order more (two dishes from level 4,
three from 18, four from 36; at least two from 20, three from 40) and wait less
(25 s at level 49), starting a little less patient. The pressure rises slowly at
first and faster later (PRESSURE), so the first ten days are for learning the
kitchen and the last ten ask for a quick hand and the upgrades. VIPs come from
level 10; the special visitors from the middle levels: the bum from 15, the cat
from 20, the bird from 22 and the spider from 25 (see npcs). The dessert stocks ("Rechargeables") grow from the desserts'
FoodAccessDays on.

Checked with the balance bot (`cafe --headless --bot --skill S`) one day per
level, four seeds each: a slow, error-prone player (skill 0.3) wins levels 0 to
5, an average one (0.6) most days to about 20, a quick one (1) nearly every day
to 40 with the starting kitchen and about half of the last ones.
"""
import json
import os
import sys

LEVEL_COUNT = 50
VIP_FROM = 10
BUM_FROM = 15
CAT_FROM = 20
BIRD_FROM = 22
SPIDER_FROM = 25
# The pressure of a day grows slowly at first and faster later.
PRESSURE = 1.6
GAME_JSON = os.path.join(os.path.dirname(__file__), "..", "assets", "config", "Game.json")
LINE_WIDTH = 100


def lerp(a, b, t):
    return a + (b - a) * t


def curve(a, b, i, first=0, last=LEVEL_COUNT - 1, ease=1.0, digits=2):
    """Value at level i on a curve from a (level `first`) to b (level `last`)."""
    t = min(max((i - first) / (last - first), 0.0), 1.0) ** ease
    return round(lerp(a, b, t), digits)


def whole(a, b, i, **kw):
    return int(round(curve(a, b, i, **kw)))


def order_max(i):
    """Most dishes an ordinary customer asks for (it orders each kind at most once, so the
    kinds the café offers by then cap it too)."""
    return 1 if i < 4 else 2 if i < 18 else 3 if i < 36 else 4


def order_min(i):
    """Fewest dishes an ordinary customer asks for."""
    return 1 if i < 20 else 2 if i < 40 else 3


def warm_up(i):
    """The first levels give a new player room to learn the kitchen: 1 at level 0 (the first
    ordinary day after the lesson, which itself has its one customer), fading to 0 by level 6."""
    return max(0.0, (6 - i) / 6)


def client(i):
    warm = warm_up(i)
    return {
        "CoinsPerFood": 10,
        "MinDeley": round(curve(7.5, 2.6, i, ease=PRESSURE, digits=1) * (1 + 0.25 * warm), 1),
        "MaxDeley": round(curve(13.0, 4.8, i, ease=PRESSURE, digits=1) * (1 + 0.25 * warm), 1),
        "MinOrderSize": order_min(i),
        "MaxOrderSize": order_max(i),
        "StartMoodMin": curve(1.0, 0.7, i, ease=PRESSURE),
        "StartMoodMax": curve(1.0, 0.9, i, ease=PRESSURE),
        "MinTips": [0, 0.05, 0.1, 0.2],
        "MaxTips": [0.05, 0.1, 0.2, 0.3],
        "FirstF": curve(0.15, 0.6, i),
        "SecondF": curve(0.0, 0.5, i),
        "HeroWaitTime": round(curve(60.0, 25.0, i, ease=PRESSURE, digits=1) * (1 + 0.35 * warm), 1),
        "PayWait": curve(15.0, 7.0, i, digits=1),
    }


def vip(i):
    hero = client(i)
    hero.update({
        "MaxOrderSize": min(order_max(i) + 1, 4),
        "MinTips": [0.1, 0.15, 0.25, 0.4],
        "MaxTips": [0.2, 0.3, 0.45, 0.6],
        "FirstF": round(min(hero["FirstF"] + 0.1, 1.0), 2),
        "HeroWaitTime": round(hero["HeroWaitTime"] * 0.85, 1),
    })
    return hero


def npcs(i):
    """The special visitors, from the middle levels on: the bum from BUM_FROM, the cat from
    CAT_FROM, the bird from BIRD_FROM and the spider from SPIDER_FROM. The bum, the bird and the
    spider make the customers lose patience faster while they are there (MoodChange below 1);
    the cat calms them (above 1) and stays twice as long when fed, but takes a customer's spot.
    The bum's and the cat's MinTime/MaxTime are not read (they come instead of a customer); the
    bird's is its hold-off, and since every second of its visit counts against MaxCount, its
    MaxCount allows about one visit per 8 to 10."""
    visitors = []
    if i >= BUM_FROM:
        visitors.append({
            "Type": "Bum",
            "MinTime": 0.0,
            "MaxTime": 0.0,
            "MaxCount": 1 if i < 35 else 2,
            "StartSpawnChanse": curve(0.1, 0.25, i, first=BUM_FROM),
            "EndSpawnChanse": curve(0.2, 0.4, i, first=BUM_FROM),
            "MoodChange": curve(0.7, 0.5, i, first=BUM_FROM),
            "StartLeftTime": 0,
            "EndLeftTime": 0,
        })
    if i >= CAT_FROM:
        visitors.append({
            "Type": "Cat",
            "MinTime": 0.0,
            "MaxTime": 0.0,
            "MaxCount": 1,
            "StartSpawnChanse": curve(0.1, 0.2, i, first=CAT_FROM),
            "EndSpawnChanse": curve(0.2, 0.3, i, first=CAT_FROM),
            "MoodChange": 1.15,
            "StartLeftTime": curve(8.0, 10.0, i, first=CAT_FROM, digits=1),
            "EndLeftTime": curve(12.0, 14.0, i, first=CAT_FROM, digits=1),
        })
    if i >= BIRD_FROM:
        visitors.append({
            "Type": "Bird",
            "MinTime": curve(25.0, 15.0, i, first=BIRD_FROM, digits=1),
            "MaxTime": curve(45.0, 30.0, i, first=BIRD_FROM, digits=1),
            "MaxCount": whole(9, 20, i, first=BIRD_FROM),
            "StartSpawnChanse": 0,
            "EndSpawnChanse": 0,
            "MoodChange": curve(0.75, 0.6, i, first=BIRD_FROM),
            "StartLeftTime": curve(6.0, 8.0, i, first=BIRD_FROM, digits=1),
            "EndLeftTime": curve(9.0, 12.0, i, first=BIRD_FROM, digits=1),
        })
    if i >= SPIDER_FROM:
        visitors.append({
            "Type": "Spider",
            "MinTime": 0.0,
            "MaxTime": 0.0,
            "MaxCount": whole(1, 3, i, first=SPIDER_FROM),
            "StartSpawnChanse": curve(0.08, 0.15, i, first=SPIDER_FROM),
            "EndSpawnChanse": curve(0.15, 0.25, i, first=SPIDER_FROM),
            "MoodChange": curve(0.75, 0.6, i, first=SPIDER_FROM),
            "StartLeftTime": curve(3.0, 2.5, i, first=SPIDER_FROM, digits=1),
            "EndLeftTime": curve(4.5, 3.5, i, first=SPIDER_FROM, digits=1),
        })
    return visitors


def rechargeables(i, access):
    # The limited dessert storages stand in the café from the start, greyed until their dessert
    # is unlocked (its FoodAccessDays entry), and every level configures both. A stock starts
    # small, refilling slowly and cheaply, on its dessert's first day and grows with the café
    # from then on (before that day the storage is greyed and the values are its first day's).
    cake, cup = access["Cheesecake"], access["Cupcake"]
    return [
        {"Type": "Cheesecake", "MaxCount": whole(6, 10, i, first=cake),
         "ReloadTime": curve(8.0, 5.0, i, first=cake, digits=1),
         "Cost": whole(5, 10, i, first=cake), "Price": whole(25, 35, i, first=cake)},
        {"Type": "Cupcake", "MaxCount": whole(5, 8, i, first=cup),
         "ReloadTime": curve(10.0, 6.0, i, first=cup, digits=1),
         "Cost": whole(8, 14, i, first=cup), "Price": whole(30, 45, i, first=cup)},
    ]


def vip_spawn(i):
    if i < VIP_FROM:
        return {"StartSpawnChanse": 0, "EndSpawnChanse": 0, "MaxCount": 0, "MoodChange": 1.0}
    return {
        "StartSpawnChanse": curve(0.03, 0.12, i, first=VIP_FROM),
        "EndSpawnChanse": curve(0.08, 0.2, i, first=VIP_FROM),
        "MaxCount": whole(1, 3, i, first=VIP_FROM),
        "MoodChange": 0.9,
    }


def level(i, access):
    return {
        "DayTime": int(round(curve(60, 120, i) / 5.0) * 5),
        "BinCost": 1 + i * 5 // LEVEL_COUNT,
        "Client": client(i),
        "Vip": vip(i),
        "NPCS": npcs(i),
        "Rechargeables": rechargeables(i, access),
        "VIPSpawn": vip_spawn(i),
    }


def dump(value, indent=0, prefix=""):
    """JSON with every object or list that fits on one line written on one line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if not isinstance(value, (dict, list)) or len(" " * indent + prefix + flat) <= LINE_WIDTH:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = []
        for key, item in value.items():
            head = json.dumps(key, ensure_ascii=False) + ": "
            items.append(pad + head + dump(item, indent + 2, head))
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(item, indent + 2) for item in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def value_end(text, start):
    """Index just past the JSON list or object that opens at text[start]."""
    depth, in_string, escaped = 0, False, False
    for i in range(start, len(text)):
        c = text[i]
        if in_string:
            if escaped:
                escaped = False
            elif c == "\\":
                escaped = True
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c in "[{":
            depth += 1
        elif c in "]}":
            depth -= 1
            if depth == 0:
                return i + 1
    raise ValueError("unterminated JSON value")


def levels_span(text, levels):
    """Where café 0's Levels list stands in the file's text (the first "Levels" key after
    "Restaurants"), checked against the parsed list."""
    key = '"Levels": '
    start = text.index(key, text.index('"Restaurants": ')) + len(key)
    end = value_end(text, start)
    if json.loads(text[start:end]) != levels:
        raise ValueError("the first Levels list in the file is not café 0's")
    return start, end


def main():
    with open(GAME_JSON, encoding="utf-8") as f:
        text = f.read()
    game = json.loads(text)
    cafe = game["Restaurants"][0]
    access = {entry["Food"]: entry["Day"] for entry in cafe["FoodAccessDays"]}
    start, end = levels_span(text, cafe["Levels"])
    indent = len(text[:start]) - len(text[:start].rsplit("\n", 1)[0]) - 1 - len('"Levels": ')
    levels = [level(i, access) for i in range(LEVEL_COUNT)]
    # Only the list is rewritten; the rest of the file keeps its text byte for byte.
    with open(GAME_JSON, "w", encoding="utf-8") as f:
        f.write(text[:start] + dump(levels, indent, '"Levels": ') + text[end:])
    return 0


if __name__ == "__main__":
    sys.exit(main())
