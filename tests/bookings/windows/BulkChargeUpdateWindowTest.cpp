/*
 * Drives the bulk charge update window from its criteria to the saved lines and the report.
 * Scripted pick lists fill the code range and the rate, applying them builds the update object
 * behind the grid, and edits in the grid must reach that object's lines. Saving writes the lines
 * to the database and makes the report available. The fixture pins the clock to March 2026 and
 * leaves one rate, one item and one booking in that month, so the expected rows are known exactly.
 */
#include "bookings/windows/frmBulkChargeUpdate.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsBulkChargeUpdate.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class BulkChargeUpdateWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The window takes its starting month and year from the clock, so the date is fixed before
        // a window is built.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 10), QTime(9, 0)));
        // Emptied so that the rows added below are the only ones the window can find.
        for (const char* table : {"Bookings", "ReservationAdditionalCosts", "Item", "Rates"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, Item) VALUES ('LEVY', "
                          u"'Levy', 115, True, 1, False)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('A1', 'Mixer')"_s);
        insertBooking(201, u"A1"_s, u"C"_s, u"2 March 2026"_s, u"4 March 2026"_s);
        // Records the path of a report in place of opening it. The opener is global and holds this
        // fixture, so TearDown takes it away.
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        modalHook<frmSelectAgent>() = nullptr;
        setDocumentOpener(nullptr);
    }

    // The pick list answers with this code.
    static void answer(const QString& code, const QString& price = QString())
    {
        // The answer stays in force for each later pick list until the next call replaces it.
        modalHook<frmSelectAgent>() = [code, price](frmSelectAgent& p) {
            p.Code = code;
            p.Description = u"Desc "_s + code;
            p.PriceItem = price;
        };
    }
    // Leaves the cell open without validating: the line takes the value as soon as the text
    // changes.
    static void type(ctlFlexGrid& grid, int row, int col, const QString& text)
    {
        const float x = float(grid.ColPos(col) + 30);
        const float y = float(grid.RowPos(row) + 30);
        grid.flexGrid_MouseDown(1, 0, x, y);
        grid.flexGrid_MouseUp(1, 0, x, y);
        grid.txtCell()->setText(text);
    }
    QStringList opened;
};

TEST_F(BulkChargeUpdateWindowTest, RangeChoicesKeepFromBelowTo)
{
    frmBulkChargeUpdate w;
    test::checkFirstSize(w, u"frmBulkChargeUpdate"_s);
    // The month box counts from zero, so index 2 is March.
    EXPECT_EQ(w.cboMonth->currentIndex(), 2);
    EXPECT_EQ(w.cboYear->currentText(), u"2026"_s);
    EXPECT_EQ(w.cboYear->count(), 3);
    w.radFilter_Click(3);
    // The upper end is chosen first. P lies above M, so the lower end is pulled down to M,
    // description included; then B lies below M, so the upper end stays at M.
    answer(u"M"_s);
    w.btnSelectTo_Click();
    answer(u"P"_s);
    w.btnSelectFrom_Click();
    EXPECT_EQ(w.txtFromCode->text(), u"M"_s);
    EXPECT_EQ(w.txtFromDescription->text(), u"Desc M"_s);
    answer(u"B"_s);
    w.btnSelectTo_Click();
    EXPECT_EQ(w.txtToCode->text(), u"M"_s);
    answer(u"LEVY"_s, u"115"_s);
    w.btnSelectRate_Click();
    EXPECT_EQ(w.txtRateAmount->text(), u"115.00"_s);
    EXPECT_TRUE(w.btnApply->isEnabled());
    // Changing the kind of filter empties both ends of the range, and without a range there is
    // nothing to apply.
    w.radFilter_Click(1);
    EXPECT_TRUE(w.txtFromCode->text().isEmpty());
    EXPECT_TRUE(w.txtToDescription->text().isEmpty());
    EXPECT_FALSE(w.btnApply->isEnabled());
}

TEST_F(BulkChargeUpdateWindowTest, GridEditsReachTheLinesAndUpdateSavesThem)
{
    frmBulkChargeUpdate w;
    w.show();
    w.radFilter_Click(3);
    answer(u"LEVY"_s, u"115"_s);
    w.btnSelectRate_Click();
    // Replaces the 115.00 that came with the rate; the line below is built with this 50.00.
    w.txtRateAmount->setText(u"50"_s);
    answer(u"A"_s);
    w.btnSelectFrom_Click();
    answer(u"B"_s);
    w.btnSelectTo_Click();
    w.btnApply_Click();
    w.resize(1000, 600);
    QApplication::processEvents();
    ASSERT_TRUE(w.Update());
    // The header and booking 201.
    ASSERT_EQ(w.cfgReservations->Rows(), 2);
    EXPECT_EQ(w.cfgReservations->TextMatrix(1, 0), u"Mixer"_s);
    EXPECT_EQ(w.cfgReservations->TextMatrix(1, 4), u"50.00"_s);
    EXPECT_EQ(w.lblRate->text(), u"LEVY - Desc LEVY"_s);
    EXPECT_EQ(w.lblPeriod->text(), u"March 2026"_s);
    EXPECT_TRUE(w.picCriteria->isHidden());
    // The report waits for a successful save.
    EXPECT_FALSE(w.btnReport->isEnabled());

    // Refers to the line inside the window's update object, so each edit below is seen here
    // without fetching it again.
    const clsAddCost& line = *w.Update()->Item(1)->AddCost();
    // Quantities are rounded to whole numbers with halves going to the even one: 2.5 gives 2 and
    // 3.5 gives 4. The text x is not a number and leaves the 4 in place.
    const std::pair<const char*, double> quantities[] = {{"2", 2}, {"2.5", 2}, {"3.5", 4}, {"x", 4}};
    for (const auto& [text, qty] : quantities) {
        type(*w.cfgReservations, 1, 3, QString::fromLatin1(text));
        EXPECT_EQ(line.Qty().toDouble(), qty) << text;
    }
    // A new quantity prices the line from the rate again: 4 x 115.00 = 460.00, not a multiple of
    // the 50.00 typed before.
    EXPECT_EQ(w.cfgReservations->TextMatrix(1, 4), u"460.00"_s);
    type(*w.cfgReservations, 1, 4, u"99.5"_s);
    EXPECT_EQ(line.Amount(), Currency::fromDouble(99.5));

    // Saved twice on purpose: the second save must update the row of the first, which the count of
    // one below confirms.
    for (int i = 0; i < 2; ++i) {
        test::prompts().expectMsgBox(u"Update successful."_s).withTitle(u"Quellbay"_s);
        w.btnUpdate_Click();
        EXPECT_TRUE(w.btnReport->isEnabled());
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = 201 AND Qty = 4"_s), 1);
    w.btnReport_Click();
    EXPECT_EQ(opened, QStringList{TempReportPath()});
    // Once the report has been opened its button goes off again.
    EXPECT_FALSE(w.btnReport->isEnabled());
}

} // namespace
