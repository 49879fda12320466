#pragma once
// The Xero deposit parameters: the single row of DepositParameterXero. The forfeiture account and
// charge are kept in the object only.

#include "core/clsDepositParameter.h"

namespace qb {

// member, kind, type, column (nullptr: in the object only), facade property; in the order of
// reading and writing.
#define QB_DEP_PARAM_XERO_COLUMNS(X)                                                               \
    X(ControlAcc, Text, QString, u"ControlAcc", ControlAcc)                                        \
    X(InterestAcc, Text, QString, u"InterestAcc", InterestAcc)                                     \
    X(DepositDefaultPerc, Int16, std::int16_t, u"DepDefPerc", DepositDefaultPerc)                  \
    X(DueAcc, Text, QString, u"DueAcc", DueAcc)                                                    \
    X(BankAccount, Text, QString, u"BankAccount", XeroBankAccount)                                 \
    X(ForfeitAcc, Text, QString, nullptr, ForfeitAcc)                                              \
    X(ForfeitItem, Text, QString, nullptr, ForfeitItem)

class clsDepParamXero final : public DepositParameterRecord {
public:
    clsDepParamXero();
    void Load() override;
    void Save() override;

#define QB_DEP_PARAM_XERO_ACCESSORS(member, kind, type, column, field)                             \
    type member() const { return parameterValue<type>(m_row.at(Index::member)); }                  \
    void set##member(ParameterArg<type> value) { m_row.put(Index::member, Variant(value)); }
    QB_DEP_PARAM_XERO_COLUMNS(QB_DEP_PARAM_XERO_ACCESSORS)
#undef QB_DEP_PARAM_XERO_ACCESSORS

private:
#define QB_DEP_PARAM_XERO_INDEX(member, kind, type, column, field) member,
    struct Index {
        enum : std::size_t { QB_DEP_PARAM_XERO_COLUMNS(QB_DEP_PARAM_XERO_INDEX) Count };
    };
#undef QB_DEP_PARAM_XERO_INDEX
};

} // namespace qb
