#include "platform/cSanePictureSource.h"

#include "platform/SaneFrameAssembler.h"

#include <QImageReader>

#include <sane/sane.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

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
    default:
        return SaneFrameAssembler::Format::Gray;
    }
}

bool SetDeviceOption(SANE_Handle handle, const QString& name, const QString& value)
{
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* option = sane_get_option_descriptor(handle, i);
        if (!option)
            return false;
        if (!option->name || name != QLatin1String(option->name))
            continue;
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
            SANE_Fixed number = SANE_FIX(value.toDouble());
            return sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &number, &info) == SANE_STATUS_GOOD;
        }
        case SANE_TYPE_STRING: {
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

} // namespace

cSanePictureSource::cSanePictureSource(qint64 byteLimit)
    : m_byteLimit(byteLimit > 0 ? byteLimit : qint64(QImageReader::allocationLimit()) * 1024 * 1024)
{
}

void cSanePictureSource::SetOption(const QString& name, const QString& value)
{
    m_options.append({name, value});
}

QList<PictureDevice> cSanePictureSource::Devices()
{
    QList<PictureDevice> devices;
    if (!StartSane())
        return devices;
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
        if (!SetDeviceOption(raw, name, value))
            return Failure(Status::Failed, name);
    }
    SaneFrameAssembler assembler(m_byteLimit);
    std::vector<SANE_Byte> buffer(64 * 1024);
    for (;;) {
        const SANE_Status started = sane_start(raw);
        if (started == SANE_STATUS_CANCELLED)
            return Failure(Status::Cancelled, QString());
        if (started != SANE_STATUS_GOOD)
            return Failure(Status::Failed, StatusText(started));
        SANE_Parameters p{};
        if (sane_get_parameters(raw, &p) != SANE_STATUS_GOOD
            || !assembler.Begin({FormatOf(p.format), p.bytes_per_line, p.pixels_per_line, p.lines, p.depth})) {
            sane_cancel(raw);
            return assembler.TooLarge() ? Failure(Status::TooLarge, QString()) : Failure(Status::Failed, QString());
        }
        const qint64 total = p.lines > 0 ? qint64(p.lines) * p.bytes_per_line : -1;
        qint64 read = 0;
        for (;;) {
            SANE_Int length = 0;
            const SANE_Status status = sane_read(raw, buffer.data(), SANE_Int(buffer.size()), &length);
            if (status == SANE_STATUS_EOF)
                break;
            if (status != SANE_STATUS_GOOD) {
                sane_cancel(raw);
                return status == SANE_STATUS_CANCELLED ? Failure(Status::Cancelled, QString())
                                                       : Failure(Status::Failed, StatusText(status));
            }
            read += length;
            if (!assembler.Append(reinterpret_cast<const char*>(buffer.data()), length)) {
                sane_cancel(raw);
                return Failure(Status::TooLarge, QString());
            }
            if (progress && !progress(total > 0 ? double(read) / total : -1.0)) {
                sane_cancel(raw);
                return Failure(Status::Cancelled, QString());
            }
        }
        if (p.last_frame)
            break;
    }
    sane_cancel(raw);
    PictureAcquisition result;
    result.Picture = assembler.Finish();
    result.Result = result.Picture.isNull() ? Status::Failed : Status::Read;
    return result;
}
