/*
 * Imports shifts with PackageShiftPosting and checks which poster each document goes to, in what
 * order, what is marked as cashed up and what reaches the error log. A test stores documents,
 * scripts answers by poster name, imports and compares the recorded calls. Posters talk back
 * through ShiftPostingState alone, by a document number, a document error or a journal error, and
 * the import decides from these whether to mark, log, go on or stop. Marks and posting records
 * stay in the database between imports, so tests that import one shift repeatedly either clear
 * them or rely on them.
 */
#include "ShiftsFixture.h"

#include "accounting/PostingRecorders.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"

#include "core/clsPOSParameter.h"
#include "shifts/PackageShiftPosting.h"
#include "shifts/ShiftPosters.h"
#include "support/ScriptedPromptsFixture.h"
#include "transactions/clsTransaction.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Records every poster called and answers as the test scripted it: "N:number" files a document,
// "D:text" and "J:text" fail it, "M" marks the document as a journal poster does; answers joined
// by "|" are given one call after the other.
class RecordingPosters : public ShiftPosters {
public:
    // Keyed by the name as recorded, with any suffix: "ImportShiftJournal5",
    // "ImportAgentSalesDocument A1". A name without an answer sets neither number nor error. For a
    // journal that passes as taken, while an invoice poster has then filed nothing, which the
    // import treats as a fault for most invoice types.
    QHash<QString, QString> answers;
    QStringList calls;
    // What ShiftDiscountTotal answers. ClosingStepsByPackage sets 3 to bring about the discount
    // journal; the other tests leave the default, and their expected calls have no such journal.
    Currency discount;

