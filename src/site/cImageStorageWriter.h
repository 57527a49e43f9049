#pragma once
// Saves a plan document without copying its pictures' text into it: the
// image store gives each picture's element a short stand-in (PutText), and
// Save writes the document out with every stand-in replaced by its
// picture's text, copied once, from the store into the saved bytes. The
// bytes are those pugixml writes for the document with the text in it.
//
// A stand-in is a CDATA section of its own; no other part of a plan writes
// CDATA, and pugixml escapes every "<" of a text or attribute, so a stand-in
// cannot be mistaken for anything else in the bytes.
#include <QByteArray>
#include <pugixml.hpp>
#include <vector>

class cImageStorageWriter
{
public:
    // The element's text: a stand-in for text that pugixml writes as it is
    // (the Base64 alphabet and other plain ASCII); other text, which it would
    // escape, is put into the document.
    void PutText(pugi::xml_node element, const QByteArray& text);

    // The document saved with that indent and those format flags, in UTF-8;
    // empty when a stand-in is not found in the order it was put.
    QByteArray Save(const pugi::xml_document& document, const char* indent, unsigned int flags) const;

private:
    static QByteArray StandIn(size_t index);
    // The stand-in as pugixml writes it.
    static QByteArray Token(size_t index);
    bool Splice(QByteArray& bytes) const;

    std::vector<QByteArray> m_texts;
};
