/*
 * Collects the payments a month end tab offers, turns them into the bytes of a bank file and shows
 * the outcome as an HTML page. OfferedPayments yields the list that BuildElectronicPaymentFile
 * takes; the entries it returns suit ElectronicPaymentPage, and its bytes suit WriteFileWhole. The
 * tenants flag chooses the party paid, the kind of bank record and the page title, so one run
 * needs the same value throughout. Each entry's Exported flag tells whether it went into the file
 * and decides which table lists it.
 */
#include "contracts/MonthEnd/MonthEndBankExport.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/clsSubhire.h"
#include "core/clsBankExport.h"
#include "core/clsUser.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QSaveFile>
#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }
// The non-breaking space keeps an empty cell visible in the bordered table.
QString nbspIfEmpty(const QString& text) { return text.isEmpty() ? u"&nbsp;"_s : esc(text); }

// The pointer refers into the state and is valid only as long as that lives. An unknown tab gives
// null, which OfferedPayments turns into an empty list.
const collReservations* tabList(const MonthEndState& state, int tab)
{
    switch (tab) {
    case 0: return &state.FixedListBookings;
    case 1: return &state.SplitPeriodListBookings;
    case 2: return &state.MonthlyListBookings;
    default: return nullptr;
    }
}

QString headingCell(const QString& heading)
{
    return u"<td align = 'center'><font size='3'><font color='darkblue'><b>"_s + heading + u"</b></font></td>"_s;
}

// The content goes in as it is, so a caller must escape free text first, as section does.
QString cell(const char16_t* align, const QString& html)
{
    return u"<td align = '"_s + QString::fromUtf16(align) + u"'><font size='3'>"_s + html + u"</font></td>"_s;
}

// Writes only the entries whose flag matches. The page calls it once for each value, so an entry
// appears in exactly one of the two tables.
void section(QStringList& out, const std::vector<ElectronicPaymentEntry>& entries, bool exported)
{
    out << u"<table border='2' width='660' cellpadding='2' cellspacing='0'>"_s << u"<br>"_s << u"<tr>"_s;
    for (const char16_t* h : {u"Customer Code", u"Transaction Code", u"Branch Code", u"Account Number",
                              u"Account Name", u"Amount"})
        out << headingCell(QString::fromUtf16(h));
    out << u"</tr>"_s;
    for (const ElectronicPaymentEntry& e : entries) {
        if (e.Exported != exported)
            continue;
        // Branch numbers are padded to six digits, 1234 becoming 001234. Account numbers are
        // padded to 19 only among the entries not exported; an exported one is shown as the bank
        // record gave it.
        out << u"<tr>"_s << cell(u"left", esc(e.CustomerCode))
            << cell(u"center", exported ? esc(e.TransactionCode) : nbspIfEmpty(e.TransactionCode))
            << cell(u"center", QString::number(e.BranchNumber).rightJustified(6, u'0'))
            << cell(u"center", exported ? esc(e.AccountNumber) : esc(e.AccountNumber.rightJustified(19, u'0')))
            << cell(u"left", exported ? esc(e.AccountName) : nbspIfEmpty(e.AccountName))
            << cell(u"right", e.Amount.toFixed(2)) << u"</tr>"_s;
    }
}

} // namespace

std::vector<ElectronicPayment> OfferedPayments(const MonthEndState& state, int tab, bool tenants)
{
    std::vector<ElectronicPayment> out;
    const collReservations* list = tabList(state, tab);
    // Proprietors are paid from tab 0 only; the other tabs offer payments just for tenants.
    if (!list || (!tenants && tab != 0))
        return out;
    QSet<std::int32_t> paid;
    for (const collReservations::ReservationPtr& line : *list) {
        if (tenants) {
            // Tenant lines are not merged: two lines of one client make two payments.
            out.push_back({line->ClientCode(), line->GetInvoiceInclTotal(false, false)});
            continue;
        }
        // A sub-hire named by two lines is paid once.
        if (line->SubhireNum() == 0 || paid.contains(line->SubhireNum()))
            continue;
        paid.insert(line->SubhireNum());
        // A new object for each sub-hire, so nothing of the one loaded before can carry over.
        clsSubhire s;
        s.LoadFromId(line->SubhireNum());
        out.push_back({s.SupplierCode(), s.GetInvoiceInclTotal()});
    }
    return out;
}

