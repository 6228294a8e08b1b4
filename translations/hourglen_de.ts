<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen startet nicht mehr bei der Anmeldung.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen startet bei der Anmeldung im Infobereich: %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, Wert %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 konnte nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Nur die ersten %L1 Projekte konnten geladen werden; %Ln weitere Projektdatei in %2 wurde ausgelassen.</numerusform>
            <numerusform>Nur die ersten %L1 Projekte konnten geladen werden; %Ln weitere Projektdateien in %2 wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>Das Projekt %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>Das Projekt %1 gibt es bereits.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>Das Projekt %1 kann nicht angelegt werden: Die Liste enthält bereits %L2 Projekte, so viele, wie sie fassen kann.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>Das Projekt %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>Das Projekt %1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Nur die ersten %L1 Projekte konnten geladen werden; 1 weitere Projektdatei in %2 wurde ausgelassen.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>Das Projekt %1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>Das umzubenennende Projekt steht nicht mehr in der Liste.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>Das Projekt %1 kann nicht in %2 umbenannt werden: ein Projekt braucht einen Namen.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>Das Projekt %1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>Das Projekt %1 konnte nicht in %2 umbenannt werden: %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>Aufruf: hourglen [--hidden]
        hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>„hourglen COMMAND --help“ erklärt jeden Befehl genauer.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Rückgabewert: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>Aufruf: %1</translation>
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
        <translation>Aufruf: hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>das aktive Projekt, seine bisherige Zeit, pausiert oder nicht</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>„Aktivieren“ für dieses Projekt</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Zeitmessung beenden</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>das aktive Projekt von Hand pausieren</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>die Pause beenden</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>die Gesamtzeit der genannten Projekte oder aller</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>erfasste Zeit nach Tag, Woche oder Monat</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Zeigt die Version und den Projektordner.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Startet im Infobereich, ohne das Fenster.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Startet das Programm bei der Anmeldung, oder nicht mehr.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>Die Sprache „%1“ gibt es nicht; vorhanden sind: %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart nimmt on oder off, nicht „%1“.</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json gehört zu einem Befehl.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>Die Antwort als JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Ein Projekt braucht einen Namen. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json und --csv passen nicht zusammen.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles und --json passen nicht zusammen.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 ist kein Datum; schreiben Sie es als YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add braucht --at und --minutes. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at „%1“ ist kein Zeitpunkt; schreiben Sie ihn als „YYYY-MM-DD HH:MM“.</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 ist keine ganze Zahl von Minuten.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Sagt, welches Projekt aktiv ist, wie lange sein Zeitabschnitt ohne seine Pausen schon läuft und ob es pausiert ist. Läuft kein Programm, sagt es das und startet keines.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Macht das Projekt aktiv, wie „Aktivieren“ im Fenster: Ein laufender Zeitabschnitt eines anderen Projekts wird zuvor beendet und erfasst. Startet das Programm, wenn keines läuft.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>Der Zustand danach als JSON, wie status ihn ausgibt.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Beendet das aktive Projekt und erfasst seinen Zeitabschnitt, wie „Zeitmessung beenden“. Startet das Programm, wenn keines läuft.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Pausiert das aktive Projekt, wie die mittlere Maustaste auf dem Symbol im Infobereich; die pausierte Zeit zählt nicht. Startet das Programm, wenn keines läuft.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Beendet eine Pause des aktiven Projekts, ob von Hand oder durch die Leerlaufregel. Startet das Programm, wenn keines läuft.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>Titel mit ihren Gesamtzeiten und Daten, wie in der Liste</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Listet die Projekte in der Reihenfolge des Ordners mit ihrem Zeitaufwand, dem Datum, an dem jedes zuerst und zuletzt aktiv war, und welches aktiv oder pausiert ist.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Nur die Titel, einer je Zeile.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Summiert die erfassten Minuten der genannten Projekte oder aller Projekte, wie die Gesamtzeit der Auswahl im Fenster. Ein zweimal genanntes Projekt zählt einmal.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Nur Einträge, die nach dem Beginn dieses Tages begannen, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Gibt die Tabelle des Berichts für die genannten Projekte oder für alle aus: eine Zeile je Tag, Woche oder Monat, eine Spalte je Projekt und eine Gesamtspalte. Jeder Zeitabschnitt zählt an dem Tag, an dem er begann; ein gerade gemessener Zeitabschnitt zählt nicht.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Erster Tag, YYYY-MM-DD (sonst der erste Tag mit einem Eintrag).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Letzter Tag, YYYY-MM-DD (sonst der letzte Tag mit einem Eintrag).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Gruppierung (sonst month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Ausgabe (sonst text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>Dasselbe wie --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>„Neues Projekt“ mit diesem Titel</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Legt ein Projekt an, wie „Neues Projekt“, mit denselben Ablehnungen: ein Titel, den ein Dateiname nicht fassen kann, oder einer, den es schon gibt.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>einen vergessenen Zeitabschnitt zu einem Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Fügt einen Eintrag für einen Zeitabschnitt hinzu, der nicht gemessen wurde, wie „Hinzufügen“ im Eintragsfenster: Die Datei wird ganz neu geschrieben, der Eintrag an seiner zeitlichen Stelle. Ein Zeitabschnitt, der sich mit einem anderen Eintrag eines beliebigen Projekts oder mit dem gerade gemessenen überschneidet, wird hinzugefügt und die Überschneidung genannt.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Wann der Zeitabschnitt begann.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Wie lange er dauerte, in ganzen Minuten.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>die Einträge eines Projekts, wie seine Datei sie enthält</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Gibt die Einträge des Projekts in der Reihenfolge seiner Datei aus, einen je Zeile, mit der Nummer jeder Zeile; eine Zeile ohne Eintrag wird mit ihrer Nummer und ihrem Text gezeigt.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Nur Einträge, die nach dem Beginn dieses Tages begannen, YYYY-MM-DD; beschädigte Zeilen werden trotzdem gezeigt.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>Die Einträge als CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Zeigt diese Hilfe; nach einem Befehl die Hilfe des Befehls.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>Die Antwort des Befehls als JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Zeigt das Programm und seine Antworten in dieser Sprache, ein Kürzel wie de oder pt_BR, gleich was System und Einstellungen sagen.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen misst die Zeit, die Sie für Projekte aufwenden. Ohne Befehl startet es das Programm oder holt das Fenster des laufenden Programms nach vorn. Ein Befehl wirkt auf das laufende Programm und startet es zuerst, wo nötig; list, total, new und add lesen oder schreiben die Projektdateien, wenn kein Programm läuft, status sagt dann, dass keines läuft, und report und records lesen immer die Dateien.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 erledigt; 1 abgelehnt (kein solches Projekt, kein Projekt aktiv, eine Datei, die nicht gelesen oder geschrieben werden konnte, oder bei einer Zahl über alle Projekte ausgelassene Dateien); 2 falscher Aufruf.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>Der Projektordner liegt neben dem Programm, wenn der Ordner des Programms einen enthält oder beschreibbar ist, sonst im Datenordner des Benutzers; hourglen --version nennt ihn.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>„Umbenennen…“ für das Projekt OLD, neuer Name NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Benennt ein Projekt um, wie „Umbenennen…“ es tut: Seine Datei erhält in einem Schritt im selben Ordner den Namen des neuen Titels, mit den Ablehnungen von „Neues Projekt“ in Worten (ein Titel, den es schon gibt, ein Zeichen, das ein Dateiname nicht enthalten kann, ein zu langer Name). Ein laufender Zeitabschnitt geht weiter und wird in der umbenannten Datei erfasst.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Kein Projekt aktiv</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Es gibt kein Projekt namens „%1“.</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Projekt %1 gerade aktiv, bisher %2, pausiert</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Projekt %1 gerade aktiv, bisher %2</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>Das Projekt %1 konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>Das Projekt %1 konnte jetzt nicht beendet werden.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Projekt %1 beendet</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>Das Projekt %1 konnte jetzt nicht pausiert werden.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Projekt %1 pausiert</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>Das Projekt %1 konnte jetzt nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Zeitaufwand</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Begonnen am</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Zuletzt aktiv</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Kein Projekt aktiv; Hourglen läuft nicht.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Projekt %1 angelegt</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Die Einträge des Projekts %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>Der Eintrag konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Zum Projekt %1 in Zeile %2 hinzugefügt: %3, %4 Minuten</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>kein Eintrag: %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Projekt %1 in %2 umbenannt</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Std.</numerusform>
            <numerusform>%Ln Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Min.</numerusform>
            <numerusform>%Ln Min.</numerusform>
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
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>es ist ein symbolischer Link, und Links wird nicht gefolgt</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>%1 konnte nicht geschrieben werden: %2 (der schon geschriebene Teil konnte nicht wieder entfernt werden)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>%1 konnte nicht gespeichert werden: Die Datei wurde inzwischen geändert</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>%1 konnte nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>Es ist ein Link, und Links wird nicht gefolgt</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>„hourglen --help“ sagt mehr.</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Projektordner: %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Hourglen konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen lief nicht; es wurde gestartet.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>Der Eintrag überschneidet sich mit dem Zeitabschnitt des Projekts %1, der seit %2 gemessen wird.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>Der Eintrag überschneidet sich mit dem Eintrag von %1, %2 Minuten, in Zeile %3 des Projekts %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 und %Ln weiteres</numerusform>
            <numerusform>%1 und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Zeit für das aktive Projekt:</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Zeit für das zuletzt aktive Projekt:</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Kein Projekt aktiv</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Projekt %1 gerade aktiv</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 Zeile von %1 enthält keinen Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%Ln Zeile von %1 enthält keinen Eintrag</numerusform>
            <numerusform>%Ln Zeilen von %1 enthalten keinen Eintrag</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>Zeilen von %1 enthalten keinen Eintrag</translation>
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
        <translation>Geben Sie den Namen des Projekts ein:</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>Das ausgewählte Projekt ist aktiv. Beenden Sie das Projekt, bevor Sie es löschen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>Möchten Sie das Projekt %1 wirklich löschen? Alle Zeitangaben dieses Projekts gehen verloren.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Zeitabschnitt begonnen %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Die Zeit des Projekts %1 konnte nicht erfasst werden: %2

%3

Noch einmal versuchen? Wenn Sie aufgeben, wird die Zeit dieses Zeitabschnitts nicht erfasst.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Die Zeit des Projekts %1 konnte nicht erfasst werden: %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>Die Zeit des Projekts %1 wurde doch noch erfasst. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Projekt %1 gerade pausiert</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Von Hand pausiert</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>Pausiert: keine Eingabe seit %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Projekt %1 pausiert: keine Eingabe seit %2. Die Leerlaufzeit wird nicht gezählt.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Keine Eingabe von %1 bis %2: weniger als eine Minute wurde aus diesem Zeitabschnitt ausgelassen.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Keine Eingabe von %1 bis %2: 1 Minute wurde aus diesem Zeitabschnitt ausgelassen.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Keine Eingabe von %1 bis %2: %Ln Minute wurde aus diesem Zeitabschnitt ausgelassen.</numerusform>
            <numerusform>Keine Eingabe von %1 bis %2: %Ln Minuten wurden aus diesem Zeitabschnitt ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>Das Projekt %1 in den Papierkorb verschieben? Seine Datei mit allen Zeitangaben lässt sich aus dem Papierkorb des Desktops wiederherstellen.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>Das Projekt %1 wurde gelöscht: Der Desktop hat keine Kopie seiner Datei im Papierkorb behalten.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Geben Sie den neuen Namen des Projekts ein:</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Er überschneidet sich mit 1 weiteren Eintrag.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Er überschneidet sich mit %Ln weiteren Eintrag.</numerusform>
            <numerusform>Er überschneidet sich mit %Ln weiteren Einträgen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Jede Summe würde die gemeinsame Zeit doppelt zählen.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Dateien werden gelesen…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>Die in %1 erfasste Zeit ist zu groß, um sie zusammenzuzählen.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>Die Gesamtzeit des Projekts %1 kann nicht weiter wachsen; der Zeitabschnitt wurde nicht erfasst.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>Der Zeitabschnitt des Projekts %1 begann an einem Datum, das nicht erfasst werden kann.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Eine Projektdatei %1 gibt es bereits.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat. Die Gesamtzeit verlässt den Bereich, der gezählt werden kann.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat. Es enthält keinen Eintrag.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat. Zeile %2 konnte nicht gelesen werden; es enthält keinen Eintrag.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat. Zeile %2 und %Ln weitere Zeile konnten nicht gelesen werden; es enthält keinen Eintrag.</numerusform>
            <numerusform>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat. Zeile %2 und %Ln weitere Zeilen konnten nicht gelesen werden; es enthält keinen Eintrag.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>Zeile %1 der Projektdatei %2 konnte nicht gelesen werden und wird ausgelassen; die übrigen Einträge des Projekts zählen.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>Zeile %1 und %Ln weitere Zeile der Projektdatei %2 konnten nicht gelesen werden und werden ausgelassen; die übrigen Einträge des Projekts zählen.</numerusform>
            <numerusform>Zeile %1 und %Ln weitere Zeilen der Projektdatei %2 konnten nicht gelesen werden und werden ausgelassen; die übrigen Einträge des Projekts zählen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>Das Projekt %1 konnte nicht geöffnet werden. Ungültiges Projektformat. Zeile %2 und 1 weitere Zeile konnten nicht gelesen werden; es enthält keinen Eintrag.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>Zeile %1 und 1 weitere Zeile der Projektdatei %2 konnten nicht gelesen werden und werden ausgelassen; die übrigen Einträge des Projekts zählen.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>ein Dateiname kann das Zeichen „%1“ nicht enthalten.</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>ein Dateiname kann keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows behält den Namen %1 einem Gerät vor.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>Die Länge eines Eintrags muss zwischen %L1 und %L2 Minuten liegen.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>Der Beginn eines Eintrags muss in den Jahren %1 bis %2 liegen, den Jahren, die eine Projektdatei fassen kann.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>Diesen Eintrag gibt es nicht.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>Diese beschädigte Zeile gibt es nicht.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Der Text ist noch immer kein Eintrag. Ein Eintrag lautet #yyyy-mm-dd hh:mm:ss#,minutes, zum Beispiel #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Es gibt nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>Die Gesamtzeit des Projekts würde den Bereich von %L1 bis %L2 Minuten verlassen, den sie fassen kann.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>Beim Durchgang durch die Einträge in der Reihenfolge der Datei würde die Gesamtzeit des Projekts den Bereich von %L1 bis %L2 Minuten verlassen, den sie fassen kann, und das Projekt könnte beim nächsten Start nicht gezählt werden.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>Die Datei %1 wurde inzwischen geändert; die Liste zeigt jetzt, was sie enthält. Sonst wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: %1 Die Datei konnte nicht wieder gelesen werden.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: %1 Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: %1 Die Datei enthält die Änderung trotzdem.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: %1 Die Liste zeigt jetzt, was die Datei enthält.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Beginn:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Ende:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>In %1 konnte Zeile %2 nicht gelesen werden und zählt nicht; die übrigen Einträge zählen.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>In %1 konnten Zeile %2 und %Ln weitere Zeile nicht gelesen werden und zählen nicht; die übrigen Einträge zählen.</numerusform>
            <numerusform>In %1 konnten Zeile %2 und %Ln weitere Zeilen nicht gelesen werden und zählen nicht; die übrigen Einträge zählen.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>In %1 konnten Zeile %2 und 1 weitere Zeile nicht gelesen werden und zählen nicht; die übrigen Einträge zählen.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Jeder Zeitabschnitt zählt an dem Tag, an dem er begann; einer, der über Mitternacht läuft, wird nicht geteilt.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Ein gerade gemessener Zeitabschnitt steht noch nicht in den Dateien und zählt nicht.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 ist kein Datum; schreiben Sie es als YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 ist keiner der Werte day, week, month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 ist keiner der Werte text, csv, json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 liegt nach --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Es gibt kein Projekt namens „%1“.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Nicht gezählt: %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>Von %1 bis %2 nach %3 hat die Tabelle %L4 Zeilen mit %L5 Zahl, mehr als die %L6 Zahlen, die ein Bericht ausgibt. Wählen Sie einen kürzeren Bereich (--from, --to) oder längere Zeiträume (--by week oder month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>Von %1 bis %2 nach %3 hat die Tabelle %L4 Zeilen mit je %L5 Zahlen, mehr als die %L6 Zahlen, die ein Bericht ausgibt. Wählen Sie einen kürzeren Bereich (--from, --to) oder längere Zeiträume (--by week oder month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>er gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>seine Rechte sind %1, und nur 0700 hält andere Benutzer fern</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>Der Ordner %1, in dem Hourglen seine Sperre und seinen Socket ablegt, konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen verwendet den Ordner %1 nicht für seine Sperre und seinen Socket: %2. Entfernen Sie ihn oder starten Sie Hourglen in einer Sitzung, die XDG_RUNTIME_DIR setzt.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen hat keinen eigenen Ordner für seine Sperre gefunden (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht erlaubt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ungültige geräteübergreifende Verknüpfung</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Verzeichnis</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Kein Platz mehr auf dem Gerät</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem nur lesbar</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Verzeichnis nicht leer</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Speicherkontingent überschritten</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Programmdatei in Benutzung</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>der Desktop hat dafür keinen Papierkorb.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>der Papierkorb des Desktops hat die Datei nicht aufgenommen.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>der Papierkorb hat die Datei nicht aufgenommen.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei und wurde daher nicht gelesen; es gelten die Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Es lässt sich nicht beschreiben.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: Sein Inhalt hat nicht die erwartete Form.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>Über Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen ist ein Programm, das die Zeit misst, die Sie für verschiedene Projekte oder Aufgaben aufwenden. Es hilft, wenn Sie die Aufgabe am selben Computer erledigen, auf dem Hourglen läuft, aber es kann auch Aufgaben abseits des Computers messen.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen wurde von den Hourglen-Entwicklern geschrieben, 2026.
Hilfe finden Sie auf meiner Website.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen wird beendet.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Die Einträge des Projekts %1 konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>Der Projektordner %1 konnte nicht geöffnet werden.</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Noch einmal</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Aufgeben</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Gesamtzeit der ausgewählten Projekte:</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Leerlauf:</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausieren</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>&amp;Aktivieren</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>Zeitmessung &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>Projekt &amp;löschen</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>&amp;Mitzählen</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>Die Leerlaufzeit wird doch noch im laufenden Zeitabschnitt gezählt.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>Seit Beginn der Auf&amp;zeichnungen</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>Seit dem angegebenen &amp;Datum:</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Übe&amp;r</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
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
        <translation>Zeitaufwand</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Begonnen am</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Zuletzt aktiv</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Projekte durchsuchen</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%L1 von %L2 gezeigt</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>In der Reihenfolge des Ordners</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Sortiert nach %1, aufsteigend</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Sortiert nach %1, absteigend</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>%L1 von %Ln Projekt gezeigt</numerusform>
            <numerusform>%L1 von %Ln Projekten gezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Einträge…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>&amp;Bericht…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Projekt&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausieren</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>Zeit&amp;messung beenden</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>%L1 von 1 Projekt gezeigt</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>pausiert</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 beschädigte Zeile</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%Ln beschädigte Zeile</numerusform>
            <numerusform>%Ln beschädigte Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>Einträge von %1</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Einträge</translation>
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
        <translation>Die Einträge konnten nicht wieder gelesen werden: %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Zeile %1 ist beschädigt. Berichtigen Sie sie in die Form #yyyy-mm-dd hh:mm:ss#,minutes:</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Eintrag ändern</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>Ä&amp;ndern…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

Den Eintrag so behalten?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>Ä&amp;ndern</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Beschädigte Zeile %1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>%Ln anderes Projekt</numerusform>
            <numerusform>%Ln andere Projekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>1 anderes Projekt</translation>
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
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>Bericht – Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Gewählte Tage</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Bereich:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>B&amp;is:</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Gruppieren nach:</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>Zu viele Zeiträume zum Zeichnen. Wählen Sie eine längere Gruppierung oder einen kürzeren Bereich.</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date format</comment>
        <extracomment>The date under a bar of the chart, as a QDate format: a day of this year.</extracomment>
        <translation>d. MMM</translation>
    </message>
    <message>
        <source>d MMM yy</source>
        <comment>date format</comment>
        <translation>d. MMM yy</translation>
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
        <translation>Jeder Zeitabschnitt zählt an dem Tag, an dem er begann; einer, der über Mitternacht läuft, wird nicht geteilt. Aus den Projektdateien gelesen um %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 wird gerade gemessen: Sein laufender Zeitabschnitt steht noch nicht in den Dateien und zählt nicht.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Nicht gezählt: %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Ein Bericht wird nicht im Projektordner gespeichert, wo er für ein Projekt gehalten würde. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>Das Diagramm konnte nicht in ein Bild umgewandelt werden.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Der Bericht wurde nicht in %1 gespeichert.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Hourglen-Bericht</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>&amp;Dezimalstunden</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>&amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>&amp;PNG exportieren…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Hourglen-Bericht, %1 bis %2, Stunden je Tag</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Hourglen-Bericht, %1 bis %2, Stunden je Woche</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Hourglen-Bericht, %1 bis %2, Stunden je Monat</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Hourglen-Einstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Als Leerlauf werten, wenn so lange keine Tastatur- oder Mauseingabe kam:</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>Die Leerlauferkennung ist auf dieser Arbeitsumgebung nicht verfügbar, daher pausiert das aktive Projekt nie von selbst.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>Hourglen zeigt die gewählte Sprache beim nächsten Start.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>Die Leerlaufzeit kann nicht kleiner als 0 Minuten sein.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 Die neuen Einstellungen gelten, bis Hourglen beendet wird.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>Aktives Projekt bei Leerlauf &amp;pausieren</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>Bei Beginn und Ende einer Leerlaufpause &amp;benachrichtigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen ist nicht gestartet.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen läuft, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen hat den Befehl nicht an das Programm unter %1 übergeben: Dieses Programm läuft als ein anderer Benutzer.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>spätere Starts können dieses Programm nicht erreichen: %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>die Befehlszeile ist zu lang.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Hourglen öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Kein Projekt aktiv</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Zeitmessung beenden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
</context>
</TS>
