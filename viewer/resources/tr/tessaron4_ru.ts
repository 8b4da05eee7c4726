<?xml version='1.0' encoding='utf-8'?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppcastUpdater</name>
    <message>
        <source>Feed download failed: %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Too many redirects</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Insecure redirect</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unable to open this link in a browser. Please do it manually.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Feed parsing failed: %1 %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No updates were found.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Feed error: "release notes" link is empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Feed error: invalid "release notes" link</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Feed error: invalid "enclosure" with the download link</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>Uncompatible registrator format!</source>
        <translation>Несовместимый формат регистратора!</translation>
    </message>
    <message>
        <source>Converter %1-%2 not found. Please update Tessaron</source>
        <translation>Преобразователь %1-%2 не найден. Обновите Tessaron</translation>
    </message>
</context>
<context>
    <name>UpdateConfirmDialog</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The update file is located at:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;a href="%1"&gt;%1&lt;/a&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download this update, close "%1", install it, and then reopen "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>When you click "OK", this link will be opened in your browser.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 %2 is now available - you have %3. Would you like to download it now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Release Notes:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>about:blank</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Update</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>