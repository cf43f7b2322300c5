<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Pfeile oder Ziffernblock: rollen    A/D oder 7/9: drehen</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Leertaste: springen    R: Neustart    F: Vollbild</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Pad: L-Stick, Steuerkreuz: rollen    R-Stick, L/R: drehen</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (unten): springen    Back: Neustart    Start: neues Spiel</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Version %1 – zum Schließen klicken</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Sammle 150 der 200 Juwelen in 480 Sekunden.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>GEWONNEN!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>SPIEL VORBEI</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>ein gespeichertes Spiel zeigen (best: dein bester Sieg, demo: das mitgelieferte), dann spielen</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>die 3D-Ansicht mit diesem Anteil ihrer Pixel zeichnen</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>höchstens N Bilder pro Sekunde zeichnen</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>die Spiele dieses Starts langsamer spielen (Prozent)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Aufruf: tamrix [OPTION]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Rolle und springe mit einer Kugel durch ein schwebendes Level.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>fehlender Wert für „%1“</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>ungültiger Wert für %2: „%1“</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix findet seine Spieldaten (Data/World.x) nicht. Gesucht wurde in:
%1

Das Spiel startet ohne sie. Starte Tamrix aus dem Ordner, der Data enthält, oder installiere es neu.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>keine Spieldaten (Data/World.x) in %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Unbekannter Gerätetyp</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Software-Vertexverarbeitung</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Gemischte Vertexverarbeitung</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Hardware-Vertexverarbeitung</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Reine Hardware-Vertexverarbeitung</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Unbekannte Vertexverarbeitung</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Unbekanntes Intervall</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Maskierbar</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 Samples</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Unbekannter Multisample-Typ</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Standardrate</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Direct3D-Einstellungen</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Wählt den Grafikadapter, den Vollbildmodus und die Geräteoptionen. OK übernimmt die Auswahl und startet damit ein neues Spiel; Abbrechen lässt alles, wie es war.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Adapter und Gerät</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Welcher Grafikadapter das Spiel zeichnet, und wie.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>Im Fenster oder im Vollbild, und der Vollbildmodus.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Puffer, Antialiasing, Vertexverarbeitung und Bildtakt.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Grafikadapter:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>Der Grafikadapter und der Bildschirm, die das Spiel verwendet.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Rendergerät:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Wie der Adapter zeichnet: in Hardware oder in Software.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>Adapterf&amp;ormat:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>Das Farbformat des Bildschirms im Vollbild.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>Die Bildschirmgröße im Vollbild, in Pixeln.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>Bild&amp;wiederholrate:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Wie oft der Bildschirm im Vollbild neu gezeichnet wird.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>&amp;Backbuffer-Format:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>Das Farbformat, in dem das Spiel zeichnet.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>&amp;Tiefen-/Stencilpuffer:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>Das Format des Tiefenpuffers, der entscheidet, was was verdeckt.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Antialiasing-Typ:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Samples pro Pixel, die die Kanten glätten; „Aus“ ist am schnellsten.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>Antialiasing-&amp;Qualität:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>Die Qualitätsstufe des gewählten Antialiasings.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>Verte&amp;xverarbeitung:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Wo die Eckpunkte der Modelle berechnet werden.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Präsentationsintervall:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Wann ein fertiges Bild gezeigt wird: mit dem Bildaufbau des Bildschirms oder sofort.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>Im &amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Zeigt die Einstellungen für das Spiel im Fenster des Launchers.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Zeigt die Einstellungen für das Vollbild, mit dem Bildschirmmodus darunter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Übernimmt diese Einstellungen und startet damit ein neues Spiel.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Schließt den Dialog, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(nicht verwendet)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Unbekanntes Format</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Das Programm wird jetzt beendet.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Es wird auf den Referenz-Rasterizer umgeschaltet,
ein Software-Gerät, das den ganzen Funktionsumfang
von Direct3D bietet, aber sehr langsam läuft.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Benötigte Medien konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Direct3D konnte nicht initialisiert werden.
Prüfe, ob die neueste Version von DirectX
korrekt auf deinem System installiert ist.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Es wurden keine kompatiblen Direct3D-Geräte
gefunden.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Dieses Programm kann mit den aktuellen
Anzeigeeinstellungen nicht in einem
Desktop-Fenster laufen. Bitte stelle den
Desktop auf einen 16- oder 32-Bit-Farbmodus
um und starte das Programm neu.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Es wurden keine hardwarebeschleunigten
Direct3D-Geräte gefunden.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Dieses Programm benötigt Funktionen, die
dein Direct3D-Hardwarebeschleuniger nicht
bietet.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Dein Direct3D-Hardwarebeschleuniger kann
nicht in ein Fenster rendern.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Dein Direct3D-Hardwarebeschleuniger kann mit
den aktuellen Anzeigeeinstellungen des
Desktops nicht in ein Fenster rendern.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Dieses Programm benötigt Funktionen, die
dein Direct3D-Hardwarebeschleuniger mit den
aktuellen Anzeigeeinstellungen des Desktops
nicht bietet.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Ein D3D-Objekt hat einen Referenzzähler
ungleich null.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Das Direct3D-Gerät konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Warnung: Es wird nichts gerendert.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Nicht genügend Grafikspeicher.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>Im Grafiktreiber ist ein schwerer Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Allgemeiner Anwendungsfehler. Aktiviere die
Debug-Ausgabe für genauere Informationen.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>D3D9-Anwendung</translation>
    </message>
