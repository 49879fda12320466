#pragma once
// The company parameter record: the company-wide settings kept in the single row of Parameter.
// Creating the record loads the row; Refresh loads it again and Save writes it back with two
// UPDATE statements. Property writes change only the object until Save.
//
// A caller that changes settings or takes a running document number calls Refresh, changes the
// members, and calls Save at once: the record takes no lock, and the last Save wins.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace qb {

class clsRate;

// The settings that mirror one column each: kind, property, column, and the Save statement that
// writes the column (0: loaded but never written). Statement 1 starts with the address lines and
// the captions (written by hand), statement 2 follows this order exactly.
//   Text          any text, read back as written
//   TrimmedText   any text, read back trimmed
//   FixedN        exactly N characters: cut, or filled with blanks; read back trimmed
#define QB_PARAMETER_COLUMNS(X) \
    X(TrimmedText, CompanyName, "CompanyName", 1) \
    X(TrimmedText, Tel, "Tel", 1) \
    X(TrimmedText, Fax, "Fax", 1) \
    X(Text, Cell, "Cell", 1) \
    X(TrimmedText, email, "Email", 1) \
    X(Text, Website, "Website", 1) \
    X(Text, RegistrationNumber, "RegistrationNumber", 1) \
    X(Boolean, UseBranchAddress, "UseBranchAddress", 1) \
    X(Text, ProvisionalHeader, "ProvisionalHeader", 1) \
    X(Text, ProvisionalMess, "ProvisionalMess", 1) \
    X(Text, ConfirmedHeader, "ConfirmedHeader", 1) \
    X(Text, ConfirmedMess, "ConfirmedMess", 1) \
    X(Byte, UseOwnLetterHead, "UseOwnLetterHead", 1) \
    X(TrimmedText, ContractHeader, "ContractHeader", 1) \
    X(TrimmedText, ContractMess, "ContractMess", 1) \
    X(Text, CustomInvoiceNote, "CustomInvoiceNote", 1) \
    X(Text, CustomerInvoiceNote, "CustomerInvoiceNote", 1) \
    X(Text, ProvisionalInvoiceNote, "ProvisionalInvoiceNote", 1) \
    X(Text, LandlordStatementNote, "LandlordStatementNote", 1) \
    X(Boolean, PrintHygieneSlips, "PrintHygieneSlips", 1) \
    X(Boolean, TaxAllow, "TaxAllow", 1) \
    X(TrimmedText, TaxNumber, "TaxNumber", 1) \
    X(Currency, TaxPercentage, "TaxPercentage", 1) \
    X(Integer, DefaultTaxType, "DefaultTax", 1) \
    X(Currency, ServiceChargePerc, "ServiceCharge", 1) \
    X(TrimmedText, ServiceChargeCode, "ServiceChargeCode", 1) \
    X(TrimmedText, SCInvoicedCode, "SCInvoicedCode", 1) \
    X(Boolean, TaxOnServiceCharge, "TaxOnServiceCharge", 1) \
    X(Fixed10, NextCustInvNum, "NextCustInvNum", 1) \
    X(Fixed10, NextCNNum, "NextCNNum", 1) \
    X(Fixed8, NextSuppInvNum, "NextSuppInvNum", 1) \
    X(Long, NextContractID, "NextContractID", 1) \
    X(Long, NextReturnNote, "NextReturnNote", 1) \
    X(TrimmedText, NextShiftNum, "NextShiftNum", 1) \
    X(Text, InvoiceAdjective, "InvoiceAdjective", 1) \
    X(Long, CustInvDate, "CustInvDate", 1) \
    X(Long, SuppInvDate, "SuppInvDate", 1) \
    X(Boolean, CustInterfaceMode, "CustInterfaceMode", 1) \
    X(Boolean, SuppInterfaceMode, "SuppInterfaceMode", 1) \
    X(Boolean, SuppDocType, "SuppDocType", 1) \
    X(Long, CommissionInvoiceDate, "CommissionInvDate", 1) \
    X(Long, ChargesUpdateMethod, "ChargesUpdateMethod", 1) \
    X(Boolean, UseSeparateBusinessCompany, "UseSeparateBusinessCompany", 1) \
    X(Text, OwnedPropertyRentalDebit, "OwnedPropertyRentalDebit", 1) \
    X(Text, OwnedPropertyBussCredit, "OwnedPropertyBussCredit", 1) \
    X(Boolean, RemoveRemarks, "RemoveRemarks", 1) \
    X(Boolean, FixedLandlordLevy, "FixedLandlordLevy", 1) \
    X(Boolean, IncrementSunday, "IncrementSunday", 1) \
    X(Boolean, SundayItemLevel, "SundayItemLevel", 1) \
    X(Boolean, IncrementSaturday, "IncrementSaturday", 1) \
    X(Boolean, SaturdayItemLevel, "SaturdayItemLevel", 1) \
    X(Boolean, SaturdayHalfDay, "SaturdayHalfDay", 1) \
    X(Boolean, IncrementHoliday, "IncrementHoliday", 1) \
    X(Boolean, HolidayItemLevel, "HolidayItemLevel", 1) \
    X(Integer, GracePeriod, "GracePeriod", 1) \
    X(Currency, HalfDay, "HalfDay", 1) \
    X(Currency, ShortRentCutOff, "ShortRentCutOff", 1) \
    X(Currency, ShortRentValue, "ShortRentValue", 1) \
    X(Currency, ReturnCutOff, "ReturnCutOff", 1) \
    X(Integer, BackDateReturn, "BackDateReturn", 1) \
    X(Time, DefaultTimeStart, "DefaultTimeStart", 1) \
    X(Time, DefaultTimeEnd, "DefaultTimeEnd", 1) \
    X(Boolean, UseReturnTime, "UseReturnTime", 1) \
    X(Time, ReturnTime, "ReturnTime", 1) \
    X(Boolean, WeeklyRates, "WeeklyRates", 1) \
    X(Boolean, WeeklyItemLevel, "WeeklyItemLevel", 1) \
    X(Integer, ChangeToWeekly, "ChangeToWeekly", 1) \
    X(Integer, ChangeToMonthly, "ChangeToMonthly", 1) \
    X(Boolean, MonthlyFixedRate, "MonthlyFixedRate", 1) \
    X(Boolean, CancelReservation, "CancelReservation", 1) \
    X(Boolean, AdditionalCostsOnlyInHouse, "AdditionalCostsOnlyInHouse", 1) \
    X(Boolean, AllowInHouseOnFutureBooking, "AllowInHouseOnFutureBooking", 1) \
    X(Boolean, ReturnContainerIfSelect, "ReturnContainerIfSelect", 1) \
    X(Boolean, DemoMode, "DemoMode", 1) \
    X(Boolean, ForceAgentCommission, "ForceAgentCommission", 1) \
    X(Boolean, KestraOnlineBookings, "KestraOnlineBookings", 1) \
    X(Currency, RoundSellingTo, "RoundSellingTo", 1) \
    X(Currency, MarkupPerc, "MarkupPerc", 1) \
    X(Long, BranchID, "BranchID", 1) \
    X(Boolean, ForcePlantToCostCode, "ForcePlantToCostCode", 1) \
    X(Fixed4, OdometerUnit, "OdometerUnit", 1) \
    X(Text, ImagePath, "ImagePath", 1) \
    X(Text, ImagePathChange, "ImagePathChange", 1) \
    X(Text, DefaultCashCategory, "DefaultCashCategory", 1) \
    X(Boolean, UniqueRateDesc, "UniqueRateDesc", 1) \
    X(Boolean, AllowChangeCashToAccount, "AllowChangeCashToAccount", 1) \
    X(Boolean, ForceEmailRecording, "ForceEmailRecording", 1) \
    X(Text, PhotoFileType, "PhotoFileType", 1) \
    X(Boolean, UseAccessControl, "UseAccessControl", 1) \
    X(Boolean, UseMaintenance, "UseMaintenance", 1) \
    X(Long, FirstMaintenance, "FirstMaintenance", 1) \
    X(Long, RecurringMaintenance, "RecurringMaintenance", 1) \
    X(Boolean, OpenWorkOrderAtBranch, "OpenWorkOrderAtBranch", 1) \
    X(Boolean, OnlyPermanentBranchTransfers, "OnlyPermanentBranchTransfers", 1) \
    X(Text, SyncDataBasePath, "SyncDataBase", 1) \
    X(Integer, PasswordLength, "PasswordLength", 1) \
    X(Integer, TableCount, "TableCount", 1) \
    X(Boolean, DetailedOpenItem, "DetailedOpenItem", 1) \
    X(Fixed10, Version, "Version", 1) \
    X(Boolean, SupPromptForItemRemove, "SupPromptForItemRemove", 2) \
    X(Long, ThisDatabaseManages, "ThisDatabaseManages", 2) \
    X(Text, HygieneRouteSheetDisclaimer, "HygieneDisclaimer", 2) \
    X(Boolean, RouteSheetSignature, "RouteSheetSignature", 2) \
    X(Boolean, AdminStockTakeReport, "StockTakeAdminOnly", 2) \
    X(Boolean, AdminHireDayAdjust, "HireDaysAdjustAdminOnly", 2) \
    X(Text, RouteSheetCustomPath, "RouteSheetCustomPath", 2) \
    X(Boolean, UseCustomHireContract, "UseCustomHireContract", 2) \
    X(Boolean, AllowNegativeDiscount, "AllowNegativeDiscount", 2) \
    X(Text, NextSupplierDebitNote, "NextSupplierDebitNote", 2) \
    X(Boolean, UseSettlementDiscountAlways, "UseSettlementDiscountAlways", 2) \
    X(Text, SettlementDiscountChargeCode, "SettlementDiscountChargeCode", 2) \
    X(Long, AutoDeleteQuoteInterval, "AutoDeleteQuoteInterval", 2) \
    X(Date, LastImportDate, "LastImportDateTime", 2) \
    X(Date, LastExportDate, "LastExportDateTime", 2) \
    X(Boolean, OverrideAccPaymentChange, "OverrideAccPaymentChange", 2) \
    X(Boolean, UseGhanaVAT, "UseGhanaVAT", 2) \
    X(Currency, ExchangeRate, "ExchangeRate", 2) \
    X(Date, ExchangeRateDate, "ExchangeRateDate", 2) \
    X(Text, OwnCurrency, "OwnCurrency", 2) \
    X(Text, ForeignCurrency, "ForeignCurrency", 2) \
    X(Integer, DefaultBillingInterval, "DefaultBillingInterval", 2) \
    X(Text, UDFMonthlyInvNote1, "UDFMonthlyInvNote1", 2) \
    X(Text, UDFMonthlyInvNote2, "UDFMonthlyInvNote2", 2) \
    X(Text, UDFMonthlyInvNote3, "UDFMonthlyInvNote3", 2) \
    X(Text, UDFMonthlyInvNote4, "UDFMonthlyInvNote4", 2) \
    X(Text, MonthlyInvExportPath, "MonthlyInvExportPath", 2) \
    X(Text, SQLPath, "SQLPath", 2) \
    X(Currency, GhanaSalesTaxPerc, "GhanaSalesTaxPerc", 2) \
    X(Boolean, ContractBarcodeScanning, "ContractBarcodeScanning", 2) \
    X(Boolean, DisplayTCOnInvoice, "DisplayTCOnInvoice", 2) \
    X(Boolean, ForceCustCodeAdjective, "ForceCustCodeAdjective", 2) \
    X(Integer, SyncInterval, "SyncInterval", 2) \
    X(Boolean, SyncMaster, "SyncMaster", 2) \
    X(Boolean, SyncSlave, "SyncSlave", 2) \
    X(Boolean, AllowZeroNonRentals, "AllowZeroNonRentals", 2) \
    X(Integer, Interface, "Interface", 2) \
    X(Long, SubHireItemCategory, "SubHireItemCategory", 2) \
    X(Boolean, SundayContractLevel, "SundayContractLevel", 2) \
    X(Boolean, SaturdayContractLevel, "SaturdayContractLevel", 2) \
    X(Boolean, HolidayContractLevel, "HolidayContractLevel", 2) \
    X(Boolean, SunDFCnt, "SunDFCnt", 2) \
    X(Boolean, SatDFCnt, "SatDFCnt", 2) \
    X(Boolean, SatDFCntHalfDay, "SatDFCntHalfDay", 2) \
    X(Boolean, HolidayDFCnt, "HolidayDFCnt", 2) \
    X(Boolean, ShowRainDays, "ShowRainDays", 2) \
    X(Boolean, UseSupplierPricing, "UseSupplierPricing", 2) \
    X(Boolean, GetSuppPriceFromSubCat, "GetSuppPriceFromSubCat", 2) \
    X(Boolean, CashupStockValidation, "CashupStockValidation", 2) \
    X(Boolean, StockValidationPerShift, "StockValidationPerShift", 2) \
    X(Boolean, ForceStockCheck, "ForceStockCheck", 2) \
    X(Boolean, OnSiteMaintenance, "OnSiteMaintenance", 2) \
    X(Boolean, SiteItemDiscount, "SiteItemDiscount", 2) \
    X(Integer, PasswordExpireDays, "PasswordExpireDays", 2) \
    X(Boolean, PasswordForceStrong, "PasswordForceStrong", 2) \
    X(Boolean, DisplayMXDiscount, "DisplayMXDiscount", 2) \
    X(Boolean, UseLocalFC, "UseLocalFC", 2) \
    X(Boolean, AllowOnRentPayment, "AllowOnRentPayment", 2) \
    X(Boolean, AllowCorporateCustDeposits, "AllowCorporateCustDeposits", 2) \
    X(Boolean, UseQuoteImageLayout, "UseQuoteImageLayout", 2) \
    X(Text, AccountName, "AccountName", 2) \
    X(Text, BankName, "BankName", 2) \
    X(Text, BranchName, "BranchName", 2) \
    X(Text, BranchCode, "BranchCode", 2) \
    X(Text, AccountNumber, "AccountNumber", 2) \
    X(Text, SwiftCode, "SwiftCode", 2) \
    X(Boolean, UseMonthlyBilling, "UseMonthlyBilling", 2) \
    X(Text, CompanyCode, "CompanyCode", 0) \
    X(Boolean, ElectronicPayment, "ElectronicPayment", 0) \
    X(Integer, ElectronicBank, "ElectronicBank", 0) \
    X(Text, TaxCaption, "TaxCaption", 0) \
    X(Currency, ExchangeToPound, "ExchangeToPound", 0)

