/*
 * Lays out the till receipt in memory and checks its sections, captions, data binding and
 * positions. The receipt comes from DataReport1, which hands out the same loaded report until
 * Unload, so a test fills captions and fields first and calls layoutPages last. The resulting
 * document is then searched by item name or by text, without printing anything.
 */
#include "transactions/DataReport1.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"
#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class TillReceipt : public ::testing::Test {
protected:
    // Gives each test a company database of its own, opened before the receipt is first used,
    // since its captions and data come from the company side.
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }

    // Looks on the first page only, which is enough because the tests assert a page count of one
    // beforehand.
    static const report::PageItem* item(const report::Document& doc, const char* name)
    {
        return doc.pages.front().find(QString::fromLatin1(name));
    }
};

TEST_F(TillReceipt, EverySectionAndControlTheCallersUseExists)
{
    report::Layout& layout = DataReport1().layout();
    // An empty list means that no listed section or control is missing from the layout.
    EXPECT_EQ(layout.missingNames(DataReport1SectionNames(), DataReport1ControlNames()), QStringList());
    EXPECT_EQ(layout.section(u"ReportHeader"_s).objects.size(), 10u);
    EXPECT_EQ(layout.section(u"ReportFooter"_s).objects.size(), 43u);
}

TEST_F(TillReceipt, ALoadedReceiptTakesTheBusinessWordsAndStartsAgainAfterUnload)
{
    report::DataReport& receipt = DataReport1();
    EXPECT_EQ(receipt.Sections(u"ReportFooter"_s).Controls(u"lblCustomerH"_s).text,
              Captions()->CustomerCaption() + u" :"_s);
    EXPECT_EQ(receipt.Sections(u"ReportFooter"_s).Controls(u"lblItemH"_s).text, Captions()->ItemCaption() + u" :"_s);
    receipt.Sections(u"ReportFooter"_s).Controls(u"lblNote"_s).setCaption(u"kept"_s);
    // A second DataReport1 call still sees the caption, so callers can fill the receipt in several
    // steps. Unload drops it, and the next call starts from the layout again.
    EXPECT_EQ(DataReport1().Sections(u"ReportFooter"_s).Controls(u"lblNote"_s).text, u"kept"_s);
    receipt.Unload();
    EXPECT_EQ(DataReport1().Sections(u"ReportFooter"_s).Controls(u"lblNote"_s).text, QString());
}

TEST_F(TillReceipt, AReceiptWithRowsAndATitle)
{
    report::DataReport& receipt = DataReport1();
    receipt.Sections(u"ReportHeader"_s).Controls(u"lblCompanyName"_s).setCaption(u"Quellbay Hire"_s);
    receipt.Sections(u"ReportHeader"_s).Controls(u"lblTitle"_s).setCaption(u"TAX INVOICE"_s);
    receipt.Sections(u"ReportFooter"_s).Controls(u"lblPaymentDue"_s).setCaption(u"115.00"_s);
    // A recordset built in memory: the fields are declared before it is opened, and each row goes
    // through addNew, setValue and update.
    auto rows = std::make_shared<db::Recordset>();
    rows->appendField(u"Qty"_s, db::DataType::VarChar, 10);
    rows->appendField(u"Item"_s, db::DataType::VarChar, 50);
    rows->appendField(u"Tax"_s, db::DataType::Double);
    rows->appendField(u"Amount"_s, db::DataType::Double);
    rows->open();
    for (const auto& [qty, desc, tax, amount] : {std::tuple{"1", "Beer", 1.5, 11.5}, std::tuple{"2", "Wine", 13.5, 103.5}}) {
        rows->addNew();
        rows->setValue(u"Qty"_s, qty);
        rows->setValue(u"Item"_s, desc);
        rows->setValue(u"Tax"_s, tax);
        rows->setValue(u"Amount"_s, amount);
        rows->update();
    }
    report::Section& detail = receipt.Sections(u"Detail"_s);
    // Binds each control of the detail section to a field by name; the section is then laid out
    // once for each row.
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"Item"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"Tax"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Amount"_s;
    // Adding rows leaves the cursor on the last one, so it is set back to the start for the
    // receipt.
    rows->moveFirst();
    receipt.setDataSource(rows);
    const report::Document doc = receipt.layoutPages();
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList texts = doc.texts();
    // The amounts show two decimals, so 1.5 is found as 1.50. The texts 0.00 and Thank You. are
    // not set here and come from the layout.
    for (const char* t : {"Quellbay Hire", "TAX INVOICE", "Beer", "Wine", "1.50", "103.50", "115.00", "0.00",
                          "Thank You."})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t;
    // The company name sits 58 below the top of the header and the rule 3370 below it, so they lie
    // 3312 apart.
    EXPECT_EQ(item(doc, "Line1")->rect.top() - item(doc, "lblCompanyName")->rect.top(), 3370 - 58);
}

TEST_F(TillReceipt, AReceiptWithoutATitleOrRows)
{
    report::DataReport& receipt = DataReport1();
    // Without a title the caller shortens the header and moves the rule up with it; 2966 keeps the
    // rule inside the new height of 3060.
    receipt.Sections(u"ReportHeader"_s).height = 3060;
    receipt.Sections(u"ReportHeader"_s).Controls(u"Line1"_s).top = 2966;
    SetEmptyDatasource(receipt);
    receipt.Sections(u"Detail"_s).visible = false;
    const report::Document doc = receipt.layoutPages();
    ASSERT_EQ(doc.pageCount(), 1);
    // The rule sits right under the tax number line, and the footer follows the shorter header.
    const int headerTop = item(doc, "lblCompanyName")->rect.top() - 58;
    EXPECT_EQ(item(doc, "Line1")->rect.top() - headerTop, 2966);
    // The hidden detail section takes up no height, so the footer starts at 3060 and its own line
    // lies 14 further down, at 3074.
    EXPECT_EQ(item(doc, "LineDetails")->rect.top() - headerTop, 3060 + 14);
    EXPECT_EQ(doc.pages.front().findAll(u"txtItemDesc"_s).size(), 0u);
}

} // namespace
} // namespace qb
