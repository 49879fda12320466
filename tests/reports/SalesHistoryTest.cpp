/*
 * Tests the sales history report in its three kinds: item sales (type 0), takings per department
 * (type 1) and sales of one charge (type 2), where the detail type selects single entries, days or
 * months. SetUp fills one small set of users, shifts, charges, sales and lines that most tests
 * share. A test fills the report's fields with setUp(), calls GenerateReport() and then reads the
 * rows, header texts and column positions. Cashiers' rights decide the department, so the tests
 * also check that the signed-in user is unchanged after a run. Messages for empty reports must be
 * announced before the run.
 */
#include "reports/crSalesHistory/crSalesHistory.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/PermissionTable.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Reads the permission table by position, so BuildPermissionTable() has to run first.
std::int32_t bit(std::size_t right) { return PermissionTable()[right].Bit; }
// Positions in the permission table, not bit values; bit() turns them into the value to store.
constexpr std::size_t ItemGrid = 9, ProfileR = 10, ProfileB = 11, Supervisor = 12, Shop = 13;

// Three days, 1 to 3 March 2024. Cashiers: Bob (Bar) on shift S1, Cy (Item Grid and Supervisor
// Cashup: Front Desk) on S2, a deleted user on S3; the signed-in Ann holds Shop.
class SalesHistoryTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        BuildPermissionTable();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 30)));
        // User 7 must get its rights before LoadFromId(7) below, or the signed-in user would be
        // loaded without Shop.
        user(7, bit(Shop));
        // These rows must be there before user() is called, because it only updates existing
        // users.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (21, 'Bob'), (22, 'Cy')"_s);
        user(21, bit(ProfileB));
        user(22, bit(ItemGrid) | bit(Supervisor));
        CurrentUser()->LoadFromId(7);
        // The three shifts differ in their own invoice number: one is set, one is empty and one is
        // NULL. Sales without a number of their own take SINV from the first, while the other two
        // lead to "Consolidated".
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, InvoiceNum) VALUES ('S1', 21, 'SINV'), "_s
                          u"('S2', 22, ''), ('S3', 99, NULL)"_s);
        // Read as a LIKE pattern, T_A would match TEA as well. FREE allows no tax, although its
        // line below carries 15 percent.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax) VALUES ('TEA', 'Tea', True), "_s
                          u"('T_A', 'Odd', True), ('FREE', 'Untaxed', False)"_s);
        // Id, type, shift, paid, supplier, own number, amount, tax
        sale(1, 0, "S1", "1 March 2024 10:00", "", "INV1", 115, 15);
        sale(2, 14, "S1", "1 March 2024 11:00", "", "CI2", 230, 30);   // a contract invoice
        sale(3, 0, "S2", "2 March 2024 09:00", "", "", 100, 13.04);
        sale(4, 7, "S2", "2 March 2024 09:30", "", "", -100, -13.04);   // the day nets to zero
        // Midnight is exactly the start of the last day, so this sale is inside even where the
        // period is compared up to dateTo at 00:00.
        sale(5, 0, "S3", "3 March 2024 00:00", "", "", 57.5, 7.5);      // at midnight, deleted user
        sale(6, 0, "S1", "3 March 2024 12:00", "SUP", "X", 999, 0);    // a supplier document
        sale(7, 5, "S1", "3 March 2024 13:00", "", "", 40, 0);          // a deposit applied
        sale(8, 4, "S2", "3 March 2024 14:00", "", "", 20, 0);          // a deposit raised
        sale(9, 0, "S1", "3 March 2024 15:00", "", "", 23, 3);          // the shift's own number
        sale(10, 0, "NONE", "3 March 2024 16:00", "", "", 500, 0);      // no such shift
        // The lines have amounts of their own that need not add up to the sale. Sale 3 is 100 in
        // the header and 23 here, so a report that read the wrong table would show it.
        line(1, "TEA", 2, 115, 15);
        line(3, "TEA", 1, 23, 15);
        line(4, "TEA", -1, -23, 15);
        line(5, "TEA", 3, 57.5, 0);
        line(7, "TEA", 1, 40, 15);
        line(8, "TEA", 1, 20, 15);
        line(9, "T_A", 1, 11.5, 15);
        // The 15 percent must have no effect, because the charge itself is untaxed.
        line(9, "FREE", 4, 80, 15);
    }
    void TearDown() override { clock::unpin(); }

    // The rights are stored as the text clsUser::ToBin makes of the number. An id that doesn't
    // exist changes nothing.
    static void user(std::int32_t id, std::int32_t rights)
    {
        ExecuteCompanySql(u"UPDATE Users SET Permission = '%1' WHERE UserId = %2"_s.arg(clsUser::ToBin(rights)).arg(id));
    }
    // Inserts one transaction header. The date text is put into both the payment date and the
    // creation time, since marker %4 occurs twice. The date goes between # signs, so it can carry
    // a time of day.
    static void sale(int id, int type, const char* shift, const char* paid, const char* supplier, const char* number,
                     double amount, double tax)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, ShiftNumber, PaymentDate, "_s
                          u"CreationTimeStamp, SuppCode, InvoiceNum, Price1, TaxAmount) VALUES (%1, %2, '%3', #%4#, "_s
                          u"#%4#, '%5', '%6', %7, %8)"_s.arg(id)
                              .arg(type)
                              .arg(QString::fromLatin1(shift), QString::fromLatin1(paid), QString::fromLatin1(supplier),
                                   QString::fromLatin1(number))
                              .arg(amount)
                              .arg(tax));
    }
    // The amount includes tax; the report has to work out the amount without it from the
    // percentage.
    static void line(int trans, const char* rate, double qty, double incl, double taxPerc)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount, TaxPerc) VALUES (%1, '%2', %3, "_s
                          u"%4, %5)"_s.arg(trans)
                              .arg(QString::fromLatin1(rate))
                              .arg(qty)
                              .arg(incl)
                              .arg(taxPerc));
    }

    // Fills the fields every run needs; OnlyCash and RateCode are left for the tests that use
    // them. Both dates are at midnight, so a sale later on the last day is included only if the
    // report itself extends the period.
    static void setUp(crSalesHistory& r, int type, int detail, QDate from = QDate(2024, 3, 1),
                      QDate to = QDate(2024, 3, 3))
    {
        r.dateFrom = DateTime::fromDate(from);
        r.dateTo = DateTime::fromDate(to);
        r.ReportType = type;
        r.ReportDetailType = detail;
    }
    // "ParentId|Date|Department|InvoiceNum|Excl|Tax|Incl|Qty|TransId|Shift|Customer", blanks trimmed.
    static QStringList rows(crSalesHistory& r)
    {
        QStringList out;
        const db::RecordsetPtr rs = r.rows();
        // A run that built nothing has no recordset, and the caller gets an empty list.
        if (!rs)
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList f;
            for (const char* name : {"ParentId", "Date", "Department", "InvoiceNum", "ExclTotal", "TaxTotal", "InclTotal",
                                     "Qty", "TransId", "ShiftNumber", "CustomerCode"}) {
                const Variant v = rs->value(QString::fromLatin1(name));
                // NULL and blank both become empty text, so the expected rows can't tell them
                // apart.
                f << (v.isNull() ? QString() : v.toString().trimmed());
            }
            // Empty fields at the end are dropped, so a day's total ends after the inclusive
            // amount. Empty fields in the middle stay and keep the positions.
            while (!f.isEmpty() && f.back().isEmpty())
                f.removeLast();
            out << f.join(u'|');
        }
        return out;
    }
    static QString text(crSalesHistory& r, const char* name) { return r.object(QString::fromLatin1(name)).text; }
};

