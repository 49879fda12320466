#pragma once
// Cashbook and journal lines posted to the package. Each line goes into the newest open batch
// this link made for the agent and branch (and, for the cashbook, the bank account), or into a
// new one that is saved together with its first line. A line is checked before anything is
// written; the result names the first failing check.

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
// The split alone, a negative amount kept negative.
LineAmounts SplitTax(Currency amount, const evo::TaxRate* rate);

// The code test of the checks: the object's code, trimmed, is exactly the one asked for.
bool CodeMatches(const evo::EvoObject* object, const QString& code);
// Why a customer or supplier ("Customer", "Supplier") fails its check; empty when it passes.
QString AccountCheck(const QString& kind, const evo::Account& account, const QString& code);

// Whether the package version has the version-7 posting classes (6, 7 and 10).
bool HasEvoPostingClasses(const BackEndFlags& flags);

// What the line posters share: the line's properties, the project and tax checks, the batch
// search and the all-or-none write of a line with its batch.
class EvoLinePosting {
public:
    virtual ~EvoLinePosting() = default;

    QString SaveTransaction();
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) { m_branchId = plngEvoBranchID; }

    QString AccountCode;
    DateTime TranDate;
    QString TranDesc;
    QString TranRef;
    Currency TranAmount;
    QString TranCostCode;
    std::int32_t EvoTranTaxType() const { return m_evoTaxType; }
    void setEvoTranTaxType(std::int32_t value);
    // The system's own tax type, through the company's tax table at every read and set.
    std::int32_t TranTaxType() const;
    void setTranTaxType(std::int32_t value);

protected:
    EvoLinePosting();

    // The account of the line, a blank one when it is not found.
    virtual void loadAccount() = 0;
    // Why the account fails its check; empty when it passes.
    virtual QString checkAccount() const = 0;
    virtual void WriteLine() = 0;

    // The id of the newest batch the query finds among those of the context's branch (of no
    // branch without one); 0 for none or a failing query.
    std::int32_t latestBatchId(const QString& query, const QString& branchColumn);
    // Fills the common fields of the line and its amounts, with the side given.
    void fillLine(evo::BatchDetail& line, bool& onDebitSide);
    // Adds the line to the batch and saves both in one transaction; on failure a new batch is
    // new again and the line is not kept in it.
    template <class Batch>
    void saveWithLine(Batch& batch, const std::shared_ptr<evo::BatchDetail>& line);
    // The line's own write, inside the transaction of its batch.
    virtual void saveLine(evo::BatchDetail& line) { line.Save(); }
    static QString glAccountCheck(const evo::GLAccount* account, const QString& code);

    evo::ComHelperExtended m_extended;
    evo::ComHelper& m_helper;
    evo::DMLProvider m_dml;
    std::int32_t m_branchId = 0;

private:
    void LoadPostingObjects();
    QString ValidatePosting() const;

    std::int32_t m_evoTaxType = 0;
    evo::ProjectPtr m_project;
    evo::TaxRatePtr m_taxRate;
};

class clsEvoCashbookVer7 : public EvoLinePosting {
public:
    void CreateNewCBBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule,
                          const Variant& pblnARModule, const Variant& pblnAPModule);
    void GetLatestOpenBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule,
                            const Variant& pblnARModule, const Variant& pblnAPModule);

    QString GDC;
    bool TranIsDeposit = false;

private:
    void loadAccount() override;
    QString checkAccount() const override;
    void WriteLine() override;

    evo::CBBatchPtr m_batch;
    evo::GLAccountPtr m_glAccount;
    evo::CustomerPtr m_customer;
    evo::SupplierPtr m_supplier;
};

class clsEvoJournalBatchVer7 : public EvoLinePosting {
public:
    void CreateNewBatch(std::int32_t plngOwnerID);
    void GetLatestOpenBatch(std::int32_t plngOwnerID);

    bool IsDebit = false;

private:
    void loadAccount() override;
    QString checkAccount() const override;
    void WriteLine() override;

