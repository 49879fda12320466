/*
 * Builds the slip window once, then refills it on each showing and turns what was typed into one
 * ServiceSlip on Accept. The constructor reads the consumables before BuildRows, because their
 * count fixes the number of quantity rows. Each show queues Form_Activate, which loads the
 * caller's item into the labels and keeps the price it read in m_charge. Accept checks the boxes,
 * compares the charge with m_charge, saves, and only then sets the results the caller reads.
 * Cancelling in any form goes through CancelTrans.
 */
#include "hygiene/windows/frmHygieneTransactions.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsParameters.h"
#include "core/windows/CodeDialogWidgets.h"
#include "hygiene/ServiceSlipCapture.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The window's design holds this many rows; more consumables add rows that scroll.
constexpr int DesignRows = 11;

// Registers a callback that empties this window's modal hook, so that a hook set earlier does not
// outlast a reset of the globals.
const globals::ResetRegistrar reset([] { modalHook<frmHygieneTransactions>() = nullptr; });

bool printsHygieneSlips()
{
    // Parameters() may hold nothing, which counts as not printing slips. It is asked on every
    // call, so Form_Activate and Accept each use the setting as it then stands.
    const std::shared_ptr<clsParameters>& p = Parameters();
    return p && p->PrintHygieneSlips();
}

} // namespace

