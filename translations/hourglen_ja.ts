<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Autostart</name>
    <message>
        <source>%1 could not be removed.</source>
        <translation>%1 を削除できませんでした。</translation>
    </message>
    <message>
        <source>Hourglen no longer starts at login.</source>
        <translation>Hourglen はログイン時に起動しなくなりました。</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Hourglen starts at login, in the tray: %1</source>
        <translation>Hourglen はログイン時に通知領域で起動します：%1</translation>
    </message>
    <message>
        <source>%1, value %2</source>
        <extracomment>Where the entry lies: %1 is the registry key, %2 the name of its value.</extracomment>
        <translation>%1、値 %2</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>%1 を開けませんでした：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Could not remove %1: %2</source>
        <translation>%1 を削除できませんでした：%2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message numerus="yes">
        <source>Only the first %1 projects could be loaded; %n more project files in %2 were left out.</source>
        <translation>
            <numerusform>最初の %L1 件のプロジェクトしか読み込めませんでした。%2 にある残り %Ln 件のプロジェクトファイルは除外されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Project %1 cannot be created: %2</source>
        <translation>プロジェクト %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>Project %1 already exists.</source>
        <translation>プロジェクト %1 はすでにあります。</translation>
    </message>
    <message>
        <source>Project %1 cannot be created: the list already holds %2 projects, the most it can hold.</source>
        <translation>プロジェクト %1 を作成できません：一覧にはすでに上限の %L2 件のプロジェクトがあります。</translation>
    </message>
    <message>
        <source>Project %1 could not be created: %2</source>
        <translation>プロジェクト %1 を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>Project %1 could not be deleted: %2</source>
        <translation>プロジェクト %1 を削除できませんでした：%2</translation>
    </message>
    <message>
        <source>Only the first %1 projects could be loaded; 1 more project file in %2 was left out.</source>
        <translation>最初の %L1 件のプロジェクトしか読み込めませんでした。%2 にある残り 1 件のプロジェクトファイルは除外されました。</translation>
    </message>
    <message>
        <source>Project %1 could not be moved to the trash: %2</source>
        <translation>プロジェクト %1 をごみ箱に移動できませんでした：%2</translation>
    </message>
    <message>
        <source>The project to rename is no longer in the list.</source>
        <translation>名前を変更するプロジェクトはもう一覧にありません。</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: a project needs a name.</source>
        <translation>プロジェクト %1 の名前を %2 に変更できません：プロジェクトには名前が必要です。</translation>
    </message>
    <message>
        <source>Project %1 cannot be renamed to %2: %3</source>
        <translation>プロジェクト %1 の名前を %2 に変更できません：%3</translation>
    </message>
    <message>
        <source>Project %1 could not be renamed to %2: %3</source>
        <translation>プロジェクト %1 の名前を %2 に変更できませんでした：%3</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Usage: hourglen [--hidden]
       hourglen COMMAND [OPTIONS] [TITLE...]</source>
        <extracomment>The usage of the program; the placeholders in capitals stay as they are, as in every command&apos;s usage.</extracomment>
        <translation>使い方: hourglen [--hidden]
        hourglen COMMAND [OPTIONS] [TITLE...]</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>例：</translation>
    </message>
    <message>
        <source>&quot;hourglen COMMAND --help&quot; tells more of each command.</source>
        <translation>各コマンドの詳細は「hourglen COMMAND --help」で表示されます。</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <extracomment>%1 tells what each exit status means.</extracomment>
        <translation>終了ステータス：%1</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s usage, which stays as it is.</extracomment>
        <translation>使い方: %1</translation>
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
        <translation>使い方: hourglen %1 %2</translation>
    </message>
    <message>
        <source>the active project, its time so far, paused or not</source>
        <translation>アクティブなプロジェクト、これまでの時間、一時停止中かどうか</translation>
    </message>
    <message>
        <source>Set Active on that project</source>
        <translation>そのプロジェクトで「アクティブにする」</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>計測を停止</translation>
    </message>
    <message>
        <source>pause the active project by hand</source>
        <translation>アクティブなプロジェクトを手動で一時停止する</translation>
    </message>
    <message>
        <source>end the pause</source>
        <translation>一時停止を終える</translation>
    </message>
    <message>
        <source>the total of the named projects, or of all</source>
        <translation>指定したプロジェクト、またはすべての合計</translation>
    </message>
    <message>
        <source>recorded time by day, week or month</source>
        <translation>日・週・月ごとの記録時間</translation>
    </message>
    <message>
        <source>Shows the version and the projects folder.</source>
        <translation>バージョンとプロジェクトフォルダーを表示します。</translation>
    </message>
    <message>
        <source>Starts in the tray, without the window.</source>
        <translation>ウィンドウを開かずに通知領域で起動します。</translation>
    </message>
    <message>
        <source>Starts the program at login, or no more.</source>
        <translation>ログイン時にプログラムを起動するか、起動をやめます。</translation>
    </message>
    <message>
        <source>There is no language &quot;%1&quot;; there are: %2.</source>
        <extracomment>%1 is what was asked for, %2 the languages the program has.</extracomment>
        <translation>言語「%1」はありません。使える言語：%2。</translation>
    </message>
    <message>
        <source>--autostart takes on or off, not &quot;%1&quot;.</source>
        <translation>--autostart には on か off を指定します（「%1」は不可）。</translation>
    </message>
    <message>
        <source>--json goes with a command.</source>
        <translation>--json はコマンドと一緒に指定します。</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>不明なコマンド「%1」。</translation>
    </message>
    <message>
        <source>The answer as JSON.</source>
        <translation>応答を JSON で返します。</translation>
    </message>
    <message>
        <source>A project needs a name. %1</source>
        <translation>プロジェクトには名前が必要です。%1</translation>
    </message>
    <message>
        <source>--json and --csv do not go together.</source>
        <translation>--json と --csv は同時に指定できません。</translation>
    </message>
    <message>
        <source>--titles and --json do not go together.</source>
        <translation>--titles と --json は同時に指定できません。</translation>
    </message>
    <message>
        <source>--since %1 is no date; write it as YYYY-MM-DD.</source>
        <translation>--since %1 は日付ではありません。YYYY-MM-DD の形で書いてください。</translation>
    </message>
    <message>
        <source>add needs --at and --minutes. %1</source>
        <translation>add には --at と --minutes が必要です。%1</translation>
    </message>
    <message>
        <source>--at &quot;%1&quot; is no moment; write it as &quot;YYYY-MM-DD HH:MM&quot;.</source>
        <translation>--at「%1」は日時ではありません。「YYYY-MM-DD HH:MM」の形で書いてください。</translation>
    </message>
    <message>
        <source>--minutes %1 is no whole number of minutes.</source>
        <translation>--minutes %1 は分の整数ではありません。</translation>
    </message>
    <message>
        <source>Tells which project is active, how long its period has run, its pauses left out, and whether it is paused. When no program runs it says so, and starts none.</source>
        <translation>どのプロジェクトがアクティブか、一時停止を除いて期間がどれだけ続いているか、一時停止中かどうかを表示します。プログラムが動いていなければそう伝え、起動はしません。</translation>
    </message>
    <message>
        <source>Makes the project active, as Set Active does in the window: a period of another project that runs is stopped and recorded first. Starts the program when none runs.</source>
        <translation>ウィンドウの「アクティブにする」と同じく、プロジェクトをアクティブにします。ほかのプロジェクトの期間が進行中なら、先に停止して記録します。プログラムが動いていなければ起動します。</translation>
    </message>
    <message>
        <source>The state afterwards as JSON, as status gives it.</source>
        <translation>実行後の状態を、status と同じ JSON で返します。</translation>
    </message>
    <message>
        <source>Stops the active project and records its period, as Stop Timing does. Starts the program when none runs.</source>
        <translation>「計測を停止」と同じく、アクティブなプロジェクトを停止してその期間を記録します。プログラムが動いていなければ起動します。</translation>
    </message>
    <message>
        <source>Pauses the active project, as the tray icon&apos;s middle button does; the time paused is not counted. Starts the program when none runs.</source>
        <translation>通知領域のアイコンの中ボタンと同じく、アクティブなプロジェクトを一時停止します。一時停止中の時間は数えません。プログラムが動いていなければ起動します。</translation>
    </message>
    <message>
        <source>Ends a pause of the active project, by hand or by the idle rule. Starts the program when none runs.</source>
        <translation>手動またはアイドルによるアクティブなプロジェクトの一時停止を終えます。プログラムが動いていなければ起動します。</translation>
    </message>
    <message>
        <source>titles with their totals and dates, as in the list</source>
        <translation>一覧と同じく、タイトルと合計時間と日付</translation>
    </message>
    <message>
        <source>Lists the projects with their time spent, the date each was first and last active, and which one is active or paused, in the folder&apos;s order.</source>
        <translation>フォルダーの順に、プロジェクトの作業時間、それぞれが最初と最後にアクティブだった日付、どれがアクティブまたは一時停止中かを一覧表示します。</translation>
    </message>
    <message>
        <source>Only the titles, one a line.</source>
        <translation>タイトルだけを 1 行に 1 つずつ。</translation>
    </message>
    <message>
        <source>Sums the recorded minutes of the named projects, or of every project, as the window&apos;s total over the selection does. A project named twice counts once.</source>
        <translation>ウィンドウの選択範囲の合計と同じく、指定したプロジェクト、またはすべてのプロジェクトの記録された分を合計します。2 回指定したプロジェクトは 1 回だけ数えます。</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD.</source>
        <translation>その日の始まりより後に始まった記録だけ（YYYY-MM-DD）。</translation>
    </message>
    <message>
        <source>Prints the report&apos;s table of the named projects, or of all of them: one row per day, week or month, one column per project and a total. Each period counts in the day it began; a period being timed now is not counted.</source>
        <translation>指定したプロジェクト、またはすべてのレポートの表を出力します。日・週・月ごとに 1 行、プロジェクトごとに 1 列と合計です。各期間は始まった日に数えます。いま計測中の期間は数えません。</translation>
    </message>
    <message>
        <source>First day, YYYY-MM-DD (default: the first day with a record).</source>
        <translation>最初の日、YYYY-MM-DD（既定：記録がある最初の日）。</translation>
    </message>
    <message>
        <source>Last day, YYYY-MM-DD (default: the last day with a record).</source>
        <translation>最後の日、YYYY-MM-DD（既定：記録がある最後の日）。</translation>
    </message>
    <message>
        <source>Grouping (default: month).</source>
        <translation>グループ化（既定：month）。</translation>
    </message>
    <message>
        <source>Output (default: text).</source>
        <translation>出力（既定：text）。</translation>
    </message>
    <message>
        <source>The same as --format json.</source>
        <translation>--format json と同じです。</translation>
    </message>
    <message>
        <source>New Project with that title</source>
        <translation>そのタイトルで「新しいプロジェクト」</translation>
    </message>
    <message>
        <source>Makes a project, as New Project does, with the same refusals: a title that a file name cannot hold, or one that exists.</source>
        <translation>「新しいプロジェクト」と同じくプロジェクトを作成します。ファイル名に使えないタイトルや既存のタイトルは、同じように断られます。</translation>
    </message>
    <message>
        <source>add a forgotten period to a project</source>
        <translation>忘れていた期間をプロジェクトに追加する</translation>
    </message>
    <message>
        <source>Adds a record of a period that was not timed, as Add does in the records dialog: the file is rewritten whole, the record in its place by time. A period that shares time with another record of any project, or with the period being timed, is added and the overlap told.</source>
        <translation>記録ダイアログの「追加」と同じく、計測しなかった期間の記録を追加します。ファイルは丸ごと書き直され、記録は時刻順の位置に入ります。いずれかのプロジェクトの別の記録や計測中の期間と重なる期間も追加され、重なりが知らされます。</translation>
    </message>
    <message>
        <source>When the period began.</source>
        <translation>期間が始まった日時。</translation>
    </message>
    <message>
        <source>How long it lasted, in whole minutes.</source>
        <translation>続いた時間（分の整数）。</translation>
    </message>
    <message>
        <source>a project&apos;s records as its file holds them</source>
        <translation>ファイルに入っているとおりのプロジェクトの記録</translation>
    </message>
    <message>
        <source>Prints the project&apos;s records in the order of its file, one a line, with the number of each line; a line that holds no record is shown with its number and text.</source>
        <translation>プロジェクトの記録をファイルの順に、1 行に 1 つずつ、各行の番号とともに出力します。記録でない行は、番号とその内容を表示します。</translation>
    </message>
    <message>
        <source>Only records that began after the start of this day, YYYY-MM-DD; damaged lines still show.</source>
        <translation>その日の始まりより後に始まった記録だけ（YYYY-MM-DD）。破損した行は常に表示されます。</translation>
    </message>
    <message>
        <source>The records as CSV.</source>
        <translation>記録を CSV で出力します。</translation>
    </message>
    <message>
        <source>Shows this help; after a command, the command&apos;s own.</source>
        <translation>このヘルプを表示します。コマンドの後ではそのコマンドのヘルプです。</translation>
    </message>
    <message>
        <source>The command&apos;s answer as JSON.</source>
        <translation>コマンドの応答を JSON で返します。</translation>
    </message>
    <message>
        <source>Shows the program and its answers in this language, a code such as de or pt_BR, whatever the system and the settings say.</source>
        <translation>システムや設定に関係なく、この言語（de や pt_BR などのコード）でプログラムとその応答を表示します。</translation>
    </message>
    <message>
        <source>Hourglen tracks the time spent on projects. Without a command it starts the program, or brings the running program&apos;s window to the front. A command acts on the running program, and starts it first where it must; list, total, new and add read or write the project files when no program runs, status then says that none runs, and report and records always read the files.</source>
        <translation>Hourglen はプロジェクトに費やした時間を計測します。コマンドなしではプログラムを起動するか、動いているプログラムのウィンドウを前面に出します。コマンドは動いているプログラムに対して働き、必要ならまず起動します。プログラムが動いていないとき、list、total、new、add はプロジェクトファイルを読み書きし、status は動いていないことを伝えます。report と records は常にファイルを読みます。</translation>
    </message>
    <message>
        <source>0 done; 1 refused (no such project, no project active, a file that could not be read or written, or files left out of a figure over all projects); 2 bad usage.</source>
        <translation>0 完了、1 拒否（そのプロジェクトがない、アクティブなプロジェクトがない、ファイルを読み書きできない、全プロジェクトの数値からファイルが除外された）、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>The projects folder lies beside the program where the program&apos;s folder holds one or can be written, else in the user&apos;s data folder; hourglen --version names it.</source>
        <translation>プロジェクトフォルダーは、プログラムのフォルダーにすでにあるか書き込めるならプログラムの横に、そうでなければユーザーのデータフォルダーに置かれます。hourglen --version で場所がわかります。</translation>
    </message>
    <message>
        <source>Rename… the project OLD to NEW</source>
        <translation>プロジェクト OLD を NEW に「名前の変更…」</translation>
    </message>
    <message>
        <source>Renames a project, as Rename… does: its file takes the new title&apos;s name in the same folder, in one step, with New Project&apos;s refusals in words (a title that exists, a character a file name cannot hold, a name too long). A period being timed goes on and is recorded in the renamed file.</source>
        <translation>「名前の変更…」と同じようにプロジェクトの名前を変更します。ファイルは同じフォルダーの中で 1 回の操作で新しい名前になり、「新しいプロジェクト」と同じ理由（すでにある名前、ファイル名に使えない文字、長すぎる名前）で断る場合はそれを言葉で伝えます。計測中の期間は続き、名前を変更したファイルに記録されます。</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>No project active</source>
        <translation>アクティブなプロジェクトはありません</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>「%1」という名前のプロジェクトはありません。</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far, paused</source>
        <extracomment>%1 is the project, %2 its time so far as the window&apos;s clock shows it.</extracomment>
        <translation>プロジェクト %1 がアクティブ、これまで %2、一時停止中</translation>
    </message>
    <message>
        <source>Project %1 currently active, %2 so far</source>
        <translation>プロジェクト %1 がアクティブ、これまで %2</translation>
    </message>
    <message>
        <source>Project %1 could not be made active.</source>
        <translation>プロジェクト %1 をアクティブにできませんでした。</translation>
    </message>
    <message>
        <source>Project %1 could not be stopped now.</source>
        <translation>いまはプロジェクト %1 を停止できませんでした。</translation>
    </message>
    <message>
        <source>Project %1 stopped</source>
        <translation>プロジェクト %1 を停止しました</translation>
    </message>
    <message>
        <source>Project %1 could not be paused now.</source>
        <translation>いまはプロジェクト %1 を一時停止できませんでした。</translation>
    </message>
    <message>
        <source>Project %1 paused</source>
        <translation>プロジェクト %1 を一時停止しました</translation>
    </message>
    <message>
        <source>Project %1 could not be resumed now.</source>
        <translation>いまはプロジェクト %1 を再開できませんでした。</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>作業時間</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最終アクティブ</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>No project active; Hourglen is not running.</source>
        <translation>アクティブなプロジェクトはありません。Hourglen は動いていません。</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The state of the project being timed, in the list&apos;s column of it.</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>active</source>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>Timing</source>
        <extracomment>The column that says which project is timed, active or paused.</extracomment>
        <translation>計測</translation>
    </message>
    <message>
        <source>Project %1 created</source>
        <translation>プロジェクト %1 を作成しました</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>プロジェクト %1 の記録を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>The record could not be added: %1</source>
        <translation>記録を追加できませんでした：%1</translation>
    </message>
    <message>
        <source>Added to project %1 on line %2: %3, %4 minutes</source>
        <extracomment>%1 is the project, %2 the line of its file, %3 the record&apos;s start, %4 its minutes.</extracomment>
        <translation>プロジェクト %1 の %2 行目に追加しました：%3、%4 分</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>not a record: %1</source>
        <extracomment>A line of the file that holds no record, and its text.</extracomment>
        <translation>記録ではありません：%1</translation>
    </message>
    <message>
        <source>Project %1 renamed to %2</source>
        <translation>プロジェクト %1 の名前を %2 に変更しました</translation>
    </message>
