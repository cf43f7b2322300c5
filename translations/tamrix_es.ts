<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Flechas o teclado numérico: rodar    A/D o 7/9: girar</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Espacio: saltar    R: reiniciar    F: pantalla completa</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Mando: stick izq. o cruceta: rodar    stick der. o L/R: girar</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (abajo): saltar    Back: reiniciar    Start: nueva partida</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Versión %1 - haz clic para cerrar</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Recoge 150 de las 200 joyas en 480 segundos.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>¡HAS GANADO!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>muestra una partida guardada (best: tu mejor victoria, demo: la del juego) y después juega</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>dibuja la vista 3D con esta proporción de sus píxeles</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>dibuja como máximo N fotogramas por segundo</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>juega las partidas de este inicio a menor velocidad (porcentaje)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Uso: tamrix [OPCIÓN]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Haz rodar y saltar una bola por un nivel flotante.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>falta el valor de «%1»</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>valor no válido para %2: «%1»</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix no encuentra sus datos de juego (Data/World.x). Ha buscado en:
%1

El juego se inicia sin ellos. Inicia Tamrix desde la carpeta que contiene Data o vuelve a instalarlo.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>no hay datos de juego (Data/World.x) en %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Tipo de dispositivo desconocido</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Vértices por software</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Vértices mixtos</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Vértices por hardware</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Vértices por hardware puro</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Proceso de vértices desconocido</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Inmediato</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Intervalo desconocido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Enmascarable</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 muestras</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Tipo de multimuestreo desconocido</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Frecuencia predeterminada</translation>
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
        <translation>Configuración de Direct3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Elige el adaptador gráfico, el modo de pantalla completa y las opciones del dispositivo. Aceptar guarda la elección e inicia con ella una nueva partida; Cancelar lo deja todo como estaba.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Adaptador y dispositivo</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Qué adaptador gráfico dibuja el juego, y cómo.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Modo de pantalla</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>En ventana o a pantalla completa, y el modo de pantalla completa.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Ajustes del dispositivo</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Búferes, antialiasing, proceso de vértices y ritmo de fotogramas.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Adaptador gráfico:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>El adaptador gráfico y la pantalla que usa el juego.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Dispositivo de render:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Cómo dibuja el adaptador: por hardware o por software.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>F&amp;ormato del adaptador:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>El formato de color de la pantalla a pantalla completa.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Resolución:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>El tamaño de la pantalla a pantalla completa, en píxeles.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>&amp;Frecuencia de refresco:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Cuántas veces por segundo se redibuja la pantalla a pantalla completa.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Formato del &amp;búfer trasero:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>El formato de color en el que dibuja el juego.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>Profundidad/&amp;stencil:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>El formato del búfer de profundidad, que decide qué tapa a qué.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Tipo de antialiasing:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Muestras por píxel que suavizan los bordes; Ninguno es lo más rápido.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Calidad de antialiasing:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>El nivel de calidad del antialiasing elegido.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>Proceso de &amp;vértices:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Dónde se calculan los vértices de los modelos.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Intervalo de presentación:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Cuándo se muestra un fotograma terminado: con el refresco de la pantalla o de inmediato.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>&amp;En ventana</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Muestra los ajustes del juego en la ventana del lanzador.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Muestra los ajustes de pantalla completa, con su modo de pantalla debajo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Guarda estos ajustes e inicia con ellos una nueva partida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Cierra el cuadro de diálogo sin cambiar nada.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(sin usar)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Formato desconocido</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

