#pragma once
// What a crane exchange file holds, read into the rows it becomes: the
// crane's own values, its load charts with their telescoping states and
// cells, and its hook blocks. Every text is the file's value unchanged; the
// store turns the number fields into numbers.
#include <QString>

#include <vector>

// One telescoping state of a chart column (a row of teleskopzustand).
struct TDBTelescope
{
    QString cellx;
    QString auslegerlaenge;
    QString tabellennr;
    QString teleskopnr;
    QString zustand;
    QString sonstiges;
};

// One chart cell (a row of kranlastdaten).
struct TDBCraneLoadData
{
    QString cellx;
    QString celly;
    QString traglast;
    QString stuetzkraft;
    QString auslegerlaenge;
    QString ausladung;
    QString sonstiges;
};

// One load chart (a row of kranlast); `id` is set when it is stored.
struct TDBLoad
{
    int id = -1;
    QString auslegertyp = QStringLiteral("-1");
    QString auslegerzusatz = QStringLiteral("0");
    QString betriebsart;
    QString ballast = QStringLiteral("0");
    QString zentralballast = QStringLiteral("0");
    QString schwebeballast = QStringLiteral("0");
    QString arbeitsbereich;
    QString abstuetzbasis;
    QString kipplast;
    QString hauptauslegerlaenge = QStringLiteral("0");
    QString abgewinkelt = QStringLiteral("0");
    QString abgewinkeltbis = QStringLiteral("0");
    QString verlaengerung = QStringLiteral("0");
    QString auslegerhoehe = QStringLiteral("0");
    QString minhaken = QStringLiteral("0");
    QString zusatzspitzenlaenge = QStringLiteral("0");
    QString zusatzspitzenwinkel = QStringLiteral("0");
    QString montagespitzenwinkel;
    QString winkelabstand;
    QString zusatz;
    QString sonstiges;
    std::vector<TDBTelescope> teleskopzustand;
    std::vector<TDBCraneLoadData> kranlastdaten;
};

// One hook block (a row of kranhaken).
struct THookData
{
    int id = -1;
    int idkran = -1;
    QString geschirr;
    QString seilstraenge;
    QString traglast;
    QString gewicht;
    QString hoehe;
    QString sonstiges;
};

// The crane row (kran) with everything that belongs to it.
struct TDBCraneImport
{
    QString uuid;
    int version = -1;
    QString hersteller;  // the manufacturer's name
    QString seriennr;
    QString quelltyp = QStringLiteral("-1");
    QString quelle;
    QString krantyp = QStringLiteral("0");
    QString bezeichnung;
    QString tragfaehigkeit;
    QString auslegerlaenge;
    QString farben;
    QString abmessungen;
    QString sonstiges;
    std::vector<TDBLoad> loads;
    std::vector<THookData> hooks;
    // Whether the file named its unit system; one that did not may hold
    // values of either system.
    bool unitGiven = false;
};
