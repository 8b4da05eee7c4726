<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>Feed download failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insecure redirect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed did not answer within %1 s.</source>
        <translation>Лента обновлений не ответила за %1 с.</translation>
    </message>
    <message>
        <source>The update feed is larger than %1; the check was stopped.</source>
        <translation>Лента обновлений больше %1; проверка остановлена.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open this link in a browser. Please do it manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed parsing failed: %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No updates were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed error: &quot;release notes&quot; link is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed error: invalid &quot;release notes&quot; link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed error: invalid &quot;enclosure&quot; with the download link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveUnpacker</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>The entry %1 of the archive is damaged or cut short</source>
        <translation>Элемент %1 архива повреждён или обрезан</translation>
    </message>
    <message>
        <source>The entry %1 of the archive holds more than the %2 it declares</source>
        <translation>Элемент %1 архива содержит больше заявленных %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is no ZIP archive, or it is damaged or cut short</source>
        <translation>%1 не является архивом ZIP либо повреждён или обрезан</translation>
    </message>
    <message>
        <source>The archive holds a symbolic link: %1</source>
        <translation>Архив содержит символическую ссылку: %1</translation>
    </message>
    <message>
        <source>The archive names a file outside its folder: %1</source>
        <translation>Архив указывает файл вне своей папки: %1</translation>
    </message>
    <message>
        <source>The archive holds no log database (%1)</source>
        <translation>В архиве нет базы данных журнала (%1)</translation>
    </message>
    <message>
        <source>The archive&apos;s files take %1, more than the limit of %2</source>
        <translation>Файлы архива занимают %1, больше предела %2</translation>
    </message>
    <message>
        <source>The archive&apos;s files take %1, more than the %2 free in the folder %3</source>
        <translation>Файлы архива занимают %1, больше свободных %2 в папке %3</translation>
    </message>
</context>
<context>
    <name>BackgroundUnpacker</name>
    <message>
        <source>Unpacking the log</source>
        <translation>Распаковка журнала</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Opening the log</source>
        <translation>Открытие журнала</translation>
    </message>
    <message>
        <source>Unpacking the log: %1 of %2</source>
        <translation>Распаковка журнала: %1 из %2</translation>
    </message>
</context>
<context>
    <name>ColumnsSelectionDialog</name>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
</context>
<context>
    <name>CredentialsDialog</name>
    <message>
        <source>Credentials</source>
        <translation>Учётные данные</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Save credentials</source>
        <translation>Сохранить учётные данные</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The log database in the archive does not open</source>
        <translation>База данных журнала в архиве не открывается</translation>
    </message>
    <message>
        <source>The log database in the archive cannot be read: %1</source>
        <translation>Не удаётся прочитать базу данных журнала в архиве: %1</translation>
    </message>
    <message>
        <source>The table %1 of the log database in the archive is a view or a virtual table, or has a trigger</source>
        <translation>Таблица %1 базы данных журнала в архиве является представлением или виртуальной таблицей либо имеет триггер</translation>
    </message>
    <message>
        <source>The table %1 of the log database in the archive cannot be read: %2</source>
        <translation>Не удаётся прочитать таблицу %1 базы данных журнала в архиве: %2</translation>
    </message>
    <message>
        <source>The log database has no table %1: the log holds no such section, or the archive is damaged.</source>
        <translation>В базе данных журнала нет таблицы %1: в журнале нет такого раздела, или архив повреждён.</translation>
    </message>
    <message>
        <source>Tessaron4</source>
        <translation>Tessaron4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open..</source>
        <translation>Открыть..</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Print Preview..</source>
        <translation>Предварительный просмотр..</translation>
    </message>
    <message>
        <source>Print..</source>
        <translation>Печать..</translation>
    </message>
    <message>
        <source>Print parameters..</source>
        <translation>Печать параметров..</translation>
    </message>
    <message>
        <source>Long-term info</source>
        <translation>Долговременная информация</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Short-term info</source>
        <translation>Оперативная информация</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Work cycles distribution</source>
        <translation>Распределение рабочих циклов</translation>
    </message>
    <message>
        <source>Overload cycles</source>
        <translation>Циклы перегрузки</translation>
    </message>
    <message>
        <source>Last work records</source>
        <translation>Последние рабочие записи</translation>
    </message>
    <message>
        <source>Overload records</source>
        <translation>Записи перегрузок</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Create Report..</source>
        <translation>Создать отчёт..</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open Reports Folder..</source>
        <translation>Открыть папку отчётов..</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Live mode</source>
        <translation>Режим реального времени</translation>
    </message>
    <message>
        <source>Open remote data..</source>
        <translation>Открыть удалённые данные..</translation>
    </message>
    <message>
        <source>Report Generation..</source>
        <translation>Формирование отчётов..</translation>
    </message>
    <message>
        <source>Nimbral Connection..</source>
        <translation>Подключение Nimbral..</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Test Button</source>
        <translation>Тестовая кнопка</translation>
    </message>
    <message>
        <source>Show all columns</source>
        <translation>Показать все столбцы</translation>
    </message>
    <message>
        <source>Select columns</source>
        <translation>Выбрать столбцы</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Open registrator file for generate report</source>
        <translation>Откройте файл регистратора, чтобы сформировать отчёт</translation>
    </message>
    <message>
        <source>Tessaron4 version %1
