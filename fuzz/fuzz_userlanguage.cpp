// The user's language folder: any bytes as the user's table of a language
// the program ships (merged over the program's table) and of one the user
// made alone, and as the user's agreement text; every key of every
// language resolves, and switching reads the tables again.
#include "support/FuzzInput.h"

#include "core/TextCodec.h"
#include "core/cPropertyList.h"
#include "language/cLanguage.h"

#include <QDir>

namespace {

// The program's folder: a small English table with redirections the
// user's table may answer or break.
QString ShippedFolder()
{
    static const QString folder = [] {
        const QString path = fuzzinput::Folder() + QStringLiteral("shipped/language/");
        QDir().mkpath(path);
        fuzzinput::WriteFile(QStringLiteral("shipped/language/en.lang"),
                             velmarond::EncodeUtf16LeLines({QStringLiteral("_language=English"),
                                                            QStringLiteral("word.ok=OK"),
                                                            QStringLiteral("form.ok=[=word.ok=]"),
                                                            QStringLiteral("chain=[=form.ok=]"),
                                                            QStringLiteral("welcome.welcometo=Welcome")}));
        fuzzinput::WriteFile(QStringLiteral("shipped/language/en.rtf"), "{\\rtf1 Terms\\par}");
        return path;
    }();
    return folder;
}

void WalkKeys(const cLanguage& language)
{
    for (int i = 0; i < language.LineCount(); ++i) {
        const QString key = language.GetKeyName(i);
        (void)language.GetText(key);
        (void)language.GetHelpContext(key);
    }
    (void)language.GetText(QStringLiteral("chain"));
    (void)language.GetEulaHtml();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString shipped = ShippedFolder();
    const QString user = fuzzinput::Folder() + QStringLiteral("user/language/");
    QDir().mkpath(user);
    const QByteArray bytes = fuzzinput::Bytes(data, size);
    for (const char* name : {"en.lang", "xx.lang", "en.rtf"})
        fuzzinput::WriteFile(QStringLiteral("user/language/") + QLatin1String(name), bytes);
    cPropertyList config;
    cLanguage language(&config, shipped, QStringLiteral("en"), user);
    if (!language.IsLoaded())
        return 0;
    WalkKeys(language);
    const std::vector<TLanguage> languages = language.GetLanguages();
    for (const TLanguage& entry : languages) {
        if (entry.DisplayName.isEmpty())
            continue;
        (void)language.SetLanguage(entry.DisplayName);
        WalkKeys(language);
    }
    return 0;
}