TEST_F(SalesHistoryTest, LayoutHoldsEveryNameTheCodeTouches)
{
    crSalesHistory r;
    EXPECT_EQ(r.layout().missingNames(crSalesHistory::SectionNames(), crSalesHistory::ObjectNames()), QStringList());
    // section() counts from 1 and the list of names from 0.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(r.section(i).name, crSalesHistory::SectionNames()[i - 1]);
}

// Every pair with -1 and 3 in both: the shown objects and their Left, all others hidden; no
// layout leaves the designed state.
TEST_F(SalesHistoryTest, LayoutsPlaceTheColumnsOfEachKind)
{
    // Each entry is an object name and its left edge, joined by @, and is split again further
    // down.
    const QString item = u"InvoiceNum1@225 CustomerCode1@1800 InvoiceDate1@3210 ExclTotal1@4800 TaxTotal1@6360 "_s
                         u"InclTotal1@7950 SumofExclTotal1@4800 SumofTaxTotal1@6360 SumofInclTotal1@7950"_s;
    const QString posSummary = u"InvoiceDate1@225 Department1@1800 ExclTotal1@4800 TaxTotal1@6360 InclTotal1@7950 "_s
                               u"SumofExclTotal1@4800 SumofTaxTotal1@6360 SumofInclTotal1@7950 SumofExclTotal2@4800 "_s
                               u"SumofTaxTotal2@6360 SumofInclTotal2@7950"_s;
    const QString chargeSummary = u"InvoiceDate1@225 Qty1@1845 ExclTotal1@4800 TaxTotal1@6360 InclTotal1@7950 "_s
                                  u"SumofQty2@1845 SumofExclTotal2@4800 SumofTaxTotal2@6360 SumofInclTotal2@7950"_s;
    // The key is the report type and detail type. Type 0 is not in the map because its layout is
    // the same for every detail type.
    const std::map<std::pair<int, int>, std::pair<QString, QString>> expected = {
        {{1, 0},
         {u"InvoiceDate1@225 Department1@1800 ShiftNumber1@3225 InvoiceNum1@4770 ExclTotal1@6360 TaxTotal1@7920 "_s
          u"InclTotal1@9480 SumofExclTotal1@6360 SumofTaxTotal1@7920 SumofInclTotal1@9480 SumofExclTotal2@6360 "_s
          u"SumofTaxTotal2@7920 SumofInclTotal2@9480"_s,
          u"Date"_s}},
        {{1, 1}, {posSummary, u"Date"_s}},
        {{1, 2}, {posSummary, u"Month"_s}},
        {{2, 0},
         {u"TransId1@225 InvoiceDate1@1185 Qty1@2805 ExclTotal1@4800 TaxTotal1@6360 InclTotal1@7950 SumofQty1@2805 "_s
          u"SumofExclTotal1@4800 SumofTaxTotal1@6360 SumofInclTotal1@7950"_s,
          u"Date"_s}},
        {{2, 1}, {chargeSummary, u"Date"_s}},
        {{2, 2}, {chargeSummary, u"Month"_s}},
    };
    // If the caption were empty, the heading check for type 0 could not tell a set heading from a
    // cleared one.
    ASSERT_FALSE(Captions()->CustomerCaption().isEmpty());
    // Without sales the takings and charge runs end with the "No results found" message, and only
    // the layout remains to be compared.
    ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
    // This report is never run, so it keeps the designed positions and texts for comparison.
    const crSalesHistory designed;
    // Collects the visible objects of sections 4 to 6 with their left edges. Lines are left out,
    // as they are not columns.
    const auto shown = [](const report::Layout& layout) {
        std::map<QString, int> out;
        for (int s = 4; s <= 6; ++s)
            for (const report::ReportObject& o : layout.sections[static_cast<std::size_t>(s - 1)].objects)
                if (o.visible && o.kind != report::ObjectKind::Line)
                    out[o.name] = o.left;
        return out;
    };
    for (int type = -1; type <= 3; ++type)
        for (int detail = -1; detail <= 3; ++detail) {
            SCOPED_TRACE(QString(u"type %1 detail %2"_s.arg(type).arg(detail)).toStdString());
            crSalesHistory r;
            setUp(r, type, detail);
            // Type 0 builds for any detail type, and types 1 and 2 only for 0 to 2. For the other
            // pairs no message may appear, so none is announced.
            const bool builds = type == 0 || ((type == 1 || type == 2) && detail >= 0 && detail <= 2);
            if (builds)
                test::prompts().expectMsgBox(u"No results found"_s);
            r.GenerateReport();
            const report::Section& headings = r.section(2);
            QString expectShown;
            // These are the designed headings of the date and customer columns; they stay expected
            // unless the kind of report sets its own.
            QString dateHeading = designed.layout().sections[1].objects[2].text;
            QString customerHeading = designed.layout().sections[1].objects[1].text;
            if (type == 0) {
                expectShown = item;
                customerHeading = Captions()->CustomerCaption();
            } else if (const auto it = expected.find({type, detail}); it != expected.end()) {
                expectShown = it->second.first;
                dateHeading = it->second.second;
            }
            if (expectShown.isEmpty()) {
                // The designed layout, untouched.
                for (std::size_t s = 0; s < 6; ++s) {
                    for (std::size_t o = 0; o < designed.layout().sections[s].objects.size(); ++o) {
                        const report::ReportObject& a = designed.layout().sections[s].objects[o];
                        const report::ReportObject& b = r.layout().sections[s].objects[o];
                        EXPECT_EQ(a.left, b.left) << a.name.toStdString();
                        EXPECT_EQ(a.visible, b.visible) << a.name.toStdString();
                        // Texts are compared in the column headings alone, because a run that
                        // builds nothing may still fill header texts such as the period.
                        if (s == 1) {
                            EXPECT_EQ(a.text, b.text) << a.name.toStdString();
                        }
                    }
                }
                continue;
            }
            std::map<QString, int> want;
            for (const QString& entry : expectShown.split(u' ')) {
                const QStringList p = entry.split(u'@');
                want[p[0]] = p[1].toInt();
            }
            EXPECT_EQ(shown(r.layout()), want);
            EXPECT_EQ(headings.findObject(u"Text3"_s)->text, dateHeading);
            EXPECT_EQ(headings.findObject(u"Text2"_s)->text, customerHeading);
            // Each heading stands over its field, shown or hidden alike; shown columns do not touch.
            std::vector<std::pair<int, int>> spans;
            // A heading and its field are paired by position: the first ten objects of section 2
            // belong to the first ten of section 4, so both lists must keep the same order.
            for (int c = 0; c < 10; ++c) {
                const report::ReportObject& h = r.layout().sections[1].objects[static_cast<std::size_t>(c)];
                const report::ReportObject& f = r.layout().sections[3].objects[static_cast<std::size_t>(c)];
                EXPECT_EQ(h.left, f.left) << h.name.toStdString();
                EXPECT_EQ(h.width, f.width) << h.name.toStdString();
                EXPECT_EQ(h.visible, f.visible) << h.name.toStdString();
                if (f.visible)
                    spans.push_back({f.left, f.left + f.width});
            }
            // Sorted by left edge, each column needs comparing only with the next one. If none
            // overlap, the last span also reaches furthest right, which is why it alone is held
            // against the content width.
            std::sort(spans.begin(), spans.end());
            for (std::size_t i = 1; i < spans.size(); ++i)
                EXPECT_LE(spans[i - 1].second, spans[i].first);
            EXPECT_LE(spans.back().second, r.layout().contentWidth());
            // A shown sum stands under its column's field.
            for (const report::Section* s : {&r.layout().sections[4], &r.layout().sections[5]})
                for (const report::ReportObject& o : s->objects)
                    if (o.visible && o.name.startsWith(u"Sumof"_s)) {
                        // SumofExclTotal2 loses "Sumof" and its last digit and gets a 1, giving
                        // ExclTotal1. Sums of both levels are thus compared with the same field.
                        const QString field = o.name.mid(5).chopped(1) + u"1"_s;
                        const report::ReportObject* f = r.layout().sections[3].findObject(field);
                        EXPECT_EQ(o.left, f->left) << o.name.toStdString();
                        EXPECT_EQ(o.width, f->width) << o.name.toStdString();
                    }
        }
}

