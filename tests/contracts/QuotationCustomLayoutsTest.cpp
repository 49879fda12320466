/*
 * Checks the custom hire quotation report and its unit and Ghana variants, from stored quotation
 * to laid-out text. The fixture fills company, customer, items and rates; a test saves a header
 * with quotation(), adds lines with line() under the returned id, then sets the number on a report
 * and calls GenerateReport(). Only after that are the item, cost and header recordsets and the
 * section texts read. Lines flagged as items go to the item recordset and the others to the costs.
 * The static helpers for notes, discount, rate and levies are also tested directly, without a
 * database.
 */
#include "contracts/documents/crHireQuotationCustom.h"
#include "contracts/documents/crHireQuotationGhana.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

class QuotationCustomLayoutsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '1 Dorp Street', "
                          "Tel = '021 555', TaxNumber = 'VAT 4410'"_s);
        // The row was changed by SQL behind the Parameters object, so it has to reload before a
        // report reads the company name and address from it.
        Parameters()->Refresh();
        Parameters()->setLandlordStatementNote(u"Valid for 30 days."_s);
        // These values come back in the header in other forms: ExemptRef as the customer's tax
        // number, BillingInterval 25 as "25th Day", and PTCode T30 through the PaymentTerms row as
        // "30 days".
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, ExemptRef, BillingInterval, PTCode) "
                          "VALUES ('C1', 'Kaya Builders', 'PO Box 9', 'TX77', 25, 'T30')"_s);
        ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode, Description) VALUES ('T30', '30 days')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('TRL1', 'Box Trailer', 'Serial'), "
                          "('EXC1', 'Excavator', 'Plant')"_s);
        // TRL9 and DEL have a rate but no Item row, so a quotation line needs no item behind it.
        // Their 45-character descriptions show where text is shortened: a cost description is cut
        // to 40, an item description is kept whole.
        rate(u"TRL1"_s, u"Box Trailer"_s);
        rate(u"EXC1"_s, u"Excavator"_s);
        rate(u"DEL"_s, QString(45, u'D'));
        rate(u"TRL9"_s, QString(45, u'T'));
    }
    void TearDown() override { clock::unpin(); }

    static void rate(const QString& code, const QString& description)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ("_s + SqlString(code) + u", "_s +
                          SqlString(description) + u")"_s);
    }
    // Saves one quotation line. The amount includes tax and covers the whole line before discount,
    // not one unit or one day. For a plant item the days argument ends up as hours in the report.
    static void line(std::int32_t id, const QString& code, double qty, double amount, double days, bool item)
    {
        clsQuotationLines l;
        l.setQuotationID(id);
        l.setRateCode(code);
        l.setLineQty(money(qty));
        l.setAmountInc(money(amount));
        l.setDays(money(days));
        l.setIsItem(item);
        l.setTaxCode(1);
        l.setdateStart(DateTime::fromDate(QDate(2024, 3, 18)));
        l.setdateEnd(DateTime::fromDate(QDate(2024, 3, 19)));
        l.Save();
    }
    // Saves a header and returns its id, which the lines need, so it must be called first. Total
    // 460 and tax 60 are fixed whatever lines follow, which lets a test tell the stored header
    // totals from sums over the lines.
    static std::int32_t quotation(double discount, std::int32_t branch = 0)
    {
        clsQuotationHeader h;
        h.setCustCode(u"C1"_s);
        h.setCustDescription(u"Kaya Builders"_s);
        h.setDiscountPerc(money(discount));
        h.setDiscountAmount(money(discount * 3));
        h.setTotalAmount(money(460));
        h.setTaxAmount(money(60));
        h.setBranchID(branch);
        h.setRemarks(u"Deliver before 8"_s);
        h.setContractStart(DateTime::fromDate(QDate(2024, 3, 18)));
        h.setContractEnd(DateTime::fromDate(QDate(2024, 3, 19)));
        h.Save();
        return h.Id();
    }
    // Reads one field from all rows, with null as an empty string. It moves the recordset's cursor
    // and leaves it at the end, so each call rewinds first; the count check avoids moveFirst on an
    // empty recordset.
    static QStringList column(const db::RecordsetPtr& rs, const QString& name)
    {
        QStringList values;
        if (rs->recordCount() > 0)
            rs->moveFirst();
        for (; !rs->eof(); rs->moveNext()) {
            const Variant v = rs->value(name);
            values << (v.isNull() ? QString() : v.toString());
        }
        return values;
    }
    // Reads from the first row, so the recordset must not be empty. Null comes back as a visible
    // marker, which keeps it apart from an empty text in a failed comparison.
    static QString value(const db::RecordsetPtr& rs, const char* name)
    {
        rs->moveFirst();
        const Variant v = rs->value(QString::fromLatin1(name));
        return v.isNull() ? u"<null>"_s : v.toString();
    }
};

