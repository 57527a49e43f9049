#pragma once
// A reader for the plain rich text of the agreement files: paragraphs, line
// breaks, bold and italic, "\uN" and "\'xx" characters. Tables, pictures,
// fonts and colours are passed over; their text does not leak into the result.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class cRtfReader
{
public:
    struct Run
    {
        QString text;
        bool bold = false;
        bool italic = false;
    };
    using Paragraph = std::vector<Run>;

    // Malformed input (unbalanced braces, a cut-off escape) reads as far as it goes.
    static std::vector<Paragraph> Parse(const QByteArray& rtf);
    // One <p> per paragraph, <b>/<i> around the runs, text escaped.
    static QString ToHtml(const QByteArray& rtf);
    // Paragraphs separated by "\n".
    static QString ToPlainText(const QByteArray& rtf);
};
