/*
 * Collects the choices for a customer statement run and starts it, either to a printer or by
 * email. The caller sets CustomerFrom, CustomerTo and BillingInterval, then calls Form_Load, which
 * fills the lists from them, and shows the window. Accept and Email both check the customer codes
 * first, take a copy of the boxes through Options and pass the work to runGuarded. That method
 * brackets the run with setBusy and turns an Error into a message, so the window can be used again
 * afterwards.
 */
#include "statements/windows/frmCustomerStatement.h"

#include "controls/NamedControls.h"
#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/CustomerAccountReports.h"
#include "statements/StatementEmailRun.h"
#include "statements/StatementPrintRun.h"
#include "statements/windows/CustomerPick.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::named;

// Without a captions object the plain word is used, so titles and messages still read properly.
QString customerWord() { return Captions() ? Captions()->CustomerCaption() : u"Customer"_s; }

} // namespace

// Only creates and connects the controls; the lists, icons, title and the two code labels stay
// empty until Form_Load runs.
frmCustomerStatement::frmCustomerStatement(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCustomerStatement"_s);
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    auto* codes = new QGridLayout;
    lblFromPerson = named(new QLabel(this), u"lblFromPerson"_s);
    txtFrom = named(new TextBox(this), u"txtFrom"_s);
    btnFrom = named(new QPushButton(this), u"btnFrom"_s);
    lblFromDesc = named(new QLabel(this), u"lblFromDesc"_s);
    lblToPerson = named(new QLabel(this), u"lblToPerson"_s);
    txtTo = named(new TextBox(this), u"txtTo"_s);
    btnTo = named(new QPushButton(this), u"btnTo"_s);
    lblToDesc = named(new QLabel(this), u"lblToDesc"_s);
    codes->addWidget(lblFromPerson, 0, 0);
    codes->addWidget(txtFrom, 0, 1);
    codes->addWidget(btnFrom, 0, 2);
    codes->addWidget(lblFromDesc, 0, 3);
    codes->addWidget(lblToPerson, 1, 0);
    codes->addWidget(txtTo, 1, 1);
    codes->addWidget(btnTo, 1, 2);
    codes->addWidget(lblToDesc, 1, 3);
    codes->setColumnStretch(3, 1);
    for (QLabel* l : {lblFromDesc, lblToDesc})
        l->setMinimumWidth(220);
    layout->addLayout(codes);

    Label2 = named(new QLabel(u"To Customer can be left blank when selecting single Customer.                 "
                              u"Enter zzz in To Customer to select all Customers"_s,
                              this),
                   u"Label2"_s);
    Label2->setWordWrap(true);
    layout->addWidget(Label2);

    auto* interval = new QHBoxLayout;
    lblBillingInterval = named(new QLabel(u"Billing Interval"_s, this), u"lblBillingInterval"_s);
    cboBillingInteval = named(new QComboBox(this), u"cboBillingInteval"_s);
    cboBillingInteval->setMinimumWidth(180);
    interval->addWidget(lblBillingInterval);
    interval->addWidget(cboBillingInteval);
    interval->addStretch();
    layout->addLayout(interval);

    chkZeroBalance = named(new QCheckBox(u"Show Zero Balance"_s, this), u"chkZeroBalance"_s);
    chkDisplayOrderNumber =
        named(new QCheckBox(u"Display Order Number on Statement"_s, this), u"chkDisplayOrderNumber"_s);
    chkIncludeInvoice =
        named(new QCheckBox(u"Include Invoices (Email Option and Single Month Only)"_s, this), u"chkIncludeInvoice"_s);
    for (QCheckBox* c : {chkZeroBalance, chkDisplayOrderNumber, chkIncludeInvoice})
        layout->addWidget(c);

    auto* period = new QHBoxLayout;
    lblFrom = named(new QLabel(u"From :"_s, this), u"lblFrom"_s);
    cboMonthFrom = named(new QComboBox(this), u"cboMonthFrom"_s);
    cboYearFrom = named(new QComboBox(this), u"cboYearFrom"_s);
    lblTo = named(new QLabel(u"to"_s, this), u"lblTo"_s);
    cboMonthTo = named(new QComboBox(this), u"cboMonthTo"_s);
    cboYearTo = named(new QComboBox(this), u"cboYearTo"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{lblFrom, cboMonthFrom, cboYearFrom, lblTo, cboMonthTo, cboYearTo})
        period->addWidget(w);
    period->addStretch();
    layout->addLayout(period);

    auto* print = new QHBoxLayout;
    lblReportPrint = named(new QLabel(u"Reports to :"_s, this), u"lblReportPrint"_s);
    cboReportPrinter = named(new QComboBox(this), u"cboReportPrinter"_s);
    cboReportPrinter->setMinimumWidth(220);
    print->addWidget(lblReportPrint);
    print->addWidget(cboReportPrinter);
    print->addStretch();
    layout->addLayout(print);

    lblProcessing = named(new QLabel(this), u"lblProcessing"_s);
    lblProcessing->setStyleSheet(u"color: red;"_s);
    // Its room is kept while hidden, so that showing it moves nothing.
    QSizePolicy keep = lblProcessing->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    lblProcessing->setSizePolicy(keep);
    layout->addWidget(lblProcessing);

    Label1 = named(new QLabel(u"Note: Only Financial Transactions are shown on this Provisional Statement - Invoices, "
                              u"Credit Notes, Payments and Refunds for Contracts and POS Account"_s,
                              this),
                   u"Label1"_s);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnAccept = named(new QPushButton(u"Accept"_s, this), u"btnAccept"_s);
    btnEmail = named(new QPushButton(u"Email"_s, this), u"btnEmail"_s);
    btnClose = named(new QPushButton(u"Close"_s, this), u"btnClose"_s);
    for (QPushButton* b : {btnAccept, btnEmail, btnClose}) {
        // Keeps Enter in a text box from pressing one of these buttons, as a QDialog would
        // otherwise let it.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Decided once, while the window is built: an opener assigned later shows the button only in
    // windows created after that.
    btnEmail->setVisible(static_cast<bool>(EmailSetupOpener()));

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { btnEmail_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnFrom, &QPushButton::clicked, this, [this] { btnFrom_Click(); });
    connect(btnTo, &QPushButton::clicked, this, [this] { btnTo_Click(); });
    // clicked comes only from the user, not from setChecked, so the untick inside cboPeriod_Click
    // does not call back into this handler.
    connect(chkIncludeInvoice, &QCheckBox::clicked, this, [this] { chkIncludeInvoice_Click(); });
    // activated also fires only on a user's choice, so filling the lists in Form_Load does not run
    // the period check on half-filled boxes.
    for (QComboBox* c : {cboMonthFrom, cboYearFrom, cboMonthTo, cboYearTo})
        connect(c, &QComboBox::activated, this, [this] { cboPeriod_Click(); });
}

// One opener shared by all windows, returned by reference so that it can be assigned from outside;
// it is empty until then. It receives the parent, a flag that is true when invoices are not
// included, and the settings to fill in; a false result stops the email run.
std::function<bool(QWidget*, bool, StatementEmailSettings&)>& frmCustomerStatement::EmailSetupOpener()
{
    static std::function<bool(QWidget*, bool, StatementEmailSettings&)> opener;
    return opener;
}

// A label without a buddy shows "&" as it is, so names go in unescaped.
void frmCustomerStatement::setCustomerDescription(const QString& value)
{
    lblFromDesc->setText(value);
    lblToDesc->setText(value);
}

// Reads CustomerFrom, CustomerTo and BillingInterval, so they must be set before the call. The
// lists are cleared before they are filled, so calling it again does not double them.
void frmCustomerStatement::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    FillReportPrinters();
    cboBillingInteval->clear();
    cboBillingInteval->addItems(BillingIntervals());
    lblProcessing->hide();
    // An empty CustomerFrom means no preset at all: CustomerTo and BillingInterval are then
    // ignored and no interval is selected.
    if (!CustomerFrom.isEmpty()) {
        // findText gives -1 when no entry matches, which leaves the box without a selection
        // instead of on a wrong interval.
        cboBillingInteval->setCurrentIndex(cboBillingInteval->findText(BillingIntervalEntry(BillingInterval)));
        txtFrom->setText(CustomerFrom);
        txtTo->setText(CustomerTo);
    } else {
        txtFrom->clear();
        txtTo->clear();
        cboBillingInteval->setCurrentIndex(-1);
    }
    for (QPushButton* b : {btnFrom, btnTo})
        b->setIcon(Picture(u"Search"_s));
    // Read once, so that the year and month boxes start from the same day even if midnight passes
    // meanwhile.
    const QDate today = clock::today();
    // Month names are English whatever the system language; Options goes by their position, not
    // their text.
    const QLocale english(QLocale::English);
    for (QComboBox* years : {cboYearFrom, cboYearTo}) {
        years->clear();
        for (int y : StatementYears(today.year()))
            years->addItem(QString::number(y));
        years->setCurrentText(QString::number(today.year()));
    }
    for (QComboBox* months : {cboMonthFrom, cboMonthTo}) {
        months->clear();
        for (int m = 1; m <= 12; ++m)
            months->addItem(english.standaloneMonthName(m));
        // Entries count from 0 and months from 1: in March, month 3, entry 2 is selected, and
        // Options adds the 1 back.
        months->setCurrentIndex(today.month() - 1);
    }
    setWindowTitle(u"Provisional "_s + customerWord() + u" Statement"_s);
    lblFromPerson->setText(u"From Customer :"_s);
    lblToPerson->setText(u"To Customer :"_s);
}