#define QB_PARAMETER_TYPE_Text QString
#define QB_PARAMETER_TYPE_TrimmedText QString
#define QB_PARAMETER_TYPE_Fixed4 QString
#define QB_PARAMETER_TYPE_Fixed8 QString
#define QB_PARAMETER_TYPE_Fixed10 QString
#define QB_PARAMETER_TYPE_Byte std::uint8_t
#define QB_PARAMETER_TYPE_Integer std::int16_t
#define QB_PARAMETER_TYPE_Long std::int32_t
#define QB_PARAMETER_TYPE_Currency Currency
#define QB_PARAMETER_TYPE_Boolean bool
#define QB_PARAMETER_TYPE_Date DateTime
#define QB_PARAMETER_TYPE_Time DateTime

class clsParameters {
public:
    using RatePtr = std::shared_ptr<clsRate>;

    // Loads the row at once; a failure of the load reaches the caller.
    clsParameters();
    ~clsParameters();

    // Loads the row again. With no row in the table every member keeps its value.
    void Refresh();
    // Loads again only the service-charge settings an order line is priced by (its percentage,
    // code and tax flag): the one refresh an order takes at every line, so that a till does not
    // read the whole row a press. With no row every member keeps its value.
    void RefreshServiceCharge();
    // Adds the row when the table has none, then writes every written column of both statements
    // (no WHERE clause: a table of several rows has all of them updated). No transaction: when
    // the second statement fails, the first has already been written.
    void Save();

#define QB_PARAMETER_ACCESSORS(kind, name, column, statement) \
    QB_PARAMETER_TYPE_##kind name() const;                   \
    void set##name(QB_PARAMETER_TYPE_##kind value);
    QB_PARAMETER_COLUMNS(QB_PARAMETER_ACCESSORS)
#undef QB_PARAMETER_ACCESSORS