    void call(ShiftPostingState& state, const QString& name, clsTransaction* transaction = nullptr)
    {
        // Recorded before the answer is looked at, so a refused call is in the list as well.
        calls << name;
        QString answer = answers.value(name);
        // The first part is used now and the rest is stored for the next call: "J:batch in use|M"
        // refuses once and then marks. The last part has no bar left, so it stays and answers all
        // further calls.
        if (answer.contains(u'|')) {
            answers.insert(name, answer.section(u'|', 1));
            answer = answer.section(u'|', 0, 0);
        }
        if (answer == u"M"_s && transaction)
            PackageShiftPosting::MarkTransactionCashedUp(state, *transaction);
        // The letter and the colon are cut off, so "N:INV1" files INV1. Only the field named is
        // written and nothing is cleared, so an error from an earlier poster remains in the state
        // for the import to deal with.
        if (answer.startsWith(u"N:"_s))
            state.setLastDocumentNumber(answer.mid(2));
        else if (answer.startsWith(u"D:"_s))
            state.DocumentError = answer.mid(2);
        else if (answer.startsWith(u"J:"_s))
            state.JournalError = answer.mid(2);
    }

// Turns the method's name into the string that is recorded: PostDepositPaid becomes
// u"PostDepositPaid"_s. Renaming a poster therefore also changes the key that the answers and the
// expected calls must use. The transaction is passed on so that an "M" answer has something to
// mark.
#define QB_RECORD(Name)                                                                                              \
    void Name(ShiftPostingState& state, clsTransaction& t) override { call(state, u## #Name##_s, &t); }
    QB_RECORD(PostAccountSalesInvoice)
    QB_RECORD(PostSupplierInvoice)
    QB_RECORD(PostReservationInvoice)
    QB_RECORD(PostContractInvoice)
    QB_RECORD(PostRefundableInvoice)
    QB_RECORD(PostDepositForfeitInvoice)
    QB_RECORD(PostInternalMaintenanceInvoice)
    QB_RECORD(PostSupplierDebitNote)
    QB_RECORD(PostDepartureJournal)
    QB_RECORD(PostAccountPaymentJournal)
    QB_RECORD(PostUnallocatedFundsJournal)
    QB_RECORD(PostRefundChargeJournal)
    QB_RECORD(PostRefundChargeJournalPair)
    QB_RECORD(PostDepositPaid)
    QB_RECORD(PostDepositApplication)
    QB_RECORD(PostDepositRefund)
    QB_RECORD(PostPayoutXero)
    QB_RECORD(PostPayoutEvolution)
    QB_RECORD(PostContractPaymentXero)
    QB_RECORD(PostAccountPaymentXero)
    QB_RECORD(PostNegativeReceiptXero)
#undef QB_RECORD
    void PostCreditNote(ShiftPostingState& s, const QString&, const QString&) override { call(s, u"PostCreditNote"_s); }
    // The posters written out from here on have other parameters than the macro's. They hand no
    // transaction to call(), so an "M" answer does nothing for them.
    void PostReservationCreditNote(ShiftPostingState& s, const QString&, const QString&) override
    {
        call(s, u"PostReservationCreditNote"_s);
    }
    void PostContractCreditNote(ShiftPostingState& s, const QString&, const QString&) override
    {
        call(s, u"PostContractCreditNote"_s);
    }
    void PostMaintenanceJournal(ShiftPostingState& s, const QString&, const DateTime&, const QString&,
                                std::int32_t) override
    {
        call(s, u"PostMaintenanceJournal"_s);
    }
    void PostMaintenanceCostJournal(ShiftPostingState& s, const QString&, const DateTime&, const QString&,
                                    std::int32_t) override
    {
        call(s, u"PostMaintenanceCostJournal"_s);
    }
    void ImportShiftJournal(ShiftPostingState& s, std::int16_t kind, const QString&, const DateTime&, Currency,
                            Currency, bool, std::int16_t) override
    {
        // The kind becomes part of the name, which lets a case tell a payment reversal (5) from a
        // negative receipt (6) and refuse one of them alone.
        call(s, u"ImportShiftJournal"_s + QString::number(kind));
    }
    QString ImportSalesDocument(ShiftPostingState& s, const QString&) override
    {
        call(s, u"ImportSalesDocument"_s);
        // Returns whatever number the state holds, which is an earlier document's number if this
        // call was not given one to file.
        return s.LastDocumentNumber();
    }
    QString ImportAgentSalesDocument(ShiftPostingState& s, const QString& agent) override
    {
        call(s, u"ImportAgentSalesDocument "_s + agent);
        // Taken, an agent's invoice reports "0" as the real one does.
        if (s.LastDocumentNumber() == u"0"_s)
            s.DocumentError = u"0"_s;
        // Empty whatever was answered, so the outcome of an agent's invoice can only be read from
        // the state.
        return QString();
    }
    void PostReceiptToXero(ShiftPostingState& s, const QString&) override { call(s, u"PostReceiptToXero"_s); }
    // The balance the receipts journal would carry is what the documents left of the total.
    void PostShiftReceiptsJournal(ShiftPostingState& s) override
    {
        // The amount is part of the recorded name, so a wrong balance shows up as a wrong call. An
        // answer for this poster would have to name the amount too, as in
        // "PostShiftReceiptsJournal=6".
        call(s, u"PostShiftReceiptsJournal="_s + s.ShiftReceiptsBalance.toString());
    }
    void PostShortJournal(ShiftPostingState& s) override { call(s, u"PostShortJournal"_s); }
    void PostOverJournal(ShiftPostingState& s) override { call(s, u"PostOverJournal"_s); }
    // A question and not a posting, so it is left out of the recorded calls.
    Currency ShiftDiscountTotal(ShiftPostingState&, const QString&) override { return discount; }
    void PostShiftDiscountJournal(ShiftPostingState& s, Currency) override { call(s, u"PostShiftDiscountJournal"_s); }
};

constexpr auto P = CashUpInterface::Pastel;
constexpr auto E = CashUpInterface::Evolution;
constexpr auto X = CashUpInterface::Xero;

class PackageShiftPostingTest : public ShiftsFixture {
protected:
    const QString Shift = u"SFT00001"_s;
    // Shared with the posting under test, so the fixture can still read the calls once that
    // posting is gone.
    std::shared_ptr<RecordingPosters> posters = std::make_shared<RecordingPosters>();

    void SetUp() override
    {
        ShiftsFixture::SetUp();
        shift(Shift, 7, false, "10");
        // Most cases already hold their cash-sales document, so only the document in hand posts.
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV0' WHERE ShiftNumber = 'SFT00001'"_s);
    }
    void TearDown() override
    {
        // The ledger factory, the posting makers and the Pastel settings are global. The deposits
        // test replaces them with recorders that write into a local variable of its own, so they
        // have to be taken out before another test posts anything.
        ledgerlink::setFactory({});
        setPostingMakers({});
        UsePastelInterface() = false;
        PastelPath().clear();
        ShiftsFixture::TearDown();
    }
    ShiftPostingOutcome import(CashUpInterface package, const char* total = "10")
    {
        // A new posting for each call, so whatever one import passes to the next goes through the
        // database. The total has to be set before ImportShift, because the receipts balance
        // starts from it and filed documents are taken off it.
        PackageShiftPosting posting(package, posters);
        posting.SetShiftListValues(money(total), QString());
        return posting.ImportShift(Shift, u"Ann"_s);
    }
    static bool marked(std::int32_t id)
    {
        return text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(id)) ==
               u"True"_s;
    }
    // One line of text per logged error, its six columns parted by bars and the lines ordered by
    // reference number. An empty string means that nothing was logged, which lets a single
    // comparison cover both the content and the number of rows.
    static QString errorRows()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription, ErrorNumber FROM "
            u"ErrorLog ORDER BY 1"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < 6; ++i)
                row << rs->field(i).value().toString();
            rows << row.join(u'|');
        }
        rs->close();
        return rows.join(u'\n');
    }
};

