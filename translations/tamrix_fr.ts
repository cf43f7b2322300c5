<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Flèches ou pavé numérique : rouler    A/D ou 7/9 : tourner</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Espace : sauter    R : recommencer    F : plein écran</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Manette&#xa0;: stick G, croix&#xa0;: rouler    stick D, L/R&#xa0;: tourner</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (bas) : sauter    Back : recommencer    Start : nouvelle partie</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Version %1 – cliquez pour fermer</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Ramassez 150 des 200 joyaux en 480 secondes.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>GAGNÉ !</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>PARTIE TERMINÉE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>montrer une partie enregistrée (best&#xa0;: votre meilleure victoire, demo&#xa0;: celle du jeu), puis jouer</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>dessiner la vue 3D avec cette part de ses pixels</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>dessiner au plus N images par seconde</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>jouer les parties de ce lancement à une vitesse réduite (en pourcentage)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Utilisation&#xa0;: tamrix [OPTION]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Faites rouler et sauter une boule à travers un niveau flottant.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>valeur manquante pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>valeur non valide pour %2&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix ne trouve pas ses données de jeu (Data/World.x). Dossiers consultés&#xa0;:
%1

Le jeu démarre sans elles. Lancez Tamrix depuis le dossier qui contient Data, ou réinstallez-le.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>aucune donnée de jeu (Data/World.x) dans %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Type de périphérique inconnu</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Traitement logiciel des vertex</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Traitement mixte des vertex</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Traitement matériel des vertex</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Traitement matériel pur des vertex</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Traitement des vertex inconnu</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Immédiat</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Intervalle inconnu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Masquable</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>%1 échantillons</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Multiéchantillonnage inconnu</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Fréquence par défaut</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1&#xa0;Hz</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1&#xa0;×&#xa0;%2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Paramètres Direct3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Choisit l&apos;adaptateur graphique, le mode plein écran et les options du périphérique. OK conserve ce choix et lance une nouvelle partie avec&#xa0;; Annuler laisse tout tel quel.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Adaptateur et périphérique</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Quel adaptateur graphique dessine le jeu, et comment.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>Fenêtré ou plein écran, et le mode plein écran.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Paramètres du périphérique</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Tampons, anticrénelage, traitement des vertex et cadence des images.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Adaptateur graphique&#xa0;:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>L&apos;adaptateur graphique et l&apos;écran qu&apos;utilise le jeu.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Périphérique de rendu&#xa0;:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Comment l&apos;adaptateur dessine&#xa0;: en matériel ou en logiciel.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>F&amp;ormat de l&apos;écran&#xa0;:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>Le format de couleur de l&apos;écran en plein écran.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>La taille de l&apos;écran en plein écran, en pixels.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>Fréqu&amp;ence&#xa0;:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Le nombre de fois par seconde où l&apos;écran est redessiné en plein écran.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Format du &amp;tampon arrière&#xa0;:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>Le format de couleur dans lequel le jeu dessine.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>Profon&amp;deur/stencil&#xa0;:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>Le format du tampon de profondeur, qui décide de ce qui cache quoi.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Type d&apos;anticrénelage&#xa0;:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Échantillons par pixel qui lissent les contours&#xa0;; Aucun est le plus rapide.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Qualité d&apos;anticrénelage&#xa0;:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>Le niveau de qualité de l&apos;anticrénelage choisi.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>Traitement des &amp;vertex&#xa0;:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Où sont calculés les sommets des modèles.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Intervalle de présentation&#xa0;:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Quand une image terminée est affichée&#xa0;: au rafraîchissement de l&apos;écran, ou immédiatement.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>&amp;Fenêtré</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>Plein é&amp;cran</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Affiche les réglages du jeu dans la fenêtre du lanceur.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Affiche les réglages du plein écran, avec son mode d&apos;écran en dessous.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Conserve ces réglages et lance une nouvelle partie avec.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Ferme la fenêtre sans rien changer.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(non utilisé)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1&#xa0;bits</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Format inconnu</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Le programme va maintenant se fermer.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Passage au rastériseur de référence,
un périphérique logiciel qui offre toutes
les fonctions de Direct3D, mais qui est
très lent.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Impossible de charger les ressources nécessaires.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Impossible d&apos;initialiser Direct3D. Vérifiez
que la dernière version de DirectX est
correctement installée sur votre système.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Aucun périphérique Direct3D compatible
n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Ce programme ne peut pas fonctionner dans
une fenêtre avec les paramètres d&apos;affichage
actuels. Passez le bureau en mode 16 ou
32 bits, puis relancez ce programme.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Aucun périphérique Direct3D à accélération
matérielle n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Ce programme a besoin de fonctions que
votre accélérateur matériel Direct3D
n&apos;offre pas.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Votre accélérateur matériel Direct3D ne
peut pas faire le rendu dans une fenêtre.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Votre accélérateur matériel Direct3D ne
peut pas faire le rendu dans une fenêtre
avec les paramètres d&apos;affichage actuels
du bureau.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Ce programme a besoin de fonctions que
votre accélérateur matériel Direct3D
n&apos;offre pas avec les paramètres d&apos;affichage
actuels du bureau.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Un objet D3D a un compteur de références
non nul.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Impossible de réinitialiser le périphérique Direct3D.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Avertissement&#xa0;: rien ne sera affiché.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Mémoire vidéo insuffisante.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>Un problème grave s&apos;est produit dans le pilote graphique.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Erreur générique de l&apos;application. Activez
la sortie de débogage pour plus de détails.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>Application D3D9</translation>
    </message>
