// Every money document goes through one save; a shift that was closed or cashed up takes no new
// document there, whichever road writes it.

#include "TransactionsFixture.h"

#include "transactions/clsTransactionShift.h"
#include "transactions/dlTransactions.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ClosedShiftSaveTest : public test::TransactionsTest {
protected:
    static void shift(const char* number, bool open, bool cashedUp)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserID, Status, CashUpStatus) VALUES (?, 7, ?, ?)"_s,
                          {Variant(QString::fromLatin1(number)), Variant(open), Variant(cashedUp)});
    }
    static std::unique_ptr<clsTransaction> receipt(const QString& shiftNumber, const char* number = "REC00042")
    {
        auto document = std::make_unique<clsTransaction>();
        clsTransaction& t = *document;
        t.setShiftNumber(shiftNumber);
        t.setTransactionType(2);
        t.setPrice1(money("40.00"));
        t.setDocumentNum(QString::fromLatin1(number));
        auto lines = std::make_shared<collTransactionLines>();
        lines->AddLine(line(u"FEE"_s, "40.00", false));
        t.setLines(lines);
        return document;
    }
    // The error the save raised; empty when it saved.
    static QString saveError(clsTransaction& t)
    {
        try {
            dlTransactions().SaveTransaction(t);
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), ShiftNotOpenError);
            return e.description();
        }
        return QString();
    }
};

TEST_F(ClosedShiftSaveTest, ANewDocumentJoinsOnlyAnOpenShift)
{
    shift("SFT00001", true, false);
    shift("SFT00002", false, false);
    shift("SFT00003", false, true);
    const struct {
        const char* shift;
        const char* refusal;   // a part of the message; empty: saved
    } cases[] = {
        {"SFT00001", ""},
        {"SFT00002", "Shift SFT00002 has been closed, so it takes no more documents and nothing was saved. "
                     "Ask the supervisor to re-open it"},
        {"SFT00003", "Shift SFT00003 has been cashed up by the supervisor, so it takes no more documents and "
                     "nothing was saved. Sign in again to start a new shift"},
        {"sft00002", "has been closed"},   // the key compares without case
        {"", ""},                          // outside every shift
        {"SFT00099", ""},                  // a shift this database does not hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shift);
        const auto document = receipt(QString::fromLatin1(c.shift));
        clsTransaction& t = *document;
        const QString refusal = saveError(t);
        const QString expected = QString::fromLatin1(c.refusal);
        if (expected.isEmpty()) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            EXPECT_EQ(t.State(), 1);
            ExecuteCompanySql(u"DELETE FROM TransactionLines"_s);
            ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
            continue;
        }
        EXPECT_TRUE(refusal.contains(expected)) << refusal.toStdString();
        // Nothing stored, and the document is as it was before the save, ready to be saved again.
        EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
        EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 0);
        EXPECT_EQ(t.State(), 0);
        EXPECT_EQ(t.Id(), 0);
    }
}

TEST_F(ClosedShiftSaveTest, TheCashUpsOwnWritesAndSharesOfADocumentAlreadyThere)
{
    shift("SFT00002", false, false);
    // The posting of the cash-up writes into the shift it closes, while it runs and only there.
    {
        const ClosedShiftWrites posting(u"SFT00002"_s);
        const auto own = receipt(u"SFT00002"_s, "INV00001");
        EXPECT_TRUE(saveError(*own).isEmpty());
        shift("SFT00003", false, false);
        const auto other = receipt(u"SFT00003"_s, "INV00002");
        EXPECT_FALSE(saveError(*other).isEmpty());
    }
    const auto after = receipt(u"SFT00002"_s, "INV00003");
    EXPECT_FALSE(saveError(*after).isEmpty());

    // Unallocated funds of the closed shift allocated later: the share keeps the funds' number and
    // only moves money within the shift.
    const auto share = receipt(u"SFT00002"_s, "INV00001");
    EXPECT_TRUE(saveError(*share).isEmpty());
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE ShiftNumber = 'SFT00002'"_s), 2);
}

TEST_F(ClosedShiftSaveTest, AStoredDocumentIsWrittenInItsShiftButNotMovedIntoAClosedOne)
{
    shift("SFT00001", true, false);
    shift("SFT00002", true, false);
    const auto held = receipt(u"SFT00001"_s);
    clsTransaction& order = *held;
    ASSERT_TRUE(saveError(order).isEmpty());
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);

    // An order held open in its shift is settled after the close.
    order.setPrice1(money("45.00"));
    order.setState(2);
    EXPECT_TRUE(saveError(order).isEmpty());
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Price1 = 45"_s), 1);

    order.setShiftNumber(u"SFT00002"_s);
    order.setState(2);
    EXPECT_TRUE(saveError(order).contains(u"Shift SFT00002 has been closed"_s));
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE ShiftNumber = 'SFT00001'"_s), 1);
}

} // namespace
} // namespace qb
