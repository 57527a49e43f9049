// Every help page the program asks for is shipped in English and German.
// The pages are collected from the sources themselves: every call that names
// a page (ShowPage and the functions that pass a page on), every key that
// gives a window its help context, and every action the program hands to
// the pane. A call whose page is made at run time must be one of the tables
// this test reads (through the program's own tables where they are public),
// so a new kind of call fails here instead of slipping past.
#include <gtest/gtest.h>

#include "planner/PlanToolCommands.h"
#include "planner/PlanViewPages.h"
#include "planner/widgets/PlanerActionTable.h"
#include "planner/widgets/PlanerNavigationControls.h"
#include "support/TestSupport.h"
#include "ui/SidePages.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <map>

namespace {

struct Source
{
    QString path;  // below src/
    QString text;
};

const std::vector<Source>& Sources()
{
    static const std::vector<Source> sources = [] {
        std::vector<Source> all;
        const QString root = testsupport::SourceDir() + QStringLiteral("/src/");
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                all.push_back({file.fileName().mid(root.size()), QString::fromUtf8(file.readAll())});
        }
        return all;
    }();
    return sources;
}

const Source& SourceOf(const QString& path)
{
    for (const Source& source : Sources())
        if (source.path == path)
            return source;
    static const Source none;
    ADD_FAILURE() << "no source " << path.toStdString();
    return none;
}