    evo::JournalBatchPtr m_batch;
    evo::GLAccountPtr m_glAccount;
};

// The public frame of a line poster: the implementation made at creation on the package's
// versions 6, 7 and 10, every member forwarded, texts trimmed on the way in.
template <class Interface, class Implementation>
class LinePostingFacade : public Interface, protected LinkFacade<Implementation> {
public:
    LinePostingFacade() : LinkFacade<Implementation>(true, false)
    {
        if (HasEvoPostingClasses(this->m_flags))
            this->choose(std::make_unique<Implementation>());
    }

    QString SaveTransaction() override { return impl().SaveTransaction(); }
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) override { impl().SetEvoBranchContext(plngEvoBranchID); }
    QString AccountCode() const override { return impl().AccountCode; }
    void setAccountCode(const QString& value) override { impl().AccountCode = value.trimmed(); }
    DateTime TranDate() const override { return impl().TranDate; }
    void setTranDate(const DateTime& value) override { impl().TranDate = value; }
    QString TranDesc() const override { return impl().TranDesc; }
    void setTranDesc(const QString& value) override { impl().TranDesc = value.trimmed(); }
    QString TranRef() const override { return impl().TranRef; }
    void setTranRef(const QString& value) override { impl().TranRef = value.trimmed(); }
    Currency TranAmount() const override { return impl().TranAmount; }
    void setTranAmount(Currency value) override { impl().TranAmount = value; }
    std::int32_t TranTaxType() const override { return impl().TranTaxType(); }
    void setTranTaxType(std::int32_t value) override { impl().setTranTaxType(value); }
    std::int32_t EvoTranTaxType() const override { return impl().EvoTranTaxType(); }
    void setEvoTranTaxType(std::int32_t value) override { impl().setEvoTranTaxType(value); }
    QString TranCostCode() const override { return impl().TranCostCode; }
    void setTranCostCode(const QString& value) override { impl().TranCostCode = value.trimmed(); }

protected:
    Implementation& impl() const { return this->implementation(); }
};

class EvoCashbook : public LinePostingFacade<ledgerlink::EvoCashbook, clsEvoCashbookVer7> {
public:
    // The defaults of the interface, for callers that hold this class.
    void CreateNewCBBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule = Variant(true),
                          const Variant& pblnARModule = Variant(true), const Variant& pblnAPModule = Variant(true)) override
    {
        impl().CreateNewCBBatch(pstrBankAcc, plngOwnerID, pblnGLModule, pblnARModule, pblnAPModule);
    }
    void GetLatestOpenBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID, const Variant& pblnGLModule = Variant(true),
                            const Variant& pblnARModule = Variant(true), const Variant& pblnAPModule = Variant(true)) override
    {
        impl().GetLatestOpenBatch(pstrBankAcc, plngOwnerID, pblnGLModule, pblnARModule, pblnAPModule);
    }
    QString GDC() const override { return impl().GDC; }
    void setGDC(const QString& value) override { impl().GDC = value.trimmed(); }
    bool TranIsDeposit() const override { return impl().TranIsDeposit; }
    void setTranIsDeposit(bool value) override { impl().TranIsDeposit = value; }
};

class EvoJournalBatch : public LinePostingFacade<ledgerlink::EvoJournalBatch, clsEvoJournalBatchVer7> {
public:
    void CreateNewBatch(std::int32_t plngOwnerID) override { impl().CreateNewBatch(plngOwnerID); }
    void GetLatestOpenBatch(std::int32_t plngOwnerID) override { impl().GetLatestOpenBatch(plngOwnerID); }
    bool IsDebit() const override { return impl().IsDebit; }
    void setIsDebit(bool value) override { impl().IsDebit = value; }
};

class clsEvoStandardTranVer7 {
public:
    using DebitCreditSwitch = ledgerlink::EvoStandardTran::DebitCreditSwitch;

