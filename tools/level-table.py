#!/usr/bin/env python3
"""level-table.py [CONTENT_DIR]: one row per level index 0..9, read from the level files
(content/prefabs/levels/LevelN.json): the place, the rail's length and stops, the opponents by
kind and the set pieces it uses. Seconds of play come from tools/difficulty-curve.sh."""

import json
import math
import sys
from pathlib import Path

# Opponent columns: heading and the prefabs that count as one of them.
KINDS = [
    ("soldiers", {"LevelSoldier", "Soldier"}),
    ("shooters", {"Shooter"}),
    ("droids", {"DroppedDroid", "Droid"}),
    ("flyers", {"DamHoverShooter", "CirclingFlyer"}),
    ("hostages", {"Hostage"}),
    ("shields", {"ShieldWall"}),
    ("crates", {"Crate"}),
    ("barrels", {"ExplosiveBarrel"}),
    ("boss", {"BossSetPiece", "BossChaseSetPiece"}),
]

# Set pieces placed as prefabs, by the level file's own name for them.
PLACED_PIECES = {
    "HelicopterDrop": "helicopter drop",
    "BossSetPiece": "boss throw",
    "BossChaseSetPiece": "boss chase and throw",
}

# What a component placed anywhere in the level (its prefabs expanded) says about its set pieces.
SET_PIECES = {
    "CutSceneController": "intro cut scene",
    "EnvPatchHandler": "triggered patch",
    "PlayableDirector": "timeline",
    "DestroyObj": "falling wreck",
    "FireRateReward": "fire-rate target",
    "GlassBreak": "breakable glass",
    "MizzileHitEffect": "missile",
    "Bomb": "bomb",
    "WaterOffSet": "scrolling water",
    "Jhoom": "swaying props",
    "MoveForward": "movers",
    "FlyingShooter": "flying shooter",
}


class Content:
    def __init__(self, root):
        self.prefabs = Path(root) / "prefabs"
        self.cache = {}

    def prefab(self, name):
        if name not in self.cache:
            with open(self.prefabs / (name + ".json")) as file:
                self.cache[name] = json.load(file)
        return self.cache[name]

    def component_types(self, entry, seen=()):
        """Every component type in ENTRY and below, prefabs expanded."""
        types = [c.get("type") for c in entry.get("components", [])]
        types += list(entry.get("set", {}).keys())
        name = entry.get("prefab")
        if name and name not in seen:
            types += self.component_types(self.prefab(name), seen + (name,))
        for child in entry.get("children", []):
            types += self.component_types(child, seen)
        return types


def placed_prefabs(entry):
    """The prefab names placed in ENTRY and below it, as the level file writes them; a shooter
    the level gives a FlyingShooter of its own counts as a flyer."""
    names = []
    if "prefab" in entry:
        own = {c.get("type") for c in entry.get("components", [])}
        names.append("DamHoverShooter" if "FlyingShooter" in own else entry["prefab"])
    for child in entry.get("children", []):
        names += placed_prefabs(child)
    return names


def rail(level):
    points = next(c for c in level["children"] if c.get("name") == "Rail")["children"]
    length = 0.0
    for a, b in zip(points, points[1:]):
        length += math.dist(a["position"], b["position"])
    stops = sum(1 for p in points for c in p.get("components", []) if c["type"] == "WayPointStopper")
    return length, stops


def row(content, index):
    level = content.prefab(f"levels/Level{index + 1}")
    children = level["children"]
    place = next(c["prefab"].split("/")[-1] for c in children if c.get("name") == "Place")
    length, stops = rail(level)
    placed = placed_prefabs(level)
    counts = [sum(1 for p in placed if p in prefabs) for _, prefabs in KINDS]
    types = set(content.component_types({"children": [c for c in children if c.get("name") != "Place"]}))
    place_types = set(content.component_types(next(c for c in children if c.get("name") == "Place")))
    pieces = [label for prefab, label in PLACED_PIECES.items() if prefab in placed]
    pieces += [label for component, label in SET_PIECES.items() if component in types]
    pieces += [label + " (place)" for component, label in SET_PIECES.items()
               if component in place_types and component not in types]
    return [str(index), place, f"{length:.0f}", str(stops)] + [str(c) for c in counts], ", ".join(pieces)


def main():
    content = Content(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content")
    head = ["index", "place", "rail m", "stops"] + [heading for heading, _ in KINDS]
    rows = [row(content, index) for index in range(10)]
    widths = [max(len(h), *(len(r[0][i]) for r in rows)) for i, h in enumerate(head)]
    print("  ".join(h.rjust(w) for h, w in zip(head, widths)) + "  set pieces")
    for cells, pieces in rows:
        print("  ".join(c.rjust(w) for c, w in zip(cells, widths)) + "  " + pieces)


if __name__ == "__main__":
    main()
