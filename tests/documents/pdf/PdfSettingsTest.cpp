/*
 * Tests the page settings of clsPDF: unit, format, orientation, margins, zoom, layout and viewer
 * preferences. The first tests call a setter and read the getter back without writing a file. The
 * catalog tests write a one-page document for each setting and search its catalog object. Two
 * kinds of bad input are told apart: an unknown code shows a message box and falls back to a
 * default, while a number too large or a list too short throws an Error.
 */
#include "documents/pdf/PdfWriterFixture.h"

#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using PdfSettingsTest = PdfWriterTest;

// Has to be called before the setter that shows the box, as the answer must be waiting when the
// prompt comes. It covers the title and text; the icon is checked separately in the Units test.
void expectCriticalMessage(const QString& title, const QString& text)
{
    prompts().expectMsgBox(text).withTitle(title);
}

TEST_F(PdfSettingsTest, Units)
{
    struct Case {
        std::int32_t unit;
        const char* name;
        double k;
    };
    // The factor is the number of points in one unit, at 72 points an inch: a millimetre is 72 /
    // 25.4, about 2.83, and a centimetre ten times that.
    for (const Case& c : {Case{0, "pt", 1.0}, Case{1, "mm", 72 / 25.4}, Case{2, "cm", 72 / 2.54}}) {
        pdf->PDFSetUnit(c.unit);
        EXPECT_EQ(pdf->PDFGetUnit(), QString::fromLatin1(c.name));
        EXPECT_DOUBLE_EQ(pdf->scaleFactor(), c.k);
    }
    // The loop ended on centimetres, so the unit goes back to points first. Otherwise the fallback
    // to centimetres would look the same as no change.
    pdf->PDFSetUnit(0);
    expectCriticalMessage(u"Error in measurement unit - clsPDF 1.0"_s,
                          u"Incorrect Unit of Measure : 7.\r\nUsing centimeter "_s);
    pdf->PDFSetUnit(7);
    EXPECT_EQ(pdf->PDFGetUnit(), u"cm"_s);
    EXPECT_EQ(prompts().recorded().back().icon, ui::Icon::Critical);
}

TEST_F(PdfSettingsTest, FormatsByCodeByListAndTheWrongOnes)
{
    struct Case {
        std::int32_t code;
        double width;
        double height;
    };
    // Sizes are in points, width first, all upright. Code 3, for example, is 612 by 792, which is
    // 8.5 by 11 inches.
    for (const Case& c : {Case{0, 595.28, 841.89}, Case{1, 841.89, 1190.55}, Case{2, 420.94, 595.28},
                          Case{3, 612, 792}, Case{4, 612, 1008}}) {
        pdf->PDFFormatPage(c.code);
        EXPECT_EQ(pdf->PDFGetPageWidth(), c.width) << c.code;
        EXPECT_EQ(pdf->PDFGetPageHeight(), c.height) << c.code;
    }
    // A list gives the width and then the height directly, and both are kept without rounding.
    pdf->PDFFormatPage(std::vector<double>{500.5, 700.25});
    EXPECT_EQ(pdf->PDFGetPageWidth(), 500.5);
    EXPECT_EQ(pdf->PDFGetPageHeight(), 700.25);

    expectCriticalMessage(u"Format Page - clsPDF 1.0"_s, u"Format page set incorrectly : 9.\r\nFormat page set to A4."_s);
    pdf->PDFFormatPage(9);
    EXPECT_EQ(pdf->PDFGetPageWidth(), 595.28);
    EXPECT_EQ(pdf->PDFGetPageHeight(), 841.89);

    // Only a 32-bit whole number is a code.
    pdf->PDFFormatPage(3);
    expectCriticalMessage(u"Format Page - clsPDF 1.0"_s, u"Format page set incorrectly : 3.5.\r\nFormat page set to A4"_s);
    pdf->PDFFormatPage(Variant(3.5));
    EXPECT_EQ(pdf->PDFGetPageWidth(), 595.28);

    try {
        // The list has a width but no height, so this is an index error and not a message with a
        // fallback.
        pdf->PDFFormatPage(std::vector<double>{500.5});
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
    }
}

