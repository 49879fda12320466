// Item actions of a hire contract as the counter drives them: a new contract for a new customer
// takes the trailer, "On Rent <F8>" and "Apply Selection <F2>" put it on rent from the date
// dialog, and "Rain Day/Off Hire <F11>" gives it a rain day the next day.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"

#include <QDateEdit>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qb::journey {
namespace {

TEST(Journeys, ItemActions)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("item-actions"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("shift and charges"), [&](QWidget& w) {
        // No window opens a cashier's shift or names the return-fee charges yet: both are seeded
        // as those windows would write them, the charges as the first day's delivery charge.
        openAnnasShift();
        ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET LateReturnRateCode = 'DEL', ReplacementRateCode = "
                                         "'DEL', RepairRateCode = 'DEL'"));
        POSParameter()->RefreshProps();
        // The trailer takes rain days (its item window's "Rain Day/Off-Hire Item").
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET RainDayItem = True WHERE Code = 'TRL1'"));
        j.screenshot(w, QStringLiteral("chart before the contract"));
    });
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contract Cash - New / Edit"));
    });
    queueContractCustomer(j, [&](QWidget& w) {
        // A customer known to the counter: no deposit before the trailer goes out.
        j.click(w, QStringLiteral("No Deposit Required"));
    });
    queueNewContractAtSite(j);
    j.when(QStringLiteral("frmGroups"), QStringLiteral("new contract"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number :")), QStringLiteral("PO-91"));
        auto& end = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpEndDate")));
        const QDate start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpStartDate"))).date();
        j.click(end);
        QTest::keyClick(&end, Qt::Key_Home);
        for (int day = 0; day < 10 && end.date() < start.addDays(5); ++day)
            QTest::keyClick(&end, Qt::Key_Up);
        j.clickTab(w, QStringLiteral("Hire Item"));
        j.click(w, QStringLiteral("Add New <F3>"));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("pick the trailer"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("on rent chosen"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Save"));
        j.click(w, QStringLiteral("Edit"));
        j.click(w, QStringLiteral("On Rent <F8>"));
        j.screenshot(w, QStringLiteral("lines for on rent"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("on rent date"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("On Rent Date"));
        // The trailer's rent as the first day priced it, inclusive of tax, beside its own caption;
        // the exclusive amount and the tax beside theirs add up to it.
        const auto amount = [&](const char* caption) -> QWidget& { return j.boxBeside(w, QString::fromLatin1(caption)); };
        EXPECT_EQ(shownText(amount("Serial Item Rent Incl.")), QStringLiteral("250.00"));
        EXPECT_EQ(amount("Serial Item Rent Incl.").objectName(), QStringLiteral("txtSerialRent"));
        EXPECT_EQ(amount("Serial Rent Excl.").objectName(), QStringLiteral("txtSerialRentExcl"));
        auto& tax = j.find(w, QStringLiteral("lblSerialRentTax"));
        const auto taxRowOf = [&](const QString& caption) {
            for (QLabel* l : w.findChildren<QLabel*>())
                if (l->isVisible() && l->text() == caption)
                    return std::abs(l->mapTo(&w, QPoint(0, l->height() / 2)).y() -
                                    tax.mapTo(&w, QPoint(0, tax.height() / 2)).y()) <= 4;
            return false;
        };
        EXPECT_TRUE(taxRowOf(QStringLiteral("Serial Item Rent TAX"))) << "the tax stands beside its caption";
        const double excl = shownText(amount("Serial Rent Excl.")).toDouble();
        EXPECT_NEAR(excl + shownText(tax).toDouble(), 250.0, 0.005);
        j.screenshot(w, QStringLiteral("on rent date"));
        // A rent typed beside "Incl." is the inclusive rent the line keeps.
        j.typeInto(amount("Serial Item Rent Incl."), QStringLiteral("230"));
        EXPECT_NEAR(shownText(amount("Serial Rent Excl.")).toDouble() + shownText(tax).toDouble(), 230.0, 0.005);
        j.screenshot(w, QStringLiteral("on rent date with a new rent"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("trailer on rent"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE ItemCode = 'TRL1' AND GroupNumber > 0"))
                      .toString(),
                  QStringLiteral("L"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Groups WHERE OrderNum = 'PO-91'")).toString(),
                  QStringLiteral("L"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT OnRent FROM Item WHERE Code = 'TRL1'")).toInt32(), 1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT PricePerItem FROM Bookings WHERE ItemCode = 'TRL1' AND GroupNumber > 0"))
                      .toDouble(),
                  230.0);
        j.screenshot(w, QStringLiteral("trailer on rent"));
        j.click(w, QStringLiteral("Rain Day/Off Hire <F11>"));
        j.click(w, QStringLiteral("Select All<F5>"));
        j.screenshot(w, QStringLiteral("lines for a rain day"));
        j.click(w, QStringLiteral("Apply Selection <F2>"));
    });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("rain day"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Rain Day / Off-Hire"));
        j.screenshot(w, QStringLiteral("rain day"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("rain day recorded"), [&](QWidget& w) {
        EXPECT_GE(companyValue(QStringLiteral("SELECT COUNT(*) FROM RainDayHistory INNER JOIN Bookings ON "
                                              "RainDayHistory.BookingNumber = Bookings.BookingNumber WHERE "
                                              "Bookings.ItemCode = 'TRL1' AND RainDayHistory.QTY > 0"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("after the rain day"));
        j.click(w, QStringLiteral("Save"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