TEST_F(SalesHistoryTest, EmptyCustomerWordLeavesTheHeadingEmpty)
{
    BusinessType() = 99;   // a type without words
    // The captions are made anew after the business type has changed, since the existing object
    // was built for the earlier type.
    Captions() = std::make_unique<clsCaptions>();
    crSalesHistory r;
    setUp(r, 0, 2);
    test::prompts().expectMsgBox(u"No results found"_s);
    r.GenerateReport();
    // The heading must be cleared, not left at its designed text.
    EXPECT_EQ(text(r, "Text2"), QString());
}

TEST_F(SalesHistoryTest, DetailThreeSetsTheHeaderTextsAndBuildsNothing)
{
    for (int type : {1, 2}) {
        crSalesHistory r;
        setUp(r, type, 3, QDate(2024, 3, 1), QDate(2024, 3, 31));
        r.GenerateReport();
        EXPECT_EQ(text(r, "txtDate"), u"Date and Time Report printed : "_s + Variant(clock::now()).toString());
        EXPECT_EQ(text(r, "txtPeriod"), u"Report for the period 1 March 2024 to 31 March 2024"_s);
        // No message is announced for this test, so the run must also end without one.
        EXPECT_FALSE(r.DisplayReport());
        EXPECT_FALSE(r.rows());
    }
}