void frmCustomerStatement::FillReportPrinters()
{
    const PrinterChoices choices = ReportPrinterChoices(WorkstationPrinters());
    cboReportPrinter->clear();
    cboReportPrinter->addItems(choices.Entries);
    cboReportPrinter->setCurrentIndex(choices.Selected);
}

// Takes a copy of the boxes for one run or check. Months come from the entry's position, so entry
// 0 gives 1 and a box without a selection gives 0; a year box without text also gives 0, since
// toInt returns 0 for it.
StatementOptions frmCustomerStatement::Options() const
{
    StatementOptions o;
    o.From = txtFrom->text();
    o.To = txtTo->text();
    o.BillingIntervalText = cboBillingInteval->currentText();
    o.ZeroBalance = chkZeroBalance->isChecked();
    o.DisplayOrderNumber = chkDisplayOrderNumber->isChecked();
    o.IncludeInvoice = chkIncludeInvoice->isChecked();
    o.MonthFrom = static_cast<std::int16_t>(cboMonthFrom->currentIndex() + 1);
    o.YearFrom = static_cast<std::int16_t>(cboYearFrom->currentText().toInt());
    o.MonthTo = static_cast<std::int16_t>(cboMonthTo->currentIndex() + 1);
    o.YearTo = static_cast<std::int16_t>(cboYearTo->currentText().toInt());
    o.Printer = cboReportPrinter->currentText();
    return o;
}

