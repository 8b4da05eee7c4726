<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>0 = Off</source>
        <translation>0 = Выкл.</translation>
    </message>
    <message>
        <source>1 = On</source>
        <translation>1 = Вкл.</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>Кратность полиспаста</translation>
    </message>
    <message>
        <source>Equipment key</source>
        <translation>Код оборудования</translation>
    </message>
    <message>
        <source>Kontur key</source>
        <translation>Код контура</translation>
    </message>
    <message>
        <source>Load weight</source>
        <translation>Вес груза</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Движения</translation>
    </message>
    <message>
        <source>Boom extension</source>
        <translation>Выдвижение стрелы</translation>
    </message>
    <message>
        <source>Boom retraction</source>
        <translation>Втягивание стрелы</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Restricted zone</source>
        <translation>Запрещённая зона</translation>
    </message>
    <message>
        <source>Hook up</source>
        <translation>Крюк вверху</translation>
    </message>
    <message>
        <source>Hook down</source>
        <translation>Крюк внизу</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Признаки</translation>
    </message>
    <message>
        <source>0 = Not set</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Hook moor pressure</source>
        <translation>Давление зачаливания крюка</translation>
    </message>
</context>
</TS>
