/*
 * Tests the report history window, a single form that serves many numbered reports, without
 * producing real reports. Fake designers and fake procedures are registered under the names the
 * window looks up, and each run adds an entry to one shared log. A test sets the report type in
 * the shared values, makes the window, fills its controls, presses Accept and reads the log. The
 * last tests follow the shared values beyond the life of a window and the callers that run it from
 * elsewhere. Nearly all of this state is global, so the fixture sets it up before each test and
 * clears it afterwards.
 */
#include "reports/windows/frmReportHistory.h"
#include "reports/windows/ReportsWindowsInstall.h"

#include "bookings/BookingFixture.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/windows/frmSubhireProperty.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "customers/collCustomers.h"
#include "platform/system/Regional.h"
#include "reports/ReportDesigners.h"
#include "statements/collSuppliers.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// What a designer was given and asked to do.
struct DesignerCall {
    // Holds the name of a procedure instead when the report runs without a designer; generator is
    // then empty.
    QString designer;
    QString generator;
    // Values are kept as text, so a test compares "True" or "2024-03-20" whatever type the window
    // passed.
    std::map<QString, QString> properties;
    // Codes in the order in which they were handed over. Supplier codes go here too.
    QStringList customers;
};

// The log is one static vector that outlives every window. It must be cleared before a run is
// counted, and a reference to an entry does not survive the next clear.
std::vector<DesignerCall>& calls()
{
    static std::vector<DesignerCall> all;
    return all;
}

// Collects what the window sets and logs it only when Generate is called. A designer that is
// created but never told to generate leaves no entry, and a property set after Generate would not
// be seen.
class FakeDesigner : public ReportDesigner {
public:
    explicit FakeDesigner(QString name) { m_call.designer = std::move(name); }
    void setProperty(const QString& name, const Variant& value) override
    {
        // Dates are cut to the ISO day, so the time of day does not enter the comparisons.
        m_call.properties[name] = value.isDate() ? value.toDate().date().toString(Qt::ISODate) : value.toString();
    }
    void setCustomers(collCustomers& customers) override
    {
        // The collection counts from 1, and the number is wrapped in a Variant to fetch by
        // position; the codes themselves are text.
        for (std::int32_t i = 1; i <= customers.Count(); ++i)
            m_call.customers << customers.Item(Variant(i))->Id();
    }
    void setCustomerNumbers(db::RecordsetPtr numbers) override
    {
        // The recordset is read forward from where it stands to its end, so it is used up
        // afterwards.
        for (; !numbers->eof(); numbers->moveNext())
            m_call.customers << numbers->value(u"Number"_s).toString();
    }
    void setSuppliers(collSuppliers& suppliers) override
    {
        for (std::int32_t i = 1; i <= suppliers.Count(); ++i)
            m_call.customers << suppliers.Item(Variant(i))->Id();
    }
    void Generate(const QString& generator) override
    {
        m_call.generator = generator;
        // A copy is stored, because the designer may be destroyed as soon as the window has
        // finished with it.
        calls().push_back(m_call);
    }
    // There is no report behind the fake, so it reports nothing to display and returns null.
    bool DisplayReport() const override { return false; }
    report::CrystalReport* Report() override { return nullptr; }

private:
    DesignerCall m_call;
};

class ReportHistoryWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        // The printers have different names so that a test can see which of them reach the printer
        // list; the empty fourth entry is replaced in one test.
        WorkstationPrinters() = {u"Office"_s, u"Till"_s, u"PDF"_s, QString()};
        ReportHistoryShared() = {};
        calls().clear();
        ReportDesigners().clear();
        // A name absent from this table counts as a report that is not installed, so every
        // designer the tests expect must be listed.
        for (const char* name : {"crCustProvisStatement", "DRCustomerCustomStatement", "crOccupantListing", "crCustItemHist",
                                 "crCustNegReceipts", "DRSupplierStatement", "crCustomerAging", "crCustomerListing",
                                 "crHouseKeeping", "crUserPaymentSummary"}) {
            const QString n = QString::fromLatin1(name);
            // The name is captured by value, since n ends with each pass of the loop while the
            // factory is called much later.
            ReportDesigners()[n] = [n] { return std::make_unique<FakeDesigner>(n); };
        }
        ReportHistoryRuns().clear();
        for (const char* name : {"WriteReceiptHistoryReport", "WriteJournalProcessingStatement", "WriteInvoiceListReport",
                                 "WriteContractListReport", "WriteContractEscalationsReport", "GenerateItemRangeReport",
                                 "RunReconciliationStatement", "GenerateMaintenanceDueReport",
                                 "WriteContractReconciliationReport"}) {
            const QString n = QString::fromLatin1(name);
            ReportHistoryRuns()[n] = [n](frmReportHistory& w) {
                // The journal number is read from the window during the run, so the log keeps it
                // even if the window resets it afterwards.
                calls().push_back({n, QString(), {{u"JournalId"_s, QString::number(w.JournalId())}}, {}});
            };
        }
        // Pages are only counted here; their content is not read.
        setDocumentOpener([this](const QString&) { ++pagesOpened; });
        // The customers are chosen to separate ways of comparing. Code 'abz' is lower case,
        // category 10 sorts before 2 as text but after it as a number, and BCD alone has billing
        // interval 0, which the window calls month end, against 25 for the others.
        for (const char* sql : {"INSERT INTO CustomerMaster (Number, Description, BillingInterval, Category) VALUES "
                                "('ABC', 'Abbot & Co', 25, 1)",
                                "INSERT INTO CustomerMaster (Number, Description, BillingInterval, Category) VALUES "
                                "('BCD', 'Bee Cee', 0, 2)",
                                "INSERT INTO CustomerMaster (Number, Description, BillingInterval, Category) VALUES "
                                "('CDE', 'Cedric', 25, 10)",
                                "INSERT INTO CustomerMaster (Number, Description, BillingInterval, Category) VALUES "
                                "('abz', 'Lower', 25, 3)",
                                "INSERT INTO SupplierMaster (Number, Description) VALUES ('LL1', 'Lord One')",
                                "INSERT INTO SupplierMaster (Number, Description) VALUES ('LL2', 'Lord Two')"})
            ExecuteCompanySql(QString::fromLatin1(sql));
    }
    void TearDown() override
    {
        // The shared window is global, so one left loaded by a test would keep its state for the
        // next.
        UnloadReportHistory();
        ReportDesigners().clear();
        ReportHistoryRuns().clear();
        setDocumentOpener({});
        // The chart window callbacks and the journal opener are filled by ReportsWindowsInstall in
        // the last test and would otherwise stay set.
        chartWindows() = {};
        JournalReportOpener() = {};
        clock::unpin();
        BusinessType() = 2;
    }
    // The type has to be in the shared values before the window is made, because the constructor
    // takes no argument and the window comes up already arranged for its type.
    static std::unique_ptr<frmReportHistory> window(std::int16_t type)
    {
        ReportHistoryShared().ReportType = type;
        return std::make_unique<frmReportHistory>();
    }
    static QStringList entries(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    static void range(frmReportHistory& w, const QString& from, const QString& to)
    {
        w.txtFrom->setText(from);
        w.txtTo->setText(to);
    }
    int pagesOpened = 0;
};

TEST_F(ReportHistoryWindowTest, LoadsTheListsAndShowsOnlyTheTypesGroups)
{
    auto w = window(4);
    EXPECT_EQ(w->windowTitle(), u"Provisional Customer Statement"_s);
    EXPECT_EQ(w->dtpFrom->date(), QDate(2024, 3, 20));
    EXPECT_EQ(w->dtpTo->date(), QDate(2024, 3, 21));
    EXPECT_EQ(w->cboMonthFrom->currentText(), u"March"_s);
    EXPECT_EQ(w->cboYearFrom->count(), 8);
    EXPECT_EQ(w->cboYearFrom->currentIndex(), 5);
    EXPECT_EQ(w->cboYearTo->currentText(), u"2024"_s);
    // Till is not offered: of the configured names only the first and the third join the screen
    // entry.
    EXPECT_EQ(entries(w->cboReportPrinter), (QStringList{u"Screen Print"_s, u"Office"_s, u"PDF"_s}));
    EXPECT_EQ(w->cboReportPrinter->currentText(), u"Office"_s);
    EXPECT_EQ(entries(w->cboBillingInteval).size(), 4);
    // With no interval selected the billing interval does not narrow the customer range.
    EXPECT_EQ(w->cboBillingInteval->currentIndex(), -1);
    EXPECT_EQ(w->lblFromPerson->text(), u"From Customer :"_s);
    // The window is never shown here, so isVisible would be false for everything. isHidden tells
    // only whether the widget itself was hidden.
    for (QGroupBox* shown : {w->fraMonth, w->fraFromTo, w->frameAccountCust, w->frameReportPrint})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    for (QGroupBox* hidden : {w->fraDate, w->fraSelectPerson, w->fraSelect, w->fraSortOrder})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();

    // With "Screen Print" in the fourth entry the list shrinks to that one choice. The setting is
    // made before the next window, which fills its list when created.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    auto single = window(16);
    EXPECT_EQ(entries(single->cboReportPrinter), QStringList{u"Screen Print"_s});
    EXPECT_TRUE(single->dtpFrom->isHidden());
    EXPECT_TRUE(single->dtpTo->isHidden());
    EXPECT_FALSE(single->frameFilter->isHidden());
    EXPECT_EQ(single->cboFilter->currentText(), u"Show All"_s);

    auto month = window(14);
    EXPECT_EQ(month->lblFrom->text(), u"For the period of : "_s);
    EXPECT_TRUE(month->cboMonthTo->isHidden());
    EXPECT_TRUE(month->txtFrom->Locked());
    auto day = window(20);
    EXPECT_EQ(day->lblDateFrom->text(), u"Date :"_s);
    EXPECT_TRUE(day->dtpTo->isHidden());
}

