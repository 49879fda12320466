/*
 * Checks the setup window for the point-of-sale options: what loading shows, how its boxes exclude
 * each other, and what Accept stores. Options are spread over the POSParameter, Parameter and
 * ReminderParameter tables, and a cached options object sits beside them. A test that changes
 * POSParameter by SQL therefore calls RenewPOSParameter before open(). Messages arrive in two
 * ways: those about required codes through the frmPOSDialogBox hook into m_messages, the others as
 * scripted prompts queued beforehand.
 */
#include "pos/windows/frmSetupCompanyPOS.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"
#include "core/AccountingWorkstation.h"
#include "pos/PosFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The four charges stored and named; POS messages are kept as their texts.
class SetupCompanyPOSTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('LATE', 'Late return'), "
                          u"('REPL', 'Replacement'), ('REP', 'Repair'), ('HYG', 'Hygiene service')"_s);
        ExecuteCompanySql(u"UPDATE POSParameter SET LateReturnRateCode = 'LATE', ReplacementRateCode = 'REPL', "
                          u"RepairRateCode = 'REP', HygieneServiceRateCode = 'HYG'"_s);
        // The row was changed behind the options object, which would otherwise go on holding the
        // values from before.
        RenewPOSParameter();
        // Collects the text instead of waiting for a click. The hook refers to this fixture, so
        // TearDown must clear it.
        modalHook<frmPOSDialogBox>() = [this](frmPOSDialogBox& box) { m_messages << box.PosPrompt; };
    }
    void TearDown() override
    {
        modalHook<frmPOSDialogBox>() = nullptr;
        // A global flag that one test switches on; left on, it would change how the window loads
        // in later tests.
        XeroInterface() = false;
    }
    // Replaces the window with a newly loaded one. Calling it again after Accept or Cancel shows
    // what was really stored and not what the old boxes still held.
    void open()
    {
        m_window = std::make_unique<frmSetupCompanyPOS>();
        m_window->Form_Load();
    }
    // True when at least one row of the table has the column set. A false result can also mean a
    // Null or an empty table, so it does not prove that a row was written.
    static bool stored(const QString& column, const char* table = "POSParameter")
    {
        return count(u"SELECT COUNT(*) FROM "_s + QString::fromUtf8(table) + u" WHERE "_s + column + u" = True"_s) > 0;
    }

    std::unique_ptr<frmSetupCompanyPOS> m_window;
    QStringList m_messages;
};

TEST_F(SetupCompanyPOSTest, RequiredCodesAreAskedForInOrder)
{
    // GONE is not among the seeded Rates, so this code is stored but names no charge.
    ExecuteCompanySql(u"UPDATE POSParameter SET RepairRateCode = 'GONE'"_s);
    RenewPOSParameter();
    open();
    // A stored code that names no charge loads empty.
    EXPECT_TRUE(m_window->txtRepairCode->text().isEmpty());
    EXPECT_EQ(m_window->lblHygieneDescription->text(), u"Hygiene service"_s);
    m_window->txtLateReturnCode->clear();
    m_window->txtHygieneCode->clear();
    const char* expected[] = {"Late Return Charge Code required.", "Hygiene Service Charge Code required.",
                              "Repair Charge Code required."};
    for (const char* message : expected) {
        m_window->btnAccept_Click();
        ASSERT_FALSE(m_messages.isEmpty());
        // Taking the message out of the list makes the next round's emptiness check prove that a
        // new one came.
        EXPECT_EQ(m_messages.takeLast(), QString::fromUtf8(message));
        EXPECT_FALSE(m_window->Accept());
        // Round one reports the late return code, which is then filled. Round two reports hygiene,
        // and the other branch fills that. Round three reports repair, which stays empty, so
        // Accept never goes through. Replacement is never asked for because it was loaded from a
        // valid code.
        if (m_window->txtLateReturnCode->text().isEmpty())
            m_window->txtLateReturnCode->setText(u"LATE"_s);
        else
            m_window->txtHygieneCode->setText(u"HYG"_s);
    }
}

// Hiding totals and posting shortages exclude each other with a warning, and hiding wins whichever
// was ticked last. Selecting by branch and by inventory category also exclude each other, but
// silently, and there the last one ticked wins.
TEST_F(SetupCompanyPOSTest, TheExclusivePairs)
{
    ExecuteCompanySql(u"UPDATE POSParameter SET HideCashTotals = True, ShortOverPosting = True"_s);
    RenewPOSParameter();
    open();
    // Hiding the totals wins over posting the shortages.
    EXPECT_TRUE(m_window->chkHideCashTotals->isChecked());
    EXPECT_FALSE(m_window->chkShortOverPosting->isChecked());
    // Unticking the posting box while loading does not count as a change by the user.
    EXPECT_FALSE(m_window->RestartRequired());
    const QString warning = u"Posting of Short/Over Journals can not be done automatically when hiding shift totals "
                            u"on the Money count."_s;
    m_window->chkShortOverPosting->setChecked(true);
    test::prompts().expectMsgBox(warning);
    // setChecked does not emit clicked in Qt, so each change of a box is followed by a direct call
    // of its handler.
    m_window->chkShortOverPosting_Click(true);
    EXPECT_FALSE(m_window->chkShortOverPosting->isChecked());

    m_window->chkHideCashTotals->setChecked(false);
    // Unticking the hide box first clears the way: the posting box can then be ticked without a
    // warning.
    m_window->chkHideCashTotals_Click(true);
    m_window->chkShortOverPosting->setChecked(true);
    m_window->chkShortOverPosting_Click(true);
    m_window->chkHideCashTotals->setChecked(true);
    test::prompts().expectMsgBox(warning);
    m_window->chkHideCashTotals_Click(true);
    EXPECT_FALSE(m_window->chkShortOverPosting->isChecked());

    m_window->chkUseBranchForSelect->setChecked(true);
    m_window->chkUseBranchForSelect_Click(true);
    m_window->chkUseInventCatForSelect->setChecked(true);
    m_window->chkUseInventCatForSelect_Click(true);
    EXPECT_FALSE(m_window->chkUseBranchForSelect->isChecked());
    m_window->chkUseBranchForSelect->setChecked(true);
    m_window->chkUseBranchForSelect_Click(true);
    EXPECT_FALSE(m_window->chkUseInventCatForSelect->isChecked());

    // The restart is asked for after a change of the shift totals.
    test::prompts().expectMsgBox(u"The program has to be restarted before some changes will take effect."_s);
    // The boxes end as they were loaded, hide ticked and posting not, after having been switched
    // both ways. The restart message still comes.
    m_window->btnAccept_Click();
    EXPECT_TRUE(stored(u"HideCashTotals"_s));
    EXPECT_FALSE(stored(u"ShortOverPosting"_s));
}

