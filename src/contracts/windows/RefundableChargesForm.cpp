/*
 * Builds the widgets that the refundable-charges windows have in common and runs the checks they
 * share. Each Add function creates its widgets under the frame or tab widget it is given and
 * returns plain pointers in a struct; Qt's parent ownership deletes them, so the pointers hold
 * only while that parent lives. The other functions work on a window already built: they watch the
 * focus around the charge lines, show a settled settlement, and decide whether the shift allows
 * work to go on.
 */
#include "contracts/windows/RefundableChargesForm.h"

#include "bookings/windows/ctlAddCosts.h"
#include "core/clsUser.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "transactions/modPOS.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Both shift messages take the user's name through this, so with nobody signed in they end in an
// Error instead of dereferencing null.
const clsUser& signedIn()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}
} // namespace

// Takes rows 0 to 2 of the grid, so a window that adds rows of its own starts at row 3.
RefundableChargesTotals AddRefundableChargesTotals(QGroupBox& frame, QGridLayout& grid)
{
    RefundableChargesTotals t{};
    grid.addWidget(label(&frame, u"Label1"_s, u"Refundable Amount Collected : "_s), 0, 0);
    t.lblTotalInvoice = label(&frame, u"lblTotalInvoice"_s);
    grid.addWidget(t.lblTotalInvoice, 0, 1);
    // Shares row 1 with the collected amount and sits in the heading column without fixed text, so
    // the caller has to supply its wording as well as its amount.
    t.lblTotalDamageShortage = label(&frame, u"lblTotalDamageShortage"_s);
    grid.addWidget(t.lblTotalDamageShortage, 1, 0);
    t.lblTotalCollected = label(&frame, u"lblTotalCollected"_s);
    grid.addWidget(t.lblTotalCollected, 1, 1);
    grid.addWidget(label(&frame, u"Label2"_s, u"Refundable Amount Remaining : "_s), 2, 0);
    t.lblTotalRemaining = label(&frame, u"lblTotalRemaining"_s);
    grid.addWidget(t.lblTotalRemaining, 2, 1);
    return t;
}

RefundableChargesButtons AddRefundableChargesButtons(QWidget& frame)
{
    RefundableChargesButtons b{};
    // Created without a parent: the caller has to add the row to a layout, which then owns it. The
    // buttons belong to the frame either way.
    b.row = new QHBoxLayout;
    b.btnUpdateCash = button(&frame, u"btnUpdateCash"_s, u"Update Cash Payout"_s);
    b.cmdUpdate = button(&frame, u"cmdUpdate"_s, u"Update Account Payout"_s);
    b.btnPrintReceipt = button(&frame, u"btnPrintReceipt"_s, u"Print Refund"_s);
    b.btnPrintInvoice = button(&frame, u"btnPrintInvoice"_s, u"Print Invoice"_s);
    b.cmdClose = button(&frame, u"cmdClose"_s, u"Close"_s);
    for (QPushButton* p : {b.btnUpdateCash, b.cmdUpdate, b.btnPrintReceipt, b.btnPrintInvoice, b.cmdClose})
        b.row->addWidget(p);
    return b;
}

RefundableChargesTab AddRefundableChargesTab(QTabWidget& tabs)
{
    RefundableChargesTab t{};
    auto* charges = new QWidget(&tabs);
    auto* chargesLayout = new QVBoxLayout(charges);
    t.frameCharges = new QGroupBox(charges);
    t.frameCharges->setObjectName(u"frameCharges"_s);
    auto* frameLayout = new QVBoxLayout(t.frameCharges);
    t.fgAddCosts = new ctlAddCosts(t.frameCharges);
    t.fgAddCosts->setObjectName(u"fgAddCosts"_s);
    frameLayout->addWidget(t.fgAddCosts);
    chargesLayout->addWidget(t.frameCharges);
    tabs.addTab(charges, u"Shortages / Damages"_s);
    return t;
}

void OnAddCostsLostFocus(QDialog& window, ctlAddCosts& lines, std::function<void()> lostFocus)
{
    // The window is the context object, so Qt drops the connection when the window is destroyed.
    // The lines are held by reference and must live as long as the connection does.
    QObject::connect(qApp, &QApplication::focusChanged, &window,
                     [&lines, lostFocus = std::move(lostFocus)](QWidget* old, QWidget* now) {
                         // Null counts as outside, so lostFocus also runs when the focus leaves
                         // the application altogether, but not when it moves between two children
                         // of the lines.
                         const auto inside = [&lines](QWidget* w) { return w && (w == &lines || lines.isAncestorOf(w)); };
                         if (inside(old) && !inside(now))
                             lostFocus();
                     });
}

void ShowRefundableChargesSettled(QLabel& lblInvoiceNum, QLabel& lblDocumentNumber, QPushButton& btnPrintReceipt,
                                  QPushButton& btnPrintInvoice, const QString& invoiceNumber,
                                  const QString& refundNumber, bool hasCharges)
{
    lblInvoiceNum.setText(invoiceNumber.isEmpty() ? u"Refundable Amount Refunded"_s : u"Invoice Num : "_s + invoiceNumber);
    lblDocumentNumber.setText(u"Document Num : "_s + refundNumber);
    // The two reprints are switched independently: refund number 7 without charges enables the
    // receipt and disables the invoice, whatever invoiceNumber holds.
    btnPrintReceipt.setEnabled(!refundNumber.isEmpty());
    btnPrintInvoice.setEnabled(hasCharges);
}

bool RefundableChargesShiftReady(bool closedShift)
{
    // Tested before the shift number, so a closed shift gives its own message even when no shift
    // number is set either.
    if (closedShift) {
        ui::prompts().msgBox(u"A shift for "_s + signedIn().UserName() +
                                 u" has already been Closed under the current active Supervisor.\n\n"
                                 u"Please consult your Supervisor for further information."_s,
                             ui::vbExclamation, ui::applicationTitle());
        return false;
    }
    if (CurrentShiftNumber().isEmpty()) {
        ui::prompts().msgBox(u"'"_s + signedIn().UserName() +
                                 u"' , no shift has been opened yet.\n\nPlease consult your supervisor for further "
                                 u"information."_s,
                             ui::vbExclamation, u"Quellbay"_s);
        return false;
    }
    return true;
}

} // namespace qb
