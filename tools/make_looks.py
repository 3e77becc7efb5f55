#!/usr/bin/env python3
"""Writes the looks of towers, their projectiles and the projectiles' effects:

- assets/Resources/Templates/Visuals/Towers/Level<n>.json: one tower per level, built from
  primitives. A level-n tower stands on a base with n gold rank studs on its front, and each level
  is taller and heavier than the one before. The renderers listed in the TowerVisual take the
  level's colour from TowersConfig (slot 0 of each).
- assets/Resources/Templates/Visuals/Bullets/Level<n>.json: the projectile of each level, with a
  muzzle flash when it leaves the barrel and sparks (or, for the rocket, an explosion) on a hit.
- assets/Resources/Templates/Visuals/Effects/*.json: those flashes, sparks and explosions; each
  is finished after its time and goes back to the world's effect pool (its flash balls hide sooner).

Towers face +z, where the enemies come from; the tower's shoot point is at (0, 1.2, 0.5).
Run from the checkout root.
"""
import json
import pathlib

ROOT = pathlib.Path("assets/Resources/Templates/Visuals")

STEEL_DARK = (0.26, 0.28, 0.31)
STEEL = (0.46, 0.49, 0.52)
STEEL_LIGHT = (0.66, 0.68, 0.7)
GOLD = (0.98, 0.78, 0.22)
BLACK = (0.08, 0.08, 0.09)

# The colours of TowersConfig, used for the projectiles and their effects.
LEVEL_COLOURS = [(0.9, 0.85, 0.3), (0.95, 0.55, 0.15), (0.25, 0.8, 0.95),
                 (0.9, 0.25, 0.85), (0.5, 0.35, 0.95), (0.9, 0.2, 0.15)]


def material(colour, alpha=1.0, emission=None, unlit=False, transparent=False):
    m = {"$type": "Engine.Material", "color": [*colour, alpha]}
    if emission is not None:
        m["emission"] = [*emission, 1]
    if unlit:
        m["shader"] = "Unlit"
    if transparent:
        m["blendMode"] = "Transparent"
    return m


def glow(colour, strength=0.6):
    return tuple(round(c * strength, 3) for c in colour)


def mesh(name, primitive, position, scale, colour, euler=None, rid=None, emission=None, shadows=True):
    transform = {"position": list(position), "scale": list(scale)}
    if euler:
        transform["euler"] = list(euler)
    renderer = {"$type": "Engine.MeshRenderer", "materials": [material(colour, emission=emission)]}
    if rid is not None:
        renderer["$id"] = rid
    if not shadows:
        renderer["castShadows"] = False
    return {"name": name, "transform": transform,
            "components": [{"$type": "Engine.MeshFilter", "primitive": primitive}, renderer]}


def ref(i):
    return {"$ref": i}


class Tower:
    """Collects the parts of one tower look and the ids of its tinted renderers."""

    def __init__(self, level):
        self.level = level
        self.parts = []
        self.tinted = []

    def add(self, name, primitive, position, scale, colour=STEEL, euler=None, tint=False, emission=None):
        rid = None
        if tint:
            rid = 10 + len(self.tinted)
            self.tinted.append(rid)
        self.parts.append(mesh(name, primitive, position, scale, colour, euler, rid, emission))

    def barrel(self, name, x, y, length, width, z=0.25, tint=False):
        """A barrel along +z starting at z."""
        self.add(name, "Cylinder", (x, y, z + length / 2), (width, length / 2, width), euler=(90, 0, 0),
                 tint=tint, colour=STEEL_DARK)

    def base(self, width, height, colour=STEEL):
        self.add("Base", "Cylinder", (0, height / 2, 0), (width, height / 2, width), colour)
        self.add("Base Rim", "Cylinder", (0, height + 0.015, 0), (width * 0.92, 0.015, width * 0.92), STEEL_DARK)

    def studs(self, y, radius):
        """The rank: one gold stud per level on the front (-z) of the base, in rows of three."""
        for i in range(self.level):
            row, column = divmod(i, 3)
            count = min(3, self.level - 3 * row)
            x = (column - (count - 1) / 2) * 0.16
            self.add(f"Rank {i + 1}", "Cube", (x, y + 0.13 * row, -radius), (0.1, 0.08, 0.06), GOLD,
                     emission=glow(GOLD, 0.2))

    def template(self):
        root = {"name": f"Tower Look {self.level}",
                "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.TowerVisual",
                                "_renderers": [ref(i) for i in self.tinted]}],
                "children": self.parts}
        return {"$type": "Engine.Template", "root": root}


