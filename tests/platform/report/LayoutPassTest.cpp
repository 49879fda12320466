// The layout pass, read from its pages: positions, growth, groups, suppression and format events.

#include "ReportTestSupport.h"

#include "platform/db/FileDatabaseFixture.h"
#include "platform/report/DataReport.h"
#include "platform/report/FontSubstitutes.h"
#include "platform/report/Report.h"
#include "platform/types/Error.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace qb::report::test {

using namespace Qt::StringLiterals;

namespace {

// Gives back the number of the Error that f throws, or 0 when f returns normally, so a call that
// wrongly succeeds fails the comparison with an err constant. An exception of another type is not
// caught here and passes out into the test.
std::int32_t errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// The tops come in the order findAll yields the items, so a test can compare a whole column of
// fields with one list. An object that is not on the page gives an empty list.
std::vector<int> topsOf(const Page& page, const QString& object)
{
    std::vector<int> tops;
    for (const PageItem* item : page.findAll(object))
        tops.push_back(item->rect.top());
    return tops;
}

} // namespace

// Lookups by name ignore case for sections, objects and subreports alike. A section or object that
// is not there raises AdoItemNotFound, while a layout that cannot be loaded raises AdoFail.
TEST(ReportLayoutTest, NamesAreFoundWithoutRegardToCaseOrByPosition)
{
    Layout layout = sampleLayout();
    EXPECT_EQ(layout.section(u"detail"_s).name, u"Detail"_s);
    EXPECT_EQ(layout.section(2).name, u"PageHeader"_s);
    EXPECT_EQ(layout.section(u"DETAIL"_s).object(u"TXTAMOUNT"_s).format, u"0.00"_s);
    EXPECT_EQ(layout.section(u"Detail"_s).ReportObjects(2).name, u"txtDescription"_s);
    EXPECT_EQ(layout.section(u"Detail"_s).object(u"txtAmount"_s).align, HAlign::Right);
    EXPECT_NE(layout.findSubreport(u"notes"_s), nullptr);

    EXPECT_EQ(errorOf([&] { layout.section(u"Nowhere"_s); }), err::AdoItemNotFound);
    EXPECT_EQ(errorOf([&] { layout.section(99); }), err::AdoItemNotFound);
    EXPECT_EQ(errorOf([&] { layout.section(u"Detail"_s).object(u"txtNone"_s); }), err::AdoItemNotFound);
    // The first list names sections, the second objects as section.object; a prefix such as Notes:
    // looks inside that subreport. Only names that are not found come back, sections first. Detail
    // has a txtCode, yet PageHeader.txtCode is reported, because an object counts only within the
    // section named.
    EXPECT_EQ(layout.missingNames({u"detail"_s, u"PageHeader"_s, u"Notes:NotesDetail"_s, u"Summary"_s},
                                  {u"Detail.txtCode"_s, u"lblPage"_s, u"Notes:NotesDetail.txtNote"_s,
                                   u"PageHeader.txtCode"_s, u"Nope:NotesDetail.txtNote"_s}),
              (QStringList{u"Summary"_s, u"PageHeader.txtCode"_s, u"Nope:NotesDetail.txtNote"_s}));
    EXPECT_EQ(errorOf([] { Report(Layout()).object(u"x"_s); }), err::AdoItemNotFound);

    EXPECT_EQ(errorOf([] { Layout::fromJson("{ not json"); }), err::AdoFail);
    EXPECT_EQ(errorOf([] { Layout::fromJson(R"({"sections": [{"kind": "middle", "name": "x"}]})"); }), err::AdoFail);
    EXPECT_EQ(errorOf([] { Layout::fromFile(u"/nonexistent/layout.json"_s); }), err::AdoFail);

    const QString path = qb::test::scratchFolder() + u"/sample.json"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(sampleLayoutJson());
    // Closing flushes QFile's buffer. fromFile opens the path by itself and could otherwise find
    // the file still empty or cut short.
    file.close();
    EXPECT_EQ(Layout::fromFile(path).sections.size(), 7u);
}

