/*
 * Gives typed access to the program's settings, which live as named entries in a cPropertyList.
 * Each setting is a constant Key with a name, a kind and two defaults; the public getters and
 * setters pass that key to a few shared helpers, which build or look up the entry name and supply
 * the default. Lengths have two entries, one in metres and one in feet, and the unit of the
 * database picks which one is read. Nothing is cached but the entry names, so a getter sees the
 * current state of the property list.
 */
#include "app/cOptions.h"

#include "app/Folders.h"
#include "language/cLanguage.h"
#include "core/cPropertyList.h"

#include <QCoreApplication>

#include <unordered_map>

namespace {

using Kind = cOptions::Kind;
using Key = cOptions::Key;

// Every key cOptions handles, declared once.
constexpr Key kSavePath{"app.savepath", Kind::Text, 0, 0};
// Starts without a stored value; GetDocumentFolder fills it in when it first finds the platform's
// folder.
constexpr Key kDocumentFolder{"app.mydocumentfolder", Kind::Text, 0, 0};
constexpr Key kLastPlanFolder{"app.path.lastplan", Kind::Text, 0, 0};
// The default 0 reads as no, so beta versions are left out until the user asks for them.
constexpr Key kUpdateIncludeBeta{"app.update.includebeta", Kind::YesNo, 0, 0};
// Text keys carry zeros because their defaults are not numbers: the getters that need one supply
// it themselves.
constexpr Key kUpdateServer{"app.update.server", Kind::Text, 0, 0};
constexpr Key kWebServer{"app.web.server", Kind::Text, 0, 0};
constexpr Key kWebBlog{"app.web.blog", Kind::Text, 0, 0};
constexpr Key kWebUserGroup{"app.web.usergroup", Kind::Text, 0, 0};
constexpr Key kWebSearch{"app.web.search", Kind::Text, 0, 0};
constexpr Key kWebMap{"app.web.map", Kind::Text, 0, 0};
// Both defaults are equal for kinds without a unit, and the helpers for those kinds read only the
// first.
constexpr Key kCranePressureFactor{"crane.pressure.factor", Kind::Number, 0.65, 0.65};
constexpr Key kFavoriteChassisColor{"color.default.favorite.chassis", Kind::Colour, 0xC0C0C0, 0xC0C0C0};
constexpr Key kFavoriteSuperstructureColor{"color.default.favorite.superstructure", Kind::Colour, 0x808080, 0x808080};
// For a length the first default is in metres and the second in feet. They are separate round
// values, not conversions of each other: 1.0 m would be about 3.28 ft, but the default in feet is
// 3.0.
constexpr Key kFontSize{"font.size", Kind::Length, 1.0, 3.0};
constexpr Key kMainBoomWidth{"mainboom.width", Kind::Length, 0.8, 2.6};
constexpr Key kShortJibWidth{"shortjib.width", Kind::Length, 0.6, 1.8};
constexpr Key kDrawingLineWidth{"drawing.line.width", Kind::Length, 0.05, 0.15};
constexpr Key kRopeWidth{"rope.width", Kind::Length, 0.05, 0.15};
constexpr Key kLoadWidth{"load.width", Kind::Length, 0.05, 0.15};
constexpr Key kMoveRope{"move.rope", Kind::Length, 0.5, 1.5};
constexpr Key kMoveAntiTwoBlockSwitch{"move.antitwoblockswitch", Kind::Length, 1.0, 3.0};
// Angles do not depend on the unit system, so they are plain numbers with a single entry.
constexpr Key kMoveMainBoomAngle{"move.mainboom.angle", Kind::Number, 1, 1};
constexpr Key kMoveLuffingJibAngle{"move.luffingjib.angle", Kind::Number, 1, 1};
constexpr Key kMoveChassisAngle{"move.chassis.angle", Kind::Number, 5, 5};
constexpr Key kMoveSuperstructureAngle{"move.superstructure.angle", Kind::Number, 2, 2};
constexpr Key kMoveLoadAngle{"move.load.angle", Kind::Number, 5, 5};
constexpr Key kMainBoomColor{"color.mainboom", Kind::Colour, 0x0000FF, 0x0000FF};
constexpr Key kMainBoomAddOnColor{"color.mainboom.addon", Kind::Colour, 0xFF0000, 0xFF0000};
constexpr Key kExtensionColor{"color.extension", Kind::Colour, 0x808000, 0x808000};
constexpr Key kRopeColor{"color.rope", Kind::Colour, 0x008080, 0x008080};
constexpr Key kLoadLineColor{"color.load.line", Kind::Colour, 0x0000FF, 0x0000FF};
constexpr Key kDrawingLineColor{"color.drawing.line", Kind::Colour, 0x000000, 0x000000};
constexpr Key kTerrainLineColor{"color.terrain.line", Kind::Colour, 0x000080, 0x000080};
constexpr Key kTerrainFillColor{"color.terrain.fill", Kind::Colour, 0x93EEFF, 0x93EEFF};
constexpr Key kRiggingColor{"color.rigging", Kind::Colour, 0x808080, 0x808080};
// The default 1 reads as yes, so these display options are on until a 0 is stored.
constexpr Key kShowMouseLine{"show.mouse.line", Kind::YesNo, 1, 1};
constexpr Key kShowPanorama{"show.panorama", Kind::YesNo, 1, 1};
constexpr Key kShowSuperstructureCircle{"show.superstructure.circle", Kind::YesNo, 1, 1};
constexpr Key kShowRadiusCircle{"show.radius.circle", Kind::YesNo, 1, 1};
constexpr Key kShowCoordArrow{"show.coordarrow", Kind::YesNo, 1, 1};
constexpr Key kPrintShowDateTime{"print.showdatetime", Kind::YesNo, 1, 1};
constexpr Key kPrintShowDocumentName{"print.showdocumentname", Kind::YesNo, 1, 1};
constexpr Key kPrintShowFooter{"print.showfooter", Kind::YesNo, 1, 1};
constexpr Key kPrintShowLogo{"print.showlogo", Kind::YesNo, 1, 1};
constexpr Key kPrintShowProject{"print.showproject", Kind::YesNo, 1, 1};
// GetPrintFooter takes its default from the language texts, which a constant could not hold.
constexpr Key kPrintFooter{"print.footer", Kind::Text, 0, 0};
constexpr Key kPrintLogo{"print.logo", Kind::Text, 0, 0};

QString Name(const Key& key) { return QString::fromLatin1(key.name); }
QString PairName(const Key& key, const char* ending) { return Name(key) + QLatin1String(ending); }

// The user's documents folder, when the platform has one.
bool DocumentsFolder(QString& path)
{
    // The path is asked for only when the folder exists. On false the callers use their own
    // fallback and do not read the path.
    return SpecialFolderExists(CSIDL_PERSONAL) && GetSpecialFolderPath(path, CSIDL_PERSONAL);
}

// Endings that turn an option's name into its two length entries: "font.size" gives "font.size.m"
// and "font.size.ft". Changing them would orphan the lengths users have already stored.
constexpr char kMetres[] = ".m";
constexpr char kFeet[] = ".ft";

} // namespace

