/*
 * Lists the language tables of the program and the user, keeps one of them as the current table
 * and answers text look-ups by key. The constructor reads each listed table for its display name,
 * keeps the lines for a moment, chooses by the configured code or else the system's, and drops
 * what it kept. A look-up asks the chosen table, then the English one, and follows redirections
 * until it meets plain text. Keys are compared case-folded, and of several lines with the same key
 * the first counts.
 */
#include "language/cLanguage.h"

#include "core/cPropertyList.h"
#include "language/LanguageFileRead.h"
#include "language/cRtfReader.h"

#include <QFileInfo>

namespace {

const QString kLanguageKey = QStringLiteral("app.language");
const QString kLanguagePathKey = QStringLiteral("app.path.language");
const QString kDisplayNameKey = QStringLiteral("_language");
const QString kRedirectStart = QStringLiteral("[=");
const QString kRedirectEnd = QStringLiteral("=]");
const QString kFallbackCode = QStringLiteral("en");
// A longer chain is taken for a circle the visited list missed.
constexpr int kMaxRedirections = 32;

QString FoldKey(const QString& key) { return key.toCaseFolded(); }

// The key a redirection names, or an empty text when the text is none.
QString RedirectionTarget(const QString& text)
{
    if (!text.startsWith(kRedirectStart))
        return QString();
    // The search starts behind "[=", so the "=" in "[=]" cannot serve both marks. The first "=]"
    // must also end the text: "[=main.ok=]" yields "main.ok", while "[=main.ok=] now" stays plain
    // text.
    const qsizetype end = text.indexOf(kRedirectEnd, kRedirectStart.size());
    if (end < 0 || end != text.size() - kRedirectEnd.size())
        return QString();
    return text.mid(kRedirectStart.size(), end - kRedirectStart.size());
}

} // namespace

bool cLanguage::Table::Load(const velmarond::LanguageFolders& folders, const QString& fileName)
{
    if (!Read(folders, fileName))
        return false;
    Index();
    return true;
}

bool cLanguage::Table::Read(const velmarond::LanguageFolders& folders, const QString& fileName)
{
    // The old index would point into lines that are about to be replaced. Until Index() runs,
    // IndexOf() and Value() find nothing, and only ReadValue() works.
    values.clear();
    firstLine.clear();
    return folders.ReadTable(fileName, lines);
}

void cLanguage::Table::Index()
{
    values.clear();
    firstLine.clear();
    values.reserve(lines.size());
    firstLine.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without a key still gets an empty value. That keeps values parallel to lines, so
        // an index from firstLine fits both lists and is also the line number GetHelpContext()
        // reports.
        if (eq <= 0) {
            values << QString();
            continue;
        }
        values << line.mid(eq + 1);
        const QString folded = FoldKey(line.left(eq));
        if (!firstLine.contains(folded))
            firstLine.insert(folded, i);
    }
}

// The value of the first line with the key, from the lines alone: a table
// only read for its name is not indexed.
QString cLanguage::Table::ReadValue(const QString& key) const
{
    const QString folded = FoldKey(key);
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && eq == folded.size() && FoldKey(line.left(eq)) == folded)
            return line.mid(eq + 1);
    }
    return QString();
}

int cLanguage::Table::IndexOf(const QString& key) const
{
    return firstLine.value(FoldKey(key), -1);
}

QString cLanguage::Table::Value(const QString& key) const
{
    const int i = IndexOf(key);
    return i < 0 ? QString() : values.at(i);
}

cLanguage::cLanguage(cPropertyList* config, const QString& languageFolder, const QString& systemCode,
                     const QString& userFolder)
    : m_config(config), m_folders(languageFolder, userFolder)
{
    // The folder the user's own tables go in; the program's when the user has none.
    SetLanguagePath(userFolder.isEmpty() ? languageFolder : userFolder);
    // The path has been stored in the configuration by now, so that happens even when start-up
    // ends here.
    if (!QFileInfo(languageFolder).isDir()) {
        m_errorText = QStringLiteral("Language path not exists! ") + languageFolder;
        m_loaded = false;
        return;
    }
    for (const QString& file : m_folders.FileNames(QStringLiteral("lang"))) {
        TLanguage language;
        language.FileName = file;
        language.Code = QFileInfo(file).completeBaseName();
        Table table;
        if (table.Read(m_folders, file)) {
            language.DisplayName = table.ReadValue(kDisplayNameKey);
            // Moved only after ReadValue(), which needs the lines. A table that could not be read
            // is listed all the same, with an empty display name.
            m_justRead.emplace(file, std::move(table));
        }
        m_languages.push_back(language);
    }
    // True means the code is in the list, not that its table was loaded. The system's code is
    // tried only when the configured one is not listed.
    const bool chosen = ChooseByCode(GetLanguageName()) || ChooseByCode(systemCode);
    // Later calls of SetLanguage() must read the files again, or they would show the state at
    // start-up.
    m_justRead.clear();
    if (chosen)
        return;
    m_errorText = QStringLiteral("Found no language files in folder ") + languageFolder;
    m_loaded = false;
}

cLanguage::~cLanguage()
{
    // The configuration is still written to here, so it has to outlive this object.
    SetLanguageName(m_current.Code);
}

