/*
 * Collects the in-house documents of a contract or a single booking and turns them into statement
 * rows. All reading happens during construction: first the documents, then the shifts they name,
 * then the users who own those shifts, and the bookings, each lookup limited to keys gathered
 * before it. The three public populate methods then work from memory, sorting the same document
 * list into sections by payment type, transaction type and the rights of the shift's owner. They
 * can therefore be called in whatever order suits the layout. Contract and booking differ only in
 * the scope handed to the private constructor.
 */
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

// Positions in the permission table, not bit values; they go through bit() before they are tested
// against a user's rights.
constexpr std::int32_t ItemGridEntry = 9;
constexpr std::int32_t RestaurantEntry = 10;
constexpr std::int32_t BarEntry = 11;
constexpr std::int32_t ShopEntry = 13;

// A contract's in-house account and credit notes are payment types of their own; a booking's
// in-house documents are all "In-House" (2), told apart by their transaction type.
constexpr std::int32_t ContractInHousePaymentType = 3;
constexpr std::int32_t ContractCreditNotePaymentType = 5;
// A contract's credit note has to match on both counts: a document of type 15 under payment type 3
// lands in no section.
constexpr std::int32_t ContractCreditNoteType = 15;
constexpr std::int32_t BookingInHousePaymentType = 2;
constexpr std::int32_t BookingCreditNoteType = 7;
constexpr std::int32_t SaleType = 0;

// The cursor only moves forward, so a result can be walked once; whatever is needed later is
// copied out inside the loop.
db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The entry has to be a valid index of the permission table, as nothing here checks it.
std::int32_t bit(std::int32_t entry) { return PermissionTable()[static_cast<std::size_t>(entry)].Bit; }

// One of the two bits is enough. Rights of 0, which stand for an unknown owner, count as not being
// restaurant staff.
bool restaurantStaff(std::int32_t permission) { return (permission & (bit(RestaurantEntry) | bit(BarEntry))) != 0; }

// As wide as the store's document numbers, so that a receipt's nine characters print whole.
constexpr std::int32_t DocumentNumberWidth = 15;

// The three sections share this layout because one populate() fills them all; the column names
// have to match the ones it sets.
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
    : StatementInHouseRows(Scope{u"GroupNum = "_s + SqlNumber(groupNumber) + u" AND PaymentType IN (3, 5)"_s,
                                 ContractInHousePaymentType, ContractCreditNotePaymentType, SaleType,
                                 ContractCreditNoteType, u"Group", u"Group", u"Group"})
{
}

// Both payment types are 2 here, so the payment test in populate() lets all the booking's
// documents through and the transaction type, 0 or 7, decides between sale and credit note.
StatementInHouseRows StatementInHouseRows::ForBooking(std::int32_t bookingNumber)
{
    return StatementInHouseRows(Scope{u"BookingNum = "_s + SqlNumber(bookingNumber) + u" AND PaymentType = 2"_s,
                                      BookingInHousePaymentType, BookingInHousePaymentType, SaleType,
                                      BookingCreditNoteType, u" - ", u"Group", u" - "});
}

StatementInHouseRows::StatementInHouseRows(const Scope& scope) : m_scope(scope)
{
    QStringList shifts, bookings;
    const db::RecordsetPtr docs = readOnly(
        u"SELECT DocumentNum, ShiftNumber, InvoiceNum, BookingNum, TransactionType, CreationTimeStamp, Price1, "
        u"TaxAmount, PaymentType, PaymentDate FROM TransactionHeader WHERE "_s + m_scope.where);
    for (; !docs->eof(); docs->moveNext()) {
        // The values stay Variants so that populate() can still tell a missing transaction type
        // from 0; only the payment type is reduced to a number here.
        Document d{docs->value(u"DocumentNum"_s), docs->value(u"ShiftNumber"_s),    docs->value(u"InvoiceNum"_s),
                   docs->value(u"BookingNum"_s),  docs->value(u"TransactionType"_s), docs->value(u"Price1"_s),
                   docs->value(u"TaxAmount"_s),   docs->value(u"PaymentDate"_s),     numberOrZero(docs->value(u"PaymentType"_s))};
        const QString shift = StoredText(d.shiftNumber);
        if (!shift.isEmpty())
            shifts << SqlString(shift);
        if (const std::int32_t booking = numberOrZero(d.bookingNumber); booking != 0)
            bookings << SqlNumber(booking);
        // The shift and booking keys are taken before this point because the document is moved
        // from here.
        m_documents.push_back(std::move(d));
    }
    docs->close();
    shifts.removeDuplicates();
    bookings.removeDuplicates();

    QStringList owners;
    // An empty list skips its query, since an IN clause with nothing between the brackets is not
    // valid SQL.
    if (!shifts.isEmpty()) {
        const db::RecordsetPtr rs = readOnly(u"SELECT ShiftNumber, UserId FROM TransactionShift WHERE ShiftNumber IN ("_s +
                                             shifts.join(u", "_s) + u")"_s);
        for (; !rs->eof(); rs->moveNext()) {
            // Narrowed to the key type of m_rights, in the same way as the user rows below, so
            // that the two match when looked up.
            const auto owner = static_cast<std::int16_t>(numberOrZero(rs->value(u"UserId"_s)));
            // The key is lower-cased here and again in ownerRights(), so a document's "A12" finds
            // a shift stored as "a12".
            m_shiftOwners.insert(StoredText(rs->value(u"ShiftNumber"_s)).toLower(), owner);
            owners << SqlNumber(std::int32_t{owner});
        }
        rs->close();
    }
    owners.removeDuplicates();
    if (!owners.isEmpty()) {
        const db::RecordsetPtr rs =
            readOnly(u"SELECT UserID, Permission FROM Users WHERE UserID IN ("_s + owners.join(u", "_s) + u")"_s);
        for (; !rs->eof(); rs->moveNext())
            m_rights.insert(static_cast<std::int16_t>(numberOrZero(rs->value(u"UserID"_s))),
                            clsUser::ToDec(StoredText(rs->value(u"Permission"_s))));
        rs->close();
    }
    if (!bookings.isEmpty()) {
        const db::RecordsetPtr rs = readOnly(u"SELECT BookingNumber, ClientDescription FROM Bookings WHERE BookingNumber IN ("_s +
                                             bookings.join(u", "_s) + u")"_s);
        for (; !rs->eof(); rs->moveNext())
            m_lineNames.insert(numberOrZero(rs->value(u"BookingNumber"_s)), StoredText(rs->value(u"ClientDescription"_s)));
        rs->close();
    }
}

