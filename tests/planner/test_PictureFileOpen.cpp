// A picture added to a drawing from a file, the clipboard or a scanner,
// through recorded hooks: where it is placed, metafiles refused with a
// message, a clipboard without a picture beeps, a cancelled dialog adds
// nothing.
#include "planner/PictureFileOpen.h"
#include "site/ObjectKinds.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmarond;

namespace {

// Every hook captures this and reads or records through the members, so a test sets chosen,
// clipboard or scanned first, calls Open, then checks beeps, messages, list and store. An
// untouched fixture acts as a cancelled file dialog, an empty clipboard and a scanner that
// delivered nothing.
class PictureOpenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        hooks.chooseFile = [this](const QString& filter) {
            lastFilter = filter;
            return chosen;
        };
        hooks.clipboardImage = [this] { return clipboard; };
        hooks.acquire = [this] { return scanned; };
        hooks.beep = [this] { ++beeps; };
        hooks.message = [this](const QString& key) { messages << key; };
    }
    // The format is given as PNG whatever the name says, so a file called plan.emf still holds a
    // valid picture. With picture false the file exists but cannot be decoded.
    QString WriteFile(const QString& name, bool picture)
    {
        const QString path = dir.filePath(name);
        if (picture) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(path, "PNG");
        } else {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write("not a picture");
        }
        return path;
    }
    PictureFileOpen::Outcome Open(int source)
    {
        // These corners are the ones PlacedCorners yields for the centre (5, 2) in the first unit.
        return PictureFileOpen::Open(source, list, 0, cVector3D(-5, -8, 0), cVector3D(15, 12, 0), hooks);
    }

    QTemporaryDir dir;
    cImageStorage store;
    // The list is built on the address of store, so store has to stay declared before it; it is
    // then also destroyed after it.
    cObjectList list{&store};
    PictureFileOpen::Hooks hooks;
    QString chosen, lastFilter;
    QImage clipboard, scanned;
    int beeps = 0;
    QStringList messages;
};

using O = PictureFileOpen::Outcome;

TEST(PictureFileOpenCorners, CentredTenUnitsOrTenFeetEachWay)
{
    cVector3D p1, p2;
    // Ten to each side of the centre: 5 - 10 = -5 and 2 - 10 = -8, up to 15 and 12.
    PictureFileOpen::PlacedCorners(5.0, 2.0, 0, p1, p2);
    EXPECT_DOUBLE_EQ(p1.x, -5.0);
    EXPECT_DOUBLE_EQ(p1.y, -8.0);
    EXPECT_DOUBLE_EQ(p2.x, 15.0);
    EXPECT_DOUBLE_EQ(p2.y, 12.0);
    PictureFileOpen::PlacedCorners(5.0, 2.0, 1, p1, p2);
    // The side of 20 times 3.28084, the feet in a metre, gives 65.6168.
    EXPECT_DOUBLE_EQ(p2.x - p1.x, 65.6168);
    EXPECT_DOUBLE_EQ(p2.y - p1.y, 65.6168);
}

TEST_F(PictureOpenTest, AFileBecomesAPictureObjectBetweenTheCorners)
{
    chosen = WriteFile(QStringLiteral("site.png"), true);
    EXPECT_EQ(Open(PictureFileOpen::File), O::Added);
    EXPECT_TRUE(lastFilter.contains(QStringLiteral("*.png")));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetObjectType(0), otImage);
    // The store knows the picture by the full path of the chosen file.
    EXPECT_TRUE(store.Contains(chosen));
}

TEST_F(PictureOpenTest, MetafilesInAnyCaseAreRefusedWithAMessage)
{
    for (const char* name : {"plan.emf", "plan.EMF", "plan.wmf"}) {
        // The content is a readable PNG each time, so the refusal can only come from the file
        // name.
        chosen = WriteFile(QLatin1String(name), true);
        EXPECT_EQ(Open(PictureFileOpen::File), O::Refused) << name;
    }
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.value(0), QStringLiteral("planner.groundplan.edit.msg.nometafile"));
}

TEST_F(PictureOpenTest, CancelledMissingOrUnreadableFilesAddNothing)
{
    // chosen is still empty here, as after a cancelled dialog. A path without a file ends the same
    // way, while a file that exists but cannot be decoded is Refused.
    EXPECT_EQ(Open(PictureFileOpen::File), O::Cancelled);
    chosen = dir.filePath(QStringLiteral("gone.png"));
    EXPECT_EQ(Open(PictureFileOpen::File), O::Cancelled);
    chosen = WriteFile(QStringLiteral("text.png"), false);
    EXPECT_EQ(Open(PictureFileOpen::File), O::Refused);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(PictureOpenTest, ClipboardAndScannerPicturesOrABeep)
{
    // Both images are still null, and each of the two sources beeps once.
    EXPECT_EQ(Open(PictureFileOpen::Clipboard), O::NoPicture);
    EXPECT_EQ(Open(PictureFileOpen::Scanner), O::NoPicture);
    EXPECT_EQ(beeps, 2);
    clipboard = QImage(4, 4, QImage::Format_RGB32);
    clipboard.fill(Qt::blue);
    scanned = clipboard;
    EXPECT_EQ(Open(PictureFileOpen::Clipboard), O::Added);
    EXPECT_EQ(Open(PictureFileOpen::Scanner), O::Added);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(Open(PictureFileOpen::None), O::NothingToDo);
}

} // namespace
