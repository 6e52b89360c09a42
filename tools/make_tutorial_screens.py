#!/usr/bin/env python3
"""Writes the tutorial side's screen templates (content/Prefab/UI/...): the zombie showcase shown at
the end of a battle loading and the holder of one of its turning models, the guide's bubble overlay
and its passive hint, the highlight marker, and the guide's panel with the stories' talks.

Rerunning gives the same files. Sprites come from the shell atlas (Atlas/Shell); the guide's
portrait from the tutorial atlas (Atlas/Tutorial).
"""
import json
import sys

from make_loading_backdrop import find
from make_option_screens import button, click
from make_shell_screens import ROOT, UI_LAYER, anchored, label, node, ref, sprite, write

SCREEN = (1280, 720)
MODEL_LAYER = 8  # the 3D view's own camera draws only this layer


def showcase_clips():
    """Idle and attack clip per model kind (the slot is the kind's number; slot 0 is the shield
    carriers'); most kinds share the walker's skeleton."""
    idle = ["Zombies/Animation/Human/Idle"] * 28
    attack = ["Zombies/Animation/Human/AttackRightDown"] * 28
    own = {0: ("Shield/Zombie_0001_Idle_Shield_0001", "Shield/Zombie_0001_Attack_Shield_0001"),
           6: ("Human/CrawlIdle", "Human/CrawlIdle"), 7: ("", ""), 9: ("Rocky/Idle", "Rocky/Attack"),
           13: ("Dog/Idle", "Dog/Bite"), 15: ("Desmodus/Fly", "Desmodus/Attack")}
    for kind, (i, a) in own.items():
        idle[kind] = "Zombies/Animation/" + i if i else ""
        attack[kind] = "Zombies/Animation/" + a if a else ""
    return idle, attack


def showcase():
    """The whole screen takes taps (continue) and drags (turn the model); the arrows page."""
    w, h = SCREEN
    screen = {"type": "UiZombie3D",
              "goShowZB": ref("Zombie3DView/ShowZB"), "posShow": ref("Zombie3DView/ShowZB/PosShow"), "titleBG": ref("TitleBG"),
              "bg": ref("BG"), "rotateControl": ref("Zombie3DView/ShowZB"), "info": ref("Info"), "nameZB": ref("Name"),
              "tweenTextMatrix": ref("Info"), "btnNext": ref("BtnNext"), "btnBack": ref("BtnBack"),
              "lbTouchToReady": ref("TouchToReady")}
    screen["arrClipAni"], screen["arrClipAniAttack"] = showcase_clips()
    return {"name": "UiZombie3D", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 130}, {"type": "UIBoxCollider", "size": [w, h, 0]},
                           screen],
            "children": [
                node("BG", (0, 0), [sprite("button-black", w, h, 0, alpha=0.85)]),
                node("TitleBG", (0, 300), [sprite("box-bg", 560, 70, 2, spriteType="Sliced")]),
                node("Name", (0, 300), [label("", 520, 56, 3, 40)]),
                node("Info", (0, 230), [label("", 1000, 72, 3, 26, maxLineCount=2),
                                        {"type": "TweenTextMatrix", "speed": 10, "numTextEff": 5}]),
                zombie_view(),
                button("BtnBack", (-520, 0), "BackZB", "<", "", w=90, h=90),
                button("BtnNext", (520, 0), "NextZB", ">", "", w=90, h=90),
                # Above the cut-scene's SKIP in the corner below it.
                button("BtnOK", (500, -230), "OnBtnOKClick", "OK", "", w=160, h=64),
                node("TouchToReady", (0, -300), [label("", 600, 44, 3, 28)]),
            ]}


def zombie_view():
    """The turning model under its own camera, drawn over the screen; the showcase takes the view out
    of the UI tree when it first shows. The holder keeps the screen's units (200 a metre)."""
    return {"name": "Zombie3DView", "layer": MODEL_LAYER, "position": [0, -1500, 0], "children": [
        {"name": "CameraZombie3D", "layer": MODEL_LAYER, "position": [0, 0.1, -5.8],
         "components": [{"type": "Camera", "fieldOfView": 35, "nearClipPlane": 0.1, "farClipPlane": 20,
                         "depth": 6, "clearFlags": "Depth", "cullingMask": [MODEL_LAYER], "overCanvas": True}]},
        {"name": "Light", "layer": MODEL_LAYER, "rotation": [35, -25, 0],
         "components": [{"type": "Light", "color": [1, 0.95, 0.9, 1], "intensity": 1.2,
                         "cullingMask": [MODEL_LAYER]}]},
        {"name": "ShowZB", "layer": MODEL_LAYER, "position": [0, 0, 0], "scale": [0.005, 0.005, 0.005],
         "children": [{"name": "PosShow", "layer": MODEL_LAYER, "position": [0, -180, 0]}]}]}


