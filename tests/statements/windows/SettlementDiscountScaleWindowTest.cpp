/*
 * Drives a window that edits a scale of day bands in a grid, in one of two forms picked by
 * setFormType. "Company" changes the bands themselves, while "Customer" changes a percentage per
 * band for one chosen customer. Edits and removals stay in the grid until btnAccept_Click checks
 * the scale and writes it, so the tests compare the grid's text before with the table's rows
 * after. The customer comes from a browser window, which the fixture replaces with a function that
 * hands back the member chosen.
 */
#include "statements/windows/frmSettlementDiscountScale.h"

#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SettlementDiscountScaleWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM SetupSettlementDiscount"_s);
        ExecuteCompanySql(u"DELETE FROM CustomerSettlementDiscount"_s);
        // Runs inside btnSearch_Click in place of the real browser, and checks that only corporate
        // customers without a cash contract are asked for.
        mainWindowTargets().showCustomerBrowser = [this](frmCustomersKestra& b) {
            EXPECT_TRUE(b.CorporateOnly);
            EXPECT_FALSE(b.IsCashContract);
            b.Number = chosen;
        };
    }
    // The function captured this fixture, which is destroyed after the test, so it must not stay
    // in the global targets.
    void TearDown() override { mainWindowTargets().showCustomerBrowser = nullptr; }

    static void companyBand(int from, int to)
    {
        ExecuteCompanySql(u"INSERT INTO SetupSettlementDiscount (DaysFrom, DaysTo) VALUES (?, ?)"_s,
                          {Variant(from), Variant(to)});
    }
    // Gives each record as its columns joined by "|", for instance "0|30" for a band from day 0 to
    // day 30.
    static QStringList rows(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << rs->field(i).value().toString();
            out << fields.join(u'|');
        }
        rs->close();
        return out;
    }
    static QStringList company() { return rows(u"SELECT DaysFrom, DaysTo FROM SetupSettlementDiscount ORDER BY DaysFrom"_s); }
    // Starts at row 1 because row 0 holds the headings. In "1 31 60" the first number is the
    // band's position counted from 0, followed by its first and last day.
    static QStringList shown(const ctlFlexGrid& grid)
    {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.Cols(); ++c)
                cells << grid.TextMatrix(r, c);
            out << cells.join(u' ');
        }
        return out;
    }
    // Opens the cell's editor as a click does, types the text and leaves the cell.
    static void type(ctlFlexGrid& grid, int row, int col, const QString& text)
    {
        // The point lies 30 units in from the cell's corner, so that the click lands inside the
        // cell and not on its edge.
        const float x = float(grid.ColPos(col) + 30);
        const float y = float(grid.RowPos(row) + 30);
        grid.flexGrid_MouseDown(1, 0, x, y);
        grid.flexGrid_MouseUp(1, 0, x, y);
        grid.txtCell()->setText(text);
        // The outcome is not looked at here; tests read the cell afterwards to see whether the
        // text was kept or put back.
        bool cancel = false;
        grid.txtCell_Validate(cancel);
    }
    static void clickRow(ctlFlexGrid& grid, int row)
    {
        const float x = float(grid.ColPos(0) + 30);
        const float y = float(grid.RowPos(row) + 30);
        grid.flexGrid_MouseDown(1, 0, x, y);
        grid.flexGrid_MouseUp(1, 0, x, y);
    }
    // Queues the message, so it has to be called before the accept that shows it.
    static void saved() { test::prompts().expectMsgBox("Changes Saved Successfully!"); }

    // The customer number the browser returns; left empty, it stands for a browser closed without
    // a choice.
    QString chosen;
};

