<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>Não foi possível remover %1.</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>O Hourglen não inicia mais ao entrar na sessão.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>O Hourglen inicia ao entrar na sessão, na área de notificação: %1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1, valor %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>Não foi possível remover %1: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>Só foi possível carregar os primeiros %L1 projetos; %Ln outro arquivo de projeto em %2 ficou de fora.</numerusform>
            <numerusform>Só foi possível carregar os primeiros %L1 projetos; %Ln outros arquivos de projeto em %2 ficaram de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>Não é possível criar o projeto %1: %2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>O projeto %1 já existe.</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>Não é possível criar o projeto %1: a lista já tem %L2 projetos, o máximo que comporta.</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>Não foi possível criar o projeto %1: %2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>Não foi possível excluir o projeto %1: %2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>Só foi possível carregar os primeiros %L1 projetos; 1 outro arquivo de projeto em %2 ficou de fora.</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>Não foi possível mover o projeto %1 para a lixeira: %2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>O projeto a renomear não está mais na lista.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>Não é possível renomear o projeto %1 para %2: um projeto precisa de um nome.</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>Não é possível renomear o projeto %1 para %2: %3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>Não foi possível renomear o projeto %1 para %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>Mostra esta ajuda.</translation>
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
        <translation>Comandos:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>&quot;hourglen COMMAND --help&quot; explica melhor cada comando.</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>Status de saída: %1</translation>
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
        <translation>o projeto ativo, seu tempo até agora, pausado ou não</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>&quot;Ativar&quot; esse projeto</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Parar cronometragem</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>pausar manualmente o projeto ativo</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>encerrar a pausa</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>o total dos projetos indicados, ou de todos</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>tempo registrado por dia, semana ou mês</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>Mostra a versão e a pasta de projetos.</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>Inicia na área de notificação, sem a janela.</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>Inicia o programa ao entrar na sessão, ou deixa de iniciar.</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>Não existe o idioma &quot;%1&quot;; os disponíveis são: %2.</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart aceita on ou off, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json acompanha um comando.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Comando desconhecido &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>A resposta em JSON.</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>Um projeto precisa de um nome. %1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json e --csv não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles e --json não podem ser usados juntos.</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 não é uma data; escreva como YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add precisa de --at e --minutes. %1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at &quot;%1&quot; não é um momento; escreva como &quot;YYYY-MM-DD HH:MM&quot;.</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 não é um número inteiro de minutos.</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>Diz qual projeto está ativo, há quanto tempo seu período está correndo, sem as pausas, e se está pausado. Quando nenhum programa está em execução, diz isso e não inicia nenhum.</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>Torna o projeto ativo, como &quot;Ativar&quot; na janela: o período em andamento de outro projeto é parado e registrado antes. Inicia o programa se nenhum estiver em execução.</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>O estado resultante em JSON, como status o informa.</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>Para o projeto ativo e registra seu período, como &quot;Parar cronometragem&quot;. Inicia o programa se nenhum estiver em execução.</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>Pausa o projeto ativo, como o botão do meio no ícone da área de notificação; o tempo pausado não conta. Inicia o programa se nenhum estiver em execução.</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>Encerra uma pausa do projeto ativo, manual ou por ociosidade. Inicia o programa se nenhum estiver em execução.</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>os títulos com seus totais e datas, como na lista</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>Lista os projetos na ordem da pasta, com o tempo gasto, a data em que cada um esteve ativo pela primeira e pela última vez, e qual está ativo ou pausado.</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>Só os títulos, um por linha.</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>Soma os minutos registrados dos projetos indicados, ou de todos, como o total da seleção na janela. Um projeto indicado duas vezes conta uma vez.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>Só registros que começaram depois do início desse dia, YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>Imprime a tabela do relatório dos projetos indicados, ou de todos: uma linha por dia, semana ou mês, uma coluna por projeto e um total. Cada período conta no dia em que começou; um período sendo cronometrado agora não conta.</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>Primeiro dia, YYYY-MM-DD (padrão: o primeiro dia com um registro).</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>Último dia, YYYY-MM-DD (padrão: o último dia com um registro).</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>Agrupamento (padrão: month).</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>Saída (padrão: text).</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>O mesmo que --format json.</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>&quot;Novo projeto&quot; com esse título</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>Cria um projeto, como &quot;Novo projeto&quot;, com as mesmas recusas: um título que um nome de arquivo não comporta, ou um que já existe.</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>adicionar a um projeto um período esquecido</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>Adiciona o registro de um período que não foi cronometrado, como &quot;Adicionar&quot; na janela de registros: o arquivo é regravado inteiro, com o registro em seu lugar no tempo. Um período que coincide com outro registro de qualquer projeto, ou com o período sendo cronometrado, é adicionado e a sobreposição informada.</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>Quando o período começou.</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>Quanto durou, em minutos inteiros.</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>os registros de um projeto como seu arquivo os guarda</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>Imprime os registros do projeto na ordem do arquivo, um por linha, com o número de cada linha; uma linha que não contém registro é mostrada com seu número e seu texto.</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>Só registros que começaram depois do início desse dia, YYYY-MM-DD; linhas danificadas continuam aparecendo.</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>Os registros em CSV.</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>Mostra esta ajuda; depois de um comando, a do comando.</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>A resposta do comando em JSON.</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>Mostra o programa e suas respostas neste idioma, um código como de ou pt_BR, não importa o que digam o sistema e as configurações.</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>O Hourglen mede o tempo gasto em projetos. Sem comando, inicia o programa ou traz para a frente a janela do programa em execução. Um comando age sobre o programa em execução e o inicia antes, quando precisa; list, total, new e add leem ou gravam os arquivos de projeto quando nenhum programa está em execução, status então diz que nenhum está, e report e records sempre leem os arquivos.</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 concluído; 1 recusado (projeto inexistente, nenhum projeto ativo, um arquivo que não pôde ser lido ou gravado, ou arquivos deixados de fora de um número sobre todos os projetos); 2 uso incorreto.</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>A pasta de projetos fica ao lado do programa quando a pasta do programa contém uma ou permite gravação; caso contrário, na pasta de dados do usuário; hourglen --version a informa.</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>“Renomear…” o projeto OLD para NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>Renomeia um projeto, como faz “Renomear…”: seu arquivo recebe o nome do novo título na mesma pasta, em uma só etapa, com as recusas de “Novo projeto” por extenso (um título que já existe, um caractere que um nome de arquivo não aceita, um nome longo demais). Um período em cronometragem continua e é registrado no arquivo renomeado.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>Nenhum projeto ativo</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Não há projeto chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>Projeto %1 ativo agora, %2 até agora, pausado</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>Projeto %1 ativo agora, %2 até agora</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>Não foi possível ativar o projeto %1.</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>Não foi possível parar o projeto %1 agora.</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>Projeto %1 parado</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>Não foi possível pausar o projeto %1 agora.</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>Projeto %1 pausado</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>Não foi possível retomar o projeto %1 agora.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Tempo gasto</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>Nenhum projeto ativo; o Hourglen não está em execução.</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>pausado</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>Cronometragem</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>Projeto %1 criado</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Não foi possível ler os registros do projeto %1: %2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>Não foi possível adicionar o registro: %1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>Adicionado ao projeto %1 na linha %2: %3, %4 minutos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>não é um registro: %1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>Projeto %1 renomeado para %2</translation>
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
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>é um link simbólico, e links não são seguidos</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>Não foi possível gravar %1: %2 (a parte já gravada não pôde ser removida)</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>Não foi possível salvar %1: foi alterado nesse meio-tempo</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>Não foi possível examinar %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>É um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>É um link, e links não são seguidos</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>Tente &quot;hourglen --help&quot; para saber mais.</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>Pasta de projetos: %1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Não foi possível iniciar o Hourglen.</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>O Hourglen não estava em execução; ele foi iniciado.</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>O registro se sobrepõe ao período do projeto %1 cronometrado desde %2.</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>O registro se sobrepõe ao registro de %1, %2 minutos, na linha %3 do projeto %4.</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 e mais %Ln</numerusform>
            <numerusform>%1 e mais %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>Tempo gasto no projeto ativo:</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>Tempo gasto no último projeto ativo:</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Nenhum projeto ativo</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>Projeto %1 ativo agora</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>1 linha de %1 não contém registro</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%Ln linha de %1 não contém registro</numerusform>
            <numerusform>%Ln linhas de %1 não contêm registro</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>linhas de %1 não contêm registro</translation>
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
        <translation>Digite o nome do projeto:</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>O projeto selecionado está ativo. Pare o projeto antes de excluí-lo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>Tem certeza de que deseja excluir o projeto %1? Todas as informações de tempo deste projeto serão perdidas.</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>Período iniciado em %1, %2.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Não foi possível registrar o tempo do projeto %1: %2

