#!/usr/bin/env python3
"""Writes assets/Resources/Templates/Levels/TankLevel.json, the level template of the run.

The tank stands at the origin facing +z; enemies walk in from +z towards it. Its 4 x 4 grid of
cells is numbered column by column (cell i: column i // 4, row i % 4). Run from the checkout root.

The tank, the road, the boss model, the raft and the helicopter are dressed here with primitives;
the dressing parts carry no colliders and no component data, so taps, hits and paths are those of
the plain model. The boss wears the pieces of the enemy boss's look (tools/make_enemy_looks.py).
"""
import json
import math
import pathlib

import make_enemy_looks

CELL_SPACING = 1.3
CELL_HEIGHT = 1.0
# The raft sails in along z = RAFT_Z from x = -+RAFT_START_X to its landing at -+RAFT_LANDING_X,
# then out to (-+RAFT_START_X, RAFT_END_Z); its deck is 2 * RAFT_HALF wide. The scenery keeps
# that way clear (make_backgrounds.py).
RAFT_Z = 22
RAFT_END_Z = 34
RAFT_START_X = 30
RAFT_LANDING_X = 7
RAFT_HALF = (1.6, 1.2)
# The enemies come in at LEVEL_SPAWN_Z (the level wave) and BOSS_SPAWN_Z (the boss wave). The boss
# model, BOSS_SCALE of its own size, walks BOSS_WALK along -z to stop at BOSS_STOP_Z, behind both
# (it stays there, defeated, through the next level wave). The helicopter crosses at COPTER_HEIGHT.
# The camera looks down steeply, so far and high things leave the top of the screen first:
# check_framing() holds these to the view.
LEVEL_SPAWN_Z = 30
BOSS_SPAWN_Z = 27
BOSS_SCALE = 0.48
BOSS_STOP_Z = 31.2
BOSS_WALK = 1.5
COPTER_HEIGHT = 3.0
COPTER_Z = 25
# The boss wave's counter of enemies left: on the road in front of the boss, right of the lanes.
REMAINING_AT = (3.6, 0.9, 25.5)


def material(r, g, b, a=1.0, emission=None):
    m = {"$type": "Engine.Material", "color": [r, g, b, a]}
    if emission:
        m["emission"] = [*emission, 1]
    return m


def mesh(name, primitive, position, scale, color, euler=None, extra=None, emission=None):
    transform = {"position": [round(v, 3) for v in position], "scale": [round(v, 3) for v in scale]}
    if euler:
        transform["euler"] = list(euler)
    obj = {"name": name, "transform": transform,
           "components": [{"$type": "Engine.MeshFilter", "primitive": primitive},
                          {"$type": "Engine.MeshRenderer", "materials": [material(*color, emission=emission)]}]}
    if extra:
        obj.update(extra)
    return obj


def group(name, children, position=(0, 0, 0), scale=None, components=None):
    transform = {"position": [round(v, 3) for v in position]}
    if scale is not None:
        transform["scale"] = [round(scale, 3)] * 3
    obj = {"name": name, "transform": transform, "children": children}
    if components:
        obj["components"] = components
    return obj


def ref(i):
    return {"$ref": i}


def point(name, i, position):
    """An empty object whose transform has the local id i."""
    return {"name": name, "transform": {"$id": i, "position": position}}


def column_x(column):
    return (column - 1.5) * CELL_SPACING


def cells():
    objects, refs = [], []
    for i in range(16):
        column, row = divmod(i, 4)
        x = column_x(column)
        z = (row - 1.5) * CELL_SPACING
        cid, rid = 1000 + 2 * i, 1001 + 2 * i
        objects.append({
            "name": f"Cell {i}", "transform": {"position": [x, CELL_HEIGHT, z]},
            "components": [
                {"$type": "Engine.Rigidbody", "$id": rid, "isKinematic": True, "useGravity": False},
                {"$type": "Engine.BoxCollider", "size": [1.15, 0.1, 1.15], "center": [0, -0.05, 0]},
                {"$type": "Keelhart.Tidewall.Runtime.Towers.TowerCell", "$id": cid, "Rigidbody": ref(rid)}],
            "children": [mesh("Plate", "Cube", [0, -0.05, 0], [1.15, 0.1, 1.15],
                              (0.42, 0.5, 0.36) if (column + row) % 2 else (0.36, 0.44, 0.31))]})
        refs.append(ref(cid))
    return objects, refs


OLIVE = (0.3, 0.38, 0.26)
OLIVE_DARK = (0.2, 0.26, 0.17)
OLIVE_LIGHT = (0.42, 0.5, 0.34)
STEEL = (0.55, 0.57, 0.6)
STEEL_DARK = (0.2, 0.21, 0.23)
RUBBER = (0.12, 0.12, 0.13)


def track(name, x, animator_id):
    """A track whose tread marks roll while the world moves."""
    obj = mesh(name, "Cube", [x, 0.35, 0], [0.6, 0.7, 6.2], (0.18, 0.18, 0.18))
    obj["components"].append({"$type": "Engine.Animator", "$id": animator_id, "controller": "Animators/Track"})
    obj["children"] = [{"name": "Tread", "children": [
        mesh(f"Mark {i}", "Cube", [0, 0.51, (i - 3) / 6.2], [1.05, 0.02, 0.04], (0.35, 0.35, 0.35))
        for i in range(7)]}]
    return obj


def rivets(name, start, end, count, size=0.07, colour=STEEL):
    """A row of rivet heads from start to end."""
    return [mesh(f"{name} {i + 1}", "Sphere",
                 [a + (b - a) * i / (count - 1) for a, b in zip(start, end)], [size] * 3, colour)
            for i in range(count)]


