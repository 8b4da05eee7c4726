<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileSection_CraneLife_2_07</name>
    <message>
        <source>Not setted</source>
        <translation>Не задана</translation>
    </message>
    <message>
        <source>Total count operating cycles</source>
        <translation>Общее число рабочих циклов</translation>
    </message>
    <message>
        <source>Total operating hours</source>
        <translation>Общая наработка</translation>
    </message>
    <message>
        <source>Operating hours of radius mechanism</source>
        <translation>Наработка механизма изменения вылета</translation>
    </message>
    <message>
        <source>Operating hours of hoist mechanism</source>
        <translation>Наработка механизма подъёма</translation>
    </message>
    <message>
        <source>Operating hours of rotate mechanism</source>
        <translation>Наработка механизма поворота</translation>
    </message>
    <message>
        <source>Operating hours of moves mechanism</source>
        <translation>Наработка механизма передвижения</translation>
    </message>
    <message>
        <source>Loading mode</source>
        <translation>Режим нагружения</translation>
    </message>
    <message>
        <source>Load distribution factor</source>
        <translation>Коэффициент распределения нагрузок</translation>
    </message>
    <message>
        <source>Characteristic number</source>
        <translation>Характеристическое число</translation>
    </message>
    <message>
        <source>Class of use</source>
        <translation>Класс использования</translation>
    </message>
    <message>
        <source>Fact group of work mode</source>
        <translation>Фактическая группа режима работы</translation>
    </message>
    <message>
        <source>Passport group of work mode</source>
        <translation>Паспортная группа режима работы</translation>
    </message>
</context>
<context>
    <name>FileSection_Feat_AuxIn2_2_07</name>
    <message>
        <source>Cargo ch.(aux in2)</source>
        <translation>Грузовая хар.(доп. вход 2)</translation>
    </message>
</context>
<context>
    <name>FileSection_Feat_AuxIn3_2_07</name>
    <message>
        <source>Cargo ch.(aux in3)</source>
        <translation>Грузовая хар.(доп. вход 3)</translation>
    </message>
</context>
<context>
    <name>FileSection_Feat_Main_2_07</name>
    <message>
        <source>Cargo ch.(main)</source>
        <translation>Грузовая хар.(основная)</translation>
    </message>
    <message>
        <source>Radius, m</source>
        <translation>Вылет, м</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Carrying, t</source>
        <translation>Грузоподъёмность, т</translation>
    </message>
    <message>
        <source>t</source>
        <translation>т</translation>
    </message>
</context>
<context>
    <name>FileSection_HardEvents_2_07</name>
    <message>
        <source>Max radius</source>
        <translation>Макс. вылет</translation>
    </message>
    <message>
        <source>Min radius</source>
        <translation>Минимальный вылет</translation>
    </message>
    <message>
        <source>Max height</source>
        <translation>Макс. высота</translation>
    </message>
    <message>
        <source>Min height</source>
        <translation>Минимальная высота</translation>
    </message>
    <message>
        <source>Min distance</source>
        <translation>Минимальное перемещение</translation>
    </message>
    <message>
        <source>Max distance</source>
        <translation>Максимальное перемещение</translation>
    </message>
    <message>
        <source>Limit azimuth to right</source>
        <translation>Ограничение поворота вправо</translation>
    </message>
    <message>
        <source>Limit azimuth to left</source>
        <translation>Ограничение поворота влево</translation>
    </message>
    <message>
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Max wind speed</source>
        <translation>Превышение скорости ветра</translation>
    </message>
    <message>
        <source>Coordinate protection of boom</source>
        <translation>Координатная защита стрелы</translation>
    </message>
    <message>
        <source>Coordinate protection of hook</source>
        <translation>Координатная защита крюка</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Load 105%</source>
        <translation>Загрузка 105%</translation>
    </message>
    <message>
        <source>Load 125%</source>
        <translation>Загрузка 125%</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Bypass off</source>
        <translation>Обход выключен</translation>
    </message>
    <message>
        <source>Bypass on</source>
        <translation>Обход включён</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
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
        <source>Identificator</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
