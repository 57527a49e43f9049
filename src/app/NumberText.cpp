/*
 * Keeps one separator for the whole process, "." until it is set; a locale that names none gives
 * "." too.
 */
#include "app/NumberText.h"

#include <QLocale>

namespace {
QChar g_decimalSeparator = QLatin1Char('.');
} // namespace

QChar DecimalSeparator() { return g_decimalSeparator; }
void SetDecimalSeparator(QChar separator) { g_decimalSeparator = separator; }

void InitDecimalSeparatorFromLocale()
{
    const QString sep = QLocale::system().decimalPoint();
    g_decimalSeparator = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
}
