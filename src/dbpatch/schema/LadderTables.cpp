#include "dbpatch/schema/Catalogue.h"
#include "dbpatch/schema/CatalogueBuild.h"

using namespace Qt::StringLiterals;

namespace qb::schema {

using build::join;
using build::numbered;

namespace {

// The accounting link's settings and its mappings of payment and entry types.
void appendAccountingLinkSettings(std::vector<Table>& out)
{
    // ServerPass and CommonServerPass hold the password in a reversibly encrypted form.
    out.push_back({
        .name = u"PastelEvoSettings"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"ServerName"_s, .jetType = u"Text(255)"_s},
            {.name = u"ServerUser"_s, .jetType = u"Text(255)"_s},
            {.name = u"ServerPass"_s, .jetType = u"Text(255)"_s},
            {.name = u"EvolutionDBName"_s, .jetType = u"Text(255)"_s},
            {.name = u"UseDefaultEvoCommon"_s, .jetType = u"BIT"_s, .since = u"6.408"_s},
            {.name = u"CommonServerName"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.408"_s},
            {.name = u"CommonServerUser"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.408"_s},
            {.name = u"CommonServerPass"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.408"_s},
            {.name = u"CommonDBName"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.408"_s},
        },
        .since = u"6.306"_s,
    });

    out.push_back({
        .name = u"PastelEvoParameter"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"CInvOrderNumMode"_s, .jetType = u"Number"_s},
            {.name = u"UsePastelTaxRefNo"_s, .jetType = u"Bit"_s},
            {.name = u"SuppPayBankAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"TaxOnComm"_s, .jetType = u"Number"_s},
            {.name = u"CommControlAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"CommIEAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"CashSalesAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"CashOnHandAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"DiscountAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"UseCBPayDep"_s, .jetType = u"Bit"_s},
            {.name = u"RefundableChAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"SuppPayUseStandard"_s, .jetType = u"Bit"_s},
            {.name = u"UseCBAccPayments"_s, .jetType = u"Bit"_s},
            {.name = u"POSTranType"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"POSRecControl"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"POSPayControl"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"POSNegRecBank"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"UpdateInvoiceOnDeparture"_s, .jetType = u"BIT"_s, .since = u"6.408"_s},
            {.name = u"BOM"_s, .jetType = u"BIT"_s, .since = u"6.408"_s},
            {.name = u"MultiStore"_s, .jetType = u"BIT"_s, .since = u"6.408"_s},
            {.name = u"UseDefaultMultiStore"_s, .jetType = u"BIT"_s, .since = u"6.408"_s},
            {.name = u"MultiStoreCode"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.408"_s},
            {.name = u"MultiStoreDefault"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.408"_s},
            {.name = u"InventoryAdjustAcc"_s, .jetType = u"VARCHAR(255)"_s, .since = u"7.203"_s},
            {.name = u"ExportPath"_s, .jetType = u"VARCHAR(255)"_s, .since = u"7.203"_s},
        },
        .since = u"6.405"_s,
    });

    // Rewritten whole by its set-up: KestraTT is the system's own transaction type.
    out.push_back({
        .name = u"PastelEvoTransactionTypes"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"KestraTT"_s, .jetType = u"Number"_s},
            {.name = u"EvoTTCode"_s, .jetType = u"VARCHAR(255)"_s},
        },
        .since = u"6.405"_s,
    });

    out.push_back({
        .name = u"DepositParameterEvo"_s,
        .columns = {
            {.name = u"ControlAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"InterestAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"DepDefPerc"_s, .jetType = u"Number"_s},
            {.name = u"DueAcc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"ForfeitItem"_s, .jetType = u"VARCHAR(15)"_s, .since = u"6.408"_s},
        },
        .since = u"6.405"_s,
    });

    out.push_back({
        .name = u"DepositParameterXero"_s,
        .columns = {
            {.name = u"ControlAcc"_s, .jetType = u"NVARCHAR(255)"_s},
            {.name = u"InterestAcc"_s, .jetType = u"NVARCHAR(255)"_s},
            {.name = u"DepDefPerc"_s, .jetType = u"INT"_s},
            {.name = u"DueAcc"_s, .jetType = u"NVARCHAR(255)"_s},
            {.name = u"BankAccount"_s, .jetType = u"NVARCHAR(255)"_s},
        },
        .since = u"7.005"_s,
    });

    out.push_back({
        .name = u"PastelXeroParameter"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .sqlServerType = u"INT IDENTITY(1,1)"_s,
             .primaryKey = true},
            {.name = u"CInvOrderNumMode"_s, .jetType = u"INT"_s},
            {.name = u"CashSalesAcc"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"NVARCHAR(255)"_s},
            {.name = u"CashOnHandAcc"_s, .jetType = u"Text(255)"_s, .sqlServerType = u"NVARCHAR(255)"_s},
        },
        .since = u"7.005"_s,
    });

    // ServerPass holds the password in a reversibly encrypted form.
    out.push_back({
        .name = u"XeroSettings"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .sqlServerType = u"INT IDENTITY(1,1)"_s,
             .primaryKey = true},
            {.name = u"ServerName"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"ServerUser"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"ServerPass"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"DatabaseName"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"XeroAPIClientID"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"XeroTenantID"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"XeroTenantName"_s, .jetType = u"VARCHAR(255)"_s},
        },
        .since = u"7.005"_s,
    });

    // TypeOfEntry, AccountNo and ChargeCode post to Pastel Partner or the own ledger; the Evo and
    // Xero columns do the same for those packages.
    out.push_back({
        .name = u"PastelPaymentTypes"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"Description"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"PaymentMethod"_s, .jetType = u"INT"_s},
            {.name = u"TypeOfEntry"_s, .jetType = u"INT"_s},
            {.name = u"AccountNo"_s, .jetType = u"VARCHAR(7)"_s},
            {.name = u"ChargeCode"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"TypeOfEntryEvo"_s, .jetType = u"Number"_s},
            {.name = u"AccountNoEvo"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"ChargeCodeEvo"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"TypeOfEntryXero"_s, .jetType = u"INT"_s, .since = u"7.005"_s},
            {.name = u"AccountNoXero"_s, .jetType = u"NVARCHAR(255)"_s, .since = u"7.005"_s},
            {.name = u"ChargeCodeXero"_s, .jetType = u"NVARCHAR(255)"_s, .since = u"7.005"_s},
        },
        .primaryKeyName = u"PK_Id"_s,
        .seedSql = {
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Cash', 0, 0, '')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Direct Transfer', 6, 0, '')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Cheque', 7, 0, '')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Credit Card', 8, 0, '')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Debit Order', 9, 0, '')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Voucher', 10, 0, '')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Other', 11, 0, '')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Deposit Allocation', 12, 1, '02')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo) VALUES ('Deposit Transfer', 13, 1, '02')"_s,
            u"INSERT INTO PastelPaymentTypes (Description, PaymentMethod, TypeOfEntry, AccountNo, ChargeCode) VALUES ('Cash Deposit Fee', 14, 0, '0', 'ALCOU')"_s,
        },
        .since = u"6.405"_s,
    });

    // DC: whether the entry type debits or credits.
    out.push_back({
        .name = u"CashbookEntryType"_s,
        .columns = {
            {.name = u"EntryType"_s, .jetType = u"INT"_s},
            {.name = u"Description"_s, .jetType = u"VARCHAR(20)"_s},
            {.name = u"DC"_s, .jetType = u"VARCHAR(1)"_s},
            {.name = u"CBAcc"_s, .jetType = u"VARCHAR(255)"_s, .since = u"7.102"_s},
        },
        .since = u"6.103"_s,
    });
}

