// The pictures of the drawing-object kinds: every index an object hands
// out holds a picture, and a solid's start and end pictures mark different
// corners of its picture. The whole set goes to test-output.
#include "planner/widgets/DrawObjectPictures.h"
#include "site/ObjectKinds.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using velmarond::DrawObjectPictures;
using velmarond::kObjectKinds;

TEST(DrawObjectPictures, EveryKindHasItsPicturesAndASolidsCornersDiffer)
{
    const TImageList& pictures = DrawObjectPictures();
    EXPECT_EQ(pictures.Size(), QSize(16, 16));
    QImage sheet(3 * 20, int(kObjectKinds.size()) * 20, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int line = 0;
    for (const velmarond::ObjectKind& kind : kObjectKinds) {
        const QImage plain = pictures.Pixmap(kind.ImageIndex).toImage();
        EXPECT_FALSE(plain.isNull()) << kind.TypeName;
        painter.drawImage(2, line * 20 + 2, plain);
        if (kind.StartImageIndex >= 0) {
            const QImage start = pictures.Pixmap(kind.StartImageIndex).toImage();
            const QImage end = pictures.Pixmap(kind.EndImageIndex).toImage();
            EXPECT_NE(start, plain) << kind.TypeName;
            EXPECT_NE(end, plain) << kind.TypeName;
            EXPECT_NE(start, end) << kind.TypeName;
            painter.drawImage(22, line * 20 + 2, start);
            painter.drawImage(42, line * 20 + 2, end);
        }
        ++line;
    }
    painter.end();
    EXPECT_TRUE(sheet.save(testsupport::OutputDir() + QStringLiteral("/drawing-object-kind-pictures.png")));
    // An index no kind hands out holds nothing.
    EXPECT_TRUE(pictures.Pixmap(0).isNull());
}

} // namespace