def retarget(document, target):
    """The arrows and OK send their messages to the screen's root."""
    for child in document["children"]:
        for c in child.get("components", []):
            if c.get("type") == "ButtonMessage":
                c["target"] = ref(target)
    return document


def previewer():
    return {"name": "ZombiePreviewer", "layer": MODEL_LAYER,
            "components": [{"type": "ZombiePreviewer", "indexAniShield": 0}]}


def dark_panel(name):
    """One of the four panels round the hole, one unit square, which the bubble scales to the
    screen; widgets are at least 2 wide, so the shade is 2 x 2 at half scale."""
    shade = {**node("Shade", (0, 0), [sprite("button-black", 2, 2, 1, alpha=0.7)]), "scale": [0.5, 0.5, 1]}
    return node(name, (0, 0), [{"type": "UIBoxCollider", "size": [1, 1, 0]},
                               {"type": "ButtonMessage", "target": ref(""), "functionName": "OnClick"}], [shade])


def bubble_overlay(name, with_next):
    """Panels, the growing frame, tip, finger (drawn pointing down) and the continue point."""
    ob = {"type": "TutorialNodeOB", "lbTip": ref("All/Tip"), "lbTouchToContinue": ref("All/TouchToContinue"),
          "spImange": ref("All/Finger/Image"), "goImange": ref("All/Finger"),
          "spOverTop": ref("All/Collider/OverTop"), "spOverBot": ref("All/Collider/OverBot"),
          "spOverLef": ref("All/Collider/OverLeft"), "spOverRig": ref("All/Collider/OverRight"),
          "allGo": ref("All"), "allCollider": ref("All/Collider"), "over": ref("All/Over")}
    children = [
        node("Collider", children=[dark_panel(n) for n in ("OverTop", "OverBot", "OverLeft", "OverRight")]),
        node("Over", (0, 0), [sprite("box-border", 2, 2, 3),
                              {"type": "ScaleTween", "from": [0.3, 0.3, 1], "to": [1, 1, 1], "duration": 0.3}]),
        node("Tip", (0, 0), [label("", 420, 36, 5, 26, overflow="ResizeFreely")]),
        node("Finger", (0, 0), children=[
            {**node("Image", (0, 0), [sprite("arrow-right", 40, 40, 6)]), "rotation": [0, 0, 90]}]),
        node("TouchToContinue", (0, 0), [label("Touch to continue", 320, 36, 5, 24)]),
    ]
    if with_next:
        ob["btnNext"] = ref("All/BtnNext")
        children.append(node("BtnNext", (0, 0), [{"type": "UIBoxCollider", "size": [200, 80, 0]}, {"type": "UIButton"},
                                                 {"type": "ButtonMessage", "target": ref(""),
                                                  "functionName": "NextClick"}]))
    return {"name": name, "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 140}, ob],
            "children": [node("All", children=children)]}


HIGHLIGHT_MATERIAL = "Prefab/UI/Tutorial/HighlightFrame"


def highlight_frame(name="Frame"):
    """The outline round the highlighted area: a closed line along a four-node spline. The outline
    lies in the frame's x-z plane, so the frame is turned to lay that plane on the screen."""
    return {**node(name, (0, 0), [
        {"type": "Spline", "interpolation": "Linear", "closed": True},
        {"type": "LineRenderer", "useWorldSpace": False, "loop": True, "startWidth": 5, "endWidth": 5,
         "material": HIGHLIGHT_MATERIAL},
        {"type": "SplineRenderer", "size": [140, 0, 160], "step": 4, "width": 5, "speed": 1}],
        [node("Node" + str(i)) for i in range(4)]), "rotation": [-90, 0, 0]}


def add_story_frame():
    """The first story's darkening (System/UI/TutorialDark in the persistent scene) gets its line frame:
    each step sizes and places it round the control the step points at. Hidden until a step shows it."""
    path = ROOT / "content" / "Scenes" / "Splash.json"
    scene = json.loads(path.read_text(encoding="utf-8"))
    dark = find(scene, "TutorialDark")
    if dark is None:
        sys.exit("Splash.json has no TutorialDark")
    frame = highlight_frame("LineEffect")
    frame["active"] = False
    dark["children"] = [c for c in dark["children"] if c.get("name") != "LineEffect"] + [frame]
    component = next(c for c in dark["components"] if c["type"] == "TutorialDarkNode")
    component["tutoEff"] = ref("UI/TutorialDark/LineEffect")
    path.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def highlight_node():
    """The button takes the tap and passes it on to the target; arrow and label sit below the frame."""
    return {"name": "HighlightNode", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 150},
                           {"type": "HighlightNode", "highlight": ref("Frame"), "arrow": ref("Arrow"),
                            "text": ref("Text"), "textbg": ref("TextBG"), "btncollier": ref("Button"),
                            "bg": ref("BG")}],
            "children": [
                node("BG"),
                highlight_frame(),
                node("Button", (0, 0), click("", "OnNodeClick", 140, 160)),
                {**node("Arrow", (0, -100), [sprite("arrow-right", 40, 40, 3)]), "rotation": [0, 0, 90]},
                node("TextBG", (0, -140), [sprite("box-bg", 220, 44, 3, spriteType="Sliced")]),
                node("Text", (0, -140), [label("", 200, 32, 4, 24, overflow="ResizeFreely")]),
            ]}


