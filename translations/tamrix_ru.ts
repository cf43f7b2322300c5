<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutPicture</name>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <extracomment>A line of the controls in the About picture (about 60 characters): each control&apos;s keys, a colon, and what it does; four spaces part two controls.</extracomment>
        <translation>Стрелки/NumPad: движение    A/D или 7/9: поворот</translation>
    </message>
    <message>
        <source>Space: jump    R: restart    F: full screen</source>
        <extracomment>A line of the controls in the About picture (about 60 characters).</extracomment>
        <translation>Пробел: прыжок    R: перезапуск    F: полный экран</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters).</extracomment>
        <translation>Левый стик, D-pad: движение    правый, L/R: поворот</translation>
    </message>
    <message>
        <source>A (south): jump    Back: restart    Start: new game</source>
        <extracomment>A line of the game controller&apos;s controls in the About picture (about 60 characters); &quot;south&quot; is the pad&apos;s lowest face button.</extracomment>
        <translation>A (южная): прыжок    Back: заново    Start: новая игра</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <extracomment>The last line of the About picture: %1 is the game&apos;s version (&quot;1.0&quot;).</extracomment>
        <translation>Версия %1 — щёлкните, чтобы закрыть</translation>
    </message>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <extracomment>The game&apos;s goal, under the title of the About picture (about 50 characters).</extracomment>
        <translation>Соберите 150 из 200 самоцветов за 480 секунд.</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <extracomment>The banner painted large across the middle of the screen when the player wins: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>ПОБЕДА!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <extracomment>The banner painted large across the middle of the screen when the time runs out: one short line in capitals where the language has them; a long one is painted smaller.</extracomment>
        <translation>КОНЕЦ ИГРЫ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <extracomment>--help&apos;s description in the usage text</extracomment>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>--version&apos;s description in the usage text</extracomment>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>show a saved game (best: your best win, demo: the game&apos;s own), then play</source>
        <extracomment>--replay&apos;s description; &quot;best&quot; and &quot;demo&quot; are the option&apos;s values and stay as they are</extracomment>
        <translation>показать сохранённую игру (best: ваша лучшая победа, demo: встроенная в игру), затем играть</translation>
    </message>
    <message>
        <source>draw the 3D view at this share of its pixels</source>
        <extracomment>--render-scale&apos;s description in the usage text</extracomment>
        <translation>рисовать 3D-изображение с этой долей пикселей</translation>
    </message>
    <message>
        <source>draw at most N frames per second</source>
        <extracomment>--frame-cap&apos;s description; N is the option&apos;s value as the usage shows it</extracomment>
        <translation>рисовать не больше N кадров в секунду</translation>
    </message>
    <message>
        <source>play this start&apos;s games at a slower speed (percent)</source>
        <extracomment>--game-speed&apos;s description in the usage text</extracomment>
        <translation>в этом запуске играть на пониженной скорости (в процентах)</translation>
    </message>
    <message>
        <source>Usage: tamrix [OPTION]...</source>
        <extracomment>The usage text&apos;s synopsis; &quot;tamrix&quot; is the program&apos;s command and stays as it is</extracomment>
        <translation>Использование: tamrix [ПАРАМЕТР]...</translation>
    </message>
    <message>
        <source>Roll and jump a ball across a floating level.</source>
        <translation>Катите шар и прыгайте по парящему в небе уровню.</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value for &apos;%1&apos;</source>
        <translation>не указано значение для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid value for %2: &apos;%1&apos;</source>
        <extracomment>%2 is the option (--frame-cap), %1 the value given to it</extracomment>
        <translation>недопустимое значение для %2: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>Tamrix cannot find its game data (Data/World.x). It looked in:
%1

The game starts without it. Start Tamrix from the folder that holds Data, or reinstall it.</source>
        <extracomment>A message box; %1 is the list of folders, one a line. Data and Data/World.x are names on disk</extracomment>
        <translation>Tamrix не может найти данные игры (Data/World.x). Поиск выполнялся в папках:
%1

