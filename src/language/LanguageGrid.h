#pragma once
// The language tables side by side, as the language editor shows them: one
// row per key, one column per language. The rows are the lines of the first
// table in file order, followed by the keys that only later tables have, so
// saving gives every table every key. Tables are read as LanguageFolders
// gives them (the user's copy, else the program's) and saved into the
// user's folder only, never into the program's. A table the running user
// cannot save, or one that cannot be read, makes the whole grid read only:
// a table is never written unless it was read whole.
#include "language/LanguageFolders.h"
#include "language/TLanguage.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace velmarond {

class LanguageGrid
{
public:
    struct Column
    {
        TLanguage language;
        bool readOnly = false;
        // Edited, or new: its table is saved even where the user has no
        // copy of it yet.
        bool changed = false;
        QStringList texts;  // one per row
    };

    // The columns follow the list's order.
    void Load(const LanguageFolders& folders, const std::vector<TLanguage>& languages);
    // Reads and writes the one folder (ending with "/").
    void Load(const QString& folder, const std::vector<TLanguage>& languages);

    int RowCount() const { return static_cast<int>(m_keys.size()); }
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }
    const QString& Key(int row) const { return m_keys.at(row); }
    const Column& GetColumn(int column) const { return m_columns.at(column); }
    QString Text(int row, int column) const;
    // Marks the grid modified; refused (false) when read only or out of range.
    // A line break would start a new line, and so a new key, in the table:
    // each one becomes a blank (OneLine).
    bool SetText(int row, int column, const QString& text);
    static QString OneLine(const QString& text);

    bool ReadOnly() const { return m_readOnly; }
    bool Modified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    const LanguageFolders& Folders() const { return m_folders; }

    // A column for a new language: its "_language" cell holds the display
    // name, it takes over the first language's redirections ("[=key=]"), all
    // other cells start empty. Marks the grid modified, as the new table
    // exists only once saved. Returns the column's index, -1 when read only.
    int AddLanguage(const TLanguage& language);

    // Writes each column that changed, and each whose table the user's
    // folder holds already, into the user's folder under its own
    // language's file name, in row order, every row with a key as
    // "key=text" (the text on one line): UTF-16LE with its mark, lines ended
    // by CR LF. A table the user left alone stays the program's. Clears the
    // modified flag when every table was written; the tables that failed
    // are listed in failed.
    bool Save(QStringList* failed = nullptr);
    QStringList LinesOf(int column) const;

    static bool IsReadOnlyFile(const QString& path);

private:
    struct Table
    {
        QStringList keys;
        QStringList texts;
    };
    static bool ReadTable(const LanguageFolders& folders, const QString& fileName, Table& table);

    LanguageFolders m_folders;
    QStringList m_keys;
    std::vector<Column> m_columns;
    bool m_readOnly = false;
    bool m_modified = false;
};

} // namespace velmarond