bool cLanguage::ChooseByCode(const QString& code)
{
    bool matched = false;
    for (const TLanguage& language : m_languages) {
        if (language.Code == code) {
            matched = true;
            SetLanguage(language.DisplayName);
        }
    }
    return matched;
}

bool cLanguage::SetLanguage(const QString& displayName)
{
    // Both tables go first, so after a failure GetText() returns empty texts instead of those of
    // the previous language.
    m_table = Table();
    m_fallback = Table();
    bool loaded = false;
    for (const TLanguage& language : m_languages) {
        if (language.DisplayName != displayName)
            continue;
        // Set before the table is loaded. A name that is not in the list leaves the previous entry
        // in place.
        m_current = language;
        if (m_folders.Exists(language.FileName) && LoadTable(m_table, language.FileName))
            loaded = true;
    }
    if (!loaded) {
        m_table = Table();
        m_errorText = QStringLiteral("Language '") + displayName + QStringLiteral("' not found!");
        return false;
    }
    m_errorText.clear();
    LoadFallback();
    return true;
}

void cLanguage::LoadFallback()
{
    // With English current, m_table already holds these texts and m_fallback stays empty.
    if (m_current.Code == kFallbackCode)
        return;
    for (const TLanguage& language : m_languages) {
        if (language.Code == kFallbackCode && LoadTable(m_fallback, language.FileName))
            return;
    }
}

// Read from the file, unless the constructor has just read it.
bool cLanguage::LoadTable(Table& table, const QString& fileName)
{
    const auto kept = m_justRead.find(fileName);
    if (kept == m_justRead.end())
        return table.Load(m_folders, fileName);
    // A kept table has its lines but no index yet, hence the call of Index() below. The entry is
    // erased because the move took its content; a second request for the same file goes to the
    // folder.
    table = std::move(kept->second);
    m_justRead.erase(kept);
    table.Index();
    return true;
}

QString cLanguage::GetText(const QString& key) const
{
    QStringList chain;
    return Resolve(key, chain);
}

// Every key of a chain is looked up in the chosen table first.
QString cLanguage::Resolve(const QString& key, QStringList& chain) const
{
    QString text = m_table.Value(key);
    // A missing key and an empty text are treated alike here.
    if (text.isEmpty())
        text = m_fallback.Value(key);
    const QString target = RedirectionTarget(text);
    if (target.isEmpty())
        return text;
    const QString folded = FoldKey(key);
    // chain holds the folded keys that redirected so far. With a pointing to b and b back to a,
    // the third call finds a in the chain and gives up with an empty text. Plain text has returned
    // above, so a chain of exactly 32 redirections still resolves.
    if (chain.contains(folded) || chain.size() >= kMaxRedirections)
        return QString();
    chain << folded;
    return Resolve(target, chain);
}

int cLanguage::GetHelpContext(const QString& key) const
{
    // The fallback is not asked: the number is a line of the current table, which GetKeyName() can
    // turn back into the key.
    return m_table.IndexOf(key);
}

QString cLanguage::GetKeyName(int index) const
{
    if (index < 0 || index >= m_table.lines.size())
        return QString();
    const QString& line = m_table.lines.at(index);
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.left(eq);
}

QString cLanguage::GetLanguageName() const
{
    return m_config ? m_config->GetString(kLanguageKey) : QString();
}

void cLanguage::SetLanguageName(const QString& code)
{
    if (m_config)
        m_config->SetString(kLanguageKey, code);
}

QString cLanguage::GetLanguagePath() const
{
    return m_config ? m_config->GetString(kLanguagePathKey) : QString();
}

void cLanguage::SetLanguagePath(const QString& path)
{
    if (m_config)
        m_config->SetString(kLanguagePathKey, path);
}

QString cLanguage::GetFlagFile(const TLanguage& language) const
{
    const QString file = m_folders.FileToRead(language.Code + QStringLiteral(".png"));
    return !language.Code.isEmpty() && velmarond::IsBoundedRegularFile(file) ? file : QString();
}

QString cLanguage::GetEulaHtml() const
{
    // A code whose file cannot be read falls through to "en", and after that to the fixed
    // paragraph below.
    for (const QString& code : {m_current.Code, QStringLiteral("en")}) {
        QByteArray rtf;
        if (!code.isEmpty() && velmarond::ReadBoundedRegularFile(m_folders.FileToRead(code + QStringLiteral(".rtf")), rtf))
            return cRtfReader::ToHtml(rtf);
    }
    return QStringLiteral("<p>EULA file not found!</p>");
}

QString cLanguage::LanguageCodeFor(QLocale::Language language)
{
    switch (language) {
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::Spanish:
        return QStringLiteral("es");
    default:
        return QStringLiteral("en");
    }
}

QString cLanguage::SystemLanguageCode()
{
    return LanguageCodeFor(QLocale::system().language());
}

void cLanguage::AddLanguage(const TLanguage& language)
{
    // Appended without a check for duplicates. The vector may reallocate, so references taken from
    // GetLanguages() do not survive this call.
    m_languages.push_back(language);
}

bool cLanguage::HasTable(const TLanguage& language) const
{
    return m_folders.Exists(language.FileName);
}