db::RecordsetPtr StatementInHouseRows::CreateRestaurantRecordset() { return inHouseRecordset(); }

db::RecordsetPtr StatementInHouseRows::CreateStoreRecordset() { return inHouseRecordset(); }

db::RecordsetPtr StatementInHouseRows::CreateCreditNoteRecordset() { return inHouseRecordset(); }

bool StatementInHouseRows::PopulateRestaurant(db::Recordset& rows) const { return populate(Section::Restaurant, rows); }

bool StatementInHouseRows::PopulateStore(db::Recordset& rows) const { return populate(Section::Store, rows); }

bool StatementInHouseRows::PopulateCreditNotes(db::Recordset& rows) const { return populate(Section::CreditNotes, rows); }

QString StatementInHouseRows::DepartmentLetter(std::int32_t permission)
{
    // The order of this array is the priority: a user holding entries 9 and 11 gets "B", not "F",
    // although 9 is the lower entry.
    const std::pair<std::int32_t, char16_t> letters[] = {
        {RestaurantEntry, u'R'}, {BarEntry, u'B'}, {ItemGridEntry, u'F'}, {ShopEntry, u'S'}};
    for (const auto& [entry, letter] : letters)
        if ((permission & bit(entry)) != 0)
            return QString(QChar(letter));
    return QString();
}

// Only owners of shifts named by the loaded documents are known here; another user's id gives ""
// even if that user exists.
QString StatementInHouseRows::GetDepartmentLetter(std::int16_t userId) const
{
    return DepartmentLetter(m_rights.value(userId, 0));
}

// Goes from shift to owner to rights. A miss at either step gives 0, which keeps the document out
// of the restaurant section and leaves it without a department letter.
std::int32_t StatementInHouseRows::ownerRights(const QString& shiftNumber) const
{
    const auto owner = m_shiftOwners.constFind(shiftNumber.toLower());
    return owner == m_shiftOwners.constEnd() ? 0 : m_rights.value(*owner, 0);
}

bool StatementInHouseRows::populate(Section section, db::Recordset& rows) const
{
    const bool creditNotes = section == Section::CreditNotes;
    const std::int32_t paymentType = creditNotes ? m_scope.creditNotePaymentType : m_scope.salePaymentType;
    const char16_t* withoutBooking = section == Section::Restaurant ? m_scope.restaurantWithoutBooking
                                     : section == Section::Store    ? m_scope.storeWithoutBooking
                                                                    : m_scope.creditNoteWithoutBooking;
    bool listed = false;
    for (const Document& d : m_documents) {
        // A missing transaction type is dropped before the conversion: the sale type is 0, so
        // reading a missing type as 0 would list the document as a sale.
        if (d.paymentType != paymentType || d.transactionType.isNull() || d.transactionType.isEmpty() ||
            d.transactionType.toInt32() != (creditNotes ? m_scope.creditNoteType : m_scope.saleType))
            continue;
        const QString shift = StoredText(d.shiftNumber);
        const std::int32_t rights = ownerRights(shift);
        const bool restaurant = restaurantStaff(rights);
        // The restaurant section takes only restaurant staff and the other two take only everyone
        // else, so a credit note from a restaurant shift appears in none of them.
        if (restaurant != (section == Section::Restaurant))
            continue;

        rows.addNew();
        SetText(rows, u"DocumentNumber"_s, StoredText(d.documentNumber));
        SetText(rows, u"ShiftNumber"_s, shift);
        const QString invoice = StoredText(d.invoiceNumber);
        SetText(rows, u"InvoiceNum"_s, invoice.isEmpty() ? u"Open"_s : invoice);
        rows.setValue(u"Type"_s, std::int32_t{0});
        const std::int32_t booking = numberOrZero(d.bookingNumber);
        // With a booking the row carries the client's name in Description, empty if the booking
        // was not found; without one, TypeDescription is filled and Description holds a dash.
        if (booking != 0) {
            rows.setValue(u"BookingNumber"_s, booking);
            SetText(rows, u"Description"_s, m_lineNames.value(booking));
        } else {
            rows.setValue(u"TypeDescription"_s, QString::fromUtf16(withoutBooking));
            rows.setValue(u"Description"_s, u" - "_s);
        }
        rows.setValue(u"TaxAmount"_s, RoundMoney(d.tax));
        rows.setValue(u"Amount"_s, RoundMoney(d.price.toCurrency()));
        SetText(rows, u"Department"_s, DepartmentLetter(rights));
        SetText(rows, u"TransactionDate"_s, statement::StoredDateText(d.paymentDate));
        rows.update();
        listed = true;
    }
    return listed;
}

} // namespace qb
