// Links of the program's own pages: whatever the href, it is classified and
// a command link decodes; a command comes only from a page of the help
// folder.
#include "support/FuzzInput.h"

#include "app/CommandLinks.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString link = QString::fromUtf8(fuzzinput::Bytes(data, size));
    const QString help = fuzzinput::Folder() + QStringLiteral("help");
    QDir().mkpath(help);
    const QString ownPage = help + QStringLiteral("/index.html");
    (void)velmarond::DecodeActionLink(link);
    (void)velmarond::GetCommandName(link);
    (void)velmarond::ClassifyLink(link, ownPage, help);
    const velmarond::LinkTarget foreign = velmarond::ClassifyLink(link, fuzzinput::Folder() + QStringLiteral("page.html"), help);
    fuzzinput::Require(foreign.kind != velmarond::LinkKind::Command, "a page from elsewhere runs no command");
    (void)velmarond::IsInsideFolder(link, help);
    return 0;
}