Игра запустится без них. Запустите Tamrix из папки, где находится Data, или переустановите игру.</translation>
    </message>
    <message>
        <source>no game data (Data/World.x) in %1</source>
        <extracomment>A line on the terminal; %1 is the list of folders looked in</extracomment>
        <translation>нет данных игры (Data/World.x) в %1</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Reference</source>
        <translation>Эталонное</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программное</translation>
    </message>
    <message>
        <source>Unknown Device Type</source>
        <translation>Неизвестный тип устройства</translation>
    </message>
    <message>
        <source>Software Vertex Processing</source>
        <translation>Программная</translation>
    </message>
    <message>
        <source>Mixed Vertex Processing</source>
        <translation>Смешанная</translation>
    </message>
    <message>
        <source>Hardware Vertex Processing</source>
        <translation>Аппаратная</translation>
    </message>
    <message>
        <source>Pure Hardware Vertex Processing</source>
        <translation>Чисто аппаратная</translation>
    </message>
    <message>
        <source>Unknown Vertex Processing Type</source>
        <translation>Неизвестный тип обработки</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>The Present Interval list: how many screen refreshes a frame waits for</extracomment>
        <translation>По умолчанию</translation>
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
        <translation>Четыре</translation>
    </message>
    <message>
        <source>Immediate</source>
        <translation>Немедленно</translation>
    </message>
    <message>
        <source>Unknown Present Interval</source>
        <translation>Неизвестный интервал</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Maskable</source>
        <translation>Маскируемое</translation>
    </message>
    <message>
        <source>%1 Samples</source>
        <extracomment>The Antialiasing Type list: %1 samples per pixel</extracomment>
        <translation>Сэмплов: %1</translation>
    </message>
    <message>
        <source>Unknown Multisample Type</source>
        <translation>Неизвестный тип мультисэмплинга</translation>
    </message>
    <message>
        <source>Default Rate</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A screen size in the Resolution list: %1 is the width, %2 the height in pixels</extracomment>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Direct3D Settings</source>
        <translation>Настройки Direct3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options. OK keeps the choice and starts a new game with it; Cancel leaves everything as it was.</source>
        <translation>Выбор видеоадаптера, полноэкранного режима и параметров устройства. OK сохраняет выбор и начинает с ним новую игру; «Отмена» оставляет всё как было.</translation>
    </message>
    <message>
        <source>Adapter and device</source>
        <extracomment>Group box titles run across a frame 276 dialog units wide</extracomment>
        <translation>Адаптер и устройство</translation>
    </message>
    <message>
        <source>Which graphics adapter draws the game, and how.</source>
        <translation>Какой видеоадаптер рисует игру и как.</translation>
    </message>
    <message>
        <source>Display mode settings</source>
        <translation>Параметры режима экрана</translation>
    </message>
    <message>
        <source>Windowed or full screen, and the full-screen mode.</source>
        <translation>В окне или на весь экран, и полноэкранный режим.</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Параметры устройства</translation>
    </message>
    <message>
        <source>Buffers, antialiasing, vertex processing and frame pacing.</source>
        <translation>Буферы, сглаживание, обработка вершин и темп вывода кадров.</translation>
    </message>
    <message>
        <source>Display &amp;Adapter:</source>
        <translation>&amp;Видеоадаптер:</translation>
    </message>
    <message>
        <source>The graphics adapter and screen the game uses.</source>
        <translation>Видеоадаптер и экран, которые использует игра.</translation>
    </message>
    <message>
        <source>Render &amp;Device:</source>
        <translation>&amp;Устройство:</translation>
    </message>
    <message>
        <source>How the adapter draws: in hardware or in software.</source>
        <translation>Как рисует адаптер: аппаратно или программно.</translation>
    </message>
    <message>
        <source>Adapter F&amp;ormat:</source>
        <translation>Формат &amp;адаптера:</translation>
    </message>
    <message>
        <source>The screen&apos;s colour format in full screen.</source>
        <translation>Формат цвета экрана в полноэкранном режиме.</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Разрешение:</translation>
    </message>
    <message>
        <source>The screen size in full screen, in pixels.</source>
        <translation>Размер экрана в полноэкранном режиме, в пикселях.</translation>
    </message>
    <message>
        <source>R&amp;efresh Rate:</source>
        <translation>&amp;Частота обновления:</translation>
    </message>
    <message>
        <source>How often the screen is redrawn in full screen.</source>
        <translation>Как часто экран перерисовывается в полноэкранном режиме.</translation>
    </message>
    <message>
        <source>&amp;Back Buffer Format:</source>
        <translation>Формат &amp;заднего буфера:</translation>
    </message>
    <message>
        <source>The colour format the game draws in.</source>
        <translation>Формат цвета, в котором рисует игра.</translation>
    </message>
    <message>
        <source>De&amp;pth/Stencil Buffer Format:</source>
        <translation>Буфер &amp;глубины/трафарета:</translation>
    </message>
    <message>
        <source>The depth buffer&apos;s format, which decides what hides what.</source>
        <translation>Формат буфера глубины, который определяет, что чем закрыто.</translation>
    </message>
    <message>
        <source>Antialiasing Type:</source>
        <translation>Тип сглаживания:</translation>
    </message>
    <message>
        <source>Samples per pixel that smooth the edges; None is fastest.</source>
        <translation>Число сэмплов на пиксель для сглаживания краёв; «Нет» — быстрее всего.</translation>
    </message>
    <message>
        <source>Antialiasing &amp;Quality:</source>
        <translation>&amp;Качество сглаживания:</translation>
    </message>
    <message>
        <source>The quality level of the chosen antialiasing.</source>
        <translation>Уровень качества выбранного сглаживания.</translation>
    </message>
    <message>
        <source>&amp;Vertex Processing:</source>
        <translation>Обработка в&amp;ершин:</translation>
    </message>
    <message>
        <source>Where the models&apos; corners are computed.</source>
        <translation>Где вычисляются вершины моделей.</translation>
    </message>
    <message>
        <source>Present &amp;Interval:</source>
        <translation>&amp;Интервал показа:</translation>
    </message>
    <message>
        <source>When a finished frame is shown: with the screen&apos;s refresh, or at once.</source>
        <translation>Когда показывается готовый кадр: вместе с обновлением экрана или сразу.</translation>
    </message>
    <message>
        <source>&amp;Windowed</source>
        <translation>В &amp;окне</translation>
    </message>
    <message>
        <source>&amp;Fullscreen</source>
        <translation>&amp;Полный экран</translation>
    </message>
    <message>
        <source>Shows the settings for the game in the launcher&apos;s window.</source>
        <translation>Показывает настройки для игры в окне лаунчера.</translation>
    </message>
    <message>
        <source>Shows the settings for full screen, with its screen mode below.</source>
        <translation>Показывает настройки полноэкранного режима, ниже — режим экрана.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Keeps these settings and starts a new game with them.</source>
        <translation>Сохраняет эти настройки и начинает с ними новую игру.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Closes the dialog and changes nothing.</source>
        <translation>Закрывает окно, ничего не меняя.</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(не используется)</translation>
    </message>