TEST_F(ReportHistoryWindowTest, ChangeReactionsOfTheSortListAndTheBranchBox)
{
    auto w = window(21);
    range(*w, u"ABC"_s, u"BCD"_s);
    w->lblFromDesc->setText(u"Abbot"_s);
    // Choosing the second sort entry turns the range from customers to categories, so a customer
    // code left in the box would be meaningless and is cleared with its description.
    w->cboSort[0]->setCurrentIndex(1);
    EXPECT_TRUE(w->txtFrom->text().isEmpty());
    EXPECT_TRUE(w->lblFromDesc->text().isEmpty());
    EXPECT_EQ(w->lblFromPerson->text(), u"Select Category : "_s);
    EXPECT_EQ(w->lblToPerson->text(), u"Select Category : "_s);
    w->cboSort[0]->setCurrentIndex(0);
    EXPECT_EQ(w->lblToPerson->text(), u"Select Customer : "_s);
    EXPECT_FALSE(w->cboSort[1]->isHidden());

    // The item history keeps its range when the sort changes.
    auto history = window(19);
    range(*history, u"ABC"_s, u"BCD"_s);
    history->cboSort[0]->setCurrentIndex(2);
    EXPECT_EQ(history->txtFrom->text(), u"ABC"_s);

    auto invoices = window(7);
    invoices->lblCode->setText(u"12615680"_s);
    invoices->txtSelect->setText(u"Durban "_s);
    invoices->lblSelected->setText(u" South Africa"_s);
    // Blanks count as empty. Once the box holds no name, the code and the name kept beside it must
    // go too, or the report would still be limited to the old choice.
    invoices->txtSelect->setText(u"  "_s);
    EXPECT_TRUE(invoices->lblCode->text().isEmpty());
    EXPECT_TRUE(invoices->lblSelected->text().isEmpty());
}