</context>
<context>
    <name>Figure</name>
    <message numerus="yes">
        <source>%n hrs</source>
        <extracomment>The hours of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mins</source>
        <extracomment>The minutes of a time figure, as in &quot;2 hrs 5 mins&quot;.</extracomment>
        <translation>
            <numerusform>%Ln分</numerusform>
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
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is a symbolic link, and links are not followed</source>
        <translation>シンボリックリンクです。リンクはたどりません</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2 (the part that was written could not be taken back out)</source>
        <translation>%1 を書き込めませんでした：%2（書き込んだ部分を取り消せませんでした）</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 を保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Could not save %1: it was changed meanwhile</source>
        <translation>%1 を保存できませんでした：その間に変更されました</translation>
    </message>
    <message>
        <source>Could not look at %1: %2</source>
        <translation>%1 を調べられませんでした：%2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <translation>%1 を削除できませんでした：%2</translation>
    </message>
    <message>
        <source>Could not create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>ファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>It is a link, and links are not followed</source>
        <translation>リンクです。リンクはたどりません</translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Try &quot;hourglen --help&quot; for more.</source>
        <translation>詳しくは「hourglen --help」を参照してください。</translation>
    </message>
    <message>
        <source>Projects folder: %1</source>
        <translation>プロジェクトフォルダー：%1</translation>
    </message>
    <message>
        <source>Hourglen could not be started.</source>
        <translation>Hourglen を起動できませんでした。</translation>
    </message>
    <message>
        <source>Hourglen was not running; it has been started.</source>
        <translation>Hourglen は動いていなかったので、起動しました。</translation>
    </message>
