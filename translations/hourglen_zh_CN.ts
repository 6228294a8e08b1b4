<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>无法删除 %1。</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen 不再在登录时启动。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen 将在登录时启动到通知区域：%1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1，值 %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>只能载入前 %L1 个项目；%2 中另有 %Ln 个项目文件被略过。</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>无法创建项目 %1：%2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>项目 %1 已存在。</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>无法创建项目 %1：列表中已有 %L2 个项目，达到上限。</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>未能创建项目 %1：%2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>未能删除项目 %1：%2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>只能载入前 %L1 个项目；%2 中另有 1 个项目文件被略过。</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>未能将项目 %1 移到回收站：%2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>要重命名的项目已不在列表中。</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>无法将项目 %1 重命名为 %2：项目必须有名称。</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>无法将项目 %1 重命名为 %2：%3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>未能将项目 %1 重命名为 %2：%3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>显示此帮助。</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>用法：hourglen [--hidden]
      hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>示例：</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>“hourglen COMMAND --help”会详细说明每个命令。</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>退出状态：%1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A command&apos;s help: %1 is its line in the list of commands, %2 what it does.</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: hourglen %1 %2</source>
        <extracomment>%1 is the command, %2 what it takes (&quot;[--json] TITLE&quot;); both stay as they are.</extracomment>
        <translation>用法：hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>活动项目、到目前为止的时间、是否暂停</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>对该项目执行“设为活动”</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>停止计时</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>手动暂停活动项目</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>结束暂停</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>指定项目或全部项目的总计</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>按日、周或月统计的记录时间</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>显示版本和项目文件夹。</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>在通知区域启动，不打开窗口。</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>在登录时启动程序，或不再启动。</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>没有语言“%1”；可用的有：%2。</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart 只接受 on 或 off，不接受“%1”。</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json 需与命令一起使用。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>未知命令“%1”。</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>以 JSON 给出回答。</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>项目需要名称。%1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json 和 --csv 不能同时使用。</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles 和 --json 不能同时使用。</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 不是日期；请写成 YYYY-MM-DD。</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add 需要 --at 和 --minutes。%1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at“%1”不是时刻；请写成“YYYY-MM-DD HH:MM”。</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 不是整数分钟数。</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>说明哪个项目处于活动状态、其时段（不含暂停）已持续多久以及是否暂停。若程序未运行，则如实说明，且不启动程序。</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>与窗口中的“设为活动”一样使项目活动：另一个项目正在进行的时段会先停止并记录。若程序未运行则启动它。</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>操作后的状态，以与 status 相同的 JSON 给出。</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>与“停止计时”一样停止活动项目并记录其时段。若程序未运行则启动它。</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>与在通知区域图标上按鼠标中键一样暂停活动项目；暂停的时间不计入。若程序未运行则启动它。</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>结束活动项目的暂停，无论是手动暂停还是空闲暂停。若程序未运行则启动它。</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>与列表一样列出标题及其总计和日期</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>按文件夹顺序列出项目及其耗时、每个项目首次和最后一次活动的日期，以及哪个项目处于活动或暂停状态。</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>只列出标题，每行一个。</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>与窗口中所选项目的总计一样，对指定项目或全部项目记录的分钟数求和。指定两次的项目只计一次。</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>只包括该日开始之后开始的记录，YYYY-MM-DD。</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>输出指定项目或全部项目的报告表格：每日、每周或每月一行，每个项目一列，另加总计。每个时段计入其开始的那一天；正在计时的时段不计入。</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>第一天，YYYY-MM-DD（默认：第一个有记录的日子）。</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>最后一天，YYYY-MM-DD（默认：最后一个有记录的日子）。</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>分组（默认：month）。</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>输出格式（默认：text）。</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>与 --format json 相同。</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>以该标题执行“新建项目”</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>与“新建项目”一样创建项目，并以同样的理由拒绝：文件名无法容纳的标题，或已存在的标题。</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>向项目添加遗漏的时段</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>与记录对话框中的“添加”一样，为未计时的时段添加一条记录：整个文件会重写，记录按时间放在相应位置。与任意项目的其他记录或正在计时的时段重叠的时段仍会添加，并提示重叠。</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>时段的开始时间。</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>持续时长，以整分钟计。</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>按文件原样列出项目的记录</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>按文件顺序输出项目的记录，每行一条，并附上每行的行号；不是记录的行会显示其行号和内容。</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>只包括该日开始之后开始的记录，YYYY-MM-DD；损坏的行仍会显示。</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>以 CSV 输出记录。</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>显示此帮助；放在命令之后则显示该命令的帮助。</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>以 JSON 给出命令的回答。</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>无论系统和设置如何，都以此语言（如 de 或 pt_BR 之类的代码）显示程序及其回答。</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen 记录花在项目上的时间。不带命令时，它启动程序，或将正在运行的程序窗口置于前台。命令作用于正在运行的程序，必要时先启动它；程序未运行时，list、total、new 和 add 直接读写项目文件，status 会说明程序未运行，而 report 和 records 始终读取文件。</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 完成；1 被拒绝（没有该项目、没有活动项目、有文件无法读取或写入，或在全部项目的统计中有文件被略过）；2 用法错误。</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>如果程序所在文件夹中已有项目文件夹或可以写入，项目文件夹就在程序旁边，否则在用户的数据文件夹中；hourglen --version 会显示其位置。</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>将项目 OLD “重命名…”为 NEW</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>与“重命名…”相同，重命名一个项目：其文件在同一文件夹中一步改为新标题的名称，并像“新建项目”一样用文字说明拒绝的原因（标题已存在、文件名不能包含的字符、名称过长）。正在计时的时段继续进行，并记录到重命名后的文件中。</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>没有活动项目</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>没有名为“%1”的项目。</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>项目 %1 正在活动，目前 %2，已暂停</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>项目 %1 正在活动，目前 %2</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>无法使项目 %1 活动。</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>现在无法停止项目 %1。</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>项目 %1 已停止</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>现在无法暂停项目 %1。</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>项目 %1 已暂停</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>现在无法继续项目 %1。</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>耗时</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最后活动</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>没有活动项目；Hourglen 未运行。</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>active</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>计时</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>已创建项目 %1</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>无法读取项目 %1 的记录：%2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>无法添加记录：%1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>已添加到项目 %1 的第 %2 行：%3，%4 分钟</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>不是记录：%1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>已将项目 %1 重命名为 %2</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A time figure: %1 is its hours (&quot;2 hrs&quot;), %2 its minutes (&quot;5 mins&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>it is not an ordinary file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>它是符号链接，不会跟随链接</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>无法写入 %1：%2（已写入的部分无法撤回）</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>无法保存 %1：它在此期间已被修改</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>无法查看 %1：%2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>这是设备，不是文件</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>这是链接，不会跟随链接</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>更多信息请运行“hourglen --help”。</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>项目文件夹：%1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>无法启动 Hourglen。</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen 原本未运行，现已启动。</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>该记录与项目 %1 自 %2 起正在计时的时段重叠。</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>该记录与项目 %4 第 %3 行中自 %1 起、时长 %2 分钟的记录重叠。</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 等 %Ln 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>当前活动项目的用时：</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>上一个活动项目的用时：</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>没有活动项目</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>项目 %1 正在活动</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>%1 中有 1 行不是记录</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%1 中有 %Ln 行不是记录</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>%1 中有些行不是记录</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two notes beside the total.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The total (%1) and the notes about what it could not count (%2).</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Enter the name of the project:</source>
        <translation>请输入项目名称：</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>所选项目正在活动。删除前请先停止该项目。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>确定要删除项目 %1 吗？该项目的所有时间信息都将丢失。</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>时段开始于 %1，%2。</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>无法记录项目 %1 的时间：%2

%3

要重试吗？如果放弃，本时段的时间将不被记录。</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>无法记录项目 %1 的时间：%2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>项目 %1 的时间最终已记录。%2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>项目 %1 已暂停</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>已手动暂停</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>已暂停：自 %1 起没有输入</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>项目 %1 已暂停：自 %2 起没有输入。空闲时间不计入。</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>%1 至 %2 没有输入：不到一分钟未计入本时段。</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>%1 至 %2 没有输入：1 分钟未计入本时段。</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>%1 至 %2 没有输入：%Ln 分钟未计入本时段。</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>将项目 %1 移到回收站吗？其文件及所有时间信息可以从桌面的回收站恢复。</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>项目 %1 已删除：桌面没有在回收站中保留其文件的副本。</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>请输入项目的新名称：</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>它还与另外 1 条记录重叠。</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>它还与另外 %Ln 条记录重叠。</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>每个合计都会把重叠的时间计算两次。</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>正在读取文件…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>%1 中记录的时间太大，无法相加。</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>项目 %1 的总时间无法再增加；该时段未被记录。</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>项目 %1 的时段开始于无法记录的日期。</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>项目文件 %1 已存在。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>无法打开项目 %1。项目格式无效。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>无法打开项目 %1。项目格式无效。%2。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>无法打开项目 %1。项目格式无效。总时间超出了可计数的范围。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>无法打开项目 %1。项目格式无效。其中没有任何记录。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>无法打开项目 %1。项目格式无效。无法读取第 %2 行；其中没有任何记录。</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>无法打开项目 %1。项目格式无效。无法读取第 %2 行及另外 %Ln 行；其中没有任何记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>无法读取项目文件 %2 的第 %1 行，已将其略过；项目的其他记录照常计入。</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>无法读取项目文件 %2 的第 %1 行及另外 %Ln 行，已将其略过；项目的其他记录照常计入。</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>无法打开项目 %1。项目格式无效。无法读取第 %2 行及另外 1 行；其中没有任何记录。</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>无法读取项目文件 %2 的第 %1 行及另外 1 行，已将其略过；项目的其他记录照常计入。</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>文件名不能包含字符“%1”。</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>文件名不能包含控制字符。</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows 将名称 %1 保留给设备。</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>记录的时长必须介于 %L1 到 %L2 分钟之间。</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>记录的开始必须在 %1 年到 %2 年之间，即项目文件能容纳的年份。</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>没有这条记录。</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>没有这一损坏的行。</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>该文本仍不是记录。记录的形式为 #yyyy-mm-dd hh:mm:ss#,minutes，例如 #2008-08-13 10:15:00#,25。</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>没有可撤销的操作。</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>项目的总计将超出其能容纳的 %L1 到 %L2 分钟的范围。</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>按文件顺序逐条累计记录时，项目的总计将超出其能容纳的 %L1 到 %L2 分钟的范围，下次启动时将无法统计该项目。</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 未做任何更改。</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>文件 %1 在此期间已被修改；列表现在显示其内容。未做其他更改。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>无法保存更改：%1 无法重新读取文件。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>无法保存更改：%1 文件保持原样。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>无法保存更改：%1 但文件中已包含该更改。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>无法保存更改：%1 列表现在显示文件的内容。</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>开始(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>分钟(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>结束(&amp;E)：</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>%1 中第 %2 行无法读取，未计入；其他记录照常计入。</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>%1 中第 %2 行及另外 %Ln 行无法读取，未计入；其他记录照常计入。</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>%1 中第 %2 行及另外 1 行无法读取，未计入；其他记录照常计入。</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>每个时段计入其开始的那一天；跨过午夜的时段不会拆分。</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>正在计时的时段尚未写入文件，不计入。</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 不是日期；请写成 YYYY-MM-DD。</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 不是 day、week 或 month。</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 不是 text、csv 或 json。</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 晚于 --to %2。</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>没有名为“%1”的项目。</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>未计入：%1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>从 %1 到 %2 按 %3 分组，表格有 %L4 行、每行 %L5 个数值，超过报告可输出的 %L6 个数值。请选择更短的范围（--from、--to）或更长的时段（--by week 或 month）。</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>从 %1 到 %2 按 %3 分组，表格有 %L4 行、每行 %L5 个数值，超过报告可输出的 %L6 个数值。请选择更短的范围（--from、--to）或更长的时段（--by week 或 month）。</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>它属于其他用户</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>它的权限是 %1，只有 0700 才能阻止其他用户进入</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>无法创建 Hourglen 存放锁和套接字的文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen 不使用文件夹 %1 存放锁和套接字：%2。请删除它，或在设置了 XDG_RUNTIME_DIR 的会话中启动 Hourglen。</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen 找不到属于您的文件夹来存放锁（错误 %1）。</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>无效的跨设备链接</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>目录非空</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘限额</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>文本文件忙</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>桌面没有可用于它的回收站。</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>桌面的回收站未接受该文件。</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>回收站未接受该文件。</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>设置文件 %1 不是普通文件，因此未读取；使用默认设置。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>无法将设置保存到 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>无法将设置保存到 %1：无法写入。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>无法将设置保存到 %1：其内容不是预期的格式。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>无法将设置保存到 %1。</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>关于 Hourglen</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen 是一个用来记录花在各种项目或任务上的时间的应用程序。如果您所做的任务就在运行 Hourglen 的同一台电脑上完成会更方便，但它也可以为不在电脑上进行的任务计时。</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen 由 Hourglen 开发者编写，2026 年。
如需支持，请访问我的网站。</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen 正在退出。</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>无法读取项目 %1 的记录：%2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>无法打开项目文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>hourglen::CentredBoxes</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>重试(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>放弃(&amp;G)</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>所选项目的总用时：</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>空闲时间：</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>设为活动(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>停止计时(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>新建项目(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>删除项目(&amp;D)</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>计入(&amp;U)</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>空闲时间仍计入正在进行的时段。</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>从记录开始(&amp;O)</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>从指定日期起(&amp;I)：</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>关于(&amp;B)</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>设置(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>耗时</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最后活动</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>搜索项目</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>显示 %L1 个，共 %L2 个</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>按文件夹顺序</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>按 %1 升序排列</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>按 %1 降序排列</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>显示 %L1 个项目，共 %Ln 个</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>记录(&amp;R)…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>重命名(&amp;N)…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>报告(&amp;P)…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>打开项目文件夹(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>暂停(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>停止计时(&amp;S)</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>继续(&amp;U)</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>显示 %L1 个项目，共 1 个</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>活动</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>已暂停</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>1 条记录</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%Ln 条记录</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>1 行损坏</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>%Ln 行损坏</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>%1 的记录</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many records the file holds (%1) and their total time (%2).</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The records and their time (%1), and how many damaged lines there are (%2).</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>The records could not be read again: %1</source>
        <translation>无法重新读取记录：%1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>添加记录</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>第 %1 行已损坏。请将其改为 #yyyy-mm-dd hh:mm:ss#,minutes 的形式：</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>更改记录</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1，共 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>要删除%1吗？</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>添加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>更改(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

保持该记录不变吗？</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>保留(&amp;K)</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>更改(&amp;H)</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>损坏的第 %1 行：%2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>其他 %Ln 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>小时</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>其他 1 个项目</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportTableModel</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A day of the report: %1 is the weekday&apos;s short name, %2 the date.</extracomment>
        <translation>%2（%1）</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <extracomment>A whole month of the report: %1 is the month&apos;s name as it stands alone, %2 the year.</extracomment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The row of the report&apos;s totals.
----------
The column of the report&apos;s totals.</extracomment>
        <translation>总计</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>报告 - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>本周</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>选定日期</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>到</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>分组方式</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>范围(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>分组方式(&amp;G)：</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>导出 PNG</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>时段太多，无法绘制。请选择更长的分组或更短的范围。</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>date format</comment>
        <extracomment>The date under a bar of the chart, as a QDate format: a day of this year.</extracomment>
        <translation>M月d日</translation>
    </message>
    <message>
        <source>d MMM yy</source>
        <comment>date format</comment>
        <translation>yy年M月d日</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <comment>date format</comment>
        <extracomment>The month under a bar of the chart, as a QDate format.</extracomment>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split. Read from the project files at %1.</source>
        <extracomment>%1 is the time of day the files were read.</extracomment>
        <translation>每个时段计入其开始的那一天；跨过午夜的时段不会拆分。于 %1 从项目文件读取。</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 正在计时：其进行中的时段尚未写入文件，不计入。</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>未计入：%1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>报告不会保存在项目文件夹中，否则会被当作项目。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>无法将图表转换为图片。</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>报告未保存到 %1。

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Hourglen 报告</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>以小数显示小时(&amp;D)</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>导出 CSV(&amp;C)…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>导出 PNG(&amp;P)…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>刷新(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Hourglen 报告，%1 至 %2，按日统计小时</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Hourglen 报告，%1 至 %2，按周统计小时</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Hourglen 报告，%1 至 %2，按月统计小时</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Hourglen 设置</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>键盘和鼠标在此时长内没有任何操作时视为空闲：</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>此桌面无法检测空闲，因此活动项目永远不会自动暂停。</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>系统</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>语言(&amp;L)：</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>所选语言将在 Hourglen 下次启动时显示。</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>空闲时间不能少于 0 分钟。</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 新设置在 Hourglen 退出前有效。</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>空闲时暂停活动项目(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>分钟(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>空闲暂停开始和结束时通知(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen 未启动。</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen 正在运行，但没有响应。</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen 未将命令交给 %1 处的程序：该程序以其他用户身份运行。</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>之后的启动无法连接到此程序：%1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>命令行过长。</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>打开 Hourglen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>没有活动项目</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>停止计时</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
</context>
</TS>
