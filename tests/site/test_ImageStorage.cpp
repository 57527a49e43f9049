// The plan's image store: names in code-unit order, the lower-case retry of
// the look-ups, the "ImageStorage" section in real plan files with pictures
// decoded at their first use, and the writer that saves the section's text
// without copying it into the document.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "app/ErrorLog.h"
#include "core/Base64.h"
#include "platform/SafeSave.h"
#include "site/PictureTestSupport.h"
#include "platform/TCanvas.h"
#include "site/cImageStorage.h"
#include "site/cImageStorageWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <cstring>
#include <sstream>

using picturetest::Decode;
using picturetest::Encode;
using picturetest::MakePicture;

namespace {

// Walks the store by index, so comparing the result with a list checks the order and the number of
// entries at once.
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
    // Together with U+FFFD this name tells two orders apart: by code point the clef (0x1D11E)
    // would come last, by code unit its first unit 0xD834 puts it before 0xFFFD.
    const QString clef = QString::fromUcs4(U"\U0001D11E");  // two code units, 0xD834 first
    for (const QString& name : {QStringLiteral("panorama"), QStringLiteral("\uFFFD"), clef, QStringLiteral("groundplan"),
                                QStringLiteral("Image1"), QStringLiteral("\u00C4"), QStringLiteral("Image0")})
        ASSERT_TRUE(store.Add(name, MakePicture(2, 2)));
    // Upper-case "I" (0x49) comes before "g" (0x67), and U+00C4 after all the ASCII names. An
    // order by locale or without regard to case would mix these groups.
    const QStringList expected = {QStringLiteral("Image0"), QStringLiteral("Image1"), QStringLiteral("groundplan"),
                                  QStringLiteral("panorama"), QStringLiteral("\u00C4"), clef, QStringLiteral("\uFFFD")};
    EXPECT_EQ(Names(store), expected);
    // The valid indexes run from 0 to Count() - 1. One step outside at either end gives an empty
    // name, not a failure.
    EXPECT_EQ(store.GetNameAt(store.Count()), QString());
    EXPECT_EQ(store.GetNameAt(-1), QString());
}

// Contains, Get and FindName try the name as given first and its lower case second. Add and Remove
// work on the exact key alone, so two keys that differ only in case can live side by side.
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
        // Get has to agree with Contains for each spelling: a name that is found has a picture,
        // one that is not found gives a null picture.
        EXPECT_EQ(store.Get(name).Picture.isNull(), !c.found) << c.name;
    }
    EXPECT_EQ(store.Get(QStringLiteral("GROUNDPLAN")).Picture.size(), QSize(20, 10));
    // FindName returns the key the entry is stored under, not the spelling it was asked for.
    EXPECT_EQ(store.FindName(QStringLiteral("GROUNDPLAN")), QStringLiteral("groundplan"));

    // "GROUNDPLAN" is no key at this point. Remove does not retry in lower case, so "groundplan"
    // stays and the count is still 2.
    store.Remove(QStringLiteral("GROUNDPLAN"));
    EXPECT_EQ(store.Count(), 2);
    // This adds a third key instead of replacing "groundplan". From here on the exact match wins,
    // and Get returns the 3 x 3 picture, not the 20 x 10 one that the lower-case retry would find.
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
    // A QImage copy shares its pixels until one side is written to. The fill below detaches "mine"
    // and leaves this copy with the pixels that were handed to the store.
    const QImage original = mine;
    ASSERT_TRUE(store.Add(QStringLiteral("Image0"), mine));
    mine.fill(Qt::black);  // the caller's picture is the caller's
    EXPECT_EQ(store.Get(QStringLiteral("Image0")).Picture, original);
    // Encoded holds Base64 text of the picture file. Decoding it gives the same pixels back, so
    // the store's own encoding loses nothing.
    EXPECT_EQ(Decode(QByteArray::fromBase64(store.Get(QStringLiteral("Image0")).Encoded)), original);

    // Adding under a name already in use replaces the entry: the count stays 1 and the size
    // becomes 30 x 5.
    ASSERT_TRUE(store.Add(QStringLiteral("Image0"), MakePicture(30, 5)));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.Get(QStringLiteral("Image0")).Picture.size(), QSize(30, 5));

    // A null picture is refused for a used name and for a new one alike. The refusal must come
    // before anything is changed, as the 30 x 5 picture has to survive it and no "Image1" may
    // appear.
    EXPECT_FALSE(store.Add(QStringLiteral("Image0"), QImage()));
    EXPECT_FALSE(store.Add(QStringLiteral("Image1"), QImage()));
    EXPECT_EQ(store.Get(QStringLiteral("Image0")).Picture.size(), QSize(30, 5));
    EXPECT_EQ(store.Count(), 1);
    // A name that is not found gives an entry with Kind 0 and a null picture, so callers can test
    // the result without calling Contains first.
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
    // "IMAGE0" is no key itself and keeps "image0" through the lower-case retry; the other three
    // match exactly. "Unused" is reached by no name in the list and goes.
    store.RemoveAllExcept({"IMAGE0", "Image1", "groundplan", "panorama"});
    EXPECT_EQ(Names(store), QStringList({"Image1", "groundplan", "image0", "panorama"}));
}