</context>
<context>
    <name>Overlaps</name>
    <message>
        <source>The record overlaps the period of project %1 being timed since %2.</source>
        <translation>この記録は、%2 から計測中のプロジェクト %1 の期間と重なっています。</translation>
    </message>
    <message>
        <source>The record overlaps the record of %1, %2 minutes, on line %3 of project %4.</source>
        <extracomment>%1 is when the other record began, %2 its minutes, %3 its line, %4 its project.</extracomment>
        <translation>この記録は、プロジェクト %4 の %3 行目にある %1 からの %2 分の記録と重なっています。</translation>
    </message>
</context>
<context>
    <name>Presenter</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>Projects named in a note beside the total: the first project&apos;s title, and how many more there are.</extracomment>
        <translation>
            <numerusform>%1 ほか %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Time spent on currently active project:</source>
        <translation>アクティブなプロジェクトの時間：</translation>
    </message>
    <message>
        <source>Time spent on last active project:</source>
        <translation>最後にアクティブだったプロジェクトの時間：</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>アクティブなプロジェクトはありません</translation>
    </message>
    <message>
        <source>Project %1 currently active</source>
        <translation>プロジェクト %1 がアクティブ</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <extracomment>%1 names one project, or one and how many more.</extracomment>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>1 line of %1 holds no record</source>
        <translation>%1 の 1 行に記録がありません</translation>
    </message>
    <message numerus="yes">
        <source>%n lines of %1 hold no record</source>
        <translation>
            <numerusform>%1 の %Ln 行に記録がありません</numerusform>
        </translation>
    </message>
    <message>
        <source>lines of %1 hold no record</source>
        <extracomment>%1 names one project and how many more.</extracomment>
        <translation>%1 の行に記録がありません</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between two notes beside the total.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The total (%1) and the notes about what it could not count (%2).</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Enter the name of the project:</source>
        <translation>プロジェクトの名前を入力してください：</translation>
    </message>
    <message>
        <source>The currently selected project is active. Stop the project before deleting it.</source>
        <translation>選択したプロジェクトはアクティブです。削除する前にプロジェクトを停止してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the project %1? All time information for this project will be lost.</source>
        <translation>プロジェクト %1 を本当に削除しますか？このプロジェクトの時間の情報はすべて失われます。</translation>
    </message>
    <message>
        <source>Period started %1, %2.</source>
        <extracomment>%1 is the date and time the period began, %2 its length (&quot;2 hrs 5 mins&quot;).</extracomment>
        <translation>期間の開始 %1、%2。</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2