def armour():
    """The dressing of the hull: the front glacis with its headlights, side skirts over the tracks,
    round track ends, the rear plate with panel lines, tail lights and exhausts, and a raised rim
    round the grid. The camera looks at the tank from behind, so the rear carries the detail."""
    parts = [
        # Sloping from the deck's front edge down past the hull's nose.
        mesh("Glacis", "Cube", [0, 0.65, 3.05], [5.4, 0.1, 0.6], OLIVE_LIGHT, euler=[59, 0, 0]),
        mesh("Nose", "Cube", [0, 0.2, 3.0], [5.2, 0.4, 0.25], OLIVE_DARK),
        *rivets("Glacis Rivet", [-2.4, 0.9, 2.93], [2.4, 0.9, 2.93], 9),
        mesh("Tow Hook Left", "Cube", [-1.2, 0.25, 3.18], [0.25, 0.15, 0.15], STEEL_DARK),
        mesh("Tow Hook Right", "Cube", [1.2, 0.25, 3.18], [0.25, 0.15, 0.15], STEEL_DARK),
        mesh("Rear Plate", "Cube", [0, 0.45, -2.93], [5.4, 0.76, 0.08], OLIVE_DARK),
        *[mesh(f"Rear Panel Line {i + 1}", "Cube", [x, 0.45, -2.98], [0.04, 0.7, 0.02], RUBBER)
          for i, x in enumerate((-1.35, 0, 1.35))],
        mesh("Rear Seam", "Cube", [0, 0.28, -2.98], [5.3, 0.04, 0.02], RUBBER),
        *rivets("Rear Rivet", [-2.55, 0.77, -2.98], [2.55, 0.77, -2.98], 11),
        # Rim round the grid: the deck's edge stands a little above the cells' plates.
        mesh("Rim Left", "Cube", [-2.68, 0.96, 0], [0.18, 0.14, 5.54], STEEL),
        mesh("Rim Right", "Cube", [2.68, 0.96, 0], [0.18, 0.14, 5.54], STEEL),
        mesh("Rim Front", "Cube", [0, 0.96, 2.68], [5.54, 0.14, 0.18], STEEL),
        mesh("Rim Back", "Cube", [0, 0.96, -2.68], [5.54, 0.14, 0.18], STEEL),
        *[mesh(f"Rim Bolt {i + 1}", "Cylinder", [x, 1.05, z], [0.24, 0.03, 0.24], STEEL_DARK)
          for i, (x, z) in enumerate(((-2.68, -2.68), (2.68, -2.68), (-2.68, 2.68), (2.68, 2.68)))],
    ]
    for side, sx in (("Left", -1), ("Right", 1)):
        parts += [
            mesh(f"{side} Skirt", "Cube", [sx * 3.36, 0.5, 0], [0.1, 0.56, 5.6], OLIVE),
            *rivets(f"{side} Skirt Rivet", [sx * 3.36, 0.8, -2.6], [sx * 3.36, 0.8, 2.6], 7),
            *[mesh(f"{side} Skirt Line {i + 1}", "Cube", [sx * 3.3, 0.5, z], [0.02, 0.5, 0.04], OLIVE_DARK)
              for i, z in enumerate((-1.4, 0, 1.4))],
            # The track loops round its sprocket at each end.
            mesh(f"{side} Sprocket Front", "Cylinder", [sx * 3.0, 0.35, 3.1], [0.7, 0.3, 0.7], RUBBER,
                 euler=[0, 0, 90]),
            mesh(f"{side} Sprocket Back", "Cylinder", [sx * 3.0, 0.35, -3.1], [0.7, 0.3, 0.7], RUBBER,
                 euler=[0, 0, 90]),
            mesh(f"{side} Hub Back", "Cylinder", [sx * 3.0, 0.35, -3.1], [0.36, 0.32, 0.36], STEEL,
                 euler=[0, 0, 90]),
            # Headlights on the front corners, tail lights and an exhaust at the back.
            group(f"{side} Headlight", [
                mesh("Housing", "Cube", [0, 0, 0], [0.5, 0.28, 0.3], STEEL_DARK),
                mesh("Lens", "Cube", [0, 0, 0.16], [0.38, 0.18, 0.04], (1.0, 0.97, 0.8), emission=(1.0, 0.95, 0.7))],
                position=(sx * 2.2, 1.0, 2.95)),
            group(f"{side} Tail Light", [
                mesh("Housing", "Cube", [0, 0, 0], [0.4, 0.22, 0.08], STEEL_DARK),
                mesh("Lens", "Cube", [0, 0, -0.05], [0.32, 0.14, 0.03], (0.95, 0.12, 0.1), emission=(0.8, 0.05, 0.03))],
                position=(sx * 2.45, 0.62, -2.99)),
            group(f"{side} Exhaust", [
                mesh("Pipe", "Cylinder", [0, 0, -0.25], [0.22, 0.25, 0.22], STEEL_DARK, euler=[90, 0, 0]),
                mesh("Tip", "Cylinder", [0, 0, -0.51], [0.15, 0.02, 0.15], RUBBER, euler=[90, 0, 0]),
                mesh("Clamp", "Cylinder", [0, 0, -0.12], [0.26, 0.03, 0.26], STEEL, euler=[90, 0, 0])],
                position=(sx * 1.9, 0.42, -2.97)),
        ]
    return group("Armour", parts)


def buy_button():
    """A key in a dark bezel; the key's lighter top cap sinks with it when pressed."""
    def key(name, side_colour, top_colour):
        k = mesh(name, "Cube", [0, 0, 0], [2.4, 0.5, 1.0], side_colour)
        # In the key's own units (it is 2.4 x 0.5 x 1): a cap inset from the edges, proud of the top.
        k["children"] = [mesh("Cap", "Cube", [0, 0.45, 0.02], [0.9, 0.12, 0.78], top_colour)]
        return k
    return {"name": "Buy Button", "transform": {"position": [0, 0.9, -3.9]},
            "components": [
                {"$type": "Engine.BoxCollider", "isTrigger": True, "size": [2.4, 0.6, 1.0]},
                {"$type": "Engine.Animator", "$id": 31, "controller": "Animators/BuyButton"},
                {"$type": "Keelhart.Tidewall.Runtime.Button3D", "$id": 3, "_text": ref(32), "_animator": ref(31)}],
            "children": [
                mesh("Bezel", "Cube", [0, -0.22, 0], [2.72, 0.3, 1.3], STEEL_DARK),
                mesh("Bezel Rim", "Cube", [0, -0.06, 0], [2.6, 0.04, 1.18], RUBBER),
                key("Lit", (0.16, 0.5, 0.2), (0.3, 0.8, 0.35)),
                key("Dim", (0.3, 0.3, 0.32), (0.46, 0.46, 0.48)),
                {"name": "Price", "transform": {"position": [0, 0.3, -0.1], "euler": [60, 0, 0]},
                 "components": [{"$type": "Engine.Text3D", "$id": 32, "text": "10", "fontSize": 64,
                                 "characterSize": 0.06, "color": [1, 1, 1, 1]}]}]}


