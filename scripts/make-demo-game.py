#!/usr/bin/env python3
"""Writes the demo game's scenes into content/demo: the title screen, the two rooms, the
ending, and the game's parts of the two mini-games (their way back into the room).

The rooms share their interface (the dialogue line, the hover name, the inventory list, the
pause menu and the settings panel), and every scene of the game declares the same globals,
the state the game keeps across scene loads; this script writes them once for all. Run it
again after changing it; the files it writes are committed.
"""
import copy
import json
import os

import demo_game_saves

DEMO = os.path.join(os.path.dirname(__file__), "..", "content", "demo")

# What the game keeps across scene loads. New game sets them back (ResetGlobals).
GLOBALS = {
    "entrance": {"string": ""},      # the spawn point of the next room ("" the first one)
    "has key": {"bool": False},       # the key is in the inventory
    "chest open": {"bool": False},    # the key was taken out of the chest
    "door open": {"bool": False},     # the key unlocked the door to the hall
    "card taken": {"bool": False},    # the scratch card was taken from the table
    "has card": {"bool": False},      # the unscratched card is in the inventory
    "card scratched": {"bool": False},  # the card was scratched: the code is known
    "painted": {"bool": False},       # the painting hangs in the room
    "exit open": {"bool": False},     # the code opened the way out
}

TERMS = {
    "Title/Name": ("The Locked Room", "上锁的房间"),
    "Title/New": ("New game", "新游戏"),
    "Title/Continue": ("Continue", "继续"),
    "Title/Settings": ("Settings", "设置"),
    "Title/Quit": ("Quit", "退出"),
    "Pause/Title": ("Paused", "暂停"),
    "Pause/Button": ("Menu", "菜单"),
    "Pause/Resume": ("Resume", "继续游戏"),
    "Pause/Settings": ("Settings", "设置"),
    "Pause/Save": ("Save", "保存"),
    "Pause/Load": ("Load", "读取"),
    "Pause/Quit": ("Quit to title", "回到标题"),
    "Settings/Close": ("Close", "关闭"),
    "Settings/Current": ("English", "Chinese"),  # the language in use, by its name
    "Room/Chest": ("Chest", "箱子"),
    "Room/Door": ("Door to the hall", "通往大厅的门"),
    "Room/Easel": ("Easel", "画架"),
    "Room/Painting": ("Your painting", "你的画"),
    "Hall/Door": ("Door to the room", "通往房间的门"),
    "Hall/Table": ("Table", "桌子"),
    "Hall/Exit": ("Way out", "出口"),
    "Line/ChestOpen": ("The chest opens. There is a key inside.\\nYou take it.",
                       "箱子打开了，里面有一把钥匙。\\n你拿走了它。"),
    "Line/ChestEmpty": ("The chest is empty now.", "箱子现在空了。"),
    "Line/DoorLocked": ("The door is locked.\\nThe key must be somewhere here.",
                        "门锁着。\\n钥匙一定在这里的某处。"),
    "Line/DoorUnlock": ("The key turns. The door is open.", "钥匙转动了，门开了。"),
    "Line/NoUse": ("That does not work here.", "这样没有用。"),
    "Line/Easel": ("An easel with a blank page. Time to paint.", "画架上有一张白纸。来画画吧。"),
    "Line/Painting": ("Your painting hangs on the wall.", "你的画挂在墙上。"),
    "Line/Card": ("A scratch card lies on the table. You take it.",
                  "桌上有一张刮刮卡。你拿走了它。"),
    "Line/TableEmpty": ("Nothing else is on the table.", "桌上没有别的东西了。"),
    "Line/ExitLocked": ("A lock with three digits. I do not know the code.",
                        "一把三位数的密码锁。我不知道密码。"),
    "Line/ExitOpen": ("You key in 4 7 1. The lock clicks open.", "你输入 4 7 1，锁咔哒一声开了。"),
    "Line/Look key": ("A small golden key.", "一把金色的小钥匙。"),
    "Line/Look card": ("A scratch card. Something is hidden under the silver.",
                       "一张刮刮卡。银色涂层下藏着什么。"),
    "Line/Look scratched card": ("The card says 4 7 1.", "卡上写着 4 7 1。"),
    "Scratch/Caption": ("Scratch the card to find the code", "刮开卡片，找到密码"),
    "Scratch/Done": ("Done", "完成"),
    "Colouring/Done": ("Hang it up", "挂起来"),
    "Colouring/Title": ("Colour the house: pick a tool and a colour, set the size, then draw.",
                        "给房子涂色：选工具和颜色，调好粗细，然后画吧。"),
    "Ending/Title": ("You are out!", "你出来了！"),
    "Ending/Credits": ("A game made with the adventure engine.\\nThank you for playing.",
                       "用 adventure 引擎制作的游戏。\\n感谢游玩。"),
    "Ending/Back": ("Back to the title", "回到标题"),
}

