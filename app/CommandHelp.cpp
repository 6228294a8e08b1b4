// SPDX-License-Identifier: MIT
#include "app/CommandHelp.h"

#include <QCoreApplication>
#include <QStringList>

namespace hourglen {

namespace {

// Renders the table of commands as plain help, a manual page, completion scripts for bash, zsh and
// fish, and a Markdown table. The builders walk commands(), and most of them programOptions() too,
// appending to one string. Some helpers lay out plain text in columns of limited width; others
// escape text for the format that receives it, so table text must pass through the helper of its
// own format. Where a command's options are listed, the help option is added to a copy of them.
constexpr qsizetype lineWidth = 79;

// A command without syntax would leave a space at the end, which trimmed takes off.
QString usageOf(const Command& command) {
    return (QStringLiteral("hourglen ") + command.word + QLatin1Char(' ') + command.syntax)
        .trimmed();
}

// `text` in lines no longer than the width, each after `indent` spaces.
QString wrapped(const QString& text, qsizetype indent) {
    QString out;
    QString current;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. At indent 40 with 30 characters gathered, a word of
        // 8 still fits (40 + 30 + 1 + 8 = 79) and one of 9 starts a new line. A word too long for
        // any line stands on its own, unbroken.
        if (!current.isEmpty() && indent + current.size() + 1 + word.size() > lineWidth) {
            out += QString(indent, QLatin1Char(' ')) + current + QLatin1Char('\n');
            current.clear();
        }
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!current.isEmpty()) {
        out += QString(indent, QLatin1Char(' ')) + current + QLatin1Char('\n');
    }
    return out;
}

// The help option gives "-h, --help"; an option with a value has the value's name after a space.
QString optionName(const CommandOption& option) {
    QString name = QStringLiteral("--") + option.name;
    if (!option.shortName.isEmpty()) {
        name = QLatin1Char('-') + option.shortName + QStringLiteral(", ") + name;
    }
    if (!option.valueName.isEmpty()) {
        name += QLatin1Char(' ') + option.valueName;
    }
    return name;
}

// Two columns: a name, and its description wrapped beside it; a name too
// long for its column puts the description on the lines below.
QString columns(const QList<QPair<QString, QString>>& rows) {
    // Two spaces before the name, 36 for the name and two more as a gap make the 40 at which
    // descriptions begin.
    constexpr qsizetype nameWidth = 36;
    constexpr qsizetype indent = nameWidth + 4;
    QString out;
    for (const auto& [name, description] : rows) {
        const QString text = wrapped(description, indent);
        out += QStringLiteral("  ") + name;
        if (name.size() <= nameWidth) {
            // The padding stands in for the first line's indent, which mid cuts off: a name of 10
            // gets 28 spaces, and 2 + 10 + 28 = 40. The row's line break comes from wrapped, so a
            // description must not be empty.
            out += QString(indent - 2 - name.size(), QLatin1Char(' ')) + text.mid(indent);
        } else {
            out += QLatin1Char('\n') + text;
        }
    }
    return out;
}

QList<QPair<QString, QString>> optionRows(const std::vector<CommandOption>& options) {
    QList<QPair<QString, QString>> rows;
    for (const CommandOption& option : options) {
        rows.append({optionName(option), option.description});
    }
    return rows;
}

// Built at each call, so the description follows the translation installed at that moment. It has
// no value name, which marks it everywhere here as an option without a value.
CommandOption commandHelpOption() {
    return {.name = QStringLiteral("help"),
            .description = QCoreApplication::translate("CommandHelp", "Shows this help."),
            .shortName = QStringLiteral("h")};
}

// Text for the man macros: backslashes and dashes escaped, and no line
// beginning with a control character.
QString roff(QString text) {
    // Backslashes go first; otherwise the ones that the next line adds before dashes would be
    // escaped again. The text "a\b-c" becomes "a\eb\-c".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // The added \& prints nothing but keeps the dot or quote from being the line's first
    // character. Only the start of the whole text is looked at, not lines after a newline inside
    // it.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))) {
        text.prepend(QStringLiteral("\\&"));
    }
    return text;
}

