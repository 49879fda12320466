/*
 * Builds a fixed-size modal window that asks for a customer range and a date range, then writes
 * the deposit statement to a temporary file and opens it. The constructor lays out and connects
 * the controls but leaves captions, icons and dates to Form_Load, which therefore has to run
 * before the window is used. The two customer rows are parallel arrays: index 0 is the start of
 * the range and index 1 the end, and the same index reaches btnCustomer_Click. Accept copies the
 * controls into one request, so the report code never touches the window.
 */
#include "reports/windows/frmDepositStatement.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/DepositStatement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Left and top count from the parent widget, so a control inside a group box is placed relative to
// that box. The numbers are twips, and px turns them into pixels. Returns the widget it was given.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Takes the caption getter as a member pointer so that the null check sits in one place. Without a
// captions object the result is an empty string, and the window still opens with blank words.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

} // namespace

frmDepositStatement::frmDepositStatement(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmDepositStatement"_s);
    setWindowTitle(u"Deposit Statement"_s);
    setModal(true);
    place(namedLabel(lblSearch, u"lblSearch"_s, u"Search By :"_s, this), 120, 165, 1400, 285);
    place(make(cboSearch, u"cboSearch"_s, this), 1560, 120, 2400, 345);
    lblSearch->setBuddy(cboSearch);
    place(make(fraCustomer, u"fraCustomer"_s, this), 120, 600, 6600, 1260);
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The rows are 480 apart: the first starts at 255, the second at 255 + 480 = 735. Labels
        // sit 45 lower than the boxes beside them.
        const int top = 255 + i * 480;
        place(namedLabel(lblCustomer[k], u"lblCustomer_"_s + QString::number(i), QString(), fraCustomer), 120, top + 45,
              1800, 285);
        place(make(txtCustomer[k], u"txtCustomer_"_s + QString::number(i), fraCustomer), 1950, top, 1500, 345);
        lblCustomer[k]->setBuddy(txtCustomer[k]);
        btnCustomer[k] = controls::plainButton(fraCustomer, u"btnCustomer_"_s + QString::number(i), QString());
        place(btnCustomer[k], 3480, top, 375, 345);
        place(namedLabel(lblCustomerDesc[k], u"lblCustomerDesc_"_s + QString::number(i), QString(), fraCustomer), 3960,
              top + 45, 2520, 285);
        // The row number is captured by value, because the loop variable is gone by the time the
        // button is clicked.
        connect(btnCustomer[k], &QPushButton::clicked, this, [this, i] { btnCustomer_Click(i); });
    }
    place(make(fraMonth, u"fraMonth"_s, this), 120, 1980, 6600, 780);
    place(namedLabel(lblDateFrom, u"lblDateFrom"_s, u"Date Raised From :"_s, fraMonth), 120, 300, 1740, 285);
    place(make(dtpFrom, u"dtpFrom"_s, fraMonth), 1890, 255, 1440, 345);
    place(namedLabel(lbDatelTo, u"lbDatelTo"_s, u"Date Raised To :"_s, fraMonth), 3450, 300, 1500, 285);
    place(make(dtpTo, u"dtpTo"_s, fraMonth), 4980, 255, 1440, 345);
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblDateFrom->setBuddy(dtpFrom);
    lbDatelTo->setBuddy(dtpTo);
    place(make(chkDepositRaised, u"chkDepositRaised"_s, this, u"Deposit Raised Statement"_s), 120, 2880, 3000, 300);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Close"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 4200, 2850, 1215, 375);
    place(btnClose, 5505, 2850, 1215, 375);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    setFixedSize(px(6840), px(3360));
}

// Fills in what depends on the captions, the pictures and the current date. The list is cleared
// first, so loading again does not double its two entries.
void frmDepositStatement::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    const QString customer = word(&clsCaptions::CustomerCaption);
    cboSearch->clear();
    cboSearch->addItem(word(&clsCaptions::ItemCaption));
    cboSearch->addItem(customer);
    // Entry 1 is the customer caption added second above. With the box disabled below, the choice
    // cannot be changed by the user.
    cboSearch->setCurrentIndex(1);
    fraCustomer->setEnabled(true);
    cboSearch->setEnabled(false);
    for (std::size_t i = 0; i < 2; ++i) {
        btnCustomer[i]->setIcon(Picture(u"Search"_s));
        // These labels have a buddy, so Qt would read a single ampersand in the caption as a
        // shortcut mark; it is escaped to show as text.
        controls::setCaption(lblCustomer[i], (i == 0 ? u"From "_s : u"To "_s) + EscapeAmpersand(customer) + u" :"_s);
    }
    const QDate today = clock::today();
    dtpFrom->setDate(today);
    dtpTo->setDate(today);
}

// Lets the user pick the code for one row, 0 or 1. The browser is opened through a hook held by
// the main window; when no hook is set the click does nothing.
void frmDepositStatement::btnCustomer_Click(int index)
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    // The options are set before the hook shows the browser, and the choice is read from the same
    // object afterwards.
    browser.NewContract = false;
    browser.Payment = false;
    browser.EnableIsInactive = false;
    show(browser);
    // An empty number means nothing was chosen, so the row keeps its earlier code and description.
    if (browser.Number.isEmpty())
        return;
    const auto k = static_cast<std::size_t>(index);
    txtCustomer[k]->setText(browser.Number);
    controls::setCaption(lblCustomerDesc[k], EscapeAmpersand(browser.Description));
}

void frmDepositStatement::btnAccept_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnAccept->setEnabled(false);
    btnClose->setEnabled(false);
    bool waiting = true;
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The flag lets
    // the catch block call normalCursor again after the try block has done so, for example when
    // OpenDocument throws, without removing a cursor that belongs to someone else.
    const auto normalCursor = [&waiting] {
        if (waiting)
            QApplication::restoreOverrideCursor();
        waiting = false;
    };
    try {
        DepositStatementRequest r;
        r.FromCode = txtCustomer[0]->text();
        r.ToCode = txtCustomer[1]->text();
        r.From = DateTime::fromDate(dtpFrom->date());
        r.To = DateTime::fromDate(dtpTo->date());
        r.RaisedForm = chkDepositRaised->isChecked();
        r.PrintedAt = clock::now();
        const DepositStatementPage page = WriteDepositStatement(r);
        const QString path = WriteTempReport(page.Page.lines());
        // The wait cursor goes before a message box or the document is shown.
        normalCursor();
        // The message does not end the run: the page is already written and is opened once the
        // message is closed.
        if (!page.CustomersFound)
            ui::prompts().msgBox(u"No results found."_s, ui::vbInformation, u"No Results"_s);
        OpenDocument(path);
    } catch (const Error& e) {
        normalCursor();
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    }
    // Reached after success and after a reported Error alike, so the window can be used for
    // another statement.
    btnAccept->setEnabled(true);
    btnClose->setEnabled(true);
}

void frmDepositStatement::btnClose_Click() { reject(); }

} // namespace qb
