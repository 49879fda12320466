/*
 * Checks an item's availability over a period and lets the user settle what happens to it. The
 * widgets themselves hold the working state: both fills read the item code and the dates back from
 * the boxes and labels, and a row's text colour records what kind of row it is. Setting the period
 * end starts the fills, and clicks on rows then look up customers and enable buttons. The three
 * ways of going on all end in accept(), so the result is told by the two cancel flags and by the
 * item code left in txtItemCode.
 */
#include "contracts/windows/frmConfirm.h"

#include "contracts/ConfirmItem.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/WindowSize.h"
#include "core/modGeneral/Lookups.h"
#include "customers/clsCustomer.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Column 0 is coloured through the row itself and the others as sub-items 1 to columns - 1, so
// columns counts the first one too: 6 colours sub-items 1 to 5.
void colourRow(ListItem& row, std::int32_t colour, int columns)
{
    row.setForeColor(colour);
    for (int k = 1; k < columns; ++k)
        row.setSubItemForeColor(k, colour);
}

// The captions are the only place the period is kept, so their text must be convertible to a date.
// Both fills call this inside their try block, where an Error from the conversion is reported.
DateTime periodDate(const QLabel& caption) { return Variant(caption.text()).toDate(); }

} // namespace

// Reads the first column only, which colourRow sets along with the rest. The colour numbers hold
// red in the lowest byte: 0x0080FF is red 255, green 128, blue 0. Changing how rows are coloured
// therefore changes what the click handlers do.
bool IsRowColoured(const ListItem& row, std::int32_t vbColour)
{
    return row.foreground(0).color() == vbColourToQColor(vbColour);
}