TEST_F(SetupCompanyPOSTest, AcceptSavesTheOptionsAndCancelNothing)
{
    ExecuteCompanySql(u"UPDATE POSParameter SET LockPOSCNDate = True"_s);
    RenewPOSParameter();
    open();
    // The lock is the inverse of its box.
    EXPECT_FALSE(m_window->chkLockPOSCNDate->isChecked());
    // Ticking the box asks for the lock to be removed, so a stored True here proves that Cancel
    // wrote nothing.
    m_window->chkLockPOSCNDate->setChecked(true);
    m_window->chkOverrideForceChange->setChecked(true);
    m_window->btnCancel_Click();
    EXPECT_FALSE(m_window->Accept());
    EXPECT_TRUE(stored(u"LockPOSCNDate"_s));
    EXPECT_FALSE(stored(u"OverrideAccPaymentChange"_s, "Parameter"));

    open();
    m_window->chkLockPOSCNDate->setChecked(true);
    m_window->chkOverrideForceChange->setChecked(true);
    m_window->chkCashupStockValidation->setChecked(true);
    // The per-shift box depends on this one, and running the handler is what makes it available.
    m_window->chkCashupStockValidation_Click(true);
    EXPECT_TRUE(m_window->chkStockValidationPerShift->isEnabled());
    m_window->chkStockValidationPerShift->setChecked(true);
    m_window->txtMaxDiscountPerc->setText(u"15"_s);
    m_window->btnAccept_Click();
    EXPECT_TRUE(m_window->Accept());
    EXPECT_FALSE(stored(u"LockPOSCNDate"_s));
    EXPECT_EQ(text(u"SELECT MaxDiscountPerc FROM POSParameter"_s), u"15"_s);
    EXPECT_TRUE(stored(u"OverrideAccPaymentChange"_s, "Parameter"));
    EXPECT_TRUE(stored(u"StockValidationPerShift"_s, "Parameter"));
    // Accept also keeps the single row of reminder settings, the third table it writes.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReminderParameter"_s), 1);
    // The program's options object is read afresh.
    EXPECT_EQ(POSParameter()->MaxDiscountPerc(), 15);

    // Reads back two options that live in Parameter, so both the saving and the loading of that
    // table are covered.
    open();
    EXPECT_TRUE(m_window->chkOverrideForceChange->isChecked());
    EXPECT_TRUE(m_window->chkStockValidationPerShift->isChecked());
}

TEST_F(SetupCompanyPOSTest, AFailedSaveStoresNoneOfTheThreeRows)
{
    open();
    m_window->chkOverrideForceChange->setChecked(true);
    m_window->chkQuickScan->setChecked(true);
    // The reminder settings, written last, cannot be stored.
    ExecuteCompanySql(u"DROP TABLE ReminderParameter"_s);
    // Two messages are raised by the failure; their wording is left open here.
    test::prompts().expectMsgBox(ui::TextMatch::any());
    test::prompts().expectMsgBox(ui::TextMatch::any());
    m_window->btnAccept_Click();
    EXPECT_FALSE(m_window->Accept());
    // Parameter and POSParameter were written before the failing step, so both must have been
    // taken back, and the cached options must not run ahead of the database.
    EXPECT_FALSE(stored(u"OverrideAccPaymentChange"_s, "Parameter"));
    EXPECT_FALSE(stored(u"QuickScan"_s));
    EXPECT_FALSE(POSParameter()->QuickScan());
}

TEST_F(SetupCompanyPOSTest, UnderXeroInventoryDetailsAreOff)
{
    ExecuteCompanySql(u"UPDATE POSParameter SET PastelInvDetails = True"_s);
    RenewPOSParameter();
    // Set before open(), because loading decides whether the box is ticked and enabled.
    XeroInterface() = true;
    open();
    EXPECT_FALSE(m_window->chkPasDetails->isChecked());
    EXPECT_FALSE(m_window->chkPasDetails->isEnabled());
    m_window->btnAccept_Click();
    // Accept stores the box as shown. Saving under Xero therefore turns a stored True into False.
    EXPECT_FALSE(stored(u"PastelInvDetails"_s));
}

} // namespace
} // namespace qb
