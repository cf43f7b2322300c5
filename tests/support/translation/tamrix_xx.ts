<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A language made up for the tests: the win banner in Cyrillic, the game-over one as in English;
     the About picture's texts far longer than English, in Cyrillic and Chinese; the HUD's lines in
     Cyrillic, about as long as English. -->
<TS version="2.1" language="ru_RU">
<context>
    <name>Banner</name>
    <message>
        <source>YOU WIN!</source>
        <translation>ВЫ ПОБЕДИЛИ!</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutPicture</name>
    <message>
        <source>Collect 150 of the 200 jewels in 480 seconds.</source>
        <translation>Соберите сто пятьдесят из двухсот драгоценных камней за четыреста восемьдесят секунд, пока не кончилось время.</translation>
    </message>
    <message>
        <source>Arrows or keypad: roll    A/D or 7/9: turn</source>
        <translation>Стрелки или цифровая клавиатура: катиться    A/D или 7/9: поворачивать</translation>
    </message>
    <message>
        <source>Pad: left stick or d-pad: roll    right stick or L/R: turn</source>
        <translation>手柄：左摇杆或方向键：滚动    右摇杆或 L/R：转向    手柄：左摇杆或方向键：滚动</translation>
    </message>
    <message>
        <source>Version %1 - click to close</source>
        <translation>Версия %1 — щёлкните, чтобы закрыть это окно</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading...</source>
        <translation>Загрузка игры, пожалуйста, подождите немного...</translation>
    </message>
</context>
<context>
    <name>Hud</name>
    <message>
        <source>%1 FPS</source>
        <translation>%1 К/С</translation>
    </message>
    <message>
        <source>REPLAY</source>
        <translation>ПОВТОР</translation>
    </message>
    <message>
        <source>REPLAY %1x</source>
        <translation>ПОВТОР %1x</translation>
    </message>
    <message>
        <source>REPLAY NO LONGER MATCHES THE GAME</source>
        <translation>ПОВТОР НЕ СОВПАДАЕТ С ИГРОЙ</translation>
    </message>
    <message>
        <source>DEMO %1</source>
        <translation>ДЕМО %1</translation>
    </message>
    <message>
        <source>NEW BEST %1</source>
        <translation>НОВЫЙ РЕКОРД %1</translation>
    </message>
    <message>
        <source>BEST %1</source>
        <translation>РЕКОРД %1</translation>
    </message>
    <message>
        <source>NEW BEST %1 JEWELS</source>
        <translation>НОВЫЙ РЕКОРД: %1 КАМНЕЙ</translation>
    </message>
    <message>
        <source>BEST %1 JEWELS</source>
        <translation>РЕКОРД: %1 КАМНЕЙ</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
</context>
</TS>
