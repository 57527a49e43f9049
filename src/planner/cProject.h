#pragma once
// The project data of one plan: fourteen texts that name the job the lift
// is planned for, kept in a property list under fixed keys. Keys a plan
// file brought along stay in the list and are written back unchanged.
#include <QString>
#include <QStringList>
#include <memory>
#include <pugixml.hpp>

class cPropertyList;

class cProject
{
public:
    // The keys of the project inspector's rows, in the order it fills them.
    static const QStringList& InspectorKeys();

    cProject();
    ~cProject();
    cProject(const cProject&) = delete;
    cProject& operator=(const cProject&) = delete;

    // A key never set is made with an empty text and gives "".
    QString Get(const QString& key);
    void Set(const QString& key, const QString& value);

    QString GetNumber() { return Get(QStringLiteral("Number")); }
    QString GetJobNumber() { return Get(QStringLiteral("JobNumber")); }
    QString GetQuoteNumber() { return Get(QStringLiteral("QuoteNumber")); }
    QString GetName() { return Get(QStringLiteral("Name")); }
    QString GetService() { return Get(QStringLiteral("Service")); }
    QString GetCustomer() { return Get(QStringLiteral("Customer")); }
    QString GetContact() { return Get(QStringLiteral("Contact")); }
    QString GetTelephone() { return Get(QStringLiteral("Telephone")); }
    QString GetFax() { return Get(QStringLiteral("Fax")); }
    QString GetMobile() { return Get(QStringLiteral("Mobile")); }
    QString GetEMail() { return Get(QStringLiteral("EMail")); }
    QString GetStreet() { return Get(QStringLiteral("Street")); }
    QString GetTown() { return Get(QStringLiteral("Town")); }
    QString GetCountry() { return Get(QStringLiteral("Country")); }

    void SetNumber(const QString& v) { Set(QStringLiteral("Number"), v); }
    void SetJobNumber(const QString& v) { Set(QStringLiteral("JobNumber"), v); }
    void SetQuoteNumber(const QString& v) { Set(QStringLiteral("QuoteNumber"), v); }
    void SetName(const QString& v) { Set(QStringLiteral("Name"), v); }
    void SetService(const QString& v) { Set(QStringLiteral("Service"), v); }
    void SetCustomer(const QString& v) { Set(QStringLiteral("Customer"), v); }
    void SetContact(const QString& v) { Set(QStringLiteral("Contact"), v); }
    void SetTelephone(const QString& v) { Set(QStringLiteral("Telephone"), v); }
    void SetFax(const QString& v) { Set(QStringLiteral("Fax"), v); }
    void SetMobile(const QString& v) { Set(QStringLiteral("Mobile"), v); }
    void SetEMail(const QString& v) { Set(QStringLiteral("EMail"), v); }
    void SetStreet(const QString& v) { Set(QStringLiteral("Street"), v); }
    void SetTown(const QString& v) { Set(QStringLiteral("Town"), v); }
    void SetCountry(const QString& v) { Set(QStringLiteral("Country"), v); }

    // The keys held, in their stored order.
    QStringList Keys() const;

    // Appends "Project" with one "item" per key, in key order, to the
    // document element.
    void WriteXml(pugi::xml_node documentElement) const;
    // Reads the "item" children of an element named exactly "Project"; any
    // other element changes nothing. Returns the number of items that held
    // no value of their type and were left out.
    int ReadXml(pugi::xml_node element);

private:
    std::unique_ptr<cPropertyList> m_items;
};
