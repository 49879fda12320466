/*
 * Holds the rules behind the shift windows, mostly as short queries on the company database: which
 * location a user's rights give, what a shift adds up to, which account a document belongs to, and
 * whether a shift may be cancelled or deleted. Voiding a detail line carries the change from the
 * line to its document and on to the shift's total. Methods that check and then write do so under
 * a transaction guard and commit as the last step. The remaining helpers interpret grid cells and
 * move progress bars without touching the database.
 */
#include "shifts/ShiftSupport.h"
#include "transactions/clsTransactionShift.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "shifts/CashUpPosting.h"
#include "shifts/ShiftQueries.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The rows can be walked once, from first to last, and the caller closes the recordset.
db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The first column of the first row as trimmed text; empty without a row.
QString firstText(const QString& sql)
{
    const db::RecordsetPtr rs = read(sql);
    const QString value = rs->eof() ? QString() : fields::readText(rs->field(0).value());
    rs->close();
    return value;
}

// A permission text that the caller already has saves the query; an empty one means the user's
// stored permission is read. Either way the text is converted to a number whose bits are the
// rights.
std::int32_t rights(std::int16_t userId, const QString& permission)
{
    if (!permission.isEmpty())
        return clsUser::ToDec(permission);
    const QString stored = firstText(u"SELECT Permission FROM Users WHERE UserID = "_s + SqlNumber(std::int32_t{userId}));
    return clsUser::ToDec(stored);
}

// A right is a bit position: right 10 tests 1 << 10, which is 1024.
bool holds(std::int32_t set, int right) { return (set & (std::int32_t{1} << right)) != 0; }

// The rights in the order they are tested, with the location each gives.
struct LocationRight {
    int right;
    std::int16_t location;
    const char* suffix;
};
// The order decides for a user with several rights. A set of 3072 holds bits 10 and 11 and gives
// the restaurant, because 10 is tested first; the supervisor's right counts only when none of the
// others is held.
constexpr std::array<LocationRight, 5> LocationRights = {{
    {10, shiftlocation::Restaurant, " (Restaurant)"},
    {11, shiftlocation::Bar, " (Bar)"},
    {9, shiftlocation::FrontDesk, " (Front Desk)"},
    {13, shiftlocation::Shop, " (Shop)"},
    {12, shiftlocation::Supervisor, ""},
}};

// Null when the user holds none of the five rights; each caller picks its own fallback.
const LocationRight* locationRight(std::int16_t userId, const QString& permission)
{
    const std::int32_t set = rights(userId, permission);
    for (const LocationRight& r : LocationRights)
        if (holds(set, r.right))
            return &r;
    return nullptr;
}

} // namespace

// A user without any of the rights also gets the restaurant, so the code alone does not prove the
// right.
std::int16_t ShiftSupport::UserLocationCode(std::int16_t userId, const QString& permission)
{
    const LocationRight* r = locationRight(userId, permission);
    return r ? r->location : shiftlocation::Restaurant;
}

// Empty for the supervisor's location as well as for a user without any of the rights.
QString ShiftSupport::UserLocationSuffix(std::int16_t userId, const QString& permission)
{
    const LocationRight* r = locationRight(userId, permission);
    return r ? QString::fromLatin1(r->suffix) : QString();
}

QString ShiftSupport::TransactionTypeCaption(std::int32_t transactionType)
{
    // The position is the transaction type, so entries must keep their places. The three blanks
    // hold 24 to 26 open so that "Supplier Debit Note" lands on 27; types outside 0 to 27 give an
    // empty caption.
    static const std::array<const char*, 28> captions = {
        "Sales", "Payment", "Account", "Deposit Paid", "Deposit Raised", "Deposit Applied", "Deposit Refunded",
        "Payout", "Unallocated Funds", "Payment Reversal", "Negative Receipt", "Refundable Deposit",
        "Reservation Invoice", "Reservation Credit", "Contract Invoice", "Contract Credit Note",
        "Refundable Charge Inv", "Deposit Forfeit Inv", "Refund Cash", "Refund Bank", "Allocated Funds",
        "Int. Maint Invoice", "Int. Maint Clear", "Settlement Discount", "", "", "", "Supplier Debit Note"};
    if (transactionType < 0 || transactionType >= static_cast<std::int32_t>(captions.size()))
        return QString();
    return QString::fromLatin1(captions[static_cast<std::size_t>(transactionType)]);
}

