/*
 * Tests the landlord statement report from database rows to printed text. The fixture fills
 * company tables, picks suppliers, runs the report and catches it in a preview callback, which
 * flattens its three linked recordsets into text lines and keeps the laid-out pages. Most tests
 * then compare those lines, so one wrong amount, order or grouping shows up as a plain text
 * difference. Other tests check the amount-due arithmetic by itself, the route through the report
 * designer, and the layout against the names the code uses. Dates, regional settings and tax rate
 * are fixed during set-up because they appear in the expected text.
 */
#include "reports/DRSupplierStatement/DRSupplierStatement.h"

#include "bookings/BookingFixture.h"
#include "ledgerlink/xero/XeroStoreFixture.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "core/modStartUp.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "reports/ReportDesigners.h"
#include "statements/collSuppliers.h"
#include "support/ScriptedPromptsFixture.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Null and empty values both become an empty string, so a spacer row of the report reads as "  ||"
// in the expected lines.
QString text(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

// Landlords LL1 (Lord One), LL2 and "L%"; the flats FLAT1 and FLAT2; tenant T1; charges at 15 %:
// the municipal levy, cleaning, a garden service and a roof repair. Printed on 2 April 2024.
class SupplierStatementTest : public test::BookingFixture {
protected:
    // The base set-up comes first because the statements after it write to the company database.
    // Everything set here reaches the expected text or the reference rendering, so changing a
    // value means changing those too.
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The pinned day is the statement date printed in each heading, 02/04/2024; without it the
        // expected text would change daily.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 30)));
        setRegional(RegionalSettings{});
        // Charges are held including tax, so at 15 % the tax part is amount * 15 / 115: a charge
        // of 50 holds 6.52 and one of 80 holds 10.43.
        GlobalTaxPercentage() = Currency::fromInt(15);
        Parameters()->setCompanyName(u"Winelands Letting"_s);
        Parameters()->setAddress(0, u"1 Dorp Street"_s);
        Parameters()->setTaxNumber(u"4010203040"_s);
        Parameters()->setLandlordStatementNote(u"Paid within seven days."_s);
        Parameters()->Save();
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Address1, Telephone, Email) VALUES "_s
                          u"('LL1', 'Lord One', '3 Oak Lane', '021 111', 'one@lord.example'), "_s
                          u"('LL2', 'Lord Two', '', '', ''), ('L%', 'Percent Lord', '', '', '')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('T1', 'Tenant One')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('FLAT1', 'Seaview Flat', 1), "_s
                          u"('FLAT2', 'Garden Flat', 1)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, MunicipalItem) VALUES "_s
                          u"('LEVY', 'Municipal Levy', True, 1, 1, True), ('CLEAN', 'Cleaning', True, 1, 1, False), "_s
                          u"('GARDEN', 'Garden service', True, 1, 1, False), ('REP', 'Roof repair', True, 1, 1, False)"_s);
        // The report object is a local of run() and is gone once that returns, so its rows and
        // pages are taken here, while the preview request still points to it. When there is
        // nothing to preview this is not called and the shown lines stay empty.
        report::setPreviewer([this](const report::PreviewRequest& request) {
            shown = statements(*request.report);
            pages = request.report->layoutPages();
        });
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        report::setPreviewer({});
        resetRegional();
        clock::unpin();
    }

    // A sub-hired booking of T1: the booking, its sub-hire (buying price once) and its receipts.
    static void letting(std::int32_t number, const QString& item, const QString& arrival, const QString& departure,
                        const QString& supplier, double price, double buying, std::initializer_list<double> receipts = {},
                        const QString& status = u"A"_s)
    {
        // The booking row must exist before the UPDATE below can attach the client, price and
        // sub-hire to it.
        insertBooking(number, item, status, arrival, departure);
        // The sub-hire number is the booking number plus 10, so booking 1 has sub-hire 11. The
        // tests rely on this when they add costs or payments by sub-hire number.
        const std::int32_t subhire = number + 10;
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'T1', ItemPrice = "_s + SqlNumber(price) +
                          u", SubHireNum = "_s + SqlNumber(subhire) + u" WHERE BookingNumber = "_s + SqlNumber(number));
        ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged, Remarks) VALUES ("_s +
                          SqlNumber(subhire) + u", "_s + SqlString(supplier) + u", "_s + SqlNumber(buying) +
                          u", 1, 'Keys at the office')"_s);
        // Each receipt becomes its own row, and the report adds them up: {1000, 150} prints as one
        // income line of 1,150.00. An empty list leaves the booking without receipts.
        for (double amount : receipts)
            ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES ("_s +
                              SqlNumber(number) + u", 1, "_s + SqlNumber(amount) + u")"_s);
    }
    // A charge on the booking, the tenant's side, as opposed to subhireCost(), which charges the
    // sub-hire. The amount includes tax.
    static void bookingCost(std::int32_t booking, const QString& rate, double incl)
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, "_s
                          u"TaxCode) VALUES ("_s +
                          SqlNumber(booking) + u", 0, "_s + SqlString(rate) + u", 1, "_s + SqlNumber(incl) + u", 1)"_s);
    }
    // The sign decides where the cost is printed: a negative amount is a deduction under
    // expenditures, shown as positive, and a positive one is other income of the landlord. An
    // amount of 0 gives no line.
    static void subhireCost(std::int32_t subhire, const QString& rate, double incl)
    {
        ExecuteCompanySql(u"INSERT INTO SubhireAdditionalCosts (SubhireNum, Type, RateCode, Qty, InclCharge) VALUES ("_s +
                          SqlNumber(subhire) + u", 0, "_s + SqlString(rate) + u", 1, "_s + SqlNumber(incl) + u")"_s);
    }
    // The side is "D" or "C" and is put in front of the three column names, so "D" fills
    // DAccountType, DItemCode and DTaxType. In these tests account type 1 lands under income and
    // type 2 under expenditures.
    static void journal(const QString& day, double amount, const QString& side, std::int32_t type, const QString& item,
                        std::int32_t taxType)
    {
        ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, "_s + side + u"AccountType, "_s +
                          side + u"ItemCode, "_s + side + u"TaxType) VALUES (#"_s + day + u"#, 'Adjustment', "_s +
                          SqlNumber(amount) + u", "_s + SqlNumber(type) + u", "_s + SqlString(item) + u", "_s +
                          SqlNumber(taxType) + u")"_s);
    }
    // Payments hang on the sub-hire, not on the booking. They are listed on the statement but do
    // not enter its totals.
    static void payment(std::int32_t subhire, double amount, const QString& reference, const QString& day)
    {
        ExecuteCompanySql(u"INSERT INTO SupplierPayments (SubhireNum, Amount, RefNum, PaymentDate) VALUES ("_s +
                          SqlNumber(subhire) + u", "_s + SqlNumber(amount) + u", "_s + SqlString(reference) + u", #"_s +
                          day + u"#)"_s);
    }

    // Loads the full supplier list and picks the wanted codes from it in the order given. The
    // codes must exist in SupplierMaster; no codes gives an empty list.
    static collSuppliers suppliers(std::initializer_list<const char*> codes)
    {
        collSuppliers all;
        all.LoadAllSuppliers();
        collSuppliers list;
        for (const char* code : codes)
            list.Add(all.GetSupplier(QString::fromLatin1(code)));
        return list;
    }

    // Per statement: "== supplier | date | heading | remarks", each section's heading and its lines
    // as "  description|amount|vat", then the six totals.
    static QStringList statements(report::Report& r)
    {
        // Nothing checks this cast at run time, so the previewer may only be handed supplier
        // statements while this fixture is active.
        auto& s = static_cast<DRSupplierStatement&>(r);
        QStringList out;
        const db::RecordsetPtr& suppliers = s.SupplierRows();
        const db::RecordsetPtr& groups = s.SectionRows();
        const db::RecordsetPtr& lines = s.LineRows();
        for (suppliers->moveFirst(); !suppliers->eof(); suppliers->moveNext()) {
            const auto field = [&](const char* name) { return text(suppliers->value(QString::fromLatin1(name))); };
            out << u"== "_s + QStringList{field("Supplier"), field("Date"), field("Heading"), field("Remarks")}.join(u" | "_s);
            // The sections of all suppliers share one recordset, and so do the lines of all
            // sections. Each inner loop therefore rewinds and scans from the start, keeping only
            // rows whose parent id matches the current outer row: ParentGroupId to ParentId, then
            // ChildId to ChildGroupId.
            for (groups->moveFirst(); !groups->eof(); groups->moveNext()) {
                if (groups->value(u"ParentGroupId"_s).toInt32() != suppliers->value(u"ParentId"_s).toInt32())
                    continue;
                out << text(groups->value(u"GroupHeading"_s));
                for (lines->moveFirst(); !lines->eof(); lines->moveNext())
                    if (lines->value(u"ChildId"_s).toInt32() == groups->value(u"ChildGroupId"_s).toInt32())
                        out << u"  "_s + QStringList{text(lines->value(u"Description"_s)), text(lines->value(u"Amount"_s)),
                                                     text(lines->value(u"Vat"_s))}
                                             .join(u'|');
            }
            // Reads the current supplier row, so it has to come before the loop moves on.
            out << totals(*suppliers);
        }
        return out;
    }
    static QString totals(db::Recordset& rs)
    {
        QStringList t;
        for (const char* f : {"TotalIncome", "TotalOtherIncome", "TotalExpenses", "TotalCommission", "TotalVAT", "Total"})
            t << text(rs.value(QString::fromLatin1(f)));
        return u"totals "_s + t.join(u'|');
    }

    // Convenience form that looks the suppliers up by code first. The default period is March
    // 2024, and an empty item code means no restriction to one item.
    QStringList run(std::initializer_list<const char*> codes, bool yearly = false, const QDate& from = QDate(2024, 3, 1),
                    const QDate& to = QDate(2024, 3, 31), const QString& item = QString())
    {
        collSuppliers list = suppliers(codes);
        return run(list, yearly, from, to, item);
    }
    // Runs one statement and returns the lines caught by the previewer. Taking the list ready-made
    // lets a test load the suppliers once and reuse them while it changes the accounting link
    // between runs.
    QStringList run(collSuppliers& list, bool yearly = false, const QDate& from = QDate(2024, 3, 1),
                    const QDate& to = QDate(2024, 3, 31), const QString& item = QString())
    {
        DRSupplierStatement statement;
        statement.YearlyReport = yearly;
        statement.HeadingText = u"LANDLORD MONTHLY REPORT FOR MARCH"_s;
        statement.dateFrom = DateTime::fromDate(from);
        statement.dateTo = DateTime::fromDate(to);
        statement.ItemCode = item;
        statement.setSuppliers(list);
        // Clearing first makes an empty result mean that this run previewed nothing, rather than
        // returning the lines of an earlier run.
        shown.clear();
        statement.WriteStatementReport();
        return shown;
    }

    // The first flat of LL1 for the whole of March with its costs, maintenance and payment, and
    // the bookings that fall outside: a day early, a day late, cancelled, not sub-hired.
    static void marchLetting()
    {
        // The margin of 1150 - 800 = 350 includes tax, so it splits into a commission of 350 /
        // 1.15 = 304.35 and VAT of 45.65.
        letting(1, u"FLAT1"_s, u"1 March 2024"_s, u"31 March 2024"_s, u"LL1"_s, 1150, 800, {1000, 150});
        subhireCost(11, u"CLEAN"_s, -50);
        subhireCost(11, u"GARDEN"_s, 80);
        subhireCost(11, u"CLEAN"_s, 0);
        // Damage 2 points to a rate code that has no row in Rates, so its 999 must appear neither
        // as a line nor in the totals; only the 120 of the roof repair counts.
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, Rate) VALUES (1, 'REP'), (2, 'GONE')"_s);
        ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (1, 11, 120), (2, 11, 999)"_s);
        // Dated after the period on purpose: the payment is still listed, because it belongs to a
        // sub-hire whose booking is in the period.
        payment(11, 500, u"EFT1"_s, u"5 April 2024"_s);
        // Each of these bookings has receipts of 500, so any of them slipping past the selection
        // would raise the total income above 1,150.00.
        letting(2, u"FLAT1"_s, u"29 February 2024"_s, u"10 March 2024"_s, u"LL1"_s, 500, 100, {500});
        letting(3, u"FLAT1"_s, u"20 March 2024"_s, u"1 April 2024"_s, u"LL1"_s, 500, 100, {500});
        letting(4, u"FLAT1"_s, u"2 March 2024"_s, u"3 March 2024"_s, u"LL1"_s, 500, 100, {500}, u"C"_s);
        letting(5, u"FLAT1"_s, u"2 March 2024"_s, u"3 March 2024"_s, u"LL1"_s, 500, 100, {500});
        // letting() always links a sub-hire, so the link is cut afterwards to get a booking that
        // is not sub-hired.
        ExecuteCompanySql(u"UPDATE Bookings SET SubHireNum = 0 WHERE BookingNumber = 5"_s);
    }

    // Filled by the previewer during a run, and returned by run().
    QStringList shown;
    // The laid-out pages of the last preview. run() does not clear them, so they are only
    // meaningful after a run that returned lines.
    report::Document pages;
};