</context>
<context>
    <name>FormatName</name>
    <message>
        <source>Unknown</source>
        <extracomment>A pixel format in the display settings&apos; lists that has no name</extracomment>
        <translation>Неизвестный</translation>
    </message>
    <message>
        <source>%1 Bit</source>
        <extracomment>A pixel format&apos;s size in a list, as in &quot;32 Bit (X8 R8 G8 B8)&quot;; %1 is the number of bits</extracomment>
        <translation>%1-битный</translation>
    </message>
    <message>
        <source>Unknown format</source>
        <translation>Неизвестный формат</translation>
    </message>
</context>
<context>
    <name>GameFrame</name>
    <message>
        <source>%1

This program will now exit.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Программа будет закрыта.</translation>
    </message>
    <message>
        <source>%1

Switching to the reference rasterizer,
a software device that implements the entire
Direct3D feature set, but runs very slowly.</source>
        <extracomment>Follows an error message in a box; %1 is that message</extracomment>
        <translation>%1

Переключение на эталонный растеризатор —
программное устройство, которое поддерживает
все возможности Direct3D, но работает очень медленно.</translation>
    </message>
    <message>
        <source>Could not load required media.</source>
        <translation>Не удалось загрузить необходимые ресурсы.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message>
        <source>Could not initialize Direct3D. You may
