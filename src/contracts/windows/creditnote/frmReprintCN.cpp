/*
 * Lists contract credit notes by date, customer and volume, prints the checked ones again, or lets
 * the user go on to create a new one. Form_Load fills the printers, dates and columns and then
 * makes the first call to RefreshList, which rebuilds the list from the filter controls each time
 * one of them changes. The rows themselves carry what printing needs: btnAccept_Click reads the
 * volume, date and id back from the list's cells. The window ends through Create or Close, and the
 * caller learns which from CancelTrans.
 */
#include "contracts/windows/creditnote/frmReprintCN.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/creditnote/CreditNoteReprints.h"
#include "contracts/documents/crGroupInvoiceReprint.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// A reset of the globals also clears this window's modal hook, so that a hook set earlier does not
// carry over.
const globals::ResetRegistrar reset([] { modalHook<frmReprintCN>() = nullptr; });

QLabel* label(QWidget* parent, const QString& name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// As with label, the parent owns the button and the object name makes it findable. An empty
// caption is used for the two search buttons, which get a picture in Form_Load.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// The order must match the headings in Form_Load, since these values serve as the cell numbers of
// a row. Customer, 0, is the item's own text; Date, 1, to TransNo, 6, are its sub-items.
enum Column { Customer, Date, Volume, InvNum, Amount, Shift, TransNo };
} // namespace

frmReprintCN::frmReprintCN(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReprintCN"_s);
    setModal(true);
    setWindowTitle(u"Reprint Credit Notes"_s);
    // Left only through its two buttons.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);

    auto* filters = new QGroupBox(this);
    filters->setObjectName(u"frameFilters"_s);
    auto* grid = new QGridLayout(filters);
    chkDate = new QCheckBox(u"Apply Date Filter"_s, filters);
    chkDate->setObjectName(u"chkDate"_s);
    dpStart = new QDateEdit(filters);
    dpStart->setObjectName(u"dpStart"_s);
    dpEnd = new QDateEdit(filters);
    dpEnd->setObjectName(u"dpEnd"_s);
    for (QDateEdit* d : {dpStart, dpEnd})
        d->setCalendarPopup(true);
    grid->addWidget(chkDate, 0, 0);
    grid->addWidget(label(filters, u"lblStart"_s, u"Start Date"_s), 0, 1);
    grid->addWidget(dpStart, 0, 2);
    grid->addWidget(label(filters, u"lblEnd"_s, u"End Date"_s), 0, 3);
    grid->addWidget(dpEnd, 0, 4);
    chkCustomer = new QCheckBox(u"Apply Customer Filter"_s, filters);
    chkCustomer->setObjectName(u"chkCustomer"_s);
    btnSearchCust = button(filters, u"btnSearchCust"_s, QString());
    lblCustCode = label(filters, u"lblCustCode"_s);
    lblCustDesc = label(filters, u"lblCustDesc"_s);
    grid->addWidget(chkCustomer, 1, 0);
    grid->addWidget(btnSearchCust, 1, 1);
    grid->addWidget(lblCustCode, 1, 2);
    grid->addWidget(lblCustDesc, 1, 3, 1, 2);
    chkVolume = new QCheckBox(u"Apply Volume Filter"_s, filters);
    chkVolume->setObjectName(u"chkVolume"_s);
    btnSearchVolume = button(filters, u"btnSearchVolume"_s, QString());
    lblVolume = label(filters, u"lblVolume"_s);
    lblContract = label(filters, u"lblContract"_s);
    grid->addWidget(chkVolume, 2, 0);
    grid->addWidget(btnSearchVolume, 2, 1);
    grid->addWidget(lblVolume, 2, 2);
    grid->addWidget(label(filters, u"lblContractH"_s, u"Contract No"_s), 2, 3);
    grid->addWidget(lblContract, 2, 4);
    grid->setColumnStretch(4, 1);
    layout->addWidget(filters);

    lvCreditNote = new ListView(this);
    lvCreditNote->setObjectName(u"lvCreditNote"_s);
    lvCreditNote->setCheckBoxes(true);
    lvCreditNote->setMinimumSize(640, 260);
    layout->addWidget(lvCreditNote, 1);

    auto* bottom = new QHBoxLayout;
    btnSelectAll = button(this, u"btnSelectAll"_s, u"Select All"_s);
    btnSelectNone = button(this, u"btnSelectNone"_s, u"Select None"_s);
    bottom->addWidget(btnSelectAll);
    bottom->addWidget(btnSelectNone);
    bottom->addStretch();
    bottom->addWidget(label(this, u"lblReportPrinter"_s, u"Reports to :"_s));
    cboReportPrinter = new QComboBox(this);
    cboReportPrinter->setObjectName(u"cboReportPrinter"_s);
    cboReportPrinter->setMinimumWidth(150);
    bottom->addWidget(cboReportPrinter);
    layout->addLayout(bottom);
    auto* buttons = new QHBoxLayout;
    btnAccept = button(this, u"btnAccept"_s, u"Print Credit Note/s"_s);
    btnCreateCN = button(this, u"btnCreateCN"_s, u"Create Credit Note"_s);
    btnClose = button(this, u"btnClose"_s, u"Close"_s);
    buttons->addStretch();
    for (QPushButton* b : {btnAccept, btnCreateCN, btnClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCreateCN, &QPushButton::clicked, this, [this] { btnCreateCN_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAll_Click(); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { btnSelectNone_Click(); });
    connect(btnSearchCust, &QPushButton::clicked, this, [this] { btnSearchCust_Click(); });
    connect(btnSearchVolume, &QPushButton::clicked, this, [this] { btnSearchVolume_Click(); });
    // The clicked signal comes from the user's click and not from setChecked, so ticking a filter
    // in code does not reload the list by itself.
    for (QCheckBox* c : {chkDate, chkCustomer, chkVolume})
        connect(c, &QCheckBox::clicked, this, [this] { RefreshList(); });
    // Setting the dates in Form_Load also raises dateChanged. The m_loaded test holds those early
    // calls back until the columns exist.
    for (QDateEdit* d : {dpStart, dpEnd})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (m_loaded)
                RefreshList();
        });
    SetFirstSize(*this);
}

