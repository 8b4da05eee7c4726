<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ConvertedArchive</name>
    <message>
        <source>It is back under that name now; the converted log is there</source>
        <translation>Теперь архив снова называется так же; преобразованный журнал находится в нём</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>The archive %1 was moved or replaced</source>
        <translation>Архив %1 перемещён или заменён</translation>
    </message>
    <message>
        <source>The converted log is now %1</source>
        <translation>Преобразованный журнал теперь находится по пути %1</translation>
    </message>
    <message>
        <source>The earlier archive %1 has left the folder</source>
        <translation>Прежний архив %1 больше не находится в папке</translation>
    </message>
    <message>
        <source>The earlier archive %1 is now %2</source>
        <translation>Прежний архив %1 теперь находится по пути %2</translation>
    </message>
    <message>
        <source>The archive %1 could not be renamed to %2: %3</source>
        <translation>Не удаётся переименовать архив %1 в %2: %3</translation>
    </message>
</context>
<context>
    <name>FileSection_BasicInfo</name>
    <message>
        <source>Crane info</source>
        <translation>Сведения о кране</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation>Модель крана</translation>
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation>Дата/время считывания</translation>
    </message>
    <message>
        <source>Crane serial number</source>
        <translation>Заводской номер крана</translation>
    </message>
    <message>
        <source>System serial number</source>
        <translation>Заводской номер системы</translation>
    </message>
    <message>
        <source>Date of mounting</source>
        <translation>Дата монтажа</translation>
    </message>
    <message>
        <source>Setup date</source>
        <translation>Дата настройки</translation>
    </message>
</context>
<context>
    <name>FileSection_BasicInfo2</name>
    <message>
        <source>Crane info</source>
        <translation>Сведения о кране</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation>Модель крана</translation>
    </message>
    <message>
        <source>Crane comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation>Дата/время считывания</translation>
    </message>
    <message>
        <source>Crane serial number</source>
        <translation>Заводской номер крана</translation>
    </message>
    <message>
        <source>System serial number</source>
        <translation>Заводской номер системы</translation>
    </message>
    <message>
        <source>Date of mounting</source>
        <translation>Дата монтажа</translation>
    </message>
    <message>
        <source>Setup date</source>
        <translation>Дата настройки</translation>
    </message>
</context>
<context>
    <name>FileSection_BasicInfo3</name>
    <message>
        <source>Crane info</source>
        <translation>Сведения о кране</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation>Модель крана</translation>
    </message>
    <message>
        <source>Crane serial number</source>
        <translation>Заводской номер крана</translation>
    </message>
    <message>
        <source>System model</source>
        <translation>Модель системы</translation>
    </message>
    <message>
        <source>System serial number</source>
        <translation>Заводской номер системы</translation>
    </message>
    <message>
        <source>Date of mounting</source>
        <translation>Дата монтажа</translation>
    </message>
    <message>
        <source>Setup date</source>
        <translation>Дата настройки</translation>
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation>Дата/время считывания</translation>
    </message>
</context>
<context>
    <name>FileSection_Blocks</name>
    <message>
        <source>Overload cycles</source>
        <translation>Циклы перегрузки</translation>
    </message>
    <message>
        <source>Summary overload cycles</source>
        <translation>Всего циклов перегрузки</translation>
    </message>
    <message>
        <source>Cycle count</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>Load %</source>
        <translation>Загрузка, %</translation>
    </message>
</context>
<context>
    <name>FileSection_CanLog</name>
    <message>
        <source>CAN Log</source>
        <translation>Журнал CAN</translation>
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
        <source>Flags</source>
        <translation>Флаги</translation>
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
    <name>FileSection_CraneOptime_24_1</name>
    <message>
        <source>Tractor info</source>
        <translation>Сведения о тракторе</translation>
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
    <name>FileSection_Cycles13</name>
    <message>
        <source>Load cycles</source>
        <translation>Циклы нагружения</translation>
    </message>
    <message>
        <source>Cycle count</source>
        <translation>Число циклов</translation>
    </message>
    <message>
        <source>Load %</source>
        <translation>Загрузка, %</translation>
    </message>
</context>
<context>
    <name>FileSection_Dtim</name>
    <message>
        <source>Setup device</source>
        <translation>Настройка устройства</translation>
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
        <source>Tractor serial number</source>
        <translation>Заводской номер трактора</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Моточасы</translation>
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
    <name>FileSection_Statch</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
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
        <source>Param</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Ед. изм.</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Не определено</translation>
    </message>
