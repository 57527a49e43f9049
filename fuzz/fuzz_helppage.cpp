// A page of the help folder: any bytes as a page (up to the first NUL byte)
// and as a picture of the folder (the bytes after it), laid out and drawn
// as the help shows them, every link of the page classified. Whatever the
// page names, nothing outside the help folder is read: a page and a picture
// beside the folder stay refused.
#include "support/FuzzInput.h"

#include "app/CommandLinks.h"
#include "app/HelpPageDocument.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QUrl>

namespace {

struct Folders
{
    QString help;
    QString page;
    QUrl outsidePage;
    QUrl outsidePicture;
};

// The help folder with one picture of its own, and a page and a picture
// beside it that a page may name but never reach.
const Folders& TheFolders()
{
    static const Folders folders = [] {
        Folders made;
        made.help = fuzzinput::Folder() + QStringLiteral("help/");
        QDir().mkpath(made.help + QStringLiteral("en"));
        QDir().mkpath(fuzzinput::Folder() + QStringLiteral("outside"));
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(made.help + QStringLiteral("en/pic.png"));
        picture.save(fuzzinput::Folder() + QStringLiteral("outside/secret.png"));
        fuzzinput::WriteFile(QStringLiteral("outside/secret.htm"), "<p>secret</p>");
        made.page = made.help + QStringLiteral("en/page.htm");
        made.outsidePage = QUrl::fromLocalFile(fuzzinput::Folder() + QStringLiteral("outside/secret.htm"));
        made.outsidePicture = QUrl::fromLocalFile(fuzzinput::Folder() + QStringLiteral("outside/secret.png"));
        return made;
    }();
    return folders;
}

void ClassifyLinks(const QTextDocument& document, const Folders& folders)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            if (!href.isEmpty())
                (void)velmarond::ClassifyLink(href, folders.page, folders.help);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Folders& folders = TheFolders();
    const QByteArray bytes = fuzzinput::Bytes(data, size);
    const qsizetype split = bytes.indexOf('\0');
    fuzzinput::WriteFile(QStringLiteral("help/en/page.htm"), split < 0 ? bytes : bytes.left(split));
    fuzzinput::WriteFile(QStringLiteral("help/en/input.png"), split < 0 ? QByteArray() : bytes.mid(split + 1));

    velmarond::HelpPageDocument document(folders.help);
    fuzzinput::Require(document.Open(QUrl::fromLocalFile(folders.page)), "a page of the help folder opens");
    document.setTextWidth(300);
    (void)document.size();
    QImage screen(300, 400, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        document.drawContents(&painter, QRectF(0, 0, 300, 400));
    }
    ClassifyLinks(document, folders);
    fuzzinput::Require(document.Resource(QTextDocument::HtmlResource, folders.outsidePage).toByteArray().isEmpty(),
                       "a page outside the help folder is refused");
    fuzzinput::Require(document.Resource(QTextDocument::ImageResource, folders.outsidePicture).value<QImage>().width() <= 1,
                       "a picture outside the help folder is refused");
    return 0;
}
