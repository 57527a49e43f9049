#pragma once
// The settings of the plan's two background pictures: the ground plan under
// the top view, placed at true scale so that its features fall on world
// positions, and the panorama behind the other views. The pictures live in
// the plan's image store under "groundplan" and "panorama".
//
// Ground-plan coordinates are picture pixels (x to the right, y down);
// DistanceFactor is picture pixels per world unit. Picture x runs along world
// x and picture y along world z.
//
// Panorama pictures are JPEG files named after the plan: the shipped ones in
// the data folder's background/, the user's in the user data folder's
// background/, which is looked at first.
#include "platform/TRect.h"
#include "site/IGroundPlanDialog.h"
#include "site/PictureMargins.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <pugixml.hpp>

class IDrawLayer;
class TCanvas;
class cImageStorage;

class cBackgroundPicture
{
public:
    static constexpr const char* kGroundPlanName = "groundplan";
    static constexpr const char* kPanoramaName = "panorama";
    // The question before a plan loads a ground-plan picture from outside
    // its own folder ("%%" stands for the path).
    static constexpr const char* kAskLoadGroundPlanKey = "msg.groundplan.loadfile";

    // Sources of ShowGroundPlanDialog.
    enum Source { FromStore = 0, FromClipboard = 1, FromFile = 2, FromTwain = 3 };

    // Answers whether the picture file at that path may be loaded.
    using AskToLoadFile = std::function<bool(const QString& path)>;

    // The application's data folders.
    explicit cBackgroundPicture(cImageStorage* storage);
    // Folders end with "/"; the user's background folder is created.
    cBackgroundPicture(cImageStorage* storage, const QString& userDataFolder, const QString& commonDataFolder);

    // Where the user's panoramas go, ending with "/".
    QString GetBackgroundFolder() const { return m_userFolder; }
    // The panoramas that come with the program, ending with "/".
    QString GetSharedBackgroundFolder() const { return m_sharedFolder; }

    // A bare file name without folder: no separators, not "." or "..".
    static bool IsPanoramaName(const QString& name);
    // Stores name + ".jpg" from the user's background folder, else from the
    // shared one, as "panorama". False for a refused name or no such picture.
    bool LoadPanorama(const QString& name);

    bool HasGroundPlan() const;
    void DrawPanorama(TCanvas* canvas, const TRect& rect) const;
    // The ground plan in the top view, whose canvas origin lies on the world
    // point (x0, z0). The part made smaller for the view is kept by the
    // store for the next drawing at the same scale.
    void DrawGroundPlan(TCanvas* canvas, const IDrawLayer& draw, double x0, double z0) const;

    // Each opens the ground-plan dialog on the stored ground plan, or without
    // one on the source; true when the user accepted.
    bool EditGroundPlan(const GroundPlanDialogFactory& makeDialog);
    bool InsertGroundPlanFromFile(const GroundPlanDialogFactory& makeDialog);
    bool InsertGroundPlanFromClipboard(const GroundPlanDialogFactory& makeDialog);
    bool InsertGroundPlanFromTwain(const GroundPlanDialogFactory& makeDialog);
    // With a null picture the dialog first takes one from the source; when
    // it gets none, no dialog is shown. After OK the settings and the
    // dialog's picture are taken over and the ground plan is shown.
    bool ShowGroundPlanDialog(const QImage& picture, int source, const GroundPlanDialogFactory& makeDialog);

    // Appends "BackgroundPicture" as the last child of the document element.
    void SaveToXML(pugi::xml_node documentElement) const;
    // Reads "BackgroundPicture". An old plan's "FileNameTop" is loaded from
    // the plan's folder (by its file name), or from its full path elsewhere
    // only when ask agrees.
    void LoadFromXML(pugi::xml_node element, const QString& planFolder, const AskToLoadFile& ask);

    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool GetTopVisible() const { return m_topVisible; }
    void SetTopVisible(bool visible) { m_topVisible = visible; }
    QPoint GetGroundPlanCenter() const { return m_groundPlanCenter; }
    void SetGroundPlanCenter(QPoint center) { m_groundPlanCenter = center; }
    PictureMargins GetGroundPlanMargins() const;
    void SetGroundPlanMargins(const PictureMargins& margins);
    QPoint GetDistanceArrowStart() const { return m_distanceArrowStart; }
    void SetDistanceArrowStart(QPoint point) { m_distanceArrowStart = point; }
    QPoint GetDistanceArrowEnd() const { return m_distanceArrowEnd; }
    void SetDistanceArrowEnd(QPoint point) { m_distanceArrowEnd = point; }
    double GetDistanceArrowLength() const { return m_distanceArrowLength; }
    // Values that are no finite number are stored as 0.
    void SetDistanceArrowLength(double length);
    double GetDistanceFactor() const { return m_distanceFactor; }
    void SetDistanceFactor(double factor);

private:
    QImage StoredGroundPlan() const;
    void TakeOverDialog(const IGroundPlanDialog& dialog);
    void LoadGroundPlanFile(const QString& fileNameTop, int rotation, const QString& planFolder,
                            const AskToLoadFile& ask);

    cImageStorage* m_storage;
    bool m_visible = false;
    bool m_topVisible = false;
    QPoint m_groundPlanCenter{30, 30};
    int m_groundPlanMarginLeft = 0;
    int m_groundPlanMarginTop = 0;
    int m_groundPlanMarginRight = 0;
    int m_groundPlanMarginBottom = 0;
    QPoint m_distanceArrowStart{50, 50};
    QPoint m_distanceArrowEnd{100, 50};
    double m_distanceArrowLength = 10.0;
    double m_distanceFactor = 0.0;
    QString m_userFolder;
    QString m_sharedFolder;
};
