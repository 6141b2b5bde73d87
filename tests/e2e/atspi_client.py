"""The screen reader's side of accessibility_e2e.sh: finds the program on the
AT-SPI bus, compares its tree with what the window draws, acts through the
Action and Value interfaces, and checks the events that come back.

    atspi_client.py <window id> <scratch folder> <screenshot-window script>

Prints "ok ..." or "FAIL ..." per check; exits 1 if any check failed. The
last step clicks "关闭" through the bridge; the caller checks the program ends.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

window, scratch, screenshot = sys.argv[1:4]
failures = 0


def check(what, ok):
    global failures
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures += 1
    return ok


def pump(ms):
    """Lets events arrive for a while (they are delivered inside Registry.start)."""
    GLib.timeout_add(ms, lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()


def until(ms, condition):
    deadline = time.monotonic() + ms / 1000
    while time.monotonic() < deadline:
        if condition():
            return True
        pump(50)
    return condition()


def states(o):
    return set(o.getState().getStates())


def walk(o):
    yield o
    for c in o:
        if c is not None:
            yield from walk(c)


def find(root, role, name):
    for o in walk(root):
        if o.getRoleName() == role and (name is None or o.name == name):
            return o
    return None


def shoot(path):
    subprocess.run([screenshot, window, path], check=True, stdout=subprocess.DEVNULL)


def pixel(path, x, y):
    return subprocess.run(["convert", path, "-format", "%%[pixel:p{%d,%d}]" % (x, y), "info:"],
                          check=True, capture_output=True, text=True).stdout.strip()


def crop(path, x, y, w, h, out):
    subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", out], check=True)


def differing_pixels(a, b):
    r = subprocess.run(["compare", "-metric", "AE", "-fuzz", "2%", a, b, "null:"], capture_output=True, text=True)
    return int(float(r.stderr.split()[0]))


def click(o):
    action = o.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    return "click" in names and action.doAction(names.index("click"))


# ---- the application and its frame ------------------------------------------------

app = None
start = time.monotonic()
while app is None and time.monotonic() - start < 10:
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "Vostrel"), None)
    if app is None:
        time.sleep(0.1)
if not check("application 'Vostrel' on the desktop", app is not None):
    sys.exit(1)
frame = app[0] if app.childCount == 1 else None
if not check("its one child is the frame 'Vostrel 管理器'",
             frame is not None and frame.getRoleName() == "frame" and frame.name == "Vostrel 管理器"):
    sys.exit(1)

# ---- the tree: each row must be a child of a node of the given role and name --------

TABLE = [
    # role, name, parent role, parent name
    # The title bar is no node of its own: its parts sit under the frame.
    ("image", "用户头像", "frame", "Vostrel 管理器"),
    ("menu bar", None, "frame", "Vostrel 管理器"),
    ("menu", "文件", "menu bar", None),
    ("menu", "编辑", "menu bar", None),
    ("menu", "帮助", "menu bar", None),
    ("menu", "打开", "menu", "文件"),
    ("menu item", "打开-复制", "menu", "打开"),
    ("menu", "打开-剪切", "menu", "打开"),  # an opener of a third level
    ("menu item", "保存", "menu", "文件"),
    ("menu item", "退出", "menu", "文件"),
    ("menu item", "选择全部", "menu", "编辑"),
    ("menu item", "剪切", "menu", "编辑"),
    ("menu item", "复制", "menu", "编辑"),
    ("menu item", "关于", "menu", "帮助"),
    ("push button", "最小化", "frame", "Vostrel 管理器"),
    ("push button", "最大化", "frame", "Vostrel 管理器"),
    ("push button", "关闭", "frame", "Vostrel 管理器"),
    ("push button", "AddList", None, None),
    ("push button", "打开新样式", None, None),
    ("check box", "chk1", None, None),
    ("radio button", "RadioButton1", None, None),
    # Without text, label or hint: no name, never the component's.
    ("toggle button", "", None, None),
    ("slider", "", None, None),
    ("scroll bar", "", None, None),
    ("progress bar", "", None, None),
    ("list", "", None, None),
    ("toggle button", "Expander1", None, None),
]

nodes = list(walk(frame))
print("walked %d objects" % len(nodes))
if "-v" in sys.argv:
    for o in nodes:
        depth = 0
        p = o
        while p != frame:
            p, depth = p.parent, depth + 1
        print("  " * depth + "%s '%s'" % (o.getRoleName(), o.name))


def matches(o, role, name):
    return o is not None and o.getRoleName() == role and (name is None or o.name == name)


for role, name, parent_role, parent_name in TABLE:
    found = [o for o in nodes if matches(o, role, name)]
    if parent_role:
        found = [o for o in found if matches(o.parent, parent_role, parent_name)]
    where = " under %s '%s'" % (parent_role, parent_name or "") if parent_role else ""
    if not check("%s '%s'%s" % (role, name or "", where), bool(found)):
        print("     seen: " + ", ".join("%s '%s'" % (o.getRoleName(), o.name) for o in nodes if o.getRoleName() == role))
check("the title bar's parts come first under the frame", frame.childCount > 1 and matches(frame[0], "image", "用户头像")
      and matches(frame[1], "menu bar", None))

file_menu = find(frame, "menu", "文件")
open_item = find(frame, "menu", "打开")
check("a closed menu's items are not showing", open_item is not None and pyatspi.STATE_SHOWING not in states(open_item))
check("文件 is expandable and not expanded",
      file_menu is not None and pyatspi.STATE_EXPANDABLE in states(file_menu)
      and pyatspi.STATE_EXPANDED not in states(file_menu))

# ---- events ---------------------------------------------------------------------------

events = []


def on_event(e):
    events.append((e.type, e.source.name if e.source else "", e.detail1))


pyatspi.Registry.registerEventListener(on_event, "object:state-changed", "object:children-changed",
                                       "object:bounds-changed", "object:property-change:accessible-name",
                                       "object:value-changed", "object:property-change:accessible-value")
pump(500)  # the bridge learns of listeners through the registry, asynchronously


def seen(kind, name=None, detail=None):
    return any(t == kind and (name is None or n == name) and (detail is None or d == detail) for t, n, d in events)


# ---- "click" on 文件 opens its panel ----------------------------------------------------

shoot(scratch + "/before-menu.png")
check("文件 offers the action 'click' and takes it", click(file_menu))
check("… its expanded state is announced", until(2000, lambda: seen("object:state-changed:expanded", "文件", 1)))
check("… 文件 reads as expanded", pyatspi.STATE_EXPANDED in states(file_menu))
check("… and its items as showing", pyatspi.STATE_SHOWING in states(open_item))
shoot(scratch + "/menu-open.png")
check("… and the panel is drawn (black where the background was)",
      pixel(scratch + "/before-menu.png", 150, 194) != "srgb(0,0,0)"
      and pixel(scratch + "/menu-open.png", 150, 194) == "srgb(0,0,0)")
menu_bar = find(frame, "menu bar", None)
check("the menu bar's selection is the open menu",
      menu_bar.querySelection().nSelectedChildren == 1 and menu_bar.querySelection().getSelectedChild(0).name == "文件")

# ---- Down moves the highlight, announced as selected ----------------------------------------

del events[:]
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
subprocess.run(["xdotool", "key", "--delay", "80", "Down"], check=True)
check("Down: a selected-state event arrives from an item of 文件",
      until(2000, lambda: any(t == "object:state-changed:selected" and d == 1 for t, n, d in events)))
selected = [o for o in walk(file_menu) if pyatspi.STATE_SELECTED in states(o)]
check("… and that item reads as selected", len(selected) == 1 and seen("object:state-changed:selected",
                                                                       selected[0].name, 1))
subprocess.run(["xdotool", "key", "--delay", "80", "Escape", "Escape", "Escape"], check=True)
check("Escape closes the menu: 文件 is no longer expanded",
      until(2000, lambda: pyatspi.STATE_EXPANDED not in states(file_menu)))

# ---- "click" on 最大化 maximises; the track bar's value, read, set and drawn -------------------

del events[:]
check("最大化 takes 'click'", click(find(frame, "push button", "最大化")))
check("… the frame's bounds change to the whole screen",
      until(3000, lambda: frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS).width == 1920))
check("… announced as bounds-changed", until(1000, lambda: seen("object:bounds-changed")))
check("… and the button is now named 还原", until(1000, lambda: find(frame, "push button", "还原") is not None))

slider = find(frame, "slider", "")
value = slider.queryValue()
low, high, now = value.minimumValue, value.maximumValue, value.currentValue
check("the slider reads a value in its range (%g in %g..%g)" % (now, low, high), low <= now <= high and low < high)
target = low + (high - low) * (0.8 if now < (low + high) / 2 else 0.2)
e = slider.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
shoot(scratch + "/track-before.png")
del events[:]
value.currentValue = target
check("… set to %g, it reads back %g" % (target, value.currentValue), abs(value.currentValue - target) < 1e-6)
check("… the change is announced", until(2000, lambda: any("value" in t for t, n, d in events)))
time.sleep(0.3)
shoot(scratch + "/track-after.png")
crop(scratch + "/track-before.png", e.x, e.y, e.width, e.height, scratch + "/t0.png")
crop(scratch + "/track-after.png", e.x, e.y, e.width, e.height, scratch + "/t1.png")
check("… and the track bar is drawn anew at its extents", differing_pixels(scratch + "/t0.png", scratch + "/t1.png") > 20)

# ---- "click" on 关闭 -----------------------------------------------------------------------

check("关闭 takes 'click'", click(find(frame, "push button", "关闭")))
print("%d check(s) failed" % failures if failures else "all client checks passed", flush=True)
sys.exit(1 if failures else 0)
