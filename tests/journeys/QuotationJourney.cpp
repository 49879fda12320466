// A daily hire quotation made from the tool bar for a customer, saved, and the window opened again.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

TEST(Journeys, Quotation)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("quotation"));

    queueFirstDaySetUp(j);
    // The customer to quote for, made as the user makes one.
    j.inMain(QStringLiteral("main window before the customer"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Edit Customers"));
    });
    j.when(QStringLiteral("frmCustomers"), QStringLiteral("customers"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add New  <F6>"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("new customer"), [&](QWidget& w) {
        typeFirstCustomer(j, w);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCustomers"), QStringLiteral("customers after the save"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // The built-in user signed in at "All Branches" before the branch existed and has no
    // sign-out, and no shift window is built yet: the branch and an open shift are given here.
    j.inMain(QStringLiteral("signed in at the branch with a shift"), [&](QWidget&) {
        CurrentUser()->setBranchID(companyValue(QStringLiteral("SELECT Colour FROM Branch WHERE City = 'Stellenbosch'"))
                                       .toInt32());
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES "
                                         "('SFT00001', %1, True)")
                              .arg(CurrentUser()->Id()));
    });
    // The company quotes by the day: weekly and monthly quotations are a setting it has not made.
    j.inMain(QStringLiteral("quotation from the tool bar"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contracts - Quotation"), QStringLiteral("Daily"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("daily quotation"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hire Quotation (Daily)"));
        j.screenshot(w, QStringLiteral("opened"));
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(j.find(w, QStringLiteral("btnBack")));
        j.screenshot(w, QStringLiteral("item details"));
        QWidget& qty = j.find(w, QStringLiteral("txtItemQty"));
        j.typeInto(qty, QStringLiteral("1"));
        j.pressEnter(qty);
        const QStringList lines = j.rowsShown(w, QStringLiteral("lvSelectedItems"));
        ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("TRL1"))) << lines[0].toStdString();
        j.click(j.find(w, QStringLiteral("btnBrowse")));
    });
    j.when(QStringLiteral("frmCustomers"), QStringLiteral("customer to quote for"), [&](QWidget& w) {
        QStringList rows;
        const bool listed = QTest::qWaitFor([&] {
            rows = j.rowsShown(w);
            return std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"Brink"); });
        }, 3000);
        EXPECT_TRUE(listed) << rows.join(u'\n').toStdString();
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("quotation with its customer"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Customer Description :"))), QStringLiteral("Brink, Pieter"));
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Phone Number :"))), QStringLiteral("0218871234"));
        j.screenshot(w, QStringLiteral("ready to accept"));
        j.click(w, QStringLiteral("<F2> - Accept"));
        j.screenshot(w, QStringLiteral("accepted"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationHeader WHERE HireQuotationUnit = 0 AND "
                                              "CustDescription = 'Brink, Pieter' AND TotalAmount = 250"))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationLines l INNER JOIN QuotationHeader h ON "
                                              "h.ID = l.QuotationID WHERE l.RateCode = 'TRL1' AND l.IsItem = True"))
                      .toInt32(),
                  1);
        // Accepted, it closes without asking.
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("quotation again"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contracts - Quotation"), QStringLiteral("Daily"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("opened again"), [&](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvSelectedItems")).isEmpty());
        j.screenshot(w, QStringLiteral("a new quotation"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("the quotation kept"), [&](QWidget&) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationHeader")).toInt32(), 1);
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