%3

Try again? If you give up, this period&apos;s time is not recorded.</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>プロジェクト %1 の時間を記録できませんでした：%2

%3

もう一度試しますか？あきらめると、この期間の時間は記録されません。</translation>
    </message>
    <message>
        <source>The time of project %1 could not be recorded: %2 %3</source>
        <extracomment>%1 is the project, %2 why the record could not be written, %3 the period.</extracomment>
        <translation>プロジェクト %1 の時間を記録できませんでした：%2 %3</translation>
    </message>
    <message>
        <source>The time of project %1 was recorded after all. %2</source>
        <translation>プロジェクト %1 の時間は結局記録されました。%2</translation>
    </message>
    <message>
        <source>Project %1 currently paused</source>
        <translation>プロジェクト %1 は一時停止中</translation>
    </message>
    <message>
        <source>Paused by hand</source>
        <translation>手動で一時停止中</translation>
    </message>
    <message>
        <source>Paused: no input since %1</source>
        <extracomment>%1 is the time of day the last input came.</extracomment>
        <translation>一時停止中：%1 から入力がありません</translation>
    </message>
    <message>
        <source>Project %1 paused: no input since %2. The idle time is not counted.</source>
        <extracomment>A desktop notification: %1 is the project, %2 the time of day the last input came.</extracomment>
        <translation>プロジェクト %1 を一時停止しました：%2 から入力がありません。アイドル時間は数えません。</translation>
    </message>
    <message>
        <source>No input from %1 to %2: less than a minute was left out of this period.</source>
        <extracomment>%1 and %2 are the times of day the idle time began and ended.</extracomment>
        <translation>%1 から %2 まで入力がありませんでした：1 分未満をこの期間から除外しました。</translation>
    </message>
    <message>
        <source>No input from %1 to %2: 1 minute was left out of this period.</source>
        <translation>%1 から %2 まで入力がありませんでした：1 分をこの期間から除外しました。</translation>
    </message>
    <message numerus="yes">
        <source>No input from %1 to %2: %n minutes were left out of this period.</source>
        <translation>
            <numerusform>%1 から %2 まで入力がありませんでした：%Ln 分をこの期間から除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Move the project %1 to the trash? Its file, with all its time information, can be restored from the desktop&apos;s trash.</source>
        <translation>プロジェクト %1 をごみ箱に移動しますか？ファイルとその時間の情報はすべて、デスクトップのごみ箱から元に戻せます。</translation>
    </message>
    <message>
        <source>Project %1 was deleted: the desktop kept no copy of its file in the trash.</source>
        <translation>プロジェクト %1 を削除しました：デスクトップはごみ箱にファイルのコピーを残しませんでした。</translation>
    </message>
    <message>
        <source>Enter the new name of the project:</source>
        <translation>プロジェクトの新しい名前を入力してください：</translation>
    </message>
    <message>
        <source>It overlaps 1 more record.</source>
        <translation>ほかに 1 件の記録と重なっています。</translation>
    </message>
    <message numerus="yes">
        <source>It overlaps %n more records.</source>
        <translation>
            <numerusform>ほかに %Ln 件の記録と重なっています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Every total would count the shared time twice.</source>
        <translation>どの合計も重なった時間を二重に数えてしまいます。</translation>
    </message>
    <message>
        <source>Reading files…</source>
        <extracomment>Beside the total while the files it counts are being read.</extracomment>
        <translation>ファイルを読み込み中…</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>The time recorded in %1 is too large to add up.</source>
        <translation>%1 に記録された時間は大きすぎて合計できません。</translation>
    </message>
    <message>
        <source>The total time of project %1 cannot grow any further; the period was not recorded.</source>
        <translation>プロジェクト %1 の合計時間はこれ以上増やせません。期間は記録されませんでした。</translation>
    </message>
    <message>
        <source>The period of project %1 began on a date that cannot be recorded.</source>
        <translation>プロジェクト %1 の期間は記録できない日付に始まりました。</translation>
    </message>
    <message>
        <source>A project file %1 already exists.</source>
        <translation>プロジェクトファイル %1 はすでにあります。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid.</source>
        <translation>プロジェクト %1 を開けませんでした。プロジェクトの形式が正しくありません。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. %2.</source>
        <translation>プロジェクト %1 を開けませんでした。プロジェクトの形式が正しくありません。%2。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. The total time leaves the range that can be counted.</source>
        <translation>プロジェクト %1 を開けませんでした。プロジェクトの形式が正しくありません。合計時間が数えられる範囲を超えています。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. It holds no record.</source>
        <translation>プロジェクト %1 を開けませんでした。プロジェクトの形式が正しくありません。記録が 1 つもありません。</translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 could not be read; it holds no record.</source>
        <translation>プロジェクト %1 を開けませんでした。プロジェクトの形式が正しくありません。%2 行目を読み込めませんでした。記録が 1 つもありません。</translation>
    </message>
    <message numerus="yes">
        <source>Could not open project %1. Project format invalid. Line %2 and %n more lines could not be read; it holds no record.</source>
        <translation>
            <numerusform>プロジェクト %1 を開けませんでした。プロジェクトの形式が正しくありません。%2 行目とほか %Ln 行を読み込めませんでした。記録が 1 つもありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 of project file %2 could not be read and is left out; the other records of the project are counted.</source>
        <translation>プロジェクトファイル %2 の %1 行目を読み込めなかったため除外しました。プロジェクトのほかの記録は数えます。</translation>
    </message>
    <message numerus="yes">
        <source>Line %1 and %n more lines of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>
            <numerusform>プロジェクトファイル %2 の %1 行目とほか %Ln 行を読み込めなかったため除外しました。プロジェクトのほかの記録は数えます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not open project %1. Project format invalid. Line %2 and 1 more line could not be read; it holds no record.</source>
        <translation>プロジェクト %1 を開けませんでした。プロジェクトの形式が正しくありません。%2 行目とほか 1 行を読み込めませんでした。記録が 1 つもありません。</translation>
    </message>
    <message>
        <source>Line %1 and 1 more line of project file %2 could not be read and are left out; the other records of the project are counted.</source>
        <translation>プロジェクトファイル %2 の %1 行目とほか 1 行を読み込めなかったため除外しました。プロジェクトのほかの記録は数えます。</translation>
    </message>
