#pragma once
// Cashbook lines posted to the package: each line goes into the newest open batch this link made
// for the bank account, agent and branch, or into a new one saved with its first line.

#include "core/AccountingLink/EvoPostings.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// A tax-inclusive amount split into the part without tax and the tax, both in cents (halves to
// even). A negative amount is made positive and moved to the other side, in place.
struct LineAmounts {
    double withoutTax = 0;
    double tax = 0;
};
LineAmounts SetLineAmounts(Currency& amount, bool& onDebitSide, const evo::TaxRate* rate);

// A look-up whose failure counts as not found.
template <class Lookup>
auto lookUpOrNothing(Lookup lookup) -> decltype(lookup())
{
    try {
        return lookup();
    } catch (const std::exception&) {
        return nullptr;
    }
}

class clsEvoCashbookVer7 {
public:
    clsEvoCashbookVer7();

    void CreateNewCBBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule,
                          const Variant& pblnARModule, const Variant& pblnAPModule);
    void GetLatestOpenBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule,
                            const Variant& pblnARModule, const Variant& pblnAPModule);
    QString SaveTransaction();
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) { m_branchId = plngEvoBranchID; }

    QString GDC;
    QString AccountCode;
    DateTime TranDate;
    QString TranDesc;
    QString TranRef;
    Currency TranAmount;
    bool TranIsDeposit = false;
    QString TranCostCode;
    std::int32_t EvoTranTaxType() const { return m_evoTaxType; }
    void setEvoTranTaxType(std::int32_t value);
    // The system's own tax type, through the company's tax table at every read and set.
    std::int32_t TranTaxType() const;
    void setTranTaxType(std::int32_t value);

    const evo::CBBatchPtr& currentBatch() const { return m_batch; }

private:
    void LoadPostingObjects();
    QString ValidatePosting() const;
    void WriteLine();

    evo::ComHelperExtended m_extended;
    evo::ComHelper& m_helper;
    evo::DMLProvider m_dml;
    std::int32_t m_branchId = 0;
    std::int32_t m_evoTaxType = 0;
    evo::CBBatchPtr m_batch;
    evo::GLAccountPtr m_glAccount;
    evo::CustomerPtr m_customer;
    evo::SupplierPtr m_supplier;
    evo::ProjectPtr m_project;
    evo::TaxRatePtr m_taxRate;
};

class EvoCashbook : public ledgerlink::EvoCashbook, private LinkFacade<clsEvoCashbookVer7> {
public:
    EvoCashbook();

    // The defaults of the interface, for callers that hold this class.
    void CreateNewCBBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule = Variant(true),
            const Variant& pblnARModule = Variant(true), const Variant& pblnAPModule = Variant(true)) override
    {
        implementation().CreateNewCBBatch(pstrBankAcc, plngOwnerID, pblnGLModule, pblnARModule, pblnAPModule);
    }
    // The defaults of the interface, for callers that hold this class.
    void GetLatestOpenBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule = Variant(true),
            const Variant& pblnARModule = Variant(true), const Variant& pblnAPModule = Variant(true)) override
    {
        implementation().GetLatestOpenBatch(pstrBankAcc, plngOwnerID, pblnGLModule, pblnARModule, pblnAPModule);
    }
    QString SaveTransaction() override { return implementation().SaveTransaction(); }
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) override
    {
        implementation().SetEvoBranchContext(plngEvoBranchID);
    }
    QString GDC() const override { return implementation().GDC; }
    void setGDC(const QString& value) override { implementation().GDC = value.trimmed(); }
    QString AccountCode() const override { return implementation().AccountCode; }
    void setAccountCode(const QString& value) override { implementation().AccountCode = value.trimmed(); }
    DateTime TranDate() const override { return implementation().TranDate; }
    void setTranDate(const DateTime& value) override { implementation().TranDate = value; }
    QString TranDesc() const override { return implementation().TranDesc; }
    void setTranDesc(const QString& value) override { implementation().TranDesc = value.trimmed(); }
    QString TranRef() const override { return implementation().TranRef; }
    void setTranRef(const QString& value) override { implementation().TranRef = value.trimmed(); }
    Currency TranAmount() const override { return implementation().TranAmount; }
    void setTranAmount(Currency value) override { implementation().TranAmount = value; }
    bool TranIsDeposit() const override { return implementation().TranIsDeposit; }
    void setTranIsDeposit(bool value) override { implementation().TranIsDeposit = value; }
    std::int32_t TranTaxType() const override { return implementation().TranTaxType(); }
    void setTranTaxType(std::int32_t value) override { implementation().setTranTaxType(value); }
    std::int32_t EvoTranTaxType() const override { return implementation().EvoTranTaxType(); }
    void setEvoTranTaxType(std::int32_t value) override { implementation().setEvoTranTaxType(value); }
    QString TranCostCode() const override { return implementation().TranCostCode; }
    void setTranCostCode(const QString& value) override { implementation().TranCostCode = value.trimmed(); }
};

// Whether the package version has the version-7 posting classes (6, 7 and 10).
bool HasEvoPostingClasses(const BackEndFlags& flags);

} // namespace qb::ledgerlink::lib
