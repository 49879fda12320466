// A property company's invoiced letting of the first day's customer, paid through the bank: under
// anna's open shift, Process > "Bank Statements", the settings typed, the bank's statement file
// chosen and imported, the letting offered on its line and allocated, "Process Payments"; the
// letting opened from the chart shows the receipt.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Letting 7201 of "Brink, Pieter" on TRL1 for this month, invoiced at 4,500 and not paid yet.
void seedLetting()
{
    // Five days back to twenty-five days ahead spans 30 days, which matches the DurationCharged
    // written below.
    const QDate today = clock::today();
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Telephone) VALUES "
                                     "('BRI001', 'Brink, Pieter', '021 887 1234')"));
    // The letting is marked as invoiced with a ReceiptTotal of 0, so the whole 4,500 is still open
    // when the statement comes in. The four placeholders are, in order, the arrival, departure,
    // creation and web creation dates.
    ExecuteCompanySql(
        QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, TaxCode, ReceiptTotal, "
                       "DepositPaid, RefundTotal, ForfeitTotal, Status, ClientCode, ClientDescription, ArrivalDate, "
                       "ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, InvoiceNum, "
                       "DurationCharged, WebCreationTimeStamp, GroupNumber, ContractID, PricePerItem, QtyMain) VALUES "
                       "(7201, 'TRL1', 4500, 0, 0, 0, 0, 0, 0, 'A', 'BRI001', 'Brink, Pieter', ?, #08:00:00#, ?, "
                       "#08:00:00#, ?, True, 'INV000101', 30, ?, 0, 0, 0, 1)"),
        {Variant(DateTime::fromDate(today.addDays(-5))), Variant(DateTime::fromDate(today.addDays(25))),
         Variant(DateTime::fromDate(today.addDays(-5))), Variant(DateTime::fromDate(today.addDays(-5)))});
}

