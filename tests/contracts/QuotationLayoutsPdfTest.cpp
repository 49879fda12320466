/*
 * Prints one stored quotation through five quotation layouts and reads the text back from the PDF.
 * Each layout is generated twice, with a logo file set and without one, because the logo has to be
 * in place before the document is generated. The expected figures all follow from the two lines
 * and the 10% discount stored by the fixture.
 */
#include "contracts/documents/QuotationDocuments.h"

#include "contracts/HireDocumentsFixture.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class QuotationLayoutsPdfTest : public test::HireDocumentsFixture {
protected:
    // Stores a trailer at 300 for 2 days and a delivery at 115, both with tax. The header's totals
    // are given by hand and have to agree with the lines: 415 less 10% is 373.50, and the 15% tax
    // within that is 48.72.
    static std::int32_t quotation()
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('TRL9', 'Tandem trailer'), ('DEL', 'Delivery')"_s);
        clsQuotationHeader h;
        h.setCustCode(u"C1"_s);
        h.setCustDescription(u"Kaya Builders"_s);
        h.setDiscountPerc(Currency::fromInt(10));
        h.setTotalAmount(Currency::fromDouble(373.5));
        h.setTaxAmount(Currency::fromDouble(48.72));
        h.setRemarks(u"Deliver before 8"_s);
        h.setContractStart(DateTime::fromDate(QDate(2024, 3, 18)));
        h.setContractEnd(DateTime::fromDate(QDate(2024, 3, 20)));
        h.setDuration(Currency::fromInt(2));
        h.Save();
        for (const auto& [code, amount, days, item] : {std::tuple{"TRL9", 300.0, 2.0, true}, std::tuple{"DEL", 115.0, 0.0, false}}) {
            clsQuotationLines l;
            l.setQuotationID(h.Id());
            l.setRateCode(QString::fromLatin1(code));
            l.setLineQty(Currency::fromInt(1));
            l.setAmountInc(Currency::fromDouble(amount));
            l.setDays(Currency::fromDouble(days));
            l.setIsItem(item);
            l.setTaxCode(1);
            l.Save();
        }
        return h.Id();
    }
};

TEST_F(QuotationLayoutsPdfTest, EachNewLayoutPrintsToPdfWithItsLogo)
{
    using stored_quotations::QuotationLayout;
    // Pairs a layout with the name of its logo object, which differs for Images, and with texts
    // only correct figures can produce. The trailer is 150 a day with tax, so 130.43 without it;
    // less 10% these are 135.00 and 117.39. For both days without tax, less the discount, it is
    // 234.78. The delivery comes to 90.00 without tax, and 13.50 is its tax.
    struct Case {
        QuotationLayout layout;
        const char* logo;
        std::vector<const char*> texts;
    } const cases[] = {
        {QuotationLayout::StandardUnit, "Picture1", {"HIRE QUOTATION", "Unit Excl", "130.43", "Quotation Total", "373.50"}},
        {QuotationLayout::Custom, "Picture1", {"QUOTATION", "Tandem trailer", "135.00", "Delivery", "13.50", "373.50"}},
        {QuotationLayout::CustomUnit, "Picture1", {"Rate Excl", "117.39", "Unit Excl", "90.00"}},
        {QuotationLayout::Ghana, "Picture1", {"NHIL/GETFL (5%)", "Grand Total", "234.78", "90.00"}},
        {QuotationLayout::Images, "picLogo", {"KAYA BUILDERS", "TRL9 - Tandem trailer", "Other Charges", "GRAND TOTAL (Incl)"}},
    };
    const std::int32_t id = quotation();
    // The directory is deleted with this object, so it has to live until the last layout has read
    // the logo from it.
    QTemporaryDir dir;
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    const QString logoPath = dir.filePath(u"logo.png"_s);
    ASSERT_TRUE(logo.save(logoPath));
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(stored_quotations::LayoutName(c.layout));
        setLogo(logoPath);
        const std::unique_ptr<report::CrystalReport> withLogo = GenerateQuotationDocument(c.layout, id, 0);
        EXPECT_EQ(withLogo->layout().name, name);
        const report::Document pages = withLogo->layoutPages();
        const report::PageItem* shown = pages.pages.front().find(QString::fromLatin1(c.logo));
        // Stops the test here, as the next check reads through the pointer.
        ASSERT_NE(shown, nullptr) << name.toStdString();
        EXPECT_FALSE(shown->picture.isNull()) << name.toStdString();
        keepPages(*withLogo, name);
        const QString text = pdfText(*withLogo);
        // Without the tool the whole test ends at the first layout, after its logo check; the
        // remaining layouts are not tried.
        if (text.isNull())
            GTEST_SKIP() << "pdftotext is not installed";
        for (const char* expected : c.texts)
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << name.toStdString() << ": " << expected << '\n'
                                                                      << text.toStdString();

        // No logo set up: its object is not printed.
        setLogo(QString());
        const std::unique_ptr<report::CrystalReport> plain = GenerateQuotationDocument(c.layout, id, 0);
        EXPECT_EQ(plain->layoutPages().pages.front().find(QString::fromLatin1(c.logo)), nullptr) << name.toStdString();
    }
}

} // namespace
} // namespace qb
