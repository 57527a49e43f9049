#pragma once
// Typed access to the user's configuration keys. Values live only in the
// configuration list; a getter returns the stored value or, for an absent
// key, its default without storing it. Lengths are kept as a ".m" (metres)
// and a ".ft" (feet) key; their getters pick the one that fits the unit of
// the open crane database.
#include "core/cColor.h"

#include <QString>
#include <functional>
#include <vector>

class cLanguage;
class cPropertyList;

class cOptions
{
public:
    enum class Kind { Text, Number, YesNo, Colour, Length };
    // One configuration key with its metric and imperial default. A Length
    // key names the pair without its ".m"/".ft" ending; colours are
    // 0x00BBGGRR values; Text keys' defaults come from their getters.
    struct Key
    {
        const char* name;
        Kind kind;
        double metricDefault;
        double imperialDefault;
    };
    static const std::vector<Key>& Keys();
    // The base address of the update server, the default of "app.update.server".
    static QString DefaultUpdateServer();

    // Neither pointer is owned. language gives the default footer text;
    // databaseUnit the unit of the open crane database (1 imperial).
    explicit cOptions(cPropertyList* config, const cLanguage* language = nullptr,
                      std::function<int()> databaseUnit = {});

    // The unit system chosen at start-up ("app.unit": 0 metric, 1 imperial),
    // 0 when it was never chosen; fixed sizes the drawings give in metres
    // follow it.
    int GetUnit() const;
    // The unit the open crane database stores its values in (1 imperial), 0
    // without a database.
    int GetDatabaseUnit() const;
    // Changes with every change of the options (cPropertyList::Revision).
    quint64 Revision() const;

    QString GetSavePath() const;
    void SetSavePath(const QString& value);
    // The folder of the plan last opened or saved ("app.path.lastplan");
    // empty before the first.
    QString GetLastPlanFolder() const;
    void SetLastPlanFolder(const QString& value);
    // Fills an absent or empty "app.mydocumentfolder" with the documents folder.
    QString GetDocumentFolder();
    void SetDocumentFolder(const QString& value);
    bool GetUpdateIncludeBeta() const;
    void SetUpdateIncludeBeta(bool value);
    QString GetUpdateServer() const;
    void SetUpdateServer(const QString& value);
    // The maker's web site (its pages' paths are appended), blog and user
    // group: "app.web.server", "app.web.blog", "app.web.usergroup".
    QString GetWebServer() const;
    void SetWebServer(const QString& value);
    QString GetWebBlog() const;
    void SetWebBlog(const QString& value);
    QString GetWebUserGroup() const;
    void SetWebUserGroup(const QString& value);
    // The first entries of the web browser page's address list besides the
    // maker's site: a search page and a map page ("app.web.search",
    // "app.web.map").
    QString GetWebSearch() const;
    QString GetWebMap() const;
    // The ground pressure factor as stored: text that is no number reads
    // as 0, which is no factor (see IsCranePressureFactor).
    double GetCranePressureFactor() const;
    // Stores a factor only: any other value keeps the stored one.
    void SetCranePressureFactor(double value);
    // A factor the outrigger-load estimate can rest on: above 0, at most 1.
    static bool IsCranePressureFactor(double value);
    TColor GetDefaultFavoriteChassisColor() const;
    void SetDefaultFavoriteChassisColor(TColor value);
    TColor GetDefaultFavoriteSuperstructureColor() const;
    void SetDefaultFavoriteSuperstructureColor(TColor value);

    double GetFontSize() const;
    void SetFontSizeM(double value);
    void SetFontSizeFt(double value);
    double GetMainBoomWidth() const;
    void SetMainBoomWidthM(double value);
    void SetMainBoomWidthFt(double value);
    double GetShortJibWidth() const;
    void SetShortJibWidthM(double value);
    void SetShortJibWidthFt(double value);
    double GetDrawingLineWidth() const;
    void SetDrawingLineWidthM(double value);
    void SetDrawingLineWidthFt(double value);
    double GetRopeWidth() const;
    void SetRopeWidthM(double value);
    void SetRopeWidthFt(double value);
    double GetLoadWidth() const;
    void SetLoadWidthM(double value);
    void SetLoadWidthFt(double value);
    double GetMoveRope() const;
    void SetMoveRopeM(double value);
    void SetMoveRopeFt(double value);
    double GetMoveAntiTwoBlockSwitch() const;
    void SetMoveAntiTwoBlockSwitchM(double value);
    void SetMoveAntiTwoBlockSwitchFt(double value);

    double GetMoveMainBoomAngle() const;
    void SetMoveMainBoomAngle(double value);
    double GetMoveLuffingJibAngle() const;
    void SetMoveLuffingJibAngle(double value);
    double GetMoveChassisAngle() const;
    void SetMoveChassisAngle(double value);
    double GetMoveSuperstructureAngle() const;
    void SetMoveSuperstructureAngle(double value);
    double GetMoveLoadAngle() const;
    void SetMoveLoadAngle(double value);

    TColor GetMainBoomColor() const;
    void SetMainBoomColor(TColor value);
    TColor GetMainBoomAddOnColor() const;
    void SetMainBoomAddOnColor(TColor value);
    TColor GetExtensionColor() const;
    void SetExtensionColor(TColor value);
    TColor GetRopeColor() const;
    void SetRopeColor(TColor value);
    TColor GetLoadLineColor() const;
    void SetLoadLineColor(TColor value);
    TColor GetDrawingLineColor() const;
    void SetDrawingLineColor(TColor value);
    TColor GetTerrainLineColor() const;
    void SetTerrainLineColor(TColor value);
    TColor GetTerrainFillColor() const;
    void SetTerrainFillColor(TColor value);
    TColor GetRiggingColor() const;
    void SetRiggingColor(TColor value);

    bool GetShowMouseLine() const;
    void SetShowMouseLine(bool value);
    bool GetShowPanorama() const;
    void SetShowPanorama(bool value);
    bool GetShowSuperstructureCircle() const;
    void SetShowSuperstructureCircle(bool value);
    bool GetShowRadiusCircle() const;
    void SetShowRadiusCircle(bool value);
    bool GetShowCoordArrow() const;
    void SetShowCoordArrow(bool value);

    bool GetPrintShowDateTime() const;
    void SetPrintShowDateTime(bool value);
    bool GetPrintShowDocumentName() const;
    void SetPrintShowDocumentName(bool value);
    bool GetPrintShowFooter() const;
    void SetPrintShowFooter(bool value);
    bool GetPrintShowLogo() const;
    void SetPrintShowLogo(bool value);
    bool GetPrintShowProject() const;
    void SetPrintShowProject(bool value);
    QString GetPrintFooter() const;
    void SetPrintFooter(const QString& value);
    void SetPrintLogo(const QString& value);

private:
    bool Imperial() const;
    double Number(const Key& key) const;
    double Length(const Key& key) const;
    bool YesNo(const Key& key) const;
    TColor Colour(const Key& key) const;
    void SetNumber(const Key& key, double value);
    void SetLength(const Key& key, const char* ending, double value);
    void SetYesNo(const Key& key, bool value);
    void SetColour(const Key& key, TColor value);
    void SetText(const Key& key, const QString& value);

    cPropertyList* m_config;
    const cLanguage* m_language;
    std::function<int()> m_databaseUnit;
};
