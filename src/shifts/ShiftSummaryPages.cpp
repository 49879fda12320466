/*
 * Builds the two pages of the supervisor's shift window. The shift summary is handed to
 * ShiftSummaryReport with this window's names and options. The imported documents are collected in
 * an ImportedDocumentsList during a cash-up run, turned into lines of HTML, written to a temporary
 * file and opened. In both cases a message replaces the page when there is nothing to show.
 */
#include "shifts/ShiftSummaryPages.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "pos/ShiftSummaryReport.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString html(const QString& text) { return text.toHtmlEscaped(); }
// Takes the text as finished markup, so text from records has to pass through html() first.
QString cell(const QString& text) { return u"<td>"_s + text + u"</td>"_s; }

// Six cells, to match the six headings of the table; a new column needs a change here too.
QStringList blankRow()
{
    QStringList row{u"<tr>"_s};
    for (int i = 0; i < 6; ++i)
        row << u"<td>&nbsp;</td>"_s;
    return row << u"</tr>"_s;
}

} // namespace

// The first document replaces the empty element, which relies on the list holding at least one;
// its initial value and Reset see to that.
void ImportedDocumentsList::AddImportedDocument(const ImportedDocument& document)
{
    if (m_started)
        m_items.push_back(document);
    else
        m_items.front() = document;
    m_started = true;
}

bool ShiftSummaryPages::WriteShiftSummaryReport(const QString& shiftNumber, const QString& supervisor,
                                                const QString& shiftOperator)
{
    // The options carry this window's choices; the report itself tells by its result whether the
    // shift had transactions.
    ShiftSummaryOptions options;
    options.SupervisorName = supervisor;
    options.OperatorName = shiftOperator;
    options.CreditCardSection = true;
    options.CellBeforeRow = true;
    if (ShiftSummaryReport::WriteShiftSummaryReport(shiftNumber, options))
        return true;
    ui::prompts().msgBox(ShiftSummaryReport::NoTransactionsText(), ui::vbInformation, u"Quellbay"_s);
    return false;
}

QStringList ShiftSummaryPages::ImportedDocumentsLines(const ImportedDocumentsList& list, const QString& supervisor,
                                                      const QString& supervisorShift)
{
    QStringList out = {
        u"<html>"_s,
        u"<head><title>Documents Imported to Pastel during Cashup</title></head>"_s,
        u"<body>"_s,
        u"<center>"_s,
        u"<font size='5' color='darkblue'><b>Supervisor: "_s + html(supervisor) + u", Shift #: "_s +
            html(supervisorShift) + u"</b></font><br>"_s,
        u"<font color='darkblue'><b>Time and date report was printed: "_s +
            html(vbFormat(Variant(clock::now()), u"General Date"_s)) + u"</b></font></br>"_s,
        u"<table border='0' width='580' cellpadding='2' cellspacing='0'>"_s,
    };
    out << blankRow() << u"<tr>"_s;
    for (const char* heading : {"User", "Shift #", "Doc Type", "Doc #", "Transactions", "Doc Value"})
        out << u"<td><font color='darkblue'><b>"_s + QLatin1StringView(heading) + u"</b></font></td>"_s;
    out << u"</tr>"_s;
    const std::vector<ImportedDocument>& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ImportedDocument& d = items[i];
        // User and shift number appear only on the first row of a shift, after a blank row. Shifts
        // 12, 12 and 15 show them on the first and third rows. Each row is compared just with the
        // one above, so a shift's documents must stand together.
        const bool firstOfShift = i == 0 || d.ShiftNumber != items[i - 1].ShiftNumber;
        if (firstOfShift)
            out << blankRow() << u"<tr>"_s << cell(html(d.User)) << cell(html(d.ShiftNumber));
        else
            out << u"<tr>"_s << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s;
        out << cell(html(d.DocType)) << cell(html(d.DocNumber)) << cell(QString::number(d.Transactions))
            << cell(vbFormat(Variant(d.DocValue), u"0.00"_s)) << u"</tr>"_s;
    }
    return out << u"</body>"_s << u"</html>"_s;
}

void ShiftSummaryPages::WriteImportedDocumentsReport(const ImportedDocumentsList& list, const QString& supervisor,
                                                     const QString& supervisorShift)
{
    // Has to come before the lines are built: an unused list still holds its empty element, which
    // would print as a document.
    if (list.NothingImported()) {
        ui::prompts().msgBox(QString::fromLatin1(NothingImportedMessage), ui::vbInformation, u"Quellbay"_s);
        return;
    }
    OpenDocument(WriteTempReport(ImportedDocumentsLines(list, supervisor, supervisorShift)));
}

} // namespace qb
