// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a pseudo-language for the tests from the English translation file: every text 40 % longer,
// accented and bracketed ("Start" becomes "[Ŝţáŕţ~~]"), its %1-style placeholders, '&' accelerators,
// file patterns in parentheses and line breaks kept, so that a window shows at once where a longer
// language runs out of room. Built from the English file, it follows every text added there.
//
//   pseudosprache zyrabon_en.ts zyrabon_pseudo.ts

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QString>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Each Latin letter with a diacritic of Latin-1 or Latin Extended, as wide as the letter or wider.
QChar akzentuiert(QChar c)
{
    static const QHash<QChar, QChar> tabelle = [] {
        const QString ohne = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        const QString mit = QStringLiteral("áƀçďëƒğĥíĵķľḿñóƥǫŕšţüṽŵẋýžÁƁÇĎËƑĞĤÍĴĶĽḾÑÓƤǪŔŜŢÜṼŴẊÝŽ");
        QHash<QChar, QChar> t;
        for (qsizetype i = 0; i < ohne.size(); ++i)
            t.insert(ohne[i], mit[i]);
        return t;
    }();
    return tabelle.value(c, c);
}

// The length of a placeholder (%1, %L1, %n) at i of text, 0 where none begins there.
qsizetype platzhalter(const QString &text, qsizetype i)
{
    if (text[i] != u'%' || i + 1 >= text.size())
        return 0;
    qsizetype j = i + 1;
    if (text[j] == u'n')
        return 2;
    if (text[j] == u'L')
        ++j;
    const qsizetype ziffern = j;
    while (j < text.size() && text[j].isDigit())
        ++j;
    return j > ziffern ? j - i : 0;
}

// One line without its line break: accented, and tildes added for 40 % more characters.
QString zeile(const QString &text)
{
    QString aus;
    for (qsizetype i = 0; i < text.size();) {
        if (const qsizetype n = platzhalter(text, i)) {
            aus += text.mid(i, n);
            i += n;
        } else if (text[i] == u'&' && i + 1 < text.size()) {
            // An accelerator keeps its letter, "&&" stays an ampersand.
            aus += text.mid(i, 2);
            i += 2;
        } else if (text[i] == u'(' && text.indexOf(u')', i) > 0 && text.mid(i, text.indexOf(u')', i) - i).contains(u'*')) {
            // A file dialog's pattern, as "(*.wiederholung)", is read by the dialog, not by the player.
            const qsizetype ende = text.indexOf(u')', i) + 1;
            aus += text.mid(i, ende - i);
            i = ende;
        } else {
            aus += akzentuiert(text[i]);
            ++i;
        }
    }
    if (!text.isEmpty())
        aus += QString(qsizetype(std::ceil(text.size() * 0.4)), u'~');
    return aus;
}

QString pseudo(const QString &text)
{
    QStringList zeilen = text.split(u'\n');
    for (QString &z : zeilen)
        z = zeile(z);
    // The closing bracket ends the last line with text, before the line breaks that end the text.
    qsizetype letzte = zeilen.size() - 1;
    while (letzte > 0 && zeilen[letzte].isEmpty())
        --letzte;
    zeilen[letzte] += u']';
    return u'[' + zeilen.join(u'\n');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream fehler(stderr);
    if (argc != 3) {
        fehler << "Aufruf: pseudosprache ENGLISCH.ts PSEUDO.ts\n";
        return 2;
    }
    QFile ein(QString::fromLocal8Bit(argv[1]));
    QFile aus(QString::fromLocal8Bit(argv[2]));
    if (!ein.open(QIODevice::ReadOnly) || !aus.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fehler << "pseudosprache: " << ein.errorString() << ' ' << aus.errorString() << '\n';
        return 1;
    }
    QXmlStreamReader leser(&ein);
    QXmlStreamWriter schreiber(&aus);
    schreiber.setAutoFormatting(true);
    // Inside a translation (or one of its plural forms) the text is what the player reads.
    int inUebersetzung = 0;
    QString puffer;
    while (!leser.atEnd()) {
        switch (leser.readNext()) {
        case QXmlStreamReader::StartDocument:
            schreiber.writeStartDocument();
            break;
        case QXmlStreamReader::DTD:
            schreiber.writeDTD(leser.text().toString());
            break;
        case QXmlStreamReader::StartElement: {
            // A plural form inside a translation: what stood before it is only the file's indentation.
            schreiber.writeCharacters(puffer);
            puffer.clear();
            schreiber.writeStartElement(leser.name().toString());
            QXmlStreamAttributes attribute = leser.attributes();
            if (leser.name() == u"TS") {
                for (QXmlStreamAttribute &a : attribute)
                    if (a.name() == u"language")
                        a = QXmlStreamAttribute(QStringLiteral("language"), QStringLiteral("en"));
            }
            schreiber.writeAttributes(attribute);
            if (leser.name() == u"translation" || leser.name() == u"numerusform")
                ++inUebersetzung;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (leser.name() == u"translation" || leser.name() == u"numerusform") {
                --inUebersetzung;
                schreiber.writeCharacters(puffer.trimmed().isEmpty() ? puffer : pseudo(puffer));
                puffer.clear();
            }
            schreiber.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            // A text may come in pieces (around an entity such as &apos;): it is changed once whole.
            if (inUebersetzung > 0)
                puffer += leser.text();
            else
                schreiber.writeCharacters(leser.text().toString());
            break;
        case QXmlStreamReader::EndDocument:
            schreiber.writeEndDocument();
            break;
        default:
            break;
        }
    }
    if (leser.hasError()) {
        fehler << "pseudosprache: " << ein.fileName() << ':' << leser.lineNumber() << ": " << leser.errorString() << '\n';
        return 1;
    }
    return 0;
}
