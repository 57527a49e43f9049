// The plan's image store: names in code-unit order, the lower-case retry of
// the look-ups, and the "ImageStorage" section in real plan files.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "app/ErrorLog.h"
#include "core/Base64.h"
#include "platform/SafeSave.h"
#include "site/PictureTestSupport.h"
#include "site/cImageStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

using picturetest::Decode;
using picturetest::Encode;
using picturetest::MakePicture;

namespace {

QStringList Names(const cImageStorage& store)
{
    QStringList names;
    for (int i = 0; i < store.Count(); ++i)
        names << store.GetNameAt(i);
    return names;
}

TEST(ImageStorage, NamesRunInTheOrderOfTheirCodeUnits)
{
    cImageStorage store;
    const QString clef = QString::fromUcs4(U"\U0001D11E");  // two code units, 0xD834 first
    for (const QString& name : {QStringLiteral("panorama"), QStringLiteral("\uFFFD"), clef, QStringLiteral("groundplan"),
                                QStringLiteral("Image1"), QStringLiteral("\u00C4"), QStringLiteral("Image0")})
        ASSERT_TRUE(store.Add(name, MakePicture(2, 2)));
    const QStringList expected = {QStringLiteral("Image0"), QStringLiteral("Image1"), QStringLiteral("groundplan"),
                                  QStringLiteral("panorama"), QStringLiteral("\u00C4"), clef, QStringLiteral("\uFFFD")};
    EXPECT_EQ(Names(store), expected);
    EXPECT_EQ(store.GetNameAt(store.Count()), QString());
    EXPECT_EQ(store.GetNameAt(-1), QString());
}

TEST(ImageStorage, LookUpsRetryInLowerCaseAddAndRemoveTakeTheNameAsGiven)
{
    cImageStorage store;
    ASSERT_TRUE(store.Add(QStringLiteral("groundplan"), MakePicture(20, 10)));
    ASSERT_TRUE(store.Add(QStringLiteral("Image0"), MakePicture(4, 4)));
    const struct
    {
        const char* name;
        bool found;
    } cases[] = {
        {"groundplan", true}, {"GroundPlan", true}, {"GROUNDPLAN", true}, {"ground", false},
        {"Image0", true},     {"image0", false},  // no retry in upper case
        {"IMAGE0", false},    // its lower case "image0" is no key either
    };
    for (const auto& c : cases) {
        const QString name = QLatin1String(c.name);
        EXPECT_EQ(store.Contains(name), c.found) << c.name;
        EXPECT_EQ(store.Get(name).Picture.isNull(), !c.found) << c.name;
    }
    EXPECT_EQ(store.Get(QStringLiteral("GROUNDPLAN")).Picture.size(), QSize(20, 10));
    EXPECT_EQ(store.FindName(QStringLiteral("GROUNDPLAN")), QStringLiteral("groundplan"));

    store.Remove(QStringLiteral("GROUNDPLAN"));
    EXPECT_EQ(store.Count(), 2);
    ASSERT_TRUE(store.Add(QStringLiteral("GROUNDPLAN"), MakePicture(3, 3)));
    EXPECT_EQ(Names(store), QStringList({"GROUNDPLAN", "Image0", "groundplan"}));
    EXPECT_EQ(store.Get(QStringLiteral("GROUNDPLAN")).Picture.size(), QSize(3, 3));
    store.Remove(QStringLiteral("groundplan"));
    EXPECT_EQ(Names(store), QStringList({"GROUNDPLAN", "Image0"}));
}

TEST(ImageStorage, AddReplacesAnEntryAndKeepsItsOwnPicture)
{
    cImageStorage store;
    QImage mine = MakePicture(10, 10);
    const QImage original = mine;
    ASSERT_TRUE(store.Add(QStringLiteral("Image0"), mine));
    mine.fill(Qt::black);  // the caller's picture is the caller's
    EXPECT_EQ(store.Get(QStringLiteral("Image0")).Picture, original);
    EXPECT_EQ(Decode(QByteArray::fromBase64(store.Get(QStringLiteral("Image0")).Encoded)), original);

    ASSERT_TRUE(store.Add(QStringLiteral("Image0"), MakePicture(30, 5)));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.Get(QStringLiteral("Image0")).Picture.size(), QSize(30, 5));

