<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LogFormat25_01Converter</name>
    <message>
        <source>Tractor info</source>
        <translation>Сведения о тракторе</translation>
    </message>
    <message>
        <source>Tractor model</source>
        <translation>Модель трактора</translation>
    </message>
    <message>
        <source>Tractor serial number</source>
        <translation>Заводской номер трактора</translation>
    </message>
</context>
<context>
    <name>LogFormat25_02Converter</name>
    <message>
        <source>Tractor info</source>
        <translation>Сведения о тракторе</translation>
    </message>
    <message>
        <source>Tractor model</source>
        <translation>Модель трактора</translation>
    </message>
    <message>
        <source>Tractor serial number</source>
        <translation>Заводской номер трактора</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>error11</source>
        <translation>ошибка 11</translation>
    </message>
    <message>
        <source>error10</source>
        <translation>ошибка 10</translation>
    </message>
    <message>
        <source>error9</source>
        <translation>ошибка 9</translation>
    </message>
    <message>
        <source>error8</source>
        <translation>ошибка 8</translation>
    </message>
    <message>
        <source>error7</source>
        <translation>ошибка 7</translation>
    </message>
    <message>
        <source>error6</source>
        <translation>ошибка 6</translation>
    </message>
    <message>
        <source>error5</source>
        <translation>ошибка 5</translation>
    </message>
    <message>
        <source>error4</source>
        <translation>ошибка 4</translation>
    </message>
    <message>
        <source>error3</source>
        <translation>ошибка 3</translation>
    </message>
    <message>
        <source>error2</source>
        <translation>ошибка 2</translation>
    </message>
    <message>
        <source>error1</source>
        <translation>ошибка 1</translation>
    </message>
    <message>
        <source>engine1_errors</source>
        <translation>Ошибки ЭД1</translation>
    </message>
    <message>
        <source>engine2_errors</source>
        <translation>Ошибки ЭД2</translation>
    </message>
    <message>
        <source>engine3_errors</source>
        <translation>Ошибки ЭД3</translation>
    </message>
    <message>
        <source>engine4_errors</source>
        <translation>Ошибки ЭД4</translation>
    </message>