TEST(ReportLayoutPassTest, SectionsStackFromTheTopMarginAndFieldsAreFormatted)
{
    Report report(sampleLayout());
    report.setDataSource(itemRows(3));
    const Document doc = report.layoutPages();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.pages[0];
    EXPECT_EQ(page.width, 11906);
    EXPECT_EQ(page.height, 16838);

    // Report header 720, page header 1120, group "Tents" 1420, details 1670 and 1910, its footer
    // 2150, group "Chairs" 2350, detail 2600, footer 2840, report footer 3040.
    EXPECT_EQ(page.find(u"lblTitle"_s)->rect, QRect(720, 720, 6000, 400));
    // Each section starts where the one above ends, so a top rests on all the heights before it:
    // 720 + 400 of report header gives 1120, and 300 of page header then gives 1420. A height
    // changed in the sample layout moves the tops that follow.
    EXPECT_EQ(page.find(u"txtHeading"_s)->rect.top(), 1120);
    EXPECT_EQ(topsOf(page, u"txtCategory"_s), (std::vector<int>{1420, 2350}));
    EXPECT_EQ(topsOf(page, u"txtCode"_s), (std::vector<int>{1670, 1910, 2600}));
    EXPECT_EQ(topsOf(page, u"txtGroupTotal"_s), (std::vector<int>{2150, 2840}));
    EXPECT_EQ(page.find(u"lblEnd"_s)->rect.top(), 3040);
    // The page footer sits on the bottom margin.
    EXPECT_EQ(page.find(u"lblPage"_s)->rect.top(), 16838 - 720 - 300);
    EXPECT_EQ(page.find(u"lblPage"_s)->text, u"Page 1 of 1"_s);

    const auto amounts = page.findAll(u"txtAmount"_s);
    ASSERT_EQ(amounts.size(), 3u);
    EXPECT_EQ(amounts[0]->text, u"10.50"_s);
    EXPECT_EQ(amounts[2]->text, u"31.50"_s);
    // The object's 8000 is counted from the page margin, the rect on the page from the edge of the
    // paper.
    EXPECT_EQ(amounts[0]->rect.left(), 720 + 8000);
    EXPECT_EQ(page.findAll(u"txtCategory"_s)[1]->text, u"Chairs"_s);
}

TEST(ReportLayoutPassTest, TopsDoNotDependOnWhichOtherFontsTheMachineHas)
{
    // Every item's top, over rows whose descriptions wrap and grow their sections.
    const auto tops = [] {
        // A new report for each call, so that the wrapping is worked out under the font
        // substitutions in force at that moment.
        Report report(sampleLayout());
        report.setDataSource(itemRows(40, u"A folding chair with a padded seat and a steel frame, hired by the dozen"_s));
        std::vector<int> all;
        for (const Page& page : report.layoutPages().pages)
            for (const PageItem& item : page.items)
                all.push_back(item.rect.top());
        return all;
    };
    const std::vector<int> designed = tops();

    // A machine whose other fonts answer for "Arial" with a face of other metrics moves the
    // sections, until the program's own substitutes are set again, as it does at start.
    QFont::removeSubstitutions(u"Arial"_s);
    // Insertion adds to the end of the family's list. Without the removal above, the substitutes
    // set earlier would still be tried first.
    QFont::insertSubstitution(u"Arial"_s, u"DejaVu Sans Mono"_s);
    // This check gives the last comparison its meaning, by showing that another face does move the
    // tops. It needs DejaVu Sans Mono to be installed.
    EXPECT_NE(tops(), designed);
    // The substitution table is shared by the whole process, so this also restores it for the
    // tests that run later. An ASSERT in place of the EXPECT above could leave the test before
    // this line.
    installFontSubstitutes();
    EXPECT_EQ(tops(), designed);
    EXPECT_EQ(QFontInfo(QFont(u"Arial"_s)).family(), u"Liberation Sans"_s);
}

TEST(ReportLayoutPassTest, RowsThatDoNotFitStartANewPageUnderItsHeader)
{
    Report report(sampleLayout());
    report.setDataSource(itemRows(120));
    const Document doc = report.layoutPages();
    // 120 rows of 240 twips take 28800, more than the 15818 above the page footer, so a second
    // page is certain. With one page the checks for p > 0 would not run.
    ASSERT_GE(doc.pageCount(), 2);
    int details = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const Page& page = doc.pages[static_cast<std::size_t>(p)];
        // Every page shows the final page count, which is known only once the last row has been
        // placed.
        EXPECT_EQ(page.find(u"lblPage"_s)->text,
                  u"Page %1 of %2"_s.arg(p + 1).arg(doc.pageCount()));
        EXPECT_NE(page.find(u"txtHeading"_s), nullptr);
        for (const PageItem* code : page.findAll(u"txtCode"_s)) {
            // 240 is the height of a detail row and 16838 - 720 - 300 = 15818 the top of the page
            // footer: a row must end above it, not merely begin there.
            EXPECT_LE(code->rect.top() + 240, 16838 - 720 - 300);
            ++details;
        }
        if (p > 0) {   // no report header after the first page
            EXPECT_EQ(page.find(u"lblTitle"_s), nullptr);
            EXPECT_EQ(page.find(u"txtHeading"_s)->rect.top(), 720);
        }
    }
    // Counted over all pages, so a row dropped or printed twice at a page break shows up here.
    EXPECT_EQ(details, 120);
}