TEST_F(SupplierStatementTest, DetailedStatementOfTheBookingsWhollyInThePeriod)
{
    marchLetting();
    // "L%" names no landlord of these sub-hires, and LL2 has none in the period: no page for either.
    const QStringList out = run({"L%", "LL1", "LL2"});
    // The amount due is 1150 - 304.35 - 45.65 - 176.52 + 90.43 = 713.91. The expenses are 50 +
    // 6.52 for the cleaning plus 120 for the repair, and the other income is 80 + 10.43; the
    // payment of 500 is left out.
    EXPECT_EQ(out.join(u'\n').toStdString(),
              "== Lord One | 02/04/2024 | LANDLORD MONTHLY REPORT FOR MARCH | Keys at the office\n"
              "INCOME\n"
              "  MARCH 2024 - Income received from Tenant: Tenant One|R1,150.00|R0.00\n"
              "EXPENDITURES\n"
              "  MARCH 2024 - Commission|R304.35|R45.65\n"
              "  Cleaning|R50.00|R6.52\n"
              "  Maintenance Costs: ||\n"
              "  Roof repair|R120.00|R0.00\n"
              "  ||\n"
              "LANDLORD OTHER INCOME\n"
              "  Garden service|R80.00|R10.43\n"
              "LANDLORD ACTUAL PAYMENTS\n"
              "  MARCH 2024 - Supplier Payment EFT1 (05/04/2024)|R500.00|R0.00\n"
              "totals R1,150.00|R90.43|R176.52|R304.35|R45.65|R713.91");
    // The item condition compares the code whole.
    EXPECT_EQ(run({"LL1"}, false, QDate(2024, 3, 1), QDate(2024, 3, 31), u"FLAT1"_s).size(), out.size());
    // As a pattern "FLAT_" would match FLAT1, so an empty result shows that the underscore is
    // taken literally. The message is scripted before the run because it comes up during it.
    test::prompts().expectMsgBox("No results found.").withTitle("No Results").answer(ui::vbOK);
    EXPECT_TRUE(run({"LL1"}, false, QDate(2024, 3, 1), QDate(2024, 3, 31), u"FLAT_"_s).isEmpty());
}

