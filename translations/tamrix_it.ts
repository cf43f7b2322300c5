<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ControlsPage</name>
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
        <source>C&amp;lear Key</source>
        <translation>Cancella &amp;tasto</translation>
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
</context>
</TS>
