/*
 * Turns the Crane element of an exchange file into a TDBCraneImport in memory, then hands it to
 * the store. Read opens a stream at the root and goes on with ReadRest, which ParseImportXML calls
 * directly for a stream already inside the root. ReadRest gives the Crane element to a
 * CraneReader, which fills the record from attribute tables and appends the Load and Hook children
 * to its lists. A failed step makes each level above return at once, and storing starts only after
 * the whole root was read and the unit accepted.
 */
#include "files/CraneImportXML.h"

#include "core/NumberText.h"
#include "files/CraneExchangeFormat.h"
#include "files/CraneImportStore.h"
#include "files/CraneImportStream.h"

#include <QIODevice>

namespace {

using namespace velmarond::exchange;

// Status lines while a crane's elements are read: each of the first ones,
// then every hundredth and the last, so a crafted file of a million
// elements costs no million repaints.
constexpr int kStatusEach = 100;

// Sets the fields whose attributes the element has. Attributes usually
// stand in the table's order, so the entry at the same place is tried
// first.
template <typename Record, size_t N>
bool ReadAttributes(CraneImportStream& stream, Record& record, const std::array<AttributeColumn<Record>, N>& table)
{
    size_t expected = 0;
    return stream.ForEachAttribute([&](QStringView name, QStringView value) {
        // After a match at entry 2, entry 3 is tried first. When the file leaves an attribute out,
        // that guess misses, the loop below searches the whole table, and the guessing goes on
        // from the entry found.
        size_t at = expected < N && name == QLatin1String(table[expected].attribute) ? expected : N;
        for (size_t i = 0; at == N && i < N; ++i) {
            if (name == QLatin1String(table[i].attribute))
                at = i;
        }
        // An attribute the table does not list is ignored, and the guess stays where it was.
        if (at == N)
            return;
        // The value is only a view into the stream's current element, so the field needs a string
        // of its own.
        record.*table[at].field = stream.Shared(value);
        expected = at + 1;
    });
}

// The attributes have to be read before Skip, which moves the stream to the element's end. A field
// whose attribute is absent keeps the value a new record gives it.
template <typename Record, size_t N>
std::optional<Record> ReadRecord(CraneImportStream& stream, const std::array<AttributeColumn<Record>, N>& table)
{
    Record record;
    if (!ReadAttributes(stream, record, table))
        return std::nullopt;
    stream.Skip();
    return record;
}

// Reads one Crane element, with the stream standing at its start tag. The three counters belong to
// the reader, so their limits hold for the whole crane and not for one chart.
class CraneReader
{
public:
    CraneReader(CraneImportStream& stream, TDBCraneImport& crane) : m_stream(stream), m_crane(crane) {}

    bool ReadCrane()
    {
        const CraneExchangeContext& context = m_stream.context;
        // The unit comes first, so a file with a refused unit ends before any chart is read. A
        // Unit that is too long looks absent here; ReadCraneValues then finds the stream stopped.
        if (const std::optional<QString> unit = m_stream.Attribute(QLatin1StringView("Unit"))) {
            int value = 0;
            if (!context.ReadUnit(*unit, value) || !context.AcceptUnit(value))
                return false;
            m_crane.unitGiven = true;
        }
        if (!ReadCraneValues())
            return false;
        // The elements are counted as they come: the whole count is known,
        // and shown, once the last one is read.
        const QString read = context.text(QStringLiteral("msg.import.read")) + QStringLiteral("  ");
        int index = 0;
        for (; m_stream.NextChild(); ++index) {
            if (index < kStatusEach || index % kStatusEach == 0)
                ShowStatus(read + QString::number(index));
            if (!ReadChild())
                return false;
        }
        // NextChild returns false both at the element's end and when the reading stopped; only the
        // first is a success.
        if (m_stream.Stopped())
            return false;
        // Here index is the number of children, while the numbers shown start at 0: after 250
        // children the line ends in 249/249. Skipped children are counted too.
        if (index > 0)
            ShowStatus(read + QString::number(index - 1) + QLatin1Char('/') + QString::number(index - 1));
        return true;
    }

private:
    void ShowStatus(const QString& text)
    {
        m_stream.context.report.Status(text);
        m_stream.context.report.Repaint();
    }

    bool ReadCraneValues()
    {
        if (const std::optional<QString> uuid = m_stream.Attribute(QLatin1StringView("UUID")))
            m_crane.uuid = *uuid;
        // A version that cannot be converted becomes -1; an absent one leaves the field untouched.
        if (const std::optional<QString> version = m_stream.Attribute(QLatin1StringView("Version")))
            m_crane.version = velmarond::StrToIntDef(*version, -1);
        if (const std::optional<QString> manufacturer = m_stream.Attribute(QLatin1StringView("Manufacturer")))
            m_crane.hersteller = *manufacturer;
        // A value that was too long came back as none, just like an absent one, so the stop is
        // checked once for all the reads above.
        return !m_stream.Stopped() && ReadAttributes(m_stream, m_crane, kCraneAttributes);
    }

