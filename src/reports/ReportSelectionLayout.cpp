/*
 * Describes the report selection window as data: for a report type number, which groups of
 * controls appear and with which labels and list entries. LayoutForReportType fills this in with
 * one switch, using the words that FromCaptions takes from the captions. RequiredRangeMessage
 * switches on the same numbers, so a new or changed type has to be considered in both places. The
 * other functions supply smaller pieces of text and lists, and nothing is kept between calls.
 */
#include "reports/ReportSelectionLayout.h"

#include "core/clsCaptions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

ReportWords ReportWords::FromCaptions()
{
    ReportWords w;
    const auto& c = Captions();
    // Without captions the words keep the defaults of ReportWords, so a layout can still be built.
    if (!c)
        return w;
    w.Customer = c->CustomerCaption();
    w.CustomerPlural = c->CustomerCaptionPlural();
    w.Supplier = c->SupplierCaption();
    w.Item = c->ItemCaption();
    w.Category = c->CategoryCaption();
    w.CategoryPlural = c->CategoryCaptionPlural();
    w.Subhire = c->SubhireCaption();
    return w;
}

// Only membership counts here, not the order in which a layout lists its frames.
bool ReportSelectionLayout::shows(ReportFrame frame) const
{
    return std::find(Frames.begin(), Frames.end(), frame) != Frames.end();
}

namespace {

using F = ReportFrame;

// For the word "Customer" the labels become "From Customer :" and "To Customer :".
void fromTo(ReportSelectionLayout& l, const QString& word)
{
    l.FromLabel = u"From "_s + word + u" :"_s;
    l.ToLabel = u"To "_s + word + u" :"_s;
}

} // namespace