def tank():
    cell_objects, cell_refs = cells()
    return {
        "name": "Tank",
        "components": [
            # The boss stops when the tank is blown up.
            {"$type": "Keelhart.Tidewall.Runtime.PlayerHandler", "$id": 101, "_animator": ref(831),
             "_explosionForce": 10, "_explosionRadius": 10},
            {"$type": "Keelhart.Tidewall.Runtime.FakeMoving.TankMoving", "$id": 102,
             "_rightBorder": ref(103), "_leftBorder": ref(104), "_animationSpeedFactor": 0.6}],
        "children": [
            mesh("Hull", "Cube", [0, 0.45, 0], [5.6, 0.9, 5.8], OLIVE),
            track("Left Track", -3.0, 104),
            track("Right Track", 3.0, 103),
            armour(),
            {"name": "Grid", "components": [
                {"$type": "Keelhart.Tidewall.Runtime.Towers.TowersGridHandler", "$id": 2, "_cells": cell_refs,
                 "_width": 4, "_height": 4, "_towersInGame": {"$asset": "Data/TowersInGame"}}],
             "children": cell_objects},
            buy_button(),
            {"name": "Tower Spawn", "transform": {"position": [0, CELL_HEIGHT, -3.9]},
             "components": [{"$type": "Keelhart.Tidewall.Runtime.Towers.TowersSpawnHandler", "$id": 4,
                             "_poolProvider": {"$asset": "Pools/TowerPool"}, "_buyButton": ref(3)}]},
            {"name": "End Trigger", "transform": {"position": [0, 1, 3.4]},
             "components": [{"$type": "Engine.BoxCollider", "isTrigger": True, "size": [7, 2, 0.5]},
                            {"$type": "Keelhart.Tidewall.Runtime.LevelEndTrigger", "$id": 5}]},
            {"name": "Coins", "components": [
                {"$type": "Keelhart.Tidewall.Runtime.CurrencyHandler", "$id": 6,
                 "_currency": {"$asset": "Currencies/Coins"}}]},
        ]}


def drag_and_drop():
    return {"name": "Drag And Drop", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropMovement", "$id": 71, "_yOffset": 0.4},
        {"$type": "Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropHandler", "$id": 7, "_dropRadiusMax": 1.2,
         "_dragAndDropInput": ref(72), "_dragAndDropMovement": ref(71)}],
        "children": [{"name": "Input", "components": [
            {"$type": "Keelhart.Tidewall.Runtime.DragAndDrop.DragAndDropInput", "$id": 72,
             "_draggableObjects": {"$asset": "Data/DraggableObjects"}}]}]}


WOOD = (0.58, 0.4, 0.22)
WOOD_DARK = (0.4, 0.26, 0.13)
ROPE = (0.78, 0.7, 0.5)
CANVAS = (0.94, 0.9, 0.78)


def raft_look():
    """Five logs lashed over the deck, a mast and a striped sail at the back edge, behind the
    enemies standing on it (the camera looks from -z)."""
    logs = [mesh(f"Log {i + 1}", "Cylinder", [0, 0.12, z], [0.46, 1.7, 0.46], WOOD if i % 2 else WOOD_DARK,
                 euler=[0, 0, 90]) for i, z in enumerate((-0.96, -0.48, 0, 0.48, 0.96))]
    lashings = [mesh(f"Lashing {i + 1}", "Cylinder", [x, 0.12, 0], [0.5, 1.22, 0.5], ROPE, euler=[90, 0, 0])
                for i, x in enumerate((-1.2, 1.2))]
    return [*logs, *lashings,
            mesh("Mast", "Cylinder", [0, 1.5, 1.0], [0.14, 1.4, 0.14], WOOD_DARK),
            mesh("Yard", "Cylinder", [0, 2.7, 1.02], [0.08, 1.0, 0.08], WOOD_DARK, euler=[0, 0, 90]),
            mesh("Sail", "Cube", [0, 1.85, 1.06], [1.9, 1.6, 0.04], CANVAS),
            mesh("Sail Stripe", "Cube", [0, 1.85, 1.04], [1.9, 0.35, 0.04], (0.85, 0.2, 0.15)),
            mesh("Pennant", "Cube", [0.3, 3.0, 1.0], [0.5, 0.2, 0.02], (0.85, 0.2, 0.15))]


def raft_event():
    return {"name": "Raft Event", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.Enemies.Events.RaftEvent", "$id": 91,
         "_eventSettings": {"$asset": "Data/Events/RaftEventSettings"},
         "_spawnPointMin": ref(911), "_spawnPointMax": ref(912),
         "_landingPoints": [ref(913), ref(914), ref(915), ref(916)],
         "_raftTransform": ref(910),
         "_leftPath": {"_start": ref(920), "_landing": ref(921), "_end": ref(922)},
         "_rightPath": {"_start": ref(923), "_landing": ref(924), "_end": ref(925)},
         "_virtualCameras": {"$asset": "Data/VirtualCameras"}}],
        "children": [
            {"name": "Raft", "transform": {"$id": 910, "position": [-RAFT_START_X, -0.2, RAFT_Z]}, "children": [
                mesh("Deck", "Cube", [0, 0.1, 0], [2 * RAFT_HALF[0], 0.3, 2 * RAFT_HALF[1]], (0.3, 0.2, 0.11)),
                *raft_look(),
                point("Spawn Min", 911, [-1.1, 0.25, -0.8]),
                point("Spawn Max", 912, [1.1, 0.25, 0.8])]},
            # Landing points in front of the tank, in the lanes of the grid's columns.
            point("Left Landing 1", 913, [-1.95, 0, 20]),
            point("Left Landing 2", 914, [-0.65, 0, 23]),
            point("Right Landing 1", 915, [0.65, 0, 23]),
            point("Right Landing 2", 916, [1.95, 0, 20]),
            point("Left Start", 920, [-RAFT_START_X, -0.2, RAFT_Z]),
            point("Left Landing", 921, [-RAFT_LANDING_X, -0.2, RAFT_Z]),
            point("Left End", 922, [-RAFT_START_X, -0.2, RAFT_END_Z]),
            point("Right Start", 923, [RAFT_START_X, -0.2, RAFT_Z]),
            point("Right Landing", 924, [RAFT_LANDING_X, -0.2, RAFT_Z]),
            point("Right End", 925, [RAFT_START_X, -0.2, RAFT_END_Z])]}