TEST_F(SalesHistoryTest, MonthlyWidensThePeriodButPrintsTheCallersDates)
{
    crSalesHistory r;
    // Both dates lie inside a month, so the widening to 1 March and 31 May can be seen at either
    // end.
    setUp(r, 1, 2, QDate(2024, 3, 15), QDate(2024, 5, 10));
    // This sale is after the caller's last day and late on the last day of the month. It appears
    // only if the period is widened and the whole of 31 May counts.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, ShiftNumber, PaymentDate, SuppCode, Price1, "_s
                      u"TaxAmount) VALUES (20, 0, 'S2', #31 May 2024 18:00#, '', 10, 0)"_s);
    r.GenerateReport();
    EXPECT_EQ(text(r, "txtPeriod"), u"Report for the period 15 March 2024 to 10 May 2024"_s);
    // The report changes its own date fields, so a caller can't rely on them after a monthly run.
    EXPECT_EQ(r.dateFrom.date(), QDate(2024, 3, 1));
    EXPECT_EQ(r.dateTo.date(), QDate(2024, 5, 31));
    // March and May have takings: numbered 1 and 2; Bar's row carries the month, Shop's not.
    EXPECT_EQ(rows(r), (QStringList{u"1|March 2024|Bar||320|48|368"_s, u"1||Shop||50|7.5|57.5"_s,
                                    u"2|May 2024|Front Desk||10|0|10"_s}));
}