</context>
<context>
    <name>FileSection_Koord_Areas_2_07</name>
    <message>
        <source>Areas</source>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Coordinates, m</source>
        <translation>Координаты, м</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Зона</translation>
    </message>
</context>
<context>
    <name>FileSection_Koord_Hook_2_07</name>
    <message>
        <source>Coordinate protection of hook</source>
        <translation>Координатная защита крюка</translation>
    </message>
</context>
<context>
    <name>FileSection_Koord_Str_2_07</name>
    <message>
        <source>Coordinate protection of boom</source>
        <translation>Координатная защита стрелы</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>X, m</source>
        <translation>X, м</translation>
    </message>
    <message>
        <source>Y, m</source>
        <translation>Y, м</translation>
    </message>
</context>
<context>
    <name>FileSection_Limits_2_07</name>
    <message>
        <source>disabled</source>
        <translation>отключено</translation>
    </message>
    <message>
        <source>enebled</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>Crane limits</source>
        <translation>Ограничения крана</translation>
    </message>
    <message>
        <source>Azimuth to left limit, deg</source>
        <translation>Ограничение поворота влево, град</translation>
    </message>
    <message>
        <source>Azimuth to right limit, deg</source>
        <translation>Ограничение поворота вправо, град</translation>
    </message>
    <message>
        <source>Radius limit, m</source>
        <translation>Ограничение вылета, м</translation>
    </message>
    <message>
        <source>Max height limit, m</source>
        <translation>Ограничение максимальной высоты, м</translation>
    </message>
    <message>
        <source>Min height limit, m</source>
        <translation>Ограничение минимальной высоты, м</translation>
    </message>
    <message>
        <source>Height limit p1, m</source>
        <translation>Ограничение высоты в зоне 1, м</translation>
    </message>
    <message>
        <source>Height limit p2, m</source>
        <translation>Ограничение высоты в зоне 2, м</translation>
    </message>
    <message>
        <source>Limit azimuth to left</source>
        <translation>Ограничение поворота влево</translation>
    </message>
    <message>
        <source>Limit azimuth to right</source>
        <translation>Ограничение поворота вправо</translation>
    </message>
    <message>
        <source>Radius limit</source>
        <translation>Ограничение вылета</translation>
    </message>
    <message>
        <source>Max height limit</source>
        <translation>Ограничение максимальной высоты</translation>
    </message>
    <message>
        <source>Min height limit</source>
        <translation>Ограничение минимальной высоты</translation>
    </message>
    <message>
        <source>Coordinate protection p1</source>
        <translation>Координатная защита в зоне 1</translation>
    </message>
    <message>
        <source>Coordinate protection p2</source>
        <translation>Координатная защита в зоне 2</translation>
    </message>
    <message>
        <source>Coordinate protection of hook</source>
        <translation>Координатная защита крюка</translation>
    </message>
    <message>
        <source>Coordinate protection of boom</source>
        <translation>Координатная защита стрелы</translation>
    </message>
    <message>
        <source>Path sensor</source>
        <translation>Датчик пути</translation>
    </message>
    <message>
        <source>Aux hoist sensor</source>
        <translation>Датчик вспомогательной лебёдки</translation>
    </message>
    <message>
        <source>Main loadchart</source>
        <translation>Основная грузовая характеристика</translation>
    </message>
    <message>
        <source>2x polispast loadchart</source>
        <translation>Грузовая характеристика двукратного полиспаста</translation>
    </message>