# The stories' talks (story id, control id): the guide's panel carries them, so they are there on
# every screen.
STORY_TALKS = ((0, "NPCTALK_WIN"), (0, "NPCTALK_CASH"), (0, "NPCTALK_RIFLE"), (2, "NPCTALK_FARM"),
               (2, "NPCTALK_FARM_SHOTGUN"), (2, "NPCTALK_FARM_VICTIM"), (2, "NPCTALK_FARM_RIFLE"),
               (1, "NPCTALK_SPECOPS"), (1, "NPCTALK_SPECOPS_UPGRADE"), (3, "NPCTALK_DM"))


def guide_panel():
    """The guide's picture and message box over a full-screen tap area; the skip and bot buttons
    are developer aids (hidden until a talk shows them)."""
    w, h = SCREEN
    girl = {"type": "NPCGirl", "lbText": ref("Content/MesgBox/Text"), "tweenTextMatrix": ref("Content/MesgBox/Text"),
            "content": ref("Content"), "npcBG": ref("Content/Portrait"), "mesgBox": ref("Content/MesgBox"),
            "btnSkip": ref("Content/BtnSkip"), "btnAutoPlay": ref("AutoPlay")}
    talks = [{"type": "INodeNPCTalk", "storyId": story, "controlId": c, "npcGirl": ref("")} for story, c in STORY_TALKS]
    skip = button("BtnSkip", (540, 300), "SkipTutorial", "Skip", "", w=140, h=56)
    skip["active"] = False
    bot = button("AutoPlay", (540, 220), "AutoPlay", "Auto", "", w=140, h=56, sprite_name="button-black")
    bot["active"] = False
    content = node("Content", (0, 0), active=False, children=[
        node("Tap", (0, 0), [sprite("button-black", w, h, 0, alpha=0.35)] + click("", "NPCClick", w, h)),
        node("Portrait", (-470, -160), [sprite("guide-portrait", 240, 300, 2, atlas="Atlas/Tutorial")]),
        node("MesgBox", (90, -250), [sprite("box-bg", 760, 150, 3, spriteType="Sliced")], [
            node("Text", (0, 0), [label("", 720, 120, 4, 28, maxLineCount=3),
                                  {"type": "TweenTextMatrix", "speed": 10, "numTextEff": 5}])]),
        skip,
    ])
    return {"name": "NPCGirl", "layer": UI_LAYER,
            "components": [{"type": "UIPanel", "depth": 330}, girl] + talks,
            "children": [content, bot]}


def ar_guide():
    """The AR portal's guide: her picture and speech bubble take the tap that opens the AR mission.
    Made hidden: each showing is one appearance."""
    return {"name": "NPCAR", "layer": UI_LAYER, "active": False,
            "components": [{"type": "UIPanel", "depth": 300},
                           {"type": "NPCTextController", "uiLabel": ref("Bubble/Text")}],
            # Kept from the bottom left corner, so a 4:3 screen shows her whole.
            "children": [
                anchored(node("Portrait", (-430, -160), [sprite("guide-portrait", 240, 300, 2, atlas="Atlas/Tutorial")] +
                              click("", "NPC_OnClick", 240, 300)), "BottomLeft", (-430, -160)),
                anchored(node("Bubble", (-120, 20), [sprite("box-bg", 420, 130, 3, spriteType="Sliced")] +
                              click("", "NPC_OnClick", 420, 130),
                              [node("Text", (0, 0), [label("", 380, 100, 4, 24, maxLineCount=3)])]),
                         "BottomLeft", (-120, 20)),
            ]}


if __name__ == "__main__":
    write("Prefab/UI/UiZombie3D.json", retarget(showcase(), ""))
    write("Prefab/UI/GuiOptimizeMemory/ZombiePreviewer.json", previewer())
    write("Prefab/UI/Tutorial/TutorialNodeOB.json", bubble_overlay("TutorialNodeOB", True))
    write("Prefab/UI/Tutorial/TutorialAssistNodeOB.json", bubble_overlay("TutorialAssistNodeOB", False))
    write("Prefab/UI/GuiManager/_UICamera/HighlightNode.json", highlight_node())
    write(HIGHLIGHT_MATERIAL + ".mat.json", {"colors": {"_Color": [1, 0.85, 0.2, 1]}, "shader": "UI/Default"})
    write("Prefab/UI/Tutorial/NPCGirl.json", guide_panel())
    write("Prefab/UI/Tutorial/NPCAR.json", ar_guide())
    add_story_frame()