</context>
<context>
    <name>FileSection_Statch_11_09</name>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
</context>
<context>
    <name>FileSection_Statch_11_10</name>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
    <message>
        <source>А</source>
        <translation>А</translation>
    </message>
    <message>
        <source>A/s</source>
        <translation>А/с</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
    </message>
</context>
<context>
    <name>HeldFolder</name>
    <message>
        <source>%1 is a symbolic link of the user %2 that leads to %3; only links of your own or of root are followed</source>
        <translation>%1 — символическая ссылка пользователя %2, ведущая к %3; открываются только ваши ссылки и ссылки root</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>others can write to it and it has no sticky bit</source>
        <translation>в неё могут писать другие, а бит sticky не установлен</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>это %1</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>InputLogFile</name>
    <message>
        <source>%1 is %2, not a log file</source>
        <translation>%1 — %2, а не файл журнала</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 не является обычным файлом</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>ParamName</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>ParamValue</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>ListModelBuild</name>
    <message>
        <source>ParamName</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>ParamValue</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>LogFormat24_01Converter</name>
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
    <name>LogFormat24_02Converter</name>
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
    <name>LogFormat24_03Converter</name>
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
    <name>LogFormat24_04Converter</name>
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
    <name>LogFormatConverter</name>
    <message>
        <source>Error writing the log database in %1: %2</source>
        <translation>Ошибка записи базы данных журнала в папке %1: %2</translation>
    </message>
    <message>
        <source>the database does not open</source>
        <translation>база данных не открывается</translation>
    </message>
    <message>
        <source>the file could not be made</source>
        <translation>не удаётся создать файл</translation>
    </message>
</context>
<context>
    <name>OutputArchive</name>
    <message>
        <source>not a plain file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>ZIP error %1</source>
        <translation>Ошибка ZIP %1</translation>
    </message>
