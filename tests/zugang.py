#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader learns of the game's windows over AT-SPI.

Starts the program named (zugangsfenster), which opens every window in a known state, and walks each
window's tree with pyatspi: the windows' kinds and names, every control's name and role, the table's
ten rows, the playfield's description while the game is held, and the event a change of score sends.
Run by mit_atspi.sh, on buses of the test's own."""

import os
import select
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

FRIST = 60  # seconds for anything the program has to do, slow under the sanitizers too

fehler = []


def pruefe(bedingung, was):
    print(("ok    " if bedingung else "FEHLT ") + was, flush=True)
    if not bedingung:
        fehler.append(was)


def rolle(knoten):
    return knoten.getRole()


def kinder(knoten):
    return [knoten.getChildAtIndex(i) for i in range(knoten.childCount)]


def alle(knoten):
    """The node and everything below it, depth first."""
    yield knoten
    for kind in kinder(knoten):
        if kind is not None:
            yield from alle(kind)


def finde(knoten, art, name=None):
    """The nodes below knoten of that role (and name)."""
    return [k for k in alle(knoten) if rolle(k) == art and (name is None or k.name == name)]


def eines(knoten, art, name, wo):
    gefunden = finde(knoten, art, name)
    pruefe(len(gefunden) == 1, f"{wo}: one {pyatspi.Accessible.getRoleName(gefunden[0]) if gefunden else art} named {name!r}")
    return gefunden[0] if gefunden else None


class Programm:
    def __init__(self, pfad):
        umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.prozess = subprocess.Popen([pfad], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                        env=umgebung)
        self.warte("bereit")

    def warte(self, zeile):
        ende = time.monotonic() + FRIST
        while time.monotonic() < ende:
            bereit, _, _ = select.select([self.prozess.stdout], [], [], ende - time.monotonic())
            if not bereit:
                break
            gelesen = self.prozess.stdout.readline()
            if not gelesen:
                break
            if gelesen.strip() == zeile:
                return
        raise RuntimeError(f"the program did not say {zeile!r}")

    def sage(self, befehl):
        self.prozess.stdin.write(befehl + "\n")
        self.prozess.stdin.flush()
        self.warte("ok")

    def ende(self):
        try:
            self.prozess.stdin.write("ende\n")
            self.prozess.stdin.flush()
            self.prozess.wait(FRIST)
        except (BrokenPipeError, subprocess.TimeoutExpired):
            self.prozess.kill()
            self.prozess.wait()
        return self.prozess.returncode