// The bank's export: a heading, the tenant's payment and a bank charge.
QString writeStatement()
{
    // The name is fixed, so a file left by an earlier run is overwritten through Truncate instead
    // of being added to.
    const QString path = QDir::temp().filePath(QStringLiteral("bank-statement-journey.csv"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return path;
    const QByteArray day = clock::today().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
    f.write("Date,Description,Amount,Balance\r\n");
    // The description carries the customer code of the seeded letting. The amount has a space
    // between the thousands, and the import must still read it as 4,500.00.
    f.write(day + ",DEPOSIT BRI001 RENT,4 500.00,12000.00\r\n");
    // A negative amount is money going out, so this line must not turn up among the imported
    // payments.
    f.write(day + ",MONTHLY FEE,-45.00,11955.00\r\n");
    return path;
}

// Replaces what a settings box holds: the old text is selected first, so that typing overwrites it
// instead of adding to it. The named box must be a QLineEdit, since the cast is not checked.
void typeSetting(Journey& j, QWidget& w, const QString& box, const QString& value)
{
    QWidget& field = j.find(w, box);
    j.click(field);
    static_cast<QLineEdit&>(field).selectAll();
    j.typeInto(field, value);
}

TEST(Journeys, BankStatement)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("bank-statement"));
    // The number is known beforehand because seedLetting writes it itself; queueFindBooking takes
    // it as a shared pointer.
    auto number = std::make_shared<std::int32_t>(7201);
    // Written before the steps are queued, since the path is both the answer to the file prompt
    // and the text expected in the box.
    const QString file = writeStatement();

    queueFirstDaySetUp(j);
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("an invoiced letting"), [&](QWidget& w) {
        // The shift is opened and the letting seeded before the menu is used, so both are there
        // when the statement window opens.
        openAnnasShift();
        seedLetting();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Bank Statements")});
    });
    j.when(QStringLiteral("frmProcessBankStatements"), QStringLiteral("statement settings"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Process Bank Statement"));
        // These follow the file from writeStatement: Description is its second column, Amount its
        // third, and there are four in all.
        typeSetting(j, w, QStringLiteral("txtColPosition_1"), QStringLiteral("2"));
        typeSetting(j, w, QStringLiteral("txtColPosition_2"), QStringLiteral("3"));
        typeSetting(j, w, QStringLiteral("txtTotalColumns"), QStringLiteral("4"));
        // The answer has to be lined up before the click, because the prompt comes up while the
        // click is still being handled.
        test::prompts().expect(ui::PromptKind::OpenFile).answer(file);
        j.click(j.find(w, QStringLiteral("cmdFile")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtFile"))), file);
        j.click(w, QStringLiteral("Import Payments"));
        const QStringList payments = j.rowsShown(w, QStringLiteral("lvwPayments"));
        // Two lines stand below the heading in the file; only the deposit counts as a payment. The
        // ASSERT also guards the index on the next check.
        ASSERT_EQ(payments.size(), 1) << payments.join(u'\n').toStdString();
        EXPECT_TRUE(payments[0].contains(QStringLiteral("DEPOSIT BRI001 RENT | 4,500.00")));
        const QStringList offered = j.rowsShown(w, QStringLiteral("lvwBookings"));
        ASSERT_EQ(offered.size(), 1) << offered.join(u'\n').toStdString();
        EXPECT_TRUE(offered[0].contains(QStringLiteral("7201 | BRI001 | TRL1")));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProcessing"))), QStringLiteral("Payments Received : 1"));
        j.screenshot(w, QStringLiteral("imported"));
        // Choosing the payment's row by its customer code brings its amount into the allocation
        // boxes.
        j.clickCell(w, QStringLiteral("BRI001"), true);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentReceived"))), QStringLiteral("4,500.00"));
        QWidget& amount = j.find(w, QStringLiteral("txtAllocatedAmount"));
        static_cast<QLineEdit&>(amount).selectAll();
        j.typeInto(amount, QStringLiteral("4500"));
        // The payment of 4,500 less the 4,500 allocated leaves nothing over.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentToBeAllocated"))), QStringLiteral("0.00"));
        j.screenshot(w, QStringLiteral("allocation"));
        j.click(w, QStringLiteral("Accept"));
        // After Accept the letting's row ends with the amount allocated to it. Taking row 0 relies
        // on the single row asserted earlier.
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvwBookings"))[0].endsWith(QStringLiteral("4,500.00")));
        j.screenshot(w, QStringLiteral("allocated"));
        // Registered ahead of the click for the same reason as the file prompt.
        test::prompts().expectMsgBox(QStringLiteral("Bank Statement Processing Completed.")).withTitle(QStringLiteral("Task Completed"));
        j.click(w, QStringLiteral("Process Payments"));
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvwPayments")).isEmpty());
        // Processing moves the letting from the seeded status 'A' to 'B'. The value is trimmed so
        // that padding in the column does not matter.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE BookingNumber = 7201")).toString().trimmed(),
                  QStringLiteral("B"));
        j.click(w, QStringLiteral("Close"));
    });
    // The letting was inserted straight into the table, so the chart is reloaded before the
    // booking is looked for on it.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart refreshed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Refresh"));
    });
    queueFindBooking(j, number, QStringLiteral("chart after the statement"));
    j.when(QStringLiteral("frmDetailsProperty"), QStringLiteral("letting paid"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Financial"));
        const QStringList receipts = j.rowsShown(w, QStringLiteral("fgReceipts"));
        ASSERT_EQ(receipts.size(), 1) << receipts.join(u'\n').toStdString();
        // The receipts grid shows the amount without a thousands separator, unlike the lists in
        // the statement window.
        EXPECT_TRUE(receipts[0].contains(QStringLiteral("Acc Payment | 4500.00"))) << receipts[0].toStdString();
        j.screenshot(w, QStringLiteral("receipt shown"));
        j.click(w, QStringLiteral("Cancel"));
    });
    program.start(j);
    // Removed only after start has returned, because the import step reads the file during the
    // run.
    QFile::remove(file);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
