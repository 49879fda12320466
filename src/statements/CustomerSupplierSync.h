#pragma once
// The company's new and changed customers and suppliers sent to the linked package. A new code
// already taken in the package is counted up to a free one, and the company's references move to
// it in one transaction before the package record is written. A record the package refuses is
// listed with its reason and its marks are set back, so that the next run sends it again; the run
// goes on with the next record.

#include "accounting/SyncFailureList.h"

#include <QHash>
#include <QString>

#include <functional>

namespace qb {

class Variant;

// The outcome of a search for a free code: the last code tried and whether it is free.
struct FreeCode {
    QString code;
    bool found = false;
    int tries = 0;
};

// Counts up the digits at the end of the code (four, three, two or one digit; a code without a
// digit drops its last character for "1") until a code is free or the rule's limit is reached.
FreeCode FindFreeCustomerCode(const QString& code, const std::function<bool(const QString&)>& taken);
// The same without the four-digit rule, and the search ends after as many tries as the first
// rule had numbers left.
FreeCode FindFreeSupplierCode(const QString& code, const std::function<bool(const QString&)>& taken);

class CustomerSupplierSync {
public:
    // One company row by column name in lower case.
    using Row = QHash<QString, Variant>;
    // What the sync asks of the package; tests put their own in place. A write answers the
    // package's reason when it refused the record, else empty text.
    struct Package {
        std::function<bool(const QString& code)> customerExists;
        std::function<bool(const QString& code)> supplierExists;
        std::function<QString(const Row& row, const QString& code, bool creating, const QString& currency)>
            writeCustomer;
        std::function<QString(const Row& row, const QString& code, bool creating)> writeSupplier;
        // The package's currency codes in load order.
        std::function<QList<std::int32_t>()> currencies;
    };

    explicit CustomerSupplierSync(SyncFailureList& failures);
    CustomerSupplierSync(SyncFailureList& failures, Package package);

    void CopyCustomers();
    void UpdateCustomers();
    void CopySupplier();
    void UpdateSuppliers();

private:
    void refused(const QString& table, const QString& code, const QString& reason);

    SyncFailureList& m_failures;
    Package m_package;
};

} // namespace qb
