/*
 * Collects the values a plan reader passed over. BeginElement sets the element and index that
 * later skips are filed under, so it has to come before them. Both skip calls end in Add, which
 * logs the item and then stores it.
 */
#include "site/cPlanReadReport.h"

#include "app/ErrorLog.h"

void cPlanReadReport::BeginElement(const QString& element, int index)
{
    m_element = element;
    m_index = index;
}

void cPlanReadReport::SkipAttribute(const char* attribute, const QString& text)
{
    Add(attribute, text, false);
}

void cPlanReadReport::SkipElement(const char* attribute, const QString& text)
{
    Add(attribute, text, true);
}

void cPlanReadReport::Add(const char* attribute, const QString& text, bool elementLeftOut)
{
    Item item{m_element, m_index, QString::fromLatin1(attribute ? attribute : ""), text,
              elementLeftOut};
    // The element name is filled in last, so a percent sign in it is not taken for a placeholder.
    QString line = QStringLiteral("Plan file, drawing object %1 \"%2\": ").arg(m_index).arg(m_element);
    if (item.Attribute.isEmpty())
        line += QStringLiteral("no such kind, left out");
    else
        line += QStringLiteral("%1 \"%2\" unreadable, %3")
                    .arg(item.Attribute, text,
                         elementLeftOut ? QStringLiteral("object left out")
                                        : QStringLiteral("value kept"));
    WriteErrorLog(line);
    m_items.push_back(std::move(item));
}
