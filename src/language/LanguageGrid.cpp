/*
 * Holds the language tables in memory as one grid and writes them back. Load fixes the row keys in
 * m_keys and fills every column to that length; SetText and AddLanguage change the cells, and Save
 * turns each column into lines through LinesOf. Cells and keys are matched by row index alone, so
 * each column's texts must stay as long as m_keys. Load also sets the folders that Save writes to,
 * so it comes first.
 */
#include "language/LanguageGrid.h"

#include "core/TextCodec.h"
#include "platform/FileAccess.h"
#include "platform/SafeSave.h"

#include <QHash>
#include <QSet>

namespace velmarond {

namespace {

const QString kDisplayNameKey = QStringLiteral("_language");

bool IsRedirection(const QString& text)
{
    // The search starts behind the opening mark, so that "[=]" does not count its one "=" twice.
    return text.startsWith(QLatin1String("[=")) && text.indexOf(QLatin1String("=]"), 2) >= 2;
}

// Case-folded key -> text of its first line.
QHash<QString, QString> FirstTexts(const QStringList& keys, const QStringList& texts)
{
    QHash<QString, QString> first;
    for (int i = 0; i < keys.size(); ++i) {
        const QString folded = keys.at(i).toCaseFolded();
        // The first line of a repeated key wins, and lines without a key are left out.
        if (!keys.at(i).isEmpty() && !first.contains(folded))
            first.insert(folded, texts.at(i));
    }
    return first;
}

} // namespace

bool LanguageGrid::IsReadOnlyFile(const QString& path)
{
    // The leading "::" picks the free function; without it the method would call itself without
    // end.
    return ::velmarond::IsReadOnlyFile(path);
}

bool LanguageGrid::ReadTable(const LanguageFolders& folders, const QString& fileName, Table& table)
{
    QStringList lines;
    if (!folders.ReadTable(fileName, lines))
        return false;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Both lists grow by one for each line, also for a line without "=", which becomes an
        // empty row. The first "=" splits, so "a=b=c" gives key "a" and text "b=c".
        table.keys << (eq < 0 ? QString() : line.left(eq));
        table.texts << (eq < 0 ? QString() : line.mid(eq + 1));
    }
    return true;
}

void LanguageGrid::Load(const QString& folder, const std::vector<TLanguage>& languages)
{
    // The same folder on both sides means that no shipped lines are merged in.
    Load(LanguageFolders(folder, folder), languages);
}

void LanguageGrid::Load(const LanguageFolders& folders, const std::vector<TLanguage>& languages)
{
    m_folders = folders;
    m_keys.clear();
    m_columns.clear();
    m_readOnly = false;
    std::vector<Table> tables;
    for (const TLanguage& language : languages) {
        Table table;
        Column column;
        column.language = language;
        column.readOnly = !folders.CanWrite(language.FileName) || !ReadTable(folders, language.FileName, table);
        m_readOnly = m_readOnly || column.readOnly;
        // Only the first language's table sets the starting rows, with its order, its repeated
        // keys and its empty lines.
        if (tables.empty())
            m_keys = table.keys;
        m_columns.push_back(column);
        tables.push_back(table);
    }
    // Keys that only later tables have come after the first table's lines.
    QSet<QString> known;
    for (const QString& key : m_keys)
        known.insert(key.toCaseFolded());
    // Keys are compared without regard to case but keep the spelling of the table that brings them
    // first.
    for (size_t t = 1; t < tables.size(); ++t) {
        for (const QString& key : tables[t].keys) {
            if (!key.isEmpty() && !known.contains(key.toCaseFolded())) {
                known.insert(key.toCaseFolded());
                m_keys << key;
            }
        }
    }
    for (size_t c = 0; c < m_columns.size(); ++c) {
        const Table& table = tables[c];
        QStringList& texts = m_columns[c].texts;
        if (c == 0) {
            texts = table.texts;  // duplicates keep their own lines here
        }
        const QHash<QString, QString> first = FirstTexts(table.keys, table.texts);
        // The first column already has its own lines, so only the added rows are filled: with 10
        // lines and 2 new keys, rows 10 and 11, both empty. The other columns start at row 0 and
        // look up each key, so a key repeated in the first table shows the same text in both rows.
        for (int row = texts.size(); row < RowCount(); ++row)
            texts << first.value(m_keys.at(row).toCaseFolded());
    }
    m_modified = false;
}

QString LanguageGrid::Text(int row, int column) const
{
    if (column < 0 || column >= ColumnCount())
        return QString();
    // value() gives an empty string for a row out of range, so only the column needs a check.
    return m_columns[column].texts.value(row);
}

bool LanguageGrid::SetText(int row, int column, const QString& text)
{
    if (m_readOnly || column < 0 || column >= ColumnCount() || row < 0 || row >= RowCount())
        return false;
    m_columns[column].texts[row] = OneLine(text);
    m_columns[column].changed = true;
    m_modified = true;
    return true;
}

QString LanguageGrid::OneLine(const QString& text)
{
    QString line = text;
    // The pair goes first, so that CR LF becomes one blank and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

int LanguageGrid::AddLanguage(const TLanguage& language)
{
    if (m_readOnly)
        return -1;
    Column column;
    column.language = language;
    column.changed = true;
    // Guards front(), which must not be called on a grid without columns.
    const bool hasOthers = !m_columns.empty();
    for (int row = 0; row < RowCount(); ++row) {
        QString text;
        if (m_keys.at(row) == kDisplayNameKey)
            text = language.DisplayName;
        else if (hasOthers && IsRedirection(m_columns.front().texts.at(row)))
            text = m_columns.front().texts.at(row);
        column.texts << text;
    }
    m_columns.push_back(column);
    m_modified = true;
    return ColumnCount() - 1;
}

QStringList LanguageGrid::LinesOf(int column) const
{
    QStringList lines;
    for (int row = 0; row < RowCount(); ++row) {
        // Rows without a key end here and are not saved. OneLine is applied again because
        // AddLanguage stores the display name as given.
        if (!m_keys.at(row).isEmpty())
            lines << m_keys.at(row) + QLatin1Char('=') + OneLine(Text(row, column));
    }
    return lines;
}

bool LanguageGrid::Save(QStringList* failed)
{
    if (m_readOnly)
        return false;
    bool all = true;
    for (int c = 0; c < ColumnCount(); ++c) {
        Column& column = m_columns[c];
        const QString file = column.language.FileName;
        // An unchanged table the user already has is still written, which brings it the keys
        // merged in by Load.
        if (!column.changed && !m_folders.HasUserFile(file))
            continue;
        // A failed table does not stop the others. Its column stays marked as changed if it was,
        // and the grid stays modified, so a later Save tries it again.
        if (m_folders.MakeUserFolder()
            && SafeSaveFile(m_folders.FileToWrite(file), EncodeUtf16LeLines(LinesOf(c)))) {
            column.changed = false;
            continue;
        }
        all = false;
        if (failed)
            *failed << file;
    }
    if (all)
        m_modified = false;
    return all;
}

} // namespace velmarond