</context>
<context>
    <name>Hud</name>
    <message>
        <source>%1 FPS</source>
        <extracomment>The frame rate at the bottom left of the HUD, about 10 characters at most: %1 is frames per second.</extracomment>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>REPLAY</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown again, about 12 characters at most.</extracomment>
        <translation>REPLAY</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).</extracomment>
        <translation>REPLAY %1x</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>REPLAY PASST NICHT MEHR ZUM SPIEL</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>DEMO %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>NEUE BESTZEIT %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>TOP %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>NEUER REKORD: %1 JUWELEN</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>REKORD: %1 JUWELEN</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>A HUD line of records of games played slower: %1 is the line (&quot;BEST 3:05.2&quot;), %2 the game speed in percent (80).</extracomment>
        <translation>%1 (%2 %)</translation>
    </message>
</context>
<context>
    <name>KeyNames</name>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Ziffernblock *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Ziffernblock 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Ziffernblock 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Ziffernblock 9</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>Ziffernblock −</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Ziffernblock 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Ziffernblock 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Ziffernblock 6</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>Ziffernblock +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Ziffernblock 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Ziffernblock 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Ziffernblock 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Ziffernblock 0</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>Ziffernblock .</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Kana</source>
        <translation>Kana</translation>
    </message>
    <message>
        <source>Ro</source>
        <translation>Ro</translation>
    </message>
    <message>
        <source>Henkan</source>
        <translation>Henkan</translation>
    </message>
    <message>
        <source>Muhenkan</source>
        <translation>Muhenkan</translation>
    </message>
    <message>
        <source>Yen</source>
        <translation>Yen</translation>
    </message>
    <message>
        <source>Keypad Equals</source>
        <translation>Ziffernblock =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Ziffernblock Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Medien-Stopp</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Keypad Comma</source>
        <translation>Ziffernblock ,</translation>
    </message>
    <message>
        <source>Keypad Divide</source>
        <translation>Ziffernblock /</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super links</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super rechts</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Aufwecken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Steuerkreuz oben</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Steuerkreuz unten</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Steuerkreuz links</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Steuerkreuz rechts</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>L-Stick oben</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>L-Stick unten</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>L-Stick links</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>L-Stick rechts</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>R-Stick oben</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>R-Stick unten</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>R-Stick links</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>R-Stick rechts</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>L-Schulter</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>R-Schulter</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>L-Trigger</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>R-Trigger</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Süd-Taste</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Ost-Taste</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>West-Taste</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Nord-Taste</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Zurück-Taste</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Start-Taste</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>L-Stick drücken</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>R-Stick drücken</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>die Optionsdatei %1 stammt von einer neueren Version des Spiels; die Standardwerte werden verwendet und die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>die Optionsdatei %1 kann nicht gelesen werden; die Standardwerte werden verwendet und die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>die Optionsdatei %1 stammt von einer neueren Version des Spiels; sie wird als %2 aufbewahrt und die Standardwerte werden verwendet</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>die Optionsdatei %1 kann nicht gelesen werden; sie wird als %2 aufbewahrt und die Standardwerte werden verwendet</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>Rekorde und Replays können nicht in %1 gespeichert werden; das Spiel läuft ohne sie weiter</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 stammt von einer neueren Version des Spiels; die Datei bleibt unverändert und es werden keine Rekorde darüber gespeichert</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>%1 kann nicht gelesen werden; die Datei bleibt unverändert und es wird nichts darüber gespeichert</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>%1 kann nicht gelesen werden; die Datei wird als %2 aufbewahrt und eine neue angelegt</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>dieses Replay passt nicht mehr zum Spiel: Es wurde mit %1 Juwelen und %2 s Restzeit gespeichert und endet mit %3 Juwelen und %4 s Restzeit</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>die Optionen konnten nicht in %1 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>das Replay ist in Ordnung</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>die Replay-Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>die Datei ist kein Tamrix-Replay</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>das Replay wurde von einer neueren Tamrix-Version gespeichert</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>die Replay-Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>das Replay wurde mit anderen Spieldaten gespielt</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>das Replay kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>die Einstellungen können nicht gespeichert werden: %1 ist ein Ordner</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>die Einstellungen in %1 können nicht gelesen werden und bleiben unverändert; die Standardwerte werden verwendet und nicht gespeichert</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>die Einstellungen in %1 können nicht gelesen werden; als %2 aufbewahrt, die Standardwerte werden verwendet</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Wird geladen …</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>Startbild</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>%1 kann nicht gezeigt werden: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Über Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix Version %1. Enter, Esc, ein Klick oder die Süd- oder Ost-Taste eines Gamepads schließt das Fenster.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Eine Kugel auf einer schwebenden Insel zwischen Juwelen. Sammle 150 der 200 Juwelen in 480 Sekunden. Die Pfeiltasten oder der Ziffernblock rollen die Kugel, A und D oder 7 und 9 auf dem Ziffernblock drehen sie, die Leertaste springt, R startet neu, F spielt im Vollbild. Auf einem Gamepad rollen der linke Stick oder das Steuerkreuz, der rechte Stick oder die Schultertasten drehen, die Süd-Taste springt, Back startet neu und Start beginnt ein neues Spiel.</translation>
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
    <message>
        <source>Clear &amp;Key</source>
        <translation>Taste &amp;löschen</translation>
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
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>DirectInput kann nicht initialisiert werden!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>Das Spiel mit seinen Schaltflächen darüber. Alt+V, Alt+I, Alt+O und Alt+B drücken die Schaltflächen; auf einem Gamepad erreichst du sie, indem du Start eine Sekunde lang hältst.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>D&amp;irect3D-
Gerät</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Zeigt das Spiel auf dem ganzen Bildschirm. Mit Esc geht es zurück.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Direct3D-Gerät</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Wählt den Grafikadapter, den Vollbildmodus und die Geräteoptionen.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Legt die Lautstärken, die Tasten, das Spieltempo und die Grafik des Spiels fest.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>Über Tamrix</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Öffnet das Fenster „Über Tamrix“.</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>Das Logo des Spiels.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>Das Kugelspiel. Die Pfeiltasten oder 8, 2, 4 und 6 auf dem Ziffernblock rollen die Kugel, A und D oder 7 und 9 auf dem Ziffernblock drehen sie, die Leertaste springt, R startet neu, F spielt im Vollbild.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Spiel starten – Vollbildmodus</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>D3D-Gerät und Optionen wählen</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Optionen: Audio, Steuerung, Spieltempo und Grafik</translation>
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
    <message>
        <source>&amp;Master volume:</source>
        <translation>Gesa&amp;mtlautstärke:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Lautstärke aller Klänge des Spiels</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>M&amp;usiklautstärke:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Lautstärke der Hintergrundmusik</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>&amp;Effektlautstärke:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Lautstärke der Spielgeräusche: das Einsammeln, die Kugel, der Herzschlag und die Klänge bei Sieg und Niederlage</translation>
    </message>
</context>
</TS>
