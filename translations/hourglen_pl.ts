<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Nie udało się usunąć %1.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen nie uruchamia się już po zalogowaniu.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen uruchamia się po zalogowaniu, w zasobniku systemowym: %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, wartość %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Nie udało się otworzyć %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Nie udało się usunąć %1: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Udało się wczytać tylko pierwsze %1 projektów; pominięto %n dalszy plik projektu w %2.</numerusform>
            <numerusform>Udało się wczytać tylko pierwsze %1 projektów; pominięto %n dalsze pliki projektów w %2.</numerusform>
            <numerusform>Udało się wczytać tylko pierwsze %1 projektów; pominięto %n dalszych plików projektów w %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>Nie można utworzyć projektu %1: %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>Projekt %1 już istnieje.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>Nie można utworzyć projektu %1: lista zawiera już %2 projektów, najwięcej, ile może.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>Nie udało się utworzyć projektu %1: %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>Nie udało się usunąć projektu %1: %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Udało się wczytać tylko pierwsze %1 projektów; pominięto 1 dalszy plik projektu w %2.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>Nie udało się przenieść projektu %1 do kosza: %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>Projektu, którego nazwę miano zmienić, nie ma już na liście.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>Nie można zmienić nazwy projektu %1 na %2: projekt musi mieć nazwę.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>Nie można zmienić nazwy projektu %1 na %2: %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>Nie udało się zmienić nazwy projektu %1 na %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>Użycie: hourglen [--hidden]
        hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Przykłady:</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>„hourglen COMMAND --help” opisuje dokładniej każde polecenie.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Kod wyjścia: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>Użycie: %1</translation>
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
        <translation>Użycie: hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>aktywny projekt, jego dotychczasowy czas, wstrzymany lub nie</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>„Aktywuj” dla tego projektu</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Zatrzymaj pomiar</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>ręcznie wstrzymaj aktywny projekt</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>zakończ wstrzymanie</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>suma podanych projektów lub wszystkich</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>zarejestrowany czas według dni, tygodni lub miesięcy</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Wyświetla wersję i folder projektów.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Uruchamia się w zasobniku systemowym, bez okna.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Uruchamia program po zalogowaniu albo przestaje to robić.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>Nie ma języka „%1”; dostępne są: %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart przyjmuje on lub off, a nie „%1”.</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json musi iść z poleceniem.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Nieznane polecenie „%1”.</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>Odpowiedź jako JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Projekt potrzebuje nazwy. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json i --csv nie mogą iść razem.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles i --json nie mogą iść razem.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 nie jest datą; zapisz ją jako YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add wymaga --at i --minutes. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at „%1” nie jest chwilą; zapisz ją jako „YYYY-MM-DD HH:MM”.</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 nie jest całkowitą liczbą minut.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Mówi, który projekt jest aktywny, jak długo trwa jego okres bez przerw i czy jest wstrzymany. Gdy żaden program nie działa, mówi to i żadnego nie uruchamia.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Uaktywnia projekt, tak jak „Aktywuj” w oknie: trwający okres innego projektu zostaje najpierw zatrzymany i zapisany. Uruchamia program, jeśli żaden nie działa.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>Stan po wykonaniu jako JSON, tak jak podaje go status.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Zatrzymuje aktywny projekt i zapisuje jego okres, tak jak „Zatrzymaj pomiar”. Uruchamia program, jeśli żaden nie działa.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Wstrzymuje aktywny projekt, tak jak środkowy przycisk na ikonie w zasobniku; czas wstrzymania się nie liczy. Uruchamia program, jeśli żaden nie działa.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Kończy wstrzymanie aktywnego projektu, ręczne lub z powodu bezczynności. Uruchamia program, jeśli żaden nie działa.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>tytuły z ich sumami i datami, jak na liście</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Wyświetla projekty w kolejności folderu, z poświęconym czasem, datą, kiedy każdy był aktywny po raz pierwszy i ostatni, oraz tym, który jest aktywny lub wstrzymany.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Tylko tytuły, po jednym w wierszu.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Sumuje zapisane minuty podanych projektów lub wszystkich, tak jak suma zaznaczenia w oknie. Projekt podany dwa razy liczy się raz.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Tylko wpisy rozpoczęte po początku tego dnia, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Wypisuje tabelę raportu dla podanych projektów lub wszystkich: jeden wiersz na dzień, tydzień lub miesiąc, jedna kolumna na projekt i suma. Każdy okres liczy się w dniu, w którym się zaczął; okres mierzony teraz się nie liczy.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Pierwszy dzień, YYYY-MM-DD (domyślnie: pierwszy dzień z wpisem).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Ostatni dzień, YYYY-MM-DD (domyślnie: ostatni dzień z wpisem).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Grupowanie (domyślnie: month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Wyjście (domyślnie: text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>To samo co --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>„Nowy projekt” z tym tytułem</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Tworzy projekt, tak jak „Nowy projekt”, z tymi samymi odmowami: tytuł, którego nazwa pliku nie może zawierać, albo taki, który już istnieje.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>dodaj do projektu zapomniany okres</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Dodaje wpis okresu, który nie był mierzony, tak jak „Dodaj” w oknie wpisów: plik jest zapisywany od nowa w całości, a wpis trafia na swoje miejsce w czasie. Okres, który nakłada się na inny wpis dowolnego projektu lub na okres mierzony teraz, zostaje dodany, a nałożenie zgłoszone.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Kiedy okres się zaczął.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Jak długo trwał, w pełnych minutach.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>wpisy projektu tak, jak zawiera je jego plik</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Wypisuje wpisy projektu w kolejności jego pliku, po jednym w wierszu, z numerem każdego wiersza; wiersz bez wpisu jest pokazywany z numerem i tekstem.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Tylko wpisy rozpoczęte po początku tego dnia, YYYY-MM-DD; uszkodzone wiersze nadal są pokazywane.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>Wpisy jako CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Wyświetla tę pomoc; po poleceniu — pomoc tego polecenia.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>Odpowiedź polecenia jako JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Wyświetla program i jego odpowiedzi w tym języku, kodem takim jak de lub pt_BR, niezależnie od systemu i ustawień.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen mierzy czas poświęcony projektom. Bez polecenia uruchamia program lub wysuwa na wierzch okno działającego programu. Polecenie działa na uruchomiony program i w razie potrzeby najpierw go uruchamia; list, total, new i add czytają lub zapisują pliki projektów, gdy żaden program nie działa, status mówi wtedy, że żaden nie działa, a report i records zawsze czytają pliki.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 wykonano; 1 odmowa (brak takiego projektu, brak aktywnego projektu, plik, którego nie udało się odczytać lub zapisać, albo pliki pominięte w liczbie dla wszystkich projektów); 2 błędne użycie.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>Folder projektów leży obok programu, gdy folder programu go zawiera lub można w nim zapisywać, w przeciwnym razie w folderze danych użytkownika; hourglen --version go podaje.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>„Zmień nazwę…” projektu OLD na NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Zmienia nazwę projektu, tak jak „Zmień nazwę…”: jego plik otrzymuje w jednym kroku nazwę nowego tytułu w tym samym folderze, a odmowy są opisane słowami jak przy „Nowy projekt” (tytuł, który już istnieje, znak, którego nazwa pliku nie może zawierać, zbyt długa nazwa). Mierzony okres trwa dalej i zostaje zapisany w pliku o nowej nazwie.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Brak aktywnego projektu</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Nie ma projektu o nazwie „%1”.</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Projekt %1 jest teraz aktywny, dotąd %2, wstrzymany</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Projekt %1 jest teraz aktywny, dotąd %2</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>Nie udało się uaktywnić projektu %1.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>Nie udało się teraz zatrzymać projektu %1.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Projekt %1 zatrzymany</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>Nie udało się teraz wstrzymać projektu %1.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Projekt %1 wstrzymany</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>Nie udało się teraz wznowić projektu %1.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Poświęcony czas</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Data rozpoczęcia</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Ostatnio aktywny</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Nie udało się odczytać %1</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Brak aktywnego projektu; Hourglen nie działa.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>wstrzymany</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktywny</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Utworzono projekt %1</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Nie udało się odczytać wpisów projektu %1: %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>Nie udało się dodać wpisu: %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Dodano do projektu %1 w wierszu %2: %3, %4 min</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>to nie wpis: %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Zmieniono nazwę projektu %1 na %2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>to dowiązanie symboliczne, a dowiązania nie są śledzone</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>Nie udało się zapisać %1: %2 (zapisanej już części nie udało się wycofać)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Nie udało się zachować %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>Nie udało się zachować %1: w międzyczasie został zmieniony</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Nie udało się sprawdzić %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Nie udało się usunąć %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Nie udało się utworzyć folderu %1: %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>To urządzenie, a nie plik</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>To dowiązanie, a dowiązania nie są śledzone</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>Więcej powie „hourglen --help”.</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Folder projektów: %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Nie udało się uruchomić Hourglen.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen nie działał; został uruchomiony.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>Wpis nakłada się na okres projektu %1 mierzony od %2.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>Wpis nakłada się na wpis z %1, %2 min, w wierszu %3 projektu %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 i %n inny</numerusform>
            <numerusform>%1 i %n inne</numerusform>
            <numerusform>%1 i %n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Czas aktywnego projektu:</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Czas ostatnio aktywnego projektu:</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Brak aktywnego projektu</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Projekt %1 jest teraz aktywny</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>Nie udało się odczytać %1</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 wiersz w %1 nie zawiera wpisu</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%n wiersz w %1 nie zawiera wpisu</numerusform>
            <numerusform>%n wiersze w %1 nie zawierają wpisu</numerusform>
            <numerusform>%n wierszy w %1 nie zawiera wpisu</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>wiersze w %1 nie zawierają wpisu</translation>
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
        <translation>Podaj nazwę projektu:</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>Zaznaczony projekt jest aktywny. Zatrzymaj projekt przed jego usunięciem.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>Czy na pewno usunąć projekt %1? Wszystkie dane o czasie tego projektu zostaną utracone.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Okres rozpoczęty %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Nie udało się zapisać czasu projektu %1: %2

%3

Spróbować ponownie? Jeśli zrezygnujesz, czas tego okresu nie zostanie zapisany.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Nie udało się zapisać czasu projektu %1: %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>Czas projektu %1 jednak został zapisany. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Projekt %1 jest teraz wstrzymany</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Wstrzymano ręcznie</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>Wstrzymano: brak aktywności od %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Projekt %1 wstrzymany: brak aktywności od %2. Czas bezczynności nie jest liczony.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Brak aktywności od %1 do %2: z tego okresu pominięto mniej niż minutę.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Brak aktywności od %1 do %2: z tego okresu pominięto 1 minutę.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Brak aktywności od %1 do %2: z tego okresu pominięto %n minutę.</numerusform>
            <numerusform>Brak aktywności od %1 do %2: z tego okresu pominięto %n minuty.</numerusform>
            <numerusform>Brak aktywności od %1 do %2: z tego okresu pominięto %n minut.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>Przenieść projekt %1 do kosza? Jego plik ze wszystkimi danymi o czasie można przywrócić z kosza pulpitu.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>Projekt %1 został usunięty: pulpit nie zachował kopii jego pliku w koszu.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Podaj nową nazwę projektu:</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Nakłada się na 1 dalszy wpis.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Nakłada się na %n dalszy wpis.</numerusform>
            <numerusform>Nakłada się na %n dalsze wpisy.</numerusform>
            <numerusform>Nakłada się na %n dalszych wpisów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Każda suma policzyłaby wspólny czas dwa razy.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Odczytywanie plików…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>Czas zapisany w %1 jest zbyt duży, by go zsumować.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>Łączny czas projektu %1 nie może już rosnąć; okres nie został zapisany.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>Okres projektu %1 zaczął się w dniu, którego nie można zapisać.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Plik projektu %1 już istnieje.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. Łączny czas wychodzi poza zakres, który można policzyć.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. Nie zawiera żadnego wpisu.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. Nie udało się odczytać wiersza %2; nie zawiera żadnego wpisu.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. Nie udało się odczytać wiersza %2 i %n dalszego wiersza; nie zawiera żadnego wpisu.</numerusform>
            <numerusform>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. Nie udało się odczytać wiersza %2 i %n dalszych wierszy; nie zawiera żadnego wpisu.</numerusform>
            <numerusform>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. Nie udało się odczytać wiersza %2 i %n dalszych wierszy; nie zawiera żadnego wpisu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>Nie udało się odczytać wiersza %1 pliku projektu %2, więc został pominięty; pozostałe wpisy projektu się liczą.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>Nie udało się odczytać wiersza %1 i %n dalszego wiersza pliku projektu %2, więc zostały pominięte; pozostałe wpisy projektu się liczą.</numerusform>
            <numerusform>Nie udało się odczytać wiersza %1 i %n dalszych wierszy pliku projektu %2, więc zostały pominięte; pozostałe wpisy projektu się liczą.</numerusform>
            <numerusform>Nie udało się odczytać wiersza %1 i %n dalszych wierszy pliku projektu %2, więc zostały pominięte; pozostałe wpisy projektu się liczą.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>Nie udało się otworzyć projektu %1. Nieprawidłowy format projektu. Nie udało się odczytać wiersza %2 i 1 dalszego wiersza; nie zawiera żadnego wpisu.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>Nie udało się odczytać wiersza %1 i 1 dalszego wiersza pliku projektu %2, więc zostały pominięte; pozostałe wpisy projektu się liczą.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>nazwa pliku nie może zawierać znaku „%1”.</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>nazwa pliku nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows rezerwuje nazwę %1 dla urządzenia.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>Długość wpisu musi mieścić się między %1 a %2 minut.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>Początek wpisu musi przypadać na lata od %1 do %2, lata, które plik projektu może zawierać.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>Nie ma takiego wpisu.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>Nie ma takiego uszkodzonego wiersza.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Tekst nadal nie jest wpisem. Wpis ma postać #yyyy-mm-dd hh:mm:ss#,minutes, na przykład #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Nie ma czego cofnąć.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>Suma projektu wyszłaby poza zakres od %1 do %2 minut, który może pomieścić.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>Przy przechodzeniu przez wpisy w kolejności pliku suma projektu wyszłaby poza zakres od %1 do %2 minut, który może pomieścić, i projektu nie dałoby się policzyć przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>Plik %1 został w międzyczasie zmieniony; lista pokazuje teraz jego zawartość. Niczego więcej nie zmieniono.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>Nie udało się zapisać zmiany: %1 Nie udało się ponownie odczytać pliku.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>Nie udało się zapisać zmiany: %1 Plik jest taki jak był.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>Nie udało się zapisać zmiany: %1 Plik mimo to zawiera zmianę.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>Nie udało się zapisać zmiany: %1 Lista pokazuje teraz zawartość pliku.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Początek:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuty:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Koniec:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>W %1 nie udało się odczytać wiersza %2 i nie jest liczony; pozostałe wpisy są.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>W %1 nie udało się odczytać wiersza %2 i %n dalszego wiersza i nie są liczone; pozostałe wpisy są.</numerusform>
            <numerusform>W %1 nie udało się odczytać wiersza %2 i %n dalszych wierszy i nie są liczone; pozostałe wpisy są.</numerusform>
            <numerusform>W %1 nie udało się odczytać wiersza %2 i %n dalszych wierszy i nie są liczone; pozostałe wpisy są.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>W %1 nie udało się odczytać wiersza %2 i 1 dalszego wiersza, więc nie są liczone; pozostałe wpisy są.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Każdy okres liczy się w dniu, w którym się zaczął; okres trwający po północy nie jest dzielony.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Okres mierzony teraz nie jest jeszcze w plikach i nie jest liczony.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 nie jest datą; zapisz ją jako YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 nie jest żadnym z: day, week, month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 nie jest żadnym z: text, csv, json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 wypada po --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Nie ma projektu o nazwie „%1”.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Nie policzono: %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>Od %1 do %2 według %3 tabela ma %4 wierszy po %5 liczbie, więcej niż %6 liczb, które wypisuje raport. Wybierz krótszy zakres (--from, --to) lub dłuższe okresy (--by week lub month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>Od %1 do %2 według %3 tabela ma %4 wierszy po %5 liczb, więcej niż %6 liczb, które wypisuje raport. Wybierz krótszy zakres (--from, --to) lub dłuższe okresy (--by week lub month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>to dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>należy do innego użytkownika</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>jego uprawnienia to %1, a tylko 0700 chroni przed innymi użytkownikami</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>Nie udało się utworzyć folderu %1, w którym Hourglen trzyma swoją blokadę i gniazdo: %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen nie używa folderu %1 do swojej blokady i gniazda: %2. Usuń go albo uruchom Hourglen w sesji, która ustawia XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen nie znalazł Twojego własnego folderu na blokadę (błąd %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób zajęty</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Nieprawidłowe dowiązanie między urządzeniami</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest katalog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest katalog</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Nieprawidłowy argument</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik za duży</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nazwa pliku za długa</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Katalog nie jest pusty</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony przydział dyskowy</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Plik tekstowy zajęty</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>pulpit nie ma dla niego kosza.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>kosz pulpitu nie przyjął pliku.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>kosz nie przyjął pliku.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>Plik ustawień %1 nie jest zwykłym plikiem, więc go nie odczytano; obowiązują ustawienia domyślne.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>Nie udało się zapisać ustawień w %1: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>Nie udało się zapisać ustawień w %1: nie można do niego pisać.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>Nie udało się zapisać ustawień w %1: jego zawartość nie ma oczekiwanej postaci.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Nie udało się zapisać ustawień w %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>O programie Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen to aplikacja do mierzenia czasu poświęcanego różnym projektom lub zadaniom. Najlepiej, gdy zadanie, nad którym pracujesz, jest wykonywane na tym samym komputerze, na którym działa Hourglen, ale można nim też mierzyć zadania wykonywane poza komputerem.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen napisali twórcy Hourglen, 2026.
Pomoc znajdziesz na mojej stronie internetowej.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Strona internetowa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen kończy działanie.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Nie udało się odczytać wpisów projektu %1: %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>Nie udało się otworzyć folderu projektów %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::CentredBoxes</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Spróbuj ponownie</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Zrezygnuj</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Łączny czas zaznaczonych projektów:</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Bezczynność:</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>wstrzymany</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Wstrzymaj</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>W&amp;znów</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>&amp;Aktywuj</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>Za&amp;trzymaj pomiar</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nowy projekt</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Usuń projekt</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>&amp;Policz je</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>Czas bezczynności zostaje jednak policzony w bieżącym okresie.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>Od począt&amp;ku wpisów</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>Od po&amp;danej daty:</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Ustaw&amp;ienia</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Poświęcony czas</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Data rozpoczęcia</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Ostatnio aktywny</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Szukaj projektów</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>Pokazano %1 z %2</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>W kolejności folderu</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Posortowano według: %1, rosnąco</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Posortowano według: %1, malejąco</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>pokazano %1 z %n projektu</numerusform>
            <numerusform>pokazano %1 z %n projektów</numerusform>
            <numerusform>pokazano %1 z %n projektów</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Wpisy…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Zmień &amp;nazwę…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>&amp;Raport…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Otwórz &amp;folder projektów</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>W&amp;strzymaj</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>Za&amp;trzymaj pomiar</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Usuń projekt</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>W&amp;znów</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>pokazano %1 z 1 projektu</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>aktywny</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>wstrzymany</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 wpis</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n wpis</numerusform>
            <numerusform>%n wpisy</numerusform>
            <numerusform>%n wpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 uszkodzony wiersz</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%n uszkodzony wiersz</numerusform>
            <numerusform>%n uszkodzone wiersze</numerusform>
            <numerusform>%n uszkodzonych wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>Wpisy projektu %1</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Wpisy</translation>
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
        <translation>Nie udało się ponownie odczytać wpisów: %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Dodaj wpis</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Wiersz %1 jest uszkodzony. Popraw go do postaci #yyyy-mm-dd hh:mm:ss#,minutes:</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Zmień wpis</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1, łącznie %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>Usunąć: %1?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Dodaj…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Zmień…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

Zachować wpis bez zmian?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>Z&amp;mień</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Uszkodzony wiersz %1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>%n inny projekt</numerusform>
            <numerusform>%n inne projekty</numerusform>
            <numerusform>%n innych projektów</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>1 inny projekt</translation>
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
        <translation>Suma</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>Raport - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>Ten tydzień</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Poprzedni tydzień</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ten miesiąc</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Poprzedni miesiąc</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ten rok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Wybrane daty</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Grupuj według</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Zakres:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Grupuj według:</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Eksportuj PNG</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>Za dużo okresów do narysowania. Wybierz dłuższe grupowanie lub krótszy zakres.</translation>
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
        <translation>Każdy okres liczy się w dniu, w którym się zaczął; okres trwający po północy nie jest dzielony. Odczytano z plików projektów o %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 jest teraz mierzony: trwający okres nie jest jeszcze w plikach i nie jest liczony.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Nie policzono: %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Raportu nie zapisuje się w folderze projektów, gdzie zostałby wzięty za projekt. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>Nie udało się zamienić wykresu na obraz.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Raportu nie zapisano w %1.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Raport Hourglen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>Godziny dzi&amp;esiętne</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Eksportuj &amp;CSV…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>Eksportuj &amp;PNG…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>Odś&amp;wież</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Zam&amp;knij</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Raport Hourglen, od %1 do %2, godziny według dni</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Raport Hourglen, od %1 do %2, godziny według tygodni</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Raport Hourglen, od %1 do %2, godziny według miesięcy</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Ustawienia Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Uznaj za bezczynność, gdy przez ten czas nie było żadnej aktywności klawiatury ani myszy:</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>Wykrywanie bezczynności nie jest dostępne w tym środowisku, więc aktywny projekt nigdy nie wstrzyma się sam.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>Hourglen pokaże wybrany język przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>Czas bezczynności nie może być krótszy niż 0 minut.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 Nowe ustawienia obowiązują do zakończenia Hourglen.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>&amp;Wstrzymuj aktywny projekt przy bezczynności</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;minut</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>&amp;Powiadamiaj o początku i końcu przerwy z powodu bezczynności</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen się nie uruchomił.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen działa, ale nie odpowiada.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen nie przekazał polecenia programowi pod %1: ten program działa jako inny użytkownik.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>kolejne uruchomienia nie mogą połączyć się z tym programem: %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>wiersz polecenia jest za długi.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Otwórz Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Brak aktywnego projektu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Zatrzymaj pomiar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
</context>
</TS>
