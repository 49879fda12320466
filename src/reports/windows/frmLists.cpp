/*
 * Runs one dialog that serves ten list reports, picked by the number given to setReportType. The
 * constructor builds three group boxes on the same spot and fills the branch and item type lists
 * through Form_Load; setReportType then shows the box and captions that fit the number. Four of
 * the numbers write their list at once, while for the others the user makes choices and
 * btnAccept_Click goes through runAcceptList to a WriteReport method. Those methods gather the
 * controls into a choices struct, have a report function build the page and hand it to showPage.
 * m_reportType and m_branchColour carry the state between these steps.
 */
#include "reports/windows/frmLists.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "items/windows/ItemCategoryPickers.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "reports/ChargeListReport.h"
#include "reports/HomeBranchLists.h"
#include "reports/ItemLinksList.h"
#include "reports/ItemLists.h"
#include "reports/ItemTariffList.h"
#include "reports/KitLists.h"
#include "reports/StockTake.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// The design layout, in twips.
constexpr int kFrameLeft = 90;
constexpr int kFrameTop = 90;
constexpr int kFrameWidth = 5535;
constexpr int kFrameHeight = 3735;
// The frame ends at 90 + 5535 = 5625 and a gap of 150 follows, so the button column starts at 5775
// twips.
constexpr int kButtonLeft = kFrameLeft + kFrameWidth + 150;
constexpr int kButtonWidth = 1215;
// 5775 + 1215 + 120 = 7110 twips wide. The height below is 90 + 3735 + 120 = 3945, so changing the
// frame or button size resizes the window with it.
constexpr int kWindowWidth = kButtonLeft + kButtonWidth + 120;
constexpr int kWindowHeight = kFrameTop + kFrameHeight + 120;

// Converts each twip measure to pixels with px. Positions count from the widget's parent, so
// controls inside a group box are placed relative to that box. The widget comes back unchanged,
// which lets a call be wrapped around the one that creates it.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Turns a database null into an empty string, so the lists get a blank cell for a missing
// description.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// The lines are written to a temporary report first, because OpenDocument takes what
// WriteTempReport returns.
void showPage(const QStringList& page) { OpenDocument(WriteTempReport(page)); }

// The hourglass for as long as a list runs, also when it fails.
class WaitCursor {
public:
    // Keeps a reference to the widget, so the widget must outlive this object.
    explicit WaitCursor(QWidget& w) : m_w(w) { m_w.setCursor(Qt::WaitCursor); }
    // Runs during stack unwinding too, which is how the cursor is reset when a report throws.
    ~WaitCursor() { m_w.unsetCursor(); }
    // A copy would unset the cursor when the first of the two objects went away, while the list
    // was still running.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& m_w;
};

} // namespace