// One stored document and everything its import should lead to. The calls are the full list, so a
// poster called in addition fails the case just as a missing one does.
struct DispatchCase {
    const char* name;
    CashUpInterface package;
    int type;
    int payment;
    QString columns;        // further columns of the document, as "Column = value, ..."
    QStringList answers;    // poster=answer
    QStringList calls;      // in order, closing journals included
    bool marked;
    const char* errorRow;   // Description, then InternalError; empty for none
    const char* title;      // the message's title; empty for none
    // Also used as the shift's listed total, so a document that carries its whole price leaves no
    // balance. A case with "0" tries the zero-amount paths, and no receipts journal is due there.
    const char* price = "10";
};

TEST_F(PackageShiftPostingTest, EachTypeGoesToItsPosterByPackageAndPaymentType)
{
    // In the Pastel rows a closing PostShiftReceiptsJournal=10 means the document took nothing off
    // the total of 10, as with a deposit raised. It is missing where the document carried the
    // amount, as with the on account invoice filed as INV1, and where a refusal keeps the shift
    // from closing, as with the refused payment reversal. None of the Evolution or Xero rows has
    // it.
    const std::vector<DispatchCase> cases = {
        {"on account invoice", P, 0, 1, u"AccountAmount = 10"_s, {u"PostAccountSalesInvoice=N:INV1"_s},
         {u"PostAccountSalesInvoice"_s}, true, "", ""},
        {"on account, nothing filed", P, 0, 1, {}, {}, {u"PostAccountSalesInvoice"_s, u"PostShiftReceiptsJournal=10"_s},
         false, "Zero amount invoice|", ""},
        {"cash-book cash sale", P, 0, 0, u"CBEntryType = 2"_s, {},
         {u"ImportShiftJournal1"_s, u"ImportShiftJournal1"_s}, false, "", ""},
        {"cash-book cash sale, Xero", X, 0, 0, u"CBEntryType = 2"_s, {}, {}, false, "", ""},
        {"departure payment", P, 1, 0, {}, {}, {u"PostDepartureJournal"_s, u"PostShiftReceiptsJournal=10"_s}, false,
         "", ""},
        {"contract payment, Xero", X, 1, 0, {}, {}, {u"PostContractPaymentXero"_s}, false, "", ""},
        {"account payment, Evolution", E, 2, 0, {}, {}, {u"PostAccountPaymentJournal"_s}, false, "", ""},
        {"account payment, Xero", X, 2, 0, {}, {}, {u"PostAccountPaymentXero"_s}, false, "", ""},
        {"already cashed up", P, 2, 0, u"SupervisorCashupStatus = True"_s, {}, {u"PostShiftReceiptsJournal=10"_s}, true,
         "", ""},
        {"deposit raised", P, 4, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"type 20", P, 20, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"type 23", P, 23, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"type 26", P, 26, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"type out of range", P, 31, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"deposit paid refused, Evolution", E, 3, 0, {}, {u"PostDepositPaid=D:refused"_s}, {u"PostDepositPaid"_s},
         false, "", ""},
        {"customer payout", P, 7, 0, u"CustCode = 'C1', AccountAmount = 10"_s, {u"PostCreditNote=N:CN1"_s},
         {u"PostCreditNote"_s, u"ImportShiftJournal2"_s}, true, "", ""},
        {"customer payout on account", P, 7, 1, u"CustCode = 'C1', AccountAmount = 10"_s, {u"PostCreditNote=N:CN1"_s},
         {u"PostCreditNote"_s}, true, "", ""},
        {"customer payout not filed", P, 7, 0, u"CustCode = 'C1'"_s, {},
         {u"PostCreditNote"_s, u"PostShiftReceiptsJournal=10"_s}, false, "Payout not imported - ttPayout|",
         "Payout not imported!"},
        {"supplier payout, type 8", P, 7, 8, {}, {u"PostSupplierInvoice=N:S1"_s},
         {u"PostSupplierInvoice"_s, u"PostShiftReceiptsJournal=10"_s}, true, "", ""},
        {"supplier payout for a work order", P, 7, 0, u"TableNum = 5"_s, {u"PostSupplierInvoice=N:S1"_s},
         {u"PostSupplierInvoice"_s}, true, "", ""},
        {"supplier payout", P, 7, 0, {}, {u"PostSupplierInvoice=N:S1"_s},
         {u"PostSupplierInvoice"_s, u"ImportShiftJournal4"_s, u"PostShiftReceiptsJournal=10"_s}, true, "", ""},
        {"payout, Xero", X, 7, 0, {}, {}, {u"PostPayoutXero"_s}, false, "", ""},
        {"payout, Evolution", E, 7, 0, {}, {}, {u"PostPayoutEvolution"_s}, false, "", ""},
        {"unallocated funds, Xero", X, 8, 0, {}, {}, {}, false, "", ""},
        {"payment reversal", P, 9, 0, {}, {}, {u"ImportShiftJournal5"_s}, true, "", ""},
        {"payment reversal refused", P, 9, 0, {}, {u"ImportShiftJournal5=J:batch in use"_s}, {u"ImportShiftJournal5"_s},
         false, "Journal not imported - ttPaymentReversal|batch in use", "Journal not imported!"},
        {"negative receipt refused", P, 10, 0, {}, {u"ImportShiftJournal6=J:no"_s}, {u"ImportShiftJournal6"_s}, false,
         "Journal not imported - ttNegativeReceipts|no", "Journal not imported!"},
        {"negative receipt, Xero", X, 10, 0, {}, {}, {u"PostNegativeReceiptXero"_s}, false, "", ""},
        {"refundable charge in cash", P, 11, 0, u"CustCode = 'C1'"_s, {},
         {u"ImportShiftJournal2"_s, u"PostShiftReceiptsJournal=10"_s}, true, "", ""},
        {"refundable charge without customer", P, 11, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"reservation invoice", P, 12, 4, {}, {u"PostReservationInvoice=N:R1"_s}, {u"PostReservationInvoice"_s}, true,
         "", ""},
        {"reservation invoice of another payment", P, 12, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"reservation credit note, Xero", X, 13, 0, u"CustCode = 'C1'"_s, {}, {}, false, "", ""},
        {"contract invoice, Xero", X, 14, 5, {}, {u"PostContractInvoice=N:CI1"_s}, {u"PostContractInvoice"_s}, true, "",
         ""},
        {"contract invoice of another payment", P, 14, 0, {}, {}, {u"PostShiftReceiptsJournal=10"_s}, false, "", ""},
        {"contract credit note not filed", E, 15, 0, u"CustCode = 'C1'"_s, {}, {u"PostContractCreditNote"_s}, false,
         "Zero amount Credit Note|", ""},
        {"refundable invoice of nothing", P, 16, 0, {}, {}, {u"PostRefundChargeJournal"_s}, true, "", "", "0"},
        {"refundable invoice, forfeit above the refund", P, 16, 1, u"Price2 = 5"_s, {u"PostRefundableInvoice=N:RI1"_s},
         {u"PostRefundableInvoice"_s, u"PostRefundChargeJournalPair"_s}, true, "", ""},
        {"refundable invoice not filed", P, 16, 0, {}, {}, {u"PostRefundableInvoice"_s, u"PostRefundChargeJournal"_s},
         false, "Zero amount Credit Note|", "Credit Note not imported!"},
        {"contract refund of nothing", P, 18, 0, {}, {}, {}, false, "", "", "0"},
        {"contract refund to the bank", P, 19, 0, {}, {}, {u"ImportShiftJournal6"_s, u"PostShiftReceiptsJournal=10"_s},
         true, "", ""},
        {"internal maintenance of nothing", P, 21, 0, {}, {}, {u"PostInternalMaintenanceInvoice"_s}, false,
         "Zero amount invoice|", "", "0"},
        {"internal maintenance, Evolution supplier", E, 21, 0, u"SuppCode = 'S1'"_s, {}, {u"PostPayoutEvolution"_s},
         false, "", ""},
        {"work-order invoice", P, 22, 7, {}, {}, {u"PostMaintenanceJournal"_s, u"PostMaintenanceCostJournal"_s}, true,
         "", ""},
        {"work-order invoice, Evolution", E, 22, 7, {}, {}, {u"PostMaintenanceJournal"_s}, true, "", ""},
        {"work-order cost journal refused", P, 22, 7, {}, {u"PostMaintenanceCostJournal=J:closed"_s},
         {u"PostMaintenanceJournal"_s, u"PostMaintenanceCostJournal"_s}, false,
         "Journal not imported - ttInternalMaintenance|closed", "Journal not imported!"},
        {"supplier debit note refused", P, 27, 0, {}, {u"PostSupplierDebitNote=D:on hold"_s},
         {u"PostSupplierDebitNote"_s}, false, "Supplier Debit Note Not Imported|on hold",
         "Supplier Debit Note Not Imported!"},
        {"supplier debit note, Xero", X, 27, 0, {}, {}, {}, false, "", ""},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use the same shift, so documents, logged errors and posting records are
        // removed first. Rows left by one case would otherwise be imported, compared or counted
        // again in the next.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        ExecuteCompanySql(u"DELETE FROM ErrorLog"_s);
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        ExecuteCompanySql(u"DELETE FROM PackageOpenItems"_s);
        const std::int32_t id = document(Shift, c.type, c.payment, c.price);
        // The further columns are written after the insert and before the import, which reads them
        // from the database.
        if (!c.columns.isEmpty())
            ExecuteCompanySql(u"UPDATE TransactionHeader SET "_s + c.columns + u" WHERE ID = "_s + QString::number(id));
        posters->calls.clear();
        posters->answers.clear();
        // Split at the first equals sign: "PostSupplierDebitNote=D:on hold" stores "D:on hold"
        // under PostSupplierDebitNote.
        for (const QString& a : c.answers)
            posters->answers.insert(a.section(u'=', 0, 0), a.section(u'=', 1));
        // Only cases with a title expect a message. Some faults are logged without one, such as
        // the on account invoice for which nothing was filed.
        if (*c.title)
            prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
                .withTitle(QString::fromUtf8(c.title));

        import(c.package, c.price);

        // Joined and compared as standard strings so that a mismatch prints as readable text.
        EXPECT_EQ(posters->calls.join(u", "_s).toStdString(), c.calls.join(u", "_s).toStdString());
        EXPECT_EQ(marked(id), c.marked);
        // The case gives two columns parted by a bar and the rest is the same for every fault.
        // Document 12 with "Zero amount invoice|" has no internal error and becomes "12|Trn Code
        // |Zero amount invoice||ImportShift|5".
        const QString row = QString::fromUtf8(c.errorRow);
        EXPECT_EQ(errorRows(), row.isEmpty() ? QString()
                                             : QString::number(id) + u"|Trn Code |"_s + row + u"|ImportShift|5"_s);
        // Checked within the loop so that a message that never came is reported under the name of
        // its own case.
        prompts().verifyDone();
    }
}

