#pragma once
// The departure statement's in-house sections: the sales charged to the contract's in-house
// account, split by who took them (restaurant and bar staff, or the store), and the contract's
// credit notes taken outside the restaurant. Each row carries the department letter of the user
// whose shift took the document. Shared by the statement layouts of a contract.
//
// The shift owners' rights are read from their own user rows into this object, once per
// statement; the signed-in user's record is never touched.

#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class StatementInHouseRows {
public:
    // Reads the contract's in-house documents and credit notes, the owners of the shifts that took
    // them, their rights and the customers of the lines they were taken for.
    explicit StatementInHouseRows(std::int32_t groupNumber);
    // The same sections for one booking: its in-house sales and credit notes as the booking's own
    // documents record them.
    static StatementInHouseRows ForBooking(std::int32_t bookingNumber);

    static db::RecordsetPtr CreateRestaurantRecordset();
    static db::RecordsetPtr CreateStoreRecordset();
    static db::RecordsetPtr CreateCreditNoteRecordset();

    // Each appends its section's rows; true when one was listed.
    bool PopulateRestaurant(db::Recordset& rows) const;
    bool PopulateStore(db::Recordset& rows) const;
    bool PopulateCreditNotes(db::Recordset& rows) const;

    // The letter of the first of "Profile R", "Profile B", "Item Grid" and "Shop" that the
    // permission bits hold ("R", "B", "F", "S"), or "".
    static QString DepartmentLetter(std::int32_t permission);
    // The department letter of a user read for this statement; "" for a user that no longer exists.
    QString GetDepartmentLetter(std::int16_t userId) const;

private:
    // Which documents a statement takes and how a row without a booking is described.
    struct Scope {
        QString where;
        std::int32_t salePaymentType, creditNotePaymentType, saleType, creditNoteType;
        const char16_t *restaurantWithoutBooking, *storeWithoutBooking, *creditNoteWithoutBooking;
    };
    explicit StatementInHouseRows(const Scope& scope);

    enum class Section { Restaurant, Store, CreditNotes };
    struct Document {
        Variant documentNumber, shiftNumber, invoiceNumber, bookingNumber, transactionType, price, tax, paymentDate;
        std::int32_t paymentType = 0;
    };
    bool populate(Section section, db::Recordset& rows) const;
    // The permission bits of the shift's owner; 0 when the shift or its user no longer exists.
    std::int32_t ownerRights(const QString& shiftNumber) const;

    Scope m_scope;
    std::vector<Document> m_documents;   // in the order the database gives them
    QHash<QString, std::int16_t> m_shiftOwners;   // by lower-case shift number
    QHash<std::int16_t, std::int32_t> m_rights;
    QHash<std::int32_t, QString> m_lineNames;
};

} // namespace qb
