/*
 * Drives the work-order window for one stored item or property through its real opener and checks
 * both the window and the rows it writes. Each test picks a business with company() and calls
 * open(), whose callback plays the user: find a supplier, mark damages or choose a rate, give an
 * amount, record. SetUp hooks the supplier and rate lists so that they answer at once, and seeds
 * the rows the expectations rely on. Where another workstation has to interfere, a second
 * connection to the same file does it while the window is open.
 */
#include "workorders/windows/frmMaintenanceRepairs.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MaintenanceRepairsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Registration) VALUES "
                          "('VAN1', ' Panel van ', 'CA 123-456'), ('FLAT1', 'Sea View 1', '')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Item) VALUES ('VAN1', 'Panel van', True)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('SVC', 'Annual service', 850)"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('SUP1', 'Cape Panel Beaters ')"_s);
        ExecuteCompanySql(u"INSERT INTO Parts (PartCode, Description) VALUES (1, 'Bonnet'), (2, 'Door')"_s);
        ExecuteCompanySql(u"INSERT INTO TypeDamage (TypeCode, Description) VALUES (1, 'Dent'), (2, 'Scratch')"_s);
        // Ties the damages to VAN1: they carry booking number 11, not an item code. FLAT1 has no
        // booking, so its window opens with nothing to repair.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientCode) VALUES (11, 'VAN1', 'C1')"_s);
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Repaired) VALUES "
                          "(1, 11, 1, 1, False), (2, 11, 2, 2, False), (3, 11, 1, 2, False)"_s);
        // Answers as if the user had picked SUP1, but just when the list was opened to search;
        // without Search set, the window gets no supplier.
        mainWindowTargets().showSupplierList = [](frmSuppliersKestra& list) {
            if (list.Search) {
                list.Number = u"SUP1"_s;
                list.Description = u"Cape Panel Beaters"_s;
            }
        };
        // Hands back the code alone; the description Annual service and the charge of 850 have to
        // come from the Rates row.
        modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
            if (list.ItemType == u"Rate"_s)
                list.Code = u"SVC"_s;
        };
    }
    void TearDown() override { CompanyConnection().reset(); }

    // Has to run before open(): SetUp sets neither the business type nor the captions, and the
    // captions are created after the type.
    static void company(std::int32_t businessType)
    {
        BusinessType() = businessType;
        Captions() = std::make_unique<clsCaptions>();
    }

    // Opens the window through its opener; `user` stands in for the person while it is shown.
    static void open(const QString& item, bool services, const std::function<void(frmMaintenanceRepairs&)>& user)
    {
        InstallMaintenanceRepairs();
        // The callback holds the test's checks, so a window that failed to open would skip them
        // without a failure; this flag catches that.
        bool shown = false;
        modalHook<frmMaintenanceRepairs>() = [&](frmMaintenanceRepairs& w) {
            shown = true;
            user(w);
        };
        // Returns after the callback has run, so a test can check the stored rows as soon as
        // open() is back. The second argument picks services (true) or repairs (false).
        serviceWorkOrders()(item, services);
        EXPECT_TRUE(shown);
    }

    static QStringList headings(ListView& list)
    {
        QStringList texts;
        for (int c = 1; c <= list.ColumnHeaderCount(); ++c)
            texts << list.ColumnHeaderText(c);
        return texts;
    }

    // Sub-item 0 is the row's own first text, so k counts from 0 while headings() counts from 1:
    // Damage Part is heading 2 and sub-item 1.
    static QStringList column(ListView& list, int k)
    {
        QStringList texts;
        for (int i = 1; i <= list.ListItemCount(); ++i)
            texts << list.ListItems(i)->SubItems(k);
        return texts;
    }

    // A table cell that was not filled has no item at all, which is read here as an empty text, so
    // cleared and untouched cells compare alike.
    static QStringList gridRow(frmMaintenanceRepairs& w)
    {
        QStringList texts;
        for (int c = 0; c < 3; ++c)
            texts << (w.grdServices->item(0, c) ? w.grdServices->item(0, c)->text() : QString());
        return texts;
    }

    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }

    // Kept so that a test can open a second connection to the same file and act as another
    // workstation.
    QString m_path;
};