want to check that the latest version of
DirectX is correctly installed on your
system.</source>
        <translation>Не удалось инициализировать Direct3D.
Проверьте, правильно ли установлена
последняя версия DirectX.</translation>
    </message>
    <message>
        <source>Could not find any compatible Direct3D
devices.</source>
        <translation>Не найдено совместимых устройств
Direct3D.</translation>
    </message>
    <message>
        <source>This program cannot run in a desktop
window with the current display settings.
Please change your desktop settings to a
16- or 32-bit display mode and re-run this
program.</source>
        <translation>Программа не может работать в окне
при текущих настройках экрана.
Установите для рабочего стола 16- или
32-битный режим и запустите программу снова.</translation>
    </message>
    <message>
        <source>No hardware-accelerated Direct3D devices
were found.</source>
        <translation>Не найдено устройств Direct3D
с аппаратным ускорением.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator.</source>
        <translation>Программе нужны функции, которых нет
в вашем аппаратном ускорителе Direct3D.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window.</source>
        <translation>Ваш аппаратный ускоритель Direct3D
не может выводить изображение в окно.</translation>
    </message>
    <message>
        <source>Your Direct3D hardware accelerator cannot
render into a window with the current
desktop display settings.</source>
        <translation>Ваш аппаратный ускоритель Direct3D
не может выводить изображение в окно
при текущих настройках экрана.</translation>
    </message>
    <message>
        <source>This program requires functionality that is
not available on your Direct3D hardware
accelerator with the current desktop display
settings.</source>
        <translation>Программе нужны функции, которых нет
в вашем аппаратном ускорителе Direct3D
при текущих настройках экрана.</translation>
    </message>
    <message>
        <source>A D3D object has a non-zero reference
count.</source>
        <translation>У объекта D3D ненулевой счётчик
ссылок.</translation>
    </message>
    <message>
        <source>Could not reset the Direct3D device.</source>
        <translation>Не удалось сбросить устройство Direct3D.</translation>
    </message>
    <message>
        <source>Warning: Nothing will be rendered.</source>
        <translation>Внимание: ничего не будет отрисовано.</translation>
    </message>
    <message>
        <source>Not enough video memory.</source>
        <translation>Недостаточно видеопамяти.</translation>
    </message>
    <message>
        <source>A serious problem occurred inside the display driver.</source>
        <translation>В драйвере видеокарты произошла серьёзная ошибка.</translation>
    </message>
    <message>
        <source>Generic application error. Enable
debug output for detailed information.</source>
        <translation>Общая ошибка приложения. Включите
