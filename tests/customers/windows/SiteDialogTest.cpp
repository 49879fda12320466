/*
 * Drives the delivery address dialog by setting its boxes, calling its handlers and reading the
 * CustDeliveryAddresses table back. The tests cover numbering of new sites, the order of the
 * checks on Accept, the keys the boxes take, and what Accept and Cancel do to the record. Each
 * test starts with no sites, two areas and a new parameters object whose business type decides
 * whether an area is required. The area list is a modal dialog, answered through a hook that
 * TearDown clears.
 */
#include "customers/windows/frmAddCustDelivAddress.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectListView.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "customers/clsCustDelivAddress.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Records go into the dialog through open, and addSite does a whole add in one call for the
// numbering tests.
class SiteDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses"_s);
        ExecuteCompanySql(u"DELETE FROM Areas"_s);
        ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('N1', 'North'), ('S1', 'South')"_s);
        // A new object for each test keeps a business type changed to 6 in one test from reaching
        // the next; 2 is a type that needs no area.
        Parameters() = std::make_shared<clsParameters>();
        Parameters()->setThisDatabaseManages(2);
    }
    // The hook is global and may capture what belongs to one test, so it is cleared even when a
    // check in that test has failed.
    void TearDown() override { modalHook<frmSelectListView>() = nullptr; }

    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
        rs->close();
        return v;
    }
    static std::shared_ptr<clsCustDelivAddress> newSite()
    {
        auto site = std::make_shared<clsCustDelivAddress>();
        site->CreateCustDelivAddress();
        return site;
    }
    // The record and the client code must be in place before Form_Load, which reads them.
    static void open(frmAddCustDelivAddress& d, const std::shared_ptr<clsCustDelivAddress>& site)
    {
        d.CustDelivAddress = site;
        d.ClientCode = u"ACME01"_s;
        d.Form_Load();
    }
    // Adds a site with nothing but a name and returns the code it was given. The GPS boxes keep
    // their opening zeros, which pass the format check.
    static QString addSite(const QString& name)
    {
        frmAddCustDelivAddress d;
        open(d, newSite());
        d.txtSite->setText(name);
        d.btnAccept_Click();
        return d.txtCode->text();
    }
};

TEST_F(SiteDialogTest, NewSitesAreNumberedOnFromTheHighestAndKeepTheZeroGps)
{
    frmAddCustDelivAddress d;
    const auto site = newSite();
    open(d, site);
    EXPECT_EQ(d.windowTitle(), u"Add Delivery Address"_s);
    EXPECT_EQ(d.txtGPS1->text(), u"-000.000000"_s);
    EXPECT_EQ(d.txtGPS2->text(), u"-000.000000"_s);
    EXPECT_EQ(d.lblDeliverySequenceH->text(), u"0"_s);
    d.txtSite->setText(u"Yard"_s);
    // The boxes are counted from 0 and the columns from 1, so box 4 is stored as DelAddress5. The
    // apostrophe must come through the SQL unharmed.
    d.txtDelivAddress[4]->setText(u"O'Brien St"_s);
    d.btnAccept_Click();
    EXPECT_FALSE(site->IsNew());
    EXPECT_EQ(d.txtCode->text(), u"ACME01/001"_s);
    EXPECT_EQ(d.txtCustDelivCode->text(), u"001"_s);
    EXPECT_EQ(one(u"SELECT GPS1 FROM CustDeliveryAddresses WHERE ID = 'ACME01/001'"_s), u"-000.000000"_s);
    EXPECT_EQ(one(u"SELECT DelAddress5 FROM CustDeliveryAddresses WHERE ID = 'ACME01/001'"_s), u"O'Brien St"_s);

    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode) VALUES "_s
                      u"('ACME01/007', 'ACME01', '007'), ('ACME01/009', 'OTHER', '009')"_s);
    // The client's highest code is now 007, so the next is 008; the gap between 001 and 007 is not
    // filled.
    EXPECT_EQ(addSite(u"Farm"_s), u"ACME01/008"_s);
    EXPECT_EQ(addSite(u"Gate"_s), u"ACME01/010"_s);   // 009 is another customer's
    EXPECT_EQ(one(u"SELECT CustDelivCode FROM CustDeliveryAddresses WHERE ID = 'ACME01/010'"_s), u"010"_s);
}

TEST_F(SiteDialogTest, AfterANonNumericHighestNumberingStartsAgainAndSkipsCodesInUse)
{
    // X sorts after 001 and so is the highest code, but it has no number to add to. Numbering
    // restarts at 001, finds it in use and takes 002.
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode) VALUES "_s
                      u"('ACME01/001', 'ACME01', '001'), ('ACME01/X', 'ACME01', 'X')"_s);
    EXPECT_EQ(addSite(u"Farm"_s), u"ACME01/002"_s);
}

