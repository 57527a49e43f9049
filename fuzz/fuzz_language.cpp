// A language table: any bytes as the only table of the language folder; every
// key of it resolves (redirections followed), and the agreement text beside
// it is read.
#include "support/FuzzInput.h"

#include "core/cPropertyList.h"
#include "language/cLanguage.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzzinput::Folder() + QStringLiteral("language/");
    QDir().mkpath(folder);
    fuzzinput::WriteFile(QStringLiteral("language/en.lang"), fuzzinput::Bytes(data, size));
    cPropertyList config;
    cLanguage language(&config, folder, QStringLiteral("en"));
    if (!language.IsLoaded())
        return 0;
    for (int i = 0; i < language.LineCount(); ++i) {
        const QString key = language.GetKeyName(i);
        (void)language.GetText(key);
        (void)language.GetHelpContext(key);
    }
    (void)language.GetText(QStringLiteral("no.such.key"));
    return 0;
}