// What the accounting link records beside the package, the open-item matching and the package's
// stores, inventory categories and multi-store stock.
void appendAccountingLinkRecords(std::vector<Table>& out)
{
    out.push_back({
        .name = u"XeroBookingPayments"_s,
        .columns = {
            {.name = u"XeroBookingPaymentID"_s, .jetType = u"AUTOINCREMENT"_s,
             .sqlServerType = u"INT IDENTITY(1,1)"_s, .primaryKey = true},
            {.name = u"PaymentXeroID"_s, .jetType = u"NVARCHAR(255)"_s},
            {.name = u"TransactionHeaderID"_s, .jetType = u"INT"_s, .notNull = true},
            {.name = u"BookingNumber"_s, .jetType = u"INT"_s, .notNull = true},
            {.name = u"InvoiceNumber"_s, .jetType = u"NVARCHAR(255)"_s, .notNull = true},
            {.name = u"AmountPaid"_s, .jetType = u"CURRENCY"_s, .sqlServerType = u"MONEY"_s, .notNull = true},
        },
        .since = u"7.005"_s,
    });

    out.push_back({
        .name = u"XeroOverpayments"_s,
        .columns = {
            {.name = u"XeroOverpaymentKestraID"_s, .jetType = u"AUTOINCREMENT"_s,
             .sqlServerType = u"INT IDENTITY(1,1)"_s, .primaryKey = true},
            {.name = u"XeroOverpaymentXeroID"_s, .jetType = u"NVARCHAR(255)"_s},
            {.name = u"TransactionHeaderID"_s, .jetType = u"INT"_s, .notNull = true},
            {.name = u"AmountReceived"_s, .jetType = u"CURRENCY"_s, .sqlServerType = u"MONEY"_s, .notNull = true},
        },
        .since = u"7.005"_s,
    });

    out.push_back({
        .name = u"XeroOverpaymentAllocations"_s,
        .columns = {
            {.name = u"XeroOverpaymentAllocationID"_s, .jetType = u"AUTOINCREMENT"_s,
             .sqlServerType = u"INT IDENTITY(1,1)"_s, .primaryKey = true},
            {.name = u"XeroOverpaymentKestraID"_s, .jetType = u"INT"_s, .notNull = true},
            {.name = u"AllocationXeroID"_s, .jetType = u"NVARCHAR(255)"_s},
            {.name = u"TransactionHeaderID"_s, .jetType = u"INT"_s, .notNull = true},
            {.name = u"BookingNumber"_s, .jetType = u"INT"_s, .notNull = true},
            {.name = u"InvoiceNumber"_s, .jetType = u"NVARCHAR(255)"_s, .notNull = true},
            {.name = u"AmountAllocated"_s, .jetType = u"CURRENCY"_s, .sqlServerType = u"MONEY"_s, .notNull = true},
        },
        .since = u"7.005"_s,
    });

    // One open-item matching line of a till payment, kept until its shift is posted. Original is a
    // code set by the window that made the line; PAction selects lines for the posting.
    out.push_back({
        .name = u"OpenItemHelper"_s,
        .columns = {
            {.name = u"OIId"_s, .jetType = u"AUTOINCREMENT"_s, .sqlServerType = u"INT IDENTITY(1,1)"_s,
             .primaryKey = true},
            {.name = u"THId"_s, .jetType = u"LONG"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"ShiftNumber"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"TransDate"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
            {.name = u"UserID"_s, .jetType = u"LONG"_s},
            {.name = u"Original"_s, .jetType = u"INT"_s},
            {.name = u"MatchRef"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"EntryType"_s, .jetType = u"INT"_s},
            {.name = u"Ref"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Amount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"NewAmount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"PAction"_s, .jetType = u"INT"_s},
            {.name = u"OIType"_s, .jetType = u"INT"_s},
            {.name = u"Updated"_s, .jetType = u"BIT"_s},
            {.name = u"CashupStatus"_s, .jetType = u"BIT"_s},
        },
        .since = u"6.909"_s,
    });

    out.push_back({
        .name = u"OpenItemSchedule"_s,
        .columns = {
            {.name = u"OIId"_s, .jetType = u"LONG"_s, .primaryKey = true},
            {.name = u"DefaultOpenItem"_s, .jetType = u"BIT"_s},
            {.name = u"UpdateOpenItem"_s, .jetType = u"BIT"_s},
        },
        .seedSql = {
            u"INSERT INTO OpenItemSchedule (OIId, DefaultOpenItem, UpdateOpenItem) VALUES (1, False, False)"_s,
        },
        .since = u"7"_s,
    });

    out.push_back({
        .name = u"MultiStore"_s,
        .columns = join({
            {
                {.name = u"ID"_s, .jetType = u"VARCHAR(20)"_s},
                {.name = u"RateCode"_s, .jetType = u"VARCHAR(15)"_s},
                {.name = u"MultiStoreCode"_s, .jetType = u"VARCHAR(3)"_s},
                {.name = u"Updated"_s, .jetType = u"DATE"_s},
                {.name = u"OnHand"_s, .jetType = u"CURRENCY"_s},
                {.name = u"Unposted"_s, .jetType = u"CURRENCY"_s},
                {.name = u"OnPurchaceOrder"_s, .jetType = u"CURRENCY"_s},
                {.name = u"OnSalesOrder"_s, .jetType = u"CURRENCY"_s},
                {.name = u"CostPrice"_s, .jetType = u"CURRENCY"_s},
            },
            numbered(u"SellExcl"_s, 1, 10, 2, u"CURRENCY"_s),
            numbered(u"SellIncl"_s, 1, 10, 2, u"CURRENCY"_s),
            {
                {.name = u"Bin"_s, .jetType = u"VARCHAR(15)"_s},
                {.name = u"InvGroup"_s, .jetType = u"VARCHAR(3)"_s},
                {.name = u"ReorderLevel"_s, .jetType = u"CURRENCY"_s},
                {.name = u"MaximumLevel"_s, .jetType = u"CURRENCY"_s},
            },
        }),
        .since = u"6.201"_s,
    });

    out.push_back({
        .name = u"Warehouse"_s,
        .columns = {
            {.name = u"WHCode"_s, .jetType = u"VARCHAR(255)"_s, .primaryKey = true},
            {.name = u"Description"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"WHDefault"_s, .jetType = u"BIT"_s},
        },
        .since = u"6.904"_s,
    });

    out.push_back({
        .name = u"InventoryCategories"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = u"INT"_s},
            {.name = u"Description"_s, .jetType = u"VARCHAR(30)"_s},
        },
        .since = u"5.807"_s,
    });
}