// Checks the two codes and, on failure, shows the message and puts the focus in the box to
// correct. It has to run before Options, because it writes the To code back to its box and Options
// reads it from there.
bool frmCustomerStatement::codesGiven()
{
    QString from = txtFrom->text();
    QString to = txtTo->text();
    const StatementCodeCheck check = CheckStatementCodes(from, to);
    // Written back even when the check fails, so the box shows the code as the check left it; the
    // From box is not touched.
    txtTo->setText(to);
    if (check == StatementCodeCheck::Ok)
        return true;
    ui::prompts().msgBox(u"Please select a "_s + customerWord(), ui::vbInformation, u"Required Field"_s);
    (check == StatementCodeCheck::FocusTo ? txtTo : txtFrom)->setFocus();
    return false;
}

// Switches the window between busy and ready, and may be called twice with the same value.
// m_cursor records whether this window has an override cursor set, so repeated calls neither stack
// a second one nor restore one too many. Going back to ready leaves the label's text alone; the
// callers decide what it says next.
void frmCustomerStatement::setBusy(bool busy)
{
    for (QPushButton* b : {btnAccept, btnClose, btnEmail})
        b->setEnabled(!busy);
    if (busy) {
        lblProcessing->setText(u"Processing Request...."_s);
        lblProcessing->show();
    }
    if (busy && !m_cursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && m_cursor)
        QApplication::restoreOverrideCursor();
    m_cursor = busy;
    // Painted at once, because the run that follows keeps the event loop from doing it.
    repaint();
}