// Splits 100 over three damages: each line gets 33.33 and the odd cent is dropped, so the work
// order is listed and totalled at 99.99 and not at the 100.00 typed.
TEST_F(MaintenanceRepairsTest, ThreeDamagesShareTheQuotedAmountAndTheWorkOrderIsListed)
{
    company(business::EquipmentHire);
    open(u"VAN1"_s, false, [&](frmMaintenanceRepairs& w) {
        EXPECT_EQ(w.windowTitle(), u"Record Damage Work Order"_s);
        EXPECT_EQ(w.lblItem->text(), u"Item Code :"_s);
        EXPECT_EQ(w.lblReg->text(), u"Serial Number"_s);
        EXPECT_EQ(w.lblSupplier->text(), u"Supplier Code"_s);
        EXPECT_EQ(w.lblCode->text(), u"VAN1"_s);
        EXPECT_EQ(w.lblDesc->text(), u"Panel van"_s);
        EXPECT_EQ(w.lblRegi->text(), u"CA 123-456"_s);
        EXPECT_EQ(w.dtpDueDate->date(), clock::today());
        EXPECT_EQ(headings(*w.lvwRepairs),
                  (QStringList{u"No"_s, u"Damage Part"_s, u"Type of Damage"_s, u"WO Type"_s}));
        EXPECT_EQ(column(*w.lvwRepairs, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
        EXPECT_EQ(column(*w.lvwRepairs, 1), (QStringList{u"Bonnet"_s, u"Door"_s, u"Bonnet"_s}));
        EXPECT_EQ(column(*w.lvwRepairs, 2), (QStringList{u"Dent"_s, u"Scratch"_s, u"Scratch"_s}));
        EXPECT_EQ(column(*w.lvwRepairs, 3), (QStringList{u"Damage"_s, u"Damage"_s, u"Damage"_s}));
        EXPECT_TRUE(w.Shape5->isHidden()) << "the come-back legend is the property company's";
        // No work orders yet.
        EXPECT_EQ(w.lblAll->text(), u"All WO (0)"_s);
        EXPECT_EQ(w.lblActive->text(), u"Active WO (0)"_s);
        EXPECT_EQ(w.lblHistoric->text(), u"Historic WO (0)"_s);
        EXPECT_EQ(w.txtTotal->text(), u"0"_s);
        EXPECT_FALSE(w.lvwWork->isEnabled());
        EXPECT_FALSE(w.btnRecord->isEnabled());
        EXPECT_FALSE(w.txtCost->isEnabled());
        EXPECT_TRUE(w.chkOne->isChecked());

        w.btnFind_Click();
        EXPECT_EQ(w.txtSupplier->text(), u"SUP1"_s);
        EXPECT_EQ(w.lblSupplierDesc->text(), u"Cape Panel Beaters"_s);
        EXPECT_TRUE(w.btnRecord->isEnabled());
        EXPECT_TRUE(w.txtCost->isEnabled());
        EXPECT_TRUE(w.lvwRepairs->isEnabled());
        // Switches the list to several selections and unticks chkOne; it has to come before the
        // loop that marks three rows.
        w.chkMulti_MouseDown();
        EXPECT_FALSE(w.chkOne->isChecked());
        EXPECT_TRUE(w.lvwRepairs->MultiSelect());
        for (int i = 1; i <= 3; ++i)
            w.lvwRepairs->ListItems(i)->setSelected(true);
        w.txtCost->setText(u"100"_s);
        // Setting the text does not move the focus, so the handler that formats 100 as 100.00 is
        // called by hand.
        w.txtCost_LostFocus();
        EXPECT_EQ(w.txtCost->text(), u"100.00"_s);
        test::checkFirstSize(w, u"frmMaintenanceRepairs"_s);

        w.btnRecord_Click();
        EXPECT_EQ(w.lvwRepairs->ListItemCount(), 0) << "the repaired damages are no longer open";
        // With the last open damage repaired there is nothing left to record, so the inputs are
        // disabled. After a service btnFind stays enabled instead, as another service can follow.
        for (QWidget* c : std::initializer_list<QWidget*>{w.btnFind, w.txtSupplier, w.chkOne, w.chkMulti, w.dtpDueDate})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_FALSE(w.btnRecord->isEnabled());
        EXPECT_TRUE(w.txtSupplier->text().isEmpty());
        EXPECT_TRUE(w.txtCost->text().isEmpty());
        ASSERT_EQ(w.lvwWork->ListItemCount(), 1);
        const ListItem* row = w.lvwWork->ListItems(1);
        EXPECT_EQ(row->SubItems(1), QString::number(w.Code));
        EXPECT_EQ(row->SubItems(2), u"SUP1"_s);
        EXPECT_EQ(row->SubItems(3), u"99.99"_s);
        EXPECT_EQ(row->SubItems(4), u"Damage"_s);
        EXPECT_EQ(row->SubItems(5), QString()) << "the invoice \"None\" shows empty";
        EXPECT_EQ(w.lblAll->text(), u"All WO (1)"_s);
        EXPECT_EQ(w.lblActive->text(), u"Active WO (1)"_s);
        EXPECT_EQ(w.txtTotal->text(), u"99.99"_s);
        EXPECT_TRUE(w.lvwWork->isEnabled());
    });
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderLines WHERE Cost = 33.33"_s).toInt32(), 3);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Damages WHERE Repaired = True"_s).toInt32(), 3);
}

