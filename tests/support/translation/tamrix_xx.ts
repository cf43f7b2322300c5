<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A language made up for the tests: the win banner in Cyrillic, the game-over one as in English. -->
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
</TS>
