<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BuildSection_CyclesOptime_19_1</name>
    <message>
        <source>Crane oper. times</source>
        <translation>Наработка крана</translation>
    </message>
</context>
<context>
    <name>FileSection_Cycles_19_1</name>
    <message>
        <source>Cycles count</source>
        <translation>Число циклов</translation>
    </message>
</context>
<context>
    <name>FileSection_NumBlocks_19_1</name>
    <message>
        <source>Blocks count</source>
        <translation>Число блокировок</translation>
    </message>
    <message>
        <source>Button stop pushed</source>
        <translation>Нажата кнопка «Стоп»</translation>
    </message>
    <message>
        <source>Dats fault</source>
        <translation>Неисправность датчиков</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Subsidence of outriggers</source>
        <translation>Проседание опор</translation>
    </message>
    <message>
        <source>Dangerous heeling</source>
        <translation>Опасный крен</translation>
    </message>
    <message>
        <source>Cabin area</source>
        <translation>Зона кабины</translation>
    </message>
    <message>
        <source>Minimum distance to border</source>
        <translation>Минимальное расстояние до границы</translation>
    </message>
    <message>
        <source>Maximun wind speed</source>
        <translation>Превышение скорости ветра</translation>
    </message>
    <message>
        <source>TQ2.8-4-26-01 program fault</source>
        <translation>Программная ошибка TQ2.8-4-26-01</translation>
    </message>
    <message>
        <source>TQ2.8-4-26-01 hardware fault</source>
        <translation>Аппаратная неисправность TQ2.8-4-26-01</translation>
    </message>
    <message>
        <source>TQ2.8-4-26-02 program fault</source>
        <translation>Программная ошибка TQ2.8-4-26-02</translation>
    </message>
    <message>
        <source>TQ2.8-4-26-02 hardware fault</source>
        <translation>Аппаратная неисправность TQ2.8-4-26-02</translation>
    </message>
</context>
<context>
    <name>Tpchr19_01</name>
    <message>
        <source>Record Date</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>Boom angle</source>
        <translation>Угол стрелы</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
    <message>
        <source>Kren X</source>
        <translation>Крен X</translation>
    </message>
    <message>
        <source>Kren Y</source>
        <translation>Крен Y</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Boom length</source>
        <translation>Длина стрелы</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Boom radius</source>
        <translation>Вылет стрелы</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузка</translation>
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
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Operator presence pedal</source>
        <translation>Педаль присутствия оператора</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Разрешения</translation>
    </message>
    <message>
        <source>0 = Forbidden</source>
        <translation>0 = Запрещено</translation>
    </message>
    <message>
        <source>1 = Permitted</source>
        <translation>1 = Разрешено</translation>
    </message>
    <message>
        <source>Boom retraction</source>
        <translation>Втягивание стрелы</translation>
    </message>
    <message>
        <source>Boom extension</source>
        <translation>Выдвижение стрелы</translation>
    </message>
    <message>
        <source>Boom down</source>
        <translation>Стрела вниз</translation>
    </message>
    <message>
        <source>Boom up</source>
        <translation>Стрела вверх</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Right alignment</source>
        <translation>Выравнивание вправо</translation>
    </message>
    <message>
        <source>Left alignment</source>
        <translation>Выравнивание влево</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>0 = Unset</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>Boom overload</source>
        <translation>Перегрузка стрелы</translation>
    </message>
    <message>
        <source>Work without load on top</source>
        <translation>Работа без груза на оголовке</translation>
    </message>
    <message>
        <source>Install right supports</source>
        <translation>Установка правых опор</translation>
    </message>
    <message>
        <source>Install left supports</source>
        <translation>Установка левых опор</translation>
    </message>
    <message>
        <source>Left heeling</source>
        <translation>Крен влево</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>0 = Off</source>
        <translation>0 = Выкл</translation>
    </message>
    <message>
        <source>1 = On</source>
        <translation>1 = Вкл</translation>
    </message>
    <message>
        <source>Unloading valve</source>
        <translation>Разгрузочный клапан</translation>
    </message>
    <message>
        <source>Moves block</source>
        <translation>Блокировка движений</translation>
    </message>
    <message>
        <source>Manual alignment</source>
        <translation>Ручное выравнивание</translation>
    </message>
    <message>
        <source>Leveling angle [10°..30°]</source>
        <translation>Угол выравнивания [10°..30°]</translation>
    </message>
</context>
</TS>