%3

Tentar de novo? Se desistir, o tempo deste período não será registrado.</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>Não foi possível registrar o tempo do projeto %1: %2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>O tempo do projeto %1 foi registrado, afinal. %2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>Projeto %1 pausado agora</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>Pausado manualmente</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>Pausado: nenhuma entrada desde %1</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>Projeto %1 pausado: nenhuma entrada desde %2. O tempo ocioso não é contado.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>Nenhuma entrada de %1 a %2: menos de um minuto ficou fora deste período.</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>Nenhuma entrada de %1 a %2: 1 minuto ficou fora deste período.</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>Nenhuma entrada de %1 a %2: %Ln minuto ficou fora deste período.</numerusform>
            <numerusform>Nenhuma entrada de %1 a %2: %Ln minutos ficaram fora deste período.</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>Mover o projeto %1 para a lixeira? Seu arquivo, com todas as informações de tempo, pode ser restaurado da lixeira da área de trabalho.</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>O projeto %1 foi excluído: a área de trabalho não guardou nenhuma cópia do arquivo na lixeira.</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>Digite o novo nome do projeto:</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>Ele se sobrepõe a mais 1 registro.</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>Ele se sobrepõe a mais %Ln registro.</numerusform>
            <numerusform>Ele se sobrepõe a mais %Ln registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>Todos os totais contariam o tempo compartilhado duas vezes.</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>Lendo arquivos…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>O tempo registrado em %1 é grande demais para ser somado.</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>O tempo total do projeto %1 não pode mais crescer; o período não foi registrado.</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>O período do projeto %1 começou numa data que não pode ser registrada.</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>Já existe um arquivo de projeto %1.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>Não foi possível abrir o projeto %1. Formato de projeto inválido.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>Não foi possível abrir o projeto %1. Formato de projeto inválido. %2.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>Não foi possível abrir o projeto %1. Formato de projeto inválido. O tempo total sai do intervalo que pode ser contado.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>Não foi possível abrir o projeto %1. Formato de projeto inválido. Ele não contém nenhum registro.</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>Não foi possível abrir o projeto %1. Formato de projeto inválido. Não foi possível ler a linha %2; ele não contém nenhum registro.</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>Não foi possível abrir o projeto %1. Formato de projeto inválido. Não foi possível ler a linha %2 e mais %Ln linha; ele não contém nenhum registro.</numerusform>
            <numerusform>Não foi possível abrir o projeto %1. Formato de projeto inválido. Não foi possível ler a linha %2 e mais %Ln linhas; ele não contém nenhum registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>Não foi possível ler a linha %1 do arquivo de projeto %2, que ficou de fora; os demais registros do projeto contam.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>Não foi possível ler a linha %1 e mais %Ln linha do arquivo de projeto %2, que ficaram de fora; os demais registros do projeto contam.</numerusform>
            <numerusform>Não foi possível ler a linha %1 e mais %Ln linhas do arquivo de projeto %2, que ficaram de fora; os demais registros do projeto contam.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>Não foi possível abrir o projeto %1. Formato de projeto inválido. Não foi possível ler a linha %2 e mais 1 linha; ele não contém nenhum registro.</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>Não foi possível ler a linha %1 e mais 1 linha do arquivo de projeto %2, que ficaram de fora; os demais registros do projeto contam.</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>um nome de arquivo não pode conter o caractere &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>um nome de arquivo não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>O Windows reserva o nome %1 para um dispositivo.</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>A duração de um registro deve ficar entre %L1 e %L2 minutos.</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>O início de um registro deve estar entre os anos %1 e %2, os anos que um arquivo de projeto comporta.</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>Esse registro não existe.</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>Essa linha danificada não existe.</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>O texto ainda não é um registro. Um registro tem a forma #yyyy-mm-dd hh:mm:ss#,minutes, por exemplo #2008-08-13 10:15:00#,25.</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Não há nada para desfazer.</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>O total do projeto sairia do intervalo de %L1 a %L2 minutos que ele comporta.</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>Percorrendo os registros na ordem do arquivo, o total do projeto sairia do intervalo de %L1 a %L2 minutos que ele comporta, e o projeto não poderia ser contado no próximo início.</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 Nada foi alterado.</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>O arquivo %1 foi alterado nesse meio-tempo; a lista agora mostra o que ele contém. Nada mais foi alterado.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>Não foi possível salvar a alteração: %1 Não foi possível ler o arquivo de novo.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>Não foi possível salvar a alteração: %1 O arquivo está como estava.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>Não foi possível salvar a alteração: %1 O arquivo contém a alteração mesmo assim.</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>Não foi possível salvar a alteração: %1 A lista agora mostra o que o arquivo contém.</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>&amp;Início:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Fim:</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>Em %1, não foi possível ler a linha %2, que não conta; os demais registros contam.</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>Em %1, não foi possível ler a linha %2 e mais %Ln linha, que não contam; os demais registros contam.</numerusform>
            <numerusform>Em %1, não foi possível ler a linha %2 e mais %Ln linhas, que não contam; os demais registros contam.</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>Em %1, não foi possível ler a linha %2 e mais 1 linha, que não contam; os demais registros contam.</translation>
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
        <translation>Período</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>Cada período conta no dia em que começou; um que passa da meia-noite não é dividido.</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>Um período sendo cronometrado agora ainda não está nos arquivos e não conta.</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 não é uma data; escreva como YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 não é day, week nem month.</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 não é text, csv nem json.</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 fica depois de --to %2.</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>Não há projeto chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Não contado: %1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>De %1 a %2 por %3, a tabela tem %L4 linhas de %L5 número, mais do que os %L6 números que um relatório imprime. Escolha um intervalo menor (--from, --to) ou períodos maiores (--by week ou month).</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>De %1 a %2 por %3, a tabela tem %L4 linhas de %L5 números, mais do que os %L6 números que um relatório imprime. Escolha um intervalo menor (--from, --to) ou períodos maiores (--by week ou month).</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>suas permissões são %1, e só 0700 mantém os outros usuários de fora</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>Não foi possível criar a pasta %1, onde o Hourglen guarda sua trava e seu socket: %2.</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>O Hourglen não usa a pasta %1 para sua trava e seu socket: %2. Remova-a, ou inicie o Hourglen numa sessão que defina XDG_RUNTIME_DIR.</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>O Hourglen não encontrou uma pasta sua para a trava (erro %1).</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo ou recurso ocupado</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Arquivo existe</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>Link entre dispositivos inválido</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo longo demais</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>Diretório não vazio</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Arquivo de texto ocupado</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>a área de trabalho não tem lixeira para ele.</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>a lixeira da área de trabalho não aceitou o arquivo.</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>a lixeira não aceitou o arquivo.</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>O arquivo de configurações %1 não é um arquivo comum, por isso não foi lido; valem as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>Não foi possível salvar as configurações em %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>Não foi possível salvar as configurações em %1: não é possível gravá-lo.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>Não foi possível salvar as configurações em %1: seu conteúdo não está na forma esperada.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Não foi possível salvar as configurações em %1.</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>Sobre o Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>O Hourglen é um aplicativo para medir o tempo gasto em vários projetos ou tarefas. Ajuda se a tarefa em que você trabalha é feita no mesmo computador em que o Hourglen está em execução, mas ele também pode cronometrar tarefas fora do computador.</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>O Hourglen foi escrito pelos desenvolvedores do Hourglen, 2026.