TEST_F(ReportHistoryWindowTest, AcceptRefusesAnEmptyRangeAndMovesTheFocus)
{
    struct Case {
        std::int16_t type;
        const char* from;
        const char* to;
        const char* message;
        bool focusFrom;
    };
    // The rows cover From missing, To missing and both missing, in which case From is reported
    // first. A field with only spaces counts as missing, as in the rows for types 12 and 15.
    const Case cases[] = {
        {4, "ABC", "", "Please select a Customer", false},
        {8, "", "", "Please select a Supplier", true},
        {12, " ", "X", "Please select a Item", true},
        {15, "X", "  ", "Please select a Item", false},
        {23, "", "ABC", "Please select a Customer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto w = window(c.type);
        w->show();
        range(*w, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        test::prompts().expectMsgBox(QString::fromLatin1(c.message));
        w->btnAccept_Click();
        const auto& shown = test::prompts().recorded().back();
        EXPECT_EQ(shown.title, u"Required Field"_s);
        // The focus goes to the field that has to be filled in.
        EXPECT_EQ(w->focusWidget(), c.focusFrom ? static_cast<QWidget*>(w->txtFrom) : w->txtTo);
        EXPECT_TRUE(calls().empty());
    }
}

TEST_F(ReportHistoryWindowTest, AcceptRunsTheReportOfEachType)
{
    struct Case {
        std::int16_t type;
        const char* run;         // designer or procedure
        const char* generator;
        QStringList customers;
    };
    // An empty generator marks a report run by a procedure. The range ABC to BCD yields those two
    // codes where the window selects customers itself; 'abz' stays out, because 'a' is 97 and 'B'
    // is 66.
    const Case cases[] = {
        {0, "WriteReceiptHistoryReport", "", {}},
        {4, "crCustProvisStatement", "GenerateReport", {u"ABC"_s, u"BCD"_s}},
        {5, "WriteJournalProcessingStatement", "", {}},
        {7, "WriteInvoiceListReport", "", {}},
        {8, "DRSupplierStatement", "WriteStatementReport", {u"LL1"_s}},
        {9, "DRCustomerCustomStatement", "GenerateReport", {u"ABC"_s, u"BCD"_s}},
        {10, "WriteContractListReport", "", {}},
        {11, "WriteContractEscalationsReport", "", {}},
        {12, "GenerateItemRangeReport", "", {}},
        {13, "RunReconciliationStatement", "", {}},
        {15, "GenerateItemRangeReport", "", {}},
        {16, "crOccupantListing", "GenerateListingReport", {u"ABC"_s, u"BCD"_s}},
        {18, "crCustomerListing", "GenerateReport", {}},
        {19, "crCustItemHist", "GenerateReport", {u"ABC"_s, u"BCD"_s}},
        {20, "crHouseKeeping", "GenerateReport", {}},
        {21, "crCustomerAging", "GenerateReport", {u"ABC"_s, u"BCD"_s}},
        {22, "crUserPaymentSummary", "GenerateReport", {}},
        // The database compares these, without regard to case.
        {23, "crCustNegReceipts", "GenerateReport", {u"ABC"_s, u"abz"_s, u"BCD"_s}},
        {24, "GenerateMaintenanceDueReport", "", {}},
        {25, "WriteContractReconciliationReport", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        calls().clear();
        auto w = window(c.type);
        // Type 8 works on suppliers, so the customer codes would match nobody.
        if (c.type == 8)
            range(*w, u"LL1"_s, u"LL1"_s);
        else
            range(*w, u"ABC"_s, u"BCD"_s);
        w->btnAccept_Click();
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0].designer, QString::fromLatin1(c.run));
        EXPECT_EQ(calls()[0].generator, QString::fromLatin1(c.generator));
        EXPECT_EQ(calls()[0].customers, c.customers);
    }
    // The two HTML pages of the customer range.
    for (std::int16_t type : {6, 14}) {
        // These two types write their page themselves and open it, so they are seen through the
        // document opener and not through the log.
        auto w = window(type);
        range(*w, u"ABC"_s, u"BCD"_s);
        w->btnAccept_Click();
    }
    EXPECT_EQ(pagesOpened, 2);
    // A number the window does not know runs nothing.
    calls().clear();
    window(3)->btnAccept_Click();
    EXPECT_TRUE(calls().empty());
}

TEST_F(ReportHistoryWindowTest, DesignerPropertiesComeFromTheControls)
{
    // The preset runs after the range is set, so it can replace the range as well as set other
    // controls. If nothing ran, the result is an empty call, and at() on its properties then
    // throws and fails the test.
    const auto run = [](std::int16_t type, const std::function<void(frmReportHistory&)>& preset) {
        calls().clear();
        auto w = window(type);
        range(*w, u"ABC"_s, u"ABC"_s);
        preset(*w);
        w->btnAccept_Click();
        return calls().empty() ? DesignerCall{} : calls()[0];
    };
    // The paper orientation follows the filter: entry 1 gives "2" and entry 2 gives "1".
    const auto customerList = run(18, [](frmReportHistory& w) { w.cboFilter->setCurrentIndex(1); });
    EXPECT_EQ(customerList.properties.at(u"Filter"_s), u"1"_s);
    EXPECT_EQ(customerList.properties.at(u"PaperOrientation"_s), u"2"_s);
    EXPECT_EQ(run(18, [](frmReportHistory& w) { w.cboFilter->setCurrentIndex(2); }).properties.at(u"PaperOrientation"_s),
              u"1"_s);

    const auto takings = run(22, [](frmReportHistory&) {});
    // An empty person box is passed as user 0.
    EXPECT_EQ(takings.properties.at(u"UserId"_s), u"0"_s);
    EXPECT_EQ(takings.properties.at(u"dateFrom"_s), u"2024-03-20"_s);
    EXPECT_EQ(takings.properties.at(u"dateTo"_s), u"2024-03-21"_s);
    EXPECT_EQ(run(22, [](frmReportHistory& w) { w.txtPerson->setText(u"7"_s); }).properties.at(u"UserId"_s), u"7"_s);

    // Equipment hire always prints the detailed statement; the months give the period.
    const auto statement = run(4, [](frmReportHistory& w) {
        // Month entries count from 0, so 0 and 1 are January and February. The period runs from
        // the first day of the one to the last day of the other, 29 February in 2024.
        w.cboMonthFrom->setCurrentIndex(0);
        w.cboMonthTo->setCurrentIndex(1);
    });
    EXPECT_EQ(statement.properties.at(u"DisplayDetail"_s), u"True"_s);
    EXPECT_EQ(statement.properties.at(u"ZeroBalance"_s), u"False"_s);
    EXPECT_EQ(statement.properties.at(u"dateFrom"_s), u"2024-01-01"_s);
    EXPECT_EQ(statement.properties.at(u"dateTo"_s), u"2024-02-29"_s);
    EXPECT_EQ(statement.customers, QStringList{u"ABC"_s});
    // Changed before run makes its window; under this business type the detail is not forced, so
    // it comes out False.
    BusinessType() = 1;
    EXPECT_EQ(run(4, [](frmReportHistory&) {}).properties.at(u"DisplayDetail"_s), u"False"_s);

    // The custom invoice keeps its values for the layout that reads them back.
    const auto custom = run(9, [](frmReportHistory& w) {
        // The spaces around the 3 are trimmed before the value is used as the category.
        w.txtPerson->setText(u" 3 "_s);
        w.lblCode->setText(u"12615680"_s);
    });
    EXPECT_EQ(custom.properties.at(u"Category"_s), u"3"_s);
    EXPECT_EQ(custom.properties.at(u"Branch"_s), u"12615680"_s);
    EXPECT_EQ(ReportHistoryShared().Category, u"3"_s);
    EXPECT_EQ(ReportHistoryShared().Branch, u"12615680"_s);
    // The months were left at their default, March, so the period is the whole of March and not
    // the day range of the date pickers.
    EXPECT_EQ(ReportHistoryShared().dateFrom.date(), QDate(2024, 3, 1));
    EXPECT_EQ(ReportHistoryShared().dateTo.date(), QDate(2024, 3, 31));

    // The supplier statement's heading and the item a caller set.
    ReportHistoryShared().ItemCode = u"TRL1"_s;
    const auto supplier = run(8, [](frmReportHistory& w) {
        // Replaces the customer range that run has just set with supplier codes.
        range(w, u"LL1"_s, u"LL2"_s);
        w.cboMonthFrom->setCurrentIndex(0);
        // January to December spans a full year, which selects the yearly heading.
        w.cboMonthTo->setCurrentIndex(11);
    });
    EXPECT_EQ(supplier.properties.at(u"YearlyReport"_s), u"True"_s);
    EXPECT_TRUE(supplier.properties.at(u"HeadingText"_s).startsWith(u"LANDLORD YEARLY REPORT FROM "_s));
    EXPECT_EQ(supplier.properties.at(u"ItemCode"_s), u"TRL1"_s);
    EXPECT_EQ(supplier.customers, (QStringList{u"LL1"_s, u"LL2"_s}));
}

TEST_F(ReportHistoryWindowTest, CustomerRangeSelection)
{
    const auto selected = [](std::int16_t type, const QString& from, const QString& to, const QString& interval = {}) {
        calls().clear();
        auto w = window(type);
        range(*w, from, to);
        // findText returns -1 when no entry matches, so leaving out the interval clears the
        // selection and no customer is filtered by it.
        w->cboBillingInteval->setCurrentIndex(w->cboBillingInteval->findText(interval));
        w->btnAccept_Click();
        return calls().empty() ? QStringList{u"<none>"_s} : calls()[0].customers;
    };
    EXPECT_EQ(selected(19, u"ABC"_s, u"ABC"_s), QStringList{u"ABC"_s});
    // Codes compare on the character codes: lower case lies after every capital.
    EXPECT_EQ(selected(19, u" ABC"_s, u"CDE "_s), (QStringList{u"ABC"_s, u"BCD"_s, u"CDE"_s}));
    // Capitals have codes 65 to 90 and 'a' is 97, so the range from a to b takes in only the
    // lower-case code.
    EXPECT_EQ(selected(19, u"a"_s, u"b"_s), QStringList{u"abz"_s});
    // ABC and CDE have interval 25 and stay, BCD falls out on its interval 0, and 'abz' lies above
    // Z.
    EXPECT_EQ(selected(4, u"A"_s, u"Z"_s, u"On 25th Day"_s), (QStringList{u"ABC"_s, u"CDE"_s}));
    EXPECT_EQ(selected(4, u"BCD"_s, u"BCD"_s, u"On Month End"_s), QStringList{u"BCD"_s});

    // From above to, an interval nobody has, and an unknown single code select nobody.
    for (const auto& [type, from, to, interval] :
         std::vector<std::tuple<std::int16_t, QString, QString, QString>>{{19, u"CDE"_s, u"ABC"_s, {}},
                                                                          {4, u"ABC"_s, u"ABC"_s, u"On Month End"_s},
                                                                          {19, u"ZZZ"_s, u"ZZZ"_s, {}}}) {
        // One prompt is expected for each row, with nothing logged. In the second row ABC exists
        // but has interval 25, so month end excludes it.
        test::prompts().expectMsgBox(u"No results found."_s);
        EXPECT_EQ(selected(type, from, to, interval), QStringList{u"<none>"_s}) << from.toStdString();
        EXPECT_EQ(test::prompts().recorded().back().title, u"No Results"_s);
    }
    // The negative receipts take the customer numbers from the database as keys.
    EXPECT_EQ(selected(23, u"B%"_s, u"B%"_s), QStringList{});
}

TEST_F(ReportHistoryWindowTest, AgingSelectionComparesCategoriesAsNumbers)
{
    const auto aging = [](const QString& from, const QString& to, int search) {
        calls().clear();
        auto w = window(21);
        // The search choice must come before the range, since changing it clears the range boxes.
        w->cboSort[0]->setCurrentIndex(search);
        range(*w, from, to);
        w->btnAccept_Click();
        return calls().empty() ? DesignerCall{} : calls()[0];
    };
    // The space before the 2 does not disturb the number, but the condition text repeats the field
    // as typed, hence the double space after "To".
    const auto byCategory = aging(u"1"_s, u" 2"_s, 1);
    EXPECT_EQ(byCategory.customers, (QStringList{u"ABC"_s, u"BCD"_s}));
    EXPECT_EQ(byCategory.properties.at(u"SearchCondition"_s),
              u"List Customer "_s + Captions()->CategoryCaptionPlural() + u" From 1 To  2"_s);
    // As text "10" comes before "3" and this range would be empty; as numbers it takes in
    // categories 3 and 10.
    EXPECT_EQ(aging(u"3"_s, u"10"_s, 1).customers, (QStringList{u"abz"_s, u"CDE"_s}));
    // This report accepts an open range: with To left empty all four customers are listed, even
    // though From is filled in.
    const auto all = aging(u"ABC"_s, QString(), 0);
    EXPECT_EQ(all.customers.size(), 4);
    EXPECT_EQ(all.properties.at(u"SearchCondition"_s), u"List All Customers"_s);
    EXPECT_EQ(all.properties.at(u"dateFrom"_s), u"2024-03-01"_s);
    EXPECT_EQ(all.properties.at(u"dateTo"_s), u"2024-03-31"_s);
    EXPECT_EQ(aging(u"A"_s, u"B"_s, 0).properties.at(u"SearchCondition"_s), u"List Customers From A To B"_s);

    // A word in the category range is refused with a message before any designer runs.
    test::prompts().expectMsgBox(u"The category range must be given as whole numbers."_s);
    EXPECT_TRUE(aging(u"1"_s, u"two"_s, 1).designer.isEmpty());
}

TEST_F(ReportHistoryWindowTest, SharedValuesOutliveTheWindowButNotTheJournal)
{
    ReportHistoryShared().ReportType = 5;
    // The number is too large for 16 bits, the width of the report type, so a journal number
    // narrowed to that width would show up here.
    ReportHistory().setJournalId(70000);
    ReportHistory().setItemCode(u"TRL1"_s);
    ReportHistory().GenerateAcceptClick();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].properties.at(u"JournalId"_s), u"70000"_s);
    // Accepts like the call before it, but then unloads the window and sets the shared journal
    // number back to 0. The type and the item code stay for the next window.
    ReportHistory().CallAcceptClick();
    EXPECT_FALSE(ReportHistoryLoaded());
    EXPECT_EQ(ReportHistoryShared().JournalId, 0);
    EXPECT_EQ(ReportHistory().ReportType(), 5);
    EXPECT_EQ(ReportHistory().ItemCode(), u"TRL1"_s);
    // The logged run still has 70000, which shows that the number is cleared only after the report
    // has used it.
    EXPECT_EQ(calls().back().properties.at(u"JournalId"_s), u"70000"_s);

    // A report whose designer is not there says so and runs nothing.
    ReportDesigners().erase(u"crHouseKeeping"_s);
    auto w = window(20);
    test::prompts().expectMsgBox(u"The report is not installed."_s);
    calls().clear();
    w->btnAccept_Click();
    EXPECT_TRUE(calls().empty());
}

