/*
 * Builds a pugixml tree from one crane's database rows and saves it as bytes. BuildExportXML lays
 * down the declaration, the comment and the version, lets AppendCrane fill the crane's attributes,
 * and adds charts and hooks only when that crane exists. Column tables drive both the lookup of
 * the columns and the attribute names, so a table's order is also the order of the attributes in
 * the file. WriteExportXML wraps this with the wait cursor, the save to disk and the report of a
 * failed write.
 */
#include "files/CraneExport.h"

#include "core/NumberText.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "files/CraneExchangeFormat.h"
#include "platform/SafeSave.h"
#include "platform/WaitCursor.h"

#include <pugixml.hpp>

#include <cstring>
#include <vector>

namespace {

using namespace velmarond::exchange;

// Collects the document's text, turning the writer's own line breaks into
// CR LF. Values never hold a raw line break: the writer escapes control
// characters inside attributes.
class CrLfWriter : public pugi::xml_writer
{
public:
    explicit CrLfWriter(QByteArray& out) : m_out(out) {}
    void write(const void* data, size_t size) override
    {
        const char* from = static_cast<const char*>(data);
        const char* end = from + size;
        // Copies whole runs between line breaks: "a\nb" gives "a", then CR LF, and "b" by the
        // append after the loop. Each break is handled by itself, so it does not matter where
        // pugixml cuts the text into chunks.
        while (const char* at = static_cast<const char*>(std::memchr(from, '\n', size_t(end - from)))) {
            m_out.append(from, at - from);
            m_out.append("\r\n", 2);
            from = at + 1;
        }
        m_out.append(from, end - from);
    }

private:
    QByteArray& m_out;
};

// The rows of one statement, the columns of a table found by name once.
class RowReader
{
public:
    template <typename Record, size_t N>
    RowReader(cSqliteDB& db, const char* sql, const std::array<AttributeColumn<Record>, N>& table)
        : m_statement(db.Prepare(QString::fromLatin1(sql)))
    {
        // Positions are stored in table order, so m_columns[i] belongs to table[i]; TableText
        // relies on that.
        for (const auto& entry : table)
            m_columns.push_back(m_statement.ColumnIndex(QLatin1String(entry.column)));
    }

