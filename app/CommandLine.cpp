// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "language/Languages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

namespace hourglen {

namespace {

// Turns the words of a command line into a CommandLine: the program options that were set, the
// command that is meant and its filled request, or an error text. Two tables, one of commands and
// one of program options, say what is accepted. CommandLine::parse reads in two passes: the
// program's options up to the command's word, then the words after it, by that command's own
// options. The tables are built once, at first use, and keep the translation of that moment, so a
// translator has to be in place before. startsProgram and languageOption scan the bare words
// without touching the tables, and so can run earlier.
CommandOption jsonOption(const QString& what = QCoreApplication::translate("CommandLine",
                                                                           "The answer as JSON.")) {
    return {.name = QStringLiteral("json"), .description = what};
}

// The wording is left to the caller because the commands differ in what the day filters: total
// leaves out older records, while records goes on showing damaged lines. The value name is what
// makes parserOption build an option that takes a value.
CommandOption sinceOption(const QString& what) {
    return {
        .name = QStringLiteral("since"), .valueName = QStringLiteral("DATE"), .description = what};
}

// The languages that --language takes, as the shell completes them.
QStringList languageCodes() {
    QStringList codes;
    // Used twice, as the values of --language in programOptions() and in the error for a language
    // that is not there, so both name the same codes in the same order.
    for (const Language& language : Languages::available()) {
        codes << language.code;
    }
    return codes;
}

// Carries one table entry over to Qt's parser. Both passes use it, the program's options in
// CommandLine::parse and a command's own in parseCommandWords, so an entry means the same in
// either place.
QCommandLineOption parserOption(const CommandOption& option) {
    QStringList names{option.name};
    if (!option.shortName.isEmpty()) {
        // Both names belong to one option, so asking isSet("help") also answers for -h. An empty
        // short name must stay out of the list, since Qt refuses an option with an empty name.
        names.prepend(option.shortName);
    }
    // An empty value name makes a plain flag, such as --json. With one, as in --since DATE, the
    // parser takes the next word or the text after "=" as the value, and reports an error when
    // there is none.
    return option.valueName.isEmpty()
               ? QCommandLineOption(names, option.description)
               : QCommandLineOption(names, option.description, option.valueName);
}

// A calendar date as project files hold them, only the years they hold.
std::optional<Moment> dateValue(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    // Qt's ISO reading can accept text that goes on after the date, so the length is checked as
    // well: "2027-01-04" passes, "2027-01-04 09:00" does not. The year must lie in 100 to 9999, so
    // "0099-12-31" is refused although it is a valid date.
    if (!date.isValid() || date.year() < 100 || date.year() > 9999 || text.size() != 10) {
        return std::nullopt;
    }
    // The date stands for the start of its day, with hour, minute and second zero.
    return Moment::fromCivil({date.year(), date.month(), date.day(), 0, 0, 0});
}

// The counterpart of dateValue for --at, with the same range of years. The whole text must fit the
// pattern: "2027-01-04 09:00" is read, while a date alone or a time with seconds gives nullopt.
std::optional<Moment> momentValue(const QString& text) {
    const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!moment.isValid() || moment.date().year() < 100 || moment.date().year() > 9999) {
        return std::nullopt;
    }
    const QDate d = moment.date();
    const QTime t = moment.time();
    // The fields are handed over as they stand on the calendar and the clock, not as a count of
    // seconds, so "2027-01-04 09:00" becomes 2027, 1, 4, 9, 0 and second 0.
    return Moment::fromCivil({d.year(), d.month(), d.day(), t.hour(), t.minute(), 0});
}

// Built from the table's word and syntax, so a bad call of stop gives "Usage: hourglen stop
// [--json]". Both texts go into one arg() call, which keeps a percent sign in the first from being
// taken as a place for the second. Trimming drops the space left over when a command has no syntax
// text.
QString usageOf(const Command& command) {
    //: %1 is the command, %2 what it takes ("[--json] TITLE"); both stay as they are.
    return QCoreApplication::translate("CommandLine", "Usage: hourglen %1 %2")
        .arg(command.word, command.syntax)
        .trimmed();
}

// The command's own words, read by its options in the table. False with
// `error` set for bad usage.
bool parseCommandWords(const Command& command, const QStringList& words, CommandRequest& request,
                       QString& error) {
    // Looked for before anything is parsed or counted, so that "hourglen add --help" gives help
    // instead of complaining about a missing title, --at or --minutes. It also has to come first
    // because the command tables do not list --help, which the parser below would refuse as
    // unknown.
    if (words.contains(QLatin1String("--help")) || words.contains(QLatin1String("-h"))) {
        request.help = true;
        return true;
    }
    // The report leaves here, before the table's options and title limits are applied. Its entries
    // in commands() therefore do not decide what is accepted: a new report option needs
    // parseReport to know it too.
    if (command.name == Command::Name::Report) {
        // The report reads its own options, which its request keeps.
        request.report = parseReport(words, request.json);
        // The usage text doubles as the sign of failure: empty after trimming means that the words
        // were understood. A --json given before the command's word is already in request.json and
        // is passed along above.
        error = request.report.usage.trimmed();
        return error.isEmpty();
    }
    QCommandLineParser parser;
    for (const CommandOption& option : command.options) {
        parser.addOption(parserOption(option));
    }
    // Qt takes the first entry of the list for the program's name and skips it, so one has to be
    // put before the words or the first of them would be lost. Unlike the program's pass, this one
    // accepts options after titles too: "add Alpha --at ..." works. parse() reports failure by its
    // return value, where process() would end the program.
    if (!parser.parse(QStringList{QStringLiteral("hourglen ") + command.word} + words)) {
        error = parser.errorText();
        return false;
    }
    // Looks in the command's own options before asking the parser, because Qt prints a warning
    // when asked for an option that was not added. That lets the code below ask for "csv" or
    // "since" whatever the command is; one without that option simply answers false.
    const auto isSet = [&](const char* name) {
        const QString option = QString::fromLatin1(name);
        for (const CommandOption& own : command.options) {
            if (own.name == option) {
                return parser.isSet(option);
            }
        }
        return false;
    };
    request.titles = parser.positionalArguments();
    const int titles = static_cast<int>(request.titles.size());
    // A negative mostTitles means no upper limit, as for total. Titles with spaces must be quoted:
    // "hourglen start Client work" arrives as two titles, which is more than the one that start
    // takes, and is answered with the usage line.
    if (titles < command.leastTitles || (command.mostTitles >= 0 && titles > command.mostTitles)) {
        error = usageOf(command);
        return false;
    }
    // An empty word, as from "hourglen new \"\"", counts as a title and so passes the check of
    // numbers above. It is refused here for the commands that require a title; for rename this
    // covers the old and the new one.
    if (command.leastTitles > 0) {
        for (const QString& title : request.titles) {
            if (title.isEmpty()) {
                error = QCoreApplication::translate("CommandLine", "A project needs a name. %1")
                            .arg(usageOf(command));
                return false;
            }
        }
    }
    // Joined with what is already there, because --json may stand before the command's word or
    // after it: "hourglen --json status" and "hourglen status --json" ask for the same. Plain
    // assignment would lose the first form.
    request.json = request.json || isSet("json");
    request.csv = isSet("csv");
    request.titlesOnly = isSet("titles");
    // Tested on the joined value, so "hourglen --json records --csv Alpha" is refused just like
    // both options after the word.
    if (request.json && request.csv) {
        error = QCoreApplication::translate("CommandLine", "--json and --csv do not go together.");
        return false;
    }
    if (request.titlesOnly && request.json) {
        error =
            QCoreApplication::translate("CommandLine", "--titles and --json do not go together.");
        return false;
    }
    // Without --since the request keeps no date, which means no limit. An empty result after the
    // option was given can thus only be unreadable text, and it is refused rather than taken for
    // no limit.
    if (isSet("since")) {
        request.since = dateValue(parser.value(QStringLiteral("since")));
        if (!request.since) {
            error = QCoreApplication::translate("CommandLine",
                                                "--since %1 is no date; write it as YYYY-MM-DD.")
                        .arg(parser.value(QStringLiteral("since")));
            return false;
        }
    }
    // The table has no mark for an option that must be given, so the two that add cannot do
    // without are checked by hand. The title has been checked by now, and a wrong number of titles
    // is therefore reported first.
    if (command.name == Command::Name::Add) {
        if (!isSet("at") || !isSet("minutes")) {
            error = QCoreApplication::translate("CommandLine", "add needs --at and --minutes. %1")
                        .arg(usageOf(command));
            return false;
        }
        request.at = momentValue(parser.value(QStringLiteral("at")));
        if (!request.at) {
            error =
                QCoreApplication::translate(
                    "CommandLine", "--at \"%1\" is no moment; write it as \"YYYY-MM-DD HH:MM\".")
                    .arg(parser.value(QStringLiteral("at")));
            return false;
        }
        bool whole = false;
        // The flag tells a real 0 from a failed reading, as toLongLong returns 0 for both. "90"
        // gives 90; "1.5", "90m", an empty text and a number too large for 64 bits all fail. The
        // check is on the form of the number, not on its size.
        request.minutes = parser.value(QStringLiteral("minutes")).toLongLong(&whole);
        if (!whole) {
            error = QCoreApplication::translate("CommandLine",
                                                "--minutes %1 is no whole number of minutes.")
                        .arg(parser.value(QStringLiteral("minutes")));
            return false;
        }
    }
    return true;
}

} // namespace

