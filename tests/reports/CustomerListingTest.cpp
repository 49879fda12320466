/*
 * Checks the customer listing in its plain, banking and missing e-mail variants, chosen by Filter,
 * and its sources, chosen by ReportType. SetUp writes four customers and their bank rows; each
 * test sets the choices, runs GenerateReport and compares whole rows as joined text along with
 * which layout objects are visible. The last test drives the same report through the designer
 * registry, by property and method name.
 */
#include "reports/crCustomerListing.h"

#include "ListFixture.h"
#include "customers/collCustomers.h"
#include "platform/types/Error.h"
#include "reports/ReportDesigners.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerListingTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        customer(u"C3"_s, u"Adams"_s, u"adams@x.co"_s, 0, false);
        customer(u"C1"_s, u"Zulu"_s, u""_s, 7, true);        // captured by Ann
        customer(u"C2"_s, u"Mokoena"_s, u""_s, 99, true);    // by a user since deleted
        customer(u"C4"_s, u"Null mail"_s, QString(), 7, true);
        bank(u"C1"_s, 1, u"4"_s, u"12345"_s);
        bank(u"C1"_s, 1, u"5"_s, u"1234567890123456789"_s);
        bank(u"C3"_s, 1, u"0"_s, u"12-345"_s);
        bank(u"C2"_s, 2, u"1"_s, u"999"_s);   // a supplier's row
    }
    // A null QString is written as Null and any other text is quoted, which keeps a missing e-mail
    // apart from an empty one. The capture day is user % 28 + 1, valid in any month: user 7 gives
    // 8 March and user 99 gives 16 March.
    static void customer(const QString& code, const QString& name, const QString& email, int user, bool captured)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, email, Telephone, Fax, CellPhone, "_s
                          u"EmailCaptureUserID, EmailCaptureDate) VALUES ("_s +
                          SqlString(code) + u", "_s + SqlString(name) + u", "_s +
                          (email.isNull() ? u"Null"_s : SqlString(email)) + u", '011 "_s + code + u"', 'F"_s + code +
                          u"', 'M"_s + code + u"', "_s + QString::number(user) + u", "_s +
                          (captured ? u"#"_s + QString::number(user % 28 + 1) + u" March 2024#"_s : u"Null"_s) + u")"_s);
    }
    // Party 1 marks a customer's row and 2 a supplier's. Both share the code column, so the report
    // has to filter on the party or C2 would gain a supplier's account.
    static void bank(const QString& code, int party, const QString& type, const QString& number)
    {
        ExecuteCompanySql(u"INSERT INTO BankDetails (SupplierCustomerCode, SupplierOrCustomer, TransactionCode, "_s
                          u"AccountName, AccountNumber, AccountType, BranchNumber, PaymentMethod, UserReference, "_s
                          u"ElectronicPayment) VALUES ("_s +
                          SqlString(code) + u", "_s + QString::number(party) + u", '55', 'Acc "_s + code + u"', "_s +
                          SqlString(number) + u", "_s + type + u", 250655, 0, 'REF', False)"_s);
    }
    // Each row's fields joined by "|", blanks trimmed.
    static QStringList rows(crCustomerListing& r)
    {
        // Gives an empty list when the report has no recordset. It starts from the first row on
        // each call, so it can be called again on the same report.
        QStringList out;
        if (!r.data())
            return out;
        for (r.data()->moveFirst(); !r.data()->eof(); r.data()->moveNext()) {
            QStringList cells;
            for (const QString& f : crCustomerListing::FieldNames())
                cells << r.data()->value(f).toString().trimmed();
            out << cells.join(u'|');
        }
        return out;
    }
    static bool shown(crCustomerListing& r, const char* name) { return r.object(QString::fromLatin1(name)).visible; }
};

// Rows follow the description, Adams to Zulu, and not the code. C1 has two bank rows but is listed
// once, and the bank columns come out blank or 0.
TEST_F(CustomerListingTest, PlainListingByDescriptionWithoutBankingColumns)
{
    crCustomerListing r;
    r.GenerateReport();
    ASSERT_TRUE(r.DisplayReport());
    EXPECT_EQ(rows(r), (QStringList{u"C3|Adams|011 C3|FC3|MC3|adams@x.co||0||"_s, u"C2|Mokoena|011 C2|FC2|MC2|||0||"_s,
                                    u"C4|Null mail|011 C4|FC4|MC4|||0||"_s,
                                    u"C1|Zulu|011 C1|FC1|MC1|||0||"_s}));
    EXPECT_EQ(r.object(u"txtHeading"_s).text, u"CUSTOMER LISTING"_s);
    EXPECT_EQ(r.object(u"txtHeading"_s).align, report::HAlign::Center);
    EXPECT_TRUE(r.object(u"txtDate"_s).text.startsWith(u"Date and Time Report printed : "_s));
    for (const char* hidden : {"Text7", "Text10", "AccountType1", "AccountName1", "Box3", "Box4"})
        EXPECT_FALSE(shown(r, hidden)) << hidden;
    EXPECT_TRUE(shown(r, "Box1") && shown(r, "Box2"));
}

