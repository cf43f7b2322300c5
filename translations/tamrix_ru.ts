<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Движение вперёд</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Движение назад</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Движение влево</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Движение вправо</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Прыжок</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Шар-призрак</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Помощь, которая меняет ход игры: замедленная игра, яркие самоцветы.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Скорость игры</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>Насколько быстро идёт игра. В более медленной игре у вас больше времени на реакцию.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100 % (обычная)</translation>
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
        <translation>Новая скорость вступает в силу со следующей новой игры, а не в текущей. Часы считают игровое время, поэтому медленная игра длится дольше. Рекорды медленных игр хранятся отдельно и показывают свою скорость, а с призраком вашей лучшей победы на обычной скорости соревнуется только игра на обычной скорости.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>&amp;Выделять самоцветы на фоне земли</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Рисует самоцветы намного светлее земли — для игроков, которым трудно разглядеть их красный цвет.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>Клавиши и кнопки геймпада для каждого действия в игре.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Доп. клавиша</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Доп. ввод геймпада</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>Клавиши и кнопки геймпада для каждого действия. Нажмите Enter на ячейке клавиши, а затем нужную клавишу; Esc оставляет ячейку без изменений.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, ввод геймпада %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab и Alt+F4 всегда сохраняют своё назначение, как и восточная кнопка геймпада.</translation>
    </message>
    <message>
        <source>C&amp;lear Key</source>
        <translation>&amp;Стереть</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Убирает клавишу из выбранной ячейки; у каждого действия остаётся хотя бы одна.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Нажмите клавишу…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Нажмите клавишу для действия «%1»; Esc оставит %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Эту клавишу нельзя использовать.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Сначала выберите ячейку клавиши, которую нужно стереть.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>Действию «%1» нужна клавиша: сначала назначьте ему другую.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>Для действия «%2» больше не используется %1.</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>Для действия «%2» теперь используется %3 вместо %1.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 сохраняет своё назначение: Esc, Alt+Tab и Alt+F4 нельзя назначить действию.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 — единственная клавиша действия «%2»: сначала назначьте действию «%2» другую клавишу.</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Графика</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Как рисуется игра: чёткость 3D-изображения, лимит кадров и частота кадров.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100 % (чётче всего)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50 % (быстрее всего)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Масштаб рендеринга</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Рисует 3D-изображение меньшим числом пикселей и растягивает его, чтобы повысить частоту кадров; счёт и часы остаются чёткими. «Авто» снижает масштаб, только пока кадры идут слишком медленно.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 FPS</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Лимит кадров</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Рисует не больше заданного числа кадров в секунду: это экономит энергию, и компьютер меньше греется.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>Показывать &amp;частоту кадров (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Показывать частоту кадров</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Показывает число кадров в секунду в углу экрана игры. F9 делает то же самое в игре.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>Масштаб &amp;рендеринга:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>&amp;Лимит кадров:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Как идёт игра: шар-призрак и язык игры.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Показывать призра&amp;ка своей лучшей победы</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Рядом с вашим шаром катится полупрозрачный шар вашей самой быстрой победы. Клавиша G делает то же самое в игре.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>Язык окон и текстов игры, со следующего запуска.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>Новый язык будет применён при следующем запуске Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>Звук, управление, скорость и графика игры.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>Настройки, по одной странице на каждую тему.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Управление</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Помощь</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Графика</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Сохраняет показанные настройки и закрывает окно.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Возвращает прежние настройки и закрывает окно.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Показывает на всех страницах стандартные настройки игры; OK сохраняет их.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>Громкость игры: общая, музыки и звуковых эффектов.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
