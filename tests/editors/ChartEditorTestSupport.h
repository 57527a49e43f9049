/*
 * Gives the editor tests a ChartEditorModel that reads the same database the helpers write to. A
 * test first stores raw header, cell or telescope values, then calls LoadChart with that chart's
 * id and checks what the model made of them. Values stored after a load stay unseen until the next
 * one.
 */
#pragma once
// The load chart editor's model on a private copy of the sample crane
// database, with the English language table.
#include "../crane/ChartTestSupport.h"

#include "editors/ChartEditorModel.h"
#include "language/cLanguage.h"

namespace charttest {

using velmarond::ChartEditorModel;

class ChartEditorModelTest : public cranetest::SampleCraneTest
{
protected:
    // The column name goes into the statement text because a bound parameter can only stand for a
    // value.
    void SetHeader(const char* column, const QString& value, int id = 1)
    {
        ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlast SET %1 = ? WHERE id = ?;").arg(QLatin1String(column)),
                            {value, id}));
    }
    void AddCell(int id, int cellx, int celly, const char* other = "")
    {
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft,"
                                           " ausladung, sonstiges) VALUES (?, ?, ?, 5, 7, 3, ?);"),
                            {id, cellx, celly, other}));
    }
    void AddTelescope(int id, int cellx, const char* states)
    {
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, zustand)"
                                           " VALUES (?, ?, 20, ?);"),
                            {id, cellx, states}));
    }

    // Members are built in this order: the language takes the address of config, and the editor
    // takes the language.
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    ChartEditorModel editor{db, language};
};

} // namespace charttest