TEST_F(SalesHistoryTest, PosBuildersByDayAndMonth)
{
    struct Case {
        int detail;
        bool onlyCash;
        QStringList rows;
    };
    // The amount without tax is the total less the tax, as in 100 - 13.04 = 86.96. Supplier
    // documents, deposits and the sale with an unknown shift appear in none of the cases. OnlyCash
    // leaves out the contract invoice, so Bar's first day falls from 345 to 115. The deleted
    // cashier's sale goes to Shop, the department of the signed-in user. On the third day the
    // single sales run by time, with Shop first, while the daily totals put Bar before Shop.
    const Case cases[] = {
        {0, false,
         {u"1|01 March|Bar|INV1|100|15|115|||S1"_s, u"1|01 March|Bar|CI2|200|30|230|||S1"_s,
          u"2|02 March|Front Desk|Consolidated|86.96|13.04|100|||S2"_s,
          u"2|02 March|Front Desk|Consolidated|-86.96|-13.04|-100|||S2"_s,
          u"3|03 March|Shop|Consolidated|50|7.5|57.5|||S3"_s, u"3|03 March|Bar|SINV|20|3|23|||S1"_s}},
        {0, true,
         {u"1|01 March|Bar|INV1|100|15|115|||S1"_s, u"2|02 March|Front Desk|Consolidated|86.96|13.04|100|||S2"_s,
          u"2|02 March|Front Desk|Consolidated|-86.96|-13.04|-100|||S2"_s,
          u"3|03 March|Shop|Consolidated|50|7.5|57.5|||S3"_s, u"3|03 March|Bar|SINV|20|3|23|||S1"_s}},
        {1, false, {u"1|01 March|Bar||300|45|345"_s, u"3|03 March|Bar||20|3|23"_s, u"3|03 March|Shop||50|7.5|57.5"_s}},
        {1, true, {u"1|01 March|Bar||100|15|115"_s, u"3|03 March|Bar||20|3|23"_s, u"3|03 March|Shop||50|7.5|57.5"_s}},
        {2, false, {u"1|March 2024|Bar||320|48|368"_s, u"1||Shop||50|7.5|57.5"_s}},
    };
    for (const Case& c : cases) {
        // The trace number is ten times the detail type, plus 1 for cash only.
        SCOPED_TRACE(c.detail * 10 + c.onlyCash);
        crSalesHistory r;
        setUp(r, 1, c.detail);
        r.OnlyCash = c.onlyCash;
        r.GenerateReport();
        EXPECT_TRUE(r.DisplayReport());
        EXPECT_EQ(rows(r), c.rows);
    }
}

