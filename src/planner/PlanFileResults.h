#pragma once
// What opening and saving a plan came to. The document returns these; the
// plan window turns them into messages and decides on closing itself,
// after the loading code has returned.
#include <QString>
#include <QStringList>

namespace velmarond {

struct PlanLoadResult
{
    enum Outcome {
        Read,         // the whole plan was read
        NewPlan,      // a new plan was started
        Missing,      // no such file: nothing read, nothing to tell
        Placeholder,  // a placeholder file: close without a message
        Refused,      // not opened: tell MessageKey, then close
        Partial       // opened in part: tell once, keep the window open
    };
    Outcome outcome = Read;
    // The error to tell ("msg.filewrong", "msg.neednewerversion",
    // "msg.wrong.unit.planeropen", "msg.openfailt"), empty for none; every
    // "%%" stands for Argument, every "%%2" for Argument2.
    QString MessageKey;
    QString Argument;
    QString Argument2;
    // One line for each value, object, section or picture left out.
    QStringList Dropped;

    bool ClosesWindow() const { return outcome == Placeholder || outcome == Refused; }
};

enum class PlanSaveResult {
    Saved,
    Failed,      // "msg.savefail": nothing written, the old file as it was
    NeedsSaveAs, // a plan read in part is never written over its file
    NoWindow
};

} // namespace velmarond