COPTER = (0.28, 0.33, 0.26)
COPTER_DARK = (0.16, 0.18, 0.16)
GLASS = (0.45, 0.75, 0.9)


def rotor(name, position, blades, axis, turns_per_second):
    """A hub with blades that spins for as long as the helicopter is active."""
    return group(name, blades, position=position, components=[
        {"$type": "Rotatable", "_speed": turns_per_second, "_direction": [360 * a for a in axis]}])


def copter_look():
    """It flies along +x: the windscreen is on the nose, the tail boom behind with its fin and
    tail rotor, skids below; red bands mark it as the enemy's."""
    blade = (0.1, 0.1, 0.1)
    main_blades = [mesh("Blade 1", "Cube", [0, 0, 0], [5.2, 0.05, 0.28], blade),
                   mesh("Blade 2", "Cube", [0, 0, 0], [0.28, 0.05, 5.2], blade),
                   mesh("Hub", "Cylinder", [0, 0.02, 0], [0.3, 0.08, 0.3], STEEL_DARK)]
    tail_blades = [mesh("Blade 1", "Cube", [0, 0, 0], [1.2, 0.12, 0.03], blade),
                   mesh("Blade 2", "Cube", [0, 0, 0], [0.12, 1.2, 0.03], blade)]
    parts = [
        mesh("Body", "Capsule", [-0.5, -0.05, 0], [1.3, 1.3, 1.3], COPTER, euler=[0, 0, 90]),
        mesh("Windscreen", "Sphere", [0.55, 0.12, 0], [0.9, 0.75, 1.25], GLASS, emission=(0.08, 0.15, 0.2)),
        mesh("Band", "Cylinder", [-0.9, -0.05, 0], [1.34, 0.1, 1.34], (0.8, 0.15, 0.12), euler=[0, 0, 90]),
        mesh("Engine", "Cube", [-0.5, 0.75, 0], [1.2, 0.35, 0.7], COPTER_DARK),
        mesh("Mast", "Cylinder", [-0.3, 0.95, 0], [0.16, 0.1, 0.16], STEEL_DARK),
        rotor("Rotor", (-0.3, 1.05, 0), main_blades, (0, 1, 0), 2.0),
        mesh("Fin", "Cube", [-3.3, 0.6, 0], [0.5, 0.8, 0.08], COPTER),
        mesh("Fin Band", "Cube", [-3.3, 0.6, 0], [0.52, 0.16, 0.1], (0.8, 0.15, 0.12)),
        mesh("Stabiliser", "Cube", [-3.0, 0.2, 0], [0.3, 0.06, 1.0], COPTER),
        rotor("Tail Rotor", (-3.3, 0.6, 0.1), tail_blades, (0, 0, 1), 3.0),
    ]
    for side, sz in (("Left", -1), ("Right", 1)):
        parts += [
            mesh(f"{side} Skid", "Cylinder", [-0.4, -0.95, sz * 0.6], [0.08, 1.1, 0.08], COPTER_DARK,
                 euler=[0, 0, 90]),
            mesh(f"{side} Skid Tip", "Sphere", [0.7, -0.92, sz * 0.6], [0.12, 0.12, 0.12], COPTER_DARK),
            *[mesh(f"{side} Strut {i + 1}", "Cylinder", [x, -0.72, sz * 0.5], [0.06, 0.24, 0.06], COPTER_DARK,
                   euler=[sz * 20, 0, 0]) for i, x in enumerate((-0.9, 0.1))]]
    return parts


def copter_event():
    return {"name": "Copter Event", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.Enemies.Events.CopterEvent", "$id": 92,
         "_eventSettings": {"$asset": "Data/Events/CopterEventSettings"},
         "_spawnPointMin": ref(931), "_spawnPointMax": ref(932),
         "_landingPoints": [ref(933), ref(934), ref(935)],
         "_copterTransform": ref(930), "_startPoint": ref(936), "_endPoint": ref(937)}],
        "children": [
            {"name": "Helicopter", "transform": {"$id": 930, "position": [-28, COPTER_HEIGHT, COPTER_Z]}, "children": [
                mesh("Cabin", "Capsule", [0, 0, 0], [1.6, 0.8, 1.6], COPTER, euler=[0, 0, 90]),
                *copter_look(),
                mesh("Tail", "Cube", [-2.2, 0.2, 0], [2.4, 0.3, 0.3], COPTER),
                point("Spawn Min", 931, [-0.5, -0.6, -0.4]),
                point("Spawn Max", 932, [0.5, -0.6, 0.4])]},
            point("Landing 1", 933, [-1.3, 0, 25]),
            point("Landing 2", 934, [0, 0, 26]),
            point("Landing 3", 935, [1.3, 0, 25]),
            point("Fly Start", 936, [-28, COPTER_HEIGHT, COPTER_Z]),
            point("Fly End", 937, [28, COPTER_HEIGHT, COPTER_Z])]}


# What the game camera sees: the main virtual camera of the game scene's rig (it follows the tank at
# the origin) on the 1080 x 1920 portrait screen.
SCREEN = (1080, 1920)


def _find(objects, name):
    for obj in objects:
        if obj.get("name") == name:
            return obj
        found = _find(obj.get("children", []), name)
        if found:
            return found
    return None


def _rotate(euler, v):
    """Rotates v by the engine's euler angles in degrees (z first, then x, then y)."""
    x, y, z = v
    ax, ay, az = (math.radians(a) for a in euler)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return (x, y, z)