SCREEN = {"width": 1600, "height": 900}
LANGUAGES = ["English", "Chinese"]


def localization(prefixes):
    terms = {k: {"English": en.replace("\\n", "\\n"), "Chinese": zh}
             for k, (en, zh) in TERMS.items() if k.split("/")[0] in prefixes}
    return {"languages": LANGUAGES, "terms": terms}


def rect(x, y, w, h, anchor=(0, 0), pivot=(0, 0)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "sizeDelta": [w, h], "anchoredPosition": [x, y]}


def full_rect():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(term, size=30, color=(1, 1, 1, 1), align="MiddleCenter"):
    return [{"type": "Text", "fontSize": size, "color": list(color), "alignment": align,
             "raycastTarget": False},
            {"type": "Localize", "term": term}]


def button(name, term, x, y, calls, w=360, h=64, active=True):
    return {"name": name, "active": active, "rect": rect(x, y, w, h),
            "components": [{"type": "Image", "color": [0.28, 0.24, 0.34, 1]},
                           {"type": "Button", "onClick": calls}],
            "children": [{"name": "Label", "rect": full_rect(),
                          "components": text(term, 30)}]}


def event_call(target, event):
    return {"target": target, "method": "sendEvent", "args": [event]}


def canvas(name, order, children, active=True):
    return {"name": name, "active": active,
            "components": [{"type": "Canvas", "sortingOrder": order}], "children": children}


def boot():
    return {"name": "Boot", "components": [{"type": "ApplyLanguage"}]}


def fsm(name, start, states, variables=None, global_transitions=None):
    f = {"type": "Fsm", "name": name, "start": start, "states": states}
    if global_transitions:
        f["globalTransitions"] = global_transitions
    if variables:
        f["variables"] = variables
    return f


def say(term, delay=0):
    return {"type": "CallMethod", "target": "/DialogCanvas/Dialog#TypeWriter",
            "method": "typeTerm", "args": [term, delay]}


def log(line):
    return {"type": "Log", "text": line}


def set_global(name, value):
    kind = "SetBool" if isinstance(value, bool) else "SetString"
    return {"type": kind, "variable": {"global": name}, "value": value}


def load(scene):
    return {"type": "LoadScene", "scene": scene}


def arrived():
    # Lets the next click on an interactive object report its arrival as well.
    return {"type": "SetProperty", "target": "/PlayCanvas/PlayArea", "component": "MapClicker",
            "property": "clickObject", "value": None}


# --- settings panel (the interface screen's, with a button that closes it) ---------------

def settings_canvas(close_calls):
    interface = json.load(open(os.path.join(DEMO, "interface.json"), encoding="utf-8"))
    panel = copy.deepcopy(next(o for o in interface["objects"] if o["name"] == "SettingsCanvas"))
    # Shown for the first time, the panel ticks the language in use (the game may have
    # started in Chinese, stored from an earlier run).
    toggles = "/SettingsCanvas/Panel/"
    panel["components"] = [{"type": "Canvas", "sortingOrder": 30}, fsm("Shown", "Read", {
        "Read": {"actions": [
            {"type": "LocGetTermText", "category": "Settings", "term": "Current",
             "text": {"var": "language"}},
            {"type": "StringCompare", "value": {"var": "language"}, "compareTo": "Chinese",
             "equal": "chinese", "notEqual": "english"}],
            "transitions": {"chinese": "Chinese", "english": "English"}},
        "Chinese": {"actions": [
            {"type": "CallMethod", "target": toggles + "English#Toggle",
             "method": "setIsOnWithoutNotify", "args": [False]},
            {"type": "CallMethod", "target": toggles + "Chinese#Toggle",
             "method": "setIsOnWithoutNotify", "args": [True]},
            {"type": "EnableImage", "sceneObject": toggles + "English/Check", "enable": False},
            {"type": "EnableImage", "sceneObject": toggles + "Chinese/Check", "enable": True}]},
        "English": {}}, variables={"language": {"string": ""}})]
    panel["active"] = False
    inner = panel["children"][0]
    inner["rect"]["anchoredPosition"] = [520, 140]
    inner["children"].append(button("Close", "Settings/Close", 100, -70, close_calls, w=360, h=56))
    # The name fields' word list: the game shares it with the interface screen.
    return panel, interface["localization"]["terms"]