TEST(ReportLayoutPassTest, ALongTextGrowsItsSectionAndPushesTheNextRowDown)
{
    Report report(sampleLayout());
    report.setDataSource(itemRows(4, u"A very long description of a marquee tent that will not fit on one line "
                                      "of a narrow column, so that it wraps over several lines"_s));
    Page page = report.layoutPages().pages[0];
    const auto descriptions = page.findAll(u"txtDescription"_s);
    ASSERT_EQ(descriptions.size(), 4u);
    const int grown = descriptions[0]->rect.height();
    EXPECT_GT(grown, 480);
    // The first two rows belong to one group, so no footer or header comes between them and the
    // gap is exactly the grown height.
    EXPECT_EQ(descriptions[1]->rect.top(), descriptions[0]->rect.top() + grown);
    // The other fields keep their own height.
    EXPECT_EQ(page.findAll(u"txtCode"_s)[0]->rect.height(), 240);

    // A section that may not grow keeps its height; its object still shows all its lines.
    report.section(u"Detail"_s).canGrow = false;
    // The assignment replaces the items that descriptions points to, so those pointers must not be
    // used from here on.
    page = report.layoutPages().pages[0];
    const auto fixed = page.findAll(u"txtCode"_s);
    EXPECT_EQ(fixed[1]->rect.top() - fixed[0]->rect.top(), 240);
}

TEST(ReportLayoutPassTest, SuppressedObjectsAndSectionsLeaveNothingBehind)
{
    Report report(sampleLayout());
    report.setDataSource(itemRows(2));
    Page page = report.layoutPages().pages[0];
    // lblHidden is suppressed by the sample layout itself. It leaves no item at all, not an
    // invisible one.
    EXPECT_EQ(page.find(u"lblHidden"_s), nullptr);

    // Both changes are made on the report between two passes; each call of layoutPages works from
    // the layout as it then stands.
    report.section(u"PageHeader"_s).setSuppress(true);
    report.object(u"txtAmount"_s).visible = false;
    page = report.layoutPages().pages[0];
    EXPECT_EQ(page.find(u"txtHeading"_s), nullptr);
    EXPECT_EQ(page.find(u"txtAmount"_s), nullptr);
    // The page header's height is not kept either: the first group follows the report header.
    EXPECT_EQ(page.find(u"txtCategory"_s)->rect.top(), 1120);
}

// Three of the handlers work together through total: the group header's sets it to zero, the
// detail's adds the row's amount and the group footer's prints it. That rests on sections being
// formatted in printing order and on each row being formatted once; a second Detail event for a
// row would add its amount twice.
TEST(ReportLayoutPassTest, FormatHandlersSeeThePageAndTheGroupAndChangeTheLayout)
{
    Report report(sampleLayout());
    report.setDataSource(itemRows(4));
    QStringList headers;
    report.onFormat(u"pageheader"_s, [](FormatEvent& e) {
        e.report.object(u"txtHeading"_s).SetText(u"Items, page %1"_s.arg(e.pageNumber));
    });
    Currency total;
    report.onFormat(u"Detail"_s, [&](FormatEvent& e) {
        total += e.value(u"Amount"_s).toCurrency();
        // An expensive row has no code shown.
        e.section.object(u"txtCode"_s).visible = e.value(u"Amount"_s).toDouble() < 30;
    });
    report.onFormat(u"GroupHeader1"_s, [&](FormatEvent& e) {
        headers << e.groupValue.toString();
        total = Currency();
    });
    report.onFormat(u"GroupFooter1"_s, [&](FormatEvent& e) {
        e.section.object(u"txtGroupTotal"_s).SetText(e.groupValue.toString() + u" "_s + total.toString());
    });
    const Page page = report.layoutPages().pages[0];
    EXPECT_EQ(headers, (QStringList{u"Tents"_s, u"Chairs"_s}));
    EXPECT_EQ(page.find(u"txtHeading"_s)->text, u"Items, page 1"_s);
    const auto totals = page.findAll(u"txtGroupTotal"_s);
    ASSERT_EQ(totals.size(), 2u);
    // 10.5 + 21 = 31.5 for the first group and 31.5 + 42 = 73.5 for the second, which would read
    // 105 if the header had not reset the total.
    EXPECT_EQ(totals[0]->text, u"Tents 31.5"_s);
    EXPECT_EQ(totals[1]->text, u"Chairs 73.5"_s);
    // Of 10.5, 21, 31.5 and 42 only the first two lie below 30.
    EXPECT_EQ(page.findAll(u"txtCode"_s).size(), 2u);
}

