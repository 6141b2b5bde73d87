#!/usr/bin/python3
"""A settings portal for tests: owns org.freedesktop.portal.Desktop on the
session bus and answers ReadAll/Read from a table; each SIGUSR1 takes the
next table of the list and signals every value that changed.

    fake_settings_portal.py '<json list of {namespace: {key: [gvariant-type, value]}}>'
"""
import json
import signal
import sys

from gi.repository import Gio, GLib

XML = """<node><interface name="org.freedesktop.portal.Settings">
  <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
  <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
  <property name="version" type="u" access="read"/>
</interface></node>"""
PATH = "/org/freedesktop/portal/desktop"
IFACE = "org.freedesktop.portal.Settings"

tables = json.loads(sys.argv[1])
current = 0
connection = None


def values(table):
    return {space: {key: GLib.Variant(t, v) for key, (t, v) in keys.items()} for space, keys in table.items()}


def call(conn, sender, path, iface, method, params, invocation):
    table = values(tables[current])
    if method == "ReadAll":
        wanted = params.unpack()[0]
        out = {s: k for s, k in table.items() if not wanted or s in wanted}
        invocation.return_value(GLib.Variant("(a{sa{sv}})", (out,)))
    elif method == "Read":
        space, key = params.unpack()
        if key in table.get(space, {}):
            invocation.return_value(GLib.Variant("(v)", (table[space][key],)))
        else:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")


def get_property(conn, sender, path, iface, name):
    return GLib.Variant("u", 2)


def next_table():
    global current
    before, current = values(tables[current]), min(current + 1, len(tables) - 1)
    for space, keys in values(tables[current]).items():
        for key, value in keys.items():
            if before.get(space, {}).get(key) != value:
                connection.emit_signal(None, PATH, IFACE, "SettingChanged", GLib.Variant("(ssv)", (space, key, value)))
    return GLib.SOURCE_CONTINUE


def acquired(conn, name):
    print("portal ready", flush=True)


connection = Gio.bus_get_sync(Gio.BusType.SESSION)
info = Gio.DBusNodeInfo.new_for_xml(XML)
connection.register_object(PATH, info.interfaces[0], call, get_property, None)
Gio.bus_own_name_on_connection(connection, "org.freedesktop.portal.Desktop", 0, acquired, None)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, next_table)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: sys.exit(0))
GLib.MainLoop().run()
