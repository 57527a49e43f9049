#pragma once
// The state and behaviour the two picture editors share: the picture held,
// its crop margins, the distance arrow with its real length and factor, the
// centre point, the press/move/release handling on the picture and the
// drawing of the crop frame, the arrow and the mini view. The editor windows
// are thin wiring over it; tests drive it headless on real pictures.
#include "platform/TColor.h"
#include "site/PictureEditGeometry.h"
#include "site/PictureMargins.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QRegion;
class TCanvas;

class cPictureEditor
{
public:
    // What a move on the picture changed, so the window repaints just that.
    enum class MoveResult { Nothing, Arrow, Margins };

    // Takes a copy; a null picture removes the held one. The arrow is kept
    // on the picture, the margins are kept inside it.
    void LoadImage(const QImage& picture);
    const QImage& Picture() const { return m_picture; }
    bool HasPicture() const { return !m_picture.isNull(); }
    QSize PictureSize() const { return m_picture.size(); }
    // Turns the picture 90 degrees clockwise; points keep their values.
    void RotatePicture();

    void SetDistance(double distance);
    double Distance() const { return m_distance; }
    // The distance field's text after a key: no number gives 0.
    void SetDistanceText(const QString& text);
    QString DistanceText() const;
    // Recomputes the factor from the arrow; a zero-length arrow or a
    // distance that is no positive number keeps the previous one.
    void UpdateFactor();
    double Factor() const { return m_factor; }
    QString FactorText(const QString& lengthUnit) const;
    QString SizeText() const;
    QString CenterText() const;

    QPoint Center;
    QPoint ArrowStart{30, 50};
    QPoint ArrowEnd{100, 50};
    PictureMargins Margins;

    // Pointer handling on the picture (picture pixels). `arrowOn` is false
    // where the arrow does not take part (dimensioning off).
    void Press(QPoint pointer, bool arrowOn);
    MoveResult Drag(QPoint pointer);
    void Release();
    bool IsMouseDown() const { return m_mouseDown; }
    int DragMode() const { return m_dragMode; }
    int GripIndex() const { return m_gripIndex; }
    // Qt cursor shape over that point.
    int CursorAt(QPoint pointer, bool arrowOn) const;

    // The picture as the view paints it, made once per load or turn: plain,
    // and tinted for the cut-off bands; both also at the mini view's size.
    struct ViewImages
    {
        QImage Plain;
        QImage Tinted;
        QImage SmallPlain;
        QImage SmallTinted;
    };
    ViewImages ViewCache() const;
    // A part of the view: the picture inside the frame plain, the bands
    // tinted, the crop frame and, when `arrowOn`, the arrow over it.
    void DrawView(QPainter& painter, const ViewImages& images, const QRegion& part, bool arrowOn,
                  TColor colour) const;

    // The view at the mini view's size (null without a picture): the small
    // pictures with the crop frame and, when `arrowOn`, the arrow over them.
    QImage Thumbnail(const ViewImages& images, bool arrowOn, TColor colour) const;

    // Where the overlay lies: a move repaints only what it changed.
    struct OverlayPlace
    {
        PictureMargins Margins;
        QPoint ArrowStart;
        QPoint ArrowEnd;
    };
    OverlayPlace Place() const { return {Margins, ArrowStart, ArrowEnd}; }
    // The pixels a move from `before` to the present place changes while a
    // press is in progress (no label): the frame, grips and, when `arrowOn`,
    // the arrow where they were and where they are, and the band between
    // the old and the new frame whose tint changed.
    QRegion MoveRegion(const OverlayPlace& before, bool arrowOn) const;

    // The crop frame and its grips.
    void DrawMargins(TCanvas& canvas) const;
    // The arrow with heads and bars; the label only while no press is in
    // progress.
    void DrawDistanceArrow(TCanvas& canvas, TColor colour) const;
    // The mini view: the thumbnail, the centre point when asked for, the
    // arrow line in its colour when asked for and the visible part.
    struct MiniViewParts
    {
        bool CenterPoint = false;
        bool Arrow = true;
        TColor ArrowColour = clRed;
        QRect Visible;
        bool operator==(const MiniViewParts&) const = default;
    };
    void DrawMiniView(TCanvas& canvas, const QImage& thumbnail, const MiniViewParts& parts) const;

    // Reads a picture file (JPEG, PNG, BMP, GIF) with its bytes; metafiles
    // are refused by their name.
    enum class ReadResult { Read, Metafile, Unreadable };
    static ReadResult ReadPictureFile(const QString& path, QImage& picture, QByteArray& bytes);

    // The picture itself, as PNG, through the safe save; false on failure.
    bool SavePng(const QString& path) const;

private:
    // The frame and grips as the filled boxes the view paints.
    struct OverlayBox
    {
        QRect Area;
        TColor Colour;
    };
    std::vector<OverlayBox> MarginBoxes() const;
    // The pixels the frame and grips, or the arrow without its label, of
    // that place cover.
    QRegion FrameRegion(const PictureMargins& margins) const;
    static QRegion ArrowRegion(QPoint start, QPoint end);

    QImage m_picture;
    double m_distance = 10.0;
    double m_factor = 0.0;
    bool m_mouseDown = false;
    int m_dragMode = 0;
    int m_gripIndex = -1;
    QPoint m_downPos;
    QPoint m_arrowStartAtDown;
    QPoint m_arrowEndAtDown;
};