    // Indexed from 0; an index outside the entries is the subscript-out-of-range error (9).
    // Address and the captions read back trimmed.
    QString Address(std::int16_t index) const;
    void setAddress(std::int16_t index, const QString& value);
    QString UDFDesc(std::int16_t index) const;
    void setUDFDesc(std::int16_t index, const QString& value);
    QString ItemUDFDesc(std::int16_t index) const;
    void setItemUDFDesc(std::int16_t index, const QString& value);
    QString RatesUDFDesc(std::int16_t index) const;
    void setRatesUDFDesc(std::int16_t index, const QString& value);
    QString SupplierUDFDesc(std::int16_t index) const;
    void setSupplierUDFDesc(std::int16_t index, const QString& value);
    QString ItemUDFReminderDesc(std::int16_t index) const;     // two entries, 0 and 1
    void setItemUDFReminderDesc(std::int16_t index, const QString& value);

    // The accounting package's tax code: held as a 16-bit number, read and written as text.
    // A text that is not a number in range is the type-mismatch or overflow error.
    QString PasTaxCode() const;
    void setPasTaxCode(const QString& value);
    // Held as a 16-bit number; a held value above 255 makes the read the overflow error.
    std::uint8_t ContractUseOwnLetterHead() const;
    void setContractUseOwnLetterHead(std::uint8_t value);

