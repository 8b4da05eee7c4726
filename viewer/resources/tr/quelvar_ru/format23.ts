<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Reeving</source>
        <translation>Кратность</translation>
    </message>
    <message>
        <source>Index mode</source>
        <translation>Флаг режима</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Операции</translation>
    </message>
    <message>
        <source>Fast boom</source>
        <translation>Быстрый режим стрелы</translation>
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
</context>
</TS>