TEST_F(SupplierStatementTest, NoStatementForAnyListedLandlordTellsTheUser)
{
    marchLetting();
    // Two ways to end up with nothing: a landlord without sub-hires, and no landlord at all. Each
    // run raises the message once, so it is scripted anew each time round.
    for (const auto& codes : {std::initializer_list<const char*>{"LL2"}, std::initializer_list<const char*>{}}) {
        test::prompts().expectMsgBox("No results found.").withTitle("No Results").answer(ui::vbOK);
        EXPECT_TRUE(run(codes).isEmpty());
    }
}

TEST(SupplierStatementTotals, DueToTheLandlord)
{
    // No fixture here: the calculation is static and works on plain amounts, without a database or
    // a report object.
    const auto c = [](double v) { return Currency::fromDouble(v); };
    struct Case {
        // The first five values follow the argument order of AmountDue(). First case: 1000 - 100 -
        // 15 - 200 + 50 = 735. The third comes to 100 - 300 - 45 = -245, which is raised to 0.
        double income, commission, vat, expenses, other, due;
    } cases[] = {
        {1000, 100, 15, 200, 50, 735},   // income less commission, its VAT and deductions, plus other income
        {0, 0, 0, 0, 500, 0},            // nothing is due while no income is counted
        {100, 300, 45, 0, 0, 0},         // a negative amount due prints as zero
    };
    for (const Case& k : cases)
        EXPECT_EQ(DRSupplierStatement::AmountDue(c(k.income), c(k.commission), c(k.vat), c(k.expenses), c(k.other)),
                  c(k.due))
            << k.income << " " << k.commission;
}

