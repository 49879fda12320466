/*
 * Fetches single values from the company database and hands them back as plain types. Small
 * builders put the SELECT text together, and a shared reader takes one field of the first row,
 * converts it by its Kind and closes the set. Missing rows and Null fields mostly turn into quiet
 * defaults, so a caller often cannot tell an absent record from a blank one. A few functions read
 * several columns or rows and handle the set themselves, and the last two translate codes without
 * the database.
 */
#include "core/modGeneral/Lookups.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"


using namespace Qt::StringLiterals;

namespace qb {
namespace {

// How a field becomes the result.
enum class Kind { Text, Stored, Boolean, Int16, Int32, Money };

// Converts a field to the type its lookup hands out, with Null replaced first: a Null amount
// becomes the text 0.00 and then a Currency of zero. Text loses the blanks at its ends while
// Stored keeps them, so changing a lookup from one kind to the other can change what its callers
// compare.
Variant asKind(const Variant& value, Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return NzTyped(value, u"STRING"_s).toString();
    case Kind::Stored:
        return value.isNull() ? QString() : value.toString();
    case Kind::Boolean:
        return NzTyped(value, u"BOOLEAN"_s).toBool();
    case Kind::Int16:
        return NzTyped(value, u"INTEGER"_s).toInt16();
    case Kind::Int32:
        return NzTyped(value, u"LONG"_s).toInt32();
    case Kind::Money:
        return NzTyped(value, u"CURRENCY"_s).toCurrency();
    }
    // Each Kind has returned by now; this line only gives the function a result on every path.
    return value;
}

db::RecordsetPtr openRead(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The one shape of every lookup: read one field of the set's first row and close the set; the
// no-row value when there is no row.
Variant firstField(const db::RecordsetPtr& rs, const QString& field, Kind kind, const Variant& noRow)
{
    // The no-row value skips asKind, so it must already suit the conversion the caller applies to
    // the result.
    Variant result = noRow;
    if (!rs->eof()) {
        // Only the first row counts. A query that can match several rows needs an ORDER BY for a
        // definite answer.
        result = asKind(rs->value(field), kind);
    }
    rs->close();
    return result;
}

Variant lookup(const QString& sql, const QString& field, Kind kind, const Variant& noRow)
{
    return firstField(openRead(sql), field, kind, noRow);
}

QString text(const QString& sql, const QString& field, const QString& noRow = QString())
{
    // noRow covers a missing row only; a row whose field is Null gives an empty text, whatever
    // noRow says.
    return lookup(sql, field, Kind::Text, noRow).toString();
}

QString stored(const QString& sql, const QString& field)
{
    return lookup(sql, field, Kind::Stored, QString()).toString();
}

bool flag(const QString& sql, const QString& field)
{
    return lookup(sql, field, Kind::Boolean, false).toBool();
}

Currency money(const QString& sql, const QString& field)
{
    return lookup(sql, field, Kind::Money, Currency()).toCurrency();
}

bool rowExists(const QString& sql)
{
    const db::RecordsetPtr rs = openRead(sql);
    // No field is read, so a row with a Null in the selected column still counts as found.
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// Conditions on a key.
QString likeKey(const QString& column, const QString& key)
{
    // The key becomes part of a pattern here, hence SqlLikeKey, where equalsText uses SqlQuote.
    // Change the helper together with the operator.
    return column + u" LIKE '"_s + SqlLikeKey(key) + u'\'';
}

QString equalsText(const QString& column, const QString& key)
{
    return column + u" = '"_s + SqlQuote(key) + u'\'';
}

QString equalsNumber(const QString& column, std::int32_t key)
{
    return column + u" = "_s + SqlNumber(key);
}

QString select(const QString& columns, const QString& table, const QString& where)
{
    // The parts are joined as they stand, so each must already be valid SQL; a key belongs in the
    // condition, built by the helpers above.
    return u"SELECT "_s + columns + u" FROM "_s + table + u" WHERE "_s + where;
}

QString branchRow(const QString& columns, std::int32_t branchId)
{
    // Branch rows are found by their Colour column, which is where the branch id is compared.
    return select(columns, u"Branch"_s, equalsNumber(u"Colour"_s, branchId));
}

QString customerRow(const QString& column, const QString& customerCode)
{
    return select(column, u"CustomerMaster"_s, likeKey(u"Number"_s, customerCode));
}

bool customerFlag(const QString& column, const QString& customerCode)
{
    // An empty code answers false without a query. The column name serves both the SELECT and the
    // field read back, so the two cannot drift apart.
    return !customerCode.isEmpty() && flag(customerRow(column, customerCode), column);
}

QString subCategoryRow(const QString& column, std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    // Both numbers are needed: the same sub-category number may stand under another category.
    return select(column, u"ItemSubCategory"_s,
                  equalsNumber(u"ItemCategoryCode"_s, categoryCode) + u" AND "_s +
                      equalsNumber(u"ItemSubCategoryCode"_s, subCategoryCode));
}

QString subCategoryText(const QString& column, std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    return text(subCategoryRow(column, categoryCode, subCategoryCode), column);
}

// A whole number written in a text, or the type-mismatch error.
std::int32_t wholeNumber(const QString& value)
{
    bool ok = false;
    // Blanks around the number are accepted, so " 007 " gives 7; an empty text, 7a, 1.5 or a value
    // beyond 32 bits raises the error.
    const std::int32_t n = value.trimmed().toInt(&ok);
    if (!ok) {
        throw Error::typeMismatch();
    }
    return n;
}

// An account written with the number pattern "0000/000"; a text that is no whole number stands
// unchanged.
QString accountText(const QString& account)
{
    bool ok = false;
    const qlonglong n = account.toLongLong(&ok);
    // The pattern has seven places, so 1234567 gives 1234/567, and zeros lost in the conversion
    // come back: 0012345 gives 0012/345.
    return ok ? vbFormat(Variant(std::int64_t(n)), u"0000/000"_s) : account;
}

} // namespace

QString GetBranchName(std::int32_t branchId)
{
    // Two columns come from one read, so the single-field helpers do not fit. A row with both
    // fields Null still gives the comma and the blank; only a missing row gives an empty text.
    const db::RecordsetPtr rs = openRead(branchRow(u"City, Country"_s, branchId));
    QString result;
    if (!rs->eof()) {
        result = asKind(rs->value(u"City"_s), Kind::Stored).toString() + u", "_s +
                 asKind(rs->value(u"Country"_s), Kind::Stored).toString();
    }
    rs->close();
    return result;
}

QString GetBranchCustCode(std::int32_t branchId)
{
    return text(branchRow(u"CustCode"_s, branchId), u"CustCode"_s);
}

QString GetBranchCustomerCode(std::int32_t branchId)
{
    // Returns the same value as GetBranchCustCode; only the column list of the query differs.
    return text(branchRow(u"*"_s, branchId), u"CustCode"_s);
}

bool GetBranchLinkToSync(std::int32_t branchId)
{
    return flag(branchRow(u"LinkToSync"_s, branchId), u"LinkToSync"_s);
}

QString GetBranchMultiStoreCode(std::int32_t branchId)
{
    return text(branchRow(u"MultiStoreCode"_s, branchId), u"MultiStoreCode"_s);
}

QString GetBranchMultiStoreCode2(std::int32_t branchId)
{
    return text(branchRow(u"MultiStoreCode2"_s, branchId), u"MultiStoreCode2"_s);
}

QString GetBranchMaintSupplierCode(std::int32_t branchId)
{
    return text(branchRow(u"MaintSupplierCode"_s, branchId), u"MaintSupplierCode"_s);
}

QString GetWorkstationLocation(const QString& computerName)
{
    return text(select(u"Location"_s, u"WorkstationSetup"_s, likeKey(u"ComputerName"_s, computerName)),
                u"Location"_s);
}

QString GetCustomerDescription(const QString& customerCode)
{
    // An empty code gives an empty text at once, whereas a code without a row gives the "Details
    // not found" text. A customer whose description is Null gives an empty text again.
    if (customerCode.isEmpty()) {
        return QString();
    }
    return text(customerRow(u"Description"_s, customerCode), u"Description"_s, u"Details not found"_s);
}

bool GetCustomerOpenItem(const QString& customerCode)
{
    return customerFlag(u"OpenItem"_s, customerCode);
}

bool GetCustomerDepositRequired(const QString& customerCode)
{
    return customerFlag(u"DepositRequired"_s, customerCode);
}

bool GetCustomerOrderNumberRequired(const QString& customerCode)
{
    return customerFlag(u"OrderNumberRequired"_s, customerCode);
}

bool GetCustomerUseItemTariff(const QString& customerCode)
{
    return customerFlag(u"UseItemTariff"_s, customerCode);
}

bool GetCustomerIsCorporate(const QString& customerCode)
{
    return customerFlag(u"IsCorporateCustomer"_s, customerCode);
}

QString GetCustomerCategory(const QString& customerCode)
{
    if (customerCode.isEmpty()) {
        return QString();
    }
    return text(customerRow(u"Category"_s, customerCode), u"Category"_s);
}

std::int16_t GetCustomerBillingInterval(const QString& customerCode)
{
    // An empty code gives 0 and so does a Null in the customer's row, but an unknown customer
    // gives -1. In the table of billing interval codes 0 is "On Month End" and -1 is "No Month
    // End", so the two defaults mean different things.
    if (customerCode.isEmpty()) {
        return 0;
    }
    return lookup(customerRow(u"BillingInterval"_s, customerCode), u"BillingInterval"_s, Kind::Int16,
                  std::int16_t(-1))
        .toInt16();
}

QString GetDeliveryAddressSite(const QString& deliveryAddressId)
{
    return stored(select(u"Site"_s, u"CustDeliveryAddresses"_s, likeKey(u"ID"_s, deliveryAddressId)), u"Site"_s);
}

std::int32_t GetCustomerCategoryIndex(const QString& categoryCode)
{
    // 0 answers an empty code, an unknown category and a Null index alike.
    if (categoryCode.isEmpty()) {
        return 0;
    }
    return lookup(select(u"CatIndex"_s, u"CustomerCategories"_s, equalsText(u"Code"_s, categoryCode)),
                  u"CatIndex"_s, Kind::Int32, std::int32_t(0))
        .toInt32();
}

QString GetCustomerCategoryCode(std::int32_t categoryIndex)
{
    return text(select(u"Code"_s, u"CustomerCategories"_s, equalsNumber(u"CatIndex"_s, categoryIndex)), u"Code"_s);
}

QString GetItemDescriptionByCode(const QString& itemCode)
{
    // Read as stored, with the blanks at its ends kept, unlike the type and link code below, which
    // are trimmed.
    return stored(select(u"Description"_s, u"Item"_s, likeKey(u"Code"_s, itemCode)), u"Description"_s);
}

QString GetItemType(const QString& itemCode)
{
    return text(select(u"Type"_s, u"Item"_s, likeKey(u"Code"_s, itemCode)), u"Type"_s);
}

QString GetItemLinkCode(const QString& itemCode)
{
    return text(select(u"LinkCode"_s, u"Item"_s, likeKey(u"Code"_s, itemCode)), u"LinkCode"_s);
}

QString GetItemPastelCostCode(const QString& itemCode)
{
    // The item code is compared for equality here, while the other item lookups by code use LIKE.
    return text(select(u"PastelCostCode"_s, u"Item"_s, equalsText(u"Code"_s, itemCode)), u"PastelCostCode"_s);
}

namespace {

// Written so that SQL Server runs it unchanged too.
QString lastItemCodeQuery(const QString& categoryCode, const QString& subCategoryCode)
{
    // Both texts are converted before any SQL is built, so one that is not a whole number raises
    // the type mismatch and no query runs.
    const std::int32_t category = wholeNumber(categoryCode);
    const std::int32_t subCategory = wholeNumber(subCategoryCode);
    // The highest code in text order comes first. Letters sort after digits, so 01005A01 comes
    // before 01005999 in this descending order, which is the order NextItemSequence needs for its
    // highest code.
    return u"SELECT TOP 1 Code FROM Item WHERE "_s + equalsNumber(u"ItemCategoryCode"_s, category) + u" AND "_s +
           equalsNumber(u"ItemSubCategoryCode"_s, subCategory) + u" ORDER BY Code DESC"_s;
}

} // namespace

QString GetLastItemCodeInSubCategory(const QString& categoryCode, const QString& subCategoryCode)
{
    return stored(lastItemCodeQuery(categoryCode, subCategoryCode), u"Code"_s);
}

QString GetLastItemCodeInSubCategory(db::Connection& connection, const QString& categoryCode,
                                     const QString& subCategoryCode)
{
    // Reads through the caller's connection instead of the company one, so a transaction open on
    // it also covers this read. Query and conversion are those of the other overload.
    return firstField(connection.openRecordset(lastItemCodeQuery(categoryCode, subCategoryCode)), u"Code"_s,
                      Kind::Stored, QString())
        .toString();
}

QString GetItemCategoryDescription(std::int32_t categoryCode)
{
    return stored(select(u"Description"_s, u"ItemCategory"_s, equalsNumber(u"ItemCategoryCode"_s, categoryCode)),
                  u"Description"_s);
}

QString GetSubCategoryDescription(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    return stored(subCategoryRow(u"Description"_s, categoryCode, subCategoryCode), u"Description"_s);
}

Currency GetSubCategorySupplierPrice(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    // A missing sub-category and a Null price both give zero, so zero does not prove that a price
    // was entered.
    return money(subCategoryRow(u"SuppPriceIncl"_s, categoryCode, subCategoryCode), u"SuppPriceIncl"_s);
}

bool GetSubCategorySupplierTax(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    return flag(subCategoryRow(u"SuppTax"_s, categoryCode, subCategoryCode), u"SuppTax"_s);
}

QString GetSubCategoryInsuranceRateCode(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    return subCategoryText(u"InsuranceRateCode"_s, categoryCode, subCategoryCode);
}

Currency GetSubCategoryInsuranceRate(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    // Works in two steps: the sub-category names a rate code, and the Rates row of that code holds
    // the amount. Zero comes back when there is no rate code, when Rates has no such row, or when
    // its rate is Null.
    const QString rateCode = GetSubCategoryInsuranceRateCode(categoryCode, subCategoryCode);
    if (rateCode.isEmpty()) {
        return Currency();
    }
    return money(select(u"Rate"_s, u"Rates"_s, likeKey(u"Code"_s, rateCode)), u"Rate"_s);
}

QString GetSubCategoryHygieneRateCode(std::int32_t categoryCode, std::int32_t subCategoryCode)
{
    return subCategoryText(u"HygieneServiceRateCode"_s, categoryCode, subCategoryCode);
}

QString GetRateDescription(const QString& rateCode)
{
    if (rateCode.isEmpty()) {
        return QString();
    }
    return text(select(u"Description"_s, u"Rates"_s, likeKey(u"Code"_s, rateCode)), u"Description"_s);
}

QString GetCostCodeDescription(const QString& costCode)
{
    return text(select(u"Description"_s, u"CostCodes"_s, equalsText(u"Code"_s, costCode)), u"Description"_s);
}

QString GetSupplierDescription(const QString& supplierCode)
{
    return text(select(u"Description"_s, u"SupplierMaster"_s, likeKey(u"Number"_s, supplierCode)),
                u"Description"_s);
}

bool SupplierExists(const QString& supplierCode)
{
    // Compares for equality, while GetSupplierDescription matches the same column with LIKE.
    return rowExists(select(u"Number"_s, u"SupplierMaster"_s, equalsText(u"Number"_s, supplierCode)));
}

QString GetServiceAgentName(const QString& agentCode)
{
    return text(select(u"AgentName"_s, u"ServiceAgent"_s, likeKey(u"AgentCode"_s, agentCode)), u"AgentName"_s);
}

QString GetCashbookEntryTypeText(std::int16_t entryType)
{
    const db::RecordsetPtr rs =
        openRead(select(u"Description, CBAcc"_s, u"CashbookEntryType"_s, equalsNumber(u"EntryType"_s, entryType)));
    // Stays only when no row matches, and has blanks around its tilde. A row found is joined with
    // a bare one: Rent with account 1234567 gives Rent~1234/567. Code that splits the text must
    // cope with both forms.
    QString result = u"Details not found ~ 0000/000"_s;
    if (!rs->eof()) {
        result = asKind(rs->value(u"Description"_s), Kind::Text).toString() + u'~' +
                 accountText(asKind(rs->value(u"CBAcc"_s), Kind::Text).toString());
    }
    rs->close();
    return result;
}

bool GetDefaultOpenItem()
{
    // This switch and the one below come from the row with OIId 1; without that row both read as
    // false.
    return flag(select(u"DefaultOpenItem"_s, u"OpenItemSchedule"_s, u"OIId = 1"_s), u"DefaultOpenItem"_s);
}

bool GetUpdateOpenItem()
{
    return flag(select(u"UpdateOpenItem"_s, u"OpenItemSchedule"_s, u"OIId = 1"_s), u"UpdateOpenItem"_s);
}

QString GetPaymentTermsDescription(const QString& paymentTermsCode)
{
    return text(select(u"Description"_s, u"PaymentTerms"_s, equalsText(u"PTCode"_s, paymentTermsCode)),
                u"Description"_s);
}

QString GetInvoiceMultiStoreCode(const QString& documentNumber, bool includeNegativeReceipts)
{
    // Sales, payouts and credit notes, contract invoices and contract credit notes; negative
    // receipts when asked.
    const QString types = includeNegativeReceipts ? u"0, 7, 10, 14, 15"_s : u"0, 7, 14, 15"_s;
    const db::RecordsetPtr rs = openRead(select(u"MultiStoreCode"_s, u"TransactionHeader"_s,
                                                equalsText(u"InvoiceNum"_s, documentNumber) +
                                                    u" AND TransactionType IN ("_s + types + u')'));
    QString result;
    // Several documents can carry the same number, so rows with a blank store code are passed over
    // and the first filled one wins. The query sets no order, so which of several different codes
    // comes first is left to the database. The result is empty when no row has a code.
    for (; !rs->eof(); rs->moveNext()) {
        result = asKind(rs->value(u"MultiStoreCode"_s), Kind::Text).toString();
        if (!result.isEmpty()) {
            break;
        }
    }
    rs->close();
    return result;
}

QString GetTransactionCashierName(std::int32_t transactionId)
{
    // The document leads to its shift and the shift to its user, so the name is that of the
    // shift's user. The joins are inner ones: a missing shift or user row gives an empty text, as
    // a missing document does.
    return text(u"SELECT Users.UserName FROM (TransactionHeader INNER JOIN TransactionShift ON "
                "TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber) INNER JOIN Users ON "
                "TransactionShift.UserId = Users.UserId WHERE "_s +
                    equalsNumber(u"TransactionHeader.ID"_s, transactionId),
                u"UserName"_s);
}

QString GetUserNameById(std::int32_t userId)
{
    return text(select(u"UserName"_s, u"Users"_s, equalsNumber(u"UserId"_s, userId)), u"UserName"_s);
}

bool IsRecoveryContract(const Variant& contractNumber)
{
    // The number arrives as a Variant and is written as a numeric literal, so the column is
    // compared with a number and not with a quoted text.
    return rowExists(select(u"ContractNumber"_s, u"RecoveryContracts"_s,
                            u"ContractNumber = "_s + SqlNumber(contractNumber)));
}

QString GetOffHireStatusText(std::int32_t statusId)
{
    return text(select(u"OHDStatus"_s, u"OffHireDayStatus"_s, equalsNumber(u"OHDSId"_s, statusId)), u"OHDStatus"_s);
}

QString GetWorkOrderItemDescription(std::int32_t workOrderNumber)
{
    return text(select(u"ItemDescription"_s, u"WorkOrderHeader"_s, equalsNumber(u"[Number]"_s, workOrderNumber)),
                u"ItemDescription"_s);
}

QString GetWorkOrderOrderNum(std::int32_t workOrderNumber)
{
    return text(select(u"OrderNum"_s, u"WorkOrderHeader"_s, equalsNumber(u"[Number]"_s, workOrderNumber)),
                u"OrderNum"_s);
}

QString GetPartDescription(std::int32_t partCode)
{
    return text(select(u"Description"_s, u"Parts"_s, equalsNumber(u"PartCode"_s, partCode)), u"Description"_s);
}

QString GetDamageTypeDescription(std::int32_t damageTypeCode)
{
    return text(select(u"Description"_s, u"TypeDamage"_s, equalsNumber(u"TypeCode"_s, damageTypeCode)),
                u"Description"_s);
}

QString MaintenanceCategoryText(std::int32_t code)
{
    static const char* const texts[] = {"Electrical", "Plumbing", "Structural", "General"};
    // The range test must come before the index is used: 1 gives Plumbing, while -1 and 4 give an
    // empty text. The 4 has to change together with the array.
    return code >= 0 && code < 4 ? QString::fromLatin1(texts[code]) : QString();
}

QString PriorityText(std::int32_t code)
{
    // The position is the code, 0 for Critical to 3 for Low, so reordering the entries would
    // change what existing codes mean.
    static const char* const texts[] = {"Critical", "High", "Medium", "Low"};
    return code >= 0 && code < 4 ? QString::fromLatin1(texts[code]) : QString();
}

} // namespace qb
