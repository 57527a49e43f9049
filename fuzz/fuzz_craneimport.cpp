// Crane exchange files of every version into a fresh copy of the sample
// crane database, through the reader the import command uses; every
// question is answered yes so the reader goes as deep as a file lets it.
// A crane stored is exported and imported again: from the second import on
// the export is the same.
#include "support/FuzzInput.h"

#include "db/cSqliteDB.h"
#include "core/NumberText.h"
#include "files/CraneExchangeContext.h"
#include "files/CraneExport.h"
#include "files/CraneImportFile.h"

namespace {

class AnswerYes : public ICraneExchangeReport
{
public:
    void Error(const QString&) override {}
    bool Confirm(const QString&) override { return true; }
    void Status(const QString&) override {}
    void Repaint() override {}
};

// Imports the file into the scratch database, reset to the sample; the
// stored crane as an exchange file, empty when nothing was stored.
QByteArray ImportAndExport(const QString& path)
{
    cSqliteDB* scratch = fuzzinput::ScratchDatabase();
    if (!scratch)
        return QByteArray();
    cSqliteDB& db = *scratch;
    AnswerYes report;
    const CraneExchangeContext context{db, 0, [](const QString& key) { return key; },
                                       [](int unit) { return QString::number(unit); }, report};
    const int before = db.Count(QStringLiteral("kran"));
    if (!CraneImportFile::ImportFile(context, path) || db.Count(QStringLiteral("kran")) < before)
        return QByteArray();
    const sqlite_result newest = db.Query(QStringLiteral("SELECT max(id) FROM kran;"));
    const int craneId = newest.empty() ? -1 : velmarond::StrToIntDef(newest.front().value(0), -1);
    return CraneExport::BuildExportXML(db, context.databaseUnit, craneId);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray first = ImportAndExport(fuzzinput::WriteFile(QStringLiteral("crane.kran"), fuzzinput::Bytes(data, size)));
    if (first.isEmpty())
        return 0;
    // The first import may settle what the file left open (telescoping
    // states of a chart that names none); from then on an exported crane
    // imported again exports the same bytes.
    const QByteArray second = ImportAndExport(fuzzinput::WriteFile(QStringLiteral("exported.kran"), first));
    fuzzinput::Require(!second.isEmpty(), "an exported crane is stored again");
    const QByteArray third = ImportAndExport(fuzzinput::WriteFile(QStringLiteral("exported-again.kran"), second));
    fuzzinput::Require(third == second, "an exported crane comes back with the same values");
    return 0;
}
