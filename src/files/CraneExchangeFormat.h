#pragma once
// The layout of crane exchange files of versions 2 and 3: for each element
// the pairs of attribute name and database column, in the order of
// writing. The writer and the reader share these tables.
#include "files/CraneImportRecords.h"

#include <array>

namespace velmarond::exchange {

// An attribute of versions 2 and 3, the database column (and element name
// of version 1) it carries, the record field it is read into, and whether
// the column takes the value as a number. The order of a table is the order
// of writing and of the columns when a row is stored.
template <typename Record>
struct AttributeColumn
{
    const char* attribute;
    const char* column;
    QString Record::*field;
    bool number;
};

// The text values of Crane after Manufacturer, in the order of writing;
// "Unit", "UUID", "Version" and "Manufacturer" come first and are handled apart.
inline constexpr std::array<AttributeColumn<TDBCraneImport>, 10> kCraneAttributes{{
    {"SerialNumber", "seriennr", &TDBCraneImport::seriennr, false},
    {"SourceType", "quelltyp", &TDBCraneImport::quelltyp, true},
    {"Source", "quelle", &TDBCraneImport::quelle, false},
    {"Type", "krantyp", &TDBCraneImport::krantyp, true},
    {"Title", "bezeichnung", &TDBCraneImport::bezeichnung, false},
    {"LoadCapacity", "tragfaehigkeit", &TDBCraneImport::tragfaehigkeit, true},
    {"MaxMainBoom", "auslegerlaenge", &TDBCraneImport::auslegerlaenge, true},
    {"Colors", "farben", &TDBCraneImport::farben, false},
    {"Measurements", "abmessungen", &TDBCraneImport::abmessungen, false},
    {"Other", "sonstiges", &TDBCraneImport::sonstiges, false},
}};

inline constexpr std::array<AttributeColumn<TDBLoad>, 21> kLoadAttributes{{
    {"BoomType", "auslegertyp", &TDBLoad::auslegertyp, true},
    {"AddOn", "auslegerzusatz", &TDBLoad::auslegerzusatz, true},
    {"OperationMode", "betriebsart", &TDBLoad::betriebsart, false},
    {"CounterWeight", "ballast", &TDBLoad::ballast, true},
    {"CentralCounterWeight", "zentralballast", &TDBLoad::zentralballast, true},
    {"SuspendCounterWeight", "schwebeballast", &TDBLoad::schwebeballast, true},
    {"WorkingArea", "arbeitsbereich", &TDBLoad::arbeitsbereich, false},
    {"OutriggerBase", "abstuetzbasis", &TDBLoad::abstuetzbasis, false},
    {"TippingLoad", "kipplast", &TDBLoad::kipplast, false},
    {"MainBoomLength", "hauptauslegerlaenge", &TDBLoad::hauptauslegerlaenge, true},
    {"Angle", "abgewinkelt", &TDBLoad::abgewinkelt, true},
    {"AngleTo", "abgewinkeltbis", &TDBLoad::abgewinkeltbis, true},
    {"ExtensionLength", "verlaengerung", &TDBLoad::verlaengerung, false},
    {"BoomHeight", "auslegerhoehe", &TDBLoad::auslegerhoehe, true},
    {"MinHook", "minhaken", &TDBLoad::minhaken, true},
    {"AddOnExtensionLength", "zusatzspitzenlaenge", &TDBLoad::zusatzspitzenlaenge, true},
    {"AddOnExtensionAngle", "zusatzspitzenwinkel", &TDBLoad::zusatzspitzenwinkel, true},
    {"ShortJibAngle", "montagespitzenwinkel", &TDBLoad::montagespitzenwinkel, false},
    {"AngleBetween", "winkelabstand", &TDBLoad::winkelabstand, false},
    {"AddOnText", "zusatz", &TDBLoad::zusatz, false},
    {"Other", "sonstiges", &TDBLoad::sonstiges, false},
}};

inline constexpr std::array<AttributeColumn<TDBTelescope>, 6> kTelescopeAttributes{{
    {"CellX", "cellx", &TDBTelescope::cellx, true},
    {"BoomLength", "auslegerlaenge", &TDBTelescope::auslegerlaenge, true},
    {"TableNumber", "tabellennr", &TDBTelescope::tabellennr, false},
    {"TelescopeNumber", "teleskopnr", &TDBTelescope::teleskopnr, false},
    {"Telescope", "zustand", &TDBTelescope::zustand, false},
    {"Other", "sonstiges", &TDBTelescope::sonstiges, false},
}};

inline constexpr std::array<AttributeColumn<TDBCraneLoadData>, 7> kLoadDataAttributes{{
    {"CellX", "cellx", &TDBCraneLoadData::cellx, true},
    {"CellY", "celly", &TDBCraneLoadData::celly, true},
    {"Load", "traglast", &TDBCraneLoadData::traglast, true},
    {"Pressure", "stuetzkraft", &TDBCraneLoadData::stuetzkraft, true},
    {"BoomLength", "auslegerlaenge", &TDBCraneLoadData::auslegerlaenge, true},
    {"Radius", "ausladung", &TDBCraneLoadData::ausladung, true},
    {"Other", "sonstiges", &TDBCraneLoadData::sonstiges, false},
}};

inline constexpr std::array<AttributeColumn<THookData>, 6> kHookAttributes{{
    {"Title", "geschirr", &THookData::geschirr, false},
    {"Rope", "seilstraenge", &THookData::seilstraenge, true},
    {"Load", "traglast", &THookData::traglast, true},
    {"Weight", "gewicht", &THookData::gewicht, true},
    {"Height", "hoehe", &THookData::hoehe, true},
    {"Other", "sonstiges", &THookData::sonstiges, false},
}};

inline constexpr char kComment[] = "This is a automate created XML File. Please change nothing!";
inline constexpr int kWrittenVersion = 3;

} // namespace velmarond::exchange
