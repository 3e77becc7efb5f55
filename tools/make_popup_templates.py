#!/usr/bin/env python3
"""Writes the game's popup templates (assets/Resources/Templates/Popups/<Name>.json).

Each popup is laid out for the 1080 x 1920 portrait canvas: a full-screen root carrying the popup
component, and a "Body" (a canvas group faded in and out by the popup's root provider) with a panel,
its texts and its buttons. The results popup embeds the pendulum dial of Templates/UI/Pendulum.

    python3 tools/make_popup_templates.py
"""

import copy
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
RESOURCES = ROOT / "assets" / "Resources"
OUT = RESOURCES / "Templates" / "Popups"

WHITE = [1, 1, 1, 1]
DARK = [0.12, 0.14, 0.2, 1]
PANEL = [0.96, 0.95, 0.9, 1]
BLUE = [0.2, 0.6, 1, 1]
GREEN = [0.25, 0.75, 0.35, 1]
ORANGE = [1, 0.55, 0.1, 1]
GREY = [0.55, 0.57, 0.62, 1]
RED = [0.85, 0.25, 0.25, 1]
GOLD = [1, 0.8, 0.15, 1]


class Ids:
    """Hands out "$id"s unique inside one template."""

    def __init__(self):
        self.next = 1

    def __call__(self):
        value = self.next
        self.next += 1
        return value


