#pragma once
// The company's branches: the collection (all or active only, in code order) and one branch.

#include "core/AccountingLink/EvoLookups.h"
#include "ledgerlink/BackEndChoice.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace qb::ledgerlink::lib {

// Which rows the package collections keep by their branch id (null or 0 is a global row).
enum class EnumEvoBranchFilter : std::int32_t {
    AllBranches = 0,
    GlobalOnly = 1,
    BranchOnly = 2,
    GlobalAndBranchOnly = 3,
};

class clsEvoBranchVer7 {
public:
    void SetDataPath(const QString&) {}
    void LoadFromID(std::int32_t plngBranchID);
    void LoadFromCode(const QString& pstrBranchCode);

    std::int32_t ID() const { return m_id; }
    const QString& Code() const { return m_code; }
    const QString& Description() const { return m_description; }
    bool IsGlobal() const { return m_isGlobal; }
    bool Active() const { return m_active; }

private:
    void reset();
    template <class BranchPtr>
    void copy(const BranchPtr& branch);

    std::int32_t m_id = 0;
    QString m_code;
    QString m_description;
    bool m_isGlobal = false;
    bool m_active = false;
};

class EvoBranch : public ledgerlink::EvoBranch, public LinkFacade<clsEvoBranchVer7> {
public:
    EvoBranch() : LinkFacade(true, false) {}

    void SetDataPath(const QString& pstrPath) override;
    void LoadFromID(std::int32_t plngBranchID) override;
    void LoadFromCode(const QString& pstrBranchCode) override;

    std::int32_t ID() const override { return implementation().ID(); }
    QString Code() const override { return implementation().Code(); }
    QString Description() const override { return implementation().Description(); }
    bool IsGlobal() const override { return implementation().IsGlobal(); }
    bool Active() const override { return implementation().Active(); }
};

class EvoBranches : public ledgerlink::EvoBranches {
public:
    void SetDataPath(const QString&) override {}
    // Errors of a branch without an implementation reach the caller.
    void LoadBranches(bool pblnActiveOnly) override;

    std::int32_t Count() const override { return static_cast<std::int32_t>(m_branches.size()); }
    std::shared_ptr<ledgerlink::EvoBranch> Item(const std::variant<std::int32_t, QString>& pvarKey) const override;
    // The branches in collection order.
    std::vector<std::shared_ptr<ledgerlink::EvoBranch>> NewEnum() const override { return m_branches; }

private:
    std::vector<std::shared_ptr<ledgerlink::EvoBranch>> m_branches;
};

} // namespace qb::ledgerlink::lib
