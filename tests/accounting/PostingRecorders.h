/*
 * Lets a test see what would have been posted, without an accounting package. After
 * installRecorders the link's factories hand out recorders that all refer to one RecordedPackage.
 * Callers fill a recorder through its fields or setters, and its posting call adds a PostedLine to
 * the shared list, so lines from different objects stand there in the order they were posted. Most
 * posting calls also take their result from a shared queue of answers. Only references to the
 * package are kept, so it must outlive the factories and every recorder made by them.
 */
#pragma once
// Recording stand-ins for the accounting link's posting objects: each line handed over is kept
// with every value it carried, and each object answers what the test asks of it.

#include "accounting/PostingObjects.h"
#include "core/AccountingLink.h"
#include "platform/types/Error.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace qb::test {

// One line as the package received it, whichever object carried it.
struct PostedLine {
    QString object;  // "Journal", "Cashbook", "JournalBatch", "StandardTran", "OpenItem"
    QString dataPath;
    std::int32_t batchId = 0;
    DateTime date;
    QString gdc;
    // For an open item this is the code given to CSCode.
    QString account;
    QString description;
    QString reference;
    Currency amount;
    Currency bankCurrAmount;
    std::int32_t taxType = 0;
    // The job code of a journal line, or the cost code of an Evolution line.
    QString jobCode;
    // Only the journal writes this field. The starting text tells a line that never carried a
    // contra account from one that carried an empty one.
    QString contra = QStringLiteral("unset");
    std::int16_t entryType = 0;
    // The package user of a journal, the batch owner of a cashbook or journal batch, or the agent
    // of a standard transaction.
    std::int32_t user = 0;
    // The Evolution objects.
    QString bank;
    bool gl = false, ar = false, ap = false, deposit = false, debit = false;
    // Starts at -1 so that a module of 0 that was really set can be told from one never set.
    std::int16_t module = -1;
    QString generalTranCode, customDebit, customCredit, transactionCode, kestraTranCode;
    std::int32_t dcSwitch = 0;
    std::int16_t kestraTranType = 0;
    // The open item.
    QString dc, matchReference;
    Currency currAmount;
};

