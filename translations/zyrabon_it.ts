<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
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
        <translation>Dorsale sinistro</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Dorsale destro</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>Croce sinistra</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>Croce destra</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>Croce su</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>Croce giù</translation>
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
        <translation>Uso: zyrabon [--from-menu] [FILE]
     zyrabon --verify FILE

Zyrabon, uno sparatutto arcade: abbatti la formazione nemica che avanza.

  FILE            un replay (*.wiederholung) da riprodurre subito, di qualsiasi
                  classifica e computer; se il gioco è già in esecuzione, viene
                  riprodotto lì e questo comando termina
  --from-menu     avviato dal menu del desktop: la classifica nella cartella dei
                  dati del giocatore, non nella cartella di lavoro
  --verify FILE   rigioca il replay senza finestra e lo verifica: stato 0 se è
                  corretto, 1 se non lo è, 2 se FILE non è un replay; da solo
                  sulla riga di comando, un FILE per invocazione
  --version       mostra la versione
  -h, --help      mostra questo aiuto
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: opzione sconosciuta %1 (zyrabon --help le mostra tutte)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: al massimo un replay per invocazione (zyrabon --help mostra tutte le opzioni)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: nessun display (non è impostata né DISPLAY né WAYLAND_DISPLAY); zyrabon --verify FILE verifica un replay senza display</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÀÈÉÌÒÙ-.!?</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>È in corso una partita o un replay</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 non è un file regolare</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>%1 è troppo grande per essere un replay</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>%1 è stato registrato con una versione più recente del gioco</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>%1 è danneggiato</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>%1 non è un replay</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Uso: zyrabon --verify FILE o zyrabon --verify=FILE, esattamente un replay per invocazione</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: punteggio registrato %2, rigiocato %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>Il valore di controllo dopo il tick %1 non corrisponde: da lì in poi il replay diverge dalla registrazione</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>Lo stato finale non corrisponde a quello registrato</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>Il punteggio del replay non corrisponde a quello registrato</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Punkte</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Gioca</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Punti: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P: riprendi</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Audio disattivato</translation>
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
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Apri replay…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Fai clic per rivedere la partita</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Apri replay</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Replay (*.wiederholung);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>I dieci migliori</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3 punti</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Invio per rivedere la partita</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Chiudi opzioni</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Movimento dei nemici</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Velocità dei colpi nemici</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Velocità dei tuoi colpi</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Frequenza di fuoco nemico</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Moltiplicatore punti:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Moltiplicatore punti: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Moltiplicatore punti: %1</translation>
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
        <translation>Il tuo punteggio:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Per entrare in classifica,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>scrivi qui il tuo nome</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Controller: su/giù sceglie, Y cancella, A registra</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Il tuo punteggio: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Fuoco 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Audio on/off</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Tasto 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Tasto 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Assegna</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Scegli una casella, premi Invio, poi il nuovo tasto</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Premi un pulsante del controller (Esc annulla)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Premi un tasto (Esc annulla)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 resta dov’è: Sinistra, Destra e Fuoco richiedono un tasto ciascuno</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Questo tasto non può essere assegnato</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Volume giù</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Volume su</translation>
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
        <translation>Questo replay è danneggiato.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Un replay può essere riprodotto solo a partita finita.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Questo replay proviene da una versione più recente del gioco.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Questo replay appartiene a un’altra classifica.</translation>
    </message>
</context>
</TS>