</context>
<context>
    <name>PartialFile</name>
    <message>
        <source>The output file %1 is %2</source>
        <translation>Выходной файл %1 — %2</translation>
    </message>
    <message>
        <source>no absolute path that leads to it can be noted, so a partial file written there could not be removed after a crash (the system names no folder by a path of 4,096 bytes or more: give it by a path without &quot;.&quot; or &quot;..&quot;)</source>
        <translation>нельзя записать абсолютный путь к ней, и частичный файл, записанный туда, не удалось бы удалить после сбоя (система не называет папки путём в 4096 байт и длиннее: укажите её путём без «.» и «..»)</translation>
    </message>
    <message>
        <source>The partial file %1 could not be noted</source>
        <translation>Не удаётся записать в список временных файлов частичный файл %1</translation>
    </message>
    <message>
        <source>The partial file %1 is already made</source>
        <translation>Частичный файл %1 уже создан</translation>
    </message>
    <message>
        <source>The partial file %1 was moved or replaced</source>
        <translation>Частичный файл %1 перемещён или заменён</translation>
    </message>
    <message>
        <source>The partial file of %1 is not open</source>
        <translation>Частичный файл для %1 не открыт</translation>
    </message>
    <message>
        <source>The output file %1 is not a plain file</source>
        <translation>Выходной файл %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>The partial file %1 was replaced as it was moved onto %2; what was written has left the folder</source>
        <translation>Частичный файл %1 был заменён при перемещении на место %2; записанный файл больше не находится в папке</translation>
    </message>
    <message>
        <source>The partial file %1 was replaced as it was moved onto %2; what was written is now %3</source>
        <translation>Частичный файл %1 был заменён при перемещении на место %2; записанный файл теперь находится по пути %3</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 ON</source>
        <translation>%1 ВКЛ</translation>
    </message>
    <message>
        <source>%1 IGN</source>
        <translation>%1 ИГНОР.</translation>
    </message>
    <message>
        <source>%1 ON; %1 Bypass ON</source>
        <translation>%1 ВКЛ; %1 обход ВКЛ</translation>
    </message>
    <message>
        <source>%1 OFF</source>
        <translation>%1 ВЫКЛ</translation>
    </message>
    <message>
        <source>%1 Bypass ON</source>
        <translation>%1 обход ВКЛ</translation>
    </message>
    <message>
        <source>%1 Bypass OFF; %1 OFF</source>
        <translation>%1 обход ВЫКЛ; %1 ВЫКЛ</translation>
    </message>
    <message>
        <source>%1 Bypass OFF</source>
        <translation>%1 обход ВЫКЛ</translation>
    </message>
    <message>
        <source>%1 Bypass OFF; %1 IGN</source>
        <translation>%1 обход ВЫКЛ; %1 ИГНОР.</translation>
    </message>
    <message>
        <source>A conversion is still running</source>
        <translation>Преобразование ещё выполняется</translation>
    </message>
    <message>
        <source>Error opening input file %1</source>
        <translation>Ошибка открытия входного файла %1</translation>
    </message>
    <message>
        <source>Error preparing output file %1</source>
        <translation>Ошибка подготовки выходного файла %1</translation>
    </message>
    <message>
        <source>Crane model</source>
        <translation>Модель крана</translation>
    </message>
    <message>
        <source>Date/time of reading</source>
        <translation>Дата/время считывания</translation>
    </message>
    <message>
        <source>Crane serial number</source>
        <translation>Заводской номер крана</translation>
    </message>
    <message>
        <source>System serial number</source>
        <translation>Заводской номер системы</translation>
    </message>
    <message>
        <source>Date of mounting</source>
        <translation>Дата монтажа</translation>
    </message>
    <message>
        <source>Setup date</source>
        <translation>Дата настройки</translation>
    </message>
    <message>
        <source>Field descriptions</source>
        <translation>Описания полей</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Possible values</source>
        <translation>Возможные значения</translation>
    </message>
    <message>
        <source>Bit/Description</source>
        <translation>Бит/Описание</translation>
    </message>
    <message>
        <source>Device info</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>System model</source>
        <translation>Модель системы</translation>
    </message>
    <message>
        <source>Format version</source>
        <translation>Версия формата</translation>
    </message>
    <message>
        <source>Events table</source>
        <translation>Таблица событий</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <translation>Моточасы</translation>
    </message>
    <message>
        <source>Crane oper. times</source>
        <translation>Наработка крана</translation>
    </message>
    <message>
        <source>Total lifted weights normalized</source>
        <translation>Суммарная приведённая масса грузов</translation>
    </message>
    <message>
        <source>Characteristic number</source>
        <translation>Характеристическое число</translation>
    </message>
    <message>
        <source>Crane maximum params</source>
        <translation>Максимальные параметры крана</translation>
    </message>
    <message>
        <source>Max load weight</source>
        <translation>Макс. масса груза</translation>
    </message>
    <message>
        <source>Max radius</source>
        <translation>Макс. вылет</translation>
    </message>
    <message>
        <source>Max height</source>
        <translation>Макс. высота</translation>
    </message>
    <message>
        <source>Max boom length</source>
        <translation>Макс. длина стрелы</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Гц</translation>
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
        <source>Turn right</source>
        <translation>Поворот вправо</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Поворот влево</translation>
    </message>
    <message>
        <source>Hoist up</source>
        <translation>Подъём груза</translation>
    </message>
    <message>
        <source>Hoist down</source>
        <translation>Опускание груза</translation>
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
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
    </message>
    <message>
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Fast leb</source>
        <translation>Быстрая лебёдка</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>out2</source>
        <translation>вых2</translation>
    </message>
    <message>
        <source>out1</source>
        <translation>вых1</translation>
    </message>
    <message>
        <source>out8</source>
        <translation>вых8</translation>
    </message>
    <message>
        <source>out7</source>
        <translation>вых7</translation>
    </message>
    <message>
        <source>out6</source>
        <translation>вых6</translation>
    </message>
    <message>
        <source>out5</source>
        <translation>вых5</translation>
    </message>
    <message>
        <source>out4</source>
        <translation>вых4</translation>
    </message>
    <message>
        <source>out3</source>
        <translation>вых3</translation>
    </message>
    <message>
        <source>A</source>
        <translation>А</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Перегрузка</translation>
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
        <source>Crane info</source>
        <translation>Сведения о кране</translation>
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
        <source>0 = Not set</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
    </message>
    <message>
        <source>Load weight</source>
        <translation>Масса груза</translation>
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
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
</context>
<context>
    <name>Quelvar4</name>
    <message>
        <source>The output file is the input file %1 itself</source>
        <translation>Выходной файл — сам входной файл %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Не запущено</translation>
    </message>