    virtual ~clsEvoStandardTranVer7() = default;
    QString PostTransaction();
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) { m_branchId = plngEvoBranchID; }

    std::int16_t TransactionModule = 0;
    std::int32_t AgentId = 0;
    DateTime TransactionDate;
    Currency Amount;
    QString AccountCode;
    QString TransactionDesc;
    QString TransactionRef;
    QString TransactionCode;
    QString GeneralTranCode;
    QString TransactionCostCode;
    QString CustomDebitGLAcc;
    QString CustomCreditGLAcc;
    DebitCreditSwitch DCSwitch = ledgerlink::EvoStandardTran::None;
    std::int16_t KestraTranType = -1;
    QString KestraTranCode;
    std::int32_t EvoTransactionTaxType() const { return m_evoTaxType; }
    void setEvoTransactionTaxType(std::int32_t value);
    std::int32_t TransactionTaxType() const;
    void setTransactionTaxType(std::int32_t value);

protected:
    // Inside the posting's transaction, once the transaction (and a code made for it) is written.
    virtual void posted() {}

private:
    void LoadPostingObjects();
    void LoadTransactionCode();
    void CreateTransactionCode(const QString& code);
    void ApplyCustomGLAccounts();
    QString ValidatePosting() const;
    void PostToEvolution();

    evo::ComHelperExtended m_extended;
    evo::ComHelper& m_helper = m_extended.InstantiateCOMHelper();
    std::int32_t m_branchId = 0;
    std::int32_t m_evoTaxType = 0;
    evo::AccountPtr m_account;
    evo::TransactionCodePtr m_code;
    evo::TaxRatePtr m_taxRate;
    evo::ProjectPtr m_project;
};

// Texts pass unchanged: this poster does not trim.
class EvoStandardTran : public ledgerlink::EvoStandardTran, protected LinkFacade<clsEvoStandardTranVer7> {
public:
    EvoStandardTran() : LinkFacade(true, false)
    {
        if (HasEvoPostingClasses(m_flags))
            choose(std::make_unique<clsEvoStandardTranVer7>());
    }
    QString PostTransaction() override { return implementation().PostTransaction(); }
    void SetEvoBranchContext(std::int32_t plngEvoBranchID) override
    {
        implementation().SetEvoBranchContext(plngEvoBranchID);
    }
#define QB_EVO_FIELD(Type, Name)                                                                                       \
    Type Name() const override { return implementation().Name; }                                                      \
    void set##Name(const Type& value) override { implementation().Name = value; }
    QB_EVO_FIELD(std::int16_t, TransactionModule)
    QB_EVO_FIELD(std::int32_t, AgentId)
    QB_EVO_FIELD(DateTime, TransactionDate)
    QB_EVO_FIELD(Currency, Amount)
    QB_EVO_FIELD(QString, AccountCode)
    QB_EVO_FIELD(QString, TransactionDesc)
    QB_EVO_FIELD(QString, TransactionRef)
    QB_EVO_FIELD(QString, TransactionCode)
    QB_EVO_FIELD(QString, GeneralTranCode)
    QB_EVO_FIELD(QString, TransactionCostCode)
    QB_EVO_FIELD(QString, CustomDebitGLAcc)
    QB_EVO_FIELD(QString, CustomCreditGLAcc)
    QB_EVO_FIELD(DebitCreditSwitch, DCSwitch)
    QB_EVO_FIELD(std::int16_t, KestraTranType)
    QB_EVO_FIELD(QString, KestraTranCode)
#undef QB_EVO_FIELD
    std::int32_t TransactionTaxType() const override { return implementation().TransactionTaxType(); }
    void setTransactionTaxType(const std::int32_t& value) override { implementation().setTransactionTaxType(value); }
    std::int32_t EvoTransactionTaxType() const override { return implementation().EvoTransactionTaxType(); }
    void setEvoTransactionTaxType(const std::int32_t& value) override
    {
        implementation().setEvoTransactionTaxType(value);
    }
};

} // namespace qb::ledgerlink::lib
