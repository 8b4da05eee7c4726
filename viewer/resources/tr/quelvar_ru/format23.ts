<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>0 = Off</source>
        <translation>0 = Выкл</translation>
    </message>
    <message>
        <source>1 = On</source>
        <translation>1 = Вкл</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>Кратность</translation>
    </message>
    <message>
        <source>Index mode</source>
        <translation>Индексный режим</translation>
    </message>
    <message>
        <source>Load weight</source>
        <translation>Масса груза</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Fast boom</source>
        <translation>Быстрая стрела</translation>
    </message>
    <message>
        <source>Falling of main hook</source>
        <translation>Опускание основного крюка</translation>
    </message>
    <message>
        <source>Rising of main hook</source>
        <translation>Подъём основного крюка</translation>
    </message>
    <message>
        <source>Maximum kren</source>
        <translation>Максимальный крен</translation>
    </message>
    <message>
        <source>Hook down</source>
        <translation>Крюк вниз</translation>
    </message>
    <message>
        <source>Hook up</source>
        <translation>Крюк вверх</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>0 = Not set</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
    </message>
</context>
</TS>
