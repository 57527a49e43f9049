#pragma once
// The reader of plan files of versions 2 and 3: the plan-level values and
// the older print settings and project fields itself, every other section
// by the class that owns it.
#include "planner/PlanFileResults.h"

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

class cPlaner;

// Reads the file into the plan and brings the plan window's view controls
// in line. Read: the whole plan. Partial: a plan-level value that was no
// value of its kind ended the reading ("msg.filewrong"; what was read stays)
// or sections, objects or pictures were left out; Dropped names them.
// Refused: the file does not parse, or its unit system is not the
// program's ("msg.wrong.unit.planeropen"). Missing: no file, nothing changed.
velmarond::PlanLoadResult LoadFileVersion2(cPlaner* plan, const QString& fileName);
// The same for the file's document as parsed already, in place in source.
velmarond::PlanLoadResult LoadFileVersion2(cPlaner* plan, const QString& fileName, const pugi::xml_document& document,
                                           const QByteArray& source);
