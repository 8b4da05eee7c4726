<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileSection_HardEvents_7_07</name>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Jib angle</source>
        <translation>Угол гуська</translation>
    </message>
    <message>
        <source>Jib length</source>
        <translation>Длина гуська</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Усилие</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>Current 1</source>
        <translation>Ток 1</translation>
    </message>
    <message>
        <source>Current 2</source>
        <translation>Ток 2</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Напряжение АКБ</translation>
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
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Boom down</source>
        <translation>Стрела вниз</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Aux hoist down</source>
        <translation>Опускание вспом. лебёдкой</translation>
    </message>
    <message>
        <source>Aus hoist up</source>
        <translation>Подъём вспом. лебёдкой</translation>
    </message>
    <message>
        <source>Right crawl forward</source>
        <translation>Правая гусеница вперёд</translation>
    </message>
    <message>
        <source>Right crawl back</source>
        <translation>Правая гусеница назад</translation>
    </message>
    <message>
        <source>Left crawl forward</source>
        <translation>Левая гусеница вперёд</translation>
    </message>
    <message>
        <source>Left crawl back</source>
        <translation>Левая гусеница назад</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Передвижение</translation>
    </message>
    <message>
        <source>Aux hoist</source>
        <translation>Вспомогательная лебёдка</translation>
    </message>
    <message>
        <source>Tower mode</source>
        <translation>Башенный режим</translation>
    </message>
    <message>
        <source>Install TRAV</source>
        <translation>Установка ТРАВ</translation>
    </message>
    <message>
        <source>Install OLMEK</source>
        <translation>Установка ОЛМЕК</translation>
    </message>
    <message>
        <source>Sensors fault</source>
        <translation>Неисправности датчиков</translation>
    </message>
    <message>
        <source>0 = Working</source>
        <translation>0 = Исправен</translation>
    </message>
    <message>
        <source>1 = Fault</source>
        <translation>1 = Неисправен</translation>
    </message>
    <message>
        <source>Boom angle sensor</source>
        <translation>Датчик угла стрелы</translation>
    </message>
    <message>
        <source>Slew angle sensor</source>
        <translation>Датчик угла поворота</translation>
    </message>
    <message>
        <source>Force sensor</source>
        <translation>Датчик усилия</translation>
    </message>
    <message>
        <source>Power line sensor</source>
        <translation>Датчик ЛЭП</translation>
    </message>
    <message>
        <source>Current sensor</source>
        <translation>Датчик тока</translation>
    </message>
    <message>
        <source>Right joystick</source>
        <translation>Правый джойстик</translation>
    </message>
    <message>
        <source>Left joystick</source>
        <translation>Левый джойстик</translation>
    </message>
    <message>
        <source>Main controller</source>
        <translation>Основной контроллер</translation>
    </message>
    <message>
        <source>Prohibited joystick moves</source>
        <translation>Запрещённые движения джойстиков</translation>
    </message>
    <message>
        <source>0 = Allowed</source>
        <translation>0 = Разрешено</translation>
    </message>
    <message>
        <source>1 = Prohibited</source>
        <translation>1 = Запрещено</translation>
    </message>
    <message>
        <source>Right:right</source>
        <translation>Правый:вправо</translation>
    </message>
    <message>
        <source>Right:down</source>
        <translation>Правый:вниз</translation>
    </message>
    <message>
        <source>Right:left</source>
        <translation>Правый:влево</translation>
    </message>
    <message>
        <source>Right:forward</source>
        <translation>Правый:вперёд</translation>
    </message>
    <message>
        <source>Left:right</source>
        <translation>Левый:вправо</translation>
    </message>
    <message>
        <source>Left:down</source>
        <translation>Левый:вниз</translation>
    </message>
    <message>
        <source>Left:left</source>
        <translation>Левый:влево</translation>
    </message>
    <message>
        <source>Left:forward</source>
        <translation>Левый:вперёд</translation>
    </message>
    <message>
        <source>Drives overoad</source>
        <translation>Перегрузка приводов</translation>
    </message>
    <message>
        <source>0 = Good</source>
        <translation>0 = Норма</translation>
    </message>
    <message>
        <source>1 = Overload</source>
        <translation>1 = Перегрузка</translation>
    </message>
    <message>
        <source>Main hoist</source>
        <translation>Основная лебёдка</translation>
    </message>
    <message>
        <source>Boom</source>
        <translation>Стрела</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Left crawl</source>
        <translation>Левая гусеница</translation>
    </message>
    <message>
        <source>Right crawl</source>
        <translation>Правая гусеница</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Электропитание</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готовность</translation>
    </message>
    <message>
        <source>Phase fail</source>
        <translation>Обрыв фазы</translation>
    </message>
    <message>
        <source>Phases alternation</source>
        <translation>Чередование фаз</translation>
    </message>
    <message>
        <source>Phase skew</source>
        <translation>Перекос фаз</translation>
    </message>
    <message>
        <source>Current assymetry 1</source>
        <translation>Асимметрия тока 1</translation>
    </message>
    <message>
        <source>Current assymetry 2</source>
        <translation>Асимметрия тока 2</translation>
    </message>
    <message>
        <source>Controller error</source>
        <translation>Ошибка контроллера</translation>
    </message>
    <message>
        <source>Common wire switch</source>
        <translation>Переключатель общего провода</translation>
    </message>
    <message>
        <source>Boom fast mode</source>
        <translation>Быстрый режим стрелы</translation>
    </message>
    <message>
        <source>Drives overheat</source>
        <translation>Перегрев приводов</translation>
    </message>
    <message>
        <source>1 = Overheat</source>
        <translation>1 = Перегрев</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основная</translation>
    </message>
    <message>
        <source>Aux</source>
        <translation>Вспом.</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Лебёдка</translation>
    </message>
    <message>
        <source>Gears not ready</source>
        <translation>Редукторы не готовы</translation>
    </message>
    <message>
        <source>Gears fault</source>
        <translation>Неисправность редукторов</translation>
    </message>
    <message>
        <source>Unacceptable ambient temp</source>
        <translation>Недопустимая температура окружающей среды</translation>
    </message>
    <message>
        <source>Cargo equipment: 0 = hook, 1 = grub</source>
        <translation>Грузозахватный орган: 0 = крюк, 1 = грейфер</translation>
    </message>
    <message>
        <source>Cargo equipment</source>
        <translation>Грузозахватный орган</translation>
    </message>
    <message>
        <source>Load less 35%</source>
        <translation>Загрузка менее 35%</translation>
    </message>
    <message>
        <source>Freq more 70Hz &amp; load more 75%</source>
        <translation>Частота более 70 Гц и загрузка более 75%</translation>
    </message>
    <message>
        <source>Tower mount</source>
        <translation>Монтаж башни</translation>
    </message>
    <message>
        <source>VRM608 ready</source>
        <translation>Готовность РН608</translation>
    </message>
    <message>
        <source>Diesel power</source>
        <translation>Питание от дизеля</translation>
    </message>
    <message>
        <source>Boom up</source>
        <translation>Стрела вверх</translation>
    </message>
    <message>
        <source>Current assymetry 3</source>
        <translation>Асимметрия тока 3</translation>
    </message>
    <message>
        <source>Lift fast mode</source>
        <translation>Быстрый режим подъёма</translation>
    </message>
    <message>
        <source>Current 3</source>
        <translation>Ток 3</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Температура 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Температура 2</translation>
    </message>
    <message>
        <source>Warn load</source>
        <translation>Предупреждение о загрузке</translation>
    </message>
    <message>
        <source>Coord. block</source>
        <translation>Координатная защита</translation>
    </message>
    <message>
        <source>Max wind speed</source>
        <translation>Превышение скорости ветра</translation>
    </message>
    <message>
        <source>feat</source>
        <translation>признак</translation>
    </message>
    <message>
        <source>event_type</source>
        <translation>тип события</translation>
    </message>
</context>
<context>
    <name>Tpchr07_08</name>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
</context>
</TS>
