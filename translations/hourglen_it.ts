<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Impossibile rimuovere %1.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen non si avvia più all’accesso.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen si avvia all’accesso, nell’area di notifica: %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, valore %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Impossibile rimuovere %1: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Si sono potuti caricare solo i primi %L1 progetti; %Ln altro file di progetto in %2 è stato escluso.</numerusform>
            <numerusform>Si sono potuti caricare solo i primi %L1 progetti; altri %Ln file di progetto in %2 sono stati esclusi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>Impossibile creare il progetto %1: %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>Il progetto %1 esiste già.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>Impossibile creare il progetto %1: l’elenco contiene già %L2 progetti, il massimo consentito.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>Non è stato possibile creare il progetto %1: %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>Non è stato possibile eliminare il progetto %1: %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Si sono potuti caricare solo i primi %L1 progetti; 1 altro file di progetto in %2 è stato escluso.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>Non è stato possibile spostare il progetto %1 nel cestino: %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>Il progetto da rinominare non è più nell’elenco.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>Impossibile rinominare il progetto %1 in %2: un progetto ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>Impossibile rinominare il progetto %1 in %2: %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>Non è stato possibile rinominare il progetto %1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra questo aiuto.</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>Uso: hourglen [--hidden]
     hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>«hourglen COMMAND --help» spiega meglio ogni comando.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Stato di uscita: %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>Uso: %1</translation>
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
        <translation>Uso: hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>il progetto attivo, il suo tempo finora, in pausa o no</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>«Attiva» su quel progetto</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Ferma cronometro</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>mettere in pausa a mano il progetto attivo</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>terminare la pausa</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>il totale dei progetti indicati, o di tutti</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>tempo registrato per giorno, settimana o mese</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Mostra la versione e la cartella dei progetti.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Si avvia nell’area di notifica, senza la finestra.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Avvia il programma all’accesso, o non più.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>La lingua «%1» non esiste; quelle disponibili sono: %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart accetta on o off, non «%1».</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json va con un comando.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Comando sconosciuto «%1».</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>La risposta in JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Un progetto ha bisogno di un nome. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json e --csv non vanno insieme.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles e --json non vanno insieme.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 non è una data; scrivila come YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add richiede --at e --minutes. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at «%1» non è un momento; scrivilo come «YYYY-MM-DD HH:MM».</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 non è un numero intero di minuti.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Dice quale progetto è attivo, da quanto dura il suo periodo escluse le pause e se è in pausa. Se nessun programma è in esecuzione lo dice, e non ne avvia nessuno.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Rende attivo il progetto, come «Attiva» nella finestra: il periodo in corso di un altro progetto viene prima fermato e registrato. Avvia il programma se non è in esecuzione.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>Lo stato risultante in JSON, come lo dà status.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Ferma il progetto attivo e ne registra il periodo, come «Ferma cronometro». Avvia il programma se non è in esecuzione.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Mette in pausa il progetto attivo, come il tasto centrale sull’icona nell’area di notifica; il tempo in pausa non conta. Avvia il programma se non è in esecuzione.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Termina una pausa del progetto attivo, manuale o per inattività. Avvia il programma se non è in esecuzione.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>i titoli con i loro totali e le loro date, come nell’elenco</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Elenca i progetti nell’ordine della cartella, con il tempo impiegato, la data in cui ognuno è stato attivo la prima e l’ultima volta, e quale è attivo o in pausa.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Solo i titoli, uno per riga.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Somma i minuti registrati dei progetti indicati, o di tutti, come il totale della selezione nella finestra. Un progetto indicato due volte conta una volta.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Solo le registrazioni iniziate dopo l’inizio di quel giorno, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Stampa la tabella del rapporto dei progetti indicati, o di tutti: una riga per giorno, settimana o mese, una colonna per progetto e un totale. Ogni periodo conta nel giorno in cui è iniziato; un periodo cronometrato in questo momento non conta.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Primo giorno, YYYY-MM-DD (predefinito: il primo giorno con una registrazione).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Ultimo giorno, YYYY-MM-DD (predefinito: l’ultimo giorno con una registrazione).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Raggruppamento (predefinito: month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Uscita (predefinita: text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>Uguale a --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>«Nuovo progetto» con quel titolo</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Crea un progetto, come «Nuovo progetto», con gli stessi rifiuti: un titolo che un nome di file non può contenere, o uno che esiste già.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>aggiungere a un progetto un periodo dimenticato</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Aggiunge la registrazione di un periodo non cronometrato, come «Aggiungi» nella finestra delle registrazioni: il file viene riscritto per intero, con la registrazione al suo posto nel tempo. Un periodo che si sovrappone a un’altra registrazione di qualsiasi progetto, o al periodo cronometrato in corso, viene aggiunto e la sovrapposizione segnalata.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Quando è iniziato il periodo.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Quanto è durato, in minuti interi.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>le registrazioni di un progetto come le contiene il suo file</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Stampa le registrazioni del progetto nell’ordine del suo file, una per riga, con il numero di ogni riga; una riga che non contiene una registrazione viene mostrata con il suo numero e il suo testo.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Solo le registrazioni iniziate dopo l’inizio di quel giorno, YYYY-MM-DD; le righe danneggiate restano visibili.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>Le registrazioni in CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Mostra questo aiuto; dopo un comando, quello del comando.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>La risposta del comando in JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Mostra il programma e le sue risposte in questa lingua, un codice come de o pt_BR, qualunque cosa dicano il sistema e le impostazioni.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen misura il tempo dedicato ai progetti. Senza comando avvia il programma, o porta in primo piano la finestra del programma in esecuzione. Un comando agisce sul programma in esecuzione e, dove serve, prima lo avvia; list, total, new e add leggono o scrivono i file di progetto quando nessun programma è in esecuzione, status allora dice che non ne è in esecuzione nessuno, e report e records leggono sempre i file.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 fatto; 1 rifiutato (nessun progetto con quel nome, nessun progetto attivo, un file che non è stato possibile leggere o scrivere, o file esclusi da una cifra su tutti i progetti); 2 uso errato.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>La cartella dei progetti si trova accanto al programma quando la cartella del programma ne contiene una o è scrivibile, altrimenti nella cartella dei dati dell’utente; hourglen --version la indica.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>«Rinomina…» il progetto OLD in NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Rinomina un progetto, come fa «Rinomina…»: il suo file prende il nome del nuovo titolo nella stessa cartella, in un solo passo, con i rifiuti di «Nuovo progetto» spiegati a parole (un titolo che esiste già, un carattere che un nome di file non può contenere, un nome troppo lungo). Un periodo in corso di cronometraggio continua e viene registrato nel file rinominato.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Nessun progetto attivo</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Non c’è nessun progetto chiamato «%1».</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Progetto %1 attivo ora, %2 finora, in pausa</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Progetto %1 attivo ora, %2 finora</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>Non è stato possibile rendere attivo il progetto %1.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>Non è stato possibile fermare ora il progetto %1.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Progetto %1 fermato</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>Non è stato possibile mettere ora in pausa il progetto %1.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Progetto %1 in pausa</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>Non è stato possibile riprendere ora il progetto %1.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Tempo impiegato</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Ultima attività</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Nessun progetto attivo; Hourglen non è in esecuzione.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>active</source>
        <translation>attivo</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Progetto %1 creato</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Impossibile leggere le registrazioni del progetto %1: %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>Impossibile aggiungere la registrazione: %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Aggiunta al progetto %1 alla riga %2: %3, %4 minuti</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>non è una registrazione: %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Progetto %1 rinominato in %2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln h</numerusform>
            <numerusform>%Ln h</numerusform>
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
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>è un collegamento simbolico, e i collegamenti non vengono seguiti</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>Impossibile scrivere %1: %2 (la parte già scritta non è stata rimossa)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>Impossibile salvare %1: è stato modificato nel frattempo</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Impossibile eliminare %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>È un dispositivo, non un file</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>È un collegamento, e i collegamenti non vengono seguiti</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>Prova «hourglen --help» per saperne di più.</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Cartella dei progetti: %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Impossibile avviare Hourglen.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen non era in esecuzione; è stato avviato.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>La registrazione si sovrappone al periodo del progetto %1 cronometrato dalle %2.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>La registrazione si sovrappone a quella del %1, %2 minuti, alla riga %3 del progetto %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 e %Ln altro</numerusform>
            <numerusform>%1 e altri %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Tempo impiegato sul progetto attivo:</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Tempo impiegato sull’ultimo progetto attivo:</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Nessun progetto attivo</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Progetto %1 attivo ora</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>Impossibile leggere %1</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 riga di %1 non contiene registrazioni</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%Ln riga di %1 non contiene registrazioni</numerusform>
            <numerusform>%Ln righe di %1 non contengono registrazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>righe di %1 non contengono registrazioni</translation>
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
        <translation>Inserisci il nome del progetto:</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>Il progetto selezionato è attivo. Fermalo prima di eliminarlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>Vuoi davvero eliminare il progetto %1? Tutti i dati sul tempo di questo progetto andranno persi.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Periodo iniziato il %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Non è stato possibile registrare il tempo del progetto %1: %2

%3

Riprovare? Se rinunci, il tempo di questo periodo non viene registrato.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Non è stato possibile registrare il tempo del progetto %1: %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>Il tempo del progetto %1 è stato registrato alla fine. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Progetto %1 in pausa ora</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Messo in pausa a mano</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>In pausa: nessun input dalle %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Progetto %1 in pausa: nessun input dalle %2. Il tempo di inattività non viene contato.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Nessun input dalle %1 alle %2: meno di un minuto è stato escluso da questo periodo.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Nessun input dalle %1 alle %2: 1 minuto è stato escluso da questo periodo.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Nessun input dalle %1 alle %2: %Ln minuto è stato escluso da questo periodo.</numerusform>
            <numerusform>Nessun input dalle %1 alle %2: %Ln minuti sono stati esclusi da questo periodo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>Spostare il progetto %1 nel cestino? Il suo file, con tutti i dati sul tempo, può essere ripristinato dal cestino del desktop.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>Il progetto %1 è stato eliminato: il desktop non ha tenuto alcuna copia del suo file nel cestino.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Inserisci il nuovo nome del progetto:</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Si sovrappone a 1 altra registrazione.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Si sovrappone a %Ln altra registrazione.</numerusform>
            <numerusform>Si sovrappone ad altre %Ln registrazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Ogni totale conterebbe due volte il tempo in comune.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Lettura dei file…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>Il tempo registrato in %1 è troppo grande per essere sommato.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>Il tempo totale del progetto %1 non può più crescere; il periodo non è stato registrato.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>Il periodo del progetto %1 è iniziato in una data che non può essere registrata.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Esiste già un file di progetto %1.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>Impossibile aprire il progetto %1. Formato del progetto non valido.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>Impossibile aprire il progetto %1. Formato del progetto non valido. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>Impossibile aprire il progetto %1. Formato del progetto non valido. Il tempo totale esce dall’intervallo che si può contare.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>Impossibile aprire il progetto %1. Formato del progetto non valido. Non contiene registrazioni.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>Impossibile aprire il progetto %1. Formato del progetto non valido. Impossibile leggere la riga %2; non contiene registrazioni.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>Impossibile aprire il progetto %1. Formato del progetto non valido. Impossibile leggere la riga %2 e %Ln altra riga; non contiene registrazioni.</numerusform>
            <numerusform>Impossibile aprire il progetto %1. Formato del progetto non valido. Impossibile leggere la riga %2 e altre %Ln righe; non contiene registrazioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>Impossibile leggere la riga %1 del file di progetto %2, che viene esclusa; le altre registrazioni del progetto contano.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>Impossibile leggere la riga %1 e %Ln altra riga del file di progetto %2, che vengono escluse; le altre registrazioni del progetto contano.</numerusform>
            <numerusform>Impossibile leggere la riga %1 e altre %Ln righe del file di progetto %2, che vengono escluse; le altre registrazioni del progetto contano.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>Impossibile aprire il progetto %1. Formato del progetto non valido. Impossibile leggere la riga %2 e 1 altra riga; non contiene registrazioni.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>Impossibile leggere la riga %1 e 1 altra riga del file di progetto %2, che vengono escluse; le altre registrazioni del progetto contano.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>un nome di file non può contenere il carattere «%1».</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>un nome di file non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows riserva il nome %1 a un dispositivo.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>La durata di una registrazione deve essere compresa tra %L1 e %L2 minuti.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>L’inizio di una registrazione deve cadere negli anni dal %1 al %2, gli anni che un file di progetto può contenere.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>Questa registrazione non esiste.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>Questa riga danneggiata non esiste.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Il testo non è ancora una registrazione. Una registrazione si scrive #yyyy-mm-dd hh:mm:ss#,minutes, per esempio #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Non c’è niente da annullare.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>Il totale del progetto uscirebbe dall’intervallo da %L1 a %L2 minuti che può contenere.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>Scorrendo le registrazioni nell’ordine del file, il totale del progetto uscirebbe dall’intervallo da %L1 a %L2 minuti che può contenere, e il progetto non potrebbe essere contato al prossimo avvio.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>Il file %1 è stato modificato nel frattempo; l’elenco ora mostra ciò che contiene. Nient’altro è stato cambiato.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>Impossibile salvare la modifica: %1 Il file non è stato riletto.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>Impossibile salvare la modifica: %1 Il file è rimasto com’era.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>Impossibile salvare la modifica: %1 Il file contiene comunque la modifica.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>Impossibile salvare la modifica: %1 L’elenco ora mostra ciò che contiene il file.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Inizio:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuti:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fine:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>In %1 la riga %2 non è stata letta e non conta; le altre registrazioni sì.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>In %1 la riga %2 e %Ln altra riga non sono state lette e non contano; le altre registrazioni sì.</numerusform>
            <numerusform>In %1 la riga %2 e altre %Ln righe non sono state lette e non contano; le altre registrazioni sì.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>In %1 la riga %2 e 1 altra riga non sono state lette e non contano; le altre registrazioni sì.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Ogni periodo conta nel giorno in cui è iniziato; uno che supera la mezzanotte non viene diviso.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Un periodo cronometrato in questo momento non è ancora nei file e non conta.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 non è una data; scrivila come YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 non è day, week né month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 non è text, csv né json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 è dopo --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Non c’è nessun progetto chiamato «%1».</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Non contato: %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>Da %1 a %2 per %3 la tabella ha %L4 righe di %L5 cifra, più delle %L6 cifre che un rapporto stampa. Scegli un intervallo più breve (--from, --to) o periodi più lunghi (--by week o month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>Da %1 a %2 per %3 la tabella ha %L4 righe di %L5 cifre, più delle %L6 cifre che un rapporto stampa. Scegli un intervallo più breve (--from, --to) o periodi più lunghi (--by week o month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>è un collegamento simbolico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>non è una cartella</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>appartiene a un altro utente</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>i suoi permessi sono %1, mentre solo 0700 tiene fuori gli altri utenti</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>Impossibile creare la cartella %1, dove Hourglen tiene il suo blocco e il suo socket: %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen non usa la cartella %1 per il suo blocco e il suo socket: %2. Rimuovila, o avvia Hourglen in una sessione che imposta XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen non ha trovato una cartella tua per il suo blocco (errore %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o directory non esistente</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o risorsa occupata</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Collegamento tra dispositivi non valido</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una directory</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system di sola lettura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Directory non vuota</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>File di testo occupato</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>il desktop non ha un cestino per esso.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>il cestino del desktop non ha accettato il file.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>il cestino non ha accettato il file.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>Il file delle impostazioni %1 non è un file normale, quindi non è stato letto; valgono le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1: non è un file normale.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1: non è scrivibile.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1: il suo contenuto non ha la forma prevista.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>Informazioni su Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen è un’applicazione per misurare il tempo dedicato a vari progetti o attività. È utile se l’attività a cui lavori si svolge sullo stesso computer su cui è in esecuzione Hourglen, ma può servire anche a cronometrare attività non svolte al computer.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen è stato scritto dagli sviluppatori di Hourglen, 2026.
Per assistenza visita il mio sito web.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Sito web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen sta terminando.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Impossibile leggere le registrazioni del progetto %1: %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>Impossibile aprire la cartella dei progetti %1.</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>Ri&amp;nuncia</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Tempo totale dei progetti selezionati:</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Inattività:</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>&amp;Attiva</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>&amp;Ferma cronometro</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nuovo progetto</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Elimina progetto</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>Con&amp;tali</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>Il tempo di inattività viene contato comunque nel periodo in corso.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>Dall’&amp;inizio delle registrazioni</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>Dalla data in&amp;dicata:</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Inf&amp;ormazioni</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>I&amp;mpostazioni</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;hiudi</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Tempo impiegato</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Ultima attività</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Cerca progetti</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%L1 di %L2 mostrati</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>Nell’ordine della cartella</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Ordinati per %1, crescente</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordinati per %1, decrescente</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>%L1 di %Ln progetto mostrato</numerusform>
            <numerusform>%L1 di %Ln progetti mostrati</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Registrazioni…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Ri&amp;nomina…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>Rapp&amp;orto…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Apri la &amp;cartella dei progetti</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>&amp;Ferma cronometro</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Elimina progetto</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>R&amp;iprendi</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>%L1 di 1 progetto mostrato</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>attivo</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>in pausa</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 registrazione</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%Ln registrazione</numerusform>
            <numerusform>%Ln registrazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 riga danneggiata</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%Ln riga danneggiata</numerusform>
            <numerusform>%Ln righe danneggiate</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>Registrazioni di %1</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registrazioni</translation>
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
        <translation>Impossibile rileggere le registrazioni: %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Aggiungi registrazione</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>La riga %1 è danneggiata. Correggila nella forma #yyyy-mm-dd hh:mm:ss#,minutes:</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Modifica registrazione</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>Eliminare %1?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Aggiungi…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Modifica…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

Mantenere la registrazione così com’è?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Tienila</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>&amp;Modificala</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Riga danneggiata %1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>%Ln altro progetto</numerusform>
            <numerusform>altri %Ln progetti</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>Ore</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>1 altro progetto</translation>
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
        <translation>Totale</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>Rapporto - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mese scorso</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest’anno</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Date scelte</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Raggruppa per</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Intervallo:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Raggruppa per:</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Esporta PNG</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>Troppi periodi da disegnare. Scegli un raggruppamento più lungo o un intervallo più breve.</translation>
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
        <translation>Ogni periodo conta nel giorno in cui è iniziato; uno che supera la mezzanotte non viene diviso. Letto dai file di progetto alle %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 è in corso di cronometraggio: il suo periodo in corso non è ancora nei file e non conta.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Non contato: %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Un rapporto non viene salvato nella cartella dei progetti, dove verrebbe scambiato per un progetto. Scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>Impossibile trasformare il grafico in un’immagine.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Il rapporto non è stato salvato in %1.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Rapporto Hourglen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>Ore deci&amp;mali</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Esporta &amp;CSV…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>Esporta &amp;PNG…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Rapporto Hourglen, dal %1 al %2, ore per giorno</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Rapporto Hourglen, dal %1 al %2, ore per settimana</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Rapporto Hourglen, dal %1 al %2, ore per mese</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Impostazioni di Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Considera inattivo quando non c’è stata attività di tastiera o mouse per questo tempo:</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>Il rilevamento dell’inattività non è disponibile su questo desktop, quindi il progetto attivo non va mai in pausa da solo.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>Hourglen mostra la lingua scelta al prossimo avvio.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>Il tempo di inattività non può essere inferiore a 0 minuti.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 Le nuove impostazioni valgono finché Hourglen non termina.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>Metti in &amp;pausa il progetto attivo in caso di inattività</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;minuti</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>&amp;Notifica l’inizio e la fine di una pausa per inattività</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen non si è avviato.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen è in esecuzione ma non risponde.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen non ha passato il comando al programma in %1: quel programma è in esecuzione come un altro utente.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>gli avvii successivi non possono raggiungere questo programma: %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>la riga di comando è troppo lunga.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Apri Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Nessun progetto attivo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Ferma cronometro</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
</context>
</TS>
