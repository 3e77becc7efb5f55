#!/usr/bin/env python3
"""Dresses the enemy templates in assets/Resources/Templates/Enemies/ with a look of their own.

Each enemy is a capsule body on its ragdoll's hips; the wave paints the body. This tool puts a
"Look" object under the hips (so the parts fall with the ragdoll) holding primitives without
colliders: a soldier's helmet, eyes, backpack and rifle, a brute's horns, shoulder pads and club,
a boss's crown, cape and glowing eyes. It replaces the "Look" it wrote before and leaves every
other object and component of the template as it is. Enemies face their local +z.
Run from the checkout root.
"""
import json
import pathlib

ENEMIES = pathlib.Path("assets/Resources/Templates/Enemies")

BLACK = (0.08, 0.08, 0.09)
WHITE = (0.95, 0.95, 0.92)
OLIVE = (0.3, 0.38, 0.22)
LEATHER = (0.35, 0.22, 0.12)
STEEL = (0.5, 0.52, 0.55)
BONE = (0.92, 0.88, 0.75)
GOLD = (0.98, 0.78, 0.22)
PURPLE = (0.3, 0.1, 0.35)


def mesh(name, primitive, position, scale, colour, euler=None, emission=None):
    transform = {"position": [round(v, 3) for v in position], "scale": [round(v, 3) for v in scale]}
    if euler:
        transform["euler"] = list(euler)
    m = {"$type": "Engine.Material", "color": [*colour, 1]}
    if emission:
        m["emission"] = [*emission, 1]
    return {"name": name, "transform": transform,
            "components": [{"$type": "Engine.MeshFilter", "primitive": primitive},
                           {"$type": "Engine.MeshRenderer", "materials": [m]}]}


def eyes(k, y, colour=WHITE, pupils=True, emission=None):
    parts = []
    for side, x in (("Left", -0.12), ("Right", 0.12)):
        parts.append(mesh(f"{side} Eye", "Sphere", (x * k, y * k, 0.33 * k), (0.14 * k, 0.14 * k, 0.08 * k), colour,
                          emission=emission))
        if pupils:
            parts.append(mesh(f"{side} Pupil", "Sphere", (x * k, y * k, 0.37 * k), (0.07 * k, 0.07 * k, 0.04 * k),
                              BLACK))
    return parts


def boots(k):
    return [mesh(f"{side} Boot", "Cube", (x * k, -0.86 * k, 0.05 * k), (0.22 * k, 0.14 * k, 0.32 * k), BLACK)
            for side, x in (("Left", -0.15), ("Right", 0.15))]


def soldier(k=1.0):
    return [
        mesh("Helmet", "Sphere", (0, 0.72 * k, 0), (0.78 * k, 0.42 * k, 0.78 * k), OLIVE),
        mesh("Brim", "Cylinder", (0, 0.64 * k, 0.03 * k), (0.84 * k, 0.02 * k, 0.84 * k), OLIVE),
        *eyes(k, 0.45),
        mesh("Belt", "Cylinder", (0, -0.12 * k, 0), (0.74 * k, 0.05 * k, 0.74 * k), LEATHER),
        mesh("Backpack", "Cube", (0, 0.1 * k, -0.36 * k), (0.46 * k, 0.52 * k, 0.22 * k), OLIVE),
        mesh("Rifle", "Cube", (0.4 * k, 0.02 * k, 0.18 * k), (0.08 * k, 0.1 * k, 0.8 * k), BLACK, euler=(-15, 0, 0)),
        mesh("Rifle Stock", "Cube", (0.4 * k, -0.06 * k, -0.16 * k), (0.1 * k, 0.16 * k, 0.2 * k), LEATHER),
        *boots(k),
    ]