const std::vector<Key>& cOptions::Keys()
{
    // A new key has to be added here as well as above, or StoredKeysOf will not find it among its
    // prepared names. The entries are copies, but each copy holds the same name pointer as its
    // constant, and the look-up relies on that.
    static const std::vector<Key> keys = {
        kSavePath, kDocumentFolder, kLastPlanFolder, kUpdateIncludeBeta, kUpdateServer, kWebServer, kWebBlog, kWebUserGroup,
        kWebSearch, kWebMap,
        kCranePressureFactor,
        kFavoriteChassisColor, kFavoriteSuperstructureColor, kFontSize, kMainBoomWidth, kShortJibWidth,
        kDrawingLineWidth, kRopeWidth, kLoadWidth, kMoveRope, kMoveAntiTwoBlockSwitch, kMoveMainBoomAngle,
        kMoveLuffingJibAngle, kMoveChassisAngle, kMoveSuperstructureAngle, kMoveLoadAngle, kMainBoomColor,
        kMainBoomAddOnColor, kExtensionColor, kRopeColor, kLoadLineColor, kDrawingLineColor,
        kTerrainLineColor, kTerrainFillColor, kRiggingColor, kShowMouseLine, kShowPanorama,
        kShowSuperstructureCircle, kShowRadiusCircle, kShowCoordArrow, kPrintShowDateTime,
        kPrintShowDocumentName, kPrintShowFooter, kPrintShowLogo, kPrintShowProject, kPrintFooter,
        kPrintLogo};
    return keys;
}

QString cOptions::DefaultUpdateServer()
{
    return QStringLiteral("https://www.velmarond.example/");
}

