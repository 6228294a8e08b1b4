<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Не удалось удалить %1.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen больше не запускается при входе в систему.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen запускается при входе в систему, в области уведомлений: %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, значение %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Не удалось открыть %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Не удалось удалить %1: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Удалось загрузить только первые %L1 проектов; ещё %Ln файл проекта в %2 пропущен.</numerusform>
            <numerusform>Удалось загрузить только первые %L1 проектов; ещё %Ln файла проектов в %2 пропущены.</numerusform>
            <numerusform>Удалось загрузить только первые %L1 проектов; ещё %Ln файлов проектов в %2 пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>Невозможно создать проект %1: %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>Проект %1 уже существует.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>Невозможно создать проект %1: в списке уже %L2 проектов, это предел.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>Не удалось создать проект %1: %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>Не удалось удалить проект %1: %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Удалось загрузить только первые %L1 проектов; ещё 1 файл проекта в %2 пропущен.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>Не удалось переместить проект %1 в корзину: %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>Переименовываемого проекта больше нет в списке.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>Невозможно переименовать проект %1 в %2: у проекта должно быть название.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>Невозможно переименовать проект %1 в %2: %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>Не удалось переименовать проект %1 в %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>Использование: hourglen [--hidden]
               hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Команды:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Примеры:</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>«hourglen COMMAND --help» подробнее рассказывает о каждой команде.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Код возврата: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A command&apos;s help: %1 is its line in the list of commands, %2 what it does.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: hourglen %1 %2</source>
        <extracomment>%1 is the command, %2 what it takes (&quot;[--json] TITLE&quot;); both stay as they are.</extracomment>
        <translation>Использование: hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>активный проект, его время до сих пор, на паузе или нет</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>«Сделать активным» для этого проекта</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Остановить отсчёт</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>вручную поставить активный проект на паузу</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>завершить паузу</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>итог названных проектов или всех</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>записанное время по дням, неделям или месяцам</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Показывает версию и папку проектов.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Запускается в области уведомлений, без окна.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Запускает программу при входе в систему или перестаёт это делать.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>Языка «%1» нет; есть: %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart принимает on или off, а не «%1».</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json указывается вместе с командой.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Неизвестная команда «%1».</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>Ответ в формате JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Проекту нужно название. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json и --csv нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles и --json нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 — не дата; запишите её как YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>Для add нужны --at и --minutes. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at «%1» — не момент времени; запишите его как «YYYY-MM-DD HH:MM».</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 — не целое число минут.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Сообщает, какой проект активен, сколько длится его период без учёта пауз и стоит ли он на паузе. Если программа не запущена, сообщает об этом и ничего не запускает.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Делает проект активным, как «Сделать активным» в окне: идущий период другого проекта сначала останавливается и записывается. Запускает программу, если она не запущена.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>Состояние после этого в формате JSON, как его выдаёт status.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Останавливает активный проект и записывает его период, как «Остановить отсчёт». Запускает программу, если она не запущена.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Ставит активный проект на паузу, как средняя кнопка мыши на значке в области уведомлений; время паузы не учитывается. Запускает программу, если она не запущена.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Завершает паузу активного проекта, поставленную вручную или из-за бездействия. Запускает программу, если она не запущена.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>названия с итогами и датами, как в списке</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Выводит проекты в порядке папки с затраченным временем, датой, когда каждый был активен впервые и в последний раз, и тем, какой активен или на паузе.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Только названия, по одному в строке.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Суммирует записанные минуты названных проектов или всех, как итог выделения в окне. Проект, названный дважды, считается один раз.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Только записи, начатые после начала этого дня, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Выводит таблицу отчёта по названным проектам или по всем: строка на день, неделю или месяц, столбец на проект и итог. Каждый период учитывается в день, когда он начался; период, который отсчитывается сейчас, не учитывается.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Первый день, YYYY-MM-DD (по умолчанию: первый день с записью).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Последний день, YYYY-MM-DD (по умолчанию: последний день с записью).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Группировка (по умолчанию: month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Вывод (по умолчанию: text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>То же, что --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>«Новый проект» с этим названием</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Создаёт проект, как «Новый проект», с теми же отказами: название, которое не может быть именем файла, или уже существующее.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>добавить в проект забытый период</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Добавляет запись о периоде, который не отсчитывался, как «Добавить» в окне записей: файл перезаписывается целиком, запись встаёт на своё место по времени. Период, пересекающийся с другой записью любого проекта или с периодом, который отсчитывается сейчас, добавляется, и о пересечении сообщается.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Когда начался период.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Сколько он длился, в целых минутах.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>записи проекта в том виде, в каком их хранит его файл</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Выводит записи проекта в порядке его файла, по одной в строке, с номером каждой строки; строка без записи показывается с номером и текстом.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Только записи, начатые после начала этого дня, YYYY-MM-DD; повреждённые строки показываются всегда.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>Записи в формате CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Показывает эту справку; после команды — справку по команде.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>Ответ команды в формате JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Показывает программу и её ответы на этом языке, по коду вроде de или pt_BR, что бы ни говорили система и настройки.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen отслеживает время, затраченное на проекты. Без команды запускает программу или выводит на передний план окно запущенной программы. Команда действует на запущенную программу и при необходимости сначала её запускает; list, total, new и add читают или записывают файлы проектов, когда программа не запущена, status тогда сообщает, что она не запущена, а report и records всегда читают файлы.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 — выполнено; 1 — отказ (нет такого проекта, нет активного проекта, файл не удалось прочитать или записать, или файлы пропущены в итоге по всем проектам); 2 — неверное использование.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>Папка проектов лежит рядом с программой, если папка программы содержит её или доступна для записи, иначе в папке данных пользователя; hourglen --version её называет.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>«Переименовать…» проект OLD в NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Переименовывает проект, как «Переименовать…»: его файл за один шаг получает имя нового названия в той же папке, а отказы объясняются словами, как у «Новый проект» (такое название уже есть, символ, недопустимый в имени файла, слишком длинное имя). Отсчитываемый период продолжается и записывается в переименованный файл.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Нет активного проекта</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Нет проекта с названием «%1».</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Проект %1 сейчас активен, пока %2, на паузе</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Проект %1 сейчас активен, пока %2</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>Не удалось сделать проект %1 активным.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>Не удалось сейчас остановить проект %1.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Проект %1 остановлен</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>Не удалось сейчас поставить проект %1 на паузу.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Проект %1 на паузе</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>Не удалось сейчас возобновить проект %1.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Затрачено</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Начат</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Последняя активность</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Не удалось прочитать %1</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Нет активного проекта; Hourglen не запущен.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>на паузе</translation>
    </message>
    <message>
        <source>active</source>
        <translation>активен</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Отсчёт</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Проект %1 создан</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Не удалось прочитать записи проекта %1: %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>Не удалось добавить запись: %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Добавлено в проект %1 в строку %2: %3, %4 мин</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>не запись: %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Проект %1 переименован в %2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln час</numerusform>
            <numerusform>%Ln часа</numerusform>
            <numerusform>%Ln часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln минута</numerusform>
            <numerusform>%Ln минуты</numerusform>
            <numerusform>%Ln минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time figure: %1 is its hours (&quot;2 hrs&quot;), %2 its minutes (&quot;5 mins&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>это символическая ссылка, а по ссылкам программа не переходит</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>Не удалось записать %1: %2 (уже записанную часть не удалось убрать)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>Не удалось сохранить %1: файл тем временем изменился</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Не удалось проверить %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Это устройство, а не файл</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>Это ссылка, а по ссылкам программа не переходит</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>Подробнее: «hourglen --help».</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Папка проектов: %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Не удалось запустить Hourglen.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen не был запущен; теперь он запущен.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>Запись пересекается с периодом проекта %1, который отсчитывается с %2.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>Запись пересекается с записью от %1, %2 мин, в строке %3 проекта %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
            <numerusform>%1 и ещё %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Время активного проекта:</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Время последнего активного проекта:</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Нет активного проекта</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Проект %1 сейчас активен</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>Не удалось прочитать %1</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 строка в %1 не содержит записи</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%Ln строка в %1 не содержит записи</numerusform>
            <numerusform>%Ln строки в %1 не содержат записей</numerusform>
            <numerusform>%Ln строк в %1 не содержат записей</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>строки в %1 не содержат записей</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two notes beside the total.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The total (%1) and the notes about what it could not count (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Enter the name of the project:</source>
        <translation>Введите название проекта:</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>Выбранный проект активен. Остановите проект, прежде чем удалять его.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>Вы действительно хотите удалить проект %1? Все сведения о времени этого проекта будут потеряны.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Период начат %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Не удалось записать время проекта %1: %2

%3

Попробовать снова? Если вы откажетесь, время этого периода не будет записано.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Не удалось записать время проекта %1: %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>Время проекта %1 всё-таки записано. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Проект %1 сейчас на паузе</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Поставлено на паузу вручную</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>На паузе: нет ввода с %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Проект %1 на паузе: нет ввода с %2. Время бездействия не учитывается.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Нет ввода с %1 до %2: из этого периода исключено меньше минуты.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Нет ввода с %1 до %2: из этого периода исключена 1 минута.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Нет ввода с %1 до %2: из этого периода исключена %Ln минута.</numerusform>
            <numerusform>Нет ввода с %1 до %2: из этого периода исключены %Ln минуты.</numerusform>
            <numerusform>Нет ввода с %1 до %2: из этого периода исключено %Ln минут.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>Переместить проект %1 в корзину? Его файл со всеми сведениями о времени можно восстановить из корзины рабочего стола.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>Проект %1 удалён: рабочий стол не сохранил копию его файла в корзине.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Введите новое название проекта:</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Она пересекается ещё с 1 записью.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Она пересекается ещё с %Ln записью.</numerusform>
            <numerusform>Она пересекается ещё с %Ln записями.</numerusform>
            <numerusform>Она пересекается ещё с %Ln записями.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Любой итог учёл бы общее время дважды.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Чтение файлов…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>Время, записанное в %1, слишком велико, чтобы его сложить.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>Общее время проекта %1 не может больше расти; период не записан.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>Период проекта %1 начался в день, который невозможно записать.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Файл проекта %1 уже существует.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>Не удалось открыть проект %1. Неверный формат проекта.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>Не удалось открыть проект %1. Неверный формат проекта. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>Не удалось открыть проект %1. Неверный формат проекта. Общее время выходит за пределы, которые можно сосчитать.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>Не удалось открыть проект %1. Неверный формат проекта. В нём нет ни одной записи.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>Не удалось открыть проект %1. Неверный формат проекта. Не удалось прочитать строку %2; в нём нет ни одной записи.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>Не удалось открыть проект %1. Неверный формат проекта. Не удалось прочитать строку %2 и ещё %Ln строку; в нём нет ни одной записи.</numerusform>
            <numerusform>Не удалось открыть проект %1. Неверный формат проекта. Не удалось прочитать строку %2 и ещё %Ln строки; в нём нет ни одной записи.</numerusform>
            <numerusform>Не удалось открыть проект %1. Неверный формат проекта. Не удалось прочитать строку %2 и ещё %Ln строк; в нём нет ни одной записи.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>Не удалось прочитать строку %1 файла проекта %2, она пропущена; остальные записи проекта учитываются.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>Не удалось прочитать строку %1 и ещё %Ln строку файла проекта %2, они пропущены; остальные записи проекта учитываются.</numerusform>
            <numerusform>Не удалось прочитать строку %1 и ещё %Ln строки файла проекта %2, они пропущены; остальные записи проекта учитываются.</numerusform>
            <numerusform>Не удалось прочитать строку %1 и ещё %Ln строк файла проекта %2, они пропущены; остальные записи проекта учитываются.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>Не удалось открыть проект %1. Неверный формат проекта. Не удалось прочитать строку %2 и ещё 1 строку; в нём нет ни одной записи.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>Не удалось прочитать строку %1 и ещё 1 строку файла проекта %2, они пропущены; остальные записи проекта учитываются.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>имя файла не может содержать символ «%1».</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>имя файла не может содержать управляющие символы.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows резервирует имя %1 для устройства.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>Длительность записи должна быть от %L1 до %L2 минут.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>Начало записи должно приходиться на годы с %1 по %2 — годы, которые может содержать файл проекта.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>Такой записи нет.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>Такой повреждённой строки нет.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Текст по-прежнему не является записью. Запись имеет вид #yyyy-mm-dd hh:mm:ss#,minutes, например #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Нечего отменять.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>Итог проекта вышел бы за пределы от %L1 до %L2 минут, которые он может вместить.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>При проходе по записям в порядке файла итог проекта вышел бы за пределы от %L1 до %L2 минут, которые он может вместить, и проект нельзя было бы сосчитать при следующем запуске.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Ничего не изменено.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>Файл %1 тем временем изменился; список теперь показывает его содержимое. Больше ничего не изменено.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>Не удалось сохранить изменение: %1 Файл не удалось прочитать снова.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>Не удалось сохранить изменение: %1 Файл остался прежним.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>Не удалось сохранить изменение: %1 Тем не менее файл содержит изменение.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>Не удалось сохранить изменение: %1 Список теперь показывает содержимое файла.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Начало:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Минуты:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Конец:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>В %1 не удалось прочитать строку %2, она не учитывается; остальные записи учитываются.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>В %1 не удалось прочитать строку %2 и ещё %Ln строку, они не учитываются; остальные записи учитываются.</numerusform>
            <numerusform>В %1 не удалось прочитать строку %2 и ещё %Ln строки, они не учитываются; остальные записи учитываются.</numerusform>
            <numerusform>В %1 не удалось прочитать строку %2 и ещё %Ln строк, они не учитываются; остальные записи учитываются.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>В %1 не удалось прочитать строку %2 и ещё 1 строку, они не учитываются; остальные записи учитываются.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Каждый период учитывается в день, когда он начался; период, переходящий через полночь, не делится.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Период, который отсчитывается сейчас, ещё не записан в файлы и не учитывается.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 — не дата; запишите её как YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 — не day, не week и не month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 — не text, не csv и не json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 позже, чем --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Нет проекта с названием «%1».</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Не учтено: %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>С %1 по %2 по %3 в таблице %L4 строк по %L5 числу, больше, чем %L6 чисел, которые выводит отчёт. Выберите более короткий диапазон (--from, --to) или более длинные периоды (--by week или month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>С %1 по %2 по %3 в таблице %L4 строк по %L5 чисел, больше, чем %L6 чисел, которые выводит отчёт. Выберите более короткий диапазон (--from, --to) или более длинные периоды (--by week или month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>это символическая ссылка</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>она принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>её права — %1, а других пользователей не пускают только права 0700</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>Не удалось создать папку %1, где Hourglen хранит свою блокировку и сокет: %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen не использует папку %1 для своей блокировки и сокета: %2. Удалите её или запустите Hourglen в сеансе, где задана XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen не нашёл вашей собственной папки для своей блокировки (ошибка %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода/вывода</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Устройство или ресурс занято</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Недопустимая ссылка между устройствами</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Недопустимый аргумент</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Каталог не пуст</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Текстовый файл занят</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>у рабочего стола нет для него корзины.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>корзина рабочего стола не приняла файл.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>корзина не приняла файл.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>Файл настроек %1 не является обычным файлом, поэтому он не прочитан; действуют настройки по умолчанию.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>Не удалось сохранить настройки в %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>Не удалось сохранить настройки в %1: запись невозможна.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>Не удалось сохранить настройки в %1: его содержимое имеет неожиданный вид.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Не удалось сохранить настройки в %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>О программе Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen — приложение для учёта времени, затраченного на разные проекты или задачи. Удобнее всего, если задача, над которой вы работаете, выполняется на том же компьютере, где запущен Hourglen, но им можно засекать и работу вне компьютера.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen написали разработчики Hourglen, 2026.
За поддержкой обращайтесь на мой сайт.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Сайт</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen завершает работу.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Не удалось прочитать записи проекта %1: %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>Не удалось открыть папку проектов %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::CentredBoxes</name>
    <message>
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>О&amp;тказаться</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Общее время выбранных проектов:</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Бездействие:</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>на паузе</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Пау&amp;за</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Продолж&amp;ить</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>Сделать &amp;активным</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>&amp;Остановить отсчёт</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Новый проект</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Удалить проект</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>Уч&amp;есть их</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>Время бездействия всё же учитывается в текущем периоде.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>С на&amp;чала записей</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>С указанной &amp;даты:</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>О п&amp;рограмме</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>На&amp;стройки</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>За&amp;крыть</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Затрачено</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Начат</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Последняя активность</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Поиск проектов</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>Показано %L1 из %L2</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>В порядке папки</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Сортировка по столбцу «%1», по возрастанию</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Сортировка по столбцу «%1», по убыванию</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>показано %L1 из %Ln проекта</numerusform>
            <numerusform>показано %L1 из %Ln проектов</numerusform>
            <numerusform>показано %L1 из %Ln проектов</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Записи…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>&amp;Переименовать…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>&amp;Отчёт…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Открыть п&amp;апку проектов</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>Па&amp;уза</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>Остановить о&amp;тсчёт</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Удалить проект</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Продолж&amp;ить</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>показано %L1 из 1 проекта</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>активен</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>на паузе</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 запись</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%Ln запись</numerusform>
            <numerusform>%Ln записи</numerusform>
            <numerusform>%Ln записей</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 повреждённая строка</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%Ln повреждённая строка</numerusform>
            <numerusform>%Ln повреждённые строки</numerusform>
            <numerusform>%Ln повреждённых строк</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>Записи проекта %1</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many records the file holds (%1) and their total time (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The records and their time (%1), and how many damaged lines there are (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>The records could not be read again: %1</source>
        <translation>Не удалось снова прочитать записи: %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Добавить запись</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Строка %1 повреждена. Исправьте её на вид #yyyy-mm-dd hh:mm:ss#,minutes:</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Изменить запись</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1 общей длительностью %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>Удалить: %1?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Добавить…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Изменить…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

Оставить запись как есть?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Оставить</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>&amp;Изменить</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Повреждённая строка %1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>%Ln другой проект</numerusform>
            <numerusform>%Ln других проекта</numerusform>
            <numerusform>%Ln других проектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>Часы</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>1 другой проект</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportTableModel</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A day of the report: %1 is the weekday&apos;s short name, %2 the date.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <extracomment>A whole month of the report: %1 is the month&apos;s name as it stands alone, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The row of the report&apos;s totals.
----------
The column of the report&apos;s totals.</extracomment>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>Отчёт - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Прошлая неделя</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Этот месяц</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Прошлый месяц</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Этот год</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всё время</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Выбранные даты</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>По</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Группировать по</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Диаграмма</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Диапазон:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;С:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;По:</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Группировать по:</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Экспорт в PNG</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>Слишком много периодов для диаграммы. Выберите более крупную группировку или более короткий диапазон.</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date format</comment>
        <extracomment>The date under a bar of the chart, as a QDate format: a day of this year.</extracomment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>d MMM yy</source>
        <comment>date format</comment>
        <translation>d MMM yy</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <comment>date format</comment>
        <extracomment>The month under a bar of the chart, as a QDate format.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split. Read from the project files at %1.</source>
        <extracomment>%1 is the time of day the files were read.</extracomment>
        <translation>Каждый период учитывается в день, когда он начался; период, переходящий через полночь, не делится. Прочитано из файлов проектов в %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>Сейчас отсчитывается %1: его текущий период ещё не записан в файлы и не учитывается.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Не учтено: %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Отчёт не сохраняется в папку проектов, где его приняли бы за проект. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>Не удалось превратить диаграмму в изображение.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Отчёт не сохранён в %1.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Отчёт Hourglen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Файлы CSV</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>&amp;Часы с долями</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Экспорт в &amp;CSV…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>Экспорт в &amp;PNG…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Отчёт Hourglen, с %1 по %2, часы по дням</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Отчёт Hourglen, с %1 по %2, часы по неделям</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Отчёт Hourglen, с %1 по %2, часы по месяцам</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Настройки Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Считать бездействием, если клавиатура и мышь не использовались в течение:</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>Определение бездействия недоступно в этой среде, поэтому активный проект никогда не встаёт на паузу сам.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>Системный</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>Hourglen покажет выбранный язык при следующем запуске.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>Время бездействия не может быть меньше 0 минут.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 Новые настройки действуют, пока Hourglen не завершит работу.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>Ставить активный проект на &amp;паузу при бездействии</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;минут</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>&amp;Уведомлять о начале и конце паузы из-за бездействия</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen не запустился.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen запущен, но не отвечает.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen не передал команду программе по адресу %1: эта программа работает от имени другого пользователя.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>последующие запуски не могут связаться с этой программой: %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>командная строка слишком длинная.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Открыть Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Нет активного проекта</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Остановить отсчёт</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
</context>
</TS>
