/*
 * Keeps the window colour scheme and two skin switches in the configuration list. Construction
 * passes the stored type through SetType, which writes it back and copies the matching table row
 * into the public colours. The switches are read from the list on each call.
 */
#include "app/cSkin.h"

#include "core/cPropertyList.h"

namespace {

const QString kTypeKey = QStringLiteral("app.skin.type");
const QString kColoredKey = QStringLiteral("app.skin.colored");
const QString kShowMainToolbarKey = QStringLiteral("app.skin.showmaintoolbar");

constexpr TColor kButtonFace = static_cast<TColor>(0xFF00000Fu);
constexpr TColor kWindowText = static_cast<TColor>(0xFF000008u);

struct SkinColors
{
    int type;
    TColor background;
    TColor font;
};

// Colours are 0x00BBGGRR: 0xF0CAA6 is blue F0, green CA, red A6.
constexpr SkinColors kSkins[] = {
    {-1, kButtonFace, kWindowText},
    {0, 0xC0C0C0, 0x000000},  // silver
    {1, 0xF0CAA6, 0x000000},  // sky blue
    {2, 0xFFFFFF, 0x000000},  // white
};

} // namespace

cSkin::cSkin(cPropertyList* config)
    : background(kButtonFace), font(kWindowText), m_config(config)
{
    SetType(GetType());
}

int cSkin::GetType() const { return m_config->GetInteger(kTypeKey, -1); }

void cSkin::SetType(int type)
{
    // Stored before the lookup, so a type without a row, say 7, is kept while both colours stay
    // unchanged.
    m_config->SetInteger(kTypeKey, type);
    for (const SkinColors& skin : kSkins) {
        if (skin.type == type) {
            background = skin.background;
            font = skin.font;
        }
    }
}

bool cSkin::GetColored() const { return m_config->GetBool(kColoredKey, false); }

bool cSkin::GetShowMainToolbar() const { return m_config->GetBool(kShowMainToolbarKey, true); }

void cSkin::SetColored(bool colored) { m_config->SetInteger(kColoredKey, colored ? 1 : 0); }

void cSkin::SetShowMainToolbar(bool show) { m_config->SetInteger(kShowMainToolbarKey, show ? 1 : 0); }