отладочный вывод, чтобы узнать подробности.</translation>
    </message>
    <message>
        <source>D3D9 Application</source>
        <extracomment>The caption of the display&apos;s message boxes</extracomment>
        <translation>Приложение D3D9</translation>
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
        <translation>ПОВТОР %1x</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <extracomment>Under the banners when a saved game shown again ends elsewhere than it did (the game changed since); about 36 characters at most.</extracomment>
        <translation>ПОВТОР УЖЕ НЕ СОВПАДАЕТ С ИГРОЙ</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <extracomment>Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is the demo&apos;s time (&quot;3:05.2&quot;).</extracomment>
        <translation>ДЕМО %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <extracomment>Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win (&quot;3:12.4&quot;).</extracomment>
        <translation>НОВЫЙ РЕКОРД %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <extracomment>Under the banners and the clock, about 20 characters at most: %1 is the fastest win (&quot;3:05.2&quot;).</extracomment>
        <translation>РЕКОРД %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>НОВЫЙ РЕКОРД САМОЦВЕТОВ: %1</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <extracomment>Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.</extracomment>
        <translation>РЕКОРД САМОЦВЕТОВ: %1</translation>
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
        <translation>Минус</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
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
        <translation>Левая скобка</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Правая скобка</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Левый Ctrl</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Apostrophe</source>
        <translation>Апостроф</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Тильда</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Левый Shift</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Обратный слеш</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Слеш</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Правый Shift</translation>
    </message>
    <message>
        <source>Keypad Multiply</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Левый Alt</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Знак меньше</translation>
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
        <translation>Иена</translation>
    </message>
    <message>
        <source>Keypad Equals</source>
        <translation>Num =</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Пред. трек</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>След. трек</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Num Enter</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Правый Ctrl</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Play Pause</source>
        <translation>Воспр./пауза</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Дом. страница</translation>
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
        <translation>Правый Alt</translation>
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
        <translation>Стрелка вверх</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Стрелка влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Стрелка вправо</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Стрелка вниз</translation>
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
        <translation>Левый Super</translation>
    </message>
    <message>
        <source>Right Super</source>
        <translation>Правый Super</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Wake</source>
        <translation>Пробуждение</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>D-pad Up</source>
        <translation>D-pad вверх</translation>
    </message>
    <message>
        <source>D-pad Down</source>
        <translation>D-pad вниз</translation>
    </message>
    <message>
        <source>D-pad Left</source>
        <translation>D-pad влево</translation>
    </message>
    <message>
        <source>D-pad Right</source>
        <translation>D-pad вправо</translation>
    </message>
    <message>
        <source>Left Stick Up</source>
        <translation>Левый стик вверх</translation>
    </message>
    <message>
        <source>Left Stick Down</source>
        <translation>Левый стик вниз</translation>
    </message>
    <message>
        <source>Left Stick Left</source>
        <translation>Левый стик влево</translation>
    </message>
    <message>
        <source>Left Stick Right</source>
        <translation>Левый стик вправо</translation>
    </message>
    <message>
        <source>Right Stick Up</source>
        <translation>Правый стик вверх</translation>
    </message>
    <message>
        <source>Right Stick Down</source>
        <translation>Правый стик вниз</translation>
    </message>
    <message>
        <source>Right Stick Left</source>
        <translation>Правый стик влево</translation>
    </message>
    <message>
        <source>Right Stick Right</source>
        <translation>Правый стик вправо</translation>
    </message>
    <message>
        <source>Left Shoulder</source>
        <translation>Левый бампер</translation>
    </message>
    <message>
        <source>Right Shoulder</source>
        <translation>Правый бампер</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>Левый триггер</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>Правый триггер</translation>
    </message>
    <message>
        <source>South Button</source>
        <translation>Южная кнопка</translation>
    </message>
    <message>
        <source>East Button</source>
        <translation>Восточная кнопка</translation>
    </message>
    <message>
        <source>West Button</source>
        <translation>Западная кнопка</translation>
    </message>
    <message>
        <source>North Button</source>
        <translation>Северная кнопка</translation>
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
        <translation>Клик лев. стика</translation>
    </message>
    <message>
        <source>Right Stick Press</source>
        <translation>Клик прав. стика</translation>
    </message>
</context>
<context>
    <name>OptionsFile</name>
    <message>
        <source>the options file %1 was written by a newer version of the game; the defaults are used and the file is left as it is</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>файл настроек %1 записан более новой версией игры; используются настройки по умолчанию, файл остаётся без изменений</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; the defaults are used and the file is left as it is</source>
        <translation>не удаётся прочитать файл настроек %1; используются настройки по умолчанию, файл остаётся без изменений</translation>
    </message>
    <message>
        <source>the options file %1 was written by a newer version of the game; it is kept as %2 and the defaults are used</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path, %2 the name it is kept as</extracomment>
        <translation>файл настроек %1 записан более новой версией игры; он сохранён как %2, используются настройки по умолчанию</translation>
    </message>
    <message>
        <source>the options file %1 cannot be read; it is kept as %2 and the defaults are used</source>
        <translation>не удаётся прочитать файл настроек %1; он сохранён как %2, используются настройки по умолчанию</translation>
    </message>
</context>
<context>
    <name>PlayerDataStore</name>
    <message>
        <source>cannot save records and replays in %1; the game goes on without them</source>
        <extracomment>%1 is the folder of the player&apos;s records and replays.</extracomment>
        <translation>не удаётся сохранить рекорды и повторы в %1; игра продолжается без них</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of the game; it is left as it is and no records are saved over it</source>
        <extracomment>%1 is the file of the player&apos;s records.</extracomment>
        <translation>файл %1 записан более новой версией игры; он остаётся без изменений, и рекорды поверх него не сохраняются</translation>
    </message>
    <message>
        <source>cannot read %1; it is left as it is and nothing is saved over it</source>
        <extracomment>%1 is a file of the player&apos;s records or replays.</extracomment>
        <translation>не удаётся прочитать %1; файл остаётся без изменений, и поверх него ничего не сохраняется</translation>
    </message>
    <message>
        <source>cannot read %1; it is kept as %2 and a new one is started</source>
        <extracomment>%1 is a file of the player&apos;s records or replays, %2 the name it is kept under.</extracomment>
        <translation>не удаётся прочитать %1; файл сохранён как %2, создаётся новый</translation>
    </message>