TEST_F(SupplierStatementTest, DetailedListAndMunicipalChargesThroughTheReportSelection)
{
    // Receipts equal to the municipal charges are not income, and the income being 0 then, the
    // levy lowers nothing; the second booking's receipts are, less the levy without tax.
    letting(1, u"FLAT1"_s, u"2 March 2024"_s, u"5 March 2024"_s, u"LL1"_s, 1150, 1150, {150});
    // The buying price equals the price in both bookings, so there is no commission and the totals
    // show only the effect of the levy.
    letting(2, u"FLAT1"_s, u"10 March 2024"_s, u"12 March 2024"_s, u"LL1"_s, 1150, 1150, {1150});
    for (std::int32_t booking : {1, 2}) {
        bookingCost(booking, u"LEVY"_s, 150);
        // A cost of 0 must not add a line to the detail, so the levy is the only charge listed
        // under each booking.
        bookingCost(booking, u"CLEAN"_s, 0);
    }
    RegisterLandedReportDesigners();
    // Drives the report as the selection screen would: created by name, with its properties set by
    // name as variants, and then the named method generated.
    const auto viaSelection = [&](bool detailed) {
        std::unique_ptr<ReportDesigner> d = MakeReportDesigner(u"DRSupplierStatement"_s);
        // A fatal assertion cannot be used in a lambda that returns a value, hence the plain check
        // followed by an early return.
        EXPECT_TRUE(d);
        if (!d)
            return QStringList();
        collSuppliers list = suppliers({"LL1"});
        d->setProperty(u"YearlyReport"_s, Variant(false));
        d->setProperty(u"HeadingText"_s, Variant(u"LANDLORD MONTHLY REPORT FOR MARCH"_s));
        d->setProperty(u"dateFrom"_s, Variant(DateTime::fromDate(QDate(2024, 3, 1))));
        d->setProperty(u"dateTo"_s, Variant(DateTime::fromDate(QDate(2024, 3, 31))));
        d->setProperty(u"ItemCode"_s, Variant(QString()));
        d->setProperty(u"DisplayDetail"_s, Variant(detailed));
        d->setSuppliers(list);
        shown.clear();
        d->Generate(u"WriteStatementReport"_s);
        EXPECT_FALSE(d->DisplayReport());
        return shown;
    };
    const QStringList detailed = viaSelection(true);
    // Fatal on a wrong size, because the slices and last() below rely on the lines being there.
    ASSERT_EQ(detailed.size(), 18);
    EXPECT_EQ(detailed.mid(1, 9).join(u'\n').toStdString(),
              "INCOME\n"
              "  MARCH 2024 - Income received from Tenant: Tenant One|R150.00|R0.00\n"
              "       Seaview Flat|R1,150.00|R0.00\n"
              "       Municipal Levy (Municipal Item)|R150.00|R19.57\n"
              "       (Reservation Num: 1, Subhire Num: 11)||\n"
              "  MARCH 2024 - Income received from Tenant: Tenant One|R1,150.00|R0.00\n"
              "       Seaview Flat|R1,150.00|R0.00\n"
              "       Municipal Levy (Municipal Item)|R150.00|R19.57\n"
              "       (Reservation Num: 2, Subhire Num: 12)||");
    // Booking 1 adds nothing, although its line still shows R150.00. Booking 2 adds 1150 - (150 -
    // 19.57) = 1019.57, and with no commission or costs the whole of it is due.
    EXPECT_EQ(detailed.last(), u"totals R1,019.57|R0.00|R0.00|R0.00|R0.00|R1,019.57"_s);
    const QStringList plain = viaSelection(false);
    EXPECT_EQ(plain.mid(1, 3).join(u'\n').toStdString(),
              "INCOME\n"
              "  MARCH 2024 - Income received from Tenant: Tenant One|R150.00|R0.00\n"
              "  MARCH 2024 - Income received from Tenant: Tenant One|R1,150.00|R0.00");
    // The detail switch only adds lines; both forms must come to the same totals.
    EXPECT_EQ(plain.last(), detailed.last());
}

