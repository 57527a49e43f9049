// The recent-files list: read from any bytes, every entry splits into its
// fields; written and read again, the list is the same.
#include "support/FuzzInput.h"

#include "app/cLastOpenFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList lines;
    {
        cLastOpenFiles first(fuzzinput::WriteFile(QStringLiteral("recent.txt"), fuzzinput::Bytes(data, size)));
        for (const QString& line : first.GetLines())
            (void)cLastOpenFiles::SplitFields(line);
        lines = first.GetLines();
        if (!first.SaveToFile())
            return 0;
        first.SaveAtExit();
    }
    cLastOpenFiles second(fuzzinput::Folder() + QStringLiteral("recent.txt"));
    fuzzinput::Require(second.GetLines() == lines, "the recent files survive a round trip");
    second.SaveAtExit();
    return 0;
}
