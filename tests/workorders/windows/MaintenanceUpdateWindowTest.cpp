/*
 * Drives the maintenance update window against a fresh company database and checks both what its
 * controls show and what its handlers write. The fixture seeds the shared rows and pins the clock;
 * tests then add work orders, damages and lines, and the show() helper loads the window and picks
 * a work order as a user would. Message boxes are answered by expectations queued before the call
 * that raises them, and modal hooks stand in for windows that would otherwise wait for a user. The
 * connection, business type, captions and clock are global state, which TearDown restores or
 * clears.
 */
#include "workorders/windows/WorkOrderWindowsInstall.h"
#include "workorders/windows/frmMaintenanceCapture.h"
#include "workorders/windows/frmMaintenanceUpdate.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Item TRL1 (booking 10) and the sub-hired SUB1 (booking 20), a supplier, parts, damage types
// and an untaxed damage charge.
class MaintenanceUpdateWindowTest : public ::testing::Test {
protected:
    // The connection has to come first, because the seeding statements below run on it. A test
    // that needs other parameter values updates the Parameter row and then builds a new
    // clsParameters, as the supplier invoice tests do.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 3, 5), QTime(9, 30)));
        // The previous business type is kept before it is overwritten, so that TearDown can put it
        // back. Equipment hire is the default here; tests about property management or vehicle
        // hire set their own before they create a window.
        m_businessType = BusinessType();
        BusinessType() = business::EquipmentHire;
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem) VALUES ('TRL1', 'Trailer', False), "
                          "('SUB1', 'Hired in', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientDescription) VALUES "
                          "(10, 'TRL1', 'Dlamini Holdings'), (20, 'SUB1', 'Van Wyk')"_s);
        // The booking record reads its columns as they must be there: none left Null.
        const db::RecordsetPtr columns = CompanyConnection()->openNativeRecordset(u"PRAGMA table_info(Bookings)"_s);
        // One assignment per column is collected here, with the bound values in the same order as
        // the question marks. COALESCE keeps whatever a column already holds and fills in only the
        // Nulls.
        QStringList filled;
        QList<Variant> values;
        for (; !columns->eof(); columns->moveNext()) {
            const QString name = columns->value(u"name"_s).toString();
            const QString type = columns->value(u"type"_s).toString().toUpper();
            // The insert above has set these three columns for both bookings, so they need no
            // filler.
            if (name == u"BookingNumber"_s || name == u"ItemCode"_s || name == u"ClientDescription"_s)
                continue;
            filled << u"["_s + name + u"] = COALESCE(["_s + name + u"], ?)"_s;
            // The filler follows the declared column type: a date for date and time columns, an
            // empty string for text, and 0 for whatever is left.
            if (type.contains(u"DATE"_s) || type.contains(u"TIME"_s))
                values << Variant(DateTime::fromDate(QDate(2026, 3, 1)));
            else if (type.contains(u"CHAR"_s) || type.contains(u"TEXT"_s) || type.contains(u"MEMO"_s))
                values << Variant(QString());
            else
                values << Variant(std::int32_t(0));
        }
        columns->close();
        // There is no WHERE clause, so bookings 10 and 20 are both filled by this one statement.
        CompanyConnection()->executeNative(u"UPDATE Bookings SET "_s + filled.join(u", "_s), values);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('MNT01', 'Cape Trailer Repairs')"_s);
        ExecuteCompanySql(u"INSERT INTO Parts (PartCode, Description) VALUES (1, 'Body'), (2, 'Brake Pads')"_s);
        ExecuteCompanySql(u"INSERT INTO TypeDamage (TypeCode, Description) VALUES (1, 'Dent'), (2, 'Worn')"_s);
        // SRV allows tax and DMG does not. The service test relies on SRV for the tax amounts it
        // expects.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax) VALUES ('DMG', 'Damage', False), "
                          "('SRV', 'Full service', True)"_s);
    }
    void TearDown() override
    {
        // The hooks installed by the tests capture local variables by reference. They are dropped
        // here so that no later window calls into a test body that has already ended.
        modalHook<frmMaintenanceCapture>() = nullptr;
        modalHook<frmMaintenanceUpdate>() = nullptr;
        Captions().reset();
        BusinessType() = m_businessType;
        clock::unpin();
        CompanyConnection().reset();
    }

    // Adds a header for supplier MNT01 with an empty PNNum, which is what makes it an active work
    // order. A test that wants a completed one passes a PNNum through more, for example "PNNum =
    // 'PN1'".
    static void workOrder(std::int32_t number, const char* item, const QString& more = {})
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], ItemID, SupplierID, PNNum, Source, InvNum) "
                          "VALUES (?, ?, 'MNT01', '', 'Damage', 'None')"_s,
                          {Variant(number), Variant(QString::fromLatin1(item))});
        // The text in more goes into the statement as it stands, so it must be a valid SET list
        // with its own quotes. Several assignments are separated by commas.
        if (!more.isEmpty())
            ExecuteCompanySql(u"UPDATE WorkOrderHeader SET "_s + more + u" WHERE [Number] = "_s + QString::number(number));
    }
    // Adds a damage of type 1 at rate DMG. With repaired false the damage is still open and can be
    // offered for a new line; true is how it looks once it is on a work order. A billStatus of 0
    // means unbilled. The description carries the id, so a test can tell from the text which
    // damage the window is showing.
    static void damage(std::int32_t damageId, std::int32_t booking, std::int32_t part, bool repaired,
                       std::int32_t billStatus = 0)
    {
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Rate, BillStatus, "
                          "Repaired, Description, [Date], RecordedTime, Category, Importance, PicWhere, Xcoordinate, Ycoordinate) "
                          "VALUES (?, ?, ?, 1, 'DMG', ?, ?, ?, #2026-03-01#, #1899-12-30 10:00:00#, 0, 0, 0, 0, 0)"_s,
                          {Variant(damageId), Variant(booking), Variant(part), Variant(billStatus), Variant(repaired),
                           Variant(u"Remark "_s + QString::number(damageId))});
    }
    // Adds a line to a work order. A damageId of 0 gives a line that names no damage, as the lines
    // of service work orders have here.
    static void line(std::int32_t workOrder, std::int32_t damageId, std::int32_t cost)
    {
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, DamageID, Cost) VALUES (?, ?, ?)"_s,
                          {Variant(workOrder), Variant(damageId), Variant(Currency::fromInt(cost))});
    }
    // Returns the first field of the first row, or an empty Variant if the query finds no row. The
    // value is taken before the recordset is closed.
    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    static QStringList entries(const QComboBox& box)
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    }
    // Selects an entry by its text. The assertion ends only this helper when the text is missing,
    // so the test itself carries on with the old selection. Callers run the matching Click handler
    // themselves afterwards.
    static void choose(QComboBox& box, const QString& text)
    {
        const int i = box.findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        box.setCurrentIndex(i);
    }
    // Opens the window and shows the work order through the item filter "All".
    static void show(frmMaintenanceUpdate& w, std::int32_t number)
    {
        // The order matters: Form_Load fills the item filter, cboCode_Click fills the work order
        // list from the chosen filter, and only then is there a number to choose. None of these
        // calls makes the window visible, so tests that check isVisible() call w.show()
        // beforehand.
        w.Form_Load();
        choose(*w.cboCode, u"All"_s);
        w.cboCode_Click();
        choose(*w.cboWork, QString::number(number));
        w.cboWork_Click();
    }
    // Reads one column of the list from top to bottom. Rows are counted from 1 but k from 0, so
    // column(list, 0) is the leftmost one.
    static QStringList column(const ListView& list, int k)
    {
        QStringList out;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            out << list.ListItems(i)->SubItems(k);
        return out;
    }

    // Business type found by SetUp and restored by TearDown.
    std::int32_t m_businessType = 0;
};

