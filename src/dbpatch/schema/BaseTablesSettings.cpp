/*
 * Describes the application's settings tables as data: each table function returns one Table with
 * its columns and, for two of them, the SQL that creates the first row. Nothing here touches a
 * database; the descriptions gather in a vector that the caller owns. appendBaseTables is the
 * entry point and passes that vector to the settings group first, then to the booking, item,
 * party, money and operations groups. Columns are written as groups that are joined into one list,
 * and an optional since text ties a column to a schema version. The seed statements spell out
 * table and column names by hand, so they have to follow every rename.
 */
#include "dbpatch/schema/BaseTables.h"

using namespace Qt::StringLiterals;

namespace qb::schema {

using build::join;
using build::numbered;

namespace base {

namespace {

// Builds the wide table of company-wide settings: the column list first, then the INSERT that
// creates its row. The INSERT names its columns, so moving a column between groups does not
// disturb it. Renaming or dropping a seeded column does, because the statement would then name a
// column the table lacks. Columns that it leaves out, such as GracePeriod or PasswordLength, start
// with whatever the database gives an omitted column. Values written as hours with .3 for 30
// minutes are not decimal hours: 4.3 is four and a half hours, so convert them before doing
// arithmetic.
Table parameterTable()
{
    // The INSERT repeats this name as plain text, so the two must change together. Its last value,
    // the Version '7.402', equals the newest since in the column list, that of UseMonthlyBilling;
    // keep them in step when a later column is added. Versions read as decimal numbers, not as two
    // parts around a dot: 7.3 comes after 7.206, and 6.5 comes before 6.501.
    Table t{.name = u"Parameter"_s};
    // join makes one list out of several groups. A group is a run of names sharing a type and
    // version, a numbered series, or a braced list of columns that differ. The series
    // UDFMonthlyInvNote from 1 to 4 stands for UDFMonthlyInvNote1 to UDFMonthlyInvNote4. Its
    // version is the seventh argument, and the {} before it holds the sixth place; without those
    // braces the version would land in the wrong parameter. In run the version comes third. A lone
    // column, like Version at the end, needs two pairs of braces: the outer one is the group, the
    // inner one the column.
    t.columns = join({
        // Company details and document texts
        run({u"CompanyName"_s, u"Address1"_s, u"Address2"_s, u"Address3"_s, u"Address4"_s, u"Address5"_s,
             u"Tel"_s, u"Fax"_s, u"Cell"_s, u"Email"_s, u"Website"_s, u"RegistrationNumber"_s, u"TaxNumber"_s,
             u"CompanyCode"_s,
             u"ProvisionalHeader"_s, u"ProvisionalMess"_s, u"ConfirmedHeader"_s, u"ConfirmedMess"_s,
             u"ContractHeader"_s, u"ContractMess"_s},
            Text),
        run({u"UseOwnLetterHead"_s, u"ContractUseOwnLetterhead"_s}, Integer),
        run({u"CustomInvoiceNote"_s, u"CustomerInvoiceNote"_s, u"ProvisionalInvoiceNote"_s,
             u"LandlordStatementNote"_s},
            Text),
        numbered(u"UDFMonthlyInvNote"_s, 1, 4, 1, Varchar255, {}, u"6.609"_s),
        {
            {.name = u"MonthlyInvExportPath"_s, .jetType = Varchar255, .since = u"6.609"_s},
            {.name = u"InvoiceAdjective"_s, .jetType = Text, .since = u"5.809"_s},
            {.name = u"DisplayTCOnInvoice"_s, .jetType = Bit, .since = u"6.703"_s},
            {.name = u"UseQuoteImageLayout"_s, .jetType = Bit, .since = u"7.304"_s},
            {.name = u"UseCustomHireContract"_s, .jetType = Bit, .since = u"6.502"_s},
            {.name = u"HygieneDisclaimer"_s, .jetType = Varchar255, .since = u"6.5"_s},
            {.name = u"RouteSheetSignature"_s, .jetType = Bit, .since = u"6.5"_s},
            {.name = u"RouteSheetCustomPath"_s, .jetType = Varchar255, .since = u"6.501"_s},
            {.name = u"PrintHygieneSlips"_s, .jetType = Bit, .since = u"5.903"_s},
            {.name = u"TaxCaption"_s, .jetType = Text},
            // "km" or "mi"
            {.name = u"OdometerUnit"_s, .jetType = Text},
            // Company setup refuses a path over 220 characters.
            {.name = u"ImagePath"_s, .jetType = Text},
            // "Y", "N" or "U": whether ImagePath was changed
            {.name = u"ImagePathChange"_s, .jetType = Text},
            {.name = u"PhotoFileType"_s, .jetType = Text, .since = u"5.901"_s},
        },
        run({u"AccountName"_s, u"BankName"_s, u"BranchName"_s}, u"VARCHAR(100)"_s, u"7.308"_s),
        run({u"BranchCode"_s, u"AccountNumber"_s, u"SwiftCode"_s}, u"VARCHAR(50)"_s, u"7.308"_s),

        // Captions of the user-defined fields
        numbered(u"UDFDesc"_s, 1, 5, 1, Text),
        numbered(u"ItemUDFDesc"_s, 1, 5, 1, Text),
        numbered(u"ItemUDFReminderDesc"_s, 1, 2, 1, Text),
        numbered(u"RatesUDFDesc"_s, 1, 5, 1, Text),
        numbered(u"SupplierUDFDesc"_s, 1, 5, 1, Text),

        // Document number counters
        {
            {.name = u"NextCustInvNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.108"_s},
            {.name = u"NextCNNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.108"_s},
            {.name = u"NextSuppInvNum"_s, .jetType = Text},
            {.name = u"NextSupplierDebitNote"_s, .jetType = u"VARCHAR(8)"_s, .since = u"6.505"_s},
            {.name = u"NextShiftNum"_s, .jetType = Text},
            {.name = u"NextContractID"_s, .jetType = Long, .since = u"5.006"_s},
            {.name = u"NextReturnNote"_s, .jetType = Long, .since = u"5.609"_s},
        },

        // Tax, service charge and prices
        {
            {.name = u"TaxAllow"_s, .jetType = Bit},
            {.name = u"TaxPercentage"_s, .jetType = Money},
            {.name = u"DefaultTax"_s, .jetType = Int, .since = u"5.107"_s},
            {.name = u"PasTaxCode"_s, .jetType = Integer},
            {.name = u"UseGhanaVAT"_s, .jetType = Bit, .since = u"6.6"_s},
            {.name = u"GhanaSalesTaxPerc"_s, .jetType = Money, .since = u"6.701"_s},
            {.name = u"ServiceCharge"_s, .jetType = Money},
            {.name = u"ServiceChargeCode"_s, .jetType = Text},
            {.name = u"SCInvoicedCode"_s, .jetType = Text},
            {.name = u"TaxOnServiceCharge"_s, .jetType = Bit},
            {.name = u"RoundSellingTo"_s, .jetType = Money},
            {.name = u"MarkupPerc"_s, .jetType = Money},
            {.name = u"ExchangeToPound"_s, .jetType = Money},
            {.name = u"OwnCurrency"_s, .jetType = u"VARCHAR(20)"_s, .since = u"6.602"_s},
            {.name = u"ForeignCurrency"_s, .jetType = u"VARCHAR(20)"_s, .since = u"6.602"_s},
            // One unit of the own currency in the foreign currency
            {.name = u"ExchangeRate"_s, .jetType = Money, .since = u"6.602"_s},
            {.name = u"ExchangeRateDate"_s, .jetType = Date, .since = u"6.602"_s},
            {.name = u"UseLocalFC"_s, .jetType = Bit, .since = u"7.301"_s},
            {.name = u"AllowNegativeDiscount"_s, .jetType = Bit, .since = u"6.504"_s},
            {.name = u"AllowZeroNonRentals"_s, .jetType = Bit, .since = u"6.9"_s},
            // Site discount matrices use the item instead of its category and sub-category.
            {.name = u"SiteItemDiscount"_s, .jetType = Bit, .since = u"7.202"_s},
            {.name = u"DisplayMXDiscount"_s, .jetType = Bit, .since = u"7.206"_s},
            {.name = u"UseSettlementDiscountAlways"_s, .jetType = Bit, .since = u"6.506"_s},
            {.name = u"SettlementDiscountChargeCode"_s, .jetType = u"VARCHAR(6)"_s, .since = u"6.506"_s},
        },

        // Hire-day counting and charging
        {
            // Hours (0 to 12) before a further hire day is charged
            {.name = u"GracePeriod"_s, .jetType = Integer},
            {.name = u"DefaultTimeStart"_s, .jetType = Date},
            {.name = u"DefaultTimeEnd"_s, .jetType = Date},
            {.name = u"ReturnTime"_s, .jetType = Date, .since = u"5.203"_s},
            {.name = u"UseReturnTime"_s, .jetType = Bit, .since = u"5.203"_s},
            // Days (0 to 5) by which a non-serial return may be back-dated
            {.name = u"BackDateReturn"_s, .jetType = Int, .since = u"5.203"_s},
            {.name = u"IncrementSunday"_s, .jetType = Bit, .since = u"5.101"_s},
            {.name = u"IncrementHoliday"_s, .jetType = Bit, .since = u"5.3"_s},
            {.name = u"IncrementSaturday"_s, .jetType = Bit, .since = u"5.603"_s},
            {.name = u"SundayItemLevel"_s, .jetType = Bit, .since = u"5.301"_s},
            {.name = u"HolidayItemLevel"_s, .jetType = Bit, .since = u"5.301"_s},
            {.name = u"SaturdayItemLevel"_s, .jetType = Bit, .since = u"5.603"_s},
        },
        run({u"SundayContractLevel"_s, u"SaturdayContractLevel"_s, u"HolidayContractLevel"_s}, Bit, u"7.003"_s),
        run({u"SunDFCnt"_s, u"SatDFCnt"_s, u"SatDFCntHalfDay"_s, u"HolidayDFCnt"_s}, Bit, u"7.004"_s),
        {
            {.name = u"SaturdayHalfDay"_s, .jetType = Bit, .since = u"5.606"_s},
            // Hours, 30 minutes written .3
            {.name = u"ReturnCutOff"_s, .jetType = Money, .since = u"5.606"_s},
            // Fraction of a day's rent (0.6 = 60 %)
            {.name = u"HalfDay"_s, .jetType = Money, .since = u"5.608"_s},
            {.name = u"WeeklyRates"_s, .jetType = Bit, .since = u"5.608"_s},
            {.name = u"WeeklyItemLevel"_s, .jetType = Bit, .since = u"5.608"_s},
            {.name = u"ChangeToWeekly"_s, .jetType = Int, .since = u"5.608"_s},
            {.name = u"ChangeToMonthly"_s, .jetType = Int, .since = u"5.608"_s},
            // Hours, 30 minutes written .3
            {.name = u"ShortRentCutOff"_s, .jetType = Money, .since = u"5.701"_s},
            // Fraction of a day's rent (0.55 = 55 %)
            {.name = u"ShortRentValue"_s, .jetType = Money, .since = u"5.701"_s},
            {.name = u"MonthlyFixedRate"_s, .jetType = Bit, .since = u"5.506"_s},
            {.name = u"UseMonthlyBilling"_s, .jetType = Bit, .since = u"7.402"_s},
            {.name = u"DefaultBillingInterval"_s, .jetType = Number, .since = u"6.608"_s},
            {.name = u"ShowRainDays"_s, .jetType = Bit, .since = u"7.007"_s},
            {.name = u"ReturnContainerIfSelect"_s, .jetType = Bit, .since = u"6.005"_s},
            {.name = u"CancelReservation"_s, .jetType = Bit},
            {.name = u"AdditionalCostsOnlyInHouse"_s, .jetType = Bit},
            {.name = u"AllowInHouseOnFutureBooking"_s, .jetType = Bit},
            {.name = u"AllowOnRentPayment"_s, .jetType = Bit, .since = u"7.302"_s},
            {.name = u"AllowCorporateCustDeposits"_s, .jetType = Bit, .since = u"7.304"_s},
            {.name = u"ContractBarcodeScanning"_s, .jetType = Bit, .since = u"6.702"_s},
            // Relaxes the current-date checks on status changes and at month-end
            {.name = u"DemoMode"_s, .jetType = Bit},
            // Shown as "Remove Customer Required Fields"
            {.name = u"UniqueRateDesc"_s, .jetType = Bit},
            {.name = u"ForceEmailRecording"_s, .jetType = Bit, .since = u"5.807"_s},
            {.name = u"ForceCustCodeAdjective"_s, .jetType = Bit, .since = u"6.704"_s},
            {.name = u"ForceAgentCommission"_s, .jetType = Bit},
            {.name = u"DefaultCashCategory"_s, .jetType = Varchar255, .since = u"6.902"_s},
            // Days after which quotations are deleted, 0 never
            {.name = u"AutoDeleteQuoteInterval"_s, .jetType = Number, .since = u"6.507"_s},
            {.name = u"SupPromptForItemRemove"_s, .jetType = Bit, .since = u"6.408"_s},
            {.name = u"StockTakeAdminOnly"_s, .jetType = Bit, .since = u"6.5"_s},
            {.name = u"HireDaysAdjustAdminOnly"_s, .jetType = Bit, .since = u"6.5"_s},
        },

        // Branches, sub-hire and maintenance
        {
            {.name = u"UseBranchAddress"_s, .jetType = Bit, .since = u"5.508"_s},
            // Branch used for sub-hire
            {.name = u"BranchID"_s, .jetType = Long, .since = u"5.702"_s},
            {.name = u"SubHireItemCategory"_s, .jetType = Long, .since = u"7.002"_s},
            {.name = u"UseSupplierPricing"_s, .jetType = Bit, .since = u"7.008"_s},
            {.name = u"GetSuppPriceFromSubCat"_s, .jetType = Bit, .since = u"7.103"_s},
            {.name = u"OnlyPermanentBranchTransfers"_s, .jetType = Bit, .since = u"6.008"_s},
            {.name = u"OpenWorkOrderAtBranch"_s, .jetType = Bit, .since = u"6.008"_s},
            {.name = u"ForcePlantToCostCode"_s, .jetType = Bit, .since = u"5.807"_s},
            {.name = u"UseMaintenance"_s, .jetType = Bit},
            {.name = u"FirstMaintenance"_s, .jetType = Long},
            {.name = u"RecurringMaintenance"_s, .jetType = Long},
            {.name = u"OnSiteMaintenance"_s, .jetType = Bit, .since = u"7.108"_s},
            {.name = u"UseAccessControl"_s, .jetType = Bit},
            // Index into the hire business types of company setup
            {.name = u"ThisDatabaseManages"_s, .jetType = Long, .since = u"6.409"_s},
            {.name = u"FixedLandlordLevy"_s, .jetType = Bit},
            {.name = u"OwnedPropertyRentalDebit"_s, .jetType = Text},
            {.name = u"OwnedPropertyBussCredit"_s, .jetType = Text},
            {.name = u"TableCount"_s, .jetType = Integer},
            {.name = u"KestraOnlineBookings"_s, .jetType = Bit},
        },

        // Accounting link
        {
            // 0 own tables, 1 Pastel Partner, 2 Evolution, 3 Xero
            {.name = u"Interface"_s, .jetType = Int, .since = u"6.901"_s},
            {.name = u"CustInterfaceMode"_s, .jetType = Bit},
            {.name = u"SuppInterfaceMode"_s, .jetType = Bit},
            {.name = u"CustInvDate"_s, .jetType = Long},
            {.name = u"SuppInvDate"_s, .jetType = Long},
            {.name = u"CommissionInvDate"_s, .jetType = Long},
            {.name = u"SuppDocType"_s, .jetType = Bit},
            {.name = u"ChargesUpdateMethod"_s, .jetType = Long},
            {.name = u"RemoveRemarks"_s, .jetType = Bit},
            {.name = u"DetailedOpenItem"_s, .jetType = Bit},
            {.name = u"UseSeparateBusinessCompany"_s, .jetType = Bit},
            {.name = u"OverrideAccPaymentChange"_s, .jetType = Bit, .since = u"6.508"_s},
            {.name = u"ElectronicPayment"_s, .jetType = Bit},
            {.name = u"ElectronicBank"_s, .jetType = Integer},
            {.name = u"LastImportDateTime"_s, .jetType = u"DATETIME"_s, .since = u"6.508"_s},
            {.name = u"LastExportDateTime"_s, .jetType = u"DATETIME"_s, .since = u"6.508"_s},
        },

        // Point of sale, users and synchronisation
        {
            // Shown as "Override Credit Limit Check"
            {.name = u"AllowChangeCashToAccount"_s, .jetType = Bit, .since = u"5.804"_s},
            // 0 = no check
            {.name = u"PasswordLength"_s, .jetType = Int, .since = u"5.804"_s},
            {.name = u"PasswordExpireDays"_s, .jetType = Int, .since = u"7.205"_s},
            {.name = u"PasswordForceStrong"_s, .jetType = Bit, .since = u"7.205"_s},
            {.name = u"CashupStockValidation"_s, .jetType = Bit, .since = u"7.106"_s},
            {.name = u"StockValidationPerShift"_s, .jetType = Bit, .since = u"7.106"_s},
            {.name = u"ForceStockCheck"_s, .jetType = Bit, .since = u"7.106"_s},
            // Path of the central customer database
            {.name = u"SyncDataBase"_s, .jetType = Varchar255, .since = u"5.709"_s},
            {.name = u"SQLPath"_s, .jetType = Varchar255, .since = u"6.7"_s},
            // Hours between synchronisations with the master database; 0 at every sign-in
            {.name = u"SyncInterval"_s, .jetType = Int, .since = u"6.707"_s},
            {.name = u"SyncMaster"_s, .jetType = Bit, .since = u"6.708"_s},
            {.name = u"SyncSlave"_s, .jetType = Bit, .since = u"6.709"_s},
        },

        // The schema version, the text form of a decimal number
        {{.name = u"Version"_s, .jetType = Text}},
    });

    // The single row. UseMonthlyBilling comes from a registry setting only when an older database is
    // brought up to date; a new database starts without it. The accounting link's last import and
    // export start at the creation time.
    t.seedSql = {
        u"INSERT INTO Parameter (DisplayTCOnInvoice, UseQuoteImageLayout, AccountName, BankName, BranchName, "
        "BranchCode, AccountNumber, SwiftCode, UseGhanaVAT, GhanaSalesTaxPerc, UseLocalFC, AllowZeroNonRentals, "
        "SiteItemDiscount, DisplayMXDiscount, SundayContractLevel, SaturdayContractLevel, HolidayContractLevel, "
        "SunDFCnt, SatDFCnt, SatDFCntHalfDay, HolidayDFCnt, UseMonthlyBilling, DefaultBillingInterval, "
        "ShowRainDays, AllowOnRentPayment, AllowCorporateCustDeposits, ForceCustCodeAdjective, "
        "DefaultCashCategory, AutoDeleteQuoteInterval, SubHireItemCategory, UseSupplierPricing, "
        "GetSuppPriceFromSubCat, OnSiteMaintenance, ThisDatabaseManages, Interface, LastImportDateTime, "
        "LastExportDateTime, PasswordExpireDays, PasswordForceStrong, CashupStockValidation, "
        "StockValidationPerShift, ForceStockCheck, SyncInterval, SyncMaster, SyncSlave, NextSupplierDebitNote, "
        "Version) VALUES ("
        "False, False, '', '', '', "
        "'', '', '', False, 0, False, False, "
        "False, False, False, False, False, "
        "False, False, False, False, False, -1, "
        "False, False, False, False, "
        "'0', 60, 0, False, "
        "True, False, 0, 1, Now(), "
        "Now(), 0, False, False, "
        "False, False, 1, False, False, 'DNS00000', "
        "'7.402')"_s,
    };
    // The statement matches 47 columns to 47 values purely by position. Each line of values
    // answers the line of names at the same place, so a new setting goes into both lines at the
    // same spot. The names from GetSuppPriceFromSubCat to LastImportDateTime, for example, take
    // True, False, 0, 1, Now(), which sets Interface to 1. A slip between two Bit columns would
    // raise no error, just store the wrong setting. 'DNS00000' fills all 8 characters of
    // NextSupplierDebitNote, so a longer prefix or a sixth digit would not fit the column.
    return t;
}

// Builds the point-of-sale settings in the same way as parameterTable, with a seeded row. The
// number in a rental name ties its parts together: RentalCaption2 labels the range from
// Rental2Start to Rental2End. There are three start and end pairs and a fourth start alone, which
// makes seven day columns for four captions. The seed gives the captions real texts but sets all
// seven days to 0, so a new database has labelled ranges without day limits, and code that picks a
// range must cope with that.
Table posParameterTable()
{
    // The INSERT into POSParameter repeats this name as text, so a rename has to be made in both
    // places.
    Table t{.name = u"POSParameter"_s};
    // The four caption columns do not appear here under their full names: numbered makes
    // RentalCaption1 to RentalCaption4 from the stem and the bounds, both ends included. A search
    // for RentalCaption3 therefore finds just the seed statement, and changing the stem or the
    // upper bound here means changing that statement as well. The rental days are written out one
    // by one because their names carry the number in the middle.
    t.columns = join({
        run({u"BarPrint"_s, u"FrontDeskPrint"_s, u"KitchenPrint"_s, u"ShopPrint"_s, u"SupervisorPrint"_s,
             u"WaitronPrint"_s},
            Text),
        {
            {.name = u"DemoPrint"_s, .jetType = Bit},
            {.name = u"QuickScan"_s, .jetType = Bit},
            {.name = u"Discount"_s, .jetType = Bit},
            {.name = u"MaxDiscountPerc"_s, .jetType = Integer},
            {.name = u"PastelInvDetails"_s, .jetType = Bit},
            {.name = u"AgentCode"_s, .jetType = Bit},
            // Disabled, per document or per line
            {.name = u"CostCodeStatus"_s, .jetType = Integer},
            {.name = u"AccessPermitPrint"_s, .jetType = Bit},
            {.name = u"InHouseRateCode"_s, .jetType = Text},
            {.name = u"InHStoreRateCode"_s, .jetType = Text},
            {.name = u"InHStoreCreditCode"_s, .jetType = Text},
        },
        run({u"ReprintBill"_s, u"DeleteItem"_s, u"BillReceipt"_s, u"SplitKitchenPrint"_s, u"AllowResDiscount"_s,
             u"DiscountSupPermission"_s, u"AllowNoCharge"_s},
            Bit),
        {
            {.name = u"MaxResDiscount"_s, .jetType = Integer},
            {.name = u"ShortOverPosting"_s, .jetType = Bit},
            {.name = u"HideCashTotals"_s, .jetType = Bit},
            {.name = u"MembershipCashAcc1"_s, .jetType = Text},
            {.name = u"MembershipCaption1"_s, .jetType = Text},
            {.name = u"LateReturnRateCode"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.207"_s},
            {.name = u"ReplacementRateCode"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.308"_s},
            {.name = u"RepairRateCode"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.308"_s},
            {.name = u"HygieneServiceRateCode"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.401"_s},
            {.name = u"LineAmountChange"_s, .jetType = Bit, .since = u"6.205"_s},
            {.name = u"POSToSlipPrinter"_s, .jetType = Bit, .since = u"6.206"_s},
            {.name = u"WOToSlipPrinter"_s, .jetType = Bit, .since = u"6.206"_s},
        },
        // Captions of the four rental-day ranges
        numbered(u"RentalCaption"_s, 1, 4, 1, u"VARCHAR(50)"_s, {}, u"6.302"_s),
        run({u"DayLimitRate"_s, u"DayLimitRateItem"_s}, Bit, u"6.302"_s),
        // First and last day of ranges 1 to 3; range 4 has no end.
        run({u"Rental1Start"_s, u"Rental1End"_s, u"Rental2Start"_s, u"Rental2End"_s, u"Rental3Start"_s,
             u"Rental3End"_s, u"Rental4Start"_s},
            Int, u"6.302"_s),
        run({u"AllowContractDiscount"_s, u"AllowItemReturn"_s, u"AllowMultipleRainDays"_s,
             u"AllowRainDayProvisional"_s, u"EndDateOnDocuments"_s},
            Bit, u"6.304"_s),
        {
            {.name = u"WorkOrderLayout"_s, .jetType = Int, .since = u"6.306"_s},
            {.name = u"ForceSuggestedDeposit"_s, .jetType = Bit, .since = u"6.4"_s},
            {.name = u"AllowFixedTermContract"_s, .jetType = Bit, .since = u"6.402"_s},
            {.name = u"UseInventCatForSelect"_s, .jetType = Bit, .since = u"6.706"_s},
            {.name = u"UseBranchForSelect"_s, .jetType = Bit, .since = u"6.706"_s},
            {.name = u"DisplayWORemarks"_s, .jetType = Bit, .since = u"6.905"_s},
            {.name = u"DisplayExclUnitOnQuote"_s, .jetType = Bit, .since = u"7.104"_s},
        },
        // True allows the date of such a credit note to be changed.
        run({u"LockWOCNDate"_s, u"LockPOSCNDate"_s, u"LockContractCNDate"_s}, Bit, u"7.3"_s),
    });

    // The settings object only updates its row, so a new database needs the row.
    t.seedSql = {
        u"INSERT INTO POSParameter (LineAmountChange, POSToSlipPrinter, WOToSlipPrinter, RentalCaption1, "
        "RentalCaption2, RentalCaption3, RentalCaption4, DayLimitRate, DayLimitRateItem, Rental1Start, "
        "Rental1End, Rental2Start, Rental2End, Rental3Start, Rental3End, Rental4Start, AllowContractDiscount, "
        "AllowItemReturn, AllowMultipleRainDays, AllowRainDayProvisional, EndDateOnDocuments, WorkOrderLayout, "
        "ForceSuggestedDeposit, AllowFixedTermContract, UseInventCatForSelect, UseBranchForSelect, "
        "DisplayWORemarks, DisplayExclUnitOnQuote, LockWOCNDate, LockPOSCNDate, LockContractCNDate) VALUES ("
        "True, True, True, 'Per Day', "
        "'Per Week', 'Per Month', 'Per Hour', False, False, 0, "
        "0, 0, 0, 0, 0, 0, False, "
        "False, False, False, False, 0, "
        "False, True, False, False, "
        "False, False, True, True, True)"_s,
    };
    // The seed pairs 31 columns with 31 values, again line by line: the names from
    // ForceSuggestedDeposit to UseBranchForSelect take False, True, False, False, so only
    // AllowFixedTermContract is on among those four. It covers the columns from version 6.205
    // onwards and none of the earlier or undated ones, such as BarPrint or LateReturnRateCode. The
    // compiler joins the string pieces with nothing in between, so the space or comma that ends a
    // piece is part of the SQL. The _s after the last piece applies to the whole text.
    return t;
}

// Builds the settings of the accounting link: ledger accounts, cash-book entry types, cost codes
// and switches. The account columns do not share one type. ShortOverAcc, CommissionIncomeAcc,
// CashPurchaseAcc and InventoryAdjustAcc are VARCHAR(7), so an account code of eight characters
// does not fit them, while the others use Text. Check the column's own type before writing a code
// that was read from another one.
Table pastelParameterTable()
{
    // No seed statement repeats this name, unlike the two tables above, but SQL elsewhere that
    // uses the table has to spell it the same way.
    Table t{.name = u"PastelParameter"_s};
    // Three columns carry a version, CashPurchaseAcc with 6.105 and InventoryAdjustAcc and
    // ExportPath with 7.203; the others leave since unset. C++ accepts designated initialisers
    // just in the order in which the members are declared, so .name, .jetType and .since cannot be
    // swapped within an entry. The ten entry types share one run because they have the same type
    // and no version; one that needs a version has to move to a group of its own.
    t.columns = join({
        {
            {.name = u"CashSalesAcc"_s, .jetType = Text},
            {.name = u"CashOnHandAcc"_s, .jetType = Text},
            {.name = u"DiscountAcc"_s, .jetType = Text},
            {.name = u"ShortOverAcc"_s, .jetType = u"VARCHAR(7)"_s},
            {.name = u"CommissionControlAcc"_s, .jetType = Text},
            {.name = u"CommissionIncomeAcc"_s, .jetType = u"VARCHAR(7)"_s},
            {.name = u"IncomeReceivedInAdvanceAcc"_s, .jetType = Text},
            {.name = u"RefundableChargesAcc"_s, .jetType = Text},
            {.name = u"CustomerInterestAcc"_s, .jetType = Text},
            {.name = u"CashPurchaseAcc"_s, .jetType = u"VARCHAR(7)"_s, .since = u"6.105"_s},
            {.name = u"InventoryAdjustAcc"_s, .jetType = u"VARCHAR(7)"_s, .since = u"7.203"_s},
            {.name = u"ExportPath"_s, .jetType = Varchar255, .since = u"7.203"_s},
        },
        // Cash-book entry types
        run({u"ETAccPayments"_s, u"ETNegativeReceipts"_s, u"ETShortOver"_s, u"ETAccReallocationPayments"_s,
             u"ETMunicipalCharge"_s, u"ETCommissionTransfer"_s, u"ETSupplierPayments"_s, u"ETSplitIncome"_s,
             u"ETRefundableCharges"_s, u"ETCustomerInterest"_s},
            Integer),
        {
            {.name = u"UseCBAccPayments"_s, .jetType = Bit},
            {.name = u"POSCostCode"_s, .jetType = Text},
            {.name = u"RestCostCode"_s, .jetType = Text},
            {.name = u"BarCostCode"_s, .jetType = Text},
            {.name = u"MultiStore"_s, .jetType = Bit},
            {.name = u"MultiStoreCode"_s, .jetType = u"VARCHAR(3)"_s},
            {.name = u"UseDefaultMultiStore"_s, .jetType = Bit},
            {.name = u"BOM"_s, .jetType = Bit},
            {.name = u"TaxOnCommission"_s, .jetType = Integer},
            {.name = u"UsePastelTaxRefNo"_s, .jetType = Bit},
            {.name = u"CustInvOrderNum"_s, .jetType = Long},
            {.name = u"UseItemUDFAsInvoiceAddress"_s, .jetType = Bit},
            {.name = u"UpdateInvoiceOnDeparture"_s, .jetType = Bit},
        },
    });
    // seedSql is left untouched, so unlike Parameter and POSParameter this table brings no first
    // row with it. Code that only updates the row would change nothing while the table is empty.
    return t;
}

// Builds the ten columns for deposits: four accounts, the charge code, four entry types and a
// default percentage. With no seed, an empty table is a normal state until the setup has run, so a
// reader must accept finding no row. Adding a seed here would mean that the setup no longer meets
// the empty table it checks for.
Table depositParameterTable()
{
    // The deposit setup adds the row when the table is empty.
    Table t{.name = u"DepositParameter"_s};
    // DepositDefaultPerc is an Integer, so it holds whole percents: 12 can be stored, 12.5 cannot.
    // None of these columns has a version; one added later would need its since, as the dated
    // columns of the other tables have.
    t.columns = join({
        run({u"ControlAcc"_s, u"InterestAcc"_s, u"DueAcc"_s, u"ForfeitAcc"_s}, Text),
        // Charge code used to invoice forfeited deposits
        {{.name = u"ForfeitItem"_s, .jetType = Text}},
        run({u"ETRaised"_s, u"ETApplied"_s, u"ETRefund"_s, u"ETInterest"_s}, Integer),
        {{.name = u"DepositDefaultPerc"_s, .jetType = Integer}},
    });
    // Returned with its columns alone, since the row is created later by the deposit setup.
    return t;
}

// Builds the switches and lead times for reminders. Each of the six WarnFor columns has one
// threshold column with the same ending: WarnForLicense goes with DaysWarningForLicense, and
// WarnForUDFReminder2 with DaysWarningForUDFReminder2. Service is the exception in kind, as its
// threshold is a distance and not a number of days. A new reminder therefore needs two columns, a
// switch and a threshold.
Table reminderParameterTable()
{
    // The reminder settings add their row on the first save.
    Table t{.name = u"ReminderParameter"_s};
    // The thresholds are split over two groups because of their types: the five day counts are
    // Integer, while DistanceWarningForService is Long and stands in a group of its own.
    t.columns = join({
        run({u"WarnForLicense"_s, u"WarnForService"_s, u"WarnForInspection"_s, u"WarnForContractEnd"_s,
             u"WarnForUDFReminder1"_s, u"WarnForUDFReminder2"_s},
            Bit),
        run({u"DaysWarningForLicense"_s, u"DaysWarningForInspection"_s, u"DaysWarningForContractEnd"_s,
             u"DaysWarningForUDFReminder1"_s, u"DaysWarningForUDFReminder2"_s},
            Integer),
        {{.name = u"DistanceWarningForService"_s, .jetType = Long}},
    });
    // There is no seed here, so before the first save a reader finds no row and has neither
    // switches nor thresholds to go by.
    return t;
}

// The ledger's financial periods of the current year, copied from the accounting package: one
// row, room for 13 periods.
Table accountingParametersTable()
{
    // The table is called AccParameters, shorter than the function's name suggests; SQL must use
    // this form.
    Table t{.name = u"AccParameters"_s};
    // This makes 28 columns: the key, the period count, 13 start dates and 13 end dates. Equal
    // numbers belong together, so period 7 runs from PerStartThis7 to PerEndThis7. A year of 12
    // periods needs just the first 12 pairs, so loops should stop at NumPeriodsThis and not at 13.
    // ID is the only primary key declared among the six settings tables. It keeps two rows from
    // sharing an ID but does not by itself limit the table to one row.
    t.columns = join({
        {{.name = u"ID"_s, .jetType = Text, .primaryKey = true}, {.name = u"NumPeriodsThis"_s, .jetType = Integer}},
        numbered(u"PerStartThis"_s, 1, 13, 1, Date),
        numbered(u"PerEndThis"_s, 1, 13, 1, Date),
    });
    // No seed is set, as the periods come from the accounting package and there is nothing to fill
    // in beforehand.
    return t;
}

} // namespace

// Adds the six settings tables to the end of out and leaves what is already there alone. It does
// not look for duplicates, so a second call on the same vector adds all six again. The table
// functions sit in an unnamed namespace and cannot be called from another source file; this
// function is the way to reach them.
void appendSettingsTables(std::vector<Table>& out)
{
    // A new table function takes effect only once it is pushed here. The six descriptions do not
    // refer to one another, so their order carries no dependency between them; it just fixes their
    // order in out.
    out.push_back(parameterTable());
    out.push_back(posParameterTable());
    out.push_back(pastelParameterTable());
    out.push_back(depositParameterTable());
    out.push_back(reminderParameterTable());
    out.push_back(accountingParametersTable());
}

} // namespace base

// Collects the whole base schema by handing one vector to six group functions in turn. It neither
// clears out first nor checks for tables already in it, so pass an empty vector to get the base
// tables alone. If an allocation fails partway, the exception reaches the caller and out may hold
// part of the schema, so discard it in that case.
void appendBaseTables(std::vector<Table>& out)
{
    // The group functions belong to the inner namespace base, which is closed by this point, hence
    // the qualifier on each call. The settings go in first, so with an empty vector Parameter, the
    // table that holds the schema version, is the first entry. A new group has to be added to this
    // list to become part of the base schema.
    base::appendSettingsTables(out);
    base::appendBookingTables(out);
    base::appendItemTables(out);
    base::appendPartyTables(out);
    base::appendMoneyTables(out);
    base::appendOperationsTables(out);
}

} // namespace qb::schema
