<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Frecce o tastierino: rotola    A/D o 7/9: gira</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Spazio: salta    R: ricomincia    F: schermo intero</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Pad: levetta sx o croce: rotola    levetta dx o L/R: gira</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (in basso): salta    Back: ricomincia    Start: nuova partita</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Versione %1 - fai clic per chiudere</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Raccogli 150 delle 200 gemme in 480 secondi.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>HAI VINTO!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>GAME OVER</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>mostra la versione ed esce</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>mostra una partita salvata (best: la tua vittoria migliore, demo: quella del gioco), poi gioca</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>disegna la vista 3D con questa frazione dei suoi pixel</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>disegna al massimo N fotogrammi al secondo</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>gioca le partite di questo avvio a velocità ridotta (percentuale)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Uso: tamrix [OPZIONE]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Fai rotolare e saltare una palla su un livello sospeso nel cielo.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>manca il valore per «%1»</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>valore non valido per %2: «%1»</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix non trova i suoi dati di gioco (Data/World.x). Ha cercato in:
%1

Il gioco si avvia senza. Avvia Tamrix dalla cartella che contiene Data, oppure reinstallalo.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>nessun dato di gioco (Data/World.x) in %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Tipo di dispositivo sconosciuto</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Elaborazione vertici software</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Elaborazione vertici mista</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Elaborazione vertici hardware</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Elaborazione vertici hardware pura</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Elaborazione vertici sconosciuta</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Immediato</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Intervallo sconosciuto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Mascherabile</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 campioni</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Tipo di multisampling sconosciuto</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Frequenza predefinita</translation>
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
        <translation>Impostazioni Direct3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Sceglie la scheda video, la modalità a schermo intero e le opzioni del dispositivo. OK mantiene la scelta e avvia con essa una nuova partita; Annulla lascia tutto com&apos;era.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Scheda video e dispositivo</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Quale scheda video disegna il gioco, e come.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Modalità video</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>In finestra o a schermo intero, e la modalità a schermo intero.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Impostazioni dispositivo</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Buffer, antialiasing, elaborazione dei vertici e cadenza dei fotogrammi.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Scheda video:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>La scheda video e lo schermo usati dal gioco.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Dispositivo di rendering:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Come disegna la scheda video: in hardware o in software.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>F&amp;ormato schermo:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>Il formato colore dello schermo a schermo intero.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Risoluzione:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>La dimensione dello schermo a schermo intero, in pixel.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>Fr&amp;equenza di refresh:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Quante volte al secondo lo schermo viene ridisegnato a schermo intero.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Formato &amp;back buffer:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>Il formato colore in cui disegna il gioco.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>&amp;Profondità/stencil:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>Il formato del buffer di profondità, che decide cosa copre cosa.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Tipo di antialiasing:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Campioni per pixel che smussano i bordi; Nessuno è il più veloce.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Qualità antialiasing:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>Il livello di qualità dell&apos;antialiasing scelto.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>Elaborazione &amp;vertici:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Dove vengono calcolati i vertici dei modelli.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Intervallo presentazione:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Quando viene mostrato un fotogramma finito: con l&apos;aggiornamento dello schermo o subito.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>In &amp;finestra</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>Schermo in&amp;tero</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Mostra le impostazioni del gioco nella finestra del launcher.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Mostra le impostazioni per lo schermo intero, con la sua modalità video sotto.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Mantiene queste impostazioni e avvia con esse una nuova partita.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Chiude la finestra senza cambiare nulla.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(non usato)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Formato sconosciuto</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Il programma ora verrà chiuso.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Passaggio al rasterizzatore di riferimento,