</context>
<context>
    <name>Tpchr25_01</name>
    <message>
        <source>Record Date</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>Control point of power (ed1)</source>
        <translation>Уставка мощности (ЭД1)</translation>
    </message>
    <message>
        <source>Control point of power (ed2)</source>
        <translation>Уставка мощности (ЭД2)</translation>
    </message>
    <message>
        <source>Control point of power (ed3)</source>
        <translation>Уставка мощности (ЭД3)</translation>
    </message>
    <message>
        <source>Control point of power (ed4)</source>
        <translation>Уставка мощности (ЭД4)</translation>
    </message>
    <message>
        <source>Generator temperture</source>
        <translation>Температура генератора</translation>
    </message>
    <message>
        <source>Engine1 flags</source>
        <translation>Флаги ЭД1</translation>
    </message>
    <message>
        <source>Engine2 flags</source>
        <translation>Флаги ЭД2</translation>
    </message>
    <message>
        <source>Engine3 flags</source>
        <translation>Флаги ЭД3</translation>
    </message>
    <message>
        <source>Engine4 flags</source>
        <translation>Флаги ЭД4</translation>
    </message>
    <message>
        <source>Engine1 Velocity</source>
        <translation>Скорость ЭД1</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>Engine2 Velocity</source>
        <translation>Скорость ЭД2</translation>
    </message>
    <message>
        <source>Engine3 Velocity</source>
        <translation>Скорость ЭД3</translation>
    </message>
    <message>
        <source>Engine4 Velocity</source>
        <translation>Скорость ЭД4</translation>
    </message>
    <message>
        <source>Engine1 Current</source>
        <translation>Ток ЭД1</translation>
    </message>
    <message>
        <source>A</source>
        <translation>А</translation>
    </message>
    <message>
        <source>Engine2 Current</source>
        <translation>Ток ЭД2</translation>
    </message>
    <message>
        <source>Engine3 Current</source>
        <translation>Ток ЭД3</translation>
    </message>
    <message>
        <source>Engine4 Current</source>
        <translation>Ток ЭД4</translation>
    </message>
    <message>
        <source>Engine1 Voltage</source>
        <translation>Напряжение ЭД1</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Engine2 Voltage</source>
        <translation>Напряжение ЭД2</translation>
    </message>
    <message>
        <source>Engine3 Voltage</source>
        <translation>Напряжение ЭД3</translation>
    </message>
    <message>
        <source>Engine4 Voltage</source>
        <translation>Напряжение ЭД4</translation>
    </message>
    <message>
        <source>Engine1 T1</source>
        <translation>ЭД1 T1</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Engine1 T2</source>
        <translation>ЭД1 T2</translation>
    </message>
    <message>
        <source>Engine1 T3</source>
        <translation>ЭД1 T3</translation>
    </message>
    <message>
        <source>Engine1 T4</source>
        <translation>ЭД1 T4</translation>
    </message>
    <message>
        <source>Engine2 T1</source>
        <translation>ЭД2 T1</translation>
    </message>
    <message>
        <source>Engine2 T2</source>
        <translation>ЭД2 T2</translation>
    </message>
    <message>
        <source>Engine2 T3</source>
        <translation>ЭД2 T3</translation>
    </message>
    <message>
        <source>Engine2 T4</source>
        <translation>ЭД2 T4</translation>
    </message>
    <message>
        <source>Engine3 T1</source>
        <translation>ЭД3 T1</translation>
    </message>
    <message>
        <source>Engine3 T2</source>
        <translation>ЭД3 T2</translation>
    </message>
    <message>
        <source>Engine3 T3</source>
        <translation>ЭД3 T3</translation>
    </message>
    <message>
        <source>Engine3 T4</source>
        <translation>ЭД3 T4</translation>
    </message>
    <message>
        <source>Engine4 T1</source>
        <translation>ЭД4 T1</translation>
    </message>
    <message>
        <source>Engine4 T2</source>
        <translation>ЭД4 T2</translation>
    </message>
    <message>
        <source>Engine4 T3</source>
        <translation>ЭД4 T3</translation>
    </message>
    <message>
        <source>Engine4 T4</source>
        <translation>ЭД4 T4</translation>
    </message>
    <message>
        <source>Engine1 Channel1</source>
        <translation>ЭД1 канал 1</translation>
    </message>
    <message>
        <source>Engine1 Channel2</source>
        <translation>ЭД1 канал 2</translation>
    </message>
    <message>
        <source>Engine2 Channel1</source>
        <translation>ЭД2 канал 1</translation>
    </message>
    <message>
        <source>Engine2 Channel2</source>
        <translation>ЭД2 канал 2</translation>
    </message>
    <message>
        <source>Engine3 Channel1</source>
        <translation>ЭД3 канал 1</translation>
    </message>
    <message>
        <source>Engine3 Channel2</source>
        <translation>ЭД3 канал 2</translation>
    </message>
    <message>
        <source>Engine4 Channel1</source>
        <translation>ЭД4 канал 1</translation>
    </message>
    <message>
        <source>Engine4 Channel2</source>
        <translation>ЭД4 канал 2</translation>
    </message>
    <message>
        <source>Generator errors</source>
        <translation>Ошибки генератора</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Engine Torque Mode</source>
        <translation>Режим крутящего момента двигателя</translation>
    </message>
    <message>
        <source>Drivers Demand Engine</source>
        <translation>Требуемый крутящий момент двигателя</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Actual Engine</source>
        <translation>Фактический крутящий момент двигателя</translation>
    </message>
    <message>
        <source>Engine Speed</source>
        <translation>Частота вращения двигателя</translation>
    </message>
    <message>
        <source>Engine Coolant Temperature</source>
        <translation>Температура охлаждающей жидкости двигателя</translation>
    </message>
