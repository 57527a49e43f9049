/*
 * Lists the SANE devices and reads one picture from a chosen one. Acquire starts the library,
 * opens the device, applies the stored options and hands the open handle to a Scan. The Scan reads
 * frame after frame through one buffer into a SaneFrameAssembler and asks the progress callback at
 * each step whether to go on. Failures and cancellations come back as a PictureAcquisition, and
 * the device is closed once the Scan is done with it.
 */
#include "platform/cSanePictureSource.h"

#include "platform/SaneFrameAssembler.h"

#include <QImageReader>

#include <sane/sane.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The outcome of the first call is kept: after a failed start each later call returns false
// without trying again. Threads that come in during the first call wait for it.
bool StartSane()
{
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        SANE_Int version = 0;
        started = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    });
    return started;
}

// SANE_Handle is a plain void pointer, so a unique_ptr with this deleter closes the device on
// every way out of Acquire.
struct DeviceCloser
{
    void operator()(void* handle) const { sane_close(static_cast<SANE_Handle>(handle)); }
};
using DeviceHandle = std::unique_ptr<void, DeviceCloser>;

QString StatusText(SANE_Status status)
{
    return QString::fromLocal8Bit(sane_strstatus(status));
}

SaneFrameAssembler::Format FormatOf(SANE_Frame frame)
{
    switch (frame) {
    case SANE_FRAME_RGB:
        return SaneFrameAssembler::Format::Rgb;
    case SANE_FRAME_RED:
        return SaneFrameAssembler::Format::Red;
    case SANE_FRAME_GREEN:
        return SaneFrameAssembler::Format::Green;
    case SANE_FRAME_BLUE:
        return SaneFrameAssembler::Format::Blue;
    // SANE_FRAME_GRAY ends up here, as does any frame kind not listed above.
    default:
        return SaneFrameAssembler::Format::Gray;
    }
}

// Finds the option by name and converts the text to the option's own type. False means an unknown
// name, a type that takes no value here, or a device that refused the value.
bool SetDeviceOption(SANE_Handle handle, const QString& name, const QString& value)
{
    // Option 0 holds the number of options, so the search starts at 1; a null descriptor marks the
    // end.
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* option = sane_get_option_descriptor(handle, i);
        if (!option)
            return false;
        if (!option->name || name != QLatin1String(option->name))
            continue;
        // The device reports here, for example, that it rounded the value; a rounded value still
        // counts as set.
        SANE_Int info = 0;
        switch (option->type) {
        case SANE_TYPE_BOOL: {
            SANE_Bool on = value == QLatin1String("true") ? SANE_TRUE : SANE_FALSE;
            return sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &on, &info) == SANE_STATUS_GOOD;
        }
        case SANE_TYPE_INT: {
            SANE_Int number = value.toInt();
            return sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &number, &info) == SANE_STATUS_GOOD;
        }
        case SANE_TYPE_FIXED: {
            // SANE_Fixed has 16 fraction bits: "1.5" becomes 98304.
            SANE_Fixed number = SANE_FIX(value.toDouble());
            return sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &number, &info) == SANE_STATUS_GOOD;
        }
        case SANE_TYPE_STRING: {
            // The buffer has at least the option's declared size, which the device may use in
            // full, and always room for the closing zero: "Gray" with size 32 gets 32 bytes, with
            // size 3 it gets 5.
            std::vector<char> text(std::max<int>(option->size, value.toUtf8().size() + 1), 0);
            const QByteArray bytes = value.toUtf8();
            std::copy(bytes.begin(), bytes.end(), text.begin());
            return sane_control_option(handle, i, SANE_ACTION_SET_VALUE, text.data(), &info) == SANE_STATUS_GOOD;
        }
        default:
            return false;
        }
    }
}

PictureAcquisition Failure(PictureAcquisition::Status status, const QString& message)
{
    PictureAcquisition result;
    result.Result = status;
    result.Message = message;
    return result;
}

// A scan the program refuses, with the message it tells.
PictureAcquisition Refusal(const QString& key, const QString& argument)
{
    // Message carries only the argument; MessageKey tells which message it belongs to.
    PictureAcquisition result = Failure(PictureAcquisition::Status::Failed, argument);
    result.MessageKey = key;
    return result;
}

// One scan of an open device: frames until the device's last one, each
// read until its end. A device that never names a last frame is stopped
// at the frame limit, and the user may stop the scan at the start of every
// frame as well as after every read.
class Scan
{
public:
    Scan(SANE_Handle device, qint64 byteLimit, const std::function<bool(double)>& progress)
        : m_device(device), m_assembler(byteLimit), m_progress(progress), m_buffer(64 * 1024)
    {
    }

    PictureAcquisition Run()
    {
        // The limit is tested before a frame starts: with a limit of 3, frames 0 to 2 are read and
        // the scan is refused at 3.
        for (int frame = 0;; ++frame) {
            if (frame >= SaneFrameAssembler::kFramesPerScan.value)
                return Cancel(Refusal(SaneFrameAssembler::kFramesPerScan.messageKey,
                                      QString::number(SaneFrameAssembler::kFramesPerScan.value)));
            // Repeats the last reported part, so the display does not jump while the user gets a
            // chance to stop between frames.
            if (!GoOn(m_part))
                return Cancel(Failure(Status::Cancelled, QString()));
            bool last = false;
            if (std::optional<PictureAcquisition> failed = ReadFrame(last))
                return *failed;
            if (last)
                break;
        }
        // SANE wants this call after the last frame too; it ends the acquisition and is no failure
        // here.
        sane_cancel(m_device);
        PictureAcquisition result;
        result.Picture = m_assembler.Finish();
        result.Result = result.Picture.isNull() ? Status::Failed : Status::Read;
        return result;
    }

private:
    using Status = PictureAcquisition::Status;