</context>
<context>
    <name>ProjectName</name>
    <message>
        <source>a file name cannot hold the character &quot;%1&quot;.</source>
        <translation>ファイル名に文字「%1」は使えません。</translation>
    </message>
    <message>
        <source>a file name cannot hold control characters.</source>
        <translation>ファイル名に制御文字は使えません。</translation>
    </message>
    <message>
        <source>Windows keeps the name %1 for a device.</source>
        <translation>Windows は名前 %1 をデバイス用に予約しています。</translation>
    </message>
</context>
<context>
    <name>RecordEditor</name>
    <message>
        <source>A record&apos;s length must lie between %1 and %2 minutes.</source>
        <translation>記録の長さは %L1 分から %L2 分の間でなければなりません。</translation>
    </message>
    <message>
        <source>A record&apos;s start must lie in the years %1 to %2, the years that a project file can hold.</source>
        <translation>記録の開始は %1 年から %2 年、つまりプロジェクトファイルが扱える年の間でなければなりません。</translation>
    </message>
    <message>
        <source>There is no such record.</source>
        <translation>その記録はありません。</translation>
    </message>
    <message>
        <source>There is no such damaged line.</source>
        <translation>その破損した行はありません。</translation>
    </message>
    <message>
        <source>The text is still no record. A record reads #yyyy-mm-dd hh:mm:ss#,minutes, for instance #2008-08-13 10:15:00#,25.</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>テキストはまだ記録になっていません。記録は #yyyy-mm-dd hh:mm:ss#,minutes の形で、たとえば #2008-08-13 10:15:00#,25 です。</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>元に戻す操作はありません。</translation>
    </message>
    <message>
        <source>The project&apos;s total would leave the range of %1 to %2 minutes that it can hold.</source>
        <translation>プロジェクトの合計が、扱える %L1 分から %L2 分の範囲を超えてしまいます。</translation>
    </message>
    <message>
        <source>On the way through the records, in the order of the file, the project&apos;s total would leave the range of %1 to %2 minutes that it can hold, and the project could not be counted at its next start.</source>
        <translation>ファイルの順に記録をたどる途中で、プロジェクトの合計が扱える %L1 分から %L2 分の範囲を超えてしまい、次の起動時にプロジェクトを数えられなくなります。</translation>
    </message>
    <message>
        <source>%1 Nothing was changed.</source>
        <translation>%1 何も変更されていません。</translation>
    </message>
    <message>
        <source>The file %1 was changed meanwhile; the list now shows what it holds. Nothing else was changed.</source>
        <translation>ファイル %1 がその間に変更されました。一覧には現在の内容が表示されています。ほかには何も変更されていません。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file could not be read back.</source>
        <translation>変更を保存できませんでした：%1 ファイルを読み直せませんでした。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file is as it was.</source>
        <translation>変更を保存できませんでした：%1 ファイルは元のままです。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The file holds the change all the same.</source>
        <translation>変更を保存できませんでした：%1 それでもファイルには変更が入っています。</translation>
    </message>
    <message>
        <source>The change could not be saved: %1 The list now shows what the file holds.</source>
        <translation>変更を保存できませんでした：%1 一覧には現在のファイルの内容が表示されています。</translation>
    </message>