// Each group box is made before the controls that name it as parent, and the signals are connected
// before Form_Load runs. The window is complete after construction, but it has no list to run
// until setReportType is called.
frmLists::frmLists(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmLists"_s);
    setModal(true);
    // A stand-by title; setReportType replaces it for the numbers it handles.
    setWindowTitle(u"List #"_s);

    const QString display = u"Display On Report"_s;
    place(make(FrameRadio, u"FrameRadio"_s, this, display), kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    place(make(radAll, u"radAll"_s, FrameRadio), 150, 300, 4600, 285);
    place(make(radSelected, u"radSelected"_s, FrameRadio), 150, 615, 4600, 285);
    place(make(lvSelected, u"lvSelected"_s, FrameRadio), 150, 945, 5235, 1935);
    lvSelected->setRootIsDecorated(false);
    // The tick boxes are what tickedCodes reads later; row highlighting plays no part in the
    // choice.
    lvSelected->setCheckBoxes(true);
    lvSelected->AddColumnHeader(u"Code"_s, 1000);
    lvSelected->AddColumnHeader(u"Description"_s, 3900);
    place(namedLabel(lblSortOrder, u"lblSortOrder"_s, u"Sort Order :"_s, FrameRadio), 150, 2985, 1200, 285);
    place(make(cboSortOrder, u"cboSortOrder"_s, FrameRadio), 1380, 2940, 2400, 345);
    lblSortOrder->setBuddy(cboSortOrder);
    place(make(chkShowUDF, u"chkShowUDF"_s, FrameRadio, u"Show User Defined Fields"_s), 150, 3375, 4000, 285);

    // Takes the same rectangle as FrameRadio, as does frameSerialLocation, so no more than one of
    // the three may be visible at a time. Both extra boxes are hidden again at the end of their
    // block.
    place(make(frameItemCounts, u"frameItemCounts"_s, this, display), kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    place(namedLabel(lblSelectBranch, u"lblSelectBranch"_s, QString(), frameItemCounts), 150, 405, 2130, 285);
    place(make(cboBranch, u"cboBranch"_s, frameItemCounts), 2310, 360, 2625, 345);
    place(make(shapeBranch, u"shapeBranch"_s, frameItemCounts), 5025, 405, 345, 255);
    shapeBranch->setFrameShape(QFrame::Box);
    // Without this the frame would not paint its own background, and the colour that
    // cboBranch_Click puts in the palette would not show.
    shapeBranch->setAutoFillBackground(true);
    lblSelectBranch->setBuddy(cboBranch);
    place(namedLabel(lblTypes, u"lblTypes"_s, u"Select Item Type"_s, frameItemCounts), 150, 885, 2130, 285);
    place(make(cboItemType, u"cboItemType"_s, frameItemCounts), 2310, 840, 2625, 345);
    lblTypes->setBuddy(cboItemType);
    place(make(chkDisplayCostPrice, u"chkDisplayCostPrice"_s, frameItemCounts, u"Display Cost Price"_s), 2310, 1365, 2700, 285);
    chkDisplayCostPrice->setChecked(true);
    place(namedLabel(lblGenRepH, u"lblGenRepH"_s, QString(), frameItemCounts), 150, 1935, 5235, 345);
    lblGenRepH->setAlignment(Qt::AlignCenter);
    frameItemCounts->hide();

    place(make(frameSerialLocation, u"frameSerialLocation"_s, this, display), kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
    place(namedLabel(lblItemCategory, u"lblItemCategory"_s, u"Item Category"_s, frameSerialLocation), 150, 405, 1800, 285);
    place(make(txtItemCategoryCode, u"txtItemCategoryCode"_s, frameSerialLocation), 1980, 360, 900, 345);
    // Read-only, so a code gets in through the search button and not by typing.
    txtItemCategoryCode->setReadOnly(true);
    lblItemCategory->setBuddy(txtItemCategoryCode);
    place(make(btnSearchItemCategory, u"btnSearchItemCategory"_s, frameSerialLocation), 2910, 360, 405, 345);
    place(namedLabel(lblItemCategoryH, u"lblItemCategoryH"_s, QString(), frameSerialLocation), 3390, 405, 2055, 285);
    place(namedLabel(lblItemSubCategory, u"lblItemSubCategory"_s, u"Item Sub Category"_s, frameSerialLocation), 150, 885, 1800, 285);
    place(make(txtItemSubCategoryCode, u"txtItemSubCategoryCode"_s, frameSerialLocation), 1980, 840, 900, 345);
    txtItemSubCategoryCode->setReadOnly(true);
    lblItemSubCategory->setBuddy(txtItemSubCategoryCode);
    place(namedLabel(lblItemSubCategoryH, u"lblItemSubCategoryH"_s, QString(), frameSerialLocation), 3390, 885, 2055, 285);
    place(namedLabel(lblItemSubCatNote, u"lblItemSubCatNote"_s,
                     u"Please Note: This report prints items for all branches excluding Non-Serial."_s, frameSerialLocation),
          150, 1440, 5235, 600);
    lblItemSubCatNote->setWordWrap(true);
    frameSerialLocation->hide();

    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    // Lets Enter start the list.
    btnAccept->setDefault(true);
    place(btnAccept, kButtonLeft, 150, kButtonWidth, 375);
    place(btnCancel, kButtonLeft, 600, kButtonWidth, 375);
    setFixedSize(px(kWindowWidth), px(kWindowHeight));

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnSearchItemCategory, &QToolButton::clicked, this, [this] { btnSearchItemCategory_Click(); });
    // clicked fires for the user's clicks but not for setChecked, which is why Form_Load has to
    // set the state of the selection list itself.
    connect(radAll, &QRadioButton::clicked, this, [this] { radAll_Click(); });
    connect(radSelected, &QRadioButton::clicked, this, [this] { radSelected_Click(); });
    // This signal also fires when code changes the index, so FillBranchList blocks it while it
    // rebuilds the list.
    connect(cboBranch, &QComboBox::currentIndexChanged, this, [this] { cboBranch_Click(); });
    connect(lvSelected, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row) { lvSelected_ItemClick(static_cast<ListItem*>(row)); });
    setTabOrder(radAll, radSelected);

    // Last, because it fills and checks controls made above.
    Form_Load();
}

// Brings the dialog to its starting state: the user's own branch, the first item type, and all
// entries rather than selected ones.
void frmLists::Form_Load()
{
    btnSearchItemCategory->setIcon(Picture(u"Search"_s));
    setWindowIcon(MainWindowIcon());
    FillBranchList();
    FillItemTypes();
    radAll->setChecked(true);
    // Matches the radio button set just above, whose click handler does not run for a change made
    // in code.
    EnableSelectionList(false);
}

// Rebuilds the combo in the order of BranchTable. cboBranch_Click uses the combo index directly as
// a table index, so the entries must not be sorted, filtered or added to here without changing
// that method too.
void frmLists::FillBranchList()
{
    cboBranch->blockSignals(true);
    cboBranch->clear();
    for (const BranchEntry& b : BranchTable())
        cboBranch->addItem(b.Country.isEmpty() ? b.City : b.City + u",  "_s + b.Country);
    // Adding the first entry to an empty combo selects it. Clearing that leaves no branch chosen
    // when the user's branch is not in the table.
    cboBranch->setCurrentIndex(-1);
    // With no current user the search looks for branch id 0.
    const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    for (std::size_t i = 0; i < BranchTable().size(); ++i)
        if (BranchTable()[i].Id == userBranch) {
            cboBranch->setCurrentIndex(static_cast<int>(i));
            break;
        }
    cboBranch->blockSignals(false);
    // Called once by hand, since the signal was blocked, so that the swatch and m_branchColour
    // follow the preselected branch. With nothing selected it returns without changing either.
    cboBranch_Click();
}

// The wording matters beyond display: the chosen text itself is passed to the stock take, home
// branch and on-rent count functions as the item type.
void frmLists::FillItemTypes()
{
    cboItemType->clear();
    cboItemType->addItems({u"Serial"_s, u"Non-Serial"_s, u"Hygiene"_s, u"Plant"_s, u"Container"_s, u"Recovery"_s});
    cboItemType->setCurrentIndex(0);
}

// The position of an entry is what the report receives as sortOrder: 0 for the item code, 1 for
// the branch. New entries belong at the end, or the existing numbers shift. Refilling puts the
// choice back to 0.
void frmLists::FillSortOrders()
{
    cboSortOrder->clear();
    cboSortOrder->addItem(CaptionWord(&clsCaptions::ItemCaption, u"Item"_s) + u" Code"_s);
    cboSortOrder->addItem(u"Branch"_s);
    cboSortOrder->setCurrentIndex(0);
}

// Replaces the rows, so earlier ticks are lost. The code becomes the row text, which tickedCodes
// later returns, and the description goes into the second column.
void frmLists::FillItemCategorySelection()
{
    lvSelected->ClearListItems();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ItemCategoryCode, Description FROM ItemCategory ORDER BY ItemCategoryCode"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        lvSelected->AddListItem(text(rs, u"ItemCategoryCode"_s))->setSubItems(1, text(rs, u"Description"_s));
    rs->close();
}

// Fills the same list view as the item categories, this time from Rates, leaving out the rows
// whose Item flag is set. The row text is again the code that tickedCodes collects.
void frmLists::FillChargeSelection()
{
    lvSelected->ClearListItems();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, Description FROM Rates WHERE Item = False ORDER BY Code"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        lvSelected->AddListItem(text(rs, u"Code"_s))->setSubItems(1, text(rs, u"Description"_s));
    rs->close();
}

// Expects one of the three group boxes. It compares pointers, so any other box would leave all
// three hidden, and a null pointer would fail in place.
void frmLists::showFrame(QGroupBox* frame)
{
    for (QGroupBox* f : {FrameRadio, frameItemCounts, frameSerialLocation})
        f->setVisible(f == frame);
    place(frame, kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
}

// Sets the window up for one list number, or writes the list straight away. It must come before
// Accept, because runAcceptList does nothing while the number is still 0. Calling it reloads the
// list view for the numbers that use it.
void frmLists::setReportType(std::int32_t type)
{
    m_reportType = type;
    // Sort order and both overlay boxes start switched off; the cases below turn on what their
    // list needs.
    lblSortOrder->setEnabled(false);
    cboSortOrder->setEnabled(false);
    lblSortOrder->hide();
    cboSortOrder->hide();
    frameItemCounts->hide();
    frameSerialLocation->hide();

    // Without captions the plain words Items and Rates are used, so the titles still read
    // properly.
    const clsCaptions* c = Captions().get();
    const QString items = c ? c->ItemCaptionPlural() : u"Items"_s;
    const QString charges = c ? c->RateCaptionPlural() : u"Rates"_s;
    // Shared by the two lists that can be sorted, 1 and 38. It fills the combo before showing it,
    // so a valid index is there for Accept to read.
    const auto sorted = [this] {
        FillSortOrders();
        lblSortOrder->setVisible(true);
        cboSortOrder->setVisible(true);
        lblSortOrder->setEnabled(true);
        cboSortOrder->setEnabled(true);
    };
    // A list that needs no choice is written at once; its window is never seen.
    const auto writeHidden = [this](const QString& caption, void (frmLists::*list)()) {
        setWindowTitle(caption);
        hide();
        // These lists do not pass through btnAccept_Click, so its error handling does not cover
        // them. Error is caught ahead of std::exception to keep its number in the message.
        try {
            (this->*list)();
        } catch (const Error& e) {
            ui::prompts().msgBox(u"ReportType: Error "_s + QString::number(e.number()) + u" - "_s + e.description(), ui::vbCritical);
        } catch (const std::exception& e) {
            ui::prompts().msgBox(u"ReportType: "_s + QString::fromLocal8Bit(e.what()), ui::vbCritical);
        }
    };
    // For example, 35 titles the window for home branches, shows frameItemCounts and hides the
    // cost price box, and Accept later runs WriteReportItemsHomeBranch. A new number that needs
    // choices must also be added to runAcceptList.
    switch (type) {
    case 1:
        setWindowTitle(u"List "_s + items);
        radAll->setText(u"All Item Categories"_s);
        radSelected->setText(u"Selected Item Categories"_s);
        FillItemCategorySelection();
        sorted();
        break;
    case 2:
        setWindowTitle(u"List "_s + charges);
        radAll->setText(u"All "_s + charges);
        radSelected->setText(u"Selected "_s + charges);
        FillChargeSelection();
        break;
    case 38:
        setWindowTitle(u"List Item Prices"_s);
        radAll->setText(u"All Item Categories"_s);
        radSelected->setText(u"Selected Item Categories"_s);
        FillItemCategorySelection();
        sorted();
        chkShowUDF->hide();
        break;
    case 34:
        setWindowTitle(u"Stock Take Report"_s);
        showFrame(frameItemCounts);
        lblSelectBranch->setText(u"Select Current Branch"_s);
        break;
    case 35:
        setWindowTitle(u"List Items per Home Branch"_s);
        showFrame(frameItemCounts);
        lblSelectBranch->setText(u"Select Home Branch"_s);
        chkDisplayCostPrice->hide();
        break;
    case 36:
        setWindowTitle(u"List Items per Sub-Category"_s);
        showFrame(frameSerialLocation);
        break;
    case 4:
        writeHidden(u"List Item Tariffs"_s, &frmLists::WriteReportItemTariffs);
        break;
    case 8:
        writeHidden(u"List Kit Item Groups"_s, &frmLists::WriteReportKitItemGroups);
        break;
    case 16:
        writeHidden(u"List "_s + CaptionWord(&clsCaptions::ItemCaption, u"Item"_s) + u" Links"_s, &frmLists::WriteReportItemLinks);
        break;
    case 37:
        writeHidden(u"List Kit Items"_s, &frmLists::WriteReportKitItems);
        break;
    default:
        break;
    }
}

// Greys the list by giving it the button colour as its background. The colour is read from the
// application palette and not from the list itself, so enabling it again brings back the normal
// background. Ticks are left as they are, so switching to all entries and back keeps them.
void frmLists::EnableSelectionList(bool enabled)
{
    lvSelected->setEnabled(enabled);
    QPalette palette = lvSelected->palette();
    palette.setColor(QPalette::All, QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    lvSelected->setPalette(palette);
}

void frmLists::radAll_Click() { EnableSelectionList(false); }

void frmLists::radSelected_Click() { EnableSelectionList(true); }

void frmLists::lvSelected_ItemClick(ListItem* item)
{
    // Only the ticks carry the selection.
    if (item)
        item->setSelected(false);
    // Clears the current row as well, which would otherwise stay marked after the click.
    lvSelected->setCurrentItem(nullptr);
}

// Takes the branch id for the reports and paints it as the swatch colour. An index of -1, as after
// clearing the combo, is ignored and the earlier id stays.
void frmLists::cboBranch_Click()
{
    const int index = cboBranch->currentIndex();
    if (index < 0 || index >= static_cast<int>(BranchTable().size()))
        return;
    m_branchColour = BranchTable()[static_cast<std::size_t>(index)].Id;
    const std::int32_t c = m_branchColour;
    QPalette palette = shapeBranch->palette();
    // The low byte is red, the next green and the third blue. Id 66051 is hex 010203 and gives red
    // 3, green 2, blue 1.
    palette.setColor(QPalette::Window, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    shapeBranch->setPalette(palette);
}

// Asks for the category first and then for a sub-category within it. If the first dialog gives no
// result, an earlier category still counts and the second dialog opens for that one.
void frmLists::btnSearchItemCategory_Click()
{
    if (const auto picked = PickItemCategory(this)) {
        txtItemCategoryCode->setText(picked->first);
        lblItemCategoryH->setText(picked->second);
    }
    if (!txtItemCategoryCode->text().isEmpty())
        PickItemSubCategory();
}

// Needs a numeric category code and returns without a message otherwise. If nothing is picked, the
// fields keep their contents.
void frmLists::PickItemSubCategory()
{
    const Variant category(txtItemCategoryCode->text().trimmed());
    if (!category.isNumeric())
        return;
    const std::int32_t code = category.toInt32();
    // The qb:: prefix is needed because this method has the same name and would hide the free
    // function.
    const auto picked = qb::PickItemSubCategory(this, code, 5500);
    if (!picked)
        return;
    txtItemSubCategoryCode->setText(*picked);
    const Variant sub(picked->trimmed());
    // The description is looked up by both numbers; a sub-category code that is not numeric is
    // looked up as 0.
    lblItemSubCategoryH->setText(GetSubCategoryDescription(code, sub.isNumeric() ? sub.toInt32() : 0));
}

// Returns the first column of the ticked rows in list order, or an empty list when none is ticked.
QStringList frmLists::tickedCodes() const
{
    QStringList codes;
    // ListItems counts from 1, so the last valid index equals the count.
    for (int i = 1; i <= lvSelected->ListItemCount(); ++i)
        if (lvSelected->ListItems(i)->Checked())
            codes << lvSelected->ListItems(i)->Text();
    return codes;
}

// Runs the chosen list with the buttons disabled, so that it cannot be started twice. Errors end
// up in a message and the window stays usable. The progress text sits in frameItemCounts, so it
// can be seen for lists 34 and 35 only.
void frmLists::btnAccept_Click()
{
    btnAccept->setEnabled(false);
    btnCancel->setEnabled(false);
    QPalette palette = lblGenRepH->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblGenRepH->setPalette(palette);
    QFont bold = lblGenRepH->font();
    bold.setBold(true);
    lblGenRepH->setFont(bold);
    lblGenRepH->setText(u"Generating Report..."_s);
    // Holds the message until the cursor and buttons are back to normal, so the box does not
    // appear over a window that still looks busy.
    QString failure;
    {
        WaitCursor wait(*this);
        // The list runs on this same thread and no events are handled meanwhile, so the disabled
        // buttons and the progress text have to be painted now.
        repaint();
        try {
            runAcceptList();
        } catch (const Error& e) {
            failure = u"btnAccept_Click: Error "_s + QString::number(e.number()) + u" - "_s + e.description();
        } catch (const std::exception& e) {
            failure = u"btnAccept_Click: "_s + QString::fromLocal8Bit(e.what());
        }
    }
    // Usable again after any list, failed or not.
    lblGenRepH->setText(QString());
    btnAccept->setEnabled(true);
    btnCancel->setEnabled(true);
    if (!failure.isEmpty())
        ui::prompts().msgBox(failure, ui::vbCritical);
}

// Covers the lists that need choices. Numbers 4, 8, 16 and 37 fall to the default because
// setReportType has already written them.
void frmLists::runAcceptList()
{
    switch (m_reportType) {
    case 1:
        WriteReportItems();
        break;
    case 2:
        WriteReportCharges();
        break;
    case 34:
        WriteReportStockTake();
        break;
    case 35:
        WriteReportItemsHomeBranch();
        break;
    case 36:
        WriteReportItemsSubCategory();
        break;
    case 38:
        WriteReportItemPrices();
        break;
    default:
        break;
    }
}

// Hiding rather than closing keeps the object and the choices made in it.
void frmLists::btnCancel_Click() { hide(); }

// Escape arrives here in a QDialog, so it behaves like the Cancel button.
void frmLists::reject() { hide(); }

void frmLists::closeEvent(QCloseEvent* event)
{
    // Refusing the event stops Qt from carrying out the close itself; the window is just hidden.
    event->ignore();
    hide();
}

// Codes are collected only when Selected is on, so ticks left over from before do not reach a list
// of all categories.
void frmLists::WriteReportItems()
{
    ItemListChoices c;
    c.selected = radSelected->isChecked();
    c.categoryCodes = c.selected ? tickedCodes() : QStringList();
    c.sortOrder = cboSortOrder->currentIndex();
    c.showUserFields = chkShowUDF->isChecked();
    c.printed = clock::now();
    showPage(ItemListPage(c));
}

// Leaves showUserFields at the struct's own default, since the box for it is hidden for this list.
void frmLists::WriteReportItemPrices()
{
    ItemListChoices c;
    c.selected = radSelected->isChecked();
    c.categoryCodes = c.selected ? tickedCodes() : QStringList();
    c.sortOrder = cboSortOrder->currentIndex();
    c.printed = clock::now();
    showPage(ItemPriceListPage(c));
}

// Unlike the item lists, this passes the ticked codes in either case and tells the report through
// the all flag whether every charge is wanted.
void frmLists::WriteReportCharges()
{
    ChargeListChoices c;
    c.all = !radSelected->isChecked();
    c.tickedCodes = tickedCodes();
    c.showUserFields = chkShowUDF->isChecked();
    c.printed = clock::now();
    showPage(ChargeListPage(c));
}

// Started from setReportType and not from Accept, so it has to set the wait cursor itself.
void frmLists::WriteReportItemTariffs()
{
    WaitCursor wait(*this);
    showPage(ItemTariffListPage(clock::now()));
}

void frmLists::WriteReportKitItemGroups()
{
    const auto page = KitItemGroupsPage(clock::now());
    // An empty result means there is nothing to print; the user gets a message and no document is
    // opened.
    if (!page) {
        ui::prompts().msgBox(u"No Items were found."_s, ui::vbInformation, u"Quellbay"_s);
        return;
    }
    showPage(*page);
}

void frmLists::WriteReportKitItems() { showPage(KitItemsPage(clock::now())); }

void frmLists::WriteReportItemLinks() { showPage(ItemLinksPage(clock::now())); }

// Without the qb:: prefix the call would find this method again. The item type shown in the combo
// decides which counts are updated.
void frmLists::UpdateItemOnRentCounts() { qb::UpdateItemOnRentCounts(cboItemType->currentText()); }

void frmLists::WriteReportStockTake()
{
    // Comes before the page is built, so the on-rent counts are updated first, for the same item
    // type the report then uses.
    UpdateItemOnRentCounts();
    StockTakeChoices c;
    c.itemType = cboItemType->currentText();
    c.branchId = m_branchColour;
    c.branchText = cboBranch->currentText();
    c.costPrice = chkDisplayCostPrice->isChecked();
    c.printed = clock::now();
    showPage(StockTakePage(c));
}

// Uses the same branch and type controls as the stock take, but does not update the on-rent counts
// and passes no cost price choice.
void frmLists::WriteReportItemsHomeBranch()
{
    HomeBranchChoices c;
    c.itemType = cboItemType->currentText();
    c.branchId = m_branchColour;
    c.branchText = cboBranch->currentText();
    c.printed = clock::now();
    showPage(ItemsPerHomeBranchPage(c));
}

// Passes the codes as text and leaves the checking to ItemsPerSubCategoryPage. When that returns
// no page, the user is asked to choose both codes and can press Accept again.
void frmLists::WriteReportItemsSubCategory()
{
    SubCategoryChoices c;
    c.categoryCode = txtItemCategoryCode->text();
    c.subCategoryCode = txtItemSubCategoryCode->text();
    c.subCategoryCaption = lblItemSubCategoryH->text();
    c.printed = clock::now();
    const auto page = ItemsPerSubCategoryPage(c);
    if (!page) {
        ui::prompts().msgBox(u"Please choose an item category and sub-category."_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    showPage(*page);
}

} // namespace qb
