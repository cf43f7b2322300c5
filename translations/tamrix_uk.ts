<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Стрілки/NumPad: котити    A/D або 7/9: поворот</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Пробіл: стрибок    R: заново    F: на весь екран</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Лівий стік, D-pad: котити    правий, L/R: поворот</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (нижня): стрибок    Back: заново    Start: нова гра</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Версія %1 — клацніть, щоб закрити</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Зберіть 150 із 200 самоцвітів за 480 секунд.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>ПЕРЕМОГА!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>ГРУ ЗАКІНЧЕНО</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>показати цю довідку й вийти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>показати версію й вийти</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>показати збережену гру (best — вашу найкращу перемогу, demo — вбудовану в гру), потім грати</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>малювати 3D-зображення з такою часткою пікселів</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>малювати не більше N кадрів за секунду</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>грати в цьому запуску на повільнішій швидкості (у відсотках)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Використання: tamrix [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Котіть кулю летючим рівнем і стрибайте нею.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочікуваний аргумент «%1»</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>не вказано значення для «%1»</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>неприпустиме значення для %2: «%1»</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix не може знайти свої ігрові дані (Data/World.x). Пошук виконано в:
%1

Гра запуститься без них. Запустіть Tamrix із теки, у якій є Data, або перевстановіть гру.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>немає ігрових даних (Data/World.x) у %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Еталонний</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програмний</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Невідомий тип пристрою</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Програмна обробка вершин</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Змішана обробка вершин</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Апаратна обробка вершин</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Чиста апаратна обробка вершин</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Невідомий тип обробки вершин</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Два</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Чотири</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Негайно</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Невідомий інтервал показу</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Маскований</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>Вибірок: %1</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Невідомий тип мультисемплінгу</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>Типова частота</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Налаштування Direct3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Вибір відеоадаптера, повноекранного режиму й параметрів пристрою. OK зберігає вибір і починає з ним нову гру; «Скасувати» залишає все як було.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Адаптер і пристрій</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Який відеоадаптер малює гру і як саме.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Налаштування режиму екрана</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>У вікні чи на весь екран, а також повноекранний режим.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Налаштування пристрою</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Буфери, згладжування, обробка вершин і темп кадрів.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Відеоадаптер:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>Відеоадаптер і екран, які використовує гра.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Пристрій рендерингу:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Як малює адаптер: апаратно чи програмно.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>&amp;Формат адаптера:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>Формат кольору екрана в повноекранному режимі.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Роздільна здатність:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>Розмір екрана в повноекранному режимі, у пікселях.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>&amp;Частота оновлення:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Як часто оновлюється екран у повноекранному режимі.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Формат &amp;заднього буфера:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>Формат кольору, у якому малює гра.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>Формат Z-&amp;буфера:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>Формат буфера глибини й трафарету: він визначає, які предмети затуляють інші.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Тип згладжування:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Скільки вибірок на піксель згладжують краї; «Немає» — найшвидше.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Якість згладжування:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>Рівень якості вибраного згладжування.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>&amp;Обробка вершин:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Де обчислюються вершини моделей.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Інтервал показу:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Коли показується готовий кадр: разом з оновленням екрана чи одразу.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>&amp;У вікні</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>На весь &amp;екран</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Показує параметри гри у вікні запускача.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Показує параметри повноекранного режиму, а нижче — режим екрана.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Зберігає ці параметри й починає з ними нову гру.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Закриває вікно, нічого не змінюючи.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(не використовується)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Невідомий</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1 біт</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Невідомий формат</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Програму буде закрито.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Перехід на еталонний растеризатор —
програмний пристрій, що підтримує всі
можливості Direct3D, але працює дуже повільно.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Не вдалося завантажити потрібні медіафайли.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Не вдалося ініціалізувати Direct3D.
Перевірте, чи правильно встановлено
в системі останню версію DirectX.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Не знайдено жодного сумісного
пристрою Direct3D.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Ця програма не може працювати у вікні
з поточними налаштуваннями екрана.
Змініть налаштування робочого столу на
16- або 32-бітний режим екрана й запустіть
програму знову.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Не знайдено жодного пристрою Direct3D
з апаратним прискоренням.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Цій програмі потрібні можливості,
яких немає у вашому апаратному
прискорювачі Direct3D.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Ваш апаратний прискорювач Direct3D
не може малювати у вікні.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Ваш апаратний прискорювач Direct3D
не може малювати у вікні з поточними
налаштуваннями екрана робочого столу.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Цій програмі потрібні можливості,
яких немає у вашому апаратному
прискорювачі Direct3D з поточними
налаштуваннями екрана робочого столу.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>Лічильник посилань об’єкта D3D
не дорівнює нулю.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Не вдалося скинути пристрій Direct3D.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Попередження: нічого не буде намальовано.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Недостатньо відеопам’яті.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>У драйвері дисплея сталася серйозна помилка.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Загальна помилка програми. Щоб дізнатися
подробиці, увімкніть налагоджувальний вивід.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>Застосунок D3D9</translation>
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
        <translation>ПОВТОР</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <extracomment>The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).</extracomment>
        <translation>ПОВТОР ×%1</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>ПОВТОР БІЛЬШЕ НЕ ЗБІГАЄТЬСЯ З ГРОЮ</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>ДЕМО %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>НОВИЙ РЕКОРД %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>РЕКОРД %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>НОВИЙ РЕКОРД САМОЦВІТІВ: %1</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>РЕКОРД САМОЦВІТІВ: %1</translation>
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
        <translation>Мінус</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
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
        <translation>Ліва дужка</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Права дужка</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Лівий Ctrl</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Крапка з комою</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Апостроф</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Гравіс</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Лівий Shift</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Зворотна риска</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Крапка</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Скісна риска</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Правий Shift</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Лівий Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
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
        <translation>Num −</translation>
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
        <translation>Менше</translation>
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
        <translation>Єна</translation>
    </message>
    <message>
        <source>Keypad Equals</source>
        <translation>Num =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Попередній трек</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Наступний трек</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Правий Ctrl</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Пуск/пауза</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Зупинити медіа</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Дом. сторінка</translation>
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
        <translation>Правий Alt</translation>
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
        <translation>Стрілка вгору</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Стрілка вліво</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Стрілка вправо</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Стрілка вниз</translation>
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
        <translation>Лівий Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Правий Super</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Живлення</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Пробудження</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Пошта</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>Хрестовина ↑</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>Хрестовина ↓</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>Хрестовина ←</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>Хрестовина →</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Лівий стік ↑</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Лівий стік ↓</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Лівий стік ←</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Лівий стік →</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Правий стік ↑</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Правий стік ↓</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Правий стік ←</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Правий стік →</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Лівий бампер</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Правий бампер</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Лівий тригер</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Правий тригер</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Нижня кнопка</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Права кнопка</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Ліва кнопка</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Верхня кнопка</translation>
    </message>
    <message>
        <source>Back Button</source>
        <translation>Кнопка Back</translation>
    </message>
    <message>
        <source>Start Button</source>
        <translation>Кнопка Start</translation>
    </message>
    <message>
        <source>Left Stick Press</source>
        <translation>Натиск лів. стіка</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Натиск пр. стіка</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>файл налаштувань %1 записано новішою версією гри; використано типові налаштування, файл залишено без змін</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>не вдається прочитати файл налаштувань %1; використано типові налаштування, файл залишено без змін</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>файл налаштувань %1 записано новішою версією гри; його збережено як %2, використано типові налаштування</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>не вдається прочитати файл налаштувань %1; його збережено як %2, використано типові налаштування</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>не вдається зберегти рекорди й повтори в %1; гра триває без них</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>%1 записано новішою версією гри; файл залишено без змін, рекорди поверх нього не зберігаються</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>не вдається прочитати %1; файл залишено без змін, поверх нього нічого не зберігається</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>не вдається прочитати %1; файл збережено як %2, розпочато новий</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>цей повтор більше не збігається з грою: під час збереження — самоцвітів %1, залишок часу %2 с; у кінці — самоцвітів %3, залишок часу %4 с</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>не вдалося записати налаштування у %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>повтор у порядку</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>файл повтору не вдається прочитати</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>файл не є повтором Tamrix</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>повтор збережено новішою версією Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>файл повтору пошкоджено</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>повтор зіграно на інших даних гри</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>повтор не можна використати</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>не вдається зберегти параметри: %1 — це тека</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>не вдається прочитати параметри в %1, їх залишено без змін; використано типові значення, їх не буде збережено</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>не вдається прочитати параметри в %1; файл збережено як %2, використано типові значення</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Завантаження…</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Banner</source>
        <extracomment>The splash picture&apos;s window title, read by screen readers while the game starts</extracomment>
        <translation>Заставка</translation>
    </message>