TEST_F(PdfSettingsTest, OrientationsRoundAndSwap)
{
    // Code 0 rounds both sides to whole points and swaps them: 595.28 by 841.89 becomes 842 by
    // 595. It turns whatever size is current, so a second call brings the page upright again.
    pdf->PDFOrientation(0);
    EXPECT_EQ(pdf->PDFGetPageWidth(), 842);
    EXPECT_EQ(pdf->PDFGetPageHeight(), 595);
    pdf->PDFOrientation(0);
    EXPECT_EQ(pdf->PDFGetPageWidth(), 595);
    EXPECT_EQ(pdf->PDFGetPageHeight(), 842);
    // Restores the fractional size, since the calls above left rounded numbers. Code 1 then rounds
    // an upright page without swapping it.
    pdf->PDFFormatPage(0);
    pdf->PDFOrientation(1);
    EXPECT_EQ(pdf->PDFGetPageWidth(), 595);
    EXPECT_EQ(pdf->PDFGetPageHeight(), 842);
    expectCriticalMessage(u"Error in orientation - clsPDF 1.0"_s,
                          u"Orientation set incorrectly: 5.\r\nOrientation set to portrait."_s);
    pdf->PDFOrientation(5);
    EXPECT_EQ(pdf->PDFGetPageWidth(), 595);
    EXPECT_EQ(pdf->PDFGetPageHeight(), 842);
}

