#include "support/TestSupport.h"

#include "core/NumberText.h"

namespace testsupport {

QString ShareDir() { return QStringLiteral(VELMAROND_TEST_SHARE_DIR); }
QString FixturesDir() { return QStringLiteral(VELMAROND_TEST_FIXTURES_DIR); }
QString OutputDir() { return QStringLiteral(VELMAROND_TEST_OUTPUT_DIR); }
QString SourceDir() { return QStringLiteral(VELMAROND_SOURCE_DIR); }
QString BinDir() { return QStringLiteral(VELMAROND_TEST_BIN_DIR); }

ScopedDecimalSeparator::ScopedDecimalSeparator(QChar separator)
    : m_previous(DecimalSeparator())
{
    SetDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator()
{
    SetDecimalSeparator(m_previous);
}

} // namespace testsupport