// Runs the work synchronously between setBusy(true) and setBusy(false), so callers can pass
// lambdas that refer to their own locals. An Error ends in a message that names the routine, such
// as "frmCustomerStatement.PrintStatements", followed by its number and description.
void frmCustomerStatement::runGuarded(const QString& routine, const std::function<void()>& run)
{
    setBusy(true);
    try {
        run();
    } catch (const Error& e) {
        // The run stops; the window is ready for another.
        setBusy(false);
        ui::prompts().msgBox(u"frmCustomerStatement."_s + routine + u"\r\n\r\nError "_s + QString::number(e.number()) +
                                 u"  -  "_s + e.description(),
                             ui::vbCritical, u"Quellbay"_s);
        // Removes the processing text, and the return skips the completed text, so a failed run is
        // not reported as done.
        lblProcessing->clear();
        return;
    }
    setBusy(false);
    lblProcessing->setText(u"Process Completed...."_s);
    repaint();
}

void frmCustomerStatement::GenerateAcceptClick() { btnAccept_Click(); }

// Accept without user action: the window closes whether the run succeeded, failed or was turned
// down for a missing code.
void frmCustomerStatement::CallAcceptClick()
{
    btnAccept_Click();
    close();
}

void frmCustomerStatement::btnAccept_Click()
{
    // runGuarded calls setBusy(true) again below; m_cursor keeps that from adding a second wait
    // cursor, so its single setBusy(false) is enough.
    setBusy(true);
    if (!codesGiven()) {
        setBusy(false);
        // No run was started, so the label that setBusy showed is emptied and hidden again.
        lblProcessing->clear();
        lblProcessing->hide();
        return;
    }
    // Copied before the run, which therefore works from fixed values and not from the boxes.
    const StatementOptions options = Options();
    runGuarded(u"PrintStatements"_s, [&] { PrintStatements(options); });
}

void frmCustomerStatement::btnEmail_Click()
{
    // The opener is tested here as well as for the button's visibility, because calling an empty
    // std::function throws.
    if (!codesGiven() || !EmailSetupOpener())
        return;
    StatementEmailSettings settings;
    // The setup comes before the busy state, so the user can work in it with a normal cursor;
    // leaving it with false sends nothing.
    if (!EmailSetupOpener()(this, !chkIncludeInvoice->isChecked(), settings))
        return;
    const StatementOptions options = Options();
    runGuarded(u"btnEmail_Click"_s, [&] { RunStatementEmail(options, settings); });
}

void frmCustomerStatement::btnClose_Click() { close(); }

void frmCustomerStatement::btnFrom_Click() { PickCustomerInto(this, *txtFrom, *lblFromDesc); }

void frmCustomerStatement::btnTo_Click() { PickCustomerInto(this, *txtTo, *lblToDesc); }

// Ticking the box gets the same check as changing the period, so a tick that the chosen period
// does not allow is taken off at once.
void frmCustomerStatement::chkIncludeInvoice_Click() { cboPeriod_Click(); }

// Only ever unticks: returning to a period that allows invoices does not bring the tick back.
void frmCustomerStatement::cboPeriod_Click()
{
    const StatementOptions o = Options();
    if (!IncludeInvoicesAllowed(o.MonthFrom, o.YearFrom, o.MonthTo, o.YearTo))
        chkIncludeInvoice->setChecked(false);
}

// The preset goes in before Form_Load, which reads it. The window is a local object, so it is
// destroyed as soon as showModal returns.
void OpenCustomerStatement(QWidget* parent, const CustomerStatementPreset& preset)
{
    frmCustomerStatement window(parent);
    window.CustomerFrom = preset.From;
    window.CustomerTo = preset.To;
    window.BillingInterval = preset.BillingInterval;
    // The one description goes beside both the From and the To code; without a From code both
    // labels stay empty.
    if (!preset.From.isEmpty())
        window.setCustomerDescription(preset.Description);
    window.Form_Load();
    showModal(window);
}

} // namespace qb