TEST_F(MaintenanceUpdateWindowTest, ChoosingAWorkOrderUnderAllSwitchesTheFilterToItsItemUnlessItIsNotListed)
{
    // Orders 1 and 2 are active. Order 3 has a PNNum, so it must stay out of the active list even
    // though it belongs to the same item as order 1.
    workOrder(1, "TRL1");
    workOrder(2, "SUB1");
    workOrder(3, "TRL1", u"PNNum = 'PN1'"_s);
    damage(1, 10, 1, true);
    damage(2, 10, 2, true);
    line(1, 1, 60);
    line(1, 2, 40);
    frmMaintenanceUpdate w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Active Work Orders"_s);
    // Only TRL1 is listed beside "All". SUB1 is a sub-hired item and is left out, although it has
    // an active work order.
    EXPECT_EQ(entries(*w.cboCode), (QStringList{u"All"_s, u"TRL1"_s}));
    EXPECT_FALSE(w.cmdSaveUpdate->isEnabled());
    EXPECT_FALSE(w.txtCost->isEnabled());
    choose(*w.cboCode, u"All"_s);
    w.cboCode_Click();
    // Under "All" the list does include order 2 of the sub-hired item, so "All" is the way to
    // reach it.
    EXPECT_EQ(entries(*w.cboWork), (QStringList{u"1"_s, u"2"_s}));
    choose(*w.cboWork, u"1"_s);
    w.cboWork_Click();
    // Choosing order 1 moves the filter from "All" to its item. The chosen number must survive
    // that change of filter.
    EXPECT_EQ(w.cboCode->currentText(), u"TRL1"_s);
    EXPECT_EQ(w.cboWork->currentText(), u"1"_s);
    EXPECT_EQ(w.shownNumber(), 1);
    EXPECT_EQ(w.lblSuppName->text(), u"Cape Trailer Repairs"_s);
    EXPECT_EQ(column(*w.lvwRepairs, 0), (QStringList{u"Body"_s, u"Brake Pads"_s}));
    EXPECT_EQ(column(*w.lvwRepairs, 4), (QStringList{u"60.00"_s, u"40.00"_s}));
    // The box shows the total of the lines: 60 + 40 = 100.00.
    EXPECT_EQ(w.txtCost->text(), u"100.00"_s);
    EXPECT_EQ(w.txtRemark->toPlainText(), u"Remark 1"_s);
    EXPECT_TRUE(w.txtInvoice->text().isEmpty());   // "None"
    EXPECT_TRUE(w.cmdSaveUpdate->isEnabled());
    EXPECT_TRUE(w.cmdLineDelete->isEnabled());
    // The window has not been shown yet, so isVisible() would be false for any control. isHidden()
    // reports whether the box itself was hidden.
    EXPECT_TRUE(w.chkComeBack->isHidden());
    // The handler reads the current selection, so the row is selected first and the click handler
    // is then called by hand. The remark has to follow from damage 1 to damage 2.
    w.lvwRepairs->setSelectedItem(w.lvwRepairs->ListItems(2));
    w.lvwRepairs_ItemClick();
    EXPECT_EQ(w.txtRemark->toPlainText(), u"Remark 2"_s);
    test::saveScreenshot(w, u"frmMaintenanceUpdate"_s);
    test::checkGeometry(w, u"frmMaintenanceUpdate"_s);

    // The filter now stands on TRL1, which does not cover order 2, so "All" has to be chosen again
    // first.
    choose(*w.cboCode, u"All"_s);
    w.cboCode_Click();
    choose(*w.cboWork, u"2"_s);
    w.cboWork_Click();
    // SUB1 is not in the filter, so there is nothing to switch to and "All" remains chosen.
    EXPECT_EQ(w.cboCode->currentText(), u"All"_s);
    EXPECT_EQ(w.shownNumber(), 2);
    EXPECT_EQ(w.lvwRepairs->ListItemCount(), 0);
}

