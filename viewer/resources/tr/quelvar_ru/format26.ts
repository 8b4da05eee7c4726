<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LogFormat26_01Converter</name>
    <message>
        <source>Buldozer info</source>
        <translation>Сведения о бульдозере</translation>
    </message>
    <message>
        <source>Buldozer model</source>
        <translation>Модель бульдозера</translation>
    </message>
    <message>
        <source>Buldozer serial number</source>
        <translation>Заводской номер бульдозера</translation>
    </message>
</context>
<context>
    <name>LogFormat26_02Converter</name>
    <message>
        <source>Buldozer info</source>
        <translation>Сведения о бульдозере</translation>
    </message>
    <message>
        <source>Buldozer model</source>
        <translation>Модель бульдозера</translation>
    </message>
    <message>
        <source>Buldozer serial number</source>
        <translation>Заводской номер бульдозера</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00 = Off</source>
        <translation>00 = Выкл</translation>
    </message>
    <message>
        <source>01 = On</source>
        <translation>01 = Вкл</translation>
    </message>
    <message>
        <source>10 = Error</source>
        <translation>10 = Ошибка</translation>
    </message>
    <message>
        <source>01 = Current control</source>
        <translation>01 = Управление по току</translation>
    </message>
    <message>
        <source>10 = Voltage control</source>
        <translation>10 = Управление по напряжению</translation>
    </message>
    <message>
        <source>11 = Error</source>
        <translation>11 = Ошибка</translation>
    </message>
    <message>
        <source>01 = Forward</source>
        <translation>01 = Вперёд</translation>
    </message>
    <message>
        <source>10 = Backward</source>
        <translation>10 = Назад</translation>
    </message>
    <message>
        <source>11 = Recuperation</source>
        <translation>11 = Рекуперация</translation>
    </message>
    <message>
        <source>01 = Rele is ON</source>
        <translation>01 = Реле включено</translation>
    </message>
    <message>
        <source>0 = false</source>
        <translation>0 = Нет</translation>
    </message>
    <message>
        <source>1 = true</source>
        <translation>1 = Да</translation>
    </message>
    <message>
        <source>state</source>
        <translation>состояние</translation>
    </message>
    <message>
        <source>movement mode</source>
        <translation>режим движения</translation>
    </message>
    <message>
        <source>out16</source>
        <translation>вых16</translation>
    </message>
    <message>
        <source>out15</source>
        <translation>вых15</translation>
    </message>
    <message>
        <source>out14</source>
        <translation>вых14</translation>
    </message>
    <message>
        <source>out13</source>
        <translation>вых13</translation>
    </message>
    <message>
        <source>out12</source>
        <translation>вых12</translation>
    </message>
    <message>
        <source>out11</source>
        <translation>вых11</translation>
    </message>
    <message>
        <source>out10</source>
        <translation>вых10</translation>
    </message>
    <message>
        <source>out9</source>
        <translation>вых9</translation>
    </message>
    <message>
        <source>Max speed limit</source>
        <translation>Ограничение максимальной скорости</translation>
    </message>
    <message>
        <source>CAN line breakdown</source>
        <translation>Обрыв линии CAN</translation>
    </message>
    <message>
        <source>Program error</source>
        <translation>Программная ошибка</translation>
    </message>
    <message>
        <source>Voltage overload</source>
        <translation>Перенапряжение</translation>
    </message>
    <message>
        <source>Engine overheating</source>
        <translation>Перегрев двигателя</translation>
    </message>
    <message>
        <source>W phase key everheating</source>
        <translation>Перегрев ключа фазы W</translation>
    </message>
    <message>
        <source>V phase key everheating</source>
        <translation>Перегрев ключа фазы V</translation>
    </message>
    <message>
        <source>U phase key everheating</source>
        <translation>Перегрев ключа фазы U</translation>
    </message>
    <message>
        <source>W phase driver protection</source>
        <translation>Защита драйвера фазы W</translation>
    </message>
    <message>
        <source>V phase driver protection</source>
        <translation>Защита драйвера фазы V</translation>
    </message>
    <message>
        <source>U phase driver protection</source>
        <translation>Защита драйвера фазы U</translation>
    </message>
    <message>
        <source>W phase current overload</source>
        <translation>Перегрузка по току фазы W</translation>
    </message>
    <message>
        <source>V phase current overload</source>
        <translation>Перегрузка по току фазы V</translation>
    </message>
    <message>
        <source>U phase current overload</source>
        <translation>Перегрузка по току фазы U</translation>
    </message>
    <message>
        <source>Isolation breakdown</source>
        <translation>Пробой изоляции</translation>
    </message>
    <message>
        <source>Breaking key breakdown</source>
        <translation>Пробой тормозного ключа</translation>
    </message>
    <message>
        <source>Break module error</source>
        <translation>Ошибка тормозного модуля</translation>
    </message>
    <message>
        <source>Break module overheating</source>
        <translation>Перегрев тормозного модуля</translation>
    </message>
    <message>
        <source>Current overload</source>
        <translation>Перегрузка по току</translation>
    </message>
</context>
<context>
    <name>Tpchr26_01</name>
    <message>
        <source>Record Date</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>Engine rpm</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>Pressure TK</source>
        <translation>Давление ТК</translation>
    </message>
</context>
</TS>