// Item categories and sub-categories, item movements and transfers, customers' own items and the
// price lists.
void appendItemTables(std::vector<Table>& out)
{
    out.push_back({
        .name = u"ItemCategory"_s,
        .columns = {
            {.name = u"ItemCategoryCode"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"Description"_s, .jetType = u"VARCHAR(30)"_s},
            {.name = u"InventoryCategoryCode"_s, .jetType = u"INT"_s, .since = u"5.807"_s},
            {.name = u"ChangeTimeStamp"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s, .since = u"6.708"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        .since = u"5.007"_s,
    });

    // Saturday, Sunday and Holiday: those days are charged. RecurringMaintenanceValue is in the
    // unit of Unit.
    out.push_back({
        .name = u"ItemSubCategory"_s,
        .columns = {
            {.name = u"ItemCategoryCode"_s, .jetType = u"LONG"_s},
            {.name = u"Description"_s, .jetType = u"VARCHAR(30)"_s},
            {.name = u"ItemSubCategoryCode"_s, .jetType = u"LONG"_s, .since = u"5.106"_s},
            {.name = u"Price"_s, .jetType = u"CURRENCY"_s},
            {.name = u"DetailedDescription"_s, .jetType = u"MEMO"_s},
            {.name = u"PricePerHour"_s, .jetType = u"CURRENCY"_s},
            {.name = u"PricePerWeek"_s, .jetType = u"CURRENCY"_s},
            {.name = u"PricePerMonth"_s, .jetType = u"CURRENCY"_s},
            {.name = u"PricePerService"_s, .jetType = u"CURRENCY"_s},
            {.name = u"TaxCode"_s, .jetType = u"INT"_s},
            {.name = u"RainDayItem"_s, .jetType = u"BIT"_s},
            {.name = u"Saturday"_s, .jetType = u"BIT"_s},
            {.name = u"Sunday"_s, .jetType = u"BIT"_s},
            {.name = u"Holiday"_s, .jetType = u"BIT"_s},
            {.name = u"SaturdayHalfDay"_s, .jetType = u"BIT"_s},
            {.name = u"WeeklyRates"_s, .jetType = u"BIT"_s},
            {.name = u"IsRecurringMaintenance"_s, .jetType = u"BIT"_s},
            {.name = u"RecurringMaintenanceValue"_s, .jetType = u"CURRENCY"_s},
            {.name = u"UpdateDefaultToItem"_s, .jetType = u"BIT"_s},
            {.name = u"PriceUpdate"_s, .jetType = u"BIT"_s},
            {.name = u"DepositIndex"_s, .jetType = u"CURRENCY"_s, .since = u"5.807"_s},
            {.name = u"Unit"_s, .jetType = u"VARCHAR(10)"_s, .since = u"6.005"_s},
            {.name = u"HygieneServiceRateCode"_s, .jetType = u"VARCHAR(15)"_s, .since = u"6.1"_s},
            {.name = u"PriceChange"_s, .jetType = u"BIT"_s, .since = u"6.108"_s},
            {.name = u"Weight"_s, .jetType = u"CURRENCY"_s, .since = u"6.308"_s},
            {.name = u"ChangeTimeStamp"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s, .since = u"6.708"_s},
            {.name = u"SuppPriceIncl"_s, .jetType = u"CURRENCY"_s, .since = u"7.008"_s},
            {.name = u"SuppPriceExcl"_s, .jetType = u"CURRENCY"_s, .since = u"7.008"_s},
            {.name = u"SuppTax"_s, .jetType = u"BIT"_s, .since = u"7.008"_s},
            {.name = u"InsuranceRateCode"_s, .jetType = u"VARCHAR(255)"_s, .since = u"7.107"_s},
        },
        .since = u"5.007"_s,
    });

    // NewInStock: the stock in hand after the movement.
    out.push_back({
        .name = u"ItemHistory"_s,
        .columns = {
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(10)"_s},
            {.name = u"TransDate"_s, .jetType = u"DATE"_s},
            {.name = u"TransType"_s, .jetType = u"VARCHAR(10)"_s},
            {.name = u"QTY"_s, .jetType = u"INT"_s},
            {.name = u"Origin"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Amount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"UserID"_s, .jetType = u"LONG"_s},
            {.name = u"Branch"_s, .jetType = u"LONG"_s},
            {.name = u"NewInStock"_s, .jetType = u"INTEGER"_s},
        },
        .since = u"5.401"_s,
    });

    // The From, Sync and To columns hold the row's key and work-order number in the sending
    // branch, the central database and the receiving branch.
    out.push_back({
        .name = u"TransferHistory"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(8)"_s},
            {.name = u"TransferDate"_s, .jetType = u"DATE"_s},
            {.name = u"BranchFrom"_s, .jetType = u"LONG"_s},
            {.name = u"BranchTo"_s, .jetType = u"LONG"_s},
            {.name = u"DocumentNumber"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Status"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"CompletedDate"_s, .jetType = u"DATE"_s},
            {.name = u"TransferQTY"_s, .jetType = u"LONG"_s},
            {.name = u"SupCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"TransferType"_s, .jetType = u"VARCHAR(30)"_s},
            {.name = u"ReturnDate"_s, .jetType = u"DATE"_s},
            {.name = u"BranchToLCHV"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"UserID"_s, .jetType = u"LONG"_s},
            {.name = u"Printed"_s, .jetType = u"BIT"_s},
            {.name = u"InProcess"_s, .jetType = u"BIT"_s},
            {.name = u"RecUser"_s, .jetType = u"LONG"_s, .since = u"6.004"_s},
            {.name = u"RecDate"_s, .jetType = u"DATE"_s, .since = u"6.004"_s},
            {.name = u"Recieved"_s, .jetType = u"BIT"_s, .since = u"6.005"_s},
            {.name = u"WONumber"_s, .jetType = u"LONG"_s, .since = u"6.006"_s},
            {.name = u"ToSyncMaster"_s, .jetType = u"BIT"_s, .since = u"6.803"_s},
            {.name = u"ChangeTimeStamp"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s, .since = u"6.803"_s},
            {.name = u"TransferFromID"_s, .jetType = u"LONG"_s, .since = u"6.803"_s},
            {.name = u"TransferSyncID"_s, .jetType = u"LONG"_s, .since = u"6.803"_s},
            {.name = u"TransferToID"_s, .jetType = u"LONG"_s, .since = u"6.803"_s},
            {.name = u"WONumberFrom"_s, .jetType = u"LONG"_s, .since = u"6.803"_s},
            {.name = u"WONumberSync"_s, .jetType = u"LONG"_s, .since = u"6.803"_s},
            {.name = u"WONumberTo"_s, .jetType = u"LONG"_s, .since = u"6.803"_s},
            {.name = u"SyncTransfer"_s, .jetType = u"BIT"_s, .since = u"6.804"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        .since = u"5.106"_s,
    });

    out.push_back({
        .name = u"ExternalItem"_s,
        .columns = {
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Description"_s, .jetType = u"VARCHAR(70)"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"PlantNumber"_s, .jetType = u"VARCHAR(15)"_s},
        },
        .since = u"6.102"_s,
    });

    out.push_back({
        .name = u"CustomerCategoryItemPrices"_s,
        .columns = {
            {.name = u"CustomerCategory"_s, .jetType = u"VARCHAR(255)"_s, .sqlServerType = u"VARCHAR(255)"_s,
             .since = u"6.903"_s},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"ExclUnitPrice"_s, .jetType = u"CURRENCY"_s},
            {.name = u"InclUnitPrice"_s, .jetType = u"CURRENCY"_s},
        },
        .since = u"5.507"_s,
    });

    out.push_back({
        .name = u"CustomerItemPrices"_s,
        .columns = {
            {.name = u"CustomerCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"ExclUnitPrice"_s, .jetType = u"CURRENCY"_s},
            {.name = u"InclUnitPrice"_s, .jetType = u"CURRENCY"_s},
        },
        .since = u"5.507"_s,
    });

    out.push_back({
        .name = u"SpecialItemPrices"_s,
        .columns = {
            {.name = u"SpecialId"_s, .jetType = u"LONG"_s},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"ExclUnitPrice"_s, .jetType = u"CURRENCY"_s},
            {.name = u"InclUnitPrice"_s, .jetType = u"CURRENCY"_s},
        },
        .since = u"5.507"_s,
    });

    // SiteCode is the customer site's CustDeliveryAddresses.ID.
    out.push_back({
        .name = u"SiteItemPrices"_s,
        .columns = {
            {.name = u"SiteCode"_s, .jetType = u"VARCHAR(10)"_s},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"ExclUnitPrice"_s, .jetType = u"CURRENCY"_s},
            {.name = u"InclUnitPrice"_s, .jetType = u"CURRENCY"_s},
        },
        .since = u"7.201"_s,
    });
}

// Quantity hire, off-hire days, public holidays, hour readings, sub-hire and contract events.
void appendHireTables(std::vector<Table>& out)
{
    // MainID is handed out by the "LCHVMainID" counter of DocumentNumberMaster.
    out.push_back({
        .name = u"LCHVMain"_s,
        .columns = {
            {.name = u"MainID"_s, .jetType = u"LONG"_s, .primaryKey = true},
            {.name = u"ClientCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"GroupNum"_s, .jetType = u"LONG"_s},
            {.name = u"ContractID"_s, .jetType = u"LONG"_s},
            {.name = u"BookingNum"_s, .jetType = u"LONG"_s},
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(8)"_s},
            {.name = u"Invoice"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Issued"_s, .jetType = u"CURRENCY"_s},
            {.name = u"Returned"_s, .jetType = u"CURRENCY"_s},
            {.name = u"Balance"_s, .jetType = u"CURRENCY"_s},
            {.name = u"BranchID"_s, .jetType = u"LONG"_s},
            {.name = u"LinkCode"_s, .jetType = u"VARCHAR(8)"_s, .since = u"5.008"_s},
            {.name = u"InProcess"_s, .jetType = u"CURRENCY"_s, .since = u"5.103"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        // A line's bulk records at the month end (collLCHV.GetLCHVMain by contract and line, and the
        // run date's returns booked by line): by booking.
        .indexes = {{.name = u"ByBooking"_s, .columns = {u"BookingNum"_s, u"GroupNum"_s}}},
        .since = u"5.007"_s,
    });

    // Holiday, Sunday, RainDay and Saturday count those days in the period of the movement.
    out.push_back({
        .name = u"LCHVTransactions"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"MainID"_s, .jetType = u"LONG"_s},
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(8)"_s},
            {.name = u"ClientCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"ContractID"_s, .jetType = u"LONG"_s},
            {.name = u"TransDate"_s, .jetType = u"DATE"_s},
            {.name = u"DocumentNumber"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"TransQTY"_s, .jetType = u"CURRENCY"_s},
            {.name = u"BookingNum"_s, .jetType = u"LONG"_s, .since = u"5.102"_s},
            {.name = u"Processed"_s, .jetType = u"BIT"_s, .since = u"5.104"_s},
            {.name = u"HireDays"_s, .jetType = u"CURRENCY"_s, .since = u"5.603"_s},
            {.name = u"ItemPrice"_s, .jetType = u"CURRENCY"_s},
            {.name = u"TotalAmount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"TransTime"_s, .jetType = u"DATE"_s},
            {.name = u"Holiday"_s, .jetType = u"CURRENCY"_s, .since = u"5.707"_s},
            {.name = u"Sunday"_s, .jetType = u"INT"_s},
            {.name = u"RainDay"_s, .jetType = u"CURRENCY"_s, .since = u"5.603"_s},
            {.name = u"Saturday"_s, .jetType = u"CURRENCY"_s, .since = u"5.606"_s},
            {.name = u"AdjustQTY"_s, .jetType = u"CURRENCY"_s},
            {.name = u"AdjustTimeQTY"_s, .jetType = u"CURRENCY"_s},
            {.name = u"SupplierPrice"_s, .jetType = u"CURRENCY"_s, .since = u"7.102"_s},
            {.name = u"SupplierTax"_s, .jetType = u"BIT"_s, .since = u"7.103"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        // A line's movements on and after the run date, and its bulk total: by booking and date.
        // A contract's latest unprocessed movement (the ordinary day's extension, `SELECT
        // MAX(TransDate) ... WHERE ContractID = n AND Processed = False`, and the increment's
        // `SELECT TOP 1 TransDate ... ORDER BY TransDate DESC`): by contract and date.
        .indexes = {{.name = u"ByBookingDate"_s, .columns = {u"BookingNum"_s, u"TransDate"_s}},
                    {.name = u"ByContractDate"_s, .columns = {u"ContractID"_s, u"TransDate"_s}}},
        .since = u"5.007"_s,
    });

    // OHDStatus 1 counts as a rain day, other statuses as other off-hire days.
    out.push_back({
        .name = u"RainDayHistory"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"RDDate"_s, .jetType = u"DATE"_s},
            {.name = u"BookingNumber"_s, .jetType = u"LONG"_s},
            {.name = u"ClientCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"GroupNumber"_s, .jetType = u"INT"_s},
            {.name = u"QTY"_s, .jetType = u"CURRENCY"_s, .since = u"5.603"_s},
            {.name = u"Notes"_s, .jetType = u"MEMO"_s},
            {.name = u"OHDStatus"_s, .jetType = u"INT"_s, .since = u"7.009"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        // The rain and off-hire days of a line in a period (the rental-day counters, each day of a
        // continuation): by booking and date.
        .indexes = {{.name = u"ByBookingDate"_s, .columns = {u"BookingNumber"_s, u"RDDate"_s}}},
        .since = u"5.004"_s,
    });

    // The seed status is number 1, which bookings and off-hire days start with.
    out.push_back({
        .name = u"OffHireDayStatus"_s,
        .columns = {
            {.name = u"OHDSId"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"OHDStatus"_s, .jetType = u"VARCHAR(25)"_s},
            {.name = u"AutoAddOHD"_s, .jetType = u"BIT"_s},
            {.name = u"Block"_s, .jetType = u"BIT"_s},
        },
        .seedSql = {
            u"INSERT INTO OffHireDayStatus (OHDStatus, AutoAddOHD, Block) VALUES ('Auto Off-Hire Not Used', False, False)"_s,
        },
        .since = u"7.009"_s,
    });

    out.push_back({
        .name = u"OffHireDayAuditLog"_s,
        .columns = {
            {.name = u"OHDSAId"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"UserID"_s, .jetType = u"INT"_s},
            {.name = u"GroupNumber"_s, .jetType = u"LONG"_s},
            {.name = u"BookingNumber"_s, .jetType = u"LONG"_s},
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(8)"_s},
            {.name = u"TransDate"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
            {.name = u"OHDStatus"_s, .jetType = u"INT"_s},
            {.name = u"OHDNote"_s, .jetType = u"MEMO"_s, .sqlServerType = u"NVARCHAR(MAX)"_s},
        },
        .since = u"7.1"_s,
    });

    out.push_back({
        .name = u"PublicHolidays"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = u"INT"_s},
            {.name = u"HolidayDate"_s, .jetType = u"DATE"_s},
            {.name = u"Description"_s, .jetType = u"VARCHAR(50)"_s},
        },
        .since = u"5.3"_s,
    });

    // ReadingID is numbered but is not a key.
    out.push_back({
        .name = u"PlantHourReadings"_s,
        .columns = {
            {.name = u"ReadingID"_s, .jetType = u"AUTOINCREMENT"_s},
            {.name = u"ReadingDate"_s, .jetType = u"DATE"_s},
            {.name = u"BookingNum"_s, .jetType = u"LONG"_s},
            {.name = u"GroupNumber"_s, .jetType = u"LONG"_s},
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(8)"_s},
            {.name = u"PlantHour"_s, .jetType = u"CURRENCY"_s},
            {.name = u"BillablePlantHour"_s, .jetType = u"CURRENCY"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(8)"_s},
        },
        .since = u"6.406"_s,
    });

    out.push_back({
        .name = u"SupplierHourReadings"_s,
        .columns = {
            {.name = u"ReadingID"_s, .jetType = u"AUTOINCREMENT"_s},
            {.name = u"ReadingDate"_s, .jetType = u"DATE"_s},
            {.name = u"BookingNum"_s, .jetType = u"LONG"_s},
            {.name = u"GroupNumber"_s, .jetType = u"LONG"_s},
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(8)"_s},
            {.name = u"PlantHour"_s, .jetType = u"CURRENCY"_s},
            {.name = u"BillablePlantHour"_s, .jetType = u"CURRENCY"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(8)"_s},
        },
        .since = u"6.407"_s,
    });

    // A VARCHAR without a length holds up to 255 characters.
    out.push_back({
        .name = u"SupplierItemPrices"_s,
        .columns = {
            {.name = u"SupplierCode"_s, .jetType = u"VARCHAR"_s, .sqlServerType = u"VARCHAR(255)"_s},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR"_s, .sqlServerType = u"VARCHAR(255)"_s},
            {.name = u"HourlyBuyingPriceExcl"_s, .jetType = u"CURRENCY"_s},
            {.name = u"DailyBuyingPriceExcl"_s, .jetType = u"CURRENCY"_s},
            {.name = u"BuyPerHour"_s, .jetType = u"BIT"_s},
            {.name = u"ChargeSaturdays"_s, .jetType = u"BIT"_s},
            {.name = u"ChargeSundays"_s, .jetType = u"BIT"_s},
            {.name = u"ChargeHolidays"_s, .jetType = u"BIT"_s},
            {.name = u"ChargeRainDays"_s, .jetType = u"BIT"_s},
            {.name = u"TaxCode"_s, .jetType = u"VARCHAR"_s, .sqlServerType = u"VARCHAR(255)"_s},
            {.name = u"SaturdayHalfDay"_s, .jetType = u"BIT"_s},
        },
        .since = u"6.407"_s,
    });

    out.push_back({
        .name = u"NonSerialSubhires"_s,
        .columns = {
            {.name = u"BookingNum"_s, .jetType = u"LONG"_s},
            {.name = u"subhireItem"_s, .jetType = u"BIT"_s},
        },
        .since = u"6.407"_s,
    });

    out.push_back({
        .name = u"RecoveryContracts"_s,
        .columns = {
            {.name = u"ContractNumber"_s, .jetType = u"NUMBER"_s},
            {.name = u"MonthsCompleted"_s, .jetType = u"NUMBER"_s},
            {.name = u"TotalMonths"_s, .jetType = u"NUMBER"_s},
            {.name = u"DateStart"_s, .jetType = u"DATE"_s},
            {.name = u"DateEnd"_s, .jetType = u"DATE"_s},
        },
        .since = u"6.508"_s,
    });

    out.push_back({
        .name = u"SetupEvents"_s,
        .columns = {
            {.name = u"GroupNumber"_s, .jetType = u"LONG"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"CustDesc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"EventDate"_s, .jetType = u"DATE"_s},
            {.name = u"EventTime"_s, .jetType = u"DATE"_s},
            {.name = u"DeliveryAddress"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"DeliveryTime"_s, .jetType = u"DATE"_s},
            {.name = u"CollectionAddress"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"CollectionTime"_s, .jetType = u"DATE"_s},
            {.name = u"ContractID"_s, .jetType = u"LONG"_s},
        },
        .since = u"6.5"_s,
    });
}

// Quotations with their lines, and work orders' stock movements.
void appendQuotationTables(std::vector<Table>& out)
{
    // WONumber is 0 for a hire quotation.
    out.push_back({
        .name = u"QuotationHeader"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"WONumber"_s, .jetType = u"LONG"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"CustDescription"_s, .jetType = u"VARCHAR(40)"_s},
            {.name = u"QuotationDate"_s, .jetType = u"DATE"_s},
            {.name = u"UserID"_s, .jetType = u"LONG"_s},
            {.name = u"AgentCode"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.906"_s},
            {.name = u"HeaderCostCode"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.903"_s},
            {.name = u"TotalAmount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"TaxAmount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"DiscountAmount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"DiscountPerc"_s, .jetType = u"CURRENCY"_s, .since = u"6.207"_s},
            {.name = u"ServiceChargeAmount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"ApplyServiceCharge"_s, .jetType = u"BIT"_s},
            {.name = u"QuotationAccepted"_s, .jetType = u"BIT"_s},
            {.name = u"Telephone"_s, .jetType = u"VARCHAR(16)"_s, .since = u"6.209"_s},
            {.name = u"ContractStart"_s, .jetType = u"DATE"_s, .since = u"6.4"_s},
            {.name = u"ContractEnd"_s, .jetType = u"DATE"_s, .since = u"6.4"_s},
            {.name = u"BranchID"_s, .jetType = u"LONG"_s, .since = u"6.4"_s},
            {.name = u"Remarks"_s, .jetType = u"MEMO"_s},
            {.name = u"HireQuotationUnit"_s, .jetType = u"INT"_s, .since = u"7.308"_s},
            {.name = u"OrderNum"_s, .jetType = u"VARCHAR(25)"_s, .since = u"7.309"_s},
            {.name = u"IsCustomDuration"_s, .jetType = u"BIT"_s, .since = u"7.309"_s},
            {.name = u"Duration"_s, .jetType = u"CURRENCY"_s, .since = u"7.309"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        .since = u"6.004"_s,
    });

    out.push_back({
        .name = u"QuotationLines"_s,
        .columns = {
            {.name = u"WONumber"_s, .jetType = u"LONG"_s},
            {.name = u"QuotationID"_s, .jetType = u"LONG"_s},
            {.name = u"LineCostCode"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.903"_s},
            {.name = u"Discount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"TaxCode"_s, .jetType = u"INT"_s},
            {.name = u"ServiceChargeInc"_s, .jetType = u"CURRENCY"_s},
            {.name = u"AmountInc"_s, .jetType = u"CURRENCY"_s},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Days"_s, .jetType = u"CURRENCY"_s, .since = u"6.101"_s},
            {.name = u"Remark"_s, .jetType = u"VARCHAR(255)"_s, .since = u"6.206"_s},
            {.name = u"DiscountPerc"_s, .jetType = u"CURRENCY"_s, .since = u"6.207"_s},
            {.name = u"CustomAmount"_s, .jetType = u"CURRENCY"_s, .since = u"6.207"_s},
            {.name = u"DateStart"_s, .jetType = u"DATE"_s, .since = u"6.308"_s},
            {.name = u"DateEnd"_s, .jetType = u"DATE"_s, .since = u"6.308"_s},
            {.name = u"IsItem"_s, .jetType = u"BIT"_s, .since = u"6.4"_s},
            {.name = u"ItemType"_s, .jetType = u"Text(50)"_s, .since = u"6.403"_s},
            {.name = u"UnitAmountInc"_s, .jetType = u"CURRENCY"_s, .since = u"6.403"_s},
            {.name = u"LineQty"_s, .jetType = u"CURRENCY"_s, .since = u"6.407"_s},
        },
        .since = u"6.004"_s,
    });

    out.push_back({
        .name = u"WorkOrderStockMovement"_s,
        .columns = {
            {.name = u"ExportID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"UserID"_s, .jetType = u"INT"_s},
            {.name = u"TransDate"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
            {.name = u"WONumber"_s, .jetType = u"LONG"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"RateCode"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"QtyOut"_s, .jetType = u"CURRENCY"_s},
            {.name = u"QtyIn"_s, .jetType = u"CURRENCY"_s},
            {.name = u"CostCode"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"MultiStoreCode"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"ExportNumber"_s, .jetType = u"LONG"_s},
        },
        .since = u"7.203"_s,
    });
}

// The hygiene servicing of items at customers' sites.
void appendHygieneTables(std::vector<Table>& out)
{
    // The key was added after the first eleven columns; ServiceDate is the zero date until the
    // service is done.
    out.push_back({
        .name = u"HygieneServiceHistory"_s,
        .columns = {
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(10)"_s},
            {.name = u"ServiceDate"_s, .jetType = u"DATE"_s},
            {.name = u"ServiceType"_s, .jetType = u"VARCHAR(10)"_s},
            {.name = u"ServiceAgent"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"ServiceAmount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"UserID"_s, .jetType = u"LONG"_s},
            {.name = u"BookingNumber"_s, .jetType = u"INT"_s},
            {.name = u"SiteNumber"_s, .jetType = u"VARCHAR(10)"_s},
            {.name = u"DocumentNumber"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"OnService"_s, .jetType = u"BIT"_s},
            {.name = u"ServiceOverDue"_s, .jetType = u"BIT"_s},
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true, .since = u"5.405"_s},
            {.name = u"BranchID"_s, .jetType = u"INT"_s},
            {.name = u"ContractID"_s, .jetType = u"LONG"_s},
            {.name = u"GroupNumber"_s, .jetType = u"LONG"_s},
            {.name = u"ServiceDueDate"_s, .jetType = u"DATE"_s},
            {.name = u"CancelReason"_s, .jetType = u"MEMO"_s},
            {.name = u"Instructions"_s, .jetType = u"MEMO"_s},
            {.name = u"IsNextService"_s, .jetType = u"BIT"_s},
            {.name = u"ServiceExcl"_s, .jetType = u"CURRENCY"_s},
            {.name = u"OnServiceUserID"_s, .jetType = u"LONG"_s},
            {.name = u"CapturedUserID"_s, .jetType = u"LONG"_s},
            {.name = u"UpdatedUserID"_s, .jetType = u"LONG"_s},
            {.name = u"BatchNumber"_s, .jetType = u"LONG"_s},
            {.name = u"BatchDate"_s, .jetType = u"DATE"_s},
            {.name = u"InvoiceNum"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"SlipNumber"_s, .jetType = u"VARCHAR(50)"_s, .since = u"6.203"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        // The next service of a line due on a day (the month end's look-up by booking): by booking and date.
        // A site's visits due on a day, and the last instruction and batch numbers, for issuing visits.
        .indexes = {{.name = u"ByBookingDue"_s, .columns = {u"BookingNumber"_s, u"ServiceDueDate"_s}},
                    {.name = u"BySiteDue"_s, .columns = {u"SiteNumber"_s, u"ServiceDueDate"_s}},
                    {.name = u"ByDocument"_s, .columns = {u"DocumentNumber"_s}},
                    {.name = u"ByBatch"_s, .columns = {u"BatchNumber"_s}}},
        .since = u"5.401"_s,
    });

    // IDMain is the service (HygieneServiceHistory.ID) the consumable was used on.
    out.push_back({
        .name = u"HygieneTransactions"_s,
        .columns = {
            {.name = u"IDMain"_s, .jetType = u"LONG"_s},
            {.name = u"TransactionDate"_s, .jetType = u"DATE"_s},
            {.name = u"Code"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"QTY"_s, .jetType = u"CURRENCY"_s},
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true, .since = u"5.8"_s},
            {.name = u"SiteNumber"_s, .jetType = u"VARCHAR(10)"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        // What was used on a service ("SELECT * FROM HygieneTransactions WHERE IDMain = n ORDER BY
        // Code"), which the workbench's consumables views read for every service they list.
        .indexes = {{.name = u"ByService"_s, .columns = {u"IDMain"_s, u"Code"_s}}},
        .since = u"5.709"_s,
    });

    out.push_back({
        .name = u"HygieneConsumables"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"Description"_s, .jetType = u"VARCHAR(100)"_s},
            {.name = u"Abbreviation"_s, .jetType = u"VARCHAR(15)"_s},
        },
        .since = u"5.709"_s,
    });

    out.push_back({
        .name = u"ServiceAgent"_s,
        .columns = {
            {.name = u"AgentCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"AgentName"_s, .jetType = u"VARCHAR(200)"_s},
            {.name = u"IsActive"_s, .jetType = u"BIT"_s},
        },
        .since = u"5.5"_s,
    });

    out.push_back({
        .name = u"HygieneItemMessage"_s,
        .columns = {
            {.name = u"ContractID"_s, .jetType = u"LONG"_s},
            {.name = u"GroupNumber"_s, .jetType = u"LONG"_s},
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"ItemDesc"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"Notes"_s, .jetType = u"VARCHAR(255)"_s},
        },
        .since = u"6.5"_s,
    });

    out.push_back({
        .name = u"HygieneReScheduleAuditLog"_s,
        .columns = {
            {.name = u"ItemCode"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"LogDate"_s, .jetType = u"DATE"_s},
            {.name = u"LogTime"_s, .jetType = u"DATE"_s},
            {.name = u"LogUser"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"FromDate"_s, .jetType = u"DATE"_s},
            {.name = u"ToDate"_s, .jetType = u"DATE"_s},
            {.name = u"Driver"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"Site"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"Booking"_s, .jetType = u"LONG"_s},
            {.name = u"Reason"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"Cancelled"_s, .jetType = u"BIT"_s, .since = u"6.503"_s},
        },
        .since = u"6.5"_s,
    });

    out.push_back({
        .name = u"HygieneDriverHistory"_s,
        .columns = {
            {.name = u"DateCreated"_s, .jetType = u"DATE"_s},
            {.name = u"Site"_s, .jetType = u"VARCHAR(20)"_s},
            {.name = u"Driver"_s, .jetType = u"VARCHAR(20)"_s},
        },
        // A site's newest driver ("SELECT Driver FROM HygieneDriverHistory WHERE Site = ? ORDER BY
        // DateCreated DESC"), which the workbench's due list shows for every site.
        .indexes = {{.name = u"BySite"_s, .columns = {u"Site"_s, u"DateCreated"_s}}},
        .since = u"6.601"_s,
    });

    out.push_back({
        .name = u"HygieneTempSiteNotes"_s,
        .columns = {
            {.name = u"GroupNum"_s, .jetType = u"LONG"_s},
            {.name = u"TempNote"_s, .jetType = u"MEMO"_s},
        },
        .since = u"6.605"_s,
    });
}

// Customers' sites, notes and unallocated receipts, payment terms, serial numbers sold,
// currencies and settlement discounts.
void appendCustomerExtras(std::vector<Table>& out)
{
    // CustDelivCode is the site's code within its customer; DeliverySequence its place in the
    // route order of its area.
    out.push_back({
        .name = u"CustDeliveryAddresses"_s,
        .columns = join({
            {
                {.name = u"ID"_s, .jetType = u"VARCHAR(10)"_s, .primaryKey = true},
                {.name = u"ClientCode"_s, .jetType = u"VARCHAR(6)"_s},
                {.name = u"Site"_s, .jetType = u"VARCHAR(50)"_s},
                {.name = u"CustDelivCode"_s, .jetType = u"VARCHAR(3)"_s},
                {.name = u"Contact"_s, .jetType = u"VARCHAR(16)"_s},
                {.name = u"Telephone"_s, .jetType = u"VARCHAR(16)"_s},
                {.name = u"Cell"_s, .jetType = u"VARCHAR(16)"_s},
                {.name = u"Fax"_s, .jetType = u"VARCHAR(16)"_s},
            },
            numbered(u"DelAddress"_s, 1, 5, 1, u"VARCHAR(30)"_s),
            {
                {.name = u"Email"_s, .jetType = u"VARCHAR(50)"_s},
                {.name = u"AreaCode"_s, .jetType = u"VARCHAR(8)"_s},
                {.name = u"DeliverySequence"_s, .jetType = u"INT"_s},
                {.name = u"GPS1"_s, .jetType = u"VARCHAR(20)"_s},
                {.name = u"GPS2"_s, .jetType = u"VARCHAR(20)"_s},
            },
        }),
        .primaryKeyName = u"PK_ID"_s,
        .since = u"5.005"_s,
    });

    out.push_back({
        .name = u"CustomerNotes"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"ClientCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"UserID"_s, .jetType = u"INT"_s},
            {.name = u"NoteDate"_s, .jetType = u"DATE"_s},
            {.name = u"CustomerNote"_s, .jetType = u"MEMO"_s},
        },
        .primaryKeyName = u"PK_ID"_s,
        .since = u"5.805"_s,
    });

    out.push_back({
        .name = u"UnallocatedReceipts"_s,
        .columns = {
            {.name = u"ClientCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"ReceiptNumber"_s, .jetType = u"VARCHAR(15)"_s},
            {.name = u"ReceiptDate"_s, .jetType = u"DATE"_s},
            {.name = u"Amount"_s, .jetType = u"CURRENCY"_s},
            {.name = u"TransactionID"_s, .jetType = u"LONG"_s, .since = u"5.906"_s},
        },
        .since = u"5.803"_s,
    });

    out.push_back({
        .name = u"PaymentTerms"_s,
        .columns = {
            {.name = u"PTCode"_s, .jetType = u"Text(2)"_s},
            {.name = u"Description"_s, .jetType = u"Text(255)"_s},
        },
        .since = u"6.309"_s,
    });

    // THID and TLID: the point-of-sale transaction and its line.
    out.push_back({
        .name = u"SerialTracker"_s,
        .columns = {
            {.name = u"STID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"UserID"_s, .jetType = u"INT"_s},
            {.name = u"SerialNumber"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"THID"_s, .jetType = u"LONG"_s},
            {.name = u"TLID"_s, .jetType = u"LONG"_s},
            {.name = u"InvNo"_s, .jetType = u"VARCHAR(20)"_s},
            {.name = u"TransDate"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
        },
        .since = u"6.705"_s,
    });

    out.push_back({
        .name = u"CurrencyExchange"_s,
        .columns = {
            {.name = u"CurrencyCode"_s, .jetType = u"VARCHAR(3)"_s, .primaryKey = true},
            {.name = u"Description"_s, .jetType = u"VARCHAR(255)"_s},
            {.name = u"Symbol"_s, .jetType = u"VARCHAR(2)"_s},
        },
        .seedSql = {
            u"INSERT INTO CurrencyExchange (CurrencyCode, Description, Symbol) VALUES ('EUR', 'Euro Member Countries', '€')"_s,
            u"INSERT INTO CurrencyExchange (CurrencyCode, Description, Symbol) VALUES ('USD', 'United States Dollar', '$')"_s,
            u"INSERT INTO CurrencyExchange (CurrencyCode, Description, Symbol) VALUES ('GBP', 'United Kingdom Pound', '£')"_s,
        },
        .since = u"7.207"_s,
    });

    out.push_back({
        .name = u"ExchangeRate"_s,
        .columns = {
            {.name = u"ERID"_s, .jetType = u"AUTOINCREMENT"_s, .primaryKey = true},
            {.name = u"FCCode"_s, .jetType = u"VARCHAR(3)"_s},
            {.name = u"RateDate"_s, .jetType = u"DATE"_s, .sqlServerType = u"DATETIME"_s},
            {.name = u"BuyRate"_s, .jetType = u"Double"_s, .sqlServerType = u"decimal(12,6)"_s},
            {.name = u"SellRate"_s, .jetType = u"Double"_s, .sqlServerType = u"decimal(12,6)"_s},
        },
        .primaryKeyName = u"PK_Id"_s,
        .since = u"7.207"_s,
    });

    out.push_back({
        .name = u"ForeignCurrency"_s,
        .columns = {
            {.name = u"CurrCode"_s, .jetType = u"LONG"_s, .primaryKey = true},
            {.name = u"CurrDesc"_s, .jetType = u"VARCHAR(255)"_s},
        },
        .since = u"7.208"_s,
    });

    out.push_back({
        .name = u"SetupSettlementDiscount"_s,
        .columns = {
            {.name = u"RowIndex"_s, .jetType = u"NUMBER"_s},
            {.name = u"DaysFrom"_s, .jetType = u"NUMBER"_s},
            {.name = u"DaysTo"_s, .jetType = u"NUMBER"_s},
        },
        .since = u"6.506"_s,
    });

    out.push_back({
        .name = u"CustomerSettlementDiscount"_s,
        .columns = {
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"DaysFrom"_s, .jetType = u"NUMBER"_s},
            {.name = u"DaysTo"_s, .jetType = u"NUMBER"_s},
            {.name = u"Perc"_s, .jetType = u"CURRENCY"_s},
        },
        .since = u"6.506"_s,
    });

    out.push_back({
        .name = u"SettlementDiscountHistory"_s,
        .columns = {
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"StatementSentDate"_s, .jetType = u"DATE"_s},
            {.name = u"AmountDue"_s, .jetType = u"CURRENCY"_s},
            {.name = u"LinesDue"_s, .jetType = u"CURRENCY"_s},
            {.name = u"AmountPaid"_s, .jetType = u"CURRENCY"_s},
        },
        .since = u"6.506"_s,
    });

    out.push_back({
        .name = u"SettlementDiscountPaymentHistory"_s,
        .columns = {
            {.name = u"CustCode"_s, .jetType = u"VARCHAR(6)"_s},
            {.name = u"PaymentDate"_s, .jetType = u"DATE"_s},
            {.name = u"AmountDue"_s, .jetType = u"CURRENCY"_s},
            {.name = u"AmountPaid"_s, .jetType = u"CURRENCY"_s},
            {.name = u"DiscountPerc"_s, .jetType = u"CURRENCY"_s},
            {.name = u"StatementDate"_s, .jetType = u"DATE"_s},
            {.name = u"InvoiceNum"_s, .jetType = u"VARCHAR(8)"_s},
        },
        .since = u"6.506"_s,
    });
}

} // namespace

void appendLadderTables(std::vector<Table>& out)
{
    appendAccountingLinkSettings(out);
    appendAccountingLinkRecords(out);
    appendItemTables(out);
    appendHireTables(out);
    appendQuotationTables(out);
    appendHygieneTables(out);
    appendCustomerExtras(out);
}

} // namespace qb::schema