</context>
<context>
    <name>FileSection_Outs_2_07</name>
    <message>
        <source>3x-phase exist</source>
        <translation>Наличие трёх фаз</translation>
    </message>
    <message>
        <source>polispast</source>
        <translation>Полиспаст</translation>
    </message>
    <message>
        <source>Aux load chart 1 enable</source>
        <translation>Включение доп. грузовой характеристики 1</translation>
    </message>
    <message>
        <source>Path correction</source>
        <translation>Коррекция пути</translation>
    </message>
    <message>
        <source>Max. wind speed</source>
        <translation>Превышение скорости ветра</translation>
    </message>
    <message>
        <source>Azimuth limit</source>
        <translation>Ограничение поворота</translation>
    </message>
    <message>
        <source>Back move limit</source>
        <translation>Ограничение движения назад</translation>
    </message>
    <message>
        <source>Forward move limit</source>
        <translation>Ограничение движения вперёд</translation>
    </message>
    <message>
        <source>Down move limit</source>
        <translation>Ограничение движения вниз</translation>
    </message>
    <message>
        <source>Up move limit</source>
        <translation>Ограничение движения вверх</translation>
    </message>
    <message>
        <source>Aux load chart 2 enable</source>
        <translation>Включение доп. грузовой характеристики 2</translation>
    </message>
    <message>
        <source>Setpoint Q3</source>
        <translation>Уставка Q3</translation>
    </message>
    <message>
        <source>Aux hoist is week</source>
        <translation>Слабая вспомогательная лебёдка</translation>
    </message>
    <message>
        <source>Approach to limit</source>
        <translation>Приближение к ограничению</translation>
    </message>
    <message>
        <source>Coordinate protection</source>
        <translation>Координатная защита</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перегрузка</translation>
    </message>
    <message>
        <source>Outs descs</source>
        <translation>Назначение выходов</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Вход 2</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Вход 3</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Выход 1</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Выход 3</translation>
    </message>
    <message>
        <source>Output 10</source>
        <translation>Выход 10</translation>
    </message>
    <message>
        <source>Output 11</source>
        <translation>Выход 11</translation>
    </message>
    <message>
        <source>Output 12</source>
        <translation>Выход 12</translation>
    </message>
    <message>
        <source>Output 13</source>
        <translation>Выход 13</translation>
    </message>
</context>
<context>
    <name>FileSection_ParamVal_2_07</name>
    <message>
        <source>Beam</source>
        <translation>Балочная</translation>
    </message>
    <message>
        <source>Biftting</source>
        <translation>Подъёмная</translation>
    </message>
    <message>
        <source>Not setted</source>
        <translation>Не задан</translation>
    </message>
    <message>
        <source>Crane parameters</source>
        <translation>Параметры крана</translation>
    </message>
    <message>
        <source>Maximum lift capacity, t</source>
        <translation>Максимальная грузоподъёмность, т</translation>
    </message>
    <message>
        <source>t</source>
        <translation>т</translation>
    </message>
    <message>
        <source>Maximum weight at maximum reach, t</source>
        <translation>Максимальный груз на максимальном вылете, т</translation>
    </message>
    <message>
        <source>Maximum radius, m</source>
        <translation>Максимальный вылет, м</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Maximum reach at maximum weight, m</source>
        <translation>Максимальный вылет при максимальном грузе, м</translation>
    </message>
    <message>
        <source>Minimum radius, m</source>
        <translation>Минимальный вылет, м</translation>
    </message>
    <message>
        <source>Maximum height hook 1, m</source>
        <translation>Максимальная высота крюка 1, м</translation>
    </message>
    <message>
        <source>Maximum height hook 2, m</source>
        <translation>Максимальная высота крюка 2, м</translation>
    </message>
    <message>
        <source>Minimal height, m</source>
        <translation>Минимальная высота, м</translation>
    </message>
    <message>
        <source>Maximum distance, m</source>
        <translation>Максимальное перемещение, м</translation>
    </message>
    <message>
        <source>Maximum speed of wind, m/s</source>
        <translation>Максимальная скорость ветра, м/с</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>Boom type</source>
        <translation>Тип стрелы</translation>
    </message>
    <message>
        <source>Beam angle</source>
        <translation>Угол наклона стрелы</translation>
    </message>
    <message>
        <source>Length of the fixed part of the lifting boom, m</source>
        <translation>Длина неподвижной части стрелы, м</translation>
    </message>
    <message>
        <source>Length of the movable part of the lifting boom, m</source>
        <translation>Длина подвижной части стрелы, м</translation>
    </message>
    <message>
        <source>Setpoint-1 (for accelerated lifting and lowering of cargo), t</source>
        <translation>Уставка 1 (ускоренный подъём и опускание груза), т</translation>
    </message>
    <message>
        <source>Setpoint-2 (for accelerated lifting and lowering of cargo), t</source>
        <translation>Уставка 2 (ускоренный подъём и опускание груза), т</translation>
    </message>
    <message>
        <source>Setpoint-3 (for accelerated change of departure), t</source>
        <translation>Уставка 3 (ускоренное изменение вылета), т</translation>
    </message>
