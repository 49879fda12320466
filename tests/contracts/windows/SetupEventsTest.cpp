/*
 * Works the event and hygiene details window against a company database and reads the SetupEvents
 * table back to see what Accept and Cancel leave there. The tests set the window up through
 * prepare, which ends in Form_Activate, then change its boxes and call the button handlers
 * directly. Type 0 works on the row found by GroupNumber, type 1 on the row found by ContractID.
 * The stored helper flattens a row into one string, so a single comparison can cover both
 * addresses, the date and the time.
 */
#include "contracts/windows/frmSetupEvents.h"

#include "bookings/BookingFixture.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "customers/windows/frmSetupCustDelivAddress.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SetupEventsTest : public test::BookingFixture {
protected:
    // The hook outlives a test, so a lambda left in it would answer the site dialog of a later
    // one.
    void TearDown() override { modalHook<frmSetupCustDelivAddress>() = nullptr; }

    // Fields come first and Form_Activate last, because the activation works from them. Group 5
    // and contract 12 differ so that a row stored under the wrong key shows up.
    static void prepare(frmSetupEvents& w, std::int32_t type)
    {
        w.GroupNumber = 5;
        w.ContractID = 12;
        w.frmType = type;
        w.ClientCode = u"C1"_s;
        w.ClientDesc = u"Kaya Builders"_s;
        w.txtDateStart->setText(u"01/03/2024"_s);
        w.txtDateEnd->setText(u"20/03/2024"_s);
        w.Form_Activate();
    }
    // The key is a column name placed into the SQL as it stands. The answer is "none" without a
    // row, otherwise delivery|collection|date|time of the first row found.
    static QString stored(const char* key, int value)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT * FROM SetupEvents WHERE "_s + QString::fromLatin1(key) + u" = "_s +
                                                 QString::number(value),
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof())
            return u"none"_s;
        // Null turns into empty text, which keeps the fields in their places between the bars.
        const auto text = [&](const QString& c) { return rs->value(c).isNull() ? QString() : rs->value(c).toString(); };
        const auto date = [&](const QString& c) {
            return rs->value(c).isNull() ? QString() : rs->value(c).toDate().date().toString(Qt::ISODate);
        };
        const auto time = [&](const QString& c) {
            return rs->value(c).isNull() ? QString() : rs->value(c).toDate().time().toString(u"HH:mm"_s);
        };
        return text(u"DeliveryAddress"_s) + u"|"_s + text(u"CollectionAddress"_s) + u"|"_s + date(u"EventDate"_s) +
               u"|"_s + time(u"DeliveryTime"_s);
    }
};

TEST_F(SetupEventsTest, TheFirstOpeningCreatesTheRowAndTheNextUpdatesIt)
{
    {
        frmSetupEvents w;
        prepare(w, 0);
        EXPECT_EQ(w.windowTitle(), u"Event Details"_s);
        EXPECT_EQ(w.txtCustDesc->text(), u"Kaya Builders"_s);
        EXPECT_TRUE(w.txtDelAddress->text().isEmpty());
        w.show();
        test::checkGeometry(w, u"frmSetupEvents-event"_s);
        test::saveScreenshot(w, u"frmSetupEvents-event"_s);
        // The outer spaces must be gone in the stored row, and the apostrophe must survive the
        // SQL.
        w.txtDelAddress->setText(u"  O'Brien's yard "_s);
        w.txtColAddress->setText(u"Gate 2"_s);
        w.dtEventDate->setDate(QDate(2024, 3, 9));
        w.dtDelTime->setTime(QTime(7, 30));
        w.btnAccept_Click();
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(stored("GroupNumber", 5), u"O'Brien's yard|Gate 2|2024-03-09|07:30"_s);

    frmSetupEvents again;
    prepare(again, 0);
    EXPECT_EQ(again.txtDelAddress->text(), u"O'Brien's yard"_s);
    EXPECT_EQ(again.dtDelTime->time(), QTime(7, 30));
    // Unlike the delivery address, the collection address is expected back with its trailing
    // space.
    again.txtColAddress->setText(u"Gate 3 "_s);
    again.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SetupEvents"_s), 1);
    EXPECT_EQ(stored("GroupNumber", 5), u"O'Brien's yard|Gate 3 |2024-03-09|07:30"_s);
}

TEST_F(SetupEventsTest, HygieneDetailsAreARowOfTheContractNumberApartFromTheEventRow)
{
    ExecuteCompanySql(u"INSERT INTO SetupEvents (GroupNumber, CustCode, DeliveryAddress) VALUES (5, 'C1', 'Event site')"_s);
    frmSetupEvents w;
    prepare(w, 1);
    EXPECT_EQ(w.windowTitle(), u"Hygiene Details"_s);
    EXPECT_TRUE(w.txtRemarks->text().isEmpty());
    w.show();
    test::checkGeometry(w, u"frmSetupEvents-hygiene"_s);
    test::saveScreenshot(w, u"frmSetupEvents-hygiene"_s);
    w.txtRemarks->setText(u"Weekly service"_s);
    w.dtHygiene->setDate(QDate(2024, 6, 30));
    w.btnAccept_Click();
    // A hygiene row keeps its remarks in DeliveryAddress and its date in EventDate; the time after
    // the last bar is left open.
    EXPECT_TRUE(stored("ContractID", 12).startsWith(u"Weekly service||2024-06-30"_s));
    EXPECT_EQ(stored("GroupNumber", 5).section(u'|', 0, 0), u"Event site"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SetupEvents"_s), 2);
}

TEST_F(SetupEventsTest, ASiteChosenFillsTheAddressAndNoneLeavesItAndCancelStoresNothing)
{
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site) VALUES "
                      u"('C1/001', 'C1', '001', 'Yard')"_s);
    frmSetupEvents w;
    prepare(w, 0);
    w.txtDelAddress->setText(u"Typed"_s);
    modalHook<frmSetupCustDelivAddress>() = [](frmSetupCustDelivAddress& s) { s.btnClose_Click(); };
    w.btnDelAddress_Click();
    EXPECT_EQ(w.txtDelAddress->text(), u"Typed"_s);
    // Setting the two fields and returning counts as a choice; only Site reaches the address box.
    modalHook<frmSetupCustDelivAddress>() = [](frmSetupCustDelivAddress& s) {
        EXPECT_EQ(s.ClientCode, u"C1"_s);
        s.SiteID = u"C1/001"_s;
        s.Site = u"Yard"_s;
    };
    w.btnColAddress_Click();
    EXPECT_EQ(w.txtColAddress->text(), u"Yard"_s);
    w.btnCancel_Click();
    // Neither opening the window nor choosing a site has written a row.
    EXPECT_EQ(stored("GroupNumber", 5), u"none"_s);
}

TEST_F(SetupEventsTest, TwoWorkstationsOpeningAContractWithoutARowMakeOneRow)
{
    frmSetupEvents first;
    prepare(first, 0);
    // Both windows are activated while no row exists. The second accepts first and inserts; the
    // first must then find that row and update it, so one row remains and the last Accept wins.
    frmSetupEvents second;
    prepare(second, 0);
    second.txtDelAddress->setText(u"Second"_s);
    second.btnAccept_Click();
    first.txtDelAddress->setText(u"First"_s);
    first.btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SetupEvents WHERE GroupNumber = 5"_s), 1);
    EXPECT_EQ(stored("GroupNumber", 5).section(u'|', 0, 0), u"First"_s);
}

} // namespace
} // namespace qb
