#include "ShiftsFixture.h"

#include "core/AccountingWorkstation.h"
#include "shifts/CashUpPosting.h"
#include "shifts/ShiftSupport.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class FakePosting : public ShiftPosting {
public:
    QSet<QString> failing;
    QStringList posted;

    ShiftPostingOutcome ImportShift(const QString& shiftNumber, const QString&) override
    {
        posted << shiftNumber;
        ShiftPostingOutcome o;
        if (failing.contains(shiftNumber))
            o.DocumentImportResult = u"Customer blocked"_s;
        o.LastDocumentNumber = u" INV"_s + shiftNumber + u" "_s;
        return o;
    }
    QString invoiceNumber = u"INV000001"_s;
    QStringList invoiced, receipts;
    QString ImportSalesDocument(const QString& shiftNumber) override
    {
        invoiced << shiftNumber;
        return invoiceNumber;
    }
    void PostReceiptToXero(const QString& shiftNumber) override { receipts << shiftNumber; }
};

class CashUpPostingTest : public ShiftsFixture {
protected:
    static CashUpShiftChoice grid(const QStringList& numbers)
    {
        CashUpShiftChoice c;
        for (const QString& n : numbers)
            c.Rows.push_back({n, u"Ann"_s, true, money("10")});
        return c;
    }
    static bool shiftCashedUp(const QString& n)
    {
        return text(u"SELECT CashUpStatus FROM TransactionShift WHERE ShiftNumber = '"_s + n + u"'"_s) == u"True"_s;
    }
    static QString documentCashedUp(std::int32_t id)
    {
        return text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE ID = "_s + QString::number(id));
    }
    static void openItem(const QString& shiftNumber)
    {
        ExecuteCompanySql(u"INSERT INTO OpenItemHelper (ShiftNumber, Ref, OIType, PAction, Updated, CashupStatus) "
                          u"VALUES ("_s + SqlString(shiftNumber) + u", 'R1', 2, 2, False, False)"_s);
    }
};

TEST_F(CashUpPostingTest, FailedShiftStaysWhileTheOthersPost)
{
    for (const char* n : {"S1", "S2", "S3"}) {
        shift(QString::fromUtf8(n), 7, false);
        openItem(QString::fromUtf8(n));
    }
    FakePosting posting;
    posting.failing = {u"S2"_s};
    QStringList shown;
    CashUpPosting run(true, [&](const CashUpShiftResult& r) {
        shown << r.ShiftNumber + (r.Succeeded ? u" ok"_s : u" failed"_s);
    });
    EXPECT_FALSE(run.PostShiftsToPackage(grid({u"S1"_s, u"S2"_s, u"S3"_s}), posting));
    EXPECT_EQ(shown, (QStringList{u"S1 ok"_s, u"S2 failed"_s, u"S3 ok"_s}));
    EXPECT_TRUE(shiftCashedUp(u"S1"_s));
    EXPECT_FALSE(shiftCashedUp(u"S2"_s));
    ASSERT_EQ(run.CashUpAuditList().size(), 2u);
    EXPECT_EQ(run.CashUpAuditList()[1].InvNum, u"INVS3"_s);
    EXPECT_EQ(run.CashUpAuditList()[1].UserName, u"Ann"_s);
    EXPECT_EQ(run.CashUpAuditList()[1].ShiftTotal, money("10"));
    // Pastel Partner releases the open items of every posted shift, failed or not.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OpenItemHelper WHERE CashupStatus = True"_s), 3);

    // Run again: the cashed-up shifts are passed over with their reason, not posted twice.
    posting.posted.clear();
    posting.failing.clear();
    QStringList reasons;
    CashUpPosting again(false, [&](const CashUpShiftResult& r) { reasons << r.Reason; });
    EXPECT_TRUE(again.PostShiftsToPackage(grid({u"S1"_s, u"S2"_s, u"S3"_s}), posting));
    EXPECT_EQ(posting.posted, QStringList{u"S2"_s});
    EXPECT_EQ(reasons, (QStringList{u"The shift was cashed up meanwhile."_s, QString(),
                                    u"The shift was cashed up meanwhile."_s}));
    EXPECT_EQ(again.CashUpAuditList().size(), 1u);
}

TEST_F(CashUpPostingTest, ShiftReopenedMeanwhileIsPassedOverAndEvolutionLeavesOpenItems)
{
    shift(u"S1"_s, 7, true);   // re-opened since the grid was read
    shift(u"S2"_s, 7, false);
    openItem(u"S2"_s);
    FakePosting posting;
    QStringList reasons;
    CashUpPosting run(false, [&](const CashUpShiftResult& r) { reasons << r.Reason; });
    EXPECT_TRUE(run.PostShiftsToPackage(grid({u"S1"_s, u"S2"_s}), posting));
    EXPECT_EQ(posting.posted, QStringList{u"S2"_s});
    EXPECT_EQ(reasons.front(), u"The shift was re-opened meanwhile."_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OpenItemHelper WHERE CashupStatus = True"_s), 0);
}

TEST_F(CashUpPostingTest, WithoutPackageDocumentsOfTheSettledKindsAreMarked)
{
    shift(u"S1"_s, 7, false);
    shift(u"S2"_s, 7, true);
    const std::int32_t sale = document(u"S1"_s, 1, 1, "10");
    const std::int32_t deposit = document(u"S1"_s, 4, 1, "50");
    const std::int32_t reversal = document(u"S1"_s, 9, 1, "-5");
    const std::int32_t open = document(u"S2"_s, 1, 1, "10");
    CashUpShiftChoice c = grid({u"S1"_s, u"S2"_s});
    c.Rows[1].Closed = false;
    CashUpPosting run(false);
    run.CashUpShiftsWithoutPackage(c);
    EXPECT_EQ(documentCashedUp(sale), u"True"_s);
    EXPECT_EQ(documentCashedUp(deposit), u"False"_s);
    EXPECT_EQ(documentCashedUp(reversal), u"False"_s);
    EXPECT_EQ(documentCashedUp(open), u"False"_s);
    EXPECT_TRUE(shiftCashedUp(u"S1"_s));
    EXPECT_FALSE(shiftCashedUp(u"S2"_s));
    ASSERT_EQ(run.CashUpAuditList().size(), 1u);
    EXPECT_EQ(run.CashUpAuditList()[0].Location, 0);
}

TEST_F(CashUpPostingTest, AShiftWithoutInvoiceGetsOneAndWithXeroItsReceipt)
{
    shift(u"SFT1"_s, 7, false);
    shift(u"SFT2"_s, 7, false);
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV000009' WHERE ShiftNumber = 'SFT2'"_s);
    struct Case {
        const char* shift;
        bool xero;
        const char* number;
        bool invoiced, receipt;
    };
    for (const Case& c : {Case{"SFT1", true, "INV000001", true, true}, Case{"SFT1", false, "INV000001", true, false},
                          Case{"SFT1", true, "", true, false}, Case{"SFT2", true, "INV000001", false, false}}) {
        SCOPED_TRACE(c.shift);
        XeroInterface() = c.xero;
        FakePosting posting;
        posting.invoiceNumber = QString::fromLatin1(c.number);
        ShiftSupport::ImportShiftInvoiceIfMissing(QString::fromLatin1(c.shift), posting);
        EXPECT_EQ(posting.invoiced.size(), c.invoiced ? 1 : 0);
        EXPECT_EQ(posting.receipts.size(), c.receipt ? 1 : 0);
    }
    XeroInterface() = false;
}

} // namespace
} // namespace qb::test
