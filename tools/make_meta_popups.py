#!/usr/bin/env python3
"""Writes the quests, skins and shop popup templates (1080 x 1920, primitive looks).

Usage: python3 tools/make_meta_popups.py   (from the repository root)
"""
import json
import os

OUT = os.path.join("assets", "Resources", "Templates", "Popups", "Meta")


class Ids:
    def __init__(self):
        self.next = 1

    def __call__(self):
        value = self.next
        self.next += 1
        return value


def rect(ids, pos=(0, 0), size=(0, 0), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), rid=None):
    return {"$type": "Engine.RectTransform", "$id": rid or ids(), "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def image(color, rid=None, **extra):
    data = {"$type": "Engine.Image", "color": color}
    if rid:
        data["$id"] = rid
    data.update(extra)
    return data


def text(value, size=40, color=(1, 1, 1, 1), rid=None, bold=False):
    data = {"$type": "Engine.TextLabel", "color": list(color), "text": value, "fontSize": size}
    if bold:
        data["bold"] = True
    if rid:
        data["$id"] = rid
    return data


def obj(name, components, children=None, oid=None, active=True):
    data = {"name": name}
    if oid:
        data["$id"] = oid
    if not active:
        data["active"] = False
    data["components"] = components
    if children:
        data["children"] = children
    return data


def popup_root(ids, name, popup_type, popup_fields, body_children):
    root_id, body_id, body_rect = ids(), ids(), ids()
    # The root provider toggles a plain transform; the layout lives in the full-screen "Content".
    content = obj("Content", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1))], body_children)
    body = obj("Body", [{"$type": "Engine.CanvasGroup", "alpha": 1}], [content], oid=body_id, active=False)
    body["transform"] = {"$id": body_rect}
    popup = {"$type": popup_type,
             "_root": {"$type": "Halvek.Toolkit.RootProviders.Runtime.DifferentTypes.TransformRoot",
                       "_root": {"$ref": body_rect}}}
    popup.update(popup_fields)
    return {"$type": "Engine.Template",
            "root": obj(name, [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)), popup], [body], oid=root_id)}


def quest_row(ids, y, row_id):
    bar_text, fill, completed, bar, button_graphic, button = ids(), ids(), ids(), ids(), ids(), ids()
    header, reward, reward_text, reward_icon = ids(), ids(), ids(), ids()
    reward_obj = obj("Reward", [rect(ids, pos=(370, 65), size=(200, 60)),
                                {"$type": "Core.UI.Economic.RewardPresentor", "$id": reward,
                                 "_countText": {"$ref": reward_text}, "_currencyIcon": {"$ref": reward_icon}}],
                     [obj("Coin", [rect(ids, pos=(-60, 0), size=(50, 50)), image([1, 0.8, 0.1, 1], rid=reward_icon)]),
                      obj("Count", [rect(ids, pos=(30, 0), size=(130, 70)), text("x0", 36, rid=reward_text)])])
    completed_obj = obj("Completed", [rect(ids, pos=(330, 0), size=(220, 90)), image([0.2, 0.75, 0.3, 1])],
                        [obj("Label", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)), text("Collect!", 34)])],
                        oid=completed, active=False)
    bar_obj = obj("Bar", [rect(ids, pos=(-90, -40), size=(640, 50)), image([0.15, 0.15, 0.2, 1]),
                          {"$type": "Core.UI.Quests.QuestProgressBar", "$id": bar, "_progressText": {"$ref": bar_text},
                           "_completed": {"$ref": completed}, "_filling": {"$ref": fill}}],
                  [obj("Fill", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)),
                                image([0.95, 0.7, 0.15, 1], rid=fill, kind="Filled", fillMethod="Horizontal",
                                      fillAmount=0)]),
                   obj("Progress", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)), text("0/0", 32, rid=bar_text)])])
    return obj("Row", [rect(ids, pos=(0, y), size=(940, 200), rid=row_id),
                       image([0.25, 0.3, 0.4, 1], rid=button_graphic),
                       {"$type": "Engine.Button", "$id": button, "targetGraphic": {"$ref": button_graphic}},
                       {"$type": "Core.UI.Quests.QuestPresentor", "$id": row_id + 1000,
                        "_headerText": {"$ref": header}, "_progressBar": {"$ref": bar},
                        "pricePresentor": {"$ref": reward},
                        "_collectButton": {"$ref": button}}],
               [obj("Header", [rect(ids, pos=(-90, 45), size=(700, 60)), text("Quest", 40, rid=header)]), bar_obj,
                completed_obj, reward_obj])


