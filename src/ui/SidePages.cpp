#include "ui/SidePages.h"

#include "platform/widgets/MainPictures.h"
#include "ui/extras/frmExtras.h"
#include "ui/extras/frmWebbrowser.h"
#include "ui/catalogue/frmObjectOverview.h"
#include "ui/compare/frmCompare.h"
#include "ui/frmLanguage.h"
#include "ui/welcome/frmWelcome.h"

const std::vector<SidePage>& SidePages()
{
    static const std::vector<SidePage> pages = {
        MakeSidePage<TFormLanguage>(-2, velmarond::ImgLanguage, "language", "language.", "actLanguageEdit"),
        MakeSidePage<TFormExtras>(-1, velmarond::ImgExtras, "extras", "extras.", "actExtras"),
        MakeSidePage<TFormWebbrowser>(-6, velmarond::ImgWebbrowser, "webbrowser", "webbrowser.", "actWebbrowser"),
        MakeSidePage<TFormObjectOverview>(-3, velmarond::ImgObjectOverview, "objectoverview", "objectoverview.",
                                          "actOptionsObjectOverview"),
        MakeSidePage<TFormCompare>(-5, velmarond::ImgCompare, "compare", "compare.", "actCompareCranes"),
        MakeSidePage<TFormWelcome>(TFormWelcome::kTag, velmarond::ImgWelcome, "welcome", "welcome.", "actFileWelcome"),
    };
    return pages;
}

const SidePage* SidePageOf(const QWidget* form)
{
    for (const SidePage& page : SidePages()) {
        if (form && page.is(form))
            return &page;
    }
    return nullptr;
}

const SidePage* SidePageByTarget(const QString& target)
{
    for (const SidePage& page : SidePages()) {
        if (target == QLatin1String(page.target))
            return &page;
    }
    return nullptr;
}
