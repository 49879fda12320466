/*
 * Adds two values from CustomerDetails, the access suspension and the payment reference, to the
 * customer record held in m_inner. Loading by code, changing the number and starting a new
 * customer first let m_inner settle its number, and LoadDetails then reads the row for that
 * number. LoadFromRows runs no such query, as its caller passes both values in. Save writes the
 * record and its details together on the company connection.
 */
#include "customers/clsCustomer.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

bool clsCustomer::IsPaymentRefNoUnique(const QString& reference)
{
    // The customer's own row is left out, so a reference it already has still counts as unique.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) FROM CustomerDetails WHERE CustCode <> "_s + SqlString(m_inner.Number()) +
            u" AND PaymentReferenceNumber = "_s + SqlString(reference),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // COUNT(*) gives one row even when nothing matches, so the field is read without an end-of-set
    // test.
    const bool unique = rs->field(0).value().toInt32() == 0;
    rs->close();
    return unique;
}

void clsCustomer::LoadFromId(const QString& code)
{
    m_inner.LoadFromId(code);
    LoadDetails();
}

void clsCustomer::LoadFromRows(db::Recordset& master, const clsCustomerKestra::RowColumns& columns, bool monthlyBilling,
                               const QString& taxRefNum, bool accessSuspended, const QString& paymentReferenceNumber)
{
    m_inner.LoadFromRow(master, columns, monthlyBilling, taxRefNum);
    m_accessSuspended = accessSuspended;
    m_paymentReferenceNumber = paymentReferenceNumber;
}

void clsCustomer::NewCustomer()
{
    m_inner.NewCustomer();
    LoadDetails();
}

void clsCustomer::setNumber(const QString& value)
{
    m_inner.setNumber(value);
    LoadDetails();
}

void clsCustomer::LoadDetails()
{
    // Reset before the lookup, so that an empty number or a missing row does not leave the
    // previous customer's values behind.
    m_accessSuspended = false;
    m_paymentReferenceNumber.clear();
    if (m_inner.Number().isEmpty())
        return;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT AccessSuspended, PaymentReferenceNumber FROM CustomerDetails WHERE CustCode = ?"_s,
                             {Variant(m_inner.Number())}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        m_accessSuspended = NzTyped(rs->value(u"AccessSuspended"_s), u"BOOLEAN"_s).toBool();
        m_paymentReferenceNumber = NzTyped(rs->value(u"PaymentReferenceNumber"_s), u"STRING"_s).toString();
    }
    rs->close();
}

void clsCustomer::Save(const QString& code)
{
    // Taken before m_inner.Save, after which the number may be filled in and no longer tells an
    // insert from an update.
    const bool inserting = m_inner.Number().isEmpty();
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Has to come before the details query, which looks up the number the record holds after
        // this save.
        m_inner.Save(code);
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT CustCode, AccessSuspended, PaymentReferenceNumber FROM CustomerDetails WHERE CustCode = ?"_s,
            {Variant(m_inner.Number())}, db::CursorType::ForwardOnly, db::LockType::Optimistic);
        // A customer without a details row gets one here; the two values are then set the same way
        // in both cases.
        if (rs->eof()) {
            rs->addNew();
            rs->setValue(u"CustCode"_s, m_inner.Number());
        }
        rs->setValue(u"AccessSuspended"_s, m_accessSuspended);
        rs->setValue(u"PaymentReferenceNumber"_s, m_paymentReferenceNumber);
        rs->update();
        rs->close();
        guard.commit();
    } catch (...) {
        // An empty number is what marks an insert, so clearing it lets a retry count as one again.
        // A customer that already had a number keeps it.
        if (inserting)
            m_inner.m_Number.clear();
        throw;
    }
}

} // namespace qb
