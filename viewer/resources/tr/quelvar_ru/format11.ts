<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileSection_Tpchr11_10</name>
    <message>
        <source>Pillars control</source>
        <translation>Управление с выносных опор</translation>
    </message>
    <message>
        <source>Bottom panel</source>
        <translation>Нижний пульт</translation>
    </message>
    <message>
        <source>Remote panel</source>
        <translation>Выносной пульт</translation>
    </message>
    <message>
        <source>Top panel</source>
        <translation>Верхний пульт</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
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
        <source>0 = Ok</source>
        <translation>0 = Норма</translation>
    </message>
    <message>
        <source>3 = State error, input connected to &quot;+&quot; power supply</source>
        <translation>3 = Ошибка состояния, вход замкнут на «+» питания</translation>
    </message>
    <message>
        <source>4 = State error, input connected to ground</source>
        <translation>4 = Ошибка состояния, вход замкнут на массу</translation>
    </message>
    <message>
        <source>3 = Output breakdown</source>
        <translation>3 = Обрыв выхода</translation>
    </message>
    <message>
        <source>4 = Short circuit or overheating</source>
        <translation>4 = Короткое замыкание или перегрев</translation>
    </message>
    <message>
        <source>5 = No load</source>
        <translation>5 = Нет нагрузки</translation>
    </message>
    <message>
        <source>6 = Overcurrent</source>
        <translation>6 = Перегрузка по току</translation>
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
        <source>Knee 1 angle</source>
        <translation>Угол колена 1</translation>
    </message>
    <message>
        <source>Knee 2 angle</source>
        <translation>Угол колена 2</translation>
    </message>
    <message>
        <source>Tip radius</source>
        <translation>Вылет оголовка</translation>
    </message>
    <message>
        <source>Platform radius</source>
        <translation>Вылет платформы</translation>
    </message>
    <message>
        <source>Tip height</source>
        <translation>Высота оголовка</translation>
    </message>
    <message>
        <source>Platform height</source>
        <translation>Высота платформы</translation>
    </message>
    <message>
        <source>Control source</source>
        <translation>Источник управления</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>0 = Locked</source>
        <translation>0 = Заблокировано</translation>
    </message>
    <message>
        <source>1 = Allowed</source>
        <translation>1 = Разрешено</translation>
    </message>
    <message>
        <source>2 = Speed limit</source>
        <translation>2 = Ограничение скорости</translation>
    </message>
    <message>
        <source>3 = Not supported</source>
        <translation>3 = Не поддерживается</translation>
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
        <source>Boom extension</source>
        <translation>Выдвижение стрелы</translation>
    </message>
    <message>
        <source>Boom retraction</source>
        <translation>Втягивание стрелы</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Knee 1 lifting</source>
        <translation>Подъём колена 1</translation>
    </message>
    <message>
        <source>Knee 1 lowering</source>
        <translation>Опускание колена 1</translation>
    </message>
    <message>
        <source>Knee 2 lifting</source>
        <translation>Подъём колена 2</translation>
    </message>
    <message>
        <source>Knee 2 lowering</source>
        <translation>Опускание колена 2</translation>
    </message>
    <message>
        <source>Platform work</source>
        <translation>Работа с платформы</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Входы</translation>
    </message>
    <message>
        <source>2 = Error</source>
        <translation>2 = Ошибка</translation>
    </message>
    <message>
        <source>3 = Unsupported</source>
        <translation>3 = Не поддерживается</translation>
    </message>
    <message>
        <source>Nominal load</source>
        <translation>Номинальный груз</translation>
    </message>
    <message>
        <source>Craddle overload</source>
        <translation>Перегрузка люльки</translation>
    </message>
    <message>
        <source>Impact sensor</source>
        <translation>Датчик удара</translation>
    </message>
    <message>
        <source>KD3.3 In/Out</source>
        <translation>КД3.3 входы/выходы</translation>
    </message>
    <message>
        <source>In1</source>
        <translation>Вх1</translation>
    </message>
    <message>
        <source>In2</source>
        <translation>Вх2</translation>
    </message>
    <message>
        <source>In3</source>
        <translation>Вх3</translation>
    </message>
    <message>
        <source>In4</source>
        <translation>Вх4</translation>
    </message>
    <message>
        <source>In5</source>
        <translation>Вх5</translation>
    </message>
    <message>
        <source>In6</source>
        <translation>Вх6</translation>
    </message>
    <message>
        <source>In7</source>
        <translation>Вх7</translation>
    </message>
    <message>
        <source>In8</source>
        <translation>Вх8</translation>
    </message>
    <message>
        <source>In9</source>
        <translation>Вх9</translation>
    </message>
    <message>
        <source>Out1</source>
        <translation>Вых1</translation>
    </message>
    <message>
        <source>Out2</source>
        <translation>Вых2</translation>
    </message>
    <message>
        <source>Out3</source>
        <translation>Вых3</translation>
    </message>
    <message>
        <source>KD3.3 In errors</source>
        <translation>КД3.3 ошибки входов</translation>
    </message>
    <message>
        <source>KD3.3 Out errors</source>
        <translation>КД3.3 ошибки выходов</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилотный клапан</translation>
    </message>
    <message>
        <source>Sound signal</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Craddle left</source>
        <translation>Люлька влево</translation>
    </message>
    <message>
        <source>Craddle right</source>
        <translation>Люлька вправо</translation>
    </message>
    <message>
        <source>Craddle down</source>
        <translation>Люлька вниз</translation>
    </message>
    <message>
        <source>Craddle up</source>
        <translation>Люлька вверх</translation>
    </message>
    <message>
        <source>I craddle L/R</source>
        <translation>I люльки влево/вправо</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>мА</translation>
    </message>
    <message>
        <source>I craddle U/D</source>
        <translation>I люльки вверх/вниз</translation>
    </message>
    <message>
        <source>I boom U/D</source>
        <translation>I стрелы вверх/вниз</translation>
    </message>
    <message>
        <source>I boom L/R</source>
        <translation>I стрелы влево/вправо</translation>
    </message>
    <message>
        <source>I boom Ext/Ret</source>
        <translation>I стрелы выдв./втяг.</translation>
    </message>
    <message>
        <source>I knee 2 U/D</source>
        <translation>I колена 2 вверх/вниз</translation>
    </message>
    <message>
        <source>I knee 1 U/D</source>
        <translation>I колена 1 вверх/вниз</translation>
    </message>
    <message>
        <source>In errors</source>
        <translation>Ошибки входов</translation>
    </message>
    <message>
        <source>Out errors</source>
        <translation>Ошибки выходов</translation>
    </message>
    <message>
        <source>PWM boom U/D</source>
        <translation>ШИМ стрелы вверх/вниз</translation>
    </message>
    <message>
        <source>PWM boom L/R</source>
        <translation>ШИМ стрелы влево/вправо</translation>
    </message>
    <message>
        <source>PWM boom Ext/Ret</source>
        <translation>ШИМ стрелы выдв./втяг.</translation>
    </message>
    <message>
        <source>PWM knee 2 U/D</source>
        <translation>ШИМ колена 2 вверх/вниз</translation>
    </message>
    <message>
        <source>PWM knee 1 U/D</source>
        <translation>ШИМ колена 1 вверх/вниз</translation>
    </message>
    <message>
        <source>PWM craddle L/R</source>
        <translation>ШИМ люльки влево/вправо</translation>
    </message>
    <message>
        <source>PWM craddle U/D</source>
        <translation>ШИМ люльки вверх/вниз</translation>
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
        <source>Auto horizon enabled</source>
        <translation>Автогоризонт включён</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Zone blocks count</source>
        <translation>Число блокировок по зоне</translation>
    </message>
    <message>
        <source>Wind blocks count</source>
        <translation>Число блокировок по ветру</translation>
    </message>