class GameView:
    def __init__(self, scene_path="assets/Scenes/Game.json"):
        rig = _find(json.loads(pathlib.Path(scene_path).read_text())["objects"], "Main Virtual Camera")
        camera = next(c for c in rig["components"] if c["$type"] == "Engine.VirtualCamera")
        self.position = camera.get("followOffset", rig["transform"]["position"])
        self.euler = rig["transform"].get("euler", [0, 0, 0])
        self.tan_half = math.tan(math.radians(camera["fieldOfView"]) / 2)

    def viewport(self, world):
        """The viewport point of a world point: (0, 0) bottom left, (1, 1) top right."""
        d = [w - c for w, c in zip(world, self.position)]
        right, up, forward = (_rotate(self.euler, axis) for axis in ((1, 0, 0), (0, 1, 0), (0, 0, 1)))
        depth = sum(a * b for a, b in zip(d, forward))
        aspect = SCREEN[0] / SCREEN[1]
        return (0.5 + sum(a * b for a, b in zip(d, right)) / (2 * depth * self.tan_half * aspect),
                0.5 + sum(a * b for a, b in zip(d, up)) / (2 * depth * self.tan_half))


# The extent of each primitive mesh in its own space.
PRIMITIVE_HALF = {"Cube": (0.5, 0.5, 0.5), "Sphere": (0.5, 0.5, 0.5), "Cylinder": (0.5, 1, 0.5),
                  "Capsule": (0.5, 1, 0.5), "Plane": (5, 0, 5), "Quad": (0.5, 0.5, 0)}


def _placer(obj, place):
    """Maps obj's own space to the world, given `place` for its parent's space."""
    t = obj.get("transform", {})
    position, euler = t.get("position", (0, 0, 0)), t.get("euler", (0, 0, 0))
    scale = t.get("scale", (1, 1, 1))

    def local(v):
        r = _rotate(euler, [a * s for a, s in zip(v, scale)])
        return place([a + p for a, p in zip(r, position)])
    return local


def find_placed(obj, name, place=lambda v: v):
    """The object called `name` under obj and the map from its parent's space to the world."""
    if obj.get("name") == name:
        return obj, place
    for child in obj.get("children", []):
        found = find_placed(child, name, _placer(obj, place))
        if found:
            return found
    return None


def mesh_corners(obj, place=lambda v: v):
    """The world corners of every primitive mesh under obj; `place` maps obj's parent space to the world."""
    local = _placer(obj, place)
    corners = []
    for component in obj.get("components", []):
        if component.get("$type") == "Engine.MeshFilter":
            h = PRIMITIVE_HALF[component["primitive"]]
            corners += [local((sx * h[0], sy * h[1], sz * h[2]))
                        for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
    for child in obj.get("children", []):
        corners += mesh_corners(child, local)
    return corners


def check_in_view(what, corners, view, top):
    """Fails the generation when a corner of `what` leaves the screen or rises above viewport y `top`."""
    for corner in corners:
        x, y = view.viewport(corner)
        assert 0 <= x <= 1 and 0 <= y <= top, f"{what}: {corner} is seen at ({x:.3f}, {y:.3f})"


# The highest the boss and the helicopter reach on the screen (a little below its top edge); their
# tops share the screen's top with the HUD, which is drawn over them.
SCREEN_TOP = 0.985


def text_corners(obj, place, characters):
    """The world corners of a centred Text3D line of `characters` glyphs (each about 0.6 em wide)."""
    text = next(c for c in obj["components"] if c["$type"] == "Engine.Text3D")
    em = text["characterSize"] * text["fontSize"] / 10
    local = _placer(obj, place)
    return [local((sx * 0.3 * em * characters, sy * 0.5 * em, 0)) for sx in (-1, 1) for sy in (-1, 1)]


def check_framing(root, view):
    """The boss during its walk, its counter and the helicopter at mid-crossing are on the screen."""
    boss, place = find_placed(root, "Boss Model")
    start = mesh_corners(boss, place)
    stop = [(x, y, z - BOSS_WALK) for x, y, z in start]
    check_in_view("the boss walking in", start, view, SCREEN_TOP)
    check_in_view("the boss at its stop", stop, view, SCREEN_TOP)
    front = min(z for _, _, z in stop)
    assert front > max(LEVEL_SPAWN_Z, BOSS_SPAWN_Z) + 0.5, f"the enemies spawn inside the boss (z {front:.2f})"
    # The distance at the top of the HUD (anchored to the top of the canvas) is clear of the counter.
    distance = next(c for c in find_placed(root, "Distance")[0]["components"] if c["$type"] == "Engine.RectTransform")
    hud_bottom = 1 + (distance["anchoredPosition"][1] - distance["sizeDelta"][1] * distance["pivot"][1]) / SCREEN[1]
    counter, place = find_placed(root, "Remaining")
    check_in_view("the boss's counter", text_corners(counter, place, 3), view, hud_bottom)
    copter, place = find_placed(root, "Helicopter")
    check_in_view("the helicopter at mid-crossing", [(x + 28, y, z) for x, y, z in mesh_corners(copter, place)],
                  view, SCREEN_TOP)


def boss_part(name, primitive, position, scale, renderer_id):
    """A part of the boss model; its renderer takes the wave's material."""
    part = mesh(name, primitive, position, scale, (0.5, 0.15, 0.15))
    part["components"][1]["$id"] = renderer_id
    return part


# Where the enemy boss's pieces go on the model's body (a capsule of radius 1.1 standing 4.4 high)
# and head (a sphere of radius 0.7 at y 5): for each piece, the point its look's origin sits on and
# the scale that fits it there.
BOSS_FIT = {
    make_enemy_looks.crown: ((0, 5.55 - 0.78 * 1.9, 0), 1.9),
    make_enemy_looks.glowing_eyes: ((0, 5.1 - 0.45 * 2.0, 0), 2.0),
    make_enemy_looks.cape: ((0, 2.25, 0), 3.2),
    make_enemy_looks.collar: ((0, 4.0 - 0.34 * 2.5, 0), 2.5),
    make_enemy_looks.royal_belt: ((0, 2.0 + 0.12 * 2.95, 0), 2.95),
    make_enemy_looks.boots: ((0, 0.25 + 0.86 * 3.6, 0), 3.6),
}


def boss_look():
    """The enemy boss's crown, glowing eyes, cape, collar, belt and boots; these keep their own
    colours, only the body and head take the wave's."""
    assert set(BOSS_FIT) == set(make_enemy_looks.BOSS_PIECES)
    return group("Look", [group(piece.__name__.replace("_", " ").title(), piece(1.0), position=position, scale=k)
                          for piece, (position, k) in BOSS_FIT.items()])


def enemies():
    return {"name": "Enemies", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.Enemies.EnemiesHandler", "$id": 8,
         "_levelWave": ref(81), "_bossWave": ref(82), "_bossHandler": ref(83), "_eventsHandler": ref(84)}],
        "children": [
            {"name": "Level Wave", "transform": {"euler": [0, 180, 0]}, "components": [
                {"$type": "Keelhart.Tidewall.Runtime.Enemies.Wave.LevelWave", "$id": 81,
                 "_spawnPoints": [ref(811), ref(812), ref(813), ref(814)]}],
             # The wave faces the tank (turned 180 degrees): its points lie at local -z and mirrored x,
             # one in the lane of each column of the grid.
             "children": [point(f"Spawn {i + 1}", 811 + i, [-column_x(i), 0, -LEVEL_SPAWN_Z]) for i in range(4)]},
            {"name": "Boss Wave", "transform": {"euler": [0, 180, 0]}, "components": [
                {"$type": "Keelhart.Tidewall.Runtime.Enemies.Wave.BossWave", "$id": 82,
                 "_spawnPoints": [ref(821), ref(822)], "_enemiesDiedCountLabel": ref(823)}],
             "children": [point("Spawn Left", 821, [-column_x(1), 0, -BOSS_SPAWN_Z]),
                          point("Spawn Right", 822, [-column_x(2), 0, -BOSS_SPAWN_Z])]},
            {"name": "Boss", "components": [
                {"$type": "Keelhart.Tidewall.Runtime.Enemies.BossHandler", "$id": 83, "_boss": ref(830),
                 "_renderers": [ref(832), ref(833)], "_animator": ref(831), "_zOffset": -BOSS_WALK, "_duration": 3,
                 "_ease": 1}],
             "children": [{"name": "Boss Model", "$id": 830,
                           "transform": {"position": [0, 0, BOSS_STOP_Z + BOSS_WALK], "euler": [0, 180, 0],
                                         "scale": [BOSS_SCALE] * 3},
                           "components": [{"$type": "Engine.Animator", "$id": 831, "controller": "Animators/Boss"}],
                           "children": [boss_part("Body", "Capsule", [0, 2.2, 0], [2.2, 2.2, 2.2], 832),
                                        boss_part("Head", "Sphere", [0, 5, 0], [1.4, 1.4, 1.4], 833),
                                        boss_look()]},
                          # Below the HUD, turned to face the camera.
                          {"name": "Remaining", "transform": {"position": list(REMAINING_AT),
                                                              "euler": [GameView().euler[0], 0, 0]},
                           "components": [{"$type": "Engine.Text3D", "$id": 823, "text": "", "fontSize": 64,
                                           "characterSize": 0.26, "color": [1, 0.9, 0.3, 1]}]}]},
            {"name": "Events", "components": [
                {"$type": "Keelhart.Tidewall.Runtime.Enemies.Events.EventsHandler", "$id": 84,
                 "_events": [ref(91), ref(92)]}],
             "children": [raft_event(), copter_event()]}]}