// Each case sets only what differs from the defaults of ReportSelectionLayout, so changing a
// default there changes every type that does not mention the field. The sort and filter entries
// are plain lists known by position, so reordering them changes what a stored or passed index
// means.
ReportSelectionLayout LayoutForReportType(std::int16_t type, const ReportWords& w)
{
    ReportSelectionLayout l;
    l.ReportType = type;
    const QString& C = w.Customer;
    const QString& I = w.Item;
    switch (type) {
    case 0:
        l.Frames = {F::DatePeriod, F::Person, F::Sort, F::Printer};
        l.Caption = u"Report "_s + C + u" Receipts"_s;
        l.PersonLabel = u"Select "_s + C + u" :"_s;
        l.SortList = true;
        l.SortEntries = {C, u"Document Num"_s, u"Booking Num"_s, u"Contract Num"_s, u"Payment Date"_s};
        break;
    case 4:
        l.Frames = {F::MonthPeriod, F::Range, F::Account, F::Printer};
        l.Period = PeriodMode::MonthRange;
        l.Caption = u"Provisional "_s + C + u" Statement"_s;
        fromTo(l, C);
        break;
    case 5:
        l.Frames = {F::MonthPeriod, F::Sort};
        l.Period = PeriodMode::MonthRange;
        l.Caption = u"Journal Processing"_s;
        // Empties the label so that its default text does not remain; this type has no Person
        // group.
        l.PersonLabel.clear();
        l.SortList = true;
        l.SortEntries = {u"Id"_s, u"Date"_s, u"Description"_s, u"Amount"_s, u"D Account Type"_s, u"D Account Code"_s,
                         u"D Account Reference"_s, u"C Account Type"_s, u"C Account Code"_s, u"C Account Reference"_s};
        break;
    case 6:
        l.Frames = {F::DatePeriod, F::Range, F::Sort};
        // Wherever the filter row is switched on in this function, the DatePeriod group is among
        // the frames too.
        l.FilterRow = true;
        l.Caption = u"Customer Unallocated Funds"_s;
        fromTo(l, C);
        l.SortList = true;
        l.SortEntries = {u"Receipt Number"_s, u"Amount"_s};
        l.FilterEntries = {u"Show All"_s, u"Show Only Those With Balances"_s};
        break;
    case 7:
        l.Frames = {F::MonthPeriod, F::Person, F::Branch, F::Sort};
        l.Period = PeriodMode::MonthRange;
        l.Caption = u"List "_s + C + u" Invoices"_s;
        l.PersonLabel = u"Select "_s + w.Category + u" :"_s;
        l.BranchLabel = u"Select Branch :"_s;
        l.SortList = true;
        l.SortEntries = {u"Reservation Number"_s, I + u" Code"_s, C + u" Code"_s, u"Invoice Num"_s};
        break;
    case 8:
        l.Frames = {F::MonthPeriod, F::Range, F::Sort};
        l.Period = PeriodMode::MonthRange;
        l.Caption = u"Supplier Monthly Statement"_s;
        fromTo(l, u"Supplier"_s);
        l.Detailed = true;
        break;
    case 9:
        l.Frames = {F::MonthPeriod, F::Person, F::Branch, F::Range, F::Printer};
        l.Period = PeriodMode::MonthRange;
        l.Caption = u"Provisional "_s + C + u" Custom Invoice"_s;
        l.PersonLabel = u"Select "_s + w.Category + u" :"_s;
        l.BranchLabel = u"Select Branch :"_s;
        fromTo(l, C);
        break;
    case 10:
        l.Frames = {F::DatePeriod, F::Sort};
        l.FilterRow = true;
        l.Caption = u"Contracts for specified period"_s;
        l.SortList = true;
        l.SortEntries = {u"Contract No"_s, C + u" Code"_s, u"Start Date"_s, u"End Date"_s, I + u" Code"_s,
                         I + u" Description"_s, u"Contract Type"_s};
        l.FilterEntries = {u"Contracts Starting Within Specified Dates"_s, u"Contracts Active Within Specified Dates"_s,
                           u"Contracts Ending Within Specified Dates"_s, u"Cancelled Contracts Within Specified Dates"_s};
        break;
    case 11:
        l.Frames = {F::DatePeriod};
        l.Caption = u"Contract Escalations"_s;
        break;
    case 12:
        l.Frames = {F::DatePeriod, F::Range, F::Sort};
        l.Caption = w.Subhire + u" "_s + w.Supplier + u" vs "_s + C;
        fromTo(l, I);
        l.SortList = true;
        l.SortEntries = {C + u" Code"_s, I + u" Code"_s, w.Supplier + u" Code"_s};
        break;
    // Both types search by customer or by category over a single month; they differ in caption and
    // in the second sort list, which only type 21 has.
    case 13:
    case 21:
        l.Frames = {F::MonthPeriod, F::Sort, F::Range};
        l.Period = PeriodMode::SingleMonth;
        l.Caption = type == 13 ? C + u" Reconciliation Statement"_s : u"Kestra Aging Report"_s;
        // Both ends start with the label for position 0, because the customer is the first search
        // entry below. The order of those entries has to agree with SearchRangeLabel.
        l.FromLabel = l.ToLabel = SearchRangeLabel(0, w);
        l.SortLabel = u"Search By : "_s;
        l.SortList = true;
        l.ProgressBar = true;
        l.SortEntries = {C, w.Category};
        if (type == 21) {
            l.SecondSort = true;
            l.SecondSortEntries = {u"Sort By "_s + C, u"Sort By "_s + I, u"Sort By Total Due"_s};
        }
        break;
    // Both types lock the range, but type 14 covers one month and asks for customers, while type
    // 15 covers a range of months and asks for items.
    case 14:
    case 15:
        l.Frames = {F::MonthPeriod, F::Range, F::Sort};
        l.Period = type == 14 ? PeriodMode::SingleMonth : PeriodMode::MonthRange;
        l.RangeLocked = true;
        l.SortList = true;
        if (type == 14) {
            l.Caption = u"Deposit Interests Per Month"_s;
            fromTo(l, C);
            l.SortEntries = {u"Contract No"_s, C + u" Code"_s, u"Date Start"_s};
        } else {
            l.Caption = u"Occupant Tag Listing"_s;
            fromTo(l, I);
            l.SortEntries = {I + u" Code"_s, C + u" Code"_s};
        }
        break;
    case 16:
        l.Frames = {F::DatePeriod, F::Range};
        l.FilterRow = true;
        // The DatePeriod group stays among the frames although its dates are switched off, since
        // this type still needs the filter row. Type 18 does the same.
        l.PeriodDates = false;
        l.Caption = u"Occupant Listing"_s;
        fromTo(l, C);
        l.FilterEntries = {u"Show All"_s, u"Show Only Those With Tag Numbers"_s, u"Show Only Those Without Tag Numbers"_s};
        break;
    case 18:
        l.Frames = {F::DatePeriod, F::Printer};
        l.FilterRow = true;
        l.PeriodDates = false;
        l.Caption = C + u" List"_s;
        l.FilterEntries = {u"Show All Customers"_s, u"Show Customers With Banking Details"_s,
                           u"Show Customers active without email address"_s};
        break;
    // The two share frames and customer range; only the caption and the sort entries differ.
    case 19:
    case 23:
        l.Frames = {F::DatePeriod, F::Range, F::Sort};
        fromTo(l, C);
        l.SortList = true;
        if (type == 19) {
            l.Caption = C + u" "_s + I + u" History"_s;
            l.SortEntries = {I + u" Code"_s, u"Arrival Date"_s, u"Departure Date"_s};
        } else {
            l.Caption = u"Negative Receipts"_s;
            l.SortEntries = {u"Transaction Id"_s, u"Booking Number"_s, u"Contract Number"_s, C + u" Code"_s,
                             u"Payment Date"_s, u"Document Number"_s, u"Shift Number"_s, u"Amount"_s};
        }
        break;
    case 20:
        l.Frames = {F::DatePeriod, F::Sort};
        // Uses the DatePeriod group for one date instead of a from and to pair.
        l.Period = PeriodMode::SingleDate;
        l.Caption = u"Housekeeping Report"_s;
        l.SortList = true;
        l.SortEntries = {I + u" Code"_s, C + u" Code"_s, u"Date"_s, u"Status"_s};
        break;
    case 22:
        l.Frames = {F::DatePeriod, F::Person};
        l.Caption = u"Takings Per User"_s;
        l.PersonLabel = u"Select User :"_s;
        l.PersonLocked = true;
        break;
    // Sets no frames and no period, so the report has nothing to choose beforehand.
    case 24:
        l.Period = PeriodMode::None;
        l.Caption = u"Maintenance Due"_s;
        break;
    case 25:
        l.Frames = {F::Person, F::Printer};
        l.Period = PeriodMode::None;
        l.PersonHint = false;
        l.Caption = u"Contract / Transaction Reconciliation Report"_s;
        break;
    default:
        // Not a report of the window: the initial groups.
        l.Frames = {F::DatePeriod, F::Person, F::Sort, F::Printer};
        // Numbers without a case, such as 1, 2, 3 or 17, end here; caption, labels and entries
        // keep their defaults.
        l.FilterRow = true;
        l.SortList = true;
        break;
    }
    return l;
}