// The controls as each kind of work order leaves them.
TEST_F(MaintenanceUpdateWindowTest, TheShownWorkOrderSetsTheControls)
{
    // Three work orders cover the states: order 1 is completed, order 2 is active without lines,
    // and order 3 is active with one line of 10. The table then opens them under different
    // business types.
    damage(1, 10, 1, true);
    damage(2, 10, 2, true);
    workOrder(1, "TRL1", u"PNNum = 'PN000001', InvNum = 'INV-1', ServiceQuality = 0"_s);
    line(1, 1, 10);
    workOrder(2, "TRL1");   // no lines
    workOrder(3, "TRL1", u"ServiceQuality = 30"_s);
    line(3, 2, 10);
    // Each row gives the business type, the active or completed mode, the work order number and
    // the expected controls. An active order without lines can still take a new line or be
    // deleted, but has nothing to cost, save or remove. The stored quality 0 is shown as
    // "Appalling-0%" while 30 leaves the box blank, so 0 must not be treated as no value. Vehicle
    // hire hides the quality controls.
    const struct {
        const char* name;
        std::int32_t businessType;
        bool active;
        std::int32_t number;
        bool costLocked, costEnabled, saveEnabled, lineDeleteEnabled, insertEnabled, headerDeleteEnabled, comeBack,
            qualityShown;
        const char* quality;
    } cases[] = {
        {"completed, property quality 0", business::PropertyManagement, false, 1, true, false, false, false, false, false,
         true, true, "Appalling-0%"},
        {"no lines", business::EquipmentHire, true, 2, false, false, false, false, true, true, false, true, ""},
        {"property quality 30", business::PropertyManagement, true, 3, false, true, true, true, true, true, false, true, ""},
        {"vehicle hire", business::VehicleHire, true, 3, false, true, true, true, true, true, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The business type and Active are both set before the window loads, because they decide
        // which work orders are listed and which controls appear.
        BusinessType() = c.businessType;
        frmMaintenanceUpdate w;
        w.Active = c.active;
        // The window has to be on screen here, since isVisible() on a control is false as long as
        // its window is not shown.
        w.show();
        show(w, c.number);
        EXPECT_EQ(w.shownNumber(), c.number);
        EXPECT_EQ(w.txtCost->Locked(), c.costLocked);
        EXPECT_EQ(w.txtCost->isEnabled(), c.costEnabled);
        EXPECT_EQ(w.cmdSaveUpdate->isEnabled(), c.saveEnabled);
        EXPECT_EQ(w.cmdLineDelete->isEnabled(), c.lineDeleteEnabled);
        EXPECT_EQ(w.cmdLineInsert->isEnabled(), c.insertEnabled);
        EXPECT_EQ(w.cmdHeaderDelete->isEnabled(), c.headerDeleteEnabled);
        EXPECT_EQ(w.chkComeBack->isVisible(), c.comeBack);
        EXPECT_EQ(w.cboServiceQuality->isVisible(), c.qualityShown);
        EXPECT_EQ(w.lblServiceQuality->isVisible(), c.qualityShown);
        EXPECT_EQ(w.cboServiceQuality->currentText(), QString::fromLatin1(c.quality));
        // Order 2 has no lines and totals 0.00; the other two orders each have a single line of
        // 10.
        EXPECT_EQ(w.txtCost->text(), c.number == 2 ? u"0.00"_s : u"10.00"_s);
        if (c.number == 1) {
            EXPECT_EQ(w.windowTitle(), u"Completed Work Orders"_s);
            EXPECT_EQ(w.txtInvoice->text(), u"INV-1"_s);
            EXPECT_TRUE(w.txtInvoice->Locked());
            EXPECT_FALSE(w.txtRemark->isEnabled());
            EXPECT_FALSE(w.dtpDateCompleted->isEnabled());
            // The chosen quality is 0 as a number too, and not merely a text that happens to be
            // displayed.
            EXPECT_EQ(w.chosenServiceQuality(), 0);
            test::saveScreenshot(w, u"frmMaintenanceUpdate-completed"_s);
        }
    }
}

TEST_F(MaintenanceUpdateWindowTest, AServiceWorkOrderShowsItsRateAndTheLayoutStays)
{
    // The order reaches its rate through a Services row: WorkOrderNumber 1 leads to RateCode SRV,
    // whose description fills the list. Its lines carry damage id 0, so there is no part to show
    // for them.
    workOrder(1, "TRL1", u"Source = 'Service'"_s);
    ExecuteCompanySql(u"INSERT INTO Services (Code, WorkOrderNumber, RateCode) VALUES ('1', 1, 'SRV')"_s);
    line(1, 0, 230);
    line(1, 0, 115);
    workOrder(2, "TRL1");
    damage(1, 10, 1, true);
    line(2, 1, 20);
    // Costs include tax, so at 15 percent the tax in 230 is 230 - 230 / 1.15 = 30, and in 115 it
    // is 115 - 115 / 1.15 = 15. Those are the amounts expected in column 3.
    TaxPercentage() = Currency::fromInt(15);
    frmMaintenanceUpdate w;
    w.show();
    show(w, 1);
    EXPECT_EQ(column(*w.lvwRepairs, 1), (QStringList{u"Full service"_s, u"Full service"_s}));
    EXPECT_EQ(column(*w.lvwRepairs, 3), (QStringList{u"30.00"_s, u"15.00"_s}));
    // Header positions count from 1 here, while column() and isColumnHidden() count from 0. Header
    // 2 is therefore the column read as 1 above, and the hidden column 0 is the one that holds the
    // part for damage lines.
    EXPECT_EQ(w.lvwRepairs->ColumnHeaderText(2), u"Rate"_s);
    EXPECT_TRUE(w.lvwRepairs->isColumnHidden(0));
    // For a service work order the box does not show the sum of the lines, which would be 345.00,
    // but 115.00, the cost of the second line.
    EXPECT_EQ(w.txtCost->text(), u"115.00"_s);
    test::saveScreenshot(w, u"frmMaintenanceUpdate-service"_s);
    // A cost typed for a service work order is not divided.
    w.txtCost->setText(u"80"_s);
    ASSERT_TRUE(w.txtCost_Leave());
    // Both lines receive the full 80, so the sum is 2 x 80 = 160. A damage work order would have
    // split the 80 between them.
    EXPECT_EQ(value(u"SELECT SUM(Cost) FROM WorkOrderLines WHERE WorkOrderCode = 1"_s).toCurrency(), Currency::fromInt(160));

    // The filter moved to TRL1 when order 1 was chosen. Order 2 belongs to the same item, so it
    // can be picked without going back to "All".
    choose(*w.cboWork, u"2"_s);
    w.cboWork_Click();
    // Order 2 is a damage work order, yet the list keeps the header and the hidden column that the
    // service order set.
    EXPECT_EQ(w.lvwRepairs->ColumnHeaderText(2), u"Rate"_s);
    EXPECT_TRUE(w.lvwRepairs->isColumnHidden(0));
    // TearDown does not touch the tax percentage, so the test puts it back itself.
    TaxPercentage() = Currency();
}

TEST_F(MaintenanceUpdateWindowTest, ATypedTotalIsSharedOverTheLinesAndTextIsRefused)
{
    workOrder(1, "TRL1");
    // Three lines of 1 each give a stored total of 3, and an uneven split when 100 is typed later.
    for (std::int32_t id : {1, 2, 3}) {
        damage(id, 10, 1, true);
        line(1, id, 1);
    }
    workOrder(2, "TRL1", u"PNNum = 'PN2'"_s);
    damage(4, 10, 1, true);
    line(2, 4, 7);
    frmMaintenanceUpdate w;
    w.show();
    show(w, 1);
    w.txtCost->setText(u"abc"_s);
    // The expectation must be queued before the key press, because the message box is raised while
    // the key is being handled.
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle(u"Invalid Input"_s);
    w.txtCost->setFocus();
    QTest::keyClick(w.txtCost, Qt::Key_Return);
    // The refused text reaches no line: the stored total is still 3.
    EXPECT_EQ(value(u"SELECT SUM(Cost) FROM WorkOrderLines WHERE WorkOrderCode = 1"_s).toCurrency(), Currency::fromInt(3));

    w.txtCost->setText(u"100"_s);
    QTest::keyClick(w.txtCost, Qt::Key_Return);
    // 100 / 3 is stored as 33.3333 in each line, so minimum and maximum agree and no line takes
    // the remainder. The lines add up to 99.9999, which is still 100.00 at the two decimals of the
    // box.
    EXPECT_EQ(value(u"SELECT MIN(Cost) FROM WorkOrderLines WHERE WorkOrderCode = 1"_s).toCurrency().toFixed(4), u"33.3333"_s);
    EXPECT_EQ(value(u"SELECT MAX(Cost) FROM WorkOrderLines WHERE WorkOrderCode = 1"_s).toCurrency().toFixed(4), u"33.3333"_s);
    EXPECT_EQ(w.txtCost->text(), u"100.00"_s);

    // A completed work order's box is locked: leaving it writes nothing.
    frmMaintenanceUpdate done;
    // Order 2 has a PNNum, so it is listed only when the window is in completed mode.
    done.Active = false;
    show(done, 2);
    done.txtCost->setText(u"50"_s);
    // Leaving the locked box still succeeds, so the focus can move on. The stored 7 is unchanged
    // and the typed 50 is replaced by the stored amount.
    ASSERT_TRUE(done.txtCost_Leave());
    EXPECT_EQ(value(u"SELECT Cost FROM WorkOrderLines WHERE WorkOrderCode = 2"_s).toCurrency(), Currency::fromInt(7));
    EXPECT_EQ(done.txtCost->text(), u"7.00"_s);
}

TEST_F(MaintenanceUpdateWindowTest, PrintPutsTheChosenWorkOrdersA4DocumentOnTheReportPrinter)
{
    damage(1, 10, 1, true);
    workOrder(4, "TRL1", u"PNNum = 'PN000004'"_s);
    line(4, 1, 10);
    QStringList captions;
    QStringList shown;
    // The previewer receives the report in place of a preview window. It records the caption of
    // each request and the texts laid out on the pages, which the checks below search.
    report::setPreviewer([&](const report::PreviewRequest& r) {
        captions << r.caption;
        shown = r.report->layoutPages().texts();
    });
    // The report printer is the fourth entry. With "Screen Print" there, the output goes to the
    // previewer, which gets that name as its caption.
    WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
    frmMaintenanceUpdate w;
    w.Active = false;
    show(w, 4);
    ASSERT_TRUE(w.cmdPrint->isEnabled());
    w.cmdPrint_Click();
    ASSERT_EQ(captions, QStringList{u"Screen Print"_s});
    EXPECT_TRUE(shown.contains(u"WO4"_s)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(u"Cape Trailer Repairs"_s)) << shown.join(u'|').toStdString();

    // Deleted on another workstation meanwhile: said so, nothing printed.
    ExecuteCompanySql(u"DELETE FROM WorkOrderHeader WHERE [Number] = 4"_s);
    test::prompts().expectMsgBox("Works order 4 no longer exists.");
    w.cmdPrint_Click();
    // The count is still 1 from the first print, so the previewer was not called for the deleted
    // order.
    EXPECT_EQ(captions.size(), 1);
    // The previewer refers to local variables of this test and must be removed before they go out
    // of scope. TearDown does not reset it or the printers.
    report::setPreviewer({});
    WorkstationPrinters() = {};
}

TEST_F(MaintenanceUpdateWindowTest, SaveWritesTheHeaderAndOffersEachUnbilledDamageForBilling)
{
    // Only property management offers damages for billing on save. The captions are needed as
    // well, since the message about billing starts with the maintenance caption.
    BusinessType() = business::PropertyManagement;
    Captions() = std::make_unique<clsCaptions>();
    workOrder(1, "TRL1");
    damage(1, 10, 1, true);
    damage(2, 10, 2, true);
    damage(3, 10, 2, true, 3);   // billed to the office already
    line(1, 1, 10);
    line(1, 2, 10);
    line(1, 3, 10);
    line(1, 0, 5);               // names no damage: nothing to bill
    QList<std::int32_t> offered;
    // The hook runs instead of the billing window and returns without recording anything, so the
    // damages it is offered stay unbilled. The size of the list is the number of times the window
    // was opened.
    modalHook<frmMaintenanceCapture>() = [&offered](frmMaintenanceCapture&) { offered << static_cast<std::int32_t>(offered.size()); };
    frmMaintenanceUpdate w;
    w.show();
    show(w, 1);
    // The invoice number is typed key by key because the test is about typed letters turning into
    // capitals.
    QTest::keyClicks(w.txtInvoice, u"inv-42a"_s);
    EXPECT_EQ(w.txtInvoice->text(), u"INV-42A"_s);
    w.dpInvDate->setDate(QDate(2026, 3, 1));
    w.dtpDateCompleted->setDate(QDate(2026, 3, 4));
    w.dtpTimeCompleted->setTime(QTime(16, 45, 10));
    // The percentage in the chosen entry is what gets stored, so "Good-80%" must end up as 80. The
    // text "Very good" then fails to match an entry and must not overwrite that choice.
    w.cboServiceQuality->setEditText(u"Good-80%"_s);
    w.cboServiceQuality_Validate();
    w.cboServiceQuality->setEditText(u"Very good"_s);   // not an entry: the choice stays
    w.cboServiceQuality_Validate();

    // Answering No must leave the header as it was and open no billing window. The InvNum is
    // therefore still "None".
    test::prompts().expectMsgBox(u"Save changes to current Works Order?"_s).withTitle(u"Save?"_s).answer(ui::vbNo);
    w.cmdSaveUpdate_Click();
    EXPECT_TRUE(value(u"SELECT InvNum FROM WorkOrderHeader WHERE [Number] = 1"_s).toString() == u"None"_s);
    EXPECT_TRUE(offered.isEmpty());

    const QString word = Captions()->MaintenanceCaption();
    test::prompts().expectMsgBox(u"Save changes to current Works Order?"_s).answer(ui::vbYes);
    // Two messages are expected for four lines: damages 1 and 2 are unbilled, damage 3 is already
    // billed, and the last line names no damage.
    test::prompts().expectMsgBox(word + u" needs to be billed."_s).withTitle(u"Billed"_s);
    test::prompts().expectMsgBox(word + u" needs to be billed."_s).withTitle(u"Billed"_s);
    w.cmdSaveUpdate_Click();
    EXPECT_EQ(offered.size(), 2);
    EXPECT_EQ(value(u"SELECT InvNum FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), u"INV-42A"_s);
    EXPECT_EQ(value(u"SELECT InvDate FROM WorkOrderHeader WHERE [Number] = 1"_s).toDate().date(), QDate(2026, 3, 1));
    EXPECT_EQ(value(u"SELECT CompletedDate FROM WorkOrderHeader WHERE [Number] = 1"_s).toDate().date(), QDate(2026, 3, 4));
    EXPECT_EQ(value(u"SELECT CompletedTime FROM WorkOrderHeader WHERE [Number] = 1"_s).toDate().time(), QTime(16, 45, 10));
    EXPECT_EQ(value(u"SELECT ServiceQuality FROM WorkOrderHeader WHERE [Number] = 1"_s).toInt32(), 80);
    // Left unbilled: no supplier invoice, the work order stays active.
    EXPECT_EQ(value(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), QString());
    EXPECT_TRUE(w.cmdSaveUpdate->isEnabled());
}

// The billing window as the user answers it: its payer chosen (or typed), then Record, or Cancel.
void bill(frmMaintenanceCapture& capture, const QString& payer)
{
    // An empty payer stands for a user who cancels.
    if (payer.isEmpty()) {
        capture.cmdCancel_Click();
        return;
    }
    // The payer is set as free text and not picked from the list, so a name that is no entry, such
    // as "Nobody", can be tried as well.
    capture.cboBillPeople->setEditText(payer);
    capture.cmdRecord_Click();
}

TEST_F(MaintenanceUpdateWindowTest, SaveRecordsTheSupplierInvoiceOnlyOnceEveryDamageIsBilled)
{
    BusinessType() = business::PropertyManagement;
    Captions() = std::make_unique<clsCaptions>();
    // The counter is changed in the table first and the parameters are then built again, so that
    // the window works with SUP0001.
    ExecuteCompanySql(u"UPDATE Parameter SET NextSuppInvNum = 'SUP0001'"_s);
    Parameters() = std::make_shared<clsParameters>();
    workOrder(1, "TRL1");
    damage(1, 10, 1, true);
    damage(2, 10, 2, true);
    line(1, 1, 60);
    line(1, 2, 40);
    // The answers are used up in order. In the first save damage 1 goes to "Office"; damage 2 gets
    // "Nobody", which is refused, and the empty answer then cancels. The last "Office" is for
    // damage 2 in the second save.
    QStringList answers{u"Office"_s, u"Nobody"_s, QString(), u"Office"_s};
    modalHook<frmMaintenanceCapture>() = [&answers](frmMaintenanceCapture& capture) {
        ASSERT_FALSE(answers.isEmpty());
        const QString payer = answers.takeFirst();
        bill(capture, payer);
        if (!capture.MaintenanceBilled() && !payer.isEmpty())
            bill(capture, answers.takeFirst());   // refused: the user cancels
    };
    frmMaintenanceUpdate w;
    w.show();
    show(w, 1);
    w.txtInvoice->setText(u"INV-9"_s);
    const QString billed = Captions()->MaintenanceCaption() + u" needs to be billed."_s;
    test::prompts().expectMsgBox(u"Save changes to current Works Order?"_s).answer(ui::vbYes);
    // The messages come in this order: one for damage 1, one for damage 2, and then the refusal of
    // "Nobody" from inside the billing window.
    test::prompts().expectMsgBox(billed);
    test::prompts().expectMsgBox(billed);
    test::prompts().expectMsgBox(u"Please select the person to be billed"_s);
    w.cmdSaveUpdate_Click();
    // Billing to the office gives status 3. Damage 1 keeps it although damage 2 was cancelled, but
    // the supplier invoice has to wait, so PNNum stays empty and SupplierHistory has no rows.
    EXPECT_EQ(value(u"SELECT BillStatus FROM Damages WHERE DamageID = 1"_s).toInt32(), 3);
    EXPECT_EQ(value(u"SELECT BillStatus FROM Damages WHERE DamageID = 2"_s).toInt32(), 0);
    EXPECT_EQ(value(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), QString());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SupplierHistory"_s).toInt32(), 0);

    // Again: only the damage still unbilled is offered, then the invoice from the own counter.
    test::prompts().expectMsgBox(u"Save changes to current Works Order?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(billed);
    test::prompts().expectMsgBox(u"Update Invoice?"_s).answer(ui::vbYes);
    w.cmdSaveUpdate_Click();
    EXPECT_TRUE(answers.isEmpty());
    // The invoice takes the number the counter held, SUP0001, for both the header and the history
    // row, and the counter moves on to SUP0002.
    EXPECT_EQ(value(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), u"SUP0001"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SupplierHistory WHERE Inv_Id = 'SUP0001'"_s).toInt32(), 1);
    EXPECT_EQ(value(u"SELECT NextSuppInvNum FROM Parameter"_s).toString().trimmed(), u"SUP0002"_s);
    // With a PNNum the order counts as completed, so the open window locks its editing controls
    // and offers the come-back box at once, without being loaded again.
    EXPECT_FALSE(w.cmdSaveUpdate->isEnabled());
    EXPECT_FALSE(w.txtCost->isEnabled());
    EXPECT_FALSE(w.cmdLineInsert->isEnabled());
    EXPECT_TRUE(w.chkComeBack->isVisible());
    test::saveScreenshot(w, u"frmMaintenanceUpdate-saved"_s);
}

TEST_F(MaintenanceUpdateWindowTest, SaveOfAnotherBusinessTypeGoesStraightToTheSupplierInvoice)
{
    ExecuteCompanySql(u"UPDATE Parameter SET NextSuppInvNum = 'SUP0007'"_s);
    Parameters() = std::make_shared<clsParameters>();
    workOrder(1, "TRL1");
    damage(1, 10, 1, true);   // unbilled, but only property management bills damages here
    line(1, 1, 60);
    bool offered = false;
    modalHook<frmMaintenanceCapture>() = [&offered](frmMaintenanceCapture&) { offered = true; };
    frmMaintenanceUpdate w;
    show(w, 1);
    test::prompts().expectMsgBox(u"Save changes to current Works Order?"_s).answer(ui::vbYes);
    // Declining the invoice leaves the order active and the save button enabled, so the same save
    // can be repeated and accepted below.
    test::prompts().expectMsgBox(u"Update Invoice?"_s).answer(ui::vbNo);
    w.cmdSaveUpdate_Click();
    EXPECT_TRUE(w.cmdSaveUpdate->isEnabled());
    test::prompts().expectMsgBox(u"Save changes to current Works Order?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Update Invoice?"_s).answer(ui::vbYes);
    w.cmdSaveUpdate_Click();
    // Neither save opened the billing window, although damage 1 was unbilled both times.
    EXPECT_FALSE(offered);
    EXPECT_EQ(value(u"SELECT PNNum FROM WorkOrderHeader WHERE [Number] = 1"_s).toString(), u"SUP0007"_s);
    EXPECT_FALSE(w.cmdSaveUpdate->isEnabled());
}

TEST_F(MaintenanceUpdateWindowTest, DeletingALineOrTheWorkOrderAsksFirst)
{
    workOrder(1, "TRL1");
    damage(1, 10, 1, true);
    damage(2, 10, 2, true);
    line(1, 1, 10);
    line(1, 2, 10);
    frmMaintenanceUpdate w;
    show(w, 1);
    // Row 2 is the line of damage 2. It stays selected after the first question is answered No, so
    // the second call deletes that same line.
    w.lvwRepairs->setSelectedItem(w.lvwRepairs->ListItems(2));
    test::prompts().expectMsgBox(u"Are you sure you want to delete the current line entry?"_s).withTitle(u"Delete Line?"_s).answer(ui::vbNo);
    w.cmdLineDelete_Click();
    EXPECT_EQ(w.lvwRepairs->ListItemCount(), 2);
    test::prompts().expectMsgBox(u"Are you sure you want to delete the current line entry?"_s).answer(ui::vbYes);
    w.cmdLineDelete_Click();
    EXPECT_EQ(column(*w.lvwRepairs, 0), (QStringList{u"Body"_s}));
    // Deleting the line opens the damage again, so it can be put on another work order.
    EXPECT_FALSE(value(u"SELECT Repaired FROM Damages WHERE DamageID = 2"_s).toBool());

    test::prompts().expectMsgBox(u"Are you sure you want to delete the current works order?"_s)
        .withTitle(u"Delete Works Order?"_s)
        .answer(ui::vbYes);
    w.cmdHeaderDelete_Click();
    // Deleting the whole order ends the dialog as accepted. Its remaining line goes with it, and
    // damage 1 is opened again like damage 2 before it.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(value(u"SELECT Repaired FROM Damages WHERE DamageID = 1"_s).toBool());
    EXPECT_TRUE(value(u"SELECT COUNT(*) FROM WorkOrderHeader"_s).toInt32() == 0);
    EXPECT_TRUE(value(u"SELECT COUNT(*) FROM WorkOrderLines"_s).toInt32() == 0);
}

TEST_F(MaintenanceUpdateWindowTest, InsertLineListsTheOpenDamagesOfTheShownWorkOrdersItem)
{
    // A sub-hire item's work order leaves the filter on "All"; its damages are still offered.
    workOrder(1, "SUB1");
    // Damages 1 and 2 belong to booking 20, which is for SUB1, so they match the shown order.
    // Damage 3 hangs on booking 10 of TRL1 and must not be offered.
    damage(1, 20, 1, false);
    damage(2, 20, 2, false);
    damage(3, 10, 2, false);   // another item's
    frmMaintenanceUpdate w;
    w.show();
    show(w, 1);
    ASSERT_EQ(w.cboCode->currentText(), u"All"_s);
    w.cmdLineInsert_Click();
    EXPECT_TRUE(w.fraComeBack->isVisible());
    // The main frame is disabled while the panel is open, so the order cannot be changed
    // underneath it. The panel's own remarks box, txtRemarks, is for come-backs only and stays
    // hidden here; txtRemark is a different box.
    EXPECT_FALSE(w.fraMain->isEnabled());
    EXPECT_FALSE(w.txtRemarks->isVisible());
    EXPECT_EQ(column(*w.lvwComeBack, 2), (QStringList{u"Body"_s, u"Brake Pads"_s}));
    EXPECT_TRUE(w.cmdAccept->isEnabled());
    test::saveScreenshot(w, u"frmMaintenanceUpdate-insert"_s);
    w.lvwComeBack->ListItems(1)->setChecked(true);
    w.lvwComeBack->ListItems(2)->setChecked(true);
    w.cmdAccept_Click();
    EXPECT_FALSE(w.fraComeBack->isVisible());
    EXPECT_TRUE(w.fraMain->isEnabled());
    // Both ticked damages become lines with no cost yet, hence 0.00, and are marked as repaired.
    // That is why the next opening of the panel finds nothing to offer.
    EXPECT_EQ(w.lvwRepairs->ListItemCount(), 2);
    EXPECT_EQ(w.txtCost->text(), u"0.00"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Damages WHERE Repaired = True"_s).toInt32(), 2);

    w.cmdLineInsert_Click();   // nothing open any more
    EXPECT_EQ(w.lvwComeBack->ListItemCount(), 0);
    EXPECT_FALSE(w.cmdAccept->isEnabled());
    w.cmdAccept_Click();       // nothing ticked: only closes
    EXPECT_FALSE(w.fraComeBack->isVisible());
}

TEST_F(MaintenanceUpdateWindowTest, ACompletedWorkOrderRecordsAComeBack)
{
    // The PNNum makes this a completed work order, which together with Active = false lets the
    // window list it and show the come-back box.
    workOrder(1, "TRL1", u"PNNum = 'PN000001'"_s);
    damage(1, 10, 1, true);
    damage(2, 10, 2, true);
    line(1, 1, 10);
    line(1, 2, 10);
    frmMaintenanceUpdate w;
    w.Active = false;
    w.show();
    show(w, 1);
    ASSERT_TRUE(w.chkComeBack->isVisible());
    w.chkComeBack->click();
    EXPECT_TRUE(w.comeBackMode());
    EXPECT_TRUE(w.txtRemarks->isVisible());
    // The due date starts at today, which is the day the fixture pinned the clock to.
    EXPECT_EQ(w.dtpDueDate->date(), QDate(2026, 3, 5));
    EXPECT_EQ(column(*w.lvwComeBack, 1), (QStringList{u"1"_s, u"2"_s}));
    test::saveScreenshot(w, u"frmMaintenanceUpdate-comeback"_s);
    // Closing the panel unticks the box as well, so the clicks below start from an unticked state.
    w.cmdClose_Click();
    EXPECT_FALSE(w.fraComeBack->isVisible());
    EXPECT_FALSE(w.chkComeBack->isChecked());

    w.chkComeBack->click();   // unticking opens it too
    w.chkComeBack->click();
    EXPECT_TRUE(w.fraComeBack->isVisible());
    // Only damage 2 is ticked, so the new work order must get one line and not both.
    w.lvwComeBack->ListItems(2)->setChecked(true);
    w.txtRemarks->setPlainText(u"Brakes again"_s);
    w.dtpDueDate->setDate(QDate(2026, 3, 9));
    test::prompts().expectMsgBox(u"A new Works Order was created"_s).withTitle(u"Works Order Created"_s);
    w.cmdAccept_Click();
    // The window stays on the original work order after the new one has been created.
    EXPECT_EQ(w.shownNumber(), 1);
    // The new header is marked as a come-back and carries the PNNum of the original, which links
    // the two.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderHeader WHERE Comeback = True AND PNNum = 'PN000001' AND "
                     "Remarks = 'Brakes again'"_s)
                  .toInt32(),
              1);
    // Damage 2 now has two lines: the original one and the one on the new work order.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderLines WHERE DamageID = 2"_s).toInt32(), 2);
}

TEST_F(MaintenanceUpdateWindowTest, OneWorkOrderModeShowsOnlyThatWorkOrder)
{
    BusinessType() = business::VehicleHire;
    workOrder(5, "TRL1", u"Source = 'Service'"_s);
    line(5, 0, 300);
    frmMaintenanceUpdate w;
    // These members choose the mode and must be set before Form_Load. The selection frame is
    // hidden in this mode, so the test loads the window directly and does not use the helper that
    // picks from the lists.
    w.DisplayAllWO = false;
    w.WorkOrderNum = 5;
    w.Service = true;
    w.lblSuppName->setText(u"Cape Trailer Repairs"_s);
    w.show();
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Work Order Number: 5"_s);
    EXPECT_FALSE(w.fraSelect->isVisible());
    EXPECT_EQ(w.shownNumber(), 5);
    EXPECT_EQ(w.txtCost->text(), u"300.00"_s);
    EXPECT_TRUE(w.cmdSaveUpdate->isEnabled());
    // The object name is printed on failure, since the loop would otherwise not show which of the
    // five controls was visible.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.cmdLineDelete, w.cmdLineInsert, w.cmdHeaderDelete, w.txtRemark,
                                                            w.lblRemark})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    test::saveScreenshot(w, u"frmMaintenanceUpdate-one"_s);
    test::checkGeometry(w, u"frmMaintenanceUpdate-one"_s);
}

TEST_F(MaintenanceUpdateWindowTest, TheChartsWorksOrdersEntriesOpenTheWindowOnTheirMode)
{
    // Installing registers an opener under the window's name, and the chart looks it up by that
    // text. The assertion on the lookup comes before the entry is used.
    InstallWorkOrderWindows();
    const auto open = chartWindows().reportWindows.find(u"frmMaintenanceUpdate"_s);
    ASSERT_NE(open, chartWindows().reportWindows.end());
    QStringList captions;
    // The hook runs in place of the modal window and notes its title, so the test does not wait
    // for a user.
    modalHook<frmMaintenanceUpdate>() = [&captions](frmMaintenanceUpdate& w) { captions << w.windowTitle(); };
    // The first argument selects the mode: 1 opens the active work orders and 0 the completed
    // ones.
    open->second(1, u"Active"_s);
    open->second(0, u"Completed"_s);
    EXPECT_EQ(captions, (QStringList{u"Active Work Orders"_s, u"Completed Work Orders"_s}));
}

} // namespace
} // namespace qb
