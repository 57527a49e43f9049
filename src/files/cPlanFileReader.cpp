/*
 * Runs the reading of a plan file around the steps a derived reader supplies. Read hands each
 * child element of the root to ReadElement, and the returned Step decides whether to go on, stop,
 * or leave at once with a refusal. Complete then lets the derived reader add its last notes, and
 * Finish turns the failure flag and the Dropped list into outcome and message. The helpers below
 * convert single texts into plan, project or window values.
 */
#include "files/cPlanFileReader.h"

#include "core/NumberText.h"
#include "crane/load/PlanAttributes.h"
#include "files/PlanFileParsing.h"
#include "files/PlanViewSettings.h"
#include "planner/IPlanerWindow.h"
#include "planner/cPlaner.h"
#include "planner/cProject.h"
#include "planner/cUpdatesLock.h"
#include "platform/WaitCursor.h"
#include "site/cDraw.h"

#include <QFileInfo>
#include <cstring>

using namespace velmarond;

cPlanFileReader::cPlanFileReader(cPlaner& plan, const QString& fileName)
    : m_plan(plan), m_window(*plan.OwnerForm), m_fileName(fileName)
{
}

bool cPlanFileReader::CanRead(const cPlaner* plan, const QString& fileName)
{
    return plan && plan->OwnerForm && QFileInfo(fileName).isFile();
}

PlanLoadResult cPlanFileReader::Missing()
{
    PlanLoadResult result;
    result.outcome = PlanLoadResult::Missing;
    return result;
}

PlanLoadResult cPlanFileReader::Read(const pugi::xml_document* document)
{
    m_plan.SetFileName(m_fileName);
    ScopedWaitCursor wait;
    cUpdatesLock lock(m_plan.UpdatesLocked);
    pugi::xml_document parsed;
    // The local document outlives the loop, so the pointer may refer to it; when parsing fails the
    // pointer stays null.
    if (!document && ParsePlanFile(parsed, m_fileName))
        document = &parsed;
    if (!document) {
        m_result.outcome = PlanLoadResult::Refused;
        m_result.MessageKey = QStringLiteral("msg.filewrong");
        m_result.Argument = m_fileName;
        return m_result;
    }
    bool readFailed = false;
    for (const pugi::xml_node child : document->document_element().children()) {
        if (child.type() != pugi::node_element)
            continue;
        const Step step = ReadElement(child);
        // Leaves without Complete and Finish, which would overwrite the refusal's outcome.
        if (step == Step::UnitMismatch)
            return m_result;
        if (step == Step::Failed) {
            readFailed = true;
            break;
        }
    }
    // Has to precede Finish, since it may still add dropped lines or a message.
    Complete();
    return Finish(readFailed);
}

PlanLoadResult cPlanFileReader::Finish(bool readFailed)
{
    if (readFailed) {
        m_result.MessageKey = QStringLiteral("msg.filewrong");
        m_result.Argument = m_fileName;
    }
    // What was left out is told once, unless another message tells of the
    // reading already.
    if (!m_result.Dropped.isEmpty() && m_result.MessageKey.isEmpty()) {
        m_result.MessageKey = QStringLiteral("msg.plan.partial");
        m_result.Argument = m_result.Dropped.join(QStringLiteral("; "));
    }
    const bool partial = readFailed || !m_result.Dropped.isEmpty();
    m_result.outcome = partial ? PlanLoadResult::Partial : PlanLoadResult::Read;
    // Set last, so changes made while reading do not leave a fully read plan marked as modified.
    m_plan.Modified = partial;
    return m_result;
}

cPlanFileReader::Step cPlanFileReader::Unit(const QString& text)
{
    return RefuseOtherUnit(m_plan.Services(), StrToIntDef(text, 0), m_result) ? Step::UnitMismatch : Step::Next;
}

cPlanFileReader::Step cPlanFileReader::WindowNumber(const QString& text,
                                                    void (IPlanerWindow::*set)(int))
{
    int number = 0;
    // "10" reaches the window's setter; "abc" fails before the setter is called.
    if (!ReadIntText(text, number))
        return Step::Failed;
    (m_window.*set)(number);
    return Step::Next;
}

cPlanFileReader::Step cPlanFileReader::GridDimension(const QString& text)
{
    return WindowNumber(text, &IPlanerWindow::SetGridDimension);
}

cPlanFileReader::Step cPlanFileReader::GridMode(const QString& text)
{
    m_plan.DrawLayer->GridMode = StrToIntDef(text, 0);
    return Step::Next;
}

bool cPlanFileReader::ReadProjectField(std::span<const ProjectField> fields, pugi::xml_node element)
{
    // The first row with the name decides. A matching element that is no text element still gives
    // true, but its field keeps its value.
    for (const ProjectField& field : fields) {
        if (std::strcmp(element.name(), field.name) != 0)
            continue;
        if (IsTextElement(element))
            (m_plan.Project.get()->*field.set)(Text(element));
        return true;
    }
    return false;
}
