<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileSection_BasicInfo</name>
    <message>
        <source>Crane info</source>
        <translation>Сведения о кране</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Crane serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of mounting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup date</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileSection_BasicInfo2</name>
    <message>
        <source>Crane info</source>
        <translation>Сведения о кране</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Crane comment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Crane serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of mounting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup date</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileSection_BasicInfo3</name>
    <message>
        <source>Crane info</source>
        <translation>Сведения о кране</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Crane serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of mounting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileSection_Blocks</name>
    <message>
        <source>Overload cycles</source>
        <translation>Циклы перегрузки</translation>
    </message>
    <message>
        <source>Summary overload cycles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cycle count</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>Load %</source>
        <translation>Нагрузка, %</translation>
    </message>
</context>
<context>
    <name>FileSection_CraneOptime</name>
    <message>
        <source>Crane oper. times</source>
        <translation>Наработка крана</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Total lifted weights normalized</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Characteristic number</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileSection_Cycles13</name>
    <message>
        <source>Load cycles</source>
        <translation>Циклы нагружения</translation>
    </message>
    <message>
        <source>Cycle count</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>Load %</source>
        <translation>Нагрузка, %</translation>
    </message>
</context>
<context>
    <name>FileSection_MaxVal</name>
    <message>
        <source>Crane maximum params</source>
        <translation>Максимальные параметры крана</translation>
    </message>
    <message>
        <source>Max load weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max boom length</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileSection_Statch</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Param</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileSection_Statch_11_09</name>
    <message>
        <source>m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FileSection_Statch_11_10</name>
    <message>
        <source>m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>А</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A/s</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished" />
    </message>
</context>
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
    <name>QObject</name>
    <message>
        <source>%1 ON</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 IGN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 ON; %1 Bypass ON</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 OFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Bypass ON</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Bypass OFF; %1 OFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Bypass OFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 Bypass OFF; %1 IGN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A conversion is still running</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error opening input file %1</source>
        <translation>Ошибка открытия входного файла %1</translation>
    </message>
    <message>
        <source>Error preparing output file %1</source>
        <translation>Ошибка подготовки выходного файла %1</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Crane serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>System serial number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date of mounting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Setup date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Field descriptions</source>
        <translation>Описания полей</translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Possible values</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bit/Description</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>System model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Format version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Events table</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Quelvar4</name>
    <message>
        <source>Not started</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QuelvarThread</name>
    <message>
        <source>format not found</source>
        <translation>формат не найден</translation>
    </message>
    <message>
        <source>Unsupported format %1-%2</source>
        <translation>Неподдерживаемый формат %1-%2</translation>
    </message>
    <message>
        <source>Error writing the log database</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Output archive creation fault</source>
        <translation>Ошибка создания выходного архива</translation>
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
<context>
    <name>Tpchr01_01</name>
    <message>
        <source>0 = Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 = On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0 = Not set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 = Set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom angle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom length</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slewing angle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Force</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reeving</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Equipment key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kontur key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tip Height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max. load</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hoist up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hoist down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom extension</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom retraction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom lifting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom lowering</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restrictions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor fault</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maximum radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Minimum radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power line proximity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restricted zone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hook up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hook down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not used</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operator intervent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fast leb</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tpchr20_02</name>
    <message>
        <source>0 = Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 = On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom angle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom length</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slewing angle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston hydraulic pressure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>atm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rod hydraulic pressure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reeving</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kontur key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jib number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Counterweight q</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tip Height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max. load</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kren X</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kren Y</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Engine rpm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rpm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temp hydro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hoist up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hoist down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom extension</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom retraction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom lifting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom lowering</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fast leb</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor fault</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maximum radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Minimum radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power line proximity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restricted zone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hook up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hook down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Telescope moment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0 = Not set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 = Set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operator intervent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tpchr20_03</name>
    <message>
        <source>Crane mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Prepare</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Craddle mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Undefined mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0 = Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 = On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Date</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record Time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom angle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom length</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Slewing angle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Piston hydraulic pressure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>atm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rod hydraulic pressure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reeving</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kontur key</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Jib number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Work mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Counterweight q</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>t</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load weight</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tip Height</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max. load</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kren X</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kren Y</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Engine rpm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>rpm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Temp hydro</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load weight craddle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Radius craddle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Max. load craddle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Load craddle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Force craddle</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Counterweight state</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0 = Unset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 = Set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatic weighing</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch checked</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hoist up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hoist down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom extension</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom retraction</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom lifting</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Boom lowering</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Fast leb</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blocks</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Sensor fault</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Maximum radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Minimum radius</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Ceiling</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power line proximity</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Restricted zone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hook up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hook down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Telescope moment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Craddle moment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0 = Not set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Operator intervent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Outputs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>out2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Out contour</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tpchr20_04</name>
    <message>
        <source>Ambient temp</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tpchr20_05</name>
    <message>
        <source>OPU temp</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>deg</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wind speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Tpchr99_0</name>
    <message>
        <source>empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>prepare</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>install</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>uninstall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>calibrate</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>measure</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>undef</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>