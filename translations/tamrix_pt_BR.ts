<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ControlsPage</name>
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
        <source>C&amp;lear Key</source>
        <translation>&amp;Limpar tecla</translation>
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
</context>
</TS>