// What the package holds and how it answers.
struct RecordedPackage {
    // In posting order across all objects. A line is kept whatever answer its posting gets, so
    // refused postings are found here too.
    std::vector<PostedLine> lines;
    // Answers to the next postings in turn; "0" once they are used up.
    std::deque<QString> answers;
    // Handed out unchanged at every request; a test that needs a new number has to set it.
    std::int32_t nextBatchId = 0;
    struct PackageCustomer {
        QString name;
        bool openItem = false;
        std::int32_t taxCode = 0;
    };
    // Keyed by customer code. A code that is not here still loads, but gives an empty name, no
    // open item and tax code 0.
    std::map<QString, PackageCustomer> customers;
    // Counts the customer objects the factory has made, not the entries in the map, so a test can
    // see how often the link asked for one.
    int customersMade = 0;
    // Uses up one answer per posting, whichever object asks. With "5" queued, the first posting
    // gets "5" and the next gets "0". The front is copied before the pop destroys it.
    QString answer()
    {
        if (answers.empty())
            return QStringLiteral("0");
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    // Returns copies in posting order, so the result stays valid while further lines are added.
    std::vector<PostedLine> of(const QString& object) const
    {
        std::vector<PostedLine> out;
        for (const PostedLine& l : lines)
            if (l.object == object)
                out.push_back(l);
        return out;
    }
};

class RecordingJournal : public ledgerlink::Journal {
public:
    explicit RecordingJournal(RecordedPackage& p) : m_p(p) {}
    // The path stays in force for later documents, and has to be set before ImportDocument for the
    // line to carry it.
    void SetDataPath(const QString& path) override { m_path = path; }
    // Only the entry type and the user come as arguments; the rest is read from the public fields
    // the caller has filled beforehand. Those fields are not cleared, so a second call repeats
    // whatever was not set again.
    QString ImportDocument(std::int16_t entryType, std::int16_t packageUser) override
    {
        PostedLine l;
        l.object = QStringLiteral("Journal");
        l.dataPath = m_path;
        l.batchId = pBatchId;
        l.date = pDate;
        l.gdc = pGDC;
        l.account = pAccountNumber;
        l.description = pDescription;
        l.reference = pReference;
        l.amount = pAmount;
        l.bankCurrAmount = pBankCurrAmount;
        l.taxType = pTaxType;
        l.jobCode = pJobCode;
        l.contra = pContraAccount;
        l.entryType = entryType;
        l.user = packageUser;
        m_p.lines.push_back(l);
        return m_p.answer();
    }
    std::int32_t GetNextBatchId(std::int16_t, std::int16_t) override { return m_p.nextBatchId; }

private:
    RecordedPackage& m_p;
    QString m_path;
};

class RecordingCustomer : public ledgerlink::Customer {
public:
    explicit RecordingCustomer(RecordedPackage& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    // Refuses codes of seven characters or more, so six is the longest that loads. After a refusal
    // the previously loaded code stays in place.
    void LoadFromID(const QString& code) override
    {
        if (code.size() >= 7)
            throw Error(23100, QStringLiteral("Customer code too long"), QStringLiteral("Customer"));
        m_code = code;
    }
    QString Number() const override { return m_code; }
    // Looks the customer up at the time of the call, so a change to the map shows even after the
    // code was loaded.
    QString Description() const override
    {
        const auto it = m_p.customers.find(m_code);
        return it == m_p.customers.end() ? QString() : it->second.name;
    }
    QString Address(std::int16_t) const override { return QString(); }
    bool OpenItem() const override
    {
        const auto it = m_p.customers.find(m_code);
        return it != m_p.customers.end() && it->second.openItem;
    }
    std::int32_t TaxCode() const override
    {
        const auto it = m_p.customers.find(m_code);
        return it == m_p.customers.end() ? 0 : it->second.taxCode;
    }

private:
    RecordedPackage& m_p;
    QString m_code;
};

class RecordingOpenItem : public ledgerlink::_OpenItem {
public:
    explicit RecordingOpenItem(RecordedPackage& p) : m_p(p) { m_line.object = QStringLiteral("OpenItem"); }
    std::int16_t SetDataPath(const QString& path) override
    {
        m_line.dataPath = path;
        return 0;
    }
    void DC(const QString& v) override { m_line.dc = v; }
    void CSCode(const QString& v) override { m_line.account = v; }
    void BatchId(std::int32_t v) override { m_line.batchId = v; }
    void DDate(const DateTime& v) override { m_line.date = v; }
    void EntryType(std::int16_t v) override { m_line.entryType = v; }
    void MatchReference(const QString& v) override { m_line.matchReference = v; }
    void Reference(const QString& v) override { m_line.reference = v; }
    void Amount(Currency v) override { m_line.amount = v; }
    // The tax amount is dropped, so a test cannot check it through the recorded line.
    void TaxAmount(Currency) override {}
    void CurrAmount(Currency v) override { m_line.currAmount = v; }
    void TaxType(std::int16_t v) override { m_line.taxType = v; }
    void Description(const QString& v) override { m_line.description = v; }
    // Adds a copy of the line and takes no answer from the queue. The setters' values stay, so a
    // further Save without changes records the same line again.
    void Save() override { m_p.lines.push_back(m_line); }

private:
    RecordedPackage& m_p;
    PostedLine m_line;
};

// The members the two Evolution line posters share.
template <class Base>
class RecordingEvoLine : public Base {
public:
    // The object name is fixed here and marks every line this recorder saves, which is what
    // RecordedPackage::of selects by.
    RecordingEvoLine(RecordedPackage& p, const QString& object) : m_p(p) { m_line.object = object; }
    // The line is copied and not reset, so the next transaction carries over each value that the
    // caller does not set anew.
    QString SaveTransaction() override
    {
        m_p.lines.push_back(m_line);
        return m_p.answer();
    }
    void SetEvoBranchContext(std::int32_t) override {}
    QString AccountCode() const override { return m_line.account; }
    void setAccountCode(const QString& v) override { m_line.account = v; }
    DateTime TranDate() const override { return m_line.date; }
    void setTranDate(const DateTime& v) override { m_line.date = v; }
    QString TranDesc() const override { return m_line.description; }
    void setTranDesc(const QString& v) override { m_line.description = v; }
    QString TranRef() const override { return m_line.reference; }
    void setTranRef(const QString& v) override { m_line.reference = v; }
    Currency TranAmount() const override { return m_line.amount; }
    void setTranAmount(Currency v) override { m_line.amount = v; }
    std::int32_t TranTaxType() const override { return m_line.taxType; }
    void setTranTaxType(std::int32_t v) override { m_line.taxType = v; }
    // The Evolution tax type is not kept: it reads 0 whatever was set, and only TranTaxType
    // reaches the line.
    std::int32_t EvoTranTaxType() const override { return 0; }
    void setEvoTranTaxType(std::int32_t) override {}
    QString TranCostCode() const override { return m_line.jobCode; }
    void setTranCostCode(const QString& v) override { m_line.jobCode = v; }

protected:
    RecordedPackage& m_p;
    PostedLine m_line;
};

class RecordingEvoCashbook : public RecordingEvoLine<ledgerlink::EvoCashbook> {
public:
    explicit RecordingEvoCashbook(RecordedPackage& p) : RecordingEvoLine(p, QStringLiteral("Cashbook")) {}
    // Making a new batch leaves no trace in the recorded lines; only the request for the latest
    // open batch does.
    void CreateNewCBBatch(const QString&, std::int32_t, const Variant&, const Variant&, const Variant&) override {}
    // Keeps the bank, the owner and the three ledger flags on the line, so they appear with every
    // transaction saved afterwards.
    void GetLatestOpenBatch(const QString& bank, std::int32_t owner, const Variant& gl, const Variant& ar,
                            const Variant& ap) override
    {
        m_line.bank = bank;
        m_line.user = owner;
        m_line.gl = gl.toBool();
        m_line.ar = ar.toBool();
        m_line.ap = ap.toBool();
    }
    QString GDC() const override { return m_line.gdc; }
    void setGDC(const QString& v) override { m_line.gdc = v; }
    bool TranIsDeposit() const override { return m_line.deposit; }
    void setTranIsDeposit(bool v) override { m_line.deposit = v; }
};

class RecordingEvoJournalBatch : public RecordingEvoLine<ledgerlink::EvoJournalBatch> {
public:
    explicit RecordingEvoJournalBatch(RecordedPackage& p) : RecordingEvoLine(p, QStringLiteral("JournalBatch")) {}
    void CreateNewBatch(std::int32_t) override {}
    void GetLatestOpenBatch(std::int32_t owner) override { m_line.user = owner; }
    bool IsDebit() const override { return m_line.debit; }
    void setIsDebit(bool v) override { m_line.debit = v; }
};

class RecordingEvoStandardTran : public ledgerlink::EvoStandardTran {
public:
    explicit RecordingEvoStandardTran(RecordedPackage& p) : m_p(p) { m_line.object = QStringLiteral("StandardTran"); }
    QString PostTransaction() override
    {
        m_p.lines.push_back(m_line);
        return m_p.answer();
    }
    void SetEvoBranchContext(std::int32_t) override {}
// Each use makes a getter and a setter over one field of m_line, so a value reads back as it was
// set and goes out with the posted line. The setters take a const reference because they have to
// match the signatures they override.
#define QB_RECORD(Type, Name, member)                                                                                  \
    Type Name() const override { return static_cast<Type>(m_line.member); }                                           \
    void set##Name(const Type& v) override { m_line.member = v; }
    QB_RECORD(std::int16_t, TransactionModule, module)
    QB_RECORD(std::int32_t, AgentId, user)
    QB_RECORD(std::int32_t, TransactionTaxType, taxType)
    QB_RECORD(DateTime, TransactionDate, date)
    QB_RECORD(Currency, Amount, amount)
    QB_RECORD(QString, AccountCode, account)
    QB_RECORD(QString, TransactionDesc, description)
    QB_RECORD(QString, TransactionRef, reference)
    QB_RECORD(QString, TransactionCode, transactionCode)
    QB_RECORD(QString, GeneralTranCode, generalTranCode)
    QB_RECORD(QString, TransactionCostCode, jobCode)
    QB_RECORD(QString, CustomDebitGLAcc, customDebit)
    QB_RECORD(QString, CustomCreditGLAcc, customCredit)
    QB_RECORD(std::int16_t, KestraTranType, kestraTranType)
    QB_RECORD(QString, KestraTranCode, kestraTranCode)
#undef QB_RECORD
    std::int32_t EvoTransactionTaxType() const override { return 0; }
    void setEvoTransactionTaxType(const std::int32_t&) override {}
    // The line holds the switch as a plain integer, so the getter has to cast it back to the
    // enumeration.
    DebitCreditSwitch DCSwitch() const override { return static_cast<DebitCreditSwitch>(m_line.dcSwitch); }
    void setDCSwitch(const DebitCreditSwitch& v) override { m_line.dcSwitch = v; }

private:
    RecordedPackage& m_p;
    PostedLine m_line;
};

// Installs the recorders for every posting object of the package.
inline void installRecorders(RecordedPackage& p)
{
    // The journal and the customer are made through the link's own factory, and the other four
    // objects through PostingMakers, so both have to be set for all postings to be recorded.
    ledgerlink::Factory f;
    f.journal = [&p] { return std::make_unique<RecordingJournal>(p); };
    f.customer = [&p] {
        // Counted when the object is made, so a customer whose code is then refused is included.
        ++p.customersMade;
        return std::make_unique<RecordingCustomer>(p);
    };
    ledgerlink::setFactory(std::move(f));
    PostingMakers m;
    m.evoCashbook = [&p] { return std::make_unique<RecordingEvoCashbook>(p); };
    m.evoJournalBatch = [&p] { return std::make_unique<RecordingEvoJournalBatch>(p); };
    m.evoStandardTran = [&p] { return std::make_unique<RecordingEvoStandardTran>(p); };
    m.openItem = [&p] { return std::make_unique<RecordingOpenItem>(p); };
    setPostingMakers(std::move(m));
}

} // namespace qb::test