# --- the rooms' shared interface --------------------------------------------------------

def room_interface(scene_name):
    pause_fsm = "/Pause#Fsm:Pause"
    settings, settings_terms = settings_canvas([event_call(pause_fsm, "close settings")])
    play = canvas("PlayCanvas", 0, [
        {"name": "PlayArea", "rect": full_rect(),
         "components": [
             {"type": "Image", "color": [1, 1, 1, 0]},
             {"type": "MapClicker", "theCamera": "/Camera", "navPlayer": "/Room/Player",
              "layerMask": ["Default"]},
             {"type": "PointerEventBindings",
              "onClick": [{"target": "/PlayCanvas/PlayArea#MapClicker", "method": "click",
                           "args": []}]}]}])
    hud = canvas("DialogCanvas", 10, [
        {"name": "Panel", "rect": rect(0, -70, 1200, 130, anchor=(0.5, 1), pivot=(0.5, 1)),
         "components": [{"type": "Image", "color": [0, 0, 0, 0.55], "raycastTarget": False}]},
        {"name": "Dialog", "rect": rect(0, -70, 1160, 130, anchor=(0.5, 1), pivot=(0.5, 1)),
         "components": [
             {"type": "Text", "raycastTarget": False, "fontSize": 32, "color": [1, 1, 1, 1],
              "alignment": "MiddleCenter"},
             {"type": "TypeWriter"}]},
        {"name": "Hint", "rect": rect(0, 0, 1200, 60, anchor=(0.5, 1), pivot=(0.5, 1)),
         "components": [
             {"type": "Text", "raycastTarget": False, "fontSize": 30,
              "color": [1, 0.9, 0.6, 1], "alignment": "MiddleCenter"},
             {"type": "HoverLabel", "theCamera": "/Camera", "layerMask": ["Default"],
              "area": "/PlayCanvas/PlayArea",
              "onUsable": [{"target": "/Pointer#SwitchCursor", "method": "changeFinger",
                            "args": []}],
              "onNothing": [{"target": "/Pointer#SwitchCursor", "method": "changeNone",
                             "args": []}]}]}])
    items = [("Key", "key", "key", "has key"), ("Card", "card", "card", "has card"),
             ("ScratchedCard", "scratched card", "card scratched", "card scratched")]
    slots = []
    for name, item, sprite, _ in items:
        slots.append({"name": name, "active": False, "rect": rect(0, 0, 90, 90),
                      "components": [
                          {"type": "Image", "sprite": sprite, "preserveAspect": True},
                          {"type": "InventoryItem", "item": item,
                           "dragImage": "/DragCanvas/Held#Image", "theCamera": "/Camera",
                           "layerMask": ["Default"], "dropArea": "/PlayCanvas/PlayArea",
                           "debug": True},
                          # A tap on an item looks at it.
                          {"type": "PointerEventBindings", "onClick": [
                              {"target": "/DialogCanvas/Dialog#TypeWriter", "method": "typeTerm",
                               "args": ["Line/Look " + item, 0]}]}]})
    inventory = canvas("InventoryCanvas", 20, [
        {"name": "Bar", "rect": rect(0, 0, 0, 110, pivot=(0.5, 0)) | {"anchorMax": [1, 0]},
         "components": [{"type": "Image", "color": [0.1, 0.08, 0.12, 0.85]}]},
        {"name": "List", "rect": rect(200, 10, 1000, 90),
         "components": [{"type": "Image", "color": [1, 1, 1, 0.05]}, {"type": "RectMask2D"},
                        {"type": "ScrollRect", "content": "/InventoryCanvas/List/Content",
                         "horizontal": False}],
         "children": [{"name": "Content", "rect": rect(0, 0, 1000, 90, anchor=(0, 1),
                                                        pivot=(0, 1)),
                       "components": [{"type": "GridLayoutGroup", "cellSize": [90, 90],
                                       "spacing": [20, 0]}],
                       "children": slots}]},
        {"name": "Carried", "components": [
            {"type": "GlobalSwitch", "global": g, "shown": [f"/InventoryCanvas/List/Content/{n}"]}
            for n, _, _, g in items]}])
    drag = canvas("DragCanvas", 40, [
        {"name": "Held", "active": False, "rect": rect(0, 0, 90, 90, pivot=(0.5, 0.5)),
         "components": [{"type": "Image", "raycastTarget": False, "preserveAspect": True}]}])
    pause_button = canvas("PauseCanvas", 25, [
        button("PauseButton", "Pause/Button", -20, -20, [event_call(pause_fsm, "pause")],
               w=160, h=56) | {"rect": rect(-20, -20, 160, 56, anchor=(1, 1), pivot=(1, 1))},
        {"name": "Menu", "active": False, "rect": full_rect(),
         "components": [{"type": "Image", "color": [0, 0, 0, 0.6]}],
         "children": [
             {"name": "Title", "rect": rect(620, 700, 360, 70), "components": text("Pause/Title", 44)},
             button("Resume", "Pause/Resume", 620, 600, [event_call(pause_fsm, "resume")]),
             button("Settings", "Pause/Settings", 620, 520, [event_call(pause_fsm, "settings")]),
             # Save and Load have their places in the menu; the saved games wire them.
             button("Save", "Pause/Save", 620, 440, [], active=False),
             button("Load", "Pause/Load", 620, 360, [], active=False),
             button("Quit", "Pause/Quit", 620, 280, [event_call(pause_fsm, "quit")])]}])
    pause = {"name": "Pause", "components": [
        {"type": "KeyBinding", "key": "escape", "onPress": [event_call(pause_fsm, "escape")]},
        fsm("Pause", "Playing", {
            "Playing": {"transitions": {"pause": "Paused", "escape": "Paused"}},
            "Paused": {"actions": [
                {"type": "PauseGame", "paused": True},
                {"type": "ActivateObject", "target": "/PauseCanvas/Menu", "activate": True},
                log("The game is paused.")],
                "transitions": {"resume": "Resuming", "escape": "Resuming",
                                "settings": "Settings", "quit": "Quitting"}},
            "Resuming": {"actions": [
                {"type": "ActivateObject", "target": "/PauseCanvas/Menu", "activate": False},
                {"type": "PauseGame", "paused": False},
                log("The game goes on.")],
                "transitions": {"FINISHED": "Playing"}},
            "Settings": {"actions": [
                {"type": "ActivateObject", "target": "/SettingsCanvas", "activate": True}],
                "transitions": {"close settings": "Paused", "escape": "Paused"}},
            "Quitting": {"actions": [
                {"type": "PauseGame", "paused": False},
                log("Back to the title."), load("title")]}})]}
    # Leaving the settings panel hides it again.
    pause["components"][1]["states"]["Paused"]["actions"].insert(
        0, {"type": "ActivateObject", "target": "/SettingsCanvas", "activate": False})
    pointer = {"name": "Pointer", "components": [
        {"type": "SetCursor", "cursorTexture": "pictures/cursor.png"},
        {"type": "SwitchCursor", "cursorTexture": "pictures/hand.png",
         "noTexture": "pictures/cursor.png"}]}
    return [play, hud, inventory, drag, pause_button, pause, settings, pointer], settings_terms


