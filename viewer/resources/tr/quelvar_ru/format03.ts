<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Tpchr03_02</name>
    <message>
        <source>Rotator</source>
        <translation>Ротатор</translation>
    </message>
    <message>
        <source>Boer</source>
        <translation>Бур</translation>
    </message>
    <message>
        <source>Boom</source>
        <translation>Стрела</translation>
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
        <source>Drilling Height</source>
        <translation>Высота бурения</translation>
    </message>
    <message>
        <source>Tightening torque</source>
        <translation>Момент затяжки</translation>
    </message>
    <message>
        <source>Nm</source>
        <translation>Н·м</translation>
    </message>
    <message>
        <source>Hydromotor input press</source>
        <translation>Давление на входе гидромотора</translation>
    </message>
    <message>
        <source>Hydromotor output press</source>
        <translation>Давление на выходе гидромотора</translation>
    </message>
    <message>
        <source>Ambient temp</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>Work equip</source>
        <translation>Рабочее оборудование</translation>
    </message>
    <message>
        <source>Outriggers</source>
        <translation>Выносные опоры</translation>
    </message>
    <message>
        <source>0 = Inactive</source>
        <translation>0 = Неактивно</translation>
    </message>
    <message>
        <source>1 = Active</source>
        <translation>1 = Активно</translation>
    </message>
    <message>
        <source>Outrigger A full</source>
        <translation>Опора A выдвинута полностью</translation>
    </message>
    <message>
        <source>Outrigger A middle</source>
        <translation>Опора A выдвинута наполовину</translation>
    </message>
    <message>
        <source>Outrigger B full</source>
        <translation>Опора B выдвинута полностью</translation>
    </message>
    <message>
        <source>Outrigger B middle</source>
        <translation>Опора B выдвинута наполовину</translation>
    </message>
    <message>
        <source>Outrigger C full</source>
        <translation>Опора C выдвинута полностью</translation>
    </message>
    <message>
        <source>Outrigger D full</source>
        <translation>Опора D выдвинута полностью</translation>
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
        <source>Active block</source>
        <translation>Активная блокировка</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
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
        <source>Hook up</source>
        <translation>Крюк вверх</translation>
    </message>
    <message>
        <source>Hook down</source>
        <translation>Крюк вниз</translation>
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
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Oil filter clogged</source>
        <translation>Засорён масляный фильтр</translation>
    </message>
</context>
</TS>