    // Binds one value, so the SQL must hold exactly one "?". AppendLoads calls this again for each
    // chart on a statement prepared once.
    bool Run(int id) { return m_statement.IsValid() && m_statement.Bind({id}); }
    bool Next() { return m_statement.IsValid() && m_statement.Step(); }
    int Column(const char* name) const { return m_statement.ColumnIndex(QLatin1String(name)); }
    const char* Text(int column) const { return m_statement.RawText(column); }
    const char* TableText(size_t index) const { return Text(m_columns[index]); }
    int Integer(const char* name) const { return m_statement.Integer(Column(name), -1); }

private:
    cSqliteDB::Statement m_statement;
    std::vector<int> m_columns;
};

void SetAttribute(pugi::xml_node node, const char* name, const char* value)
{
    node.append_attribute(name).set_value(value);
}

// Adds one child element to parent for each row. The statements carry no ORDER BY, so the elements
// stand in the order in which the database yields the rows.
template <typename Record, size_t N>
void AppendRows(RowReader& rows, int id, pugi::xml_node parent, const char* element,
                const std::array<AttributeColumn<Record>, N>& table)
{
    if (!rows.Run(id))
        return;
    while (rows.Next()) {
        pugi::xml_node node = parent.append_child(element);
        for (size_t i = 0; i < N; ++i)
            SetAttribute(node, table[i].attribute, rows.TableText(i));
    }
}

// Reads the first character, so text must not be null. The result is either the caller's own
// pointer or a literal; nothing is copied.
const char* ZeroWhenEmpty(const char* text)
{
    return *text == '\0' ? "0" : text;
}

// False when no crane has that id.
bool AppendCrane(pugi::xml_node crane, cSqliteDB& db, int databaseUnit, int craneId)
{
    RowReader row(db, "SELECT * FROM kran WHERE id=?;", kCraneAttributes);
    // The first row must have been stepped to before a column is read; an unknown id yields no row
    // and ends here.
    if (!row.Run(craneId) || !row.Next())
        return false;
    SetAttribute(crane, "Unit", QByteArray::number(databaseUnit).constData());
    SetAttribute(crane, "UUID", row.Text(row.Column("uuid")));
    SetAttribute(crane, "Version", row.Text(row.Column("version")));
    // The file carries the manufacturer's name, not the id, which means something in this database
    // only. An idhersteller that is no integer is looked up as -1.
    const int manufacturer = velmarond::StrToIntDef(QString::fromUtf8(row.Text(row.Column("idhersteller"))), -1);
    SetAttribute(crane, "Manufacturer", GetManufacturerName(db, manufacturer).toUtf8().constData());
    for (size_t i = 0; i < kCraneAttributes.size(); ++i)
        SetAttribute(crane, kCraneAttributes[i].attribute, row.TableText(i));
    return true;
}

void AppendLoads(pugi::xml_node crane, cSqliteDB& db, int craneId)
{
    // All three statements are prepared once, ahead of the loop; the two inner ones are run anew
    // for each chart while charts is still being stepped through.
    RowReader charts(db, "SELECT * FROM kranlast WHERE idkran=?;", kLoadAttributes);
    RowReader telescopes(db, "SELECT * FROM teleskopzustand WHERE idkranlast=?;", kTelescopeAttributes);
    RowReader cells(db, "SELECT * FROM kranlastdaten WHERE idkranlast=?;", kLoadDataAttributes);
    if (!charts.Run(craneId))
        return;
    while (charts.Next()) {
        pugi::xml_node load = crane.append_child("Load");
        for (size_t i = 0; i < kLoadAttributes.size(); ++i) {
            const char* text = charts.TableText(i);
            // The two fields are recognised by their member pointers, not by position, so
            // reordering kLoadAttributes does not disturb the choice. An empty auslegerhoehe is
            // written as "0", while the other columns keep their empty text.
            const bool zeroWhenEmpty = kLoadAttributes[i].field == &TDBLoad::auslegerhoehe
                                       || kLoadAttributes[i].field == &TDBLoad::minhaken;
            SetAttribute(load, kLoadAttributes[i].attribute, zeroWhenEmpty ? ZeroWhenEmpty(text) : text);
        }
        // The id only selects the child rows. In the file, the nesting inside Load takes the place
        // of idkranlast.
        const int chartId = charts.Integer("id");
        AppendRows(telescopes, chartId, load, "Telescope", kTelescopeAttributes);
        AppendRows(cells, chartId, load, "LoadData", kLoadDataAttributes);
    }
}

} // namespace

QByteArray CraneExport::BuildExportXML(cSqliteDB& db, int databaseUnit, int craneId)
{
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    doc.append_child(pugi::node_comment).set_value(kComment);
    pugi::xml_node root = doc.append_child("CraneExportFile");
    root.append_child("FileVersion").text().set(kWrittenVersion);
    pugi::xml_node crane = root.append_child("Crane");
    // The half-built tree is dropped here. Empty bytes can stand for "no such crane" because a
    // finished document holds at least its declaration and root.
    if (!AppendCrane(crane, db, databaseUnit, craneId))
        return {};
    AppendLoads(crane, db, craneId);
    RowReader hooks(db, "SELECT * FROM kranhaken WHERE idkran=?;", kHookAttributes);
    AppendRows(hooks, craneId, crane, "Hook", kHookAttributes);

    QByteArray out;
    CrLfWriter writer(out);
    // The tree has a declaration node of its own, so pugixml does not put its default one in
    // front.
    doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out;
}

bool CraneExport::WriteExportXML(const CraneExchangeContext& context, int craneId, const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const velmarond::ScopedWaitCursor hourglass;
    const QByteArray data = BuildExportXML(context.db, context.databaseUnit, craneId);
    if (data.isEmpty())
        return false;
    QString error;
    // The bytes are complete before the file is touched, so an unknown crane leaves an existing
    // file as it was.
    if (velmarond::SafeSaveFile(fileName, data, &error))
        return true;
    context.report.Error(error);
    return false;
}
