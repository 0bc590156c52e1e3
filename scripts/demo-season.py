#!/usr/bin/env python3
"""Writes the operations of the demo season ("Beispielsaison öffnen").

The program's own `apply` turns them into the table file kept beside them
(a test checks that it still does, byte for byte). Run this script again only
to change what the demo holds; it is deterministic (a fixed seed), so the same
script gives the same file. Then make the table file again:

    scripts/demo-season.py > src/resources/demo/beispielsaison-ops.json
    build/rasenchronist-cli apply --ops src/resources/demo/beispielsaison-ops.json \
        --out src/resources/demo/beispielsaison.tab --today 14.12.2026
"""
import json
import sys

TEAMS = [
    "FC Altstadt", "SV Bergheim", "TuS Mühlental", "VfB Seeufer", "Rot-Weiß Hafenstadt",
    "SC Waldau", "Eintracht Lindenhof", "Borussia Kirchberg", "SpVgg Auenwald", "FSV Brückendorf",
    "Union Sonnenfeld", "Viktoria Steinbach", "Alemannia Talheim", "Germania Wiesental",
    "Fortuna Burgdorf", "Sportfreunde Eichenau", "Blau-Weiß Felsental", "Kickers Moorbach",
]
FIRST = ["Jan", "Lukas", "Tim", "Felix", "Max", "Paul", "Jonas", "Leon", "Niklas", "Ben",
         "Moritz", "Tobias", "Kai", "Marco", "Sven", "Erik", "Timo", "David", "Florian", "Stefan"]
LAST = ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker",
        "Schulz", "Hoffmann", "Koch", "Richter", "Klein", "Wolf", "Schröder", "Neumann",
        "Schwarz", "Zimmermann", "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Werner",
        "Krause", "Lehmann", "Köhler", "Maier", "Herrmann", "Walter", "König", "Huber"]
# Positions of the sixteen squad players: goalkeeper, defence, midfield, attack.
POSITIONS = ["Torwart", "Libero", "Vorstopper", "linke Abwehr", "rechte Abwehr",
             "linkes Mittelfeld", "Mittelfeldzentrum", "rechtes Mittelfeld", "halblinkes Mittelfeld",
             "linker Sturm", "Sturmzentrum", "Torwart", "Abwehrzentrum", "halbrechtes Mittelfeld",
             "rechter Sturm", "halblinke Abwehr"]
PLAYED_DAYS = 17


class Random:
    """A small linear congruential generator, the same on every machine."""

    def __init__(self, seed):
        self.state = seed

    def below(self, bound):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % 2**64
        return (self.state >> 33) % bound


def round_robin(count):
    """Circle method: count - 1 days, then the return round with venues swapped."""
    ring = list(range(count))
    half = []
    for d in range(count - 1):
        day = []
        for i in range(count // 2):
            a, b = ring[i], ring[count - 1 - i]
            home_first = d % 2 == 0 if i == 0 else i % 2 == 1
            day.append((a, b) if home_first else (b, a))
        half.append(day)
        ring = [ring[0]] + [ring[-1]] + ring[1:-1]
    return half + [[(b, a) for a, b in day] for day in half]


def main():
    rnd = Random(20262027)
    ops = [{"op": "new_table", "name": "Beispielliga 2026/27", "teams": TEAMS}]

    squads = {}
    used = set()
    for team in TEAMS:
        players = []
        for k, position in enumerate(POSITIONS):
            while True:
                name = FIRST[rnd.below(len(FIRST))] + " " + LAST[rnd.below(len(LAST))]
                if name not in used:
                    used.add(name)
                    break
            players.append({"name": name, "position": position, "shirt": str(k + 1)})
        squads[team] = players
        ops.append({"op": "squad", "team": team, "rows": players})

    plan = round_robin(len(TEAMS))
    for d, day in enumerate(plan, start=1):
        pairings = []
        for home, guest in day:
            pairing = {"home": TEAMS[home], "guest": TEAMS[guest]}
            if d <= PLAYED_DAYS + 1:
                pairing["home_tip"] = rnd.below(4)
                pairing["guest_tip"] = rnd.below(3)
            pairings.append(pairing)
        ops.append({"op": "plan_day", "day": d, "pairings": pairings})

    for d in range(1, PLAYED_DAYS + 1):
        day = plan[d - 1]
        results = [[rnd.below(5), rnd.below(4)] for _ in day]
        ops.append({"op": "enter_results", "day": d, "results": results})
        spectators = []
        for (home, guest), (hg, gg) in zip(day, results):
            h, g = TEAMS[home], TEAMS[guest]
            ends = {}
            for side, team in (("home", h), ("guest", g)):
                squad = squads[team]
                keeper = 0 if rnd.below(5) else 11   # now and then the second goalkeeper
                field = [p for i, p in enumerate(squad) if i not in (0, 11)]
                start = [squad[keeper]] + [field[i] for i in sorted(_pick(rnd, len(field), 10))]
                bench = [p for p in squad if p not in start][:5]
                ends[side] = (start, bench)
            pair = {"day": d, "home": h, "guest": g}
            ops.append(dict(pair, op="lineup",
                            home_players=[_slot(p) for p in ends["home"][0]],
                            guest_players=[_slot(p) for p in ends["guest"][0]]))
            ops.append(dict(pair, op="substitutes",
                            home_players=[_slot(p) for p in ends["home"][1]],
                            guest_players=[_slot(p) for p in ends["guest"][1]]))
            subs = {}
            for side in ("home", "guest"):
                start, bench = ends[side]
                off = start[1 + rnd.below(10)]
                on = bench[rnd.below(len(bench))]
                subs[side] = [{"off": off["name"], "on": on["name"]}, {"off": "", "on": ""}]
            ops.append(dict(pair, op="substitutions", home_substitutions=subs["home"],
                            guest_substitutions=subs["guest"]))
            cautions = {}
            for side in ("home", "guest"):
                codes = [0] * 13
                for _ in range(rnd.below(4)):
                    codes[rnd.below(11)] = 1
                if rnd.below(12) == 0:
                    codes[rnd.below(11)] = 2
                cautions[side] = codes
            ops.append(dict(pair, op="cautions", home_cautions=cautions["home"],
                            guest_cautions=cautions["guest"]))
            goals = []
            sides = ["home"] * hg + ["guest"] * gg
            order = [sides[i] for i in _shuffled(rnd, len(sides))]
            minutes = sorted(1 + rnd.below(90) for _ in order)
            score = {"home": 0, "guest": 0}
            for side, minute in zip(order, minutes):
                score[side] += 1
                start = ends[side][0]
                scorer = start[1 + rnd.below(10)]["name"]
                row = {"home_score": str(score["home"]), "guest_score": str(score["guest"]),
                       "home_scorer": scorer if side == "home" else "",
                       "guest_scorer": scorer if side == "guest" else "", "minute": str(minute)}
                goals.append(row)
            ops.append(dict(pair, op="goals", source="lineup", goals=goals))
            spectators.append(8000 + 500 * rnd.below(60))
        ops.append({"op": "spectators", "day": d, "spectators": spectators})

    json.dump(ops, sys.stdout, ensure_ascii=False, separators=(",", ":"))
    sys.stdout.write("\n")


def _slot(player):
    return {"name": player["name"], "shirt": player["shirt"]}


def _pick(rnd, count, k):
    return _shuffled(rnd, count)[:k]


def _shuffled(rnd, count):
    order = list(range(count))
    for i in range(count - 1, 0, -1):
        j = rnd.below(i + 1)
        order[i], order[j] = order[j], order[i]
    return order


if __name__ == "__main__":
    main()