frmHygieneTransactions::frmHygieneTransactions(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHygieneTransactions"_s);
    setWindowTitle(u"Hygiene Transactions"_s);
    setWindowIcon(MainWindowIcon());

    lblDate = codedialog::label(this, "lblDate", u"Service Date :"_s);
    dpTransDate = new QDateEdit(this);
    dpTransDate->setObjectName(u"dpTransDate"_s);
    dpTransDate->setCalendarPopup(true);
    dpTransDate->setDisplayFormat(u"dd/MM/yyyy"_s);
    lblSlipNumber = codedialog::label(this, "lblSlipNumber", u"Slip Number :"_s);
    txtSlipNumber = codedialog::textBox(this, "txtSlipNumber", 50);
    txtSlipNumber->onGotFocus = [this] { SelectAllText(*txtSlipNumber); };
    lblNextSite = codedialog::label(this, "lblNextSite", QString());
    lblNextSite->setStyleSheet(u"color: #ff0000; font-weight: bold;"_s);
    lblSiteDescription = codedialog::label(this, "lblSiteDescription", QString());
    lblItemDescription = codedialog::label(this, "lblItemDescription", QString());

    frameMain = new QScrollArea(this);
    frameMain->setObjectName(u"frameMain"_s);
    frameMain->setWidgetResizable(true);
    frameMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    txtServiceCharge = codedialog::textBox(this, "txtServiceCharge");
    txtServiceCharge->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtServiceCharge->setText(u"0.00"_s);
    NumberBox(*txtServiceCharge);
    btnAccept = codedialog::button(this, "btnAccept", u"Accept"_s);
    btnCancel = codedialog::button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);
    // With autoDefault off, Cancel does not become the default button when it has the focus, so
    // Enter there still presses Accept.
    btnCancel->setAutoDefault(false);

    auto* head = new QGridLayout;
    head->addWidget(lblDate, 0, 0);
    head->addWidget(dpTransDate, 0, 1);
    head->addWidget(lblNextSite, 0, 2, Qt::AlignRight);
    head->addWidget(lblSlipNumber, 1, 0);
    head->addWidget(txtSlipNumber, 1, 1);
    head->setColumnStretch(2, 1);
    auto* charge = new QHBoxLayout;
    charge->addStretch();
    charge->addWidget(codedialog::label(this, "lblServiceChargeH", u"Service Charge Incl :"_s));
    charge->addWidget(txtServiceCharge);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(lblSiteDescription);
    layout->addWidget(lblItemDescription);
    layout->addWidget(frameMain);
    layout->addLayout(charge);
    layout->addLayout(buttons);

    connect(dpTransDate, &QDateEdit::dateChanged, this, [this] { dpTransDate_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    // Load.
    try {
        // Must come before BuildRows, which sizes the grid from the count. A failed read is
        // reported and construction goes on; if the collection is then empty, Form_Activate turns
        // the user away.
        m_consumables.GetDescription();
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    BuildRows();
    dpTransDate->setDate(clock::today());
    // Set directly as well, since dateChanged fires only when the picker's date really changes.
    ServiceDate = DateTime::fromDate(clock::today());
    SetFirstSize(*this);
}

void frmHygieneTransactions::NumberBox(TextBox& box)
{
    // The callbacks capture the box by reference and are stored in that same box, so they do not
    // outlive it. Validation reports through cancel, hence the negation: a failed number check
    // sets cancel to true.
    box.onGotFocus = [&box] { SelectAllText(box); };
    box.onValidate = [&box](bool& cancel) { cancel = !ValidateNumberBox(box); };
}

void frmHygieneTransactions::BuildRows()
{
    auto* rows = new QWidget;
    rows->setObjectName(u"frameMainRows"_s);
    auto* grid = new QGridLayout(rows);
    grid->addWidget(codedialog::label(rows, "lblCodeTH", u"Charge Code"_s), 0, 0);
    grid->addWidget(codedialog::label(rows, "lblDescriptionH", u"Description"_s), 0, 1);
    QLabel* qty = codedialog::label(rows, "lblQTY", u"Qty"_s);
    qty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(qty, 0, 2);
    // With 4 consumables there are 11 rows, the last 7 without captions; with 15 there are 15.
    // Rows past the consumable count are padding that Accept neither checks nor saves.
    const int count = std::max<int>(DesignRows, m_consumables.Count());
    for (int k = 0; k < count; ++k) {
        const QString index = QString::number(k);
        auto* code = new QLabel(rows);
        code->setObjectName(u"lblCodeH"_s + index);
        auto* description = new QLabel(rows);
        description->setObjectName(u"lblDescription"_s + index);
        auto* box = new TextBox(rows);
        box->setObjectName(u"txtQty"_s + index);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaximumWidth(90);
        box->setText(u"0"_s);
        NumberBox(*box);
        grid->addWidget(code, k + 1, 0);
        grid->addWidget(description, k + 1, 1);
        grid->addWidget(box, k + 1, 2);
        // The three vectors run in parallel: index k is the same row in each, and Form_Activate
        // and Accept rely on that.
        lblCodeH.push_back(code);
        lblDescription.push_back(description);
        txtQty.push_back(box);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(count + 1, 1);
    frameMain->setWidget(rows);
    // At least the design's eleven rows in view; more show where the screen has room, else scroll.
    const QMargins margins = grid->contentsMargins();
    const int content = rows->sizeHint().height() - margins.top() - margins.bottom();
    // Takes the heading plus eleven rows as a share of the full height. For 23 consumables and a
    // content height of 480, 480 * 12 / 24 gives 240. Multiplying first keeps the integer division
    // from losing the fraction; with exactly 11 rows the share is the whole.
    const int elevenRows = content * (DesignRows + 1) / (count + 1);
    frameMain->setMinimumHeight(elevenRows + margins.top() + margins.bottom() + 2 * frameMain->frameWidth());
    frameMain->setMinimumWidth(480);

    // Tab runs from the date through the quantities to Accept and Cancel, and only then to the
    // charge and the slip number, so the usual entry of quantities ends on Accept.
    QWidget* previous = dpTransDate;
    for (TextBox* box : txtQty) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, btnAccept);
    setTabOrder(btnAccept, btnCancel);
    setTabOrder(btnCancel, txtServiceCharge);
    setTabOrder(txtServiceCharge, txtSlipNumber);
}

void frmHygieneTransactions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation follows the show, from the window's own loop.
    QTimer::singleShot(0, this, [this] {
        // The window may have been closed again before the queued call runs, in which case nothing
        // is to be loaded.
        if (isVisible())
            Form_Activate();
    });
}

void frmHygieneTransactions::Form_Activate()
{
    if (m_consumables.Count() == 0) {
        ui::prompts().msgBox(u"No Consumables present for selection."_s, ui::vbInformation, u"Quellbay"_s);
        // Set before closing, so that the caller sees a cancelled item when the modal call
        // returns.
        CancelTrans = true;
        QDialog::reject();
        return;
    }
    // Clears every row, padding included, because the window is reused and would otherwise show
    // the previous item's quantities.
    for (TextBox* box : txtQty)
        box->setText(u"0"_s);
    for (int k = 0; k < m_consumables.Count(); ++k) {
        // The collection counts from 1 and the label vectors from 0: Item(1) fills row 0.
        const auto consumable = m_consumables.Item(k + 1);
        lblCodeH[static_cast<std::size_t>(k)]->setText(consumable->Code());
        lblDescription[static_cast<std::size_t>(k)]->setText(consumable->Abbreviation() + u" - "_s +
                                                             consumable->Description());
    }
    lblSiteDescription->setText(siteNumber + u" - "_s + SiteDescription);
    lblItemDescription->setText(ItemDescription);

    try {
        m_charge = ReadPricePerService(BookingNum);
    } catch (const std::exception& e) {
        // Zero replaces the previous item's charge, which must not stay as the base for
        // comparison. Accept then treats 0.00 as unchanged and any other amount as a new price.
        m_charge = Currency();
        codedialog::reportError(e);
    }
    txtServiceCharge->setText(vbFormat(Variant(m_charge), u"0.00"_s));

    txtSlipNumber->clear();
    lblNextSite->setText(NextSite ? u"NEXT SITE START"_s : QString());
    // Accept makes the same test, so the number is required just when its box is shown.
    const bool asked = SlipNumberAsked(NextSite, printsHygieneSlips());
    lblSlipNumber->setVisible(asked);
    txtSlipNumber->setVisible(asked);
    if (asked)
        txtSlipNumber->setFocus();
    else
        txtQty.front()->setFocus();
}

// Keeps ServiceDate in step with the picker while the window is open; Accept sets it once more
// from the slip that was saved.
void frmHygieneTransactions::dpTransDate_Change() { ServiceDate = DateTime::fromDate(dpTransDate->date()); }

void frmHygieneTransactions::btnAccept_Click()
{
    // Enter may press Accept while a box still holds letters: every box is tested first.
    const auto rows = static_cast<std::size_t>(m_consumables.Count());
    for (std::size_t k = 0; k < rows; ++k)
        if (!ValidateNumberBox(*txtQty[k])) {
            txtQty[k]->setFocus();
            return;
        }
    if (!ValidateNumberBox(*txtServiceCharge)) {
        txtServiceCharge->setFocus();
        return;
    }

    if (!SlipNumberAsked(NextSite, printsHygieneSlips())) {
        // SlipNumber is taken from this box after saving, so clearing it returns an empty number
        // where none is asked.
        txtSlipNumber->clear();
    } else if (txtSlipNumber->text().isEmpty()) {
        ui::prompts().msgBox(u"Slip Number Required."_s, ui::vbExclamation, u"Quellbay"_s);
        txtSlipNumber->setFocus();
        return;
    }

    ServiceSlip slip;
    slip.MainID = MainID;
    slip.siteNumber = siteNumber;
    slip.TransactionDate = DateTime::fromDate(dpTransDate->date());
    slip.BookingNum = BookingNum;
    try {
        // Every consumable gets a line, those with quantity 0 too; leaving any out is not done
        // here. The conversions stand inside the try, so an exception from one is reported like a
        // failed save and leaves the window open.
        for (std::size_t k = 0; k < rows; ++k)
            slip.Lines.push_back({lblCodeH[k]->text(), Variant(txtQty[k]->text()).toCurrency()});
        const Currency charge = Variant(txtServiceCharge->text()).toCurrency();
        // A new price goes into the slip only when the amount differs: 85.00 read and 90.00 typed
        // passes 90.00, while 85.00 typed again passes none.
        if (charge != m_charge)
            slip.NewPricePerService = charge;
        SaveServiceSlip(slip);
    } catch (const std::exception& e) {
        // Nothing of the slip was written; the user may try again.
        codedialog::reportError(e);
        return;
    }
    // Handed over only after the save succeeded. The slip number is not among the fields filled in
    // the slip; the caller gets it from here.
    SlipNumber = txtSlipNumber->text();
    ServiceDate = slip.TransactionDate;
    QDialog::accept();
}

void frmHygieneTransactions::btnCancel_Click()
{
    CancelTrans = true;
    // The qualified call matters: a plain reject() would reach the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Escape and the title bar's close button arrive here through QDialog, so they set CancelTrans
// just as the Cancel button does.
void frmHygieneTransactions::reject() { btnCancel_Click(); }

} // namespace qb