    // Remembers the part for the next frame's start. Without a callback the scan goes on.
    bool GoOn(double part)
    {
        m_part = part;
        return !m_progress || m_progress(part);
    }

    // Ends the acquisition on the device and passes the result through, so that a failure can be
    // returned in one statement.
    PictureAcquisition Cancel(const PictureAcquisition& result)
    {
        sane_cancel(m_device);
        return result;
    }

    // Starts the next frame and reads it to its end; the failure that ends
    // the scan, if any.
    std::optional<PictureAcquisition> ReadFrame(bool& last)
    {
        const SANE_Status started = sane_start(m_device);
        if (started == SANE_STATUS_CANCELLED)
            return Failure(Status::Cancelled, QString());
        if (started != SANE_STATUS_GOOD)
            return Failure(Status::Failed, StatusText(started));
        SANE_Parameters p{};
        // Only after sane_start are the parameters exact for this frame; before it they may be
        // estimates.
        if (sane_get_parameters(m_device, &p) != SANE_STATUS_GOOD)
            return Cancel(Failure(Status::Failed, QString()));
        if (!m_assembler.Begin({FormatOf(p.format), p.bytes_per_line, p.pixels_per_line, p.lines, p.depth})) {
            return Cancel(m_assembler.TooLarge() ? Failure(Status::TooLarge, QString())
                                                 : Refusal(m_assembler.RefusalKey(), m_assembler.RefusalArgument()));
        }
        last = p.last_frame;
        // A device that can't tell the height in advance reports -1 lines, and the total is then
        // unknown. The product is taken in 64 bits so that large scans do not overflow.
        const qint64 total = p.lines > 0 ? qint64(p.lines) * p.bytes_per_line : -1;
        for (qint64 read = 0;;) {
            SANE_Int length = 0;
            const SANE_Status status = sane_read(m_device, m_buffer.data(), SANE_Int(m_buffer.size()), &length);
            // End of file ends this frame only; Run decides by last whether another follows.
            if (status == SANE_STATUS_EOF)
                return std::nullopt;
            if (status != SANE_STATUS_GOOD)
                return Cancel(status == SANE_STATUS_CANCELLED ? Failure(Status::Cancelled, QString())
                                                              : Failure(Status::Failed, StatusText(status)));
            // A device never hands back more than it was given room for.
            if (length < 0 || length > SANE_Int(m_buffer.size()))
                return Cancel(Refusal(SaneFrameAssembler::kBadFrameKey, QStringLiteral("%1 B").arg(length)));
            read += length;
            if (!m_assembler.Append(reinterpret_cast<const char*>(m_buffer.data()), length))
                return Cancel(Failure(Status::TooLarge, QString()));
            // With 100 lines of 300 bytes, 15000 bytes read report 0.5; an unknown total reports
            // -1.
            if (!GoOn(total > 0 ? double(read) / total : -1.0))
                return Cancel(Failure(Status::Cancelled, QString()));
        }
    }

    // Borrowed: Acquire opens and closes it.
    SANE_Handle m_device;
    SaneFrameAssembler m_assembler;
    // A reference, so the callback must outlive the Scan.
    const std::function<bool(double)>& m_progress;
    std::vector<SANE_Byte> m_buffer;
    double m_part = 0.0;  // what progress was last told
};

} // namespace

// A limit of zero or less takes the image reader's, which is in megabytes: 256 gives 268435456
// bytes.
cSanePictureSource::cSanePictureSource(qint64 byteLimit)
    : m_byteLimit(byteLimit > 0 ? byteLimit : qint64(QImageReader::allocationLimit()) * 1024 * 1024)
{
}

// Options are applied in the order they were set, at each Acquire; a name set twice is sent twice.
void cSanePictureSource::SetOption(const QString& name, const QString& value)
{
    m_options.append({name, value});
}

QList<PictureDevice> cSanePictureSource::Devices()
{
    QList<PictureDevice> devices;
    if (!StartSane())
        return devices;
    // The list belongs to SANE and holds only until the next query, so its strings are copied at
    // once. SANE_FALSE includes devices on the network.
    const SANE_Device** list = nullptr;
    if (sane_get_devices(&list, SANE_FALSE) != SANE_STATUS_GOOD || !list)
        return devices;
    for (int i = 0; list[i]; ++i) {
        const SANE_Device* d = list[i];
        devices.append({QString::fromLocal8Bit(d->name),
                        QStringLiteral("%1 %2").arg(QString::fromLocal8Bit(d->vendor), QString::fromLocal8Bit(d->model))});
    }
    return devices;
}

PictureAcquisition cSanePictureSource::Acquire(const QString& device, const std::function<bool(double)>& progress)
{
    using Status = PictureAcquisition::Status;
    if (!StartSane())
        return Failure(Status::Failed, QString());
    SANE_Handle raw = nullptr;
    const SANE_Status opened = sane_open(device.toLocal8Bit().constData(), &raw);
    if (opened != SANE_STATUS_GOOD)
        return Failure(Status::Failed, StatusText(opened));
    DeviceHandle handle(raw);
    for (const auto& [name, value] : m_options) {
        // The first option that fails ends the attempt before any scan starts, with its name as
        // the message.
        if (!SetDeviceOption(raw, name, value))
            return Failure(Status::Failed, name);
    }
    return Scan(raw, m_byteLimit, progress).Run();
}
