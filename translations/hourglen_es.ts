<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>No se pudo quitar %1.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen ya no se inicia al entrar en la sesión.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen se inicia al entrar en la sesión, en la bandeja del sistema: %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, valor %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>No se pudo quitar %1: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Solo se pudieron cargar los primeros %1 proyectos; se dejó fuera %n archivo de proyecto más en %2.</numerusform>
            <numerusform>Solo se pudieron cargar los primeros %1 proyectos; se dejaron fuera %n archivos de proyecto más en %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>No se puede crear el proyecto %1: %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>El proyecto %1 ya existe.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>No se puede crear el proyecto %1: la lista ya tiene %2 proyectos, el máximo que admite.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>No se pudo crear el proyecto %1: %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>No se pudo eliminar el proyecto %1: %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Solo se pudieron cargar los primeros %1 proyectos; se dejó fuera 1 archivo de proyecto más en %2.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>No se pudo mover el proyecto %1 a la papelera: %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>El proyecto que se iba a renombrar ya no está en la lista.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>No se puede renombrar el proyecto %1 como %2: un proyecto necesita un nombre.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>No se puede renombrar el proyecto %1 como %2: %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>No se pudo renombrar el proyecto %1 como %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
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
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>«hourglen COMMAND --help» explica cada orden con más detalle.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Estado de salida: %1</translation>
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
        <translation>el proyecto activo, su tiempo hasta ahora, en pausa o no</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>«Activar» ese proyecto</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Detener cronometraje</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>poner en pausa el proyecto activo a mano</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>terminar la pausa</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>el total de los proyectos nombrados, o de todos</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>tiempo registrado por día, semana o mes</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Muestra la versión y la carpeta de proyectos.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Se inicia en la bandeja del sistema, sin la ventana.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Inicia el programa al entrar en la sesión, o deja de hacerlo.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>No existe el idioma «%1»; los disponibles son: %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart acepta on u off, no «%1».</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json va con una orden.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Orden desconocida «%1».</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>La respuesta en JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Un proyecto necesita un nombre. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json y --csv no pueden ir juntos.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles y --json no pueden ir juntos.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 no es una fecha; escríbala como YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add necesita --at y --minutes. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at «%1» no es un momento; escríbalo como «YYYY-MM-DD HH:MM».</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 no es un número entero de minutos.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Indica qué proyecto está activo, cuánto dura ya su periodo sin contar las pausas y si está en pausa. Si no hay ningún programa en marcha, lo dice y no inicia ninguno.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Activa el proyecto, como «Activar» en la ventana: el periodo en curso de otro proyecto se detiene y registra antes. Inicia el programa si no está en marcha.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>El estado resultante en JSON, tal como lo da status.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Detiene el proyecto activo y registra su periodo, como «Detener cronometraje». Inicia el programa si no está en marcha.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Pone en pausa el proyecto activo, como el botón central sobre el icono de la bandeja; el tiempo en pausa no cuenta. Inicia el programa si no está en marcha.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Termina una pausa del proyecto activo, ya sea manual o por inactividad. Inicia el programa si no está en marcha.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>los títulos con sus totales y fechas, como en la lista</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Lista los proyectos en el orden de la carpeta, con su tiempo dedicado, la fecha en que cada uno estuvo activo por primera y por última vez, y cuál está activo o en pausa.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Solo los títulos, uno por línea.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Suma los minutos registrados de los proyectos nombrados, o de todos, como el total de la selección en la ventana. Un proyecto nombrado dos veces cuenta una.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Solo los registros que empezaron después del inicio de ese día, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Muestra la tabla del informe de los proyectos nombrados, o de todos: una fila por día, semana o mes, una columna por proyecto y un total. Cada periodo cuenta en el día en que empezó; un periodo que se está cronometrando no cuenta.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Primer día, YYYY-MM-DD (por omisión: el primer día con un registro).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Último día, YYYY-MM-DD (por omisión: el último día con un registro).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Agrupación (por omisión: month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Salida (por omisión: text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>Lo mismo que --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>«Nuevo proyecto» con ese título</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Crea un proyecto, como «Nuevo proyecto», con los mismos rechazos: un título que un nombre de archivo no admite o uno que ya existe.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>añadir a un proyecto un periodo olvidado</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Añade el registro de un periodo que no se cronometró, como «Añadir» en la ventana de registros: el archivo se reescribe entero, con el registro en su lugar por fecha. Un periodo que coincide en tiempo con otro registro de cualquier proyecto, o con el periodo que se está cronometrando, se añade y se avisa de la coincidencia.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Cuándo empezó el periodo.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Cuánto duró, en minutos enteros.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>los registros de un proyecto tal como los guarda su archivo</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Muestra los registros del proyecto en el orden de su archivo, uno por línea, con el número de cada línea; una línea sin registro se muestra con su número y su texto.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Solo los registros que empezaron después del inicio de ese día, YYYY-MM-DD; las líneas dañadas se siguen mostrando.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>Los registros en CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Muestra esta ayuda; tras una orden, la de esa orden.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>La respuesta de la orden en JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Muestra el programa y sus respuestas en este idioma, un código como de o pt_BR, digan lo que digan el sistema y la configuración.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen mide el tiempo dedicado a proyectos. Sin orden, inicia el programa o trae al frente la ventana del programa en marcha. Una orden actúa sobre el programa en marcha y lo inicia antes donde hace falta; list, total, new y add leen o escriben los archivos de proyecto cuando no hay programa en marcha, status dice entonces que no hay ninguno, y report y records siempre leen los archivos.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 hecho; 1 rechazado (no existe el proyecto, ningún proyecto activo, un archivo que no se pudo leer o escribir, o archivos que quedaron fuera de una cifra de todos los proyectos); 2 uso incorrecto.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>La carpeta de proyectos está junto al programa si la carpeta del programa contiene una o admite escritura; si no, en la carpeta de datos del usuario; hourglen --version la indica.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>«Renombrar…» el proyecto OLD como NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Renombra un proyecto, como hace «Renombrar…»: su archivo toma el nombre del nuevo título en la misma carpeta, en un solo paso, con los rechazos de «Nuevo proyecto» explicados (un título que ya existe, un carácter que un nombre de archivo no admite, un nombre demasiado largo). Un periodo que se está cronometrando continúa y se registra en el archivo renombrado.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Ningún proyecto activo</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>No hay ningún proyecto llamado «%1».</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Proyecto %1 activo ahora, %2 hasta ahora, en pausa</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Proyecto %1 activo ahora, %2 hasta ahora</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>No se pudo activar el proyecto %1.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>No se pudo detener el proyecto %1 ahora.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Proyecto %1 detenido</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>No se pudo poner en pausa el proyecto %1 ahora.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Proyecto %1 en pausa</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>No se pudo reanudar el proyecto %1 ahora.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Tiempo dedicado</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Última actividad</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Ningún proyecto activo; Hourglen no está en marcha.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Cronometraje</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Proyecto %1 creado</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>No se pudieron leer los registros del proyecto %1: %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>No se pudo añadir el registro: %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Añadido al proyecto %1 en la línea %2: %3, %4 minutos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>no es un registro: %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Proyecto %1 renombrado como %2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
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
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>es un enlace simbólico, y los enlaces no se siguen</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>No se pudo escribir %1: %2 (la parte ya escrita no se pudo quitar)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>No se pudo guardar %1: se modificó entretanto</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>No se pudo examinar %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>No se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>Es un enlace, y los enlaces no se siguen</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>Pruebe «hourglen --help» para saber más.</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Carpeta de proyectos: %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>No se pudo iniciar Hourglen.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen no estaba en marcha; se ha iniciado.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>El registro coincide en tiempo con el periodo del proyecto %1 que se cronometra desde %2.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>El registro coincide en tiempo con el registro de %1, %2 minutos, en la línea %3 del proyecto %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Tiempo dedicado al proyecto activo:</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Tiempo dedicado al último proyecto activo:</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Ningún proyecto activo</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Proyecto %1 activo ahora</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 línea de %1 no contiene ningún registro</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%n línea de %1 no contiene ningún registro</numerusform>
            <numerusform>%n líneas de %1 no contienen ningún registro</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>hay líneas de %1 sin registro</translation>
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
        <translation>Escriba el nombre del proyecto:</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>El proyecto seleccionado está activo. Deténgalo antes de eliminarlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>¿Seguro que quiere eliminar el proyecto %1? Se perderán todos los datos de tiempo de este proyecto.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Periodo iniciado el %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>No se pudo registrar el tiempo del proyecto %1: %2

%3

¿Reintentar? Si se rinde, el tiempo de este periodo no se registra.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>No se pudo registrar el tiempo del proyecto %1: %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>El tiempo del proyecto %1 se registró al final. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Proyecto %1 en pausa ahora</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Pausado a mano</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>En pausa: sin actividad desde las %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Proyecto %1 en pausa: sin actividad desde las %2. El tiempo de inactividad no se cuenta.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Sin actividad de %1 a %2: se dejó fuera de este periodo menos de un minuto.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Sin actividad de %1 a %2: se dejó fuera de este periodo 1 minuto.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Sin actividad de %1 a %2: se dejó fuera de este periodo %n minuto.</numerusform>
            <numerusform>Sin actividad de %1 a %2: se dejaron fuera de este periodo %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>¿Mover el proyecto %1 a la papelera? Su archivo, con todos sus datos de tiempo, se puede restaurar desde la papelera del escritorio.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>Se eliminó el proyecto %1: el escritorio no guardó ninguna copia de su archivo en la papelera.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Escriba el nuevo nombre del proyecto:</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Se solapa con 1 registro más.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Se solapa con %n registro más.</numerusform>
            <numerusform>Se solapa con %n registros más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Todos los totales contarían dos veces el tiempo compartido.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Leyendo archivos…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>El tiempo registrado en %1 es demasiado grande para sumarlo.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>El tiempo total del proyecto %1 no puede crecer más; el periodo no se registró.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>El periodo del proyecto %1 empezó en una fecha que no se puede registrar.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Ya existe un archivo de proyecto %1.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>No se pudo abrir el proyecto %1. Formato de proyecto no válido.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>No se pudo abrir el proyecto %1. Formato de proyecto no válido. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>No se pudo abrir el proyecto %1. Formato de proyecto no válido. El tiempo total sale del rango que se puede contar.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>No se pudo abrir el proyecto %1. Formato de proyecto no válido. No contiene ningún registro.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>No se pudo abrir el proyecto %1. Formato de proyecto no válido. No se pudo leer la línea %2; no contiene ningún registro.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>No se pudo abrir el proyecto %1. Formato de proyecto no válido. No se pudieron leer la línea %2 y %n línea más; no contiene ningún registro.</numerusform>
            <numerusform>No se pudo abrir el proyecto %1. Formato de proyecto no válido. No se pudieron leer la línea %2 y %n líneas más; no contiene ningún registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>No se pudo leer la línea %1 del archivo de proyecto %2 y queda fuera; los demás registros del proyecto cuentan.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>No se pudieron leer la línea %1 y %n línea más del archivo de proyecto %2 y quedan fuera; los demás registros del proyecto cuentan.</numerusform>
            <numerusform>No se pudieron leer la línea %1 y %n líneas más del archivo de proyecto %2 y quedan fuera; los demás registros del proyecto cuentan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>No se pudo abrir el proyecto %1. Formato de proyecto no válido. No se pudieron leer la línea %2 y 1 línea más; no contiene ningún registro.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>No se pudieron leer la línea %1 y 1 línea más del archivo de proyecto %2 y quedan fuera; los demás registros del proyecto cuentan.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>un nombre de archivo no puede contener el carácter «%1».</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>un nombre de archivo no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows reserva el nombre %1 para un dispositivo.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>La duración de un registro debe estar entre %1 y %2 minutos.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>El inicio de un registro debe estar entre los años %1 y %2, los años que admite un archivo de proyecto.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>No existe ese registro.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>No existe esa línea dañada.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>El texto sigue sin ser un registro. Un registro es #yyyy-mm-dd hh:mm:ss#,minutes, por ejemplo #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>El total del proyecto saldría del rango de %1 a %2 minutos que admite.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>Al recorrer los registros en el orden del archivo, el total del proyecto saldría del rango de %1 a %2 minutos que admite, y el proyecto no se podría contar en su próximo inicio.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 No se cambió nada.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>El archivo %1 se modificó entretanto; la lista muestra ahora lo que contiene. No se cambió nada más.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>No se pudo guardar el cambio: %1 No se pudo volver a leer el archivo.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>No se pudo guardar el cambio: %1 El archivo está como estaba.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>No se pudo guardar el cambio: %1 El archivo contiene el cambio de todos modos.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>No se pudo guardar el cambio: %1 La lista muestra ahora lo que contiene el archivo.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Inicio:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fin:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>En %1 no se pudo leer la línea %2 y no cuenta; los demás registros sí.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>En %1 no se pudieron leer la línea %2 y %n línea más, y no cuentan; los demás registros sí.</numerusform>
            <numerusform>En %1 no se pudieron leer la línea %2 y %n líneas más, y no cuentan; los demás registros sí.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>En %1 no se pudieron leer la línea %2 y 1 línea más y no cuentan; los demás registros sí.</translation>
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
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Cada periodo cuenta en el día en que empezó; uno que pasa de medianoche no se divide.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Un periodo que se está cronometrando aún no está en los archivos y no cuenta.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 no es una fecha; escríbala como YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 no es day, week ni month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 no es text, csv ni json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 es posterior a --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>No hay ningún proyecto llamado «%1».</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>No contado: %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>Del %1 al %2 por %3, la tabla tiene %4 filas de %5 cifra, más que las %6 cifras que muestra un informe. Elija un rango más corto (--from, --to) o periodos más largos (--by week o month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>Del %1 al %2 por %3, la tabla tiene %4 filas de %5 cifras, más que las %6 cifras que muestra un informe. Elija un rango más corto (--from, --to) o periodos más largos (--by week o month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>sus permisos son %1, y solo 0700 mantiene fuera a los demás usuarios</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>No se pudo crear la carpeta %1, donde Hourglen guarda su bloqueo y su socket: %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen no usa la carpeta %1 para su bloqueo y su socket: %2. Elimínela, o inicie Hourglen en una sesión que defina XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen no encontró ninguna carpeta propia de usted para su bloqueo (error %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Enlace entre dispositivos no válido</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>El directorio no está vacío</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Archivo de texto ocupado</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>el escritorio no tiene papelera para él.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>la papelera del escritorio no aceptó el archivo.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>la papelera de reciclaje no aceptó el archivo.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>El archivo de configuración %1 no es un archivo normal, así que no se leyó; rige la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>No se pudo guardar la configuración en %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>No se pudo guardar la configuración en %1: no se puede escribir.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>No se pudo guardar la configuración en %1: su contenido no tiene la forma esperada.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>No se pudo guardar la configuración en %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>Acerca de Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen es una aplicación para medir el tiempo dedicado a distintos proyectos o tareas. Ayuda que la tarea en la que trabaja se haga en el mismo ordenador en el que se ejecuta Hourglen, pero también sirve para cronometrar tareas fuera del ordenador.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen fue escrito por los desarrolladores de Hourglen, 2026.
Para obtener ayuda, visite mi sitio web.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Sitio web</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen se está cerrando.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>No se pudieron leer los registros del proyecto %1: %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>No se pudo abrir la carpeta de proyectos %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::CentredBoxes</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>Re&amp;ndirse</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Tiempo total de los proyectos seleccionados:</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Inactividad:</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>Rean&amp;udar</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>De&amp;tener cronometraje</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Eliminar proyecto</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>&amp;Contarlos</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>El tiempo de inactividad se cuenta al final en el periodo en curso.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>Desde el inicio de los re&amp;gistros</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>Desde la &amp;fecha indicada:</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Conf&amp;iguración</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Tiempo dedicado</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Fecha de inicio</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Última actividad</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Buscar proyectos</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%1 de %2 mostrados</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>En el orden de la carpeta</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Ordenado por %1, ascendente</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordenado por %1, descendente</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>%1 de %n proyecto mostrado</numerusform>
            <numerusform>%1 de %n proyectos mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Registros…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Re&amp;nombrar…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>&amp;Informe…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Abrir &amp;carpeta de proyectos</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>De&amp;tener cronometraje</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Eliminar proyecto</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Rean&amp;udar</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>%1 de 1 proyecto mostrado</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>activo</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>en pausa</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 línea dañada</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%n línea dañada</numerusform>
            <numerusform>%n líneas dañadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>Registros de %1</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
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
        <translation>No se pudieron volver a leer los registros: %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Añadir registro</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>La línea %1 está dañada. Corríjala para que diga #yyyy-mm-dd hh:mm:ss#,minutes:</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Cambiar registro</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1 con %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>&amp;Cambiar…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

¿Mantener el registro tal como está?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Mantener</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>&amp;Cambiar</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Línea dañada %1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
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
            <numerusform>%n proyecto más</numerusform>
            <numerusform>%n proyectos más</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>Horas</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>1 proyecto más</translation>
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
        <translation>%1 de %2</translation>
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
        <translation>Periodo</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>Informe - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana pasada</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mes pasado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Fechas elegidas</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Rango:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>&amp;Agrupar por:</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>Exportar PNG</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>Demasiados periodos para dibujar. Elija una agrupación más larga o un rango más corto.</translation>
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
        <translation>Cada periodo cuenta en el día en que empezó; uno que pasa de medianoche no se divide. Leído de los archivos de proyecto a las %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>Se está cronometrando %1: su periodo en curso aún no está en los archivos y no cuenta.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>No contado: %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Un informe no se guarda en la carpeta de proyectos, donde se tomaría por un proyecto. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>No se pudo convertir el gráfico en una imagen.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>El informe no se guardó en %1.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Informe de Hourglen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>Horas dec&amp;imales</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exportar &amp;CSV…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>Exportar &amp;PNG…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Informe de Hourglen, del %1 al %2, horas por día</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Informe de Hourglen, del %1 al %2, horas por semana</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Informe de Hourglen, del %1 al %2, horas por mes</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Configuración de Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Considerar inactivo cuando no ha habido actividad de teclado ni de ratón durante este tiempo:</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>La detección de inactividad no está disponible en este escritorio, así que el proyecto activo nunca se pausa solo.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>Hourglen muestra el idioma elegido cuando vuelve a iniciarse.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>El tiempo de inactividad no puede ser menor que 0 minutos.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 La nueva configuración se aplica hasta que Hourglen se cierre.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>&amp;Pausar el proyecto activo por inactividad</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;minutos</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>&amp;Notificar cuando empieza y termina una pausa por inactividad</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen no se inició.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen está en marcha pero no responde.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen no pasó la orden al programa en %1: ese programa se ejecuta como otro usuario.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>los inicios posteriores no pueden llegar a este programa: %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>la línea de órdenes es demasiado larga.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Abrir Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Ningún proyecto activo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Detener cronometraje</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
</context>
</TS>