// A bold line of its own; the .B macro would take its quotes for its own.
QString bold(const QString& text) {
    // The newline belongs to the result: .TP takes the whole line after it as the tag, and the
    // description has to start on the next.
    return QStringLiteral("\\fB") + roff(text) + QStringLiteral("\\fR\n");
}

QString words(const QStringList& list) {
    return list.join(QLatin1Char(' '));
}

// Both spellings are words of their own here, so the help option adds "--help" and "-h".
QStringList optionWords(const std::vector<CommandOption>& options) {
    QStringList all;
    for (const CommandOption& option : options) {
        all << QStringLiteral("--") + option.name;
        if (!option.shortName.isEmpty()) {
            all << QLatin1Char('-') + option.shortName;
        }
    }
    return all;
}

// A description inside single quotes of a shell script.
QString singleQuoted(QString text) {
    // A single-quoted string cannot hold a quote, so each one closes the string, adds an escaped
    // quote and opens it again: don't becomes 'don'\''t'.
    text.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// A description for zsh's _arguments and _describe, which give brackets and
// colons meanings of their own.
QString zshDescription(QString text) {
    // The brackets become parentheses because _arguments ends a description at the closing
    // bracket, and a bare colon would begin the next field. "Sets [x]: y." becomes "Sets (x)\: y".
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    text.replace(QLatin1Char('['), QLatin1Char('('));
    text.replace(QLatin1Char(']'), QLatin1Char(')'));
    text.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return text;
}

} // namespace

QString programHelp() {
    //: The usage of the program; the placeholders in capitals stay as they are, as in every
    //: command's usage.
    QString out =
        QCoreApplication::translate("CommandHelp", "Usage: hourglen [--hidden]\n"
                                                   "       hourglen COMMAND [OPTIONS] [TITLE...]") +
        QStringLiteral("\n\n");
    out += wrapped(CommandTexts::about(), 0);
    out += QLatin1Char('\n') + QCoreApplication::translate("CommandHelp", "Commands:") +
           QLatin1Char('\n');
    QList<QPair<QString, QString>> rows;
    for (const Command& command : commands()) {
        // The program's name is left out, unlike in usageOf, which leaves more of the name column
        // to the syntax.
        rows.append(
            {(command.word + QLatin1Char(' ') + command.syntax).trimmed(), command.summary});
    }
    out += columns(rows);
    out += QLatin1Char('\n') + QCoreApplication::translate("CommandHelp", "Options:") +
           QLatin1Char('\n') + columns(optionRows(programOptions()));
    out += QLatin1Char('\n') + QCoreApplication::translate("CommandHelp", "Examples:") +
           QLatin1Char('\n');
    for (const Command& command : commands()) {
        // Only the first example is shown, and front needs one to exist, so a command in the table
        // must have at least one example.
        out += QStringLiteral("  ") + command.examples.front() + QLatin1Char('\n');
    }
    out += QLatin1Char('\n') +
           QCoreApplication::translate("CommandHelp",
                                       "\"hourglen COMMAND --help\" tells more of each command.") +
           QStringLiteral("\n\n");
    //: %1 tells what each exit status means.
    out += wrapped(QCoreApplication::translate("CommandHelp", "Exit status: %1")
                       .arg(CommandTexts::exitStatus()),
                   0);
    return out;
}

// The summary is written in lower case for the lists, so its first letter is raised here to begin
// a sentence. Both texts go into one arg call, which fills the places in a single pass: a "%2"
// inside the summary would stay as it is.
QString commandHelp(const Command& command) {
    //: %1 is the command's usage, which stays as it is.
    QString out = QCoreApplication::translate("CommandHelp", "Usage: %1").arg(usageOf(command)) +
                  QStringLiteral("\n\n");
    //: A command's help: %1 is its line in the list of commands, %2 what it does.
    out += wrapped(
        QCoreApplication::translate("CommandHelp", "%1. %2")
            .arg(command.summary.left(1).toUpper() + command.summary.mid(1), command.description),
        0);
    // A copy, as the command is const; the help option comes last in the list.
    std::vector<CommandOption> options = command.options;
    options.push_back(commandHelpOption());
    out += QLatin1Char('\n') + QCoreApplication::translate("CommandHelp", "Options:") +
           QLatin1Char('\n') + columns(optionRows(options));
    out += QLatin1Char('\n') + QCoreApplication::translate("CommandHelp", "Examples:") +
           QLatin1Char('\n');
    for (const QString& example : command.examples) {
        out += QStringLiteral("  ") + example + QLatin1Char('\n');
    }
    return out;
}