def rect(size=None, position=(0, 0), anchor=(0.5, 0.5), stretch=False, pivot=None):
    component = {"$type": "Engine.RectTransform"}
    if stretch:
        component.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})
    else:
        component.update({"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size)})
        if pivot is not None:
            component["pivot"] = list(pivot)
        component["anchoredPosition"] = list(position)
    return component


def text_object(name, text, size, position, font_size, color=DARK, bold=False, label_id=None, active=True):
    label = {"$type": "Engine.TextLabel", "text": text, "fontSize": font_size, "color": color, "pointerTarget": False}
    if bold:
        label["bold"] = True
    if label_id is not None:
        label["$id"] = label_id
    obj = {"name": name, "components": [rect(size, position), label]}
    if not active:
        obj["active"] = False
    return obj


def button_object(ids, name, label, position, size, color, calls, font_size=64, object_id=None, active=True):
    image_id = ids()
    button = {"$type": "Engine.Button", "targetGraphic": {"$ref": image_id}, "onClick": calls}
    obj = {"name": name,
           "components": [rect(size, position), {"$type": "Engine.Image", "$id": image_id, "color": color}, button],
           "children": [{"name": "Label",
                         "components": [rect(stretch=True),
                                        {"$type": "Engine.TextLabel", "text": label, "fontSize": font_size,
                                         "color": WHITE, "bold": True, "pointerTarget": False}]}]}
    if object_id is not None:
        obj["$id"] = object_id
    if not active:
        obj["active"] = False
    return obj


def call(target, method, argument=None, dynamic=False):
    entry = {"target": {"$ref": target}, "method": method}
    if argument is not None:
        entry["argument"] = argument
    if dynamic:
        entry["dynamic"] = True
    return entry


def popup_template(ids, name, popup_type, fields, children, panel_size=(920, 1100), panel_position=(0, 0),
                   popup_id=None, panel_color=PANEL):
    """A full-screen root with the popup, and a faded Body holding a panel with `children`."""
    popup_id = popup_id or ids()
    body_id, group_id = ids(), ids()
    popup = {"$type": popup_type, "$id": popup_id,
             "_root": {"$type": "Misc.RootProviders.Runtime.DifferentTypes.CanvasGroupRoot",
                       "_canvasGroup": {"$ref": group_id}}}
    popup.update(fields)
    panel = {"name": "Panel", "components": [rect(panel_size, panel_position),
                                              {"$type": "Engine.Image", "color": panel_color}],
             "children": children}
    body = {"name": "Body", "$id": body_id, "active": False,
            "components": [rect(stretch=True), {"$type": "Engine.CanvasGroup", "$id": group_id, "alpha": 0}],
            "children": [panel]}
    return {"$type": "Engine.Template",
            "root": {"name": name, "components": [rect(stretch=True), popup], "children": [body]}}


def start_popup():
    ids = Ids()
    popup = ids()
    children = [
        text_object("Title", "TIDEWALL", (860, 200), (0, 330), 130, DARK, bold=True),
        text_object("Hint", "Guard the tank: buy towers, drag them\nonto each other to merge them.",
                    (860, 200), (0, 120), 44),
        button_object(ids, "Play Button", "PLAY", (0, -150), (560, 180), ORANGE, [call(popup, "Close")], 84),
        text_object("Tap", "TAP TO START", (860, 100), (0, -330), 52, GREY, bold=True),
    ]
    # The meta popups, opened by name on top of the start popup, in a row under the panel.
    opener = ids()
    meta_buttons = [button_object(ids, name + " Button", name.upper(), (-345 + 230 * i, 0), (210, 130), BLUE,
                                  [call(opener, "Open", popup)], 40)
                    for i, (name, popup) in enumerate([("Shop", "ShopPopup"), ("Quests", "QuestsPopup"),
                                                       ("Skins", "SkinsPopup"), ("Daily", "StickyFactorPopup")])]
    children.append({"name": "Meta", "components": [rect((920, 130), (0, -560)),
                                                   {"$type": "Core.UI.Shop.MetaPopupOpener", "$id": opener}],
                     "children": meta_buttons})
    return popup_template(ids, "StartGamePopup", "Keelhart.UI.Popups.DifferentPopups.StartGamePopup", {},
                          children, panel_size=(920, 900), popup_id=popup)


def embedded_pendulum(offset):
    """The dial of Templates/UI/Pendulum with its "$id"s moved past `offset`."""
    data = json.loads((RESOURCES / "Templates" / "UI" / "Pendulum.json").read_text())["root"]

    def shift(node):
        if isinstance(node, dict):
            return {key: (value + offset if key in ("$id", "$ref") and isinstance(value, int) else shift(value))
                    for key, value in node.items()}
        if isinstance(node, list):
            return [shift(item) for item in node]
        return node

    return shift(copy.deepcopy(data))


def win_popup():
    ids = Ids()
    popup = ids()
    label, counter, counter_label, run_coins, no_thanks = ids(), ids(), ids(), ids(), ids()
    pendulum_offset = 1000
    dial = embedded_pendulum(pendulum_offset)
    handler_id = pendulum_offset + 500
    for component in dial["components"]:
        if component["$type"] == "Engine.RectTransform":
            component.update({"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [0, -170]})
        if component["$type"].endswith("PendulumHandler"):
            component["$id"] = handler_id
    reward = {"name": "Reward",
              "components": [rect((700, 130), (0, 250)), {"$type": "Engine.Image", "color": GOLD}],
              "children": [
                  {"name": "Count", "components": [
                      rect(stretch=True),
                      {"$type": "Engine.TextLabel", "$id": counter_label, "text": "0", "fontSize": 96, "bold": True,
                       "color": DARK, "pointerTarget": False},
                      {"$type": "Core.UI.Counters.DigitalCounter", "$id": counter, "_target": {"$ref": counter_label},
                       "_format": "0", "_step": 3},
                      {"$type": "Core.UI.Economic.CurrencyPresenters.CurrencyCounterPresenter",
                       "ObservableCurrency": {"$asset": "Currencies/LevelCoins"}, "_counter": {"$ref": counter}}]}]}
    children = [
        text_object("Title", "RUN OVER", (860, 140), (0, 640), 110, DARK, bold=True),
        text_object("New Record", "", (860, 110), (0, 520), 80, RED, bold=True, label_id=label),
        text_object("Run Coins Caption", "COINS THIS RUN", (500, 80), (-160, 420), 44, GREY, bold=True),
        text_object("Run Coins", "0", (300, 80), (260, 420), 56, DARK, bold=True, label_id=run_coins),
        text_object("Reward Caption", "LEVEL REWARD", (860, 70), (0, 340), 44, GREY, bold=True),
        reward,
        dial,
        text_object("Multiplier Hint", "Stop the arrow, watch a video: coins x the multiplier",
                    (900, 80), (0, -520), 36, GREY),
        button_object(ids, "Restart Button", "RESTART", (-230, -650), (380, 120), BLUE,
                      [call(popup, "RestartLevel")], 54),
        button_object(ids, "No Thanks Button", "NO THANKS", (230, -650), (380, 120), GREY,
                      [call(popup, "NextLevel")], 54, object_id=no_thanks, active=False),
    ]
    fields = {"_cointsCount": {"$ref": run_coins},
              "_pendulumHandler": {"$ref": handler_id},
              "_currency": {"$asset": "Currencies/Coins"},
              "_levelCurrency": {"$asset": "Currencies/LevelCoins"},
              "_distanceHolder": {"$asset": "Data/DistanceHolder"},
              "_newRecordLabel": {"$ref": label},
              "_noThanksButton": {"$ref": no_thanks},
              "_rewardCoinsCounter": {"$ref": counter}}
    return popup_template(ids, "WinPopup", "Core.UI.Popups.WinPopup", fields, children,
                          panel_size=(1000, 1500), popup_id=popup)


def lose_popup():
    ids = Ids()
    popup = ids()
    children = [
        text_object("Title", "TANK LOST", (860, 160), (0, 220), 110, RED, bold=True),
        button_object(ids, "Restart Button", "RESTART", (0, -120), (520, 170), ORANGE,
                      [call(popup, "RestartLevel")], 72),
    ]
    return popup_template(ids, "LosePopup", "Core.UI.Popups.LosePopup", {}, children, panel_size=(900, 700),
                          popup_id=popup)


def pause_popup():
    ids = Ids()
    popup, coins = ids(), ids()
    children = [
        text_object("Title", "PAUSED", (860, 160), (0, 260), 110, DARK, bold=True),
        text_object("Coins", "", (860, 80), (0, 140), 48, GREY, label_id=coins),
        button_object(ids, "Resume Button", "RESUME", (0, -20), (520, 160), GREEN, [call(popup, "Resume")], 68),
        button_object(ids, "Home Button", "HOME", (0, -220), (520, 160), BLUE, [call(popup, "Home")], 68),
    ]
    return popup_template(ids, "PausePopup", "Core.UI.Popups.PausePopup", {"_coinsCountText": {"$ref": coins}},
                          children, panel_size=(900, 800), popup_id=popup)


def toggle_object(ids, name, caption, position, popup, method, toggle_id):
    image, check = ids(), ids()
    return {"name": name, "components": [rect((760, 150), position)], "children": [
        text_object("Caption", caption, (460, 120), (-130, 0), 64, DARK, bold=True),
        {"name": "Switch",
         "components": [rect((220, 120), (250, 0)), {"$type": "Engine.Image", "$id": image, "color": GREY},
                        {"$type": "Engine.Toggle", "$id": toggle_id, "targetGraphic": {"$ref": image},
                         "graphic": {"$ref": check}, "isOn": True,
                         "onValueChanged": [call(popup, method, dynamic=True)]}],
         "children": [{"name": "On", "components": [
             rect((200, 100), (0, 0)), {"$type": "Engine.Image", "$id": check, "color": GREEN, "pointerTarget": False}],
             "children": [text_object("Label", "ON", (200, 100), (0, 0), 56, WHITE, bold=True)]}]}]}


def settings_popup():
    ids = Ids()
    popup, sound, music, build, bundle, score = ids(), ids(), ids(), ids(), ids(), ids()
    children = [
        text_object("Title", "SETTINGS", (860, 160), (0, 400), 110, DARK, bold=True),
        toggle_object(ids, "Sound", "SOUND", (0, 170), popup, "SetSound", sound),
        toggle_object(ids, "Music", "MUSIC", (0, -20), popup, "SetMusic", music),
        text_object("Score", "", (860, 60), (0, -170), 36, GREY, label_id=score),
        text_object("Build Version", "", (860, 60), (0, -240), 36, GREY, label_id=build),
        text_object("Bundle Version", "", (860, 60), (0, -300), 36, GREY, label_id=bundle),
        button_object(ids, "Close Button", "CLOSE", (0, -420), (420, 130), BLUE, [call(popup, "Close")], 60),
    ]
    fields = {"_soundToggle": {"$ref": sound}, "_musicToggle": {"$ref": music}, "_scoreText": {"$ref": score},
              "_buildVersionText": {"$ref": build}, "_bundleVersionText": {"$ref": bundle}}
    return popup_template(ids, "SettingsPopup", "Core.UI.Popups.SettingsPopup", fields, children,
                          panel_size=(920, 1000), popup_id=popup)


def tutorial_popup():
    ids = Ids()
    popup = ids()
    prompts, children = [], []
    for type_name, text in (("Taps", "TAP TO PLAY"), ("LeftRigthSwipe", "SWIPE LEFT AND RIGHT"),
                            ("UpDownSwipe", "SWIPE UP AND DOWN"), ("SwipeTorsion", "SWIPE AROUND")):
        group = ids()
        children.append({"name": type_name + " Prompt", "active": False,
                         "components": [rect((860, 300), (0, 0)), {"$type": "Engine.CanvasGroup", "$id": group,
                                                                   "alpha": 0}],
                         "children": [text_object("Label", text, (860, 200), (0, 0), 84, WHITE, bold=True)]})
        prompts.append({"type": type_name, "panel": {"$ref": group}})
    return popup_template(ids, "TutorialPopup", "Core.UI.Popups.TutorialPopup", {"_controlPrompts": prompts},
                          children, panel_size=(900, 400), panel_position=(0, -500),
                          panel_color=[0.1, 0.12, 0.18, 0.85], popup_id=popup)


def license_popup():
    ids = Ids()
    popup = ids()
    children = [
        text_object("Title", "TERMS OF USE", (860, 140), (0, 380), 96, DARK, bold=True),
        text_object("Text", "Please read and accept the terms of use\nbefore you play.", (860, 200), (0, 200), 44),
        button_object(ids, "Read Button", "READ THE TERMS", (0, 20), (620, 140), BLUE, [call(popup, "OpenURL")], 56),
        button_object(ids, "Accept Button", "ACCEPT", (0, -170), (620, 160), GREEN, [call(popup, "Accept")], 72),
        button_object(ids, "Exit Button", "QUIT", (0, -360), (400, 120), GREY, [call(popup, "Exit")], 52),
    ]
    return popup_template(ids, "LicensePopup", "Core.UI.Popups.DifferentPopups.LicensePopup",
                          {"URL": "https://tidewall.example/terms"}, children, panel_size=(920, 1000),
                          popup_id=popup)


def bonus_level_popup():
    ids = Ids()
    popup = ids()
    children = [
        text_object("Title", "BONUS LEVEL", (860, 160), (0, 300), 104, GOLD, bold=True),
        text_object("Text", "Watch a video to play the bonus level.", (860, 100), (0, 150), 44),
        button_object(ids, "Play Button", "PLAY BONUS", (0, -30), (560, 160), ORANGE,
                      [call(popup, "SetSpecialLevel")], 64),
        button_object(ids, "No Thanks Button", "NO THANKS", (0, -230), (460, 120), GREY, [call(popup, "NoThanks")],
                      52),
    ]
    return popup_template(ids, "BonusLevelPopup", "Core.UI.Popups.BonusLevelPopup", {}, children,
                          panel_size=(920, 850), popup_id=popup)


def chest_popup():
    ids = Ids()
    popup, keys, coins, add_keys, next_button, ads_button = ids(), ids(), ids(), ids(), ids(), ids()
    children = [
        text_object("Title", "CHEST", (860, 160), (0, 360), 110, GOLD, bold=True),
        text_object("Keys", "0", (400, 90), (-200, 200), 56, DARK, bold=True, label_id=keys),
        text_object("Coins", "0", (400, 90), (200, 200), 56, DARK, bold=True, label_id=coins),
        text_object("Add Keys", "+3", (400, 90), (0, 80), 56, GREEN, bold=True, label_id=add_keys),
        button_object(ids, "Ads Button", "MORE KEYS", (0, -100), (560, 150), ORANGE, [call(popup, "ADSAddKey")], 60,
                      object_id=ads_button),
        button_object(ids, "Next Button", "NEXT", (0, -290), (420, 130), BLUE, [call(popup, "Close")], 60,
                      object_id=next_button),
    ]
    fields = {"_keyCountText": {"$ref": keys}, "_coinsCountText": {"$ref": coins},
              "_addKeysCountText": {"$ref": add_keys}, "_nextButton": {"$ref": next_button},
              "_adsButton": {"$ref": ads_button}}
    return popup_template(ids, "ChestPopup", "Core.UI.Popups.ChestPopup", fields, children, panel_size=(920, 950),
                          popup_id=popup)


POPUPS = {
    "StartGamePopup": start_popup,
    "WinPopup": win_popup,
    "LosePopup": lose_popup,
    "PausePopup": pause_popup,
    "SettingsPopup": settings_popup,
    "TutorialPopup": tutorial_popup,
    "LicensePopup": license_popup,
    "BonusLevelPopup": bonus_level_popup,
    "ChestPopup": chest_popup,
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, build in POPUPS.items():
        (OUT / (name + ".json")).write_text(json.dumps(build(), indent=1) + "\n")
        print("wrote", (OUT / (name + ".json")).relative_to(ROOT))


if __name__ == "__main__":
    main()