TEST_F(PdfSettingsTest, MarginsRoundHalvesToEvenAndFallBackToLeftAndTop)
{
    EXPECT_EQ(pdf->PDFGetLeftMargin(), 1);
    EXPECT_EQ(pdf->PDFGetBottomMargin(), 1);
    EXPECT_EQ(pdf->PDFGetCellMargin(), 3);
    // Margins are kept as whole numbers and halves go to the even neighbour: 2.5 gives 2, but 3.5
    // gives 4.
    pdf->PDFSetLeftMargin(2.5);
    EXPECT_EQ(pdf->PDFGetLeftMargin(), 2);
    pdf->PDFSetLeftMargin(3.5);
    EXPECT_EQ(pdf->PDFGetLeftMargin(), 4);
    pdf->PDFSetCellMargin(2.5);
    EXPECT_EQ(pdf->PDFGetCellMargin(), 2);

    // A right or bottom margin of -1 takes the left or top one. The value used is written back to
    // the variable, so the caller sees 2 and 3.
    std::int16_t right = -1;
    std::int16_t bottom = -1;
    pdf->PDFSetMargins(2, 3, right, bottom);
    EXPECT_EQ(right, 2);
    EXPECT_EQ(bottom, 3);
    EXPECT_EQ(pdf->PDFGetLeftMargin(), 2);
    EXPECT_EQ(pdf->PDFGetTopMargin(), 3);
    EXPECT_EQ(pdf->PDFGetRightMargin(), 2);
    EXPECT_EQ(pdf->PDFGetBottomMargin(), 3);
    // Each side falls back by itself: the right margin keeps its 7 while the bottom takes the
    // top's 6.
    pdf->PDFSetMargins(5, 6, 7, -1);
    EXPECT_EQ(pdf->PDFGetRightMargin(), 7);
    EXPECT_EQ(pdf->PDFGetBottomMargin(), 6);

    try {
        // 40000 is above 32767, the limit of a 16-bit margin. The conversion fails before anything
        // is stored, so the top margin is still 6 afterwards.
        pdf->PDFSetTopMargin(40000);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    EXPECT_EQ(pdf->PDFGetTopMargin(), 6);
}

// The catalog of a one-page document written with the settings the callback made.
class PdfCatalogTest : public PdfWriterTest {
protected:
    QByteArray catalogWith(const std::function<void(clsPDF&)>& settings)
    {
        // Settings are made before the document begins. The catalog can be looked up only after
        // PDFEndDoc, because it is found through the trailer.
        settings(*pdf);
        begin();
        pdf->PDFEndDoc();
        return catalog(written());
    }
};

TEST_F(PdfCatalogTest, ZoomLayoutAndPageModes)
{
    // Objects: info 1, page stream 2 and 3, two fonts 4 and 5, pages 6, resources 7, the page 8.
    struct Case {
        std::function<void(clsPDF&)> settings;
        const char* present;
        // Null means that the case has no text to rule out.
        const char* absent;
    };
    // Zoom 1 and 2 are fixed modes and larger values are percentages: 75 gives 0.75 and 150 gives
    // 1.50. Layout 3 leaves /PageLayout out. Viewer preferences are read digit by digit: 26 gives
    // two entries and 654321 gives six, written in a fixed order and not in that of the digits. A
    // value of 0 writes an empty dictionary, whereas no call at all writes none.
    const Case cases[] = {
        {[](clsPDF&) {}, "/OpenAction [8 0 R /Fit]\r\n/PageLayout /SinglePage\r\n>>", "/ViewerPreferences"},
        {[](clsPDF& p) { p.PDFSetZoomMode(1); }, "/OpenAction [8 0 R /FitH null]", nullptr},
        {[](clsPDF& p) { p.PDFSetZoomMode(2); }, "/OpenAction [8 0 R /XYZ null null 1]", nullptr},
        {[](clsPDF& p) { p.PDFSetZoomMode(75); }, "/OpenAction [8 0 R /XYZ null null 0.75]", nullptr},
        {[](clsPDF& p) { p.PDFSetZoomMode(150); }, "/OpenAction [8 0 R /XYZ null null 1.50]", nullptr},
        {[](clsPDF& p) { p.PDFSetLayoutMode(1); }, "/PageLayout /OneColumn", nullptr},
        {[](clsPDF& p) { p.PDFSetLayoutMode(2); }, "/PageLayout /TwoColumnLeft", nullptr},
        {[](clsPDF& p) { p.PDFSetLayoutMode(3); }, "/Fit]\r\n>>", "/PageLayout"},
        {[](clsPDF& p) {
             p.PDFUseThumbs(true);
             p.PDFUseOutlines(true);
         },
         "/PageMode /UseThumbs\r\n/Outlines 0 0 R\r\n/PageMode /UseOutlines\r\n", nullptr},
        {[](clsPDF& p) { p.PDFSetViewerPreferences(26); },
         "/ViewerPreferences<<\r\n/HideMenubar true\r\n/DisplayDocTitle true\r\n>>\r\n>>", "/HideToolbar"},
        {[](clsPDF& p) { p.PDFSetViewerPreferences(0); }, "/SinglePage\r\n/ViewerPreferences<<\r\n>>\r\n>>", nullptr},
        {[](clsPDF& p) { p.PDFSetViewerPreferences(654321); },
         "<<\r\n/HideMenubar true\r\n/HideToolbar true\r\n/HideWindowUI true\r\n/DisplayDocTitle true\r\n"
         "/CenterWindow true\r\n/FitWindow true\r\n>>",
         nullptr},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A new writer for each case, so that no setting carries over and the object numbers in
        // the expected texts stay valid.
        pdf = std::make_unique<clsPDF>();
        const QByteArray text = catalogWith(c.settings);
        EXPECT_TRUE(text.startsWith("9 0 obj\r\n<<\r\n/Type /Catalog\r\n/Pages 6 0 R\r\n")) << i << text.constData();
        EXPECT_TRUE(text.contains(c.present)) << i << text.constData();
        if (c.absent) {
            EXPECT_FALSE(text.contains(c.absent)) << i << text.constData();
        }
        ++i;
    }
}

TEST_F(PdfCatalogTest, AWrongLayoutIsSinglePageWithItsMessage)
{
    expectCriticalMessage(u"Layout Mode - clsPDF 1.0"_s,
                          u"Layout incorrect : -1.\r\nLayout will be set to simple single page."_s);
    const QByteArray text = catalogWith([](clsPDF& p) { p.PDFSetLayoutMode(-1); });
    // The fallback is stored as well as written: the getter returns 0 and not the refused -1.
    EXPECT_EQ(pdf->PDFGetLayoutMode(), Variant(std::int32_t(0)));
    EXPECT_TRUE(text.contains("/PageLayout /SinglePage"));
}

TEST_F(PdfSettingsTest, ZoomAndLayoutAreEmptyUntilSet)
{
    // An empty value tells "not set" from a code of 0. The catalog still gets /Fit and /SinglePage
    // in that state, as the first catalog case shows.
    EXPECT_TRUE(pdf->PDFGetZoomMode().isEmpty());
    EXPECT_TRUE(pdf->PDFGetLayoutMode().isEmpty());
    pdf->PDFSetZoomMode(75);
    EXPECT_EQ(pdf->PDFGetZoomMode(), Variant(std::int32_t(75)));
}

} // namespace
} // namespace qb::test