TEST(ReportLayoutPassTest, NestedGroupsCloseInnerFirstAndRestartUnderANewOuterGroup)
{
    // Only the headers name a field. The footers pair with them from the inside out: TownFooter
    // stands first and closes the inner group, RegionFooter the outer one.
    const Layout layout = Layout::fromJson(R"({"sections": [
        {"kind": "groupHeader", "name": "RegionHeader", "height": 100, "groupField": "Region"},
        {"kind": "groupHeader", "name": "TownHeader", "height": 100, "groupField": "Town"},
        {"kind": "detail", "name": "Detail", "height": 100},
        {"kind": "groupFooter", "name": "TownFooter", "height": 100},
        {"kind": "groupFooter", "name": "RegionFooter", "height": 100}]})");
    Report report(layout);
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Region"_s, db::DataType::VarWChar, 10);
    rs->appendField(u"Town"_s, db::DataType::VarWChar, 10);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    // The second row differs from the first only in case and must not open a group. The last keeps
    // town B but changes the region, which has to close the town and open it again.
    for (const auto& [region, town] : {std::pair{"N", "A"}, {"n", "a"}, {"N", "B"}, {"S", "B"}}) {
        rs->addNew();
        rs->setValue(u"Region"_s, region);
        rs->setValue(u"Town"_s, town);
        rs->update();
    }
    report.setDataSource(rs);
    QStringList seen;
    for (const QString& name : {u"RegionHeader"_s, u"TownHeader"_s, u"Detail"_s, u"TownFooter"_s, u"RegionFooter"_s})
        report.onFormat(name, [&seen, name](FormatEvent& e) {
            // Detail has no group value and logs its bare name. name is captured by copy because
            // the loop variable is gone when the handler runs; seen outlives the pass and is
            // captured by reference.
            seen << (e.groupValue.isEmpty() ? name : name + u":"_s + e.groupValue.toString());
        });
    // The pages are dropped, as just the events count. A header reports the value of its group's
    // first row and a footer that of its last, hence TownHeader:A but TownFooter:a.
    report.layoutPages();
    // Group values compare as text does in the database, without regard to case.
    EXPECT_EQ(seen, (QStringList{u"RegionHeader:N"_s, u"TownHeader:A"_s, u"Detail"_s, u"Detail"_s, u"TownFooter:a"_s,
                                 u"TownHeader:B"_s, u"Detail"_s, u"TownFooter:B"_s, u"RegionFooter:N"_s,
                                 u"RegionHeader:S"_s, u"TownHeader:B"_s, u"Detail"_s, u"TownFooter:B"_s,
                                 u"RegionFooter:S"_s}));
}

// Summary fields add up the rows of the section they close: a group footer its group's, the
// report footer every row; a date never set prints blank.
TEST(ReportLayoutPassTest, FootersSumTheirGroupsRowsAndTheReportFooterAllOfThem)
{
    const Layout layout = Layout::fromJson(R"({"sections": [
        {"kind": "groupHeader", "name": "RegionHeader", "height": 100, "groupField": "Region"},
        {"kind": "groupHeader", "name": "TownHeader", "height": 100, "groupField": "Town"},
        {"kind": "detail", "name": "Detail", "height": 100, "objects": [
            {"kind": "field", "name": "txtAmount", "dataField": "Amount", "format": "0.00"},
            {"kind": "field", "name": "txtSeen", "dataField": "Seen"}]},
        {"kind": "groupFooter", "name": "TownFooter", "height": 100, "objects": [
            {"kind": "field", "name": "txtTownSum", "dataField": "Amount", "summary": "sum", "format": "0.00"}]},
        {"kind": "groupFooter", "name": "RegionFooter", "height": 100, "objects": [
            {"kind": "field", "name": "txtRegionSum", "dataField": "Amount", "summary": "Sum", "format": "0.00"},
            {"kind": "field", "name": "txtRegionCount", "dataField": "Amount", "summary": "count"}]},
        {"kind": "reportFooter", "name": "Summary", "height": 100, "objects": [
            {"kind": "field", "name": "txtTotal", "dataField": "Amount", "summary": "sum"}]}]})");
    Report report(layout);
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Region"_s, db::DataType::VarWChar, 10);
    rs->appendField(u"Town"_s, db::DataType::VarWChar, 10);
    rs->appendField(u"Amount"_s, db::DataType::Currency);
    rs->appendField(u"Seen"_s, db::DataType::Date);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    const struct {
        const char* region;
        const char* town;
        double amount;   // below 0: null
    } rows[] = {{"N", "A", 10.25}, {"N", "A", 5}, {"N", "B", -1}, {"N", "B", 2.5}, {"S", "C", 100}};
    for (const auto& r : rows) {
        rs->addNew();
        rs->setValue(u"Region"_s, QString::fromLatin1(r.region));
        rs->setValue(u"Town"_s, QString::fromLatin1(r.town));
        // A field that is not set stays null in the new row.
        if (r.amount >= 0)
            rs->setValue(u"Amount"_s, Currency::fromDouble(r.amount));
        rs->setValue(u"Seen"_s, DateTime::fromOle(r.amount < 0 ? 45000.0 : 0.0));
        rs->update();
    }
    report.setDataSource(rs);
    const Page page = report.layoutPages().pages.at(0);
    const auto texts = [&page](const QString& name) {
        QStringList out;
        for (const PageItem* item : page.findAll(name))
            out << item->text;
        return out;
    };
    // Town A gives 10.25 + 5 = 15.25. In B the null adds nothing and leaves 2.50.
    EXPECT_EQ(texts(u"txtTownSum"_s), (QStringList{u"15.25"_s, u"2.50"_s, u"100.00"_s}));
    EXPECT_EQ(texts(u"txtRegionSum"_s), (QStringList{u"17.75"_s, u"100.00"_s}));
    // Region N has four rows but counts three, because count passes over the null amount. Its sum
    // above is 15.25 + 2.50 = 17.75, so closing a town must not reset the region's running sum.
    EXPECT_EQ(texts(u"txtRegionCount"_s), (QStringList{u"3"_s, u"1"_s}));
    EXPECT_EQ(texts(u"txtTotal"_s), QStringList{u"117.75"_s});
    // Four of the five rows carry 0.0 and print blank. OLE dates count from 30 December 1899, so
    // that year in a text would mean that a zero was printed as a date.
    EXPECT_EQ(texts(u"txtSeen"_s).count(QString()), 4);
    EXPECT_FALSE(texts(u"txtSeen"_s).join(QString()).contains(u"1899"_s));

    // An unknown summary kind is refused while the layout loads, not later when a footer is
    // printed.
    EXPECT_EQ(errorOf([] {
                  Layout::fromJson(R"({"sections": [{"kind": "detail", "name": "d", "objects": [
                      {"kind": "field", "name": "f", "dataField": "A", "summary": "average"}]}]})");
              }),
              err::AdoFail);
}