TEST_F(QuotationCustomLayoutsTest, LayoutsHoldTheNamesTheirCodeTouches)
{
    crHireQuotationCustom custom;
    crHireQuotationCustomUnit unit;
    crHireQuotationGhana ghana;
    // The casts give the list one pointer type, without which the loop could not deduce its
    // element type. Through the base pointer each layout is checked against the section and object
    // names that its class reports.
    for (crHireQuotationCustom* r : {&custom, static_cast<crHireQuotationCustom*>(&unit), static_cast<crHireQuotationCustom*>(&ghana)})
        EXPECT_EQ(r->layout().missingNames(r->SectionNames(), r->ObjectNames()), QStringList()) << r->layout().name.toStdString();
    // The notes lie in the fifth section; the levy block in the seventh.
    EXPECT_NE(custom.Sections(5).findObject(u"LandlordStatementNote"_s), nullptr);
    EXPECT_NE(ghana.Sections(5).findObject(u"ContractMess"_s), nullptr);
    EXPECT_NE(ghana.Sections(7).findObject(u"txtGrandTotal"_s), nullptr);
    EXPECT_NE(unit.layout().findSubreport(u"crGroupReservations"_s)->findSection(u"DetailSection1"_s)->findObject(u"fldRateExcl"_s),
              nullptr);
}

