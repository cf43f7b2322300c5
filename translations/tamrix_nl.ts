<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Pijltjes of numeriek blok: rollen    A/D of 7/9: draaien</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Spatie: springen    R: herstarten    F: volledig scherm</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Pad: linkerstick, d-pad: rollen    rechterstick, L/R: draaien</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (zuid): springen    Back: herstarten    Start: nieuw spel</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Versie %1 – klik om te sluiten</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Verzamel 150 van de 200 juwelen in 480 seconden.</translation>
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
        <translation>GAME OVER</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>deze hulptekst tonen en stoppen</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>de versie tonen en stoppen</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>een opgeslagen spel tonen (best: je beste overwinning, demo: die van het spel zelf) en dan spelen</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>het 3D-beeld met dit deel van zijn pixels tekenen</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>hooguit N frames per seconde tekenen</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>de spellen van deze start op een lagere snelheid spelen (procent)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Gebruik: tamrix [OPTIE]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Rol en spring met een bal over een zwevend level.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>ontbrekende waarde voor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>ongeldige waarde voor %2: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix kan zijn spelgegevens (Data/World.x) niet vinden. Gezocht in:
%1

Het spel start zonder. Start Tamrix vanuit de map met Data, of installeer het opnieuw.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>geen spelgegevens (Data/World.x) in %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Referentie</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Onbekend apparaattype</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Software-vertexverwerking</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Gemengde vertexverwerking</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Hardware-vertexverwerking</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Pure hardware-vertexverwerking</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Onbekende vertexverwerking</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eén</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drie</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Onbekend presentatie-interval</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Maskeerbaar</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 samples</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Onbekend multisampletype</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Standaardfrequentie</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 bij %2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Direct3D-instellingen</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Kiest de beeldschermadapter, de modus voor volledig scherm en de apparaatopties. OK bewaart de keuze en start er een nieuw spel mee; Annuleren laat alles zoals het was.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Adapter en apparaat</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Welke grafische adapter het spel tekent, en hoe.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Instellingen beeldschermmodus</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>In een venster of op volledig scherm, en de modus voor volledig scherm.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Apparaatinstellingen</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Buffers, anti-aliasing, vertexverwerking en frametiming.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Beeldschermadapter:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>De grafische adapter en het scherm die het spel gebruikt.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>Render&amp;apparaat:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Hoe de adapter tekent: in hardware of in software.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>Adapterf&amp;ormaat:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>Het kleurformaat van het scherm op volledig scherm.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Resolutie:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>De schermgrootte op volledig scherm, in pixels.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>Ver&amp;nieuwingsfrequentie:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Hoe vaak het scherm opnieuw wordt getekend op volledig scherm.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Backbuffer&amp;formaat:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>Het kleurformaat waarin het spel tekent.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>&amp;Diepte-/stencilbuffer:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>Het formaat van de dieptebuffer, die bepaalt wat voor wat ligt.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Type anti-aliasing:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Samples per pixel die de randen gladmaken; Geen is het snelst.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Kwaliteit anti-aliasing:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>Het kwaliteitsniveau van de gekozen anti-aliasing.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>&amp;Vertexverwerking:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Waar de hoekpunten van de modellen worden berekend.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Presentatie-interval:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Wanneer een klaar frame wordt getoond: gelijk met de vernieuwing van het scherm, of meteen.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>&amp;In venster</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>Volledig &amp;scherm</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Toont de instellingen voor het spel in het venster van de launcher.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Toont de instellingen voor volledig scherm, met de schermmodus eronder.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Bewaart deze instellingen en start er een nieuw spel mee.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Sluit het venster en verandert niets.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(niet gebruikt)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 bit</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Onbekend formaat</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Dit programma wordt nu afgesloten.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Er wordt overgeschakeld op de referentie-rasterizer,
een softwareapparaat dat alle functies van
Direct3D biedt, maar heel traag werkt.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Kan de benodigde media niet laden.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Kan Direct3D niet initialiseren. Controleer
of de nieuwste versie van DirectX goed
op je systeem is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Kan geen compatibele Direct3D-apparaten
vinden.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Dit programma kan met de huidige
beeldscherminstellingen niet in een venster
op het bureaublad draaien. Zet het bureaublad
in een weergavemodus van 16 of 32 bits en
start dit programma opnieuw.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Er zijn geen Direct3D-apparaten met
hardwareversnelling gevonden.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Dit programma heeft functies nodig die je
Direct3D-hardwareversneller niet biedt.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Je Direct3D-hardwareversneller kan niet
in een venster renderen.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Je Direct3D-hardwareversneller kan met de
huidige beeldscherminstellingen van het
bureaublad niet in een venster renderen.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Dit programma heeft functies nodig die je
Direct3D-hardwareversneller met de huidige
beeldscherminstellingen van het bureaublad
niet biedt.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Een D3D-object heeft een referentietelling
die niet nul is.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Kan het Direct3D-apparaat niet resetten.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Waarschuwing: er wordt niets gerenderd.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Onvoldoende videogeheugen.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>Er is een ernstig probleem opgetreden in het beeldschermstuurprogramma.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Algemene toepassingsfout. Schakel
debuguitvoer in voor meer informatie.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>D3D9-toepassing</translation>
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
        <translation>HERHALING</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).</extracomment>
        <translation>HERHALING %1x</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>HERHALING WIJKT AF VAN HET SPEL</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>DEMO %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>NIEUW RECORD %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>TOP %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>NIEUW RECORD: %1 JUWELEN</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>RECORD: %1 JUWELEN</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>A HUD line of records of games played slower: %1 is the line (&quot;BEST 3:05.2&quot;), %2 the game speed in percent (80).</extracomment>
        <translation>%1 (%2%)</translation>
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
        <translation>Min</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Is-gelijk</translation>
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
        <translation>Haak openen</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Haak sluiten</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Linker Ctrl</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Puntkomma</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrof</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Accent grave</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Linker Shift</translation>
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
        <translation>Punt</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Slash</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Rechter Shift</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Linker Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Num 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Num 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Num 9</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Num 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Num 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Num 6</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>Num +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Num 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Num 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Num 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Num 0</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>Num .</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Kleiner dan</translation>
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
        <translation>Num =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorig nummer</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Volgend nummer</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Rechter Ctrl</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Afspelen/pauze</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume omlaag</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume omhoog</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Keypad Comma</source>
        <translation>Num ,</translation>
    </message>
    <message>
        <source>Keypad Divide</source>
        <translation>Num /</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Rechter Alt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Pijl omhoog</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Pijl links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Pijl rechts</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Pijl omlaag</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Linker Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Rechter Super</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Aan/uit</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Ontwaken</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Bladwijzers</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Laden stoppen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>D-pad omhoog</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>D-pad omlaag</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>D-pad links</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>D-pad rechts</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Linkerstick omhoog</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Linkerstick omlaag</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Linkerstick links</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Linkerstick rechts</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Rechterstick omhoog</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Rechterstick omlaag</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Rechterstick links</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Rechterstick rechts</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Linkerschouder</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Rechterschouder</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Linkertrigger</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Rechtertrigger</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Zuidknop</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Oostknop</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Westknop</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Noordknop</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Back-knop</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Start-knop</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>Linkerstick-klik</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Rechterstick-klik</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>het optiebestand %1 is geschreven door een nieuwere versie van het spel; de standaardwaarden worden gebruikt en het bestand blijft zoals het is</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>het optiebestand %1 kan niet worden gelezen; de standaardwaarden worden gebruikt en het bestand blijft zoals het is</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>het optiebestand %1 is geschreven door een nieuwere versie van het spel; het wordt bewaard als %2 en de standaardwaarden worden gebruikt</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>het optiebestand %1 kan niet worden gelezen; het wordt bewaard als %2 en de standaardwaarden worden gebruikt</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>kan records en herhalingen niet opslaan in %1; het spel gaat zonder verder</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 is geschreven door een nieuwere versie van het spel; het blijft zoals het is en er worden geen records overheen opgeslagen</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>kan %1 niet lezen; het blijft zoals het is en er wordt niets overheen opgeslagen</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>kan %1 niet lezen; het wordt bewaard als %2 en er wordt een nieuw bestand begonnen</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>deze herhaling past niet meer bij het spel: opgeslagen met %1 juwelen en %2 s over, eindigt met %3 juwelen en %4 s over</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>de opties konden niet naar %1 worden geschreven</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>de herhaling is in orde</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>het herhalingsbestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>het bestand is geen Tamrix-herhaling</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>de herhaling is opgeslagen door een nieuwere versie van Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>het herhalingsbestand is beschadigd</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>de herhaling is gespeeld met andere spelgegevens</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>de herhaling kan niet worden gebruikt</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>instellingen kunnen niet worden opgeslagen: %1 is een map</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>instellingen in %1 kunnen niet worden gelezen en blijven zoals ze zijn; de standaardwaarden worden gebruikt en niet opgeslagen</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>instellingen in %1 kunnen niet worden gelezen; bewaard als %2, de standaardwaarden worden gebruikt</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Laden...</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>Banner</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>Kan %1 niet tonen: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Over Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix versie %1. Enter, Esc, een klik of de zuid- of oostknop van een controller sluit dit venster.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Een bal op een zwevend eiland tussen juwelen. Verzamel 150 van de 200 juwelen in 480 seconden. De pijltoetsen of het numerieke toetsenblok laten de bal rollen, A en D of 7 en 9 op het numerieke toetsenblok draaien hem, Spatie springt, R herstart, F speelt op volledig scherm. Op een controller rollen de linkerstick of de d-pad, draaien de rechterstick of de schouderknoppen, springt de zuidknop, herstart Back en begint Start een nieuw spel.</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Hulp die het spelverloop verandert: een lagere spelsnelheid en felle juwelen.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Spelsnelheid</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>Hoe snel het spel loopt. Een langzamer spel geeft je meer tijd om te reageren.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100% (normaal)</translation>
    </message>
    <message>
        <source>&amp;80 %</source>
        <translation>&amp;80%</translation>
    </message>
    <message>
        <source>&amp;60 %</source>
        <translation>&amp;60%</translation>
    </message>
    <message>
        <source>A new speed takes effect at the next new game, not in the game being played. The clock counts game time, so a slower game lasts longer. Records of slower games are kept apart and show their speed, and only a game at normal speed races the ghost of your best normal-speed win.</source>
        <translation>Een nieuwe snelheid geldt vanaf het volgende nieuwe spel, niet in het spel dat je nu speelt. De klok telt speltijd, dus een langzamer spel duurt langer. Records van langzamere spellen worden apart bewaard en tonen hun snelheid, en alleen een spel op normale snelheid racet tegen de ghost van je beste overwinning op normale snelheid.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>&amp;Juwelen laten afsteken tegen de grond</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Tekent de juwelen veel lichter dan de grond, voor spelers die het rood ervan moeilijk kunnen zien.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Vooruit duwen</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Achteruit duwen</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Links duwen</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Rechts duwen</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Links draaien</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Rechts draaien</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Ghostbal</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>De toetsen en controllerinvoer van elke actie in het spel.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Andere toets</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Andere invoer</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>De toetsen en controllerinvoer van elke actie. Druk op Enter in een toetscel en daarna op de toets die je wilt gebruiken; Esc laat de cel zoals hij was.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, controllerinvoer %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab en Alt+F4 houden altijd hun eigen functie, net als de oostknop van de controller.</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Haalt de toets uit de gekozen toetscel weg; elke actie houdt er minstens één.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Druk op een toets…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Druk op de toets voor ‘%1’; Esc behoudt %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Die toets kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Kies eerst een toetscel om te wissen.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>‘%1’ heeft een toets nodig: wijs er eerst een andere toe.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 wordt niet meer gebruikt voor ‘%2’.</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 werd gebruikt voor ‘%2’; die actie krijgt nu %3.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 houdt zijn eigen functie: Esc, Alt+Tab en Alt+F4 kun je niet aan een actie toewijzen.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 is de enige toets voor ‘%2’: geef ‘%2’ eerst een andere toets.</translation>
    </message>
    <message>
        <source>Clear &amp;Key</source>
        <translation>Toets w&amp;issen</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Hoe het spel wordt getekend: de scherpte van het 3D-beeld, een framelimiet en de framerate.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100% (scherpst)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50% (snelst)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Renderschaal</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Tekent het 3D-beeld met minder pixels en schaalt het op, voor een hogere framerate; score en klok blijven scherp. Auto verlaagt de schaal alleen zolang de frames te traag komen.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 frames per seconde</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Framelimiet</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Tekent hooguit zoveel frames per seconde; dat bespaart stroom en houdt de computer koeler.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>&amp;Framerate tonen (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Framerate tonen</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Toont het aantal frames per seconde in een hoek van het spel. F9 doet hetzelfde in het spel.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>&amp;Renderschaal:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>Frame&amp;limiet:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Hoe het spel wordt gespeeld: de ghostbal en de taal van het spel.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Gh&amp;ost van je beste overwinning tonen</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Laat de bal van je snelste overwinning doorzichtig naast de jouwe racen. G doet hetzelfde in het spel.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>De taal van de vensters en teksten van het spel, vanaf de volgende start.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>Een nieuwe taal wordt gebruikt vanaf de volgende start van Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>Kan DirectInput niet initialiseren!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>fout</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>Het spel met de knoppen erboven. Alt+V, Alt+I, Alt+O en Alt+B drukken de knoppen in; houd op een controller Start een seconde ingedrukt om ze te bereiken.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Volledig scherm</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>D&amp;irect 3D-
apparaat</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Speelt het spel op het hele scherm. Met Esc kom je terug.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Direct 3D-apparaat</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Kiest de beeldschermadapter, de modus voor volledig scherm en de apparaatopties.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Stelt het volume, de toetsen, de spelsnelheid en de weergave van het spel in.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Opent het infovenster.</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>Het logo van het spel.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Spel</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>Het balspel. De pijltoetsen of 8, 2, 4 en 6 op het numerieke toetsenblok duwen de bal, A en D of 7 en 9 op het numerieke toetsenblok draaien hem, Spatie springt, R herstart, F speelt op volledig scherm.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Spelen – volledig scherm</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>D3D-apparaat en opties kiezen</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Opties: geluid, besturing, spelsnelheid en weergave</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>Het geluid, de besturing, de snelheid en de weergave van het spel.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina&apos;s</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>De opties, één pagina per onderwerp.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Besturing</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Hulp</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Weergave</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Bewaart de getoonde opties en sluit.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Zet de opties terug zoals ze waren en sluit.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Toont op elke pagina de standaardopties van het spel; OK bewaart ze.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>Hoe luid het spel is: alles samen, de muziek en de geluidseffecten.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Master volume:</source>
        <translation>&amp;Algemeen volume:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Volume van alle geluiden van het spel</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>&amp;Muziekvolume:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Volume van de achtergrondmuziek</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>&amp;Effectenvolume:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Volume van de spelgeluiden: het oprapen, de bal, de hartslag en het einde van een spel</translation>
    </message>
</context>
</TS>
