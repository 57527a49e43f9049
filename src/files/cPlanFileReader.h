#pragma once
// What every reader of plan files does alike: the file name into the plan,
// the wait cursor and the plan's updates locked while it reads, the
// document's elements handed one by one to the reader in document order
// until one ends the reading, the reader's completion, and the result (a
// plan read in part is marked modified, so that it is never taken for the
// file it came from, and what was left out is told once, named). The plan-level values that two file versions share
// are read here too.
#include "planner/PlanFileResults.h"

#include <QString>
#include <pugixml.hpp>
#include <span>

class cPlaner;
class cProject;

namespace velmarond {
class IPlanerWindow;
}

class cPlanFileReader
{
public:
    // Whether there is a file to read into the plan of a plan window; when
    // not, the reading is Missing and nothing changes.
    static bool CanRead(const cPlaner* plan, const QString& fileName);
    static velmarond::PlanLoadResult Missing();

    // Reads the document, parsed from the file when there is none. A file
    // that does not parse is Refused ("msg.filewrong"); a unit system not
    // the program's ends the reading at once with the refusal.
    velmarond::PlanLoadResult Read(const pugi::xml_document* document);

protected:
    enum class Step { Next, Failed, UnitMismatch };
    using ProjectSetter = void (cProject::*)(const QString&);
    struct ProjectField
    {
        const char* name;
        ProjectSetter set;
    };

    cPlanFileReader(cPlaner& plan, const QString& fileName);
    virtual ~cPlanFileReader() = default;
    cPlanFileReader(const cPlanFileReader&) = delete;
    cPlanFileReader& operator=(const cPlanFileReader&) = delete;

    // One element of the document; Failed ends the reading ("msg.filewrong",
    // what was read stays).
    virtual Step ReadElement(pugi::xml_node element) = 0;
    // After the elements, also when one of them ended the reading.
    virtual void Complete() = 0;

    static QString Text(pugi::xml_node element) { return QString::fromUtf8(element.child_value()); }
    void Drop(const QString& line) { m_result.Dropped << line; }

    // The file's unit system (1 imperial, any other value metric) against
    // the program's.
    Step Unit(const QString& text);
    // A whole number into the plan window; text that is no whole number
    // ends the reading.
    Step WindowNumber(const QString& text, void (velmarond::IPlanerWindow::*set)(int));
    // The grid dimension of the 2D views, a whole number.
    Step GridDimension(const QString& text);
    // The drawing layer's grid drawing mode; no number gives 0.
    Step GridMode(const QString& text);
    // The project field the element names, from its text when it is a text
    // element; false when it names none.
    bool ReadProjectField(std::span<const ProjectField> fields, pugi::xml_node element);

    cPlaner& m_plan;
    velmarond::IPlanerWindow& m_window;
    QString m_fileName;
    velmarond::PlanLoadResult m_result;

private:
    velmarond::PlanLoadResult Finish(bool readFailed);
};