El programa se cerrará ahora.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Se cambiará al rasterizador de referencia,
un dispositivo por software que implementa
todas las funciones de Direct3D, pero que
es muy lento.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>No se pudieron cargar los recursos necesarios.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>No hay suficiente memoria.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>No se pudo inicializar Direct3D. Comprueba
que la última versión de DirectX está
correctamente instalada en tu sistema.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>No se encontró ningún dispositivo Direct3D
compatible.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Este programa no puede ejecutarse en una
ventana con la configuración de pantalla
actual. Cambia el escritorio a un modo de
16 o 32 bits y vuelve a ejecutar el
programa.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>No se encontró ningún dispositivo Direct3D
con aceleración por hardware.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Este programa necesita funciones que tu
acelerador de hardware Direct3D no
ofrece.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Tu acelerador de hardware Direct3D no
puede dibujar en una ventana.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Tu acelerador de hardware Direct3D no
puede dibujar en una ventana con la
configuración de pantalla actual del
escritorio.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Este programa necesita funciones que tu
acelerador de hardware Direct3D no ofrece
con la configuración de pantalla actual
del escritorio.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Un objeto D3D tiene un contador de
referencias distinto de cero.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>No se pudo restablecer el dispositivo Direct3D.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Aviso: no se dibujará nada.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>No hay suficiente memoria de vídeo.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>Se ha producido un problema grave en el controlador de pantalla.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Error genérico de la aplicación. Activa la
salida de depuración para ver más detalles.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>Aplicación D3D9</translation>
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
        <translation>REPETICIÓN</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).</extracomment>
        <translation>REPETICIÓN %1x</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>LA REPETICIÓN YA NO COINCIDE</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>DEMO %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>NUEVO RÉCORD %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>RÉCORD %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>NUEVO RÉCORD: %1 JOYAS</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>RÉCORD: %1 JOYAS</translation>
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
        <translation>Menos</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Abrir corchete</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Cerrar corchete</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl izq.</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apóstrofo</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Acento grave</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Mayús izq.</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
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
        <translation>Mayús der.</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Tecl. num. *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt izq.</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloq Despl</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Tecl. num. 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Tecl. num. 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Tecl. num. 9</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>Tecl. num. −</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Tecl. num. 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Tecl. num. 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Tecl. num. 6</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>Tecl. num. +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Tecl. num. 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Tecl. num. 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Tecl. num. 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Tecl. num. 0</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>Tecl. num. .</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Menor que</translation>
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
        <translation>Tecl. num. =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Pista anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Pista siguiente</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Tecl. num. Intro</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl der.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Detener medios</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Keypad Comma</source>
        <translation>Tecl. num. ,</translation>
    </message>
    <message>
        <source>Keypad Divide</source>
        <translation>Tecl. num. /</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr Pant</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flecha izq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flecha der.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super izq.</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super der.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Encendido</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Reactivar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Cruceta arriba</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Cruceta abajo</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Cruceta izq.</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Cruceta der.</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Stick L arriba</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Stick L abajo</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Stick L izquierda</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Stick L derecha</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Stick R arriba</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Stick R abajo</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Stick R izquierda</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Stick R derecha</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Botón L</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Botón R</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Gatillo L</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Gatillo R</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Botón Sur</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Botón Este</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Botón Oeste</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Botón Norte</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Botón Atrás</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Botón Start</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>Pulsar stick L</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Pulsar stick R</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>el archivo de opciones %1 lo escribió una versión más reciente del juego; se usan los valores predeterminados y el archivo se deja como está</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>el archivo de opciones %1 no se puede leer; se usan los valores predeterminados y el archivo se deja como está</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>el archivo de opciones %1 lo escribió una versión más reciente del juego; se conserva como %2 y se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>el archivo de opciones %1 no se puede leer; se conserva como %2 y se usan los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>no se pueden guardar los récords y las repeticiones en %1; el juego continúa sin ellos</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 lo escribió una versión más reciente del juego; se deja como está y no se guarda ningún récord encima</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>no se puede leer %1; se deja como está y no se guarda nada encima</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>no se puede leer %1; se conserva como %2 y se empieza uno nuevo</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>esta repetición ya no coincide con el juego: se guardó con %1 joyas y %2 s restantes, y termina con %3 joyas y %4 s restantes</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>no se pudieron escribir las opciones en %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>la repetición está bien</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>no se puede leer el archivo de repetición</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>el archivo no es una repetición de Tamrix</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>la repetición se guardó con una versión más reciente de Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>el archivo de repetición está dañado</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>la repetición se jugó con otros datos del juego</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>no se puede usar la repetición</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>no se puede guardar la configuración: %1 es una carpeta</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>la configuración de %1 no se puede leer y se deja como está; se usan los valores predeterminados, que no se guardan</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>la configuración de %1 no se puede leer; se conserva como %2 y se usan los valores predeterminados</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>Pantalla de inicio</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>No se puede mostrar %1: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Acerca de Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix versión %1. Intro, Esc, un clic o el botón Sur o Este de un mando cierran esta ventana.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Una bola en una isla flotante entre joyas. Recoge 150 de las 200 joyas en 480 segundos. Las flechas o el teclado numérico hacen rodar la bola, A y D o las teclas 7 y 9 del teclado numérico la giran, Espacio salta, R reinicia y F pasa a pantalla completa. En un mando, el stick izquierdo o la cruceta hacen rodar, el stick derecho o los botones superiores giran, el botón Sur salta, Back reinicia y Start empieza una nueva partida.</translation>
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
    <message>
        <source>Clear &amp;Key</source>
        <translation>&amp;Borrar tecla</translation>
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
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>¡No se puede inicializar DirectInput!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>El juego, con sus botones encima. Alt+P, Alt+I, Alt+O y Alt+B pulsan los botones; en un mando, mantén pulsado Start un segundo para llegar a ellos.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Pantalla completa</translation>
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
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Muestra el juego en toda la pantalla. Esc vuelve atrás.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Dispositivo Direct 3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Elige el adaptador gráfico, el modo de pantalla completa y las opciones del dispositivo.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Ajusta los volúmenes, las teclas, la velocidad del juego y cómo se dibuja.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Abre la ventana Acerca de.</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>El logotipo del juego.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Juego</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>El juego de la bola. Las flechas o las teclas 8, 2, 4 y 6 del teclado numérico empujan la bola, A y D o las teclas 7 y 9 del teclado numérico la giran, Espacio salta, R reinicia y F pasa a pantalla completa.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Jugar: modo de pantalla completa</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>Elegir el dispositivo D3D y sus opciones</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Opciones: sonido, controles, velocidad del juego y pantalla</translation>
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
    <message>
        <source>&amp;Master volume:</source>
        <translation>Volumen &amp;general:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Volumen de todos los sonidos del juego</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>Volumen de la &amp;música:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Volumen de la música de fondo</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>Volumen de los &amp;efectos:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Volumen de los sonidos del juego: recoger joyas, la bola, los latidos y los finales de partida</translation>
    </message>
</context>
</TS>