def brute(k=1.3):
    parts = [
        mesh("Helmet", "Sphere", (0, 0.72 * k, 0), (0.74 * k, 0.36 * k, 0.74 * k), STEEL),
        mesh("Left Horn", "Capsule", (-0.3 * k, 0.9 * k, 0), (0.1 * k, 0.22 * k, 0.1 * k), BONE, euler=(0, 0, 35)),
        mesh("Right Horn", "Capsule", (0.3 * k, 0.9 * k, 0), (0.1 * k, 0.22 * k, 0.1 * k), BONE, euler=(0, 0, -35)),
        *eyes(k, 0.45, colour=(1.0, 0.3, 0.15), pupils=False, emission=(0.7, 0.15, 0.05)),
        mesh("Left Shoulder", "Sphere", (-0.38 * k, 0.32 * k, 0), (0.34 * k, 0.26 * k, 0.34 * k), STEEL),
        mesh("Right Shoulder", "Sphere", (0.38 * k, 0.32 * k, 0), (0.34 * k, 0.26 * k, 0.34 * k), STEEL),
        mesh("Belt", "Cylinder", (0, -0.12 * k, 0), (0.76 * k, 0.06 * k, 0.76 * k), LEATHER),
        mesh("Club", "Cylinder", (0.46 * k, 0.1 * k, 0.2 * k), (0.1 * k, 0.4 * k, 0.1 * k), LEATHER, euler=(35, 0, 0)),
        mesh("Club Head", "Sphere", (0.46 * k, 0.42 * k, 0.42 * k), (0.26 * k, 0.26 * k, 0.26 * k), STEEL),
        *boots(k),
    ]
    return parts


def crown(k):
    """A gold crown with five spikes and a green gem in front, on top of the head."""
    return [
        mesh("Crown", "Cylinder", (0, 0.78 * k, 0), (0.52 * k, 0.09 * k, 0.52 * k), GOLD, emission=(0.3, 0.22, 0.05)),
        *[mesh(f"Crown Spike {i + 1}", "Cube", (x * k, 0.93 * k, z * k), (0.08 * k, 0.14 * k, 0.08 * k), GOLD,
               euler=(0, 45, 0), emission=(0.3, 0.22, 0.05))
          for i, (x, z) in enumerate(((0, 0.22), (0.21, 0.07), (0.13, -0.18), (-0.13, -0.18), (-0.21, 0.07)))],
        mesh("Crown Gem", "Sphere", (0, 0.8 * k, 0.26 * k), (0.1 * k, 0.1 * k, 0.05 * k), (0.2, 0.9, 0.4),
             emission=(0.1, 0.6, 0.25)),
    ]


def glowing_eyes(k):
    return eyes(k, 0.45, colour=(1.0, 0.85, 0.2), pupils=False, emission=(0.9, 0.7, 0.1))


def cape(k):
    return [mesh("Cape", "Cube", (0, 0.02 * k, -0.36 * k), (0.7 * k, 1.3 * k, 0.06 * k), PURPLE, euler=(-8, 0, 0))]


def collar(k):
    return [mesh("Collar", "Cylinder", (0, 0.34 * k, 0), (0.8 * k, 0.05 * k, 0.8 * k), PURPLE)]


def royal_belt(k):
    return [
        mesh("Belt", "Cylinder", (0, -0.12 * k, 0), (0.76 * k, 0.06 * k, 0.76 * k), BLACK),
        mesh("Buckle", "Cube", (0, -0.12 * k, 0.37 * k), (0.2 * k, 0.14 * k, 0.04 * k), GOLD),
    ]


# The boss's pieces in the order the look lists them; the level's boss model wears them too,
# each fitted to its own body (tools/make_tank_level.py).
BOSS_PIECES = (crown, glowing_eyes, cape, collar, royal_belt, boots)


def boss(k=1.3):
    return [part for piece in BOSS_PIECES for part in piece(k)]


LOOKS = {"Soldier": soldier, "Brute": brute, "Boss": boss}


def find(obj, name):
    if obj.get("name") == name:
        return obj
    for child in obj.get("children", []):
        found = find(child, name)
        if found:
            return found
    return None


def main():
    for name, look in LOOKS.items():
        path = ENEMIES / f"{name}.json"
        data = json.loads(path.read_text())
        hips = find(data["root"], "Hips")
        children = [c for c in hips.get("children", []) if c.get("name") != "Look"]
        children.append({"name": "Look", "children": look()})
        hips["children"] = children
        path.write_text(json.dumps(data, indent=1) + "\n")
        print(f"wrote {path}")


if __name__ == "__main__":
    main()
