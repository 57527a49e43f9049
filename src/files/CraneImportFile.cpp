/*
 * Picks the reader for a crane exchange file by its version. ImportFile walks the root's children
 * up to FileVersion and hands the same stream on, so the reader sees just the children that
 * follow. If other elements came first, a second stream from the start of the file gives the
 * reader all of them.
 */
#include "files/CraneImportFile.h"

#include "core/NumberText.h"
#include "files/CraneImportLimits.h"
#include "files/CraneImportOld.h"
#include "files/CraneImportStream.h"
#include "files/CraneImportXML.h"

#include <QFile>

#include <optional>

namespace {

using namespace velmarond::exchange;

QString Unreadable(const CraneExchangeContext& context, const QString& fileName, const QString& why)
{
    return context.TextWith(QStringLiteral("msg.import.unreadable"), fileName) + QLatin1Char('\n') + why;
}

bool OpenFile(const CraneExchangeContext& context, QFile& file)
{
    if (!file.open(QIODevice::ReadOnly)) {
        context.report.Error(Unreadable(context, file.fileName(), file.errorString()));
        return false;
    }
    // The limit counts megabytes: 256 * 1024 * 1024 is 268435456 bytes, and a file of exactly that
    // size still passes.
    if (file.size() > kFileMegabytes.value * 1024 * 1024) {
        context.report.Error(
            context.TextWith(QString::fromLatin1(kFileMegabytes.messageKey), QString::number(kFileMegabytes.value)));
        return false;
    }
    return true;
}

bool ReadOn(int version, CraneImportStream& stream)
{
    // Any number but 1 goes to the XML reader, so KnownVersion has to be asked first.
    return version == 1 ? CraneImportOld::ParseImportOld(stream) : CraneImportXML::ParseImportXML(stream);
}

bool KnownVersion(int version)
{
    return version >= 1 && version <= 3;
}

} // namespace

bool CraneImportFile::ImportFile(const CraneExchangeContext& context, const QString& fileName)
{
    context.report.Status(QStringLiteral("0"));
    QFile file(fileName);
    if (!OpenFile(context, file))
        return false;
    CraneImportStream stream(context, file, fileName);
    if (!stream.EnterRoot())
        return false;
    bool contentBefore = false;
    while (stream.NextChild()) {
        if (!stream.Named("FileVersion")) {
            contentBefore = true;
            stream.Skip();
            continue;
        }
        const std::optional<QString> text = stream.FileVersion();
        if (!text)
            return false;
        // Text that is no integer becomes 0, which lies outside 1 to 3 and so gets the same
        // message as a version 4.
        const int version = velmarond::StrToIntDef(*text, 0);
        if (!KnownVersion(version)) {
            context.report.Error(context.text(QStringLiteral("msg.neednewerversion")));
            return false;
        }
        if (!contentBefore)
            return ReadOn(version, stream);
        // The elements before the version were passed over unread.
        if (!file.seek(0))
            return false;
        // The first stream already stands past those elements. On this second pass the reader
        // meets FileVersion again as an ordinary child.
        CraneImportStream again(context, file, fileName);
        return again.EnterRoot() && ReadOn(version, again);
    }
    return false;
}
