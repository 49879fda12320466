/*
 * Checks forms, drawings recorded once between StartObject and EndObject and then placed on pages.
 * The forms are recorded before the first page; BeginPage then writes a Do line for each form
 * whose flags suit the page number, and DrawObject places one by hand.
 */
#include "documents/pdfcreator/PdfCreatorFixture.h"

namespace qb::test {
namespace {

using PdfCreatorFormsTest = PdfCreatorTest;

// The margin of 20 is set before the file is opened and shows in the /BBox. The stream's length is
// known only at its end, so it goes into object 6 after it; nothing was drawn, hence 0.
TEST_F(PdfCreatorFormsTest, FormIsObjectFiveAndOpensEveryPage)
{
    pdf->setMargin(20);
    open();
    EXPECT_EQ(drawn([&] { pdf->StartObject(QStringLiteral("Logo"), 6); }),
              (QList<QByteArray>{"5 0 obj", "<<\r/Type /XObject\r/Subtype /Form\r/FormType 1\r/Name /Logo\r/BBox [20 20 575.2 822]\r"
                                            "/Matrix [1 0 0 1 0 0]\r/Length 6 0 R >>\rstream"}));
    EXPECT_EQ(drawn([&] { pdf->EndObject(); }), (QList<QByteArray>{"endstream", "endobj", "6 0 obj", "0", "endobj"}));
    for (int page = 1; page <= 2; ++page) {
        const QList<QByteArray> lines = drawn([&] { pdf->BeginPage(); });
        EXPECT_EQ(lines.last(), "/Logo Do") << page;
        pdf->EndPage();
    }
    closeAndCheck();
    EXPECT_TRUE(written().contains("/XObject <<\r\r/Logo 5 0 R \r>>\r"));
}

// Flag 2 puts a form on even pages and 4 on odd ones. Adding 8 without 1 keeps it off page 1, as A
// and B show, while D has both and appears; 8 or 1 alone draws nothing.
TEST_F(PdfCreatorFormsTest, PageFlagsChooseThePages)
{
    open();
    const std::vector<std::pair<int, QString>> forms{{14, "A"}, {12, "B"}, {10, "C"}, {15, "D"}, {7, "E"}, {8, "F"}, {1, "G"}, {2, "H"}};
    for (const auto& [flags, name] : forms) {
        pdf->StartObject(name, flags);
        pdf->MoveTo(1, 1);
        pdf->EndObject();
    }
    const std::vector<QByteArray> expected{"DE", "ACDEH", "ABDE", "ACDEH", "ABDE"};
    for (std::size_t page = 0; page < expected.size(); ++page) {
        QByteArray drawnForms;
        // Form names are one letter long, so the character after the slash in "/A Do" is the whole
        // name. The order is that of recording.
        for (const QByteArray& line : drawn([&] { pdf->BeginPage(); }))
            if (line.endsWith(" Do"))
                drawnForms += line.mid(1, 1);
        EXPECT_EQ(drawnForms, expected[page]) << "page " << page + 1;
        // G is on no page by its flags; the call comes after the lines were read and does not
        // change the comparison.
        pdf->DrawObject(QStringLiteral("G"));
        pdf->EndPage();
    }
    closeAndCheck();
}

} // namespace
} // namespace qb::test
