<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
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
        <translation>Левый бампер</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Правый бампер</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>Крестовина влево</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>Крестовина вправо</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>Крестовина вверх</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>Крестовина вниз</translation>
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
        <translation>Использование: zyrabon [--from-menu] [ФАЙЛ]
               zyrabon --verify ФАЙЛ

Zyrabon, аркадный шутер: сбейте наступающий строй врагов.

  ФАЙЛ            повтор (*.wiederholung), который сразу воспроизводится,
                  из любой таблицы и с любого компьютера; если игра уже
                  запущена, он воспроизводится в ней, а этот вызов завершается
  --from-menu     запуск из меню рабочего стола: таблица рекордов в папке
                  данных игрока, а не в рабочей папке
  --verify ФАЙЛ   воспроизвести повтор без окна и проверить его: код 0, если
                  он совпадает, 1, если нет, 2, если ФАЙЛ не является
                  повтором; только без других параметров, один ФАЙЛ за вызов
  --version       показать версию
  -h, --help      показать эту справку
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: неизвестный параметр %1 (zyrabon --help покажет все)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: не больше одного повтора за вызов (zyrabon --help покажет все параметры)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: нет дисплея (не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY); zyrabon --verify ФАЙЛ проверяет повтор без дисплея</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Не удаётся записать в %1</translation>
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
        <translation>Идёт игра или повтор</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>Файл %1 не существует</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>Файл %1 слишком велик для повтора</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Не удаётся прочитать файл %1</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>Файл %1 записан в более новой версии игры</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>Файл %1 повреждён</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>Файл %1 не является повтором</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Использование: zyrabon --verify ФАЙЛ или zyrabon --verify=ФАЙЛ, ровно один повтор за вызов</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: записано %2, воспроизведено %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>Контрольное значение после такта %1 не совпадает: с этого места повтор идёт не так, как был записан</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>Конечное состояние не совпадает с записанным</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>Очки при воспроизведении не совпадают с записанными</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Punkte</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P: продолжить</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Lautstärke %1/%2</source>
        <extracomment>Over the playfield a moment after the sound was set: %1 its level of %2.</extracomment>
        <translation>Громкость %1/%2</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Platz</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Открыть повтор…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Щёлкните, чтобы посмотреть игру</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Открыть повтор</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Повторы (*.wiederholung);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>Десять лучших</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, очки: %3</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Enter — посмотреть игру</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Закрыть настройки</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Сложно</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Движение врагов</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Скорость снарядов врагов</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Скорость снарядов</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Частота огня врагов</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Редко</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Часто</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Множитель очков:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Множитель очков: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Множитель очков: %1</translation>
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
        <translation>Ваши очки:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Чтобы попасть в таблицу рекордов,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>введите здесь своё имя</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Геймпад: ↑/↓&#xa0;— буква, Y&#xa0;— стереть, A&#xa0;— ввод</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Ваши очки: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Огонь</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Огонь 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Звук вкл./выкл.</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Клавиша 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Клавиша 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Назначить</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Выберите ячейку, нажмите Enter, затем новую клавишу</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Нажмите кнопку геймпада (Escape&#xa0;— отмена)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Нажмите клавишу (Escape&#xa0;— отмена)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 остаётся: для «Влево», «Вправо» и&#xa0;«Огонь» нужны клавиши</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Эту клавишу нельзя назначить</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Громче</translation>
    </message>
</context>
<context>
    <name>Vorfuehrung</name>
    <message>
        <source>DEMO</source>
        <extracomment>Over the playfield while the game shows itself, idle.</extracomment>
        <translation>ДЕМО</translation>
    </message>
    <message>
        <source>WIEDERHOLUNG</source>
        <extracomment>Over the playfield while a recorded game plays again.</extracomment>
        <translation>ПОВТОР</translation>
    </message>
    <message>
        <source>WIEDERHOLUNG · %1 · %2</source>
        <extracomment>Over the playfield while a recorded game plays again: the player&apos;s name and the recorded score.</extracomment>
        <translation>ПОВТОР · %1 · %2</translation>
    </message>
    <message>
        <source>Diese Wiederholung ist beschädigt.</source>
        <translation>Этот повтор повреждён.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Повтор можно запустить только после окончания игры.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Этот повтор записан в&#xa0;более новой версии игры.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Этот повтор относится к&#xa0;другой таблице рекордов.</translation>
    </message>
</context>
</TS>
