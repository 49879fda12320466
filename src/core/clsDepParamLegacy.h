#pragma once
// The Pastel Partner deposit parameters, also those of the own ledger and of every link other than
// Evolution and Xero: the single row of DepositParameter. Read only here: its set-up windows write
// the row themselves.

#include "core/clsDepositParameter.h"

namespace qb {

// member, kind, type, column; in the order of reading.
#define QB_DEP_PARAM_LEGACY_COLUMNS(X)                                                             \
    X(ControlAcc, Text, QString, u"ControlAcc")                                                    \
    X(ForfeitAcc, Text, QString, u"ForfeitAcc")                                                    \
    X(InterestAcc, Text, QString, u"InterestAcc")                                                  \
    X(ETRaised, Int16, std::int16_t, u"ETRaised")                                                  \
    X(ETApplied, Int16, std::int16_t, u"ETApplied")                                                \
    X(ETRefund, Int16, std::int16_t, u"ETRefund")                                                  \
    X(ETInterest, Int16, std::int16_t, u"ETInterest")                                              \
    X(ForfeitItem, Text, QString, u"ForfeitItem")                                                  \
    X(DepositDefaultPerc, Int16, std::int16_t, u"DepositDefaultPerc")                              \
    X(DueAcc, Text, QString, u"DueAcc")

class clsDepParamLegacy final : public DepositParameterRecord {
public:
    clsDepParamLegacy();
    void Load() override;

#define QB_DEP_PARAM_LEGACY_ACCESSORS(member, kind, type, column)                                  \
    type member() const { return parameterValue<type>(m_row.at(Index::member)); }                  \
    void set##member(ParameterArg<type> value) { m_row.put(Index::member, Variant(value)); }
    QB_DEP_PARAM_LEGACY_COLUMNS(QB_DEP_PARAM_LEGACY_ACCESSORS)
#undef QB_DEP_PARAM_LEGACY_ACCESSORS

private:
    void Save() override {}
#define QB_DEP_PARAM_LEGACY_INDEX(member, kind, type, column) member,
    struct Index {
        enum : std::size_t { QB_DEP_PARAM_LEGACY_COLUMNS(QB_DEP_PARAM_LEGACY_INDEX) Count };
    };
#undef QB_DEP_PARAM_LEGACY_INDEX
};

} // namespace qb