TEST_F(SupplierStatementTest, JournalsOnTheBookingsItemFromArrivalToDeparture)
{
    // The margin of 1000 - 900 = 100 gives 86.96 commission and 13.04 VAT in each case below. The
    // stay covers two days, so journals can be placed on its first and last day and just outside
    // it.
    letting(1, u"FLAT1"_s, u"4 March 2024"_s, u"5 March 2024"_s, u"LL1"_s, 1000, 900, {1000});
    // Debits on account type 1 lower the income and credits raise it. Without tax that is 1000 -
    // (300 + 100) + 50 = 650.00; with the tax of 20.00 and 3.33 added to each side it becomes
    // 633.33.
    journal(u"4 March 2024"_s, 300, u"D"_s, 1, u"FLAT1"_s, 5);    // rate 1500: 20.00
    journal(u"5 March 2024"_s, 100, u"D"_s, 1, u"FLAT1"_s, 0);    // the departure day; type 00
    journal(u"6 March 2024"_s, 1000, u"D"_s, 1, u"FLAT1"_s, 0);   // a day after
    journal(u"3 March 2024"_s, 1000, u"C"_s, 1, u"FLAT1"_s, 0);   // a day before
    journal(u"4 March 2024"_s, 1000, u"D"_s, 1, u"FLAT2"_s, 0);   // another item
    journal(u"5 March 2024"_s, 50, u"C"_s, 1, u"FLAT1"_s, 5);
    // On account type 2 the signs turn round: debits raise the expenses and credits lower them, so
    // 40 - 200 = -160. A negative expense then adds to the amount due: 633.33 - 86.96 - 13.04 +
    // 160 = 693.33.
    journal(u"4 March 2024"_s, 200, u"C"_s, 2, u"FLAT1"_s, 3);    // a rate of 0
    journal(u"4 March 2024"_s, 40, u"D"_s, 2, u"FLAT1"_s, 0);
    ExecuteCompanySql(u"CREATE TABLE TaxParameters (TaxPercent01 DOUBLE, TaxPercent02 DOUBLE, TaxPercent03 DOUBLE, "_s
                      u"TaxPercent04 DOUBLE, TaxPercent05 DOUBLE, TaxPercent06 DOUBLE, TaxPercent07 DOUBLE, "_s
                      u"TaxPercent08 DOUBLE, TaxPercent09 DOUBLE, TaxPercent10 DOUBLE)"_s);
    ExecuteCompanySql(u"INSERT INTO TaxParameters VALUES (1400, 0, 0, 0, 1500, 0, 0, 0, 0, 0)"_s);
    // Called before each run, so that no case depends on the link left by the one before.
    const auto linkPackage = [](bool linked) {
        TPInterfaceType() = linked ? 1 : 0;
        UsePastelInterface() = linked;
        PastelCompanyVersion() = 7;
        PastelFields() = std::make_unique<clsPastelFields>();
    };
    struct Case {
        // The two linked cases differ only in the regional date order and must give identical
        // results: 4 March must not be read as 3 April. The unlinked case has to stay last, since
        // it drops the tax table the others read.
        bool linked;
        const char* shortDate;   // the workstation's regional date: day-first and month-first
        const char* income;
        const char* expenditures;
        const char* totals;
    } cases[] = {
        {true, "dd/MM/yyyy",
         "  Journals (Debit)|R400.00|R20.00\n  Journals (Credit)|R50.00|R3.33",
         "  Journals (Credit)|R200.00|R0.00\n  Journals (Debit)|R40.00|R0.00",
         "totals R633.33|R0.00|-R160.00|R86.96|R13.04|R693.33"},
        {true, "MM/dd/yyyy",
         "  Journals (Debit)|R400.00|R20.00\n  Journals (Credit)|R50.00|R3.33",
         "  Journals (Credit)|R200.00|R0.00\n  Journals (Debit)|R40.00|R0.00",
         "totals R633.33|R0.00|-R160.00|R86.96|R13.04|R693.33"},
        // No package: no tax table is read (there is none here) and the journals carry no tax.
        {false, "dd/MM/yyyy",
         "  Journals (Debit)|R400.00|R0.00\n  Journals (Credit)|R50.00|R0.00",
         "  Journals (Credit)|R200.00|R0.00\n  Journals (Debit)|R40.00|R0.00",
         "totals R650.00|R0.00|-R160.00|R86.96|R13.04|R710.00"},
    };
    // The company's own suppliers, listed before a package is linked.
    collSuppliers list = suppliers({"LL1"});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shortDate);
        RegionalSettings regional;
        regional.shortDateFormat = QString::fromLatin1(k.shortDate);
        setRegional(regional);
        linkPackage(k.linked);
        if (!k.linked)
            ExecuteCompanySql(u"DROP TABLE TaxParameters"_s);
        const QStringList out = run(list);
        // Indexes 3 and 4 are the journals under income, 7 and 8 those under expenditures; the
        // fatal size check guards these positions.
        ASSERT_EQ(out.size(), 13) << out.join(u'\n').toStdString();
        EXPECT_EQ(out.mid(3, 2).join(u'\n').toStdString(), k.income);
        EXPECT_EQ(out.mid(7, 2).join(u'\n').toStdString(), k.expenditures);
        EXPECT_EQ(out.last().toStdString(), k.totals);
    }
    // With Xero the journals are not read: no lines, no totals moved.
    QTemporaryDir xeroFolder;
    // The folder is declared before the store and so outlives it, as locals are destroyed in
    // reverse order.
    const auto store = ledgerlink::test::LinkWorkstationToXeroStore(xeroFolder.path());
    const QStringList xero = run(list);
    // Nine lines are the thirteen of the earlier runs less the four journal lines, and the amount
    // due is 1000 - 86.96 - 13.04 = 900.00.
    EXPECT_EQ(xero.size(), 9) << xero.join(u'\n').toStdString();
    EXPECT_FALSE(xero.join(u'\n').contains(u"Journals"_s));
    EXPECT_EQ(xero.last(), u"totals R1,000.00|R0.00|R0.00|R86.96|R13.04|R900.00"_s);
}

