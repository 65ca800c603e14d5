<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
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
        <translation>Bouton L</translation>
    </message>
    <message>
        <source>Schulter rechts</source>
        <extracomment>The top button of a pad&apos;s right side.</extracomment>
        <translation>Bouton R</translation>
    </message>
    <message>
        <source>Steuerkreuz links</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed left.</extracomment>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>Steuerkreuz rechts</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed right.</extracomment>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Steuerkreuz hoch</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed up.</extracomment>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>Steuerkreuz runter</source>
        <extracomment>The pad&apos;s cross-shaped directional button, pressed down.</extracomment>
        <translation>Croix bas</translation>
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
        <translation>Utilisation&#xa0;: zyrabon [--from-menu] [FICHIER]
              zyrabon --verify FICHIER

Zyrabon, un jeu de tir d’arcade&#xa0;: abattez la formation ennemie qui avance.

  FICHIER           un replay (*.wiederholung) à lire aussitôt, quels que soient
                    son tableau et son ordinateur d’origine&#x202f;; si le jeu tourne
                    déjà, il y est lu et cette commande se termine
  --from-menu       lancé depuis le menu du bureau&#xa0;: le tableau des meilleurs
                    scores dans le dossier de données du joueur, et non dans le
                    dossier de travail
  --verify FICHIER  rejouer le replay sans fenêtre et le vérifier&#xa0;: code 0 s’il
                    concorde, 1 sinon, 2 si FICHIER n’est pas un replay&#x202f;; seul
                    sur la ligne de commande, un FICHIER par appel
  --version         afficher la version
  -h, --help        afficher cette aide
</translation>
    </message>
    <message>
        <source>zyrabon: unbekannte Option %1 (zyrabon --help zeigt alle)</source>
        <translation>zyrabon&#xa0;: option inconnue %1 (zyrabon --help les affiche toutes)</translation>
    </message>
    <message>
        <source>zyrabon: höchstens eine Wiederholung je Aufruf (zyrabon --help zeigt alle Optionen)</source>
        <translation>zyrabon&#xa0;: un seul replay par appel (zyrabon --help affiche toutes les options)</translation>
    </message>
    <message>
        <source>zyrabon: keine Anzeige (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); zyrabon --verify DATEI prüft eine Wiederholung ohne Anzeige</source>
        <translation>zyrabon&#xa0;: aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)&#x202f;; zyrabon --verify FICHIER vérifie un replay sans affichage</translation>
    </message>
</context>
<context>
    <name>IniDatei</name>
    <message>
        <source>In %1 kann nicht geschrieben werden</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>Padsteuerung</name>
    <message>
        <source>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÄÖÜ-.!?</source>
        <extracomment>The characters the gamepad offers, in this order, for a name in the high-score table: the letters a player of this language writes names with, the digits, a blank and a few signs. Only characters of Windows-1252 (Western European), which the table stores; others are left out.</extracomment>
        <translation>ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ÀÂÇÉÈÊËÎÏÔŒÙÛÜ-.!?</translation>
    </message>
</context>
<context>
    <name>Programm</name>
    <message>
        <source>Ein Spiel oder eine Wiederholung läuft</source>
        <extracomment>What the desktop may show as the reason it keeps the screen on.</extracomment>
        <translation>Une partie ou un replay est en cours</translation>
    </message>
