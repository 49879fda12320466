#pragma once
// The Pastel Partner posting parameters, also those of the own ledger and of every link other than
// Evolution and Xero: the single row of PastelParameter, read when the record is made. Five
// accounts are held as stored, seven characters without the separator; the facade converts them.

#include "core/PastelParameterRecord.h"

namespace qb {

// member, kind, type offered, column; in the order of reading and writing.
#define QB_PASTEL_LEGACY_COLUMNS(X)                                                                \
    X(CashSalesAcc, Text, QString, u"CashSalesAcc")                                                \
    X(CashOnHandAcc, Text, QString, u"CashOnHandAcc")                                              \
    X(ETAccPayments, Int16, std::int16_t, u"ETAccPayments")                                        \
    X(CashPurchaseAcc, Text, QString, u"CashPurchaseAcc")                                          \
    X(ETNegativeReceipts, Int16, std::int16_t, u"ETNegativeReceipts")                              \
    X(ETShortOver, Int16, std::int16_t, u"ETShortOver")                                            \
    X(UseCBAccPayments, Flag, bool, u"UseCBAccPayments")                                           \
    X(ETAccReallocationPayments, Int16, std::int16_t, u"ETAccReallocationPayments")                \
    X(POSCostCode, Text, QString, u"POSCostCode")                                                  \
    X(RestCostCode, Text, QString, u"RestCostCode")                                                \
    X(BarCostCode, Text, QString, u"BarCostCode")                                                  \
    X(ETMunicipalCharge, Int16, std::int16_t, u"ETMunicipalCharge")                                \
    X(MultiStore, Flag, bool, u"MultiStore")                                                       \
    X(BOM, Flag, bool, u"BOM")                                                                     \
    X(DiscountAcc, Text, QString, u"DiscountAcc")                                                  \
    X(ShortOverAcc, Text, QString, u"ShortOverAcc")                                                \
    X(CommissionControlAcc, Text, QString, u"CommissionControlAcc")                                \
    X(CommissionIncomeAcc, Text, QString, u"CommissionIncomeAcc")                                  \
    X(ETCommissionTransfer, Int16, std::int16_t, u"ETCommissionTransfer")                          \
    X(ETSupplierPayments, Int16, std::int16_t, u"ETSupplierPayments")                              \
    X(TaxOnCommission, Int16, std::int32_t, u"TaxOnCommission")                                    \
    X(UsePastelTaxRefNo, Flag, bool, u"UsePastelTaxRefNo")                                         \
    X(ETSplitIncome, Int16, std::int16_t, u"ETSplitIncome")                                        \
    X(IncomeReceivedInAdvanceAcc, Text, QString, u"IncomeReceivedInAdvanceAcc")                    \
    X(ETRefundableCharges, Int16, std::int16_t, u"ETRefundableCharges")                            \
    X(RefundableChargesAcc, Text, QString, u"RefundableChargesAcc")                                \
    X(ETCustomerInterest, Int16, std::int16_t, u"ETCustomerInterest")                              \
    X(CustomerInterestAcc, Text, QString, u"CustomerInterestAcc")                                  \
    X(CustInvOrderNumField, Int32, std::int32_t, u"CustInvOrderNum")                               \
    X(UseItemUDFAsInvoiceAddress, Flag, bool, u"UseItemUDFAsInvoiceAddress")                       \
    X(UpdateInvoiceOnDeparture, Flag, bool, u"UpdateInvoiceOnDeparture")                           \
    X(UseDefaultMultiStore, Flag, bool, u"UseDefaultMultiStore")                                   \
    X(MultiStoreCode, Text, QString, u"MultiStoreCode")                                            \
    X(InventoryAdjustAcc, Text, QString, u"InventoryAdjustAcc")                                    \
    X(ExportPath, Text, QString, u"ExportPath")

class clsPastelParamLegacy final : public ParameterRecordBase {
public:
    explicit clsPastelParamLegacy(RecordStart start = RecordStart::Read);

    void Save() override;
    void SaveOrRaise() override;

#define QB_PASTEL_LEGACY_ACCESSORS(member, kind, type, column)                                     \
    type member() const { return parameterValue<type>(m_row.at(Index::member)); }                  \
    void set##member(ParameterArg<type> value) { m_row.put(Index::member, Variant(value)); }
    QB_PASTEL_LEGACY_COLUMNS(QB_PASTEL_LEGACY_ACCESSORS)
#undef QB_PASTEL_LEGACY_ACCESSORS

    // Kept in this object only.
    std::int16_t ETCBAccPayments() const { return m_etCBAccPayments; }
    void setETCBAccPayments(std::int16_t value) { m_etCBAccPayments = value; }
    // Pastel Partner's default store is always "001".
    QString MultiStoreDefault() const { return QStringLiteral("001"); }
    void setMultiStoreDefault(const QString&) {}

    bool Has(PastelParameterField field) const override;
    Variant Value(PastelParameterField field) const override;
    void SetValue(PastelParameterField field, const Variant& value) override;

private:
#define QB_PASTEL_LEGACY_INDEX(member, kind, type, column) member,
    struct Index {
        enum : std::size_t { QB_PASTEL_LEGACY_COLUMNS(QB_PASTEL_LEGACY_INDEX) Count };
    };
#undef QB_PASTEL_LEGACY_INDEX

    void LoadParameters();
    void SaveParameters();

    std::int16_t m_etCBAccPayments = 0;
};

} // namespace qb