QStringList Literals(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral(R"re("([^"\\]+)")re"));
    QStringList found;
    for (auto m = literal.globalMatch(text); m.hasNext();)
        found << m.next().captured(1);
    return found;
}

// The text between the parentheses of a call whose "(" stands before `from`.
QString ArgumentsFrom(const QString& text, qsizetype from)
{
    int depth = 1;
    bool quoted = false;
    qsizetype i = from;
    for (; i < text.size() && depth > 0; ++i) {
        const QChar c = text.at(i);
        if (quoted)
            quoted = !(c == QLatin1Char('"') && text.at(i - 1) != QLatin1Char('\\'));
        else if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
    }
    return text.mid(from, i - from - 1).simplified();
}

// The literals of `name[] = {...};` in the source.
QStringList ArrayLiterals(const QString& path, const QString& name)
{
    const QRegularExpression array(QRegularExpression::escape(name) + QStringLiteral(R"(\[\]\s*=\s*\{(.*?)\};)"),
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = array.match(SourceOf(path).text);
    EXPECT_TRUE(m.hasMatch()) << name.toStdString() << " in " << path.toStdString();
    return Literals(m.captured(1));
}

// "const QString& page", "int page, const char* helpPage": a signature.
bool IsDeclaration(const QString& arguments)
{
    static const QRegularExpression parameter(
        QStringLiteral(R"(^(?:const\s+)?[A-Za-z_][\w:]*(?:\s*[&*]+\s*|\s+)[A-Za-z_]\w*$)"));
    const QStringList pieces = arguments.split(QLatin1Char(','));
    return std::all_of(pieces.begin(), pieces.end(),
                       [](const QString& piece) { return parameter.match(piece.trimmed()).hasMatch(); });
}

// The bare identifier a call passes, wrappers and a leading `this` taken off.
QString PassedIdentifier(QString arguments)
{
    arguments.remove(QRegularExpression(QStringLiteral(R"(^this\s*,\s*)")));
    static const QRegularExpression wrapped(
        QStringLiteral(R"(^(?:QString::fromLatin1|QLatin1String|QString)\((\w+)\)$)"));
    if (const auto m = wrapped.match(arguments); m.hasMatch())
        return m.captured(1);
    static const QRegularExpression bare(QStringLiteral(R"(^\w+$)"));
    return bare.match(arguments).hasMatch() ? arguments : QString();
}

// The function or lambda before `at` that takes `identifier` as a parameter:
// its name, or empty when none does.
QString ForwarderName(const QString& text, qsizetype at, const QString& identifier)
{
    const QRegularExpression signature(
        QStringLiteral(R"((\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*\b%1\b[^()]*)\)\s*(?:const\s*)?(?:override\s*)?\{)")
            .arg(QRegularExpression::escape(identifier)));
    QString name;
    for (auto m = signature.globalMatch(text.left(at)); m.hasNext();)
        name = m.next().captured(1);
    return name;
}

// The name of the member function of TFormPlaner the position lies in.
QString PlanWindowHandlerAt(const QString& text, qsizetype at)
{
    static const QRegularExpression handler(QStringLiteral(R"(void TFormPlaner::(\w+)\()"));
    QString name;
    for (auto m = handler.globalMatch(text.left(at)); m.hasNext();)
        name = m.next().captured(1);
    return name;
}

QString KeyOfPlanAction(const QString& name)
{
    for (const TFormPlaner::ActionEntry& entry : velmarond::PlanerActionTable())
        if (name == QLatin1String(entry.name))
            return QString::fromLatin1(entry.key);
    ADD_FAILURE() << "no plan window action " << name.toStdString();
    return QString();
}

// The literals of a table that are page names ("planner.object.rotate.load"),
// not the names of controls beside them.
QStringList PageNames(const QStringList& literals)
{
    static const QRegularExpression name(QStringLiteral(R"(^[a-z][a-z0-9]*(\.[a-z0-9]+)+$)"));
    QStringList pages;
    for (const QString& literal : literals)
        if (name.match(literal).hasMatch())
            pages << literal;
    return pages;
}

// Where the program makes a page name at run time, by source and argument.
using Resolver = std::function<QStringList(const Source&, qsizetype at)>;

QStringList HelpTablePages(const Source&, qsizetype)
{
    QStringList pages;
    for (const velmarond::PlanToolCommands::HelpRow& row : velmarond::PlanToolCommands::HelpTable())
        pages << QString::fromLatin1(row.page);
    return pages;
}

QStringList ViewPagePages(const Source&, qsizetype)
{
    QStringList pages;
    for (int page = 0; page < velmarond::ViewPageCount; ++page)
        pages << QString::fromLatin1(velmarond::ViewPageOf(page).helpKey);
    return pages;
}

QStringList DrawObjectPages(const Source& source, qsizetype)
{
    static const QRegularExpression assigned(QStringLiteral(R"re(\bpage = QStringLiteral\("([^"]+)"\))re"));
    QStringList pages = ArrayLiterals(source.path, QStringLiteral("k2DPages"))
                        + ArrayLiterals(source.path, QStringLiteral("k3DPages"));
    for (auto m = assigned.globalMatch(source.text); m.hasNext();)
        pages << m.next().captured(1);
    return pages;
}

// The main window's side-page openers, handed to the pane when they open a page.
QStringList SidePageOpenerKeys(const Source&, qsizetype)
{
    QStringList keys;
    for (const SidePage& page : SidePages())
        for (const TVLMMain::ActionEntry& entry : TVLMMain::Actions())
            if (qstrcmp(entry.name, page.actionName) == 0 && entry.key)
                keys << QString::fromLatin1(entry.key);
    return keys;
}

// The plan window's actions whose handler hands the action to the pane.
QStringList PlanToolActionKeys(const Source& source, qsizetype at)
{
    using Handler = void (TFormPlaner::*)(QAction*);
    static const std::map<QString, Handler> handlers = {
        {QStringLiteral("actDrawSelectExecute"), &TFormPlaner::actDrawSelectExecute},
        {QStringLiteral("actDrawDeleteExecute"), &TFormPlaner::actDrawDeleteExecute},
        {QStringLiteral("actDrawDuplicateExecute"), &TFormPlaner::actDrawDuplicateExecute},
    };
    const QString name = PlanWindowHandlerAt(source.text, at);
    const auto handler = handlers.find(name);
    if (handler == handlers.end()) {
        ADD_FAILURE() << "the plan window's " << name.toStdString() << " hands its action to the pane: add it here";
        return {};
    }
    QStringList keys;
    for (const TFormPlaner::ActionEntry& entry : velmarond::PlanerActionTable())
        if (entry.handler == handler->second)
            keys << QString::fromLatin1(entry.key);
    return keys;
}

QStringList ViewActionKeys(const Source&, qsizetype)
{
    using Controls = velmarond::IViewNavigationControls;
    QStringList keys;
    for (int action = Controls::actViewFront; action <= Controls::actViewStyleSolidAndWireframe; ++action)
        keys << KeyOfPlanAction(QString::fromLatin1(
            PlanerNavigationControls::ViewActionName(static_cast<Controls::ViewAction>(action))));
    return keys;
}

const std::map<std::pair<QString, QString>, Resolver>& Resolvers()
{
    static const std::map<std::pair<QString, QString>, Resolver> table = {
        {{QStringLiteral("planner/widgets/frmPlanerTools.cpp"), QStringLiteral("QLatin1String(row.page)")},
         HelpTablePages},
        {{QStringLiteral("planner/widgets/frmPlanerTools.cpp"), QStringLiteral("sender")}, PlanToolActionKeys},
        {{QStringLiteral("planner/widgets/frmPlaner.cpp"), QStringLiteral("QLatin1String(page.helpKey)")},
         ViewPagePages},
        {{QStringLiteral("planner/widgets/frmPlanerTools.cpp"), QStringLiteral("QLatin1String(page.helpKey)")},
         ViewPagePages},
        {{QStringLiteral("planner/DrawObjectInspectorRules.cpp"), QStringLiteral("page")}, DrawObjectPages},
        {{QStringLiteral("planner/CraneMoveCommands.cpp"), QStringLiteral("reset->page")},
         [](const Source& source, qsizetype) { return PageNames(ArrayLiterals(source.path, QStringLiteral("kAngleResets"))); }},
        {{QStringLiteral("planner/widgets/PlanerNavigationControls.cpp"),
          QStringLiteral("m_window.Action(QLatin1String(ViewActionName(action)))")},
         ViewActionKeys},
        {{QStringLiteral("ui/frmMain.cpp"), QStringLiteral("name")},
         [](const Source& source, qsizetype) { return ArrayLiterals(source.path, QStringLiteral("pages")); }},
        {{QStringLiteral("ui/frmMain.cpp"), QStringLiteral("opener")}, SidePageOpenerKeys},
        // The caption key TranslatePage was given (its literal is read at its callers).
        {{QStringLiteral("ui/SidePageForms.cpp"), QStringLiteral("key")},
         [](const Source&, qsizetype) { return QStringList(); }},
    };
    return table;
}

// A component call with one of these hands over a window: its key's page is
// read from the keys windows are given.
const QStringList kWindowArguments = {QStringLiteral("this"), QStringLiteral("form"),
                                      QStringLiteral("window->widget()"), QStringLiteral("ChildFormOf(tag)"),
                                      QStringLiteral("FrontForm(window)")};

// Calls that name a page, and those that hand over a window, a tool button
// or an action whose help context names it.
const QStringList kPageCalls = {QStringLiteral("ShowPage"),      QStringLiteral("ShowPaneAt"),
                                QStringLiteral("ShowHelpPage"),  QStringLiteral("ShowHelpPane"),
                                QStringLiteral("ShowHelpPaneAt"), QStringLiteral("ShowHelp"),
                                QStringLiteral("showHelp"),      QStringLiteral("ShowNotebookPage"),
                                QStringLiteral("SetFormPage")};
const QStringList kComponentCalls = {QStringLiteral("ShowByComponent"), QStringLiteral("ShowForm"),
                                     QStringLiteral("ShowHelpOf")};
// Calls that give a window its key and so its help context: the regular
// expression ends where the key's argument begins.
const QStringList kWindowKeyCalls = {
    QStringLiteral(R"(\bGetHelpContext\()"), QStringLiteral(R"(\bTranslate\(\s*[\w*().]+\s*,\s*this\s*,)"),
    QStringLiteral(R"(\bSetLanguageKey\(\s*this\s*,)"), QStringLiteral(R"(\bTranslatePage\(\s*this\s*,)"),
    QStringLiteral(R"(\bTranslateDialog\()")};
const QStringList kWindowKeyForwarders = {QStringLiteral("TranslatePage"), QStringLiteral("TranslateDialog")};

// The pane's own code and the translator pass on what they are given.
bool PassesOnOnly(const QString& path)
{
    return path.startsWith(QLatin1String("app/widgets/cSupporter."))
        || path.startsWith(QLatin1String("language/widgets/LanguageTranslator."));
}

struct Scan
{
    QMap<QString, QString> pages;  // page name -> where from
    QStringList unresolved;
    // Functions of a source (and its header) that pass on the page they are
    // given, such as a class's private Help(page): their calls are scanned
    // in that source.
    QMap<QString, QSet<QString>> forwarders;

    void Add(const QStringList& names, const QString& where)
    {
        for (const QString& name : names)
            if (!pages.contains(name))
                pages.insert(name, where);
    }
};

// "planner/CraneMoveCommands" for the source and for its header.
QString Stem(const QString& path)
{
    return path.section(QLatin1Char('.'), 0, 0);
}

QString Where(const Source& source, qsizetype at)
{
    return source.path + QLatin1Char(':') + QString::number(source.text.left(at).count(QLatin1Char('\n')) + 1);
}

// The keys windows are given, and calls of that kind made at run time.
void ScanWindowKeys(const Source& source, Scan& scan, QStringList& keys)
{
    for (const QString& pattern : kWindowKeyCalls) {
        const QRegularExpression call(pattern);
        for (auto m = call.globalMatch(source.text); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            const qsizetype at = match.capturedEnd();
            const QString argument = ArgumentsFrom(source.text, at).section(QLatin1Char(','), 0, 0).trimmed();
            const QStringList literals = Literals(argument);
            if (!literals.isEmpty()) {
                keys << literals;
                continue;
            }
            const QString id = PassedIdentifier(argument);
            if (IsDeclaration(argument) || Resolvers().count({source.path, argument})
                || (!id.isEmpty() && kWindowKeyForwarders.contains(ForwarderName(source.text, at, id))))
                continue;
            scan.unresolved << Where(source, at) + QStringLiteral(" window key ") + argument;
        }
    }
}

void ScanCall(const Source& source, const QString& function, qsizetype at, const QStringList& windowKeys, Scan& scan)
{
    const QString arguments = ArgumentsFrom(source.text, at);
    const QString where = Where(source, at);
    if (const QStringList literals = Literals(arguments); !literals.isEmpty()) {
        scan.Add(literals, where);
        return;
    }
    if (IsDeclaration(arguments) || arguments == QLatin1String("true") || arguments == QLatin1String("false"))
        return;
    // A row of an array of page names: `kPages[index]`.
    static const QRegularExpression row(QStringLiteral(R"(^(?:QString::fromLatin1|QLatin1String)\((\w+)\[\w+\]\)$)"));
    if (const auto m = row.match(arguments); m.hasMatch()) {
        scan.Add(ArrayLiterals(source.path, m.captured(1)), where);
        return;
    }
    if (const auto resolver = Resolvers().find({source.path, arguments}); resolver != Resolvers().end()) {
        scan.Add(resolver->second(source, at), where);
        return;
    }
    if (kComponentCalls.contains(function) && kWindowArguments.contains(arguments)) {
        scan.Add(windowKeys, where);
        return;
    }
    const QString id = PassedIdentifier(arguments);
    const QString forwarder = id.isEmpty() ? QString() : ForwarderName(source.text, at, id);
    if (kPageCalls.contains(forwarder) || kComponentCalls.contains(forwarder))
        return;  // its callers are scanned
    if (!forwarder.isEmpty()) {
        scan.forwarders[Stem(source.path)].insert(forwarder);
        return;
    }
    scan.unresolved << where + QLatin1Char(' ') + function + QLatin1Char('(') + arguments + QLatin1Char(')');
}

const Scan& HelpContexts()
{
    static const Scan scan = [] {
        // Scanned again while new forwarders turn up: their calls too.
        QMap<QString, QSet<QString>> forwarders;
        Scan result;
        do {
            forwarders = result.forwarders;
            result = Scan();
            result.forwarders = forwarders;
            QStringList windowKeys;
            for (const Source& source : Sources())
                if (!PassesOnOnly(source.path))
                    ScanWindowKeys(source, result, windowKeys);
            for (const Source& source : Sources()) {
                if (PassesOnOnly(source.path))
                    continue;
                const QStringList names = kPageCalls + kComponentCalls + forwarders.value(Stem(source.path)).values();
                const QRegularExpression call(QStringLiteral(R"(\b(%1)\s*\()").arg(names.join(QLatin1Char('|'))));
                for (auto m = call.globalMatch(source.text); m.hasNext();) {
                    const QRegularExpressionMatch match = m.next();
                    ScanCall(source, match.captured(1), match.capturedEnd(), windowKeys, result);
                }
            }
        } while (result.forwarders != forwarders);
        // The pane's own: the first page, and the one for pages not shipped.
        result.Add({QStringLiteral("default"), QStringLiteral("nohelp")}, QStringLiteral("the help pane"));
        return result;
    }();
    return scan;
}

QString PageFile(const QString& code, const QString& page)
{
    return testsupport::ShareDir() + QStringLiteral("/help/") + code + QLatin1Char('/') + page
        + QStringLiteral(".htm");
}

QString ReadPage(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(HelpContexts, TheScanFindsEveryKindOfContextAndResolvesEveryCall)
{
    const Scan& scan = HelpContexts();
    EXPECT_TRUE(scan.unresolved.isEmpty()) << scan.unresolved.join(QLatin1Char('\n')).toStdString();
    // One of each kind: a literal, a menu's page, a table row, a view page,
    // pages passed on by a class's own helpers, a draw object's page, a
    // window key, a plan tool and a view action, a side-page opener, the
    // assistant's steps.
    for (const char* page : {"content", "faq", "mainmenu.tools", "planner.object.move.load", "planner.view.front",
                             "planner.object.rotate.chassis", "planner.object.load.dropdown",
                             "planner.property.dimensioning", "rigging", "options", "objectnew",
                             "editcounterweight", "planner.draw.line", "planner.viewstyle.solid", "compare",
                             "assistant.crane", "planner.view.4views.chart"})
        EXPECT_TRUE(scan.pages.contains(QString::fromLatin1(page))) << page;
}

TEST(HelpContexts, EveryContextHasItsPageInEnglishAndGerman)
{
    QStringList missing;
    for (auto it = HelpContexts().pages.begin(); it != HelpContexts().pages.end(); ++it)
        for (const char* code : {"en", "de"})
            if (!QFile::exists(PageFile(QString::fromLatin1(code), it.key())))
                missing << QStringLiteral("%1/%2 (%3)").arg(QString::fromLatin1(code), it.key(), it.value());
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " pages missing:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
}

// Every shipped page: in both languages, with its title as heading, some
// text, and links that lead to pages of its own language.
TEST(HelpContexts, EveryPageIsWholeAndItsLinksLeadToPagesOfItsLanguage)
{
    const QString help = testsupport::ShareDir() + QStringLiteral("/help/");
    const QStringList english = QDir(help + QStringLiteral("en")).entryList({QStringLiteral("*.htm")}, QDir::Files);
    const QStringList german = QDir(help + QStringLiteral("de")).entryList({QStringLiteral("*.htm")}, QDir::Files);
    EXPECT_EQ(english, german);
    EXPECT_GT(english.size(), 100);
    const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
    const QRegularExpression heading(QStringLiteral("<h3>([^<]+)</h3>"));
    const QRegularExpression link(QStringLiteral(R"re(href="([^"]+)")re"));
    QStringList faults;
    for (const char* code : {"en", "de"}) {
        for (const QString& name : english) {
            const QString page = QString::fromLatin1(code) + QLatin1Char('/') + name;
            const QString html = ReadPage(help + page);
            const QString caption = title.match(html).captured(1);
            if (caption.isEmpty() || heading.match(html).captured(1) != caption)
                faults << page + QStringLiteral(": title and heading");
            QString text = html;
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            if (text.simplified().size() < caption.size() + 80)
                faults << page + QStringLiteral(": hardly any text");
            for (auto m = link.globalMatch(html); m.hasNext();) {
                const QString target = m.next().captured(1);
                if (target.startsWith(QLatin1String("action::")) || target.startsWith(QLatin1String("https://")))
                    continue;
                if (!QFile::exists(help + QString::fromLatin1(code) + QLatin1Char('/') + target.section(QLatin1Char('#'), 0, 0)))
                    faults << page + QStringLiteral(": link to ") + target;
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