    // The signed-in user's branch details when UseBranchAddress is set, else the company's.
    // With UseBranchAddress set, an index outside the branch's address lines (all of them
    // before the branch details are loaded) is the subscript-out-of-range error.
    QString BranchAddress(std::int16_t index) const;
    QString BranchTel() const;
    QString BranchFax() const;
    QString BranchEmail() const;

    // The charge whose code is ServiceChargeCode, looked up on every read while the code is set
    // (none when no charge has it); with no code, the reference kept last.
    RatePtr ServiceCharge();
    void setServiceCharge(RatePtr rate);
    // The same with SCInvoicedCode.
    RatePtr SCInvoiced();
    void setSCInvoiced(RatePtr rate);

private:
    void LoadParameters();
    void EnsureParameterRow();

#define QB_PARAMETER_MEMBER(kind, name, column, statement) QB_PARAMETER_TYPE_##kind m_##name{};
    QB_PARAMETER_COLUMNS(QB_PARAMETER_MEMBER)
#undef QB_PARAMETER_MEMBER

    std::array<QString, 5> m_address;
    std::array<QString, 5> m_udfDesc;
    std::array<QString, 5> m_itemUdfDesc;
    std::array<QString, 5> m_ratesUdfDesc;
    std::array<QString, 5> m_supplierUdfDesc;
    std::array<QString, 2> m_itemUdfReminderDesc;
    std::int16_t m_pasTaxCode = 0;
    std::int16_t m_contractUseOwnLetterHead = 0;
    RatePtr m_serviceCharge;
    RatePtr m_scInvoiced;
};

// The program's parameter record: empty until the start-up creates it; the reload after a change
// of company database replaces it, and windows holding the old one keep using that object.
std::shared_ptr<clsParameters>& Parameters();

// This workstation's database is a branch kept in step with a central one, or the central one
// (false before the parameters are loaded).
bool SyncSlaveOn();
bool SyncMasterOn();

} // namespace qb
