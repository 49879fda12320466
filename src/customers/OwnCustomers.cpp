/*
 * Reads and writes customers held in CustomerMaster. Both the refresh of one customer and the
 * loading of the collection go through readRow, so a row gives the same fields either way. Saving
 * goes through clsCustomerKestra instead, which holds the whole row. Balances are not kept in the
 * object: each call asks the linked package first and falls back to the own ledger or to zero.
 */
#include "customers/OwnCustomers.h"

#include "core/PackageCollection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "customers/clsCustomerKestra.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The category column holds its number as text; anything else is no category.
std::int16_t categoryOf(const Variant& v)
{
    return static_cast<std::int16_t>(!v.isNull() && v.isNumeric() ? v.toInt32() : 0);
}

// Reads the row the cursor stands on and does not move it, so the caller must have ruled out eof.
// Array index 0 holds the column ending in 1, index 4 the one ending in 5.
ListedCustomer::Fields readRow(const db::RecordsetPtr& rs)
{
    const auto text = [&rs](const QString& column) { return fields::readText(rs->value(column)); };
    ListedCustomer::Fields f;
    f.Id = text(u"Number"_s);
    f.Description = text(u"Description"_s);
    f.Category = categoryOf(rs->value(u"Category"_s));
    f.Telephone = text(u"Telephone"_s);
    f.Fax = text(u"Fax"_s);
    f.Mobile = text(u"CellPhone"_s);
    f.Email = text(u"Email"_s);
    f.TaxCode = text(u"ExemptRef"_s);
    for (std::size_t i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        f.Address[i] = text(u"Address"_s + n);
        f.DeliveryAddress[i] = text(u"DAddress"_s + n);
        f.UserDefined[i] = text(u"UserDefined"_s + n);
    }
    return f;
}

} // namespace

void ListedCustomer::Refresh()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustomerMaster WHERE Number = ?"_s,
                                                     {Variant(m_f.Id)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // The code is set aside before the reset because it lives in the same struct.
    if (rs->eof()) {
        const QString code = m_f.Id;
        m_f = Fields{};
        m_f.Id = code;
    } else {
        m_f = readRow(rs);
    }
    rs->close();
}

void ListedCustomer::Save()
{
    clsCustomerKestra row;
    // The stored row is loaded first and then changed, so columns without a field here survive.
    // With a stored category "ABC", which counts as 0, a Category of 0 leaves "ABC" alone and 3
    // replaces it with "3".
    row.LoadFromId(m_f.Id);
    row.setDescription(m_f.Description);
    // A category text that is no number stays as it is unless a category is set.
    if (categoryOf(Variant(row.Category())) != m_f.Category)
        row.setCategory(QString::number(m_f.Category));
    row.setTelephone(m_f.Telephone);
    row.setFax(m_f.Fax);
    row.setCellPhone(m_f.Mobile);
    row.setemail(m_f.Email);
    row.setTaxExempt(m_f.TaxCode);
    for (std::int16_t i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        row.setAddress(i, m_f.Address[k]);
        row.setDelivAddress(i, m_f.DeliveryAddress[k]);
        row.setUserDefined(i, m_f.UserDefined[k]);
    }
    // Stamped on every save, even when no value differs.
    row.setChangeTimeStamp(fields::now());
    row.Save(m_f.Id);
}

namespace {

// The package's customer of the code on a linked workstation; none otherwise.
std::unique_ptr<ledgerlink::Customer> packageCustomer(const QString& code)
{
    // Null without a linked package, which is how the balance methods choose their source. The
    // customer is loaded afresh on every call.
    std::unique_ptr<ledgerlink::Customer> c = PackageCollection(&ledgerlink::NewCustomer);
    if (c)
        c->LoadFromID(code);
    return c;
}

} // namespace

Currency ListedCustomer::CurrentBalance() const
{
    if (const auto c = packageCustomer(m_f.Id))
        return c->CurrentBalance();
    return GetCustomerBalance(m_f.Id);
}

Currency ListedCustomer::BalancePerPeriod(const DateTime& date) const
{
    if (const auto c = packageCustomer(m_f.Id))
        return c->BalancePerPeriod(date);
    return Currency();
}

namespace kessdk {

// With the collection emptied first, no code counts as held and every row is added.
void Customers::LoadAllCustomers()
{
    m_items.clear();
    LoadNewCustomers();
}

// Customers already held are neither read again nor dropped when their row is gone. The order by
// Number covers only the rows added by this call.
void Customers::LoadNewCustomers()
{
    // Codes are compared exactly, so two that differ only in case are different customers.
    QSet<QString> held;
    for (const auto& c : m_items.items())
        held.insert(c->Id());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CustomerMaster ORDER BY Number"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ListedCustomer::Fields f = readRow(rs);
        if (!held.contains(f.Id))
            m_items.add(std::make_shared<ListedCustomer>(std::move(f)));
    }
    rs->close();
}

// Sorts by the values in memory, unsaved changes included, without reading the table.
void Customers::SortById(bool descending)
{
    m_items.sortBy([](const ICustomer& c) { return c.Id(); }, descending);
}

void Customers::SortByDescription(bool descending)
{
    m_items.sortBy([](const ICustomer& c) { return c.Description(); }, descending);
}

} // namespace kessdk

} // namespace qb