TEST(ImageStorage, TheApplicationOwnsAStoreOfItsOwn)
{
    QTemporaryDir dir;
    // The factories have to be set before CreateInstance, since the application is expected to
    // have its store as soon as it exists.
    cApp::SetMemberFactories({{}, {}, cImageStorage::Factory()});
    cApp* app = cApp::CreateInstance(AppTestSetup(dir.path()));
    ASSERT_NE(app->ImageStorage, nullptr);
    EXPECT_TRUE(app->ImageStorage->Add(QStringLiteral("logo"), MakePicture(2, 2)));
    cApp::FreeInstance();
    // The application is one for the whole process, so the factories are emptied again once it is
    // freed. Otherwise the instances made by later tests would get a store too.
    cApp::SetMemberFactories({});
}

// Gives each test a temporary folder of its own for the plan files and the error log. The log
// starts out empty, which the tests that count its lines rely on.
class ImageStorageFile : public ::testing::Test
{
protected:
    // Members are built before the constructor's body runs, so dir already has its path here
    // although it is declared last. In the same way the destructor's body resets the log folder
    // before dir is destroyed.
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
        // The checks in this helper are EXPECT and not ASSERT because it returns a value, and
        // GoogleTest's ASSERT macros work only in functions returning void.
        EXPECT_TRUE(velmarond::SafeSaveFile(Path("plan.xml"), QByteArray::fromStdString(out.str())));
        EXPECT_TRUE(read.load_file(Path("plan.xml").toLocal8Bit().constData()));
        // The node points into "read", so the caller's document must outlive it. Each call writes
        // over the same plan.xml; sections read earlier stay valid because they belong to their
        // own documents.
        return read.child("Plan").child("ImageStorage");
    }

    // Prints the section without indentation or line breaks, so that two sections can be compared
    // as plain strings.
    static std::string SectionText(pugi::xml_node section)
    {
        std::ostringstream out;
        section.print(out, "", pugi::format_raw);
        return out.str();
    }

    // Returns the log's lines without empty ones, so the line break at the end of the file adds no
    // entry. A log that cannot be opened, for instance because nothing was written yet, counts as
    // no lines.
    QStringList ErrorLogLines() const
    {
        QFile file(velmarond::ErrorLogFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

// Covers the three ways into the store: a picture in memory, the bytes of an encoded picture, and
// a file. All three have to come back from one plan file.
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
    // QImage compares the pixel format as well as the pixels. The decoder may choose another
    // format than the source picture had, so both PNGs are converted before the comparison.
    EXPECT_EQ(back.Get(QStringLiteral("Image0")).Picture.convertToFormat(QImage::Format_RGB32), first);
    EXPECT_EQ(back.Get(QStringLiteral("Image1")).Picture.convertToFormat(QImage::Format_RGB32), second);
    // JPEG loses detail, so the result is compared with the decoded file and not with the picture
    // that was encoded.
    EXPECT_EQ(back.Get(QStringLiteral("groundplan")).Picture, Decode(jpeg));

    pugi::xml_document again;
    // All three pictures have been decoded by now, and saving still gives the same section. The
    // text from the plan is written back, which matters most for the JPEG, where encoding again
    // could change the data.
    EXPECT_EQ(SectionText(WriteAndRead(back, again)), SectionText(section));
}

// The same picture whether the store read it from a plan or was handed
// its file.
TEST_F(ImageStorageFile, APictureReadFromThePlanHasThePixelsOfOneDecodedAtOnce)
{
    QImage translucent = MakePicture(21, 13, 4).convertToFormat(QImage::Format_ARGB32);
    // One pixel with alpha 40 makes the alpha channel count. With opaque pixels only, a decoder
    // that dropped the channel could pass unnoticed.
    translucent.setPixel(3, 4, qRgba(10, 20, 30, 40));
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"png", Encode(MakePicture(40, 30, 1), "png")},
        {"png with alpha", Encode(translucent, "png")},
        {"grey png", Encode(MakePicture(9, 7, 2).convertToFormat(QImage::Format_Grayscale8), "png")},
        {"jpeg", Encode(MakePicture(64, 48, 3), "jpg", 80)},
    };
    for (const auto& c : cases) {
        cImageStorage eager;
        ASSERT_TRUE(eager.AddEncoded(QStringLiteral("Image0"), c.bytes)) << c.name;
        pugi::xml_document doc;
        // The section as saved by the store that was handed the bytes. It is the reference for
        // both saves of the other store below.
        const std::string section = SectionText(WriteAndRead(eager, doc));
        // Read as the plan reader does: parsed in place in the file's bytes,
        // which the store shares until the picture is used.
        QFile file(Path("plan.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The parser works inside this buffer and its nodes point into it, so source must outlive
        // inPlace. Declaring it first ensures that, as locals are destroyed in reverse order.
        QByteArray source = file.readAll();
        pugi::xml_document inPlace;
        ASSERT_TRUE(inPlace.load_buffer_inplace(source.data(), size_t(source.size())));
        cImageStorage lazy;
        EXPECT_TRUE(lazy.LoadFromXML(inPlace.child("Plan").child("ImageStorage"), source).isEmpty()) << c.name;
        pugi::xml_document unused;
        // Saved before the first Get, so an entry that was never decoded must be able to write its
        // text.
        EXPECT_EQ(SectionText(WriteAndRead(lazy, unused)), section) << c.name;

        const QImage read = lazy.Get(QStringLiteral("Image0")).Picture;
        EXPECT_EQ(read, eager.Get(QStringLiteral("Image0")).Picture) << c.name;
        EXPECT_EQ(read, Decode(c.bytes)) << c.name;
        // Equal pixels would not show a second decoding. Equal cache keys do, since two images
        // decoded separately get different keys.
        EXPECT_EQ(lazy.Get(QStringLiteral("Image0")).Picture.cacheKey(), read.cacheKey()) << c.name;  // decoded once
        pugi::xml_document used;
        // The same save after the picture was used: decoding must not change what is written.
        EXPECT_EQ(SectionText(WriteAndRead(lazy, used)), section) << c.name;
    }
}

// A plan's picture that does not decode is kept as the file has it, and
// told of once, after the first drawing that needed it.
TEST_F(ImageStorageFile, PicturesThatDoNotDecodeKeepTheirTextAndAreReportedOnceWhenFirstUsed)
{
    const QByteArray png = Encode(MakePicture(30, 20), "png");
    // Each entry is kept or dropped by its type and by whether it has text, not by whether it
    // decodes. "broken" has a "*", which is outside the Base64 alphabet, while "cut" is
    // well-formed Base64 of only half a PNG. The last row is a good picture after the bad ones and
    // shows that loading carries on past them.
    const struct
    {
        const char* name;
        const char* type;
        QByteArray text;
    } entries[] = {
        {"Image0", "Image", png.toBase64()},
        {"broken", "Image", "iVBORw0K*GgoAAAANSUhEUg=="},
        {"cut", "Image", png.left(png.size() / 2).toBase64()},
        {"empty", "Image", ""},  // nothing to keep: left out and named
        {"huge", "Image", picturetest::PngClaiming(40000, 40000).toBase64()},
        {"bitmap", "Bitmap", png.toBase64()},  // another kind: skipped without a word
        {"markup", "Image", "<no picture> & more"},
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
    // An element that is not a "Storage" is passed over without a report, although it has a name.
    section.append_child("Other").append_attribute("Name").set_value("other");
    std::ostringstream out;
    doc.save(out);
    ASSERT_TRUE(velmarond::SafeSaveFile(Path("plan.xml"), QByteArray::fromStdString(out.str())));
    pugi::xml_document read;
    ASSERT_TRUE(read.load_file(Path("plan.xml").toLocal8Bit().constData()));

    cImageStorage store;
    QList<QStringList> reports;
    QList<QStringList> tooLarge;
    store.SetBrokenPicturesReport([&reports](const QStringList& names) { reports << names; });
    store.SetTooLargePicturesReport([&tooLarge](const QStringList& names) { tooLarge << names; });
    // LoadFromXML returns the names of the entries it left out. Pictures that will fail to decode
    // are not among them, since loading does not try to decode.
    EXPECT_EQ(store.LoadFromXML(read.child("ImageStorage")), QStringList({"empty"}));
    EXPECT_EQ(Names(store), QStringList({"Image0", "Image1", "broken", "cut", "huge", "markup"}));
    EXPECT_EQ(ErrorLogLines().size(), 1);  // the one left out; nothing decoded yet

    EXPECT_EQ(store.Get(QStringLiteral("Image1")).Picture.size(), QSize(30, 20));
    // The failed decoding gives a null picture, but the entry itself stays in the store so that
    // its text can be saved later.
    EXPECT_TRUE(store.Get(QStringLiteral("broken")).Picture.isNull());
    EXPECT_TRUE(store.Contains(QStringLiteral("broken")));
    QImage canvasImage(40, 40, QImage::Format_RGB32);
    canvasImage.fill(Qt::white);
    {
        // The painter lives in a block of its own, so it has finished with canvasImage before the
        // pixels are read below.
        QPainter painter(&canvasImage);
        TCanvas canvas(&painter);
        for (const char* name : {"cut", "huge", "markup", "broken"})
            store.Draw(QLatin1String(name), &canvas, 0, 0, 40, 40);
    }
    // The middle of the area all four pictures were drawn into is still white: a picture that
    // cannot be decoded draws nothing.
    EXPECT_EQ(canvasImage.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_TRUE(reports.isEmpty());  // not while drawing
    EXPECT_TRUE(tooLarge.isEmpty());
    // The reports wait for the event loop, so without this call neither list would be filled.
    QCoreApplication::processEvents();
    // The failures are gathered into one call with three names. "broken" was used twice, by Get
    // and by Draw, and still appears once.
    EXPECT_EQ(reports, QList<QStringList>({{"broken", "cut", "markup"}}));
    // A picture too large to decode is never decoded, and told of apart.
    EXPECT_EQ(tooLarge, QList<QStringList>({{"huge"}}));
    // One line from loading the empty entry and one each for "broken", "cut", "markup" and "huge".
    // The second use of "broken" added none.
    EXPECT_EQ(ErrorLogLines().size(), 5);

    // Using known failures again, and a good picture for the first time, must not lead to another
    // report.
    store.Get(QStringLiteral("cut"));
    store.Get(QStringLiteral("huge"));
    store.Get(QStringLiteral("Image0"));
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(tooLarge.size(), 1);

    pugi::xml_document again;
    const pugi::xml_node written = WriteAndRead(store, again);
    for (const auto& e : entries) {
        const pugi::xml_node child = written.find_child_by_attribute("Storage", "Name", e.name);
        // Only entries of type "Image" with text are expected back, with exactly the text they
        // came with. "markup" also has to pass through XML escaping and back unchanged.
        if (std::strcmp(e.type, "Image") == 0 && !e.text.isEmpty())
            EXPECT_EQ(QByteArray(child.text().get()), e.text) << e.name;
        else
            EXPECT_FALSE(child) << e.name;
    }
}

// The store's section saved through the writer is the section saved
// whole, whatever the texts and names.
TEST(ImageStorageWriter, SavesTheBytesOfTheDocumentWithThePicturesTextInIt)
{
    const QByteArray png = Encode(MakePicture(12, 9), "png");
    // The cases put characters that need escaping into names and into texts, and mix such texts
    // with plain ones in one section, as in "texts to escape".
    const struct
    {
        const char* name;
        QList<QPair<QString, QByteArray>> texts;
    } cases[] = {
        {"no pictures", {}},
        {"one", {{"groundplan", png.toBase64()}}},
        {"three", {{"Image0", png.toBase64()}, {"Image1", "QUJD"}, {"panorama", png.toBase64()}}},
        {"names to escape", {{"a<&\">b", "QUJD"}, {"c]]>d", "QUJD"}}},
        {"texts to escape", {{"Image0", "<not>&\"text\""}, {"Image1", "QUJD"}, {"Image2", "tab\there"}}},
    };
    for (const auto& c : cases) {
        pugi::xml_document text;
        // The attribute's value reads as a CDATA section once it is unescaped. Such text elsewhere
        // in the plan has to come through the writer untouched.
        text.load_string(R"(<?xml version="1.0"?><Plan><Entities><Text Value="&lt;![CDATA[x]]&gt;"/></Entities></Plan>)");
        cImageStorage store;
        for (const auto& [name, encoded] : c.texts) {
            // The texts go in through LoadFromXML because it takes them undecoded, so an entry can
            // hold text such as "<not>" that is no picture. The temporary "Load" section is
            // removed again, which leaves the document as it was.
            pugi::xml_node section = text.child("Plan").append_child("Load");
            pugi::xml_node child = section.append_child("Storage");
            child.append_attribute("Name").set_value(name.toUtf8().constData());
            child.append_attribute("Type").set_value("Image");
            child.text().set(encoded.constData());
            store.LoadFromXML(section);
            text.child("Plan").remove_child(section);
        }
        pugi::xml_document whole;
        // The copy is made before either document gets its "ImageStorage" element. The two then
        // differ only in how that section is filled: here with the texts themselves, below through
        // the writer.
        whole.reset(text);
        store.SaveToXML(whole.child("Plan").append_child("ImageStorage"));
        cImageStorageWriter writer;
        store.SaveToXML(text.child("Plan").append_child("ImageStorage"), writer);
        // Both formats are saved from the same writer, so Save must not use up the texts it holds.
        for (const unsigned int flags : {pugi::format_indent, pugi::format_raw}) {
            std::ostringstream expected;
            whole.save(expected, "  ", flags, pugi::encoding_utf8);
            // Save returns the output in pieces, so they are joined before being compared with
            // what pugixml writes for the whole document.
            EXPECT_EQ(writer.Save(text, "  ", flags).join().toStdString(), expected.str()) << c.name;
        }
    }
}

// Every byte the writer escapes, at every place of an eight-byte step.
TEST(ImageStorageWriter, PlainTextIsTextWithoutACharacterToEscape)
{
    // These 65 characters make eight steps of eight bytes and one byte left over, so both the
    // steps and the remainder see plain text.
    const QByteArray base64 = QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=");
    EXPECT_TRUE(cImageStorageWriter::IsPlain(base64));
    EXPECT_TRUE(cImageStorageWriter::IsPlain(QByteArray()));
    // The limits of what counts as plain: the space is the lowest byte allowed, while 0x7F, bytes
    // from 0x80 up and both quotes need no escaping in element text.
    EXPECT_TRUE(cImageStorageWriter::IsPlain(QByteArrayLiteral(" ~\x7f\xc3\xbc\xff\"'")));
    for (const char bad : {'\0', '\x01', '\t', '\n', '\r', '\x1f', '&', '<', '>'})
        for (qsizetype at = 0; at < 17; ++at) {
            QByteArray text = base64.left(17);
            text[at] = bad;
            EXPECT_FALSE(cImageStorageWriter::IsPlain(text)) << int(bad) << " at " << at;
        }
}

TEST(ImageStorageWriter, AStandInThatIsGoneIsAFailedSave)
{
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("Storage");
    cImageStorageWriter writer;
    writer.PutText(element, "QUJD", true);
    element.remove_children();
    EXPECT_TRUE(writer.Save(document, "  ", pugi::format_indent).isEmpty());
}

// A missing "Name" attribute reads as an empty string, and that is accepted as a key. The entry is
// therefore not among the names returned as left out.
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

// Both calls return false and leave the store empty, so the log is what tells the two failures
// apart: no line for a missing file, one for a file that is there but cannot be read as a picture.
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
