/*
 * Checks a change of tax code in a company database: the selection lists, the recoding of master
 * data, the repricing of open business and the two HTML reports shown beforehand. Each test starts
 * from a fresh database with codes 1 (15%), 2 (10%) and 3 (25%), inserts rows by SQL, runs the
 * code and compares the tables or report lines as text, with values joined by bars. A charge keeps
 * its price including tax, while the amount without tax and the mark-up follow the new rate.
 */
#include "accounting/TaxCodePreUpdateReport.h"
#include "accounting/TaxCodeReplacement.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class TaxCodeReplacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        run(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
        run(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (2, 'Low', 10, 2)"_s);
        run(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (3, 'Lux', 25, 3)"_s);
        // Created once the tax rows are in place. The list test changes KestraTax later and
        // therefore calls RefreshTaxDetails on this object.
        PastelTax() = std::make_unique<clsPastelTax>();
    }
    void TearDown() override
    {
        PastelTax().reset();
        // The report test installs an opener that refers to its local variables, so it must not
        // outlive the test.
        setDocumentOpener(nullptr);
    }
    static void run(const QString& sql) { ExecuteCompanySql(sql); }
    // Gives the first row's columns joined by bars, or an empty text when the query finds nothing.
    static QString row(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList values;
        if (!rs->eof())
            for (int i = 0; i < rs->fieldCount(); ++i)
                values << rs->field(i).value().toString();
        return values.join(u'|');
    }
    // Charges: DEL and FUEL are non-item charges, ITM an item charge.
    static void addCharge(const char* code, const char* rate, const char* cost, const char* markup, int taxCode,
                          bool item = false)
    {
        // The four texts are filled in together as %1 to %4, which leaves %5 for the tax code and
        // %6 for the item flag. The amounts are texts so that a case can give 115.004 exactly as
        // it should stand in the SQL.
        run(u"INSERT INTO Rates (Code, Description, Rate, CostPrice, Markup, TaxCode, Item, AllowTax) VALUES ('%1', "
            "'%1 charge', %2, %3, %4, %5, %6, True)"_s.arg(QLatin1String(code), QLatin1String(rate), QLatin1String(cost),
                                                           QLatin1String(markup))
                .arg(taxCode)
                .arg(item ? u"True"_s : u"False"_s));
    }
};

TEST_F(TaxCodeReplacementTest, ListsOfferTheUsableCodesAndReadTheCodeFromTheText)
{
    // The argument is the code to preselect. Code 2 stands at position 2 because the list begins
    // with code 0.
    const TaxCodeLists lists = FillTaxCodeLists(2);
    QStringList texts;
    for (const TaxCodeListEntry& e : lists.Entries)
        texts << e.Text;
    EXPECT_EQ(texts, (QStringList{u"0 - Tax Type 0 (0%)"_s, u"1 - VAT (15%)"_s, u"2 - Low (10%)"_s, u"3 - Lux (25%)"_s}));
    EXPECT_EQ(lists.DefaultPosition, 2);
    // No entry has code 9, so there is no default and the position is -1.
    EXPECT_EQ(FillTaxCodeLists(9).DefaultPosition, -1);

    run(u"DELETE FROM KestraTax"_s);
    PastelTax()->RefreshTaxDetails();
    const TaxCodeLists none = FillTaxCodeLists(0);
    ASSERT_EQ(none.Entries.size(), 1);
    EXPECT_EQ(none.Entries.front().Text, u"0 - Tax Type 0 (0%)"_s);

    EXPECT_EQ(TaxCodeOfListText(u"7 - Seven (7%)"_s), std::optional<std::int16_t>(7));
    // The whole leading number counts, not just its first digit, and the rate in brackets is not
    // taken for the code.
    EXPECT_EQ(TaxCodeOfListText(u"15 - Fifteen (1%)"_s), std::optional<std::int16_t>(15));
    EXPECT_EQ(TaxCodeOfListText(QString()), std::nullopt);
    EXPECT_EQ(TaxCodeOfListText(u"x"_s), std::nullopt);
}