// Adds up the shift's documents except voided ones, raised and applied deposits (types 4 and 5),
// and payouts and maintenance invoices (types 7 and 21) that have payment type 8 and a supplier
// code. A SUM over no documents still returns one row, holding Null, which is left to readMoney.
Currency ShiftSupport::CalculateShiftTotal(const QString& shiftNumber)
{
    // A document is voided when a payment void names it.
    const db::RecordsetPtr rs = read(
        u"SELECT SUM(Price1) FROM TransactionHeader WHERE ShiftNumber = "_s + SqlString(shiftNumber) +
        u" AND NOT EXISTS (SELECT ID FROM TransactionDeletedPayments WHERE TransactionDeletedPayments.TransId = "_s
        u"TransactionHeader.ID) AND TransactionType <> 4 AND TransactionType <> 5 AND NOT ((TransactionType = 7 OR "_s
        u"TransactionType = 21) AND PaymentType = 8 AND SuppCode IS NOT NULL AND SuppCode <> '')"_s);
    const Currency total = rs->eof() ? Currency() : fields::readMoney(rs->field(0).value());
    rs->close();
    return total;
}

// Takes the first line, by Id, with the charge code and, in the restaurant, the same preparation.
// The restaurant loses the whole line, the other layouts one unit of it. The amount taken off is
// then passed on to the document and the shift.
DetailLineVoid ShiftSupport::VoidSelectedDetailLine(std::int32_t documentId, const QString& chargeCode,
                                                    const QString& preparation, bool restaurantLayout,
                                                    const QString& shiftNumber)
{
    DetailLineVoid result;
    // Spans the line change and the totals, so that they belong to one transaction;
    // ReduceDocumentAndShiftTotals opens its own guard inside this one.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr rs = read(u"SELECT Id, Qty, InclAmount, Prepared FROM TransactionLines WHERE TransID = "_s +
                                     SqlNumber(documentId) + u" AND Rate = "_s + SqlString(chargeCode) +
                                     u" ORDER BY Id"_s);
    std::optional<std::int32_t> lineId;
    Currency amount;
    Currency quantity;
    for (; !rs->eof(); rs->moveNext()) {
        // The stored text is read trimmed, so the grid's preparation is trimmed too before they
        // are compared.
        if (!restaurantLayout ||
            fields::readText(rs->value(u"Prepared"_s)) == preparation.trimmed()) {
            lineId = fields::readInt32(rs->value(u"Id"_s));
            amount = fields::readMoney(rs->value(u"InclAmount"_s));
            quantity = fields::readMoney(rs->value(u"Qty"_s));
            break;
        }
    }
    rs->close();
    // No matching line: the result goes back as it was created, with nothing written and neither
    // Refused nor Voided set here.
    if (!lineId)
        return result;
    const QString line = u" WHERE Id = "_s + SqlNumber(*lineId);
    if (restaurantLayout) {
        ExecuteCompanySql(u"DELETE FROM TransactionLines"_s + line);
        result.Removed = amount;
    } else {
        // The quantity is rounded to a whole number first, with halves going to the even one by
        // default: 2.5 counts as 2, and 0.5 as 0, which is refused below.
        const auto q = static_cast<std::int64_t>(std::nearbyint(quantity.toDouble()));
        // A line of no quantity has no unit to take off.
        if (q < 1) {
            result.Refused = true;
            return result;
        }
        // A line of 3 for 30.00 gives up 10.00 and stays as 2 for 20.00. What remains is the old
        // amount minus the removed one, so the two parts add up to the old amount even when the
        // division had to round.
        if (q > 1) {
            result.Removed = Currency::fromDouble(amount.toDouble() / static_cast<double>(q));
            ExecuteCompanySql(u"UPDATE TransactionLines SET Qty = "_s + SqlNumber(q - 1) + u", InclAmount = "_s +
                              SqlNumber(amount - result.Removed) + line);
        } else {
            result.Removed = amount;
            ExecuteCompanySql(u"DELETE FROM TransactionLines"_s + line);
        }
    }
    ReduceDocumentAndShiftTotals(documentId, shiftNumber, result.Removed, result);
    guard.commit();
    result.Voided = true;
    return result;
}