Copyright (C) Quorell. All rights reserved.
built with Qt library version %2
Quelvar version %5</source>
        <translation>Tessaron4 версия %1
© Quorell. Все права защищены.
собрано с библиотекой Qt версии %2
Quelvar версия %5</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>Tessaron4 - Help</source>
        <translation>Tessaron4 - Справка</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Open Log file</source>
        <translation>Открыть файл журнала</translation>
    </message>
    <message>
        <source>ZKT/TMV4 File (*.zkt *.tmv4)</source>
        <translation>Файл ZKT/TMV4 (*.zkt *.tmv4)</translation>
    </message>
    <message>
        <source>Log conversion error
%1</source>
        <translation>Ошибка преобразования журнала
%1</translation>
    </message>
    <message>
        <source>Quelvar</source>
        <translation>Quelvar</translation>
    </message>
    <message>
        <source>Reading ZKT file</source>
        <translation>Чтение файла ZKT</translation>
    </message>
    <message>
        <source>Error opening file</source>
        <translation>Ошибка открытия файла</translation>
    </message>
    <message>
        <source>The window closes once the conversion has ended</source>
        <translation>Окно закроется после окончания преобразования</translation>
    </message>
    <message>
        <source>Uncompatible registrator format!</source>
        <translation>Несовместимый формат регистратора!</translation>
    </message>
    <message>
        <source>Converter %1-%2 not found. Please update Tessaron</source>
        <translation>Преобразователь %1-%2 не найден. Обновите Tessaron</translation>
    </message>
</context>
<context>
    <name>NimbralOptionsDialog</name>
    <message>
        <source>Connection Options</source>
        <translation>Параметры подключения</translation>
    </message>
    <message>
        <source>Log database connection</source>
        <translation>Подключение к базе журналов</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Имя хоста</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Имя базы данных</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>User authorization</source>
        <translation>Авторизация пользователя</translation>
    </message>
</context>
<context>
    <name>OpenRemoteDataDialog</name>
    <message>
        <source>Select device</source>
        <translation>Выбор устройства</translation>
    </message>
    <message>
        <source>Device Id</source>
        <translation>Id устройства</translation>
    </message>
    <message>
        <source>Link Date</source>
        <translation>Дата привязки</translation>
    </message>
    <message>
        <source>Raw Device Id</source>
        <translation>Исходный Id устройства</translation>
    </message>
    <message>
        <source>Format Id</source>
        <translation>Id формата</translation>
    </message>
    <message>
        <source>Format Version</source>
        <translation>Версия формата</translation>
    </message>
    <message>
        <source>Log database connection fault</source>
        <translation>Ошибка подключения к базе журналов</translation>
    </message>
    <message>
        <source>Connecting to users database</source>
        <translation>Подключение к базе пользователей</translation>
    </message>
    <message>
        <source>Users database connection fault</source>
        <translation>Ошибка подключения к базе пользователей</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>RecordDetailsModel</name>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>RecordsTimePlot</name>
    <message>
        <source>None of these records has a readable date</source>
        <translation>Ни у одной из этих записей нет читаемой даты</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать всё</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Check None</source>
        <translation>Снять все</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущая</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Save..</source>
        <translation>Сохранить..</translation>
    </message>
    <message>
        <source>Plot pan/magnify mode:</source>
        <translation>Режим сдвига/масштаба:</translation>
    </message>
    <message>
        <source>Hold left mouse button to pane plot
Use mouse wheel to magnifiy
Control changes mode to Vertical
Shift changes mode to Horizontal/Vertical</source>
        <translation>Удерживайте левую кнопку мыши, чтобы сдвигать график
