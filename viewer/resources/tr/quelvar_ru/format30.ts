<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Tpchr30_01</name>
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
        <source>Kren X</source>
        <translation>Крен X</translation>
    </message>
    <message>
        <source>Kren Y</source>
        <translation>Крен Y</translation>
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
        <source>Hydro-motor limit</source>
        <translation>Ограничение гидромотора</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Rotate speed limit</source>
        <translation>Ограничение скорости поворота</translation>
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
        <source>Main hook up</source>
        <translation>Основной крюк вверх</translation>
    </message>
    <message>
        <source>Main hook down</source>
        <translation>Основной крюк вниз</translation>
    </message>
    <message>
        <source>Aux hook up</source>
        <translation>Вспомогательный крюк вверх</translation>
    </message>
    <message>
        <source>Aux hook down</source>
        <translation>Вспомогательный крюк вниз</translation>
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
        <source>Counterweight up</source>
        <translation>Подъём противовеса</translation>
    </message>
    <message>
        <source>Counterweight down</source>
        <translation>Опускание противовеса</translation>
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
        <source>Hook down</source>
        <translation>Крюк вниз</translation>
    </message>
    <message>
        <source>Fast hoist</source>
        <translation>Быстрый подъём</translation>
    </message>
    <message>
        <source>Two hoist</source>
        <translation>Две лебёдки</translation>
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
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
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
        <source>Aux lift</source>
        <translation>Вспомогательный подъём</translation>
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
    <message>
        <source>Hydraulic motor</source>
        <translation>Гидромотор</translation>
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
        <source>Platform fix</source>
        <translation>Фиксация платформы</translation>
    </message>
    <message>
        <source>HS filter clogged</source>
        <translation>Засорён фильтр гидросистемы</translation>
    </message>
    <message>
        <source>Counterweight top L</source>
        <translation>Противовес вверху слева</translation>
    </message>
    <message>
        <source>Counterweight top R</source>
        <translation>Противовес вверху справа</translation>
    </message>
    <message>
        <source>Counterweight up emergency</source>
        <translation>Аварийный подъём противовеса</translation>
    </message>
    <message>
        <source>Fast rotate</source>
        <translation>Быстрый поворот</translation>
    </message>
</context>
</TS>
