#pragma once
// Links of the program's own HTML pages. A link that begins with "action::"
// names a program command; the pages hand it to the command dispatcher, but
// only while a page of the program's own help folder is showing, so a page
// from elsewhere can never run a command.
#include <QString>
#include <QUrl>

namespace velmarond {

// What a link of a shown page may do.
enum class LinkKind {
    Command,   // "action::" on one of the program's own pages: run it
    External,  // http or https: open in the user's browser
    Page,      // a local page inside the help folder: show it in the pane
    Ignored,   // everything else
};

struct LinkTarget
{
    LinkKind kind = LinkKind::Ignored;
    QString command;  // Command: the decoded, trimmed command text
    QUrl url;         // External and Page: where to go
};

// An "action::" link as the dispatcher takes it: "action::" and the command,
// its percent escapes decoded and the blanks around it trimmed. Empty when
// the link is none.
QString DecodeActionLink(const QString& link);

// link: the href as written; shownPage: the local file the pane shows (empty
// when none); helpFolder: the program's help folder.
LinkTarget ClassifyLink(const QString& link, const QString& shownPage, const QString& helpFolder);

// True when file lies inside folder (after resolving "..", links and case as
// the file system has them).
bool IsInsideFolder(const QString& file, const QString& folder);

// The beginning of the text up to and including the first "(" or "." that
// stands before its last character; empty when there is none.
QString GetCommandName(const QString& text);

} // namespace velmarond