ITEM_SPRITES = {
    "key": {"texture": "pictures/key.png", "rect": {"x": 0, "y": 0, "width": 32, "height": 32},
            "pixelsPerUnit": 32},
    "card": {"texture": "pictures/card.png", "rect": {"x": 0, "y": 0, "width": 32, "height": 32},
             "pixelsPerUnit": 32},
    "card scratched": {"texture": "pictures/card-scratched.png",
                       "rect": {"x": 0, "y": 0, "width": 32, "height": 32}, "pixelsPerUnit": 32},
}


def sprite(texture, w, h, ppu, pivot=(0.5, 0)):
    return {"texture": texture, "rect": {"x": 0, "y": 0, "width": w, "height": h},
            "pivot": list(pivot), "pixelsPerUnit": ppu}


def player(x):
    return {"name": "Player", "position": [x, 0, 1],
            "components": [
                {"type": "NavMeshAgent", "speed": 6, "acceleration": 40, "stoppingDistance": 0.1,
                 "updateRotation": False,
                 "radius": 0.3},
                {"type": "AudioSource", "clip": "footstep", "loop": True, "playOnAwake": False},
                {"type": "Animator", "controller": {
                    "parameters": {"speed": {"float": 0}, "direction": {"int": 2},
                                   "die": {"bool": False}},
                    "states": [{"name": "Idle"}, {"name": "Walk"}],
                    "transitions": [
                        {"from": "Idle", "to": "Walk",
                         "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]},
                        {"from": "Walk", "to": "Idle",
                         "conditions": [{"parameter": "speed", "mode": "less", "threshold": 0.1}]}]}},
                {"type": "NavSpeedAnimator", "animator": "/Room/Player"}],
            "children": [{"name": "Figure",
                          "components": [{"type": "SpriteRenderer", "sprite": "player",
                                          "sortingOrder": 10}]}]}


def thing(name, x, z, size, term, sprite_name, fsm_component, accepts=(), y=0.0, children=None,
          order=0):
    """An interactive object standing on the floor at x (its origin, where the player goes)."""
    comps = [{"type": "BoxCollider", "size": list(size), "center": [0, size[1] / 2, 0]},
             {"type": "HoverName", "term": term},
             {"type": "ItemTarget", "accepts": list(accepts)},
             fsm_component]
    if sprite_name:
        comps.insert(1, {"type": "SpriteRenderer", "sprite": sprite_name, "sortingOrder": order})
    return {"name": name, "tag": "up", "position": [x, y, z], "components": comps,
            "children": children or []}


def floor_band():
    # The floor as the camera sees it: a click on it sends the player along it.
    return {"name": "Floor", "position": [0, -2, 4],
            "components": [{"type": "BoxCollider", "size": [18, 5, 0.2]}]}


def walk_ground():
    return {"name": "Ground", "position": [0, -0.1, 2], "layer": "Ground",
            "components": [{"type": "MeshCollider", "box": [16, 0.2, 6]}]}


def spawn(name, x, entrance):
    return {"name": name, "position": [x, 0, 1],
            "components": [{"type": "SpawnPoint", "entrance": entrance, "player": "/Room/Player"}]}


def camera():
    return {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                            "backgroundColor": [0.1, 0.08, 0.12, 1]}]}


