<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="de">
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
        <translation>Levý bumper</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Pravý bumper</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>Kříž vlevo</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>Kříž vpravo</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>Kříž nahoru</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>Kříž dolů</translation>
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
        <translation>Použití: zyrabon [--from-menu] [SOUBOR]
         zyrabon --verify SOUBOR

Zyrabon, arkádová střílečka: sestřelte postupující formaci nepřátel.

  SOUBOR          záznam (*.wiederholung), který se hned přehraje, z libovolné
                  tabulky a z libovolného počítače; pokud hra už běží, přehraje
                  se v ní a toto spuštění skončí
  --from-menu     spuštěno z nabídky pracovního prostředí: tabulka rekordů ve
                  složce dat hráče, ne v pracovní složce
  --verify SOUBOR přehrát záznam bez okna a ověřit ho: návratový kód 0, pokud
                  souhlasí, 1, pokud ne, 2, pokud SOUBOR není záznam hry; jen
                  bez dalších přepínačů, jeden SOUBOR na spuštění
  --version       zobrazit verzi
  -h, --help      zobrazit tuto nápovědu
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: neznámý přepínač %1 (zyrabon --help vypíše všechny)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: nejvýše jeden záznam na spuštění (zyrabon --help vypíše všechny přepínače)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: chybí displej (není nastavena proměnná DISPLAY ani WAYLAND_DISPLAY); zyrabon --verify SOUBOR ověří záznam bez displeje</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Do souboru %1 nelze zapisovat</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>AÁBCDEÉFGHIÍJKLMNOÓPQRSŠTUÚVWXYÝZŽ0123456789 -.!?</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>Probíhá hra nebo přehrávání záznamu</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>Soubor %1 neexistuje</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 není běžný soubor</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>Soubor %1 je na záznam hry příliš velký</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Soubor %1 nelze přečíst</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>Soubor %1 byl nahrán novější verzí hry</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>Soubor %1 je poškozený</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>Soubor %1 není záznam hry</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Použití: zyrabon --verify SOUBOR nebo zyrabon --verify=SOUBOR, právě jeden záznam na spuštění</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: nahráno %2, přehráno %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>Kontrolní hodnota po taktu %1 nesouhlasí: od tohoto místa se záznam přehrává jinak, než byl nahrán</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>Konečný stav nesouhlasí s nahraným</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>Přehrané skóre nesouhlasí s nahraným</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Punkte</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Ukončit hru</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Skóre: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P: pokračovat</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Zvuk vypnut</translation>
    </message>
    <message>
        <source>Lautstärke %1/%2</source>
        <extracomment>Over the playfield a moment after the sound was set: %1 its level of %2.</extracomment>
        <translation>Hlasitost %1/%2</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Platz</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Otevřít záznam…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Kliknutím spustíte záznam hry</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Otevřít záznam</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Záznamy (*.wiederholung);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>Deset nejlepších</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, skóre %3</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Enter přehraje záznam hry</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Vyberte</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Zavřít nastavení</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Lehká</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Těžká</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Pohyb nepřátel</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Pomalu</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Středně</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Rychle</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Rychlost střel nepřátel</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Rychlost střel</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Četnost střelby nepřátel</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Zřídka</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Často</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Násobič skóre:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Násobič skóre: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Násobič skóre: %1</translation>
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
        <translation>Vaše skóre:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Chcete-li se zapsat do tabulky rekordů,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>zadejte sem své jméno</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Gamepad: nahoru/dolů vybírá, Y maže, A&#xa0;zapíše</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Vaše skóre: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Střelba</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Střelba 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Zvuk zap./vyp.</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Klávesa 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Klávesa 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Přiřadit</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Vyberte pole, stiskněte Enter a&#xa0;pak novou klávesu</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Stiskněte tlačítko gamepadu (Escape zruší)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Stiskněte klávesu (Escape zruší)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 zůstává: „Doleva“, „Doprava“ a&#xa0;„Střelba“ musí mít klávesu</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Tuto klávesu nelze přiřadit</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Tišeji</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Hlasitěji</translation>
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
        <translation>ZÁZNAM</translation>
    </message>
    <message>
        <source>WIEDERHOLUNG · %1 · %2</source>
        <extracomment>Over the playfield while a recorded game plays again: the player&apos;s name and the recorded score.</extracomment>
        <translation>ZÁZNAM · %1 · %2</translation>
    </message>
    <message>
        <source>Diese Wiederholung ist beschädigt.</source>
        <translation>Tento záznam je poškozený.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Záznam lze přehrát až po skončení hry.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Tento záznam pochází z&#xa0;novější verze hry.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Tento záznam patří k&#xa0;jiné tabulce rekordů.</translation>
    </message>
</context>
</TS>
