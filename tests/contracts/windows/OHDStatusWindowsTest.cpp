#include "contracts/windows/frmAddOHDStatus.h"
#include "contracts/windows/frmSetupOHDStatus.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/clsOHDStatus.h"
#include "contracts/windows/ChartContractWindows.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class OHDStatusWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    void TearDown() override { modalHook<frmAddOHDStatus>() = nullptr; }

    static QStringList rows(const frmSetupOHDStatus& w)
    {
        QStringList out;
        for (int r = 1; r <= w.List()->ListItemCount(); ++r)
            out << w.List()->ListItems(r)->Text() + u" "_s + w.List()->ListItems(r)->SubItems(1);
        return out;
    }
    static QString stored(std::int32_t id)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT OHDStatus, AutoAddOHD, Block FROM OffHireDayStatus WHERE OHDSId = "_s +
                                                 QString::number(id),
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof())
            return u"none"_s;
        return rs->value(u"OHDStatus"_s).toString() + (rs->value(u"AutoAddOHD"_s).toBool() ? u" auto"_s : u""_s) +
               (rs->value(u"Block"_s).toBool() ? u" block"_s : u""_s);
    }
    static void select(frmSetupOHDStatus& w, int row) { w.List()->setSelectedItem(w.List()->ListItems(row)); }
    static void accept(const QString& text, bool autoAdd, bool block)
    {
        modalHook<frmAddOHDStatus>() = [=](frmAddOHDStatus& d) {
            d.findChild<TextBox*>(u"txtOHDStatus"_s)->setText(text);
            d.findChild<QCheckBox*>(u"chkAutoAddOHD"_s)->setChecked(autoAdd);
            d.findChild<QCheckBox*>(u"chkBlock"_s)->setChecked(block);
            d.btnAccept_Click();
        };
    }
};

TEST_F(OHDStatusWindowsTest, AddAcceptShowsTheStoredIdAndCancelLeavesNothing)
{
    frmSetupOHDStatus w;
    EXPECT_EQ(w.windowTitle(), u"Off-Hire Day Statuses"_s);
    EXPECT_EQ(rows(w), QStringList{u"1 Auto Off-Hire Not Used"_s});

    QString caption, shownId;
    bool autoTicked = false;
    modalHook<frmAddOHDStatus>() = [&](frmAddOHDStatus& d) {
        caption = d.windowTitle();
        shownId = d.findChild<TextBox*>(u"txtOHDSID"_s)->text();
        autoTicked = d.findChild<QCheckBox*>(u"chkAutoAddOHD"_s)->isChecked();
        d.findChild<TextBox*>(u"txtOHDStatus"_s)->setText(u"Broken"_s);
        d.btnCancel_Click();
    };
    w.btnAdd_Click();
    EXPECT_EQ(caption, u"Add Off-Hire Day Status"_s);
    EXPECT_EQ(shownId, u"0"_s);
    EXPECT_TRUE(autoTicked);
    EXPECT_EQ(rows(w), QStringList{u"1 Auto Off-Hire Not Used"_s});
    EXPECT_EQ(stored(2), u"none"_s);

    accept(u"Site's closed"_s, false, true);
    w.btnAdd_Click();
    EXPECT_EQ(rows(w), (QStringList{u"1 Auto Off-Hire Not Used"_s, u"2 Site's closed"_s}));
    EXPECT_EQ(stored(2), u"Site's closed block"_s);
    EXPECT_EQ(w.Statuses().Item(2)->OHDSId(), 2);
}

