#pragma once
// The rows of a query as text. Every value arrives as SQLite writes it as
// text ("." as decimal separator, integers in decimal), decoded from UTF-8
// once; NULL reads as empty text. The rows of one statement share one block
// holding the column names and all their values back to back, so a result
// costs no allocation per row or value; a row copied out keeps its block.
#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace velmarond {

struct SqliteBlock
{
    QStringList names;      // as written in the query ("AS" aliases included)
    QString text;           // every value of every row, back to back
    std::vector<int> ends;  // where each value ends in text, row after row

    // When two columns share a name the later one wins.
    int indexOf(QAnyStringView name) const
    {
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            if (QAnyStringView::equal(names[i], name))
                return int(i);
        }
        return -1;
    }
};

} // namespace velmarond

class sqlite_fields
{
public:
    sqlite_fields() = default;
    // For the database reader: the row's values are ends[first] onwards in
    // the block, its text starts at begin.
    sqlite_fields(std::shared_ptr<const velmarond::SqliteBlock> block, int first, int begin)
        : m_block(std::move(block)), m_first(first), m_begin(begin)
    {
    }

    int count() const { return m_block ? int(m_block->names.size()) : 0; }
    bool contains(QAnyStringView column) const { return indexOf(column) >= 0; }
    QString name(int index) const { return m_block ? m_block->names.value(index) : QString(); }

    // Empty when the row has no such column.
    QStringView view(QAnyStringView column) const { return view(indexOf(column)); }
    QStringView view(int index) const
    {
        if (index < 0 || index >= count())
            return {};
        const int begin = index == 0 ? m_begin : m_block->ends[m_first + index - 1];
        return QStringView(m_block->text).mid(begin, m_block->ends[m_first + index] - begin);
    }
    QString value(QAnyStringView column) const { return view(column).toString(); }
    QString value(int index) const { return view(index).toString(); }
    QString operator[](QAnyStringView column) const { return value(column); }

private:
    int indexOf(QAnyStringView column) const { return m_block ? m_block->indexOf(column) : -1; }

    std::shared_ptr<const velmarond::SqliteBlock> m_block;
    int m_first = 0;
    int m_begin = 0;
};

// All rows of a query, in the order SQLite returned them.
using sqlite_result = std::vector<sqlite_fields>;
