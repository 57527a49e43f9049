#pragma once
// What the command dispatcher of "action::" links needs of the windows: the
// main window implements it and registers itself with cAction::SetHost;
// tests implement it with a recorder.
#include <QString>

namespace velmarond {

class IActionHost
{
public:
    virtual ~IActionHost() = default;

    virtual void ShowInformation(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    // The main window's own commands: body begins with "application.".
    virtual void ExecuteApplicationCommand(const QString& body) = 0;
    // The active plan window runs body ("planner." ...); false when the
    // active child window is no plan window or there is none.
    virtual bool ExecutePlannerCommand(const QString& body) = 0;
    // target: "welcome.", "compare." ...: its page is opened or brought
    // forward, then every open page of it runs body. False when the program
    // has no such page.
    virtual bool ExecutePageCommand(const QString& target, const QString& body) = 0;
    // The program options dialog on that page (0 first).
    virtual void ShowOptions(int page) = 0;
};

} // namespace velmarond