TEST_F(PackageShiftPostingTest, AStopLeavesTheLaterDocumentsOpenAndTheShiftFailed)
{
    const std::int32_t first = document(Shift, 12, 4, "10");   // the package files nothing
    const std::int32_t later = document(Shift, 14, 5, "10");
    // This invoice would be filed if it were reached, so an empty mark on the later document can
    // only come from the stop before it.
    posters->answers.insert(u"PostContractInvoice"_s, u"N:CI1"_s);

    const ShiftPostingOutcome outcome = import(P, "20");

    // The reservation invoice got no number and no error text, and that ends the run: the contract
    // invoice's poster is not called at all. Compare the next test, where a refusal with a text
    // lets the following document post.
    EXPECT_EQ(posters->calls, QStringList{u"PostReservationInvoice"_s});
    EXPECT_FALSE(marked(first));
    EXPECT_FALSE(marked(later));
    // Nothing said why, yet the shift must not pass as cashed up with its documents open.
    EXPECT_FALSE(outcome.succeeded());
    // With no text from a poster, the import supplies one of its own that names the document it
    // stopped at.
    EXPECT_TRUE(outcome.DocumentImportResult.contains(QString::number(first)));
}

TEST_F(PackageShiftPostingTest, ALaterPostingTheEarlierFaultDidNotTouchIsMarkedAndTheFaultStays)
{
    const std::int32_t failed = document(Shift, 14, 5, "10");
    const std::int32_t later = document(Shift, 27, 0, "10");
    posters->answers.insert(u"PostContractInvoice"_s, u"D:customer on hold"_s);

    const ShiftPostingOutcome outcome = import(P, "20");

    // The debit note is still posted after the refused contract invoice, and it counts as taken
    // because its own poster reported nothing new. Judging it by the shift's standing error would
    // leave it open although the package has it.
    EXPECT_EQ(posters->calls, (QStringList{u"PostContractInvoice"_s, u"PostSupplierDebitNote"_s}));
    EXPECT_FALSE(marked(failed));
    EXPECT_TRUE(marked(later));
    EXPECT_EQ(outcome.DocumentImportResult, u"customer on hold"_s);
    // The older fault must not be logged a second time under the debit note's description.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ErrorLog WHERE Description LIKE 'Supplier%'"_s), 0);
}

