<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Dats fault</source>
        <translation>Неисправность датчиков</translation>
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
        <source>Blocks count</source>
        <translation>Число блокировок</translation>
    </message>
    <message>
        <source>Button stop pushed</source>
        <translation>Нажата кнопка «Стоп»</translation>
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
    <message>
        <source>Cycles count</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>Automatic deploy outriggers enabled</source>
        <translation>Автоматическая установка опор включена</translation>
    </message>
    <message>
        <source>Automatic deploy outriggers disabled</source>
        <translation>Автоматическая установка опор выключена</translation>
    </message>
    <message>
        <source>Automatic deploy outriggers enabled (wheels raised)</source>
        <translation>Автоматическая установка опор включена (колёса вывешены)</translation>
    </message>
    <message>
        <source>Automatic deploy outriggers enabled (wheels not raised)</source>
        <translation>Автоматическая установка опор включена (колёса не вывешены)</translation>
    </message>
    <message>
        <source>Boom removed from the rack</source>
        <translation>Стрела снята с ложемента</translation>
    </message>
    <message>
        <source>Boom setupped to the rack</source>
        <translation>Стрела уложена на ложемент</translation>
    </message>
</context>
<context>
    <name>Tpchr22_3</name>
    <message>
        <source>0 = Not set</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
    </message>
    <message>
        <source>0 = Not pushed</source>
        <translation>0 = Не нажата</translation>
    </message>
    <message>
        <source>1 = Pushed</source>
        <translation>1 = Нажата</translation>
    </message>
    <message>
        <source>0 = Not block</source>
        <translation>0 = Нет блокировки</translation>
    </message>
    <message>
        <source>1 = Block</source>
        <translation>1 = Блокировка</translation>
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
        <source>2 = Executing error</source>
        <translation>2 = Ошибка исполнения</translation>
    </message>
    <message>
        <source>Incorrect tune params for axis</source>
        <translation>Неверные параметры настройки оси</translation>
    </message>
    <message>
        <source>Length of extension axis more than max</source>
        <translation>Длина выдвижения оси больше максимальной</translation>
    </message>
    <message>
        <source>Length of extension axis less than min</source>
        <translation>Длина выдвижения оси меньше минимальной</translation>
    </message>
    <message>
        <source>FRAM param load failed</source>
        <translation>Ошибка загрузки параметров из FRAM</translation>
    </message>
    <message>
        <source>Short circuit in the dats line</source>
        <translation>Короткое замыкание в линии датчиков</translation>
    </message>
    <message>
        <source>Relay of security failed</source>
        <translation>Неисправность реле безопасности</translation>
    </message>
    <message>
        <source>No answer from security controller</source>
        <translation>Нет ответа от контроллера безопасности</translation>
    </message>
    <message>
        <source>Relay of security are off</source>
        <translation>Реле безопасности выключено</translation>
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
        <source>Monitor angle</source>
        <translation>Угол лафетного ствола</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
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
        <source>Monitor radius</source>
        <translation>Вылет лафетного ствола</translation>
    </message>
    <message>
        <source>Boom radius</source>
        <translation>Вылет стрелы</translation>
    </message>
    <message>
        <source>Max monitor height</source>
        <translation>Макс. высота лафетного ствола</translation>
    </message>
    <message>
        <source>Max radius</source>
        <translation>Макс. вылет</translation>
    </message>
    <message>
        <source>Pillar 0 length</source>
        <translation>Длина опоры 0</translation>
    </message>
    <message>
        <source>Pillar 1 length</source>
        <translation>Длина опоры 1</translation>
    </message>
    <message>
        <source>Pillar 2 length</source>
        <translation>Длина опоры 2</translation>
    </message>
    <message>
        <source>Pillar 3 length</source>
        <translation>Длина опоры 3</translation>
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
        <source>Axis control</source>
        <translation>Управление осями</translation>
    </message>
    <message>
        <source>Static control panel</source>
        <translation>Стационарный пульт управления</translation>
    </message>
    <message>
        <source>Remote control panel</source>
        <translation>Выносной пульт управления</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>mps</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>Engine rpm</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>Cdeg</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Engine water temp</source>
        <translation>Температура охлаждающей жидкости двигателя</translation>
    </message>
    <message>
        <source>Engine oil temp</source>
        <translation>Температура масла двигателя</translation>
    </message>
    <message>
        <source>atm</source>
        <translation>атм</translation>
    </message>
    <message>
        <source>Engine oil press</source>
        <translation>Давление масла двигателя</translation>
    </message>
    <message>
        <source>sm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>Distance to the obstacle 1</source>
        <translation>Расстояние до препятствия 1</translation>
    </message>
    <message>
        <source>Distance to the obstacle 2</source>
        <translation>Расстояние до препятствия 2</translation>
    </message>
    <message>
        <source>Distance to the obstacle 3</source>
        <translation>Расстояние до препятствия 3</translation>
    </message>
    <message>
        <source>Distance to the obstacle 4</source>
        <translation>Расстояние до препятствия 4</translation>
    </message>
    <message>
        <source>Distance to the obstacle 5</source>
        <translation>Расстояние до препятствия 5</translation>
    </message>
    <message>
        <source>Distance to the obstacle 6</source>
        <translation>Расстояние до препятствия 6</translation>
    </message>
    <message>
        <source>A</source>
        <translation>А</translation>
    </message>
    <message>
        <source>Current Up/Down boom</source>
        <translation>Ток подъёма/опускания стрелы</translation>
    </message>
    <message>
        <source>Current Telescope</source>
        <translation>Ток телескопа</translation>
    </message>
    <message>
        <source>Current Up/Down Knee</source>
        <translation>Ток подъёма/опускания колена</translation>
    </message>
    <message>
        <source>Current boom rotate</source>
        <translation>Ток поворота стрелы</translation>
    </message>
    <message>
        <source>Current Hydro Distributor</source>
        <translation>Ток гидрораспределителя</translation>
    </message>
    <message>
        <source>Current ext/ret front left outrigger</source>
        <translation>Ток выдв./втяг. передней левой опоры</translation>
    </message>
    <message>
        <source>Current ext/ret rear left outrigger</source>
        <translation>Ток выдв./втяг. задней левой опоры</translation>
    </message>
    <message>
        <source>Current ext/ret front right outrigger</source>
        <translation>Ток выдв./втяг. передней правой опоры</translation>
    </message>
    <message>
        <source>Current ext/ret rear right outrigger</source>
        <translation>Ток выдв./втяг. задней правой опоры</translation>
    </message>
    <message>
        <source>Current foamer valve</source>
        <translation>Ток клапана пенообразователя</translation>
    </message>
    <message>
        <source>Current up/down front left outrigger</source>
        <translation>Ток подъёма/опускания передней левой опоры</translation>
    </message>
    <message>
        <source>Current up/down rear left outrigger</source>
        <translation>Ток подъёма/опускания задней левой опоры</translation>
    </message>
    <message>
        <source>Current up/down front right outrigger</source>
        <translation>Ток подъёма/опускания передней правой опоры</translation>
    </message>
    <message>
        <source>Current up/down rear right outrigger</source>
        <translation>Ток подъёма/опускания задней правой опоры</translation>
    </message>
    <message>
        <source>Current pomp</source>
        <translation>Ток насоса</translation>
    </message>
    <message>
        <source>Joy1 right</source>
        <translation>Джойстик 1 вправо</translation>
    </message>
    <message>
        <source>Joy1 left</source>
        <translation>Джойстик 1 влево</translation>
    </message>
    <message>
        <source>Joy1 up</source>
        <translation>Джойстик 1 вверх</translation>
    </message>
    <message>
        <source>Joy1 down</source>
        <translation>Джойстик 1 вниз</translation>
    </message>
    <message>
        <source>Joy2 right</source>
        <translation>Джойстик 2 вправо</translation>
    </message>
    <message>
        <source>Joy2 left</source>
        <translation>Джойстик 2 влево</translation>
    </message>
    <message>
        <source>Joy2 up</source>
        <translation>Джойстик 2 вверх</translation>
    </message>
    <message>
        <source>Joy2 down</source>
        <translation>Джойстик 2 вниз</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Prohibition of work hydro destributor</source>
        <translation>Запрет работы гидрораспределителя</translation>
    </message>
    <message>
        <source>Toogle functionary button</source>
        <translation>Переключение функций кнопок</translation>
    </message>
    <message>
        <source>a)Extension front left outrigger; b)Up front left outrigger</source>
        <translation>а)Выдвижение передней левой опоры; б)Подъём передней левой опоры</translation>
    </message>
    <message>
        <source>a)Extension rear left outrigger; b)Down front left outrigger</source>
        <translation>а)Выдвижение задней левой опоры; б)Опускание передней левой опоры</translation>
    </message>
    <message>
        <source>a)Extension front right outrigger; b)Up front right outrigger</source>
        <translation>а)Выдвижение передней правой опоры; б)Подъём передней правой опоры</translation>
    </message>
    <message>
        <source>a)Extension rear right outrigger; b)Down front right outrigger</source>
        <translation>а)Выдвижение задней правой опоры; б)Опускание передней правой опоры</translation>
    </message>
    <message>
        <source>a)Retraction left outriggers into; b)Up rear left outrigger</source>
        <translation>а)Втягивание левых опор; б)Подъём задней левой опоры</translation>
    </message>
    <message>
        <source>a)Proxess outrigger to transport state; b)Down rear left outrigger</source>
        <translation>а)Перевод опор в транспортное положение; б)Опускание задней левой опоры</translation>
    </message>
    <message>
        <source>a)Retraction right outriggers into; b)Up rear right outrigger</source>
        <translation>а)Втягивание правых опор; б)Подъём задней правой опоры</translation>
    </message>
    <message>
        <source>a)Automatic deploy outriggers; b)Down rear right outrigger</source>
        <translation>а)Автоматическая установка опор; б)Опускание задней правой опоры</translation>
    </message>
    <message>
        <source>2 = Not avaliable</source>
        <translation>2 = Недоступна</translation>
    </message>
    <message>
        <source>Toogle functionary buttons: 0 = a, 1 = b</source>
        <translation>Переключение функций кнопок: 0 = а, 1 = б</translation>
    </message>
    <message>
        <source>Buttons KD3.2</source>
        <translation>Кнопки КД3.2</translation>
    </message>
    <message>
        <source>Start/stop diesel engine</source>
        <translation>Пуск/останов дизеля</translation>
    </message>
    <message>
        <source>Block bypass</source>
        <translation>Обход блокировок</translation>
    </message>
    <message>
        <source>Emergency operation stop</source>
        <translation>Аварийный останов</translation>
    </message>
    <message>
        <source>Toogle enable setup mode</source>
        <translation>Включение режима настройки</translation>
    </message>
    <message>
        <source>Automatic combine of axis</source>
        <translation>Автоматическое совмещение осей</translation>
    </message>
    <message>
        <source>Foamer valve open</source>
        <translation>Открытие клапана пенообразователя</translation>
    </message>
    <message>
        <source>Switch work to main control panel</source>
        <translation>Переключение работы на основной пульт</translation>
    </message>
    <message>
        <source>On/off obstacle block</source>
        <translation>Вкл./выкл. блокировки по препятствиям</translation>
    </message>
    <message>
        <source>Buttons KD4.6</source>
        <translation>Кнопки КД4.6</translation>
    </message>
    <message>
        <source>Start diesel engine</source>
        <translation>Пуск дизеля</translation>
    </message>
    <message>
        <source>Switch between control</source>
        <translation>Переключение управления</translation>
    </message>
    <message>
        <source>Bypass block</source>
        <translation>Обход блокировки</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>Переключение основного режима</translation>
    </message>
    <message>
        <source>Mode of outrigger control</source>
        <translation>Режим управления опорами</translation>
    </message>
    <message>
        <source>Switch work to remote control panel</source>
        <translation>Переключение работы на выносной пульт</translation>
    </message>
    <message>
        <source>Unfolding outriggers</source>
        <translation>Раскладывание опор</translation>
    </message>
    <message>
        <source>Folding outriggers</source>
        <translation>Складывание опор</translation>
    </message>
    <message>
        <source>Enable/disable block of front impact</source>
        <translation>Вкл./выкл. блокировки фронтального удара</translation>
    </message>
    <message>
        <source>Switch control: 0 = outriggers, 1 = boom</source>
        <translation>Переключение управления: 0 = опоры, 1 = стрела</translation>
    </message>
    <message>
        <source>Main mode: 0 = hare, 1 = tortoise</source>
        <translation>Основной режим: 0 = заяц, 1 = черепаха</translation>
    </message>
    <message>
        <source>Mode of outrigger control: 0 = ext/ret, 1 = up/down</source>
        <translation>Режим управления опорами: 0 = выдв./втяг., 1 = подъём/опускание</translation>
    </message>
    <message>
        <source>Buttons KD5.1</source>
        <translation>Кнопки КД5.1</translation>
    </message>
    <message>
        <source>Increment diesel rpm</source>
        <translation>Увеличение оборотов дизеля</translation>
    </message>
    <message>
        <source>Decrement diesel rpm</source>
        <translation>Уменьшение оборотов дизеля</translation>
    </message>
    <message>
        <source>Top light enabled</source>
        <translation>Верхний свет включён</translation>
    </message>
    <message>
        <source>Control of foam mixer gate</source>
        <translation>Управление заслонкой пеносмесителя</translation>
    </message>
    <message>
        <source>Buttons KD5.1 QNL</source>
        <translation>Кнопки КД5.1 QNL</translation>
    </message>
    <message>
        <source>Light enabled</source>
        <translation>Свет включён</translation>
    </message>
    <message>
        <source>Manual switch hydrocontour</source>
        <translation>Ручное переключение гидроконтура</translation>
    </message>
    <message>
        <source>Proxess outrigger to transport state</source>
        <translation>Перевод опор в транспортное положение</translation>
    </message>
    <message>
        <source>Selector of rate extend left outriggers</source>
        <translation>Выбор скорости выдвижения левых опор</translation>
    </message>
    <message>
        <source>Automatic deploy outriggers</source>
        <translation>Автоматическая установка опор</translation>
    </message>
    <message>
        <source>Selector of rate extend right outriggers</source>
        <translation>Выбор скорости выдвижения правых опор</translation>
    </message>
    <message>
        <source>Buttons KD12</source>
        <translation>Кнопки КД12</translation>
    </message>
    <message>
        <source>Key stop pushed</source>
        <translation>Нажата кнопка «Стоп»</translation>
    </message>
    <message>
        <source>Dats fault</source>
        <translation>Неисправность датчиков</translation>
    </message>
    <message>
        <source>Oncomming a turn for maximum radius</source>
        <translation>Приближение к максимальному вылету при повороте</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Boom on the rack</source>
        <translation>Стрела на ложементе</translation>
    </message>
    <message>
        <source>Not full outline</source>
        <translation>Неполный контур</translation>
    </message>
    <message>
        <source>Subsidence of outriggers</source>
        <translation>Проседание опор</translation>
    </message>
    <message>
        <source>Chassis not aligned</source>
        <translation>Шасси не выровнено</translation>
    </message>
    <message>
        <source>Dangerous heeling</source>
        <translation>Опасный крен</translation>
    </message>
    <message>
        <source>Axis are combined</source>
        <translation>Оси совмещены</translation>
    </message>
    <message>
        <source>Axis combine mode</source>
        <translation>Режим совмещения осей</translation>
    </message>
    <message>
        <source>Rack stacking area</source>
        <translation>Зона укладки на ложемент</translation>
    </message>
    <message>
        <source>Mechanism state</source>
        <translation>Состояние механизмов</translation>
    </message>
    <message>
        <source>Minimum height of monitor lift</source>
        <translation>Минимальная высота подъёма лафетного ствола</translation>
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
        <source>Oncoming to border</source>
        <translation>Приближение к границе</translation>
    </message>
    <message>
        <source>High wind speed</source>
        <translation>Высокая скорость ветра</translation>
    </message>
    <message>
        <source>Maximum wind speed</source>
        <translation>Превышение скорости ветра</translation>
    </message>
    <message>
        <source>Motion blocks</source>
        <translation>Блокировки движений</translation>
    </message>
    <message>
        <source>Controller TQ2.8-4-26-01 Blocks</source>
        <translation>Блокировки контроллера TQ2.8-4-26-01</translation>
    </message>
    <message>
        <source>Controller TQ2.8-4-26-02 Blocks</source>
        <translation>Блокировки контроллера TQ2.8-4-26-02</translation>
    </message>
    <message>
        <source>Engine error</source>
        <translation>Ошибка двигателя</translation>
    </message>
    <message>
        <source>TQ2.8-9-27-01 error</source>
        <translation>Ошибка TQ2.8-9-27-01</translation>
    </message>
    <message>
        <source>TQ2.8-4-26-01 error</source>
        <translation>Ошибка TQ2.8-4-26-01</translation>
    </message>
    <message>
        <source>TQ2.8-4-26-02 error</source>
        <translation>Ошибка TQ2.8-4-26-02</translation>
    </message>
    <message>
        <source>KD3.2 error</source>
        <translation>Ошибка КД3.2</translation>
    </message>
    <message>
        <source>KD4.6 error</source>
        <translation>Ошибка КД4.6</translation>
    </message>
    <message>
        <source>KD12.1 error</source>
        <translation>Ошибка КД12.1</translation>
    </message>
    <message>
        <source>CAN line blocks</source>
        <translation>Блокировки линии CAN</translation>
    </message>
    <message>
        <source>Hydrocontur valve</source>
        <translation>Клапан гидроконтура</translation>
    </message>
    <message>
        <source>Transport axis</source>
        <translation>Ось в транспортном положении</translation>
    </message>
    <message>
        <source>Transfer case off</source>
        <translation>Раздаточная коробка выключена</translation>
    </message>
    <message>
        <source>Opening shutter frother valve</source>
        <translation>Открытие заслонки клапана пенообразователя</translation>
    </message>
    <message>
        <source>Stop diesel engine</source>
        <translation>Останов дизеля</translation>
    </message>
    <message>
        <source>Unload hydrocontrol valve</source>
        <translation>Клапан разгрузки гидроуправления</translation>
    </message>
    <message>
        <source>Block state</source>
        <translation>Состояние блокировки</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Security relay state</source>
        <translation>Состояние реле безопасности</translation>
    </message>
    <message>
        <source>Not transport axis</source>
        <translation>Ось не в транспортном положении</translation>
    </message>
    <message>
        <source>Auto axis unfold</source>
        <translation>Автоматическое раскладывание осей</translation>
    </message>
    <message>
        <source>Auto axis fold</source>
        <translation>Автоматическое складывание осей</translation>
    </message>
    <message>
        <source>Pump station enabled</source>
        <translation>Насосная станция включена</translation>
    </message>
    <message>
        <source>Lift equipment enabled</source>
        <translation>Подъёмное оборудование включено</translation>
    </message>
    <message>
        <source>Setupping boom to rack</source>
        <translation>Укладка стрелы на ложемент</translation>
    </message>
    <message>
        <source>Inputs TQ2.8-4-26-01</source>
        <translation>Входы TQ2.8-4-26-01</translation>
    </message>
    <message>
        <source>Setupping jib to rack</source>
        <translation>Укладка гуська на ложемент</translation>
    </message>
    <message>
        <source>Whells sensor: Front-Right</source>
        <translation>Датчик колёс: переднее правое</translation>
    </message>
    <message>
        <source>Whells sensor: Front-Left</source>
        <translation>Датчик колёс: переднее левое</translation>
    </message>
    <message>
        <source>Whells sensor: Rear-Right</source>
        <translation>Датчик колёс: заднее правое</translation>
    </message>
    <message>
        <source>Whells sensor: Rear-Left</source>
        <translation>Датчик колёс: заднее левое</translation>
    </message>
    <message>
        <source>Inputs TQ2.8-4-26-02</source>
        <translation>Входы TQ2.8-4-26-02</translation>
    </message>
    <message>
        <source>Axis combination</source>
        <translation>Совмещение осей</translation>
    </message>
    <message>
        <source>Closure knees</source>
        <translation>Смыкание колен</translation>
    </message>
    <message>
        <source>Inputs TQ2.8-4-27-03</source>
        <translation>Входы TQ2.8-4-27-03</translation>
    </message>
</context>
</TS>