TEST(ReportLayoutPassTest, NoDataLaysTheDetailOutOnceAndAnEmptySetNotAtAll)
{
    Report report(sampleLayout());
    // The field is unbound and given a text of its own, as this first pass has no data source to
    // read from.
    report.section(u"Detail"_s).object(u"txtCode"_s).dataField.clear();
    report.section(u"Detail"_s).object(u"txtCode"_s).text = u"Filled by code"_s;
    EXPECT_EQ(report.layoutPages().pages[0].findAll(u"txtCode"_s).size(), 1u);

    // An empty set is not the same as no data source: it gives no detail and no group header,
    // while the report footer still prints.
    report.setDataSource(itemRows(0));
    const Page page = report.layoutPages().pages[0];
    EXPECT_TRUE(page.findAll(u"txtCode"_s).empty());
    EXPECT_TRUE(page.findAll(u"txtCategory"_s).empty());
    EXPECT_NE(page.find(u"lblEnd"_s), nullptr);
}

TEST(ReportLayoutPassTest, ASubreportIsLaidOutInsideItsObjectAndGrowsItsSection)
{
    Report report(sampleLayout());
    auto notes = std::make_shared<db::Recordset>();
    notes->appendField(u"Note"_s, db::DataType::VarWChar, 50);
    notes->open(db::CursorType::Static, db::LockType::Optimistic);
    for (const QString& n : {u"First"_s, u"Second"_s, u"Third"_s}) {
        notes->addNew();
        notes->setValue(u"Note"_s, n);
        notes->update();
    }
    // The subreport has its own data source, apart from the main report's, which is left without
    // one here.
    report.subreport(u"NOTES"_s).setDataSource(notes);
    EXPECT_EQ(errorOf([&] { report.subreport(u"Missing"_s); }), err::AdoItemNotFound);

    const Page page = report.layoutPages().pages[0];
    const auto lines = page.findAll(u"txtNote"_s);
    ASSERT_EQ(lines.size(), 3u);
    // Items of a subreport carry page coordinates: the margin of 720 plus the 6000 of the object
    // that holds them. Each line is 200 high, which puts the third at 720 + 2 x 200.
    EXPECT_EQ(lines[0]->rect, QRect(720 + 6000, 720, 4000, 200));
    EXPECT_EQ(lines[2]->text, u"Third"_s);
    EXPECT_EQ(lines[2]->rect.top(), 720 + 400);
    // Three notes need 600 twips: the report header grows from 400 to 600.
    EXPECT_EQ(page.find(u"txtHeading"_s)->rect.top(), 720 + 600);
}