def quests_section(ids, name, title, y, rows):
    section, header, header_text = ids(), ids(), ids()
    row_objects, row_refs = [], []
    for i in range(rows):
        row_id = ids()
        row_objects.append(quest_row(ids, -130 - i * 220, row_id))
        row_refs.append({"$ref": row_id + 1000})
    title_obj = obj("Title", [rect(ids, pos=(-200, 0), size=(500, 80)), text(title, 52, bold=True)])
    header_obj = obj("Timer", [rect(ids, pos=(300, 0), size=(300, 80)), text("0:0", 44, (1, 0.85, 0.4, 1),
                                                                             rid=header_text),
                               {"$type": "Core.Meta.Quests.QuestsSectionHeader", "$id": header,
                                "_time": {"$ref": header_text}}])
    return obj(name, [rect(ids, pos=(0, y), size=(1000, 80)),
                      {"$type": "Core.UI.Quests.QuestsSection", "$id": section, "_header": {"$ref": header},
                       "_questPresentors": row_refs}],
               [title_obj, header_obj] + row_objects), section


def quests_popup():
    ids = Ids()
    ids.next = 10
    daily, daily_id = quests_section(ids, "Daily", "Daily quests", 620, 3)
    weekly, weekly_id = quests_section(ids, "Weekly", "Weekly quests", -180, 2)
    panel = obj("Panel", [rect(ids, size=(1000, 1700)), image([0.1, 0.12, 0.18, 0.95])])
    title = obj("Title", [rect(ids, pos=(0, 800), size=(900, 90)), text("QUESTS", 64, bold=True)])
    return popup_root(ids, "QuestsPopup", "Core.UI.Quests.QuestsPopup",
                      {"_dailySecton": {"$ref": daily_id}, "_weeklySecton": {"$ref": weekly_id}},
                      [panel, title, daily, weekly])


def skins_parts():
    ids = Ids()
    page = {"$type": "Engine.Template",
            "root": obj("Page", [rect(ids, size=(1000, 1000), anchor_min=(0, 0.5), anchor_max=(0, 0.5))])}
    ids = Ids()
    graphic, button, icon, mark = ids(), ids(), ids(), ids()
    # The element is a selection item; it carries its own context so the template stands alone.
    element = {"$type": "Engine.Template", "root": obj("SkinElement", [
        rect(ids, size=(400, 400)), image([0.22, 0.26, 0.36, 1], rid=graphic),
        {"$type": "Engine.Button", "$id": button, "targetGraphic": {"$ref": graphic}},
        {"$type": "Engine.CanvasGroup"}, {"$type": "Core.UI.Main.SelectionContext"},
        {"$type": "Core.UI.Main.SelectionItem"},
        {"$type": "Core.UI.Skins.SkinElement", "_icon": {"$ref": icon}, "_button": {"$ref": button},
         "_selectionMark": {"$ref": mark}}], [
        obj("Mark", [rect(ids, size=(420, 420)), image([1, 0.8, 0.2, 0.8])], oid=mark, active=False),
        obj("Icon", [rect(ids, size=(300, 300)), image([0.55, 0.6, 0.45, 1], rid=icon)])])}
    ids = Ids()
    toggle = {"$type": "Engine.Template", "root": obj("PageToggle", [rect(ids, size=(40, 40)), image([1, 1, 1, 1])])}
    return page, element, toggle


def skins_popup():
    ids = Ids()
    ids.next = 10
    content, viewport, pager, indicator = ids(), ids(), ids(), ids()
    button_view, label, price, buy_graphic, buy = ids(), ids(), ids(), ids(), ids()
    panel = obj("Panel", [rect(ids, size=(1000, 1600)), image([0.1, 0.12, 0.18, 0.95])])
    title = obj("Title", [rect(ids, pos=(0, 700), size=(900, 90)), text("SKINS", 64, bold=True)])
    scroll = obj("Scroll", [rect(ids, pos=(0, 120), size=(1000, 1000), rid=viewport), {"$type": "Engine.RectMask"},
                            image([0, 0, 0, 0.2]),
                            {"$type": "Engine.ScrollView", "content": {"$ref": content}, "viewport": {"$ref": viewport},
                             "vertical": False, "inertia": False},
                            {"$type": "Engine.ScrollPager", "$id": pager}],
                 [obj("Pages", [{"$type": "Engine.RectTransform", "$id": content, "anchorMin": [0, 0.5],
                                 "anchorMax": [0, 0.5], "pivot": [0, 0.5], "sizeDelta": [1000, 1000]}])])
    pages = obj("PageIndicator", [rect(ids, pos=(0, -430), size=(600, 60)),
                                  {"$type": "Core.UI.Skins.SkinsPageIndicator", "$id": indicator}])
    buy_button = obj("BuyButton", [rect(ids, pos=(0, -620), size=(520, 150)), image([0.2, 0.6, 0.3, 1], rid=buy_graphic),
                                   {"$type": "Engine.Button", "$id": buy, "targetGraphic": {"$ref": buy_graphic}},
                                   {"$type": "Core.UI.Skins.SkinSelectionButtonPresentor", "$id": button_view,
                                    "_text": {"$ref": label}, "_price": {"$ref": price}}],
                     [obj("Label", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)), text("Select", 52, rid=label)]),
                      shop_price(ids, price, "Core.UI.Economic.PricePresentor", (0, 0), (520, 150), shown=False)])
    fields = {"_pageTemplate": {"$asset": "Templates/Popups/Meta/Skins/Page"},
              "_skinsTemplate": {"$asset": "Templates/Popups/Meta/Skins/SkinElement"},
              "_buttonView": {"$ref": button_view}, "_pagination": {"$ref": indicator},
              "_pageToggleTemplate": {"$asset": "Templates/Popups/Meta/Skins/PageToggle"},
              "_pageParent": {"$ref": content}, "_scrollSnap": {"$ref": pager}, "_buyButton": {"$ref": buy},
              "_pricePresentor": {"$ref": price},
              "_skinsCountInPage": 4}
    return popup_root(ids, "SkinsPopup", "Core.UI.Skins.SkinsPopup", fields, [panel, title, scroll, pages, buy_button])


