// A SANE backend for the scanner tests ("vlmtest"): SANE's own loader finds
// it through LD_LIBRARY_PATH and dll.conf, like any installed backend. Its
// one device "vlmtest:scanner" sends the frames a test describes, so that
// the program's scan loop meets devices no real one stands in for: frames
// whose sizes do not add up, and scans whose last frame never comes.
// The test reaches the functions below through dlopen/dlsym.
#include <sane/sane.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct FrameSpec
{
    SANE_Parameters parameters{};
    int bytes = 0;  // what the device sends of the frame
};

std::vector<FrameSpec> g_frames;  // the last one repeats
int g_started = 0;
int g_current = -1;
int g_sent = 0;
bool g_open = false;
// The device gives up by itself after this many frames, so that a loop
// that never stops still ends in a test.
constexpr int kGiveUp = 10000;

const FrameSpec& Current()
{
    static const FrameSpec none;
    if (g_frames.empty())
        return none;
    return g_frames[size_t(std::clamp<int>(g_current, 0, int(g_frames.size()) - 1))];
}

SANE_Option_Descriptor g_count = {"", "Number of options", "Read-only option that gives the number of options",
                                  SANE_TYPE_INT, SANE_UNIT_NONE, sizeof(SANE_Word), SANE_CAP_SOFT_DETECT,
                                  SANE_CONSTRAINT_NONE, {nullptr}};

SANE_Device g_device = {"vlmtest:scanner", "Velmarond", "Test scanner", "flatbed scanner"};
const SANE_Device* g_devices[] = {&g_device, nullptr};

} // namespace

extern "C" {

// "format,depth,bytesPerLine,pixelsPerLine,lines,lastFrame,bytesSent;..."
// with the SANE_Frame number as format; the last frame repeats.
__attribute__((visibility("default"))) void vlmtest_set_frames(const char* script)
{
    g_frames.clear();
    g_started = 0;
    std::string text(script ? script : "");
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        FrameSpec spec;
        int format = 0, last = 0;
        if (std::sscanf(text.substr(start, end - start).c_str(), "%d,%d,%d,%d,%d,%d,%d", &format,
                        &spec.parameters.depth, &spec.parameters.bytes_per_line, &spec.parameters.pixels_per_line,
                        &spec.parameters.lines, &last, &spec.bytes)
            == 7) {
            spec.parameters.format = SANE_Frame(format);
            spec.parameters.last_frame = last ? SANE_TRUE : SANE_FALSE;
            g_frames.push_back(spec);
        }
        start = end + 1;
    }
}

__attribute__((visibility("default"))) int vlmtest_started_frames() { return g_started; }

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_init(SANE_Int* version, SANE_Auth_Callback)
{
    if (version)
        *version = SANE_VERSION_CODE(1, 0, 0);
    return SANE_STATUS_GOOD;
}

__attribute__((visibility("default"))) void sane_vlmtest_exit() {}

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_get_devices(const SANE_Device*** list, SANE_Bool)
{
    *list = g_devices;
    return SANE_STATUS_GOOD;
}

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_open(SANE_String_Const name, SANE_Handle* handle)
{
    if (name && *name && std::strcmp(name, "scanner") != 0 && std::strcmp(name, g_device.name) != 0)
        return SANE_STATUS_INVAL;
    g_open = true;
    g_current = -1;
    *handle = &g_open;
    return SANE_STATUS_GOOD;
}

__attribute__((visibility("default"))) void sane_vlmtest_close(SANE_Handle) { g_open = false; }

__attribute__((visibility("default"))) const SANE_Option_Descriptor*
sane_vlmtest_get_option_descriptor(SANE_Handle, SANE_Int option)
{
    return option == 0 ? &g_count : nullptr;
}

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_control_option(SANE_Handle, SANE_Int option,
                                                                               SANE_Action action, void* value,
                                                                               SANE_Int* info)
{
    if (info)
        *info = 0;
    if (option != 0 || action != SANE_ACTION_GET_VALUE)
        return SANE_STATUS_INVAL;
    *static_cast<SANE_Word*>(value) = 1;
    return SANE_STATUS_GOOD;
}

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_get_parameters(SANE_Handle, SANE_Parameters* p)
{
    *p = Current().parameters;
    return SANE_STATUS_GOOD;
}

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_start(SANE_Handle)
{
    if (g_frames.empty() || g_started >= kGiveUp)
        return SANE_STATUS_IO_ERROR;
    ++g_started;
    ++g_current;
    g_sent = 0;
    return SANE_STATUS_GOOD;
}

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_read(SANE_Handle, SANE_Byte* data, SANE_Int max,
                                                                     SANE_Int* length)
{
    *length = 0;
    const int left = Current().bytes - g_sent;
    if (left <= 0)
        return SANE_STATUS_EOF;
    const int count = std::min(left, int(max));
    // Alternate bytes, so that a picture has both colours.
    for (int i = 0; i < count; ++i)
        data[i] = SANE_Byte((g_sent + i) % 2 ? 0x00 : 0xFF);
    g_sent += count;
    *length = count;
    return SANE_STATUS_GOOD;
}

__attribute__((visibility("default"))) void sane_vlmtest_cancel(SANE_Handle) { g_current = -1; }

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_set_io_mode(SANE_Handle, SANE_Bool blocking)
{
    return blocking ? SANE_STATUS_GOOD : SANE_STATUS_UNSUPPORTED;
}

__attribute__((visibility("default"))) SANE_Status sane_vlmtest_get_select_fd(SANE_Handle, SANE_Int*)
{
    return SANE_STATUS_UNSUPPORTED;
}

} // extern "C"