// The fixed parts are roff source already and go in unchanged; text from the table and from
// CommandTexts goes through roff or bold, so that its dashes and backslashes print as written.
QString manualPage() {
    QString out;
    // HOURGLEN_VERSION is joined to its neighbours at compile time, so it must be defined as a
    // string literal. The empty quotes are the page's date.
    out +=
        QStringLiteral(".TH HOURGLEN 1 \"\" \"Hourglen " HOURGLEN_VERSION "\" \"User Commands\"\n");
    // Words whole and lines ragged, so that what a terminal shows can be
    // searched for as written.
    out += QStringLiteral(".nh\n.ad l\n");
    out += QStringLiteral(".SH NAME\nhourglen \\- track the time spent on projects\n");
    out += QStringLiteral(".SH SYNOPSIS\n.B hourglen\n[\\fB\\-\\-hidden\\fR]\n.br\n"
                          ".B hourglen\n\\fICOMMAND\\fR [\\fIOPTIONS\\fR] [\\fITITLE\\fR...]\n");
    out += QStringLiteral(".SH DESCRIPTION\n") + roff(CommandTexts::about()) + QLatin1Char('\n');
    out += QStringLiteral(".SH OPTIONS\n");
    for (const CommandOption& option : programOptions()) {
        out += QStringLiteral(".TP\n") + bold(optionName(option)) + roff(option.description) +
               QLatin1Char('\n');
    }
    out += QStringLiteral(".SH COMMANDS\n");
    for (const Command& command : commands()) {
        out += QStringLiteral(".TP\n") + bold(usageOf(command));
        out += roff(command.summary.left(1).toUpper() + command.summary.mid(1) +
                    QStringLiteral(". ") + command.description) +
               QLatin1Char('\n');
        // Indents the options and examples below their command. The matching .RE is the last one
        // written for the command.
        out += QStringLiteral(".RS\n");
        std::vector<CommandOption> options = command.options;
        options.push_back(commandHelpOption());
        for (const CommandOption& option : options) {
            out += QStringLiteral(".TP\n") + bold(optionName(option)) + roff(option.description) +
                   QLatin1Char('\n');
        }
        // A second .RS indents the examples further, and .nf keeps each on its own line instead of
        // filling them into a paragraph.
        out += QStringLiteral(".PP\nExample:\n.RS\n.nf\n");
        for (const QString& example : command.examples) {
            out += roff(example) + QLatin1Char('\n');
        }
        // Ends the unfilled text first, then the examples' indent, then the command's. With one
        // .RE too few, each following command would move further right.
        out += QStringLiteral(".fi\n.RE\n.RE\n");
    }
    out +=
        QStringLiteral(".SH EXIT STATUS\n") + roff(CommandTexts::exitStatus()) + QLatin1Char('\n');
    // The \fI marks stay outside roff, which would escape their backslashes and print them as
    // text.
    out += QStringLiteral(".SH FILES\n") + roff(CommandTexts::projectsFolder()) +
           QStringLiteral(" Each project is one file, \\fITITLE\\fR.csv, one record a line.\n");
    return out;
}