def scene_file(objects, terms_from, extra_terms=None, **sections):
    loc = localization(terms_from)
    if extra_terms:
        loc["terms"].update(extra_terms)
    s = {"screen": SCREEN, "globals": GLOBALS}
    s.update(sections)
    s["localization"] = loc
    s["objects"] = objects
    return s


def room_scene(name, backdrop_tint, things, spawns, extra_objects, extra_sprites):
    ui, settings_terms = room_interface(name)
    sprites = {
        "room": sprite("pictures/room.png", 160, 90, 6, pivot=(0.5, 0.5)),
        "door": sprite("pictures/door.png", 48, 96, 48),
        "player": sprite("pictures/player.png", 32, 64, 40),
    }
    sprites.update(ITEM_SPRITES)
    sprites.update(extra_sprites)
    objects = [boot(),
               {"name": "Room", "components": [
                   {"type": "Fsm", "name": "Enter", "start": "Enter", "states": {
                       "Enter": {"actions": [log(f"The player is in the {name}.")]}}}],
                "children": [
                    {"name": "Backdrop", "position": [0, 2.33, 30],
                     "components": [{"type": "SpriteRenderer", "sprite": "room",
                                     "color": backdrop_tint, "sortingOrder": -100}]},
                    walk_ground(), floor_band(), player(-2)] + things + spawns},
               camera()] + extra_objects + ui
    return scene_file(objects, {"Title", "Pause", "Settings", "Room", "Hall", "Line"},
                      settings_terms,
                      layers={"Ground": 8},
                      sortingLayers=["Default"],
                      audioClips={"footstep": {"length": 0.4}},
                      navigation={"ground": "/Room/Ground", "agentRadius": 0.3},
                      sprites=sprites)


