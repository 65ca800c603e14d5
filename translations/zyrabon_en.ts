<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Anzeigename</name>
    <message>
        <source>Start</source>
        <extracomment>A pad button, as printed on it.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>A pad button, as printed on it (also called Select or View).</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Schulter links</source>
        <extracomment>The top button of a pad&apos;s left side.</extracomment>
        <translation>Left shoulder</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Right shoulder</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>D-pad left</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>D-pad right</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>D-pad up</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>D-pad down</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Aufruf: zyrabon [--from-menu] [DATEI]
        zyrabon --verify DATEI

Zyrabon, ein Arcade-Shooter: schieße die anrückende Feindformation ab.

  DATEI           eine Wiederholung (*.wiederholung), die sofort abgespielt wird,
                  von jeder Tabelle und jedem Rechner; läuft das Spiel schon,
                  spielt sie dort, und dieser Aufruf endet
  --from-menu     über das Menü des Desktops gestartet: die Highscore-Tabelle im
                  Datenordner des Spielers, nicht im Arbeitsordner
  --verify DATEI  die Wiederholung ohne Fenster nachspielen und prüfen: Status 0,
                  wenn sie stimmt, 1, wenn nicht, 2, wenn DATEI keine Wiederholung
                  ist; allein im Aufruf, eine DATEI je Aufruf
  --version       die Version zeigen
  -h, --help      diese Hilfe zeigen
</source>
        <extracomment>The whole of zyrabon --help. Keep the options as they are and the columns lined up.</extracomment>
        <translation>Usage: zyrabon [--from-menu] [FILE]
        zyrabon --verify FILE

Zyrabon, an arcade shooter: shoot down the marching enemy formation.

  FILE            a replay (*.wiederholung) to play at once, from any table and
                  any machine; when the game runs already, it plays there, and
                  this start ends
  --from-menu     started through the desktop&apos;s menu: the high-score table in
                  the player&apos;s data folder, not in the working folder
  --verify FILE   play the replay headless and check it: status 0 when it
                  agrees, 1 when it does not, 2 when FILE is no replay; alone on
                  the command line, one FILE per call
  --version       show the version
  -h, --help      show this help
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: unknown option %1 (zyrabon --help shows them all)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: one replay per call at most (zyrabon --help shows all options)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); zyrabon --verify FILE checks a replay without one</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Cannot write to %1</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -.!?</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>A game or a replay is running</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 does not exist</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>%1 is too large for a replay</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>%1 was recorded by a newer version of the game</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>%1 is damaged</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>%1 is not a replay</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: recorded %2, replayed %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>The check value after tick %1 does not agree: from there on the replay plays differently than recorded</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>The final state does not agree with the recorded one</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>The replayed score does not agree with the recorded one</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Usage: zyrabon --verify FILE or zyrabon --verify=FILE, one replay per call</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Quit Game</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P: resume</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Playfield</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Sound off</translation>
    </message>
    <message>
        <source>Lautstärke %1/%2</source>
        <extracomment>Over the playfield a moment after the sound was set: %1 its level of %2.</extracomment>
        <translation>Volume %1/%2</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Platz</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Click to watch the game</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Open replay…</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Open replay</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Replays (*.wiederholung);;All files (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>The ten best</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3 points</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Enter to watch the game</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Close Options</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Enemy movement</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Enemy shot speed</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Shot speed</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Enemy fire rate</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Score multiplier:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Score multiplier: 1.1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Score multiplier: %1</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Controls</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>GAME OVER</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt:</source>
        <translation>Your score:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>To enter the high-score table,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>please type your name here</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>High Score</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Pad: up/down letter, Y deletes, A records</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Your score: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Fire 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Sound off/on</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Bind</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Choose a cell, press Enter, then the new key</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Press a pad button (Escape cancels)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Press a key (Escape cancels)</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>This key cannot be bound</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 stays where it is: left, right and fire each need a key</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Quieter</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Louder</translation>
    </message>
</context>
<context>
    <name>Vorfuehrung</name>
    <message>
        <source>DEMO</source>
        <extracomment>Over the playfield while the game shows itself, idle.</extracomment>
        <translation>DEMO</translation>
    </message>
    <message>
        <source>WIEDERHOLUNG</source>
        <extracomment>Over the playfield while a recorded game plays again.</extracomment>
        <translation>REPLAY</translation>
    </message>
    <message>
        <source>Diese Wiederholung ist beschädigt.</source>
        <translation>This replay is damaged.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>This replay comes from a newer version of the game.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>This replay belongs to another high-score table.</translation>
    </message>
    <message>
        <source>WIEDERHOLUNG · %1 · %2</source>
        <extracomment>Over the playfield while a recorded game plays again: the player&apos;s name and the recorded score.</extracomment>
        <translation>REPLAY · %1 · %2</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>A replay can play only once the game is over.</translation>
    </message>
</context>
</TS>
