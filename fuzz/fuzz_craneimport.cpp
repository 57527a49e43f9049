// Crane exchange files of every version into a fresh copy of the sample
// crane database, through the reader the import command uses; every
// question is answered yes so the reader goes as deep as a file lets it.
#include "support/FuzzInput.h"

#include "db/cSqliteDB.h"
#include "files/CraneExchangeContext.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cSqliteDB db;
    if (!db.Open(fuzzinput::FreshSampleDatabase()))
        return 0;
    AnswerYes report;
    const CraneExchangeContext context{db, 0, [](const QString& key) { return key; },
                                       [](int unit) { return QString::number(unit); }, report};
    (void)CraneImportFile::ImportFile(context, fuzzinput::WriteFile(QStringLiteral("crane.kran"), fuzzinput::Bytes(data, size)));
    db.Close();
    return 0;
}