def room_one():
    chest = thing("Chest", -5, 2, [1.2, 0.9, 0.6], "Room/Chest", "chest",
                  fsm("Chest", "Idle", {
                      "Idle": {},
                      "Look": {"actions": [arrived(), {"type": "BoolTest", "value": {"global": "chest open"},
                                                       "isTrue": "empty", "isFalse": "full"}],
                               "transitions": {"empty": "Empty", "full": "Open"}},
                      "Open": {"actions": [say("Line/ChestOpen"), set_global("chest open", True),
                                           set_global("has key", True), log("The key is taken.")]},
                      "Empty": {"actions": [say("Line/ChestEmpty")]},
                      "Refuse": {"actions": [say("Line/NoUse")]}},
                      global_transitions={"quit": "Look", "item refused": "Refuse"}))
    door = thing("Door", 6, 2, [1, 2, 0.6], "Room/Door", "door",
                 fsm("Door", "Idle", {
                     "Idle": {},
                     "Look": {"actions": [arrived(), {"type": "BoolTest", "value": {"global": "door open"},
                                                      "isTrue": "open", "isFalse": "shut"}],
                              "transitions": {"open": "Leave", "shut": "Locked"}},
                     "Locked": {"actions": [say("Line/DoorLocked")]},
                     "Unlock": {"actions": [say("Line/DoorUnlock"), set_global("door open", True),
                                            set_global("has key", False), log("The door is unlocked.")]},
                     "Leave": {"actions": [set_global("entrance", "from room"), log("Into the hall."),
                                           load("hall")]},
                     "Refuse": {"actions": [say("Line/NoUse")]}},
                     global_transitions={"quit": "Look", "key": "Unlock", "item refused": "Refuse"}),
                 accepts=["key"])
    easel = thing("Easel", 1.5, 2, [1, 1.8, 0.6], "Room/Easel", "easel",
                  fsm("Easel", "Idle", {
                      "Idle": {},
                      "Look": {"actions": [arrived(), say("Line/Easel"),
                                           {"type": "Wait", "time": 1.2, "finishEvent": "go"}],
                               "transitions": {"go": "Paint"}},
                      "Paint": {"actions": [set_global("entrance", "from easel"), log("To the easel."),
                                            load("colouring")]},
                      "Refuse": {"actions": [say("Line/NoUse")]}},
                      global_transitions={"quit": "Look", "item refused": "Refuse"}))
    painting_objects = [canvas("WallCanvas", -10, [
        {"name": "Painting", "active": False, "rect": rect(300, 470, 256, 192),
         "components": [{"type": "RawImage"}, {"type": "KeptPicture", "pictureName": "painting"}]},
        {"name": "Hung", "components": [
            {"type": "GlobalSwitch", "global": "painted", "shown": ["/WallCanvas/Painting"]}]}])]
    return room_scene("study", [1, 1, 1, 1], [chest, door, easel],
                      [spawn("FromHall", 5, "from hall"), spawn("FromEasel", 1.5, "from easel")],
                      painting_objects,
                      {"chest": sprite("pictures/chest.png", 48, 32, 40),
                       "easel": sprite("pictures/easel.png", 40, 72, 40)})


def hall():
    back = thing("Door", -6, 2, [1, 2, 0.6], "Hall/Door", "door",
                 fsm("Door", "Idle", {
                     "Idle": {},
                     "Leave": {"actions": [arrived(), set_global("entrance", "from hall"),
                                           log("Back into the room."), load("study")]},
                     "Refuse": {"actions": [say("Line/NoUse")]}},
                     global_transitions={"quit": "Leave", "item refused": "Refuse"}))
    table = thing("Table", 0, 2, [1.4, 1, 0.6], "Hall/Table", "crate",
                  fsm("Table", "Idle", {
                      "Idle": {},
                      "Look": {"actions": [arrived(), {"type": "BoolTest", "value": {"global": "card taken"},
                                                       "isTrue": "taken", "isFalse": "there"}],
                               "transitions": {"taken": "Empty", "there": "Take"}},
                      "Take": {"actions": [say("Line/Card"), set_global("card taken", True),
                                           set_global("has card", True),
                                           {"type": "Wait", "time": 1.5, "finishEvent": "go"}],
                               "transitions": {"go": "Scratch"}},
                      "Scratch": {"actions": [set_global("entrance", "from card"),
                                              log("To the scratch card."), load("scratch")]},
                      "Empty": {"actions": [say("Line/TableEmpty")]},
                      "Refuse": {"actions": [say("Line/NoUse")]}},
                      global_transitions={"quit": "Look", "item refused": "Refuse"}),
                  children=[{"name": "Card", "position": [0, 1.15, -0.05],
                             "components": [{"type": "SpriteRenderer", "sprite": "card",
                                             "sortingOrder": 1}]},
                            {"name": "CardShown", "components": [
                                {"type": "GlobalSwitch", "global": "card taken",
                                 "hidden": ["/Room/Table/Card"]}]}])
    exit_door = thing("Exit", 6, 2, [1, 2, 0.6], "Hall/Exit", "door",
                      fsm("Exit", "Idle", {
                          "Idle": {},
                          "Look": {"actions": [arrived(),
                                               {"type": "BoolTest", "value": {"global": "card scratched"},
                                                "isTrue": "known", "isFalse": "unknown"}],
                                   "transitions": {"known": "Open", "unknown": "Locked"}},
                          "Locked": {"actions": [say("Line/ExitLocked")]},
                          "Open": {"actions": [say("Line/ExitOpen"), set_global("exit open", True),
                                               {"type": "Wait", "time": 2.5, "finishEvent": "go"}],
                                   "transitions": {"go": "Out"}},
                          "Out": {"actions": [log("The player is out."), load("ending")]},
                          "Refuse": {"actions": [say("Line/NoUse")]}},
                          global_transitions={"quit": "Look", "item refused": "Refuse"}))
    return room_scene("hall", [0.75, 0.85, 1, 1], [back, table, exit_door],
                      [spawn("FromRoom", -5, "from room"), spawn("FromCard", 0, "from card")],
                      [], {"crate": sprite("pictures/crate.png", 40, 40, 36)})


