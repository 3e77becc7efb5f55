#!/usr/bin/env python3
"""Writes the scenery of each visual variant: assets/Resources/Templates/Visuals/Backgrounds/<Variant>.json.

A level asset instantiates its variant's scenery (a background extension) next to the level and
sets the variant's sky and fog. Each variant lays its own sand strips along the road, cut by the
water channel the raft sails in and out by; nothing stands in the raft's way. The scenery stands
still beside the road, where the world does not scroll: at the top of the screen the camera sees
up to about 50 units ahead and 16 to the sides, so everything stands within that. Pseudo-random placement is seeded, so the output is the
same on every run. Run from the checkout root.
"""
import json
import pathlib
import random

from make_tank_level import RAFT_END_Z, RAFT_HALF, RAFT_LANDING_X, RAFT_START_X, RAFT_Z, ROAD_HALF_WIDTH

ROOT = pathlib.Path("assets/Resources/Templates/Visuals/Backgrounds")

SAND_WIDTH = 6
SAND_OUTER_X = ROAD_HALF_WIDTH + SAND_WIDTH
SAND_NEAR, SAND_FAR = -6, 42
CLEARANCE = 0.3


def raft_way():
    """The raft's centre along its way in and out, on both sides, every quarter unit."""
    points = []
    for sx in (-1, 1):
        for (ax, az), (bx, bz) in (((RAFT_START_X, RAFT_Z), (RAFT_LANDING_X, RAFT_Z)),
                                   ((RAFT_LANDING_X, RAFT_Z), (RAFT_START_X, RAFT_END_Z))):
            steps = int(max(abs(bx - ax), abs(bz - az)) * 4)
            points += [(sx * (ax + (bx - ax) * i / steps), az + (bz - az) * i / steps) for i in range(steps + 1)]
    return points


RAFT_WAY = raft_way()


def in_raft_way(x, z, half_x, half_z):
    """Whether a footprint centred at (x, z) with these half sizes meets the raft on its way."""
    return any(abs(x - px) < RAFT_HALF[0] + half_x + CLEARANCE and abs(z - pz) < RAFT_HALF[1] + half_z + CLEARANCE
               for px, pz in RAFT_WAY)


def out_of_raft_way(x, z, half_x, half_z):
    """z moved away from the raft's way (towards the camera if it stood nearer than the way in)
    until the footprint is clear of it."""
    step = 0.25 if z >= RAFT_Z else -0.25
    while in_raft_way(x, z, half_x, half_z):
        z += step
    return round(z, 2)


# The channel through the sand: from just nearer than the way in to beyond the last point where
# the raft on its way out still lies over the sand.
CHANNEL_NEAR = RAFT_Z - RAFT_HALF[1] - CLEARANCE
CHANNEL_FAR = max(pz for px, pz in RAFT_WAY if abs(px) - RAFT_HALF[0] < SAND_OUTER_X) + RAFT_HALF[1] + CLEARANCE


def mesh(name, primitive, position, scale, colour, euler=None, emission=None, unlit=False, shadows=True):
    transform = {"position": [round(v, 2) for v in position], "scale": [round(v, 2) for v in scale]}
    if euler:
        transform["euler"] = [round(v, 1) for v in euler]
    m = {"$type": "Engine.Material", "color": [*colour, 1]}
    if emission:
        m["emission"] = [*emission, 1]
    if unlit:
        m["shader"] = "Unlit"
    renderer = {"$type": "Engine.MeshRenderer", "materials": [m]}
    if not shadows:
        renderer["castShadows"] = False
    return {"name": name, "transform": transform,
            "components": [{"$type": "Engine.MeshFilter", "primitive": primitive}, renderer]}


def group(name, children, position=(0, 0, 0)):
    return {"name": name, "transform": {"position": list(position)}, "children": children}


