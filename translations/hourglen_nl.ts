<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; what stands in capitals is a placeholder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: hourglen %1 %2</source>
        <extracomment>%1 is the command, %2 what it takes (&quot;[--json] TITLE&quot;); both stay as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time figure: %1 is its hours (&quot;2 hrs&quot;), %2 its minutes (&quot;5 mins&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two notes beside the total.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The total (%1) and the notes about what it could not count (%2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of the project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::CentredBoxes</name>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since start of records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since the specified date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many records the file holds (%1) and their total time (%2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The records and their time (%1), and how many damaged lines there are (%2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records could not be read again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::ReportTableModel</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A day of the report: %1 is the weekday&apos;s short name, %2 the date.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <extracomment>A whole month of the report: %1 is the month&apos;s name, %2 the year, %3 the month&apos;s number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The row of the report&apos;s totals.
----------
The column of the report&apos;s totals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date format</comment>
        <extracomment>The date under a bar of the chart, as a QDate format: a day of this year.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMM yy</source>
        <comment>date format</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <comment>date format</comment>
        <extracomment>The month under a bar of the chart, as a QDate format.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split. Read from the project files at %1.</source>
        <extracomment>%1 is the time of day the files were read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause active project when idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project active</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
