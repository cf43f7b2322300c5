<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Strzałki lub blok numeryczny: ruch    A/D lub 7/9: obrót</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Spacja: skok    R: restart    F: pełny ekran</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Pad: lewa gałka, krzyżak: ruch    prawa gałka, L/R: obrót</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (południowy): skok    Back: restart    Start: nowa gra</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Wersja %1 – kliknij, aby zamknąć</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Zbierz 150 z 200 klejnotów w ciągu 480 sekund.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>WYGRANA!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>KONIEC GRY</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>wyświetlenie tej pomocy i zakończenie</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>wyświetlenie wersji i zakończenie</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>pokazanie zapisanej gry (best: twoja najlepsza wygrana, demo: gra dołączona do programu), a potem gra</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>rysowanie widoku 3D przy takiej części jego pikseli</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>rysowanie najwyżej N klatek na sekundę</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>gry w tym uruchomieniu przy niższej prędkości (w procentach)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Składnia: tamrix [OPCJA]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Tocz kulę i skacz nią po unoszącym się poziomie.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>brak wartości dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>nieprawidłowa wartość dla %2: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix nie może znaleźć danych gry (Data/World.x). Szukano w:
%1

Gra uruchomi się bez nich. Uruchom Tamrix z folderu, w którym jest Data, albo zainstaluj grę ponownie.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>brak danych gry (Data/World.x) w %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Referencyjne</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programowe</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Nieznany typ urządzenia</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Programowa</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Mieszana</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Sprzętowa</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Czysto sprzętowa</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Nieznany typ obróbki</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dwa</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trzy</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cztery</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Natychmiast</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Nieznany interwał</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Maskowalny</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>Próbki: %1</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Nieznany typ próbkowania</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Ustawienia Direct3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Wybór karty graficznej, trybu pełnoekranowego i opcji urządzenia. OK zachowuje wybór i rozpoczyna z nim nową grę; Anuluj pozostawia wszystko bez zmian.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Karta i urządzenie</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Która karta graficzna rysuje grę i w jaki sposób.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Ustawienia trybu wyświetlania</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>Okno lub pełny ekran oraz tryb pełnoekranowy.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ustawienia urządzenia</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Bufory, antyaliasing, obróbka wierzchołków i tempo wyświetlania klatek.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Karta graficzna:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>Karta graficzna i ekran, których używa gra.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Urządzenie renderujące:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Jak karta rysuje: sprzętowo czy programowo.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>Format &amp;adaptera:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>Format kolorów ekranu w trybie pełnoekranowym.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Rozdzielczość:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>Rozmiar ekranu w trybie pełnoekranowym, w pikselach.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>&amp;Częstotliwość:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Jak często ekran jest odświeżany w trybie pełnoekranowym.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Format tylnego &amp;bufora:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>Format kolorów, w którym rysuje gra.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>Bufor &amp;głębi/szablonu:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>Format bufora głębi, który decyduje, co co zasłania.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Typ antyaliasingu:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Próbki na piksel, które wygładzają krawędzie; Brak jest najszybszy.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Jakość antyaliasingu:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>Poziom jakości wybranego antyaliasingu.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>&amp;Obróbka wierzchołków:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Gdzie obliczane są wierzchołki modeli.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Interwał prezentacji:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Kiedy gotowa klatka jest pokazywana: razem z odświeżeniem ekranu czy od razu.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>&amp;W oknie</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Pokazuje ustawienia gry w oknie launchera.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Pokazuje ustawienia pełnego ekranu, a poniżej jego tryb.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Zachowuje te ustawienia i rozpoczyna z nimi nową grę.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Zamyka okno i niczego nie zmienia.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(nieużywany)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1-bitowy</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Nieznany format</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Program zostanie teraz zamknięty.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Przełączanie na rasteryzator referencyjny –
urządzenie programowe, które obsługuje wszystkie
funkcje Direct3D, ale działa bardzo wolno.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Nie można wczytać wymaganych zasobów.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Nie można zainicjować Direct3D. Sprawdź,
czy najnowsza wersja DirectX jest poprawnie
zainstalowana w systemie.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Nie znaleziono żadnych zgodnych urządzeń
Direct3D.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Ten program nie może działać w oknie na pulpicie
przy obecnych ustawieniach ekranu. Zmień
ustawienia pulpitu na tryb 16- lub 32-bitowy
i uruchom program ponownie.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Nie znaleziono urządzeń Direct3D
z akceleracją sprzętową.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Ten program wymaga funkcji, których nie ma
twój sprzętowy akcelerator Direct3D.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Twój sprzętowy akcelerator Direct3D nie potrafi
renderować w oknie.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Twój sprzętowy akcelerator Direct3D nie potrafi
renderować w oknie przy obecnych
ustawieniach ekranu pulpitu.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Ten program wymaga funkcji, których nie ma
twój sprzętowy akcelerator Direct3D
przy obecnych ustawieniach ekranu pulpitu.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Obiekt D3D ma niezerową liczbę
odwołań.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Nie można zresetować urządzenia Direct3D.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Uwaga: nic nie zostanie wyrenderowane.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Za mało pamięci wideo.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>W sterowniku ekranu wystąpił poważny problem.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Ogólny błąd aplikacji. Włącz komunikaty
debugowania, aby poznać szczegóły.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>Aplikacja D3D9</translation>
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
        <translation>POWTÓRKA</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).</extracomment>
        <translation>POWTÓRKA %1x</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>POWTÓRKA NIE PASUJE JUŻ DO GRY</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>DEMO %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>NOWY REKORD %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>TOP %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>NOWY REKORD KLEJNOTÓW: %1</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>REKORD KLEJNOTÓW: %1</translation>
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
        <translation>Minus</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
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
        <translation>Lewy nawias</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Prawy nawias</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Lewy Ctrl</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrof</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Tylda</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Lewy Shift</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Kropka</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Ukośnik</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Prawy Shift</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Lewy Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Mniejszy niż</translation>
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
        <translation>Jen</translation>
    </message>
    <message>
        <source>Keypad Equals</source>
        <translation>Num =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Poprzedni utwór</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Następny utwór</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Prawy Ctrl</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Odtwórz/pauza</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Strona domowa</translation>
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
        <translation>Prawy Alt</translation>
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
        <translation>Strzałka w górę</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Strzałka w lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Strzałka w prawo</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Strzałka w dół</translation>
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
        <translation>Lewy Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Prawy Super</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Uśpienie</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Wybudzenie</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Zakładki</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Poczta</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Krzyżak w górę</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Krzyżak w dół</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Krzyżak w lewo</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Krzyżak w prawo</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Lewa gałka w górę</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Lewa gałka w dół</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Lewa gałka w lewo</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Lewa gałka w prawo</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Prawa gałka w górę</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Prawa gałka w dół</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Prawa gałka w lewo</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Prawa gałka w prawo</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Lewy bumper</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Prawy bumper</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Lewy spust</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Prawy spust</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Przycisk południowy</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Przycisk wschodni</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Przycisk zachodni</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Przycisk północny</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Przycisk Back</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Przycisk Start</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>Klik lewej gałki</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Klik prawej gałki</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>plik opcji %1 został zapisany przez nowszą wersję gry; używane są ustawienia domyślne, a plik pozostaje bez zmian</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>nie można odczytać pliku opcji %1; używane są ustawienia domyślne, a plik pozostaje bez zmian</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>plik opcji %1 został zapisany przez nowszą wersję gry; zachowano go jako %2 i używane są ustawienia domyślne</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>nie można odczytać pliku opcji %1; zachowano go jako %2 i używane są ustawienia domyślne</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>nie można zapisać rekordów i powtórek w %1; gra toczy się dalej bez nich</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>plik %1 został zapisany przez nowszą wersję gry; pozostaje bez zmian i żadne rekordy nie zostaną w nim zapisane</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>nie można odczytać %1; plik pozostaje bez zmian i nic nie zostanie w nim zapisane</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>nie można odczytać %1; plik zachowano jako %2 i rozpoczęto nowy</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>ta powtórka nie pasuje już do gry: zapisano ją przy %1 klejnotach i %2 s do końca, a kończy się przy %3 klejnotach i %4 s do końca</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>nie można zapisać opcji w %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>powtórka jest w porządku</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>nie można odczytać pliku powtórki</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>plik nie jest powtórką Tamrix</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>powtórkę zapisała nowsza wersja Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>plik powtórki jest uszkodzony</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>powtórkę rozegrano na innych danych gry</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>nie można użyć powtórki</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>nie można zapisać ustawień: %1 jest folderem</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>nie można odczytać ustawień z %1, pozostają one bez zmian; używane są ustawienia domyślne, które nie zostaną zapisane</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>nie można odczytać ustawień z %1; zachowano je jako %2, używane są ustawienia domyślne</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Wczytywanie...</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>Baner</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>Nie można pokazać %1: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>O grze Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix, wersja %1. To okno zamyka Enter, Esc, kliknięcie albo południowy lub wschodni przycisk kontrolera.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Kula na unoszącej się wyspie pośród klejnotów. Zbierz 150 z 200 klejnotów w ciągu 480 sekund. Strzałki lub klawiatura numeryczna toczą kulę, A i D lub 7 i 9 na klawiaturze numerycznej ją obracają, Spacja to skok, R – restart, F – gra na pełnym ekranie. Na kontrolerze lewa gałka lub krzyżak toczą kulę, prawa gałka lub przyciski na ramionach ją obracają, przycisk południowy to skok, Back – restart, a Start rozpoczyna nową grę.</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Ułatwienia, które zmieniają rozgrywkę: wolniejsze tempo gry, jaskrawe klejnoty.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Prędkość gry</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>Jak szybko toczy się gra. Wolniejsza gra daje ci więcej czasu na reakcję.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100% (normalna)</translation>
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
        <translation>Nowa prędkość obowiązuje od następnej nowej gry, a nie w trwającej. Zegar odmierza czas gry, więc wolniejsza gra trwa dłużej. Rekordy wolniejszych gier są przechowywane osobno i pokazują swoją prędkość, a z duchem twojej najlepszej wygranej przy normalnej prędkości ścigasz się tylko w grze przy normalnej prędkości.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>&amp;Wyróżnij klejnoty na tle podłoża</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Rysuje klejnoty znacznie jaśniej niż podłoże – dla graczy, którym trudno dostrzec ich czerwień.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Obrót w lewo</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Obrót w prawo</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Skok</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Duch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>Klawisze i przyciski kontrolera przypisane do każdej akcji w grze.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Drugi klawisz</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Drugie wejście pada</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>Klawisze i wejścia pada każdej akcji. Naciśnij Enter na komórce klawisza, a potem klawisz, którego chcesz używać; Esc zostawia komórkę bez zmian.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, wejście pada %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab i Alt+F4 zawsze zachowują swoje działanie, podobnie jak wschodni przycisk pada.</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Usuwa klawisz z wybranej komórki; każda akcja zachowuje co najmniej jeden.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Naciśnij klawisz…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Naciśnij klawisz dla akcji „%1”; Esc zachowa %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Tego klawisza nie można użyć.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Najpierw wybierz komórkę klawisza do usunięcia.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>Akcja „%1” potrzebuje klawisza: najpierw przypisz jej inny.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 nie służy już do akcji „%2”.</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>Akcja „%2” używała dotąd %1, a teraz używa %3.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 ma stałe działanie: Esc, Alt+Tab i Alt+F4 nie można przypisać do akcji.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 to jedyny klawisz akcji „%2”: najpierw przypisz akcji „%2” inny klawisz.</translation>
    </message>
    <message>
        <source>Clear &amp;Key</source>
        <translation>Usuń &amp;klawisz</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Sposób rysowania gry: ostrość widoku 3D, limit klatek i licznik klatek na sekundę.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100% (najostrzej)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50% (najszybciej)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Skala renderowania</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Rysuje widok 3D przy mniejszej liczbie pikseli i go powiększa, co daje więcej klatek na sekundę; wynik i zegar pozostają ostre. Auto obniża skalę tylko wtedy, gdy klatki pojawiają się zbyt wolno.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Limit klatek</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Rysuje najwyżej tyle klatek na sekundę, co oszczędza energię i sprawia, że komputer mniej się nagrzewa.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>Pokaż licznik &amp;FPS (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Pokaż licznik FPS</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Pokazuje liczbę klatek na sekundę w rogu ekranu gry. F9 robi to samo w grze.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>Skala &amp;renderowania:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>&amp;Limit klatek:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Sposób gry: kula-duch i język gry.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Pokaż duc&amp;ha swojej najlepszej wygranej</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Obok twojej kuli ściga się półprzezroczysta kula z twojej najszybszej wygranej. G robi to samo w grze.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>Język okien i tekstów gry, od następnego uruchomienia.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>Nowy język zostanie użyty od następnego uruchomienia gry Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>Nie można zainicjować DirectInput!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>błąd</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>Gra z przyciskami nad nią. Alt+P, Alt+I, Alt+O i Alt+B naciskają przyciski; na kontrolerze przytrzymaj Start przez sekundę, aby do nich przejść.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Pełny ekran</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>Urządzenie
D&amp;irect 3D</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Uruchamia grę na całym ekranie. Esc wraca do okna.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Urządzenie Direct 3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Wybór karty graficznej, trybu pełnoekranowego i opcji urządzenia.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Ustawia głośność, klawisze, prędkość gry i sposób jej rysowania.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Otwiera okno „O grze”.</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>Logo gry.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>Gra z kulą. Strzałki lub 8, 2, 4 i 6 na klawiaturze numerycznej pchają kulę, A i D lub 7 i 9 na klawiaturze numerycznej ją obracają, Spacja to skok, R – restart, F – gra na pełnym ekranie.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Zacznij grać – tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>Wybierz urządzenie D3D i opcje</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Opcje: dźwięk, sterowanie, prędkość gry i obraz</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>Dźwięk, sterowanie, prędkość i obraz gry.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>Opcje, po jednej stronie na każdy temat.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Sterowanie</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Ułatwienia</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Obraz</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Zachowuje widoczne opcje i zamyka okno.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Przywraca opcje sprzed zmian i zamyka okno.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Pokazuje na każdej stronie domyślne opcje gry; OK je zachowuje.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>Głośność gry: całości, muzyki i efektów dźwiękowych.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Master volume:</source>
        <translation>Głośność &amp;całkowita:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Głośność wszystkich dźwięków gry</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>Głośność &amp;muzyki:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Głośność muzyki w tle</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>Głośność &amp;efektów:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Głośność dźwięków gry: zbierania klejnotów, kuli, bicia serca i zakończeń</translation>
    </message>
</context>
</TS>
