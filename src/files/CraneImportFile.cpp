#include "files/CraneImportFile.h"

#include "core/NumberText.h"
#include "files/CraneImportOld.h"
#include "files/CraneImportXML.h"

#include <QFile>

#include <pugixml.hpp>

#include <cstring>

namespace {

// The document is parsed in place: `data` must live as long as it.
bool LoadDocument(const CraneExchangeContext& context, const QString& fileName, QByteArray& data,
                  pugi::xml_document& doc)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        context.report.Error(context.TextWith(QStringLiteral("msg.import.unreadable"), fileName) + QLatin1Char('\n')
                             + file.errorString());
        return false;
    }
    data = file.readAll();
    const pugi::xml_parse_result result = doc.load_buffer_inplace(data.data(), size_t(data.size()));
    if (result && doc.document_element())
        return true;
    context.report.Error(context.TextWith(QStringLiteral("msg.import.unreadable"), fileName) + QLatin1Char('\n')
                         + QString::fromUtf8(result ? "no root element" : result.description()));
    return false;
}

bool IsTextOnly(const pugi::xml_node& node)
{
    const pugi::xml_node first = node.first_child();
    return first && first.type() == pugi::node_pcdata && !first.next_sibling();
}

} // namespace

bool CraneImportFile::ImportFile(const CraneExchangeContext& context, const QString& fileName)
{
    context.report.Status(QStringLiteral("0"));
    QByteArray data;
    pugi::xml_document doc;
    if (!LoadDocument(context, fileName, data, doc))
        return false;
    bool stored = false;
    for (const pugi::xml_node& child : doc.document_element().children()) {
        if (child.type() != pugi::node_element || std::strcmp(child.name(), "FileVersion") != 0)
            continue;
        const QString text = IsTextOnly(child) ? QString::fromUtf8(child.first_child().value()) : QString();
        const int version = velmarond::StrToIntDef(text, 0);
        if (version == 1) {
            stored = CraneImportOld::ParseImportOld(context, doc) || stored;
        } else if (version == 2 || version == 3) {
            stored = CraneImportXML::ParseImportXML(context, doc) || stored;
        } else {
            context.report.Error(context.text(QStringLiteral("msg.neednewerversion")));
            return stored;
        }
    }
    return stored;
}