</context>
<context>
    <name>StartReplay</name>
    <message>
        <source>Cannot show %1: %2.</source>
        <extracomment>%1 is the replay&apos;s file, %2 what is wrong with it</extracomment>
        <translation>Не вдається показати %1: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Про Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix, версія %1. Закривається клавішею Enter чи Esc, клацанням або нижньою чи правою кнопкою геймпада.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Куля на летючому острові серед самоцвітів. Зберіть 150 із 200 самоцвітів за 480 секунд. Стрілки або цифрова клавіатура котять кулю, A і D або 7 і 9 на цифровій клавіатурі повертають її, пробіл — стрибок, R — перезапуск, F — повний екран. На геймпаді кулю котить лівий стік або хрестовина, повертають правий стік або бічні кнопки, нижня кнопка — стрибок, Back — перезапуск, а Start починає нову гру.</translation>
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
    <message>
        <source>Clear &amp;Key</source>
        <translation>&amp;Очистити</translation>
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
        <translation>Мо&amp;ва:</translation>
    </message>
    <message>
        <source>A new language is used from the next start of Tamrix.</source>
        <translation>Нова мова застосовується з наступного запуску Tamrix.</translation>
    </message>
</context>
<context>
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>Не вдалося ініціалізувати DirectInput!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>Гра з кнопками над нею. Alt+А, Alt+I, Alt+О і Alt+B натискають кнопки; на геймпаді утримуйте Start секунду, щоб перейти до них.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>Повний екр&amp;ан</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>Пристрій
D&amp;irect 3D</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Опції</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Повний екран</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Гра на весь екран. Esc повертає назад.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Пристрій Direct 3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Вибір відеоадаптера, повноекранного режиму й параметрів пристрою.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опції</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Налаштування гучності, клавіш, швидкості гри та відображення.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>Про гру</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Відкриває вікно «Про гру».</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>Логотип гри.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Гра</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>Гра з кулею. Стрілки або 8, 2, 4 і 6 на цифровій клавіатурі штовхають кулю, A і D або 7 і 9 на цифровій клавіатурі повертають її, пробіл — стрибок, R — перезапуск, F — повний екран.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Почати гру — повноекранний режим</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>Вибрати пристрій D3D і параметри</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Налаштування: звук, керування, швидкість гри та екран</translation>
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
        <translation>Зв&amp;ук</translation>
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
    <message>
        <source>&amp;Master volume:</source>
        <translation>&amp;Загальна гучність:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Гучність усіх звуків гри</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>Гучність &amp;музики:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Гучність фонової музики</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>Гучність е&amp;фектів:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Гучність звуків гри: підбирання самоцвітів, кулі, серцебиття та фіналів</translation>
    </message>
</context>
</TS>