def title():
    settings, settings_terms = settings_canvas([event_call("/Title#Fsm:Title", "close settings")])
    title_fsm = "/Title#Fsm:Title"
    objects = [boot(), camera(),
               {"name": "Title", "components": [fsm("Title", "Show", {
                   "Show": {"actions": [{"type": "PauseGame", "paused": False},
                                        log("The title screen.")],
                            "transitions": {"new game": "NewGame", "settings": "Settings",
                                            "quit": "Quit"}},
                   "Settings": {"actions": [
                       {"type": "ActivateObject", "target": "/SettingsCanvas", "activate": True}],
                       "transitions": {"close settings": "Closed"}},
                   "Closed": {"actions": [
                       {"type": "ActivateObject", "target": "/SettingsCanvas", "activate": False}],
                       "transitions": {"new game": "NewGame", "settings": "Settings", "quit": "Quit"}},
                   "NewGame": {"actions": [{"type": "ResetGlobals"}, log("A new game begins."),
                                           load("study")]},
                   "Quit": {"actions": [log("Goodbye."), {"type": "QuitGame"}]}})]},
               canvas("TitleCanvas", 0, [
                   {"name": "Backdrop", "rect": full_rect(),
                    "components": [{"type": "Image", "color": [0.16, 0.12, 0.22, 1],
                                    "raycastTarget": False}]},
                   {"name": "Name", "rect": rect(300, 640, 1000, 120),
                    "components": text("Title/Name", 72, (1, 0.85, 0.5, 1))},
                   button("NewGame", "Title/New", 620, 480, [event_call(title_fsm, "new game")]),
                   # Shown by the saved games when there is one to continue.
                   button("Continue", "Title/Continue", 620, 400, [], active=False),
                   button("Settings", "Title/Settings", 620, 320, [event_call(title_fsm, "settings")]),
                   button("Quit", "Title/Quit", 620, 240, [event_call(title_fsm, "quit")])]),
               settings,
               {"name": "Pointer", "components": [
                   {"type": "SetCursor", "cursorTexture": "pictures/cursor.png"}]}]
    return scene_file(objects, {"Title", "Settings"}, settings_terms)


def ending():
    objects = [boot(), camera(),
               {"name": "Ending", "components": [fsm("Ending", "Show", {
                   "Show": {"actions": [log("The ending."), say("Ending/Credits", 0.015)],
                            "transitions": {"back": "Back"}},
                   "Back": {"actions": [log("Back to the title."), load("title")]}})]},
               canvas("EndingCanvas", 0, [
                   {"name": "Backdrop", "rect": full_rect(),
                    "components": [{"type": "Image", "color": [0.08, 0.14, 0.2, 1],
                                    "raycastTarget": False}]},
                   {"name": "Title", "rect": rect(300, 620, 1000, 120),
                    "components": text("Ending/Title", 72, (1, 0.85, 0.5, 1))},
                   button("Back", "Ending/Back", 620, 160,
                          [event_call("/Ending#Fsm:Ending", "back")])]),
               canvas("DialogCanvas", 10, [
                   {"name": "Dialog", "rect": rect(200, 320, 1200, 220),
                    "components": [
                        {"type": "Text", "raycastTarget": False, "fontSize": 36,
                         "color": [1, 1, 1, 1], "alignment": "MiddleCenter"},
                        {"type": "TypeWriter"}]}]),
               {"name": "Pointer", "components": [
                   {"type": "SetCursor", "cursorTexture": "pictures/cursor.png"}]}]
    return scene_file(objects, {"Ending"})


