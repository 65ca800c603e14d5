<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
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
        <translation>Lewy bumper</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Prawy bumper</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>Krzyżak w lewo</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>Krzyżak w prawo</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>Krzyżak w górę</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>Krzyżak w dół</translation>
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
        <translation>Użycie: zyrabon [--from-menu] [PLIK]
        zyrabon --verify PLIK

Zyrabon, strzelanka zręcznościowa: zestrzel nadciągającą formację wrogów.

  PLIK            powtórka (*.wiederholung) odtwarzana od razu, z dowolnej
                  tabeli i z dowolnego komputera; jeśli gra już działa,
                  powtórka jest odtwarzana w niej, a to wywołanie się kończy
  --from-menu     uruchomienie z menu pulpitu: tabela rekordów w katalogu
                  danych gracza, a nie w katalogu roboczym
  --verify PLIK   odtwarza powtórkę bez okna i ją sprawdza: status 0, jeśli
                  się zgadza, 1, jeśli nie, 2, jeśli PLIK nie jest powtórką;
                  bez innych opcji, jeden PLIK na wywołanie
  --version       wyświetla wersję
  -h, --help      wyświetla tę pomoc
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: nieznana opcja %1 (zyrabon --help wyświetla wszystkie)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: najwyżej jedna powtórka na wywołanie (zyrabon --help wyświetla wszystkie opcje)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: brak ekranu (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY); zyrabon --verify PLIK sprawdza powtórkę bez ekranu</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Nie można zapisać pliku %1</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>ABCDEFGHIJKLMNOÓPQRSTUVWXYZ0123456789 -.!?</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>Trwa gra lub powtórka</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>Plik %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>Plik %1 jest za duży jak na powtórkę</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Nie można odczytać pliku %1</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>Plik %1 został nagrany w nowszej wersji gry</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>Plik %1 jest uszkodzony</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>Plik %1 nie jest powtórką</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Użycie: zyrabon --verify PLIK lub zyrabon --verify=PLIK, dokładnie jedna powtórka na wywołanie</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: nagrany wynik %2, odtworzony %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>Wartość kontrolna po takcie %1 nie zgadza się: od tego miejsca powtórka przebiega inaczej niż w nagraniu</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>Stan końcowy nie zgadza się z nagranym</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>Odtworzony wynik nie zgadza się z nagranym</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Punkte</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Wyjdź z gry</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Wynik: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P: wznów</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Pole gry</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Dźwięk wyłączony</translation>
    </message>
    <message>
        <source>Lautstärke %1/%2</source>
        <extracomment>Over the playfield a moment after the sound was set: %1 its level of %2.</extracomment>
        <translation>Głośność %1/%2</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Platz</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Otwórz powtórkę…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Kliknij, aby obejrzeć grę</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Otwórz powtórkę</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Powtórki (*.wiederholung);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>Dziesięć najlepszych</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, wynik: %3</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Enter, aby obejrzeć grę</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Zamknij opcje</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Łatwy</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Trudny</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Ruch wrogów</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Prędkość pocisków wrogów</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Prędkość pocisków</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Częstotliwość ostrzału</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Rzadko</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Często</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Mnożnik punktów:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Mnożnik punktów: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Mnożnik punktów: %1</translation>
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
        <translation>Twój wynik:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Jeśli chcesz trafić do tabeli rekordów,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>wpisz tutaj swoje imię</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Pad: góra/dół wybiera, Y usuwa, A zapisuje</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Twój wynik: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Ogień</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Ogień 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Dźwięk wł./wył.</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Klawisz 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Klawisz 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Wybierz pole, naciśnij Enter, a&#xa0;potem nowy klawisz</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Naciśnij przycisk pada (Escape anuluje)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Naciśnij klawisz (Escape anuluje)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 zostaje: „W&#xa0;lewo”, „W&#xa0;prawo” i&#xa0;„Ogień” muszą mieć po klawiszu</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Tego klawisza nie można przypisać</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Głośniej</translation>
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
        <translation>POWTÓRKA</translation>
    </message>
    <message>
        <source>WIEDERHOLUNG · %1 · %2</source>
        <extracomment>Over the playfield while a recorded game plays again: the player&apos;s name and the recorded score.</extracomment>
        <translation>POWTÓRKA · %1 · %2</translation>
    </message>
    <message>
        <source>Diese Wiederholung ist beschädigt.</source>
        <translation>Ta powtórka jest uszkodzona.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Powtórkę można odtworzyć dopiero po zakończeniu gry.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Ta powtórka pochodzi z&#xa0;nowszej wersji gry.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Ta powtórka należy do innej tabeli rekordów.</translation>
    </message>
</context>
</TS>
