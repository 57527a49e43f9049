#pragma once
// A source of one picture from outside: a scanner or camera. The drawing
// tools list the devices, let the user choose one and read one 24-bit
// picture from it; reading may take long and runs on a worker thread.
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

struct PictureDevice
{
    QString Name;   // what the source opens
    QString Label;  // what the user reads
};

struct PictureAcquisition
{
    enum class Status { Read, Cancelled, Failed, TooLarge };
    Status Result = Status::Failed;
    QImage Picture;     // 24-bit, only with Read
    QString Message;    // the source's own words on a failure
    // A failure the program itself tells: the language key of its message,
    // whose "%%" takes Message.
    QString MessageKey;
};

class IPictureSource
{
public:
    virtual ~IPictureSource() = default;
    virtual QList<PictureDevice> Devices() = 0;
    // `progress` gets the part read so far (0 to 1, or below 0 when the
    // length is not known) and answers false to cancel.
    virtual PictureAcquisition Acquire(const QString& device, const std::function<bool(double)>& progress) = 0;
};