TEST(ReportLayoutPassTest, APictureIsCroppedToWhatIsLeftAtItsNaturalSize)
{
    Layout layout = sampleLayout();
    ReportObject logo;
    logo.kind = ObjectKind::Picture;
    logo.name = u"imgLogo"_s;
    logo.width = 3000;
    logo.height = 1500;
    // No left or top is set, so the picture is expected at the corner of the page header, 720
    // across and 720 + 400 = 1120 down.
    layout.section(u"PageHeader"_s).objects.push_back(logo);
    Report report(std::move(layout));
    // A 3000 x 1500 twip canvas whose picture fills 2400 x 900 of it.
    QImage canvas(200, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    report.onFormat(u"PageHeader"_s, [&](FormatEvent& e) {
        // Picture and crop are set only in the format event, so the pass has to read them after
        // the handler has run.
        ReportObject& o = e.section.object(u"imgLogo"_s);
        o.picture = canvas;
        o.cropRight = 600;
        o.cropBottom = 600;
    });
    const Page page = report.layoutPages().pages[0];
    const PageItem* item = page.find(u"imgLogo"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, ItemKind::Picture);
    // The source is in pixels, the crop in twips. 3000 twips over 200 pixels make 15 to the pixel,
    // so a crop of 600 takes off 40 pixels: 200 - 40 = 160 and 100 - 40 = 60. The rect loses the
    // same 600 twips each way, which keeps the scale instead of stretching the rest over the whole
    // object.
    EXPECT_EQ(item->source, QRect(0, 0, 160, 60));
    EXPECT_EQ(item->rect, QRect(720, 1120, 2400, 900));
}

TEST(ReportLayoutPassTest, AReceiptRollIsOnePageAsLongAsItsContents)
{
    Layout layout = sampleLayout();
    // Height 0 means a page without a fixed end: no row starts a new page, and the height is
    // worked out from the contents.
    layout.pageHeight = 0;
    Report report(std::move(layout));
    report.setDataSource(itemRows(200));
    const Document doc = report.layoutPages();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.pages[0];
    EXPECT_EQ(page.findAll(u"txtCode"_s).size(), 200u);
    const PageItem* footer = page.find(u"lblPage"_s);
    // On a roll the page footer follows the report footer directly, 300 twips below its top. The
    // page then ends after the footer's own 300 and the bottom margin of 720.
    EXPECT_EQ(footer->rect.top(), page.find(u"lblEnd"_s)->rect.top() + 300);
    EXPECT_EQ(page.height, footer->rect.top() + 300 + 720);
}

TEST(ReportLayoutPassTest, AFieldBoundToAColumnTheDataLacksIsAnError)
{
    Report report(sampleLayout());
    report.section(u"Detail"_s).object(u"txtAmount"_s).dataField = u"Price"_s;
    // This call lies outside errorOf, so it must not throw: the wrong binding is to be reported by
    // the layout pass.
    report.setDataSource(itemRows(1));
    EXPECT_EQ(errorOf([&] { report.layoutPages(); }), err::AdoItemNotFound);
}

TEST(ReportLayoutPassTest, ALongSubreportRunsOnOverPages)
{
    Report report(sampleLayout());
    auto notes = std::make_shared<db::Recordset>();
    notes->appendField(u"Note"_s, db::DataType::VarWChar, 50);
    notes->open(db::CursorType::Static, db::LockType::Optimistic);
    // 150 notes of 200 twips take 30000. The first page offers at most 15818 - 720 = 15098 and the
    // second, below its page header, 14798. Together that is 29896, so a third page is needed.
    for (int i = 1; i <= 150; ++i) {
        notes->addNew();
        notes->setValue(u"Note"_s, u"Note %1"_s.arg(i));
        notes->update();
    }
    report.subreport(u"Notes"_s).setDataSource(notes);
    const Document doc = report.layoutPages();
    ASSERT_GE(doc.pageCount(), 3);
    QStringList seen;
    for (const Page& page : doc.pages)
        for (const PageItem* note : page.findAll(u"txtNote"_s)) {
            EXPECT_LE(note->rect.top() + note->rect.height(), 16838 - 720 - 300);
            seen << note->text;
        }
    // The count over all pages shows that no note is lost or repeated where the subreport breaks.
    ASSERT_EQ(seen.size(), 150);
    EXPECT_EQ(seen.last(), u"Note 150"_s);
    // Page two continues under its page header.
    EXPECT_EQ(doc.pages[1].findAll(u"txtNote"_s).front()->rect.top(), 720 + 300);

    // Further down a page, the subreport starts where its section does.
    Layout layout = sampleLayout();
    Section& header = layout.section(u"ReportHeader"_s);
    // The copy has to be taken before pop_back, which destroys the object that header.object
    // refers to. pop_back removes the right one only as long as subNotes is the last object of the
    // report header.
    ReportObject sub = header.object(u"subNotes"_s);
    header.objects.pop_back();
    layout.section(u"GroupFooter1"_s).objects.push_back(sub);
    Report lower(std::move(layout));
    lower.setDataSource(itemRows(1));
    // The first report has already printed these notes. A full 150 again shows that a pass does
    // not depend on where an earlier one left the set.
    lower.subreport(u"Notes"_s).setDataSource(notes);
    const Document lowerDoc = lower.layoutPages();
    const Page& first = lowerDoc.pages[0];
    EXPECT_EQ(first.findAll(u"txtNote"_s).front()->rect.top(), first.find(u"txtGroupTotal"_s)->rect.top());
    int total = 0;
    for (const Page& page : lowerDoc.pages)
        total += static_cast<int>(page.findAll(u"txtNote"_s).size());
    EXPECT_EQ(total, 150);
}

class ShapeReportTest : public db::test::FileDatabase {};

TEST_F(ShapeReportTest, ParentRowsDriveTheGroupAndTheirChaptersTheDetails)
{
    db->execute(u"INSERT INTO Item (Code, Description) VALUES ('CHAIR', 'Chairs')"_s);
    db->execute(u"INSERT INTO Item (Code, Description) VALUES ('TENT', 'Tents')"_s);
    db->execute(u"INSERT INTO Item (Code, Description) VALUES ('VAN', 'Vans')"_s);
    // TENT's bookings go in as 2 and then 1, so the printed order can only come from the query's
    // ORDER BY. VAN gets no booking, to cover a parent whose chapter is empty.
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('TENT', 2)"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('CHAIR', 50)"_s);
    db->execute(u"INSERT INTO Bookings (ItemCode, Qty) VALUES ('TENT', 1)"_s);

    Layout layout = sampleLayout();
    layout.section(u"GroupHeader1"_s).object(u"txtCategory"_s).dataField = u"Description"_s;
    layout.section(u"Detail"_s).object(u"txtCode"_s).dataField = u"ItemCode"_s;
    layout.section(u"Detail"_s).object(u"txtDescription"_s).dataField = u"Qty"_s;
    layout.section(u"Detail"_s).object(u"txtAmount"_s).visible = false;
    DataReport report(std::move(layout));
    // Each Item row carries a chapter with the Bookings whose ItemCode equals its Code. One parent
    // row makes one group, and its chapter supplies the detail rows.
    report.setDataSource(db::openShapeRecordset(db,
        u"SHAPE {SELECT * FROM Item ORDER BY Code} AS Items "
        "APPEND ({SELECT * FROM Bookings ORDER BY Qty} AS Bookings RELATE Code TO ItemCode) AS Bookings"_s));
    QStringList groups;
    report.onFormat(u"GroupHeader1"_s, [&](FormatEvent& e) { groups << e.groupValue.toString(); });

    const Page page = report.layoutPages().pages[0];
    // The group value is the parent's Code, the column the relation joins on, although the header
    // prints Description.
    EXPECT_EQ(groups, (QStringList{u"CHAIR"_s, u"TENT"_s, u"VAN"_s}));
    QStringList seen;
    for (const PageItem& item : page.items)
        if (item.object == u"txtCategory"_s || item.object == u"txtDescription"_s)
            seen << item.text;
    // A parent without children still has its group header.
    EXPECT_EQ(seen, (QStringList{u"Chairs"_s, u"50"_s, u"Tents"_s, u"1"_s, u"2"_s, u"Vans"_s}));
    EXPECT_EQ(page.findAll(u"txtGroupTotal"_s).size(), 3u);

    // A footer field of the child rows is blank under a parent without any.
    ReportObject last;
    last.kind = ObjectKind::Field;
    last.name = u"txtLastQty"_s;
    last.dataField = u"Qty"_s;
    last.width = 1000;
    last.height = 200;
    report.section(u"GroupFooter1"_s).objects.push_back(last);
    const Page again = report.layoutPages().pages[0];
    const auto lastQty = again.findAll(u"txtLastQty"_s);
    ASSERT_EQ(lastQty.size(), 3u);
    // TENT's chapter runs 1, 2 by Qty. The field has no summary, so the footer shows the last
    // child row's 2 and not the sum 3. The blank for VAN shows that this 2 is not carried over.
    EXPECT_EQ(lastQty[1]->text, u"2"_s);
    EXPECT_EQ(lastQty[2]->text, QString());
}