def bounds():
    """Trigger walls around the play area: a projectile that reaches one goes back to its pool."""
    def wall(name, position, size):
        return {"name": name, "transform": {"position": position}, "components": [
            {"$type": "Engine.BoxCollider", "isTrigger": True, "size": size},
            {"$type": "Keelhart.Tidewall.Runtime.BulletBoundsTrigger"}]}
    return {"name": "Bullet Bounds", "children": [
        wall("Far", [0, 5, 52], [70, 30, 1]),
        wall("Near", [0, 5, -12], [70, 30, 1]),
        wall("Left", [-25, 5, 20], [1, 30, 65]),
        wall("Right", [25, 5, 20], [1, 30, 65]),
        wall("Below", [0, -4, 20], [70, 1, 65]),
        wall("Above", [0, 20, 20], [70, 1, 65])]}


TILE_LENGTH = 6
ROAD_HALF_WIDTH = 4.5
FLAG_MARK = [5.6, 0, 0]


ASPHALT = (0.34, 0.34, 0.36)
PAINT = (0.92, 0.9, 0.82)


def road_tile(i):
    """One tile: every tile is the same, so the jump back by one tile cannot be seen. The kerbs'
    red and white blocks, the lane dashes, the joint and the patches are what show the scroll."""
    z = -6 + TILE_LENGTH * i
    parts = [
        mesh("Asphalt", "Cube", [0, -0.05, 0], [2 * ROAD_HALF_WIDTH, 0.1, TILE_LENGTH], ASPHALT),
        mesh("Stripe", "Cube", [0, 0.005, 0], [0.25, 0.02, 2.5], PAINT),
        mesh("Joint", "Cube", [0, 0.002, -TILE_LENGTH / 2 + 0.05], [8.4, 0.006, 0.06], (0.22, 0.22, 0.24)),
        mesh("Patch 1", "Cube", [1.3, 0.002, 1.2], [1.4, 0.006, 0.9], (0.28, 0.28, 0.3)),
        mesh("Patch 2", "Cube", [-3.0, 0.002, -1.6], [0.9, 0.006, 1.3], (0.39, 0.39, 0.4)),
        mesh("Manhole", "Cylinder", [-1.3, 0.003, 1.9], [0.55, 0.004, 0.55], (0.5, 0.49, 0.46))]
    for side, sx in (("Left", -1), ("Right", 1)):
        parts += [mesh(f"{side} Lane Dash {j + 1}", "Cube", [sx * 2.2, 0.005, dz], [0.16, 0.02, 1.2], PAINT)
                  for j, dz in enumerate((-1.5, 1.5))]
        parts.append(mesh(f"{side} Shoulder Line", "Cube", [sx * 3.95, 0.005, 0], [0.14, 0.02, TILE_LENGTH], PAINT))
        parts += [mesh(f"{side} Kerb {j + 1}", "Cube", [sx * 4.35, 0.05, -2.25 + 1.5 * j], [0.3, 0.12, 1.5],
                       (0.85, 0.15, 0.12) if j % 2 == 0 else (0.95, 0.95, 0.93))
                  for j in range(4)]
    return {"name": f"Tile {i}", "transform": {"position": [0, 0, z]}, "children": parts}


