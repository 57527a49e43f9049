/*
 * Serves version texts fixed by the build and compares versions of four parts. The constructor
 * fills one table, read by index in GetValue and by name in QueryValue; IsNewerVersion passes its
 * file version to CompareVersions as the program's own side.
 */
#include "app/TVerInfo.h"

#include "core/NumberText.h"

#include <QStringList>

namespace {

#ifndef VELMAROND_VERSION_TWEAK
// Keeps the file version at four parts when the build sets no tweak; CompareVersions gives 0 for
// different texts with fewer.
#define VELMAROND_VERSION_TWEAK 0
#endif

// Must stay in the order of Index: QueryValue uses the position of a name as the index of its
// value.
const char* const kNames[TVerInfo::ValueCount] = {
    "CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright",
    "LegalTrademarks", "OriginalFilename", "ProductName", "ProductVersion", "Comments"};

// Four parts, as the update description writes versions.
QString BuildFileVersion()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(VELMAROND_VERSION_MAJOR)
        .arg(VELMAROND_VERSION_MINOR)
        .arg(VELMAROND_VERSION_PATCH)
        .arg(VELMAROND_VERSION_TWEAK);
}

} // namespace

// LegalCopyright, LegalTrademarks and Comments are not set and stay empty, so QueryValue answers
// them like unknown names.
TVerInfo::TVerInfo(const QString& /*fileName*/)
{
    m_values[CompanyName] = QStringLiteral("Velmarond");
    m_values[FileDescription] = QStringLiteral("Velmarond lift planner");
    m_values[FileVersion] = BuildFileVersion();
    m_values[InternalName] = QStringLiteral("velmarond");
    m_values[OriginalFilename] = QStringLiteral("velmarond");
    m_values[ProductName] = QStringLiteral("Velmarond");
    m_values[ProductVersion] = QStringLiteral(VELMAROND_VERSION);
}

QString TVerInfo::GetValue(int index) const
{
    if (index < 0 || index >= ValueCount)
        index = FileVersion;
    return m_values[static_cast<size_t>(index)];
}

QString TVerInfo::QueryValue(const QString& name) const
{
    for (int i = 0; i < ValueCount; ++i) {
        if (name == QLatin1String(kNames[i]))
            return m_values[static_cast<size_t>(i)];
    }
    return QString();
}

int TVerInfo::IsNewerVersion(const QString& version) const
{
    return CompareVersions(GetValue(FileVersion), version);
}

int TVerInfo::CompareVersions(const QString& own, const QString& other)
{
    const QString a = own.trimmed();
    const QString b = other.trimmed();
    // Tested before the split, so even "1.2" against "1.2" gives 1.
    if (a == b)
        return 1;
    const QStringList ownParts = a.split(QLatin1Char('.'));
    const QStringList otherParts = b.split(QLatin1Char('.'));
    if (ownParts.size() != 4 || otherParts.size() != 4)
        return 0;
    for (int i = 0; i < 4; ++i) {
        const int x = velmarond::StrToIntDef(ownParts.at(i), 0);
        const int y = velmarond::StrToIntDef(otherParts.at(i), 0);
        if (x > y)
            return 2;
        if (x < y)
            return 3;
    }
    return 0;
}