TEST_F(OHDStatusWindowsTest, EditShowsTheStoredFlagAndCancelRestoresTheText)
{
    ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDStatus, AutoAddOHD, Block) VALUES ('Strike', False, True)"_s);
    frmSetupOHDStatus w;
    select(w, 2);
    bool autoTicked = true, blockTicked = false;
    QString caption;
    modalHook<frmAddOHDStatus>() = [&](frmAddOHDStatus& d) {
        caption = d.windowTitle();
        autoTicked = d.findChild<QCheckBox*>(u"chkAutoAddOHD"_s)->isChecked();
        blockTicked = d.findChild<QCheckBox*>(u"chkBlock"_s)->isChecked();
        d.findChild<TextBox*>(u"txtOHDStatus"_s)->setText(u"Changed"_s);
        d.btnCancel_Click();
    };
    w.btnEdit_Click();
    EXPECT_EQ(caption, u"Edit Off-Hire Day Status"_s);
    EXPECT_FALSE(autoTicked);
    EXPECT_TRUE(blockTicked);
    EXPECT_EQ(rows(w).at(1), u"2 Strike"_s);
    EXPECT_FALSE(w.Statuses().Item(2)->IsDirty());

    // Nothing changed: nothing written over what another workstation stored meanwhile.
    accept(u"Strike"_s, false, true);
    ExecuteCompanySql(u"UPDATE OffHireDayStatus SET OHDStatus = 'Elsewhere' WHERE OHDSId = 2"_s);
    bool opened = false;
    modalHook<frmAddOHDStatus>() = [&](frmAddOHDStatus& d) {
        opened = true;
        d.btnAccept_Click();
    };
    w.btnEdit_Click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(stored(2), u"Elsewhere block"_s);

    accept(u"Strike action"_s, true, false);
    w.btnEdit_Click();
    EXPECT_EQ(rows(w).at(1), u"2 Strike action"_s);
    EXPECT_EQ(stored(2), u"Strike action auto"_s);
}

TEST_F(OHDStatusWindowsTest, StatusOneIsStoredWithBothFlagsClearAndAnEmptyTextIsRefused)
{
    frmSetupOHDStatus w;
    select(w, 1);
    bool blockEnabled = true;
    modalHook<frmAddOHDStatus>() = [&](frmAddOHDStatus& d) {
        blockEnabled = d.findChild<QCheckBox*>(u"chkBlock"_s)->isEnabled();
        d.findChild<TextBox*>(u"txtOHDStatus"_s)->setText(QString());
        d.btnAccept_Click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        d.findChild<TextBox*>(u"txtOHDStatus"_s)->setText(u"Rain"_s);
        d.findChild<QCheckBox*>(u"chkAutoAddOHD"_s)->setChecked(true);
        d.findChild<QCheckBox*>(u"chkBlock"_s)->setChecked(true);
        d.btnAccept_Click();
    };
    test::prompts().expectMsgBox(u"Off-Hire Day Status is a required field."_s).withTitle(u"Roomstack"_s);
    w.btnEdit_Click();
    EXPECT_FALSE(blockEnabled);
    EXPECT_EQ(stored(1), u"Rain"_s);
    EXPECT_EQ(rows(w), QStringList{u"1 Rain"_s});
}

TEST_F(OHDStatusWindowsTest, DeleteRefusesStatusOneAndAStatusInUse)
{
    ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDStatus, AutoAddOHD, Block) VALUES ('Held', False, False), "
                      u"('Logged', False, False), ('Free', False, False)"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, OHDStatus) VALUES (1, 2)"_s);
    ExecuteCompanySql(u"INSERT INTO RainDayHistory (BookingNumber, OHDStatus) VALUES (1, 3)"_s);
    frmSetupOHDStatus w;
    for (int row : {1, 2, 3}) {
        select(w, row);
        test::prompts().expectMsgBox(ui::TextMatch::contains(u"Are you sure"_s)).answer(ui::vbYes);
        test::prompts().expectMsgBox(ui::TextMatch::contains(u"cannot be deleted"_s));
        w.btnDelete_Click();
    }
    select(w, 4);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Are you sure"_s)).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(rows(w), (QStringList{u"1 Auto Off-Hire Not Used"_s, u"2 Held"_s, u"3 Logged"_s}));
    EXPECT_EQ(stored(4), u"none"_s);
    EXPECT_EQ(stored(2), u"Held"_s);
}

TEST_F(OHDStatusWindowsTest, TheChartOpensTheListAndTheWindowsAreUsable)
{
    InstallChartContractWindows();
    ASSERT_TRUE(chartWindows().setupOffHireDayStatuses);
    bool shown = false;
    modalHook<frmSetupOHDStatus>() = [&](frmSetupOHDStatus& w) {
        shown = true;
        test::checkGeometry(w, u"frmSetupOHDStatus"_s);
        test::saveScreenshot(w, u"frmSetupOHDStatus"_s);
    };
    chartWindows().setupOffHireDayStatuses();
    modalHook<frmSetupOHDStatus>() = nullptr;
    EXPECT_TRUE(shown);
    auto status = std::make_shared<clsOHDStatus>();
    status->LoadFromId(1);
    frmAddOHDStatus d(status);
    test::checkGeometry(d, u"frmAddOHDStatus"_s);
    test::saveScreenshot(d, u"frmAddOHDStatus"_s);
}

} // namespace
} // namespace qb
