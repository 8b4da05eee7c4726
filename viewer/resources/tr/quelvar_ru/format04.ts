<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Tpchr04_01</name>
    <message>
        <source>0 = Off</source>
        <translation>0 = Выкл</translation>
    </message>
    <message>
        <source>1 = On</source>
        <translation>1 = Вкл</translation>
    </message>
    <message>
        <source>Record Date</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
    <message>
        <source>Boom angle</source>
        <translation>Угол стрелы</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Boom length</source>
        <translation>Длина стрелы</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Mpa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <source>Piston hydraulic pressure</source>
        <translation>Давление в поршневой полости</translation>
    </message>
    <message>
        <source>Rod hydraulic pressure</source>
        <translation>Давление в штоковой полости</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>Кратность</translation>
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
        <source>t</source>
        <translation>т</translation>
    </message>
    <message>
        <source>Load weight</source>
        <translation>Масса груза</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Вылет</translation>
    </message>
    <message>
        <source>Tip Height</source>
        <translation>Высота оголовка</translation>
    </message>
    <message>
        <source>Max. load</source>
        <translation>Макс. груз</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Hoist up</source>
        <translation>Подъём груза</translation>
    </message>
    <message>
        <source>Hoist down</source>
        <translation>Опускание груза</translation>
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
        <source>Boom lifting</source>
        <translation>Подъём стрелы</translation>
    </message>
    <message>
        <source>Boom lowering</source>
        <translation>Опускание стрелы</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
    </message>
    <message>
        <source>Restricted zone</source>
        <translation>Запретная зона</translation>
    </message>
    <message>
        <source>Hook up</source>
        <translation>Крюк вверх</translation>
    </message>
    <message>
        <source>Hook down</source>
        <translation>Крюк вниз</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Fast leb</source>
        <translation>Быстрая лебёдка</translation>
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
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>out2</source>
        <translation>вых2</translation>
    </message>
    <message>
        <source>out1</source>
        <translation>вых1</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
</context>
<context>
    <name>Tpchr04_03</name>
    <message>
        <source>Mpa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <source>Hook moor pressure</source>
        <translation>Давление в гидросистеме крепления крюка</translation>
    </message>
</context>
<context>
    <name>Tpchr04_04</name>
    <message>
        <source>0 = Off</source>
        <translation>0 = Выкл</translation>
    </message>
    <message>
        <source>1 = On</source>
        <translation>1 = Вкл</translation>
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
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
    </message>
    <message>
        <source>Restricted zone</source>
        <translation>Запретная зона</translation>
    </message>
    <message>
        <source>Hook up</source>
        <translation>Крюк вверх</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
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
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>out8</source>
        <translation>вых8</translation>
    </message>
    <message>
        <source>out7</source>
        <translation>вых7</translation>
    </message>
    <message>
        <source>out6</source>
        <translation>вых6</translation>
    </message>
    <message>
        <source>out5</source>
        <translation>вых5</translation>
    </message>
    <message>
        <source>out4</source>
        <translation>вых4</translation>
    </message>
    <message>
        <source>out3</source>
        <translation>вых3</translation>
    </message>
    <message>
        <source>out2</source>
        <translation>вых2</translation>
    </message>
    <message>
        <source>out1</source>
        <translation>вых1</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
</context>
</TS>
