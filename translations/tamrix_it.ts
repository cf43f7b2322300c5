<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;80 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;60 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new speed takes effect at the next new game, not in the game being played. The clock counts game time, so a slower game lasts longer. Records of slower games are kept apart and show their speed, and only a game at normal speed races the ghost of your best normal-speed win.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
