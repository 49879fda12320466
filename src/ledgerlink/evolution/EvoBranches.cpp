/*
 * Looks up the package's branches, one by id or code, or all of them as an ordered collection.
 * LoadBranches queries the ids and then loads a branch object for each through the package's
 * helper. A single load starts by clearing the branch, so a miss or a failing look-up leaves ID 0,
 * by which the collection drops it.
 */
#include "ledgerlink/evolution/EvoBranches.h"

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

void clsEvoBranchVer7::reset()
{
    m_id = 0;
    m_code.clear();
    m_description.clear();
    m_isGlobal = false;
    m_active = false;
}

template <class BranchPtr>
void clsEvoBranchVer7::copy(const BranchPtr& branch)
{
    if (!branch)
        return;
    m_id = branch->ID();
    m_code = branch->code();
    m_description = branch->Description();
    m_isGlobal = branch->IsGlobal();
    m_active = branch->Active();
}

void clsEvoBranchVer7::LoadFromID(std::int32_t plngBranchID)
{
    reset();
    evo::BranchPtr branch;
    try {
        branch = evo::ComHelperExtended().GetBranchByID(plngBranchID);
    } catch (const std::exception&) {
        return;
    }
    copy(branch);
}

void clsEvoBranchVer7::LoadFromCode(const QString& pstrBranchCode)
{
    reset();
    evo::ComHelperExtended extended;
    const evo::ComHelper& helper = extended.InstantiateCOMHelper();
    evo::BranchPtr branch;
    try {
        branch = helper.GetBranchByCode(pstrBranchCode);
    } catch (const std::exception&) {
        return;
    }
    copy(branch);
}

void EvoBranch::SetDataPath(const QString&)
{
    if (m_flags.ServedEvolutionVersion())
        choose(std::make_unique<clsEvoBranchVer7>());
}

void EvoBranch::LoadFromID(std::int32_t plngBranchID)
{
    if (m_flags.IsEvolution)
        implementation().LoadFromID(plngBranchID);
}

void EvoBranch::LoadFromCode(const QString& pstrBranchCode)
{
    if (m_flags.IsEvolution)
        implementation().LoadFromCode(pstrBranchCode);
}

void EvoBranches::LoadBranches(bool pblnActiveOnly)
{
    QString sql = u"SELECT idBranch FROM _etblBranch"_s;
    if (pblnActiveOnly)
        sql += u" WHERE bBranchActive = 1"_s;
    // This order fixes the positions that Item counts.
    sql += u" ORDER BY cBranchCode"_s;
    const db::RecordsetPtr rs = clsPastelEvoDML().ExecuteQueryRS(sql, 1);
    // Emptied before the result is checked, so a failed query leaves no branches rather than those
    // of the previous load.
    m_branches.clear();
    if (!rs)
        return;
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = Variant(DefaultForNull(rs->value(u"idBranch"_s), u"STRING"_s).toString()).toInt32();
        auto branch = std::make_shared<EvoBranch>();
        // Chooses the implementation that LoadFromID then works on, so it has to come first; the
        // path itself is ignored.
        branch->SetDataPath(QString());
        branch->LoadFromID(id);
        if (branch->ID() != 0)
            m_branches.push_back(std::move(branch));
    }
    rs->close();
}

std::shared_ptr<ledgerlink::EvoBranch> EvoBranches::Item(const std::variant<std::int32_t, QString>& pvarKey) const
{
    // A number is a position counted from 1, a text is a branch id. With ids 7 and 9 loaded, 2 and
    // "9" both give the second branch, while "2" gives null.
    if (const auto* position = std::get_if<std::int32_t>(&pvarKey)) {
        if (*position < 1 || *position > Count())
            return nullptr;
        return m_branches[static_cast<std::size_t>(*position - 1)];
    }
    const QString& key = std::get<QString>(pvarKey);
    for (const auto& branch : m_branches)
        if (QString::number(branch->ID()) == key)
            return branch;
    return nullptr;
}

} // namespace qb::ledgerlink::lib
