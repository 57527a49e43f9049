#pragma once
// A picture on a 2D view, inside the box of P1 and P2. It names an entry of
// the plan's image store and holds no picture itself, so several objects
// can show one picture, written once into the plan file.
//
// Drawn stretched to the box, fitted into it with the whole picture's
// proportions, or, when calibrated, at its true size: Factor picture pixels
// per world unit, measured in the image editor as the pixel distance from
// Start to End over Length. Margins in picture pixels crop the picture.
#include "site/IImageEditor.h"
#include "site/PictureMargins.h"
#include "site/cObject2D_TwoPoint.h"

#include <QPoint>
#include <QString>

class TCanvas;
class cImageStorage;

class cImage : public cObject2D_TwoPoint
{
public:
    // The store is not owned; it may be null (a list without pictures).
    cImage(cImageStorage* imageStore, int viewIn);
    ~cImage() override;

    void SetStorageName(const QString& name) { m_storageName = name; }
    QString GetStorageName() const { return m_storageName; }
    cImageStorage* GetImageStore() const { return m_imageStore; }

    // Copies the picture's settings and the two-point part; the target
    // keeps its own store.
    void AssignTo(cBaseObject* target) const override;
    bool HitTest(const cVector2D& point, int& handle, double tolerance, bool& inside) const override;
    void SaveToXML(pugi::xml_node parent) const override;
    // Reads an "Image" element only; the older "DrawItem" form never held
    // pictures.
    void LoadFromXML(pugi::xml_node node, cPlanReadReport& report) override;

    // The picture in the pixel box left..right, top..bottom at zoom pixels
    // per world unit; nothing when the store has no such picture.
    void Draw(TCanvas* canvas, int left, int top, int right, int bottom, double zoom) const;
    // Opens an image editor on the picture and takes its settings back when
    // the user accepts; true then. A calibrated picture's box gets its true
    // size from P1.
    bool Edit(const ImageEditorFactory& makeEditor);

    bool GetProportional() const { return m_proportional; }
    void SetProportional(bool on) { m_proportional = on; }
    bool GetUseDimensioning() const { return m_useDimensioning; }
    void SetUseDimensioning(bool on) { m_useDimensioning = on; }
    // Drawn at its true size: calibration switched on with a usable factor.
    // A factor of 0, which a file may hold, leaves the picture fitted or
    // stretched.
    bool IsDimensioned() const;
    PictureMargins GetMargin() const { return m_margin; }
    void SetMargin(const PictureMargins& margin) { m_margin = margin; }
    QPoint GetStart() const { return m_start; }
    void SetStart(QPoint point) { m_start = point; }
    QPoint GetEnd() const { return m_end; }
    void SetEnd(QPoint point) { m_end = point; }
    double GetLength() const { return m_length; }
    // Values that are no finite number are stored as 0.
    void SetLength(double length);
    double GetFactor() const { return m_factor; }
    void SetFactor(double factor);

private:
    void ReadMargin(pugi::xml_node margin, cPlanReadReport& report);
    void ReadDistance(pugi::xml_node distance, cPlanReadReport& report);

    cImageStorage* m_imageStore;
    QString m_storageName;
    bool m_proportional = true;
    bool m_useDimensioning = false;
    PictureMargins m_margin;
    QPoint m_start{50, 50};
    QPoint m_end{100, 50};
    double m_length = 10.0;
    double m_factor = 0.0;
};
