/*
 * Checks that a return and the replacement line of a change-over are saved together or not at all.
 * Bulk stock is issued first, then a return of 4 is entered with a proposed replacement attached.
 * The same entry is accepted twice, once while the database refuses the movement and once after
 * that obstacle is gone.
 */
#include "contracts/BulkAccept.h"
#include "contracts/BulkIssueDatabase.h"
#include "contracts/ChangeOver.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::march;

class BulkReturnChangeOverTest : public test::BulkIssueDatabase {};

// The change-over's replacement line is written with the return, in its transaction: a return
// that fails leaves no replacement, and Accept run again writes it once.
TEST_F(BulkReturnChangeOverTest, TheReplacementIsSavedWithTheReturnOrNotAtAll)
{
    sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, IsLinkCode, Price1, "
        u"OnRent, Available, InStock, IsKitItem, Disposed) VALUES ('01005009', 'Spare frame', 1, 5, 'Non-Serial', "
        u"False, 2.5, 0, 5, 5, False, False)"_s);
    AcceptBulkEntry(*row, *contract, issueOf("10"));
    const std::shared_ptr<clsReservation> replaced = contract->Reservations().Item(1);

    // The issue entry is reused and turned into a return: of 10 issued, 4 come back and 6 stay
    // out.
    BulkAcceptEntry back = issueOf("10");
    back.returnText = back.returnedText = u"4"_s;
    back.balanceText = u"6"_s;
    back.returnEntered = true;
    back.transDate = march(8);
    PendingReplacement pending;
    pending.replaced = replaced;
    pending.proposal = ProposeReplacementLine(*contract, *replaced, u"01005009"_s, march(8), march(8));
    ASSERT_TRUE(pending.proposal.line) << pending.proposal.refusal.toStdString();
    pending.changeDate = march(8);
    back.replacements = {pending};

    // Makes every insert of a movement fail, so the error strikes while the return is being
    // written and whatever was saved before it has to be undone.
    CompanyConnection()->executeNative(u"CREATE TRIGGER NoMovement BEFORE INSERT ON LCHVTransactions BEGIN "
                                       u"SELECT RAISE(ABORT, 'disk full'); END"_s);
    EXPECT_THROW(AcceptBulkEntry(*row, *contract, back), Error);
    EXPECT_EQ(count(u"Bookings WHERE ItemCode = '01005009'"_s), 0);
    EXPECT_EQ(count(u"ChangeOvers"_s), 0);
    EXPECT_EQ(contract->Reservations().Count(), 1);
    // The line in memory must lose its number too. With one left over, it would look already saved
    // when the entry is accepted again.
    EXPECT_EQ(pending.proposal.line->BookingNumber(), 0);

    CompanyConnection()->executeNative(u"DROP TRIGGER NoMovement"_s);
    AcceptBulkEntry(*row, *contract, back);
    EXPECT_EQ(count(u"Bookings WHERE ItemCode = '01005009'"_s), 1);
    EXPECT_EQ(count(u"ChangeOvers"_s), 1);
    EXPECT_EQ(contract->Reservations().Count(), 2);
    // 4 and 6 show that the return was applied once; counting the failed attempt as well would
    // give 8 and 2.
    EXPECT_EQ(rows(u"SELECT Returned, Balance FROM LCHVMain"_s), QStringList{u"4:6"_s});
}

} // namespace
} // namespace qb
