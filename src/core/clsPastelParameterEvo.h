#pragma once
// The Evolution posting parameters: the single row of PastelEvoParameter, read when the record is
// made. A failing column is told once and does not stop the others.

#include "core/PastelParameterRecord.h"

namespace qb {

// member, kind, type offered, column, facade property, access; in the order of reading and writing.
#define QB_PASTEL_EVO_COLUMNS(X)                                                                   \
    X(CustInvOrderNumField, Int32, std::int32_t, u"CInvOrderNumMode", CustInvOrderNumField, RW)    \
    X(UsePastelTaxRefNo, Flag, bool, u"UsePastelTaxRefNo", UsePastelTaxRefNo, RO)                  \
    X(SuppPaymentBankAcc, Text, QString, u"SuppPayBankAcc", SupplierPaymentsBalanceSheetAccount, RW) \
    X(SuppPayUseStandard, Flag, bool, u"SuppPayUseStandard", SuppPayUseStandard, RW)               \
    X(TaxOnCommission, Int16, std::int32_t, u"TaxOnComm", TaxOnCommission, RW)                     \
    X(CommControlAcc, Text, QString, u"CommControlAcc", CommissionControlAcc, RW)                  \
    X(CommIEAcc, Text, QString, u"CommIEAcc", CommissionIncomeAcc, RW)                             \
    X(CashSalesAcc, Text, QString, u"CashSalesAcc", CashSalesAcc, RW)                              \
    X(CashOnHandAcc, Text, QString, u"CashOnHandAcc", CashOnHandAcc, RW)                           \
    X(DiscountAcc, Text, QString, u"DiscountAcc", DiscountAcc, RW)                                 \
    X(UseCBDepPayments, Flag, bool, u"UseCBPayDep", UseCBDepPayments, RW)                          \
    X(UseCBAccPayments, Flag, bool, u"UseCBAccPayments", UseCBAccPayments, RW)                     \
    X(RefundableChargesAcc, Text, QString, u"RefundableChAcc", RefundableChargesAcc, RW)           \
    X(POSTranType, Text, QString, u"POSTranType", POSTranType, RW)                                 \
    X(POSRecControlAcc, Text, QString, u"POSRecControl", POSRecControlAcc, RW)                     \
    X(POSPayControlAcc, Text, QString, u"POSPayControl", POSPayControlAcc, RW)                     \
    X(POSNegRecBank, Text, QString, u"POSNegRecBank", POSNegRecBank, RW)                           \
    X(MultiStore, Flag, bool, u"MultiStore", MultiStore, RW)                                       \
    X(BOM, Flag, bool, u"BOM", BOM, RW)                                                            \
    X(UseDefaultMultiStore, Flag, bool, u"UseDefaultMultiStore", UseDefaultMultiStore, RW)         \
    X(MultiStoreCode, Text, QString, u"MultiStoreCode", MultiStoreCode, RW)                        \
    X(UpdateInvoiceOnDeparture, Flag, bool, u"UpdateInvoiceOnDeparture", UpdateInvoiceOnDeparture, RW) \
    X(MultiStoreDefault, Text, QString, u"MultiStoreDefault", MultiStoreDefault, RW)               \
    X(InventoryAdjustAcc, Text, QString, u"InventoryAdjustAcc", InventoryAdjustAcc, RW)            \
    X(ExportPath, Text, QString, u"ExportPath", ExportPath, RW)

#define QB_PARAMETER_SETTER_RW(member, type)                                                       \
    void set##member(ParameterArg<type> value) { m_row.put(Index::member, Variant(value)); }
#define QB_PARAMETER_SETTER_RO(member, type)

class clsPastelParameterEvo final : public ParameterRecordBase {
public:
    explicit clsPastelParameterEvo(RecordStart start = RecordStart::Read);

    // UsePastelTaxRefNo is written as false whatever the object holds.
    void Save() override;

#define QB_PASTEL_EVO_ACCESSORS(member, kind, type, column, field, access)                         \
    type member() const { return parameterValue<type>(m_row.at(Index::member)); }                  \
    QB_PARAMETER_SETTER_##access(member, type)
    QB_PASTEL_EVO_COLUMNS(QB_PASTEL_EVO_ACCESSORS)
#undef QB_PASTEL_EVO_ACCESSORS

    // UsePastelTaxRefNo is only read here.
    void SetValue(PastelParameterField field, const Variant& value) override;

private:
#define QB_PASTEL_EVO_INDEX(member, kind, type, column, field, access) member,
    struct Index {
        enum : std::size_t { QB_PASTEL_EVO_COLUMNS(QB_PASTEL_EVO_INDEX) Count };
    };
#undef QB_PASTEL_EVO_INDEX
};

} // namespace qb
