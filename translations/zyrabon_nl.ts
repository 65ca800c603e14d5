<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="de">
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
        <translation>Schouderknop links</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Schouderknop rechts</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>D-pad links</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>D-pad rechts</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>D-pad omhoog</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>D-pad omlaag</translation>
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
        <translation>Gebruik: zyrabon [--from-menu] [BESTAND]
         zyrabon --verify BESTAND

Zyrabon, een arcadeshooter: schiet de oprukkende vijandelijke formatie neer.

  BESTAND           een replay (*.wiederholung) die meteen wordt afgespeeld, van
                    elke highscorelijst en elke computer; draait het spel al,
                    dan speelt de replay daar en eindigt deze aanroep
  --from-menu       gestart via het menu van de desktop: de highscorelijst in de
                    gegevensmap van de speler, niet in de werkmap
  --verify BESTAND  de replay zonder venster naspelen en controleren: status 0
                    als hij klopt, 1 als hij niet klopt, 2 als BESTAND geen
                    replay is; als enige optie, één BESTAND per aanroep
  --version         de versie tonen
  -h, --help        deze hulptekst tonen
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: onbekende optie %1 (zyrabon --help toont ze allemaal)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: hoogstens één replay per aanroep (zyrabon --help toont alle opties)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: geen beeldscherm (DISPLAY noch WAYLAND_DISPLAY is ingesteld); zyrabon --verify BESTAND controleert een replay zonder beeldscherm</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Kan niet schrijven naar %1</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÉËÏ-.!?</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>Er loopt een spel of een replay</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>%1 is te groot voor een replay</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>%1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>%1 is opgenomen met een nieuwere versie van het spel</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>%1 is beschadigd</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>%1 is geen replay</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Gebruik: zyrabon --verify BESTAND of zyrabon --verify=BESTAND, precies één replay per aanroep</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: opgenomen %2, nagespeeld %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>De controlewaarde na tick %1 klopt niet: vanaf daar verloopt de replay anders dan opgenomen</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>De eindtoestand komt niet overeen met de opgenomen toestand</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>De nagespeelde score komt niet overeen met de opgenomen score</translation>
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
        <translation>Opties</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUZE</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P: verder</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Geluid uit</translation>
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
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Replay openen…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Klik om het spel terug te kijken</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Replay openen</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Replays (*.wiederholung);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Highscores</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>De beste tien</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3 punten</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Enter om het spel terug te kijken</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Maak een keuze</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Opties sluiten</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Simpel</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilijk</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Beweging van de vijanden</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Vijandelijke schotsnelheid</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Schotsnelheid</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Vijandelijke vuurfrequentie</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Scorevermenigvuldiger:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Scorevermenigvuldiger: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Scorevermenigvuldiger: %1</translation>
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
        <translation>Je score:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Wil je in de highscorelijst?</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>Vul dan hier je naam in</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Controller: op/neer kiest, Y wist, A slaat op</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Je score: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Vuren</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Vuren 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Geluid uit/aan</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Toets 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Toets 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Toewijzen</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Kies een vak, druk op Enter en dan op de nieuwe toets</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Druk op een controllerknop (Escape annuleert)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Druk op een toets (Escape annuleert)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 blijft waar hij is: Links, Rechts en Vuren hebben elk een toets nodig</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Deze toets kan niet worden toegewezen</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Zachter</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Harder</translation>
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
        <source>WIEDERHOLUNG · %1 · %2</source>
        <extracomment>Over the playfield while a recorded game plays again: the player&apos;s name and the recorded score.</extracomment>
        <translation>REPLAY · %1 · %2</translation>
    </message>
    <message>
        <source>Diese Wiederholung ist beschädigt.</source>
        <translation>Deze replay is beschadigd.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Een replay kan pas worden afgespeeld als het spel voorbij is.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Deze replay komt uit een nieuwere versie van het spel.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Deze replay hoort bij een andere highscorelijst.</translation>
    </message>
</context>
</TS>
