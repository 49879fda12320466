#pragma once
// The Evolution deposit parameters: the single row of DepositParameterEvo. The forfeiture account
// is kept in the object only.

#include "core/clsDepositParameter.h"

namespace qb {

// member, kind, type, column (nullptr: in the object only); in the order of reading and writing.
#define QB_DEP_PARAM_EVO_COLUMNS(X)                                                                \
    X(ControlAcc, Text, QString, u"ControlAcc")                                                    \
    X(InterestAcc, Text, QString, u"InterestAcc")                                                  \
    X(DepositDefaultPerc, Int16, std::int16_t, u"DepDefPerc")                                      \
    X(DueAcc, Text, QString, u"DueAcc")                                                            \
    X(ForfeitItem, Text, QString, u"ForfeitItem")                                                  \
    X(ForfeitAcc, Text, QString, nullptr)

class clsDepParamEvo final : public DepositParameterRecord {
public:
    clsDepParamEvo();
    void Load() override;
    void Save() override;

#define QB_DEP_PARAM_EVO_ACCESSORS(member, kind, type, column)                                     \
    type member() const { return parameterValue<type>(m_row.at(Index::member)); }                  \
    void set##member(ParameterArg<type> value) { m_row.put(Index::member, Variant(value)); }
    QB_DEP_PARAM_EVO_COLUMNS(QB_DEP_PARAM_EVO_ACCESSORS)
#undef QB_DEP_PARAM_EVO_ACCESSORS

private:
#define QB_DEP_PARAM_EVO_INDEX(member, kind, type, column) member,
    struct Index {
        enum : std::size_t { QB_DEP_PARAM_EVO_COLUMNS(QB_DEP_PARAM_EVO_INDEX) Count };
    };
#undef QB_DEP_PARAM_EVO_INDEX
};

} // namespace qb