// Builds the widgets and the empty lists. Nothing is looked up until setDateEnd is called.
frmConfirm::frmConfirm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmConfirm"_s);
    setWindowTitle(u"Confirm Selected Item"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    frameItemDetails = Named(new QGroupBox(this), "frameItemDetails");
    txtItemCode = Named(new QLineEdit(frameItemDetails), "txtItemCode");
    txtItemDesc = Named(new QLineEdit(frameItemDetails), "txtItemDesc");
    txtCustomerCode = Named(new QLineEdit(frameItemDetails), "txtCustomerCode");
    txtCustomerDesc = Named(new QLineEdit(frameItemDetails), "txtCustomerDesc");
    txtQty = Named(new QLineEdit(frameItemDetails), "txtQty");
    lblDateStart = Named(new QLabel(frameItemDetails), "lblDateStart");
    lblDateEnd = Named(new QLabel(frameItemDetails), "lblDateEnd");
    for (QLineEdit* box : {txtItemCode, txtItemDesc, txtCustomerCode, txtCustomerDesc, txtQty})
        box->setReadOnly(true);
    auto* details = new QGridLayout(frameItemDetails);
    details->addWidget(new QLabel(u"Item"_s, frameItemDetails), 0, 0);
    details->addWidget(txtItemCode, 0, 1);
    details->addWidget(txtItemDesc, 0, 2);
    details->addWidget(new QLabel(u"Customer"_s, frameItemDetails), 1, 0);
    details->addWidget(txtCustomerCode, 1, 1);
    details->addWidget(txtCustomerDesc, 1, 2);
    details->addWidget(new QLabel(u"Qty"_s, frameItemDetails), 2, 0);
    details->addWidget(txtQty, 2, 1);
    details->addWidget(new QLabel(u"Date Start"_s, frameItemDetails), 3, 0);
    details->addWidget(lblDateStart, 3, 1);
    details->addWidget(new QLabel(u"Date End"_s, frameItemDetails), 4, 0);
    details->addWidget(lblDateEnd, 4, 1);

    lvDetails = Named(new ListView(this), "lvDetails");
    lvAvailable = Named(new ListView(this), "lvAvailable");
    lblOnContract = Named(new QLabel(u"On Contract"_s, this), "lblOnContract");
    lblOnQuote = Named(new QLabel(u"On Quote"_s, this), "lblOnQuote");
    // The label serves as the key to the list's colours, so it takes the same constant as the
    // rows. The On Quote tick box does the same for the list of available items.
    QPalette red = lblOnContract->palette();
    red.setColor(QPalette::WindowText, vbColourToQColor(OnContractColour));
    lblOnContract->setPalette(red);
    txtStatusCust = Named(new QLineEdit(this), "txtStatusCust");
    txtStatusDesc = Named(new QLineEdit(this), "txtStatusDesc");
    txtStatusMobile = Named(new QLineEdit(this), "txtStatusMobile");
    txtStatusTel = Named(new QLineEdit(this), "txtStatusTel");
    for (QLineEdit* box : {txtStatusCust, txtStatusDesc, txtStatusMobile, txtStatusTel})
        box->setReadOnly(true);
    chkOnHand = Named(new QCheckBox(u"On Hand"_s, this), "chkOnHand");
    chkOnQuote = Named(new QCheckBox(u"On Quote"_s, this), "chkOnQuote");
    // Both ticks are set from the start, so the first fill asks for items on hand as well as those
    // on quotations.
    chkOnHand->setChecked(true);
    chkOnQuote->setChecked(true);
    QPalette orange = chkOnQuote->palette();
    orange.setColor(QPalette::WindowText, vbColourToQColor(OnQuoteColour));
    chkOnQuote->setPalette(orange);
    btnUseSelected = Named(new QPushButton(u"Use Selected Item"_s, this), "btnUseSelected");
    btnRemoveFromContract = Named(new QPushButton(u"Cancel Item"_s, this), "btnRemoveFromContract");
    btnCancelContract = Named(new QPushButton(u"Cancel Contract"_s, this), "btnCancelContract");
    btnContinue = Named(new QPushButton(u"Continue "_s, this), "btnContinue");
    // Stays off until a row of the available list is clicked. btnContinue_Click also reads this
    // state.
    btnUseSelected->setEnabled(false);

    // The lists, boxes and labels were created as children of the dialog. Adding them to this
    // group's layout makes them children of the group.
    auto* status = new QGroupBox(u"Item Status Level"_s, this);
    auto* statusLayout = new QGridLayout(status);
    statusLayout->addWidget(lvDetails, 0, 0, 1, 4);
    statusLayout->addWidget(lblOnContract, 1, 0);
    statusLayout->addWidget(lblOnQuote, 1, 1);
    const QString captions[4] = {u"Customer"_s, u"Customer Desc"_s, u"Mobile Phone"_s, u"Telephone No"_s};
    QLineEdit* boxes[4] = {txtStatusCust, txtStatusDesc, txtStatusMobile, txtStatusTel};
    // Captions and boxes are paired by index and take grid rows 2 to 5, below the list and the
    // colour key.
    for (int i = 0; i < 4; ++i) {
        statusLayout->addWidget(new QLabel(captions[i], status), 2 + i, 0);
        statusLayout->addWidget(boxes[i], 2 + i, 1, 1, 3);
    }
    auto* available = new QGroupBox(u"Available Items"_s, this);
    auto* availableLayout = new QGridLayout(available);
    availableLayout->addWidget(lvAvailable, 0, 0, 1, 2);
    availableLayout->addWidget(chkOnHand, 1, 0);
    availableLayout->addWidget(chkOnQuote, 1, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(frameItemDetails, 0, 0, 1, 4);
    layout->addWidget(status, 1, 0, 1, 2);
    layout->addWidget(available, 1, 2, 1, 2);
    layout->addWidget(btnUseSelected, 2, 0);
    layout->addWidget(btnRemoveFromContract, 2, 1);
    layout->addWidget(btnCancelContract, 2, 2);
    layout->addWidget(btnContinue, 2, 3);

    connect(chkOnHand, &QCheckBox::clicked, this, [this] { chkOnHand_Click(); });
    connect(chkOnQuote, &QCheckBox::clicked, this, [this] { chkOnQuote_Click(); });
    // The clicked item is not passed on; the handlers ask the list for its selected row instead.
    connect(lvDetails, &QTreeWidget::itemClicked, this, [this] { lvDetails_ItemClick(); });
    connect(lvAvailable, &QTreeWidget::itemClicked, this, [this] { lvAvailable_ItemClick(); });
    connect(btnUseSelected, &QPushButton::clicked, this, [this] { btnUseSelected_Click(); });
    connect(btnContinue, &QPushButton::clicked, this, [this] { btnContinue_Click(); });
    connect(btnRemoveFromContract, &QPushButton::clicked, this, [this] { btnRemoveFromContract_Click(); });
    connect(btnCancelContract, &QPushButton::clicked, this, [this] { btnCancelContract_Click(); });
    // The columns must exist before a fill, because the rows write their sub-items by column
    // number.
    SetupListColumns();
    SetFirstSize(*this);
}

void frmConfirm::SetupListColumns()
{
    lvDetails->clear();
    lvAvailable->clear();
    // The order here fixes the column numbers used by the fills. QuoteID has width 0: it is there
    // to carry the quotation number for lvAvailable_ItemClick, which reads it as sub-item 4.
    const struct {
        const char* caption;
        float width;
    } details[] = {{"Hire #", 1125}, {"Contract", 1125}, {"Volume", 1125}, {"Start Date", 1125}, {"End Date", 1125},
                   {"Qty", 1065}},
      available[] = {{"Item - Description", 3375}, {"Qty", 1065}, {"Start Date", 1125}, {"End Date", 1125}, {"QuoteID", 0}};
    for (const auto& c : details)
        lvDetails->AddColumnHeader(QString::fromLatin1(c.caption), c.width);
    for (const auto& c : available)
        lvAvailable->AddColumnHeader(QString::fromLatin1(c.caption), c.width);
}

// A QLabel raises no signal when its text changes, so the handler is called directly. Writing to
// lblDateEnd in any other way leaves the lists as they were, while setting the same date again
// refills them.
void frmConfirm::setDateEnd(const QString& text)
{
    lblDateEnd->setText(text);
    lblDateEnd_Change();
}

// The status list has to be filled first, since FillAvailableItems looks at its first row to
// decide on the Continue button.
void frmConfirm::lblDateEnd_Change()
{
    FillItemStatus();
    FillAvailableItems();
}

// Lists what holds the item in the period. The list is emptied beforehand, so after an Error it
// shows only the rows added up to then and none of an earlier fill.
void frmConfirm::FillItemStatus()
{
    lvDetails->ClearListItems();
    try {
        // The qb:: prefix is needed: inside the class the plain name would find this member
        // function instead of the free function that does the query.
        for (const ItemStatusRow& r : qb::FillItemStatus(txtItemCode->text(), periodDate(*lblDateStart), periodDate(*lblDateEnd))) {
            ListItem* row = lvDetails->AddListItem(r.Cells[0]);
            for (int k = 1; k < 6; ++k)
                row->setSubItems(k, r.Cells[static_cast<std::size_t>(k)]);
            // Red marks a booking and 0, which is black, a quotation. lvDetails_ItemClick relies
            // on this to know what kind of number the first column holds.
            colourRow(*row, r.OnContract ? OnContractColour : 0, 6);
        }
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

// Lists the alternatives according to the two tick boxes, then sets the buttons anew. The button
// part stands after the catch, so it also runs when the query has failed.
void frmConfirm::FillAvailableItems()
{
    lvAvailable->ClearListItems();
    try {
        for (const AvailableItemRow& r :
             qb::FillAvailableItems(txtItemCode->text(), periodDate(*lblDateStart), periodDate(*lblDateEnd),
                                    m_contractItems, chkOnHand->isChecked(), chkOnQuote->isChecked())) {
            ListItem* row = lvAvailable->AddListItem(r.ItemCode);
            row->setSubItems(1, r.Qty);
            row->setSubItems(2, r.DateStart);
            row->setSubItems(3, r.DateEnd);
            row->setSubItems(4, r.QuoteID);
            // Only rows on a quotation are coloured. The others keep the default colour, and the
            // click handlers take them as free of one.
            if (r.OnQuote)
                colourRow(*row, OnQuoteColour, 5);
        }
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
    // Which buttons the fill leaves usable.
    btnUseSelected->setEnabled(false);
    // The decision gets at most one entry, rebuilt from the first status row: its colour tells
    // whether it is a booking, and its cells are left empty. ListItems counts from 1. With no
    // status rows the vector is empty. The button's present state goes in as well, because the
    // result may depend on it.
    std::vector<ItemStatusRow> status;
    if (const int n = lvDetails->ListItemCount(); n > 0)
        status.push_back({IsRowColoured(*lvDetails->ListItems(1), OnContractColour), {}});
    btnContinue->setEnabled(ContinueAfterFill(status, btnContinue->isEnabled()));
}

// Only the available list is filled again; the status list does not depend on the ticks. The
// refill drops the selection, so Use Selected Item goes off until another row is clicked.
void frmConfirm::chkOnHand_Click() { FillAvailableItems(); }
void frmConfirm::chkOnQuote_Click() { FillAvailableItems(); }

// Shows who is behind a row. Both callers run it inside a try block, so an Error from the lookup
// ends in a message and not in the event loop.
void frmConfirm::showCustomer(const QString& code)
{
    txtStatusCust->setText(code);
    clsCustomer customer;
    customer.LoadFromId(code);
    txtStatusDesc->setText(customer.Description());
    txtStatusMobile->setText(customer.CellPhone());
    txtStatusTel->setText(customer.Telephone());
}

void frmConfirm::lvDetails_ItemClick()
{
    const ListItem* row = lvDetails->SelectedItem();
    if (!row)
        return;
    try {
        // The first column holds a booking number in a red row and a quotation number otherwise,
        // so the colour has to choose the lookup.
        showCustomer(IsRowColoured(*row, OnContractColour) ? BookingCustomer(row->Text()) : QuotationCustomer(row->Text()));
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
}

// A row on a quotation shows that quotation's customer, found through the QuoteID column. Any
// other row has no customer to show, so the boxes are emptied to remove the one from an earlier
// click.
void frmConfirm::lvAvailable_ItemClick()
{
    const ListItem* row = lvAvailable->SelectedItem();
    if (!row)
        return;
    try {
        if (IsRowColoured(*row, OnQuoteColour)) {
            showCustomer(QuotationCustomer(row->SubItems(4)));
        } else {
            for (QLineEdit* box : {txtStatusCust, txtStatusDesc, txtStatusMobile, txtStatusTel})
                box->clear();
        }
    } catch (const Error& e) {
        ShowErrorMessage(e);
    }
    // Comes after the catch on purpose: a failed customer lookup does not stop the item from being
    // chosen.
    btnUseSelected->setEnabled(true);
}

// True for Yes only, so every other way of leaving the message counts as a refusal.
bool frmConfirm::ask(const QString& text)
{
    return ui::prompts().msgBox(text, ui::vbYesNo | ui::vbExclamation, u"Quellbay"_s) == ui::vbYes;
}

// Puts the chosen alternative in place of the item. Refusing the question leaves everything as it
// was. The window stays open and the lists are not filled again, so they still show the result for
// the earlier item; the change takes effect when the user continues.
void frmConfirm::btnUseSelected_Click()
{
    const ListItem* row = lvAvailable->SelectedItem();
    if (!row)
        return;
    if (IsRowColoured(*row, OnQuoteColour) &&
        !ask(u"Item Selected is currently on quote.  Selecting this item may affect the quote negitively!\n"
             u"Are you sure you want to continue with the current selection?"_s))
        return;
    // An alternative has been taken, so going on is possible even where the fill had turned
    // Continue off.
    btnContinue->setEnabled(true);
    txtItemCode->setText(row->Text());
    txtItemDesc->setText(GetItemDescriptionByCode(row->Text()));
}

// Asks only when the status list has rows and no available row has been clicked since the last
// fill, which the disabled Use Selected Item button tells. With an empty status list it accepts at
// once.
void frmConfirm::btnContinue_Click()
{
    if (lvDetails->ListItemCount() > 0 && !btnUseSelected->isEnabled() &&
        !ask(u"Item is currently on quote.  Selecting this item may affect the quote negitively!\n"
             u"Are you sure you want to continue?"_s))
        return;
    accept();
}

void frmConfirm::btnRemoveFromContract_Click()
{
    if (!ask(u"This will remove the current item from the contract being created!\nAre you sure you want to continue?"_s))
        return;
    // accept() gives the same dialog result as Continue does, so the flag must be set for the
    // opener to tell the two apart.
    m_cancelItem = true;
    accept();
}

void frmConfirm::btnCancelContract_Click()
{
    if (!ask(u"This will cancel the creation of the contract!\nAre you sure you want to continue?"_s))
        return;
    m_cancelContract = true;
    accept();
}

} // namespace qb