</context>
<context>
    <name>Tpchr2_07</name>
    <message>
        <source>Record Date</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>Force dat</source>
        <translation>Датчик усилия</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>Radius dat</source>
        <translation>Датчик вылета</translation>
    </message>
    <message>
        <source>Height dat</source>
        <translation>Датчик высоты</translation>
    </message>
    <message>
        <source>Way dat</source>
        <translation>Датчик пути</translation>
    </message>
    <message>
        <source>Azimuth dat</source>
        <translation>Датчик угла поворота</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>Way</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Azimuth angle</source>
        <translation>Угол поворота</translation>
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
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>0 = Disabled</source>
        <translation>0 = Отключено</translation>
    </message>
    <message>
        <source>1 = Enabled</source>
        <translation>1 = Включено</translation>
    </message>
    <message>
        <source>Input 3</source>
        <translation>Вход 3</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Вход 2</translation>
    </message>
    <message>
        <source>Linear contactor</source>
        <translation>Линейный контактор</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>0 = Unset</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>out1</source>
        <translation>вых1</translation>
    </message>
    <message>
        <source>height, setter Q2</source>
        <translation>высота, уставка Q2</translation>
    </message>
    <message>
        <source>out3</source>
        <translation>вых3</translation>
    </message>
    <message>
        <source>setpoint Q1</source>
        <translation>уставка Q1</translation>
    </message>
    <message>
        <source>radius speed</source>
        <translation>скорость изменения вылета</translation>
    </message>
    <message>
        <source>dec. radius</source>
        <translation>уменьш. вылета</translation>
    </message>
    <message>
        <source>inc. radius</source>
        <translation>увелич. вылета</translation>
    </message>
    <message>
        <source>rot. left</source>
        <translation>поворот влево</translation>
    </message>
    <message>
        <source>rot. right</source>
        <translation>поворот вправо</translation>
    </message>
    <message>
        <source>out10</source>
        <translation>вых10</translation>
    </message>
    <message>
        <source>out11</source>
        <translation>вых11</translation>
    </message>
    <message>
        <source>out12</source>
        <translation>вых12</translation>
    </message>
    <message>
        <source>out13</source>
        <translation>вых13</translation>
    </message>
    <message>
        <source>out14</source>
        <translation>вых14</translation>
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
</context>
<context>
    <name>Tpchr2_08</name>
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
        <source>out1</source>
        <translation>вых1</translation>
    </message>
    <message>
        <source>height, setter Q2</source>
        <translation>высота, уставка Q2</translation>
    </message>
    <message>
        <source>out3</source>
        <translation>вых3</translation>
    </message>
    <message>
        <source>setpoint Q1</source>
        <translation>уставка Q1</translation>
    </message>
    <message>
        <source>radius speed</source>
        <translation>скорость изменения вылета</translation>
    </message>
    <message>
        <source>dec. radius</source>
        <translation>уменьш. вылета</translation>
    </message>
    <message>
        <source>inc. radius</source>
        <translation>увелич. вылета</translation>
    </message>
    <message>
        <source>rot. left</source>
        <translation>поворот влево</translation>
    </message>
    <message>
        <source>rot. right</source>
        <translation>поворот вправо</translation>
    </message>
    <message>
        <source>out10</source>
        <translation>вых10</translation>
    </message>
    <message>
        <source>out11</source>
        <translation>вых11</translation>
    </message>
    <message>
        <source>out12</source>
        <translation>вых12</translation>
    </message>
    <message>
        <source>out13</source>
        <translation>вых13</translation>
    </message>
    <message>
        <source>out14</source>
        <translation>вых14</translation>
    </message>
</context>
<context>
    <name>Tpchr2_09</name>
    <message>
        <source>Power supply</source>
        <translation>Электропитание</translation>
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
        <source>VRM error</source>
        <translation>Ошибка РН</translation>
    </message>
</context>
</TS>
