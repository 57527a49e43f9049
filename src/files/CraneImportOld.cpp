/*
 * Turns the child elements of a version 1 file into a TDBCraneImport in one pass over a stream.
 * OldCraneReader takes the root's children one at a time, and ReadKey and ReadRecord match element
 * names against the column tables. A refusal shows either as a false result or as the stream's
 * Stopped state, which is asked after reading because a loop over NextChild does not tell the end
 * of an element from a stop. ParseImportOld passes the crane to the store only after the whole
 * root was read and the unit accepted.
 */
#include "files/CraneImportOld.h"

#include "core/NumberText.h"
#include "files/CraneExchangeFormat.h"
#include "files/CraneImportStore.h"
#include "files/CraneImportStream.h"

#include <QIODevice>

namespace {

using namespace velmarond::exchange;

// The windows repaint every so many elements of the root.
constexpr int kRepaintEach = 100;

// Sets the field named by the element the stream stands at when it is a
// text element, and reads past it; false when the name is none of the
// table's (the element is then left unread).
template <typename Record, size_t N>
bool ReadKey(CraneImportStream& stream, Record& record, const std::array<AttributeColumn<Record>, N>& table)
{
    for (const auto& entry : table) {
        if (!stream.Named(entry.column))
            continue;
        // Without a text the field keeps its default, yet the result is still true: the name
        // matched, so the caller must not skip the element a second time. Whether the stream
        // stopped is left for the caller to ask.
        if (const std::optional<QString> text = stream.TextOnly())
            record.*entry.field = stream.Shared(*text);
        return true;
    }
    return false;
}

// Elements the table does not name are skipped, and fields without an element keep their defaults.
// After a stop the record may be incomplete, so callers ask Stopped before the crane is used.
template <typename Record, size_t N>
Record ReadRecord(CraneImportStream& stream, const std::array<AttributeColumn<Record>, N>& table)
{
    Record record;
    while (stream.NextChild()) {
        if (!ReadKey(stream, record, table))
            stream.Skip();
    }
    return record;
}

class OldCraneReader
{
public:
    OldCraneReader(CraneImportStream& stream, TDBCraneImport& crane) : m_stream(stream), m_crane(crane) {}

    // The children of the root; false when the crane is refused.
    bool Read()
    {
        const CraneExchangeContext& context = m_stream.context;
        for (int index = 0; m_stream.NextChild(); ++index) {
            // Repaints at children 0, 100, 200 and so on.
            if (index % kRepaintEach == 0)
                context.report.Repaint();
            if (!ReadChild())
                return false;
        }
        return !m_stream.Stopped();
    }

private:
    bool ReadChild()
    {
        // Reached by a further FileVersion, or by the same one when the file is read from its
        // start. The version itself is not needed here; a missing result ends the read.
        if (m_stream.Named("FileVersion"))
            return m_stream.FileVersion().has_value();
        if (m_stream.Named("Unit"))
            return ReadUnit();
        if (m_stream.Named("kranlast")) {
            // Counted before the chart is added, so a chart past the limit never takes up room in
            // the crane.
            if (!m_stream.Count(m_charts, kCharts))
                return false;
            m_crane.loads.emplace_back();
            return ReadLoad(m_crane.loads.back());
        }
        if (m_stream.Named("haken")) {
            if (!m_stream.Count(m_hooks, kHooks))
                return false;
            m_crane.hooks.push_back(ReadRecord(m_stream, kHookAttributes));
            return !m_stream.Stopped();
        }
        ReadCraneKey();
        return !m_stream.Stopped();
    }

    bool ReadUnit()
    {
        // A Unit without usable text does not end the read unless the stream stopped. unitGiven
        // stays false, and the crane is treated like one from a file without Unit.
        const std::optional<QString> text = m_stream.TextOnly();
        if (!text)
            return !m_stream.Stopped();
        const CraneExchangeContext& context = m_stream.context;
        int unit = 0;
        if (!context.ReadUnit(*text, unit) || !context.AcceptUnit(unit))
            return false;
        m_crane.unitGiven = true;
        return true;
    }

    bool ReadLoad(TDBLoad& load)
    {
        qint64 telescopes = 0;
        qint64 cells = 0;
        while (m_stream.NextChild()) {
            if (m_stream.Named("teleskopzustand")) {
                if (!m_stream.Count(telescopes, kTelescopesPerChart))
                    return false;
                load.teleskopzustand.push_back(ReadRecord(m_stream, kTelescopeAttributes));
            } else if (m_stream.Named("kranlastdaten")) {
                // Each cell counts against two limits, one for its chart and one for the file.
                // Eleven charts of 95000 cells each stay below 100000 per chart, but together make
                // 1045000 and pass the 1000000 allowed for all.
                if (!m_stream.Count(cells, kCellsPerChart) || !m_stream.Count(m_cells, kCells))
                    return false;
                load.kranlastdaten.push_back(ReadRecord(m_stream, kLoadDataAttributes));
            } else if (!ReadKey(m_stream, load, kLoadAttributes)) {
                m_stream.Skip();
            }
        }
        return !m_stream.Stopped();
    }

    void ReadCraneKey()
    {
        // The table is tried first. What it lacks is handled below: uuid and hersteller go
        // unchanged into their fields, while version is an int and needs a conversion, with -1 for
        // text that is no integer.
        if (ReadKey(m_stream, m_crane, kCraneAttributes))
            return;
        QString TDBCraneImport::*field = m_stream.Named("uuid")         ? &TDBCraneImport::uuid
                                         : m_stream.Named("hersteller") ? &TDBCraneImport::hersteller
                                                                        : nullptr;
        const bool version = m_stream.Named("version");
        if (!field && !version) {
            m_stream.Skip();
            return;
        }
        const std::optional<QString> text = m_stream.TextOnly();
        if (!text)
            return;
        if (version)
            m_crane.version = velmarond::StrToIntDef(*text, -1);
        else
            m_crane.*field = *text;
    }

    CraneImportStream& m_stream;
    TDBCraneImport& m_crane;
    // These three run over the whole file. The telescoping states, and the cells of a single
    // chart, are counted in locals of ReadLoad that start at 0 for each chart.
    qint64 m_charts = 0;
    qint64 m_hooks = 0;
    qint64 m_cells = 0;
};

} // namespace

std::optional<TDBCraneImport> CraneImportOld::Read(const CraneExchangeContext& context, QIODevice& device,
                                                   const QString& fileName)
{
    // The device may have been read before, and EnterRoot needs the file's first bytes; a device
    // that cannot go back yields no crane.
    if (!device.seek(0))
        return std::nullopt;
    CraneImportStream stream(context, device, fileName);
    if (!stream.EnterRoot())
        return std::nullopt;
    return ReadRest(stream);
}

std::optional<TDBCraneImport> CraneImportOld::ReadRest(CraneImportStream& stream)
{
    TDBCraneImport crane;
    if (!OldCraneReader(stream, crane).Read())
        return std::nullopt;
    // The unit is judged only after the last child, since a Unit element may stand anywhere among
    // them.
    return stream.context.AcceptUnitOf(crane) ? std::optional(std::move(crane)) : std::nullopt;
}

bool CraneImportOld::ParseImportOld(CraneImportStream& stream)
{
    std::optional<TDBCraneImport> crane = ReadRest(stream);
    return crane && CraneImportStore::InsertImportIntoDB(stream.context, *crane);
}