def shore(sand, wet_sand, water):
    """The sand strips on both sides of the road, cut by the raft's water channel, with darker
    wet banks along the channel."""
    x = ROAD_HALF_WIDTH + SAND_WIDTH / 2
    near, far = CHANNEL_NEAR, CHANNEL_FAR
    parts = [mesh("Channel", "Plane", (0, -0.3, (near + far) / 2), (SAND_OUTER_X / 5, 1, (far - near) / 10), water,
                  shadows=False)]
    for side, sx in (("Left", -1), ("Right", 1)):
        parts += [
            mesh(f"Sand {side} Near", "Cube", (sx * x, -0.08, (SAND_NEAR + near) / 2),
                 (SAND_WIDTH, 0.1, near - SAND_NEAR), sand, shadows=False),
            mesh(f"Sand {side} Far", "Cube", (sx * x, -0.08, (far + SAND_FAR) / 2),
                 (SAND_WIDTH, 0.1, SAND_FAR - far), sand, shadows=False),
            mesh(f"Bank {side} Near", "Cube", (sx * x, -0.075, near - 0.2), (SAND_WIDTH, 0.1, 0.4), wet_sand,
                 shadows=False),
            mesh(f"Bank {side} Far", "Cube", (sx * x, -0.075, far + 0.2), (SAND_WIDTH, 0.1, 0.4), wet_sand,
                 shadows=False)]
    return parts


def both_sides(rng, count, x_range, z_range):
    """Spots beside the sand, alternating left and right."""
    spots = []
    for i in range(count):
        side = -1 if i % 2 == 0 else 1
        spots.append((side * rng.uniform(*x_range), rng.uniform(*z_range)))
    return spots


def palm(name, x, z, rng):
    lean = rng.uniform(-12, 12)
    height = rng.uniform(2.2, 3.2)
    leaves = [mesh(f"Leaf {i + 1}", "Capsule", (0, height + 0.1, 0), (0.35, 0.9, 0.12), (0.2, 0.55, 0.22),
                   euler=(70, i * 72 + rng.uniform(0, 20), 0), shadows=False) for i in range(5)]
    return {"name": name, "transform": {"position": [round(x, 2), 0, round(z, 2)], "euler": [0, 0, round(lean, 1)]},
            "children": [mesh("Trunk", "Cylinder", (0, height / 2, 0), (0.22, height / 2, 0.22), (0.5, 0.36, 0.2)),
                         mesh("Coconuts", "Sphere", (0, height - 0.1, 0), (0.35, 0.3, 0.35), (0.35, 0.25, 0.12)),
                         *leaves]}


def rock(name, x, z, rng, colour, size=(0.8, 2.0)):
    s = rng.uniform(*size)
    z = out_of_raft_way(x, z, s * 0.8, s * 0.8)
    return mesh(name, "Sphere", (x, 0.1, z), (s * rng.uniform(1.0, 1.6), s * 0.7, s), colour,
                euler=(0, rng.uniform(0, 180), 0))


def coast():
    """A sunny coast: blue sea beyond the sand, palms, rocks, a lighthouse and green islets."""
    rng = random.Random(7)
    parts = [mesh("Sea", "Plane", (0, -0.35, 20), (12, 1, 12), (0.18, 0.5, 0.78), shadows=False),
             *shore((0.86, 0.8, 0.6), (0.7, 0.62, 0.45), (0.22, 0.58, 0.82))]
    for i, (x, z) in enumerate(both_sides(rng, 8, (9.2, 10.0), (-2, 40))):
        parts.append(palm(f"Palm {i + 1}", x, out_of_raft_way(x, z, 1.0, 1.0), rng))
    for i, (x, z) in enumerate(both_sides(rng, 10, (11.5, 16), (4, 46))):
        parts.append(rock(f"Rock {i + 1}", x, z, rng, (0.5, 0.48, 0.45)))
    for i, (x, z, s) in enumerate(((-15, 40, 5), (14, 44, 6), (-6, 50, 4))):
        parts.append(group(f"Islet {i + 1}", [
            mesh("Sand", "Sphere", (0, -0.3, 0), (s * 1.4, 1.0, s), (0.86, 0.8, 0.6), shadows=False),
            mesh("Hill", "Sphere", (0, 0.2, 0), (s, s * 0.45, s * 0.8), (0.3, 0.58, 0.3))], (x, 0, z)))
    parts.append(group("Lighthouse", [
        mesh("Tower", "Cylinder", (0, 2.5, 0), (1.1, 2.5, 1.1), (0.95, 0.95, 0.92)),
        mesh("Stripe", "Cylinder", (0, 3.0, 0), (1.12, 0.4, 1.12), (0.85, 0.15, 0.15)),
        mesh("Lamp", "Sphere", (0, 5.4, 0), (0.8, 0.8, 0.8), (1.0, 0.95, 0.6), emission=(1.0, 0.9, 0.4)),
        mesh("Roof", "Cylinder", (0, 6.0, 0), (1.0, 0.3, 1.0), (0.85, 0.15, 0.15))], (15.5, 0, 30)))
    for i, (x, z) in enumerate(((-12.5, 14), (12.8, 10), (-13.5, 32))):
        parts.append(group(f"Buoy {i + 1}", [
            mesh("Float", "Sphere", (0, 0, 0), (0.6, 0.6, 0.6), (0.95, 0.45, 0.1)),
            mesh("Pole", "Cylinder", (0, 0.5, 0), (0.08, 0.3, 0.08), (0.9, 0.9, 0.9))], (x, -0.2, z)))
    return {"$type": "Engine.Template", "root": {"name": "Coast Scenery", "children": parts}}


