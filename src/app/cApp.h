#pragma once
// The application object: the data folders, the configuration and the
// services every part of the system reaches through cApp::GetInstance().
// It creates its members in a fixed order and deletes them in another, and
// saves the configuration last, so what members write while they go
// (the current language) reaches the file.
//
// The help pane controller, the command-link dispatcher and the picture
// store belong to the windows and the site drawing; they are built by the
// factories those layers register (SetMemberFactories) at their place in the
// order, and stay null without one. GDI+ start-up has no counterpart here.
#include "app/cAppMember.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class cAction;
class cImageStorage;
class cLanguage;
class cLastOpenFiles;
class cOptions;
class cPropertyList;
class cSkin;
class cSqliteDB;
class cSupporter;
class TVerInfo;

class cApp
{
public:
    // Where the folders are. Empty texts are taken from the platform.
    struct Setup
    {
        QString userDataFolder;      // with a trailing "/"
        // Where the settings file lies, with a trailing "/"; empty: the
        // platform's configuration folder when the user data folder is the
        // platform's too, else the given user data folder.
        QString configFolder;
        QString cacheFolder;         // with a trailing "/"
        QString commonDataFolder;    // with a trailing "/"
        QString programFile;         // full path of the program
        QString programFilesFolder;  // with a trailing "/"
        QString systemLanguage;      // language code standing for the user's language
    };

    // A factory builds one late member over the half-built application and
    // sets the matching typed pointer (Supporter, Action, ImageStorage); the
    // returned object is deleted at that member's place in the order.
    using MemberFactory = std::function<std::unique_ptr<cAppMember>(cApp& app)>;
    struct MemberFactories
    {
        MemberFactory supporter;
        MemberFactory action;
        MemberFactory imageStorage;
    };
    static void SetMemberFactories(const MemberFactories& factories);

    // Called at shut-down for each file that could not be saved, with the
    // translated text (taken while the language still exists): "msg.savefail"
    // for the configuration, "msg.recentfiles.savefail" with the file for the
    // recent-file list. The window layer shows them. Not called when the
    // user data folder could not be written at start: the user was told then.
    using SaveFailedHandler = std::function<void(const QString& message)>;
    static void SetConfigSaveFailedHandler(SaveFailedHandler handler);

    // Runs long work - the structure check of a crane database file in a
    // state not checked before, or adding the load search index to an older
    // file - so that the windows stay responsive: the window layer shows
    // `message` with a progress display and runs `work` on a worker thread.
    // Without a runner the work runs in place.
    using LongWorkRunner = std::function<void(const QString& message, const std::function<void()>& work)>;
    static void SetLongWorkRunner(LongWorkRunner runner);

    // The singleton, built from the platform's folders on the first call.
    static cApp* GetInstance();
    static bool HasInstance();
    // Builds the singleton from explicit folders; an existing one is freed first.
    static cApp* CreateInstance(const Setup& setup);
    static void FreeInstance();

    ~cApp();
    cApp(const cApp&) = delete;
    cApp& operator=(const cApp&) = delete;

    static QString Title();

    // 0 metric, 1 imperial: the start screen's choice ("app.unit"); a missing
    // key is stored as 0.
    int GetUnit();
    void SetUnit(int unit);
    // The unit the open crane database stores its values in; 0 without one.
    // Read again whenever another file was opened or a row written.
    int GetDatabaseUnit();
    QString GetUnitSystemName(int unit) const;
    QString GetLengthUnitText();
    QString GetWeightUnitText();
    QString GetAreaUnitText();
    // 3.28084 when the unit system ("app.unit") is imperial, else 1: fixed
    // sizes given in metres are multiplied by it.
    double GetLengthFactor();
    static double MetersToFeet(double meters);
    static double FeetToMeters(double feet);
    static double TonsToPounds(double tons);
    static double PoundsToTons(double pounds);