    EXPECT_FALSE(store.Add(QStringLiteral("Image0"), QImage()));
    EXPECT_FALSE(store.Add(QStringLiteral("Image1"), QImage()));
    EXPECT_EQ(store.Get(QStringLiteral("Image0")).Picture.size(), QSize(30, 5));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.Get(QStringLiteral("missing")).Kind, 0);
    EXPECT_TRUE(store.Get(QStringLiteral("missing")).Picture.isNull());
}

// The plan keeps the pictures some object still shows, found as the
// objects find them.
TEST(ImageStorage, PicturesStillShownSurviveTheCleanUpWhateverTheCaseOfTheirName)
{
    cImageStorage store;
    for (const char* name : {"image0", "Image1", "Unused", "groundplan", "panorama"})
        ASSERT_TRUE(store.Add(QLatin1String(name), MakePicture(2, 2)));
    store.RemoveAllExcept({"IMAGE0", "Image1", "groundplan", "panorama"});
    EXPECT_EQ(Names(store), QStringList({"Image1", "groundplan", "image0", "panorama"}));
}

TEST(ImageStorage, TheApplicationOwnsAStoreOfItsOwn)
{
    QTemporaryDir dir;
    cApp::SetMemberFactories({{}, {}, cImageStorage::Factory()});
    cApp* app = cApp::CreateInstance(AppTestSetup(dir.path()));
    ASSERT_NE(app->ImageStorage, nullptr);
    EXPECT_TRUE(app->ImageStorage->Add(QStringLiteral("logo"), MakePicture(2, 2)));
    cApp::FreeInstance();
    cApp::SetMemberFactories({});
}

class ImageStorageFile : public ::testing::Test
{
protected:
    ImageStorageFile() { velmarond::SetErrorLogFolder(dir.path()); }
    ~ImageStorageFile() override { velmarond::SetErrorLogFolder(QString()); }

    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // The store written into a real plan file and that file's section.
    pugi::xml_node WriteAndRead(const cImageStorage& store, pugi::xml_document& read)
    {
        pugi::xml_document doc;
        store.SaveToXML(doc.append_child("Plan").append_child("ImageStorage"));
        std::ostringstream out;
        doc.save(out);
        EXPECT_TRUE(velmarond::SafeSaveFile(Path("plan.xml"), QByteArray::fromStdString(out.str())));
        EXPECT_TRUE(read.load_file(Path("plan.xml").toLocal8Bit().constData()));
        return read.child("Plan").child("ImageStorage");
    }

    static std::string SectionText(pugi::xml_node section)
    {
        std::ostringstream out;
        section.print(out, "", pugi::format_raw);
        return out.str();
    }

