<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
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
        <translation>Botón L</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Botón R</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>Cruceta izquierda</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>Cruceta derecha</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>Cruceta abajo</translation>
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
        <translation>Uso: zyrabon [--from-menu] [ARCHIVO]
     zyrabon --verify ARCHIVO

Zyrabon, un juego de disparos arcade: derriba la formación enemiga que avanza.

  ARCHIVO           una repetición (*.wiederholung) que se reproduce al momento,
                    de cualquier tabla de récords y equipo; si el juego ya está
                    en marcha, se reproduce allí y esta ejecución termina
  --from-menu       iniciado desde el menú del escritorio: la tabla de récords
                    en la carpeta de datos del jugador, no en la de trabajo
  --verify ARCHIVO  reproducir la repetición sin ventana y comprobarla: estado 0
                    si es correcta, 1 si no, 2 si ARCHIVO no es una repetición;
                    sin otras opciones, un solo ARCHIVO por ejecución
  --version         mostrar la versión
  -h, --help        mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: opción desconocida %1 (zyrabon --help las muestra todas)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: como máximo una repetición por ejecución (zyrabon --help muestra todas las opciones)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: no hay pantalla (no está definida ni DISPLAY ni WAYLAND_DISPLAY); zyrabon --verify ARCHIVO comprueba una repetición sin pantalla</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789 ÁÉÍÓÚÜ-.!?¡¿</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>Hay una partida o una repetición en curso</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 no es un archivo regular</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>%1 es demasiado grande para ser una repetición</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>%1 se grabó con una versión más reciente del juego</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>%1 está dañado</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>%1 no es una repetición</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Uso: zyrabon --verify ARCHIVO o zyrabon --verify=ARCHIVO, exactamente una repetición por ejecución</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: %2 puntos grabados, %3 reproducidos</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>El valor de control tras el tick %1 no coincide: a partir de ahí la repetición se desvía de lo grabado</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>El estado final no coincide con el grabado</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>Los puntos reproducidos no coinciden con los grabados</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Punkte</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P: continuar</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Sonido apagado</translation>
    </message>
    <message>
        <source>Lautstärke %1/%2</source>
        <extracomment>Over the playfield a moment after the sound was set: %1 its level of %2.</extracomment>
        <translation>Volumen %1/%2</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Platz</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Abrir repetición…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Haz clic para ver la partida</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Abrir repetición</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Repeticiones (*.wiederholung);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>Los diez mejores</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3 puntos</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Intro para ver la partida</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Cerrar opciones</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Movimiento enemigo</translation>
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
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Velocidad de disparo enemigo</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Velocidad de tu disparo</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Cadencia de disparo enemigo</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Multiplicador de puntos:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Multiplicador de puntos: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Multiplicador de puntos: %1</translation>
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
        <translation>Tu puntuación:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Para entrar en la tabla de récords,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>escribe aquí tu nombre</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Mando: arriba/abajo elige, Y borra, A guarda</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Tu puntuación: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Disparo 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Tecla 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Tecla 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Elige una casilla, pulsa Intro y luego la nueva tecla</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Pulsa un botón del mando (Esc cancela)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Pulsa una tecla (Esc cancela)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 no se mueve: Izquierda, Derecha y Disparo necesitan tecla propia</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Esta tecla no se puede asignar</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Subir volumen</translation>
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
        <translation>REPETICIÓN</translation>
    </message>
    <message>
        <source>WIEDERHOLUNG · %1 · %2</source>
        <extracomment>Over the playfield while a recorded game plays again: the player&apos;s name and the recorded score.</extracomment>
        <translation>REPETICIÓN · %1 · %2</translation>
    </message>
    <message>
        <source>Diese Wiederholung ist beschädigt.</source>
        <translation>Esta repetición está dañada.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Una repetición solo puede reproducirse cuando termine la partida.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Esta repetición procede de una versión más reciente del juego.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Esta repetición pertenece a otra tabla de récords.</translation>
    </message>
</context>
</TS>