    // Closes the connection and opens the user's copy of the crane database
    // fileName in DatabaseFolder, made from the shipped file in
    // ShippedDatabaseFolder on first use and refreshed from a newer shipped
    // file while the user has not changed it (UserDatabaseCopy). When no
    // copy can be made the shipped file opens read-only. A file without the
    // crane database's tables is refused. The structure check runs once per
    // state of the file (path, size, modification time): a clean result is
    // remembered in the configuration, and the next open of the file as it
    // was skips it. A writable file without the load search index gets it.
    bool OpenDatabase(const QString& fileName);
    // The file OpenDatabase would open first: the user's copy once it
    // exists, else the shipped file.
    QString DatabaseFilePath(const QString& fileName) const;
    // Whether OpenDatabase finds a file of that name to open.
    bool HasDatabaseFile(const QString& fileName) const;
    // After OpenDatabase: the newer shipped file that was not taken over
    // because the user's copy holds changes of the user's own; empty when
    // there is nothing to tell. Named once for each shipped file.
    QString NewerShippedDatabase() const { return m_newerShippedDatabase; }
    // After OpenDatabase: the name at the user's copy (or beside it) found
    // holding a link or a special file, for which the copy was left alone
    // and the shipped file opened read-only; empty when there is nothing
    // to tell.
    QString RefusedDatabaseCopy() const { return m_refusedDatabaseCopy; }

    // True when the configuration file existed but could not be read; it is
    // then left as it is at the end.
    bool ConfigLoadFailed() const { return m_configLoadFailed; }
    // False when the user data folder could not be created or a file could
    // not be made in it: the settings and the recent files will not be kept.
    bool UserDataFolderWritable() const { return m_userDataFolderWritable; }

    QString CommonDataFolder;
    QString UserDataFolder;
    // The user's folder for files the program can make again (the crane
    // comparison's cache), with a trailing "/".
    QString CacheFolder;
    // The folder of the program file, with a trailing "/".
    QString ProgramFolder;
    // The settings file in the configuration folder. Where it is missing,
    // the settings are read once from the file earlier versions kept in the
    // user data folder, which is removed once the new file is written.
    QString ConfigFile;
    // The user's language tables (saved by the language editor), which
    // stand in for the program's own in CommonDataFolder's "language/"
    // folder: the user data folder's "language/"; empty without a user data
    // folder. The configuration names it under "app.path.language".
    QString UserLanguageFolder;
    // The folder of the user's crane databases (the user data folder), with
    // the crane pictures below it; the program's own crane databases lie in
    // ShippedDatabaseFolder, which the program never writes.
    QString DatabaseFolder;
    QString ShippedDatabaseFolder;
    std::unique_ptr<cLanguage> Language;
    std::unique_ptr<TVerInfo> VersionInfo;
    std::unique_ptr<cSqliteDB> Database;
    std::unique_ptr<cOptions> Options;
    std::unique_ptr<cSkin> Skin;
    std::unique_ptr<cPropertyList> Config;
    cSupporter* Supporter = nullptr;
    std::unique_ptr<cLastOpenFiles> LastOpenFiles;
    cAction* Action = nullptr;
    cImageStorage* ImageStorage = nullptr;

private:
    explicit cApp(const Setup& setup);
    void ResolveDatabaseFolder(const Setup& setup);
    void LoadConfig(const Setup& setup);
    void SaveConfig(const QString& saveFailText);
    void ReportSaveFailed(const QString& message) const;
    bool CheckedBefore(const QString& path) const;
    void RememberChecked(const QString& path);
    bool AddSearchIndexes(const QString& path);
    void RunLongWork(const QString& path, const std::function<void()>& work) const;

    std::unique_ptr<cAppMember> m_supporter;
    std::unique_ptr<cAppMember> m_action;
    std::unique_ptr<cAppMember> m_imageStorage;
    bool m_configLoadFailed = false;
    // The file of earlier versions the settings were read from; empty when
    // they came from ConfigFile.
    QString m_formerConfigFile;
    bool m_userDataFolderWritable = true;
    std::optional<quint64> m_databaseUnitStamp;
    int m_databaseUnit = 0;
    QString m_newerShippedDatabase;
    QString m_refusedDatabaseCopy;
};