def dusk():
    """A coast at dusk: dark violet water, black rocks, glowing lamp posts along the sand and
    warm-lit huts; the pink haze of the fog eats the far road."""
    rng = random.Random(11)
    parts = [mesh("Sea", "Plane", (0, -0.35, 20), (12, 1, 12), (0.2, 0.16, 0.34), shadows=False),
             *shore((0.5, 0.4, 0.44), (0.36, 0.28, 0.34), (0.27, 0.2, 0.42))]
    for i, (x, z) in enumerate(both_sides(rng, 12, (11.5, 16), (2, 46))):
        parts.append(rock(f"Rock {i + 1}", x, z, rng, (0.16, 0.13, 0.2), size=(1.0, 2.6)))
    for i in range(8):
        side = -1 if i % 2 == 0 else 1
        z = out_of_raft_way(side * 9.6, -2 + (i // 2) * 12, 0.8, 0.2)
        parts.append(group(f"Lamp Post {i + 1}", [
            mesh("Post", "Cylinder", (0, 1.4, 0), (0.12, 1.4, 0.12), (0.15, 0.15, 0.17)),
            mesh("Arm", "Cube", (-side * 0.3, 2.75, 0), (0.7, 0.08, 0.08), (0.15, 0.15, 0.17)),
            mesh("Lamp", "Sphere", (-side * 0.6, 2.6, 0), (0.38, 0.38, 0.38), (1.0, 0.8, 0.45),
                 emission=(1.0, 0.75, 0.35), unlit=True, shadows=False)], (side * 9.6, 0, z)))
    for i, (x, z) in enumerate(((-13.5, 14), (13.5, 36))):
        z = out_of_raft_way(x, z, 1.5, 1.3)
        parts.append(group(f"Hut {i + 1}", [
            mesh("Walls", "Cube", (0, 1.0, 0), (2.6, 2.0, 2.2), (0.35, 0.25, 0.2)),
            mesh("Roof", "Cube", (0, 2.3, 0), (3.0, 0.5, 2.6), (0.2, 0.12, 0.1), euler=(0, 0, 0)),
            mesh("Window", "Cube", (0, 1.1, -1.11), (0.8, 0.6, 0.02), (1.0, 0.75, 0.35), emission=(1.0, 0.7, 0.3),
                 unlit=True, shadows=False)], (x, 0, z)))
    for i, (x, z, s) in enumerate(((-15, 44, 7), (15, 46, 8), (0, 56, 9))):
        parts.append(mesh(f"Ridge {i + 1}", "Sphere", (x, -0.5, z), (s * 1.8, s * 0.7, s), (0.28, 0.18, 0.3),
                          shadows=False))
    return {"$type": "Engine.Template", "root": {"name": "Dusk Scenery", "children": parts}}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")
    print(f"wrote {path}")


if __name__ == "__main__":
    write(ROOT / "Coast.json", coast())
    write(ROOT / "Dusk.json", dusk())