def tower_1():
    """A light gun post: a small dome and one short barrel."""
    t = Tower(1)
    t.base(0.8, 0.3)
    t.studs(0.15, 0.4)
    t.add("Turret", "Sphere", (0, 0.55, 0), (0.5, 0.42, 0.5), tint=True)
    t.barrel("Barrel 1", 0, 0.6, 0.45, 0.1, z=0.15)
    return t


def tower_2():
    """A twin gun: a box turret with two barrels."""
    t = Tower(2)
    t.base(0.86, 0.34)
    t.studs(0.17, 0.43)
    t.add("Neck", "Cylinder", (0, 0.45, 0), (0.34, 0.08, 0.34), STEEL_DARK)
    t.add("Turret", "Cube", (0, 0.68, 0), (0.58, 0.34, 0.56), tint=True)
    t.add("Hatch", "Cylinder", (0, 0.86, -0.08), (0.22, 0.02, 0.22), STEEL_DARK)
    for i, x in enumerate((-0.13, 0.13)):
        t.barrel(f"Barrel {i + 1}", x, 0.7, 0.55, 0.09)
    return t


def tower_3():
    """A piercing cannon: a raised turret and one long barrel with a muzzle brake and a scope."""
    t = Tower(3)
    t.base(0.92, 0.38)
    t.studs(0.19, 0.46)
    t.add("Column", "Cylinder", (0, 0.55, 0), (0.42, 0.16, 0.42), STEEL_DARK)
    t.add("Turret", "Capsule", (0, 0.88, 0), (0.5, 0.36, 0.5), euler=(90, 0, 0), tint=True)
    t.barrel("Barrel 1", 0, 0.92, 0.75, 0.11, z=0.2)
    t.add("Muzzle Brake", "Cube", (0, 0.92, 0.95), (0.2, 0.14, 0.14), tint=True)
    t.add("Scope", "Cylinder", (0.22, 1.12, 0.05), (0.08, 0.16, 0.08), STEEL_DARK, euler=(90, 0, 0))
    t.add("Scope Lens", "Sphere", (0.22, 1.12, 0.22), (0.07, 0.07, 0.03), (0.4, 0.9, 1.0),
          emission=(0.3, 0.7, 0.8))
    return t


def tower_4():
    """A laser pylon: a tall mast with glowing coils and a crystal on top."""
    t = Tower(4)
    t.base(0.96, 0.4)
    t.studs(0.2, 0.48)
    t.add("Mast", "Cylinder", (0, 0.85, 0), (0.24, 0.45, 0.24), STEEL_LIGHT)
    for i, y in enumerate((0.62, 0.86, 1.1)):
        width = 0.56 - 0.08 * i
        t.add(f"Coil {i + 1}", "Cylinder", (0, y, 0), (width, 0.04, width), tint=True,
              emission=(0.35, 0.1, 0.33))
    t.add("Crystal", "Sphere", (0, 1.38, 0), (0.36, 0.46, 0.36), tint=True, emission=(0.6, 0.15, 0.55))
    t.add("Emitter", "Cylinder", (0, 1.25, 0.3), (0.12, 0.14, 0.12), STEEL_DARK, euler=(90, 0, 0))
    return t