TEST_F(QuotationCustomLayoutsTest, RowsCarryTheDiscountedAmountsAndBothLayoutsBuildTheSame)
{
    // At 10 % discount the lines of 115 become 103.5 and the 800 becomes 720. DEL is saved first
    // but is no item, so it must be missing from the item rows.
    const std::int32_t id = quotation(10);
    line(id, u"DEL"_s, 1, 115, 0, false);
    line(id, u"TRL9"_s, 3, 115, 2, true);
    line(id, u"EXC1"_s, 1, 800, 8, true);

    crHireQuotationCustom report;
    report.setQuotationNumber(id);
    report.GenerateReport();
    const db::RecordsetPtr& items = report.ItemRecordset();
    EXPECT_EQ(column(items, u"ItemCode"_s), (QStringList{u"TRL9"_s, u"EXC1"_s}));
    EXPECT_EQ(column(items, u"InclAmount"_s), (QStringList{u"103.5"_s, u"720"_s}));
    // The rate is the discounted amount divided by quantity and time: 103.5 / 3 / 2 = 17.25 for
    // the trailer, 720 / 1 / 8 = 90 for the plant item. Without the 15 % tax that gives 15 and
    // 78.26, rounded to cents.
    EXPECT_EQ(column(items, u"Rate"_s), (QStringList{u"17.25"_s, u"90"_s}));
    EXPECT_EQ(column(items, u"RateExcl"_s), (QStringList{u"15"_s, u"78.26"_s}));
    // A plant item counts hours, not days.
    EXPECT_EQ(column(items, u"Duration"_s), (QStringList{u"2"_s, u"0"_s}));
    EXPECT_EQ(column(items, u"PlantHour"_s), (QStringList{u"0"_s, u"8"_s}));
    EXPECT_EQ(column(items, u"ItemDescription"_s).front(), QString(45, u'T'));
    EXPECT_EQ(column(items, u"DateOut"_s).front(), u"18 March 2024"_s);

    const db::RecordsetPtr& costs = report.CostRecordset();
    EXPECT_EQ(column(costs, u"Description"_s), QStringList{QString(40, u'D')});
    EXPECT_EQ(column(costs, u"InclAmount"_s), QStringList{u"103.5"_s});
    // The tax is taken from the discounted amount: 103.5 holds 90 and 13.5 of tax.
    EXPECT_EQ(column(costs, u"TaxAmount"_s), QStringList{u"13.5"_s});

    const db::RecordsetPtr& header = report.HeaderRecordset();
    EXPECT_EQ(header->recordCount(), 1);
    EXPECT_EQ(value(header, "InvoiceNumber"), QString::number(id));
    // The totals are the header's stored ones and are not discounted again: 460 less 60 of tax is
    // 400. The discounted lines would add up to 927.
    EXPECT_EQ(value(header, "InclTotal"), u"460"_s);
    EXPECT_EQ(value(header, "ExclTotal"), u"400"_s);
    EXPECT_EQ(value(header, "TaxTotal"), u"60"_s);
    EXPECT_EQ(value(header, "CompanyAddress1"), u"1 Dorp Street"_s);
    EXPECT_EQ(value(header, "CorporateCustomerAddress1"), u"PO Box 9"_s);
    EXPECT_EQ(value(header, "CorporateCustomerTaxNumber"), u"TX77"_s);
    EXPECT_EQ(value(header, "Billing"), u"25th Day"_s);
    EXPECT_EQ(value(header, "PaymentTerms"), u"Payment Terms: 30 days"_s);
    // The customer has no default person here, so the fallback text appears; the branch test
    // covers the other case.
    EXPECT_EQ(value(header, "CustIDNumber"), u"None recorded"_s);
    EXPECT_EQ(value(header, "StartDate"), u"18 March 2024"_s);
    EXPECT_EQ(report.Sections(5).object(u"LandlordStatementNote"_s).text, u"Deliver before 8\r\nValid for 30 days."_s);

    crHireQuotationCustomUnit unit;
    unit.setQuotationNumber(id);
    unit.GenerateReport();
    // Compares every field of the first report's three recordsets with the field of the same name
    // in the unit report. column() rewinds by itself, so it does not matter that earlier checks
    // left the cursors at the end.
    for (const auto& [a, b] : {std::pair{items, unit.ItemRecordset()}, std::pair{costs, unit.CostRecordset()},
                               std::pair{header, unit.HeaderRecordset()}})
        for (int f = 0; f < a->fieldCount(); ++f)
            EXPECT_EQ(column(a, a->field(f).name()), column(b, a->field(f).name())) << a->field(f).name().toStdString();

    const QString text = unit.layoutPages().texts().join(u'\n');
    for (const char* expected : {"QUOTATION", "Kaya Builders", "TRL9", "17.25", "Rate Excl", "78.26", "Additional Costs",
                                 "13.50", "460.00", "Valid for 30 days."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();
}

TEST_F(QuotationCustomLayoutsTest, CompanyBlockFromTheQuotationsBranchAndTheDefaultPerson)
{
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Address1, Tel, Email) VALUES (9, 'Paarl', '5 Main Road', "
                      "'021 872', 'paarl@hire.test')"_s);
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, IdNumber, IsDefaultPerson) VALUES ('P1', 'C1', '8001015009087', True)"_s);
    // With this setting on, address, telephone and e-mail come from the branch, while company name
    // and tax number still come from Parameter. The quotation's branch id 9 is matched with
    // Branch.Colour.
    Parameters()->setUseBranchAddress(true);
    const std::int32_t id = quotation(0, 9);
    line(id, u"DEL"_s, 1, 50, 0, false);
    crHireQuotationCustom report;
    report.setQuotationNumber(id);
    report.GenerateReport();
    const db::RecordsetPtr& header = report.HeaderRecordset();
    EXPECT_EQ(value(header, "CompanyAddress1"), u"5 Main Road"_s);
    EXPECT_EQ(value(header, "CompanyTel"), u"021 872"_s);
    EXPECT_EQ(value(header, "CompanyEmail"), u"paarl@hire.test"_s);
    EXPECT_EQ(value(header, "CompanyName"), u"Winelands Hire"_s);
    EXPECT_EQ(value(header, "CompanyTaxNumber"), u"VAT 4410"_s);
    EXPECT_EQ(value(header, "CustIDNumber"), u"8001015009087"_s);
    // Charges only: the item sub-layout has no rows and the document still lays out.
    EXPECT_EQ(report.ItemRecordset()->recordCount(), 0);
    EXPECT_GE(report.layoutPages().pageCount(), 1);
}

