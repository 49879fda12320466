/*
 * Looks up one record of a chosen kind (contract, item, invoice, credit note, plant number, serial
 * number or work order) and shows it read-only. btnSearch_Click picks the search by the checked
 * radio button; that search queries the company database, copies the first row into the labels of
 * a result frame and has showView reveal that frame. The result frames lie on one spot, and two of
 * them serve two kinds each, so the searches sharing a frame also rewrite its changing captions.
 * Values needed for a further lookup are read before the recordset is closed. FromWo has to be set
 * before Form_Load, which places the frames and can lock the window to work orders.
 */
#include "controls/frmSelectContractAll.h"

#include "platform/db/SqliteFunctions.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSelectContractAll>() = nullptr; });

// Position and size of the result frames in twips; px turns them into pixels where they are used.
constexpr int ViewWidth = 8172;
constexpr int ViewHeight = 852;
constexpr int ViewLeft = 120;
constexpr int ViewTop = 2060;
// The carriage return code, as key-press handlers receive it.
constexpr int KeyEnter = 13;

// Text for a label: null and empty values become a blank instead of being converted.
QString shown(const Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return QString();
    return value.toString();
}

// Tests a pattern by constructing it: the object is thrown away, and only whether the constructor
// raises an Error matters. Other exceptions pass through.
bool isLikePattern(const QString& text)
{
    try {
        db::JetPattern pattern(text);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// A forward-only, read-only recordset is enough, since the searches look at the first row and then
// close it.
db::RecordsetPtr openRead(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// "City, Country" of the branch whose number is the value; empty when there is none.
QString branchTextByNumber(const Variant& branch)
{
    // A value that is not numeric is turned away before toInt32 is asked to convert it.
    if (branch.isNull() || branch.isEmpty() || !branch.isNumeric())
        return QString();
    return GetBranchName(branch.toInt32());
}

QString branchTextByMultiStoreCode(const Variant& code)
{
    const QString key = shown(code);
    // An invoice without a multi-store code belongs to no branch, even where a branch's code is blank.
    if (key.isEmpty())
        return QString();
    const db::RecordsetPtr rs =
        openRead(u"SELECT City, Country FROM Branch WHERE MultiStoreCode LIKE '"_s + SqlLikeKey(key) + u'\'');
    // Only the first matching branch is used, and no match leaves the text empty.
    QString result;
    if (!rs->eof())
        result = shown(rs->value(u"City"_s)) + u", "_s + shown(rs->value(u"Country"_s));
    rs->close();
    return result;
}

// Creates a result frame hidden and in the window's corner. Form_Load moves it to its place; until
// then it would cover the search controls if shown.
QGroupBox* resultFrame(QWidget* parent, const QString& name)
{
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(0, 0, px(ViewWidth), px(ViewHeight));
    frame->hide();
    return frame;
}

// One row of captions over one row of value labels, spread over the frame's width.
void layRow(const std::vector<QLabel*>& captions, const std::vector<QLabel*>& values)
{
    // Needs at least one caption, because the width is divided by their number, and at least as
    // many values as captions. In a frame 545 pixels wide, six columns get (545 - 16) / 6 = 88
    // each, so the third pair starts at 8 + 2 * 88 = 184 and its labels are 84 wide, leaving a gap
    // of 4.
    const int columns = static_cast<int>(captions.size());
    const int width = (px(ViewWidth) - 16) / columns;
    for (int i = 0; i < columns; ++i) {
        captions[static_cast<std::size_t>(i)]->setGeometry(8 + i * width, 10, width - 4, 18);
        values[static_cast<std::size_t>(i)]->setGeometry(8 + i * width, 32, width - 4, 18);
    }
}

// An empty name leaves the object name unset, which serves the fixed captions that no code looks
// up again.
QLabel* label(QWidget* parent, const QString& name, const QString& caption = QString())
{
    auto* l = new QLabel(caption, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

} // namespace

// Creates the controls as children of the window, so Qt deletes them with it. Icons, the places of
// the result frames and the work order mode are left to Form_Load, because FromWo can only be set
// once the object exists.
frmSelectContractAll::frmSelectContractAll(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectContractAll"_s);
    setWindowTitle(u"Select All Branches"_s);
    setModal(true);
    // The fixed size follows from the result frame: 120 + 8172 + 120 = 8412 twips wide and 2060 +
    // 852 + 720 = 3632 high, the last 720 holding the Cancel button.
    setFixedSize(px(ViewLeft + ViewWidth + 120), px(ViewTop + ViewHeight + 720));

    frameMainSearch = new QGroupBox(u"Search"_s, this);
    frameMainSearch->setObjectName(u"frameMainSearch"_s);
    frameMainSearch->setGeometry(px(120), px(120), px(4812), px(1832));
    // Places a button on a grid of two columns and rows 320 twips apart: column 1, row 2 lies at
    // 2520 across and 360 + 2 * 320 = 1000 down. The shared parent frame makes the buttons
    // mutually exclusive.
    const auto option = [this](const QString& name, const QString& caption, int column, int row) {
        auto* r = new QRadioButton(caption, frameMainSearch);
        r->setObjectName(name);
        r->setGeometry(px(column == 0 ? 240 : 2520), px(360 + row * 320), px(2160), px(300));
        return r;
    };
    radContractSearch = option(u"radContractSearch"_s, u"Contract Volume"_s, 0, 0);
    radItemSearch = option(u"radItemSearch"_s, u"Item"_s, 1, 0);
    radInvoiceSearch = option(u"radInvoiceSearch"_s, u"Invoice"_s, 0, 1);
    radPlantNumberSearch = option(u"radPlantNumberSearch"_s, u"Plant Number"_s, 1, 1);
    radCreditNoteSearch = option(u"radCreditNoteSearch"_s, u"Credit Note"_s, 0, 2);
    radPOSSerialSearch = option(u"radPOSSerialSearch"_s, u"POS Serial Number"_s, 1, 2);
    radWOSearch = option(u"radWOSearch"_s, u"Work Order Number"_s, 0, 3);
    // Alone on its row: room for its whole caption.
    radWOSearch->resize(px(3600), radWOSearch->height());
    // setChecked does not emit clicked, so no handler runs here; the format hint simply starts out
    // blank.
    radContractSearch->setChecked(true);

    lblFormatH = label(this, u"lblFormatH"_s);
    lblFormatH->setGeometry(px(5280), px(240), px(3000), px(300));

    FrameSearch = new QGroupBox(this);
    FrameSearch->setObjectName(u"FrameSearch"_s);
    FrameSearch->setGeometry(px(5160), px(600), px(3132), px(1352));
    lblSearchFor = label(FrameSearch, u"lblSearchFor"_s, u"Search For"_s);
    lblSearchFor->setGeometry(px(120), px(240), px(2400), px(300));
    txtSearch = new TextBox(FrameSearch);
    txtSearch->setObjectName(u"txtSearch"_s);
    txtSearch->setGeometry(px(120), px(600), px(2280), px(360));
    btnSearch = new QPushButton(FrameSearch);
    btnSearch->setObjectName(u"btnSearch"_s);
    btnSearch->setToolTip(u"Search"_s);
    btnSearch->setGeometry(px(2520), px(540), px(480), px(480));
    // With auto-default off here and on Cancel, the dialog has no button to press on Enter. The
    // key is handled through the box's returnPressed connection alone.
    btnSearch->setAutoDefault(false);

    frameContractView = resultFrame(this, u"frameContractView"_s);
    lblVolH = label(frameContractView, u"lblVolH"_s);
    lblContH = label(frameContractView, u"lblContH"_s);
    lblCustCodeH = label(frameContractView, u"lblCustCodeH"_s);
    lblCustH = label(frameContractView, u"lblCustH"_s);
    lblStartDateH = label(frameContractView, u"lblStartDateH"_s);
    lblBranchH = label(frameContractView, u"lblBranchH"_s);
    // The captions and the values must be listed in the same order, since layRow pairs them by
    // position. Captions that keep their text are created in place without a name.
    layRow({label(frameContractView, {}, u"Volume"_s), label(frameContractView, {}, u"Contract"_s),
            label(frameContractView, {}, u"Cust Code"_s), label(frameContractView, {}, u"Customer"_s),
            label(frameContractView, {}, u"Start Date"_s), label(frameContractView, {}, u"Branch"_s)},
           {lblVolH, lblContH, lblCustCodeH, lblCustH, lblStartDateH, lblBranchH});

    frameItemView = resultFrame(this, u"frameItemView"_s);
    // This caption is kept in a member because work orders share the frame and change it to
    // "Status".
    lblPlantNo = label(frameItemView, u"lblPlantNo"_s, u"Plant Number"_s);
    lblItemNumH = label(frameItemView, u"lblItemNumH"_s);
    lblPlantNumH = label(frameItemView, u"lblPlantNumH"_s);
    lblitemDescH = label(frameItemView, u"lblitemDescH"_s);
    lblItemTypeH = label(frameItemView, u"lblItemTypeH"_s);
    lblItemBranchH = label(frameItemView, u"lblItemBranchH"_s);
    layRow({label(frameItemView, {}, u"Item No."_s), lblPlantNo, label(frameItemView, {}, u"Description"_s),
            label(frameItemView, {}, u"Type"_s), label(frameItemView, {}, u"Branch"_s)},
           {lblItemNumH, lblPlantNumH, lblitemDescH, lblItemTypeH, lblItemBranchH});

    frameInvoiceView = resultFrame(this, u"frameInvoiceView"_s);
    // Kept in a member because searchInvoice rewrites it for credit notes.
    lblInvNum = label(frameInvoiceView, u"lblInvNum"_s, u"Inv No."_s);
    lblInvNumH = label(frameInvoiceView, u"lblInvNumH"_s);
    lblInvDateH = label(frameInvoiceView, u"lblInvDateH"_s);
    lblICustCodeH = label(frameInvoiceView, u"lblICustCodeH"_s);
    lblICustDescH = label(frameInvoiceView, u"lblICustDescH"_s);
    lblInvBranchH = label(frameInvoiceView, u"lblInvBranchH"_s);
    layRow({lblInvNum, label(frameInvoiceView, {}, u"Date"_s), label(frameInvoiceView, {}, u"Cust #"_s),
            label(frameInvoiceView, {}, u"Customer"_s), label(frameInvoiceView, {}, u"Branch"_s)},
           {lblInvNumH, lblInvDateH, lblICustCodeH, lblICustDescH, lblInvBranchH});

    framePlantNumberView = resultFrame(this, u"framePlantNumberView"_s);
    // All five captions are members here, since setPlantViewCaptions replaces them for serial
    // numbers.
    lblPlantPlant = label(framePlantNumberView, u"lblPlantPlant"_s, u"Plant Number"_s);
    lblItemNoPlant = label(framePlantNumberView, u"lblItemNoPlant"_s, u"Item No."_s);
    lblDescriptionPlant = label(framePlantNumberView, u"lblDescriptionPlant"_s, u"Description"_s);
    lblTypePlant = label(framePlantNumberView, u"lblTypePlant"_s, u"Type"_s);
    lblBranchPlant = label(framePlantNumberView, u"lblBranchPlant"_s, u"Branch"_s);
    lblPlantPlantH = label(framePlantNumberView, u"lblPlantPlantH"_s);
    lblItemPlantH = label(framePlantNumberView, u"lblItemPlantH"_s);
    lblDescriptionH = label(framePlantNumberView, u"lblDescriptionH"_s);
    lblTypePlantH = label(framePlantNumberView, u"lblTypePlantH"_s);
    lblBranchPlantH = label(framePlantNumberView, u"lblBranchPlantH"_s);
    layRow({lblPlantPlant, lblItemNoPlant, lblDescriptionPlant, lblTypePlant, lblBranchPlant},
           {lblPlantPlantH, lblItemPlantH, lblDescriptionH, lblTypePlantH, lblBranchPlantH});

    frameNoResult = resultFrame(this, u"frameNoResult"_s);
    lblNoResult = label(frameNoResult, u"lblNoResult"_s, u"No Results Found"_s);
    lblNoResult->setAlignment(Qt::AlignCenter);
    lblNoResult->setGeometry(8, 16, px(ViewWidth) - 16, 24);

    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setAutoDefault(false);
    btnCancel->setGeometry(px(ViewLeft + ViewWidth - 1215), px(ViewTop + ViewHeight + 180), px(1215), px(375));

    connect(radContractSearch, &QRadioButton::clicked, this, &frmSelectContractAll::radContractSearch_Click);
    connect(radItemSearch, &QRadioButton::clicked, this, &frmSelectContractAll::radItemSearch_Click);
    connect(radInvoiceSearch, &QRadioButton::clicked, this, &frmSelectContractAll::radInvoiceSearch_Click);
    connect(radPlantNumberSearch, &QRadioButton::clicked, this, &frmSelectContractAll::radPlantNumberSearch_Click);
    connect(radCreditNoteSearch, &QRadioButton::clicked, this, &frmSelectContractAll::radCreditNoteSearch_Click);
    connect(radPOSSerialSearch, &QRadioButton::clicked, this, &frmSelectContractAll::radPOSSerialSearch_Click);
    connect(radWOSearch, &QRadioButton::clicked, this, &frmSelectContractAll::radWOSearch_Click);
    connect(btnSearch, &QPushButton::clicked, this, &frmSelectContractAll::btnSearch_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectContractAll::btnCancel_Click);
    txtSearch->onGotFocus = [this] { txtSearch_GotFocus(); };
    txtSearch->onKeyPress = [this](std::int16_t& keyAscii) { txtSearch_KeyPress(keyAscii); };
    // Enter reaches no key-press handler of the box by itself; it searches as code 13 would.
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        // The handler takes the code by reference and sets it to 0, so it needs a variable rather
        // than the constant.
        std::int16_t key = KeyEnter;
        txtSearch_KeyPress(key);
    });
    SetFirstSize(*this);
}

// Finishes the window after construction and must run before it is shown, once FromWo has its
// value.
void frmSelectContractAll::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    btnSearch->setIcon(Picture(u"Search"_s));
    for (QGroupBox* view : {frameContractView, frameItemView, frameInvoiceView, framePlantNumberView, frameNoResult})
        view->move(px(ViewLeft), px(ViewTop));
    // Opened for work orders, the window keeps that one kind: its button moves to the top of a
    // lower frame and the others are hidden. The disabled frame stops the user from changing the
    // choice, yet the button stays checked, which is what btnSearch_Click reads. The search box
    // lies in another frame and stays usable.
    if (FromWo) {
        radWOSearch->setChecked(true);
        radWOSearch->move(radWOSearch->x(), px(276));
        frameMainSearch->setGeometry(frameMainSearch->x(), px(600), frameMainSearch->width(), px(660));
        frameMainSearch->setEnabled(false);
        radContractSearch->setChecked(false);
        for (QRadioButton* other : {radContractSearch, radItemSearch, radInvoiceSearch, radPlantNumberSearch,
                                    radCreditNoteSearch, radPOSSerialSearch})
            other->hide();
    }
}

void frmSelectContractAll::radContractSearch_Click() { lblFormatH->clear(); }
void frmSelectContractAll::radItemSearch_Click() { lblFormatH->clear(); }
// The format is only a hint in a label; the search takes the typed text as it is.
void frmSelectContractAll::radInvoiceSearch_Click() { lblFormatH->setText(u"Format As: IN000001"_s); }
void frmSelectContractAll::radPlantNumberSearch_Click() { lblFormatH->clear(); }
void frmSelectContractAll::radCreditNoteSearch_Click() { lblFormatH->setText(u"Format as: CN000001"_s); }
// These two kinds leave the hint as the previous kind set it; their searches clear it.
void frmSelectContractAll::radPOSSerialSearch_Click() {}
void frmSelectContractAll::radWOSearch_Click() {}

void frmSelectContractAll::txtSearch_GotFocus() { SelectAllText(*txtSearch); }

// Reacts to Enter alone and leaves other keys as they came. Setting the code to 0 tells the caller
// that the key has been used up. The focus passes to the button, and btnSearch_Click hands it back
// to the box.
void frmSelectContractAll::txtSearch_KeyPress(std::int16_t& keyAscii)
{
    if (keyAscii != KeyEnter)
        return;
    keyAscii = 0;
    btnSearch->setFocus();
    btnSearch_Click();
}

void frmSelectContractAll::btnSearch_Click()
{
    // The text goes to the searches untrimmed. Work orders are exempt from the pattern test
    // because searchWorkOrder reads the box itself and compares a number with =, not LIKE.
    const QString text = txtSearch->text();
    // The typed text is a LIKE pattern: its wildcards widen the match, and a malformed one
    // matches nothing.
    if (!radWOSearch->isChecked() && !isLikePattern(text)) {
        showView(frameNoResult);
        txtSearch->setFocus();
        // The whole text is selected after a failed search as after a good one, so the next typing
        // replaces it.
        SelectAllText(*txtSearch);
        return;
    }
    if (radContractSearch->isChecked())
        searchContract(text);
    else if (radItemSearch->isChecked())
        searchItem(text);
    else if (radInvoiceSearch->isChecked())
        searchInvoice(text, false);
    else if (radCreditNoteSearch->isChecked())
        searchInvoice(text, true);
    else if (radPlantNumberSearch->isChecked())
        searchPlantNumber(text);
    else if (radPOSSerialSearch->isChecked())
        searchPOSSerial(text);
    else if (radWOSearch->isChecked())
        searchWorkOrder();
    txtSearch->setFocus();
    SelectAllText(*txtSearch);
}

// Shows the contract whose Number matches. Several rows can match, through a wildcard or a
// repeated number, and the descending order makes the one with the highest ContractID the row
// shown.
void frmSelectContractAll::searchContract(const QString& text)
{
    const db::RecordsetPtr rs = openRead(
        u"SELECT Number, ContractID, ClientCode, DateStart, DateEnd, ClientDescription, BranchID FROM Groups "
        u"WHERE Number LIKE '"_s +
        SqlQuote(text) + u"' ORDER BY ContractID DESC"_s);
    // showsNoResult has already closed the recordset when it returns true, so the early return
    // leaves nothing open.
    if (showsNoResult(*rs))
        return;
    lblVolH->setText(shown(rs->value(u"Number"_s)));
    lblContH->setText(shown(rs->value(u"ContractID"_s)));
    lblCustCodeH->setText(shown(rs->value(u"ClientCode"_s)));
    lblCustH->setText(shown(rs->value(u"ClientDescription"_s)));
    lblStartDateH->setText(shown(rs->value(u"DateStart"_s)));
    // Copied out first, because the row cannot be read once the recordset is closed.
    const Variant branch = rs->value(u"BranchID"_s);
    rs->close();
    lblBranchH->setText(branchTextByNumber(branch));
    showView(frameContractView);
}

// Finds an item by its code; of several matches the one sorting last by Code is shown.
void frmSelectContractAll::searchItem(const QString& text)
{
    const db::RecordsetPtr rs = openRead(u"SELECT Code, PlantNumber, Description, Type, Branch FROM Item WHERE Code LIKE '"_s +
                                         SqlQuote(text) + u"' ORDER BY Code DESC"_s);
    lblFormatH->clear();
    if (showsNoResult(*rs))
        return;
    // An earlier work order search may have left "Status" here.
    lblPlantNo->setText(u"Plant Number"_s);
    lblItemNumH->setText(shown(rs->value(u"Code"_s)));
    lblPlantNumH->setText(shown(rs->value(u"PlantNumber"_s)));
    lblitemDescH->setText(shown(rs->value(u"Description"_s)));
    lblItemTypeH->setText(shown(rs->value(u"Type"_s)));
    const Variant branch = rs->value(u"Branch"_s);
    rs->close();
    lblItemBranchH->setText(branchTextByNumber(branch));
    showView(frameItemView);
}

// Invoices and credit notes come from the same table by the same query. The flag decides only the
// number's caption and whether the format hint is cleared: a credit note search keeps its hint on
// screen.
void frmSelectContractAll::searchInvoice(const QString& text, bool creditNote)
{
    const db::RecordsetPtr rs =
        openRead(u"SELECT InvoiceNum, PaymentDate, CustCode, MultiStoreCode FROM TransactionHeader WHERE InvoiceNum LIKE '"_s +
                 SqlQuote(text) + u"' ORDER BY InvoiceNum DESC"_s);
    if (!creditNote)
        lblFormatH->clear();
    if (showsNoResult(*rs))
        return;
    lblInvNum->setText(creditNote ? u"C/Note No."_s : u"Inv No."_s);
    lblInvNumH->setText(shown(rs->value(u"InvoiceNum"_s)));
    lblInvDateH->setText(shown(rs->value(u"PaymentDate"_s)));
    // Kept as text because it is used twice, as the code shown and as the key for the customer's
    // description after the close.
    const QString customer = shown(rs->value(u"CustCode"_s));
    lblICustCodeH->setText(customer);
    const Variant multiStoreCode = rs->value(u"MultiStoreCode"_s);
    rs->close();
    lblICustDescH->setText(GetCustomerDescription(customer));
    // An invoice carries a multi-store code where the other records carry a branch number, hence
    // the different lookup.
    lblInvBranchH->setText(branchTextByMultiStoreCode(multiStoreCode));
    showView(frameInvoiceView);
}

// An empty lookup is closed and shows "No Results Found".
bool frmSelectContractAll::showsNoResult(db::Recordset& rs)
{
    // False leaves the recordset open on its first row for the caller to read. True means it is
    // closed and the view already changed, so the caller has only to return.
    if (!rs.eof())
        return false;
    rs.close();
    showView(frameNoResult);
    return true;
}

// The plant-number view serves the plant numbers and the POS serial numbers, each with its captions.
void frmSelectContractAll::setPlantViewCaptions(const std::array<QString, 5>& captions)
{
    // Left to right as layRow placed them, so captions[0] heads the first column. The value labels
    // keep their own order and have to be filled to match.
    const std::array<QLabel*, 5> labels{lblPlantPlant, lblItemNoPlant, lblDescriptionPlant, lblTypePlant, lblBranchPlant};
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(captions[i]);
}

// Same table and columns as searchItem, but matched on PlantNumber and shown in the frame that
// puts the plant number first.
void frmSelectContractAll::searchPlantNumber(const QString& text)
{
    const db::RecordsetPtr rs =
        openRead(u"SELECT Code, PlantNumber, Description, Type, Branch FROM Item WHERE PlantNumber LIKE '"_s +
                 SqlQuote(text) + u"' ORDER BY Code DESC"_s);
    lblFormatH->clear();
    if (showsNoResult(*rs))
        return;
    // Written on each search, since a serial number search may have put its own captions there.
    setPlantViewCaptions({u"Plant Number"_s, u"Item No."_s, u"Description"_s, u"Type"_s, u"Branch"_s});
    lblPlantPlantH->setText(shown(rs->value(u"PlantNumber"_s)));
    lblItemPlantH->setText(shown(rs->value(u"Code"_s)));
    lblDescriptionH->setText(shown(rs->value(u"Description"_s)));
    lblTypePlantH->setText(shown(rs->value(u"Type"_s)));
    const Variant branch = rs->value(u"Branch"_s);
    rs->close();
    lblBranchPlantH->setText(branchTextByNumber(branch));
    showView(framePlantNumberView);
}

// Borrows the plant number frame, so the value labels hold other things than their names say: the
// date goes to lblPlantPlantH, the customer to lblItemPlantH, the user to lblTypePlantH and the
// document to lblBranchPlantH. Of several matches the lowest serial number is shown.
void frmSelectContractAll::searchPOSSerial(const QString& text)
{
    const db::RecordsetPtr rs =
        openRead(u"SELECT UserID, SerialNumber, TransDate, CustCode, InvNo FROM SerialTracker WHERE SerialNumber LIKE '"_s +
                 SqlQuote(text) + u"' ORDER BY SerialNumber"_s);
    lblFormatH->clear();
    if (showsNoResult(*rs))
        return;
    setPlantViewCaptions({u"Date"_s, u"Customer"_s, u"Serial #"_s, u"User"_s, u"Document"_s});
    lblPlantPlantH->setText(shown(rs->value(u"TransDate"_s)));
    lblItemPlantH->setText(shown(rs->value(u"CustCode"_s)));
    lblDescriptionH->setText(shown(rs->value(u"SerialNumber"_s)));
    lblBranchPlantH->setText(shown(rs->value(u"InvNo"_s)));
    const Variant user = rs->value(u"UserID"_s);
    rs->close();
    // A user ID that is not numeric shows as a blank instead of being converted.
    lblTypePlantH->setText(user.isNumeric() ? GetUserNameById(user.toInt32()) : QString());
    showView(framePlantNumberView);
}

// Finds a work order by its exact number and shows it in the item frame. The branch comes from the
// order itself or from its transfers, depending on the type.
void frmSelectContractAll::searchWorkOrder()
{
    QString number;
    const Variant typed(txtSearch->text().trimmed());
    if (typed.isNumeric()) {
        // SqlNumber can refuse a value that passed isNumeric; that counts as no number at all.
        try {
            number = SqlNumber(typed);
        } catch (const Error&) {
            number.clear();
        }
    }
    // The number stands unquoted in the query, so it must not be empty. Typing "abc" or nothing
    // puts 0 in the box and searches for order 0, so the box shows what was really looked for.
    if (number.isEmpty()) {
        txtSearch->setText(u"0"_s);
        number = u"0"_s;
    }
    const db::RecordsetPtr rs = openRead(u"SELECT * FROM WorkOrderHeader WHERE Number = "_s + number + u" ORDER BY Number"_s);
    lblFormatH->clear();
    if (showsNoResult(*rs))
        return;
    // The second column holds the order's status here; searchItem sets the caption back.
    lblPlantNo->setText(u"Status"_s);
    lblItemNumH->setText(shown(rs->value(u"ItemID"_s)));
    lblPlantNumH->setText(shown(rs->value(u"Status"_s)));
    lblitemDescH->setText(shown(rs->value(u"ItemDescription"_s)));
    const QString type = shown(rs->value(u"WOType"_s));
    lblItemTypeH->setText(type);
    const Variant branchId = rs->value(u"BranchID"_s);
    // Needed after the close, as the key into the transfer history.
    const Variant workOrder = rs->value(u"Number"_s);
    rs->close();
    QString branch;
    // An external order names its branch in its own record. For other types it is the destination
    // of the transfer with the lowest ID, and the text stays blank when there is no transfer.
    if (type == u"External"_s) {
        branch = branchTextByNumber(branchId);
    } else {
        const db::RecordsetPtr moves = openRead(u"SELECT BranchTo FROM TransferHistory WHERE WONumber = "_s +
                                                SqlNumber(workOrder) + u" ORDER BY ID"_s);
        if (!moves->eof())
            branch = branchTextByNumber(moves->value(u"BranchTo"_s));
        moves->close();
    }
    lblItemBranchH->setText(branch);
    showView(frameItemView);
}

// Shows one result frame and hides the rest in the same pass. They share one position, so two
// visible at once would overlap.
void frmSelectContractAll::showView(QGroupBox* view)
{
    for (QGroupBox* frame : {frameContractView, frameItemView, frameInvoiceView, framePlantNumberView, frameNoResult})
        frame->setVisible(frame == view);
}

// Calls the base class by name: an unqualified reject would reach the override below, which calls
// back here without end.
void frmSelectContractAll::btnCancel_Click() { QDialog::reject(); }

// Escape and the close box reach the dialog through reject, so they end it the same way as the
// button.
void frmSelectContractAll::reject() { btnCancel_Click(); }

// Runs the window from start to finish. FromWo is set between construction and Form_Load, which
// reads it; set any later, it would have no effect on the layout.
void ShowSelectContractAll(bool fromWo)
{
    frmSelectContractAll window(ProgramMainWindow());
    window.FromWo = fromWo;
    window.Form_Load();
    showModal(window);
}

} // namespace qb