def tower_5():
    """A heavy gatling: an armoured turret on feet and three long barrels."""
    t = Tower(5)
    t.base(1.0, 0.42)
    t.studs(0.21, 0.5)
    for i, (x, z) in enumerate(((-0.38, -0.38), (0.38, -0.38), (-0.38, 0.38), (0.38, 0.38))):
        t.add(f"Foot {i + 1}", "Cube", (x, 0.08, z), (0.22, 0.16, 0.22), STEEL_DARK)
    t.add("Turret", "Cube", (0, 0.78, -0.02), (0.78, 0.46, 0.7), tint=True)
    for i, x in enumerate((-0.43, 0.43)):
        t.add(f"Armour {i + 1}", "Cube", (x, 0.78, -0.02), (0.08, 0.56, 0.76), STEEL_LIGHT)
    t.add("Barrel Clamp", "Cylinder", (0, 0.86, 0.55), (0.34, 0.05, 0.34), STEEL_DARK, euler=(90, 0, 0))
    for i, (x, y) in enumerate(((0, 0.95), (-0.1, 0.8), (0.1, 0.8))):
        t.barrel(f"Barrel {i + 1}", x, y, 0.72, 0.09, z=0.3)
    t.add("Power Cell", "Cylinder", (0, 1.04, -0.2), (0.2, 0.05, 0.2), (0.6, 0.5, 1.0),
          emission=(0.35, 0.25, 0.7))
    return t


def tower_6():
    """A rocket battery: a launcher of four tubes with glowing warheads, gold trim and an antenna."""
    t = Tower(6)
    t.base(1.06, 0.44)
    t.add("Gold Trim", "Cylinder", (0, 0.46, 0), (1.0, 0.025, 1.0), GOLD)
    t.studs(0.2, 0.53)
    t.add("Pivot", "Cylinder", (0, 0.56, 0), (0.5, 0.09, 0.5), STEEL_DARK)
    t.add("Launcher", "Cube", (0, 0.92, 0), (0.86, 0.58, 0.68), euler=(-10, 0, 0), tint=True)
    for i, (x, y) in enumerate(((-0.2, 0.8), (0.2, 0.8), (-0.2, 1.06), (0.2, 1.06))):
        t.add(f"Tube {i + 1}", "Cylinder", (x, y, 0.3), (0.2, 0.16, 0.2), BLACK, euler=(80, 0, 0))
        t.add(f"Warhead {i + 1}", "Sphere", (x, y + 0.06, 0.46), (0.15, 0.15, 0.15), (1.0, 0.45, 0.1),
              emission=(0.8, 0.3, 0.05))
    t.add("Antenna", "Cylinder", (0.36, 1.4, -0.25), (0.03, 0.28, 0.03), STEEL_DARK)
    t.add("Beacon", "Sphere", (0.36, 1.7, -0.25), (0.08, 0.08, 0.08), (1.0, 0.2, 0.1), emission=(1.0, 0.2, 0.1))
    return t


def self_destroying(name, seconds, components=(), children=()):
    return {"$type": "Engine.Template", "root": {
        "name": name,
        "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.EffectVisual", "_time": seconds},
                       *components],
        "children": list(children)}}


def particles(duration, rate, lifetime, speed, size, colour, end_colour, end_size=0.0, gravity=0.0,
              radius=0.1, shape="Sphere", count=None):
    return {"$type": "Engine.ParticleSystem", "duration": duration, "looping": False, "playOnAwake": True,
            "startLifetime": {"min": lifetime[0], "max": lifetime[1]},
            "startSpeed": {"min": speed[0], "max": speed[1]},
            "startSize": {"min": size[0], "max": size[1]},
            "startColor": [*colour, 1], "gravityModifier": gravity, "simulationSpace": "World",
            "maxParticles": count or int(duration * rate) + 2, "rateOverTime": rate,
            "shape": shape, "radius": radius,
            "colorOverLifetime": True, "lifetimeStartColor": [1, 1, 1, 1],
            # the lifetime colour multiplies the start colour: fade towards end_colour
            "lifetimeEndColor": [*(round(min(1.0, e / max(c, 0.01)), 3) for c, e in zip(colour, end_colour)), 0],
            "sizeOverLifetime": True, "lifetimeStartSize": 1, "lifetimeEndSize": end_size}