// Has to run before the window is shown: the printers, the dates, the columns and the first list
// all come from here.
void frmReprintCN::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    btnSearchCust->setIcon(Picture(u"Search"_s));
    btnSearchVolume->setIcon(Picture(u"Search"_s));
    cboReportPrinter->clear();
    // When the fourth entry is "Screen Print" it is the sole choice. Otherwise the list is Screen
    // Print, the first entry and the third, with the first entry preselected: entries A, B, C and
    // D give Screen Print, A and C, opening on A.
    const std::array<QString, 4>& printers = WorkstationPrinters();
    if (printers[3] != u"Screen Print"_s) {
        cboReportPrinter->addItems({u"Screen Print"_s, printers[0], printers[2]});
        cboReportPrinter->setCurrentIndex(1);
    } else {
        cboReportPrinter->addItem(u"Screen Print"_s);
        cboReportPrinter->setCurrentIndex(0);
    }
    // The pickers open on the current month.
    const QDate today = clock::today();
    // On 17 May this gives 1 May to 17 May. The dates take effect once chkDate is ticked.
    dpStart->setDate(QDate(today.year(), today.month(), 1));
    dpEnd->setDate(today);
    lvCreditNote->ClearListItems();
    const float width = lvCreditNote->ShareWidth(9600);
    const char* headings[] = {"Customer", "Date", "Volume", "Inv Num", "Amount", "Shift", "TransNo"};
    // The shares add up to 0.96, so the columns stay a little narrower than the full width.
    // TransNo gets a width of 0: it is there to keep the credit note's id in the row for printing,
    // not to be read.
    const float shares[] = {0.26f, 0.14f, 0.14f, 0.14f, 0.14f, 0.14f, 0.0f};
    for (int c = 0; c < 7; ++c)
        lvCreditNote->AddColumnHeader(QString::fromLatin1(headings[c]), width * shares[c]);
    // Set just before the first load, so from here on a change of date reloads the list too.
    m_loaded = true;
    RefreshList();
}

// Reads the filters afresh and rebuilds the list, which also drops the check marks the user had
// set. As the old rows go first, a failed query leaves an empty list beside the error and not rows
// from an earlier filter.
void frmReprintCN::RefreshList()
{
    lvCreditNote->ClearListItems();
    CreditNoteReprintFilter f;
    // Each filter's value is passed along even when its box is not ticked; the by flags say which
    // ones count.
    f.byDate = chkDate->isChecked();
    f.start = dpStart->date();
    f.end = dpEnd->date();
    f.byCustomer = chkCustomer->isChecked();
    f.customer = lblCustCode->text();
    f.byVolume = chkVolume->isChecked();
    // A volume not yet chosen is an empty label, which toInt turns into 0.
    f.volume = lblVolume->text().toInt();
    try {
        for (const CreditNoteReprintRow& r : ListContractCreditNotes(f)) {
            ListItem* item = lvCreditNote->AddListItem(r.customer);
            item->setSubItems(Date, vbFormat(Variant(r.date), u"Short Date"_s));
            item->setSubItems(Volume, QString::number(r.volume));
            item->setSubItems(InvNum, r.invoiceNumber);
            item->setSubItems(Amount, Variant(r.amount).toString());
            item->setSubItems(Shift, r.shift);
            // This is the id that btnAccept_Click hands to the report, so it must stay a plain
            // number that toInt can read.
            item->setSubItems(TransNo, QString::number(r.id));
        }
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical,
                             u"Quellbay"_s);
    }
}

