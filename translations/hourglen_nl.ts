<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen start niet meer bij het aanmelden.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen start bij het aanmelden, in het systeemvak: %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, waarde %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 kon niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 kon niet worden verwijderd: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Alleen de eerste %L1 projecten konden worden geladen; %Ln ander projectbestand in %2 is overgeslagen.</numerusform>
            <numerusform>Alleen de eerste %L1 projecten konden worden geladen; %Ln andere projectbestanden in %2 zijn overgeslagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>Project %1 kan niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>Project %1 bestaat al.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>Project %1 kan niet worden aangemaakt: de lijst bevat al %L2 projecten, het maximum.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>Project %1 kon niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>Project %1 kon niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Alleen de eerste %L1 projecten konden worden geladen; 1 ander projectbestand in %2 is overgeslagen.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>Project %1 kon niet naar de prullenbak worden verplaatst: %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>Het project dat een andere naam zou krijgen, staat niet meer in de lijst.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>Project %1 kan niet worden hernoemd naar %2: een project heeft een naam nodig.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>Project %1 kan niet worden hernoemd naar %2: %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>Project %1 kon niet worden hernoemd naar %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Toont deze hulp.</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>Gebruik: hourglen [--hidden]
         hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Voorbeelden:</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>&apos;hourglen COMMAND --help&apos; vertelt meer over elke opdracht.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Afsluitstatus: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>Gebruik: %1</translation>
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
        <translation>Gebruik: hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>het actieve project, de tijd tot nu toe, gepauzeerd of niet</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>&apos;Activeren&apos; op dat project</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Tijdmeting stoppen</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>het actieve project met de hand pauzeren</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>de pauze beëindigen</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>het totaal van de genoemde projecten, of van alle</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>geregistreerde tijd per dag, week of maand</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Toont de versie en de projectmap.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Start in het systeemvak, zonder het venster.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Start het programma bij het aanmelden, of niet meer.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>De taal &apos;%1&apos; bestaat niet; beschikbaar zijn: %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart neemt on of off, niet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json hoort bij een opdracht.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Onbekende opdracht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>Het antwoord als JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Een project heeft een naam nodig. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json en --csv gaan niet samen.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles en --json gaan niet samen.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 is geen datum; schrijf die als YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add heeft --at en --minutes nodig. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at &apos;%1&apos; is geen tijdstip; schrijf het als &apos;YYYY-MM-DD HH:MM&apos;.</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 is geen heel aantal minuten.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Vertelt welk project actief is, hoe lang de periode zonder pauzes al loopt en of het gepauzeerd is. Als er geen programma draait, zegt het dat en start het er geen.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Maakt het project actief, zoals &apos;Activeren&apos; in het venster: een lopende periode van een ander project wordt eerst gestopt en geregistreerd. Start het programma als er geen draait.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>De toestand daarna als JSON, zoals status die geeft.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Stopt het actieve project en registreert de periode, zoals &apos;Tijdmeting stoppen&apos;. Start het programma als er geen draait.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Pauzeert het actieve project, zoals de middelste knop op het pictogram in het systeemvak; de gepauzeerde tijd telt niet. Start het programma als er geen draait.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Beëindigt een pauze van het actieve project, met de hand of door inactiviteit. Start het programma als er geen draait.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>de titels met hun totalen en datums, zoals in de lijst</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Toont de projecten in de volgorde van de map, met hun bestede tijd, de datum waarop elk voor het eerst en voor het laatst actief was, en welk actief of gepauzeerd is.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Alleen de titels, één per regel.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Telt de geregistreerde minuten van de genoemde projecten, of van alle, op, zoals het totaal van de selectie in het venster. Een project dat twee keer genoemd wordt, telt één keer.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Alleen registraties die na het begin van die dag begonnen, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Drukt de tabel van het rapport af voor de genoemde projecten, of voor alle: een rij per dag, week of maand, een kolom per project en een totaal. Elke periode telt op de dag waarop ze begon; een periode die nu gemeten wordt, telt niet.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Eerste dag, YYYY-MM-DD (standaard: de eerste dag met een registratie).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Laatste dag, YYYY-MM-DD (standaard: de laatste dag met een registratie).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Groepering (standaard: month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Uitvoer (standaard: text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>Hetzelfde als --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>&apos;Nieuw project&apos; met die titel</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Maakt een project aan, zoals &apos;Nieuw project&apos;, met dezelfde weigeringen: een titel die een bestandsnaam niet kan bevatten, of een die al bestaat.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>een vergeten periode aan een project toevoegen</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Voegt een registratie toe van een periode die niet gemeten is, zoals &apos;Toevoegen&apos; in het registratievenster: het bestand wordt helemaal opnieuw geschreven, met de registratie op haar plaats in de tijd. Een periode die overlapt met een andere registratie van een willekeurig project, of met de periode die nu gemeten wordt, wordt toegevoegd en de overlapping gemeld.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Wanneer de periode begon.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Hoe lang ze duurde, in hele minuten.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>de registraties van een project zoals het bestand ze bevat</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Drukt de registraties van het project af in de volgorde van het bestand, één per regel, met het nummer van elke regel; een regel zonder registratie wordt met zijn nummer en tekst getoond.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Alleen registraties die na het begin van die dag begonnen, YYYY-MM-DD; beschadigde regels worden nog steeds getoond.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>De registraties als CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Toont deze hulp; na een opdracht die van de opdracht.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>Het antwoord van de opdracht als JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Toont het programma en zijn antwoorden in deze taal, een code zoals de of pt_BR, wat het systeem en de instellingen ook zeggen.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen meet de tijd die aan projecten besteed wordt. Zonder opdracht start het het programma of haalt het het venster van het draaiende programma naar voren. Een opdracht werkt op het draaiende programma en start het eerst waar nodig; list, total, new en add lezen of schrijven de projectbestanden als er geen programma draait, status zegt dan dat er geen draait, en report en records lezen altijd de bestanden.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 klaar; 1 geweigerd (geen zulk project, geen project actief, een bestand dat niet gelezen of geschreven kon worden, of bestanden die buiten een getal over alle projecten bleven); 2 verkeerd gebruik.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>De projectmap ligt naast het programma als de map van het programma er een bevat of beschrijfbaar is, anders in de gegevensmap van de gebruiker; hourglen --version noemt haar.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>‘Naam wijzigen…’ van project OLD naar NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Wijzigt de naam van een project, zoals ‘Naam wijzigen…’ doet: het bestand krijgt in één stap de naam van de nieuwe titel in dezelfde map, met de weigeringen van ‘Nieuw project’ in woorden (een titel die al bestaat, een teken dat een bestandsnaam niet kan bevatten, een te lange naam). Een lopende periode gaat door en wordt in het hernoemde bestand vastgelegd.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Geen project actief</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Er is geen project met de naam &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Project %1 nu actief, %2 tot nu toe, gepauzeerd</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Project %1 nu actief, %2 tot nu toe</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>Project %1 kon niet actief worden gemaakt.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>Project %1 kon nu niet worden gestopt.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Project %1 gestopt</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>Project %1 kon nu niet worden gepauzeerd.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Project %1 gepauzeerd</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>Project %1 kon nu niet worden hervat.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Bestede tijd</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Begonnen op</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Laatst actief</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Geen project actief; Hourglen draait niet.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>gepauzeerd</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Project %1 aangemaakt</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>De registraties van project %1 konden niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>De registratie kon niet worden toegevoegd: %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Toegevoegd aan project %1 op regel %2: %3, %4 minuten</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>geen registratie: %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Project %1 hernoemd naar %2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln u</numerusform>
            <numerusform>%Ln u</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln min</numerusform>
            <numerusform>%Ln min</numerusform>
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
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>het is een symbolische koppeling, en koppelingen worden niet gevolgd</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>%1 kon niet worden geschreven: %2 (het al geschreven deel kon niet worden teruggedraaid)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 kon niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>%1 kon niet worden opgeslagen: het is intussen gewijzigd</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>%1 kon niet worden bekeken: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 kon niet worden verwijderd: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>De map %1 kon niet worden aangemaakt: %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Het is een apparaat, geen bestand</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>Het is een koppeling, en koppelingen worden niet gevolgd</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>Probeer &apos;hourglen --help&apos; voor meer.</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Projectmap: %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Hourglen kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen draaide niet; het is gestart.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>De registratie overlapt met de periode van project %1 die sinds %2 gemeten wordt.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>De registratie overlapt met de registratie van %1, %2 minuten, op regel %3 van project %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 en %Ln ander</numerusform>
            <numerusform>%1 en %Ln andere</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Tijd besteed aan het actieve project:</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Tijd besteed aan het laatst actieve project:</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Geen project actief</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Project %1 nu actief</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>%1 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 regel van %1 bevat geen registratie</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%Ln regel van %1 bevat geen registratie</numerusform>
            <numerusform>%Ln regels van %1 bevatten geen registratie</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>regels van %1 bevatten geen registratie</translation>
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
        <translation>Voer de naam van het project in:</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>Het geselecteerde project is actief. Stop het project voordat u het verwijdert.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>Weet u zeker dat u het project %1 wilt verwijderen? Alle tijdgegevens van dit project gaan verloren.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Periode begonnen %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>De tijd van project %1 kon niet worden geregistreerd: %2

%3

Opnieuw proberen? Als u opgeeft, wordt de tijd van deze periode niet geregistreerd.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>De tijd van project %1 kon niet worden geregistreerd: %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>De tijd van project %1 is toch nog geregistreerd. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Project %1 nu gepauzeerd</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Met de hand gepauzeerd</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>Gepauzeerd: geen invoer sinds %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Project %1 gepauzeerd: geen invoer sinds %2. De inactieve tijd telt niet mee.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Geen invoer van %1 tot %2: minder dan een minuut is uit deze periode weggelaten.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Geen invoer van %1 tot %2: 1 minuut is uit deze periode weggelaten.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Geen invoer van %1 tot %2: %Ln minuut is uit deze periode weggelaten.</numerusform>
            <numerusform>Geen invoer van %1 tot %2: %Ln minuten zijn uit deze periode weggelaten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>Het project %1 naar de prullenbak verplaatsen? Het bestand, met alle tijdgegevens, kan uit de prullenbak van het bureaublad worden teruggezet.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>Project %1 is verwijderd: het bureaublad heeft geen kopie van het bestand in de prullenbak bewaard.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Voer de nieuwe naam van het project in:</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Hij overlapt nog 1 registratie.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Hij overlapt nog %Ln registratie.</numerusform>
            <numerusform>Hij overlapt nog %Ln registraties.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Elk totaal zou de gedeelde tijd dubbel tellen.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Bestanden worden gelezen…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>De in %1 geregistreerde tijd is te groot om op te tellen.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>De totale tijd van project %1 kan niet verder groeien; de periode is niet geregistreerd.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>De periode van project %1 begon op een datum die niet kan worden geregistreerd.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Er bestaat al een projectbestand %1.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>Project %1 kon niet worden geopend. Ongeldige projectindeling.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>Project %1 kon niet worden geopend. Ongeldige projectindeling. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>Project %1 kon niet worden geopend. Ongeldige projectindeling. De totale tijd valt buiten het bereik dat geteld kan worden.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>Project %1 kon niet worden geopend. Ongeldige projectindeling. Het bevat geen registratie.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>Project %1 kon niet worden geopend. Ongeldige projectindeling. Regel %2 kon niet worden gelezen; het bevat geen registratie.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>Project %1 kon niet worden geopend. Ongeldige projectindeling. Regel %2 en %Ln andere regel konden niet worden gelezen; het bevat geen registratie.</numerusform>
            <numerusform>Project %1 kon niet worden geopend. Ongeldige projectindeling. Regel %2 en %Ln andere regels konden niet worden gelezen; het bevat geen registratie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>Regel %1 van projectbestand %2 kon niet worden gelezen en wordt overgeslagen; de andere registraties van het project tellen.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>Regel %1 en %Ln andere regel van projectbestand %2 konden niet worden gelezen en worden overgeslagen; de andere registraties van het project tellen.</numerusform>
            <numerusform>Regel %1 en %Ln andere regels van projectbestand %2 konden niet worden gelezen en worden overgeslagen; de andere registraties van het project tellen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>Project %1 kon niet worden geopend. Ongeldige projectindeling. Regel %2 en 1 andere regel konden niet worden gelezen; het bevat geen registratie.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>Regel %1 en 1 andere regel van projectbestand %2 konden niet worden gelezen en worden overgeslagen; de andere registraties van het project tellen.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>een bestandsnaam kan het teken &apos;%1&apos; niet bevatten.</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>een bestandsnaam kan geen stuurtekens bevatten.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows reserveert de naam %1 voor een apparaat.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>De lengte van een registratie moet tussen %L1 en %L2 minuten liggen.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>Het begin van een registratie moet in de jaren %1 tot %2 liggen, de jaren die een projectbestand kan bevatten.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>Die registratie bestaat niet.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>Die beschadigde regel bestaat niet.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>De tekst is nog steeds geen registratie. Een registratie luidt #yyyy-mm-dd hh:mm:ss#,minutes, bijvoorbeeld #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Er is niets om ongedaan te maken.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>Het totaal van het project zou buiten het bereik van %L1 tot %L2 minuten vallen dat het kan bevatten.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>Bij het doorlopen van de registraties in de volgorde van het bestand zou het totaal van het project buiten het bereik van %L1 tot %L2 minuten vallen dat het kan bevatten, en kon het project bij de volgende start niet worden geteld.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>Het bestand %1 is intussen gewijzigd; de lijst toont nu wat het bevat. Verder is er niets gewijzigd.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>De wijziging kon niet worden opgeslagen: %1 Het bestand kon niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>De wijziging kon niet worden opgeslagen: %1 Het bestand is zoals het was.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>De wijziging kon niet worden opgeslagen: %1 Het bestand bevat de wijziging toch.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>De wijziging kon niet worden opgeslagen: %1 De lijst toont nu wat het bestand bevat.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Begin:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Einde:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>In %1 kon regel %2 niet worden gelezen en telt niet; de andere registraties tellen wel.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>In %1 konden regel %2 en %Ln andere regel niet worden gelezen en tellen niet; de andere registraties tellen wel.</numerusform>
            <numerusform>In %1 konden regel %2 en %Ln andere regels niet worden gelezen en tellen niet; de andere registraties tellen wel.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>In %1 konden regel %2 en 1 andere regel niet worden gelezen en tellen niet; de andere registraties tellen wel.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Elke periode telt op de dag waarop ze begon; een periode die over middernacht loopt, wordt niet gesplitst.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Een periode die nu gemeten wordt, staat nog niet in de bestanden en telt niet.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 is geen datum; schrijf die als YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 is geen day, week of month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 is geen text, csv of json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 ligt na --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Er is geen project met de naam &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Niet geteld: %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>Van %1 tot %2 per %3 heeft de tabel %L4 rijen van %L5 getal, meer dan de %L6 getallen die een rapport afdrukt. Kies een korter bereik (--from, --to) of langere perioden (--by week of month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>Van %1 tot %2 per %3 heeft de tabel %L4 rijen van %L5 getallen, meer dan de %L6 getallen die een rapport afdrukt. Kies een korter bereik (--from, --to) of langere perioden (--by week of month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>het is geen map</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ze is van een andere gebruiker</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>de rechten zijn %1, terwijl alleen 0700 andere gebruikers buitensluit</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>De map %1, waarin Hourglen zijn vergrendeling en socket bewaart, kon niet worden aangemaakt: %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen gebruikt de map %1 niet voor zijn vergrendeling en socket: %2. Verwijder haar, of start Hourglen in een sessie die XDG_RUNTIME_DIR instelt.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen vond geen eigen map van u voor zijn vergrendeling (fout %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Apparaat of hulpbron bezet</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Ongeldige koppeling tussen apparaten</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Geen map</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ongeldig argument</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel open bestanden</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer op apparaat</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Map niet leeg</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Tekstbestand bezet</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>het bureaublad heeft er geen prullenbak voor.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>de prullenbak van het bureaublad heeft het bestand niet opgenomen.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>de prullenbak heeft het bestand niet opgenomen.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>Het instellingenbestand %1 is geen gewoon bestand en is daarom niet gelezen; de standaardinstellingen gelden.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen: er kan niet in worden geschreven.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen: de inhoud heeft niet de verwachte vorm.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>Over Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen is een toepassing om de tijd te meten die aan verschillende projecten of taken besteed wordt. Het helpt als de taak waaraan u werkt op dezelfde computer gebeurt waarop Hourglen draait, maar het kan ook taken buiten de computer meten.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen is geschreven door de ontwikkelaars van Hourglen, 2026.
Voor ondersteuning kunt u mijn website bezoeken.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen wordt afgesloten.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>De registraties van project %1 konden niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>De projectmap %1 kon niet worden geopend.</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>O&amp;pgeven</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Totale tijd van de geselecteerde projecten:</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Inactief:</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>gepauzeerd</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Hervatten</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>&amp;Activeren</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>Tijdmeting s&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nieuw project</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>Project &amp;verwijderen</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>&amp;Meetellen</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>De inactieve tijd telt toch mee in de lopende periode.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>Sinds het begin van de &amp;registraties</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>Sinds de &amp;opgegeven datum:</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Ov&amp;er</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Bestede tijd</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Begonnen op</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Laatst actief</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Projecten zoeken</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%L1 van %L2 getoond</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>In de volgorde van de map</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Gesorteerd op %1, oplopend</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Gesorteerd op %1, aflopend</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>%L1 van %Ln project getoond</numerusform>
            <numerusform>%L1 van %Ln projecten getoond</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Registraties…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>&amp;Naam wijzigen…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>R&amp;apport…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Project&amp;map openen</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pauzeren</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>Tijdmeting s&amp;toppen</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Project verwijderen</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Hervatten</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>%L1 van 1 project getoond</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>actief</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>gepauzeerd</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 registratie</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%Ln registratie</numerusform>
            <numerusform>%Ln registraties</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 beschadigde regel</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%Ln beschadigde regel</numerusform>
            <numerusform>%Ln beschadigde regels</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>Registraties van %1</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registraties</translation>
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
        <translation>De registraties konden niet opnieuw worden gelezen: %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Registratie toevoegen</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Regel %1 is beschadigd. Verbeter hem zodat hij luidt #yyyy-mm-dd hh:mm:ss#,minutes:</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Registratie wijzigen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1 met %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>%1 verwijderen?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Wijzigen…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

De registratie zo houden?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Behouden</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>&amp;Wijzigen</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Beschadigde regel %1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>%Ln ander project</numerusform>
            <numerusform>%Ln andere projecten</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>Uren</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>1 ander project</translation>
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
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>Rapport - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Vorige week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Gekozen datums</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Groeperen per</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projecten</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Bereik:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Tot:</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Groeperen per:</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exporteren</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>Te veel perioden om te tekenen. Kies een langere groepering of een korter bereik.</translation>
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
        <translation>Elke periode telt op de dag waarop ze begon; een periode die over middernacht loopt, wordt niet gesplitst. Gelezen uit de projectbestanden om %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 wordt nu gemeten: de lopende periode staat nog niet in de bestanden en telt niet.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Niet geteld: %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Een rapport wordt niet in de projectmap opgeslagen, waar het voor een project zou worden aangezien. Kies een andere map.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>De grafiek kon niet in een afbeelding worden omgezet.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Het rapport is niet opgeslagen in %1.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Hourglen-rapport</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-bestanden</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-afbeeldingen</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>&amp;Decimale uren</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>&amp;CSV exporteren…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>&amp;PNG exporteren…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>V&amp;ernieuwen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Hourglen-rapport, %1 tot %2, uren per dag</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Hourglen-rapport, %1 tot %2, uren per week</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Hourglen-rapport, %1 tot %2, uren per maand</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Hourglen-instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Als inactief beschouwen als er deze tijd geen toetsenbord- of muisactiviteit is geweest:</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>Inactiviteitsdetectie is op deze desktop niet beschikbaar, dus het actieve project wordt nooit vanzelf gepauzeerd.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>Hourglen toont de gekozen taal bij de volgende start.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>De inactieve tijd kan niet minder dan 0 minuten zijn.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 De nieuwe instellingen gelden tot Hourglen wordt afgesloten.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>Actief project &amp;pauzeren bij inactiviteit</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;minuten</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>Melding to&amp;nen bij begin en einde van een inactiviteitspauze</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen is niet gestart.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen draait, maar antwoordt niet.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen heeft de opdracht niet aan het programma op %1 gegeven: dat programma draait als een andere gebruiker.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>latere starts kunnen dit programma niet bereiken: %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>de opdrachtregel is te lang.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Hourglen openen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Geen project actief</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Tijdmeting stoppen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
</context>
</TS>
