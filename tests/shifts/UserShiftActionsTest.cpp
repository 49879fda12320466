/*
 * Drives the actions on till shifts and supervisor shifts against prepared company rows: closing,
 * cancelling and reopening a user's shift, choosing the users of a supervisor, and closing the
 * supervisor shift. Each action reports an outcome, and the tests check next to it what the tables
 * hold, because a refusal must leave the rows alone. Till shifts are open at Status True and
 * supervisor shifts at False. The supervisor shift's number ties the two together and decides
 * which shifts block one another.
 */
#include "accounting/PackagePostingLog.h"
#include "shifts/ShiftSupport.h"
#include "shifts/SupervisorUsers.h"
#include "shifts/UserShiftActions.h"

#include "ShiftWindowFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using namespace test::right;

class UserShiftActionsTest : public test::ShiftWindowFixture {
protected:
    // Writes each row as "name=id", with " red" added when its CreditNote flag is set, so that one
    // list comparison covers name, id, flag and order.
    static QStringList names(const std::vector<SupervisorUserRow>& rows)
    {
        QStringList out;
        for (const SupervisorUserRow& r : rows)
            out << r.DisplayName + u"="_s + r.UserId + (r.CreditNote ? u" red"_s : QString());
        return out;
    }
};

TEST_F(UserShiftActionsTest, ClosingNeedsEveryDocumentSettled)
{
    userShift("S1", 20, "SUP00001", true);
    sale("S1", "40");
    const std::int32_t bill = sale("S1", "25", 0, true);   // a table bill still open
    // This sale is entered with 4 as its third argument and does not count: the shift total below
    // is 40 + 25 = 65.
    sale("S1", "100", 4);
    EXPECT_EQ(UserShiftActions::CloseUserShift(u"S1"_s), ShiftCloseOutcome::DocumentOpen);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'S1' AND Status = True"_s), 1);

    ExecuteCompanySql(u"UPDATE TransactionHeader SET Status = False WHERE ID = "_s + QString::number(bill));
    // A value other than 0, so that the check below shows the closing itself writing ShortOver
    // back to 0.
    ExecuteCompanySql(u"UPDATE TransactionShift SET ShortOver = 3"_s);
    EXPECT_EQ(UserShiftActions::CloseUserShift(u"S1"_s), ShiftCloseOutcome::Closed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'S1' AND Status = False AND "_s
                    u"ShiftTotal = 65 AND ShortOver = 0 AND ShiftEnd IS NOT NULL"_s),
              1);
    // Closed elsewhere meanwhile: nothing is written and the outcome says so.
    ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftTotal = 1"_s);
    // The total was set to 1 beforehand. A second closing that still wrote would put 65 there
    // again.
    EXPECT_EQ(UserShiftActions::CloseUserShift(u"S1"_s), ShiftCloseOutcome::NotOpen);
    EXPECT_EQ(count(u"SELECT ShiftTotal FROM TransactionShift WHERE ShiftNumber = 'S1'"_s), 1);
}

TEST_F(UserShiftActionsTest, OnlyAShiftWithoutAnyDocumentIsCancelled)
{
    userShift("S1", 20, "SUP00001", true);
    userShift("S2", 20, "SUP00001", true);
    const std::int32_t voided = sale("S2", "5");
    // S2's document now has a voided payment, yet its header is still there, and that is what
    // keeps the shift from being cancelled.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES ("_s +
                      QString::number(voided) + u", 'S2', 5)"_s);
    // The outcome only reports that there is nothing to close. The shift is not removed by it, as
    // the deletion two lines below still finds it.
    EXPECT_EQ(UserShiftActions::CloseUserShift(u"S1"_s), ShiftCloseOutcome::NoDocuments);
    EXPECT_FALSE(ShiftSupport::DeleteSelectedUserShift(u"S2"_s));   // a voided document still counts
    EXPECT_TRUE(ShiftSupport::DeleteSelectedUserShift(u"S1"_s));
    // S2 and its one document are left.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 1);
}

TEST_F(UserShiftActionsTest, ReopenIsBlockedOnlyByAnotherOpenShiftUnderTheSameSupervisorShift)
{
    user(20, "anna", {ProfileR});
    userShift("S1", 20, "SUP00002", false, "80");
    userShift("S0", 20, "SUP00001", true);   // open under an earlier supervisor shift
    EXPECT_FALSE(UserShiftActions::ReopenBlocked(u"anna"_s, u"SUP00002"_s));
    EXPECT_EQ(UserShiftActions::ReopenUserShift(u"S1"_s, u"anna"_s, u"SUP00002"_s), ShiftReopenOutcome::Reopened);
    // Reopening changes the status and keeps the old total of 80 and the end time.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'S1' AND Status = True AND "_s
                    u"ShiftTotal = 80 AND ShiftEnd IS NOT NULL"_s),
              1);
    // S1 is open under SUP00002 by now, so this second shift of the same user under the same
    // number is blocked.
    userShift("S2", 20, "SUP00002", false);
    EXPECT_TRUE(UserShiftActions::ReopenBlocked(u"anna"_s, u"SUP00002"_s));
    EXPECT_EQ(UserShiftActions::ReopenUserShift(u"S2"_s, u"anna"_s, u"SUP00002"_s),
              ShiftReopenOutcome::OtherShiftOpen);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'S2' AND Status = False"_s), 1);
}

