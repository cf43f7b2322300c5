<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Vorwärts rollen</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Rückwärts rollen</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Nach links rollen</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Nach rechts rollen</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Geisterkugel</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Hilfen, die das Spiel verändern: ein langsameres Spieltempo und hell leuchtende Juwelen.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>Wie schnell das Spiel läuft. Ein langsameres Spiel lässt dir mehr Zeit zum Reagieren.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100 % (normal)</translation>
    </message>
    <message>
        <source>&amp;80 %</source>
        <translation>&amp;80 %</translation>
    </message>
    <message>
        <source>&amp;60 %</source>
        <translation>&amp;60 %</translation>
    </message>
    <message>
        <source>A new speed takes effect at the next new game, not in the game being played. The clock counts game time, so a slower game lasts longer. Records of slower games are kept apart and show their speed, and only a game at normal speed races the ghost of your best normal-speed win.</source>
        <translation>Ein neues Tempo gilt ab dem nächsten neuen Spiel, nicht im laufenden. Die Uhr zählt die Spielzeit, ein langsameres Spiel dauert also länger. Rekorde langsamerer Spiele werden getrennt geführt und zeigen ihr Tempo, und nur in einem Spiel mit normalem Tempo tritt der Geist deines besten Siegs mit normalem Tempo gegen dich an.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>&amp;Juwelen deutlich hervorheben</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Zeichnet die Juwelen viel heller als den Boden, für Spieler, die ihr Rot schlecht erkennen.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>Die Tasten und Gamepad-Eingaben jeder Aktion im Spiel.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Zweite Taste</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Zweite Pad-Eingabe</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>Die Tasten und Pad-Eingaben jeder Aktion. Drücke Enter auf einem Tastenfeld und dann die gewünschte Taste; Esc lässt das Feld unverändert.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, Pad-Eingabe %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab und Alt+F4 behalten immer ihre Bedeutung, ebenso die Ost-Taste des Pads.</translation>
    </message>
    <message>
        <source>C&amp;lear Key</source>
        <translation>Taste &amp;löschen</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Entfernt die Taste aus dem gewählten Tastenfeld; jede Aktion behält mindestens eine.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Drücke die Taste für „%1“; mit Esc bleibt es bei %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Diese Taste kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Wähle zuerst ein Tastenfeld aus, das gelöscht werden soll.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>„%1“ braucht eine Taste: Weise zuerst eine andere zu.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 löst nicht mehr „%2“ aus.</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 war „%2“ zugewiesen; dafür gilt jetzt %3.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 hat eine feste Bedeutung: Esc, Alt+Tab und Alt+F4 lassen sich keiner Aktion zuweisen.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 ist die einzige Taste für „%2“: Weise „%2“ zuerst eine andere Taste zu.</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Wie das Spiel gezeichnet wird: die Schärfe der 3D-Ansicht, ein FPS-Limit und die Bildrate.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100 % (am schärfsten)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50 % (am schnellsten)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Renderskalierung</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Zeichnet die 3D-Ansicht mit weniger Pixeln und vergrößert sie, für eine höhere Bildrate; Punktestand und Uhr bleiben scharf. „Auto“ senkt sie nur, solange die Bilder zu langsam kommen.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>FPS-Limit</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Zeichnet höchstens so viele Bilder pro Sekunde; das spart Strom und hält den Computer kühler.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>FPS an&amp;zeigen (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Bildrate anzeigen</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Zeigt die Bilder pro Sekunde in einer Ecke des Spiels. Im Spiel bewirkt F9 dasselbe.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>&amp;Renderskalierung:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>&amp;FPS-Limit:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Wie gespielt wird: die Geisterkugel und die Sprache des Spiels.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Geist der &amp;Bestzeit zeigen</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Lässt die Kugel deines schnellsten Siegs durchsichtig neben deiner mitrollen. Im Spiel bewirkt G dasselbe.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>Die Sprache der Fenster und Texte des Spiels, ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start von Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>Audio, Steuerung, Tempo und Grafik des Spiels.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>Die Optionen, eine Seite pro Thema.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Audio</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>S&amp;teuerung</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Hilfen</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Übernimmt die angezeigten Optionen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Stellt die vorherigen Optionen wieder her und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Zeigt auf jeder Seite die Standardoptionen des Spiels; OK übernimmt sie.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>Wie laut das Spiel ist: insgesamt, die Musik und die Soundeffekte.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
