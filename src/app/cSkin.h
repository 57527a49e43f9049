#pragma once
// The window colour scheme chosen by the user and the two skin switches of
// the configuration. Forms read the public colours when they apply theirs.
#include "core/cColor.h"

class cPropertyList;

class cSkin
{
public:
    // Not owned. The colours follow the stored type at once; a stored type
    // outside the table leaves the default (system) colours.
    explicit cSkin(cPropertyList* config);

    int GetType() const;          // "app.skin.type", -1 when missing
    void SetType(int type);       // stores the type; known types set the colours
    bool GetColored() const;      // "app.skin.colored", false when missing
    bool GetShowMainToolbar() const;  // "app.skin.showmaintoolbar", true when missing
    // Stored as integers, 1 on and 0 off.
    void SetColored(bool colored);
    void SetShowMainToolbar(bool show);

    TColor background;
    TColor font;

private:
    cPropertyList* m_config;
};