TEST(FabricatedShapeReport, TheGroupHeaderShowsItsParentsFieldOverAChildsOfTheSameName)
{
    // Gives an open set without rows; a column whose name ends in Id holds integers, any other
    // holds text.
    const auto rows = [](std::initializer_list<const char*> fields) {
        auto rs = std::make_shared<db::Recordset>();
        for (const char* f : fields)
            rs->appendField(QString::fromLatin1(f), QString::fromLatin1(f).endsWith(u"Id"_s) ? db::DataType::Integer
                                                                                         : db::DataType::VarChar);
        rs->open(db::CursorType::Static, db::LockType::Optimistic);
        return rs;
    };
    // Name stands in both sets on purpose for this test: a field bound to it could be read from
    // either.
    auto parents = rows({"Id", "Name"});
    auto children = rows({"Name", "ParentId"});
    const auto add = [](db::Recordset& rs, const char* field, const Variant& a, const char* name) {
        rs.addNew();
        rs.setValue(QString::fromLatin1(field), a);
        rs.setValue(u"Name"_s, Variant(QString::fromLatin1(name)));
        rs.update();
    };
    add(*parents, "Id", Variant(1), "Burger");
    add(*parents, "Id", Variant(2), "Soup");
    add(*children, "ParentId", Variant(1), "[- 1 Salt]");
    add(*children, "ParentId", Variant(1), "[+ 1 Onions]");

    Layout layout = sampleLayout();
    layout.section(u"GroupHeader1"_s).object(u"txtCategory"_s).dataField = u"Name"_s;
    layout.section(u"Detail"_s).object(u"txtDescription"_s).dataField = u"Name"_s;
    layout.section(u"Detail"_s).object(u"txtCode"_s).visible = false;
    layout.section(u"Detail"_s).object(u"txtAmount"_s).visible = false;
    Report report(std::move(layout));
    // Extras names the chapter column, and Id of the parents is matched with ParentId of the
    // children.
    report.setDataSource(db::fabricateShapeRecordset(parents, children, u"Extras"_s, u"Id"_s, u"ParentId"_s));
    QStringList seen;
    for (const PageItem& item : report.layoutPages().pages[0].items)
        if (item.object == u"txtCategory"_s || item.object == u"txtDescription"_s)
            seen << item.text;
    // The group header reads Name from the parent row and the detail from the child row. Read from
    // the child, the first header would show [- 1 Salt] in place of Burger. Soup has no children
    // and prints its header alone.
    EXPECT_EQ(seen, (QStringList{u"Burger"_s, u"[- 1 Salt]"_s, u"[+ 1 Onions]"_s, u"Soup"_s}));
}

} // namespace qb::report::test

