# SPDX-License-Identifier: GPL-3.0-or-later

"""An X client that owns a selection and serves it badly: argv gives the selection
(CLIPBOARD or PRIMARY), the behaviour and, for "huge", the number of bytes, the text
they repeat and the type offered (UTF8_STRING unless given). "silent" never answers a
request; "huge" sends the text by INCR, in chunks, as a program offering a very large
text does. It prints "owned" once it owns the selection, "request TARGET" for each
request it is sent and "sent SIZE" for each transfer done, and serves until it is
killed or another client takes the selection."""
import sys

from Xlib import X, Xatom, display
from Xlib.protocol import event

CHUNK = 1 << 16


def main():
    selection_name, behaviour = sys.argv[1:3]
    size = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    unit = sys.argv[4].encode() if len(sys.argv) > 4 else b"1"
    offered = sys.argv[5] if len(sys.argv) > 5 else "UTF8_STRING"
    d = display.Display()
    window = d.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    atom = d.intern_atom
    selection, targets, text_type, incr = (atom(selection_name), atom("TARGETS"),
                                           atom(offered), atom("INCR"))
    window.set_selection_owner(selection, X.CurrentTime)
    d.sync()
    if d.get_selection_owner(selection) != window:
        sys.exit("could not own the selection")
    print("owned", flush=True)
    transfers = {}  # (requestor id, property) -> bytes still to send, or None once done

    def notify(request, prop):
        request.requestor.send_event(event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection,
            target=request.target, property=prop))

    while True:
        e = d.next_event()
        if e.type == X.SelectionClear:
            return
        if e.type == X.SelectionRequest:
            print("request", d.get_atom_name(e.target), flush=True)
            if behaviour == "silent":
                continue
            prop = e.property or e.target
            if e.target == targets:
                e.requestor.change_property(prop, Xatom.ATOM, 32, [targets, text_type])
                notify(e, prop)
            elif e.target == text_type:
                e.requestor.change_attributes(event_mask=X.PropertyChangeMask)
                e.requestor.change_property(prop, incr, 32, [size])
                transfers[(e.requestor.id, prop)] = [e.requestor, size]
                notify(e, prop)
            else:
                notify(e, X.NONE)
            d.flush()
        elif e.type == X.PropertyNotify and e.state == X.PropertyDelete:
            transfer = transfers.get((e.window.id, e.atom))
            if transfer is None:
                continue
            requestor, left = transfer
            length = min(CHUNK, left)
            data = (unit * (length // len(unit) + 1))[:length]
            requestor.change_property(e.atom, text_type, 8, data)
            if length == 0:
                del transfers[(e.window.id, e.atom)]
                print("sent", size, flush=True)
            else:
                transfer[1] = left - length
            d.flush()


if __name__ == "__main__":
    main()
