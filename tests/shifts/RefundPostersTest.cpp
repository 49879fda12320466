#include "PosterFixture.h"

#include "core/modGeneral/SqlText.h"
#include "shifts/RefundPosters.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class RefundPostersTest : public PosterFixture {
protected:
    void SetUp() override
    {
        PosterFixture::SetUp();
        package.journals.nextBatchId = 31;
    }
    // A refundable-invoice document of contract 42 for customer C1.
    std::int32_t refundable(const char* price1, const char* price2)
    {
        return document(u"SFT00001"_s, 16, 0, price1, "0", u", Price2, CustCode, GroupNum, PaymentDate"_s,
                        u", "_s + QString::fromUtf8(price2) + u", 'C1', 42, #14 March 2026 15:30:00#"_s);
    }
    std::string journalLines() const
    {
        QStringList out;
        for (const PostedLine& l : package.journals.lines)
            out << l.gdc + u'|' + l.account + u'|' + l.amount.toString() + u'|' + l.description + u'|' + l.reference;
        return str(out);
    }
};

TEST_F(RefundPostersTest, RefundChargeJournalLines)
{
    struct Case {
        const char* name;
        Package link;
        bool pair;
        const char* price1;
        const char* price2;
        std::string lines;
    };
    const std::string g100 = "G|8400000|100|Refund Charge on (42) to (C1)|42";
    const std::vector<Case> cases = {
        {"the charge equals the deposit", Package::Pastel, false, "100", "100", g100},
        {"part of the deposit charged", Package::Pastel, false, "100", "60",
         "G|8400000|60|Refund Charge on (42) to (C1)|42\nD|C1|-60|Refund Charge on (42) to (C1)|42"},
        {"the pair writes both lines", Package::Pastel, true, "100", "100",
         g100 + "\nD|C1|-100|Refund Charge on (42) to (C1)|42"},
        {"Evolution posts to the link code", Package::Evolution, false, "100", "60",
         "G|8400/000|60|Refund Charge on (42) to (EVC1)|42\nD|EVC1|-60|Refund Charge on (42) to (EVC1)|42"},
        {"Xero takes none", Package::Xero, true, "100", "60", ""},
    };
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode) VALUES ('C1', 'EVC1')"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        package.journals.lines.clear();
        link(c.link);
        // Pastel Partner keeps its account without the separator.
        PastelParameters()->setRefundableChargesAcc(u"8400/000"_s);
        PastelParameters()->setETRefundableCharges(6);
        const TransactionPtr t = load(refundable(c.price1, c.price2));
        if (c.pair)
            refunds::PostRefundChargeJournalPair(state, *t);
        else
            refunds::PostRefundChargeJournal(state, *t);
        EXPECT_EQ(journalLines(), c.lines);
        for (const PostedLine& l : package.journals.lines) {
            EXPECT_EQ(l.date, DateTime::fromDate(QDate(2026, 3, 14)));
            EXPECT_EQ(l.batchId, 31);
            EXPECT_EQ(l.user, 4);
            EXPECT_EQ(l.taxType, 0);
            EXPECT_EQ(l.contra, QString());
            EXPECT_EQ(l.jobCode, QString());
        }
        EXPECT_EQ(str(state.DocumentError), "0");
        EXPECT_EQ(state.LastDocumentNumber(), QString());
    }
}

TEST_F(RefundPostersTest, ARefusedJournalLineIsTheFaultAndTheOtherLineIsStillSent)
{
    package.journals.answers = {u"Batch is in use"_s, u"0"_s};
    refunds::PostRefundChargeJournalPair(state, *load(refundable("100", "100")));
    EXPECT_EQ(package.journals.lines.size(), 2u);
    EXPECT_EQ(str(state.DocumentError), "Batch is in use");
}

} // namespace
} // namespace qb::test