TEST_F(SalesHistoryTest, OnlyTheThirdDaySellingNumbersItsRowsThree)
{
    // With the first two days empty, a number counted from the rows found would be 1. The expected
    // 3 shows that it follows the day's place in the period.
    ExecuteCompanySql(u"DELETE FROM TransactionHeader WHERE PaymentDate < #3 March 2024#"_s);
    for (int detail : {0, 1}) {
        crSalesHistory r;
        setUp(r, 1, detail);
        r.GenerateReport();
        for (const QString& row : rows(r))
            EXPECT_TRUE(row.startsWith(u"3|03 March|"_s)) << row.toStdString();
    }
}

TEST_F(SalesHistoryTest, DepartmentOfACashier)
{
    struct Case {
        std::int32_t rights;
        int expected;
    };
    // When a cashier has several rights, one takes precedence: ProfileB wins over Shop and
    // ItemGrid wins over Supervisor. A cashier without any of them gets 0, the same as for
    // ProfileR.
    const Case cases[] = {
        {bit(ProfileR) | bit(ProfileB), 0}, {bit(ProfileB) | bit(Shop), 1}, {bit(ItemGrid) | bit(Supervisor), 2},
        {bit(Shop), 3},  {bit(Supervisor), 4}, {0, 0},
    };
    for (const Case& c : cases) {
        user(21, c.rights);
        crSalesHistory r;
        EXPECT_EQ(r.GetCashierDepartment(21), c.expected) << c.rights;
    }
    crSalesHistory r;
    EXPECT_EQ(r.GetCashierDepartment(99), 3);   // no such user: the signed-in user's
}

TEST_F(SalesHistoryTest, SignedInUserIsTheSameAfterARunAndAfterAFailedLookUp)
{
    // Holding the pointer lets the test check that it is the same object afterwards, not just a
    // user with the same id.
    const std::shared_ptr<clsUser> before = CurrentUser();
    crSalesHistory r;
    setUp(r, 1, 1);
    r.GenerateReport();
    EXPECT_EQ(CurrentUser(), before);
    EXPECT_EQ(CurrentUser()->Id(), 7);
    EXPECT_EQ(CurrentUser()->Permission(), bit(Shop));

    // Without the table the look-up of a cashier throws in the middle of the run, after which the
    // signed-in user must still be in place.
    ExecuteCompanySql(u"DROP TABLE Users"_s);
    crSalesHistory failing;
    setUp(failing, 1, 0);
    EXPECT_THROW(failing.GenerateReport(), Error);
    // A run that failed must not offer a report.
    EXPECT_FALSE(failing.DisplayReport());
    EXPECT_EQ(CurrentUser(), before);
    EXPECT_EQ(CurrentUser()->Id(), 7);
    EXPECT_EQ(CurrentUser()->UserName(), u"Ann"_s);
}

