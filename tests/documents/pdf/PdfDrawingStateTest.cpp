/*
 * Checks the drawing state that clsPDF keeps between calls: line style, draw mode, the three
 * colours and number formatting. Setters are called on the fixture's pdf, and the stored operator
 * text is read back through a getter, so apart from the page size at the end no page is written. A
 * wrong style, mode or colour text is expected to raise a message box and a fallback, while a
 * value that cannot be converted throws. Prompts are queued before the call that raises them.
 */
#include "documents/pdf/PdfWriterFixture.h"

#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using PdfDrawingStateTest = PdfWriterTest;

TEST_F(PdfDrawingStateTest, LineStylesInTheUnitOfTheCall)
{
    // No style has been set yet, so there is no operator at all, which differs from the solid "[]
    // 0 d".
    EXPECT_EQ(pdf->dashOperator(), QString());
    struct Case {
        std::int32_t unit;
        std::int32_t style;
        const char* line;
    };
    // Dash lengths are scaled by the unit and cut to whole numbers. Style 1 is 16 and 8 in points.
    // In unit 2 it is 16 * 72 / 2.54 = 453.5 and 226.8, written 453 and 226, and in unit 1 it is
    // 45.4 and 22.7, written 45 and 22.
    for (const Case& c : {Case{0, 0, "[] 0 d"}, Case{0, 1, "[16 8 ] 0 d"}, Case{0, 2, "[8 7 2 7 ] 0 d"},
                          Case{0, 3, "[8 4 2 4 2 4 ] 0 d"}, Case{2, 1, "[453 226 ] 0 d"},
                          Case{2, 2, "[226 198 56 198 ] 0 d"}, Case{2, 3, "[226 113 56 113 56 113 ] 0 d"},
                          Case{1, 1, "[45 22 ] 0 d"}, Case{1, 2, "[22 19 5 19 ] 0 d"},
                          Case{1, 3, "[22 11 5 11 5 11 ] 0 d"}}) {
        pdf->PDFSetUnit(c.unit);
        pdf->PDFSetLineStyle(c.style);
        EXPECT_EQ(pdf->dashOperator(), QString::fromLatin1(c.line)) << c.unit << " " << c.style;
    }
    // The operator is built when the style is set, so a later change of unit leaves the point
    // lengths as they were.
    pdf->PDFSetUnit(0);
    pdf->PDFSetLineStyle(1);
    pdf->PDFSetUnit(1);
    EXPECT_EQ(pdf->dashOperator(), u"[16 8 ] 0 d"_s);

    for (std::int32_t style : {-1, 4}) {
        // A dashed style comes first, so that the solid line below can only come from the
        // fallback.
        pdf->PDFSetLineStyle(2);
        prompts()
            .expectMsgBox(u"Line style set incorrectly : "_s + QString::number(style) + u".\r\nLine style set to solid."_s)
            .withTitle(u"Line Style - clsPDF 1.0"_s);
        pdf->PDFSetLineStyle(style);
        EXPECT_EQ(pdf->dashOperator(), u"[] 0 d"_s);
    }
}

TEST_F(PdfDrawingStateTest, DrawModes)
{
    EXPECT_EQ(pdf->drawMode(), QString());
    pdf->PDFSetDrawMode(2);
    EXPECT_EQ(pdf->drawMode(), u"DB"_s);
    pdf->PDFSetDrawMode(1);
    EXPECT_EQ(pdf->drawMode(), u"D"_s);
    prompts()
        .expectMsgBox(u"Draw Mode set incorrectly : 3.\r\nDraw mode set to normal"_s)
        .withTitle(u"Object Rectangle - clsPDF 1.0"_s);
    // The mode before this call is "D", so the empty text shows that a wrong mode resets it and
    // does not keep the old one.
    pdf->PDFSetDrawMode(3);
    EXPECT_EQ(pdf->drawMode(), QString());
    pdf->PDFSetDrawMode(2);
    pdf->PDFSetDrawMode(0);
    EXPECT_EQ(pdf->drawMode(), QString());
}

