// The main window's pictures as the start makes them: the style's standard
// pictures of the icon list are taken at their first use and are then the
// style's own; the logo's name takes the largest pixel size that fits.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "platform/widgets/MainPictures.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

#include <memory>

namespace {

// The application's style, counting the standard icons asked of it for
// other than Qt's own bars.
class CountingStyle : public QProxyStyle
{
public:
    explicit CountingStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The menu bar's and tool bars' own buttons are Qt's, not the list's.
        if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
            ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }

    mutable int asked = 0;
};

class MainPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_styleName = QApplication::style()->name();
        style = new CountingStyle(QStyleFactory::create(m_styleName));
        QApplication::setStyle(style);
    }
    void TearDown() override { QApplication::setStyle(QStyleFactory::create(m_styleName)); }

    WindowTestApp test{false};
    QPointer<CountingStyle> style;

private:
    QString m_styleName;
};

QImage Picture(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(16, 16, mode).toImage();
}

// Building the main window asks the style for none of its pictures; each,
// once wanted, is the style's own 16-pixel picture, as before.
TEST_F(MainPicturesTest, TheStylesPicturesAreTakenAtTheirFirstUse)
{
    auto main = std::make_unique<TVLMMain>();
    EXPECT_EQ(style->asked, 0);
    const struct {
        int index;
        QStyle::StandardPixmap which;
    } pictures[] = {{velmarond::ImgClose, QStyle::SP_DialogCloseButton},
                    {velmarond::ImgOpen, QStyle::SP_DialogOpenButton},
                    {velmarond::ImgWelcome, QStyle::SP_DirHomeIcon},
                    {velmarond::ImgCreate, QStyle::SP_DialogApplyButton},
                    {velmarond::ImgRefresh, QStyle::SP_BrowserReload}};
    for (const auto& picture : pictures) {
        const QIcon own(QApplication::style()->standardIcon(picture.which).pixmap(16, 16));
        const TImageList& list = main->ImageList16x16Main;
        EXPECT_EQ(list.Pixmap(picture.index).toImage(), Picture(own)) << picture.index;
        EXPECT_EQ(Picture(list.Icon(picture.index)), Picture(own)) << picture.index;
        EXPECT_EQ(Picture(list.Icon(picture.index), QIcon::Disabled), Picture(own, QIcon::Disabled)) << picture.index;
        EXPECT_FALSE(list.Icon(picture.index).isNull());
    }
}

// The name fits beside the symbol at the size chosen, and one pixel more
// would not fit (or the size is half the logo's height, the largest).
TEST_F(MainPicturesTest, TheLogoNameTakesTheLargestPixelSizeThatFits)
{
    const QString name = QStringLiteral("Velmarond");
    const auto advance = [&](QFont font, int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).horizontalAdvance(name);
    };
    const QSize sizes[] = {{160, 40}, {70, 20},  {180, 45}, {220, 60}, {260, 64},
                           {480, 120}, {60, 40}, {90, 30},  {40, 16},  {300, 30}};
    for (const QSize size : sizes) {
        const QFont font = velmarond::ProductLogoFont(size);
        const int pixels = font.pixelSize();
        const int width = size.width() - (size.height() - 4) - 10;
        EXPECT_TRUE(font.bold());
        ASSERT_GE(pixels, 7) << size.width() << "x" << size.height();
        ASSERT_LE(pixels, size.height() / 2) << size.width() << "x" << size.height();
        if (pixels > 7)
            EXPECT_LE(advance(font, pixels), width) << size.width() << "x" << size.height();
        if (pixels < size.height() / 2)
            EXPECT_GT(advance(font, pixels + 1), width) << size.width() << "x" << size.height();
        // Asked again, the same.
        EXPECT_EQ(velmarond::ProductLogoFont(size).pixelSize(), pixels);
    }
    // A logo too low for a 7-pixel name keeps the application's font size.
    EXPECT_EQ(velmarond::ProductLogoFont(QSize(80, 12)).pointSize(), QApplication::font().pointSize());
}

} // namespace