TEST_F(TaxCodeReplacementTest, ChargesKeepTheirPriceAndTheMarkupFollowsTheNewRate)
{
    struct Case {
        const char* code;
        const char* rate;
        const char* cost;
        const char* markup;
        const char* after;   // code and mark-up
    };
    // DEL: 115 / 1.10 gives 104.55 without tax, and (104.55 - 50) / 50 gives a mark-up of 109.1%.
    // The old mark-up of 30 plays no part. For ODD, dividing by an unrounded cost of 50.004 would
    // give 109.08 instead.
    const Case cases[] = {
        {"DEL", "115", "50", "30", "2|109.1"},    // 104.55 without tax
        {"FREE", "115", "0", "5", "2|100"},        // no cost: 100
        {"ZERO", "0", "20", "33", "2|33"},         // no price: the mark-up stays
        {"ODD", "115.004", "50.004", "30", "2|109.1"},  // price and cost to the cent first
    };
    for (const Case& c : cases)
        addCharge(c.code, c.rate, c.cost, c.markup, 1);
    // Two rows that must stay as they are: ITM is an item charge and outside the Charges scope,
    // and LUX carries code 3, not the code being replaced.
    addCharge("ITM", "115", "50", "30", 1, true);
    addCharge("LUX", "115", "50", "30", 3);
    TaxCodeReplacement(1, 2).ReplaceTaxCode(TaxCodeScope::Charges, true);
    for (const Case& c : cases)
        EXPECT_EQ(row(u"SELECT TaxCode, Markup FROM Rates WHERE Code = '%1'"_s.arg(QLatin1String(c.code))),
                  QString::fromLatin1(c.after))
            << c.code;
    EXPECT_EQ(row(u"SELECT Rate, TaxCode, Markup FROM Rates WHERE Code = 'DEL'"_s), u"115|2|109.1"_s);
    EXPECT_EQ(row(u"SELECT TaxCode, Markup FROM Rates WHERE Code = 'ITM'"_s), u"1|30"_s);
    EXPECT_EQ(row(u"SELECT TaxCode FROM Rates WHERE Code = 'LUX'"_s), u"3"_s);
    // The change is stamped even where the mark-up stayed the same, since the tax code did change.
    EXPECT_FALSE(row(u"SELECT ChangeTimeStamp FROM Rates WHERE Code = 'ZERO'"_s).isEmpty());
}