</context>
<context>
    <name>PlayerSession</name>
    <message>
        <source>this replay no longer matches the game: it was saved with %1 jewels and %2 s left, and ends with %3 jewels and %4 s left</source>
        <extracomment>One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game&apos;s clock (&quot;12.50&quot;).</extracomment>
        <translation>этот повтор больше не соответствует игре: при сохранении счёт был %1 и оставалось %2 с, а в конце счёт %3 и остаётся %4 с</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>the options could not be written to %1</source>
        <extracomment>A line on the terminal; %1 is the options file&apos;s path</extracomment>
        <translation>не удалось записать настройки в %1</translation>
    </message>
</context>
<context>
    <name>ReplayProblem</name>
    <message>
        <source>the replay is fine</source>
        <translation>повтор в порядке</translation>
    </message>
    <message>
        <source>the replay file cannot be read</source>
        <translation>файл повтора не читается</translation>
    </message>
    <message>
        <source>the file is not a Tamrix replay</source>
        <translation>файл не является повтором Tamrix</translation>
    </message>
    <message>
        <source>the replay was saved by a newer version of Tamrix</source>
        <translation>повтор сохранён более новой версией Tamrix</translation>
    </message>
    <message>
        <source>the replay file is damaged</source>
        <translation>файл повтора повреждён</translation>
    </message>
    <message>
        <source>the replay was played on other game data</source>
        <translation>повтор сыгран на других данных игры</translation>
    </message>
    <message>
        <source>the replay cannot be used</source>
        <translation>повтор нельзя использовать</translation>
    </message>
</context>
<context>
    <name>SettingsRecord</name>
    <message>
        <source>settings cannot be saved: %1 is a folder</source>
        <extracomment>A line on the terminal; %1 is the settings file&apos;s path</extracomment>
        <translation>не удаётся сохранить параметры экрана: %1 — это папка</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read and are left as they are; the defaults are used and not saved</source>
        <translation>не удаётся прочитать параметры экрана из %1, они остаются без изменений; используются параметры по умолчанию, и они не сохраняются</translation>
    </message>
    <message>
        <source>settings in %1 cannot be read; kept as %2, the defaults are used</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the path it is kept as</extracomment>
        <translation>не удаётся прочитать параметры экрана из %1; они сохранены как %2, используются параметры по умолчанию</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <extracomment>Under the title of the splash while the game starts (about 20 characters).</extracomment>
        <translation>Загрузка...</translation>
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
        <translation>Не удаётся показать %1: %2.</translation>
    </message>