// Lowers the document first and the shift second. The order matters where the shift's total is
// recalculated, since that sum reads the document's new price.
void ShiftSupport::ReduceDocumentAndShiftTotals(std::int32_t documentId, const QString& shiftNumber,
                                                Currency amount, DetailLineVoid& result)
{
    db::TransactionGuard guard(CompanyConnection());
    {
        const db::RecordsetPtr rs =
            read(u"SELECT Price1, Status FROM TransactionHeader WHERE ID = "_s + SqlNumber(documentId));
        // Only a document whose Status is false is lowered; otherwise, or when it is missing,
        // DocumentTotal is left as the caller had it.
        if (!rs->eof() && !fields::readBool(rs->value(u"Status"_s))) {
            const Currency reduced = fields::readMoney(rs->value(u"Price1"_s)) - amount;
            rs->close();
            ExecuteCompanySql(u"UPDATE TransactionHeader SET Price1 = "_s + SqlNumber(reduced) + u" WHERE ID = "_s +
                              SqlNumber(documentId));
            result.DocumentTotal = reduced;
        } else {
            rs->close();
        }
    }
    const db::RecordsetPtr rs = read(u"SELECT ShiftTotal, Status FROM TransactionShift WHERE ShiftNumber = "_s +
                                     SqlString(shiftNumber));
    const bool found = !rs->eof();
    const bool open = found && fields::readBool(rs->value(u"Status"_s));
    const Currency stored = found ? fields::readMoney(rs->value(u"ShiftTotal"_s)) : Currency();
    rs->close();
    // A closed shift carries a stored total, which is lowered in place: 500.00 less 20.00 becomes
    // 480.00. For an open or unknown shift nothing is written to TransactionShift, and the total
    // returned is calculated from the documents.
    if (found && !open) {
        result.ShiftTotal = stored - amount;
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftTotal = "_s + SqlNumber(result.ShiftTotal) +
                          u" WHERE ShiftNumber = "_s + SqlString(shiftNumber));
    } else {
        result.ShiftTotal = CalculateShiftTotal(shiftNumber);
    }
    guard.commit();
}

