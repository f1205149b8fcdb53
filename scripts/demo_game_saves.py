"""The demo game's saved games: the title screen's Continue, and the pause menu's Save and
Load with a panel of the slots (picture, play time, room). make-demo-game.py hands each
scene it writes to wire() before writing it."""

GAME = {"type": "GameSaver", "game": "demo", "version": 1}
SAVER = "/Saves#GameSaver"
PAUSE_FSM = "/Pause#Fsm:Pause"

TERMS = {
    "Saves/SaveHere": {"English": "Save here", "Chinese": "保存到这里"},
    "Saves/LoadThis": {"English": "Load", "Chinese": "读取"},
    "Saves/Back": {"English": "Back", "Chinese": "返回"},
    "Saves/Title": {"English": "Saved games", "Chinese": "存档"},
    "Rooms/study": {"English": "The study", "Chinese": "书房"},
    "Rooms/hall": {"English": "The hall", "Chinese": "大厅"},
}


def rect(x, y, w, h):
    return {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [w, h],
            "anchoredPosition": [x, y]}


def call(method, *args, target=SAVER):
    return {"target": target, "method": method, "args": list(args)}


def label(term, size=28):
    return [{"type": "Text", "fontSize": size, "color": [1, 1, 1, 1],
             "alignment": "MiddleCenter", "raycastTarget": False},
            {"type": "Localize", "term": term}]


def button(name, term, x, y, calls, w=200, h=56):
    return {"name": name, "rect": rect(x, y, w, h),
            "components": [{"type": "Image", "color": [0.28, 0.24, 0.34, 1]},
                           {"type": "Button", "onClick": calls}],
            "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                     "sizeDelta": [0, 0]},
                          "components": label(term)}]}


def find(objects, path):
    names = path.strip("/").split("/")
    for o in objects:
        if o["name"] == names[0]:
            return o if len(names) == 1 else find(o.get("children", []), "/".join(names[1:]))
    return None


def slot_row(slot, y, can_save):
    base = f"/PauseCanvas/Menu/Slots/Slot{slot}"
    children = [
        {"name": "Picture", "rect": rect(0, 0, 160, 90),
         "components": [{"type": "RawImage", "color": [1, 1, 1, 1], "raycastTarget": False}]},
        {"name": "Line", "rect": rect(180, 0, 520, 90),
         "components": [{"type": "Text", "fontSize": 22, "color": [1, 1, 1, 1],
                         "alignment": "MiddleLeft", "raycastTarget": False}]},
        button("Load", "Saves/LoadThis", 930, 17, [call("load", slot)], w=160)]
    if can_save:
        children.append(button("Save", "Saves/SaveHere", 720, 17, [call("save", slot)]))
    return {"name": f"Slot{slot}", "rect": rect(250, y, 1100, 90),
            "components": [{"type": "SaveSlotView", "slot": slot, "label": base + "/Line#Text",
                            "picture": base + "/Picture#RawImage",
                            "format": "{room}   {playTime}   {savedAt}", "emptyText": "-"}],
            "children": children}


def wire_title(scene):
    scene["objects"].append({"name": "Saves", "components": [
        GAME | {"autosave": False, "showWhenSaved": "/TitleCanvas/Continue"}]})
    canvas = find(scene["objects"], "/TitleCanvas")
    cont = find(canvas["children"], "/Continue")
    cont["components"][1]["onClick"] = [call("continueGame")]
    new = find(canvas["children"], "/NewGame")
    new["components"][1]["onClick"].insert(0, call("newGame"))


def wire_room(scene):
    scene["objects"].append({"name": "Saves", "components": [dict(GAME)]})
    menu = find(scene["objects"], "/PauseCanvas/Menu")
    for name, event in (("Save", "slots"), ("Load", "slots")):
        b = find(menu["children"], "/" + name)
        b["active"] = True
        b["components"][1]["onClick"] = [{"target": PAUSE_FSM, "method": "sendEvent",
                                          "args": [event]}]
    menu["children"].append({
        "name": "Slots", "active": False, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                    "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "color": [0.05, 0.04, 0.08, 0.95]}],
        "children": [
            {"name": "Title", "rect": rect(600, 760, 400, 70), "components": label("Saves/Title", 40)},
            slot_row("1", 630, True), slot_row("2", 510, True), slot_row("3", 390, True),
            slot_row("auto", 270, False),
            button("Back", "Saves/Back", 700, 140, [{"target": PAUSE_FSM, "method": "sendEvent",
                                                    "args": ["close slots"]}])]})
    states = next(c for c in find(scene["objects"], "/Pause")["components"]
                  if c.get("type") == "Fsm")["states"]
    states["Paused"]["transitions"]["slots"] = "Slots"
    states["Slots"] = {
        "actions": [{"type": "ActivateObject", "target": "/PauseCanvas/Menu/Slots",
                     "activate": True}],
        "transitions": {"close slots": "SlotsClosed", "escape": "SlotsClosed"}}
    states["SlotsClosed"] = {
        "actions": [{"type": "ActivateObject", "target": "/PauseCanvas/Menu/Slots",
                     "activate": False}],
        "transitions": {"FINISHED": "Paused"}}


def wire(name, scene):
    if name == "title.json":
        wire_title(scene)
    elif find(scene["objects"], "/PauseCanvas/Menu"):
        wire_room(scene)
    else:
        return
    scene["localization"]["terms"].update(TERMS)