Para obter suporte, visite meu site.</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Site</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>O Hourglen está sendo encerrado.</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>Não foi possível ler os registros do projeto %1: %2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>Não foi possível abrir a pasta de projetos %1.</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Tentar de novo</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>&amp;Desistir</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>Tempo total dos projetos selecionados:</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>Ociosidade:</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>pausado</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>&amp;Ativar</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>Parar &amp;cronometragem</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Novo projeto</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Excluir projeto</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>Con&amp;tá-los</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>O tempo ocioso é contado, afinal, no período em andamento.</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>Desde o &amp;início dos registros</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>Desde a data in&amp;dicada:</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Confi&amp;gurações</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>Tempo gasto</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>Data de início</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Pesquisar:</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>Pesquisar projetos</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%L1 de %L2 mostrados</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>Na ordem da pasta</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>Ordenado por %1, crescente</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>Ordenado por %1, decrescente</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>%L1 de %Ln projeto mostrado</numerusform>
            <numerusform>%L1 de %Ln projetos mostrados</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Registros…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>Reno&amp;mear…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>Re&amp;latório…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>Abrir &amp;pasta de projetos</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>Pa&amp;usar</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>Parar &amp;cronometragem</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Excluir projeto</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Re&amp;tomar</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>%L1 de 1 projeto mostrado</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>ativo</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>pausado</translation>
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
            <numerusform>%Ln registro</numerusform>
            <numerusform>%Ln registros</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 linha danificada</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%Ln linha danificada</numerusform>
            <numerusform>%Ln linhas danificadas</numerusform>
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
        <translation>Não foi possível ler os registros de novo: %1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>Adicionar registro</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>A linha %1 está danificada. Corrija-a para a forma #yyyy-mm-dd hh:mm:ss#,minutes:</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>Alterar registro</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1 com %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>Excluir %1?</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Adicionar…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>A&amp;lterar…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

