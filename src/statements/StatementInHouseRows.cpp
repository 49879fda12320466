#include "statements/StatementInHouseRows.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "statements/StatementFields.h"

using namespace Qt::StringLiterals;

namespace qb {

using statement::RoundMoney;
using statement::SetText;
using statement::StoredText;

namespace {

constexpr std::int32_t ItemGridEntry = 9;
constexpr std::int32_t RestaurantEntry = 10;
constexpr std::int32_t BarEntry = 11;
constexpr std::int32_t ShopEntry = 13;

constexpr std::int32_t SaleType = 0;
constexpr std::int32_t CreditNoteType = 15;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

std::int32_t bit(std::int32_t entry) { return PermissionTable()[static_cast<std::size_t>(entry)].Bit; }

bool restaurantStaff(std::int32_t permission) { return (permission & (bit(RestaurantEntry) | bit(BarEntry))) != 0; }

// As wide as the store's document numbers, so that a receipt's nine characters print whole.
constexpr std::int32_t DocumentNumberWidth = 15;

db::RecordsetPtr inHouseRecordset()
{
    using db::DataType;
    return statement::NewRowSet({{"DocumentNumber", DataType::VarChar, DocumentNumberWidth},
                                 {"ShiftNumber", DataType::VarChar, 10},
                                 {"InvoiceNum", DataType::VarChar, 10},
                                 {"Type", DataType::Integer},
                                 {"TypeDescription", DataType::VarChar, 50},
                                 {"TaxAmount", DataType::Currency},
                                 {"Amount", DataType::Currency},
                                 {"Description", DataType::VarChar, 40},
                                 {"BookingNumber", DataType::Integer},
                                 {"Department", DataType::VarChar, 1},
                                 {"TransactionDate", DataType::VarChar, 20}});
}

std::int32_t numberOrZero(const Variant& v) { return v.isNull() || v.isEmpty() ? 0 : v.toInt32(); }

} // namespace

StatementInHouseRows::StatementInHouseRows(std::int32_t groupNumber)
    : m_groupNumber(groupNumber)
{
    const QString documents = u"FROM TransactionHeader WHERE GroupNum = "_s + SqlNumber(groupNumber) +
                              u" AND PaymentType IN (3, 5)"_s;
    const QString shifts = u"SELECT ShiftNumber "_s + documents;

    const db::RecordsetPtr owners =
        readOnly(u"SELECT ShiftNumber, UserId FROM TransactionShift WHERE ShiftNumber IN ("_s + shifts + u")"_s);
    for (; !owners->eof(); owners->moveNext())
        m_shiftOwners.insert(StoredText(owners->value(u"ShiftNumber"_s)).toLower(),
                             static_cast<std::int16_t>(numberOrZero(owners->value(u"UserId"_s))));
    owners->close();

    const db::RecordsetPtr users = readOnly(
        u"SELECT UserID, Permission FROM Users WHERE UserID IN (SELECT UserId FROM TransactionShift WHERE ShiftNumber IN ("_s +
        shifts + u"))"_s);
    for (; !users->eof(); users->moveNext())
        m_rights.insert(static_cast<std::int16_t>(numberOrZero(users->value(u"UserID"_s))),
                        clsUser::ToDec(StoredText(users->value(u"Permission"_s))));
    users->close();

    const db::RecordsetPtr lines = readOnly(
        u"SELECT BookingNumber, ClientDescription FROM Bookings WHERE BookingNumber IN (SELECT BookingNum "_s + documents +
        u")"_s);
    for (; !lines->eof(); lines->moveNext())
        m_lineNames.insert(numberOrZero(lines->value(u"BookingNumber"_s)), StoredText(lines->value(u"ClientDescription"_s)));
    lines->close();
}

db::RecordsetPtr StatementInHouseRows::CreateRestaurantRecordset() { return inHouseRecordset(); }

db::RecordsetPtr StatementInHouseRows::CreateStoreRecordset() { return inHouseRecordset(); }

db::RecordsetPtr StatementInHouseRows::CreateCreditNoteRecordset() { return inHouseRecordset(); }

bool StatementInHouseRows::PopulateRestaurant(db::Recordset& rows) const { return populate(Section::Restaurant, rows); }

bool StatementInHouseRows::PopulateStore(db::Recordset& rows) const { return populate(Section::Store, rows); }

bool StatementInHouseRows::PopulateCreditNotes(db::Recordset& rows) const { return populate(Section::CreditNotes, rows); }

QString StatementInHouseRows::DepartmentLetter(std::int32_t permission)
{
    const std::pair<std::int32_t, char16_t> letters[] = {
        {RestaurantEntry, u'R'}, {BarEntry, u'B'}, {ItemGridEntry, u'F'}, {ShopEntry, u'S'}};
    for (const auto& [entry, letter] : letters)
        if ((permission & bit(entry)) != 0)
            return QString(QChar(letter));
    return QString();
}

QString StatementInHouseRows::GetDepartmentLetter(std::int16_t userId) const
{
    return DepartmentLetter(m_rights.value(userId, 0));
}

std::int32_t StatementInHouseRows::ownerRights(const QString& shiftNumber, std::int16_t& userId) const
{
    const auto owner = m_shiftOwners.constFind(shiftNumber.toLower());
    userId = owner == m_shiftOwners.constEnd() ? std::int16_t{0} : *owner;
    return owner == m_shiftOwners.constEnd() ? 0 : m_rights.value(userId, 0);
}

bool StatementInHouseRows::populate(Section section, db::Recordset& rows) const
{
    const bool creditNotes = section == Section::CreditNotes;
    const db::RecordsetPtr docs = readOnly(
        u"SELECT DocumentNum, ShiftNumber, InvoiceNum, BookingNum, TransactionType, CreationTimeStamp, Price1, "
        u"TaxAmount, PaymentType, PaymentDate FROM TransactionHeader WHERE GroupNum = "_s +
        SqlNumber(m_groupNumber) + (creditNotes ? u" AND PaymentType = 5"_s : u" AND PaymentType = 3"_s));
    bool listed = false;
    for (; !docs->eof(); docs->moveNext()) {
        const Variant type = docs->value(u"TransactionType"_s);
        if (type.isNull() || type.isEmpty() || type.toInt32() != (creditNotes ? CreditNoteType : SaleType))
            continue;
        const QString shift = StoredText(docs->value(u"ShiftNumber"_s));
        std::int16_t owner = 0;
        const std::int32_t rights = ownerRights(shift, owner);
        const bool restaurant = restaurantStaff(rights);
        if (restaurant != (section == Section::Restaurant))
            continue;

        rows.addNew();
        SetText(rows, u"DocumentNumber"_s, StoredText(docs->value(u"DocumentNum"_s)));
        SetText(rows, u"ShiftNumber"_s, shift);
        const QString invoice = StoredText(docs->value(u"InvoiceNum"_s));
        SetText(rows, u"InvoiceNum"_s, invoice.isEmpty() ? u"Open"_s : invoice);
        rows.setValue(u"Type"_s, std::int32_t{0});
        const std::int32_t booking = numberOrZero(docs->value(u"BookingNum"_s));
        if (booking != 0) {
            rows.setValue(u"BookingNumber"_s, booking);
            SetText(rows, u"Description"_s, m_lineNames.value(booking));
        } else {
            rows.setValue(u"TypeDescription"_s, u"Group"_s);
            rows.setValue(u"Description"_s, u" - "_s);
        }
        rows.setValue(u"TaxAmount"_s, RoundMoney(docs->value(u"TaxAmount"_s)));
        rows.setValue(u"Amount"_s, RoundMoney(docs->value(u"Price1"_s).toCurrency()));
        SetText(rows, u"Department"_s, DepartmentLetter(rights));
        SetText(rows, u"TransactionDate"_s, statement::StoredDateText(docs->value(u"PaymentDate"_s)));
        rows.update();
        listed = true;
    }
    docs->close();
    return listed;
}

} // namespace qb