</context>
<context>
    <name>Hud</name>
    <message>
        <source>%1 FPS</source>
        <extracomment>The frame rate at the bottom left of the HUD, about 10 characters at most: %1 is frames per second.</extracomment>
        <translation>%1 IPS</translation>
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
        <translation>LE REPLAY NE CORRESPOND PLUS AU JEU</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>DÉMO %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>NOUVEAU RECORD %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>TOP %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>NOUVEAU RECORD&#xa0;: %1 JOYAUX</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>RECORD&#xa0;: %1 JOYAUX</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <extracomment>A HUD line of records of games played slower: %1 is the line (&quot;BEST 3:05.2&quot;), %2 the game speed in percent (80).</extracomment>
        <translation>%1 (%2&#xa0;%)</translation>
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
        <translation>Moins</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Crochet ouvrant</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Crochet fermant</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Accent grave</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Antislash</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Pavé num. *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. maj</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr. num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Pavé num. 7</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Pavé num. 8</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Pavé num. 9</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>Pavé num. −</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Pavé num. 4</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Pavé num. 5</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Pavé num. 6</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>Pavé num. +</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Pavé num. 1</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Pavé num. 2</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Pavé num. 3</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Pavé num. 0</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>Pavé num. .</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Inférieur à</translation>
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
        <translation>Pavé num. =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste préc.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suiv.</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Pavé num. Entrée</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Arrêt média</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Keypad Comma</source>
        <translation>Pavé num. ,</translation>
    </message>
    <message>
        <source>Keypad Divide</source>
        <translation>Pavé num. /</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Left Super</source>
        <translation>Super gauche</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Super droite</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courrier</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Croix haut</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Croix bas</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Croix gauche</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Croix droite</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Stick G haut</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Stick G bas</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Stick G gauche</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Stick G droite</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Stick D haut</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Stick D bas</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Stick D gauche</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Stick D droite</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Épaule G</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Épaule D</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Gâchette G</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Gâchette D</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Bouton Sud</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Bouton Est</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Bouton Ouest</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Bouton Nord</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Bouton Retour</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Bouton Start</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>Clic stick G</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Clic stick D</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>le fichier d&apos;options %1 a été écrit par une version plus récente du jeu&#xa0;; les valeurs par défaut sont utilisées et le fichier est laissé tel quel</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>le fichier d&apos;options %1 est illisible&#xa0;; les valeurs par défaut sont utilisées et le fichier est laissé tel quel</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>le fichier d&apos;options %1 a été écrit par une version plus récente du jeu&#xa0;; il est conservé sous le nom %2 et les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>le fichier d&apos;options %1 est illisible&#xa0;; il est conservé sous le nom %2 et les valeurs par défaut sont utilisées</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>impossible d&apos;enregistrer les records et les replays dans %1&#xa0;; le jeu continue sans eux</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 a été écrit par une version plus récente du jeu&#xa0;; il est laissé tel quel et aucun record n&apos;est enregistré par-dessus</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>impossible de lire %1&#xa0;; il est laissé tel quel et rien n&apos;est enregistré par-dessus</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>impossible de lire %1&#xa0;; il est conservé sous le nom %2 et un nouveau fichier est créé</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>ce replay ne correspond plus au jeu&#xa0;: enregistré avec %1 joyaux et %2&#xa0;s restantes, il se termine avec %3 joyaux et %4&#xa0;s restantes</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>les options n&apos;ont pas pu être écrites dans %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>le replay est correct</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>le fichier de replay ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>le fichier n’est pas un replay de Tamrix</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>le replay a été enregistré par une version plus récente de Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>le fichier de replay est endommagé</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>le replay a été joué avec d’autres données de jeu</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>le replay ne peut pas être utilisé</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>impossible d&apos;enregistrer les réglages&#xa0;: %1 est un dossier</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>les réglages de %1 sont illisibles et laissés tels quels&#xa0;; les valeurs par défaut sont utilisées, sans être enregistrées</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>les réglages de %1 sont illisibles&#xa0;; conservés sous le nom %2, les valeurs par défaut sont utilisées</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>Écran de démarrage</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>Impossible d&apos;afficher %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>À propos de Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix version %1. Entrée, Esc, un clic ou le bouton Sud ou Est d&apos;une manette ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Une boule sur une île flottante, parmi des joyaux. Ramassez 150 des 200 joyaux en 480 secondes. Les flèches ou le pavé numérique font rouler la boule, A et D ou les touches 7 et 9 du pavé numérique la font tourner, Espace fait sauter, R recommence, F passe en plein écran. Sur une manette, le stick gauche ou la croix directionnelle fait rouler, le stick droit ou les gâchettes hautes font tourner, le bouton Sud fait sauter, Back recommence et Start lance une nouvelle partie.</translation>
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
    <message>
        <source>Clear &amp;Key</source>
        <translation>Effacer la &amp;touche</translation>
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
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>Impossible d&apos;initialiser DirectInput&#xa0;!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>Le jeu, avec ses boutons au-dessus. Alt+P, Alt+I, Alt+O et Alt+B activent les boutons&#xa0;; sur une manette, maintenez Start une seconde pour les atteindre.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>Réglages
D&amp;irect 3D</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Affiche le jeu sur tout l&apos;écran. Esc permet de revenir.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Réglages Direct 3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Choisit l&apos;adaptateur graphique, le mode plein écran et les options du périphérique.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Règle les volumes, les touches, la vitesse du jeu et son affichage.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Ouvre la fenêtre À propos.</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>Le logo du jeu.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>Le jeu de boule. Les flèches ou les touches 8, 2, 4 et 6 du pavé numérique poussent la boule, A et D ou les touches 7 et 9 du pavé numérique la font tourner, Espace fait sauter, R recommence, F passe en plein écran.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Jouer – mode plein écran</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>Choisir le périphérique D3D et ses options</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Options&#xa0;: son, commandes, vitesse du jeu et affichage</translation>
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
    <message>
        <source>&amp;Master volume:</source>
        <translation>Volume &amp;général&#xa0;:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Volume de tous les sons du jeu</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>Volume de la &amp;musique&#xa0;:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Volume de la musique de fond</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>Volume des &amp;effets&#xa0;:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Volume des sons du jeu&#xa0;: les joyaux ramassés, la boule, les battements de cœur et les fins de partie</translation>
    </message>
</context>
</TS>
