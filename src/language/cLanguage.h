#pragma once
// The language tables: every text a user sees comes from the table of the
// current language by key. Windows translate themselves through the widget
// side (app/widgets/LanguageTranslator.h); this class only knows the tables.
#include "language/LanguageFolders.h"
#include "language/TLanguage.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class cPropertyList;

class cLanguage
{
public:
    // config is not owned. languageFolder, the program's own tables, and
    // userFolder, the user's (where the editor saves), end with "/"; a
    // user's table stands in for the program's of the same file name, and
    // a language only the user has is listed beside the others
    // (LanguageFolders). systemCode stands for the user's language when
    // the configuration names none.
    cLanguage(cPropertyList* config, const QString& languageFolder,
              const QString& systemCode = SystemLanguageCode(), const QString& userFolder = QString());
    // Stores the current code under "app.language".
    ~cLanguage();
    cLanguage(const cLanguage&) = delete;
    cLanguage& operator=(const cLanguage&) = delete;

    // False when the folder is missing or no table fits; the program ends then.
    bool IsLoaded() const { return m_loaded; }
    // The fixed English text of the last failure (start-up or SetLanguage);
    // the caller shows it. Empty after success.
    QString GetErrorText() const { return m_errorText; }

    // Redirections "[=other.key=]" resolved; empty for a missing key and for
    // a chain of redirections that runs in a circle. A key whose text is
    // empty in the current table takes the English table's text: a language
    // just begun in the editor still shows every caption.
    QString GetText(const QString& key) const;
    // Zero-based line of the key in the current table (every line counts); -1
    // when missing.
    int GetHelpContext(const QString& key) const;
    // The key of a table line; empty for an index outside the table.
    QString GetKeyName(int index) const;
    int LineCount() const { return static_cast<int>(m_table.lines.size()); }

    // Loads every table with that display name, later ones winning. False,
    // with an empty table, when none could be loaded.
    bool SetLanguage(const QString& displayName);
    TLanguage GetCurrentLanguage() const { return m_current; }
    const std::vector<TLanguage>& GetLanguages() const { return m_languages; }
    // A language the editor has just created joins the list at once; the
    // language menu offers it once the editor has saved its table file.
    void AddLanguage(const TLanguage& language);
    // True when the language's table file is in either language folder.
    bool HasTable(const TLanguage& language) const;
    // The program's and the user's language folders.
    const velmarond::LanguageFolders& Folders() const { return m_folders; }

    QString GetLanguageName() const;             // "app.language"
    void SetLanguageName(const QString& code);
    QString GetLanguagePath() const;             // "app.path.language": the user's folder, else the program's
    void SetLanguagePath(const QString& path);

    // The flag picture of a language, the user's first; empty when it has
    // none.
    QString GetFlagFile(const TLanguage& language) const;
    // The end-user agreement of the current language ("en" when it has none)
    // as rich text, the user's file first.
    QString GetEulaHtml() const;

    // "de" for German, "es" for Spanish, "en" for every other language.
    static QString LanguageCodeFor(QLocale::Language language);
    static QString SystemLanguageCode();

private:
    struct Table
    {
        QStringList lines;
        QStringList values;           // per line; empty for lines without "="
        QHash<QString, int> firstLine;  // case-folded key -> first line
        bool Load(const velmarond::LanguageFolders& folders, const QString& fileName);
        bool Read(const velmarond::LanguageFolders& folders, const QString& fileName);
        void Index();
        QString ReadValue(const QString& key) const;
        int IndexOf(const QString& key) const;
        QString Value(const QString& key) const;
    };

    bool ChooseByCode(const QString& code);
    void LoadFallback();
    bool LoadTable(Table& table, const QString& fileName);
    QString Resolve(const QString& key, QStringList& chain) const;

    cPropertyList* m_config;
    velmarond::LanguageFolders m_folders;
    Table m_table;
    Table m_fallback;  // English, while another language is current
    TLanguage m_current;
    bool m_loaded = true;
    std::vector<TLanguage> m_languages;
    // The tables the constructor read for their display names, by file name,
    // until it has chosen the language: the chosen ones are not read twice.
    std::map<QString, Table> m_justRead;
    QString m_errorText;
};