Manter o registro como está?</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>&amp;Manter</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>A&amp;lterar</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>Linha danificada %1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>%Ln outro projeto</numerusform>
            <numerusform>%Ln outros projetos</numerusform>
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
        <translation>1 outro projeto</translation>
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
        <translation>Período</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>Relatório - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>Datas escolhidas</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>Até</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>A&amp;té:</translation>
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
        <translation>Períodos demais para desenhar. Escolha um agrupamento maior ou um intervalo menor.</translation>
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
        <translation>Cada período conta no dia em que começou; um que passa da meia-noite não é dividido. Lido dos arquivos de projeto às %1.</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 está sendo cronometrado: seu período em andamento ainda não está nos arquivos e não conta.</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>Não contado: %1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>Um relatório não é salvo na pasta de projetos, onde seria tomado por um projeto. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>Não foi possível transformar o gráfico numa imagem.</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>O relatório não foi salvo em %1.

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Relatório do Hourglen</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>Horas deci&amp;mais</translation>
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
        <translation>Atuali&amp;zar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Relatório do Hourglen, de %1 a %2, horas por dia</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Relatório do Hourglen, de %1 a %2, horas por semana</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Relatório do Hourglen, de %1 a %2, horas por mês</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Configurações do Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>Considerar ocioso quando não houver atividade de teclado ou mouse por este tempo:</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>A detecção de ociosidade não está disponível neste ambiente, então o projeto ativo nunca é pausado sozinho.</translation>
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
        <translation>O Hourglen mostra o idioma escolhido quando iniciar de novo.</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>O tempo de ociosidade não pode ser menor que 0 minuto.</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 As novas configurações valem até o Hourglen ser encerrado.</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>&amp;Pausar o projeto ativo quando ocioso</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>&amp;minutos</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>&amp;Notificar quando uma pausa por ociosidade começa e termina</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>O Hourglen não iniciou.</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>O Hourglen está em execução, mas não responde.</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>O Hourglen não passou o comando ao programa em %1: esse programa é executado como outro usuário.</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>os próximos inícios não conseguem alcançar este programa: %1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>a linha de comando é longa demais.</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Abrir o Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>Nenhum projeto ativo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>Parar cronometragem</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
</context>
</TS>
