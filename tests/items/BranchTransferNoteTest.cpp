/*
 * Builds the branch transfer note from an in-memory recordset and checks the texts on its laid-out
 * page. The clock is pinned and the company parameters are set before the report object is
 * created, so the printed date, company name and tax number are known in advance. The recordset is
 * handed over standing on its last row, which decides the document number in the heading.
 */
#include "items/DRBranchTransfer.h"

#include "items/ItemsDatabase.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Fields must be appended before open; after that each row is added, filled and updated. Nothing
// moves the cursor back, so the caller receives the recordset on the last row added.
db::RecordsetPtr transfers(int rows)
{
    auto rs = std::make_shared<db::Recordset>();
    for (const char* name : {"Code", "Description", "Qty", "BranchTo", "DocumentNumber"})
        rs->appendField(QString::fromLatin1(name), db::DataType::VarChar, 50);
    rs->appendField(u"TransferDate"_s, db::DataType::Date);
    rs->open();
    // The row number runs through all values: row 2 is IT2, "Tower 2", quantity 2, 2 March 2026
    // and BT00002. From row 10 on the document number would grow by a digit, and beyond 31 the
    // date would be invalid.
    for (int i = 1; i <= rows; ++i) {
        rs->addNew();
        rs->setValue(u"Code"_s, u"IT%1"_s.arg(i));
        rs->setValue(u"Description"_s, u"Tower %1"_s.arg(i));
        rs->setValue(u"Qty"_s, QString::number(i));
        rs->setValue(u"TransferDate"_s, DateTime::fromDate(QDate(2026, 3, i)));
        rs->setValue(u"BranchTo"_s, u"Paarl"_s);
        rs->setValue(u"DocumentNumber"_s, u"BT0000%1"_s.arg(i));
        rs->update();
    }
    return rs;
}

class BranchTransferNoteTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        // Fixes today as 5 March 2026, which the note prints as "05 March 2026".
        clock::pin(DateTime::fromDate(QDate(2026, 3, 5), QTime(9, 0)));
    }
};

TEST_F(BranchTransferNoteTest, TheLayoutHoldsEveryNameTheCodeTouches)
{
    DRBranchTransfer note;
    // An empty list means that each section and object name the class uses is present in the
    // layout. Comparing lists makes a failure print the missing names.
    EXPECT_EQ(note.layout().missingNames(DRBranchTransfer::SectionNames(), DRBranchTransfer::ObjectNames()),
              QStringList());
}

TEST_F(BranchTransferNoteTest, ThreeLinesUnderOneHeadingWithoutTaxOrLogo)
{
    Parameters()->setCompanyName(u"Quell Hire"_s);
    Parameters()->setTaxAllow(false);
    DRBranchTransfer note;
    EXPECT_TRUE(note.Sections(u"Section4"_s).Controls(u"Image1"_s).picture.isNull());
    note.GenerateReport(transfers(3));
    const report::Document doc = note.layoutPages();
    // An ASSERT, because the next line reads the first page.
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList texts = doc.pages[0].texts();
    EXPECT_TRUE(texts.contains(u"Quell Hire"_s));
    EXPECT_TRUE(texts.contains(u"Branch Transfer Note"_s));
    EXPECT_TRUE(texts.contains(u"05 March 2026"_s));
    // The last row is the current one when the note is made.
    EXPECT_TRUE(texts.contains(u"BT00003"_s));
    EXPECT_TRUE(texts.contains(u"Paarl"_s));
    EXPECT_FALSE(texts.contains(u"VAT No :"_s));
    EXPECT_TRUE(texts.contains(u"Signed"_s + QString(42, u'_')));
    const int first = static_cast<int>(texts.indexOf(u"IT1"_s));
    // indexOf gives -1 for a missing text, and -1 would pass the "less than" check below. IT1
    // therefore needs its own test, while a missing IT2 or IT3 fails the comparisons by itself.
    EXPECT_GE(first, 0);
    EXPECT_LT(first, texts.indexOf(u"IT2"_s));
    EXPECT_LT(texts.indexOf(u"IT2"_s), texts.indexOf(u"IT3"_s));
    // The lines print dates as year/month/day, unlike the heading; this one belongs to row 2.
    EXPECT_TRUE(texts.contains(u"2026/03/02"_s));
    // One column heading for three lines, not one per line.
    EXPECT_EQ(texts.count(u"Transfer Date"_s), 1);
}

// The counterpart of the untaxed note: label and number both appear.
TEST_F(BranchTransferNoteTest, TaxNumberShownWhenTheCompanyChargesTax)
{
    Parameters()->setTaxAllow(true);
    Parameters()->setTaxNumber(u"4123"_s);
    DRBranchTransfer note;
    note.GenerateReport(transfers(1));
    const QStringList texts = note.layoutPages().pages.at(0).texts();
    EXPECT_TRUE(texts.contains(u"VAT No :"_s));
    EXPECT_TRUE(texts.contains(u"4123"_s));
}

} // namespace