// The one table that parsing, usage lines and findCommand share. It lives until the program ends
// and is not changed after it is built, so references and pointers into it stay valid. Its texts
// are translated at the first call; a language installed later does not reach them.
const std::vector<Command>& commands() {
    using Name = Command::Name;
    // The named fields must keep the order in which Command and CommandOption declare them, or the
    // table does not compile. An option listed here is accepted by the parser at once, except for
    // report, but has no effect until parseCommandWords reads it into the request. The syntax text
    // is written by hand beside the options and the title limits, so a change to one needs the
    // others changed with it.
    static const std::vector<Command> table{
        {.name = Name::Status,
         .word = QStringLiteral("status"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QCoreApplication::translate(
             "CommandLine", "the active project, its time so far, paused or not"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Tells which project is active, how long its period has run, its pauses left out, "
             "and whether it is paused. When no program runs it says so, and starts none."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen status"), QStringLiteral("hourglen status --json")},
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Start,
         .word = QStringLiteral("start"),
         .syntax = QStringLiteral("[--json] TITLE"),
         .summary = QCoreApplication::translate("CommandLine", "Set Active on that project"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Makes the project active, as Set Active does in the window: a period of another "
             "project that runs is stopped and recorded first. Starts the program when none "
             "runs."),
         .options = {jsonOption(QCoreApplication::translate(
             "CommandLine", "The state afterwards as JSON, as status gives "
                            "it."))},
         .examples = {QStringLiteral("hourglen start \"Client work\"")},
         .leastTitles = 1,
         .mostTitles = 1},
        {.name = Name::Stop,
         .word = QStringLiteral("stop"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QCoreApplication::translate("CommandLine", "Stop Timing"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Stops the active project and records its period, as Stop Timing does. Starts the "
             "program when none runs."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen stop")}},
        {.name = Name::Pause,
         .word = QStringLiteral("pause"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QCoreApplication::translate("CommandLine", "pause the active project by hand"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Pauses the active project, as the tray icon's middle button does; the time paused "
             "is not counted. Starts the program when none runs."),
         .options = {jsonOption(QCoreApplication::translate(
             "CommandLine", "The state afterwards as JSON, as status gives "
                            "it."))},
         .examples = {QStringLiteral("hourglen pause")}},
        {.name = Name::Resume,
         .word = QStringLiteral("resume"),
         .syntax = QStringLiteral("[--json]"),
         .summary = QCoreApplication::translate("CommandLine", "end the pause"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Ends a pause of the active project, by hand or by the idle rule. Starts the program "
             "when none runs."),
         .options = {jsonOption(QCoreApplication::translate(
             "CommandLine", "The state afterwards as JSON, as status gives "
                            "it."))},
         .examples = {QStringLiteral("hourglen resume")}},
        {.name = Name::List,
         .word = QStringLiteral("list"),
         .syntax = QStringLiteral("[--json|--titles]"),
         .summary = QCoreApplication::translate(
             "CommandLine", "titles with their totals and dates, as in the list"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Lists the projects with their time spent, the date each was first and last "
             "active, and which one is active or paused, in the folder's order."),
         .options = {jsonOption(),
                     {.name = QStringLiteral("titles"),
                      .description = QCoreApplication::translate("CommandLine",
                                                                 "Only the titles, one a line.")}},
         .examples = {QStringLiteral("hourglen list"), QStringLiteral("hourglen list --titles")},
         .runs = Runs::InProgramOrOnFiles},
        {.name = Name::Total,
         .word = QStringLiteral("total"),
         .syntax = QStringLiteral("[--since DATE] [--json] [TITLE...]"),
         .summary = QCoreApplication::translate("CommandLine",
                                                "the total of the named projects, or of all"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Sums the recorded minutes of the named projects, or of every project, as the "
             "window's total over the selection does. A project named twice counts once."),
         .options = {sinceOption(QCoreApplication::translate(
                         "CommandLine", "Only records that began after the start of "
                                        "this day, YYYY-MM-DD.")),
                     jsonOption()},
         .examples = {QStringLiteral("hourglen total"),
                      QStringLiteral("hourglen total --since 2027-01-01 Alpha \"Beta & Co\"")},
         .runs = Runs::InProgramOrOnFiles,
         .mostTitles = -1},
        {.name = Name::Report,
         .word = QStringLiteral("report"),
         .syntax = QStringLiteral("[--from DATE] [--to DATE] [--by day|week|month] "
                                  "[--format text|csv|json] [--json] [TITLE...]"),
         .summary =
             QCoreApplication::translate("CommandLine", "recorded time by day, week or month"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Prints the report's table of the named projects, or of all of them: one row per "
             "day, week or month, one column per project and a total. Each period counts in "
             "the day it began; a period being timed now is not counted."),
         .options =
             {{.name = QStringLiteral("from"),
               .valueName = QStringLiteral("DATE"),
               .description = QCoreApplication::translate(
                   "CommandLine", "First day, YYYY-MM-DD (default: the first "
                                  "day with a record).")},
              {.name = QStringLiteral("to"),
               .valueName = QStringLiteral("DATE"),
               .description = QCoreApplication::translate(
                   "CommandLine", "Last day, YYYY-MM-DD (default: the last day "
                                  "with a record).")},
              {.name = QStringLiteral("by"),
               .valueName = QStringLiteral("day|week|month"),
               .description =
                   QCoreApplication::translate("CommandLine", "Grouping (default: month)."),
               .values = {QStringLiteral("day"), QStringLiteral("week"), QStringLiteral("month")}},
              {.name = QStringLiteral("format"),
               .valueName = QStringLiteral("text|csv|json"),
               .description = QCoreApplication::translate("CommandLine", "Output (default: text)."),
               .values = {QStringLiteral("text"), QStringLiteral("csv"), QStringLiteral("json")}},
              jsonOption(QCoreApplication::translate("CommandLine", "The same as --format json."))},
         .examples = {QStringLiteral("hourglen report --by week --from 2027-01-01"),
                      QStringLiteral("hourglen report --format csv Alpha > alpha.csv")},
         .runs = Runs::OnFiles,
         .mostTitles = -1},
        {.name = Name::New,
         .word = QStringLiteral("new"),
         .syntax = QStringLiteral("[--json] TITLE"),
         .summary = QCoreApplication::translate("CommandLine", "New Project with that title"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Makes a project, as New Project does, with the same refusals: a title that a file "
             "name cannot hold, or one that exists."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen new \"Client work\"")},
         .runs = Runs::InProgramOrOnFiles,
         .leastTitles = 1,
         .mostTitles = 1,
         .writes = true},
        {.name = Name::Add,
         .word = QStringLiteral("add"),
         .syntax = QStringLiteral("--at \"YYYY-MM-DD HH:MM\" --minutes N [--json] TITLE"),
         .summary =
             QCoreApplication::translate("CommandLine", "add a forgotten period to a project"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Adds a record of a period that was not timed, as Add does in the records dialog: "
             "the file is rewritten whole, the record in its place by time. A period that "
             "shares time with another record of any project, or with the period being timed, "
             "is added and the overlap told."),
         .options = {{.name = QStringLiteral("at"),
                      .valueName = QStringLiteral("YYYY-MM-DD HH:MM"),
                      .description =
                          QCoreApplication::translate("CommandLine", "When the period began.")},
                     {.name = QStringLiteral("minutes"),
                      .valueName = QStringLiteral("N"),
                      .description = QCoreApplication::translate(
                          "CommandLine", "How long it lasted, in whole minutes.")},
                     jsonOption()},
         .examples = {QStringLiteral(
             "hourglen add --at \"2027-01-04 09:00\" --minutes 90 \"Client work\"")},
         .runs = Runs::InProgramOrOnFiles,
         .leastTitles = 1,
         .mostTitles = 1,
         .writes = true},
        {.name = Name::Records,
         .word = QStringLiteral("records"),
         .syntax = QStringLiteral("[--since DATE] [--json|--csv] TITLE"),
         .summary = QCoreApplication::translate("CommandLine",
                                                "a project's records as its file holds them"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Prints the project's records in the order of its file, one a line, with the "
             "number of each line; a line that holds no record is shown with its number and "
             "text."),
         .options = {sinceOption(QCoreApplication::translate(
                         "CommandLine", "Only records that began after the start of "
                                        "this day, YYYY-MM-DD; damaged lines still "
                                        "show.")),
                     jsonOption(),
                     {.name = QStringLiteral("csv"),
                      .description =
                          QCoreApplication::translate("CommandLine", "The records as CSV.")}},
         .examples = {QStringLiteral("hourglen records Alpha"),
                      QStringLiteral("hourglen records --since 2027-01-01 --csv Alpha")},
         .runs = Runs::OnFiles,
         .leastTitles = 1,
         .mostTitles = 1},
        {.name = Name::Rename,
         .word = QStringLiteral("rename"),
         .syntax = QStringLiteral("[--json] OLD NEW"),
         .summary = QCoreApplication::translate("CommandLine", "Rename… the project OLD to NEW"),
         .description = QCoreApplication::translate(
             "CommandLine",
             "Renames a project, as Rename… does: its file takes the new title's name in the "
             "same folder, in one step, with New Project's refusals in words (a title that "
             "exists, a character a file name cannot hold, a name too long). A period being "
             "timed goes on and is recorded in the renamed file."),
         .options = {jsonOption()},
         .examples = {QStringLiteral("hourglen rename \"Client work\" \"Client ACME\"")},
         .runs = Runs::InProgramOrOnFiles,
         .leastTitles = 2,
         .mostTitles = 2,
         .writes = true},
    };
    return table;
}

// The options that stand before the command's word, built once like commands() and with the same
// bond to the language of the first call. The listed values are not enforced by the parser:
// CommandLine::parse tests those of --language and --autostart itself, so a new option with fixed
// values needs its own test there. The --json here is the one before the word; commands list their
// own for after it.
const std::vector<CommandOption>& programOptions() {
    static const std::vector<CommandOption> options{
        {.name = QStringLiteral("help"),
         .description = QCoreApplication::translate(
             "CommandLine", "Shows this help; after a command, the command's own."),
         .shortName = QStringLiteral("h")},
        {.name = QStringLiteral("version"),
         .description = QCoreApplication::translate("CommandLine",
                                                    "Shows the version and the projects folder."),
         .shortName = QStringLiteral("v")},
        {.name = QStringLiteral("json"),
         .description =
             QCoreApplication::translate("CommandLine", "The command's answer as JSON.")},
        {.name = QStringLiteral("hidden"),
         .description =
             QCoreApplication::translate("CommandLine", "Starts in the tray, without the window.")},
        {.name = QStringLiteral("language"),
         .valueName = QStringLiteral("CODE"),
         .description = QCoreApplication::translate(
             "CommandLine", "Shows the program and its answers in this language, a code such as "
                            "de or pt_BR, whatever the system and the settings say."),
         .values = languageCodes()},
        {.name = QStringLiteral("autostart"),
         .valueName = QStringLiteral("on|off"),
         .description =
             QCoreApplication::translate("CommandLine", "Starts the program at login, or no more."),
         .values = {QStringLiteral("on"), QStringLiteral("off")}},
    };
    return options;
}

// Compares the whole word, capitals included, so neither "Status" nor "stat" finds status. The
// result points into the static table: the caller does not own it, and it is null for an unknown
// word.
const Command* findCommand(const QString& word) {
    for (const Command& command : commands()) {
        if (command.word == word) {
            return &command;
        }
    }
    return nullptr;
}

// Looked up anew on each call, as are the two texts below, so they follow the translator of the
// moment while the tables keep theirs. What it says about where commands run is plain prose, not
// derived from the runs values in the table, so a change there calls for a look here.
QString CommandTexts::about() {
    return QCoreApplication::translate(
        "CommandLine",
        "Hourglen tracks the time spent on projects. Without a command it starts the program, "
        "or brings the running program's window to the front. A command acts on the running "
        "program, and starts it first where it must; list, total, new and add read or write "
        "the project files when no program runs, status then says that none runs, and report "
        "and records always read the files.");
}

QString CommandTexts::exitStatus() {
    return QCoreApplication::translate(
        "CommandLine",
        "0 done; 1 refused (no such project, no project active, a file that could not be read "
        "or written, or files left out of a figure over all projects); 2 bad usage.");
}

QString CommandTexts::projectsFolder() {
    return QCoreApplication::translate(
        "CommandLine",
        "The projects folder lies beside the program where the program's folder holds one or "
        "can be written, else in the user's data folder; hourglen --version names it.");
}

// True when nothing but --hidden, --language and a bare "--" follows the program's name, which
// includes no words at all. "hourglen --hidden --language de" is true; "hourglen status",
// "hourglen --version" and an unknown option are false. It does not check that the language
// exists.
bool CommandLine::startsProgram(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // The value is skipped together with its option, or the "de" of "--language de" would be
        // taken for a word that is not allowed. As the last word, --language has no value to skip;
        // it then falls through to the test below and gives false.
        if (arguments[i] == QLatin1String("--language") && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        if (arguments[i] != QLatin1String("--hidden") && arguments[i] != QLatin1String("--") &&
            !arguments[i].startsWith(QLatin1String("--language="))) {
            return false;
        }
    }
    return true;
}

// Finds the language before the real parsing, so that the texts which parse() brings up can
// already be in it. The value comes back as typed, without a check against the languages there
// are; parse() makes that check and words the error. Empty means that none was asked for.
QString CommandLine::languageOption(const QStringList& arguments) {
    // The program's options stand before the command's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == QLatin1String("--language") && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (word.startsWith(QLatin1String("--language="))) {
            // "--language=" is 11 characters long, so "--language=de" leaves "de". The number has
            // to change with the option's name.
            return word.mid(11);
        }
        // The first word without a dash, or "--", ends the search, so a "--language=..." among a
        // command's own words is not taken for the program's.
        if (!word.startsWith(QLatin1Char('-')) || word == QLatin1String("--")) {
            break;
        }
    }
    return {};
}

// Has three kinds of outcome. A filled error means bad usage. A command means that its request is
// ready, or that its help is wanted when request.help is set. Neither of them leaves the program's
// own options to act on, such as help, version, hidden or autostart. The steps return at the first
// error, so one message is reported at a time.
CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine result;
    QCommandLineParser parser;
    // The first word that is no option names the command; the words after it
    // are the command's own, options included.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    for (const CommandOption& option : programOptions()) {
        parser.addOption(parserOption(option));
    }
    // In "hourglen list --titles", --titles is not a program option, yet it is no error here:
    // everything from "list" on is left for the second pass. An unknown option before the
    // command's word does fail here.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.help = parser.isSet(QStringLiteral("help"));
    result.version = parser.isSet(QStringLiteral("version"));
    result.hidden = parser.isSet(QStringLiteral("hidden"));
    result.request.json = parser.isSet(QStringLiteral("json"));
    // Languages::match decides what counts as known, and an empty answer means no match. The check
    // comes before the command is looked at, so a wrong language is refused whichever command
    // follows.
    if (parser.isSet(QStringLiteral("language")) &&
        Languages::match(parser.value(QStringLiteral("language"))).isEmpty()) {
        //: %1 is what was asked for, %2 the languages the program has.
        result.error = QCoreApplication::translate("CommandLine",
                                                   "There is no language \"%1\"; there are: %2.")
                           .arg(parser.value(QStringLiteral("language")),
                                languageCodes().join(QStringLiteral(", ")));
        return result;
    }
    if (parser.isSet(QStringLiteral("autostart"))) {
        const QString value = parser.value(QStringLiteral("autostart"));
        // The comparison is exact, so "ON" or "yes" is refused. Without this test the assignment
        // below would turn any such word into off. When the option is not given, result.autostart
        // is left as it was made.
        if (value != QLatin1String("on") && value != QLatin1String("off")) {
            result.error = QCoreApplication::translate("CommandLine",
                                                       "--autostart takes on or off, not \"%1\".")
                               .arg(value);
            return result;
        }
        result.autostart = value == QLatin1String("on");
    }
    QStringList words = parser.positionalArguments();
    if (words.isEmpty()) {
        // JSON is a form of a command's answer, and without a command there is none to give. Any
        // other set of valid program options without a command is accepted as it is.
        if (result.request.json) {
            result.error =
                QCoreApplication::translate("CommandLine", "--json goes with a command.");
        }
        return result;
    }
    // Taking the word out leaves just the command's own words, which is what parseCommandWords
    // expects; left in, it would be counted as a title.
    const QString word = words.takeFirst();
    result.command = findCommand(word);
    if (result.command == nullptr) {
        result.error =
            QCoreApplication::translate("CommandLine", "Unknown command \"%1\".").arg(word);
        return result;
    }
    // The words are kept as typed, before they are read, so the request holds them even when only
    // help is asked for or the reading below fails.
    result.request.arguments = words;
    if (result.help) {
        // "hourglen --help status" asks for the command's own help too.
        result.help = false;
        result.request.help = true;
        return result;
    }
    if (!parseCommandWords(*result.command, words, result.request, result.error)) {
        // With bad usage the command is taken back, so that a result never holds both an error and
        // a command to run. The request may be partly filled by then and is not to be used.
        result.command = nullptr;
    }
    return result;
}

} // namespace hourglen
