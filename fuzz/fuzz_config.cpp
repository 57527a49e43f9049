// The configuration file: read, written and read again, every key keeps its
// text and kind; the typed options read over what came in.
#include "support/FuzzInput.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cPropertyList first;
    if (!first.LoadFromFile(fuzzinput::WriteFile(QStringLiteral("config.cnf"), fuzzinput::Bytes(data, size))))
        return 0;
    cOptions options(&first);
    for (const cOptions::Key& key : cOptions::Keys())
        (void)first.GetString(QString::fromLatin1(key.name));
    (void)options.GetFontSize();
    (void)options.GetCranePressureFactor();
    (void)options.GetUpdateServer();

    const QString again = fuzzinput::Folder() + QStringLiteral("config-again.cnf");
    fuzzinput::Require(first.SaveToFile(again), "a configuration read is written");
    cPropertyList second;
    fuzzinput::Require(second.LoadFromFile(again), "a written configuration is read");
    fuzzinput::Require(second.Keys() == first.Keys(), "the keys survive a round trip");
    for (const QString& key : first.Keys())
        fuzzinput::Require(second.GetString(key) == first.GetString(key), "every value survives a round trip");
    return 0;
}