TEST_F(PackageShiftPostingTest, ClosingStepsByPackage)
{
    struct Case {
        const char* name;
        CashUpInterface package;
        bool agents;
        bool shortOver;
        QStringList calls;
    };
    const std::vector<Case> cases = {
        {"Pastel Partner", P, true, true,
         {u"ImportAgentSalesDocument A1"_s, u"ImportAgentSalesDocument B2"_s, u"ImportSalesDocument"_s,
          u"PostShiftReceiptsJournal=10"_s, u"PostShortJournal"_s, u"PostOverJournal"_s,
          u"PostShiftDiscountJournal"_s}},
        // Evolution: neither the receipts total nor short/over; the discount still.
        {"Evolution", E, false, true, {u"ImportSalesDocument"_s, u"PostShiftDiscountJournal"_s}},
        // Xero: the cash sales with their receipt, no agents and no journal.
        {"Xero", X, true, true, {u"ImportSalesDocument"_s, u"PostReceiptToXero"_s}},
    };
    // Lifts the document number SetUp gave the shift, so that the cash-sales document is due
    // again, and sets a short/over amount for the journals that need one.
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = NULL, ShortOver = 2 WHERE ShiftNumber = ?"_s,
                      {Variant(Shift)});
    // Documents of type 4 go to no poster themselves and are worth nothing here, so they only
    // bring their agent codes into the shift. The one with the empty code must not lead to an
    // agent's invoice.
    for (const char* agent : {"A1", "B2", ""})
        document(Shift, 4, 0, "0", "0", u", AgentCode"_s, u", '"_s + QString::fromUtf8(agent) + u"'"_s);
    // Has no bar, so the same number is given in each of the three runs.
    posters->answers.insert(u"ImportSalesDocument"_s, u"N:INV9"_s);
    posters->discount = money("3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parameters are shared by the runs, so each case sets both of them, also where it
        // expects no effect: Xero has agents and short/over switched on and still calls neither.
        POSParameter()->setAgentCode(c.agents);
        POSParameter()->setShortOverPosting(c.shortOver);
        posters->calls.clear();
        // The three runs import the same shift; without this, what one package's run recorded
        // would still be there for the next.
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        ExecuteCompanySql(u"DELETE FROM PackageOpenItems"_s);
        const ShiftPostingOutcome outcome = import(c.package);
        EXPECT_EQ(posters->calls.join(u", "_s).toStdString(), c.calls.join(u", "_s).toStdString());
        // The number of the cash-sales document has to survive the closing journals that follow
        // it.
        EXPECT_EQ(outcome.LastDocumentNumber, u"INV9"_s);
    }
}