// The property list is used without a check and must outlive this object. The language may be null
// and the unit function empty; both cases are handled where they are used.
cOptions::cOptions(cPropertyList* config, const cLanguage* language, std::function<int()> databaseUnit)
    : m_config(config), m_language(language), m_databaseUnit(std::move(databaseUnit))
{
}

// Hands on the property list's own number, as this class keeps no count of its changes.
quint64 cOptions::Revision() const { return m_config->Revision(); }

int cOptions::GetUnit() const
{
    // This stored choice does not steer Length, which goes by the unit of the database.
    return m_config->GetInteger(QStringLiteral("app.unit"), 0);
}

int cOptions::GetDatabaseUnit() const
{
    // Asked anew on each call, so a change of the database's unit takes effect at the next read.
    // Without a function the answer is 0, which reads as metric.
    return m_databaseUnit ? m_databaseUnit() : 0;
}

bool cOptions::Imperial() const
{
    // Only 1 means imperial; any other number falls back to metric.
    return GetDatabaseUnit() == 1;
}

namespace {

// The keys an option is stored under, made once for every option of the
// list: a look-up builds no text.
struct StoredKeys
{
    cPropertyList::Key name;
    cPropertyList::Key metres;
    cPropertyList::Key feet;
};

// Finds the prepared entry names of an option by the address of its name, not by its letters. That
// keeps the look-up cheap and works because the keys in Keys() share their name pointers with the
// constants used by the getters.
const StoredKeys& StoredKeysOf(const cOptions::Key& key)
{
    // Built on the first call and not changed afterwards, so later calls can read it from several
    // threads without a lock.
    static const std::unordered_map<const char*, StoredKeys> made = [] {
        std::unordered_map<const char*, StoredKeys> keys;
        for (const cOptions::Key& option : cOptions::Keys())
            keys.emplace(option.name, StoredKeys{cPropertyList::Key(Name(option)),
                                                 cPropertyList::Key(PairName(option, kMetres)),
                                                 cPropertyList::Key(PairName(option, kFeet))});
        return keys;
    }();
    const auto found = made.find(key.name);
    if (found != made.end())
        return found->second;
    // A key whose name has another address, such as one built outside the list, gets its names
    // made on the spot. The slot is reused, so the returned reference holds only until the next
    // such call on the same thread; each thread has its own slot.
    thread_local StoredKeys other;
    other = {cPropertyList::Key(Name(key)), cPropertyList::Key(PairName(key, kMetres)),
             cPropertyList::Key(PairName(key, kFeet))};
    return other;
}

} // namespace

double cOptions::Number(const Key& key) const
{
    // Uses the first default whatever the unit, since a number has one entry for both systems.
    return m_config->GetDouble(StoredKeysOf(key).name, key.metricDefault);
}

double cOptions::Length(const Key& key) const
{
    const StoredKeys& keys = StoredKeysOf(key);
    // The two entries are independent and nothing is converted. With neither stored, the font size
    // reads 3.0 for an imperial database and 1.0 otherwise; storing 1.5 under metres changes only
    // the second answer.
    if (Imperial())
        return m_config->GetDouble(keys.feet, key.imperialDefault);
    return m_config->GetDouble(keys.metres, key.metricDefault);
}

bool cOptions::YesNo(const Key& key) const
{
    const QString name = Name(key);
    // Checks for the entry first, so that a stored 0 stays a no where the default is yes.
    if (!m_config->Has(name))
        return key.metricDefault != 0;
    // Any stored number but 0 counts as yes.
    return m_config->GetInteger(name) != 0;
}

TColor cOptions::Colour(const Key& key) const
{
    // The default is kept as a double in the key, which holds these 24-bit values exactly, so the
    // cast back loses nothing.
    return m_config->GetColor(StoredKeysOf(key).name, cColor(static_cast<TColor>(key.metricDefault))).GetColor();
}

void cOptions::SetNumber(const Key& key, double value) { m_config->SetDouble(Name(key), value); }
// The caller names the ending, so either entry can be written whatever unit is in force. Reading
// back through Length shows the value only if the database uses that same unit.
void cOptions::SetLength(const Key& key, const char* ending, double value)
{
    m_config->SetDouble(PairName(key, ending), value);
}
// Writes the numbers that YesNo tests against 0.
void cOptions::SetYesNo(const Key& key, bool value) { m_config->SetInteger(Name(key), value ? 1 : 0); }
void cOptions::SetColour(const Key& key, TColor value) { m_config->SetColor(Name(key), value); }
// Stores the text as given; no setter that goes through here checks it.
void cOptions::SetText(const Key& key, const QString& value) { m_config->SetString(Name(key), value); }