// The amount is shared among the damages still open at the moment of recording. Three were marked,
// but damage 2 was repaired meanwhile, so 100 is split as 50 and 50 over damages 1 and 3, and the
// total comes out whole.
TEST_F(MaintenanceRepairsTest, ADamageRepairedElsewhereWhileTheWindowIsOpenLeavesTwoLinesOfFifty)
{
    company(business::EquipmentHire);
    open(u"VAN1"_s, false, [&](frmMaintenanceRepairs& w) {
        w.btnFind_Click();
        w.chkMulti_MouseDown();
        for (int i = 1; i <= 3; ++i)
            w.lvwRepairs->ListItems(i)->setSelected(true);
        w.txtCost->setText(u"100"_s);
        const db::ConnectionPtr other = db::openFileDatabase(m_path, test::companyDatabasePassword());
        other->execute(u"UPDATE Damages SET Repaired = True WHERE DamageID = 2"_s);
        other->close();
        w.btnRecord_Click();
        EXPECT_EQ(column(*w.lvwWork, 3), QStringList{u"100.00"_s});
    });
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderLines WHERE Cost = 50 AND DamageID IN (1, 3)"_s).toInt32(), 2);
    // Counts lines of any cost, so an extra line for damage 2 would show up here even if the count
    // above missed it.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderLines"_s).toInt32(), 2);
}

// Walks through the refusals for repairs and services, with a fresh window for each. For repairs,
// a single space counts as a missing amount, while an empty box is treated like abc, as not
// numeric. For services, a space asks for a service, and a numeric 12 is still refused because no
// rate was chosen.
TEST_F(MaintenanceRepairsTest, AnAmountThatIsMissingOrNotANumberOrAServiceWithoutItsChargeIsRefused)
{
    company(business::EquipmentHire);
    const struct {
        bool services;
        const char* amount;
        const char* text;
        const char* title;
    } cases[] = {
        {false, " ", "Please enter the Quoted Amount for the Repair/Service", "Quoted Amount"},
        {false, "abc", "Please enter a numeric value for the cost", "Numeric Value"},
        {false, "", "Please enter a numeric value for the cost", "Numeric Value"},
        {true, " ", "Please select a Service", "Service"},
        {true, "12", "Please select a Rate for the service.", "Select Rate"},
    };
    for (const auto& c : cases) {
        open(u"VAN1"_s, c.services, [&](frmMaintenanceRepairs& w) {
            w.btnFind_Click();
            w.txtCost->setText(QString::fromUtf8(c.amount));
            test::prompts().expectMsgBox(QString::fromUtf8(c.text)).withTitle(QString::fromUtf8(c.title));
            w.btnRecord_Click();
            EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);
            if (QString::fromUtf8(c.amount) == u"abc"_s) {
                EXPECT_EQ(w.txtCost->selectedText(), u"abc"_s);
            }
        });
    }
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM WorkOrderHeader"_s).toInt32(), 0);
}

