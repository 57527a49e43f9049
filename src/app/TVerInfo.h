#pragma once
// The version information of the program. There is no version resource on
// this platform: the values come from the build (project version, product
// name), the same for every file name.
#include <QString>
#include <array>

class TVerInfo
{
public:
    enum Index {
        CompanyName, FileDescription, FileVersion, InternalName, LegalCopyright,
        LegalTrademarks, OriginalFilename, ProductName, ProductVersion, Comments, ValueCount
    };

    explicit TVerInfo(const QString& fileName = QString());

    // The value by index in the order above; any other index gives FileVersion.
    QString GetValue(int index) const;
    // The value by its resource name ("FileVersion"); empty for unknown names.
    QString QueryValue(const QString& name) const;

    // 1 equal texts, 2 the program is newer, 3 the given version is newer
    // (an update), 0 not comparable or equal only as numbers.
    int IsNewerVersion(const QString& version) const;
    // The same comparison between two version texts.
    static int CompareVersions(const QString& own, const QString& other);

private:
    std::array<QString, ValueCount> m_values;
};
