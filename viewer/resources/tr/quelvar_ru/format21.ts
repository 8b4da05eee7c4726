<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>LogFormat21_01Converter</name>
    <message>
        <source>Last work table</source>
        <translation>Последние часы работы</translation>
    </message>
    <message>
        <source>Overload table</source>
        <translation>Таблица перегрузок</translation>
    </message>
</context>
<context>
    <name>Tpchr21_01</name>
    <message>
        <source>Aux</source>
        <translation>Вспом.</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Основная</translation>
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
        <source>Jib angle</source>
        <translation>Угол гуська</translation>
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
        <source>Jib length</source>
        <translation>Длина гуська</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
    </message>
    <message>
        <source>Part line</source>
        <translation>Кратность</translation>
    </message>
    <message>
        <source>Counterweight index</source>
        <translation>Номер противовеса</translation>
    </message>
    <message>
        <source>Tower angle</source>
        <translation>Угол башни</translation>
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
        <source>Blocks</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>0 = No block</source>
        <translation>0 = Нет блокировки</translation>
    </message>
    <message>
        <source>1 = Block</source>
        <translation>1 = Блокировка</translation>
    </message>
    <message>
        <source>2 = Ignore</source>
        <translation>2 = Игнорирование</translation>
    </message>
    <message>
        <source>3 = Bypass</source>
        <translation>3 = Обход</translation>
    </message>
    <message>
        <source>Cutoff Radius Min</source>
        <translation>Отсечка мин. вылета</translation>
    </message>
    <message>
        <source>Cutoff Radius Max</source>
        <translation>Отсечка макс. вылета</translation>
    </message>
    <message>
        <source>Cutoff Boom Angle Min</source>
        <translation>Отсечка мин. угла стрелы</translation>
    </message>
    <message>
        <source>Cutoff Boom Angle Max</source>
        <translation>Отсечка макс. угла стрелы</translation>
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
        <source>Moment overload</source>
        <translation>Перегрузка по моменту</translation>
    </message>
    <message>
        <source>QM overload</source>
        <translation>Перегрузка QM</translation>
    </message>
    <message>
        <source>Overhoist</source>
        <translation>Переподъём</translation>
    </message>
    <message>
        <source>Two Loads</source>
        <translation>Два груза</translation>
    </message>
    <message>
        <source>Forbidden operating mode</source>
        <translation>Запрещённый режим работы</translation>
    </message>
    <message>
        <source>Hardware fault</source>
        <translation>Аппаратная неисправность</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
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
        <source>Output1</source>
        <translation>Выход1</translation>
    </message>
    <message>
        <source>Output2</source>
        <translation>Выход2</translation>
    </message>
    <message>
        <source>Output3</source>
        <translation>Выход3</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
    </message>
    <message>
        <source>Operator intervention</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Setup mode</source>
        <translation>Режим настройки</translation>
    </message>
    <message>
        <source>Head mode</source>
        <translation>Режим оголовка</translation>
    </message>
    <message>
        <source>Boom type</source>
        <translation>Тип стрелы</translation>
    </message>
    <message>
        <source>Active cycle</source>
        <translation>Активный цикл</translation>
    </message>
    <message>
        <source>Cutoff Radius Min Ignore</source>
        <translation>Отсечка мин. вылета: игнорирование</translation>
    </message>
    <message>
        <source>Cutoff Radius Min Bypass</source>
        <translation>Отсечка мин. вылета: обход</translation>
    </message>
    <message>
        <source>Cutoff Radius Max Ignore</source>
        <translation>Отсечка макс. вылета: игнорирование</translation>
    </message>
    <message>
        <source>Cutoff Radius Max Bypass</source>
        <translation>Отсечка макс. вылета: обход</translation>
    </message>
    <message>
        <source>Cutoff Boom Angle Min Ignore</source>
        <translation>Отсечка мин. угла стрелы: игнорирование</translation>
    </message>
    <message>
        <source>Cutoff Boom Angle Bypass</source>
        <translation>Отсечка угла стрелы: обход</translation>
    </message>
    <message>
        <source>Cutoff Boom Angle Max Ignore</source>
        <translation>Отсечка макс. угла стрелы: игнорирование</translation>
    </message>
    <message>
        <source>Cutoff Boom Angle Max Bypass</source>
        <translation>Отсечка макс. угла стрелы: обход</translation>
    </message>
    <message>
        <source>Minimum radius Ignore</source>
        <translation>Мин. вылет: игнорирование</translation>
    </message>
    <message>
        <source>Minimum radius Bypass</source>
        <translation>Мин. вылет: обход</translation>
    </message>
    <message>
        <source>Maximum radius Ignore</source>
        <translation>Макс. вылет: игнорирование</translation>
    </message>
    <message>
        <source>Maximum radius Bypass</source>
        <translation>Макс. вылет: обход</translation>
    </message>
    <message>
        <source>Moment overload Ignore</source>
        <translation>Перегрузка по моменту: игнорирование</translation>
    </message>
    <message>
        <source>Moment overload Bypass</source>
        <translation>Перегрузка по моменту: обход</translation>
    </message>
    <message>
        <source>QM overload Ignore</source>
        <translation>Перегрузка QM: игнорирование</translation>
    </message>
    <message>
        <source>QM overload Bypass</source>
        <translation>Перегрузка QM: обход</translation>
    </message>
    <message>
        <source>Overhoist Ignore</source>
        <translation>Переподъём: игнорирование</translation>
    </message>
    <message>
        <source>Overhoist Bypass</source>
        <translation>Переподъём: обход</translation>
    </message>
    <message>
        <source>Two Loads Ignore</source>
        <translation>Два груза: игнорирование</translation>
    </message>
    <message>
        <source>Two Loads Bypass</source>
        <translation>Два груза: обход</translation>
    </message>
    <message>
        <source>Forbidden operating mode Ignore</source>
        <translation>Запрещённый режим работы: игнорирование</translation>
    </message>
    <message>
        <source>Forbidden operating mode Bypass</source>
        <translation>Запрещённый режим работы: обход</translation>
    </message>
    <message>
        <source>Hardware fault Ignore</source>
        <translation>Аппаратная неисправность: игнорирование</translation>
    </message>
    <message>
        <source>Hardware fault Bypass</source>
        <translation>Аппаратная неисправность: обход</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>IGN</source>
        <translation>ИГНОР.</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Обход</translation>
    </message>
    <message>
        <source>ON-&gt;OFF</source>
        <translation>ВКЛ-&gt;ВЫКЛ</translation>
    </message>
    <message>
        <source>ON-&gt;IGN</source>
        <translation>ВКЛ-&gt;ИГНОР.</translation>
    </message>
    <message>
        <source>ON-&gt;Bypass</source>
        <translation>ВКЛ-&gt;Обход</translation>
    </message>
    <message>
        <source>IGN-&gt;OFF</source>
        <translation>ИГНОР.-&gt;ВЫКЛ</translation>
    </message>
    <message>
        <source>IGN-&gt;ON</source>
        <translation>ИГНОР.-&gt;ВКЛ</translation>
    </message>
    <message>
        <source>IGN-&gt;Bypass</source>
        <translation>ИГНОР.-&gt;Обход</translation>
    </message>
    <message>
        <source>Bypass-&gt;OFF</source>
        <translation>Обход-&gt;ВЫКЛ</translation>
    </message>
    <message>
        <source>Bypass-&gt;ON</source>
        <translation>Обход-&gt;ВКЛ</translation>
    </message>
    <message>
        <source>Bypass-&gt;IGN</source>
        <translation>Обход-&gt;ИГНОР.</translation>
    </message>
</context>
</TS>
