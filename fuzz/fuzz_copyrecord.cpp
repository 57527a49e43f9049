// The record beside the user's database copy: read from any bytes, the
// start completes, a copy that is the shipped file stays that file, and the
// record written back is read as one at the next start.
#include "support/FuzzInput.h"

#include "app/UserDatabaseCopy.h"

#include <QFile>

namespace {

const QByteArray kShipped = "shipped crane database";

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using velmarond::UserDatabaseCopy;
    const QString shipped = fuzzinput::WriteFile(QStringLiteral("shipped.dat"), kShipped);
    const QString copy = fuzzinput::WriteFile(QStringLiteral("copy.dat"), kShipped);
    fuzzinput::WriteFile(QStringLiteral("copy.dat.source"), fuzzinput::Bytes(data, size));
    UserDatabaseCopy first(shipped, copy);
    fuzzinput::Require(first.Prepare().path == copy, "the copy is opened");
    fuzzinput::Require(Bytes(copy) == kShipped, "a copy that is the shipped file stays that file");
    const UserDatabaseCopy::Result again = UserDatabaseCopy(shipped, copy).Prepare();
    fuzzinput::Require(again.outcome == UserDatabaseCopy::Outcome::Kept, "the record written is read again");
    return 0;
}