</context>
<context>
    <name>Tpchr11_09</name>
    <message>
        <source>Display panel</source>
        <translation>Панель дисплея</translation>
    </message>
    <message>
        <source>Bottom panel</source>
        <translation>Нижний пульт</translation>
    </message>
    <message>
        <source>Remote panel</source>
        <translation>Выносной пульт</translation>
    </message>
    <message>
        <source>Top panel</source>
        <translation>Верхний пульт</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не поддерживается</translation>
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
        <source>Tip radius</source>
        <translation>Вылет оголовка</translation>
    </message>
    <message>
        <source>Tip height</source>
        <translation>Высота оголовка</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Control source</source>
        <translation>Источник управления</translation>
    </message>
    <message>
        <source>Locks</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>0 = Locked</source>
        <translation>0 = Заблокировано</translation>
    </message>
    <message>
        <source>1 = Allowed</source>
        <translation>1 = Разрешено</translation>
    </message>
    <message>
        <source>2 = Speed limit</source>
        <translation>2 = Ограничение скорости</translation>
    </message>
    <message>
        <source>3 = Not supported</source>
        <translation>3 = Не поддерживается</translation>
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
        <source>Boom extension</source>
        <translation>Выдвижение стрелы</translation>
    </message>
    <message>
        <source>Boom retraction</source>
        <translation>Втягивание стрелы</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Поворот вправо</translation>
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
        <source>6 = Short circuit</source>
        <translation>6 = Короткое замыкание</translation>
    </message>
    <message>
        <source>boom up</source>
        <translation>стрела вверх</translation>
    </message>
    <message>
        <source>boom down</source>
        <translation>стрела вниз</translation>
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
        <source>tel. up</source>
        <translation>телескоп выдв.</translation>
    </message>
    <message>
        <source>tel. down</source>
        <translation>телескоп втяг.</translation>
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
        <source>Stop button</source>
        <translation>Кнопка «Стоп»</translation>
    </message>
    <message>
        <source>Signal button</source>
        <translation>Кнопка звукового сигнала</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилотный клапан</translation>
    </message>
</context>
</TS>
