/*
 * Builds the sample report and its rows, and reads finished PDFs back for the tests. The layout is
 * kept as JSON and parsed into a Layout, whose dataField names must match the columns that
 * itemRows creates, so a renamed column has to change in both places. A PDF is read in two
 * independent ways: its text through the external pdftotext tool, and its page count by searching
 * the raw bytes. The page count therefore works on machines without the tool.
 */
#include "ReportTestSupport.h"

#include "platform/types/Currency.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qb::report::test {

using namespace Qt::StringLiterals;

QByteArray sampleLayoutJson()
{
    // Sizes are in twips. The header line is 10466 wide, which is the page width less both
    // margins: 11906 - 2 * 720. The subreport's Note field is not among the columns of itemRows,
    // and lblHidden carries a text that must not reach the output.
    return R"({
  "name": "EngineSample",
  "page": {"width": 11906, "height": 16838, "margins": [720, 720, 720, 720]},
  "sections": [
    {"kind": "reportHeader", "name": "ReportHeader", "height": 400, "objects": [
      {"kind": "label", "name": "lblTitle", "left": 0, "top": 0, "width": 6000, "height": 400,
       "text": "Item list", "font": {"size": 14, "bold": true}},
      {"kind": "subreport", "name": "subNotes", "subreport": "Notes", "left": 6000, "top": 0, "width": 4000, "height": 200}
    ]},
    {"kind": "pageHeader", "name": "PageHeader", "height": 300, "objects": [
      {"kind": "text", "name": "txtHeading", "left": 0, "top": 0, "width": 6000, "height": 300, "text": "Items"},
      {"kind": "line", "name": "linHeader", "left": 0, "top": 290, "width": 10466, "height": 0}
    ]},
    {"kind": "groupHeader", "name": "GroupHeader1", "height": 250, "groupField": "Category", "objects": [
      {"kind": "field", "name": "txtCategory", "left": 0, "top": 0, "width": 4000, "height": 250, "dataField": "Category"}
    ]},
    {"kind": "detail", "name": "Detail", "height": 240, "canGrow": true, "objects": [
      {"kind": "field", "name": "txtCode", "left": 0, "top": 0, "width": 1500, "height": 240, "dataField": "Code"},
      {"kind": "field", "name": "txtDescription", "left": 1500, "top": 0, "width": 3000, "height": 240,
       "dataField": "Description", "canGrow": true},
      {"kind": "field", "name": "txtAmount", "left": 8000, "top": 0, "width": 1500, "height": 240,
       "dataField": "Amount", "format": "0.00", "align": "right"},
      {"kind": "label", "name": "lblHidden", "left": 9500, "top": 0, "width": 900, "height": 240,
       "text": "hidden", "visible": false}
    ]},
    {"kind": "groupFooter", "name": "GroupFooter1", "height": 200, "objects": [
      {"kind": "text", "name": "txtGroupTotal", "left": 0, "top": 0, "width": 6000, "height": 200}
    ]},
    {"kind": "reportFooter", "name": "ReportFooter", "height": 300, "objects": [
      {"kind": "label", "name": "lblEnd", "left": 0, "top": 0, "width": 3000, "height": 300, "text": "End of list"}
    ]},
    {"kind": "pageFooter", "name": "PageFooter", "height": 300, "objects": [
      {"kind": "label", "name": "lblPage", "left": 0, "top": 0, "width": 3000, "height": 300, "text": "Page %p of %P"}
    ]}
  ],
  "subreports": {
    "Notes": {
      "sections": [
        {"kind": "detail", "name": "NotesDetail", "height": 200, "objects": [
          {"kind": "field", "name": "txtNote", "left": 0, "top": 0, "width": 4000, "height": 200, "dataField": "Note"}
        ]}
      ]
    }
  }
})";
}

// The JSON is parsed anew on each call, so a test does not start from a layout that an earlier one
// has changed.
Layout sampleLayout() { return Layout::fromJson(sampleLayoutJson(), u"EngineSample"_s); }

std::shared_ptr<db::Recordset> itemRows(int count, const QString& description)
{
    auto rs = std::make_shared<db::Recordset>();
    // The fields are appended before open, the order ADO asks for when a recordset is built in
    // memory.
    rs->appendField(u"Category"_s, db::DataType::VarWChar, 20);
    rs->appendField(u"Code"_s, db::DataType::VarWChar, 20);
    rs->appendField(u"Description"_s, db::DataType::VarWChar, 0);
    rs->appendField(u"Amount"_s, db::DataType::Currency);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    for (int i = 1; i <= count; ++i) {
        rs->addNew();
        // The first half, rounded up, is Tents and the rest Chairs: 3 rows give 2 and 1, and a
        // single row gives Tents only. Rows of a category stay together, so grouping on it yields
        // one group for each.
        rs->setValue(u"Category"_s, i <= (count + 1) / 2 ? u"Tents"_s : u"Chairs"_s);
        // The number is padded to three digits, so row 1 is IT001 and row 120 is IT120; from 1000
        // on the code grows longer.
        rs->setValue(u"Code"_s, u"IT%1"_s.arg(i, 3, 10, QLatin1Char('0')));
        // A description that is given goes into each row alike; an empty one means "Item 1", "Item
        // 2" and so on.
        rs->setValue(u"Description"_s, description.isEmpty() ? u"Item %1"_s.arg(i) : description);
        // Multiples of 10.5 are exact in a double, so no rounding enters the amounts: row 1 is
        // 10.50 and row 3 is 31.50.
        rs->setValue(u"Amount"_s, Currency::fromDouble(i * 10.5));
        rs->update();
    }
    return rs;
}

QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty())
        return QString();
    QProcess p;
    // The final "-" sends the text to standard output instead of a file beside the PDF, and
    // -layout keeps words in their places on the page.
    p.start(tool, {u"-layout"_s, path, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps each byte to one character, so the binary streams in the PDF cannot upset the
    // decoding.
    const QString text = QString::fromLatin1(file.readAll());
    // The page tree's root holds the count of every page.
    const QRegularExpression pages(u"/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)"_s);
    // The keys of a PDF dictionary have no fixed order, so /Count may stand before /Type. Both
    // patterns stop at the first ">", which keeps a match from running on into another object.
    const QRegularExpression pagesAfter(u"/Count\\s+(\\d+)[^>]*?/Type\\s*/Pages\\b"_s);
    QRegularExpressionMatch m = pages.match(text);
    if (!m.hasMatch())
        m = pagesAfter.match(text);
    // -1 stands for a file without a readable page tree as well as for one that cannot be opened,
    // so neither passes for a page count.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace qb::report::test
