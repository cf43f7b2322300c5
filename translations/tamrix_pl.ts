<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ControlsPage</name>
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
        <source>C&amp;lear Key</source>
        <translation>Usuń &amp;klawisz</translation>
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
</context>
</TS>