QString cOptions::GetSavePath() const
{
    // The presence of the entry decides, not its text. The order is the stored path, then the
    // user's documents folder, then the program's own folder.
    if (m_config->Has(Name(kSavePath)))
        return m_config->GetString(Name(kSavePath));
    QString documents;
    if (DocumentsFolder(documents))
        return documents;
    // Qt gives the program's folder without a slash at its end, so one is added.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void cOptions::SetSavePath(const QString& value) { SetText(kSavePath, value); }

QString cOptions::GetLastPlanFolder() const { return m_config->GetString(Name(kLastPlanFolder)); }
void cOptions::SetLastPlanFolder(const QString& value) { SetText(kLastPlanFolder, value); }

// Unlike GetSavePath, this getter can write: the folder found first is stored and returned from
// then on, even if the platform later reports another one. It is therefore not const.
QString cOptions::GetDocumentFolder()
{
    const QString stored = m_config->GetString(Name(kDocumentFolder));
    // An empty stored text counts as not set and starts the search again.
    if (!stored.isEmpty())
        return stored;
    QString documents;
    if (DocumentsFolder(documents)) {
        SetDocumentFolder(documents);
        return documents;
    }
    // Nothing is stored in this case, so the next call tries the platform again.
    return QString();
}

void cOptions::SetDocumentFolder(const QString& value) { SetText(kDocumentFolder, value); }

bool cOptions::GetUpdateIncludeBeta() const { return YesNo(kUpdateIncludeBeta); }
void cOptions::SetUpdateIncludeBeta(bool value) { SetYesNo(kUpdateIncludeBeta, value); }

QString cOptions::GetUpdateServer() const
{
    // The default is only returned, not stored, so a later change of it reaches every user who has
    // not set a server.
    return m_config->GetString(Name(kUpdateServer), DefaultUpdateServer());
}

void cOptions::SetUpdateServer(const QString& value) { SetText(kUpdateServer, value); }

QString cOptions::GetWebServer() const
{
    return m_config->GetString(Name(kWebServer), QStringLiteral("https://www.velmarond.example/"));
}

void cOptions::SetWebServer(const QString& value) { SetText(kWebServer, value); }

QString cOptions::GetWebBlog() const
{
    return m_config->GetString(Name(kWebBlog), QStringLiteral("https://blog.velmarond.example/"));
}

void cOptions::SetWebBlog(const QString& value) { SetText(kWebBlog, value); }

QString cOptions::GetWebUserGroup() const
{
    return m_config->GetString(Name(kWebUserGroup), QStringLiteral("https://community.velmarond.example/usergroup"));
}

void cOptions::SetWebUserGroup(const QString& value) { SetText(kWebUserGroup, value); }

QString cOptions::GetWebSearch() const
{
    return m_config->GetString(Name(kWebSearch), QStringLiteral("https://search.velmarond.example/"));
}

QString cOptions::GetWebMap() const
{
    return m_config->GetString(Name(kWebMap), QStringLiteral("https://maps.velmarond.example/"));
}

double cOptions::GetCranePressureFactor() const { return Number(kCranePressureFactor); }
void cOptions::SetCranePressureFactor(double value)
{
    // A value out of range is dropped without a word and the former one stays. A caller that wants
    // to tell the user must ask IsCranePressureFactor first.
    if (IsCranePressureFactor(value))
        SetNumber(kCranePressureFactor, value);
}

// Zero is excluded and 1 included: 0.65 and 1.0 pass, while 0.0, -0.5 and 1.2 do not. The range is
// checked on writing only, so a value edited in the stored settings is returned as it is.
bool cOptions::IsCranePressureFactor(double value)
{
    // NaN fails both comparisons.
    return value > 0.0 && value <= 1.0;
}

TColor cOptions::GetDefaultFavoriteChassisColor() const { return Colour(kFavoriteChassisColor); }
void cOptions::SetDefaultFavoriteChassisColor(TColor value) { SetColour(kFavoriteChassisColor, value); }
TColor cOptions::GetDefaultFavoriteSuperstructureColor() const { return Colour(kFavoriteSuperstructureColor); }
void cOptions::SetDefaultFavoriteSuperstructureColor(TColor value) { SetColour(kFavoriteSuperstructureColor, value); }

// This getter and those of the other lengths return metres or feet according to the database,
// without saying which; the caller has to know the unit in force.
double cOptions::GetFontSize() const { return Length(kFontSize); }
// The M and Ft setters of a length write separate entries. A dialog that changes one leaves the
// other as it was, so the two may describe different sizes.
void cOptions::SetFontSizeM(double value) { SetLength(kFontSize, kMetres, value); }
void cOptions::SetFontSizeFt(double value) { SetLength(kFontSize, kFeet, value); }
double cOptions::GetMainBoomWidth() const { return Length(kMainBoomWidth); }
void cOptions::SetMainBoomWidthM(double value) { SetLength(kMainBoomWidth, kMetres, value); }
void cOptions::SetMainBoomWidthFt(double value) { SetLength(kMainBoomWidth, kFeet, value); }
double cOptions::GetShortJibWidth() const { return Length(kShortJibWidth); }
void cOptions::SetShortJibWidthM(double value) { SetLength(kShortJibWidth, kMetres, value); }
void cOptions::SetShortJibWidthFt(double value) { SetLength(kShortJibWidth, kFeet, value); }
// Line, rope and load widths share the same defaults, 0.05 m or 0.15 ft, but each has its own
// entry and can be changed alone.
double cOptions::GetDrawingLineWidth() const { return Length(kDrawingLineWidth); }
void cOptions::SetDrawingLineWidthM(double value) { SetLength(kDrawingLineWidth, kMetres, value); }
void cOptions::SetDrawingLineWidthFt(double value) { SetLength(kDrawingLineWidth, kFeet, value); }
double cOptions::GetRopeWidth() const { return Length(kRopeWidth); }
void cOptions::SetRopeWidthM(double value) { SetLength(kRopeWidth, kMetres, value); }
void cOptions::SetRopeWidthFt(double value) { SetLength(kRopeWidth, kFeet, value); }
double cOptions::GetLoadWidth() const { return Length(kLoadWidth); }
void cOptions::SetLoadWidthM(double value) { SetLength(kLoadWidth, kMetres, value); }
void cOptions::SetLoadWidthFt(double value) { SetLength(kLoadWidth, kFeet, value); }
// The steps for rope and switch are lengths and follow the database unit, unlike the angle steps
// further down.
double cOptions::GetMoveRope() const { return Length(kMoveRope); }
void cOptions::SetMoveRopeM(double value) { SetLength(kMoveRope, kMetres, value); }
void cOptions::SetMoveRopeFt(double value) { SetLength(kMoveRope, kFeet, value); }
double cOptions::GetMoveAntiTwoBlockSwitch() const { return Length(kMoveAntiTwoBlockSwitch); }
void cOptions::SetMoveAntiTwoBlockSwitchM(double value) { SetLength(kMoveAntiTwoBlockSwitch, kMetres, value); }
void cOptions::SetMoveAntiTwoBlockSwitchFt(double value) { SetLength(kMoveAntiTwoBlockSwitch, kFeet, value); }

// The same value is returned for metric and imperial databases.
double cOptions::GetMoveMainBoomAngle() const { return Number(kMoveMainBoomAngle); }
// Stored without a range check, so zero or a negative step would be returned by the getter
// unchanged.
void cOptions::SetMoveMainBoomAngle(double value) { SetNumber(kMoveMainBoomAngle, value); }
double cOptions::GetMoveLuffingJibAngle() const { return Number(kMoveLuffingJibAngle); }
void cOptions::SetMoveLuffingJibAngle(double value) { SetNumber(kMoveLuffingJibAngle, value); }
double cOptions::GetMoveChassisAngle() const { return Number(kMoveChassisAngle); }
void cOptions::SetMoveChassisAngle(double value) { SetNumber(kMoveChassisAngle, value); }
double cOptions::GetMoveSuperstructureAngle() const { return Number(kMoveSuperstructureAngle); }
void cOptions::SetMoveSuperstructureAngle(double value) { SetNumber(kMoveSuperstructureAngle, value); }
double cOptions::GetMoveLoadAngle() const { return Number(kMoveLoadAngle); }
void cOptions::SetMoveLoadAngle(double value) { SetNumber(kMoveLoadAngle, value); }

// Until a colour is stored, these getters return the default from the key's declaration.
TColor cOptions::GetMainBoomColor() const { return Colour(kMainBoomColor); }
void cOptions::SetMainBoomColor(TColor value) { SetColour(kMainBoomColor, value); }
TColor cOptions::GetMainBoomAddOnColor() const { return Colour(kMainBoomAddOnColor); }
void cOptions::SetMainBoomAddOnColor(TColor value) { SetColour(kMainBoomAddOnColor, value); }
TColor cOptions::GetExtensionColor() const { return Colour(kExtensionColor); }
void cOptions::SetExtensionColor(TColor value) { SetColour(kExtensionColor, value); }
TColor cOptions::GetRopeColor() const { return Colour(kRopeColor); }
void cOptions::SetRopeColor(TColor value) { SetColour(kRopeColor, value); }
TColor cOptions::GetLoadLineColor() const { return Colour(kLoadLineColor); }
void cOptions::SetLoadLineColor(TColor value) { SetColour(kLoadLineColor, value); }
TColor cOptions::GetDrawingLineColor() const { return Colour(kDrawingLineColor); }
void cOptions::SetDrawingLineColor(TColor value) { SetColour(kDrawingLineColor, value); }
TColor cOptions::GetTerrainLineColor() const { return Colour(kTerrainLineColor); }
void cOptions::SetTerrainLineColor(TColor value) { SetColour(kTerrainLineColor, value); }
TColor cOptions::GetTerrainFillColor() const { return Colour(kTerrainFillColor); }
void cOptions::SetTerrainFillColor(TColor value) { SetColour(kTerrainFillColor, value); }
TColor cOptions::GetRiggingColor() const { return Colour(kRiggingColor); }
void cOptions::SetRiggingColor(TColor value) { SetColour(kRiggingColor, value); }

// These flags read as true when nothing is stored, so a fresh installation shows all of them.
bool cOptions::GetShowMouseLine() const { return YesNo(kShowMouseLine); }
void cOptions::SetShowMouseLine(bool value) { SetYesNo(kShowMouseLine, value); }
bool cOptions::GetShowPanorama() const { return YesNo(kShowPanorama); }
void cOptions::SetShowPanorama(bool value) { SetYesNo(kShowPanorama, value); }
bool cOptions::GetShowSuperstructureCircle() const { return YesNo(kShowSuperstructureCircle); }
void cOptions::SetShowSuperstructureCircle(bool value) { SetYesNo(kShowSuperstructureCircle, value); }
bool cOptions::GetShowRadiusCircle() const { return YesNo(kShowRadiusCircle); }
void cOptions::SetShowRadiusCircle(bool value) { SetYesNo(kShowRadiusCircle, value); }
bool cOptions::GetShowCoordArrow() const { return YesNo(kShowCoordArrow); }
void cOptions::SetShowCoordArrow(bool value) { SetYesNo(kShowCoordArrow, value); }

// The print flags also default to yes. They are independent of the footer and logo texts:
// switching the footer off does not remove its stored text.
bool cOptions::GetPrintShowDateTime() const { return YesNo(kPrintShowDateTime); }
void cOptions::SetPrintShowDateTime(bool value) { SetYesNo(kPrintShowDateTime, value); }
bool cOptions::GetPrintShowDocumentName() const { return YesNo(kPrintShowDocumentName); }
void cOptions::SetPrintShowDocumentName(bool value) { SetYesNo(kPrintShowDocumentName, value); }
bool cOptions::GetPrintShowFooter() const { return YesNo(kPrintShowFooter); }
void cOptions::SetPrintShowFooter(bool value) { SetYesNo(kPrintShowFooter, value); }
bool cOptions::GetPrintShowLogo() const { return YesNo(kPrintShowLogo); }
void cOptions::SetPrintShowLogo(bool value) { SetYesNo(kPrintShowLogo, value); }
bool cOptions::GetPrintShowProject() const { return YesNo(kPrintShowProject); }
void cOptions::SetPrintShowProject(bool value) { SetYesNo(kPrintShowProject, value); }

QString cOptions::GetPrintFooter() const
{
    // A stored footer wins by its presence, whatever its text. Otherwise the text comes from the
    // language at each call, so an unset footer follows a change of language instead of freezing
    // the first translation.
    if (m_config->Has(Name(kPrintFooter)))
        return m_config->GetString(Name(kPrintFooter));
    // Without a language object the footer is empty.
    return m_language ? m_language->GetText(QStringLiteral("options.createdwithvlm")) : QString();
}

// Once this has stored a footer, the translated default is no longer used.
void cOptions::SetPrintFooter(const QString& value) { SetText(kPrintFooter, value); }
void cOptions::SetPrintLogo(const QString& value) { SetText(kPrintLogo, value); }
