<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ControlsPage</name>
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
        <translation>&amp;100 % (normaal)</translation>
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
        <source>C&amp;lear Key</source>
        <translation>Toets w&amp;issen</translation>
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
        <translation>Druk op de toets voor %1; Esc houdt %2.</translation>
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
        <translation>%1 heeft een toets nodig: wijs er eerst een andere toe.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 wordt niet meer gebruikt voor %2.</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 werd gebruikt voor %2, dat nu %3 krijgt.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 houdt zijn eigen functie: Esc, Alt+Tab en Alt+F4 kun je niet aan een actie toewijzen.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 is de enige toets voor %2: geef %2 eerst een andere toets.</translation>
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
        <translation>100 % (scherpst)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50 % (snelst)</translation>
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
        <translation>%1 %</translation>
    </message>
</context>
</TS>
