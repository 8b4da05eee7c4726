<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Tpchr31_01</name>
    <message>
        <source>Outrigger control</source>
        <translation>Управление опорами</translation>
    </message>
    <message>
        <source>Top panel</source>
        <translation>Верхний пульт</translation>
    </message>
    <message>
        <source>Main panel</source>
        <translation>Основной пульт</translation>
    </message>
    <message>
        <source>Remote panel</source>
        <translation>Выносной пульт</translation>
    </message>
    <message>
        <source>0 = Inactive</source>
        <translation>0 = Неактивно</translation>
    </message>
    <message>
        <source>1 = Active</source>
        <translation>1 = Активно</translation>
    </message>
    <message>
        <source>0 = Released</source>
        <translation>0 = Отпущена</translation>
    </message>
    <message>
        <source>1 = Pushed</source>
        <translation>1 = Нажата</translation>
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
        <source>Craddle lifting</source>
        <translation>Подъём люльки</translation>
    </message>
    <message>
        <source>Craddle lowering</source>
        <translation>Опускание люльки</translation>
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
        <source>Knee 2 lifting</source>
        <translation>Подъём колена 2</translation>
    </message>
    <message>
        <source>Knee 2 lowering</source>
        <translation>Опускание колена 2</translation>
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
        <source>Boom radius</source>
        <translation>Вылет стрелы</translation>
    </message>
    <message>
        <source>Plat. radius</source>
        <translation>Вылет платформы</translation>
    </message>
    <message>
        <source>Plat angle</source>
        <translation>Угол платформы</translation>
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
        <source>Boom height</source>
        <translation>Высота стрелы</translation>
    </message>
    <message>
        <source>Plat height</source>
        <translation>Высота платформы</translation>
    </message>
    <message>
        <source>Max radius</source>
        <translation>Макс. вылет</translation>
    </message>
    <message>
        <source>Max left radius</source>
        <translation>Макс. вылет слева</translation>
    </message>
    <message>
        <source>Max right radius</source>
        <translation>Макс. вылет справа</translation>
    </message>
    <message>
        <source>Slewing angle</source>
        <translation>Угол поворота</translation>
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
        <source>Wind</source>
        <translation>Ветер</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>м/с</translation>
    </message>
    <message>
        <source>Main load</source>
        <translation>Загрузка стрелы</translation>
    </message>
    <message>
        <source>Plat load</source>
        <translation>Загрузка платформы</translation>
    </message>
    <message>
        <source>Active control</source>
        <translation>Активный пост управления</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действия</translation>
    </message>
    <message>
        <source>Restrictions</source>
        <translation>Ограничения</translation>
    </message>
    <message>
        <source>0 = Locked</source>
        <translation>0 = Заблокировано</translation>
    </message>
    <message>
        <source>1 = Limit 30%</source>
        <translation>1 = Ограничение 30%</translation>
    </message>
    <message>
        <source>2 = Limit 50%</source>
        <translation>2 = Ограничение 50%</translation>
    </message>
    <message>
        <source>3 = Allowed</source>
        <translation>3 = Разрешено</translation>
    </message>
    <message>
        <source>Left joy X</source>
        <translation>Левый джойстик X</translation>
    </message>
    <message>
        <source>Left joy Y</source>
        <translation>Левый джойстик Y</translation>
    </message>
    <message>
        <source>Right joy X</source>
        <translation>Правый джойстик X</translation>
    </message>
    <message>
        <source>Right joy Y</source>
        <translation>Правый джойстик Y</translation>
    </message>
    <message>
        <source>Boom tel. I</source>
        <translation>Ток телескопа стрелы</translation>
    </message>
    <message>
        <source>Boom lift I</source>
        <translation>Ток подъёма стрелы</translation>
    </message>
    <message>
        <source>Boom rot. I</source>
        <translation>Ток поворота стрелы</translation>
    </message>
    <message>
        <source>Knee lift I</source>
        <translation>Ток подъёма колена</translation>
    </message>
    <message>
        <source>Knee 2 lift I</source>
        <translation>Ток подъёма колена 2</translation>
    </message>
    <message>
        <source>Craddle lift I</source>
        <translation>Ток подъёма люльки</translation>
    </message>
    <message>
        <source>Craddle rot. I</source>
        <translation>Ток поворота люльки</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>Аварийный останов</translation>
    </message>
    <message>
        <source>Engine start/stop</source>
        <translation>Пуск/останов двигателя</translation>
    </message>
    <message>
        <source>Control override</source>
        <translation>Перехват управления</translation>
    </message>
    <message>
        <source>Platform align mode</source>
        <translation>Режим выравнивания платформы</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировка</translation>
    </message>
    <message>
        <source>Emergency pump on/off</source>
        <translation>Аварийный насос вкл./выкл.</translation>
    </message>
    <message>
        <source>Platform light</source>
        <translation>Свет платформы</translation>
    </message>
    <message>
        <source>Boom light</source>
        <translation>Свет стрелы</translation>
    </message>
    <message>
        <source>Steps combination</source>
        <translation>Совмещение ступеней</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Platform pilot</source>
        <translation>Пилотный клапан платформы</translation>
    </message>
    <message>
        <source>Column beep</source>
        <translation>Звуковой сигнал колонны</translation>
    </message>
    <message>
        <source>Column light yellow</source>
        <translation>Жёлтый свет колонны</translation>
    </message>
    <message>
        <source>Column light red</source>
        <translation>Красный свет колонны</translation>
    </message>
    <message>
        <source>Operator light</source>
        <translation>Свет оператора</translation>
    </message>
    <message>
        <source>Craddle pilot</source>
        <translation>Пилотный клапан люльки</translation>
    </message>
    <message>
        <source>Light finder</source>
        <translation>Прожектор-искатель</translation>
    </message>
    <message>
        <source>Antifog light</source>
        <translation>Противотуманный свет</translation>
    </message>
    <message>
        <source>Work light</source>
        <translation>Рабочий свет</translation>
    </message>
    <message>
        <source>Craddle light</source>
        <translation>Свет люльки</translation>
    </message>
    <message>
        <source>Engine start</source>
        <translation>Пуск двигателя</translation>
    </message>
    <message>
        <source>Engine stop</source>
        <translation>Останов двигателя</translation>
    </message>
    <message>
        <source>Main power</source>
        <translation>Основное питание</translation>
    </message>
    <message>
        <source>Boom hydro circuit</source>
        <translation>Гидроконтур стрелы</translation>
    </message>
    <message>
        <source>Boom hydro chassis</source>
        <translation>Гидроконтур шасси</translation>
    </message>
    <message>
        <source>Chassis pilot</source>
        <translation>Пилотный клапан шасси</translation>
    </message>
    <message>
        <source>Left craddle light</source>
        <translation>Левый свет люльки</translation>
    </message>
    <message>
        <source>Right craddle light</source>
        <translation>Правый свет люльки</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Controller inputs</source>
        <translation>Входы контроллера</translation>
    </message>
    <message>
        <source>Passage to/from the stairs 1</source>
        <translation>Проход на лестницу/с лестницы 1</translation>
    </message>
    <message>
        <source>Passage to/from the stairs 2</source>
        <translation>Проход на лестницу/с лестницы 2</translation>
    </message>
    <message>
        <source>Front stop</source>
        <translation>Передний упор</translation>
    </message>
    <message>
        <source>Side stop</source>
        <translation>Боковой упор</translation>
    </message>
    <message>
        <source>Boom on the rack</source>
        <translation>Стрела на ложементе</translation>
    </message>
    <message>
        <source>Work liquid low level</source>
        <translation>Низкий уровень рабочей жидкости</translation>
    </message>
    <message>
        <source>Main hydro cirquit sink 1</source>
        <translation>Слив основного гидроконтура 1</translation>
    </message>
    <message>
        <source>Main hydro cirquit sink 2</source>
        <translation>Слив основного гидроконтура 2</translation>
    </message>
    <message>
        <source>Drain hydro cirquit sink</source>
        <translation>Слив дренажного гидроконтура</translation>
    </message>
    <message>
        <source>Emergency pump</source>
        <translation>Аварийный насос</translation>
    </message>
    <message>
        <source>Buttons KD27.1</source>
        <translation>Кнопки КД27.1</translation>
    </message>
    <message>
        <source>Mode: boom/platform</source>
        <translation>Режим: стрела/платформа</translation>
    </message>
    <message>
        <source>Head &amp; platform light</source>
        <translation>Свет оголовка и платформы</translation>
    </message>
    <message>
        <source>Emergency pump ON</source>
        <translation>Аварийный насос вкл.</translation>
    </message>
    <message>
        <source>Buttons KD5.7</source>
        <translation>Кнопки КД5.7</translation>
    </message>
    <message>
        <source>Hydro circuit switch outriggers/boom</source>
        <translation>Переключение гидроконтура опоры/стрела</translation>
    </message>
    <message>
        <source>Outrigger auto hang</source>
        <translation>Автоматическое вывешивание опор</translation>
    </message>
    <message>
        <source>Outrigger auto roll</source>
        <translation>Автоматическое складывание опор</translation>
    </message>
    <message>
        <source>Control mode boom/platform or front/rear outriggers</source>
        <translation>Режим управления стрела/платформа или передние/задние опоры</translation>
    </message>
    <message>
        <source>Axis combination</source>
        <translation>Совмещение осей</translation>
    </message>
    <message>
        <source>Buttons KD24.3</source>
        <translation>Кнопки КД24.3</translation>
    </message>
    <message>
        <source>Hydro circuit switch  outriggers/boom</source>
        <translation>Переключение гидроконтура  опоры/стрела</translation>
    </message>
    <message>
        <source>Auto mode: Complete/Incomplete outline left</source>
        <translation>Авторежим: полный/неполный контур слева</translation>
    </message>
    <message>
        <source>Buttons KD24.5</source>
        <translation>Кнопки КД24.5</translation>
    </message>
    <message>
        <source>Outriggers light</source>
        <translation>Свет опор</translation>
    </message>
    <message>
        <source>Auto mode: Complete/Incomplete outline right</source>
        <translation>Авторежим: полный/неполный контур справа</translation>
    </message>
    <message>
        <source>KD24.3 Left joy X</source>
        <translation>КД24.3 левый джойстик X</translation>
    </message>
    <message>
        <source>KD24.3 Left joy Y</source>
        <translation>КД24.3 левый джойстик Y</translation>
    </message>
    <message>
        <source>KD24.3 Right joy X</source>
        <translation>КД24.3 правый джойстик X</translation>
    </message>
    <message>
        <source>KD24.3 Right joy Y</source>
        <translation>КД24.3 правый джойстик Y</translation>
    </message>
    <message>
        <source>KD24.5 Left joy X</source>
        <translation>КД24.5 левый джойстик X</translation>
    </message>
    <message>
        <source>KD24.5 Left joy Y</source>
        <translation>КД24.5 левый джойстик Y</translation>
    </message>
    <message>
        <source>KD24.5 Right joy X</source>
        <translation>КД24.5 правый джойстик X</translation>
    </message>
    <message>
        <source>KD24.5 Right joy Y</source>
        <translation>КД24.5 правый джойстик Y</translation>
    </message>
    <message>
        <source>Outrigger actions</source>
        <translation>Действия опор</translation>
    </message>
    <message>
        <source>Front left extension</source>
        <translation>Выдвижение передней левой</translation>
    </message>
    <message>
        <source>Front left retraction</source>
        <translation>Втягивание передней левой</translation>
    </message>
    <message>
        <source>Rear left extension</source>
        <translation>Выдвижение задней левой</translation>
    </message>
    <message>
        <source>Rear left retraction</source>
        <translation>Втягивание задней левой</translation>
    </message>
    <message>
        <source>Front right extension</source>
        <translation>Выдвижение передней правой</translation>
    </message>
    <message>
        <source>Front right retraction</source>
        <translation>Втягивание передней правой</translation>
    </message>
    <message>
        <source>Rear right extension</source>
        <translation>Выдвижение задней правой</translation>
    </message>
    <message>
        <source>Rear right retraction</source>
        <translation>Втягивание задней правой</translation>
    </message>
    <message>
        <source>Front left lowering</source>
        <translation>Опускание передней левой</translation>
    </message>
    <message>
        <source>Front left lifting</source>
        <translation>Подъём передней левой</translation>
    </message>
    <message>
        <source>Rear left lowering</source>
        <translation>Опускание задней левой</translation>
    </message>
    <message>
        <source>Rear left lifting</source>
        <translation>Подъём задней левой</translation>
    </message>
    <message>
        <source>Front right lowering</source>
        <translation>Опускание передней правой</translation>
    </message>
    <message>
        <source>Front right lifting</source>
        <translation>Подъём передней правой</translation>
    </message>
    <message>
        <source>Rear right lowering</source>
        <translation>Опускание задней правой</translation>
    </message>
    <message>
        <source>Rear right lifting</source>
        <translation>Подъём задней правой</translation>
    </message>
    <message>
        <source>Main pump</source>
        <translation>Основной насос</translation>
    </message>
    <message>
        <source>Outrigger states</source>
        <translation>Состояние опор</translation>
    </message>
    <message>
        <source>Front left transport</source>
        <translation>Передняя левая в транспортном</translation>
    </message>
    <message>
        <source>Front left up</source>
        <translation>Передняя левая вверху</translation>
    </message>
    <message>
        <source>Front left down</source>
        <translation>Передняя левая внизу</translation>
    </message>
    <message>
        <source>Front left extended</source>
        <translation>Передняя левая выдвинута</translation>
    </message>
    <message>
        <source>Rear left transport</source>
        <translation>Задняя левая в транспортном</translation>
    </message>
    <message>
        <source>Rear left up</source>
        <translation>Задняя левая вверху</translation>
    </message>
    <message>
        <source>Rear left down</source>
        <translation>Задняя левая внизу</translation>
    </message>
    <message>
        <source>Rear left extended</source>
        <translation>Задняя левая выдвинута</translation>
    </message>
    <message>
        <source>Front right transport</source>
        <translation>Передняя правая в транспортном</translation>
    </message>
    <message>
        <source>Front right up</source>
        <translation>Передняя правая вверху</translation>
    </message>
    <message>
        <source>Front right down</source>
        <translation>Передняя правая внизу</translation>
    </message>
    <message>
        <source>Front right extended</source>
        <translation>Передняя правая выдвинута</translation>
    </message>
    <message>
        <source>Rear right transport</source>
        <translation>Задняя правая в транспортном</translation>
    </message>
    <message>
        <source>Rear right up</source>
        <translation>Задняя правая вверху</translation>
    </message>
    <message>
        <source>Rear right down</source>
        <translation>Задняя правая внизу</translation>
    </message>
    <message>
        <source>Rear right extended</source>
        <translation>Задняя правая выдвинута</translation>
    </message>
    <message>
        <source>Left boxes opened</source>
        <translation>Левые ящики открыты</translation>
    </message>
    <message>
        <source>Right boxes opened</source>
        <translation>Правые ящики открыты</translation>
    </message>
    <message>
        <source>Outr FL Ext/Ret I</source>
        <translation>Ток выдв./втяг. ПЛ опоры</translation>
    </message>
    <message>
        <source>Outr FL Up/Down I</source>
        <translation>Ток подъёма/опуск. ПЛ опоры</translation>
    </message>
    <message>
        <source>Outr RL Ext/Ret I</source>
        <translation>Ток выдв./втяг. ЗЛ опоры</translation>
    </message>
    <message>
        <source>Outr RL Up/Down I</source>
        <translation>Ток подъёма/опуск. ЗЛ опоры</translation>
    </message>
    <message>
        <source>Outr FR Ext/Ret I</source>
        <translation>Ток выдв./втяг. ПП опоры</translation>
    </message>
    <message>
        <source>Outr FR Up/Down I</source>
        <translation>Ток подъёма/опуск. ПП опоры</translation>
    </message>
    <message>
        <source>Outr RR Ext/Ret I</source>
        <translation>Ток выдв./втяг. ЗП опоры</translation>
    </message>
    <message>
        <source>Outr RR Up/Down I</source>
        <translation>Ток подъёма/опуск. ЗП опоры</translation>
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
        <source>Install mode</source>
        <translation>Режим установки</translation>
    </message>
    <message>
        <source>Autoalign mode ON</source>
        <translation>Автовыравнивание вкл.</translation>
    </message>
    <message>
        <source>Autoalign PWM ON</source>
        <translation>ШИМ автовыравнивания вкл.</translation>
    </message>
</context>
</TS>
