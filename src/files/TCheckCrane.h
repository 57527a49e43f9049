#pragma once
// The identity of one crane of a version-1 plan file, collected while its
// elements are read and handed to the crane database look-up. Integers
// start at -1, texts empty.
#include <QString>

struct TCheckCrane
{
    int CraneID = -1;  // the look-up replaces it by the id it found
    int ManufacturerID = -1;
    int FleetID = -1;
    QString Manufacturer;
    QString Designation;
    QString UUID;
    int Version = -1;  // handed to the look-up, which does not use it
    QString SerialNumber;
};