TEST_F(SupplierStatementTest, YearlyStatementSubtotalsPerItemInItemOrder)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('A', 'Flat A', 1), ('B', 'Flat B', 1)"_s);
    // A, B, A by arrival: the yearly rows come A, A, B.
    letting(1, u"A"_s, u"5 January 2024"_s, u"10 January 2024"_s, u"LL1"_s, 100, 100, {100});
    letting(2, u"B"_s, u"1 February 2024"_s, u"3 February 2024"_s, u"LL1"_s, 200, 200, {200});
    letting(3, u"A"_s, u"3 March 2024"_s, u"9 March 2024"_s, u"LL1"_s, 300, 300, {300});
    subhireCost(13, u"CLEAN"_s, -50);
    payment(12, 70, u"EFT2"_s, u"4 February 2024"_s);
    const QStringList yearly = run({"LL1"}, true, QDate(2024, 1, 1), QDate(2024, 12, 31));
    // Item A joins bookings 1 and 3: 100 + 300 = 400. The Additional Costs of 50 belong to A
    // through sub-hire 13, and the payment of 70 to B through sub-hire 12. The amount due is 600 -
    // 56.52 = 543.48. The first line, the statement heading, is skipped.
    EXPECT_EQ(yearly.mid(1).join(u'\n').toStdString(),
              "INCOME\n"
              "  Income received from: Flat A|R400.00|R0.00\n"
              "  Income received from: Flat B|R200.00|R0.00\n"
              "EXPENDITURES\n"
              "  Commission|R0.00|R0.00\n"
              "  Additional Costs|R50.00|R6.52\n"
              "  ||\n"
              "  Commission|R0.00|R0.00\n"
              "  ||\n"
              "LANDLORD OTHER INCOME\n"
              "  ||\n"
              "  ||\n"
              "LANDLORD ACTUAL PAYMENTS\n"
              "  Supplier Payment|R0.00|R0.00\n"
              "  Supplier Payment|R70.00|R0.00\n"
              "totals R600.00|R0.00|R56.52|R0.00|R0.00|R543.48");
    // The detailed statement of the same year comes to the same totals.
    const QStringList detailed = run({"LL1"}, false, QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(detailed.last(), yearly.last());
    EXPECT_TRUE(detailed.contains(u"  JANUARY 2024 - Income received from Tenant: Tenant One|R100.00|R0.00"_s));
}

