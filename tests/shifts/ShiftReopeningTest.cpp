/*
 * Checks ReopenUpdatedShift, which asks for the number of a cashed-up shift and opens it again.
 * The shift goes back under its own supervisor shift if that is open, moves to another open one of
 * the same supervisor if not, and is refused when there is none. Each test stores the shifts,
 * queues the answers and then compares the marks on the shift and its document.
 */
#include "shifts/ShiftReopening.h"

#include "accounting/PackagePostingLog.h"
#include "shifts/CashUpPosting.h"

#include "ShiftWindowFixture.h"

#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ShiftReopeningTest : public test::ShiftWindowFixture {
protected:
    // Joins the shift's cash-up mark, its supervisor shift and its document's mark into one text.
    // "True|SUP00001|True" is a shift left as it was; "False|SUP00009|False" is one re-opened and
    // moved.
    static QString marks(const char* shift)
    {
        const QString where = u" WHERE ShiftNumber = '"_s + QString::fromUtf8(shift) + u"'"_s;
        return text(u"SELECT CashUpStatus FROM TransactionShift"_s + where) + u"|"_s +
               text(u"SELECT SuperVisorShiftNumber FROM TransactionShift"_s + where) + u"|"_s +
               text(u"SELECT SupervisorCashupStatus FROM TransactionHeader"_s + where);
    }
};

TEST_F(ShiftReopeningTest, ReopensUnderAnOpenSupervisorShiftOrRefuses)
{
    supervisorShift("SUP00001", 7, true);
    supervisorShift("SUP00002", 7, false);
    // User 8 has two open supervisor shifts, SUP00007 and SUP00009. SFT00002 comes from the closed
    // SUP00003 and is expected under the higher of the two.
    supervisorShift("SUP00007", 8, true);
    supervisorShift("SUP00009", 8, true);
    supervisorShift("SUP00003", 8, false);
    userShift("SFT00001", 20, "SUP00001", false, "10", true);
    userShift("SFT00002", 20, "SUP00003", false, "10", true);
    userShift("SFT00010", 20, "SUP00002", false, "10", true);
    for (const char* s : {"SFT00001", "SFT00002", "SFT00010"})
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber, SupervisorCashupStatus) VALUES ('"_s +
                          QString::fromUtf8(s) + u"', True)"_s);
    // The user 7 has no other open supervisor shift than SUP00001.
    ExecuteCompanySql(u"UPDATE TransactionSupervisorShift SET Status = True WHERE [Number] = 'SUP00001'"_s);

    const struct {
        // "SFT0%" and "SFT'1" match no shift: the percent sign is no wildcard and the quote does
        // not end the SQL text. Their cases read the marks of SFT00001 to show that nothing was
        // touched.
        const char* typed;
        const char* told;
        const char* shift;
        const char* marks;
    } cases[] = {
        {"SFT0%", "Unable to re-open the shift. The relevant User must first be selected at Supervisor Edit Shift ",
         "SFT00001", "True|SUP00001|True"},
        {"SFT'1", "Unable to re-open the shift. The relevant User must first be selected at Supervisor Edit Shift ",
         "SFT00001", "True|SUP00001|True"},
        {"SFT00002", "Shift re-opened and moved.", "SFT00002", "False|SUP00009|False"},
        {"SFT00001", "Unable to re-open the shift. The relevant User must first be selected at Supervisor Edit Shift ",
         "SFT00001", "True|SUP00001|True"},
    };
    for (const auto& c : cases) {
        answerReopening(QString::fromUtf8(c.typed));
        test::prompts().expectMsgBox(QString::fromUtf8(c.told));
        // The result tells that the user went ahead, not that a shift was re-opened: refusals give
        // true as well, and answering No below gives false.
        EXPECT_TRUE(ShiftReopening::ReopenUpdatedShift()) << c.typed;
        EXPECT_EQ(marks(c.shift), QString::fromUtf8(c.marks)) << c.typed;
    }
    EXPECT_EQ(marks("SFT00010"), u"True|SUP00002|True"_s);

    // In this table False means open, the reverse of Status in TransactionShift. The earlier
    // UPDATE to True closed SUP00001, and this one opens SUP00002, so SFT00010 can stay where it
    // is.
    ExecuteCompanySql(u"UPDATE TransactionSupervisorShift SET Status = False WHERE [Number] = 'SUP00002'"_s);
    answerReopening(u"SFT00010"_s);
    test::prompts().expectMsgBox(u"Shift re-opened."_s);
    EXPECT_TRUE(ShiftReopening::ReopenUpdatedShift());
    EXPECT_EQ(marks("SFT00010"), u"False|SUP00002|False"_s);

    test::prompts().expectMsgBox(ui::TextMatch::contains(u"re-opens a previously updated shift"_s)).answer(ui::vbNo);
    EXPECT_FALSE(ShiftReopening::ReopenUpdatedShift());
}

// A shift whose posting to a package was cut short is finished by a linked cash-up, not re-opened:
// its marks cleared, the documents the package took would be posted again.
TEST_F(ShiftReopeningTest, AShiftWhosePostingWasCutShortIsNotReopened)
{
    supervisorShift("SUP00002", 7, true);
    userShift("SFT00010", 20, "SUP00002", false, "10");
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber, SupervisorCashupStatus) VALUES ('SFT00010', True)"_s);
    ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State) VALUES ('ShiftBalances', ?, 2)"_s,
                      {Variant(PackagePostingLog::ShiftKey(u"SFT00010"_s))});
    answerReopening(u"SFT00010"_s);
    test::prompts().expectMsgBox(QString::fromLatin1(PostingUnfinishedMessage));
    EXPECT_TRUE(ShiftReopening::ReopenUpdatedShift());
    // The supervisor shift is open, so only the unfinished posting stands in the way. The document
    // keeps its mark.
    EXPECT_EQ(marks("SFT00010"), u"False|SUP00002|True"_s);
}

} // namespace
} // namespace qb
