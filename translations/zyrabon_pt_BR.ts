<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="de">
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
        <translation>Botão L</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Botão R</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>Direcional esquerda</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>Direcional direita</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>Direcional cima</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>Direcional baixo</translation>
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
        <translation>Uso: zyrabon [--from-menu] [ARQUIVO]
     zyrabon --verify ARQUIVO

Zyrabon, um jogo de tiro arcade: derrube a formação inimiga que avança.

  ARQUIVO           um replay (*.wiederholung) para exibir na hora, de qualquer
                    tabela e de qualquer computador; se o jogo já estiver
                    aberto, o replay é exibido nele e esta chamada termina
  --from-menu       iniciado pelo menu do desktop: a tabela de recordes fica na
                    pasta de dados do jogador, não na pasta de trabalho
  --verify ARQUIVO  reproduz o replay sem janela e o verifica: status 0 se ele
                    conferir, 1 se não conferir, 2 se ARQUIVO não for um
                    replay; como única opção, um ARQUIVO por chamada
  --version         mostra a versão
  -h, --help        mostra esta ajuda
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon: opção desconhecida %1 (zyrabon --help mostra todas)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon: no máximo um replay por chamada (zyrabon --help mostra todas as opções)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon: sem tela (nem DISPLAY nem WAYLAND_DISPLAY está definida); zyrabon --verify ARQUIVO verifica um replay sem tela</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÁÂÃÀÇÉÊÍÓÔÕÚ-.!?</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>Uma partida ou um replay está em andamento</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 não é um arquivo comum</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>%1 é grande demais para um replay</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>%1 foi gravado por uma versão mais nova do jogo</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>%1 está corrompido</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>%1 não é um replay</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Uso: zyrabon --verify ARQUIVO ou zyrabon --verify=ARQUIVO, exatamente um replay por chamada</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1: gravado %2, reproduzido %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>O valor de verificação após o tick %1 não confere: a partir daí o replay segue diferente da gravação</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>O estado final não confere com o gravado</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>A pontuação reproduzida não confere com a gravada</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Punkte</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Pontos: %1</translation>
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
        <translation>Campo de jogo</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Som desligado</translation>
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
        <translation>Posição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Abrir replay…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Clique para rever a partida</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Abrir replay</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Replays (*.wiederholung);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>Os dez melhores</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3 pontos</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Enter para rever a partida</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Selecione</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Fechar opções</translation>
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
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Velocidade dos inimigos</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Velocidade do tiro inimigo</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Velocidade do seu tiro</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Frequência do tiro inimigo</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Multiplicador de pontos:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Multiplicador de pontos: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Multiplicador de pontos: %1</translation>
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
        <translation>Sua pontuação:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Para entrar na tabela de recordes,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>digite aqui o seu nome</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Controle: cima/baixo escolhe, Y apaga, A registra</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Sua pontuação: %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Atirar</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Atirar 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Liga/desliga som</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Ação</translation>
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
        <translation>Controle</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Atribuir</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Escolha uma célula, pressione Enter e depois a nova tecla</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Pressione um botão do controle (Escape cancela)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Pressione uma tecla (Escape cancela)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 fica onde está: Esquerda, Direita e Atirar exigem uma tecla cada</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Esta tecla não pode ser atribuída</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Aumentar volume</translation>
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
        <translation>Este replay está corrompido.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Um replay só pode ser exibido depois que a partida terminar.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Este replay vem de uma versão mais nova do jogo.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Este replay pertence a outra tabela de recordes.</translation>
    </message>
</context>
</TS>