def global_uses(node, reads, writes, in_setter=False):
    """Collects the globals a scene reads and writes, as the content checks see them."""
    if isinstance(node, dict):
        setter = node.get("type", "") in ("SetBool", "SetString")
        for key, value in node.items():
            if isinstance(value, dict) and set(value) == {"global"}:
                (writes if setter and key == "variable" else reads).add(value["global"])
            else:
                global_uses(value, reads, writes)
        if node.get("type") in ("GlobalSwitch", "SpawnPoint"):
            reads.add(node.get("global", "entrance"))
    elif isinstance(node, list):
        for item in node:
            global_uses(item, reads, writes)


def silence_shared_globals(scene):
    # The game's globals are written in one scene and read in another: a scene that only
    # reads or only writes one of them is as intended.
    reads, writes = set(), set()
    global_uses(scene["objects"], reads, writes)
    silences = [{"warning": "variable-never-written", "at": "globals", "name": g}
                for g in GLOBALS if g in reads and g not in writes]
    silences += [{"warning": "variable-never-read", "at": "globals", "name": g}
                 for g in GLOBALS if g in writes and g not in reads]
    if silences:
        scene["checkSilence"] = silences
    return scene


def minigame(name, caption_path, caption_term, extra):
    """The mini-game's scene with the game's parts: the globals, the texts, a way back."""
    path = os.path.join(DEMO, name)
    scene = json.load(open(path, encoding="utf-8"))
    scene["objects"] = [o for o in scene["objects"] if not o["name"].startswith("Game")]
    scene.pop("checkSilence", None)
    scene["globals"] = GLOBALS
    scene["localization"] = localization({"Scratch", "Colouring", "Line"})
    for o in scene["objects"]:
        for child in o.get("children", []):
            if "/" + o["name"] + "/" + child["name"] == caption_path:
                child["components"] = [c for c in child["components"] if c["type"] != "Localize"]
                child["components"].append({"type": "Localize", "term": caption_term})
    scene["objects"] += extra
    ordered = {k: scene[k] for k in ("screen", "globals", "checkSilence", "localization")
               if k in scene}
    ordered.update({k: v for k, v in scene.items() if k not in ordered})
    return ordered


def scratch():
    leave = "/GameLeave#Fsm:Leave"
    return minigame("scratch.json", "/Canvas/Caption", "Scratch/Caption", [
        canvas("GameCode", 1, [
            # Between the prize and the cover: the code shows where the cover is scratched off.
            {"name": "Code", "rect": rect(560, 300, 480, 120),
             "components": [{"type": "Text", "text": "4 7 1", "fontSize": 96, "fontStyle": "Bold",
                             "color": [0.55, 0.1, 0.1, 1], "alignment": "MiddleCenter",
                             "raycastTarget": False}]}]),
        canvas("GameCanvas", 5, [
            button("Done", "Scratch/Done", 1200, 60, [event_call(leave, "done")], w=300)]),
        {"name": "GameLeave", "components": [fsm("Leave", "Scratching", {
            "Scratching": {"transitions": {"done": "Leave"}},
            "Leave": {"actions": [set_global("has card", False), set_global("card scratched", True),
                                  log("The card is scratched."), load("hall")]}})]}])


def colouring():
    leave = "/GameLeave#Fsm:Leave"
    return minigame("colouring.json", "/Colouring/Title", "Colouring/Title", [
        {"name": "GameCanvas", "components": [{"type": "Canvas", "sortingOrder": 5}],
         "children": [
             button("Done", "Colouring/Done", 1130, 140, [
                 {"target": "/GameCapture#CaptureFrame", "method": "captureAndStore", "args": []}],
                 w=420, h=70),
             ]},
        # The page's lower-left corner within its 8-unit inset, where the main camera
        # (orthographic, 5 units half-height on a 900-pixel screen) shows pixel (68, 70).
        {"name": "GameCorner", "position": [(68 - 800) / 90, (70 - 450) / 90, 0]},
        {"name": "GameCapture", "components": [
            {"type": "CaptureFrame", "window": "/GameLeave", "frame": "/Colouring/Drawing",
             "basePoint": "/GameCorner", "keepAs": "painting"}]},
        {"name": "GameLeave", "active": False, "components": [fsm("Leave", "Leave", {
            "Leave": {"actions": [set_global("painted", True), log("The painting is done."),
                                  load("study")]}})]}])


def write(name, scene):
    demo_game_saves.wire(name, scene)
    silence_shared_globals(scene)
    with open(os.path.join(DEMO, name), "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("title.json", title())
    write("study.json", room_one())
    write("hall.json", hall())
    write("ending.json", ending())
    write("scratch.json", scratch())
    write("colouring.json", colouring())


if __name__ == "__main__":
    main()