// Prints the checked rows one after another. A row that fails shows its error and the loop goes
// on, so one bad document does not hold up the rest.
void frmReprintCN::btnAccept_Click()
{
    // An error message lets events through while the loop is under way, and with the button
    // disabled a second click cannot start another run inside this one.
    btnAccept->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int checked = 0, printed = 0;
    // The list counts its rows from 1, so the last row is the count itself.
    for (int i = 1; i <= lvCreditNote->ListItemCount(); ++i) {
        ListItem* row = lvCreditNote->ListItems(i);
        if (!row->Checked())
            continue;
        ++checked;
        try {
            clsGroupReservation contract;
            // The contract is loaded anew for each row from its volume number, so rows of
            // different contracts can be checked together.
            contract.LoadFromId(row->SubItems(Volume).toInt());
            crGroupInvoiceReprint report;
            // The date comes back from the Short Date text in the cell, so it carries the day
            // without a time, and the text must be in a form that Variant can read as a date.
            const Variant date(row->SubItems(Date));
            report.GenerateReport(contract, row->SubItems(TransNo).toInt(), date.toDate(), QString(), false);
            // Declared inside the loop, so each document starts again from one copy.
            std::int16_t copies = 1;
            PrintOutOnPrinter(report, cboReportPrinter->currentText(), copies);
            ++printed;
        } catch (const Error& e) {
            // The wait cursor is removed for the message and set again after it, so the single
            // restore after the loop still matches. Qt stacks these overrides, and one left over
            // would keep the hourglass on.
            QApplication::restoreOverrideCursor();
            ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                                 ui::vbCritical, u"Quellbay"_s);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(true);
    // Success is reported only when every checked credit note printed.
    if (printed == checked)
        ui::prompts().msgBox(u"All Documents Printed Successfully!"_s, ui::vbInformation, u"Quellbay"_s);
}

// CancelTrans is set before the window ends, as the caller reads it afterwards; False asks for a
// new credit note. Nothing is created here.
void frmReprintCN::btnCreateCN_Click()
{
    CancelTrans = false;
    hide();
    done(QDialog::Accepted);
}

void frmReprintCN::btnClose_Click()
{
    CancelTrans = true;
    hide();
    done(QDialog::Rejected);
}

// Sets the marks in the list without reloading it, so both buttons act on the rows that the
// present filters show.
void frmReprintCN::checkAll(bool checked)
{
    for (int i = 1; i <= lvCreditNote->ListItemCount(); ++i)
        lvCreditNote->ListItems(i)->setChecked(checked);
}

void frmReprintCN::btnSelectAll_Click() { checkAll(true); }
void frmReprintCN::btnSelectNone_Click() { checkAll(false); }

void frmReprintCN::btnSearchCust_Click()
{
    // The customer browser is opened through a target that may not be set; the click then opens
    // nothing and the chosen customer stays as it was.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (show) {
        frmCustomersKestra browser(this);
        browser.Search = true;
        show(browser);
        // An empty number means nothing was picked, and the former customer is kept. Code and
        // description change together so that they describe the same customer.
        if (!browser.Number.isEmpty()) {
            lblCustCode->setText(browser.Number);
            lblCustDesc->setText(browser.Description);
        }
    }
    // Choosing a customer does not tick the filter. The list is reloaded just when the filter is
    // already on, even if the choice did not change.
    if (chkCustomer->isChecked())
        RefreshList();
}

// Picks the volume to filter by. The code goes to lblVolume, which RefreshList reads as a number;
// the contract number beside it is for display and takes no part in the filter.
void frmReprintCN::btnSearchVolume_Click()
{
    frmSelectAgent list(this);
    list.Form_Load();
    list.ItemType = u"Contract"_s;
    list.ShowModal();
    if (!list.Code.isEmpty()) {
        lblVolume->setText(list.Code);
        QString contract = list.Description.trimmed();
        // Takes off the leading zeros one at a time: "000120" becomes "120", with the zero at the
        // end kept. A text of zeros alone ends up empty, which also ends the loop.
        while (contract.startsWith(u'0'))
            contract.remove(0, 1);
        lblContract->setText(contract);
    }
    if (chkVolume->isChecked())
        RefreshList();
}

} // namespace qb
