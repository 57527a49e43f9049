#pragma once
// Saves a plan document without copying its pictures' text: the image store
// gives each picture's element a short stand-in (PutText), and Save writes
// the document out in pieces, the pictures' texts (shared with the store,
// not copied) in place of the stand-ins. The pieces one after another are
// the bytes pugixml writes for the document with the texts in it.
//
// A stand-in is a CDATA section of its own; no other part of a plan writes
// CDATA, and pugixml escapes every "<" of a text or attribute, so a stand-in
// cannot be mistaken for anything else in the bytes.
#include <QByteArray>
#include <QByteArrayList>
#include <pugixml.hpp>
#include <vector>

class cImageStorageWriter
{
public:
    // Whether pugixml writes the text into an element as it is: no
    // character it escapes (control characters, "&", "<", ">").
    static bool IsPlain(const QByteArray& text);

    // The element's text: a stand-in for plain text, other text put into
    // the document.
    void PutText(pugi::xml_node element, const QByteArray& text, bool plain);

    // The document saved with that indent and those format flags, in UTF-8,
    // in pieces; none when a stand-in is not found in the order it was put.
    QByteArrayList Save(const pugi::xml_document& document, const char* indent, unsigned int flags) const;

private:
    static QByteArray StandIn(size_t index);
    // The stand-in as pugixml writes it.
    static QByteArray Token(size_t index);
    QByteArrayList Splice(QByteArray bytes) const;

    std::vector<QByteArray> m_texts;
};
