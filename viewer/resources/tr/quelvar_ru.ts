<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ListModel</name>
    <message>
        <source>ParamName</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>ParamValue</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>ListModelBuild</name>
    <message>
        <source>ParamName</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>ParamValue</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>General desctiptions:</source>
        <translation>Общие описания:</translation>
    </message>
    <message>
        <source>Bit descriptions:</source>
        <translation>Описания битов:</translation>
    </message>
    <message>
        <source>min: %1	max:%2	warn: %3</source>
        <translation>мин: %1	макс: %2	предупр.: %3</translation>
    </message>
</context>
</TS>