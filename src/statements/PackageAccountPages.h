#pragma once
// The accounts of the linked Pastel Partner company as the package pickers list them: the
// customer or supplier master read in key order from a position, a batch at a time, each record
// decoded by the accounting link; a customer's telephone and fax come from its delivery address.
// Nothing reads a master file whole.

#include "accounting/clsBtrvApi.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

struct PackageAccount {
    QString Number;
    QString Description;
    QString Telephone;
    QString Fax;
    bool Blocked = false;
    // The customer's category number as text; empty for a supplier.
    QString Category;
};

enum class PackageAccountKind { Customers, Suppliers };

class PackageAccountPages {
public:
    // Opens the master (and for customers the delivery addresses) in the company folder; a file
    // that cannot be opened stays closed and every read on it finds nothing.
    PackageAccountPages(PackageAccountKind kind, const QString& companyFolder);
    // Closes and resets the files.
    ~PackageAccountPages();
    PackageAccountPages(const PackageAccountPages&) = delete;
    PackageAccountPages& operator=(const PackageAccountPages&) = delete;

    static constexpr int NumberWidth = 6;
    static constexpr int DescriptionWidth = 40;

    // Number order (key 0) or description order (key 1): on the first record, or with a search
    // text on the first whose key is equal to or after it. When none is, the master is at its end.
    void Position(bool byDescription, const QString& searchText);
    // Reads on from the current record until `count` accounts are taken or the master ends;
    // `take` decides which are (none: every one). One library object serves the batch.
    std::vector<PackageAccount> Read(int count, const std::function<bool(const PackageAccount&)>& take = {});

    bool MasterOpen() const { return m_master.Status(); }
    // Master records handed to the library since the files were opened.
    int RecordsRead() const { return m_recordsRead; }

    // The telephone and fax of a delivery-address record (its 5th and 7th text fields); both
    // empty for a record shorter than the layout.
    static std::pair<QString, QString> DeliveryTelephoneAndFax(const ledgerlink::ByteArray& record);
    // A key value: the text left-aligned and padded with spaces to the key's width, cut to it.
    static QString KeyValue(const QString& text, int width);

private:
    void deliveryContacts(PackageAccount& account);

    PackageAccountKind m_kind;
    QString m_folder;
    clsBtrvApi m_master;
    clsBtrvApi m_delivery;
    bool m_atEnd = true;
    int m_recordsRead = 0;
};

// One row of CustomerDetails as the customer picker filters by it.
struct CustomerDetail {
    QString CustCode;
    bool IsInActive = false;
};

// Every CustomerDetails row, in the exact (case-sensitive) order that FindCustomerDetail's
// halving compares in: the database's collation may order codes differently.
std::vector<CustomerDetail> LoadCustomerDetails();
// The index of the code in the list (compared exactly), -1 when it is not there.
std::int16_t FindCustomerDetail(const std::vector<CustomerDetail>& list, const QString& code);

} // namespace qb