Колесо мыши меняет масштаб
Control переключает режим на вертикальный
Shift переключает режим на горизонтальный и вертикальный</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Value, %</source>
        <translation>Значение, %</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Save plot image</source>
        <translation>Сохранить изображение графика</translation>
    </message>
    <message>
        <source>Image file (*.png)</source>
        <translation>Файл изображения (*.png)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Horizontal/Vertical</source>
        <translation>По горизонтали и вертикали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
</context>
<context>
    <name>ReportGenerationOptionsDialog</name>
    <message>
        <source>Report Settings</source>
        <translation>Настройки отчётов</translation>
    </message>
    <message>
        <source>Reports Folder</source>
        <translation>Папка отчётов</translation>
    </message>
    <message>
        <source>Browse..</source>
        <translation>Обзор..</translation>
    </message>
    <message>
        <source>ConTeXt Path</source>
        <translation>Путь к ConTeXt</translation>
    </message>
    <message>
        <source>Default Report Format</source>
        <translation>Формат отчёта по умолчанию</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Папка отчётов</translation>
    </message>
    <message>
        <source>ConTeXt exe file</source>
        <translation>Исполняемый файл ConTeXt</translation>
    </message>
    <message>
        <source>Executable file (*.exe)</source>
        <translation>Исполняемый файл (*.exe)</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The earlier HTML is kept as %1.</source>
        <translation>Прежний HTML сохранён как %1.</translation>
    </message>
    <message>
        <source>The earlier HTML is at %1 until the next start.</source>
        <translation>Прежний HTML находится по пути %1 до следующего запуска.</translation>
    </message>
    <message>
        <source>The report file %1 was replaced by another file as the report was put in place.</source>
        <translation>Файл отчёта %1 был заменён другим файлом во время сохранения отчёта.</translation>
    </message>
    <message>
        <source>The earlier HTML has its name again.</source>
        <translation>Прежний HTML снова под своим именем.</translation>
    </message>
    <message>
        <source>The earlier PDF has its name again.</source>
        <translation>Прежний PDF снова под своим именем.</translation>
    </message>
    <message>
        <source>The earlier report has its names again.</source>
        <translation>Прежний отчёт снова под своими именами.</translation>
    </message>
    <message>
        <source>The earlier HTML has left the folder.</source>
        <translation>Прежний HTML больше не находится в папке.</translation>
    </message>
    <message>
        <source>The earlier PDF has left the folder.</source>
        <translation>Прежний PDF больше не находится в папке.</translation>
    </message>
    <message>
        <source>There was no earlier HTML; the HTML written is removed.</source>
        <translation>Прежнего HTML не было; записанный HTML удалён.</translation>
    </message>
    <message>
        <source>There was no earlier PDF; the PDF written is removed.</source>
        <translation>Прежнего PDF не было; записанный PDF удалён.</translation>
    </message>
    <message>
        <source>There was no earlier HTML; the HTML written stays as %1.</source>
        <translation>Прежнего HTML не было; записанный HTML остаётся по пути %1.</translation>
    </message>
    <message>
        <source>There was no earlier PDF; the PDF written stays as %1.</source>
        <translation>Прежнего PDF не было; записанный PDF остаётся по пути %1.</translation>
    </message>
    <message>
        <source>What was written there has left the folder.</source>
        <translation>Записанный файл больше не находится в папке.</translation>
    </message>
    <message>
        <source>What was written there is now %1.</source>
        <translation>Записанный файл теперь находится по пути %1.</translation>
    </message>
    <message>
        <source>The report %1 was written but is not in place.</source>
        <translation>Отчёт %1 записан, но не сохранён под своим именем.</translation>
    </message>
    <message>
        <source>The report is written to %1 and %2.</source>
        <translation>Отчёт записан в %1 и %2.</translation>
    </message>
    <message>
        <source>It is not opened: others could replace the PDF before it is read, since the folder %1 is not closed to them (%2).</source>
        <translation>Он не открыт: другие могли бы заменить PDF до того, как его прочтут, так как папка %1 для них не закрыта (%2).</translation>
    </message>
    <message>
        <source>It is not opened: the path of the folder %1 holds bytes that are no text in the system&apos;s encoding, and the desktop, which takes the path as text, could open another file.</source>
        <translation>Он не открыт: путь папки %1 содержит байты, которые не являются текстом в кодировке системы, а рабочий стол, получающий путь как текст, мог бы открыть другой файл.</translation>
    </message>
    <message>
        <source>The report file %1 was moved or replaced after it was written; it is not opened.</source>
        <translation>Файл отчёта %1 перемещён или заменён после записи; он не открыт.</translation>
    </message>
    <message>
        <source>Writing the report</source>
        <translation>Формирование отчёта</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Writing the report: %1 lines</source>
        <translation>Формирование отчёта, строк: %1</translation>
    </message>
    <message>
        <source>Printing the report</source>
        <translation>Печать отчёта</translation>
    </message>
    <message>
        <source>Printing the report: %1 rows</source>
        <translation>Печать отчёта, строк: %1</translation>
    </message>
    <message>
        <source>The earlier PDF is kept as %1.</source>
        <translation>Прежний PDF сохранён как %1.</translation>
    </message>
    <message>
        <source>The earlier PDF is at %1 until the next start.</source>
        <translation>Прежний PDF находится по пути %1 до следующего запуска.</translation>
    </message>
    <message>
        <source>The reports folder %1 cannot be created.</source>
        <translation>Не удаётся создать папку отчётов %1.</translation>
    </message>
    <message>
        <source>Params logger report</source>
        <translation>Отчёт регистратора параметров</translation>
    </message>
    <message>
        <source>The report file %1 cannot be written.</source>
        <translation>Не удаётся записать файл отчёта %1.</translation>
    </message>
    <message>
        <source>The report file %1 cannot be printed.</source>
        <translation>Не удаётся напечатать файл отчёта %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>Columns %1-%2 of %3</source>
        <translation>Столбцы %1-%2 из %3</translation>
    </message>
    <message>
        <source>Columns %1-%2 of %3, continued from page %4</source>
        <translation>Столбцы %1-%2 из %3, продолжение таблицы со страницы %4</translation>
    </message>
    <message>
        <source>Column %1 of %2</source>
        <translation>Столбец %1 из %2</translation>
    </message>
    <message>
        <source>Column %1 of %2, continued from page %3</source>
        <translation>Столбец %1 из %2, продолжение таблицы со страницы %3</translation>
    </message>
