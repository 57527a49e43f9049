// One crane of a version-1 plan file: the conversions of its elements in
// both forms and under both decimal separators, the element rule, the
// strict identity numbers of a craneposition crane, and what the look-up
// keeps of the values read.
#include "planner/PlanerTestSupport.h"

#include "core/cPropertyList.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "crane/undercarriage/cKranChassis.h"
#include "files/cVersion1Crane.h"
#include "support/TestSupport.h"

#include <cmath>

namespace planertest {

namespace {

using Form = cVersion1Crane::Form;

// Reads every child of <crane>…</crane>; false when one failed.
bool ReadElements(cVersion1Crane& reader, const QByteArray& elements)
{
    // The reader reports failure through a reference, so each child gets a fresh flag and the
    // results are combined. A failure does not stop the loop; later elements are still read.
    pugi::xml_document document;
    const QByteArray text = "<crane>" + elements + "</crane>";
    EXPECT_TRUE(document.load_buffer(text.constData(), size_t(text.size())));
    bool ok = true;
    for (const pugi::xml_node child : document.child("crane").children()) {
        bool failed = false;
        reader.ReadElement(child, failed);
        ok = ok && !failed;
    }
    return ok;
}

} // namespace

// Supplies a reader around an empty crane and a short way to the properties it fills, so the tests
// can compare stored values without a whole plan file.
class Version1Crane : public PlanerTest
{
protected:
    // The reader takes over the new crane, so nothing here has to release it.
    std::unique_ptr<cVersion1Crane> Reader(Form form)
    {
        return std::make_unique<cVersion1Crane>(std::make_unique<cKran>(nullptr, options), form);
    }
    // Returns a reference into the reader's crane; it must not be used after the reader is gone.
    static const cPropertyList& Keys(const cVersion1Crane& reader) { return *reader.Crane().GetProperties(); }
};

// The numbers in the file use a point, and lengths are stored as text in the user's separator with
// at least one and at most three decimals: "35.1236" under the comma becomes "35,124". The form
// matters as well: "12.26" for wippegewinkelt is rounded to "12.3" at the root but kept in a crane
// position, and an unreadable auslegertyp gives -1 at the root and 0 in a position.
TEST_F(Version1Crane, ValuesAreConvertedByTheirFormAndTheUsersSeparator)
{
    struct Case
    {
        const char* element;
        const char* text;
        Form form;
        QChar separator;
        const char* key;
        const char* stored;  // null: compare `number`
        double number;
    };
    const Form root = Form::Root;
    const Form position = Form::Position;
    const Case cases[] = {
        {"hauptauslegerlaenge", "35", root, u'.', "Boom.MainLength", "35.0", 0},
        {"hauptauslegerlaenge", "35.1236", root, u'.', "Boom.MainLength", "35.124", 0},
        {"hauptauslegerlaenge", "35", position, u',', "Boom.MainLength", "35,0", 0},
        {"hauptauslegerlaenge", "35.1236", root, u',', "Boom.MainLength", "35,124", 0},
        {"hauptauslegerlaenge", "abc", root, u'.', "Boom.MainLength", "0.0", 0},
        {"hauptauslegerwinkel", "45.26", root, u'.', "Boom.MainAngle", nullptr, 45.3},
        {"hauptauslegerwinkel", "45,26", position, u',', "Boom.MainAngle", nullptr, 45.3},
        {"wippegewinkelt", "12.26", root, u'.', "Boom.JibAngle", "12.3", 0},
        {"wippegewinkelt", "12.26", position, u'.', "Boom.JibAngle", "12.26", 0},
        {"zentralballast", "7", root, u'.', "Chart.CentralCounterweight", "7.0", 0},
        {"zentralballast", "7", position, u',', "Chart.CentralCounterweight", "7,0", 0},
        {"ballast", "12,5", root, u'.', "Chart.Counterweight", "0.0", 0},
        {"ballast", "12.5", root, u',', "Chart.Counterweight", "12,5", 0},
        {"auslegertyp", "x", root, u'.', "Boom.Type", nullptr, -1},
        {"auslegertyp", "x", position, u'.', "Boom.Type", nullptr, 0},
        {"auslegertyp", "20", position, u'.', "Boom.Type", nullptr, 20},
        {"abstuetzbasis", "5.0", root, u'.', "Chart.OutriggerBase", "5.0", 0},
        {"abstuetzbasis", "5.0", position, u',', "Chart.OutriggerBase", "5,0", 0},
        {"hydraabgewinkelt", "7.5", root, u'.', "Boom.JibAngle", "7.5", 0},
        {"hydraabgewinkelt", "7.5", position, u',', "Boom.JibAngle", "7,5", 0},
        {"b_seillaenge", "3,5", root, u',', "Load.RopeToLoad", nullptr, 3.5},
        {"UrsprungKoordX", "12.5", position, u'.', "Origin.X", nullptr, 12.5},
    };
    for (const Case& c : cases) {
        testsupport::ScopedDecimalSeparator separator(c.separator);
        // A new reader for each row, so a key set by an earlier row cannot make a later one pass.
        const std::unique_ptr<cVersion1Crane> reader = Reader(c.form);
        const QByteArray element =
            QByteArray("<") + c.element + ">" + c.text + "</" + c.element + ">";
        EXPECT_TRUE(ReadElements(*reader, element)) << element.constData();
        const QString key = QLatin1String(c.key);
        const std::string what =
            element.toStdString() + (c.form == root ? " root " : " position ") + char(c.separator.unicode());
        // Comparing text checks separator and decimals too, which a number would hide; rows with a
        // null text are compared by value.
        if (c.stored)
            EXPECT_EQ(Keys(*reader).GetString(key), QLatin1String(c.stored)) << what;
        else
            EXPECT_DOUBLE_EQ(Keys(*reader).GetDouble(key), c.number) << what;
    }
}

TEST_F(Version1Crane, OnlyTextElementsOfExactNamesCountAndTheLastOneWins)
{
    const std::unique_ptr<cVersion1Crane> reader = Reader(Form::Root);
    // Each group tries one rule: an empty element after a filled one, a name with a capital
    // letter, an identity number wrapped in an element, and two elements that write the same key.
    ReadElements(*reader, "<hauptauslegerlaenge>20</hauptauslegerlaenge><hauptauslegerlaenge/>"
                          "<Hauptauslegerlaenge>30</Hauptauslegerlaenge>"
                          "<idkran><v>4</v></idkran><kranbezeichnung>QT</kranbezeichnung>"
                          "<spitzenwinkel>10</spitzenwinkel><baukranwinkel>20</baukranwinkel>"
                          "<UrsprungKoordX>12.5</UrsprungKoordX><lastgrad>30</lastgrad>");
    // Neither the empty element nor the capitalised name replaces the 20 read first.
    EXPECT_EQ(Keys(*reader).GetString(QStringLiteral("Boom.MainLength")), QStringLiteral("20.0"));
    // spitzenwinkel and baukranwinkel share this key, so the 20 read last replaces the 10.
    EXPECT_EQ(Keys(*reader).GetString(QStringLiteral("Boom.JibAngle")), QStringLiteral("20.0"));
    // The 4 sits inside a nested element and is not text of idkran itself, so the number stays at
    // -1.
    EXPECT_EQ(reader->Check().CraneID, -1);
    EXPECT_EQ(reader->Check().Designation, QStringLiteral("QT"));
    // At the root these are the plan's origin and load angle.
    EXPECT_EQ(reader->Crane().GetOrigin().x, 0.0);
    EXPECT_FALSE(reader->HasOwnLoadAngle());
}

// Working area 2 allows the slewing angle 180 only.
TEST_F(Version1Crane, AWorkingAreaReadAfterTheSlewingAngleMovesItIntoItsSector)
{
    // The same two elements in both orders. When the area comes second it moves the 45 already
    // read to 180; when the angle comes second it is stored as it stands, since reading an angle
    // does not check it against the area. Reordering elements therefore changes the result.
    const struct
    {
        QByteArray elements;
        double angle;
    } cases[] = {{"<oberwagengrad>45</oberwagengrad><arbeitsbereich>2</arbeitsbereich>", 180.0},
                 {"<arbeitsbereich>2</arbeitsbereich><oberwagengrad>45</oberwagengrad>", 45.0}};
    for (const auto& c : cases) {
        const std::unique_ptr<cVersion1Crane> reader = Reader(Form::Position);
        ReadElements(*reader, c.elements);
        EXPECT_EQ(Keys(*reader).GetDouble(QStringLiteral("Superstructure.Angle")), c.angle) << c.elements.constData();
    }
}

// At the root "abc" passes as -1 without a failure; in a crane position it leaves the same -1 but
// reports failure. The four identity elements must all follow this.
TEST_F(Version1Crane, IdentityNumbersAreLenientAtTheRootAndStrictInACranePosition)
{
    struct Case
    {
        Form form;
        const char* text;
        bool ok;
        int id;
    };
    const Case cases[] = {{Form::Root, "abc", true, -1},
                          {Form::Root, "7", true, 7},
                          {Form::Position, "abc", false, -1},
                          {Form::Position, "7", true, 7}};
    for (const Case& c : cases) {
        for (const char* element : {"idkran", "idkranhersteller", "idfuhrpark", "version"}) {
            const std::unique_ptr<cVersion1Crane> reader = Reader(c.form);
            const QByteArray xml = QByteArray("<") + element + ">" + c.text + "</" + element + ">";
            EXPECT_EQ(ReadElements(*reader, xml), c.ok) << xml.constData();
            const TCheckCrane& check = reader->Check();
            // The names are wrapped in string_view because comparing the bare pointers would
            // compare addresses, not characters. The last branch stands for "version", so a fifth
            // element name would need a branch of its own.
            const int read = std::string_view(element) == "idkran"             ? check.CraneID
                             : std::string_view(element) == "idkranhersteller" ? check.ManufacturerID
                             : std::string_view(element) == "idfuhrpark"       ? check.FleetID
                                                                               : check.Version;
            EXPECT_EQ(read, c.id) << xml.constData();
        }
    }
}

// The configuration read before the look-up selects the chart of the
// outrigger base 5 m under either separator; loading the record replaces
// only the colours.
TEST_F(Version1Crane, LoadingTheRecordKeepsWhatWasReadButTheColours)
{
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        testsupport::ScopedDecimalSeparator scoped(separator);
        const std::unique_ptr<cVersion1Crane> reader = Reader(Form::Position);
        // No idkran is given, so the crane has to be found by the other values. The numbers carry
        // points in both passes, which makes the comma pass a test of the conversion as well.
        ReadElements(*reader, "<UrsprungKoordZ>-3</UrsprungKoordZ><OutriggerbaseYOffset>0.25</OutriggerbaseYOffset>"
                              "<ColorChassis>255</ColorChassis><krankennzeichen>GZ-1</krankennzeichen>"
                              "<kranbezeichnung>QT 60-4</kranbezeichnung><seriennr>QT60-0001</seriennr>"
                              "<auslegertyp>0</auslegertyp><zusatz>0</zusatz><betriebsart>5</betriebsart>"
                              "<ballast>12</ballast><zentralballast>0</zentralballast>"
                              "<schwebeballast>0</schwebeballast><arbeitsbereich>0</arbeitsbereich>"
                              "<abstuetzbasis>5.0</abstuetzbasis><kipplast>85%</kipplast>"
                              "<oberwagengrad>45</oberwagengrad><hauptauslegerwinkel>60</hauptauslegerwinkel>");
        // The checks below need the loaded record, so a failed look-up ends the test here.
        ASSERT_TRUE(reader->Identify(db));
        cKran& crane = reader->Crane();
        EXPECT_EQ(crane.GetCraneID(), 1);
        // From here on the checks compare values read before the look-up; a record that overwrote
        // them would bring its own figures instead.
        EXPECT_EQ(crane.GetOrigin().z, -3.0);
        EXPECT_EQ(Keys(*reader).GetDouble(QStringLiteral("Outriggerbase.YOffset")), 0.25);
        EXPECT_EQ(crane.GetCraneRegistrationNumber(), QStringLiteral("GZ-1"));
        EXPECT_EQ(Keys(*reader).GetDouble(QStringLiteral("Superstructure.Angle")), 45.0);
        EXPECT_EQ(Keys(*reader).GetDouble(QStringLiteral("Boom.MainAngle")), 60.0);
        // The base is read from abstuetzbasis but checked under the chassis length key, just as
        // ballast is checked under the superstructure's counterweight. One element thus serves
        // both the chart choice and the crane's own state.
        EXPECT_EQ(Keys(*reader).GetDouble(QStringLiteral("Outriggerbase.Length")), 5.0);
        EXPECT_EQ(Keys(*reader).GetDouble(QStringLiteral("Superstructure.Counterweight")), 12.0);
        // The exception: the 255 read from ColorChassis is gone and the record's colour stands in
        // its place.
        EXPECT_EQ(crane.GetChassis()->GetColorFill(), 65535);
        // Must follow the look-up and the configuration, since the chart is chosen from them; a
        // base of "5.0" misread under the comma could lead to a different chart.
        crane.FindLoadChartID(db);
        EXPECT_EQ(crane.GetChart()->GetID(), 2) << char(separator.unicode());
    }
}

TEST_F(Version1Crane, ACraneNotInTheDatabaseIsNamedByDesignationAndSerialNumber)
{
    // The look-up is tried twice on one reader, first empty and then with names. A failed attempt
    // must not keep later elements from being read.
    const std::unique_ptr<cVersion1Crane> reader = Reader(Form::Root);
    EXPECT_FALSE(reader->Identify(db));
    // With nothing read, the fixed part of the text remains, so the argument is never empty.
    EXPECT_EQ(reader->NotFoundArgument(), QStringLiteral(", S/N:"));
    ReadElements(*reader, "<kranbezeichnung>QT 99</kranbezeichnung><seriennr>X-1</seriennr>");
    EXPECT_FALSE(reader->Identify(db));
    EXPECT_EQ(reader->NotFoundArgument(), QStringLiteral("QT 99, S/N:X-1"));
}

} // namespace planertest
