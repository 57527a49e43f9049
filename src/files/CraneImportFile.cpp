#include "files/CraneImportFile.h"

#include "core/NumberText.h"
#include "files/CraneImportLimits.h"
#include "files/CraneImportOld.h"
#include "files/CraneImportStream.h"
#include "files/CraneImportXML.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace {

using namespace velmarond::exchange;

QString Unreadable(const CraneExchangeContext& context, const QString& fileName, const QString& why)
{
    return context.TextWith(QStringLiteral("msg.import.unreadable"), fileName) + QLatin1Char('\n') + why;
}

struct FileOutline
{
    QStringList versions;  // the texts of the FileVersion elements, empty for one without a text alone
    int craneChildren = 0; // the elements of the first Crane
};

// What the root holds, read through once; none when the file is no whole
// XML or names its version too often (told).
std::optional<FileOutline> ReadOutline(const CraneExchangeContext& context, QFile& file)
{
    CraneImportStream stream(context, file, file.fileName());
    FileOutline outline;
    qint64 versions = 0;
    bool craneSeen = false;
    if (!stream.EnterRoot())
        return std::nullopt;
    while (stream.NextChild()) {
        if (stream.Named("FileVersion")) {
            if (!stream.Count(versions, kFileVersions))
                return std::nullopt;
            outline.versions << stream.TextOnly().value_or(QString());
        } else if (stream.Named("Crane") && !craneSeen) {
            craneSeen = true;
            for (; stream.NextChild(); stream.Skip())
                ++outline.craneChildren;
        } else {
            stream.Skip();
        }
    }
    if (stream.Stopped())
        return std::nullopt;
    return outline;
}

bool OpenFile(const CraneExchangeContext& context, QFile& file)
{
    if (!file.open(QIODevice::ReadOnly)) {
        context.report.Error(Unreadable(context, file.fileName(), file.errorString()));
        return false;
    }
    if (file.size() > kFileMegabytes.value * 1024 * 1024) {
        context.report.Error(
            context.TextWith(QString::fromLatin1(kFileMegabytes.messageKey), QString::number(kFileMegabytes.value)));
        return false;
    }
    return true;
}

} // namespace

bool CraneImportFile::ImportFile(const CraneExchangeContext& context, const QString& fileName)
{
    context.report.Status(QStringLiteral("0"));
    QFile file(fileName);
    if (!OpenFile(context, file))
        return false;
    const std::optional<FileOutline> outline = ReadOutline(context, file);
    if (!outline)
        return false;
    bool stored = false;
    for (const QString& text : outline->versions) {
        const int version = velmarond::StrToIntDef(text, 0);
        if (version == 1) {
            stored = CraneImportOld::ParseImportOld(context, file, fileName) || stored;
        } else if (version == 2 || version == 3) {
            stored = CraneImportXML::ParseImportXML(context, file, fileName, outline->craneChildren) || stored;
        } else {
            context.report.Error(context.text(QStringLiteral("msg.neednewerversion")));
            return stored;
        }
    }
    return stored;
}
