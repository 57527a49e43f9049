#pragma once
// The keys of the crane views as one table: which key, with which modifier
// held and on which condition, runs which of the window's commands, and
// which panel is drawn again afterwards. Within a key's rows the first
// held modifier decides; a held modifier whose condition fails runs
// nothing (the rows after it are not tried). The keys only forward to the
// window's commands, so they do exactly what the buttons do.
#include <QString>
#include <Qt>

#include <functional>

namespace velmarond {

struct CraneViewKeyState
{
    bool handDown = false;
    // Whether the window's control of that name offers its step.
    std::function<bool(const QString& control)> enabled;
    // The crane inspector's working-area and boom-type values as integers
    // (-1 when they are no number).
    int workingArea = -1;
    int boomType = -1;
};

struct CraneViewKeyCommand
{
    enum class Kind {
        None,       // nothing runs
        Hand,       // the hand tool set down and its command run; nothing repaints
        ZoomAll,
        ZoomIn,
        ZoomOut,
        Action,     // execute the action `action`
        TrolleyIn,  // the trolley command with its "previous" button
        TrolleyOut, // ... and its "next" button
    };
    Kind kind = Kind::None;
    QString action;
    // Drawn again after the command; empty for none.
    QString panel;
};

// `key` is a Qt key code, `modifiers` the keyboard's held modifiers.
CraneViewKeyCommand CraneViewKey(int key, Qt::KeyboardModifiers modifiers, const CraneViewKeyState& state);

} // namespace velmarond