TEST_F(TaxCodeReplacementTest, TheScopeChoosesWhatMasterDataIsRecoded)
{
    struct Case {
        TaxCodeScope scope;
        bool subCategories;
        const char* after;   // item, item charge, charge, sub-category
    };
    // Item charges follow the Items scope and not the Charges scope. The sub-category flag has an
    // effect only when items are included.
    const Case cases[] = {
        {TaxCodeScope::Items, true, "2|2|1|2"},
        {TaxCodeScope::Items, false, "2|2|1|1"},
        {TaxCodeScope::Charges, true, "1|1|2|1"},   // the hidden box is not consulted
        {TaxCodeScope::ItemsAndCharges, false, "2|2|2|1"},
        {TaxCodeScope::ItemsAndCharges, true, "2|2|2|2"},
    };
    run(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRL1', 'Trailer', 1)"_s);
    addCharge("ITM", "115", "0", "0", 1, true);
    addCharge("DEL", "115", "0", "0", 1);
    run(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description, TaxCode) VALUES (1, 1, 'Box', 1)"_s);
    for (const Case& c : cases) {
        TaxCodeReplacement(1, 2).ReplaceTaxCode(c.scope, c.subCategories);
        const QString after = row(u"SELECT TaxCode FROM Item"_s) + u'|' + row(u"SELECT TaxCode FROM Rates WHERE Code = 'ITM'"_s) +
                              u'|' + row(u"SELECT TaxCode FROM Rates WHERE Code = 'DEL'"_s) + u'|' +
                              row(u"SELECT TaxCode FROM ItemSubCategory"_s);
        EXPECT_EQ(after, QString::fromLatin1(c.after)) << static_cast<int>(c.scope) << ' ' << c.subCategories;
        // Turns the rows back from 2 to 1 with the widest scope, so the next case starts from
        // 1|1|1|1 again.
        TaxCodeReplacement(2, 1).ReplaceTaxCode(TaxCodeScope::ItemsAndCharges, true);
    }
}

// Open bookings and contracts: bookings 1 and 2 Provisional (2 of another code), 3 cancelled;
// contract 10 Confirmed, 11 cancelled. DEL now costs 115 including tax.
class RunningBusinessTest : public TaxCodeReplacementTest {
protected:
    void SetUp() override
    {
        TaxCodeReplacementTest::SetUp();
        addCharge("DEL", "115", "0", "0", 1);
        booking(1, "P", 1, false);
        booking(2, "P", 3, false);
        booking(3, "C", 1, false);
        // The only fixed-term booking. Its costs are repriced even when the old and new codes are
        // equal.
        booking(4, "L", 1, true);
        // The stored 100 and 86.96 do not fit a charge of 115, so any repricing shows: two units
        // at 115 become 230.
        cost(1, 0, "DEL", 2, 1);
        cost(2, 0, "DEL", 1, 1);
        cost(2, 1, "DEL", 1, 1);      // not an additional cost of Type 0
        cost(3, 0, "DEL", 1, 1);
        cost(4, 0, "DEL", 1, 1);
        cost(4, 0, "GONE", 1, 1);     // its charge was deleted
        run(u"INSERT INTO Groups (Number, Status) VALUES (10, 'D')"_s);
        run(u"INSERT INTO Groups (Number, Status) VALUES (11, 'C')"_s);
        // The charge is written in small letters, and the expected 345 shows that it is still
        // matched to DEL: three units at 115.
        run(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxPerc, TaxCode) "
            "VALUES (10, 0, 'del', 3, 300, 260.87, 15, 1)"_s);
        run(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxPerc, TaxCode) "
            "VALUES (11, 0, 'DEL', 3, 300, 260.87, 15, 1)"_s);
        run(u"INSERT INTO WorkOrderHeader (Number, Status) VALUES (20, 'Workshop')"_s);
        run(u"INSERT INTO WorkOrderHeader (Number, Status) VALUES (21, 'Completed')"_s);
        run(u"INSERT INTO WorkOrderLines (WorkOrderCode, TaxCode) VALUES (20, 1)"_s);
        run(u"INSERT INTO WorkOrderLines (WorkOrderCode, TaxCode) VALUES (21, 1)"_s);
        // There is no quotation header for this line, yet it is expected to be recoded.
        run(u"INSERT INTO QuotationLines (QuotationID, TaxCode) VALUES (30, 1)"_s);
    }
    // The stored rate of 14 belongs to none of the codes, so a rate of 10 or 15 afterwards shows
    // that the booking was rewritten.
    static void booking(int number, const char* status, int taxCode, bool fixedTerm)
    {
        run(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, TaxCode, TaxPerc, FixedTerm) VALUES (%1, 'TRL1', "
            "'%2', %3, 14, %4)"_s.arg(number)
                .arg(QLatin1String(status))
                .arg(taxCode)
                .arg(fixedTerm ? u"True"_s : u"False"_s));
    }
    static void cost(int booking, int type, const char* charge, int qty, int taxCode)
    {
        run(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge, ExclCharge, "
            "TaxPerc, TaxCode) VALUES (%1, %2, '%3', %4, 100, 86.96, 15, %5)"_s.arg(booking)
                .arg(type)
                .arg(QLatin1String(charge))
                .arg(qty)
                .arg(taxCode));
    }
    // Ordered by Id so that the costs appear as they were inserted and the expected text is
    // stable.
    static QString costs(int booking)
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT RateCode, Type, InclCharge, ExclCharge, TaxPerc, TaxCode FROM ReservationAdditionalCosts "
            "WHERE ReservationNum = %1 ORDER BY Id"_s.arg(booking),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i)
                values << rs->field(i).value().toString();
            out << values.join(u'|');
        }
        return out.join(u", "_s);
    }
    // Everything step 2 may write, as one text.
    static QString state()
    {
        QStringList out;
        for (int b = 1; b <= 4; ++b)
            out << row(u"SELECT TaxCode, TaxPerc FROM Bookings WHERE BookingNumber = %1"_s.arg(b)) + u": "_s + costs(b);
        out << row(u"SELECT Amount, ExclCharge, TaxPerc, TaxCode FROM GroupAdditionalCosts WHERE GroupNum = 10"_s)
            << row(u"SELECT Amount, ExclCharge, TaxPerc, TaxCode FROM GroupAdditionalCosts WHERE GroupNum = 11"_s)
            << row(u"SELECT TaxCode FROM WorkOrderLines WHERE WorkOrderCode = 20"_s)
            << row(u"SELECT TaxCode FROM WorkOrderLines WHERE WorkOrderCode = 21"_s)
            << row(u"SELECT TaxCode FROM QuotationLines"_s);
        return out.join(u'\n');
    }
};

