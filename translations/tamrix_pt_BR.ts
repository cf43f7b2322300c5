<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Setas ou teclado numérico: rolar    A/D ou 7/9: girar</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Espaço: pular    R: reiniciar    F: tela cheia</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Analógico esq., D-pad: rolar    analógico dir., L/R: girar</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (sul): pular    Back: reiniciar    Start: novo jogo</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Versão %1 – clique para fechar</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Colete 150 das 200 joias em 480 segundos.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>VOCÊ VENCEU!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>FIM DE JOGO</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>mostra um jogo salvo (best: sua melhor vitória, demo: a que vem com o jogo) e depois joga</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>desenha a imagem 3D com esta fração dos pixels</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>desenha no máximo N quadros por segundo</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>joga as partidas desta execução numa velocidade menor (porcentagem)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Uso: tamrix [OPÇÃO]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Role e pule com uma bola por uma fase flutuante.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>falta o valor de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>valor inválido para %2: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>O Tamrix não encontrou os dados do jogo (Data/World.x). Ele procurou em:
%1

O jogo vai começar sem eles. Inicie o Tamrix a partir da pasta que contém Data ou reinstale-o.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>nenhum dado do jogo (Data/World.x) em %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Tipo de dispositivo desconhecido</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Por software</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Misto</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Por hardware</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Por hardware puro</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Tipo de processamento desconhecido</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Imediato</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Intervalo desconhecido</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Mascarável</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 amostras</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Tipo de multiamostragem desconhecido</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Taxa padrão</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Configurações do Direct3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Escolhe o adaptador de vídeo, o modo de tela cheia e as opções do dispositivo. OK mantém a escolha e começa um novo jogo com ela; Cancelar deixa tudo como estava.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Adaptador e dispositivo</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Qual adaptador gráfico desenha o jogo, e como.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Configurações do modo de vídeo</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>Em janela ou em tela cheia, e o modo de tela cheia.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Configurações do dispositivo</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Buffers, anti-aliasing, processamento de vértices e ritmo dos quadros.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Adaptador de vídeo:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>O adaptador gráfico e a tela que o jogo usa.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Dispositivo:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Como o adaptador desenha: por hardware ou por software.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>&amp;Formato do adaptador:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>O formato de cor da tela no modo de tela cheia.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Resolução:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>O tamanho da tela no modo de tela cheia, em pixels.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>&amp;Taxa de atualização:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Com que frequência a tela é redesenhada no modo de tela cheia.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Formato do &amp;back buffer:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>O formato de cor em que o jogo desenha.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>&amp;Profundidade/estêncil:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>O formato do buffer de profundidade, que decide o que fica na frente de quê.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Tipo de anti-aliasing:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Amostras por pixel que suavizam as bordas; Nenhum é o mais rápido.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Qualidade do anti-aliasing:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>O nível de qualidade do anti-aliasing escolhido.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>Processamento de &amp;vértices:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Onde os vértices dos modelos são calculados.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Intervalo de exibição:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Quando um quadro pronto é mostrado: junto com a atualização da tela ou na hora.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>Em &amp;janela</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>Tela &amp;cheia</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Mostra as configurações do jogo na janela do launcher.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Mostra as configurações de tela cheia, com o modo de tela logo abaixo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Mantém estas configurações e começa um novo jogo com elas.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Fecha a janela sem mudar nada.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(não usado)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Formato desconhecido</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Este programa será encerrado agora.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Mudando para o rasterizador de referência,
um dispositivo de software que implementa todos
os recursos do Direct3D, mas roda muito devagar.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Não foi possível carregar a mídia necessária.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Não foi possível inicializar o Direct3D. Verifique
se a versão mais recente do DirectX está
instalada corretamente no seu sistema.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Não foi encontrado nenhum dispositivo
Direct3D compatível.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Este programa não pode rodar numa janela da
área de trabalho com as configurações de vídeo
atuais. Mude a área de trabalho para um modo
de vídeo de 16 ou 32 bits e execute este
programa novamente.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Nenhum dispositivo Direct3D com aceleração
por hardware foi encontrado.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Este programa requer recursos que não estão
disponíveis no seu acelerador de hardware
Direct3D.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Seu acelerador de hardware Direct3D não
consegue renderizar numa janela.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Seu acelerador de hardware Direct3D não
consegue renderizar numa janela com as
configurações de vídeo atuais da área de trabalho.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Este programa requer recursos que não estão
disponíveis no seu acelerador de hardware
Direct3D com as configurações de vídeo atuais
da área de trabalho.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Um objeto D3D tem uma contagem de
referências diferente de zero.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Não foi possível redefinir o dispositivo Direct3D.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Aviso: nada será renderizado.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Memória de vídeo insuficiente.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>Ocorreu um problema grave no driver de vídeo.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Erro genérico do aplicativo. Ative a saída
de depuração para ver informações detalhadas.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>Aplicativo D3D9</translation>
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
        <translation>REPLAY NÃO CONFERE MAIS COM O JOGO</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>DEMO %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>NOVO RECORDE %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>TOP %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>NOVO RECORDE: %1 JOIAS</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>RECORDE: %1 JOIAS</translation>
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
        <translation>Menos</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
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
        <translation>Abre colchete</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Fecha colchete</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl esquerdo</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apóstrofo</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Crase</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Shift esquerdo</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barra invertida</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Shift direito</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt esquerdo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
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
        <translation>Iene</translation>
    </message>
    <message>
        <source>Keypad Equals</source>
        <translation>Num =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl direito</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Tocar/pausar</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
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
        <translation>Alt direito</translation>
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
        <translation>Seta acima</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Seta esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Seta direita</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Seta abaixo</translation>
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
        <translation>Super esquerdo</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super direito</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Despertar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Direcional cima</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Direcional baixo</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Direcional esquerda</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Direcional direita</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Analóg. esq. cima</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Analóg. esq. baixo</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Analóg. esq. esquerda</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Analóg. esq. direita</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Analóg. dir. cima</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Analóg. dir. baixo</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Analóg. dir. esquerda</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Analóg. dir. direita</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Ombro esquerdo</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Ombro direito</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Gatilho esquerdo</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Gatilho direito</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Botão sul</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Botão leste</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Botão oeste</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Botão norte</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Botão Back</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Botão Start</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>Clique analóg. esq.</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Clique analóg. dir.</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>o arquivo de opções %1 foi gravado por uma versão mais nova do jogo; os valores padrão são usados e o arquivo fica como está</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>o arquivo de opções %1 não pode ser lido; os valores padrão são usados e o arquivo fica como está</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>o arquivo de opções %1 foi gravado por uma versão mais nova do jogo; ele é guardado como %2 e os valores padrão são usados</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>o arquivo de opções %1 não pode ser lido; ele é guardado como %2 e os valores padrão são usados</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>não é possível salvar recordes e replays em %1; o jogo continua sem eles</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>o arquivo %1 foi gravado por uma versão mais nova do jogo; ele fica como está e nenhum recorde é salvo por cima dele</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>não é possível ler %1; o arquivo fica como está e nada é salvo por cima dele</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>não é possível ler %1; o arquivo é guardado como %2 e um novo é criado</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>este replay não corresponde mais ao jogo: foi salvo com %1 joias e %2 s restantes e termina com %3 joias e %4 s restantes</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>não foi possível gravar as opções em %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>o replay está em ordem</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>o arquivo de replay não pode ser lido</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>o arquivo não é um replay do Tamrix</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>o replay foi salvo por uma versão mais nova do Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>o arquivo de replay está danificado</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>o replay foi jogado com outros dados do jogo</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>o replay não pode ser usado</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>as configurações não podem ser salvas: %1 é uma pasta</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>as configurações em %1 não podem ser lidas e ficam como estão; os valores padrão são usados e não são salvos</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>as configurações em %1 não podem ser lidas; guardadas como %2, os valores padrão são usados</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Carregando...</translation>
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
        <translation>Não é possível mostrar %1: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Sobre o Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix versão %1. Enter, Esc, um clique ou o botão sul ou leste de um controle fecha esta janela.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Uma bola numa ilha flutuante entre joias. Colete 150 das 200 joias em 480 segundos. As setas ou o teclado numérico rolam a bola, A e D ou 7 e 9 do teclado numérico a giram, Espaço pula, R reinicia, F joga em tela cheia. Num controle, o analógico esquerdo ou o direcional rola a bola, o analógico direito ou os botões de ombro a giram, o botão sul pula, Back reinicia e Start começa um novo jogo.</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Ajudas que mudam a jogabilidade: um jogo mais lento, joias bem visíveis.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Velocidade do jogo</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>A rapidez com que o jogo corre. Um jogo mais lento dá mais tempo para você reagir.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100% (normal)</translation>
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
        <translation>A nova velocidade vale a partir do próximo jogo novo, não no jogo em andamento. O relógio conta o tempo de jogo, então um jogo mais lento dura mais. Os recordes de jogos mais lentos ficam separados e mostram a velocidade deles, e só um jogo em velocidade normal corre contra o fantasma da sua melhor vitória em velocidade normal.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>&amp;Destacar as joias em relação ao chão</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Desenha as joias bem mais claras que o chão, para quem tem dificuldade de enxergar o vermelho delas.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Rolar para frente</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Rolar para trás</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Rolar à esquerda</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Rolar à direita</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Virar à esquerda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Virar à direita</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Bola fantasma</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>As teclas e os comandos do controle para cada ação do jogo.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Outra tecla</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Outro comando</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>As teclas e os comandos do controle de cada ação. Pressione Enter numa célula de tecla e depois a tecla que quer usar; Esc deixa a célula como estava.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, comando do controle %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab e Alt+F4 sempre mantêm sua função, assim como o botão leste do controle.</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Remove a tecla da célula escolhida; toda ação fica com pelo menos uma.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pressione uma tecla…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Pressione a tecla para “%1”; Esc mantém %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Essa tecla não pode ser usada.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Primeiro escolha uma célula de tecla para limpar.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>“%1” precisa de uma tecla: atribua outra a essa ação primeiro.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 não serve mais para “%2”.</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 servia para “%2”, que agora usa %3 no lugar.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 tem função própria: Esc, Alt+Tab e Alt+F4 não podem ser atribuídas a uma ação.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 é a única tecla de “%2”: atribua outra tecla a “%2” primeiro.</translation>
    </message>
    <message>
        <source>Clear &amp;Key</source>
        <translation>&amp;Limpar tecla</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Como o jogo é desenhado: a nitidez da imagem 3D, um limite de quadros e a taxa de quadros.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100% (mais nítido)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50% (mais rápido)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Escala de renderização</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Desenha a imagem 3D com menos pixels e a amplia, para uma taxa de quadros maior; a pontuação e o relógio continuam nítidos. O modo Auto só reduz a escala enquanto os quadros chegam devagar demais.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 quadros por segundo</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Limite de quadros</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Desenha no máximo essa quantidade de quadros por segundo, o que economiza energia e mantém o computador mais frio.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>Mostrar a &amp;taxa de quadros (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Mostrar a taxa de quadros</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Mostra os quadros por segundo num canto do jogo. F9 faz o mesmo durante o jogo.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>Escala de &amp;renderização:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>Limite de &amp;quadros:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Como o jogo funciona: a bola fantasma e o idioma do jogo.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Mostrar o &amp;fantasma da sua melhor vitória</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Faz a bola transparente da sua vitória mais rápida correr ao lado da sua. G faz o mesmo durante o jogo.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>O idioma das janelas e dos textos do jogo, a partir da próxima vez que ele for aberto.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>O novo idioma será usado a partir da próxima vez que o Tamrix for aberto.</translation>
    </message>
</context>
<context>
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>Não foi possível inicializar o DirectInput!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>erro</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>O jogo com os botões acima dele. Alt+T, Alt+I, Alt+O e Alt+B pressionam os botões; num controle, segure Start por um segundo para chegar a eles.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Tela cheia</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>D&amp;ispositivo
Direct 3D</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Joga na tela inteira. Esc volta.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Dispositivo Direct 3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Escolhe o adaptador de vídeo, o modo de tela cheia e as opções do dispositivo.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Ajusta os volumes, as teclas, a velocidade do jogo e como ele é desenhado.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Abre a janela Sobre.</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>O logotipo do jogo.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>O jogo de bola. As setas ou 8, 2, 4 e 6 do teclado numérico empurram a bola, A e D ou 7 e 9 do teclado numérico a giram, Espaço pula, R reinicia, F joga em tela cheia.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Começar a jogar – modo tela cheia</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>Selecionar dispositivo D3D e opções</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Opções: som, controles, velocidade do jogo e vídeo</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>Som, controles, velocidade e vídeo do jogo.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>As opções, uma página por assunto.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Auxílios</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Vídeo</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Mantém as opções mostradas e fecha.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Volta as opções ao que eram antes e fecha.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Mostra as opções padrão do jogo em todas as páginas; OK as mantém.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>O volume do jogo: geral, da música e dos efeitos sonoros.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>&amp;Master volume:</source>
        <translation>Volume &amp;geral:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Volume de todos os sons do jogo</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>Volume da &amp;música:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Volume da música de fundo</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>Volume dos &amp;efeitos:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Volume dos sons do jogo: coleta de joias, a bola, as batidas do coração e os finais</translation>
    </message>
</context>
</TS>