</context>
<context>
    <name>QuelvarThread</name>
    <message>
        <source>format not found</source>
        <translation>формат не найден</translation>
    </message>
    <message>
        <source>The log file is empty</source>
        <translation>Файл журнала пуст</translation>
    </message>
    <message>
        <source>Unsupported format %1-%2</source>
        <translation>Неподдерживаемый формат %1-%2</translation>
    </message>
    <message>
        <source>Conversion stopped</source>
        <translation>Преобразование остановлено</translation>
    </message>
    <message>
        <source>Output archive creation fault</source>
        <translation>Ошибка создания выходного архива</translation>
    </message>
</context>
<context>
    <name>StoredValue</name>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (всего символов: %1)</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>General desctiptions:</source>
        <translation>Общие описания:</translation>
    </message>
    <message>
        <source>Bit descriptions:</source>
        <translation>Описания битов:</translation>
    </message>
    <message>
        <source>min: %1	max:%2	warn: %3</source>
        <translation>мин: %1	макс: %2	предупр.: %3</translation>
    </message>
</context>
<context>
    <name>TempConverterOutput</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write to the folder %1: %2</source>
        <translation>Не удаётся записать в папку %1: %2</translation>
    </message>
    <message>
        <source>The folder was moved or replaced</source>
        <translation>Папка перемещена или заменена</translation>
    </message>
</context>
<context>
    <name>TempDirectory</name>
    <message>
        <source>the folder %1 on its way: %2</source>
        <translation>папка %1 на пути к ней: %2</translation>
    </message>
    <message>
        <source>%1 (at %2)</source>
        <translation>%1 (находится по пути %2)</translation>
    </message>
</context>
<context>
    <name>Tpchr01_01</name>
    <message>
        <source>0 = Off</source>
        <translation>0 = Выкл</translation>
    </message>
    <message>
        <source>1 = On</source>
        <translation>1 = Вкл</translation>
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
        <source>Force</source>
        <translation>Усилие</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>Reeving</source>
        <translation>Кратность</translation>
    </message>
    <message>
        <source>Equipment key</source>
        <translation>Код оборудования</translation>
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
        <source>Hoist up</source>
        <translation>Подъём груза</translation>
    </message>
    <message>
        <source>Hoist down</source>
        <translation>Опускание груза</translation>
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
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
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
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
    </message>
    <message>
        <source>Restricted zone</source>
        <translation>Запретная зона</translation>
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
        <source>Flags</source>
        <translation>Флаги</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не используется</translation>
    </message>
    <message>
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Fast leb</source>
        <translation>Быстрая лебёдка</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>out2</source>
        <translation>вых2</translation>
    </message>
    <message>
        <source>out1</source>
        <translation>вых1</translation>
    </message>
</context>
<context>
    <name>Tpchr20_02</name>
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
        <source>atm</source>
        <translation>атм</translation>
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
        <source>Kontur key</source>
        <translation>Код контура</translation>
    </message>
    <message>
        <source>Jib number</source>
        <translation>Номер гуська</translation>
    </message>
    <message>
        <source>Counterweight q</source>
        <translation>Масса противовеса</translation>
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
        <source>Hoist up</source>
        <translation>Подъём груза</translation>
    </message>
    <message>
        <source>Hoist down</source>
        <translation>Опускание груза</translation>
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
        <source>Fast leb</source>
        <translation>Быстрая лебёдка</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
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
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
    </message>
    <message>
        <source>Restricted zone</source>
        <translation>Запретная зона</translation>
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
        <source>Telescope moment</source>
        <translation>Момент телескопа</translation>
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
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>out1</source>
        <translation>вых1</translation>
    </message>
    <message>
        <source>out2</source>
        <translation>вых2</translation>
    </message>