SHOP_ITEMS = [("TowerDamage", "Tower damage"), ("CoinChests", "Coin chest"), ("VeteranBonus", "Veteran bonus")]


def shop_price(ids, price_id, kind="Core.UI.Economic.PriceUI", pos=(300, 0), size=(300, 120), shown=True):
    """A PriceUI (or PricePresentor) with a currency visualizer (count and icon) and a free one."""
    currency, free, count, icon = ids(), ids(), ids(), ids()
    return obj("Price", [rect(ids, pos=pos, size=size), {"$type": "Engine.CanvasGroup", "alpha": 1 if shown else 0},
                         {"$type": kind, "$id": price_id, "_prices": [{"$ref": currency}, {"$ref": free}]}],
               [obj("Currency", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)), {"$type": "Engine.CanvasGroup"},
                                 {"$type": "Core.UI.Economic.PriceVisuals.CurrencyPriceVisualizer", "$id": currency,
                                  "_text": {"$ref": count}, "_icon": {"$ref": icon}, "_textFormat": "{0}"}],
                    [obj("Coin", [rect(ids, pos=(-100, 0), size=(70, 70)), image([1, 0.8, 0.1, 1], rid=icon)]),
                     obj("Count", [rect(ids, pos=(40, 0), size=(200, 90)), text("0", 52, rid=count, bold=True)])]),
                obj("Free", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)), {"$type": "Engine.CanvasGroup"},
                             {"$type": "Core.UI.Economic.PriceVisuals.FreePriceVisualizer", "$id": free}],
                    [obj("Label", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)), text("FREE", 52, bold=True)])])])


def shop_row(ids, context, item, title, y):
    row, graphic, button, price, mark = ids(), ids(), ids(), ids(), ids()
    mark_obj = obj("Selection", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)),
                                 {"$type": "Engine.CanvasGroup", "alpha": 0, "blocksPointer": False},
                                 {"$type": "Core.UI.Main.UIBehaviour", "$id": mark}],
                   [obj("Frame", [rect(ids, pos=(-470, 0), size=(20, 200)), image([1, 0.8, 0.2, 1])])])
    return obj(item, [rect(ids, pos=(0, y), size=(940, 220)), image([0.25, 0.3, 0.4, 1], rid=graphic),
                      {"$type": "Engine.Button", "$id": button, "targetGraphic": {"$ref": graphic},
                       "onClick": [{"target": {"$ref": row}, "method": "Select"}]},
                      {"$type": "Keelhart.Meta.Usage.Shop.Scripts.Shop.ShopItemUI", "$id": row,
                       "Item": {"$asset": "Shop/" + item}, "SelectContext": {"$ref": context},
                       "PriceVisualizer": {"$ref": price}, "Selection": {"$ref": mark}}],
               [obj("Name", [rect(ids, pos=(-160, 0), size=(560, 100)), text(title, 52, bold=True)]), mark_obj,
                shop_price(ids, price)]), row


def shop_popup():
    ids = Ids()
    ids.next = 10
    context = ids()
    rows, refs = [], []
    for i, (item, title) in enumerate(SHOP_ITEMS):
        row, row_id = shop_row(ids, context, item, title, 380 - i * 260)
        rows.append(row)
        refs.append({"$ref": row_id})
    panel = obj("Panel", [rect(ids, size=(1000, 1200)), image([0.1, 0.12, 0.18, 0.95])])
    title = obj("Title", [rect(ids, pos=(0, 520), size=(900, 90)), text("SHOP", 64, bold=True)])
    shop = obj("Items", [rect(ids, anchor_min=(0, 0), anchor_max=(1, 1)),
                         {"$type": "Keelhart.Meta.Usage.Shop.Scripts.Shop.SelectionContext", "$id": context,
                          "Context": refs}], rows)
    return popup_root(ids, "ShopPopup", "Core.UI.Shop.ShopPopup", {}, [panel, title, shop])


def write(name, data):
    path = os.path.join(OUT, name + ".json")
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    write("QuestsPopup", quests_popup())
    write("SkinsPopup", skins_popup())
    write("ShopPopup", shop_popup())
    os.makedirs(os.path.join(OUT, "Skins"), exist_ok=True)
    page, element, toggle = skins_parts()
    write("Skins/Page", page)
    write("Skins/SkinElement", element)
    write("Skins/PageToggle", toggle)
