<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ControlsPage</name>
    <message>
        <source>Push forward</source>
        <translation>Рух уперед</translation>
    </message>
    <message>
        <source>Push back</source>
        <translation>Рух назад</translation>
    </message>
    <message>
        <source>Push left</source>
        <translation>Рух ліворуч</translation>
    </message>
    <message>
        <source>Push right</source>
        <translation>Рух праворуч</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Поворот ліворуч</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Поворот праворуч</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Стрибок</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Перезапуск</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Ghost ball</source>
        <translation>Куля-привид</translation>
    </message>
</context>
<context>
    <name>tamrix::AssistsPage</name>
    <message>
        <source>Help that changes how the game plays: a slower game speed, bright jewels.</source>
        <translation>Допомога, що змінює перебіг гри: повільніша швидкість гри, яскраві самоцвіти.</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Швидкість гри</translation>
    </message>
    <message>
        <source>How fast the game runs. A slower game gives you more time to react.</source>
        <translation>Наскільки швидко йде гра. Повільніша гра дає вам більше часу на реакцію.</translation>
    </message>
    <message>
        <source>&amp;100 % (normal)</source>
        <translation>&amp;100 % (звичайна)</translation>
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
        <translation>Нова швидкість діє з наступної нової гри, а не в поточній. Таймер рахує ігровий час, тому повільніша гра триває довше. Рекорди повільніших ігор зберігаються окремо й показують свою швидкість, і лише гра на звичайній швидкості змагається з привидом вашої найкращої перемоги на звичайній швидкості.</translation>
    </message>
    <message>
        <source>Make the &amp;jewels stand out from the ground</source>
        <translation>Виділяти &amp;самоцвіти на тлі поверхні</translation>
    </message>
    <message>
        <source>Draws the jewels much lighter than the ground, for players who find their red hard to see.</source>
        <translation>Малює самоцвіти значно світлішими за поверхню — для гравців, яким важко розгледіти їхній червоний колір.</translation>
    </message>
</context>
<context>
    <name>tamrix::ControlsPage</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>The keys and game controller inputs of each action in the game.</source>
        <translation>Клавіші та введення з геймпада для кожної дії в грі.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Other key</source>
        <translation>Інша клавіша</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Геймпад</translation>
    </message>
    <message>
        <source>Other pad input</source>
        <translation>Інше на геймпаді</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Керування</translation>
    </message>
    <message>
        <source>Each action&apos;s keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the cell as it was.</source>
        <translation>Клавіші та введення з геймпада для кожної дії. Натисніть Enter на клітинці клавіші, а потім потрібну клавішу; Esc залишає клітинку без змін.</translation>
    </message>
    <message>
        <source>%1, pad input %2</source>
        <translation>%1, введення з геймпада %2</translation>
    </message>
    <message>
        <source>Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad&apos;s east button.</source>
        <translation>Esc, Alt+Tab і Alt+F4 завжди зберігають своє призначення, як і права кнопка геймпада (East Button).</translation>
    </message>
    <message>
        <source>C&amp;lear Key</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>Takes the chosen key cell&apos;s key away; every action keeps at least one.</source>
        <translation>Прибирає клавішу з вибраної клітинки; у кожної дії лишається щонайменше одна клавіша.</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Натисніть клавішу…</translation>
    </message>
    <message>
        <source>Press the key for %1; Esc keeps %2.</source>
        <translation>Натисніть клавішу для дії «%1»; Esc залишить %2.</translation>
    </message>
    <message>
        <source>That key cannot be used.</source>
        <translation>Цю клавішу не можна використати.</translation>
    </message>
    <message>
        <source>Choose a key cell to clear first.</source>
        <translation>Спершу виберіть клітинку клавіші, яку треба очистити.</translation>
    </message>
    <message>
        <source>%1 needs a key: give it another one first.</source>
        <translation>Дії «%1» потрібна клавіша: спершу призначте їй іншу.</translation>
    </message>
    <message>
        <source>%1 no longer does %2.</source>
        <translation>%1 більше не виконує дію «%2».</translation>
    </message>
    <message>
        <source>%1 was used for %2, which now has %3 instead.</source>
        <translation>%1 було призначено дії «%2»; тепер їй призначено %3.</translation>
    </message>
    <message>
        <source>%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.</source>
        <translation>%1 має власне призначення: Esc, Alt+Tab і Alt+F4 не можна призначити жодній дії.</translation>
    </message>
    <message>
        <source>%1 is the only key for %2: give %2 another key first.</source>
        <translation>%1 — єдина клавіша дії «%2»: спершу призначте дії «%2» іншу клавішу.</translation>
    </message>
