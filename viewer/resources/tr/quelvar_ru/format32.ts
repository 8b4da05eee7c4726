<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Events32_1</name>
    <message>
        <source>Removed</source>
        <translation>Удалён</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлен</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Изменён</translation>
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
        <source>State</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>FileSection_CraneOptime_32_1</name>
    <message>
        <source>Tractor info</source>
        <translation>Сведения о тракторе</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Summary distance</source>
        <translation>Общий пробег</translation>
    </message>
    <message>
        <source>Km</source>
        <translation>км</translation>
    </message>
</context>
<context>
    <name>LogFormat32_01Converter</name>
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
    <name>Tpchr32_1</name>
    <message>
        <source>Started</source>
        <translation>Запущен</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлен</translation>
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
        <source>Engine</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>Parking brake</source>
        <translation>Стояночный тормоз</translation>
    </message>
    <message>
        <source>Battery no charging</source>
        <translation>Нет зарядки АКБ</translation>
    </message>
    <message>
        <source>Air filter clogged</source>
        <translation>Засорён воздушный фильтр</translation>
    </message>
    <message>
        <source>Hydro filter clogged 1</source>
        <translation>Засорён гидрофильтр 1</translation>
    </message>
    <message>
        <source>Hydro filter clogged 2</source>
        <translation>Засорён гидрофильтр 2</translation>
    </message>
    <message>
        <source>Hydro filter clogged 3</source>
        <translation>Засорён гидрофильтр 3</translation>
    </message>
    <message>
        <source>Critical water temp</source>
        <translation>Критическая температура охлаждающей жидкости</translation>
    </message>
    <message>
        <source>Emergency transmission oil press</source>
        <translation>Аварийное давление масла в трансмиссии</translation>
    </message>
    <message>
        <source>Invalid oil level in hydro tank</source>
        <translation>Недопустимый уровень масла в гидробаке</translation>
    </message>
    <message>
        <source>Critical hydrosystem temp</source>
        <translation>Критическая температура гидросистемы</translation>
    </message>
    <message>
        <source>Empty fuel tank</source>
        <translation>Пустой топливный бак</translation>
    </message>
</context>
</TS>
