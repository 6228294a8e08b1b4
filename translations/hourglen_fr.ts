<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen ne démarre plus à l’ouverture de session.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen démarre à l’ouverture de session, dans la zone de notification : %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, valeur %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Impossible de supprimer %1 : %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Seuls les %L1 premiers projets ont pu être chargés ; %Ln autre fichier de projet dans %2 a été ignoré.</numerusform>
            <numerusform>Seuls les %L1 premiers projets ont pu être chargés ; %Ln autres fichiers de projet dans %2 ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>Le projet %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>Le projet %1 existe déjà.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>Le projet %1 ne peut pas être créé : la liste contient déjà %L2 projets, le maximum possible.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>Le projet %1 n’a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>Le projet %1 n’a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Seuls les %L1 premiers projets ont pu être chargés ; 1 autre fichier de projet dans %2 a été ignoré.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>Le projet %1 n’a pas pu être placé dans la corbeille : %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>Le projet à renommer n’est plus dans la liste.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>Le projet %1 ne peut pas être renommé en %2 : un projet doit avoir un nom.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>Le projet %1 ne peut pas être renommé en %2 : %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>Le projet %1 n’a pas pu être renommé en %2 : %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>Usage : hourglen [--hidden]
        hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples :</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>« hourglen COMMAND --help » en dit plus sur chaque commande.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Code de sortie : %1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>Usage : %1</translation>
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
        <translation>Usage : hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>le projet actif, son temps jusqu’ici, en pause ou non</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>« Activer » sur ce projet</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Arrêter le chrono</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>mettre le projet actif en pause à la main</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>terminer la pause</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>le total des projets nommés, ou de tous</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>temps enregistré par jour, semaine ou mois</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Affiche la version et le dossier des projets.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Démarre dans la zone de notification, sans la fenêtre.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Démarre le programme à l’ouverture de session, ou plus du tout.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>La langue « %1 » n’existe pas ; langues disponibles : %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart prend on ou off, pas « %1 ».</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json va avec une commande.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Commande inconnue « %1 ».</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>La réponse en JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Un projet a besoin d’un nom. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json et --csv ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles et --json ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 n’est pas une date ; écrivez-la sous la forme YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add demande --at et --minutes. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at « %1 » n’est pas un moment ; écrivez-le sous la forme « YYYY-MM-DD HH:MM ».</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 n’est pas un nombre entier de minutes.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Indique quel projet est actif, depuis combien de temps sa période dure, pauses non comprises, et s’il est en pause. Si aucun programme ne tourne, le dit et n’en démarre aucun.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Rend le projet actif, comme « Activer » dans la fenêtre : la période en cours d’un autre projet est d’abord arrêtée et enregistrée. Démarre le programme s’il ne tourne pas.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>L’état qui en résulte, en JSON, comme status le donne.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Arrête le projet actif et enregistre sa période, comme « Arrêter le chrono ». Démarre le programme s’il ne tourne pas.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Met le projet actif en pause, comme le bouton du milieu sur l’icône de la zone de notification ; le temps de pause ne compte pas. Démarre le programme s’il ne tourne pas.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Termine une pause du projet actif, qu’elle soit manuelle ou due à l’inactivité. Démarre le programme s’il ne tourne pas.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>les titres avec leurs totaux et leurs dates, comme dans la liste</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Liste les projets dans l’ordre du dossier, avec leur temps passé, la date à laquelle chacun a été actif pour la première et la dernière fois, et lequel est actif ou en pause.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Seulement les titres, un par ligne.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Additionne les minutes enregistrées des projets nommés, ou de tous les projets, comme le total de la sélection dans la fenêtre. Un projet nommé deux fois compte une fois.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Seulement les enregistrements commencés après le début de ce jour, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Affiche le tableau du rapport pour les projets nommés, ou pour tous : une ligne par jour, semaine ou mois, une colonne par projet et un total. Chaque période compte le jour où elle a commencé ; une période chronométrée en ce moment ne compte pas.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Premier jour, YYYY-MM-DD (par défaut : le premier jour avec un enregistrement).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Dernier jour, YYYY-MM-DD (par défaut : le dernier jour avec un enregistrement).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Regroupement (par défaut : month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Sortie (par défaut : text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>Identique à --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>« Nouveau projet » avec ce titre</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Crée un projet, comme « Nouveau projet », avec les mêmes refus : un titre qu’un nom de fichier ne peut pas contenir, ou un titre qui existe déjà.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>ajouter une période oubliée à un projet</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Ajoute l’enregistrement d’une période qui n’a pas été chronométrée, comme « Ajouter » dans la fenêtre des enregistrements : le fichier est réécrit en entier, l’enregistrement à sa place dans le temps. Une période qui chevauche un autre enregistrement d’un projet quelconque, ou la période chronométrée en cours, est ajoutée et le chevauchement signalé.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Quand la période a commencé.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Sa durée, en minutes entières.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>les enregistrements d’un projet tels que son fichier les contient</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Affiche les enregistrements du projet dans l’ordre de son fichier, un par ligne, avec le numéro de chaque ligne ; une ligne qui ne contient pas d’enregistrement est affichée avec son numéro et son texte.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Seulement les enregistrements commencés après le début de ce jour, YYYY-MM-DD ; les lignes endommagées restent affichées.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>Les enregistrements en CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Affiche cette aide ; après une commande, celle de la commande.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>La réponse de la commande en JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Affiche le programme et ses réponses dans cette langue, un code comme de ou pt_BR, quoi que disent le système et les réglages.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen mesure le temps passé sur des projets. Sans commande, il démarre le programme ou met au premier plan la fenêtre du programme en cours. Une commande agit sur le programme en cours et le démarre d’abord si nécessaire ; list, total, new et add lisent ou écrivent les fichiers de projet quand aucun programme ne tourne, status dit alors qu’aucun ne tourne, et report et records lisent toujours les fichiers.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 fait ; 1 refusé (pas de tel projet, aucun projet actif, un fichier qui n’a pas pu être lu ou écrit, ou des fichiers laissés de côté dans un chiffre sur tous les projets) ; 2 mauvais usage.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>Le dossier des projets se trouve à côté du programme quand le dossier du programme en contient un ou peut être écrit, sinon dans le dossier de données de l’utilisateur ; hourglen --version l’indique.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>« Renommer… » le projet OLD en NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Renomme un projet, comme le fait « Renommer… » : son fichier prend le nom du nouveau titre dans le même dossier, en une seule étape, avec les refus de « Nouveau projet » en toutes lettres (un titre qui existe, un caractère qu’un nom de fichier ne peut pas contenir, un nom trop long). Une période en cours de chronométrage continue et est enregistrée dans le fichier renommé.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Aucun projet actif</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Il n’y a pas de projet nommé « %1 ».</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Projet %1 actif en ce moment, %2 jusqu’ici, en pause</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Projet %1 actif en ce moment, %2 jusqu’ici</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>Le projet %1 n’a pas pu être activé.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>Le projet %1 n’a pas pu être arrêté maintenant.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Projet %1 arrêté</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>Le projet %1 n’a pas pu être mis en pause maintenant.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Projet %1 en pause</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>Le projet %1 n’a pas pu reprendre maintenant.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Temps passé</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Dernière activité</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Aucun projet actif ; Hourglen ne tourne pas.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>en pause</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Projet %1 créé</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Les enregistrements du projet %1 n’ont pas pu être lus : %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>L’enregistrement n’a pas pu être ajouté : %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Ajouté au projet %1 à la ligne %2 : %3, %4 minutes</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>pas un enregistrement : %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Projet %1 renommé en %2</translation>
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
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>c’est un lien symbolique, et les liens ne sont pas suivis</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 n’a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>%1 n’a pas pu être écrit : %2 (la partie déjà écrite n’a pas pu être retirée)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 n’a pas pu être enregistré : %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>%1 n’a pas pu être enregistré : il a été modifié entre-temps</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>%1 n’a pas pu être examiné : %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 n’a pas pu être supprimé : %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Le dossier %1 n’a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>C’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>C’est un lien, et les liens ne sont pas suivis</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>« hourglen --help » en dit plus.</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Dossier des projets : %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Hourglen n’a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen ne tournait pas ; il a été démarré.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>L’enregistrement chevauche la période du projet %1 chronométrée depuis %2.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>L’enregistrement chevauche celui du %1, %2 minutes, à la ligne %3 du projet %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 et %Ln autre</numerusform>
            <numerusform>%1 et %Ln autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Temps passé sur le projet actif :</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Temps passé sur le dernier projet actif :</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Aucun projet actif</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Projet %1 actif en ce moment</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 ligne de %1 ne contient pas d’enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%Ln ligne de %1 ne contient pas d’enregistrement</numerusform>
            <numerusform>%Ln lignes de %1 ne contiennent pas d’enregistrement</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>des lignes de %1 ne contiennent pas d’enregistrement</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two notes beside the total.</extracomment>
        <translation> ; </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The total (%1) and the notes about what it could not count (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Enter the name of the project:</source>
        <translation>Entrez le nom du projet :</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>Le projet sélectionné est actif. Arrêtez le projet avant de le supprimer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>Voulez-vous vraiment supprimer le projet %1 ? Toutes les données de temps de ce projet seront perdues.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Période commencée le %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Le temps du projet %1 n’a pas pu être enregistré : %2

%3

Réessayer ? Si vous abandonnez, le temps de cette période n’est pas enregistré.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Le temps du projet %1 n’a pas pu être enregistré : %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>Le temps du projet %1 a finalement été enregistré. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Projet %1 en pause en ce moment</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Mis en pause à la main</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>En pause : aucune saisie depuis %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Projet %1 en pause : aucune saisie depuis %2. Le temps d’inactivité n’est pas compté.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Aucune saisie de %1 à %2 : moins d’une minute a été retirée de cette période.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Aucune saisie de %1 à %2 : 1 minute a été retirée de cette période.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Aucune saisie de %1 à %2 : %Ln minute a été retirée de cette période.</numerusform>
            <numerusform>Aucune saisie de %1 à %2 : %Ln minutes ont été retirées de cette période.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>Placer le projet %1 dans la corbeille ? Son fichier, avec toutes ses données de temps, peut être restauré depuis la corbeille du bureau.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>Le projet %1 a été supprimé : le bureau n’a gardé aucune copie de son fichier dans la corbeille.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Entrez le nouveau nom du projet :</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Il chevauche 1 autre enregistrement.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Il chevauche %Ln autre enregistrement.</numerusform>
            <numerusform>Il chevauche %Ln autres enregistrements.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Chaque total compterait deux fois le temps partagé.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Lecture des fichiers…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>Le temps enregistré dans %1 est trop grand pour être additionné.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>Le temps total du projet %1 ne peut plus augmenter ; la période n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>La période du projet %1 a commencé à une date qui ne peut pas être enregistrée.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Un fichier de projet %1 existe déjà.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>Impossible d’ouvrir le projet %1. Format de projet non valide.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>Impossible d’ouvrir le projet %1. Format de projet non valide. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>Impossible d’ouvrir le projet %1. Format de projet non valide. Le temps total sort de la plage qui peut être comptée.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>Impossible d’ouvrir le projet %1. Format de projet non valide. Il ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>Impossible d’ouvrir le projet %1. Format de projet non valide. La ligne %2 n’a pas pu être lue ; il ne contient aucun enregistrement.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>Impossible d’ouvrir le projet %1. Format de projet non valide. La ligne %2 et %Ln autre ligne n’ont pas pu être lues ; il ne contient aucun enregistrement.</numerusform>
            <numerusform>Impossible d’ouvrir le projet %1. Format de projet non valide. La ligne %2 et %Ln autres lignes n’ont pas pu être lues ; il ne contient aucun enregistrement.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>La ligne %1 du fichier de projet %2 n’a pas pu être lue et est laissée de côté ; les autres enregistrements du projet sont comptés.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>La ligne %1 et %Ln autre ligne du fichier de projet %2 n’ont pas pu être lues et sont laissées de côté ; les autres enregistrements du projet sont comptés.</numerusform>
            <numerusform>La ligne %1 et %Ln autres lignes du fichier de projet %2 n’ont pas pu être lues et sont laissées de côté ; les autres enregistrements du projet sont comptés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>Impossible d’ouvrir le projet %1. Format de projet non valide. La ligne %2 et 1 autre ligne n’ont pas pu être lues ; il ne contient aucun enregistrement.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>La ligne %1 et 1 autre ligne du fichier de projet %2 n’ont pas pu être lues et sont laissées de côté ; les autres enregistrements du projet sont comptés.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>un nom de fichier ne peut pas contenir le caractère « %1 ».</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>un nom de fichier ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows réserve le nom %1 à un périphérique.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>La durée d’un enregistrement doit être comprise entre %L1 et %L2 minutes.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>Le début d’un enregistrement doit se situer entre les années %1 et %2, les années qu’un fichier de projet peut contenir.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>Cet enregistrement n’existe pas.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>Cette ligne endommagée n’existe pas.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>Le texte n’est toujours pas un enregistrement. Un enregistrement s’écrit #yyyy-mm-dd hh:mm:ss#,minutes, par exemple #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Il n’y a rien à annuler.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>Le total du projet sortirait de la plage de %L1 à %L2 minutes qu’il peut contenir.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>En parcourant les enregistrements dans l’ordre du fichier, le total du projet sortirait de la plage de %L1 à %L2 minutes qu’il peut contenir, et le projet ne pourrait pas être compté à son prochain démarrage.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>Le fichier %1 a été modifié entre-temps ; la liste affiche maintenant ce qu’il contient. Rien d’autre n’a été modifié.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>La modification n’a pas pu être enregistrée : %1 Le fichier n’a pas pu être relu.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>La modification n’a pas pu être enregistrée : %1 Le fichier est inchangé.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>La modification n’a pas pu être enregistrée : %1 Le fichier contient quand même la modification.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>La modification n’a pas pu être enregistrée : %1 La liste affiche maintenant ce que contient le fichier.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Début :</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutes :</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin :</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>Dans %1, la ligne %2 n’a pas pu être lue et n’est pas comptée ; les autres enregistrements le sont.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>Dans %1, la ligne %2 et %Ln autre ligne n’ont pas pu être lues et ne sont pas comptées ; les autres enregistrements le sont.</numerusform>
            <numerusform>Dans %1, la ligne %2 et %Ln autres lignes n’ont pas pu être lues et ne sont pas comptées ; les autres enregistrements le sont.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>Dans %1, la ligne %2 et 1 autre ligne n’ont pas pu être lues et ne sont pas comptées ; les autres enregistrements le sont.</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Chaque période compte le jour où elle a commencé ; une période qui passe minuit n’est pas coupée.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Une période chronométrée en ce moment n’est pas encore dans les fichiers et n’est pas comptée.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 n’est pas une date ; écrivez-la sous la forme YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 n’est ni day, ni week, ni month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 n’est ni text, ni csv, ni json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 est après --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Il n’y a pas de projet nommé « %1 ».</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Non compté : %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>Du %1 au %2 par %3, le tableau a %L4 lignes de %L5 chiffre, plus que les %L6 chiffres qu’un rapport affiche. Choisissez une plage plus courte (--from, --to) ou des périodes plus longues (--by week ou month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>Du %1 au %2 par %3, le tableau a %L4 lignes de %L5 chiffres, plus que les %L6 chiffres qu’un rapport affiche. Choisissez une plage plus courte (--from, --to) ou des périodes plus longues (--by week ou month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>c’est un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n’est pas un dossier</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>ses droits sont %1, alors que seul 0700 tient les autres utilisateurs à l’écart</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>Le dossier %1, où Hourglen garde son verrou et son socket, n’a pas pu être créé : %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen n’utilise pas le dossier %1 pour son verrou et son socket : %2. Supprimez-le, ou démarrez Hourglen dans une session qui définit XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen n’a trouvé aucun dossier à vous pour son verrou (erreur %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Lien croisé de périphérique non valide</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Dossier non vide</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier texte occupé</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>le bureau n’a pas de corbeille pour lui.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>la corbeille du bureau n’a pas accepté le fichier.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>la corbeille n’a pas accepté le fichier.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>Le fichier de réglages %1 n’est pas un fichier ordinaire, il n’a donc pas été lu ; les réglages par défaut s’appliquent.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1 : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1 : il ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1 : son contenu n’a pas la forme attendue.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Les réglages n’ont pas pu être enregistrés dans %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>À propos de Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen est une application qui mesure le temps passé sur divers projets ou tâches. Elle est plus utile si la tâche en cours se fait sur l’ordinateur où tourne Hourglen, mais elle peut aussi chronométrer des tâches faites hors de l’ordinateur.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen a été écrit par les développeurs de Hourglen, 2026.
Pour obtenir de l’aide, visitez mon site web.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Site web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen se termine.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Les enregistrements du projet %1 n’ont pas pu être lus : %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>Le dossier des projets %1 n’a pas pu être ouvert.</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Temps total des projets sélectionnés :</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Inactivité :</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>en pause</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>R&amp;eprendre</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>&amp;Activer</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>Arrê&amp;ter le chrono</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Supprimer le projet</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>Les &amp;compter</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>Le temps d’inactivité est finalement compté dans la période en cours.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>Depuis le &amp;début des enregistrements</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>Depuis la date &amp;indiquée :</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Ré&amp;glages</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Temps passé</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Dernière activité</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Rechercher des projets</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%L1 sur %L2 affichés</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>Dans l’ordre du dossier</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Trié par %1, croissant</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Trié par %1, décroissant</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>%L1 projet affiché sur %Ln</numerusform>
            <numerusform>%L1 projets affichés sur %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>Enre&amp;gistrements…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nommer…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>&amp;Rapport…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier des projets</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>Arrê&amp;ter le chrono</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>R&amp;eprendre</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>%L1 projet affiché sur 1</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>actif</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>en pause</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%Ln enregistrement</numerusform>
            <numerusform>%Ln enregistrements</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 ligne endommagée</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%Ln ligne endommagée</numerusform>
            <numerusform>%Ln lignes endommagées</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>Enregistrements de %1</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many records the file holds (%1) and their total time (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The records and their time (%1), and how many damaged lines there are (%2).</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>The records could not be read again: %1</source>
        <translation>Les enregistrements n’ont pas pu être relus : %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>La ligne %1 est endommagée. Corrigez-la sous la forme #yyyy-mm-dd hh:mm:ss#,minutes :</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Modifier l’enregistrement</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

Garder l’enregistrement tel quel ?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Garder</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>&amp;Modifier</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Ligne endommagée %1 : %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>%Ln autre projet</numerusform>
            <numerusform>%Ln autres projets</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>Heures</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>1 autre projet</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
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
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mois dernier</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Dates choisies</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>Au</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Regrouper par</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Plage :</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Regrouper par :</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>Trop de périodes à dessiner. Choisissez un regroupement plus long ou une plage plus courte.</translation>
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
        <translation>Chaque période compte le jour où elle a commencé ; une période qui passe minuit n’est pas coupée. Lu dans les fichiers de projet à %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 est chronométré : sa période en cours n’est pas encore dans les fichiers et n’est pas comptée.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Non compté : %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Un rapport n’est pas enregistré dans le dossier des projets, où il serait pris pour un projet. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>Le graphique n’a pas pu être converti en image.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Le rapport n’a pas été enregistré dans %1.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Rapport Hourglen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>Heures déci&amp;males</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exporter en &amp;CSV…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>Exporter en P&amp;NG…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>Ac&amp;tualiser</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Rapport Hourglen, du %1 au %2, heures par jour</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Rapport Hourglen, du %1 au %2, heures par semaine</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Rapport Hourglen, du %1 au %2, heures par mois</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Réglages de Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Considérer comme inactif quand le clavier et la souris n’ont pas servi pendant :</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>La détection d’inactivité n’est pas disponible sur ce bureau ; le projet actif n’est donc jamais mis en pause de lui-même.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>Hourglen affiche la langue choisie à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>Le temps d’inactivité ne peut pas être inférieur à 0 minute.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 Les nouveaux réglages s’appliquent jusqu’à la fermeture de Hourglen.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>Mettre le projet actif en &amp;pause en cas d’inactivité</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;minutes</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>&amp;Notifier le début et la fin d’une pause d’inactivité</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen n’a pas démarré.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen tourne mais ne répond pas.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen n’a pas transmis la commande au programme de %1 : ce programme tourne sous un autre utilisateur.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>les démarrages suivants ne peuvent pas joindre ce programme : %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>la ligne de commande est trop longue.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Ouvrir Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Aucun projet actif</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Arrêter le chrono</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
</context>
</TS>