</context>
<context>
    <name>Pruefen</name>
    <message>
        <source>%1 gibt es nicht</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 ist zu groß für eine Wiederholung</source>
        <translation>%1 est trop volumineux pour un replay</translation>
    </message>
    <message>
        <source>%1 kann nicht gelesen werden</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 ist mit einer neueren Version des Spiels aufgezeichnet</source>
        <translation>%1 a été enregistré avec une version plus récente du jeu</translation>
    </message>
    <message>
        <source>%1 ist beschädigt</source>
        <translation>%1 est corrompu</translation>
    </message>
    <message>
        <source>%1 ist keine Wiederholung</source>
        <translation>%1 n’est pas un replay</translation>
    </message>
    <message>
        <source>Aufruf: zyrabon --verify DATEI oder zyrabon --verify=DATEI, genau eine Wiederholung je Aufruf</source>
        <translation>Utilisation&#xa0;: zyrabon --verify FICHIER ou zyrabon --verify=FICHIER, un seul replay par appel</translation>
    </message>
    <message>
        <source>%1: aufgezeichnet %2, nachgespielt %3</source>
        <translation>%1&#xa0;: score enregistré %2, score rejoué %3</translation>
    </message>
    <message>
        <source>Der Prüfwert nach Tick %1 stimmt nicht: ab dort spielt die Wiederholung anders als aufgezeichnet</source>
        <translation>La valeur de contrôle après le tick %1 ne concorde pas&#xa0;: à partir de là, le replay diverge de l’enregistrement</translation>
    </message>
    <message>
        <source>Der Stand am Ende stimmt nicht mit dem aufgezeichneten überein</source>
        <translation>L’état final ne concorde pas avec celui enregistré</translation>
    </message>
    <message>
        <source>Die nachgespielten Punkte stimmen nicht mit den aufgezeichneten überein</source>
        <translation>Le score rejoué ne concorde pas avec celui enregistré</translation>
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
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Highscore</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Spiel beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Punkte: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>P: weiter</source>
        <extracomment>Under &quot;PAUSE&quot;: the key that lets the game run on.</extracomment>
        <translation>P&#xa0;: reprendre</translation>
    </message>
    <message>
        <source>Spielfeld</source>
        <extracomment>The playfield as a screen reader names it.</extracomment>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>Ton aus</source>
        <extracomment>Over the playfield a moment after M turned the sound off.</extracomment>
        <translation>Son coupé</translation>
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
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Wiederholung öffnen…</source>
        <translation>Ouvrir un replay…</translation>
    </message>
    <message>
        <source>Klicken: das Spiel ansehen</source>
        <extracomment>The tooltip of a high-score row whose game can be watched again.</extracomment>
        <translation>Cliquez pour revoir la partie</translation>
    </message>
    <message>
        <source>Wiederholung öffnen</source>
        <translation>Ouvrir un replay</translation>
    </message>
    <message>
        <source>Wiederholungen (*.wiederholung);;Alle Dateien (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: keep the patterns in parentheses.</extracomment>
        <translation>Replays (*.wiederholung);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The high-score window as a screen reader names it.</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Die zehn Besten</source>
        <extracomment>The list of the ten best as a screen reader names it.</extracomment>
        <translation>Les dix meilleurs</translation>
    </message>
    <message>
        <source>%1. %2, %3 Punkte</source>
        <extracomment>A high-score row as a screen reader reads it: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>%1. %2, %3 points</translation>
    </message>
    <message>
        <source>Enter: das Spiel ansehen</source>
        <extracomment>Said of a high-score row whose game can be watched again.</extracomment>
        <translation>Entrée pour revoir la partie</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Auswahl</source>
        <extracomment>What a selection box shows until one of its items is chosen.</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Optionen schließen</source>
        <translation>Fermer les options</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <extracomment>Opens the window where the player binds the keys and pad buttons.</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Feindbewegung</source>
        <translation>Déplacement des ennemis</translation>
    </message>
    <message>
        <source>Langsam</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Mittel</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Feindschussgeschwindigkeit</source>
        <translation>Vitesse des tirs ennemis</translation>
    </message>
    <message>
        <source>Schussgeschwindigkeit</source>
        <translation>Vitesse de vos tirs</translation>
    </message>
    <message>
        <source>Häufigkeit des Feindbeschusses</source>
        <translation>Cadence de tir ennemie</translation>
    </message>
    <message>
        <source>Niedrig</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Punktemultiplikator:</source>
        <translation>Multiplicateur de score&#xa0;:</translation>
    </message>
    <message>
        <source>Punktemultiplikator: 1,1</source>
        <extracomment>Shown while a box has nothing chosen; the figure is always this one.</extracomment>
        <translation>Multiplicateur de score&#xa0;: 1,1</translation>
    </message>
    <message>
        <source>Punktemultiplikator: %1</source>
        <translation>Multiplicateur de score&#xa0;: %1</translation>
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
        <translation>Votre score&#xa0;:</translation>
    </message>
    <message>
        <source>Wenn sie sich in die Highscore eintragen wollen</source>
        <translation>Pour entrer dans les meilleurs scores,</translation>
    </message>
    <message>
        <source>bitte hier ihren Namen eingeben</source>
        <translation>saisissez votre nom ici</translation>
    </message>
    <message>
        <source>Highscore</source>
        <extracomment>The button that records the name and the score in the high-score table.</extracomment>
        <translation>Inscrire</translation>
    </message>
    <message>
        <source>Pad: hoch/runter wählt, Y löscht, A trägt ein</source>
        <extracomment>How the gamepad picks the name: up/down the letter, a shoulder or Y deletes, A records.</extracomment>
        <translation>Manette&#xa0;: haut/bas choisit, Y efface, A inscrit</translation>
    </message>
    <message>
        <source>Ihre Punktzahl beträgt: %1</source>
        <extracomment>What a screen reader says of the game-over dialog as it comes up; %1 the score.</extracomment>
        <translation>Votre score : %1</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Feuer 2</source>
        <translation>Tir 2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Ton aus/an</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Taste 1</source>
        <translation>Touche 1</translation>
    </message>
    <message>
        <source>Taste 2</source>
        <translation>Touche 2</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Belegen</source>
        <translation>Assigner</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <extracomment>Closes the controls window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Feld wählen, Enter drücken, dann die neue Taste</source>
        <translation>Choisissez une case, appuyez sur Entrée puis sur la nouvelle touche</translation>
    </message>
    <message>
        <source>Pad-Knopf drücken (Escape bricht ab)</source>
        <translation>Appuyez sur un bouton de la manette (Échap pour annuler)</translation>
    </message>
    <message>
        <source>Taste drücken (Escape bricht ab)</source>
        <translation>Appuyez sur une touche (Échap pour annuler)</translation>
    </message>
    <message>
        <source>%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste</source>
        <extracomment>%1 the key (&quot;Leertaste&quot;) that stays with the action that had it.</extracomment>
        <translation>%1 reste en place&#xa0;: Gauche, Droite et Tir exigent chacun une touche</translation>
    </message>
    <message>
        <source>Diese Taste lässt sich nicht belegen</source>
        <extracomment>A key the controls window cannot bind was pressed while a cell waited.</extracomment>
        <translation>Cette touche ne peut pas être assignée</translation>
    </message>
    <message>
        <source>Leiser</source>
        <extracomment>The action that sets the sound a level quieter.</extracomment>
        <translation>Moins fort</translation>
    </message>
    <message>
        <source>Lauter</source>
        <extracomment>The action that sets the sound a level louder.</extracomment>
        <translation>Plus fort</translation>
    </message>
</context>
<context>
    <name>Vorfuehrung</name>
    <message>
        <source>DEMO</source>
        <extracomment>Over the playfield while the game shows itself, idle.</extracomment>
        <translation>DÉMO</translation>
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
        <translation>Ce replay est corrompu.</translation>
    </message>
    <message>
        <source>Eine Wiederholung kann erst laufen, wenn das Spiel vorbei ist.</source>
        <translation>Un replay ne peut être lu qu’une fois la partie terminée.</translation>
    </message>
    <message>
        <source>Diese Wiederholung stammt aus einer neueren Version des Spiels.</source>
        <translation>Ce replay provient d’une version plus récente du jeu.</translation>
    </message>
    <message>
        <source>Diese Wiederholung gehört zu einer anderen Tabelle.</source>
        <translation>Ce replay appartient à un autre tableau des meilleurs scores.</translation>
    </message>
</context>
</TS>