def flash_ball(name, colour, size, seconds):
    ball = mesh(name, "Sphere", (0, 0, 0), (size, size, size), colour, emission=colour, shadows=False)
    ball["components"][1]["materials"][0]["shader"] = "Unlit"
    ball["components"].append({"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.EffectPart", "_time": seconds})
    return ball


def muzzle_flash(level):
    colour = tuple(min(1.0, c * 0.5 + 0.5) for c in LEVEL_COLOURS[level - 1])
    size = 0.22 + 0.04 * level
    return self_destroying(f"Muzzle Flash {level}", 0.3,
                           components=[particles(0.05, 160 + 20 * level, (0.08, 0.16), (2, 4), (0.05, 0.1),
                                                 colour, LEVEL_COLOURS[level - 1], shape="Cone", radius=0.05)],
                           children=[flash_ball("Flash", colour, size, 0.06)])


def hit_sparks(level):
    colour = LEVEL_COLOURS[level - 1]
    return self_destroying(f"Hit Sparks {level}", 0.45,
                           components=[particles(0.06, 200 + 40 * level, (0.15, 0.3), (2, 4.5), (0.06, 0.12),
                                                 tuple(min(1.0, c + 0.3) for c in colour), colour, gravity=0.5)])


def rocket_explosion():
    fire = particles(0.12, 400, (0.3, 0.55), (3, 6.5), (0.25, 0.5), (1.0, 0.75, 0.25), (0.9, 0.2, 0.05),
                     end_size=0.2, radius=0.3)
    smoke = {"name": "Smoke", "components": [
        particles(0.15, 160, (0.7, 1.1), (0.8, 2.0), (0.5, 0.8), (0.35, 0.33, 0.32), (0.25, 0.25, 0.25),
                  end_size=1.8, gravity=-0.15, radius=0.6)]}
    debris = {"name": "Debris", "components": [
        particles(0.08, 300, (0.5, 0.8), (5, 8), (0.08, 0.14), (0.25, 0.2, 0.15), (0.2, 0.15, 0.1),
                  end_size=0.6, gravity=1.2, radius=0.2, shape="Hemisphere")]}
    return self_destroying("Rocket Explosion", 1.3, components=[fire],
                           children=[flash_ball("Fireball", (1.0, 0.6, 0.15), 2.2, 0.12),
                                     flash_ball("Core", (1.0, 0.95, 0.7), 1.2, 0.07), smoke, debris])


def bullet(level, name, primitive, scale, trail_width, trail_time, hit_effect):
    colour = LEVEL_COLOURS[level - 1]
    look = mesh("Mesh", primitive, (0, 0, 0), scale, colour, euler=(90, 0, 0), rid=2,
                emission=glow(colour, 0.5), shadows=False)
    del look["transform"]["position"]
    components = [{"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.BulletVisual", "_renderers": [ref(2)],
                   "_shootEffect": {"$asset": f"Templates/Visuals/Effects/MuzzleFlash{level}"},
                   "_hitEffect": {"$asset": hit_effect}, "_trail": ref(3)},
                  {"$type": "Engine.TrailRenderer", "$id": 3, "time": trail_time, "startWidth": trail_width,
                   "endWidth": 0, "startColor": [*colour, 1], "endColor": [*colour, 0]}]
    return {"$type": "Engine.Template", "root": {"name": name, "components": components, "children": [look]}}


