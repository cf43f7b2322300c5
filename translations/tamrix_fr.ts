<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Aller à gauche</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Aller à droite</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Sauter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Boule fantôme</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Des aides qui changent le jeu&#xa0;: une vitesse de jeu plus lente et des joyaux plus lumineux.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Vitesse du jeu</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>La vitesse à laquelle tourne le jeu. Un jeu plus lent vous laisse plus de temps pour réagir.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100&#xa0;% (normale)</translation>
    </message>
    <message>
        <source>&amp;80 %</source>
        <translation>&amp;80&#xa0;%</translation>
    </message>
    <message>
        <source>&amp;60 %</source>
        <translation>&amp;60&#xa0;%</translation>
    </message>
    <message>
        <source>A new speed takes effect at the next new game, not in the game being played. The clock counts game time, so a slower game lasts longer. Records of slower games are kept apart and show their speed, and only a game at normal speed races the ghost of your best normal-speed win.</source>
        <translation>Une nouvelle vitesse s&apos;applique à la prochaine partie, pas à la partie en cours. Le chronomètre compte le temps de jeu&#xa0;: une partie plus lente dure donc plus longtemps. Les records des parties plus lentes sont conservés à part et indiquent leur vitesse, et seule une partie à vitesse normale vous oppose au fantôme de votre meilleure victoire à vitesse normale.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>Faire &amp;ressortir les joyaux sur le sol</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Dessine les joyaux bien plus clairs que le sol, pour les joueurs qui distinguent mal leur rouge.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>Les touches et les entrées de manette de chaque action du jeu.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Autre touche</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Manette</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Autre entrée manette</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>Les touches et entrées de manette de chaque action. Appuyez sur Entrée sur une case de touche, puis sur la touche voulue&#xa0;; Esc laisse la case inchangée.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, entrée manette %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab et Alt+F4 gardent toujours leur rôle, tout comme le bouton Est de la manette.</translation>
    </message>
    <message>
        <source>C&amp;lear Key</source>
        <translation>Effacer la &amp;touche</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Retire la touche de la case choisie&#xa0;; chaque action en garde au moins une.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Appuyez sur la touche pour «&#xa0;%1&#xa0;»&#xa0;; Esc conserve %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Cette touche ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Choisissez d&apos;abord une case de touche à effacer.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>«&#xa0;%1&#xa0;» a besoin d&apos;une touche&#xa0;: attribuez-lui d&apos;abord une autre touche.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 ne sert plus à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 servait à «&#xa0;%2&#xa0;», qui utilise désormais %3.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 garde son propre rôle&#xa0;: Esc, Alt+Tab et Alt+F4 ne peuvent pas être attribuées à une action.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 est la seule touche de «&#xa0;%2&#xa0;»&#xa0;: attribuez d&apos;abord une autre touche à «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Le rendu du jeu&#xa0;: la netteté de la vue 3D, une limite d&apos;images par seconde et le compteur d&apos;images par seconde.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100&#xa0;% (netteté maximale)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75&#xa0;%</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50&#xa0;% (vitesse maximale)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Échelle de rendu</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Dessine la vue 3D avec moins de pixels puis l&apos;agrandit, pour plus d&apos;images par seconde&#xa0;; le score et le chronomètre restent nets. En mode Auto, l&apos;échelle ne baisse que tant que les images arrivent trop lentement.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 images par seconde</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Limite d&apos;IPS</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Dessine au plus ce nombre d&apos;images par seconde, ce qui économise l&apos;énergie et garde l&apos;ordinateur plus frais.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>Afficher les &amp;IPS (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Afficher les images par seconde</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Affiche le nombre d&apos;images par seconde dans un coin du jeu. La touche F9 fait de même en jeu.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>Échelle de ren&amp;du&#xa0;:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>Limite d&apos;I&amp;PS&#xa0;:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Le déroulement du jeu&#xa0;: la boule fantôme et la langue du jeu.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Afficher le &amp;fantôme de votre meilleure victoire</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Fait rouler à côté de la vôtre, en transparence, la boule de votre victoire la plus rapide. La touche G fait de même en jeu.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Langue du bureau</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>La langue des fenêtres et des textes du jeu, à partir du prochain lancement.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>Une nouvelle langue s&apos;applique au prochain lancement de Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>Le son, les commandes, la vitesse et l&apos;affichage du jeu.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>Les options, une page par thème.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Aides</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Conserve les options affichées et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Rétablit les options d&apos;avant et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Affiche les options par défaut du jeu sur chaque page&#xa0;; OK les conserve.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>Le volume du jeu&#xa0;: général, de la musique et des effets sonores.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
</TS>
