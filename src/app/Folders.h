#pragma once
// The folders that hold the system's data, and small file-name and text
// helpers.
//
// Special folders keep the shell's numbers, which callers pass:
//   5  the user's documents                (DocumentsLocation)
//   26 per-user application data           (GenericDataLocation: XDG_DATA_HOME)
//   35 application data of all users       (<prefix>/share)
//   38 the program files folder            (<prefix>)
// <prefix> is the folder above the program's own, so an installation and the
// build tree (build/bin/velmarond) are found alike. The folder of one
// application below 26 is the title as given, one level (XDG_DATA_HOME/
// Velmarond); below 35 it is the title in lower case, the name the
// installation uses (<prefix>/share/velmarond). The user's settings lie
// apart from the data, in the generic configuration folder (XDG_CONFIG_HOME).
#include <QString>
#include <QStringList>

constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_APPDATA = 26;
constexpr int CSIDL_COMMON_APPDATA = 35;
constexpr int CSIDL_PROGRAM_FILES = 38;

// True when the platform names the folder; it need not be on disk yet.
bool SpecialFolderExists(int csidl);
// The path without a trailing separator; false when the folder is unknown.
bool GetSpecialFolderPath(QString& path, int csidl);

// These four end with "/" unless empty. The two data folders and the cache
// folder are created with all missing parents.
QString GetUserAppDataFolder(const QString& name);
QString GetCommonAppDataFolder(const QString& name);
QString GetProgramFilesFolder();
// The user's folder for files the program can make again (the crane
// comparison's cache): the generic cache folder (XDG_CACHE_HOME, else
// ~/.cache) with the name, one level, as the user data folder is below the
// generic data folder.
QString GetUserCacheFolder(const QString& name);
// Earlier versions kept the cache one level deeper, below the organisation's
// folder (Velmarond/Velmarond). What they kept there can be made again: the
// plain files of these names are removed from that folder, and the folder
// when nothing else is left in it. Anything else there (a link, a file of
// another name) is left alone.
void RemoveNestedCacheFiles(const QString& name, const QStringList& fileNames);
// The user's folder for the settings: the generic configuration folder
// (XDG_CONFIG_HOME, else ~/.config) with the name, created with its parents.
QString GetUserConfigFolder(const QString& name);

// "TEMP" unchanged when set, else the platform's temporary folder.
QString GetTempFolder();

// A new GUID in registry form: {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, upper case.
QString NewGuidString();

// A title made usable as one file name inside a folder.
QString MakeValidFileName(const QString& text);

// The names of the plain files matching folder + "*." + extension, sorted
// case-insensitively. The folder text must end with "/".
void FindFiles(const QString& folder, const QString& extension, QStringList& list);

// The text between the first start tag and the first end tag; empty when a
// tag is missing or the end tag comes first.
QString TextBetween(const QString& text, const QString& start, const QString& end);