TEST_F(PdfDrawingStateTest, ColoursFromTextsNumbersAndLists)
{
    EXPECT_EQ(pdf->textColorOperator(), u"0 g"_s);
    EXPECT_EQ(pdf->lineColorOperator(), u"0 G"_s);
    EXPECT_EQ(pdf->drawColorOperator(), u"0 g"_s);

    pdf->PDFSetLineColor(u"#FF0000"_s);
    EXPECT_EQ(pdf->lineColorOperator(), u"1.000 0.000 0.000 RG"_s);
    pdf->PDFSetDrawColor(u"#FF0000"_s);
    EXPECT_EQ(pdf->drawColorOperator(), u"1.000 0.000 0.000 rg"_s);
    // Hex 80 is 128, and 128 / 255 gives 0.502. The digits may be in lower case.
    pdf->PDFSetLineColor(u"#ff8000"_s);
    EXPECT_EQ(pdf->lineColorOperator(), u"1.000 0.502 0.000 RG"_s);
    // With eight digits the last six give the colour, and the leading 12 does not show in the
    // operator.
    pdf->PDFSetLineColor(u"#12FF8000"_s);
    EXPECT_EQ(pdf->lineColorOperator(), u"1.000 0.502 0.000 RG"_s);

    // A number holds red in its lowest byte, the reverse of the text form, so 255 is red and not
    // blue.
    pdf->PDFSetTextColor(255);
    EXPECT_EQ(pdf->textColorOperator(), u"1.000 0.000 0.000 rg"_s);
    pdf->PDFSetTextColor(16777215);
    EXPECT_EQ(pdf->textColorOperator(), u"1.000 1.000 1.000 rg"_s);
    // The fraction is dropped: 65280 is pure green, while rounding up to 65281 would give a red of
    // 0.004.
    pdf->PDFSetTextColor(65280.75);
    EXPECT_EQ(pdf->textColorOperator(), u"0.000 1.000 0.000 rg"_s);

    pdf->PDFSetDrawColor({0, 128, 255});
    EXPECT_EQ(pdf->drawColorOperator(), u"0.000 0.502 1.000 rg"_s);
    // List values are rounded to whole numbers but not limited to 0 to 255: 300 / 255 is 1.176,
    // -10 / 255 is -0.039, and 127.5 becomes 128, which gives 0.502.
    pdf->PDFSetDrawColor({300, -10, 127.5});
    EXPECT_EQ(pdf->drawColorOperator(), u"1.176 -0.039 0.502 rg"_s);

    EXPECT_EQ(pdf->PDFGetTextColor(), QString());
}

TEST_F(PdfDrawingStateTest, AColourTextWithoutHashIsBlackWithTheSettersMessage)
{
    struct Case {
        void (clsPDF::*set)(const PDFColorValue&);
        const QString& (clsPDF::*get)() const;
        const char* title;
        const char* text;
        const char* black;
    };
    // The messages are compared letter by letter, spelling and spacing included. The fallback
    // black has three components, unlike the initial "0 g", and only the line colour uses the
    // stroking RG.
    for (const Case& c :
         {Case{&clsPDF::PDFSetTextColor, &clsPDF::textColorOperator, "Text Color clsPDF 1.0",
               "Invalid HTMl color setred.\r\nSet color to  black.", "0.000 0.000 0.000 rg"},
          Case{&clsPDF::PDFSetLineColor, &clsPDF::lineColorOperator, "Line Color - clsPDF 1.0",
               "Invalid line color set red.\r\nSetting line color to black.", "0.000 0.000 0.000 RG"},
          Case{&clsPDF::PDFSetDrawColor, &clsPDF::drawColorOperator, "Draw Color - clsPDF 1.0",
               "Invalid Draw Color set red.\r\nUsing black.", "0.000 0.000 0.000 rg"}}) {
        ((*pdf).*c.set)(u"#00FF00"_s);
        prompts().expectMsgBox(QString::fromLatin1(c.text)).withTitle(QString::fromLatin1(c.title));
        ((*pdf).*c.set)(u"red"_s);
        EXPECT_EQ(((*pdf).*c.get)(), QString::fromLatin1(c.black));
        EXPECT_EQ(prompts().recorded().back().icon, ui::Icon::Critical);
    }
}

TEST_F(PdfDrawingStateTest, AColourThatDoesNotConvertFailsAndKeepsTheOldOne)
{
    pdf->PDFSetLineColor(u"#0000FF"_s);
    struct Case {
        PDFColorValue colour;
        std::int32_t error;
    };
    // 16777216 is one above white, the largest colour number. In a list 300 is accepted, but 40000
    // lies beyond a signed 16-bit integer and overflows.
    for (const Case& c : {Case{u"#F00"_s, err::TypeMismatch}, Case{u"#GG0000"_s, err::TypeMismatch},
                          Case{16777216, err::Overflow}, Case{-1, err::Overflow},
                          Case{PDFColorValue({40000, 0, 0}), err::Overflow}}) {
        try {
            pdf->PDFSetLineColor(c.colour);
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for error " << c.error;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        EXPECT_EQ(pdf->lineColorOperator(), u"0.000 0.000 1.000 RG"_s);
    }
}

TEST_F(PdfDrawingStateTest, ADecimalCommaRegionStillWritesPoints)
{
    RegionalSettings comma = regional();
    comma.decimalSeparator = u',';
    comma.thousandsSeparator = u'.';
    comma.locale = QLocale(QLocale::German, QLocale::Germany);
    setRegional(comma);
    pdf->PDFSetDrawColor({0, 128, 255});
    EXPECT_EQ(pdf->drawColorOperator(), u"0.000 0.502 1.000 rg"_s);
    pdf->PDFSetLineWidth(0.1);
    // The factor turns a width of 0.1 into 2.83 points, so the unit here is the centimetre, 72 /
    // 2.54 points.
    EXPECT_EQ(clsPDF::FormatDecimal(pdf->lineWidth() * pdf->scaleFactor(), 2), u"2.83"_s);
    // No thousands separator may appear either, and the third decimal is rounded.
    EXPECT_EQ(clsPDF::FormatDecimal(-1234.5678, 3), u"-1234.568"_s);

    // The page box must also keep its decimal points, with no zeros added to fill a fixed number
    // of places.
    pdf->PDFFormatPage(std::vector<double>{500.5, 700.25});
    begin();
    pdf->PDFEndDoc();
    EXPECT_TRUE(written().contains("/MediaBox [ 0 0 500.5 700.25]"));
}

} // namespace
} // namespace qb::test