</context>
<context>
    <name>Tpchr25_02</name>
    <message>
        <source>io1</source>
        <translation>вх/вых1</translation>
    </message>
    <message>
        <source>io2</source>
        <translation>вх/вых2</translation>
    </message>
    <message>
        <source>io3</source>
        <translation>вх/вых3</translation>
    </message>
    <message>
        <source>io4</source>
        <translation>вх/вых4</translation>
    </message>
    <message>
        <source>io5</source>
        <translation>вх/вых5</translation>
    </message>
    <message>
        <source>io6</source>
        <translation>вх/вых6</translation>
    </message>
    <message>
        <source>io7</source>
        <translation>вх/вых7</translation>
    </message>
    <message>
        <source>io8</source>
        <translation>вх/вых8</translation>
    </message>
    <message>
        <source>io9</source>
        <translation>вх/вых9</translation>
    </message>
    <message>
        <source>io10</source>
        <translation>вх/вых10</translation>
    </message>
    <message>
        <source>io11</source>
        <translation>вх/вых11</translation>
    </message>
    <message>
        <source>io12</source>
        <translation>вх/вых12</translation>
    </message>
    <message>
        <source>io13</source>
        <translation>вх/вых13</translation>
    </message>
    <message>
        <source>io14</source>
        <translation>вх/вых14</translation>
    </message>
    <message>
        <source>io15</source>
        <translation>вх/вых15</translation>
    </message>
    <message>
        <source>io16</source>
        <translation>вх/вых16</translation>
    </message>
    <message>
        <source>io17</source>
        <translation>вх/вых17</translation>
    </message>
    <message>
        <source>io18</source>
        <translation>вх/вых18</translation>
    </message>
    <message>
        <source>io19</source>
        <translation>вх/вых19</translation>
    </message>
    <message>
        <source>io20</source>
        <translation>вх/вых20</translation>
    </message>
    <message>
        <source>io21</source>
        <translation>вх/вых21</translation>
    </message>
    <message>
        <source>io22</source>
        <translation>вх/вых22</translation>
    </message>
    <message>
        <source>io23</source>
        <translation>вх/вых23</translation>
    </message>
    <message>
        <source>io24</source>
        <translation>вх/вых24</translation>
    </message>
    <message>
        <source>io25</source>
        <translation>вх/вых25</translation>
    </message>
    <message>
        <source>io26</source>
        <translation>вх/вых26</translation>
    </message>
    <message>
        <source>io27</source>
        <translation>вх/вых27</translation>
    </message>
    <message>
        <source>io28</source>
        <translation>вх/вых28</translation>
    </message>
    <message>
        <source>io29</source>
        <translation>вх/вых29</translation>
    </message>
    <message>
        <source>io30</source>
        <translation>вх/вых30</translation>
    </message>
    <message>
        <source>io31</source>
        <translation>вх/вых31</translation>
    </message>
    <message>
        <source>io32</source>
        <translation>вх/вых32</translation>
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
        <source>Motor req. I (c1)</source>
        <translation>Треб. ток двиг. c1</translation>
    </message>
    <message>
        <source>Motor req. I (c2))</source>
        <translation>Треб. ток двиг. c2</translation>
    </message>
    <message>
        <source>Motor req. I (c3)</source>
        <translation>Треб. ток двиг. c3</translation>
    </message>
    <message>
        <source>Motor req. I (c4)</source>
        <translation>Треб. ток двиг. c4</translation>
    </message>
    <message>
        <source>Gen. req. U</source>
        <translation>Треб. напряжение ген.</translation>
    </message>
    <message>
        <source>Ctrl. auxio5 ch3</source>
        <translation>Контр. auxio5 кан3</translation>
    </message>
    <message>
        <source>Ctrl. auxio5 ch4</source>
        <translation>Контр. auxio5 кан4</translation>
    </message>
    <message>
        <source>Ctrl. auxio5 ch5</source>
        <translation>Контр. auxio5 кан5</translation>
    </message>
    <message>
        <source>Ctrl. auxio5 ch6</source>
        <translation>Контр. auxio5 кан6</translation>
    </message>
    <message>
        <source>Ctrl. auxio1 ch1</source>
        <translation>Контр. auxio1 кан1</translation>
    </message>
    <message>
        <source>Ctrl. auxio1 ch2</source>
        <translation>Контр. auxio1 кан2</translation>
    </message>
    <message>
        <source>Motor c1 ch3</source>
        <translation>Двиг. c1 кан3</translation>
    </message>
    <message>
        <source>Motor c1 ch4</source>
        <translation>Двиг. c1 кан4</translation>
    </message>
    <message>
        <source>Motor c1 ch5</source>
        <translation>Двиг. c1 кан5</translation>
    </message>
    <message>
        <source>Motor c1 ch6</source>
        <translation>Двиг. c1 кан6</translation>
    </message>
    <message>
        <source>Motor c2 ch3</source>
        <translation>Двиг. c2 кан3</translation>
    </message>
    <message>
        <source>Motor c2 ch4</source>
        <translation>Двиг. c2 кан4</translation>
    </message>
    <message>
        <source>Motor c2 ch5</source>
        <translation>Двиг. c2 кан5</translation>
    </message>
    <message>
        <source>Motor c2 ch6</source>
        <translation>Двиг. c2 кан6</translation>
    </message>
    <message>
        <source>Motor c3 ch3</source>
        <translation>Двиг. c3 кан3</translation>
    </message>
    <message>
        <source>Motor c3 ch4</source>
        <translation>Двиг. c3 кан4</translation>
    </message>
    <message>
        <source>Motor c3 ch5</source>
        <translation>Двиг. c3 кан5</translation>
    </message>
    <message>
        <source>Motor c3 ch6</source>
        <translation>Двиг. c3 кан6</translation>
    </message>
    <message>
        <source>Motor c4 ch3</source>
        <translation>Двиг. c4 кан3</translation>
    </message>
    <message>
        <source>Motor c4 ch4</source>
        <translation>Двиг. c4 кан4</translation>
    </message>
    <message>
        <source>Motor c4 ch5</source>
        <translation>Двиг. c4 кан5</translation>
    </message>
    <message>
        <source>Motor c4 ch6</source>
        <translation>Двиг. c4 кан6</translation>
    </message>
    <message>
        <source>Motor c1 I</source>
        <translation>Двиг. c1 I</translation>
    </message>
    <message>
        <source>Motor c1 U</source>
        <translation>Двиг. c1 U</translation>
    </message>
    <message>
        <source>Motor c1 P</source>
        <translation>Двиг. c1 P</translation>
    </message>
    <message>
        <source>Motor c1 W</source>
        <translation>Двиг. c1 W</translation>
    </message>
    <message>
        <source>Motor c2 I</source>
        <translation>Двиг. c2 I</translation>
    </message>
    <message>
        <source>Motor c2 U</source>
        <translation>Двиг. c2 U</translation>
    </message>
    <message>
        <source>Motor c2 P</source>
        <translation>Двиг. c2 P</translation>
    </message>
    <message>
        <source>Motor c2 W</source>
        <translation>Двиг. c2 W</translation>
    </message>
    <message>
        <source>Motor c3 I</source>
        <translation>Двиг. c3 I</translation>
    </message>
    <message>
        <source>Motor c3 U</source>
        <translation>Двиг. c3 U</translation>
    </message>
    <message>
        <source>Motor c3 P</source>
        <translation>Двиг. c3 P</translation>
    </message>
    <message>
        <source>Motor c3 W</source>
        <translation>Двиг. c3 W</translation>
    </message>
    <message>
        <source>Motor c4 I</source>
        <translation>Двиг. c4 I</translation>
    </message>
    <message>
        <source>Motor c4 U</source>
        <translation>Двиг. c4 U</translation>
    </message>
    <message>
        <source>Motor c4 P</source>
        <translation>Двиг. c4 P</translation>
    </message>
    <message>
        <source>Motor c4 W</source>
        <translation>Двиг. c4 W</translation>
    </message>
    <message>
        <source>Motor c1 T1</source>
        <translation>Двиг. c1 T1</translation>
    </message>
    <message>
        <source>Motor c1 T2</source>
        <translation>Двиг. c1 T2</translation>
    </message>
    <message>
        <source>Motor c1 T3</source>
        <translation>Двиг. c1 T3</translation>
    </message>
    <message>
        <source>Motor c1 T4</source>
        <translation>Двиг. c1 T4</translation>
    </message>
    <message>
        <source>Motor c1 T5</source>
        <translation>Двиг. c1 T5</translation>
    </message>
    <message>
        <source>Motor c1 T6</source>
        <translation>Двиг. c1 T6</translation>
    </message>
    <message>
        <source>Motor c2 T1</source>
        <translation>Двиг. c2 T1</translation>
    </message>
    <message>
        <source>Motor c2 T2</source>
        <translation>Двиг. c2 T2</translation>
    </message>
    <message>
        <source>Motor c2 T3</source>
        <translation>Двиг. c2 T3</translation>
    </message>
    <message>
        <source>Motor c2 T4</source>
        <translation>Двиг. c2 T4</translation>
    </message>
    <message>
        <source>Motor c2 T5</source>
        <translation>Двиг. c2 T5</translation>
    </message>
    <message>
        <source>Motor c2 T6</source>
        <translation>Двиг. c2 T6</translation>
    </message>
    <message>
        <source>Motor c3 T1</source>
        <translation>Двиг. c3 T1</translation>
    </message>
    <message>
        <source>Motor c3 T2</source>
        <translation>Двиг. c3 T2</translation>
    </message>
    <message>
        <source>Motor c3 T3</source>
        <translation>Двиг. c3 T3</translation>
    </message>
    <message>
        <source>Motor c3 T4</source>
        <translation>Двиг. c3 T4</translation>
    </message>
    <message>
        <source>Motor c3 T5</source>
        <translation>Двиг. c3 T5</translation>
    </message>
    <message>
        <source>Motor c3 T6</source>
        <translation>Двиг. c3 T6</translation>
    </message>
    <message>
        <source>Motor c4 T1</source>
        <translation>Двиг. c4 T1</translation>
    </message>
    <message>
        <source>Motor c4 T2</source>
        <translation>Двиг. c4 T2</translation>
    </message>
    <message>
        <source>Motor c4 T3</source>
        <translation>Двиг. c4 T3</translation>
    </message>
    <message>
        <source>Motor c4 T4</source>
        <translation>Двиг. c4 T4</translation>
    </message>
    <message>
        <source>Motor c4 T5</source>
        <translation>Двиг. c4 T5</translation>
    </message>
    <message>
        <source>Motor c4 T6</source>
        <translation>Двиг. c4 T6</translation>
    </message>
    <message>
        <source>Gen. I</source>
        <translation>Ген. I</translation>
    </message>
    <message>
        <source>Gen. U</source>
        <translation>Ген. U</translation>
    </message>
    <message>
        <source>Gen. P</source>
        <translation>Ген. P</translation>
    </message>
    <message>
        <source>Gen. W</source>
        <translation>Ген. W</translation>
    </message>
    <message>
        <source>Gen. auxio5 ch3</source>
        <translation>Ген. auxio5 кан3</translation>
    </message>
    <message>
        <source>Gen. auxio5 ch4</source>
        <translation>Ген. auxio5 кан4</translation>
    </message>
    <message>
        <source>Gen. auxio5 ch5</source>
        <translation>Ген. auxio5 кан5</translation>
    </message>
    <message>
        <source>Gen. auxio5 ch6</source>
        <translation>Ген. auxio5 кан6</translation>
    </message>
    <message>
        <source>Gen. T1</source>
        <translation>Ген. T1</translation>
    </message>
    <message>
        <source>Gen. T2</source>
        <translation>Ген. T2</translation>
    </message>
    <message>
        <source>Gen. T3</source>
        <translation>Ген. T3</translation>
    </message>
    <message>
        <source>Gen. T4</source>
        <translation>Ген. T4</translation>
    </message>
    <message>
        <source>Engine Torque Mode</source>
        <translation>Режим крутящего момента двигателя</translation>
    </message>
    <message>
        <source>Drivers Demand Engine</source>
        <translation>Требуемый крутящий момент двигателя</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Actual Engine</source>
        <translation>Фактический крутящий момент двигателя</translation>
    </message>
    <message>
        <source>Engine Speed</source>
        <translation>Частота вращения двигателя</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>Engine Coolant Temperature</source>
        <translation>Температура охлаждающей жидкости двигателя</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
</context>
</TS>
