#pragma once
// One entry of the language list: a table file of the language folder.
#include <QString>

struct TLanguage
{
    QString FileName;     // "de.lang"
    QString DisplayName;  // the table's "_language" text; empty when it has none
    QString Code;         // "de"
    int ImageIndex = -1;  // the flag's place in the window's image list; -1 until added
};
