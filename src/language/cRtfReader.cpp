/*
 * Turns RTF bytes into paragraphs of bold and italic runs, and those into HTML or plain text.
 * Parser walks the bytes once: braces save and restore the formatting state, and a backslash
 * starts a control that changes the state or yields text. Text passes through EmitText(), which
 * drops fallback characters and the content of skipped groups and joins text of equal formatting
 * into one run.
 */
#include "language/cRtfReader.h"

#include "core/TextCodec.h"

#include <QHash>
#include <QSet>

namespace {

// Groups nested deeper than this are read as if they were at this depth.
constexpr int kMaxDepth = 200;

struct GroupState
{
    bool bold = false;
    bool italic = false;
    // Nested groups inherit this with the copied state, and the closing brace brings back the
    // outer value.
    bool skip = false;
    int unicodeSkip = 1;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const QSet<QByteArray>& SkippedDestinations()
{
    // Of a field only the instruction is listed, so its visible result is still read.
    static const QSet<QByteArray> names = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer", "headerl",
        "headerr", "footerl", "footerr", "listtable", "listoverridetable", "rsidtbl", "generator",
        "xmlnstbl", "themedata", "latentstyles", "datastore", "object", "filetbl", "revtbl",
        "colorschememapping", "fldinst", "bkmkstart", "bkmkend"};
    return names;
}

class Parser
{
public:
    // EmitText() writes to the last paragraph, so there has to be one from the start.
    explicit Parser(const QByteArray& rtf) : m_in(rtf) { m_paragraphs.emplace_back(); }

    std::vector<cRtfReader::Paragraph> Run()
    {
        while (m_pos < m_in.size()) {
            // The position moves on before the character is handled, so ReadControl() starts
            // behind the backslash. Bare line ends are layout of the file in RTF, not text.
            const char c = m_in.at(m_pos++);
            if (c == '{')
                PushGroup();
            else if (c == '}')
                PopGroup();
            else if (c == '\\')
                ReadControl();
            else if (c != '\r' && c != '\n')
                EmitText(QString(QChar::fromLatin1(c)), true);
        }
        // A closing "\par" has opened a paragraph that nothing followed. Just one is dropped, and
        // the first is kept, so empty input yields one empty paragraph.
        if (m_paragraphs.size() > 1 && m_paragraphs.back().empty())
            m_paragraphs.pop_back();
        return m_paragraphs;
    }

private:
    void PushGroup()
    {
        m_pendingSkip = 0;
        // Beyond the limit, open braces are only counted, so that their closing braces do not pop
        // states of outer groups. The 201st open brace sets the count to 1 and its partner sets it
        // back to 0; formatting changed in between lasts until the group at depth 200 closes.
        if (m_stack.size() < kMaxDepth)
            m_stack.push_back(m_state);
        else
            ++m_overflow;
    }

    void PopGroup()
    {
        m_pendingSkip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        // A surplus closing brace is ignored and the state stays as it is.
        if (m_stack.empty())
            return;
        m_state = m_stack.back();
        m_stack.pop_back();
    }