def road():
    """The road tiles scroll one tile towards the camera and jump back, so the road seems endless.
    The sand and water beside it belong to each visual variant's scenery (make_backgrounds.py)."""
    return {"name": "Road", "components": [
        # The ground corpses fall on.
        {"$type": "Engine.BoxCollider", "size": [40, 1, 70], "center": [0, -0.6, 18]},
        {"$type": "Keelhart.Tidewall.Runtime.FakeMoving.RoadMoving", "$id": 111, "_root": ref(110),
         "_tileLength": TILE_LENGTH}], "children": [
        {"name": "Tiles", "transform": {"$id": 110}, "children": [road_tile(i) for i in range(10)]}]}


def fake_moving():
    """The parts that move with the world, and the checkpoint flag at the roadside: it stands on
    its mark, beside the tank, when the distance reads the saved wave distance."""
    return {"name": "Fake Moving", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.FakeMoving.FakeMovingHandler", "$id": 130,
         "_fakeMovingList": [ref(111), ref(102), ref(131), ref(122)], "_progressFlagMoving": ref(122)},
        {"$type": "Keelhart.Tidewall.Runtime.FakeMoving.DistanceCounter", "$id": 131,
         "_distanceHolder": {"$asset": "Data/DistanceHolder"}},
        {"$type": "Keelhart.Tidewall.Runtime.FakeMoving.ProgressFlagMoving", "$id": 122, "_root": ref(120),
         "_text": ref(121), "_disappearDistance": 10}],
        "children": [{"name": "Checkpoint Flag", "transform": {"$id": 120, "position": FLAG_MARK}, "children": [
            mesh("Pole", "Cylinder", [0, 1.5, 0], [0.12, 1.5, 0.12], (0.85, 0.85, 0.85)),
            mesh("Cloth", "Cube", [-0.7, 2.6, 0], [1.4, 0.8, 0.05], (0.9, 0.2, 0.2)),
            {"name": "Label", "transform": {"position": [-0.7, 3.4, -0.1], "euler": [30, 0, 0]},
             "components": [{"$type": "Engine.Text3D", "$id": 121, "text": "WAVE 1", "fontSize": 64,
                             "characterSize": 0.06, "color": [1, 1, 1, 1]}]}]}]}


def hud():
    return {"name": "Distance Display", "components": [
        {"$type": "Engine.CanvasScaler", "referenceResolution": [1080, 1920]}, {"$type": "Engine.Canvas"}],
        "children": [{"name": "Distance", "components": [
            {"$type": "Engine.RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
             "sizeDelta": [600, 120], "anchoredPosition": [0, -60]},
            {"$type": "Engine.TextLabel", "$id": 141, "text": "0 m", "fontSize": 72, "color": [1, 1, 1, 1],
             "pointerTarget": False},
            {"$type": "Core.UI.Counters.DigitalCounter", "$id": 140, "Postfix": " m", "_target": ref(141),
             "_format": "0"},
            {"$type": "Keelhart.Tidewall.Runtime.DistanceCounterPresenter",
             "_distanceHolder": {"$asset": "Data/DistanceHolder"}, "_counter": ref(140)}]}]}


def win_particles():
    return {"name": "Win Particles", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.UI.WinParticlesPresenter", "_particles": ref(150)}],
        "children": [{"name": "Confetti", "$id": 150, "active": False, "transform": {"position": [0, 4, 4]},
                      "components": [{"$type": "Engine.ParticleSystem", "duration": 1.5, "looping": False,
                                      "playOnAwake": True, "startLifetime": {"min": 1, "max": 1.5},
                                      "startSpeed": {"min": 4, "max": 7}, "startSize": {"min": 0.15, "max": 0.3},
                                      "startColor": [1, 0.8, 0.2, 1], "gravityModifier": 0.6,
                                      "maxParticles": 80, "rateOverTime": 60, "shape": "Sphere", "radius": 1}]}]}


def crosshair():
    """The advertising-video crosshair: inactive unless CreativeConfig.EnableCrosshair."""
    target = mesh("Target", "Cylinder", [0, 0.3, 14], [1.2, 0.05, 1.2], (0.9, 0.15, 0.15))
    target["components"] += [{"$type": "Engine.Rigidbody", "$id": 161, "isKinematic": True, "useGravity": False},
                             {"$type": "Engine.BoxCollider", "isTrigger": True, "size": [1, 2, 1]}]
    return {"name": "Crosshair", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.Creative.CrosshairHandler", "$id": 160, "_crosshair": ref(161),
         "_bounds": {"center": [0, 0, 18], "extents": [5, 1, 14]}}],
        "children": [target]}


BONUS_LAYER = 8


def bonuses():
    """The pick-ups drift in from spawn points beside the road, fly to the reward point in front of
    the camera when claimed, and go when they reach the despawn trigger behind the tank."""
    return {"name": "Bonuses", "components": [
        {"$type": "Keelhart.Tidewall.Runtime.Bonuses.BonusesHandler", "$id": 170,
         "_spawnPoints": [ref(171), ref(172), ref(173), ref(174)],
         "_layerMask": 1 << BONUS_LAYER, "_finalRewardPoint": ref(175),
         "_finalMovingDuration": 1, "_rewardDuration": 1}],
        "children": [
            point("Spawn Left Near", 171, [-3.8, 2, 24]),
            point("Spawn Left Far", 172, [-3.8, 2, 28]),
            point("Spawn Right Near", 173, [3.8, 2, 24]),
            point("Spawn Right Far", 174, [3.8, 2, 28]),
            # On the camera's line of sight, 8 units in front of it.
            point("Reward Point", 175, [0, 9, -4.5]),
            {"name": "Despawn Trigger", "transform": {"position": [0, 2, -9]}, "components": [
                {"$type": "Engine.BoxCollider", "isTrigger": True, "size": [30, 10, 1]},
                {"$type": "Keelhart.Tidewall.Runtime.Bonuses.BonusesDespawnTrigger"}]},
            # The world point under the coin counter's place on screen, where coin particles fly.
            {"name": "Coins Position", "components": [
                {"$type": "Keelhart.Tidewall.Runtime.Bonuses.CoinsPositionSetter", "_origin": ref(182),
                 "_canvas": ref(181), "_coinsPosition": {"$asset": "Data/Bonuses/CoinsPositionInfo"},
                 "_zOffset": 10}]}]}


