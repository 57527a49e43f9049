/*
 * Keeps the settings of the ground plan and the panorama, and leaves the pictures themselves to
 * the image store, which it points to but does not delete. Pictures enter the store from a file or
 * from an accepted dialog, and the drawing methods find them there under their fixed names.
 * Margins, centre and factor are applied only while drawing, so changing them leaves the stored
 * picture as it is. Without a store the settings can still be changed, read and saved, while
 * loading and drawing pictures do nothing.
 */
#include "site/cBackgroundPicture.h"

#include "app/cApp.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/load/PlanAttributes.h"
#include "platform/TCanvas.h"
#include "scene/IDrawLayer.h"
#include "site/cImageStorage.h"

#include <QDir>
#include <QFileInfo>
#include <QTransform>
#include <cmath>

using velmarond::ReadAttribute;
using velmarond::ReadBoolAttribute;
using velmarond::ReadIntAttribute;
using velmarond::WriteAttribute;

namespace {

const char* const kElement = "BackgroundPicture";

// NaN and the infinities become 0, a factor DrawGroundPlan refuses, so they never reach its
// divisions.
double FiniteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// The value changes only when ReadAttribute succeeds, so otherwise the caller's default stands.
void ReadNumberAttribute(pugi::xml_node node, const char* name, double& value)
{
    QString text;
    if (ReadAttribute(node, name, text))
        value = FiniteOrZero(StrToFloatLocale(text));
}

// Each coordinate is set only when its own read succeeds, so an element with just the x attribute
// keeps the old y.
void ReadPointAttributes(pugi::xml_node node, const char* x, const char* y, QPoint& point)
{
    int value = point.x();
    if (ReadIntAttribute(node, x, value, 0))
        point.setX(value);
    value = point.y();
    if (ReadIntAttribute(node, y, value, 0))
        point.setY(value);
}

// The text of an element that has no child elements.
bool OnlyText(pugi::xml_node element, QString& text)
{
    // Comments and text nodes do not count as child elements here; one real element is enough to
    // rule the text out as a name.
    if (element.find_child([](pugi::xml_node child) { return child.type() == pugi::node_element; }))
        return false;
    text = QString::fromUtf8(element.text().get()).trimmed();
    return !text.isEmpty();
}

// The part after the last separator of either kind, so a Windows path
// names its file too.
QString BareFileName(const QString& path)
{
    // lastIndexOf gives -1 for a separator that does not occur, so a bare name starts at 0 and is
    // returned whole. In "C:\plans\site.jpg" the last separator is at 8 and the result is
    // "site.jpg"; a path ending in a separator gives an empty name.
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

} // namespace

// Needs the application instance to exist already, as both folders are read from it.
cBackgroundPicture::cBackgroundPicture(cImageStorage* storage)
    : cBackgroundPicture(storage, cApp::GetInstance()->UserDataFolder, cApp::GetInstance()->CommonDataFolder)
{
}

cBackgroundPicture::cBackgroundPicture(cImageStorage* storage, const QString& userDataFolder,
                                       const QString& commonDataFolder)
    : m_storage(storage),
      m_userFolder(userDataFolder + QStringLiteral("background/")),
      m_sharedFolder(commonDataFolder + QStringLiteral("background/"))
{
    // mkpath also creates missing parent folders and accepts one that is already there. The shared
    // folder is only read from, so it is not created.
    QDir().mkpath(m_userFolder);
}

bool cBackgroundPicture::IsPanoramaName(const QString& name)
{
    // LoadPanorama appends the name to a folder, so a separator in it would point to some other
    // folder.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

bool cBackgroundPicture::LoadPanorama(const QString& name)
{
    if (!m_storage || !IsPanoramaName(name))
        return false;
    // The first folder that yields a picture ends the search, so a user's "lake.jpg" hides a
    // shared one of the same name. A user file the store does not accept falls through to the
    // shared folder.
    for (const QString& folder : {m_userFolder, m_sharedFolder})
        if (m_storage->AddFromFile(QLatin1String(kPanoramaName), folder + name + QStringLiteral(".jpg")))
            return true;
    return false;
}

bool cBackgroundPicture::HasGroundPlan() const
{
    return m_storage && m_storage->PictureSize(QLatin1String(kGroundPlanName)).has_value();
}

void cBackgroundPicture::DrawPanorama(TCanvas* canvas, const TRect& rect) const
{
    if (m_visible && m_storage)
        m_storage->Draw(QLatin1String(kPanoramaName), canvas, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void cBackgroundPicture::DrawGroundPlan(TCanvas* canvas, const IDrawLayer& draw, double x0, double z0) const
{
    const double f = m_distanceFactor;
    // Written as !(f > 0.0) so that NaN is refused along with zero and negative factors;
    // everything below divides by f.
    if (!canvas || !m_storage || !m_topVisible || !(f > 0.0))
        return;
    const QString name = QLatin1String(kGroundPlanName);
    const std::optional<QSize> size = m_storage->PictureSize(name);
    if (!size)
        return;
    // The margins cut the source area out of the picture's real size; when they leave no area,
    // nothing is drawn.
    const std::optional<TRect> source = GetGroundPlanMargins().SourceArea(size->width(), size->height());
    if (!source)
        return;
    // The picture pixel GroundPlanCenter falls on (x0, z0).
    const double x1 = x0 - m_groundPlanCenter.x() / f + source->Left / f;
    // The centre is measured from the corner of the whole picture, so the cut-off margin is added
    // back. With f = 2, x0 = 0, a centre x of 30 and a source Left of 10, the left edge lies at 0
    // - 15 + 5 = -10 world units.
    const double z1 = z0 - m_groundPlanCenter.y() / f + source->Top / f;
    const int left = draw.WorldToPixelX(x1);
    const int top = draw.WorldToPixelZ(z1);
    // Lengths go through the same conversion as positions, which holds only while that conversion
    // is a pure scaling without an offset. The far edges are later summed in double, because left
    // + width could overflow an int at high zoom.
    const int width = draw.WorldToPixelX(source->Width() / f);
    const int height = draw.WorldToPixelZ(source->Height() / f);
    if (width <= 0 || height <= 0)
        return;
    // Made smaller, the part the view shows is scaled from the nearest
    // halving and kept for the next drawing at that scale; made larger, the
    // canvas samples only the pixels it shows.
    m_storage->DrawScaled(name, canvas,
                          TRect(left, top, velmarond::TruncToInt(double(left) + width),
                                velmarond::TruncToInt(double(top) + height)),
                          *source);
}

// A null image tells ShowGroundPlanDialog to fetch a picture from the source instead.
QImage cBackgroundPicture::StoredGroundPlan() const
{
    return m_storage ? m_storage->Get(QLatin1String(kGroundPlanName)).Picture : QImage();
}

// FromStore has no case of its own in the dialog's switch, so without a stored plan nothing is
// fetched.
bool cBackgroundPicture::EditGroundPlan(const GroundPlanDialogFactory& makeDialog)
{
    return ShowGroundPlanDialog(StoredGroundPlan(), FromStore, makeDialog);
}

// The file source counts only while no ground plan is stored; otherwise the dialog opens on the
// stored one. The clipboard and Twain variants work the same way.
bool cBackgroundPicture::InsertGroundPlanFromFile(const GroundPlanDialogFactory& makeDialog)
{
    return ShowGroundPlanDialog(StoredGroundPlan(), FromFile, makeDialog);
}

bool cBackgroundPicture::InsertGroundPlanFromClipboard(const GroundPlanDialogFactory& makeDialog)
{
    return ShowGroundPlanDialog(StoredGroundPlan(), FromClipboard, makeDialog);
}

bool cBackgroundPicture::InsertGroundPlanFromTwain(const GroundPlanDialogFactory& makeDialog)
{
    return ShowGroundPlanDialog(StoredGroundPlan(), FromTwain, makeDialog);
}

bool cBackgroundPicture::ShowGroundPlanDialog(const QImage& picture, int source,
                                              const GroundPlanDialogFactory& makeDialog)
{
    // Calling an empty std::function would throw, so a missing factory counts as a cancelled
    // dialog.
    if (!makeDialog)
        return false;
    const std::unique_ptr<IGroundPlanDialog> dialog = makeDialog();
    if (!dialog)
        return false;
    // The dialog works on copies: members and store stay untouched until ShowModal returns true.
    // The distance factor is not handed in, but the dialog's own factor replaces the current one
    // on acceptance.
    dialog->SetCenterX(m_groundPlanCenter.x());
    dialog->SetCenterY(m_groundPlanCenter.y());
    dialog->SetDistanceArrowStart(m_distanceArrowStart);
    dialog->SetDistanceArrowEnd(m_distanceArrowEnd);
    dialog->SetDistanceLength(m_distanceArrowLength);
    dialog->SetMargins(m_groundPlanMarginLeft, m_groundPlanMarginTop, m_groundPlanMarginRight,
                       m_groundPlanMarginBottom);
    if (!picture.isNull()) {
        dialog->LoadImage(picture);
    } else {
        switch (source) {
        case FromFile: dialog->InsertFromFile(); break;
        case FromClipboard: dialog->InsertFromClipboard(); break;
        case FromTwain: dialog->InsertFromTwain(); break;
        default: break;
        }
        // The source may deliver nothing, for example when the clipboard holds no picture; the
        // method then ends before the modal dialog appears.
        if (dialog->GetPicture().isNull())
            return false;
    }
    if (!dialog->ShowModal())
        return false;
    TakeOverDialog(*dialog);
    return true;
}

void cBackgroundPicture::TakeOverDialog(const IGroundPlanDialog& dialog)
{
    m_groundPlanCenter = dialog.GetCenter();
    m_distanceArrowStart = dialog.GetDistanceArrowStart();
    m_distanceArrowEnd = dialog.GetDistanceArrowEnd();
    // Length and factor go through their setters so that a value that is not finite is stored as
    // 0.
    SetDistanceArrowLength(dialog.GetDistanceLength());
    SetDistanceFactor(dialog.GetDistanceFactor());
    m_groundPlanMarginLeft = dialog.GetMarginLeft();
    m_groundPlanMarginTop = dialog.GetMarginTop();
    m_groundPlanMarginRight = dialog.GetMarginRight();
    m_groundPlanMarginBottom = dialog.GetMarginBottom();
    if (m_storage) {
        const QString name = QLatin1String(kGroundPlanName);
        const QImage picture = dialog.GetPicture();
        const QByteArray bytes = dialog.GetPictureBytes();
        // The stored picture handed back untouched stays as it is stored
        // (decoded again meanwhile, it is the same pixels).
        const QImage stored = m_storage->Get(name).Picture;
        // Non-empty bytes or an empty store entry always lead to storing. Otherwise the cheap
        // cacheKey comparison comes first, and the pixels are compared only when the keys differ.
        if (!bytes.isEmpty() || stored.isNull() || (stored.cacheKey() != picture.cacheKey() && stored != picture))
            m_storage->Add(name, picture, bytes);
    }
    // Accepting the dialog shows the ground plan even if it was hidden before.
    m_topVisible = true;
}

// Writes settings only: neither the pictures nor a panorama name or ground-plan path goes into
// this element. The factor is rounded to three decimals, so 12.3456 is saved as 12.346.
void cBackgroundPicture::SaveToXML(pugi::xml_node documentElement) const
{
    pugi::xml_node node = documentElement.append_child(kElement);
    WriteAttribute(node, "Visible", m_visible ? QStringLiteral("true") : QStringLiteral("false"));
    WriteAttribute(node, "TopVisible", m_topVisible ? QStringLiteral("true") : QStringLiteral("false"));
    WriteAttribute(node, "DistanceArrowStart.x", m_distanceArrowStart.x());
    WriteAttribute(node, "DistanceArrowStart.y", m_distanceArrowStart.y());
    WriteAttribute(node, "DistanceArrowEnd.x", m_distanceArrowEnd.x());
    WriteAttribute(node, "DistanceArrowEnd.y", m_distanceArrowEnd.y());
    WriteAttribute(node, "DistanceArrowLength", FormatFloatDot(QStringLiteral("0.00"), m_distanceArrowLength));
    WriteAttribute(node, "DistanceFactor", FormatFloatDot(QStringLiteral("0.000"), m_distanceFactor));
    WriteAttribute(node, "GroundPlanCenter.x", m_groundPlanCenter.x());
    WriteAttribute(node, "GroundPlanCenter.y", m_groundPlanCenter.y());
    WriteAttribute(node, "GroundPlanMarginBottom", m_groundPlanMarginBottom);
    WriteAttribute(node, "GroundPlanMarginLeft", m_groundPlanMarginLeft);
    WriteAttribute(node, "GroundPlanMarginRight", m_groundPlanMarginRight);
    WriteAttribute(node, "GroundPlanMarginTop", m_groundPlanMarginTop);
}

void cBackgroundPicture::LoadFromXML(pugi::xml_node element, const QString& planFolder, const AskToLoadFile& ask)
{
    // An element of another name is ignored as a whole and leaves all settings as they are.
    if (std::strcmp(element.name(), kElement) != 0)
        return;
    ReadBoolAttribute(element, "Visible", m_visible);
    ReadBoolAttribute(element, "TopVisible", m_topVisible);
    ReadPointAttributes(element, "DistanceArrowStart.x", "DistanceArrowStart.y", m_distanceArrowStart);
    ReadPointAttributes(element, "DistanceArrowEnd.x", "DistanceArrowEnd.y", m_distanceArrowEnd);
    ReadNumberAttribute(element, "DistanceArrowLength", m_distanceArrowLength);
    ReadNumberAttribute(element, "DistanceFactor", m_distanceFactor);
    ReadPointAttributes(element, "GroundPlanCenter.x", "GroundPlanCenter.y", m_groundPlanCenter);
    ReadIntAttribute(element, "GroundPlanMarginBottom", m_groundPlanMarginBottom, 0);
    ReadIntAttribute(element, "GroundPlanMarginLeft", m_groundPlanMarginLeft, 0);
    ReadIntAttribute(element, "GroundPlanMarginRight", m_groundPlanMarginRight, 0);
    ReadIntAttribute(element, "GroundPlanMarginTop", m_groundPlanMarginTop, 0);
    QString fileNameTop;
    ReadAttribute(element, "FileNameTop", fileNameTop);
    int rotation = 0;
    ReadIntAttribute(element, "GroundPlanRotationAngle", rotation, 0);

    // The element's own text, if it has no child elements, is the panorama's name. A name that
    // cannot be loaded is passed over and the rest is still read.
    QString panorama;
    if (OnlyText(element, panorama))
        LoadPanorama(panorama);
    if (!fileNameTop.isEmpty())
        LoadGroundPlanFile(fileNameTop, rotation, planFolder, ask);
}

void cBackgroundPicture::LoadGroundPlanFile(const QString& fileNameTop, int rotation, const QString& planFolder,
                                            const AskToLoadFile& ask)
{
    if (!m_storage)
        return;
    // A plan moved together with its picture finds it beside itself; any
    // other file is read only when the user agrees.
    const QString name = BareFileName(fileNameTop);
    // The path's folder part is dropped, so "/old/site.png" is looked for as "site.png" in the
    // plan's folder. Without a plan folder or a usable name, only the full path remains.
    const QString beside = planFolder.isEmpty() || name.isEmpty() || name == QLatin1String("..")
                               ? QString()
                               : QDir(planFolder).filePath(name);
    // The file beside the plan wins and needs no question. For the full path, ask comes last in
    // the condition, so the user is asked only about an existing file with an absolute path; an
    // empty ask counts as a refusal.
    QString path;
    if (!beside.isEmpty() && QFileInfo(beside).isFile())
        path = beside;
    else if (QFileInfo(fileNameTop).isAbsolute() && QFileInfo(fileNameTop).isFile() && ask && ask(fileNameTop))
        path = fileNameTop;
    const QString key = QLatin1String(kGroundPlanName);
    if (path.isEmpty() || !m_storage->AddFromFile(key, path))
        return;
    // Only quarter turns are applied; any other angle leaves the picture as loaded. The turned
    // picture is stored under the same key, and at 90 degrees 800 x 600 becomes 600 x 800, so
    // margins and centre then refer to the turned pixels.
    if (rotation == 90 || rotation == 180 || rotation == 270)
        m_storage->Add(key, m_storage->Get(key).Picture.transformed(QTransform().rotate(rotation)));
}

PictureMargins cBackgroundPicture::GetGroundPlanMargins() const
{
    // The braces fill PictureMargins by position, so this order must follow the order of its
    // fields.
    return {m_groundPlanMarginLeft, m_groundPlanMarginTop, m_groundPlanMarginRight, m_groundPlanMarginBottom};
}

void cBackgroundPicture::SetGroundPlanMargins(const PictureMargins& margins)
{
    m_groundPlanMarginLeft = margins.Left;
    m_groundPlanMarginTop = margins.Top;
    m_groundPlanMarginRight = margins.Right;
    m_groundPlanMarginBottom = margins.Bottom;
}

void cBackgroundPicture::SetDistanceArrowLength(double length)
{
    m_distanceArrowLength = FiniteOrZero(length);
}

// A factor of 0 is a valid state meaning no scale is known yet; DrawGroundPlan then draws nothing.
void cBackgroundPicture::SetDistanceFactor(double factor)
{
    m_distanceFactor = FiniteOrZero(factor);
}
