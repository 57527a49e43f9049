// The standard icons on a real X display, where the platform names the
// system's icon theme folders: the program searches none of them, so the
// style's own pictures stand and no theme index is read at start-up.
#include <gtest/gtest.h>

#include "ui/StartUp.h"

#include <QFileInfo>
#include <QIcon>

namespace {

TEST(StyleIcons, NoIconThemeFolderIsSearched)
{
    velmarond::UseStyleIconsOnly();
    const QStringList folders = QIcon::themeSearchPaths();
    EXPECT_FALSE(folders.isEmpty());
    for (const QString& folder : folders)
        EXPECT_FALSE(QFileInfo(folder).exists()) << folder.toStdString();
}

} // namespace