    bool ReadChild()
    {
        if (m_stream.Named("Load")) {
            // Counting comes before the record is added, so a chart past the limit takes no
            // memory.
            if (!m_stream.Count(m_charts, kCharts))
                return false;
            m_crane.loads.emplace_back();
            // The chart is filled in place. The reference stays valid because nothing is added to
            // loads while ReadLoad runs.
            return ReadLoad(m_crane.loads.back());
        }
        if (m_stream.Named("Hook")) {
            if (!m_stream.Count(m_hooks, kHooks))
                return false;
            std::optional<THookData> hook = ReadRecord(m_stream, kHookAttributes);
            if (hook)
                m_crane.hooks.push_back(std::move(*hook));
            return hook.has_value();
        }
        // An unknown element is skipped with all it contains and does not make the import fail.
        m_stream.Skip();
        return true;
    }

    bool ReadLoad(TDBLoad& load)
    {
        if (!ReadAttributes(m_stream, load, kLoadAttributes))
            return false;
        // These two start again at 0 for each chart, unlike m_cells, which runs on through the
        // crane.
        qint64 telescopes = 0;
        qint64 cells = 0;
        while (m_stream.NextChild()) {
            if (m_stream.Named("Telescope")) {
                if (!m_stream.Count(telescopes, kTelescopesPerChart))
                    return false;
                std::optional<TDBTelescope> telescope = ReadRecord(m_stream, kTelescopeAttributes);
                if (!telescope)
                    return false;
                load.teleskopzustand.push_back(std::move(*telescope));
            } else if (m_stream.Named("LoadData")) {
                // Each cell counts against its chart's limit and then the crane's, so many charts
                // that each keep their own limit still cannot pass the total.
                if (!m_stream.Count(cells, kCellsPerChart) || !m_stream.Count(m_cells, kCells))
                    return false;
                std::optional<TDBCraneLoadData> cell = ReadRecord(m_stream, kLoadDataAttributes);
                if (!cell)
                    return false;
                load.kranlastdaten.push_back(std::move(*cell));
            } else {
                m_stream.Skip();
            }
        }
        return !m_stream.Stopped();
    }

    CraneImportStream& m_stream;
    TDBCraneImport& m_crane;
    qint64 m_charts = 0;
    qint64 m_hooks = 0;
    qint64 m_cells = 0;
};

} // namespace

std::optional<TDBCraneImport> CraneImportXML::Read(const CraneExchangeContext& context, QIODevice& device,
                                                   const QString& fileName)
{
    // The stream reads on from wherever the device stands, so the device goes back to its start
    // first.
    if (!device.seek(0))
        return std::nullopt;
    CraneImportStream stream(context, device, fileName);
    if (!stream.EnterRoot())
        return std::nullopt;
    return ReadRest(stream);
}

std::optional<TDBCraneImport> CraneImportXML::ReadRest(CraneImportStream& stream)
{
    const CraneExchangeContext& context = stream.context;
    TDBCraneImport crane;
    bool craneSeen = false;
    while (stream.NextChild()) {
        if (stream.Named("FileVersion")) {
            // The text is not used here; the call counts the element and moves past it.
            if (!stream.FileVersion())
                return std::nullopt;
            continue;
        }
        if (!stream.Named("Crane")) {
            stream.Skip();
            continue;
        }
        // One file carries one crane: a second would mix two cranes' values.
        if (craneSeen) {
            stream.Refuse(context.text(QStringLiteral("msg.import.twocranes")));
            return std::nullopt;
        }
        craneSeen = true;
        context.report.Status(QString());
        context.report.Repaint();
        // On success the stream stands at the end of Crane, so the loop goes on with the elements
        // beside it.
        if (!CraneReader(stream, crane).ReadCrane())
            return std::nullopt;
    }
    if (stream.Stopped())
        return std::nullopt;
    // The unit of the finished record is checked last, so this step is reached only for a file
    // that could be read to its end.
    return context.AcceptUnitOf(crane) ? std::optional(std::move(crane)) : std::nullopt;
}

bool CraneImportXML::ParseImportXML(CraneImportStream& stream)
{
    std::optional<TDBCraneImport> crane = ReadRest(stream);
    return crane && CraneImportStore::InsertImportIntoDB(stream.context, *crane);
}
