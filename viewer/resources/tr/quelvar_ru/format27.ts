<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BuildSection_LoadCycles_27_02</name>
    <message>
        <source>Load cycles</source>
        <translation>Циклы нагружения</translation>
    </message>
</context>
<context>
    <name>BuildSection_WorkCycles_27_02</name>
    <message>
        <source>Work cycles</source>
        <translation>Рабочие циклы</translation>
    </message>
</context>
<context>
    <name>FileSection_BaseInfoC_27_02</name>
    <message>
        <source>Total count operating cycles</source>
        <translation>Общее число рабочих циклов</translation>
    </message>
    <message>
        <source>Total count loaded cycles</source>
        <translation>Общее число циклов с грузом</translation>
    </message>
    <message>
        <source>Total operating hours</source>
        <translation>Общая наработка</translation>
    </message>
    <message>
        <source>Operating hours of loaded boom</source>
        <translation>Наработка стрелы под нагрузкой</translation>
    </message>
    <message>
        <source>Operating hours of hoist mechanism</source>
        <translation>Наработка механизма подъёма</translation>
    </message>
    <message>
        <source>Operating hours of boom angle mechanism</source>
        <translation>Наработка механизма подъёма стрелы</translation>
    </message>
    <message>
        <source>Operating hours of boom length mechanism</source>
        <translation>Наработка механизма телескопирования</translation>
    </message>
    <message>
        <source>Operating hours of rotate mechanism</source>
        <translation>Наработка механизма поворота</translation>
    </message>
    <message>
        <source>Lift Q summary</source>
        <translation>Суммарная масса поднятых грузов</translation>
    </message>
    <message>
        <source>Lift Q today</source>
        <translation>Масса поднятых грузов за сегодня</translation>
    </message>
    <message>
        <source>Lift Q prev. day</source>
        <translation>Масса поднятых грузов за предыдущий день</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>BOI number</source>
        <translation>Номер БОИ</translation>
    </message>
    <message>
        <source>Crane number</source>
        <translation>Номер крана</translation>
    </message>
    <message>
        <source>Crane manuf. year</source>
        <translation>Год выпуска крана</translation>
    </message>
    <message>
        <source>Load mode group</source>
        <translation>Группа режима работы</translation>
    </message>
    <message>
        <source>Today date</source>
        <translation>Текущая дата</translation>
    </message>
</context>
<context>
    <name>Tpchr27_02</name>
    <message>
        <source>0 = Disabled</source>
        <translation>0 = Отключено</translation>
    </message>
    <message>
        <source>1 = Enabled</source>
        <translation>1 = Включено</translation>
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
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>Ambient temp</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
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
        <source>Work mode</source>
        <translation>Рабочий режим</translation>
    </message>
    <message>
        <source>Select LM</source>
        <translation>Выбор ОГП</translation>
    </message>
    <message>
        <source>Inputs 1</source>
        <translation>Входы 1</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Вход 1</translation>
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
        <source>Input 4</source>
        <translation>Вход 4</translation>
    </message>
    <message>
        <source>Input 5</source>
        <translation>Вход 5</translation>
    </message>
    <message>
        <source>Input 6</source>
        <translation>Вход 6</translation>
    </message>
    <message>
        <source>Input 7</source>
        <translation>Вход 7</translation>
    </message>
    <message>
        <source>Input 8</source>
        <translation>Вход 8</translation>
    </message>
    <message>
        <source>Inputs 2</source>
        <translation>Входы 2</translation>
    </message>
    <message>
        <source>Input 9</source>
        <translation>Вход 9</translation>
    </message>
    <message>
        <source>Input 10</source>
        <translation>Вход 10</translation>
    </message>
    <message>
        <source>Input 11</source>
        <translation>Вход 11</translation>
    </message>
    <message>
        <source>Input 12</source>
        <translation>Вход 12</translation>
    </message>
    <message>
        <source>Input 13</source>
        <translation>Вход 13</translation>
    </message>
    <message>
        <source>Input 14</source>
        <translation>Вход 14</translation>
    </message>
    <message>
        <source>Input 15</source>
        <translation>Вход 15</translation>
    </message>
    <message>
        <source>Input 16</source>
        <translation>Вход 16</translation>
    </message>
    <message>
        <source>Inputs 3</source>
        <translation>Входы 3</translation>
    </message>
    <message>
        <source>Input 17</source>
        <translation>Вход 17</translation>
    </message>
    <message>
        <source>Input 18</source>
        <translation>Вход 18</translation>
    </message>
    <message>
        <source>Input 19</source>
        <translation>Вход 19</translation>
    </message>
    <message>
        <source>Input 20</source>
        <translation>Вход 20</translation>
    </message>
    <message>
        <source>Input 21</source>
        <translation>Вход 21</translation>
    </message>
    <message>
        <source>Input 22</source>
        <translation>Вход 22</translation>
    </message>
    <message>
        <source>Input 23</source>
        <translation>Вход 23</translation>
    </message>
    <message>
        <source>Input 24</source>
        <translation>Вход 24</translation>
    </message>
    <message>
        <source>Relays</source>
        <translation>Реле</translation>
    </message>
    <message>
        <source>Output 1</source>
        <translation>Выход 1</translation>
    </message>
    <message>
        <source>Output 2</source>
        <translation>Выход 2</translation>
    </message>
    <message>
        <source>Output 3</source>
        <translation>Выход 3</translation>
    </message>
    <message>
        <source>Output 4</source>
        <translation>Выход 4</translation>
    </message>
    <message>
        <source>Output 5</source>
        <translation>Выход 5</translation>
    </message>
    <message>
        <source>Output 6</source>
        <translation>Выход 6</translation>
    </message>
    <message>
        <source>Output 7</source>
        <translation>Выход 7</translation>
    </message>
    <message>
        <source>Output 8</source>
        <translation>Выход 8</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>Block 1</source>
        <translation>Блокировка 1</translation>
    </message>
    <message>
        <source>Block 2</source>
        <translation>Блокировка 2</translation>
    </message>
    <message>
        <source>Block 3</source>
        <translation>Блокировка 3</translation>
    </message>
    <message>
        <source>Block 4</source>
        <translation>Блокировка 4</translation>
    </message>
    <message>
        <source>Block 5</source>
        <translation>Блокировка 5</translation>
    </message>
    <message>
        <source>Block 6</source>
        <translation>Блокировка 6</translation>
    </message>
    <message>
        <source>Block 7</source>
        <translation>Блокировка 7</translation>
    </message>
    <message>
        <source>Block 8</source>
        <translation>Блокировка 8</translation>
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
        <source>Radius</source>
        <translation>Вылет</translation>
    </message>
    <message>
        <source>kgs</source>
        <translation>кгс</translation>
    </message>
    <message>
        <source>Hydraulic pressure</source>
        <translation>Давление в гидросистеме</translation>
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
        <source>Load</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>Кратность</translation>
    </message>
    <message>
        <source>LM code</source>
        <translation>Код ОГП</translation>
    </message>
    <message>
        <source>PL sensor range</source>
        <translation>Диапазон датчика ЛЭП</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>Код ошибки</translation>
    </message>
</context>
</TS>
