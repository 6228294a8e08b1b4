// SPDX-License-Identifier: MIT
// Makes the made-up translations that the tests show the program in, from a
// translation file that lupdate has just made of the sources:
//   hourglen_pseudo_translation long|mirrored IN.ts OUT.ts
// "long" writes every text accented, about 40 % longer and between brackets,
// so that a text cut short, or one that bypasses translation, shows; "mirrored"
// writes the texts right to left and makes Qt lay every window out mirrored.
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

constexpr char16_t rightToLeftMark = 0x200F;

QChar accented(QChar c) {
    static const QString plain = QStringLiteral("aceghijklnorstuwyzACDEGHIJKLNORSTUWYZ");
    static const QString marked = QStringLiteral("âçéĝĥîĵķļñöŕšţûŵýžÅÇĎÉĜĤÎĴĶĻÑÖŔŠŢÛŴÝŽ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked[at];
}

// The text's letters accented, its places (%1, %L1, %n) and mnemonics as
// they are, and words added to make it about 40 % longer.
QString lengthened(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            qsizetype end = i + 1;
            if (text[end] == QLatin1Char('L') && end + 1 < text.size()) {
                ++end;
            }
            if (text[end].isDigit() || text[end] == QLatin1Char('n')) {
                out += text.mid(i, end - i + 1);
                i = end;
                continue;
            }
        }
        out += accented(c);
    }
    static const QStringList filler =
        QStringLiteral("one two three four five six seven eight nine ten "
                       "eleven twelve thirteen fourteen fifteen sixteen")
            .split(QLatin1Char(' '));
    const qsizetype wanted = (text.size() * 2 + 4) / 5;
    QString added;
    for (qsizetype w = 0; added.size() < wanted; w = (w + 1) % filler.size()) {
        added += QLatin1Char(' ') + filler[w];
    }
    return QLatin1Char('[') + out + added + QLatin1Char(']');
}

QString mirrored(const QString& text) {
    return QChar(rightToLeftMark) + text + QChar(rightToLeftMark);
}

void writeMessage(QXmlStreamWriter& out, const QString& context, const QString& source,
                  const QString& translation, const QString& comment = {}) {
    out.writeStartElement(QStringLiteral("context"));
    out.writeTextElement(QStringLiteral("name"), context);
    out.writeStartElement(QStringLiteral("message"));
    out.writeTextElement(QStringLiteral("source"), source);
    if (!comment.isEmpty()) {
        out.writeTextElement(QStringLiteral("comment"), comment);
    }
    out.writeTextElement(QStringLiteral("translation"), translation);
    out.writeEndElement();
    out.writeEndElement();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 ||
        (arguments[1] != QLatin1String("long") && arguments[1] != QLatin1String("mirrored"))) {
        std::fputs("usage: hourglen_pseudo_translation long|mirrored IN.ts OUT.ts\n", stderr);
        return 2;
    }
    const bool mirror = arguments[1] == QLatin1String("mirrored");
    QFile in(arguments[2]);
    QFile outFile(arguments[3]);
    if (!in.open(QIODevice::ReadOnly) || !outFile.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "hourglen_pseudo_translation: cannot open %s or %s\n",
                     qPrintable(arguments[2]), qPrintable(arguments[3]));
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter out(&outFile);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    QString source;
    QString comment;
    bool numerus = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            if (name == QLatin1String("translation")) {
                reader.skipCurrentElement();
                // A format for dates is read by the program, not by the user.
                const QString text = comment == QLatin1String("date format") ? source
                                     : mirror                                ? mirrored(source)
                                                                             : lengthened(source);
                out.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    // The made-up languages count as English does: one and other.
                    out.writeTextElement(QStringLiteral("numerusform"), text);
                    out.writeTextElement(QStringLiteral("numerusform"), text);
                } else {
                    out.writeCharacters(text);
                }
                out.writeEndElement();
                continue;
            }
            if (name == QLatin1String("message")) {
                numerus =
                    reader.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
                comment.clear();
            }
            out.writeStartElement(name);
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const bool language =
                    name == QLatin1String("TS") && attribute.name() == QLatin1String("language");
                out.writeAttribute(attribute.name().toString(),
                                   language ? QStringLiteral("en") : attribute.value().toString());
            }
            if (name == QLatin1String("source") || name == QLatin1String("comment")) {
                const QString text = reader.readElementText();
                (name == QLatin1String("source") ? source : comment) = text;
                out.writeCharacters(text);
                out.writeEndElement();
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("TS") && mirror) {
                // What makes Qt lay out every window right to left.
                writeMessage(out, QStringLiteral("QGuiApplication"),
                             QStringLiteral("QT_LAYOUT_DIRECTION"), QStringLiteral("RTL"),
                             QStringLiteral("Translate this string to the string 'LTR' in "
                                            "left-to-right languages or to 'RTL' in "
                                            "right-to-left languages (such as Hebrew and Arabic) "
                                            "to get proper widget layout."));
            }
            out.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            out.writeCharacters(reader.text().toString());
        }
    }
    out.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "hourglen_pseudo_translation: %s: %s\n", qPrintable(arguments[2]),
                     qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