TEST_F(RunningBusinessTest, OpenBusinessIsRecodedAndItsCostsPricedFromTheirCharges)
{
    TaxCodeReplacement replacement(1, 2);
    replacement.UpdateRunningBusiness();
    // Booking 1: 2 x 115 = 230, and 230 / 1.10 = 209.09. Booking 2 keeps its own code 3, but its
    // cost with code 1 is still recoded. Contract 10: 345 / 1.10 = 313.64. The cancelled booking
    // and contract and the completed work order keep their values.
    EXPECT_EQ(state(), u"2|10: DEL|0|230|209.09|10|2\n"
                       "3|14: DEL|0|115|104.55|10|2, DEL|1|100|86.96|15|1\n"
                       "1|14: DEL|0|100|86.96|15|1\n"
                       "2|10: DEL|0|115|104.55|10|2, GONE|0|100|86.96|15|1\n"
                       "345|313.64|10|2\n"
                       "300|260.87|15|1\n"
                       "2\n"
                       "1\n"
                       "2"_s);
    // The cost without a charge keeps its old amounts and code and is reported here instead. The
    // Type 1 cost of booking 2 is left alone without being reported.
    ASSERT_EQ(replacement.UnpricedCosts().size(), 1u);
    EXPECT_EQ(replacement.UnpricedCosts().front().Owner, u"Booking 4"_s);
    EXPECT_EQ(replacement.UnpricedCosts().front().ChargeCode, u"GONE"_s);
}

TEST_F(RunningBusinessTest, EqualCodesRepriceFixedTermBookingsAndContracts)
{
    TaxCodeReplacement(1, 1).UpdateRunningBusiness();
    // Replacing code 1 by itself changes only booking 4 and contract 10. There the rate becomes 15
    // and the amounts follow the charge: 115 / 1.15 = 100 and 345 / 1.15 = 300. Booking 1 is not
    // fixed-term and keeps its old 14.
    EXPECT_EQ(state(), u"1|14: DEL|0|100|86.96|15|1\n"
                       "3|14: DEL|0|100|86.96|15|1, DEL|1|100|86.96|15|1\n"
                       "1|14: DEL|0|100|86.96|15|1\n"
                       "1|15: DEL|0|115|100|15|1, GONE|0|100|86.96|15|1\n"
                       "345|300|15|1\n"
                       "300|260.87|15|1\n"
                       "1\n"
                       "1\n"
                       "1"_s);
}

TEST_F(RunningBusinessTest, AFailureHalfWayLeavesEveryRowAsItWas)
{
    const QString before = state();
    // The work orders' table is gone: the step fails after bookings and costs were written.
    run(u"DROP TABLE WorkOrderHeader"_s);
    EXPECT_THROW(TaxCodeReplacement(1, 2).UpdateRunningBusiness(), Error);
    // Bookings and costs must be undone together with the failed step. state() does not read
    // WorkOrderHeader, so it still works after the table is dropped.
    EXPECT_EQ(state(), before);
}

class PreUpdateReportTest : public TaxCodeReplacementTest {
protected:
    PreUpdateReportCodes codes() const { return {1, 2, u"1 - VAT (15%)"_s, u"2 - Low (10%)"_s}; }
    // Picks the data rows by how they begin, which leaves out the title, the frame and the
    // coloured header cells.
    static QStringList dataRows(const QStringList& lines)
    {
        QStringList out;
        for (const QString& line : lines)
            if (line.startsWith(u"<tr><td align = '"_s))
                out << line;
        return out;
    }
    // Strips the markup of one row and ends each cell with a bar, so a row of two cells reads A|B|
    // with a bar at the end too.
    static QString cells(QString line)
    {
        line.remove(QRegularExpression(u"<td align = '(left|right)'><font size = 2>"_s));
        line.remove(u"<tr>"_s).remove(u"</tr>"_s).replace(u"</font></td>"_s, u"|"_s);
        return line;
    }
};

