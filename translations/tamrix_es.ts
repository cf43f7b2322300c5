<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Ir a la izquierda</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Ir a la derecha</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Bola fantasma</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Ayudas que cambian cómo se juega: una velocidad de juego más lenta y joyas más brillantes.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Velocidad del juego</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>Lo rápido que va el juego. Un juego más lento te da más tiempo para reaccionar.</translation>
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
        <translation>La nueva velocidad se aplica en la próxima partida, no en la que está en curso. El reloj cuenta el tiempo de juego, así que una partida más lenta dura más. Los récords de las partidas más lentas se guardan aparte y muestran su velocidad, y solo en una partida a velocidad normal compites contra el fantasma de tu mejor victoria a velocidad normal.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>&amp;Destacar las joyas sobre el suelo</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Dibuja las joyas mucho más claras que el suelo, para los jugadores a los que les cuesta distinguir su rojo.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>Las teclas y entradas del mando de cada acción del juego.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Otra tecla</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Otra entrada del mando</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>Las teclas y entradas del mando de cada acción. Pulsa Intro en una casilla de tecla y después la tecla que quieras usar; Esc deja la casilla como estaba.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, entrada del mando %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab y Alt+F4 siempre conservan su función, igual que el botón Este del mando.</translation>
    </message>
    <message>
        <source>C&amp;lear Key</source>
        <translation>&amp;Borrar tecla</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Quita la tecla de la casilla elegida; cada acción conserva al menos una.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Pulsa la tecla para «%1»; con Esc se mantiene %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Esa tecla no se puede usar.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Elige primero la casilla de tecla que quieres borrar.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>«%1» necesita una tecla: asígnale otra primero.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 ya no sirve para «%2».</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 se usaba para «%2», que ahora usa %3 en su lugar.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 conserva su propia función: Esc, Alt+Tab y Alt+F4 no se pueden asignar a ninguna acción.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 es la única tecla de «%2»: asigna primero otra tecla a «%2».</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Cómo se dibuja el juego: la nitidez de la vista 3D, un límite de FPS y la tasa de fotogramas.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100 % (máxima nitidez)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50 % (máxima velocidad)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Escala de renderizado</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Dibuja la vista 3D con menos píxeles y la amplía, para conseguir más fotogramas por segundo; la puntuación y el reloj siguen nítidos. En Auto solo se reduce mientras los fotogramas llegan demasiado despacio.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Límite de FPS</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Dibuja como máximo esta cantidad de fotogramas por segundo, lo que ahorra energía y mantiene el ordenador más fresco.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>M&amp;ostrar los FPS (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Mostrar los fotogramas por segundo</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Muestra los fotogramas por segundo en una esquina del juego. La tecla F9 hace lo mismo durante la partida.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>Escala de &amp;renderizado:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>&amp;Límite de FPS:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Cómo se juega: la bola fantasma y el idioma del juego.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Mostrar el &amp;fantasma de tu mejor victoria</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Hace rodar junto a la tuya, transparente, la bola de tu victoria más rápida. La tecla G hace lo mismo durante la partida.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma del escritorio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>El idioma de las ventanas y los textos del juego, a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>El nuevo idioma se usará a partir del próximo inicio de Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>El sonido, los controles, la velocidad y la pantalla del juego.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>Las opciones, una página por tema.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Ayudas</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Pantalla</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Guarda las opciones mostradas y cierra la ventana.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Deja las opciones como estaban y cierra la ventana.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Muestra las opciones predeterminadas del juego en cada página; Aceptar las guarda.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>El volumen del juego: el general, el de la música y el de los efectos de sonido.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