// True only after the shift was deleted. False covers both a supervisor shift that has user shifts
// under it and a question not answered with yes.
bool ShiftSupport::CancelEmptySupervisorShift(const QString& supervisorShiftNumber)
{
    const QString belongs = u"SELECT SupervisorShiftNumber FROM TransactionShift WHERE SupervisorShiftNumber = "_s +
                            SqlString(supervisorShiftNumber);
    if (CompanyRowExists(belongs))
        return false;
    if (ui::prompts().msgBox(u"No transactions has been made under this supervisor shift. "_s
                             u"Cancel this supervisor shift ?"_s,
                             ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return false;
    {
        // A till may have opened a shift under it while the question was open.
        db::TransactionGuard guard(CompanyConnection());
        if (CompanyRowExists(belongs))
            return false;
        ExecuteCompanySql(u"DELETE FROM TransactionSupervisorShift WHERE [Number] = "_s +
                          SqlString(supervisorShiftNumber));
        guard.commit();
    }
    ui::prompts().msgBox(u"Shift Cancelled."_s, ui::vbInformation);
    return true;
}

// Finds the customer behind a document. A booking comes before a group, a group before a contract,
// and the document's own customer code is used when all three numbers are 0.
QString ShiftSupport::GetTransactionAccountCode(std::int32_t documentId)
{
    const db::RecordsetPtr rs = read(u"SELECT BookingNum, GroupNum, ContractNum, CustCode FROM TransactionHeader "_s
                                     u"WHERE Id = "_s + SqlNumber(documentId));
    if (rs->eof()) {
        rs->close();
        return QString();
    }
    const std::int32_t booking = fields::readInt32(rs->value(u"BookingNum"_s));
    const std::int32_t group = fields::readInt32(rs->value(u"GroupNum"_s));
    const std::int32_t contract = fields::readInt32(rs->value(u"ContractNum"_s));
    const QString own = fields::readText(rs->value(u"CustCode"_s));
    rs->close();
    const QString code = booking != 0    ? GetBookingClientCode(booking)
                         : group != 0    ? GetGroupClientCode(group)
                         : contract != 0 ? GetContractCustomerCode(contract)
                                         : own;
    // With the Evolution interface the customer's link code replaces the customer number where
    // there is one. A code without a customer record is returned as found.
    if (!EvolutionInterface())
        return code;
    const db::RecordsetPtr customer =
        read(u"SELECT Number, EvoLinkCode FROM CustomerMaster WHERE Number = "_s + SqlString(code));
    QString result = code;
    if (!customer->eof()) {
        const QString link = fields::readText(customer->value(u"EvoLinkCode"_s));
        result = link.isEmpty() ? fields::readText(customer->value(u"Number"_s)) : link;
    }
    customer->close();
    return result;
}

QString ShiftSupport::GetContractCustomerCode(std::int32_t contractId)
{
    return firstText(u"SELECT CustomerCode FROM Contracts WHERE Id = "_s + SqlNumber(contractId));
}

QString ShiftSupport::GetGroupClientCode(std::int32_t groupNumber)
{
    return firstText(u"SELECT ClientCode FROM Groups WHERE Number = "_s + SqlNumber(groupNumber));
}

QString ShiftSupport::GetBookingClientCode(std::int32_t bookingNumber)
{
    return firstText(u"SELECT ClientCode FROM Bookings WHERE BookingNumber = "_s + SqlNumber(bookingNumber));
}

// The id comes back as text, empty when no user has that name.
QString ShiftSupport::GetUserIdByName(const QString& userName)
{
    return firstText(u"SELECT UserID FROM Users WHERE UserName = "_s + SqlString(userName));
}

// A customer number that is not on file counts as not corporate.
bool ShiftSupport::IsNotCorporateCustomer(const QString& customerNumber)
{
    const db::RecordsetPtr rs =
        read(u"SELECT IsCorporateCustomer FROM CustomerMaster WHERE Number = "_s + SqlString(customerNumber));
    const bool corporate = !rs->eof() && fields::readBool(rs->value(u"IsCorporateCustomer"_s));
    rs->close();
    return !corporate;
}

// Narrower than SelectedUserHasOpenShift: a shift the user has open under another supervisor shift
// does not count.
bool ShiftSupport::UserHasOpenShiftUnderSupervisor(std::int16_t userId, const QString& supervisorShiftNumber)
{
    return CompanyRowExists(u"SELECT UserID FROM TransactionShift WHERE UserID = "_s + SqlNumber(std::int32_t{userId}) +
                            u" AND Status = TRUE AND SupervisorShiftNumber = "_s + SqlString(supervisorShiftNumber));
}

bool ShiftSupport::SelectedUserHasOpenShift(std::int32_t userId)
{
    return CompanyRowExists(u"SELECT Status FROM TransactionShift WHERE UserId = "_s + SqlNumber(userId) +
                            u" AND Status = True"_s);
}

QString ShiftSupport::GetLocationJobCode() { return QString(); }

// An invoice number already on the shift ends the call, which keeps the shift from being posted a
// second time. The receipt goes to Xero only when the import returned a document, so a failed
// import leaves no receipt on its own.
void ShiftSupport::ImportShiftInvoiceIfMissing(const QString& shiftNumber, ShiftPosting& posting)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT InvoiceNum FROM TransactionShift WHERE ShiftNumber = ?"_s, {Variant(shiftNumber)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString invoice = rs->eof() ? QString() : NzTyped(rs->value(u"InvoiceNum"_s), u"STRING"_s).toString();
    rs->close();
    if (!invoice.isEmpty())
        return;
    // Stays in scope to the end of the method, so it covers the posting to Xero as well as the
    // import.
    const ClosedShiftWrites postingWrites(shiftNumber);   // the posting writes into the closed shift
    if (!posting.ImportSalesDocument(shiftNumber).isEmpty() && XeroInterface())
        posting.PostReceiptToXero(shiftNumber);
}

// Without a grid cell the result is a default DateTime. A cell that reads as a date is used
// without a query; a blank or unreadable one falls back to the date from ShiftQueries.
DateTime ShiftSupport::ShiftEndDate(const QString& shiftNumber, const std::optional<QString>& gridCell)
{
    if (!gridCell)
        return DateTime();
    if (const std::optional<DateTime> shown = DateInCell(*gridCell))
        return *shown;
    return ShiftQueries::GetShiftEndDate(shiftNumber);
}

std::optional<DateTime> ShiftSupport::DateInCell(const QString& cell)
{
    if (cell.trimmed().isEmpty())
        return std::nullopt;
    // Text that is no date is an expected case here, so the conversion error becomes an empty
    // result.
    try {
        return Variant(cell).toDate();
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Gives -1 both for text that is not a number and for a number the conversion refuses, such as
// 40000, which is beyond the 32767 a 16-bit integer holds. The text "-1" gives the same result.
std::int16_t ShiftSupport::NumericTextToInteger(const QString& text)
{
    const Variant value(text);
    if (!value.isNumeric())
        return -1;
    try {
        return value.toInt16();
    } catch (const Error&) {
        return -1;
    }
}

// The numeric test comes first, so a blank or worded quantity is simply not a removal instead of
// failing to convert.
bool ShiftSupport::IsRemovalDetailRow(const QString& quantityCell)
{
    const Variant value(quantityCell);
    return value.isNumeric() && value.toDouble() < 0;
}

// Looks through the whole grid, above and below the current row, for the same charge code with the
// opposite quantity. It works from either side: a line of 2 finds its removal of -2, and the
// removal finds the line.
bool ShiftSupport::HasReversingDetailLine(const std::vector<DetailGridRow>& rows, std::size_t current,
                                          bool restaurantLayout)
{
    if (current >= rows.size() || !Variant(rows[current].Quantity).isNumeric())
        return false;
    const double quantity = Variant(rows[current].Quantity).toDouble();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DetailGridRow& row = rows[i];
        if (i == current || row.ChargeCode != rows[current].ChargeCode)
            continue;
        if (restaurantLayout && row.Preparation != rows[current].Preparation)
            continue;
        if (Variant(row.Quantity).isNumeric() && Variant(row.Quantity).toDouble() == -quantity)
            return true;
    }
    return false;
}

// One method both starts and moves the bar. A count of 5 sets Max to 5 and Value to 0; each later
// call with a count below 1 adds one step, and at 5 the bar stays put.
void ShiftSupport::StepSupervisorProgress(ProgressValues& bar, std::int16_t count)
{
    if (count >= 1) {
        bar.Max = count;
        bar.Value = 0;
    } else if (bar.Value < bar.Max) {
        bar.Value += 1;
    }
}

// Sizes the bar by the shift's transaction lines plus 3, so 7 lines give a Max of 10. A shift
// without lines leaves Max as it was.
void ShiftSupport::PrepareImportProgress(ProgressValues& bar, const QString& shiftNumber)
{
    const db::RecordsetPtr rs = read(u"SELECT COUNT(TransactionLines.TransID) FROM TransactionLines, TransactionHeader "_s
                                     u"WHERE TransactionHeader.ShiftNumber = "_s + SqlString(shiftNumber) +
                                     u" AND TransactionLines.TransID = TransactionHeader.ID"_s);
    const std::int32_t lines = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    if (lines > 0)
        bar.Max = static_cast<float>(lines + 3);
}

// Further calls after the bar is full change nothing, so more steps than planned do no harm.
void ShiftSupport::StepImportProgress(ProgressValues& bar)
{
    if (bar.Max > bar.Value)
        bar.Value += 1;
}

bool ShiftSupport::ShiftHasDocuments(const QString& shiftNumber)
{
    return CompanyRowExists(u"SELECT ID FROM TransactionHeader WHERE ShiftNumber = "_s + SqlString(shiftNumber));
}

bool ShiftSupport::DeleteSelectedUserShift(const QString& shiftNumber)
{
    // The check for documents runs inside the guard, so that it and the delete belong to one
    // transaction. A shift with documents is left alone and gives false.
    db::TransactionGuard guard(CompanyConnection());
    if (ShiftHasDocuments(shiftNumber))
        return false;
    ExecuteCompanySql(u"DELETE FROM TransactionShift WHERE ShiftNumber = "_s + SqlString(shiftNumber));
    guard.commit();
    return true;
}

// Prefers the description of the program's own Error and takes what() from other exceptions. An
// empty text or a bare "0" tells the user nothing, so the caller's own wording is used instead.
QString PackageFaultText(const std::exception& e, const QString& otherwise)
{
    const auto* error = dynamic_cast<const Error*>(&e);
    const QString said = error ? error->description() : QString::fromUtf8(e.what());
    return said.isEmpty() || said == u"0"_s ? otherwise : said;
}

} // namespace qb