TEST_F(SalesHistoryTest, ChargeBuilders)
{
    struct Case {
        int detail;
        const char* code;
        QStringList rows;
        const char* rate;
    };
    // Tax is taken out of each line at its own percentage. On the third day TEA sells 57.50
    // untaxed plus deposits of 40 and 20 at 15 percent: 57.50 + 34.78 + 17.39 = 109.67, with 7.83
    // tax. The month is 115 + 23 - 23 + 57.50 = 172.50. In the summaries the first number is the
    // day, while each detailed line has 1.
    const Case cases[] = {
        // Detailed: lines paid 1 to 3 March (the dateTo payment after 00:00 is left out).
        {0, "TEA", {u"1|01/03/2024|||100|15|115|2|1"_s, u"1|02/03/2024|||20|3|23|1|3"_s,
                    u"1|02/03/2024|||-20|-3|-23|-1|4"_s, u"1|03/03/2024|||57.5|0|57.5|3|5"_s},
         "TEA - Tea"},
        // Summary: deposits count, the second day nets to zero.
        {1, "TEA", {u"1|01 March|||100|15|115|2"_s, u"3|03 March|||109.67|7.83|117.5|5"_s}, "TEA - Tea"},
        // Monthly: without the deposits.
        {2, "TEA", {u"1|March 2024|||157.5|15|172.5|5"_s}, "TEA - Tea"},
        // Untaxed: only the inclusive amount.
        {1, "FREE", {u"3|03 March|||0|0|80|4"_s}, "FREE - Untaxed"},
        // A code holding "_" lists its own lines only.
        {1, "T_A", {u"3|03 March|||10|1.5|11.5|1"_s}, "T_A - Odd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        crSalesHistory r;
        setUp(r, 2, c.detail);
        // The code must be set before the run, which uses it for both the selection and the
        // heading.
        r.RateCode = QString::fromLatin1(c.code);
        r.GenerateReport();
        EXPECT_EQ(rows(r), c.rows);
        EXPECT_EQ(text(r, "txtRate"), QString::fromLatin1(c.rate));
    }
}

TEST_F(SalesHistoryTest, ChargeCodeNamingNoChargeStillReports)
{
    crSalesHistory r;
    setUp(r, 2, 1);
    r.RateCode = u"T%"_s;   // names no charge, and matches neither TEA nor T_A
    test::prompts().expectMsgBox(u"No results found"_s);
    r.GenerateReport();
    // The code is printed as given, and the description after the dash stays empty.
    EXPECT_EQ(text(r, "txtRate"), u"T% - "_s);
    EXPECT_FALSE(r.DisplayReport());
}

TEST_F(SalesHistoryTest, ItemSalesHistoryAndItsTotals)
{
    // The rows go in out of date order and should come back as A1, B2, D4. C3 is at 10:00 on the
    // last day, after dateTo at midnight, so it stays out. D4 has tax but no total.
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Client_Code, Inv_Total, Tax_Total) VALUES "_s
                      u"('B2', #2 March 2024#, 'C1', 115, 15), ('A1', #1 March 2024#, 'C2', 230, 30), "_s
                      u"('C3', #3 March 2024 10:00#, 'C3', 10, 0), ('D4', #3 March 2024#, 'C4', NULL, 5)"_s);
    crSalesHistory r;
    // The detail type 7 has no meaning for the item history and must not stop it from being built.
    setUp(r, 0, 7);
    r.GenerateReport();
    EXPECT_EQ(text(r, "txtHeading"), u"Item Sales History"_s);
    const QStringList got = rows(r);
    ASSERT_EQ(got.size(), 3);
    EXPECT_TRUE(got[0].startsWith(u"1|"_s));
    EXPECT_TRUE(got[0].endsWith(u"|A1|200|30|230||||C2"_s)) << got[0].toStdString();
    // A missing total leaves both the inclusive amount and the amount without tax empty, not zero,
    // while the tax of 5 is still shown.
    EXPECT_TRUE(got[2].endsWith(u"|D4||5|||||C4"_s)) << got[2].toStdString();
    // The sums of the one group equal the report's; the layout shows the group's.
    const report::Document doc = r.layoutPages();
    QStringList sums;
    for (const report::Page& p : doc.pages)
        for (const report::PageItem& i : p.items)
            if (i.object.startsWith(u"Sumof"_s))
                sums << i.object + u"="_s + i.text;
    // The sums skip the empty amounts of D4 but include its tax: 200 + 100 = 300, 30 + 15 + 5 = 50
    // and 230 + 115 = 345. That is why the first two don't add up to the third.
    EXPECT_EQ(sums, (QStringList{u"SumofExclTotal1=300.00"_s, u"SumofTaxTotal1=50.00"_s, u"SumofInclTotal1=345.00"_s}));
}

} // namespace
} // namespace qb
