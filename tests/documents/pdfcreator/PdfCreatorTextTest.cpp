/*
 * Checks the content stream lines that text drawing writes and the widths that Length() works out,
 * which must agree because alignment is derived from them. Each test starts on an open page with
 * two fonts: F1, which has metrics, and F2, which has none. Drawing calls are wrapped in drawn(),
 * whose result is compared as a list of stream lines. A test that ends the page must begin
 * another, since TearDown() ends the current one before it closes and checks the document.
 */
#include "documents/pdfcreator/PdfCreatorFixture.h"

#include "platform/types/Error.h"

namespace qb::test {
namespace {

class PdfCreatorTextTest : public PdfCreatorTest {
protected:
    void SetUp() override
    {
        PdfCreatorTest::SetUp();
        open();
        // Courier New gives each character 600 thousandths of the font size, so one character at
        // size 10 is 6 points wide. The expected widths below rest on this.
        pdf->LoadFont(QStringLiteral("F1"), QStringLiteral("Courier New"), 0);
        pdf->LoadFontStandard(QStringLiteral("F2"), QStringLiteral("Helvetica"), 0);
        pdf->BeginPage();
    }

    void TearDown() override
    {
        pdf->EndPage();
        closeAndCheck();
    }
};

TEST_F(PdfCreatorTextTest, DrawTextWritesOneTextObject)
{
    EXPECT_EQ(drawn([&] { pdf->DrawText(100, 700, QStringLiteral("Hire (1) \\ Ltd"), QStringLiteral("F1"), 12); }),
              (QList<QByteArray>{"BT", "/F1 12 Tf", "100 700 Td", "(Hire \\(1\\) \\\\ Ltd) Tj", "ET"}));
    EXPECT_EQ(drawn([&] { pdf->DrawText(100, 700, QStringLiteral("Up"), QStringLiteral("F1"), 12, 0, 90); })[2],
              "0 1 -1 0 100 700 Tm");
    EXPECT_EQ(drawn([&] { pdf->DrawText(100, 700, QStringLiteral("Tilt"), QStringLiteral("F1"), 12, 0, 30); })[2],
              "0.866 0.5 -0.5 0.866 100 700 Tm");
}

TEST_F(PdfCreatorTextTest, TextIsWrittenAndMeasuredAsWindows1252Bytes)
{
    // The euro sign is one byte (128); a character the code page lacks, the emoji included, is one '?'.
    const QString text = QStringLiteral("\u20AC5 \u0142 \U0001F600");
    // The literal is split because the hex escape would otherwise take the 5 as another of its
    // digits.
    EXPECT_EQ(drawn([&] { pdf->DrawText(10, 10, text, QStringLiteral("F1"), 10); })[3], "(\x80" "5 ? ?) Tj");
    // Six bytes of 6 points each. The emoji is two UTF-16 units in the QString but counts once.
    EXPECT_FLOAT_EQ(pdf->Length(text, QStringLiteral("F1"), 10), 6 * 6);
}

TEST_F(PdfCreatorTextTest, AlignmentShiftsByTheMeasuredWidth)
{
    // Ten characters at 600 and size 50 / 6 = 8.333 points: 50 points wide.
    const QString text = QStringLiteral("0123456789");
    const float size = 50.0f / 6.0f;
    ASSERT_NEAR(pdf->Length(text, QStringLiteral("F1"), size), 50, 1e-4);
    // Mode 1 ends the text at x, 300 - 50 = 250, and mode 2 centres it, 300 - 25 = 275. Modes 0
    // and 3 leave it starting at x.
    const std::vector<std::pair<int, QByteArray>> cases{{1, "250 700 Td"}, {2, "275 700 Td"}, {0, "300 700 Td"}, {3, "300 700 Td"}};
    for (const auto& [align, position] : cases)
        EXPECT_EQ(drawn([&] { pdf->DrawText(300, 700, text, QStringLiteral("F1"), size, align); })[2], position) << align;
    // A font without metrics measures 0: the text stays where it is put.
    EXPECT_EQ(drawn([&] { pdf->DrawText(300, 700, text, QStringLiteral("F2"), 12, 1); })[2], "300 700 Td");
}

TEST_F(PdfCreatorTextTest, TextStateSettersAndRenderingModes)
{
    EXPECT_EQ(drawn([&] {
                  pdf->SetWordSpacing(2.5);
                  pdf->SetCharSpacing(-0.25);
                  pdf->SetTextHorizontalScaling(50);
                  // Of the three modes set in a row only the last, 2, leaves a line in the stream;
                  // 3 and -1 write nothing.
                  pdf->SetTextRenderingMode(3);
                  pdf->SetTextRenderingMode(-1);
                  pdf->SetTextRenderingMode(2);
              }),
              (QList<QByteArray>{"2.5 Tw", "-0.25 Tc", "50 Tz", "2 Tr"}));
}

TEST_F(PdfCreatorTextTest, LengthFollowsTheTextStateAndTheUnit)
{
    const QString f1 = QStringLiteral("F1");
    EXPECT_EQ(pdf->Length(QString(), f1, 12), 0.0f);
    EXPECT_FLOAT_EQ(pdf->Length(QStringLiteral("  "), f1, 10), 12);
    pdf->SetWordSpacing(2);
    pdf->SetCharSpacing(1);
    // Two blanks: 12 + 2 x 2 + 2 x 1.
    EXPECT_FLOAT_EQ(pdf->Length(QStringLiteral("  "), f1, 10), 18);
    pdf->SetTextHorizontalScaling(50);
    // The scaling applies to the spacing as well as to the characters: 18 x 50 / 100 = 9.
    EXPECT_FLOAT_EQ(pdf->Length(QStringLiteral("  "), f1, 10), 9);
    // Back to neutral values, so that the millimetre checks measure the characters alone.
    pdf->SetWordSpacing(0);
    pdf->SetCharSpacing(0);
    pdf->SetTextHorizontalScaling(100);
    // 72 points are 25.4 millimetres; a character outside the table takes the missing width.
    pdf->setScaleMode(2);
    // Six characters of 12 points are 72 points.
    EXPECT_NEAR(pdf->Length(QStringLiteral("AAAAAA"), f1, 20), 25.4, 1e-4);
    EXPECT_NEAR(pdf->Length(QStringLiteral("\x1f"), f1, 1000), 600 / 72.0 * 25.4, 1e-3);
    pdf->setScaleMode(0);
}

TEST_F(PdfCreatorTextTest, CodeZeroFailsBeforeAnythingIsWritten)
{
    const QString text = QStringLiteral("A") + QChar(0) + QStringLiteral("B");
    EXPECT_THROW(pdf->Length(text, QStringLiteral("F1"), 10), Error);
    // The exception is caught inside the lambda so that drawn() can still return what was written.
    // Alignment 1 makes DrawText() measure first, and the empty list shows that no text object was
    // begun.
    EXPECT_TRUE(drawn([&] { EXPECT_THROW(pdf->DrawText(300, 700, text, QStringLiteral("F1"), 10, 1), Error); }).isEmpty());
    // Without metrics nothing is measured, so nothing fails.
    EXPECT_EQ(pdf->Length(text, QStringLiteral("F2"), 10), 0.0f);
}

TEST_F(PdfCreatorTextTest, EachPageStartsWithAFreshTextState)
{
    pdf->SetWordSpacing(5);
    pdf->SetCharSpacing(5);
    pdf->SetTextHorizontalScaling(10);
    pdf->EndPage();
    pdf->BeginPage();
    // Had the settings outlived the page, the blank would measure (6 + 5 + 5) x 10 / 100 = 1.6.
    EXPECT_FLOAT_EQ(pdf->Length(QStringLiteral(" "), QStringLiteral("F1"), 10), 6);
}

} // namespace
} // namespace qb::test