TEST_F(SiteDialogTest, TheChecksComeInTheirOrderAndTheAreaIsRequiredOnlyForAblutionHire)
{
    frmAddCustDelivAddress d;
    const auto site = newSite();
    open(d, site);
    // The site box is empty from the start, yet its message comes last: the GPS format is checked
    // first, then the area, then the site.
    d.txtGPS2->setText(u"39.1"_s);
    test::prompts().expectMsgBox(u"GPS (E/W)incorrect format. Must be in format -039.123654."_s).answer(ui::vbOK);
    d.btnAccept_Click();
    // Both GPS values are wrong now and the N/S message appears, so GPS1 is checked before GPS2.
    d.txtGPS1->clear();
    test::prompts().expectMsgBox(u"GPS (N/S)incorrect format. Must be in format -039.123654."_s).answer(ui::vbOK);
    d.btnAccept_Click();
    d.txtGPS1->setText(u"+012.345678"_s);
    d.txtGPS2->setText(u"-031.123564"_s);
    // With both GPS values valid, type 6 stops at the missing area; back at type 2 the same input
    // gets past it to the empty site.
    Parameters()->setThisDatabaseManages(6);
    test::prompts().expectMsgBox(u"No Area Code Selected."_s).withTitle(u"Quellbay"_s).answer(ui::vbOK);
    d.btnAccept_Click();
    Parameters()->setThisDatabaseManages(2);
    test::prompts().expectMsgBox(u"Site is a required field."_s).answer(ui::vbOK);
    d.btnAccept_Click();
    // Four refused accepts must leave the record new and the table empty.
    EXPECT_TRUE(site->IsNew());
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM CustDeliveryAddresses"_s), u"0"_s);

    d.txtSite->setText(u"Yard"_s);
    d.btnAccept_Click();   // business type 2: no area is fine
    EXPECT_EQ(one(u"SELECT GPS1 FROM CustDeliveryAddresses"_s), u"+012.345678"_s);

    Parameters()->setThisDatabaseManages(6);
    frmAddCustDelivAddress withArea;
    open(withArea, newSite());
    withArea.txtSite->setText(u"Camp"_s);
    modalHook<frmSelectListView>() = [](frmSelectListView& list) {
        EXPECT_EQ(list.windowTitle(), u"Available areas"_s);
        // A failed ASSERT returns from the hook alone, not from the test; it guards the access to
        // the second item below.
        ASSERT_EQ(list.ListItemCount(), 2);
        // List items are counted from 1, so item 2 is S1, South.
        list.lvGrid->setSelectedItem(list.ListItems(2));
    };
    withArea.btnAreaSearch_Click();
    EXPECT_EQ(withArea.txtAreaCode->text(), u"S1"_s);
    EXPECT_EQ(withArea.lblAreaH->text(), u"South"_s);
    withArea.btnAccept_Click();
    EXPECT_EQ(one(u"SELECT AreaCode FROM CustDeliveryAddresses WHERE Site = 'Camp'"_s), u"S1"_s);
}

TEST_F(SiteDialogTest, TheGpsMaskTakesASignThreeDigitsAPointAndSixDigits)
{
    frmAddCustDelivAddress d;
    open(d, newSite());
    // The opening text already fills all eleven places of the mask, so a further digit finds no
    // room.
    d.txtGPS1->typeKey('5');   // full: refused
    EXPECT_EQ(d.txtGPS1->text(), u"-000.000000"_s);
    d.txtGPS1->clear();
    // The x is refused where a sign is due and the a where a digit is due; the keys left over give
    // +012.345678.
    for (const char c : QByteArray("x+0a12.345678"))
        d.txtGPS1->typeKey(static_cast<std::int16_t>(c));
    EXPECT_EQ(d.txtGPS1->text(), u"+012.345678"_s);
    d.txtGPS1->typeKey('9');
    EXPECT_EQ(d.txtGPS1->text(), u"+012.345678"_s);
    d.txtGPS1->typeKey(8);   // backspace always passes
    EXPECT_EQ(d.txtGPS1->text(), u"+012.34567"_s);
    // The apostrophe is refused in the site boxes but kept in the address lines.
    d.txtContact->typeKey('\'');
    EXPECT_TRUE(d.txtContact->text().isEmpty());
}

TEST_F(SiteDialogTest, ASitesStoredCodeIsKeptAndCancelPutsItsValuesBack)
{
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site, AreaCode, "_s
                      u"DeliverySequence) VALUES ('ACME01/004', 'ACME01', '004', 'Yard', 'N1', 7)"_s);
    collCustDelivAddress sites;
    sites.GetCustDelivAddress(u"ACME01"_s);
    // The collection counts from 1, and the row inserted above is the only site.
    const auto site = sites.Item(1);
    {
        frmAddCustDelivAddress d;
        open(d, site);
        EXPECT_EQ(d.windowTitle(), u"Edit Delivery Address"_s);
        EXPECT_EQ(d.lblAreaH->text(), u"North"_s);
        EXPECT_EQ(d.lblDeliverySequenceH->text(), u"7"_s);
        d.txtSite->setText(u"Changed"_s);
        // Accepting an edit updates the row under its old ID, ACME01/004, and does not number it
        // again.
        d.btnAccept_Click();
    }
    EXPECT_EQ(one(u"SELECT ID FROM CustDeliveryAddresses WHERE Site = 'Changed'"_s), u"ACME01/004"_s);
    // Cancel gives the record back the values it had when the dialog opened.
    frmAddCustDelivAddress third;
    open(third, site);
    third.txtSite->setText(u"Never"_s);
    third.txtCell->setText(u"082"_s);
    third.btnCancel_Click();
    // The record returns to "Changed", the value accepted by the first dialog, not to the "Yard"
    // it was loaded with.
    EXPECT_EQ(site->Site(), u"Changed"_s);
    EXPECT_EQ(site->Cell(), u""_s);
    EXPECT_EQ(one(u"SELECT Site FROM CustDeliveryAddresses"_s), u"Changed"_s);
    // The sequence has no change made to it here and must survive both the accept and the cancel.
    EXPECT_EQ(one(u"SELECT DeliverySequence FROM CustDeliveryAddresses"_s), u"7"_s);
}

} // namespace
} // namespace qb