// The script works in three steps: it looks for the command among the words before the cursor,
// then completes the value when the previous word is an option that takes one, and otherwise
// offers options, commands or titles.
QString bashCompletion() {
    QStringList commandWords;
    for (const Command& command : commands()) {
        commandWords << command.word;
    }
    QString out =
        QStringLiteral("# bash completion for hourglen\n"
                       "\n"
                       "# The project titles that start with what was typed, as the program lists\n"
                       "# them; readline quotes each as a file name is quoted.\n"
                       "_hourglen_titles() {\n"
                       "    local program=${1/#\\~/$HOME} typed=$2 title\n"
                       "    # What was typed, without its quoting.\n"
                       "    case $typed in\n"
                       "        \\'*) typed=${typed#\\'} ;;\n"
                       "        \\\"*) typed=${typed#\\\"} ;;\n"
                       "        *) typed=$(printf '%s' \"$typed\" | sed 's/\\\\\\(.\\)/\\1/g') ;;\n"
                       "    esac\n"
                       "    compopt -o filenames 2>/dev/null\n"
                       "    while IFS= read -r title; do\n"
                       "        [[ $title == \"$typed\"* ]] && COMPREPLY+=(\"$title\")\n"
                       "    done < <(\"$program\" list --titles 2>/dev/null)\n"
                       "}\n"
                       "\n"
                       "_hourglen() {\n"
                       "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                       "    local command= i\n"
                       "    COMPREPLY=()\n"
                       "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
                       "        case ${COMP_WORDS[i]} in\n");
    // Program options that take a value. The script steps over the word after one of these, so
    // that the value is not taken for the command.
    QStringList programValued;
    for (const CommandOption& option : programOptions()) {
        if (!option.valueName.isEmpty()) {
            programValued << QStringLiteral("--") + option.name;
        }
    }
    // The names are joined as alternatives of one case pattern. At least one program option must
    // take a value, since bash does not parse a branch with an empty pattern.
    out += QStringLiteral("            %1) ((i++)) ;;\n").arg(programValued.join(QLatin1Char('|')));
    out += QStringLiteral("            -*) ;;\n"
                          "            *) command=${COMP_WORDS[i]}; break ;;\n"
                          "        esac\n"
                          "    done\n"
                          "    case $command:$prev in\n");
    // Adds a branch for each option with a value, matched against the command and the previous
    // word together: an option "from" of a command "report" would give report:--from). A fixed set
    // of values is offered; for others the branch returns with nothing to offer, so that no titles
    // or commands appear in the value's place.
    const auto valueCases = [&out](const QString& word, const std::vector<CommandOption>& options) {
        for (const CommandOption& option : options) {
            if (option.valueName.isEmpty()) {
                continue;
            }
            // A value of its own, such as a date, is typed, not completed.
            out += QStringLiteral("        %1:--%2) %3 return ;;\n")
                       .arg(word, option.name,
                            option.values.isEmpty()
                                ? QString()
                                : QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"));")
                                      .arg(words(option.values)));
        }
    };
    // Before a command is typed $command is empty, so these patterns begin with the colon.
    valueCases(QString(), programOptions());
    for (const Command& command : commands()) {
        valueCases(command.word, command.options);
    }
    out += QStringLiteral("    esac\n"
                          "    case $command in\n");
    QStringList programWords = optionWords(programOptions());
    // No command yet: a word that begins with a dash is completed to a program option, any other
    // to a command.
    out += QStringLiteral("        '')\n"
                          "            if [[ $cur == -* ]]; then\n"
                          "                COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))\n"
                          "            else\n"
                          "                COMPREPLY=($(compgen -W \"%2\" -- \"$cur\"))\n"
                          "            fi ;;\n")
               .arg(words(programWords), words(commandWords));
    for (const Command& command : commands()) {
        std::vector<CommandOption> options = command.options;
        options.push_back(commandHelpOption());
        // Opens an if that stays open until the fi below, so that a command with titles can put
        // its else branch between them.
        out += QStringLiteral("        %1)\n"
                              "            if [[ $cur == -* ]]; then\n"
                              "                COMPREPLY=($(compgen -W \"%2\" -- \"$cur\"))\n")
                   .arg(command.word, words(optionWords(options)));
        if (command.takesTitles()) {
            // Bash passes the program's name as typed in $1, and the titles function runs that.
            // For a command without titles there is no else, and a word without a dash gets no
            // suggestions.
            out += QStringLiteral("            else\n"
                                  "                _hourglen_titles \"$1\" \"$cur\"\n");
        }
        out += QStringLiteral("            fi ;;\n");
    }
    out += QStringLiteral("    esac\n"
                          "}\n"
                          "complete -F _hourglen hourglen\n");
    return out;
}