// A shift whose posting to a package was cut short stays closed: the balances that posting kept
// would pass over what the till added. What its reversal owes holds nothing back.
TEST_F(UserShiftActionsTest, ReopenIsRefusedWhileThePostingOfTheShiftIsUnfinished)
{
    user(20, "anna", {ProfileR});
    userShift("S1", 20, "SUP00002", false, "80");
    // An entry of state 2 under the shift's own key stands for the posting that was cut short. The
    // key comes from ShiftKey, so that it is the one the log looks for.
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State) VALUES ('ShiftBalances', ?, 2)"_s,
                      {Variant(PackagePostingLog::ShiftKey(u"S1"_s))});
    EXPECT_EQ(UserShiftActions::ReopenUserShift(u"S1"_s, u"anna"_s, u"SUP00002"_s),
              ShiftReopenOutcome::PostingUnfinished);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'S1' AND Status = False"_s), 1);

    ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
    // The debt belongs to a document of this very shift, and still the shift may be reopened.
    PackagePostingLog::Owe(PackagePostingLog::Source::ReversalJournal, sale("S1", "-5"));
    EXPECT_EQ(UserShiftActions::ReopenUserShift(u"S1"_s, u"anna"_s, u"SUP00002"_s), ShiftReopenOutcome::Reopened);
}

TEST_F(UserShiftActionsTest, UserListsOfTheSupervisor)
{
    user(20, "sam", {SupervisorCashup});
    user(21, "vic", {SupervisorCashup});
    user(22, "anna", {ProfileR});
    user(23, "bob", {ProfileB, Shop});
    user(24, "carl", {ItemGrid});
    user(25, "gone", {Shop}, true);
    user(26, "dora", {Shop});
    attach(21, 26);   // dora works under vic
    attach(20, 24);
    // Carl is missing as he is linked to supervisor 20 already, dora because she works under vic.
    // Vic, the other supervisor, and the user entered with true as the last argument are left out
    // too. The supervisor himself is listed and flagged red.
    EXPECT_EQ(names(SupervisorUsers::FillAvailableUsers(20)),
              (QStringList{u"Ann=7"_s, u"anna (Restaurant)=22"_s, u"bob (Bar)=23"_s, u"sam (Credit Note)=20 red"_s}));
    EXPECT_EQ(names(SupervisorUsers::FillSelectedUsers(20)), (QStringList{u"carl (Front Desk)=24"_s}));
}

TEST_F(UserShiftActionsTest, AcceptReplacesTheLinksAndOpensTheSupervisorShiftOnce)
{
    attach(20, 24);
    attach(21, 26);
    // An empty choice removes the links of supervisor 20 and leaves vic's. With false as the last
    // argument a supervisor shift is opened and its number returned.
    const QString opened = SupervisorUsers::Accept(20, {}, false);
    EXPECT_EQ(opened, u"SUP00001"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild WHERE SupervisorId = 20"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild"_s), 1);
    // With true as the last argument the links are replaced, but no second shift is opened, and
    // the returned number is empty.
    EXPECT_EQ(SupervisorUsers::Accept(20, {u"22"_s, u"23"_s}, true), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild WHERE SupervisorId = 20"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorShift"_s), 1);
}

TEST_F(UserShiftActionsTest, SupervisorShiftClosesOnceEveryUserShiftIsCashedUp)
{
    supervisorShift("SUP00001", 20, true);
    attach(20, 22);
    userShift("S1", 22, "SUP00001", false, "10", true);
    // User 23 is not linked to supervisor 20. The shift holds the closing back all the same,
    // because it carries the number SUP00001.
    userShift("S2", 23, "SUP00001", false, "10");
    // S2 is not cashed up yet, so the call returns false and changes neither the supervisor shift
    // nor the link.
    EXPECT_FALSE(SupervisorUsers::CloseSupervisorShiftIfCashedUp(20, test::money("20")));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorShift WHERE Status = False"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild"_s), 1);

    ExecuteCompanySql(u"UPDATE TransactionShift SET CashUpStatus = True"_s);
    // The closing stores the total handed in, sets Status to True, which is closed in this table,
    // and removes the supervisor's user links.
    EXPECT_TRUE(SupervisorUsers::CloseSupervisorShiftIfCashedUp(20, test::money("20")));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorShift WHERE Status = True AND Total = 20 AND "_s
                    u"EndDate IS NOT NULL"_s),
              1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionSupervisorChild"_s), 0);
}

} // namespace
} // namespace qb