TEST(QuotationCustomNotes, RemarksLineBreakAndNoteCutAtTenThousand)
{
    // The limit of 10000 counts remarks and note without the line break between them. 9000 + 1000
    // just fits, so the result keeps its two extra characters and has 10002.
    EXPECT_EQ(crHireQuotationCustom::NotesText(QString(9000, u'r'), QString(1000, u'n')).size(), 10002);
    // One character more passes the limit, and now the joined text itself is cut to 10000: 9000 of
    // remarks, 2 of line break and 998 of the note.
    const QString cut = crHireQuotationCustom::NotesText(QString(9000, u'r'), QString(1001, u'n'));
    EXPECT_EQ(cut.size(), 10000);
    EXPECT_TRUE(cut.startsWith(QString(9000, u'r') + u"\r\n"_s));
    // The line break is put in even when there are no remarks.
    EXPECT_EQ(crHireQuotationCustom::NotesText(QString(), u"Note"_s), u"\r\nNote"_s);
    EXPECT_EQ(crHireQuotationCustom::DiscountedAmount(money(115), money(10)), money(103.5));
    EXPECT_EQ(crHireQuotationCustom::ItemRate(money(103.5), money(3), money(2)), money(17.25));
    // A quantity of zero gives a zero rate instead of a division by zero.
    EXPECT_EQ(crHireQuotationCustom::ItemRate(money(103.5), money(0), money(2)), Currency());
}

TEST_F(QuotationCustomLayoutsTest, GhanaLeviesOnSalesAndServicesWithoutTax)
{
    struct Case {
        double discount;
        const char *services, *sales, *salesVat, *levy, *servicesVat, *grand, *perc;
    } const cases[] = {
        {0, "200.00", "50.00", "1.50", "10.00", "26.25", "287.75", "0"},
        {20, "160.00", "40.00", "1.20", "8.00", "21.00", "230.20", "20"},
    };
    for (const Case& c : cases) {
        const std::int32_t id = quotation(c.discount);
        line(id, u"TRL1"_s, 2, 230, 5, true);
        line(id, u"DEL"_s, 1, 57.5, 0, false);
        crHireQuotationGhana report;
        report.setQuotationNumber(id);
        report.GenerateReport();
        const auto levy = [&](const char* name) { return report.Sections(7).object(QString::fromLatin1(name)).text; };
        // Looks for the amount and an R anywhere in the text, so the check does not depend on
        // where the currency sign stands or how it is spaced.
        const auto shows = [](const QString& text, const char* amount) {
            return text.contains(QString::fromLatin1(amount)) && text.contains(u"R"_s);
        };
        EXPECT_TRUE(shows(levy("txtServices"), c.services)) << levy("txtServices").toStdString();
        EXPECT_TRUE(shows(levy("txtSales"), c.sales)) << levy("txtSales").toStdString();
        EXPECT_TRUE(shows(levy("txtSalesVat"), c.salesVat)) << levy("txtSalesVat").toStdString();
        EXPECT_TRUE(shows(levy("txtServicesVat1"), c.levy)) << levy("txtServicesVat1").toStdString();
        EXPECT_TRUE(shows(levy("txtServicesVat2"), c.servicesVat)) << levy("txtServicesVat2").toStdString();
        EXPECT_TRUE(shows(levy("txtGrandTotal"), c.grand)) << levy("txtGrandTotal").toStdString();
        EXPECT_EQ(levy("txtDiscountPerc"), QString::fromLatin1(c.perc));
        EXPECT_FALSE(report.Sections(6).visible);
        EXPECT_EQ(report.Sections(5).object(u"ContractMess"_s).text, u"Deliver before 8\r\nValid for 30 days."_s);
        // These figures hold only without a discount; at 20 % the services would be 160 and not
        // 200.
        if (c.discount == 0) {
            // In this layout the InclAmount column carries the amount without tax, and the rate
            // follows from it: 200 / 2 / 5 = 20. The cost line still reports its 7.5 of tax
            // separately.
            EXPECT_EQ(column(report.ItemRecordset(), u"InclAmount"_s), QStringList{u"200"_s});
            EXPECT_EQ(column(report.ItemRecordset(), u"Rate"_s), QStringList{u"20"_s});
            EXPECT_EQ(column(report.CostRecordset(), u"InclAmount"_s), QStringList{u"50"_s});
            EXPECT_EQ(column(report.CostRecordset(), u"ExclAmount"_s), QStringList{u"50"_s});
            EXPECT_EQ(column(report.CostRecordset(), u"TaxAmount"_s), QStringList{u"7.5"_s});
            const QString text = report.layoutPages().texts().join(u'\n');
            for (const char* expected : {"NHIL/GETFL (5%)", "287.75", "Amount Excl", "Valid for 30 days."})
                EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << '\n' << text.toStdString();
        }
    }
    // Services only: no sales and no sales tax.
    const GhanaLevies only = crHireQuotationGhana::Levies(Currency(), money(200));
    EXPECT_EQ(only.salesVat, 0.0);
    EXPECT_EQ(only.grandTotal, money(236.25));
}

} // namespace
} // namespace qb
