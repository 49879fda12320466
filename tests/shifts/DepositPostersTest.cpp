/*
 * Imports a whole shift through the real posting classes into a recording package, to see how
 * deposits taken at the till are posted. The fixture prepares one closed shift with 250 in cash, a
 * booking and the deposit accounts; each test adds deposit documents for that booking and then
 * runs the import. Results are read in three places: the outcome's error texts, the cash-up mark
 * on each document and the ledger lines the package received.
 */
#include "ShiftsFixture.h"

#include "accounting/PostingRecorders.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class DepositPostersTest : public ShiftsFixture {
protected:
    const QString Shift = u"SFT00001"_s;
    RecordedPackage package;

    void SetUp() override
    {
        ShiftsFixture::SetUp();
        shift(Shift, 7, false, "250");
        // The shift number is written out here, so it has to stay equal to Shift or the update
        // finds no row.
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV0' WHERE ShiftNumber = 'SFT00001'"_s);
        installRecorders(package);
        UsePastelInterface() = true;
        PastelPath() = u"/company"_s;
        package.customers[u"C1"_s] = {u"Acme Hire"_s, false, 1};
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme Hire')"_s);
        insertContractBooking(11, "DRILL", "C1", "80", 42);
        ExecuteCompanySql(u"DELETE FROM DepositParameter"_s);
        // These values reappear in the expected lines: 2100000 is the account credited and 4 the
        // entry type of a deposit raised.
        ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, DueAcc, ETRaised, ETApplied, ETRefund) "
                          u"VALUES ('2100000', '2200000', 4, 6, 7)"_s);
    }
    void TearDown() override
    {
        // The factory, makers, interface switch and path outlive the fixture, so they are reset
        // here to keep later tests from using this test's recorders.
        ledgerlink::setFactory({});
        setPostingMakers({});
        UsePastelInterface() = false;
        PastelPath().clear();
        ShiftsFixture::TearDown();
    }
    ShiftPostingOutcome import()
    {
        PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
        // The counted cash of 250 has to be handed over before ImportShift runs; it equals the
        // deposit, which is the shift's only money.
        posting.SetShiftListValues(money("250"), QString());
        return posting.ImportShift(Shift, u"Ann"_s);
    }
    static bool marked(std::int32_t id)
    {
        return text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(id)) ==
               u"True"_s;
    }
    QStringList lines() const
    {
        QStringList out;
        for (const PostedLine& l : package.lines)
            out << l.object + u'|' + l.account + u'|' + l.amount.toString() + u'|' + QString::number(l.entryType);
        return out;
    }
};

// A deposit paid at the till goes to the package with the shift and no longer stops it: the
// deposit control account is credited under the deposit entry type and the cash comes in with the
// shift's receipts total; kept in the cash book, it leaves the receipts total. A deposit the
// package refuses stays open and stops the shift with the package's text.
TEST_F(DepositPostersTest, PastelPartnerDepositPaidAtTheTill)
{
    struct Case {
        const char* name;
        int cbEntryType;
        QString answer;
        bool marked;
        QStringList lines;
        QString journalError;
    };
    // In the journal case 250 is credited under type 4 and the receipts line brings in 250. With
    // cash book type 3, that type replaces 4 and the receipts fall to 250 - 250 = 0, so no second
    // line is posted. The refused line is still recorded, but nothing follows it.
    const Case cases[] = {
        {"journal", 0, u"0"_s, true, {u"Journal|2100000|-250|4"_s, u"Journal||250|0"_s}, u"0"_s},
        {"cash book", 3, u"0"_s, true, {u"Journal|2100000|-250|3"_s}, u"0"_s},
        {"refused", 0, u"Period is closed"_s, false, {u"Journal|2100000|-250|4"_s}, u"Period is closed"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Documents of the previous case would otherwise be posted again with this one, as the
        // cases share a shift.
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        package.lines.clear();
        package.answers = {c.answer};
        const std::int32_t paid = document(Shift, 3, 0, "250", "0", u", BookingNum, CBEntryType, DocumentNum"_s,
                                           u", 11, "_s + QString::number(c.cbEntryType) + u", 'REC00001'"_s);
        // The applied deposit has no amounts and adds no ledger line; it is marked or left open
        // together with the paid one.
        const std::int32_t applied = document(Shift, 5, 0, "0", "0", u", BookingNum"_s, u", 11"_s);

        const ShiftPostingOutcome outcome = import();

        EXPECT_EQ(marked(paid), c.marked);
        EXPECT_EQ(marked(applied), c.marked);
        EXPECT_EQ(outcome.JournalImportResult, c.journalError);
        EXPECT_EQ(outcome.DocumentImportResult, u"0"_s);
        EXPECT_EQ(lines().join(u'\n').toStdString(), c.lines.join(u'\n').toStdString());
    }
}

TEST_F(DepositPostersTest, AVoidDepositIsNeitherPostedNorMarked)
{
    const std::int32_t paid = document(Shift, 3, 0, "250", "0", u", BookingNum"_s, u", 11"_s);
    // The TransId in this row is what makes the deposit void; the header itself is unchanged.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (ShiftNum, Amount, TransId) VALUES ('SFT00001', 250, ?)"_s,
                      {Variant(paid)});

    const ShiftPostingOutcome outcome = import();

    EXPECT_FALSE(marked(paid));
    EXPECT_EQ(outcome.DocumentImportResult, u"0"_s);
    EXPECT_EQ(outcome.JournalImportResult, u"0"_s);
    // Only the deposit control account is ruled out, so the import may still post other lines.
    for (const PostedLine& l : package.lines)
        EXPECT_NE(l.account, u"2100000"_s);
}

} // namespace
} // namespace qb::test