def rocket():
    colour = LEVEL_COLOURS[5]
    body = mesh("Mesh", "Cylinder", (0, 0, 0), (0.2, 0.3, 0.2), STEEL_LIGHT, euler=(90, 0, 0), rid=2,
                shadows=False)
    del body["transform"]["position"]
    body["children"] = [
        mesh("Warhead", "Sphere", (0, 1.0, 0), (1.0, 0.6, 1.0), colour, emission=glow(colour, 0.5), shadows=False),
        mesh("Fins", "Cube", (0, -0.8, 0), (2.2, 0.4, 0.2), STEEL_DARK, shadows=False),
        mesh("Flame", "Sphere", (0, -1.25, 0), (0.9, 0.7, 0.9), (1.0, 0.7, 0.2), emission=(1.0, 0.6, 0.15),
             shadows=False)]
    components = [{"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.BulletVisual", "_renderers": [ref(2)],
                   "_shootEffect": {"$asset": "Templates/Visuals/Effects/MuzzleFlash6"},
                   "_hitEffect": {"$asset": "Templates/Visuals/Effects/RocketExplosion"}, "_trail": ref(3)},
                  {"$type": "Engine.TrailRenderer", "$id": 3, "time": 0.35, "startWidth": 0.28, "endWidth": 0.05,
                   "startColor": [1.0, 0.75, 0.3, 1], "endColor": [0.5, 0.5, 0.5, 0]}]
    return {"$type": "Engine.Template", "root": {"name": "Rocket Look", "components": components, "children": [body]}}


def laser():
    """The beam: a bright core line from the tower to the target; sparks where it bites."""
    colour = LEVEL_COLOURS[3]
    return {"$type": "Engine.Template", "root": {
        "name": "Laser Look", "transform": {"$id": 1},
        "components": [
            {"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.LaserVisual", "_renderers": [ref(3)],
             "_startPoint": ref(1), "_endPoint": ref(2), "_laser": ref(3), "_beamEffect": ref(4),
             "_shootEffect": {"$asset": "Templates/Visuals/Effects/MuzzleFlash4"},
             "_hitEffect": {"$asset": "Templates/Visuals/Effects/HitSparks4"}},
            {"$type": "Engine.LineRenderer", "$id": 3, "castShadows": False, "positions": [[0, 0, 0], [0, 0, 1]],
             "startWidth": 0.2, "endWidth": 0.2, "startColor": [1, 0.85, 1, 1], "endColor": [1, 0.4, 0.95, 1],
             "materials": [material((1, 0.45, 0.95), emission=(1, 0.4, 0.9), unlit=True)]},
            {"$type": "Keelhart.Tidewall.Runtime.Towers.Visual.BeamEffect", "$id": 4, "_line": ref(3),
             "_width": 0.2, "_growSeconds": 0.12}],
        "children": [{"name": "End", "transform": {"$id": 2}}]}}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")
    print(f"wrote {path}")


def main():
    for builder in (tower_1, tower_2, tower_3, tower_4, tower_5, tower_6):
        tower = builder()
        write(ROOT / "Towers" / f"Level{tower.level}.json", tower.template())
    effects = ROOT / "Effects"
    for level in range(1, 7):
        write(effects / f"MuzzleFlash{level}.json", muzzle_flash(level))
        if level != 6:  # the rocket explodes instead
            write(effects / f"HitSparks{level}.json", hit_sparks(level))
    write(effects / "RocketExplosion.json", rocket_explosion())
    bullets = ROOT / "Bullets"
    write(bullets / "Level1.json", bullet(1, "Bullet Look 1", "Sphere", (0.16, 0.16, 0.16), 0.08, 0.08,
                                          "Templates/Visuals/Effects/HitSparks1"))
    write(bullets / "Level2.json", bullet(2, "Bullet Look 2", "Sphere", (0.18, 0.18, 0.18), 0.1, 0.12,
                                          "Templates/Visuals/Effects/HitSparks2"))
    write(bullets / "Level3.json", bullet(3, "Bullet Look 3", "Capsule", (0.15, 0.3, 0.15), 0.12, 0.18,
                                          "Templates/Visuals/Effects/HitSparks3"))
    write(bullets / "Level4.json", laser())
    write(bullets / "Level5.json", bullet(5, "Bullet Look 5", "Capsule", (0.18, 0.36, 0.18), 0.16, 0.22,
                                          "Templates/Visuals/Effects/HitSparks5"))
    write(bullets / "Level6.json", rocket())


if __name__ == "__main__":
    main()
