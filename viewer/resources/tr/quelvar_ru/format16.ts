<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Tpchr16_01</name>
    <message>
        <source>Crane mode</source>
        <translation>Режим крана</translation>
    </message>
    <message>
        <source>Prepare</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Craddle mode</source>
        <translation>Режим люльки</translation>
    </message>
    <message>
        <source>Undefined mode</source>
        <translation>Неопределённый режим</translation>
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
        <source>Boom length</source>
        <translation>Длина стрелы</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Piston hydraulic pressure</source>
        <translation>Давление в поршневой полости</translation>
    </message>
    <message>
        <source>Mpa</source>
        <translation>МПа</translation>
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
        <source>Jib index</source>
        <translation>Номер гуська</translation>
    </message>
    <message>
        <source>Kontur key</source>
        <translation>Код контура</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Рабочий режим</translation>
    </message>
    <message>
        <source>Load weight</source>
        <translation>Масса груза</translation>
    </message>
    <message>
        <source>t</source>
        <translation>т</translation>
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
        <source>Load weight craddle</source>
        <translation>Масса груза в люльке</translation>
    </message>
    <message>
        <source>Radius craddle</source>
        <translation>Вылет люльки</translation>
    </message>
    <message>
        <source>Max. load craddle</source>
        <translation>Макс. груз люльки</translation>
    </message>
    <message>
        <source>Load craddle</source>
        <translation>Загрузка люльки</translation>
    </message>
    <message>
        <source>Force craddle</source>
        <translation>Усилие люльки</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>Engine rpm</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>Temp hydro</source>
        <translation>Температура гидросистемы</translation>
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
        <source>Actions</source>
        <translation>Действия</translation>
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
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Telescope moment</source>
        <translation>Момент телескопа</translation>
    </message>
    <message>
        <source>Craddle moment</source>
        <translation>Момент люльки</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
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
        <source>Restricted mode</source>
        <translation>Ограниченный режим</translation>
    </message>
    <message>
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Fast hoist</source>
        <translation>Быстрый подъём</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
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
        <source>Telescope</source>
        <translation>Телескоп</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>Jib</source>
        <translation>Гусёк</translation>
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
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Fast hoist in</source>
        <translation>Быстрый подъём вкл.</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Охладитель</translation>
    </message>
    <message>
        <source>Outriggers</source>
        <translation>Выносные опоры</translation>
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
        <source>Boom up</source>
        <translation>Стрела вверх</translation>
    </message>
    <message>
        <source>Boom down</source>
        <translation>Стрела вниз</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Поворот влево</translation>
    </message>
</context>
<context>
    <name>Tpchr16_02</name>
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
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Fast hoist in</source>
        <translation>Быстрый подъём вкл.</translation>
    </message>
    <message>
        <source>Craddle OLMEK</source>
        <translation>Люлька ОЛМЕК</translation>
    </message>
</context>
<context>
    <name>Tpchr16_03</name>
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
        <source>Boom angle</source>
        <translation>Угол стрелы</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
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
        <source>Section 2 length</source>
        <translation>Длина 2-й секции</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Piston 1 hydraulic pressure</source>
        <translation>Давление в поршневой полости 1</translation>
    </message>
    <message>
        <source>Mpa</source>
        <translation>МПа</translation>
    </message>
    <message>
        <source>Piston 2 hydraulic pressure</source>
        <translation>Давление в поршневой полости 2</translation>
    </message>
    <message>
        <source>Rod hydraulic pressure</source>
        <translation>Давление в штоковой полости</translation>
    </message>
    <message>
        <source>Input hydraulic pressure</source>
        <translation>Давление на входе</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>Кратность</translation>
    </message>
    <message>
        <source>Jib index</source>
        <translation>Номер гуська</translation>
    </message>
    <message>
        <source>Load weight</source>
        <translation>Масса груза</translation>
    </message>
    <message>
        <source>t</source>
        <translation>т</translation>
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
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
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
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Telescope moment</source>
        <translation>Момент телескопа</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Hook up</source>
        <translation>Крюк вверх</translation>
    </message>
    <message>
        <source>Main hook down</source>
        <translation>Основной крюк вниз</translation>
    </message>
    <message>
        <source>Aux hook down</source>
        <translation>Вспомогательный крюк вниз</translation>
    </message>
    <message>
        <source>Restricted mode</source>
        <translation>Ограниченный режим</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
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
        <source>Telescope</source>
        <translation>Телескоп</translation>
    </message>
    <message>
        <source>Jib</source>
        <translation>Гусёк</translation>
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
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Encoder states</source>
        <translation>Состояние энкодеров</translation>
    </message>
    <message>
        <source>0 = Uncalibrated</source>
        <translation>0 = Не откалиброван</translation>
    </message>
    <message>
        <source>1 = Calibrated</source>
        <translation>1 = Откалиброван</translation>
    </message>
    <message>
        <source>Main hook</source>
        <translation>Основной крюк</translation>
    </message>
    <message>
        <source>Aux hook</source>
        <translation>Вспомогательный крюк</translation>
    </message>
    <message>
        <source>2nd section length</source>
        <translation>Длина 2-й секции</translation>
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
        <source>Hook down</source>
        <translation>Крюк вниз</translation>
    </message>
    <message>
        <source>Boom up</source>
        <translation>Стрела вверх</translation>
    </message>
    <message>
        <source>Boom down</source>
        <translation>Стрела вниз</translation>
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
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>0 = Unset</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Вход 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Вход 2</translation>
    </message>
</context>
<context>
    <name>Tpchr16_04</name>
    <message>
        <source>Ambient temp</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
</context>
</TS>
