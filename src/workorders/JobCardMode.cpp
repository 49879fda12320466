/*
 * Turns the work order's status, type and flags into plain values that a job card window can be
 * set up from: mode, captions, visibility, which lines to load and choice lists. The functions are
 * static and hold no state, so the same arguments give the same answer and no call order is
 * needed. ModeFor carries the main decision and leans on jobCard for the modes that share the
 * in/out part and the update button. Statuses and types are matched as exact, case-sensitive
 * texts.
 */
#include "workorders/JobCardMode.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool isSupplier(const QString& woType) { return woType == u"Supplier"_s; }

// Builds the part common to the job card modes; the caller adds the accept caption afterwards. A
// supplier type shows the update button whatever the flag says, while other types show it only
// with multiple invoices on.
JobCardModeState jobCard(JobCardModeKind mode, const QString& woType, bool multipleInvoices, JobCardLinesShown lines)
{
    JobCardModeState s;
    s.mode = mode;
    s.inOutVisible = true;
    s.lines = lines;
    if (isSupplier(woType)) {
        s.updateJobCardVisible = true;
        s.updateJobCardCaption = u"Update Supplier Job Card"_s;
    } else {
        s.updateJobCardVisible = multipleInvoices;
        s.updateJobCardCaption = u"Update Multiple Job Card"_s;
    }
    return s;
}

} // namespace

// Starts from the defaults of JobCardModeState and overrides what each status needs. The test for
// a new quotation has to come before the plain "New" test, which would otherwise take it as a job
// card. The quote flag has no effect on later statuses.
JobCardModeState JobCardMode::ModeFor(const QString& status, bool quote, const QString& woType, bool multipleInvoices)
{
    const bool supplier = isSupplier(woType);
    JobCardModeState s;
    if (status == u"New"_s && quote) {
        s.mode = JobCardModeKind::NewQuotation;
        s.acceptCaption = u"<F2> - Save Quotation"_s;
    } else if (status == u"New"_s) {
        s = jobCard(supplier ? JobCardModeKind::NewSupplierJobCard : JobCardModeKind::NewJobCard, woType,
                    multipleInvoices, JobCardLinesShown::None);
        s.acceptCaption = supplier ? u"<F2> - Save Supplier Job Card"_s : u"<F2> - Save Job Card"_s;
    } else if (status == u"Quotation"_s) {
        s.mode = JobCardModeKind::Quotation;
        s.acceptCaption = u"<F2> - Save Quotation"_s;
        s.lines = JobCardLinesShown::QuotationLines;
    } else if (status == u"Quotation Accepted"_s) {
        // The supplier button follows the multiple-invoices flag here, whatever the type.
        s = jobCard(JobCardModeKind::AcceptedQuotation, QString(), multipleInvoices, JobCardLinesShown::Conversion);
        s.acceptCaption = u"<F2> - Save Job Card"_s;
    } else if (status == u"Workshop"_s) {
        s = jobCard(supplier ? JobCardModeKind::SupplierJobCard : JobCardModeKind::JobCard, woType, multipleInvoices,
                    JobCardLinesShown::JobCardLines);
        s.acceptCaption = u"<F2> - Save Job Card"_s;
    } else if (status == u"Completed"_s) {
        s.mode = supplier ? JobCardModeKind::SupplierPaymentUpdate : JobCardModeKind::InvoiceUpdate;
        s.acceptCaption = supplier ? u"<F2> - Update Supplier Payment"_s : u"<F2> - Update Invoice"_s;
        s.lines = JobCardLinesShown::JobCardLines;
    } else if (status == u"Invoiced"_s || status == u"Cash - Outstanding"_s) {
        // Lines are still shown here, but accepting and entry are both locked.
        s.mode = JobCardModeKind::ViewOnly;
        s.acceptCaption = u"<F2> - Accept"_s;
        s.acceptVisible = false;
        s.acceptEnabled = false;
        s.entryEnabled = false;
        s.lines = JobCardLinesShown::JobCardLines;
    } else {
        // A status not named above keeps mode None and shows no lines, yet entry and the accept
        // button stay enabled by default.
        s.acceptCaption = u"<F2> - Accept"_s;
    }
    return s;
}

bool JobCardMode::DiscountEnabled(bool posDiscount, const QString& woType)
{
    return posDiscount && woType != u"Supplier"_s && woType != u"Internal"_s;
}

// With a shift number the result is all defaults: no close and no warning.
JobCardOpening JobCardMode::Open(const QString& shiftNumber, const QString& userName)
{
    JobCardOpening opening;
    if (!shiftNumber.isEmpty())
        return opening;
    opening.closes = true;
    opening.cancelTrans = true;
    opening.warning = u"'"_s + userName + u"' , no shift has been opened yet."_s + u"\r\n\r\n"_s
                      + u"Please consult your supervisor for further information."_s;
    return opening;
}

QString JobCardMode::WindowCaption(const QString& woType, std::int32_t woNumber)
{
    return woType + u" J O B  C A R D  Work Order # "_s + QString::number(woNumber);
}

// Formatting to two decimals first guarantees a point to split at, so 7.5 becomes "7.50" and gives
// 7 and 50.
std::pair<QString, QString> JobCardMode::DiscountBoxes(Currency discountPerc)
{
    const QString text = discountPerc.toFixed(2);
    const qsizetype point = text.indexOf(u'.');
    return {text.left(point), text.mid(point + 1)};
}

// A blank unit counts as the first entry, index 0; "Hours" gives 2. The letter case must match.
std::optional<int> JobCardMode::UnitIndex(const QString& unit)
{
    if (unit.isEmpty())
        return 0;
    const qsizetype index = Units().indexOf(unit);
    if (index < 0)
        return std::nullopt;
    return static_cast<int>(index);
}

bool JobCardMode::ShowsServiceReading(const QString& woType, const QString& itemId)
{
    return (woType == u"Internal"_s || woType == u"Supplier"_s) && !itemId.isEmpty();
}

QStringList JobCardMode::SearchModes() { return {u"Code"_s, u"Description"_s, u"Barcode"_s}; }

QStringList JobCardMode::PaymentTypes()
{
    return {u"Cash"_s, u"Credit Card"_s, u"Cheque"_s, u"Bank Transfer"_s, u"Account"_s};
}

QStringList JobCardMode::CardTypes()
{
    return {u"VISA"_s, u"MasterCard"_s, u"American Express"_s, u"Diners Club"_s, u"Other"_s};
}

QStringList JobCardMode::Banks()
{
    return {u"ABSA"_s, u"Capitec Bank"_s, u"First National"_s, u"Nedbank"_s, u"African Bank"_s, u"Standard Bank"_s};
}

// The order matters: UnitIndex returns positions in this list, and its answer for a blank unit
// relies on "None" being first.
QStringList JobCardMode::Units() { return {u"None"_s, u"Days"_s, u"Hours"_s, u"Km"_s, u"Miles"_s}; }

} // namespace qb