TEST_F(SettlementDiscountScaleWindowTest, TheCompanyScaleIsBuiltFromProposedBandsAndSavedOnce)
{
    frmSettlementDiscountScale w;
    w.setFormType(u"Company"_s);
    w.show();
    EXPECT_TRUE(w.btnSearch->isHidden());
    EXPECT_EQ(w.fgScale->Cols(), 3);
    EXPECT_EQ(w.fgScale->TextMatrix(0, 1), u"<< DAYS  FROM >>"_s);
    w.btnAccept_Click();   // an empty scale: nothing to check or save
    w.btnAdd_Click();
    EXPECT_EQ(shown(*w.fgScale), QStringList{u"0 0 1"_s});
    type(*w.fgScale, 1, 2, u"30"_s);
    w.btnAdd_Click();
    // A new band starts the day after the last one ends and is proposed one day longer: after 30
    // come 31 and 32.
    EXPECT_EQ(shown(*w.fgScale), (QStringList{u"0 0 30"_s, u"1 31 32"_s}));
    type(*w.fgScale, 2, 2, u"60"_s);
    saved();
    w.btnAccept_Click();
    EXPECT_EQ(company(), (QStringList{u"0|30"_s, u"31|60"_s}));

    // From here on a further insert would fail, so a second accept only succeeds if the window
    // knows its bands are already stored.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON SetupSettlementDiscount "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    saved();
    w.btnAccept_Click();   // nothing left to write, so the refusing trigger is never reached
    EXPECT_EQ(company(), (QStringList{u"0|30"_s, u"31|60"_s}));
}

TEST_F(SettlementDiscountScaleWindowTest, AGapIsRefusedAndTextThatIsNotANumberIsPutBack)
{
    companyBand(0, 30);
    companyBand(31, 60);
    frmSettlementDiscountScale w;
    w.setFormType(u"Company"_s);
    w.show();
    test::prompts().expectMsgBox("Only numeric values can be entered into this field").withTitle("Invalid Input");
    type(*w.fgScale, 2, 1, u"3x"_s);
    // The refused "3x" leaves the former 31 in the cell, whereas 32.4 below is a number and is
    // rounded to 32.
    EXPECT_EQ(w.fgScale->TextMatrix(2, 1), u"31"_s);
    type(*w.fgScale, 2, 1, u"32.4"_s);
    EXPECT_EQ(w.fgScale->TextMatrix(2, 1), u"32"_s);
    // The first band ends on day 30, so a second one starting on 32 would leave day 31 in no band.
    // Nothing is written, as the unchanged rows show.
    test::prompts().expectMsgBox("Gaps in scale not allowed, all scales must also be in order!").withTitle("Invalid Input");
    w.btnAccept_Click();
    EXPECT_EQ(company(), (QStringList{u"0|30"_s, u"31|60"_s}));
    type(*w.fgScale, 2, 1, u"31"_s);
    // With 31 back the bands join up again, so the refusal now comes from 20 lying before 31.
    type(*w.fgScale, 2, 2, u"20"_s);
    test::prompts().expectMsgBox("Days To can't be less than Days From").withTitle("Invalid Input");
    w.btnAccept_Click();
}