QString SearchRangeLabel(int sortIndex, const ReportWords& words)
{
    // Any position other than 0 gives the category label, -1 for no selection included.
    return sortIndex == 0 ? u"Select "_s + words.Customer + u" : "_s : u"Select Category : "_s;
}

// The message for a type whose range must be filled in; nothing means the range is not demanded.
// Types 13 and 21 show a range but are deliberately absent from the cases, so they get no message.
std::optional<QString> RequiredRangeMessage(std::int16_t type, const ReportWords& w)
{
    switch (type) {
    case 4:
    case 6:
    case 9:
    case 14:
    case 16:
    case 19:
    case 23:
        return u"Please select a "_s + w.Customer;
    case 8:
        return u"Please select a Supplier"_s;
    case 12:
    case 15:
        return u"Please select a "_s + w.Item;
    default:
        return std::nullopt;
    }
}

ReportPrinterList ReportPrinterEntries(const QString& general, const QString& pdf, const QString& demo)
{
    const QString screen = u"Screen Print"_s;
    // When the demo setting is exactly the screen entry, the screen is the only choice offered and
    // the position has to be 0. Otherwise position 1 points at the general printer, so the order
    // of the three entries matters.
    if (demo == screen)
        return {{screen}, 0};
    return {{screen, general, pdf}, 1};
}

QStringList ReportBillingIntervals()
{
    return {u"On Month End"_s, u"On 25th Day"_s, u"On 28th Day"_s, u"No Month End"_s};
}

BranchPickText SplitBranchDescription(const QString& description)
{
    const qsizetype dash = description.indexOf(u" - "_s);
    // Only a dash with a space on both sides separates, so "Port-Town" stays whole and the second
    // part is empty.
    if (dash < 0)
        return {description, QString()};
    // Drops the dash but keeps the space on each side of it: "01 - Main" has the separator at 2
    // and gives "01 " and " Main". A later " - " stays inside the second part.
    return {description.left(dash + 1), description.mid(dash + 2)};
}

} // namespace qb