TEST_F(SupplierStatementTest, RenderedStatementMatchesItsReference)
{
    marchLetting();
    // Checked first because the pages are only filled when a preview took place.
    ASSERT_FALSE(run({"LL1"}).isEmpty());
    QString rendered;
    for (const report::Page& page : pages.pages)
        for (const report::PageItem& item : page.items)
            if (item.kind == report::ItemKind::Text && !item.text.isEmpty())
                rendered += u"%1|%2|%3|%4\n"_s.arg(item.section, item.object).arg(item.rect.top()).arg(item.text);
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/reports/reference/SupplierStatement.txt"_s;
    QFile file(path);
    // With this variable set the test rewrites the reference and compares nothing. Use it only
    // after an intended layout change, and read the difference in the reference file before
    // keeping it.
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(rendered.toUtf8());
    } else {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(rendered.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
}

TEST(SupplierStatementLayoutTest, SectionsObjectsAndFieldsTheCodeNames)
{
    DRSupplierStatement statement;
    QStringList sections, objects;
    // Names with a dot stand for objects within a section, those without for sections, and each
    // kind is looked up separately in the layout.
    for (const QString& name : DRSupplierStatement::Names())
        (name.contains(u'.') ? objects : sections) << name;
    const QStringList missing = statement.layout().missingNames(sections, objects);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u',').toStdString();
    EXPECT_EQ(statement.Caption, u"Supplier Monthly Report"_s);
    // The opposite direction: each field placed in the layout must be bound to a name the report
    // supplies.
    for (const report::Section& s : statement.layout().sections)
        for (const report::ReportObject& o : s.objects)
            if (o.kind == report::ObjectKind::Field) {
                EXPECT_TRUE(DRSupplierStatement::FieldNames().contains(o.dataField)) << o.dataField.toStdString();
            }
    EXPECT_TRUE(statement.Sections(u"Section4"_s).newPageBefore);
}

} // namespace
} // namespace qb