TEST_F(ReportHistoryWindowTest, CallersRunTheWindowUnseen)
{
    ReportsWindowsInstall();
    // These two fakes are registered after the install, so they are in force whatever the install
    // puts in the table.
    ReportDesigners()[u"crCustProvisStatement"_s] = [] { return std::make_unique<FakeDesigner>(u"crCustProvisStatement"_s); };
    ReportDesigners()[u"DRSupplierStatement"_s] = [] { return std::make_unique<FakeDesigner>(u"DRSupplierStatement"_s); };
    int shown = 0;
    // Counts how often the window would have been shown modally, so the test needs no user to
    // close it.
    modalHook<frmReportHistory>() = [&](frmReportHistory&) { ++shown; };

    // The month counts from 0 here, so 0 with 2023 gives 1 to 31 January 2023.
    chartWindows().customerStatement(u"BCD"_s, 0, 2023);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].customers, QStringList{u"BCD"_s});
    EXPECT_EQ(calls()[0].properties.at(u"dateFrom"_s), u"2023-01-01"_s);
    EXPECT_EQ(calls()[0].properties.at(u"dateTo"_s), u"2023-01-31"_s);
    EXPECT_FALSE(ReportHistoryLoaded());

    calls().clear();
    // Here the month counts from 1: the 2 has to come out as February in the heading.
    chartWindows().SupplierMonthlyReport({u"LL2"_s, u"Lord Two"_s, 2, 2024, u"TRL1"_s});
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].customers, QStringList{u"LL2"_s});
    EXPECT_EQ(calls()[0].properties.at(u"ItemCode"_s), u"TRL1"_s);
    EXPECT_EQ(calls()[0].properties.at(u"DisplayDetail"_s), u"True"_s);
    EXPECT_TRUE(calls()[0].properties.at(u"HeadingText"_s).startsWith(u"LANDLORD MONTHLY REPORT FOR FEBRUARY"_s));
    // The item code is cleared after the run, or the next supplier report would be limited to
    // TRL1.
    EXPECT_TRUE(ReportHistoryShared().ItemCode.isEmpty());

    calls().clear();
    JournalReportOpener()(41);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].designer, u"WriteJournalProcessingStatement"_s);
    EXPECT_EQ(calls()[0].properties.at(u"JournalId"_s), u"41"_s);
    // The chart's journal statement afterwards is for the months again.
    calls().clear();
    // Type 5 opened from the chart shows the window for the user to choose months, so a journal
    // number left from the call above must not remain.
    chartWindows().reportWindows.at(u"frmReportHistory"_s)(5, QString());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ReportHistoryShared().JournalId, 0);

    // Type 24 runs at once without showing the window, so the count stays at 1.
    chartWindows().reportWindows.at(u"frmReportHistory"_s)(24, QString());
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].designer, u"GenerateMaintenanceDueReport"_s);
    EXPECT_EQ(shown, 1);
    // The hook refers to the local counter, so it has to be removed before the test returns.
    modalHook<frmReportHistory>() = {};
}

} // namespace
} // namespace qb