    QStringList ErrorLogLines() const
    {
        QFile file(velmarond::ErrorLogFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

TEST_F(ImageStorageFile, TwoPngsAndAJpegComeBackWithTheirPixelsAndTheSameText)
{
    const QImage first = MakePicture(40, 30, 1);
    const QImage second = MakePicture(17, 23, 2);
    const QByteArray jpeg = Encode(MakePicture(64, 48, 3), "jpg", 90);
    ASSERT_TRUE(velmarond::SafeSaveFile(Path("photo.jpg"), jpeg));

    cImageStorage store;
    ASSERT_TRUE(store.Add(QStringLiteral("Image0"), first));
    ASSERT_TRUE(store.AddEncoded(QStringLiteral("Image1"), Encode(second, "png")));
    ASSERT_TRUE(store.AddFromFile(QStringLiteral("groundplan"), Path("photo.jpg")));

    pugi::xml_document doc;
    const pugi::xml_node section = WriteAndRead(store, doc);
    const pugi::xml_node jpegEntry = section.find_child_by_attribute("Storage", "Name", "groundplan");
    EXPECT_STREQ(jpegEntry.attribute("Type").value(), "Image");
    EXPECT_EQ(QByteArray(jpegEntry.text().get()), jpeg.toBase64());  // the file's own bytes

    cImageStorage back;
    EXPECT_TRUE(back.LoadFromXML(section).isEmpty());
    EXPECT_EQ(Names(back), QStringList({"Image0", "Image1", "groundplan"}));
    EXPECT_EQ(back.Get(QStringLiteral("Image0")).Picture.convertToFormat(QImage::Format_RGB32), first);
    EXPECT_EQ(back.Get(QStringLiteral("Image1")).Picture.convertToFormat(QImage::Format_RGB32), second);
    EXPECT_EQ(back.Get(QStringLiteral("groundplan")).Picture, Decode(jpeg));

    pugi::xml_document again;
    EXPECT_EQ(SectionText(WriteAndRead(back, again)), SectionText(section));
}

TEST_F(ImageStorageFile, PicturesThatDoNotDecodeAreLeftOutNamedInOneLineAndTheRestKept)
{
    const QByteArray png = Encode(MakePicture(30, 20), "png");
    const struct
    {
        const char* name;
        const char* type;
        QByteArray text;
    } entries[] = {
        {"Image0", "Image", png.toBase64()},
        {"broken", "Image", "iVBORw0K*GgoAAAANSUhEUg=="},
        {"cut", "Image", png.left(png.size() / 2).toBase64()},
        {"huge", "Image", picturetest::PngClaiming(40000, 40000).toBase64()},
        {"bitmap", "Bitmap", png.toBase64()},  // another kind: skipped without a word
        {"Image1", "Image", png.toBase64()},
    };
    pugi::xml_document doc;
    pugi::xml_node section = doc.append_child("ImageStorage");
    for (const auto& e : entries) {
        pugi::xml_node child = section.append_child("Storage");
        child.append_attribute("Name").set_value(e.name);
        child.append_attribute("Type").set_value(e.type);
        child.text().set(e.text.constData());
    }
    section.append_child("Other").append_attribute("Name").set_value("other");
    std::ostringstream out;
    doc.save(out);
    ASSERT_TRUE(velmarond::SafeSaveFile(Path("plan.xml"), QByteArray::fromStdString(out.str())));
    pugi::xml_document read;
    ASSERT_TRUE(read.load_file(Path("plan.xml").toLocal8Bit().constData()));

    cImageStorage store;
    const QStringList skipped = store.LoadFromXML(read.child("ImageStorage"));
    EXPECT_EQ(skipped, QStringList({"broken", "cut", "huge"}));
    EXPECT_EQ(Names(store), QStringList({"Image0", "Image1"}));
    EXPECT_EQ(store.Get(QStringLiteral("Image1")).Picture.size(), QSize(30, 20));
    const QStringList log = ErrorLogLines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.first().contains(QStringLiteral("broken, cut, huge"))) << log.first().toStdString();
}

TEST_F(ImageStorageFile, AStorageWithoutANameKeepsItsPictureUnderTheEmptyName)
{
    pugi::xml_document doc;
    pugi::xml_node child = doc.append_child("ImageStorage").append_child("Storage");
    child.append_attribute("Type").set_value("Image");
    child.text().set(Encode(MakePicture(5, 5), "png").toBase64().constData());
    cImageStorage store;
    EXPECT_TRUE(store.LoadFromXML(doc.child("ImageStorage")).isEmpty());
    EXPECT_EQ(Names(store), QStringList({QString()}));
}

TEST_F(ImageStorageFile, AMissingFileAddsNothingQuietlyAFileThatIsNoPictureIsLogged)
{
    cImageStorage store;
    EXPECT_FALSE(store.AddFromFile(QStringLiteral("a"), Path("missing.png")));
    EXPECT_TRUE(ErrorLogLines().isEmpty());
    ASSERT_TRUE(velmarond::SafeSaveFile(Path("notes.png"), "no picture at all"));
    EXPECT_FALSE(store.AddFromFile(QStringLiteral("a"), Path("notes.png")));
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(ErrorLogLines().size(), 1);
}

} // namespace
