/*
 * Turns paths fixed at build time into strings, writes a minimal plan file, and swaps the decimal
 * separator until the destructor puts it back.
 */
#include "support/TestSupport.h"

#include "core/NumberText.h"

#include <QFile>

namespace testsupport {

QString ShareDir() { return QStringLiteral(VELMAROND_TEST_SHARE_DIR); }
QString FixturesDir() { return QStringLiteral(VELMAROND_TEST_FIXTURES_DIR); }
QString OutputDir() { return QStringLiteral(VELMAROND_TEST_OUTPUT_DIR); }
QString SourceDir() { return QStringLiteral(VELMAROND_SOURCE_DIR); }
QString BinDir() { return QStringLiteral(VELMAROND_TEST_BIN_DIR); }

QString WriteEmptyPlan(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>"
                   "</Velmarond-Document>");
    // The path comes back even when the open failed, so a caller notices that only on reading the
    // file.
    return path;
}

ScopedDecimalSeparator::ScopedDecimalSeparator(QChar separator)
    : m_previous(DecimalSeparator())
{
    // The initialiser has already saved the old separator.
    SetDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator()
{
    SetDecimalSeparator(m_previous);
}

} // namespace testsupport