// Records the same service twice in one window. Each order takes the next service number for
// FLAT1, 1 and then 2, and the total grows to twice 850, shown as 1700.00.
TEST_F(MaintenanceRepairsTest, RoutineMaintenanceOfAPropertyIsNumberedOneThenTwo)
{
    company(business::PropertyManagement);
    open(u"FLAT1"_s, true, [&](frmMaintenanceRepairs& w) {
        EXPECT_EQ(w.windowTitle(), u"Record Routine Maintenance"_s);
        EXPECT_EQ(w.lblItem->text(), u"Property Code :"_s);
        EXPECT_EQ(w.lblCost->text(), u"Quoted Amount For Services:"_s);
        EXPECT_TRUE(w.lblReg->isHidden());
        EXPECT_TRUE(w.lvwRepairs->isHidden());
        EXPECT_FALSE(w.Shape5->isHidden());
        EXPECT_TRUE(w.btnRate->isHidden());
        for (int round = 1; round <= 2; ++round) {
            w.btnFind_Click();
            EXPECT_TRUE(w.grdServices->isEnabled());
            // A child reports isVisible() as false while its window is not on screen, so the
            // button is judged here just when the window is shown.
            EXPECT_TRUE(w.btnRate->isVisible() || !w.isVisible());
            w.btnRate_Click();
            EXPECT_EQ(w.txtCost->text(), u"850.00"_s);
            EXPECT_EQ(w.ChosenRate(), u"SVC"_s);
            EXPECT_EQ(gridRow(w), (QStringList{QString::number(round), u"Annual service"_s, u"Service"_s}));
            if (round == 1)
                test::checkFirstSize(w, u"frmMaintenanceRepairs-service"_s);
            w.btnRecord_Click();
            // Recording empties the row and forgets the rate, which is why the next round starts
            // over with supplier and rate.
            EXPECT_EQ(gridRow(w), (QStringList{QString(), QString(), QString()}));
            EXPECT_TRUE(w.ChosenRate().isEmpty()) << "the next service needs its own charge";
            EXPECT_FALSE(w.btnRecord->isEnabled());
            EXPECT_TRUE(w.btnFind->isEnabled());
        }
        EXPECT_EQ(column(*w.lvwWork, 4), (QStringList{u"Service"_s, u"Service"_s}));
        EXPECT_EQ(w.txtTotal->text(), u"1700.00"_s);
    });
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, RateCode FROM Services ORDER BY WorkOrderNumber"_s, db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 2);
    EXPECT_EQ(rs->value(u"Code"_s).toString(), u"1"_s);
    rs->moveNext();
    EXPECT_EQ(rs->value(u"Code"_s).toString(), u"2"_s);
    EXPECT_EQ(rs->value(u"RateCode"_s).toString(), u"SVC"_s);
    rs->close();
}

// Two things happen on recording: the service number is worked out afresh, and the vehicle's next
// service moves on by its interval, 20000 + 5000 = 25000.
TEST_F(MaintenanceRepairsTest, AVehicleServiceTakesTheNextNumberWhenRecordedAndMovesTheNextServiceOn)
{
    company(business::VehicleHire);
    ExecuteCompanySql(u"UPDATE Parameter SET UseMaintenance = True"_s);
    ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, NextServiceKM, RecurringMaintenanceValue, "
                      "IsRecurringMaintenance) VALUES ('VAN1', 20000, 5000, True)"_s);
    open(u"VAN1"_s, true, [&](frmMaintenanceRepairs& w) {
        EXPECT_EQ(w.windowTitle(), u"Record Service Work Order"_s);
        EXPECT_EQ(w.lblItem->text(), u"Vehicle Code :"_s);
        EXPECT_EQ(w.lblReg->text(), u"Registration Number"_s);
        w.btnFind_Click();
        w.btnRate_Click();
        EXPECT_EQ(gridRow(w).first(), u"1"_s);
        // Another workstation records the van's first service while this one is open.
        const db::ConnectionPtr other = db::openFileDatabase(m_path, test::companyDatabasePassword());
        // The Services row carries no item code; the header numbered 900 is what ties this service
        // to VAN1, so both rows are needed.
        other->execute(u"INSERT INTO WorkOrderHeader ([Number], ItemID, Source) VALUES (900, 'VAN1', 'Service')"_s);
        other->execute(u"INSERT INTO Services (Code, WorkOrderNumber, RateCode) VALUES ('1', 900, 'SVC')"_s);
        other->close();
        w.btnRecord_Click();
        // Checked inside the callback because the new work order's number is read from the window.
        // The grid showed 1, but 1 was taken in the meantime, so 2 is stored.
        EXPECT_EQ(value(u"SELECT Code FROM Services WHERE WorkOrderNumber = "_s + QString::number(w.Code)).toString(),
                  u"2"_s)
            << "the number is taken when the service is recorded, not when it was shown";
    });
    EXPECT_EQ(value(u"SELECT NextServiceKM FROM ItemDetailsVehicle WHERE Code = 'VAN1'"_s).toCurrency(),
              Currency::fromInt(25000));
}

