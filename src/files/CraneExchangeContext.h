#pragma once
// What the crane export and import work with: the crane database, its unit
// system, the language texts and the user's side of the conversation.
#include "files/CraneImportRecords.h"
#include "files/ICraneExchangeReport.h"

#include <QString>

#include <functional>

class cSqliteDB;

struct CraneExchangeContext
{
    cSqliteDB& db;
    int databaseUnit;                                   // 0 metric, 1 imperial
    std::function<QString(const QString& key)> text;    // language text of a key
    std::function<QString(int unit)> unitName;          // translated unit system name
    ICraneExchangeReport& report;

    // The application's crane database, unit and language.
    static CraneExchangeContext FromApp(ICraneExchangeReport& report);

    // Every "%%" replaced by argument.
    QString TextWith(const QString& key, const QString& argument) const;

    // The unit system a file names, a decimal integer; false (told) when
    // the text is none.
    bool ReadUnit(const QString& text, int& unit) const;
    // True when a file of that unit system may go into this database;
    // otherwise the user is told which systems differ.
    bool AcceptUnit(int fileUnit) const;
    // A crane read from a file that does not say its unit system goes in
    // only after a yes; one whose file says it goes in.
    bool AcceptUnitOf(const TDBCraneImport& crane) const;
};
