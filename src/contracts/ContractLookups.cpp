/*
 * Answers the contract window's questions about codes, captions, shifts, payments and header
 * fields. Single-value lookups mostly go through firstText, which reports a missing row separately
 * so that each caller picks its own fallback. GetRateCategoryName chains two lookups, from
 * customer to category and from category to tariff. The remaining functions are plain rules on the
 * values passed in, apart from the order number check, which may also consult the customer.
 */
#include "contracts/ContractLookups.h"

#include "bookings/BranchShifts.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Values are bound to the "?" marks in order, so an apostrophe in a code cannot break the
// statement and the list must match the marks.
db::RecordsetPtr readOnly(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The first row's column as text (Null as ""), or nothing without a row.
std::optional<QString> firstText(const QString& sql, const QList<Variant>& params, const QString& column)
{
    const db::RecordsetPtr rs = readOnly(sql, params);
    // Staying empty means no row, whereas a Null column gives "". This is why value_or replaces
    // only a missing row.
    std::optional<QString> found;
    if (!rs->eof())
        found = NzTyped(rs->value(column), u"STRING"_s).toString();
    rs->close();
    return found;
}

} // namespace

QStringList ItemActionListTexts()
{
    return {u"Hire Item"_s,         u"Action - Rain Day"_s,    u"Action - On Rent"_s, u"Action - Deliver"_s,
            u"Action - Return"_s,   u"Action - Provisional"_s, u"Action - Cancel"_s,  u"Action - Move Contract"_s};
}

QStringList IssuedListTexts() { return {u"Deliver"_s, u"Collect"_s}; }

QStringList DayLimitRateListTexts()
{
    QStringList texts{u"Default"_s};
    const clsPOSParameter& p = *POSParameter();
    // The list has either one entry or five, so positions 1 to 4 exist only while this setting is
    // on.
    if (p.DayLimitRate())
        texts << p.RentalCaption1() << p.RentalCaption2() << p.RentalCaption3() << p.RentalCaption4();
    return texts;
}

QStringList FixedTermUnitListTexts() { return {u"Per Day"_s, u"Per Week"_s, u"Per Month"_s}; }

QString HireItemTabCaption() { return u"Hire Item"_s; }

QString CustomerCodeCaption() { return Captions()->CustomerCaption() + u" Code :"_s; }

QString GetCustomerCategoryDescription(const QString& categoryCode)
{
    return firstText(u"SELECT Code, Description FROM CustomerCategories WHERE Code = ?"_s, {Variant(categoryCode)},
                     u"Description"_s)
        .value_or(u"No Category"_s);
}

QString GetAgentDescription(const QString& agentCode)
{
    return firstText(u"SELECT Description FROM Agents WHERE AgentCode = ?"_s, {Variant(agentCode)}, u"Description"_s)
        .value_or(QString());
}

QString GetRateCategoryName(const QString& customerCode, std::int32_t itemCategory, std::int32_t itemSubCategory)
{
    const Variant category(GetCustomerCategory(customerCode.trimmed()));
    // A customer without a category, or with one that is no number, has no tariff.
    if (!category.isNumeric())
        return QString();
    // The category arrives as text and is bound as a number, so "3" is compared as 3. All three
    // keys must match.
    return firstText(u"SELECT CategoryName FROM Categories WHERE CustomerCategory = ? AND ItemCategory = ? "
                     u"AND ItemSubCategory = ?"_s,
                     {Variant(category.toInt32()), Variant(itemCategory), Variant(itemSubCategory)},
                     u"CategoryName"_s)
        .value_or(QString());
}

QString GetOpenCashierShift() { return OpenShiftOfBranch(CurrentUser()->BranchID(), ShiftUsers::Cashiers); }

QString GetOpenInvoiceUserShift() { return OpenShiftOfBranch(CurrentUser()->BranchID(), ShiftUsers::InvoiceUsers); }

// Only the first row is read, so the sort makes the choice. With a type 1 payment of Id 7 and type
// 3 payments of Ids 5 and 9, a deposit refund uses 5 and any other refund uses 7.
QString GetContractPaymentSplit(std::int32_t contractNumber, bool depositRefund)
{
    // Rows of one type keep the order they were written in.
    const db::RecordsetPtr rs =
        readOnly(u"SELECT * FROM TransactionHeader WHERE GroupNum = ? AND TransactionType IN (1, 2, 3) "
                 u"ORDER BY TransactionType "_s +
                     (depositRefund ? u"DESC"_s : u"ASC"_s) + u", Id"_s,
                 {Variant(contractNumber)});
    std::int16_t entryType = 0;
    int tender = 0;
    if (!rs->eof()) {
        // The array position is the tender number returned, so this order must not change.
        static const QString tenders[] = {u"CashAmount"_s, u"CreditCardAmount"_s, u"ChequeAmount"_s,
                                          u"BankTransferAmount"_s};
        for (int i = 0; i < 4; ++i) {
            // The first non-zero amount wins, negative ones included. Cash 0, card 80 and cheque
            // 20 select tender 1; with entry type 2 the result is "2~1".
            if (NzTyped(rs->value(tenders[i]), u"CURRENCY"_s).toCurrency() != Currency()) {
                tender = i;
                entryType = NzTyped(rs->value(u"CBEntryType"_s), u"INTEGER"_s).toInt16();
                break;
            }
        }
    }
    rs->close();
    return QString::number(entryType) + u"~"_s + QString::number(tender);
}

bool HasOrderNumber(bool orderNoRequired, const QString& orderNum) { return !orderNoRequired || !orderNum.isEmpty(); }

bool SaveButtonEnabled(const SaveRuleFields& f)
{
    return !f.SiteNumber.isEmpty() && !f.CustomerCode.isEmpty() && !f.Description.isEmpty() && f.BranchChosen &&
           HasOrderNumber(f.OrderNoRequired, f.OrderNum);
}

bool OrderNumberMissing(std::int32_t contractNumber, const QString& customerCode, const QString& orderNum)
{
    // The customer is consulted last, only for an unsaved contract with an empty order number.
    return contractNumber == 0 && orderNum.isEmpty() && GetCustomerOrderNumberRequired(customerCode.trimmed());
}

bool KitGroupCodeExists(const QString& code)
{
    if (code.isEmpty())
        return false;
    return firstText(u"SELECT Code FROM KitItemHeader WHERE Code = ?"_s, {Variant(code)}, u"Code"_s).has_value();
}

int MatchingBarcodeRow(const QStringList& lineBarcodes, const QString& scanned)
{
    // Without this test an empty scan would match the first line that has no barcode.
    if (scanned.isEmpty())
        return -1;
    // Both sides are upper-cased, so "ab12" finds "AB12". When lines share a barcode, the lowest
    // position is returned.
    const QString wanted = scanned.toUpper();
    for (int i = 0; i < lineBarcodes.size(); ++i)
        if (lineBarcodes[i].toUpper() == wanted)
            return i;
    return -1;
}

} // namespace qb