// Three stored orders cover the cases: a service without an invoice, an invoiced come-back and an
// invoiced order whose supplier is missing. The first counts as active, the other two as historic.
TEST_F(MaintenanceRepairsTest, TheListCountsRedComeBacksAndOpensOnlyWorkOrdersWhoseSupplierIsStored)
{
    company(business::PropertyManagement);
    // Inserted as 70000, 2, 3, while by date 2 is the latest, then 3, then 70000; the list is
    // expected in that date order. GONE has no row in SupplierMaster.
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader ([Number], ItemID, [Date], SupplierID, Source, InvNum, PNNum, "
                      "Comeback, Remarks) VALUES "
                      "(70000, 'FLAT1', #3/1/2026#, 'SUP1', 'Service', 'None', '', False, ''), "
                      "(2, 'FLAT1', #3/5/2026#, 'SUP1', 'Maintenance', 'INV9', 'PN7', True, 'Leak again'), "
                      "(3, 'FLAT1', #3/3/2026#, 'GONE', 'Maintenance', 'INV8', 'PN8', False, '')"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, Cost) VALUES (70000, 100), (2, 40), (3, 60)"_s);
    std::vector<OneWorkOrderUpdate> opened;
    maintenanceUpdateOneWorkOrder() = [&](const OneWorkOrderUpdate& r) { opened.push_back(r); };
    open(u"FLAT1"_s, false, [&](frmMaintenanceRepairs& w) {
        // A property without open maintenance: nothing can be recorded.
        for (QWidget* c : std::initializer_list<QWidget*>{w.btnFind, w.txtSupplier, w.chkOne, w.chkMulti, w.dtpDueDate})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_EQ(w.windowTitle(), u"Record Maintenance Work Order"_s);
        EXPECT_EQ(headings(*w.lvwRepairs), (QStringList{u"No"_s, u"Maintenance Part"_s, u"Type of Maintenance"_s,
                                                        u"WO Type"_s, u"Item Tariff"_s, u"Importance"_s}));
        EXPECT_EQ(column(*w.lvwWork, 1), (QStringList{u"2"_s, u"3"_s, u"70000"_s})) << "newest first";
        EXPECT_EQ(w.lblAll->text(), u"All WO (3)"_s);
        EXPECT_EQ(w.lblActive->text(), u"Active WO (1)"_s);
        EXPECT_EQ(w.lblHistoric->text(), u"Historic WO (2)"_s);
        // 100 for order 70000 plus 60 for order 3; the 40 of order 2 is left out, though that
        // order still counts in All and Historic.
        EXPECT_EQ(w.txtTotal->text(), u"160.00"_s) << "the come-back is not totalled";
        const ListItem* comeback = w.lvwWork->ListItems(1);
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(comeback->foreground(k).color(), QColor(255, 0, 0)) << k;
        EXPECT_NE(comeback->foreground(7).color(), QColor(255, 0, 0)) << "the remarks keep their colour";
        EXPECT_NE(w.lvwWork->ListItems(2)->foreground(0).color(), QColor(255, 0, 0));
        EXPECT_EQ(w.lvwWork->SelectedItem(), nullptr);
        test::checkFirstSize(w, u"frmMaintenanceRepairs-property"_s);

        test::prompts()
            .expectMsgBox(u"The supplier connected to the workorder cannot be found in the current database."_s)
            .withTitle(u"Supplier doesn't exist"_s);
        // The argument is the row, counted from 1: row 2 is order 3 with the missing supplier, row
        // 3 is 70000 and row 1 is the come-back. The first is refused before a request goes out,
        // so two requests arrive, in click order.
        w.lvwWork_Click(2);
        EXPECT_TRUE(opened.empty());
        w.lvwWork_Click(3);
        w.lvwWork_Click(1);
    });
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].WorkOrderNum, 70000) << "numbers above 16 bits are carried whole";
    EXPECT_TRUE(opened[0].Service);
    EXPECT_EQ(opened[0].SupplierName, u"Cape Panel Beaters"_s);
    EXPECT_EQ(opened[1].WorkOrderNum, 2);
    EXPECT_FALSE(opened[1].Service);
}

} // namespace
} // namespace qb