// The script has two levels: _hourglen handles the program's options and finds the command, then
// _hourglen_command handles what follows it.
QString zshCompletion() {
    QString out =
        QStringLiteral("#compdef hourglen\n"
                       "# zsh completion for hourglen\n"
                       "\n"
                       "# The project titles, as the program being completed lists them.\n"
                       "_hourglen_titles() {\n"
                       "    local -a titles\n"
                       "    titles=(${(f)\"$(${~_hourglen_program} list --titles 2>/dev/null)\"})\n"
                       "    _wanted titles expl 'project title' compadd -a titles\n"
                       "}\n"
                       "\n");
    // Makes one _arguments line per option. The help option in English gives '(-h
    // --help)'{-h,--help}'[Shows this help]'. The braces stay outside the quotes so that zsh
    // expands them into a spec for each spelling, and the list in front stops either from being
    // offered once one is there. Each line ends in a backslash, so the caller must write another
    // line after the last.
    const auto specs = [](const std::vector<CommandOption>& options) {
        QString spec;
        for (const CommandOption& option : options) {
            QString names = QStringLiteral("--") + option.name;
            QString exclusion;
            if (!option.shortName.isEmpty()) {
                exclusion = QStringLiteral("(-%1 --%2)").arg(option.shortName, option.name);
                names = QStringLiteral("{-%1,--%2}").arg(option.shortName, option.name);
            }
            QString value;
            if (!option.valueName.isEmpty()) {
                // The value's name is the message zsh shows, and the part after the second colon
                // says what to offer: a list such as (a b), or nothing when the value is free.
                value = QStringLiteral(":%1:").arg(zshDescription(option.valueName));
                if (!option.values.isEmpty()) {
                    value += QStringLiteral("(%1)").arg(words(option.values));
                }
            }
            spec += QStringLiteral("        %1%2%3 \\\n")
                        .arg(exclusion.isEmpty() ? QString() : singleQuoted(exclusion), names,
                             singleQuoted(
                                 QStringLiteral("[%1]").arg(zshDescription(option.description)) +
                                 value));
        }
        return spec;
    };
    out += QStringLiteral("_hourglen_command() {\n"
                          "    case $words[1] in\n");
    for (const Command& command : commands()) {
        std::vector<CommandOption> options = command.options;
        options.push_back(commandHelpOption());
        out +=
            QStringLiteral("    %1)\n        _arguments \\\n").arg(command.word) + specs(options);
        // A negative mostTitles means no upper limit, and the star lets the title spec repeat.
        // Otherwise a command that takes titles is offered one.
        if (command.mostTitles < 0) {
            out += QStringLiteral("        '*:project title:_hourglen_titles'\n");
        } else if (command.takesTitles()) {
            out += QStringLiteral("        ':project title:_hourglen_titles'\n");
        } else {
            // The options' last line ends in a backslash, so this blank line ends the _arguments
            // call. Without it, the ;; below would be joined to that call's line.
            out += QStringLiteral("        \n");
        }
        out += QStringLiteral("        ;;\n");
    }
    // The name is saved before _arguments runs, because the '*::' spec below cuts words down to
    // the command and what follows it; that is also why _hourglen_command finds the command in
    // $words[1]. A local of zsh is seen by the functions called from it, so _hourglen_titles can
    // read the name.
    out += QStringLiteral("    esac\n}\n\n"
                          "_hourglen() {\n"
                          "    local curcontext=$curcontext state line\n"
                          "    # The command's own words come without the program's name.\n"
                          "    local _hourglen_program=${words[1]}\n"
                          "    typeset -A opt_args\n"
                          "    local -a commands\n"
                          "    commands=(\n");
    for (const Command& command : commands()) {
        // In _describe's "word:description" form the first plain colon separates the two, so those
        // in the summary are escaped.
        out += QStringLiteral("        %1\n")
                   .arg(singleQuoted(command.word + QLatin1Char(':') +
                                     zshDescription(command.summary)));
    }
    // The backslash that ends the last option's line carries the call on to the two argument
    // specs, which set the state that the case then reads.
    out += QStringLiteral("    )\n"
                          "    _arguments -C \\\n") +
           specs(programOptions()) +
           QStringLiteral("        '1:command:->command' \\\n"
                          "        '*::argument:->argument'\n"
                          "    case $state in\n"
                          "    command) _describe -t commands command commands ;;\n"
                          "    argument) _hourglen_command ;;\n"
                          "    esac\n"
                          "}\n"
                          "\n"
                          "_hourglen \"$@\"\n");
    return out;
}

