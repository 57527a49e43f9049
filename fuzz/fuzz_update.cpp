// The update description from the update server: any text gives a version
// or none, with and without beta versions, and the version found compares
// with the program's own.
#include "support/FuzzInput.h"

#include "app/TVerInfo.h"
#include "app/cCheckUpdateThread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzinput::Bytes(data, size));
    for (const bool includeBeta : {false, true}) {
        const cCheckUpdateThread::Result result = cCheckUpdateThread::ReadDescription(text, includeBeta);
        (void)TVerInfo::CompareVersions(QStringLiteral("1.2.3.4"), result.version);
        (void)TVerInfo::CompareVersions(result.version, result.version);
    }
    return 0;
}