</context>
<context>
    <name>Tpchr20_03</name>
    <message>
        <source>Crane mode</source>
        <translation>Режим крана</translation>
    </message>
    <message>
        <source>Prepare</source>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Craddle mode</source>
        <translation>Режим люльки</translation>
    </message>
    <message>
        <source>Undefined mode</source>
        <translation>Неопределённый режим</translation>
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
        <source>atm</source>
        <translation>атм</translation>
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
        <source>Kontur key</source>
        <translation>Код контура</translation>
    </message>
    <message>
        <source>Jib number</source>
        <translation>Номер гуська</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Рабочий режим</translation>
    </message>
    <message>
        <source>Counterweight q</source>
        <translation>Масса противовеса</translation>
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
        <source>Load weight craddle</source>
        <translation>Масса груза в люльке</translation>
    </message>
    <message>
        <source>Radius craddle</source>
        <translation>Вылет люльки</translation>
    </message>
    <message>
        <source>Max. load craddle</source>
        <translation>Макс. груз люльки</translation>
    </message>
    <message>
        <source>Load craddle</source>
        <translation>Загрузка люльки</translation>
    </message>
    <message>
        <source>Force craddle</source>
        <translation>Усилие люльки</translation>
    </message>
    <message>
        <source>Counterweight state</source>
        <translation>Состояние противовеса</translation>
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
        <source>Automatic weighing</source>
        <translation>Автоматическое взвешивание</translation>
    </message>
    <message>
        <source>Switch checked</source>
        <translation>Выключатель проверен</translation>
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
        <source>Hoist up</source>
        <translation>Подъём груза</translation>
    </message>
    <message>
        <source>Hoist down</source>
        <translation>Опускание груза</translation>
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
        <source>Fast leb</source>
        <translation>Быстрая лебёдка</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Блокировки</translation>
    </message>
    <message>
        <source>Sensor fault</source>
        <translation>Неисправность датчика</translation>
    </message>
    <message>
        <source>Maximum radius</source>
        <translation>Максимальный вылет</translation>
    </message>
    <message>
        <source>Minimum radius</source>
        <translation>Минимальный вылет</translation>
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
        <source>Wall</source>
        <translation>Стена</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Потолок</translation>
    </message>
    <message>
        <source>Power line proximity</source>
        <translation>Близость ЛЭП</translation>
    </message>
    <message>
        <source>Restricted zone</source>
        <translation>Запретная зона</translation>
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
        <source>Telescope moment</source>
        <translation>Момент телескопа</translation>
    </message>
    <message>
        <source>Craddle moment</source>
        <translation>Момент люльки</translation>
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
        <source>Operator intervent</source>
        <translation>Вмешательство оператора</translation>
    </message>
    <message>
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>out1</source>
        <translation>вых1</translation>
    </message>
    <message>
        <source>out2</source>
        <translation>вых2</translation>
    </message>
    <message>
        <source>Out contour</source>
        <translation>Выход из контура</translation>
    </message>
</context>
<context>
    <name>Tpchr20_04</name>
    <message>
        <source>Ambient temp</source>
        <translation>Температура окружающей среды</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
</context>
<context>
    <name>Tpchr20_05</name>
    <message>
        <source>OPU temp</source>
        <translation>Температура ОПУ</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>град</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Скорость ветра</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
