#pragma once
// The Xero posting parameters: three values in the single row of PastelXeroParameter, read when the
// record is made, and four kept in the object only.

#include "core/PastelParameterRecord.h"

namespace qb {

// member, kind, type offered, column (nullptr: in the object only), facade property.
#define QB_PASTEL_XERO_COLUMNS(X)                                                                  \
    X(CustInvOrderNumField, Int32, std::int32_t, u"CInvOrderNumMode", CustInvOrderNumField)        \
    X(CashSalesAcc, Text, QString, u"CashSalesAcc", CashSalesAcc)                                  \
    X(CashOnHandAcc, Text, QString, u"CashOnHandAcc", CashOnHandAcc)                               \
    X(SuppPaymentBankAcc, Text, QString, nullptr, SupplierPaymentsBalanceSheetAccount)             \
    X(TaxOnCommission, Int32, std::int32_t, nullptr, TaxOnCommission)                              \
    X(CommControlAcc, Text, QString, nullptr, CommissionControlAcc)                                \
    X(CommIEAcc, Text, QString, nullptr, CommissionIncomeAcc)

class clsPastelParameterXero final : public ParameterRecordBase {
public:
    explicit clsPastelParameterXero(RecordStart start = RecordStart::Read);

    void Save() override;

#define QB_PASTEL_XERO_ACCESSORS(member, kind, type, column, field)                                \
    type member() const { return parameterValue<type>(m_row.at(Index::member)); }                  \
    void set##member(ParameterArg<type> value) { m_row.put(Index::member, Variant(value)); }
    QB_PASTEL_XERO_COLUMNS(QB_PASTEL_XERO_ACCESSORS)
#undef QB_PASTEL_XERO_ACCESSORS

private:
#define QB_PASTEL_XERO_INDEX(member, kind, type, column, field) member,
    struct Index {
        enum : std::size_t { QB_PASTEL_XERO_COLUMNS(QB_PASTEL_XERO_INDEX) Count };
    };
#undef QB_PASTEL_XERO_INDEX
};

} // namespace qb