</context>
<context>
    <name>ReportOptionsWizard</name>
    <message>
        <source>Report Wizard</source>
        <translation>Мастер отчётов</translation>
    </message>
    <message>
        <source>Time period selection</source>
        <translation>Выбор периода времени</translation>
    </message>
    <message>
        <source>Creating new report based on file:</source>
        <translation>Создание нового отчёта по файлу:</translation>
    </message>
    <message>
        <source>&lt;placeholder text&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records output</source>
        <translation>Вывод записей</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>Все записи</translation>
    </message>
    <message>
        <source>Selected time frame</source>
        <translation>Выбранный период</translation>
    </message>
    <message>
        <source>No record has a readable date: the report holds every record.</source>
        <translation>Ни у одной записи нет читаемой даты: в отчёт войдут все записи.</translation>
    </message>
    <message>
        <source>from</source>
        <translation>с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>по</translation>
    </message>
    <message>
        <source>Report templates selection</source>
        <translation>Выбор шаблонов отчёта</translation>
    </message>
    <message>
        <source>Report file name</source>
        <translation>Имя файла отчёта</translation>
    </message>
    <message>
        <source>Created report will be placed in reports folder after &quot;Finish&quot; is clicked</source>
        <translation>Созданный отчёт будет помещён в папку отчётов после нажатия «Завершить»</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>File already exists. Rewrite?</source>
        <translation>Файл уже существует. Перезаписать?</translation>
    </message>
    <message>
        <source>Enter a name for the report file.</source>
        <translation>Введите имя файла отчёта.</translation>
    </message>
</context>
<context>
    <name>TimeFrameView</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Field info</source>
        <translation>Сведения о поле</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date filter</source>
        <translation>Фильтр по дате</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Last 2 hours</source>
        <translation>Последние 2 часа</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 сутки</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 неделя</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>dd MMM yyyy H:mm:ss</source>
        <translation>dd MMM yyyy H:mm:ss</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Value filter</source>
        <translation>Фильтр по значению</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Analog param</source>
        <translation>Аналоговый параметр</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Максимум</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Discrete param</source>
        <translation>Дискретный параметр</translation>
    </message>
    <message>
        <source>Маска </source>
        <translation>Маска </translation>
    </message>
    <message>
        <source>Show Graph (Id)</source>
        <translation>Показать график (Id)</translation>
    </message>
    <message>
        <source>Show Graph (Time)</source>
        <translation>Показать график (время)</translation>
    </message>
    <message>
        <source>%1 - Graph Id</source>
        <translation>%1 - график по Id</translation>
    </message>
    <message>
        <source>%1 - Graph Time</source>
        <translation>%1 - график по времени</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Знач.</translation>
    </message>
</context>
<context>
    <name>UpdateConfirmDialog</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update file is located at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download this update, close &quot;%1&quot;, install it, and then reopen &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you click &quot;OK&quot;, this link will be opened in your browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