// A document refused before the agents' invoices keeps the shift open, though an agent's invoice
// is taken after it: no cash-sales document, no closing journal.
TEST_F(PackageShiftPostingTest, AnAgentsInvoiceTakenLeavesAnEarlierFaultOfTheShift)
{
    POSParameter()->setAgentCode(true);
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = NULL WHERE ShiftNumber = ?"_s, {Variant(Shift)});
    const std::int32_t refused = document(Shift, 12, 4, "4");
    // The agent's cash sale of 6 and the refused reservation invoice of 4 make up the listed total
    // of 10.
    document(Shift, 0, 0, "6", "0", u", AgentCode"_s, u", 'A1'"_s);
    posters->answers.insert(u"PostReservationInvoice"_s, u"D:Period closed"_s);
    // "N:0" makes the recorder put "0" into the document error as well, the agent poster's way of
    // reporting success. That value must neither replace "Period closed" nor pass for a fault of
    // its own.
    posters->answers.insert(u"ImportAgentSalesDocument A1"_s, u"N:0"_s);
    const ShiftPostingOutcome outcome = import(P);
    // The shift has no document number, so ImportSalesDocument would be due next. The earlier
    // refusal holds it back, together with the receipts journal for what is left of the total.
    EXPECT_EQ(posters->calls, (QStringList{u"PostReservationInvoice"_s, u"ImportAgentSalesDocument A1"_s}));
    EXPECT_EQ(outcome.DocumentImportResult, u"Period closed"_s);
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_FALSE(marked(refused));
}