// One line per bank row, in code order: C1 appears twice, while C4 without an account and C2 with
// a supplier's row are left out.
TEST_F(CustomerListingTest, BankingVariantListsEachCustomerBankRowWithMasks)
{
    crCustomerListing r;
    r.Filter = 1;
    r.GenerateReport();
    ASSERT_TRUE(r.DisplayReport());
    // Stored type 4 prints as "6 = Sub - Share", 0 as "1 = Current" and 5 as blank. 12345 is
    // filled with zeros to 19 digits; a number already that long, or one with a dash such as
    // 12-345, stays as it is.
    EXPECT_EQ(rows(r), (QStringList{u"C1|Zulu|011 C1|FC1|MC1||6 = Sub - Share|250655|0000000000000012345|Acc C1"_s,
                                    u"C1|Zulu|011 C1|FC1|MC1|||250655|1234567890123456789|Acc C1"_s,
                                    u"C3|Adams|011 C3|FC3|MC3|adams@x.co|1 = Current|250655|12-345|Acc C3"_s}));
    EXPECT_EQ(r.object(u"txtHeading"_s).text, u"CUSTOMER LISTING WITH BANKING DETAILS"_s);
    EXPECT_EQ(r.object(u"txtHeading"_s).width, 16200);
    EXPECT_EQ(r.object(u"txtDate"_s).width, 15960);
    EXPECT_FALSE(shown(r, "Box1") || shown(r, "Box2"));
    EXPECT_TRUE(shown(r, "AccountNumber1") && shown(r, "Text9") && shown(r, "Box3") && shown(r, "Box4"));
}

// C2 was captured on 16 March and C1 on 8 March, so C2 comes first. The e-mail column carries the
// user name here, which is why its heading changes.
TEST_F(CustomerListingTest, WithoutEmailListsTheCapturingUserNewestFirst)
{
    crCustomerListing r;
    r.Filter = 2;
    r.GenerateReport();
    ASSERT_TRUE(r.DisplayReport());
    // C2's user (99) is gone: an empty name. C4's null e-mail is not the empty text.
    EXPECT_EQ(rows(r), (QStringList{u"C2|Mokoena|011 C2|FC2|MC2|||0||"_s,
                                    u"C1|Zulu|011 C1|FC1|MC1|Ann||0||"_s}));
    EXPECT_EQ(r.object(u"txtHeading"_s).text, u"CUSTOMER ACTIVE WITHOUT EMAIL ADDRESS"_s);
    EXPECT_EQ(r.Sections(2).object(u"Text6"_s).text, u"User Name"_s);
    EXPECT_FALSE(shown(r, "Box3") || shown(r, "AccountType1"));
}

// Type 1 takes its rows from the collection instead of a query, so it needs Customers set.
TEST_F(CustomerListingTest, CollectionAndOtherSources)
{
    collCustomers customers;
    customers.LoadAllCustomers();
    {
        crCustomerListing r;
        r.ReportType = 1;
        r.Filter = 7;   // no variant: the layout's own heading, every column
        r.Customers = &customers;
        r.GenerateReport();
        ASSERT_TRUE(r.DisplayReport());
        EXPECT_EQ(rows(r).size(), customers.Count());
        EXPECT_TRUE(rows(r).contains(u"C3|Adams|011 C3|FC3|MC3|adams@x.co||0||"_s))
            << rows(r).join(u'\n').toStdString();
        EXPECT_TRUE(shown(r, "Box3") && shown(r, "Box2") && shown(r, "Text7"));
    }
    // Filter 7 with type 0, and types 2 and 3, select no source: the run ends without an error,
    // attaches no data to the table and has nothing to display.
    for (const auto& [filter, type] : {std::pair{7, 0}, std::pair{0, 2}, std::pair{0, 3}}) {
        crCustomerListing r;
        r.Filter = static_cast<std::int16_t>(filter);
        r.ReportType = type;
        r.GenerateReport();
        EXPECT_FALSE(r.DisplayReport()) << filter << " " << type;
        EXPECT_FALSE(r.Database().Tables(1).dataSource());
    }
    // Type 1 with no collection is an error and not an empty report.
    crCustomerListing none;
    none.ReportType = 1;
    EXPECT_THROW(none.GenerateReport(), Error);
}

TEST_F(CustomerListingTest, RegisteredForTheReportSelection)
{
    RegisterLandedReportDesigners();
    auto d = MakeReportDesigner(u"crCustomerListing"_s);
    ASSERT_TRUE(d);
    // Properties go in by name as variants before Generate, which is given the method's name as
    // text. Orientation 2 must reach the report as landscape.
    d->setProperty(u"Filter"_s, Variant(std::int16_t{1}));
    d->setProperty(u"PaperOrientation"_s, Variant(std::int16_t{2}));
    d->setProperty(u"ReportType"_s, Variant(std::int16_t{0}));
    d->Generate(u"GenerateReport"_s);
    EXPECT_TRUE(d->DisplayReport());
    EXPECT_EQ(d->Report()->PaperOrientation(), report::crLandscape);
}

} // namespace
} // namespace qb