</context>
<context>
    <name>tamrix::AboutBox</name>
    <message>
        <source>About Tamrix</source>
        <translation>Об игре Tamrix</translation>
    </message>
    <message>
        <source>Tamrix version %1. Enter, Esc, a click or a game controller&apos;s south or east button closes it.</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Tamrix, версия %1. Окно закрывается клавишей Enter или Esc, щелчком или южной либо восточной кнопкой геймпада.</translation>
    </message>
    <message>
        <source>A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button jumps, Back restarts and Start begins a new game.</source>
        <translation>Шар на парящем острове среди самоцветов. Соберите 150 из 200 самоцветов за 480 секунд. Стрелки или цифровая клавиатура катят шар, A и D или 7 и 9 на цифровой клавиатуре поворачивают его, пробел — прыжок, R — перезапуск, F — игра на весь экран. На геймпаде левый стик или крестовина катят шар, правый стик или бамперы поворачивают его, южная кнопка — прыжок, Back — перезапуск, а Start начинает новую игру.</translation>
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
    <message>
        <source>Clear &amp;Key</source>
        <translation>&amp;Стереть</translation>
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
    <name>tamrix::LauncherDialog</name>
    <message>
        <source>Can&apos;t init DirectInput!</source>
        <extracomment>A message box&apos;s text when the keyboard cannot be read</extracomment>
        <translation>Не удалось инициализировать DirectInput!</translation>
    </message>
    <message>
        <source>error</source>
        <extracomment>The caption of the message box that says the keyboard cannot be read</extracomment>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>The game with its buttons above it. Alt+F, Alt+I, Alt+O and Alt+B press the buttons; on a game controller, hold Start for a second to reach them.</source>
        <extracomment>Read by screen readers; Alt+F, Alt+I, Alt+O and Alt+B follow the buttons&apos; mnemonics</extracomment>
        <translation>Игра и кнопки над ней. Alt+Э, Alt+У, Alt+О и Alt+B нажимают кнопки; на геймпаде удерживайте Start секунду, чтобы перейти к ним.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <extracomment>Launcher button caption: under 69 dialog units wide, two short lines at most</extracomment>
        <translation>Полный &amp;экран</translation>
    </message>
    <message>
        <source>D&amp;irect 3D
Device</source>
        <extracomment>Launcher button caption: under 64 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Устройство
Direct 3D</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Launcher button caption: under 60 dialog units wide, two short lines at most</extracomment>
        <translation>&amp;Опции</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Plays the game on the whole screen. Esc comes back.</source>
        <translation>Игра на весь экран. Esc — возврат в окно.</translation>
    </message>
    <message>
        <source>Direct 3D Device</source>
        <translation>Устройство Direct 3D</translation>
    </message>
    <message>
        <source>Chooses the display adapter, the full-screen mode and the device options.</source>
        <translation>Выбор видеоадаптера, полноэкранного режима и параметров устройства.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Sets the volumes, the keys, the game speed and how the game is drawn.</source>
        <translation>Громкость, клавиши, скорость игры и то, как она рисуется.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The About button&apos;s name as a screen reader reads it; the button shows only an icon
----------
The About button&apos;s tooltip</extracomment>
        <translation>Об игре</translation>
    </message>
    <message>
        <source>Opens the About box.</source>
        <translation>Открывает окно «Об игре».</translation>
    </message>
    <message>
        <source>The game&apos;s logo.</source>
        <translation>Логотип игры.</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>The game&apos;s view as a screen reader names it</extracomment>
        <translation>Игра</translation>
    </message>
    <message>
        <source>The ball game. Arrow keys or keypad 8, 2, 4 and 6 push the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen.</source>
        <translation>Игра с шаром. Стрелки или 8, 2, 4 и 6 на цифровой клавиатуре толкают шар, A и D или 7 и 9 на цифровой клавиатуре поворачивают его, пробел — прыжок, R — перезапуск, F — игра на весь экран.</translation>
    </message>
    <message>
        <source>Start Playing - Full screen mode</source>
        <translation>Начать игру — полноэкранный режим</translation>
    </message>
    <message>
        <source>Select D3D Device and options</source>
        <translation>Выбор устройства D3D и параметров</translation>
    </message>
    <message>
        <source>Options: sound, controls, game speed and display</source>
        <translation>Опции: звук, управление, скорость игры и графика</translation>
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
    <message>
        <source>&amp;Master volume:</source>
        <translation>&amp;Общая громкость:</translation>
    </message>
    <message>
        <source>Volume of every sound of the game</source>
        <translation>Громкость всех звуков игры</translation>
    </message>
    <message>
        <source>M&amp;usic volume:</source>
        <translation>Громкость &amp;музыки:</translation>
    </message>
    <message>
        <source>Volume of the background music</source>
        <translation>Громкость фоновой музыки</translation>
    </message>
    <message>
        <source>&amp;Effects volume:</source>
        <translation>Громкость &amp;эффектов:</translation>
    </message>
    <message>
        <source>Volume of the game&apos;s sounds: pick-ups, the ball, the heartbeat and the endings</source>
        <translation>Громкость игровых звуков: сбора самоцветов, шара, сердцебиения и концовок</translation>
    </message>
</context>
</TS>
