#pragma once
// Pictures from scanners and cameras through SANE. The library is started
// once per process (it reads SANE_CONFIG_DIR then) and never stopped while
// the program runs. Options set by name are applied to a device after it
// is opened, before the scan starts.
#include "platform/IPictureSource.h"

#include <QList>
#include <QPair>

class cSanePictureSource : public IPictureSource
{
public:
    // The largest picture read, in bytes; by default the image reader's
    // allocation limit.
    explicit cSanePictureSource(qint64 byteLimit = -1);

    QList<PictureDevice> Devices() override;
    PictureAcquisition Acquire(const QString& device, const std::function<bool(double)>& progress) override;

    // An option of the device by its SANE name, as text: numbers, words of
    // a string list, or "true"/"false".
    void SetOption(const QString& name, const QString& value);

private:
    qint64 m_byteLimit;
    QList<QPair<QString, QString>> m_options;
};