TEST_F(PackageShiftPostingTest, AShiftWhoseCashSalesAreFiledGetsNoSecondDocument)
{
    // Scripted so that a second document would be filed and noticed if the import asked for one.
    // SetUp's INV0 on the shift is what prevents the call.
    posters->answers.insert(u"ImportSalesDocument"_s, u"N:INV9"_s);
    const ShiftPostingOutcome outcome = import(P, "0");
    // The listed total is 0, so no balance is left for a receipts journal either and not a single
    // poster is called.
    EXPECT_TRUE(posters->calls.isEmpty());
    EXPECT_TRUE(outcome.succeeded());
    // The number reported is one filed in this import; INV0 from before is not repeated.
    EXPECT_TRUE(outcome.LastDocumentNumber.isEmpty());
}

// The cash-up hands the import the shift list's total: what no document carried goes into the
// receipts journal, and each shift starts from its own total.
TEST_F(PackageShiftPostingTest, TheCashUpGivesEachShiftItsListedTotal)
{
    shift(u"SFT00002"_s, 7, false, "30");
    // Gives the second shift its cash-sales document too, so only its receipts journal is left to
    // post.
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV1' WHERE ShiftNumber = 'SFT00002'"_s);
    const std::int32_t reservation = document(Shift, 12, 4, "4");
    posters->answers.insert(u"PostReservationInvoice"_s, u"N:R1"_s);
    CashUpShiftChoice shifts;
    shifts.Rows = {{Shift, u"Ann"_s, true, money("10")}, {u"SFT00002"_s, u"Ann"_s, true, money("30")}};
    // One posting serves both shifts, which is the point here: a balance left by the first would
    // show in the second.
    PackageShiftPosting posting(P, posters);

    EXPECT_TRUE(CashUpPosting(true).PostShiftsToPackage(shifts, posting));

    // The first shift has 10 less the 4 on the reservation invoice, so 6. The second starts afresh
    // at 30; carrying the 6 over would give 36.
    EXPECT_EQ(posters->calls.join(u", "_s).toStdString(),
              "PostReservationInvoice, PostShiftReceiptsJournal=6, PostShiftReceiptsJournal=30");
    EXPECT_TRUE(marked(reservation));
}