TEST_F(PreUpdateReportTest, AnEmptyReportHasItsFrameAndHeaderOnly)
{
    const QStringList lines = ChargesPreUpdateReportLines(codes());
    EXPECT_EQ(lines.first(), u"<html><title>CHARGES TAX TYPE CODE PRE-UPDATE REPORT</title><body>"_s);
    EXPECT_TRUE(lines.contains(u"<h3 align = 'center'>Change Tax Code from: 1 - VAT (15%) to: 2 - Low (10%)</h3>"_s));
    EXPECT_EQ(lines.last(), u"</table></body></html>"_s);
    EXPECT_TRUE(dataRows(lines).isEmpty());
    // One coloured line for each column: 12 for charges here and 14 for items below, matching the
    // values in their data rows.
    EXPECT_EQ(lines.filter(u"bgcolor = 'darkblue'"_s).size(), 12);
    const QStringList items = ItemsPreUpdateReportLines(codes());
    EXPECT_EQ(items.first(), u"<html><title>ITEM TAX TYPE CODE PRE-UPDATE REPORT</title><body>"_s);
    EXPECT_TRUE(items.contains(u"<h2 align = 'center'>ITEM TYPE CODE PRE-UPDATE REPORT</h2>"_s));
    EXPECT_EQ(items.filter(u"bgcolor = 'darkblue'"_s).size(), 14);
}

TEST_F(PreUpdateReportTest, ChargeRowsShowTheOldAndNewPricesEscaped)
{
    addCharge("DEL", "115", "50", "30", 1);
    addCharge("NIL", "0", "20", "33", 1);
    // Puts an ampersand, angle brackets and a double quote into the data; unescaped they would
    // break the page.
    run(u"UPDATE Rates SET Description = 'Tom & <Jerry>', PastelCode = 'P\"1' WHERE Code = 'DEL'"_s);
    // An item charge with the old code, which the charges report must leave out: two rows are
    // expected, not three.
    addCharge("ITM", "115", "50", "30", 1, true);
    const QStringList rows = dataRows(ChargesPreUpdateReportLines(codes()));
    ASSERT_EQ(rows.size(), 2);
    // From the fourth cell on: cost, old and new mark-up, old and new price without tax, old and
    // new tax, old and new price with tax. 115 is 100.00 plus 15.00 at 15% and 104.55 plus 10.45
    // at 10%.
    EXPECT_EQ(cells(rows[0]), u"DEL|Tom &amp; &lt;Jerry&gt;|P&quot;1|50.00|30.00|109.10|100.00|104.55|15.00|10.45|115.00|115.00|"_s);
    EXPECT_EQ(cells(rows[1]), u"NIL|NIL charge||0.00|0.00|100.00|0.00|0.00|0.00|0.00|0.00|0.00|"_s);
}

TEST_F(PreUpdateReportTest, ItemRowsAndTheFileShown)
{
    run(u"INSERT INTO Item (Code, Description, Price1, PricePerQty, TaxCode) VALUES ('TRL1', 'Trailer', 230, 11.5, 1)"_s);
    const QStringList rows = dataRows(ItemsPreUpdateReportLines(codes()));
    ASSERT_EQ(rows.size(), 1);
    // The price 230 is 200.00 plus 30.00 at 15% and 209.09 plus 20.91 at 10%. The price per
    // quantity is split the same way: 11.50 is 10.00 plus 1.50, then 10.45 plus 1.05.
    EXPECT_EQ(cells(rows[0]), u"TRL1|Trailer|200.00|209.09|30.00|20.91|230.00|230.00|10.00|10.45|1.50|1.05|11.50|11.50|"_s);

    // Both pages go to the one file, each shown as it is written.
    QStringList shown;
    // Reads the file while it is being shown, because the second report replaces the first one's
    // contents.
    setDocumentOpener([&](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Keeps the first line only, without a byte order mark or a carriage return, so the page
        // title tells which report was shown.
        shown << QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).section(u'\n', 0, 0).trimmed();
    });
    WriteItemsPreUpdateReport(codes());
    WriteChargesPreUpdateReport(codes());
    EXPECT_EQ(shown, (QStringList{u"<html><title>ITEM TAX TYPE CODE PRE-UPDATE REPORT</title><body>"_s,
                                  u"<html><title>CHARGES TAX TYPE CODE PRE-UPDATE REPORT</title><body>"_s}));
}

} // namespace
} // namespace qb