def rect(anchor_min, anchor_max, size, position=(0, 0), pivot=(0.5, 0.5), rid=None):
    r = {"$type": "Engine.RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(position)}
    if rid is not None:
        r["$id"] = rid
    return r


def label(name, text, position, size, font_size, rid=None, color=(1, 1, 1, 1)):
    text_label = {"$type": "Engine.TextLabel", "text": text, "fontSize": font_size, "color": list(color),
                  "pointerTarget": False}
    if rid is not None:
        text_label["$id"] = rid
    return {"name": name, "components": [rect((0.5, 0.5), (0.5, 0.5), size, position), text_label]}


def button(name, text, position, color, button_id):
    return {"name": name, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (520, 150), position),
        {"$type": "Engine.Image", "color": list(color)},
        {"$type": "Engine.Button", "$id": button_id}],
        "children": [label("Label", text, (0, 0), (500, 140), 56)]}


def bonus_popup(name, kind, popup_id, holder, title, first_id, extra=None, children=()):
    """An offer: hidden until shown; its animator (real time) opens and closes the panel."""
    component = {"$type": kind, "$id": popup_id, "_popupHolder": {"$asset": holder},
                 "_animator": ref(first_id), "_getRewardButton": ref(first_id + 1),
                 "_noThanksButton": ref(first_id + 2)}
    component.update(extra or {})
    return {"name": name, "active": False, "components": [
        rect((0, 0), (1, 1), (0, 0)),
        {"$type": "Engine.Animator", "$id": first_id, "controller": "Animators/BonusPopup",
         "updateMode": "UnscaledTime"},
        component],
        "children": [{"name": "Panel", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (860, 900)), {"$type": "Engine.Image", "color": [0.1, 0.12, 0.2, 0.92]}],
            "children": [label("Title", title, (0, 320), (800, 140), 64), *children,
                         button("Get Button", "WATCH AD", (0, -160), (0.2, 0.75, 0.3, 1), first_id + 1),
                         button("No Thanks Button", "NO, THANKS", (0, -340), (0.45, 0.45, 0.5, 1),
                                first_id + 2)]}]}


def bonus_popups():
    """The offers of the pick-ups, each found through its PopupHolder asset, and the place of the
    coin counter the coin particles fly to."""
    return {"name": "Bonus Popups", "components": [
        {"$type": "Engine.CanvasScaler", "referenceResolution": [1080, 1920]},
        {"$type": "Engine.Canvas", "$id": 181, "sortingOrder": 20},
        {"$type": "Keelhart.Tidewall.Runtime.Bonuses.Popups.UpgradesPopup",
         "_popups": [ref(190), ref(191), ref(192)]}],
        "children": [
            {"name": "Coin Counter Point", "components": [
                rect((0, 1), (0, 1), (120, 120), (110, -110), rid=182)]},
            bonus_popup("Coins Bonus Popup", "Keelhart.Tidewall.Runtime.Bonuses.Popups.CoinsBonusPopup", 190,
                        "Data/Bonuses/CoinsPopupHolder", "FREE COINS", 1900, extra={"_count": ref(1905)},
                        children=[label("Count", "0", (0, 80), (600, 200), 120, rid=1905,
                                        color=(1, 0.85, 0.2, 1))]),
            bonus_popup("Upgrade One Bonus Popup", "Keelhart.Tidewall.Runtime.Bonuses.Popups.BonusPopup", 191,
                        "Data/Bonuses/UpgradeOnePopupHolder", "UPGRADE A TOWER", 1910,
                        children=[label("Text", "+4 LEVELS", (0, 80), (700, 200), 96)]),
            bonus_popup("Upgrade Many Bonus Popup", "Keelhart.Tidewall.Runtime.Bonuses.Popups.BonusPopup", 192,
                        "Data/Bonuses/UpgradeManyPopupHolder", "UPGRADE TOWERS", 1920,
                        children=[label("Text", "5 ROCKETS", (0, 80), (700, 200), 96)])]}


def creative_hand():
    """The advertising-video hand: it hides itself when created; a recording turns it on. The
    arrow-key visual switch sits on its canvas (idle unless CreativeConfig.EnableSwitchVisual)."""
    return {"name": "Creative Hand", "components": [
        {"$type": "Engine.CanvasScaler", "referenceResolution": [1080, 1920]},
        {"$type": "Engine.Canvas", "$id": 201, "sortingOrder": 30},
        {"$type": "Keelhart.Tidewall.Runtime.SwitchVisualHandler"}],
        "children": [{"name": "Hand", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (140, 140), pivot=(0.3, 0.9)),
            {"$type": "Engine.Image", "color": [1, 0.85, 0.7, 0.9], "pointerTarget": False},
            {"$type": "Engine.Animator", "$id": 202, "controller": "Animators/Hand", "updateMode": "UnscaledTime"},
            {"$type": "Keelhart.Tidewall.Runtime.Creative.HandSimulator", "_canvas": ref(201),
             "_animator": ref(202)}]}]}


def level():
    return {"$type": "Engine.Template", "root": {
        "name": "Tank Level",
        "components": [{
            "$type": "Keelhart.Tidewall.Runtime.LevelHandler",
            "_towersSpawnHandler": ref(4), "_towersGridHandler": ref(2), "_enemiesHandler": ref(8),
            "_dragAndDropHandler": ref(7), "_levelEndTrigger": ref(5), "_currencyHandler": ref(6),
            "_playerHandler": ref(101), "_fakeMovingHandler": ref(130),
            "_targetsContainer": {"$asset": "Data/TargetsContainer"},
            "_draggableObjects": {"$asset": "Data/DraggableObjects"},
            "_distanceHolder": {"$asset": "Data/DistanceHolder"}, "_crosshairHandler": ref(160),
            "_bonusesHandler": ref(170),
            "_adsInterstitialDelay": 2}],
        "children": [
            tank(),
            road(),
            fake_moving(),
            drag_and_drop(),
            enemies(),
            bounds(),
            hud(),
            win_particles(),
            crosshair(),
            bonuses(),
            bonus_popups(),
            creative_hand()]}}


if __name__ == "__main__":
    template = level()
    check_framing(template["root"], GameView())
    path = pathlib.Path("assets/Resources/Templates/Levels/TankLevel.json")
    path.write_text(json.dumps(template, indent=1) + "\n")
    print(f"wrote {path}")