</context>
<context>
    <name>tamrix::DisplayPage</name>
    <message>
        <source>Display</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>How the game is drawn: the 3D view&apos;s sharpness, a frame cap and the frame rate.</source>
        <translation>Як відображається гра: чіткість 3D-зображення, обмеження кадрів і частота кадрів.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>100 % (sharpest)</source>
        <translation>100 % (найчіткіше)</translation>
    </message>
    <message>
        <source>75 %</source>
        <translation>75 %</translation>
    </message>
    <message>
        <source>50 % (fastest)</source>
        <translation>50 % (найшвидше)</translation>
    </message>
    <message>
        <source>Render scale</source>
        <translation>Масштаб рендерингу</translation>
    </message>
    <message>
        <source>Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and clock stay sharp. Auto lowers it only while frames come too slowly.</source>
        <translation>Малює 3D-зображення меншою кількістю пікселів і розтягує його, щоб підвищити частоту кадрів; рахунок і таймер лишаються чіткими. «Авто» знижує масштаб лише тоді, коли кадри надходять надто повільно.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>%1 frames per second</source>
        <translation>%1 кадр/с</translation>
    </message>
    <message>
        <source>Frame cap</source>
        <translation>Обмеження кадрів</translation>
    </message>
    <message>
        <source>Draws at most this many frames per second, which saves power and keeps the computer cooler.</source>
        <translation>Малює не більше ніж стільки кадрів за секунду: це заощаджує енергію, і комп’ютер менше нагрівається.</translation>
    </message>
    <message>
        <source>Show the &amp;frame rate (F9)</source>
        <translation>Показувати &amp;частоту кадрів (F9)</translation>
    </message>
    <message>
        <source>Show the frame rate</source>
        <translation>Показувати частоту кадрів</translation>
    </message>
    <message>
        <source>Shows the frames per second in a corner of the game. F9 does the same in the game.</source>
        <translation>Показує кількість кадрів за секунду в кутку екрана гри. У грі те саме робить клавіша F9.</translation>
    </message>
    <message>
        <source>&amp;Render scale:</source>
        <translation>Масштаб &amp;рендерингу:</translation>
    </message>
    <message>
        <source>Frame ca&amp;p:</source>
        <translation>О&amp;бмеження кадрів:</translation>
    </message>
</context>
<context>
    <name>tamrix::GamePage</name>
    <message>
        <source>How the game is played: the ghost ball, and the game&apos;s language.</source>
        <translation>Налаштування гри: куля-привид і мова гри.</translation>
    </message>
    <message>
        <source>Show the g&amp;host of your best win</source>
        <translation>Показувати &amp;привида найкращої перемоги</translation>
    </message>
    <message>
        <source>Races the ball of your fastest win beside yours, see-through. G does the same in the game.</source>
        <translation>Поруч із вашою кулею котиться напівпрозора куля вашої найшвидшої перемоги. У грі те саме робить клавіша G.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Мова системи</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The language of the game&apos;s windows and texts, from the next start.</source>
        <translation>Мова вікон і текстів гри; діє з наступного запуску.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Мова:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>Нова мова застосовується з наступного запуску Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>The game&apos;s sound, controls, speed and display.</source>
        <translation>Звук, керування, швидкість і екран гри.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
    <message>
        <source>The options, one page per subject.</source>
        <translation>Налаштування, по одній сторінці на кожну тему.</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Керування</translation>
    </message>
    <message>
        <source>&amp;Assists</source>
        <translation>&amp;Допомога</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Екран</translation>
    </message>
    <message>
        <source>Keeps the options shown and closes.</source>
        <translation>Зберігає показані налаштування й закриває вікно.</translation>
    </message>
    <message>
        <source>Puts back the options as they were and closes.</source>
        <translation>Повертає налаштування, які були раніше, і закриває вікно.</translation>
    </message>
    <message>
        <source>Shows the game&apos;s own options on every page; OK keeps them.</source>
        <translation>Показує стандартні налаштування гри на всіх сторінках; OK їх зберігає.</translation>
    </message>
</context>
<context>
    <name>tamrix::SoundPage</name>
    <message>
        <source>How loud the game is: everything, the music and the sound effects.</source>
        <translation>Гучність гри: загальна, музики та звукових ефектів.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
</TS>