// What the package took is marked at once, also after an earlier fault of the shift; the shift
// stays open, and its second import posts only what was left, the receipts journal without the
// amount the first import's document already carried.
TEST_F(PackageShiftPostingTest, ASecondImportPostsOnlyWhatTheFirstLeft)
{
    const std::int32_t payment = document(Shift, 2, 0, "10");
    const std::int32_t invoice = document(Shift, 14, 5, "4");
    // Refused in the first import and marked in the second. The marking is left to the poster
    // because the import does not mark an account payment itself.
    posters->answers.insert(u"PostAccountPaymentJournal"_s, u"J:batch in use|M"_s);
    posters->answers.insert(u"PostContractInvoice"_s, u"N:CI1"_s);
    CashUpShiftChoice shifts;
    shifts.Rows = {{Shift, u"Ann"_s, true, money("20")}};
    PackageShiftPosting posting(P, posters);
    std::vector<CashUpShiftResult> results;
    // The callback receives one result for each shift posted. The vector is declared before the
    // cash-up, so it outlives the reference held in the callback.
    CashUpPosting cashUp(true, [&](const CashUpShiftResult& r) { results.push_back(r); });

    // The payment's refusal fails the shift, but the contract invoice after it is still filed and
    // marked.
    EXPECT_FALSE(cashUp.PostShiftsToPackage(shifts, posting));
    EXPECT_FALSE(marked(payment));
    EXPECT_TRUE(marked(invoice));
    // Asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].Error, u"batch in use"_s);
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = 'SFT00001'"_s), u"False"_s);

    // Only the calls are cleared. The answers keep what the first import left of them, so the
    // payment now gets its "M".
    posters->calls.clear();
    EXPECT_TRUE(cashUp.PostShiftsToPackage(shifts, posting));
    // The contract invoice is already marked and its poster is not called again, yet its 4 is
    // still taken off: 20 less 4 is 16. Posting the full 20 would book that amount twice.
    EXPECT_EQ(posters->calls.join(u", "_s).toStdString(), "PostAccountPaymentJournal, PostShiftReceiptsJournal=16");
    EXPECT_TRUE(marked(payment));
    EXPECT_EQ(text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = 'SFT00001'"_s), u"True"_s);
    // Nothing of the shift's posting is left behind.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

// Pastel Partner deposits go to the package from the import itself: what the package refuses
// stops the shift with the package's text, what it takes is marked.
TEST_F(PackageShiftPostingTest, PastelPartnerDepositsAppliedAndRefunded)
{
    // Stands in for the package itself, one level below the posters: it answers each posting from
    // a list and keeps the lines it was sent.
    RecordedPackage package;
    installRecorders(package);
    // These global settings make the deposit code post to the recorded package; TearDown puts them
    // back.
    UsePastelInterface() = true;
    PastelPath() = u"/company"_s;
    package.customers[u"C1"_s] = {u"Acme Hire"_s, false, 1};
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme Hire')"_s);
    insertContractBooking(11, "DRILL", "C1", "80", 42);
    // Cleared first so that the row inserted next is the only one, with its accounts and its entry
    // types for raised, applied and refunded deposits.
    ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
    ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DueAcc, ETRaised, ETApplied, ETRefund) "
                      u"VALUES ('2100000', '2200000', 4, 6, 7)"_s);
    // The refund is stored first and with a negative amount, and it is marked to go through the
    // cash book. The three deposits applied to booking 11 follow in the order in which they should
    // be posted.
    const std::int32_t refund = document(Shift, 6, 0, "-30", "0", u", BookingNum, CBEntryType"_s, u", 11, 2"_s);
    const std::int32_t applied = document(Shift, 5, 0, "80", "0", u", BookingNum"_s, u", 11"_s);
    const std::int32_t refused = document(Shift, 5, 0, "80", "0", u", BookingNum"_s, u", 11"_s);
    const std::int32_t after = document(Shift, 5, 0, "80", "0", u", BookingNum"_s, u", 11"_s);
    package.answers = {u"0"_s, u"0"_s, u"0"_s, u"Period is closed"_s};

    // The package accepts three times and then refuses. The refund and the first applied deposit
    // are covered by the acceptances, so the refusal meets the second applied deposit.
    const ShiftPostingOutcome outcome = import(P, "-30");

    EXPECT_TRUE(marked(refund));
    EXPECT_TRUE(marked(applied));
    EXPECT_FALSE(marked(refused));
    // A refused deposit stops the run, so the last one stays open without having been tried.
    EXPECT_FALSE(marked(after));
    EXPECT_EQ(outcome.JournalImportResult, u"Period is closed"_s);
    // Four lines, as many as there were answers: the refused one was sent, and nothing followed
    // it.
    ASSERT_EQ(package.lines.size(), 4u);
    EXPECT_EQ(package.lines[0].amount, money("30"));   // the refund, in the cash book
}

TEST_F(PackageShiftPostingTest, APosterThisWorkstationLacksLeavesTheDocumentOpenAndTheShiftFailed)
{
    const std::int32_t id = document(Shift, 12, 4, "10");
    // The plain base class overrides no poster, as on a workstation where none is installed. Its
    // own methods report the poster as unavailable, so the import gets a refusal text to keep and
    // leaves the document open.
    PackageShiftPosting posting(P, std::make_shared<ShiftPosters>());
    const ShiftPostingOutcome outcome = posting.ImportShift(Shift, u"Ann"_s);
    EXPECT_FALSE(marked(id));
    EXPECT_EQ(outcome.DocumentImportResult, PosterNotAvailableText(u"Reservation invoices"_s));
}

} // namespace
} // namespace qb::test