TEST_F(SettlementDiscountScaleWindowTest, RemovedBandsAreDeletedOnAcceptEvenTheLastOne)
{
    companyBand(0, 10);
    companyBand(11, 20);
    companyBand(21, 30);
    frmSettlementDiscountScale w;
    w.setFormType(u"Company"_s);
    w.show();
    w.btnRemove_Click();   // no row chosen: no question
    clickRow(*w.fgScale, 2);
    EXPECT_TRUE(w.btnRemove->isEnabled());
    test::prompts().expectMsgBox("Are you sure you want to remove the selected Scale?").answer(ui::vbNo);
    w.btnRemove_Click();
    // Answering No keeps both the band and the selection, so the same row can be removed without a
    // new click.
    EXPECT_TRUE(w.btnRemove->isEnabled());
    test::prompts().expectMsgBox("Are you sure you want to remove the selected Scale?").answer(ui::vbYes);
    w.btnRemove_Click();
    EXPECT_FALSE(w.btnRemove->isEnabled());
    // The band from 21 moves up and is renumbered from 2 to 1. The gap it leaves is tolerated
    // until accept.
    EXPECT_EQ(shown(*w.fgScale), (QStringList{u"0 0 10"_s, u"1 21 30"_s}));
    // Closes the gap so that accept passes. Row 2 now shows the band stored as 21 to 30, and the
    // change must reach that record and not the removed one that used to stand in this row.
    type(*w.fgScale, 2, 1, u"11"_s);
    // This band is added and removed again before any accept, so it must leave no trace in the
    // table.
    w.btnAdd_Click();
    clickRow(*w.fgScale, 3);
    test::prompts().expectMsgBox("Are you sure you want to remove the selected Scale?").answer(ui::vbYes);
    w.btnRemove_Click();
    saved();
    w.btnAccept_Click();
    EXPECT_EQ(company(), (QStringList{u"0|10"_s, u"11|30"_s})) << "the edit reached the band the row showed";

    for (int i = 0; i < 2; ++i) {
        // Row 1 is right both times, because the second band moves up once the first is gone.
        clickRow(*w.fgScale, 1);
        test::prompts().expectMsgBox("Are you sure you want to remove the selected Scale?").answer(ui::vbYes);
        w.btnRemove_Click();
    }
    // Only the heading row is left. Accept must still delete the stored bands, unlike the accept
    // on a scale that was empty from the start.
    EXPECT_EQ(w.fgScale->Rows(), 1);
    saved();
    w.btnAccept_Click();
    EXPECT_TRUE(company().isEmpty());
}

TEST_F(SettlementDiscountScaleWindowTest, ACorporateCustomerStartsFromTheCompanyBandsAndOnlyItsPercentagesChange)
{
    companyBand(0, 30);
    companyBand(31, 60);
    frmSettlementDiscountScale w;
    w.setFormType(u"Customer"_s);
    w.show();
    EXPECT_FALSE(w.btnAdd->isEnabled());
    EXPECT_FALSE(w.btnRemove->isEnabled());
    w.btnAccept_Click();   // no customer yet: nothing happens
    w.btnSearch_Click();   // closed without a choice
    EXPECT_EQ(w.fgScale->Rows(), 1);

    chosen = u"CORP01"_s;
    w.btnSearch_Click();
    EXPECT_EQ(w.lblCustCode->text(), u"CORP01"_s);
    EXPECT_EQ(w.fgScale->Cols(), 4);
    EXPECT_FALSE(w.fgScale->ColEdit(1));
    // The customer has no rows of its own yet, so the company's bands are shown with a percentage
    // of 0 in the added fourth column.
    EXPECT_EQ(shown(*w.fgScale), (QStringList{u"0 0 30 0"_s, u"1 31 60 0"_s}));
    type(*w.fgScale, 1, 3, u"2.5"_s);
    EXPECT_EQ(w.fgScale->TextMatrix(1, 3), u"2.5"_s);
    saved();
    w.btnAccept_Click();
    // Both bands are written for the customer, including the one whose percentage stayed at 0.
    EXPECT_EQ(rows(u"SELECT CustCode, DaysFrom, DaysTo, Perc FROM CustomerSettlementDiscount ORDER BY DaysFrom"_s),
              (QStringList{u"CORP01|0|30|2.5"_s, u"CORP01|31|60|0"_s}));

    // A new window finds the customer's own rows, so 2.5 comes back where the company bands alone
    // would give 0.
    frmSettlementDiscountScale again;
    again.setFormType(u"Customer"_s);
    again.btnSearch_Click();
    EXPECT_EQ(shown(*again.fgScale), (QStringList{u"0 0 30 2.5"_s, u"1 31 60 0"_s}));
}

TEST_F(SettlementDiscountScaleWindowTest, TheWindowFitsItsContent)
{
    companyBand(0, 30);
    frmSettlementDiscountScale w;
    w.setFormType(u"Company"_s);
    test::checkFirstSize(w, u"frmSettlementDiscountScale"_s);
}

} // namespace
} // namespace qb
