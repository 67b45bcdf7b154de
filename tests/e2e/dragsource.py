# SPDX-License-Identifier: GPL-3.0-or-later

"""A window to drag from, as from a file manager: argv gives the title, the text the
drag offers and, unless empty, the URI it offers with it (a file manager offers a
file's URI and its name as text). It prints "ended" as a drag ends, dropped or
refused."""
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402

URI, TEXT = 0, 1


def main():
    title, text, uri = sys.argv[1:4]
    window = Gtk.Window(title=title)
    area = Gtk.EventBox()
    area.add(Gtk.Label(label=text))
    area.set_size_request(160, 100)
    targets = [Gtk.TargetEntry.new("text/uri-list", 0, URI)] if uri else []
    targets += [Gtk.TargetEntry.new(name, 0, TEXT)
                for name in ("text/plain;charset=utf-8", "UTF8_STRING", "text/plain")]
    area.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, targets,
                         Gdk.DragAction.COPY | Gdk.DragAction.LINK)

    def give(widget, context, data, info, time):
        if info == URI:
            data.set_uris([uri])
        else:
            data.set_text(text, -1)
    area.connect("drag-data-get", give)
    area.connect("drag-end", lambda widget, context: print("ended", flush=True))
    window.add(area)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