un dispositivo software che implementa tutte
le funzioni di Direct3D, ma è molto lento.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Impossibile caricare le risorse necessarie.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Impossibile inizializzare Direct3D.
Verifica che l&apos;ultima versione di DirectX
sia installata correttamente sul tuo
sistema.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Nessun dispositivo Direct3D compatibile
trovato.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Questo programma non può funzionare in una
finestra con le impostazioni video attuali.
Imposta il desktop su una modalità a 16 o
32 bit e riavvia il programma.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Nessun dispositivo Direct3D con
accelerazione hardware trovato.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Questo programma richiede funzioni non
disponibili sul tuo acceleratore hardware
Direct3D.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Il tuo acceleratore hardware Direct3D non
può disegnare in una finestra.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Il tuo acceleratore hardware Direct3D non
può disegnare in una finestra con le
impostazioni video attuali del desktop.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Questo programma richiede funzioni non
disponibili sul tuo acceleratore hardware
Direct3D con le impostazioni video attuali
del desktop.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Un oggetto D3D ha un conteggio dei
riferimenti diverso da zero.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Impossibile reimpostare il dispositivo Direct3D.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Attenzione: non verrà disegnato nulla.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Memoria video insufficiente.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>Si è verificato un problema grave nel driver video.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Errore generico dell&apos;applicazione. Attiva
l&apos;output di debug per informazioni dettagliate.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>Applicazione D3D9</translation>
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
        <translation>IL REPLAY NON CORRISPONDE PIÙ</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>DEMO %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>NUOVO RECORD %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>TOP %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>NUOVO RECORD: %1 GEMME</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>RECORD: %1 GEMME</translation>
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
        <translation>Meno</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Quadra aperta</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Quadra chiusa</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl sinistro</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrofo</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Accento grave</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maiusc sinistro</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra rovesciata</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maiusc destro</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Tast. num. *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt sinistro</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloc Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloc Scorr</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Tast. num. 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Tast. num. 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Tast. num. 9</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>Tast. num. −</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Tast. num. 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Tast. num. 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Tast. num. 6</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>Tast. num. +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Tast. num. 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Tast. num. 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Tast. num. 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Tast. num. 0</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>Tast. num. .</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Minore di</translation>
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
        <translation>Tast. num. =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Traccia prec.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Traccia succ.</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Tast. num. Invio</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl destro</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Keypad Comma</source>
        <translation>Tast. num. ,</translation>
    </message>
    <message>
        <source>Keypad Divide</source>
        <translation>Tast. num. /</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Freccia su</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Pag Su</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Freccia sx</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Freccia dx</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Freccia giù</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Pag Giù</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super sinistro</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super destro</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sospensione</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Riattiva</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vai avanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Torna indietro</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Posta</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Croce su</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Croce giù</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Croce sinistra</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Croce destra</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Levetta sx su</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Levetta sx giù</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Levetta sx sinistra</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Levetta sx destra</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Levetta dx su</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Levetta dx giù</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Levetta dx sinistra</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Levetta dx destra</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Dorsale sx</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Dorsale dx</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Grilletto sx</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Grilletto dx</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Pulsante Sud</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Pulsante Est</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Pulsante Ovest</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Pulsante Nord</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Pulsante Back</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Pulsante Start</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>Clic levetta sx</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Clic levetta dx</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>il file delle opzioni %1 è stato scritto da una versione più recente del gioco; vengono usati i valori predefiniti e il file resta invariato</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>il file delle opzioni %1 non può essere letto; vengono usati i valori predefiniti e il file resta invariato</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>il file delle opzioni %1 è stato scritto da una versione più recente del gioco; viene conservato come %2 e vengono usati i valori predefiniti</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>il file delle opzioni %1 non può essere letto; viene conservato come %2 e vengono usati i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>impossibile salvare record e replay in %1; il gioco continua senza</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 è stato scritto da una versione più recente del gioco; resta invariato e nessun record viene salvato al suo posto</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>impossibile leggere %1; resta invariato e non viene salvato nulla al suo posto</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>impossibile leggere %1; viene conservato come %2 e ne viene creato uno nuovo</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>questo replay non corrisponde più al gioco: è stato salvato con %1 gemme e %2 s rimanenti, e finisce con %3 gemme e %4 s rimanenti</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>impossibile scrivere le opzioni in %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>il replay è a posto</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>il file del replay non può essere letto</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>il file non è un replay di Tamrix</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>il replay è stato salvato da una versione più recente di Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>il file del replay è danneggiato</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>il replay è stato giocato con altri dati di gioco</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>il replay non può essere usato</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>impossibile salvare le impostazioni: %1 è una cartella</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>le impostazioni in %1 non possono essere lette e restano invariate; vengono usati i valori predefiniti, senza salvarli</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>le impostazioni in %1 non possono essere lette; conservate come %2, vengono usati i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>Schermata iniziale</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>Impossibile mostrare %1: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Informazioni su Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix versione %1. Invio, Esc, un clic o il pulsante Sud o Est di un controller chiudono questa finestra.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Una palla su un&apos;isola sospesa tra le gemme. Raccogli 150 delle 200 gemme in 480 secondi. Le frecce o il tastierino numerico fanno rotolare la palla, A e D o i tasti 7 e 9 del tastierino la fanno girare, Spazio salta, R ricomincia, F passa a schermo intero. Su un controller, la levetta sinistra o la croce direzionale fanno rotolare, la levetta destra o i tasti dorsali fanno girare, il pulsante Sud salta, Back ricomincia e Start avvia una nuova partita.</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Aiuti che cambiano il modo di giocare: una velocità di gioco più lenta e gemme più luminose.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Velocità di gioco</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>Quanto va veloce il gioco. Un gioco più lento ti dà più tempo per reagire.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100 % (normale)</translation>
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
        <translation>La nuova velocità vale dalla prossima partita, non in quella in corso. Il cronometro conta il tempo di gioco, quindi una partita più lenta dura di più. I record delle partite più lente sono tenuti a parte e ne mostrano la velocità, e solo in una partita a velocità normale sfidi il fantasma della tua vittoria migliore a velocità normale.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>Fai &amp;risaltare le gemme sul terreno</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Disegna le gemme molto più chiare del terreno, per i giocatori che faticano a distinguerne il rosso.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Gira a sinistra</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Gira a destra</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Palla fantasma</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>I tasti e gli input del controller di ogni azione del gioco.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Altro tasto</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Altro input del pad</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>I tasti e gli input del pad di ogni azione. Premi Invio su una casella dei tasti, poi il tasto da usare; Esc lascia la casella com&apos;era.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, input del pad %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab e Alt+F4 mantengono sempre la loro funzione, come il pulsante Est del pad.</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Toglie il tasto dalla casella scelta; ogni azione ne mantiene almeno uno.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Premi un tasto…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Premi il tasto per «%1»; con Esc resta %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Quel tasto non si può usare.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Scegli prima la casella del tasto da cancellare.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>«%1» ha bisogno di un tasto: assegnagliene prima un altro.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 non serve più per «%2».</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 era usato per «%2», che ora usa %3.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 mantiene la sua funzione: Esc, Alt+Tab e Alt+F4 non si possono assegnare a un&apos;azione.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 è l&apos;unico tasto per «%2»: assegna prima un altro tasto a «%2».</translation>
    </message>
    <message>
        <source>Clear &amp;Key</source>
        <translation>Cancella &amp;tasto</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Come viene disegnato il gioco: la nitidezza della vista 3D, un limite di FPS e la frequenza dei fotogrammi.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100 % (massima nitidezza)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50 % (massima velocità)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Scala di rendering</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Disegna la vista 3D con meno pixel e la ingrandisce, per avere più fotogrammi al secondo; punteggio e cronometro restano nitidi. Auto la abbassa solo finché i fotogrammi arrivano troppo lentamente.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Limite FPS</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Disegna al massimo questo numero di fotogrammi al secondo, risparmiando energia e mantenendo il computer più fresco.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>M&amp;ostra gli FPS (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Mostra i fotogrammi al secondo</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Mostra i fotogrammi al secondo in un angolo del gioco. Il tasto F9 fa lo stesso durante la partita.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>&amp;Scala di rendering:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>Lim&amp;ite FPS:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Come si gioca: la palla fantasma e la lingua del gioco.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Mostra il &amp;fantasma della tua vittoria migliore</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Fa correre accanto alla tua, trasparente, la palla della tua vittoria più veloce. Il tasto G fa lo stesso durante la partita.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Lingua del desktop</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>La lingua delle finestre e dei testi del gioco, dal prossimo avvio.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>La nuova lingua verrà usata dal prossimo avvio di Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>Impossibile inizializzare DirectInput!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>Il gioco, con i suoi pulsanti sopra. Alt+S, Alt+I, Alt+O e Alt+B premono i pulsanti; su un controller, tieni premuto Start per un secondo per raggiungerli.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Schermo intero</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>Dispositivo
D&amp;irect 3D</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Mostra il gioco a schermo intero. Esc torna indietro.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Dispositivo Direct 3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Sceglie la scheda video, la modalità a schermo intero e le opzioni del dispositivo.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Imposta i volumi, i tasti, la velocità di gioco e come viene disegnato il gioco.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Apre la finestra Informazioni.</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>Il logo del gioco.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Gioco</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>Il gioco della palla. Le frecce o i tasti 8, 2, 4 e 6 del tastierino numerico spingono la palla, A e D o i tasti 7 e 9 del tastierino la fanno girare, Spazio salta, R ricomincia, F passa a schermo intero.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Inizia a giocare – modalità a schermo intero</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>Scegli il dispositivo D3D e le opzioni</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Opzioni: audio, comandi, velocità di gioco e video</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>L&apos;audio, i comandi, la velocità e la visualizzazione del gioco.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>Le opzioni, una pagina per argomento.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Comandi</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Aiuti</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Video</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Mantiene le opzioni mostrate e chiude la finestra.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Ripristina le opzioni com&apos;erano e chiude la finestra.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Mostra le opzioni predefinite del gioco in ogni pagina; OK le mantiene.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>Il volume del gioco: generale, della musica e degli effetti sonori.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Master volume:</source>
        <translation>Volume &amp;principale:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Volume di tutti i suoni del gioco</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>Volume della &amp;musica:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Volume della musica di sottofondo</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>Volume degli &amp;effetti:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Volume dei suoni del gioco: le gemme raccolte, la palla, il battito cardiaco e i finali di partita</translation>
    </message>
</context>
</TS>