</context>
<context>
    <name>Tpchr24_1</name>
    <message>
        <source>0 = Not set</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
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
        <source>Engine rpm</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>kmh</source>
        <translation>км/ч</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>Water temp</source>
        <translation>Температура охлаждающей жидкости</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Engine pressure</source>
        <translation>Давление масла двигателя</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>бар</translation>
    </message>
    <message>
        <source>Transmission temp</source>
        <translation>Температура трансмиссии</translation>
    </message>
    <message>
        <source>Transmission pressure</source>
        <translation>Давление масла в трансмиссии</translation>
    </message>
    <message>
        <source>Pneumo pressure</source>
        <translation>Давление в пневмосистеме</translation>
    </message>
    <message>
        <source>Info flags</source>
        <translation>Информационные флаги</translation>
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
        <source>Rear axle</source>
        <translation>Задний мост</translation>
    </message>
    <message>
        <source>Transmission stoppers</source>
        <translation>Блокировки трансмиссии</translation>
    </message>
    <message>
        <source>Thermostat</source>
        <translation>Термостат</translation>
    </message>
    <message>
        <source>Heater</source>
        <translation>Подогреватель</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Battery no charging</source>
        <translation>Нет зарядки АКБ</translation>
    </message>
    <message>
        <source>Check engine</source>
        <translation>Проверьте двигатель</translation>
    </message>
    <message>
        <source>Need service</source>
        <translation>Требуется обслуживание</translation>
    </message>
    <message>
        <source>Filters clogged</source>
        <translation>Засорение фильтров</translation>
    </message>
    <message>
        <source>0 = Ok</source>
        <translation>0 = Норма</translation>
    </message>
    <message>
        <source>1 = Clogged</source>
        <translation>1 = Засорён</translation>
    </message>
    <message>
        <source>Ai filter cloggedr</source>
        <translation>Засорён воздушный фильтр</translation>
    </message>
    <message>
        <source>Transmission oil filter clogged</source>
        <translation>Засорён масляный фильтр трансмиссии</translation>
    </message>
    <message>
        <source>Engine oil filter clogged</source>
        <translation>Засорён масляный фильтр двигателя</translation>
    </message>
    <message>
        <source>Rudder filter clogged</source>
        <translation>Засорён фильтр рулевого управления</translation>
    </message>
    <message>
        <source>Attachment filter clogged</source>
        <translation>Засорён фильтр навесного оборудования</translation>
    </message>
    <message>
        <source>Pressurized filter clogged</source>
        <translation>Засорён напорный фильтр</translation>
    </message>
    <message>
        <source>Sink filter clogged</source>
        <translation>Засорён сливной фильтр</translation>
    </message>
    <message>
        <source>Critical flags</source>
        <translation>Критические флаги</translation>
    </message>
    <message>
        <source>Critical water temp</source>
        <translation>Критическая температура охлаждающей жидкости</translation>
    </message>
    <message>
        <source>Emergency transmission oil pressure</source>
        <translation>Аварийное давление масла в трансмиссии</translation>
    </message>
    <message>
        <source>Critical engine oil temp</source>
        <translation>Критическая температура масла двигателя</translation>
    </message>
    <message>
        <source>Invalid oil level in hydraulic tank</source>
        <translation>Недопустимый уровень масла в гидробаке</translation>
    </message>
    <message>
        <source>Critical hydrosystem temp</source>
        <translation>Критическая температура гидросистемы</translation>
    </message>
    <message>
        <source>Emergency pressure brake I stage</source>
        <translation>Аварийное давление тормозов I ступени</translation>
    </message>
    <message>
        <source>Emergency pressure brake II stage</source>
        <translation>Аварийное давление тормозов II ступени</translation>
    </message>
    <message>
        <source>Air filter clogged</source>
        <translation>Засорён воздушный фильтр</translation>
    </message>
    <message>
        <source>Watercool low level</source>
        <translation>Низкий уровень охлаждающей жидкости</translation>
    </message>
    <message>
        <source>Sleppage over 20%</source>
        <translation>Буксование более 20%</translation>
    </message>
    <message>
        <source>Max water temp</source>
        <translation>Макс. температура охлаждающей жидкости</translation>
    </message>
    <message>
        <source>Min engine pressure</source>
        <translation>Мин. давление масла двигателя</translation>
    </message>
    <message>
        <source>Max engine pressure</source>
        <translation>Макс. давление масла двигателя</translation>
    </message>
    <message>
        <source>Min transmission pressure</source>
        <translation>Мин. давление масла в трансмиссии</translation>
    </message>
    <message>
        <source>Warn transmission pressure</source>
        <translation>Предупреждение по давлению масла в трансмиссии</translation>
    </message>
    <message>
        <source>Max transmission pressure</source>
        <translation>Макс. давление масла в трансмиссии</translation>
    </message>
</context>
<context>
    <name>Tpchr24_2</name>
    <message>
        <source>Water temp</source>
        <translation>Температура охлаждающей жидкости</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Engine pressure</source>
        <translation>Давление масла двигателя</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>бар</translation>
    </message>