ElectronicPaymentFile BuildElectronicPaymentFile(const std::vector<ElectronicPayment>& payments, bool tenants)
{
    ElectronicPaymentFile out;
    // The header comes first and is there even when no payment follows.
    out.Bytes = clsBankExport::HeaderLine();
    clsBankExport bank;
    for (const ElectronicPayment& p : payments) {
        // One bank object serves all payments, so code, side and amount are set again on every
        // pass: code and side before PopulateProps, the amount before PaymentLine is built.
        bank.setSupplierCustomerCode(p.PartyCode);
        bank.setSupplierOrCustomer(tenants ? 1 : 0);
        bank.PopulateProps();
        bank.setAmount(p.Amount);
        ElectronicPaymentEntry e;
        e.Amount = p.Amount;
        // A payment without a bank record still gets an entry but adds no bytes, so the file can
        // hold fewer payments than there are entries.
        e.Exported = bank.RecordExists();
        if (e.Exported)
            out.Bytes += bank.PaymentLine();
        e.BranchNumber = bank.BranchNumber();
        e.AccountName = bank.AccountName().trimmed();
        e.AccountNumber = bank.AccountNumber();
        e.CustomerCode = p.PartyCode;
        e.TransactionCode = bank.TransactionCode();
        out.Entries.push_back(std::move(e));
    }
    return out;
}

void WriteFileWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves an earlier file as it was. A short write counts as a failure, and the first step that
    // fails skips the rest.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error(err::PermissionDenied, u"The payment file "_s + path + u" could not be written: "_s +
                                               file.errorString(),
                    u"frmMonthEnd"_s);
}

QStringList ElectronicPaymentPage(const std::vector<ElectronicPaymentEntry>& entries, bool tenants)
{
    // No page is made for an empty list or when the first entry has no customer code; later
    // entries are not tested.
    if (entries.empty() || entries.front().CustomerCode.isEmpty())
        return {};
    const QString title = tenants ? u"Payment Tenant"_s : u"Payment Proprietor"_s;
    // With no current user the name is left empty rather than read through a null pointer.
    QStringList out = {
        u"<html>"_s,
        u"<head><title>"_s + title + u"</title></head>"_s,
        u"<body>"_s,
        u"<center>"_s,
        u"<font size='5' color='darkblue'><b>"_s + title + u"</b></font><br>"_s,
        u"<font color='darkblue'><b>Report Print By: "_s + esc(CurrentUser() ? CurrentUser()->UserName() : QString()) +
            u"</b></font></br>"_s,
        u"<font color='darkblue'><b>Time and date report was generated: "_s +
            esc(vbFormat(Variant(clock::now()), u"General Date"_s)) + u"</b></font></br>"_s,
        u"<table border='0' width='660' cellpadding='2' cellspacing='0'>"_s,
        u"<br>"_s,
        u"<br>"_s,
        u"<br>"_s,
    };
    out << u"<td align = 'center'><font size='4'><font color='darkblue'><b><u>Accounts Exported</u></b></font></td>"_s;
    // Exported entries come first. Both headings and table heads are written even when one group
    // is empty.
    section(out, entries, true);
    out << u"<table border='0' width='660' cellpadding='2' cellspacing='0'>"_s << u"<br>"_s << u"<br>"_s << u"<br>"_s
        << u"<td align = 'center'><font size='4'><font color='darkblue'><b><u>Accounts Not Exported</u></b></font></td>"_s;
    section(out, entries, false);
    out << u"</body>"_s << u"</html>"_s;
    return out;
}

} // namespace qb