namespace qb::report::test {

TEST(FabricatedShapeReport, ANestedChapterGivesTheSecondGroupLevelOncePerChapterRow)
{
    // No header names a group field. The levels come from the nesting of the chapters: Head and
    // Foot belong to the parent rows, Group and GroupFoot to the rows of their chapter.
    const Layout layout = Layout::fromJson(R"({"name": "Nested", "sections": [
        {"kind": "groupHeader", "name": "Head", "height": 200, "objects": [
            {"kind": "field", "name": "txtName", "width": 2000, "height": 200, "dataField": "Name"}]},
        {"kind": "groupHeader", "name": "Group", "height": 200, "objects": [
            {"kind": "field", "name": "txtMonth", "width": 2000, "height": 200, "dataField": "Month"}]},
        {"kind": "detail", "name": "Detail", "height": 200, "objects": [
            {"kind": "field", "name": "txtCode", "width": 2000, "height": 200, "dataField": "Code"}]},
        {"kind": "groupFooter", "name": "GroupFoot", "height": 200, "objects": [
            {"kind": "label", "name": "lblEnd", "width": 2000, "height": 200, "text": "end"}]},
        {"kind": "groupFooter", "name": "Foot", "height": 200, "objects": [
            {"kind": "field", "name": "txtTotal", "width": 2000, "height": 200, "dataField": "Name"}]}]})");
    const auto rows = [](std::initializer_list<std::pair<const char*, db::DataType>> fields) {
        auto rs = std::make_shared<db::Recordset>();
        for (const auto& [name, type] : fields)
            rs->appendField(QString::fromLatin1(name), type);
        rs->open(db::CursorType::Static, db::LockType::Optimistic);
        return rs;
    };
    // Values are matched to fields by position, so each call has to follow the order in which the
    // columns were declared.
    const auto add = [](db::Recordset& rs, std::initializer_list<Variant> values) {
        rs.addNew();
        int i = 0;
        for (const Variant& v : values)
            rs.field(i++).setValue(v);
        rs.update();
    };
    auto parents = rows({{"Id", db::DataType::Integer}, {"Name", db::DataType::VarChar}});
    auto groups = rows({{"ParentId", db::DataType::Integer}, {"GroupId", db::DataType::Integer},
                        {"Month", db::DataType::VarChar}});
    auto lines = rows({{"GroupId", db::DataType::Integer}, {"Code", db::DataType::VarChar}});
    add(*parents, {Variant(1), Variant(u"A"_s)});
    add(*parents, {Variant(2), Variant(u"B"_s)});
    add(*parents, {Variant(3), Variant(u"C"_s)});   // no groups
    add(*groups, {Variant(1), Variant(11), Variant(u"Jan"_s)});
    add(*groups, {Variant(1), Variant(12), Variant(u"Feb"_s)});   // no lines
    add(*groups, {Variant(2), Variant(13), Variant(u"Mar"_s)});
    add(*lines, {Variant(11), Variant(u"x"_s)});
    add(*lines, {Variant(13), Variant(u"z"_s)});
    // Added after z, yet it must print next to x: lines are gathered by GroupId and keep their
    // order within it.
    add(*lines, {Variant(11), Variant(u"y"_s)});

    Report report(layout);
    // Built from the inside out: lines first become the chapters of groups, and that combined set
    // then becomes the chapter of parents.
    report.setDataSource(db::fabricateShapeRecordset(
        parents, db::fabricateShapeRecordset(groups, lines, u"Lines"_s, u"GroupId"_s, u"GroupId"_s), u"Groups"_s,
        u"Id"_s, u"ParentId"_s));
    QStringList seen;
    for (const PageItem& item : report.layoutPages().pages[0].items)
        seen << item.text;
    // A has Jan with x and y, then Feb, whose header and footer print with no detail between them;
    // Foot repeats the parent's name. C has no chapter rows, so neither a month nor an end comes
    // between its two names.
    EXPECT_EQ(seen.join(u' '), u"A Jan x y end Feb end A B Mar z end B C C"_s);

    // Each parent on a page of its own, the first on the first page.
    report.layout().section(u"Head"_s).newPageBefore = true;
    const Document pages = report.layoutPages();
    ASSERT_EQ(pages.pageCount(), 3);
    // The code unit of A plus i gives A, B and C: each page must open with its own parent's Head
    // field, not with what is left of the parent before.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pages.pages[static_cast<std::size_t>(i)].items.front().text, QString(QChar(u'A' + i)));
}

} // namespace qb::report::test