</context>
<context>
    <name>Tpchr24_3</name>
    <message>
        <source>0 = Not set</source>
        <translation>0 = Не установлен</translation>
    </message>
    <message>
        <source>1 = Set</source>
        <translation>1 = Установлен</translation>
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
        <source>Engine rpm</source>
        <translation>Обороты двигателя</translation>
    </message>
    <message>
        <source>rpm</source>
        <translation>об/мин</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>kmh</source>
        <translation>км/ч</translation>
    </message>
    <message>
        <source>Fuel level</source>
        <translation>Уровень топлива</translation>
    </message>
    <message>
        <source>Water temp</source>
        <translation>Температура охлаждающей жидкости</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Engine pressure</source>
        <translation>Давление масла двигателя</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>бар</translation>
    </message>
    <message>
        <source>Transmission temp</source>
        <translation>Температура трансмиссии</translation>
    </message>
    <message>
        <source>Transmission pressure</source>
        <translation>Давление масла в трансмиссии</translation>
    </message>
    <message>
        <source>Pneumo pressure</source>
        <translation>Давление в пневмосистеме</translation>
    </message>
    <message>
        <source>Battery voltage</source>
        <translation>Напряжение АКБ</translation>
    </message>
    <message>
        <source>V</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Gear stage</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Буксование</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wheel formula</source>
        <translation>Колёсная формула</translation>
    </message>
    <message>
        <source>Info flags</source>
        <translation>Информационные флаги</translation>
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
        <source>Rear axle</source>
        <translation>Задний мост</translation>
    </message>
    <message>
        <source>Transmission stoppers</source>
        <translation>Блокировки трансмиссии</translation>
    </message>
    <message>
        <source>Parking brake</source>
        <translation>Стояночный тормоз</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Battery no charging</source>
        <translation>Нет зарядки АКБ</translation>
    </message>
    <message>
        <source>Check engine</source>
        <translation>Проверьте двигатель</translation>
    </message>
    <message>
        <source>Need service</source>
        <translation>Требуется обслуживание</translation>
    </message>
    <message>
        <source>Filters clogged</source>
        <translation>Засорение фильтров</translation>
    </message>
    <message>
        <source>0 = Ok</source>
        <translation>0 = Норма</translation>
    </message>
    <message>
        <source>1 = Clogged</source>
        <translation>1 = Засорён</translation>
    </message>
    <message>
        <source>Ai filter cloggedr</source>
        <translation>Засорён воздушный фильтр</translation>
    </message>
    <message>
        <source>Transmission oil filter clogged</source>
        <translation>Засорён масляный фильтр трансмиссии</translation>
    </message>
    <message>
        <source>Engine oil filter clogged</source>
        <translation>Засорён масляный фильтр двигателя</translation>
    </message>
    <message>
        <source>Rudder filter clogged</source>
        <translation>Засорён фильтр рулевого управления</translation>
    </message>
    <message>
        <source>Attachment filter clogged</source>
        <translation>Засорён фильтр навесного оборудования</translation>
    </message>
    <message>
        <source>Pressurized filter clogged</source>
        <translation>Засорён напорный фильтр</translation>
    </message>
    <message>
        <source>Sink filter clogged</source>
        <translation>Засорён сливной фильтр</translation>
    </message>
    <message>
        <source>Critical flags</source>
        <translation>Критические флаги</translation>
    </message>
    <message>
        <source>Critical water temp</source>
        <translation>Критическая температура охлаждающей жидкости</translation>
    </message>
    <message>
        <source>Emergency transmission oil pressure</source>
        <translation>Аварийное давление масла в трансмиссии</translation>
    </message>
    <message>
        <source>Critical engine oil temp</source>
        <translation>Критическая температура масла двигателя</translation>
    </message>
    <message>
        <source>Invalid oil level in hydraulic tank</source>
        <translation>Недопустимый уровень масла в гидробаке</translation>
    </message>
    <message>
        <source>Critical hydrosystem temp</source>
        <translation>Критическая температура гидросистемы</translation>
    </message>
    <message>
        <source>Emergency pressure brake I stage</source>
        <translation>Аварийное давление тормозов I ступени</translation>
    </message>
    <message>
        <source>Emergency pressure brake II stage</source>
        <translation>Аварийное давление тормозов II ступени</translation>
    </message>
    <message>
        <source>Watercool low level</source>
        <translation>Низкий уровень охлаждающей жидкости</translation>
    </message>
    <message>
        <source>Sleppage over 20%</source>
        <translation>Буксование более 20%</translation>
    </message>
</context>
<context>
    <name>Tpchr99_0</name>
    <message>
        <source>empty</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>prepare</source>
        <translation>подготовка</translation>
    </message>
    <message>
        <source>install</source>
        <translation>установка</translation>
    </message>
    <message>
        <source>uninstall</source>
        <translation>снятие</translation>
    </message>
    <message>
        <source>calibrate</source>
        <translation>калибровка</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>измерение</translation>
    </message>
    <message>
        <source>undef</source>
        <translation>не опр.</translation>
    </message>
</context>
</TS>