</context>
<context>
    <name>RecordEntry</name>
    <message>
        <source>Start</source>
        <extracomment>The name a screen reader gives the record&apos;s start.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Start:</source>
        <translation>開始(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>分(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>終了(&amp;E)：</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>In %1, line %2 could not be read and is not counted; the other records are.</source>
        <translation>%1 の %2 行目を読み込めなかったため数えていません。ほかの記録は数えています。</translation>
    </message>
    <message numerus="yes">
        <source>In %1, line %2 and %n more lines could not be read and are not counted; the other records are.</source>
        <translation>
            <numerusform>%1 の %2 行目とほか %Ln 行を読み込めなかったため数えていません。ほかの記録は数えています。</numerusform>
        </translation>
    </message>
    <message>
        <source>In %1, line %2 and 1 more line could not be read and are not counted; the other records are.</source>
        <translation>%1 の %2 行目とほか 1 行を読み込めなかったため数えていません。ほかの記録は数えています。</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Each period counts in the day it began; one that runs past midnight is not split.</source>
        <translation>各期間は始まった日に数えます。深夜 0 時をまたぐ期間も分割しません。</translation>
    </message>
    <message>
        <source>A period being timed now is not in the files yet and is not counted.</source>
        <translation>いま計測中の期間はまだファイルになく、数えていません。</translation>
    </message>
    <message>
        <source>--%1 %2 is no date; write it as YYYY-MM-DD.</source>
        <translation>--%1 %2 は日付ではありません。YYYY-MM-DD の形で書いてください。</translation>
    </message>
    <message>
        <source>--by %1 is not one of day, week, month.</source>
        <translation>--by %1 は day、week、month のどれでもありません。</translation>
    </message>
    <message>
        <source>--format %1 is not one of text, csv, json.</source>
        <translation>--format %1 は text、csv、json のどれでもありません。</translation>
    </message>
    <message>
        <source>--from %1 lies after --to %2.</source>
        <translation>--from %1 が --to %2 より後です。</translation>
    </message>
    <message>
        <source>There is no project named &quot;%1&quot;.</source>
        <translation>「%1」という名前のプロジェクトはありません。</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>数えていません：%1</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figure, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <extracomment>%1 and %2 are the first and last day, %3 the grouping (day, week or month, as typed), %4 the rows, %5 the figures of each row, %6 the most figures printed.</extracomment>
        <translation>%1 から %2 まで %3 ごとでは、表は %L5 個の数値の行が %L4 行になり、レポートが出力する上限 %L6 個を超えます。範囲を短くする（--from、--to）か、期間を長くして（--by week または month）ください。</translation>
    </message>
    <message>
        <source>From %1 to %2 by %3 the table has %4 rows of %5 figures, more than the %6 figures a report prints. Choose a shorter range (--from, --to) or longer periods (--by week or month).</source>
        <translation>%1 から %2 まで %3 ごとでは、表は %L5 個の数値の行が %L4 行になり、レポートが出力する上限 %L6 個を超えます。範囲を短くする（--from、--to）か、期間を長くして（--by week または month）ください。</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>フォルダーではありません</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ほかのユーザーのものです</translation>
    </message>
    <message>
        <source>its mode is %1, where only 0700 keeps other users out</source>
        <translation>権限が %1 ですが、ほかのユーザーを締め出せるのは 0700 だけです</translation>
    </message>
    <message>
        <source>The folder %1, where Hourglen keeps its lock and its socket, could not be made: %2.</source>
        <translation>Hourglen がロックとソケットを置くフォルダー %1 を作成できませんでした：%2。</translation>
    </message>
    <message>
        <source>Hourglen does not use the folder %1 for its lock and its socket: %2. Remove it, or start Hourglen in a session that sets XDG_RUNTIME_DIR.</source>
        <translation>Hourglen はフォルダー %1 をロックとソケットに使いません：%2。このフォルダーを削除するか、XDG_RUNTIME_DIR を設定するセッションで Hourglen を起動してください。</translation>
    </message>
    <message>
        <source>Hourglen found no folder of your own for its lock (error %1).</source>
        <translation>Hourglen はロック用のあなた専用のフォルダーを見つけられませんでした（エラー %1）。</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Operation not permitted</source>
        <translation>操作は許可されていません</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>デバイスまたはリソースがビジー状態です</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>デバイスをまたぐリンクは無効です</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ディレクトリではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>引数が無効です</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み込み専用のファイルシステムです</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>ディレクトリが空ではありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスククォータを超えました</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>テキストファイルが使用中です</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>the desktop has no trash for it.</source>
        <translation>デスクトップにはこのファイルのごみ箱がありません。</translation>
    </message>
    <message>
        <source>the desktop&apos;s trash did not take the file.</source>
        <translation>デスクトップのごみ箱がファイルを受け付けませんでした。</translation>
    </message>
    <message>
        <source>the recycle bin did not take the file.</source>
        <translation>ごみ箱がファイルを受け付けませんでした。</translation>
    </message>
</context>
<context>
    <name>UserSettingsStore</name>
    <message>
        <source>The settings file %1 is no ordinary file, so it was not read; the default settings hold.</source>
        <translation>設定ファイル %1 は通常のファイルではないため読み込みませんでした。既定の設定を使います。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it is no ordinary file.</source>
        <translation>設定を %1 に保存できませんでした：通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: it cannot be written.</source>
        <translation>設定を %1 に保存できませんでした：書き込めません。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1: its content is not in the expected form.</source>
        <translation>設定を %1 に保存できませんでした：内容が想定した形式ではありません。</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>設定を %1 に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>hourglen::AboutDialog</name>
    <message>
        <source>About Hourglen</source>
        <translation>Hourglen について</translation>
    </message>
    <message>
        <source>Hourglen is an application for measuring time spent on various projects or tasks. It helps if the task you are working on is performed on the same computer that Hourglen is running on but it could be used to time non computer-based tasks.</source>
        <translation>Hourglen は、さまざまなプロジェクトや作業に費やした時間を計測するアプリケーションです。作業を Hourglen が動いているのと同じコンピューターで行うと便利ですが、コンピューターを使わない作業の計測にも使えます。</translation>
    </message>
    <message>
        <source>Hourglen was written by the Hourglen developers, 2026.
For support visit my website.</source>
        <translation>Hourglen は Hourglen の開発者が作成しました（2026 年）。
サポートは私のウェブサイトをご覧ください。</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>ウェブサイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>hourglen::Application</name>
    <message>
        <source>Hourglen is ending.</source>
        <translation>Hourglen は終了します。</translation>
    </message>
    <message>
        <source>The records of project %1 could not be read: %2</source>
        <translation>プロジェクト %1 の記録を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>The projects folder %1 could not be opened.</source>
        <translation>プロジェクトフォルダー %1 を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>hourglen::CentredBoxes</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>もう一度試す(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Give Up</source>
        <translation>あきらめる(&amp;G)</translation>
    </message>
</context>
<context>
    <name>hourglen::MainWindow</name>
    <message>
        <source>Total time spent on selected projects:</source>
        <translation>選択したプロジェクトの合計時間：</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>The name a screen reader gives the totals&apos; date.</extracomment>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time Idle:</source>
        <translation>アイドル時間：</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader and the tip say of the active clock while the timing is paused.</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>再開(&amp;R)</translation>
    </message>
    <message>
        <source>Set &amp;Active</source>
        <translation>アクティブにする(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;top Timing</source>
        <translation>計測を停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>新しいプロジェクト(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>プロジェクトを削除(&amp;D)</translation>
    </message>
    <message>
        <source>Co&amp;unt them</source>
        <translation>数える(&amp;U)</translation>
    </message>
    <message>
        <source>The idle time is counted in the running period after all.</source>
        <translation>アイドル時間を結局は進行中の期間に数えます。</translation>
    </message>
    <message>
        <source>Since start of rec&amp;ords</source>
        <translation>記録の最初から(&amp;O)</translation>
    </message>
    <message>
        <source>Since the spec&amp;ified date:</source>
        <translation>指定した日付から(&amp;I)：</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <translation>情報(&amp;B)</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>設定(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectList</name>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Time Spent</source>
        <translation>作業時間</translation>
    </message>
    <message>
        <source>Date Started</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Last Active</source>
        <translation>最終アクティブ</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>検索(&amp;S)：</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>プロジェクトを検索</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%L2 件中 %L1 件を表示</translation>
    </message>
    <message>
        <source>In the folder&apos;s order</source>
        <extracomment>The list&apos;s order, as a screen reader tells it.</extracomment>
        <translation>フォルダーの順</translation>
    </message>
    <message>
        <source>Sorted by %1, ascending</source>
        <extracomment>%1 is the title of the column the list is sorted by.</extracomment>
        <translation>%1 で昇順に並べ替え</translation>
    </message>
    <message>
        <source>Sorted by %1, descending</source>
        <translation>%1 で降順に並べ替え</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The list&apos;s order (%1) and how many projects the search shows (%2).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n projects shown</source>
        <translation>
            <numerusform>%Ln 件中 %L1 件のプロジェクトを表示</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Records…</source>
        <translation>記録(&amp;R)…</translation>
    </message>
    <message>
        <source>Re&amp;name…</source>
        <translation>名前の変更(&amp;N)…</translation>
    </message>
    <message>
        <source>Re&amp;port…</source>
        <translation>レポート(&amp;P)…</translation>
    </message>
    <message>
        <source>Open Project &amp;Folder</source>
        <translation>プロジェクトフォルダーを開く(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>一時停止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Stop Timing</source>
        <translation>計測を停止(&amp;S)</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>プロジェクトを削除</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>再開(&amp;U)</translation>
    </message>
    <message>
        <source>%1 of 1 project shown</source>
        <translation>1 件中 %L1 件のプロジェクトを表示</translation>
    </message>
</context>
<context>
    <name>hourglen::ProjectListModel</name>
    <message>
        <source>active</source>
        <extracomment>What a screen reader says of the timed project&apos;s row.</extracomment>
        <translation>アクティブ</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>What a screen reader says of the timed project&apos;s row while its timing is paused.</extracomment>
        <translation>一時停止中</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsDialog</name>
    <message>
        <source>1 record</source>
        <translation>記録 1 件</translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>記録 %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 damaged line</source>
        <translation>破損した行 1 行</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines</source>
        <translation>
            <numerusform>破損した行 %Ln 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Records of %1</source>
        <extracomment>The window&apos;s title: %1 is the project&apos;s.</extracomment>
        <translation>%1 の記録</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>How many records the file holds (%1) and their total time (%2).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The records and their time (%1), and how many damaged lines there are (%2).</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The records could not be read again: %1</source>
        <translation>記録を読み直せませんでした：%1</translation>
    </message>
    <message>
        <source>Add Record</source>
        <translation>記録を追加</translation>
    </message>
    <message>
        <source>Line %1 is damaged. Correct it to read #yyyy-mm-dd hh:mm:ss#,minutes:</source>
        <extracomment>The record&apos;s form stays as it is: it is what the project file holds.</extracomment>
        <translation>%1 行目が破損しています。#yyyy-mm-dd hh:mm:ss#,minutes の形に直してください：</translation>
    </message>
    <message>
        <source>Change Record</source>
        <translation>記録を変更</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The records to delete (%1) and their time (%2).</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>What is deleted: records and their time (%1) and damaged lines (%2).</extracomment>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>%1 says what is deleted: records and their time, damaged lines, or both.</extracomment>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>追加(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Change…</source>
        <translation>変更(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>%1

Keep the record as it is?</source>
        <extracomment>%1 tells which records the new one shares time with.</extracomment>
        <translation>%1

記録をこのままにしますか？</translation>
    </message>
    <message>
        <source>&amp;Keep It</source>
        <translation>このままにする(&amp;K)</translation>
    </message>
    <message>
        <source>C&amp;hange It</source>
        <translation>変更する(&amp;H)</translation>
    </message>
</context>
<context>
    <name>hourglen::RecordsModel</name>
    <message>
        <source>Damaged line %1: %2</source>
        <extracomment>A line of the file that holds no record: its number and its text.</extracomment>
        <translation>破損した行 %1：%2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportChartView</name>
    <message numerus="yes">
        <source>%n other projects</source>
        <translation>
            <numerusform>ほかのプロジェクト %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Hours</source>
        <extracomment>The title of the chart&apos;s axis of hours.</extracomment>
        <translation>時間</translation>
    </message>
    <message>
        <source>1 other project</source>
        <extracomment>The chart&apos;s one colour for the projects past those with colours of their own.</extracomment>
        <translation>ほかのプロジェクト 1 件</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportTableModel</name>
    <message>
        <source>%1 %2</source>
        <comment>weekday and date</comment>
        <extracomment>A day of the report: %1 is the weekday&apos;s short name, %2 the date.</extracomment>
        <translation>%2 (%1)</translation>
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
        <translation>合計</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
</context>
<context>
    <name>hourglen::ReportWindow</name>
    <message>
        <source>Report - Hourglen</source>
        <translation>レポート - Hourglen</translation>
    </message>
    <message>
        <source>This week</source>
        <extracomment>The report&apos;s ranges of days.</extracomment>
        <translation>今週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Chosen dates</source>
        <translation>指定した日付</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>The name a screen reader gives the range&apos;s first day.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>The name a screen reader gives the range&apos;s last day.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The report&apos;s groupings: a row for each day, week or month.</extracomment>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>&amp;Range:</source>
        <translation>範囲(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>開始(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>終了(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Group by:</source>
        <translation>グループ化(&amp;G)：</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <extracomment>The file dialog&apos;s title, the file&apos;s suggested name and the kind of file it shows.</extracomment>
        <translation>CSV に書き出し</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG に書き出し</translation>
    </message>
    <message>
        <source>Too many periods to draw. Choose a longer grouping or a shorter range.</source>
        <translation>期間が多すぎてグラフを描けません。グループ化を長くするか、範囲を短くしてください。</translation>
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
        <translation>各期間は始まった日に数えます。深夜 0 時をまたぐ期間も分割しません。%1 にプロジェクトファイルから読み込みました。</translation>
    </message>
    <message>
        <source>%1 is being timed: its running period is not in the files yet and is not counted.</source>
        <translation>%1 を計測中です。進行中の期間はまだファイルになく、数えていません。</translation>
    </message>
    <message>
        <source>Not counted: %1</source>
        <extracomment>%1 says which file could not be read, and why.</extracomment>
        <translation>数えていません：%1</translation>
    </message>
    <message>
        <source>A report is not saved in the projects folder, where it would be taken for a project. Choose another folder.</source>
        <translation>プロジェクトフォルダーにはレポートを保存しません。プロジェクトと見なされてしまうためです。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>The chart could not be turned into a picture.</source>
        <translation>グラフを画像に変換できませんでした。</translation>
    </message>
    <message>
        <source>The report was not saved to %1.

%2</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>レポートを %1 に保存しませんでした。

%2</translation>
    </message>
    <message>
        <source>Hourglen report</source>
        <translation>Hourglen レポート</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV ファイル</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>&amp;Decimal hours</source>
        <translation>時間を小数で表示(&amp;D)</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>CSV に書き出し(&amp;C)…</translation>
    </message>
    <message>
        <source>Export &amp;PNG…</source>
        <translation>PNG に書き出し(&amp;P)…</translation>
    </message>
    <message>
        <source>R&amp;efresh</source>
        <translation>更新(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by day</source>
        <extracomment>The title above an exported chart: %1 is the range&apos;s first day, %2 its last.</extracomment>
        <translation>Hourglen レポート、%1～%2、日ごとの時間</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by week</source>
        <translation>Hourglen レポート、%1～%2、週ごとの時間</translation>
    </message>
    <message>
        <source>Hourglen report, %1 to %2, hours by month</source>
        <translation>Hourglen レポート、%1～%2、月ごとの時間</translation>
    </message>
</context>
<context>
    <name>hourglen::SettingsDialog</name>
    <message>
        <source>Hourglen Settings</source>
        <translation>Hourglen の設定</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Register as idle when there has been no keyboard or mouse activity for this time:</source>
        <translation>キーボードやマウスの操作がこの時間なかったらアイドルとみなす：</translation>
    </message>
    <message>
        <source>Idle detection is not available on this desktop, so the active project is never paused by itself.</source>
        <translation>このデスクトップではアイドル検出が使えないため、アクティブなプロジェクトが自動で一時停止することはありません。</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The choice of language that follows the system&apos;s own.</extracomment>
        <translation>システム</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>言語(&amp;L)：</translation>
    </message>
    <message>
        <source>Hourglen shows the language chosen when it starts again.</source>
        <translation>選んだ言語は Hourglen の次回起動時に表示されます。</translation>
    </message>
    <message>
        <source>The idle time cannot be less than 0 minutes.</source>
        <translation>アイドル時間は 0 分未満にできません。</translation>
    </message>
    <message>
        <source>%1 The new settings apply until Hourglen ends.</source>
        <extracomment>%1 says why the settings could not be stored.</extracomment>
        <translation>%1 新しい設定は Hourglen を終了するまで有効です。</translation>
    </message>
    <message>
        <source>&amp;Pause active project when idle</source>
        <translation>アイドル時にアクティブなプロジェクトを一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;minutes</source>
        <extracomment>The unit of the idle time, shown after its field.</extracomment>
        <translation>分(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Notify when an idle pause begins and ends</source>
        <translation>アイドルによる一時停止の開始と終了を通知(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>hourglen::SingleInstance</name>
    <message>
        <source>Hourglen did not start.</source>
        <translation>Hourglen は起動しませんでした。</translation>
    </message>
    <message>
        <source>Hourglen is running but does not answer.</source>
        <translation>Hourglen は動いていますが応答しません。</translation>
    </message>
    <message>
        <source>Hourglen did not give the command to the program at %1: that program runs as another user.</source>
        <translation>Hourglen は %1 のプログラムにコマンドを渡しませんでした：そのプログラムは別のユーザーとして動いています。</translation>
    </message>
    <message>
        <source>later starts cannot reach this program: %1</source>
        <translation>以降の起動ではこのプログラムに接続できません：%1</translation>
    </message>
    <message>
        <source>the command line is too long.</source>
        <translation>コマンドラインが長すぎます。</translation>
    </message>
</context>
<context>
    <name>hourglen::TrayIcon</name>
    <message>
        <source>Open Hourglen</source>
        <translation>Hourglen を開く</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>No project active</source>
        <translation>アクティブなプロジェクトはありません</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop Timing</source>
        <translation>計測を停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
</context>
</TS>
