#pragma once
// The reader of plan files of version 1: a flat document of German element
// names, read into the current plan. The document settings, terrain and
// project go to their owners; the crane at the document's root and every
// "craneposition" crane are looked up in the crane database, configured
// and added; every "drawitem" becomes a drawing object.
#include "planner/PlanFileResults.h"

#include <QString>

class cPlaner;

// Reads the file into the plan and brings the plan window's view controls
// in line. Read: the whole plan. Partial: a value that was no value of its
// kind ended the reading ("msg.filewrong"; what was read stays and the root
// crane is still completed), or a crane or drawing object was left out;
// Dropped names them. Refused: the file does not parse or its unit system
// is not the program's ("msg.wrong.unit.planeropen"). Missing: no file or
// no plan window, nothing changed. A crane not in the crane database is
// told through the window ("msg.notfound") as it is met.
velmarond::PlanLoadResult LoadFileVersion1(cPlaner* plan, const QString& fileName);