def anwendung():
    """The game's application on the accessibility bus, once it has registered and shows its windows."""
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende:
        for app in kinder(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.name == "Zyrabon" and app.childCount >= 5:
                return app
        time.sleep(0.1)
    raise RuntimeError("the game never showed its windows on the accessibility bus")


class Hoerer:
    """Listens for the events named, each with a function that gives what counts of the event's
    source (None for a source that does not count)."""

    def __init__(self, arten):
        self.arten = arten
        self.gesehen = {art: [] for art in arten}
        for art, lies in arten.items():
            pyatspi.Registry.registerEventListener(self.nimm(art, lies), art)

    def nimm(self, art, lies):
        def nehmen(ereignis):
            try:
                wert = lies(ereignis.source)
            except Exception:
                return
            if wert is not None:
                self.gesehen[art].append(wert)
        return nehmen

    def bei(self, tun):
        """What each event gave while tun() ran and for a moment after, as its source is then."""
        for werte in self.gesehen.values():
            werte.clear()
        schleife = GLib.MainLoop()
        GLib.idle_add(lambda: (tun(), False)[1])
        # Events travel through the registry: a second is ample once the last one is in.
        GLib.timeout_add(1500, schleife.quit)
        schleife.run()
        return {art: list(werte) for art, werte in self.gesehen.items()}

    def bereit(self, tun, arten):
        """Waits until each of the event kinds named arrives for tun(k), k = 1, 2, ...: the program
        learns through the registry that someone listens, a moment after the listener is there."""
        for k in range(1, 30):
            gesehen = self.bei(lambda: tun(k))
            if all(gesehen[art] for art in arten):
                return True
        return False


def main():
    programm = Programm(sys.argv[1])
    try:
        app = anwendung()
        fenster = {f.name: f for f in kinder(app) if f is not None}
        erwartet = {"Zyrabon": pyatspi.ROLE_FRAME, "Highscore": pyatspi.ROLE_DIALOG,
                    "Optionen": pyatspi.ROLE_FRAME, "Steuerung": pyatspi.ROLE_DIALOG,
                    "GAME OVER": pyatspi.ROLE_DIALOG}
        for name, art in erwartet.items():
            f = fenster.get(name)
            pruefe(f is not None and rolle(f) == art,
                   f"window {name!r} is a {pyatspi.Accessible.getRoleName(f) if f else 'nothing'},"
                   f" wanted {art.value_name if hasattr(art, 'value_name') else art}")
        # No part of any window is a nameless filler that stands for a picture or a window.
        for name, f in fenster.items():
            for k in alle(f):
                if rolle(k) in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_LIST, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT,
                                pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PUSH_BUTTON):
                    pruefe(bool(k.name), f"{name}: the {k.getRoleName()} has a name ({k.name!r})")

        haupt = fenster.get("Zyrabon")
        if haupt:
            eines(haupt, pyatspi.ROLE_IMAGE, "Zyrabon", "main window banner")
            feld = eines(haupt, pyatspi.ROLE_IMAGE, "Spielfeld", "main window playfield")
            if feld:
                pruefe(feld.description == "PAUSE", f"the held playfield's description is {feld.description!r}")
            eines(haupt, pyatspi.ROLE_LABEL, "Punkte: 590", "main window score")
            for eintrag in ("Start", "Optionen", "Highscore", "Spiel beenden"):
                eines(haupt, pyatspi.ROLE_MENU_ITEM, eintrag, "main window menu")

        tabelle = fenster.get("Highscore")
        if tabelle:
            eines(tabelle, pyatspi.ROLE_IMAGE, "Highscore", "table banner")
            liste = eines(tabelle, pyatspi.ROLE_LIST, "Die zehn Besten", "table")
            if liste:
                zeilen = kinder(liste)
                namen = [z.name for z in zeilen]
                soll = [f"{k}. {n}, {p} Punkte" for k, (n, p) in enumerate(
                    [("Anna", 1000), ("Bert", 900), ("Cleo", 800), ("Dirk", 700), ("Emil", 600),
                     ("Fritz", 600), ("Gina", 400), ("Hugo", 300), ("Ines", 200), ("Jan", 100)], start=1)]
                pruefe(namen == soll, f"the table's rows read {namen}")
                pruefe(all(rolle(z) == pyatspi.ROLE_LIST_ITEM for z in zeilen), "every row is a list item")
                pruefe(all(z.getState().contains(pyatspi.STATE_FOCUSABLE) for z in zeilen), "every row can take the focus")
                spielbar = [z.name for z in zeilen if z.queryAction().nActions > 0]
                pruefe(spielbar == ["2. Bert, 900 Punkte"], f"only the row with a replay can be pressed: {spielbar}")
                pruefe(zeilen[1].description == "Enter: das Spiel ansehen", f"its description: {zeilen[1].description!r}")
            eines(tabelle, pyatspi.ROLE_PUSH_BUTTON, "Wiederholung öffnen…", "table")

        optionen = fenster.get("Optionen")
        if optionen:
            # Qt names a box by its text on Linux and gives its label as the box's labelled-by relation,
            # which a screen reader reads with it; its field and its list carry the label's name.
            boxen = finde(optionen, pyatspi.ROLE_COMBO_BOX)
            beschriftet = []
            for box in boxen:
                for relation in box.getRelationSet():
                    if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                        beschriftet += [relation.getTarget(i).name for i in range(relation.getNTargets())]
            soll = ["Feindbewegung", "Feindschussgeschwindigkeit", "Schussgeschwindigkeit",
                    "Häufigkeit des Feindbeschusses"]
            pruefe(beschriftet == soll, f"the options' boxes are labelled by {beschriftet}")
            felder = [k.name for box in boxen for k in alle(box) if rolle(k) == pyatspi.ROLE_TEXT]
            pruefe(felder == soll, f"their fields are named {felder}")
            for name in ("Easy", "Medium", "Hard"):
                eines(optionen, pyatspi.ROLE_RADIO_BUTTON, name, "options")

        steuerung = fenster.get("Steuerung")
        if steuerung:
            eines(steuerung, pyatspi.ROLE_TABLE, "Steuerung", "controls")
            for name in ("Belegen", "Standard", "Schließen"):
                eines(steuerung, pyatspi.ROLE_PUSH_BUTTON, name, "controls")

        dialog = fenster.get("GAME OVER")
        if dialog:
            pruefe(dialog.description == "Ihre Punktzahl beträgt: 590", f"the dialog's description: {dialog.description!r}")
            eines(dialog, pyatspi.ROLE_IMAGE, "GAME OVER", "game-over dialog")
            eines(dialog, pyatspi.ROLE_TEXT, "bitte hier ihren Namen eingeben", "game-over dialog name field")
            eines(dialog, pyatspi.ROLE_PUSH_BUTTON, "Highscore", "game-over dialog")

        # A new score is news; the same score again is none.
        # A new score is news: the label's name changes, and so does the description of the main
        # window, which has the focus in a game and whose description a screen reader speaks. The same
        # score again is none.
        def punkteLabel(quelle):
            return quelle.name if quelle.name.startswith("Punkte") else None

        def hauptfenster(quelle):
            return quelle.description if quelle.name == "Zyrabon" and rolle(quelle) == pyatspi.ROLE_FRAME else None

        def fokussierteZeile(quelle):
            fokussiert = quelle.getState().contains(pyatspi.STATE_FOCUSED)
            return quelle.name if rolle(quelle) == pyatspi.ROLE_LIST_ITEM and fokussiert else None

        punkteArten = ["object:property-change:accessible-name", "object:property-change:accessible-description"]
        hoerer = Hoerer(dict(zip(punkteArten, (punkteLabel, hauptfenster)),
                             **{"object:state-changed:focused": fokussierteZeile}))
        pruefe(hoerer.bereit(lambda k: programm.sage(f"punkte {590 + k}"), punkteArten), "the score's events arrive at all")
        for punkte, soll in ((600, ["Punkte: 600"]), (600, []), (610, ["Punkte: 610"])):
            gesehen = hoerer.bei(lambda: programm.sage(f"punkte {punkte}"))
            for art in punkteArten:
                pruefe(gesehen[art] == soll, f"the score shown as {punkte} sent {art} {gesehen[art]}")

        # The table in front, its first row has the focus; a key down gives it to the second.
        gesehen = hoerer.bei(lambda: programm.sage("tabelle"))["object:state-changed:focused"]
        pruefe(gesehen[-1:] == ["1. Anna, 1000 Punkte"], f"the table in front focuses {gesehen}")
        gesehen = hoerer.bei(lambda: programm.sage("runter"))["object:state-changed:focused"]
        pruefe(gesehen == ["2. Bert, 900 Punkte"], f"a key down focuses {gesehen}")
    finally:
        status = programm.ende()
    pruefe(status == 0, f"the program ended with status {status}")
    print(f"zugang: {0 if fehler else 1} passed, {1 if fehler else 0} failed")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