    void ReadControl()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in.at(m_pos);
        if (IsLetter(c)) {
            ReadControlWord();
            return;
        }
        ++m_pos;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            EmitText(QString(QChar::fromLatin1(c)), true);
            break;
        case '\'':
            ReadHexByte();
            break;
        case '*':
            // The mark says that a reader may ignore the destination. Here the rest of the group
            // is skipped whatever its name.
            m_state.skip = true;
            break;
        case '~':
            EmitText(QString(QChar(0x00A0)), true);
            break;
        case '_':
            EmitText(QString(QChar(0x2011)), true);
            break;
        case '\r':
        case '\n':
            // A backslash before a line end means the same as "\par". With "\r\n" the "\r" ends
            // the paragraph and Run() passes over the "\n".
            NewParagraph();
            break;
        default:
            break;  // optional hyphen and the like
        }
    }

    void ReadHexByte()
    {
        if (m_pos + 2 > m_in.size()) {
            m_pos = m_in.size();
            return;
        }
        const int hi = HexValue(m_in.at(m_pos));
        const int lo = HexValue(m_in.at(m_pos + 1));
        // The position has not moved, so the two characters are read again as ordinary input.
        if (hi < 0 || lo < 0)
            return;
        m_pos += 2;
        EmitText(velmarond::DecodeAnsi(QByteArray(1, static_cast<char>(hi * 16 + lo))), true);
    }

    void ReadControlWord()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && IsLetter(m_in.at(m_pos)))
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (m_pos < m_in.size() && m_in.at(m_pos) == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_in.size() && IsDigit(m_in.at(m_pos))) {
            hasParam = true;
            // Further digits are consumed but no longer added. The largest possible value is
            // 9999999, from 999999 and one more 9, so the cast to int below cannot overflow.
            if (param < 1000000)
                param = param * 10 + (m_in.at(m_pos) - '0');
            ++m_pos;
        }
        if (negative)
            param = -param;
        // One space ends the control word and belongs to it; a second one is text.
        if (m_pos < m_in.size() && m_in.at(m_pos) == ' ')
            ++m_pos;
        ApplyWord(word, hasParam, static_cast<int>(param));
    }

    void ApplyWord(const QByteArray& word, bool hasParam, int param)
    {
        if (SkippedDestinations().contains(word)) {
            m_state.skip = true;
        } else if (word == "par") {
            NewParagraph();
        } else if (word == "line") {
            EmitText(QString(QChar::LineSeparator), false);
        } else if (word == "tab") {
            EmitText(QStringLiteral("\t"), false);
        } else if (word == "b") {
            // "\b" and "\b1" switch on, "\b0" switches off.
            m_state.bold = !hasParam || param != 0;
        } else if (word == "i") {
            m_state.italic = !hasParam || param != 0;
        } else if (word == "plain") {
            m_state.bold = m_state.italic = false;
        } else if (word == "uc" && hasParam) {
            // The bound keeps a damaged number from swallowing more than eight characters.
            m_state.unicodeSkip = qBound(0, param, 8);
        } else if (word == "u" && hasParam) {
            const int code = param < 0 ? param + 65536 : param;
            EmitText(QString(QChar(static_cast<char16_t>(code & 0xFFFF))), false);
            m_pendingSkip = m_state.unicodeSkip;
        } else {
            EmitSymbol(word);
        }
    }

    void EmitSymbol(const QByteArray& word)
    {
        static const QHash<QByteArray, char16_t> symbols = {
            {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
            {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"emspace", 0x2003},
            {"enspace", 0x2002}};
        const auto it = symbols.constFind(word);
        if (it != symbols.constEnd())
            EmitText(QString(QChar(it.value())), false);
    }

    // A fallback character after "\uN" is dropped; countsAsFallback tells
    // which output may be such a character.
    void EmitText(const QString& text, bool countsAsFallback)
    {
        // Tested before skip, so that fallback characters are also counted off inside a skipped
        // group.
        if (countsAsFallback && m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (m_state.skip)
            return;
        cRtfReader::Paragraph& paragraph = m_paragraphs.back();
        if (paragraph.empty() || paragraph.back().bold != m_state.bold
            || paragraph.back().italic != m_state.italic)
            paragraph.push_back({QString(), m_state.bold, m_state.italic});
        paragraph.back().text += text;
    }

    void NewParagraph()
    {
        // A fallback that never came must not cost the next paragraph its first character.
        m_pendingSkip = 0;
        if (!m_state.skip)
            m_paragraphs.emplace_back();
    }

    const QByteArray& m_in;
    qsizetype m_pos = 0;
    GroupState m_state;
    std::vector<GroupState> m_stack;
    int m_overflow = 0;
    int m_pendingSkip = 0;
    std::vector<cRtfReader::Paragraph> m_paragraphs;
};

QString RunHtml(const cRtfReader::Run& run)
{
    // Escaping comes first, or the inserted "<br/>" would be escaped as well.
    QString html = run.text.toHtmlEscaped().replace(QChar::LineSeparator, QStringLiteral("<br/>"));
    if (run.italic)
        html = QStringLiteral("<i>") + html + QStringLiteral("</i>");
    if (run.bold)
        html = QStringLiteral("<b>") + html + QStringLiteral("</b>");
    return html;
}

} // namespace

std::vector<cRtfReader::Paragraph> cRtfReader::Parse(const QByteArray& rtf)
{
    return Parser(rtf).Run();
}

QString cRtfReader::ToHtml(const QByteArray& rtf)
{
    QString html;
    for (const Paragraph& paragraph : Parse(rtf)) {
        html += QStringLiteral("<p>");
        for (const Run& run : paragraph)
            html += RunHtml(run);
        html += QStringLiteral("</p>\n");
    }
    return html;
}

QString cRtfReader::ToPlainText(const QByteArray& rtf)
{
    QStringList lines;
    for (const Paragraph& paragraph : Parse(rtf)) {
        QString line;
        for (const Run& run : paragraph)
            line += run.text;
        // A line break and a paragraph end both become "\n" and cannot be told apart in the
        // result.
        lines << line.replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
    return lines.join(QLatin1Char('\n'));
}