// The script is a flat list of complete lines, each with a condition that says when it applies;
// the conditions do the work of the case branches in the other two shells.
QString fishCompletion() {
    QStringList commandWords;
    for (const Command& command : commands()) {
        commandWords << command.word;
    }
    // The -f on the last line turns off file names for the whole program, so later lines add only
    // what they name.
    QString out =
        QStringLiteral("# fish completion for hourglen\n"
                       "\n"
                       "# The project titles, as the program being completed lists them.\n"
                       "function __hourglen_titles\n"
                       "    set -l program (commandline -opc)[1]\n"
                       "    $program list --titles 2>/dev/null\n"
                       "end\n"
                       "\n"
                       "complete -c hourglen -f\n");
    // True while no command word is on the line. It holds for the program's options and for the
    // commands themselves, so neither is offered after a command.
    const QString none =
        QStringLiteral("not __fish_seen_subcommand_from %1").arg(words(commandWords));
    const auto optionLines = [&out](const QString& condition,
                                    const std::vector<CommandOption>& options) {
        for (const CommandOption& option : options) {
            QString line = QStringLiteral("complete -c hourglen -n %1 -l %2")
                               .arg(singleQuoted(condition), option.name);
            if (!option.shortName.isEmpty()) {
                line += QStringLiteral(" -s ") + option.shortName;
            }
            if (!option.valueName.isEmpty()) {
                // With -x the option needs a value and file names are not offered for it; a fixed
                // set of values follows in -a.
                line += QStringLiteral(" -x");
                if (!option.values.isEmpty()) {
                    line += QStringLiteral(" -a ") + singleQuoted(words(option.values));
                }
            }
            // The '\'' that singleQuoted writes for a quote reads the same way in fish as in the
            // other shells.
            out += line + QStringLiteral(" -d ") + singleQuoted(option.description) +
                   QLatin1Char('\n');
        }
    };
    optionLines(none, programOptions());
    for (const Command& command : commands()) {
        out += QStringLiteral("complete -c hourglen -n %1 -a %2 -d %3\n")
                   .arg(singleQuoted(none), command.word, singleQuoted(command.summary));
    }
    for (const Command& command : commands()) {
        // True once this command's word is on the line, so its options and titles appear only
        // after it.
        const QString seen = QStringLiteral("__fish_seen_subcommand_from ") + command.word;
        std::vector<CommandOption> options = command.options;
        options.push_back(commandHelpOption());
        optionLines(seen, options);
        if (command.takesTitles()) {
            // The parentheses are inside single quotes, so fish runs the function at each
            // completion and not once when the script is loaded; new projects therefore show up at
            // once.
            out += QStringLiteral("complete -c hourglen -n %1 -a '(__hourglen_titles)'\n")
                       .arg(singleQuoted(seen));
        }
    }
    return out;
}

QString readmeCommands() {
    QString out = QStringLiteral("| Command | What it does |\n|---|---|\n");
    for (const Command& command : commands()) {
        QString usage = usageOf(command);
        // A bar ends a table cell even inside backquotes, so "a|b" is written as "a\|b".
        usage.replace(QLatin1Char('|'), QStringLiteral("\\|"));
        // The summary goes in as it stands, so it must not hold a bar or a line break, which would
        // break the row.
        out += QStringLiteral("| `%1` | %2 |\n").arg(usage, command.summary);
    }
    return out;
}

} // namespace hourglen
