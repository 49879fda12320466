/*
 * Fills one list dialog with the rows of whichever kind ItemType names and hands the chosen row
 * back through fields such as Code and Description. Assigning ItemType loads the list at once, so
 * it must come before ShowModal. The column picked in the drop-down serves as both sort key and
 * search column, and typing moves the selection to the best matching row. Accepting copies the
 * row's cells, with a meaning that depends on the kind; cancelling clears Code and Description.
 */
#include "controls/frmSelectAgent.h"

#include "controls/ModalHook.h"

#include "controls/WindowSize.h"
#include "controls/ListView.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "controls/TextBox.h"
#include "controls/frmSelectListView.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Sets this dialog's modal hook back to null when the globals are reset.
const globals::ResetRegistrar resetHook([] { modalHook<frmSelectAgent>() = nullptr; });

constexpr int kTwipsPerPixel = 15;
constexpr int kDesignWidth = 6390;
constexpr int kDesignHeight = 6570;

int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QRect rectOf(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

Error invalidPropertyValue() { return Error(380, u"Invalid property value"_s, u"frmSelectAgent"_s); }

} // namespace

// Makes a plain assignment to ItemType behave as a property setter: the owner reloads its list and
// stores the kind itself, so an error from the load comes out of the assignment.
SelectAgentKind& SelectAgentKind::operator=(const QString& kind)
{
    m_owner.setItemType(kind);
    return *this;
}

frmSelectAgent::frmSelectAgent(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectAgent"_s);
    setModal(true);
    setWindowTitle(u"Select Agent"_s);
    resize(px(kDesignWidth), px(kDesignHeight));

    txtSearch = new TextBox(this);
    txtSearch->setObjectName(u"txtSearch"_s);
    lvAgents = new ListView(this);
    lvAgents->setObjectName(u"lvAgents"_s);
    lvAgents->setGeometry(rectOf(120, 135, 4845, 5595));
    lvAgents->setSorted(true);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setGeometry(rectOf(5070, 120, 1215, 420));
    btnAccept->setDefault(true);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(rectOf(5070, 690, 1215, 420));
    btnCancel->setAutoDefault(false);

    FrameRadio = new QGroupBox(u"Search By"_s, this);
    FrameRadio->setObjectName(u"FrameRadio"_s);
    FrameRadio->setGeometry(rectOf(120, 5820, 2895, 660));
    cboSearchBy = new QComboBox(FrameRadio);
    cboSearchBy->setObjectName(u"cboSearchBy"_s);
    cboSearchBy->setGeometry(rectOf(120, 240, 2655, 315));
    // The two sort buttons stay hidden: the drop-down chooses the searched and sorted column.
    radCode = new QRadioButton(u"Code"_s, FrameRadio);
    radCode->setObjectName(u"radCode"_s);
    radCode->setChecked(true);
    radCode->hide();
    radDesc = new QRadioButton(u"Description"_s, FrameRadio);
    radDesc->setObjectName(u"radDesc"_s);
    radDesc->hide();

    frameSearch = new QGroupBox(this);
    frameSearch->setObjectName(u"frameSearch"_s);
    frameSearch->setGeometry(rectOf(3225, 5820, 3075, 660));
    lblSearchFor = new QLabel(u"Search For"_s, frameSearch);
    lblSearchFor->setObjectName(u"lblSearchFor"_s);
    lblSearchFor->setGeometry(rectOf(120, 270, 960, 255));
    txtSearch->setParent(frameSearch);
    txtSearch->setGeometry(rectOf(1080, 240, 1875, 315));
    // The key is passed by reference, so changing it changes what is typed: 'b' becomes 'b' - 'a'
    // + 'A' = 'B'. Only a to z are raised, and only while radCode is checked.
    txtSearch->onKeyPress = [this](std::int16_t& key) {
        if (radCode->isChecked() && key >= 'a' && key <= 'z')
            key = static_cast<std::int16_t>(key - 'a' + 'A');
    };
    setTabOrder(txtSearch, lvAgents);
    setTabOrder(lvAgents, btnAccept);
    setTabOrder(btnAccept, btnCancel);
    setTabOrder(btnCancel, cboSearchBy);

    connect(btnAccept, &QPushButton::clicked, this, &frmSelectAgent::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectAgent::btnCancel_Click);
    connect(lvAgents, &QTreeWidget::itemDoubleClicked, this, &frmSelectAgent::lvAgents_DblClick);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmSelectAgent::txtSearch_Change);
    connect(cboSearchBy, &QComboBox::activated, this, &frmSelectAgent::cboSearchBy_Click);
    connect(radCode, &QRadioButton::clicked, this, &frmSelectAgent::radCode_Click);
    connect(radDesc, &QRadioButton::clicked, this, &frmSelectAgent::radDesc_Click);
    txtSearch->setFocus();
    SetFirstSize(*this);
}

// Child widgets are deleted by the base class after this body, so the drop-down can still be read
// here. The column is saved whether the user accepted or cancelled.
frmSelectAgent::~frmSelectAgent()
{
    // The two unpaid lists remember their search column when the window is unloaded.
    if (!searchIndexKey().isEmpty()) {
        // An exception leaving a destructor would end the program, so none may escape.
        try {
            WriteSearchIndex(cboSearchBy->currentIndex());
        } catch (...) {
            // An unwritable settings file costs only the remembered column.
        }
    }
}

ListItem* frmSelectAgent::SelectedItem() const { return lvAgents->SelectedItem(); }

void frmSelectAgent::Form_Load() {}

void frmSelectAgent::ShowModal() { showModal(*this); }

// The dialog lives only for this call. A kind that cannot be loaded throws at the assignment,
// before anything is shown, and a cancelled dialog returns an empty string because reject clears
// Code.
QString PickAgentCode(QWidget* parent, const QString& kind)
{
    frmSelectAgent pick(parent);
    pick.ItemType = kind;
    pick.ShowModal();
    return pick.Code;
}

// Rebuilds the list for a kind: old rows, columns and number search go first, then the new list is
// loaded and applied, and last the search column is chosen. An unknown kind raises error 380, by
// which time the old list is already gone.
void frmSelectAgent::setItemType(const QString& kind)
{
    // Written directly to the member, since assigning to ItemType would call this method again
    // without end.
    ItemType.m_value = kind;
    m_zeroFill = false;
    m_numberColumn = 0;
    lvAgents->ClearListItems();
    // Columns are numbered from 1, so the count is also the number of the last one, and removal
    // runs from the right.
    while (lvAgents->ColumnHeaderCount() > 0)
        lvAgents->RemoveColumnHeader(lvAgents->ColumnHeaderCount());

    SelectAgentList list;
    list.listWidth = m_listWidth;
    bool loaded = false;
    try {
        loaded = LoadSelectAgentList(kind, *this, list);
    } catch (...) {
        // What was read before the failure stays in the list.
        applyList(list);
        throw;
    }
    // A kind the dispatch does not know, or one with no list here, is an invalid value.
    if (!loaded)
        throw invalidPropertyValue();
    applyList(list);

    // Must follow applyList, because the drop-down takes its entries from the column headers added
    // there.
    FillSearchByList();
    // Lists with a numeric search start on their number column, sorted in descending order.
    if (m_numberColumn != 0) {
        selectSearchBy(m_numberColumn);
        lvAgents->setSortOrder(ListView::SortDescending);
    }
    if (!searchIndexKey().isEmpty()) {
        // Applied last, so the remembered column wins over the choices above. The stored position
        // is checked against the present columns, as the settings file may hold any number.
        const int remembered = ReadSearchIndex();
        if (remembered >= 0 && remembered < cboSearchBy->count())
            selectSearchBy(remembered);
    }
}

// Position 0 in the drop-down stands for column 1, the row's own text, and position k for sub-item
// k. The sort key and txtSearch_Change both rely on this numbering.
void frmSelectAgent::FillSearchByList()
{
    const QSignalBlocker block(cboSearchBy);
    cboSearchBy->clear();
    for (int column = 1; column <= lvAgents->ColumnHeaderCount(); ++column)
        cboSearchBy->addItem(lvAgents->ColumnHeaderText(column));
    if (cboSearchBy->count() == 0)
        return;
    selectSearchBy(0);
}

void frmSelectAgent::selectSearchBy(int index)
{
    {
        const QSignalBlocker block(cboSearchBy);
        cboSearchBy->setCurrentIndex(index);
    }
    // The drop-down's activated signal comes only from the user, never from setCurrentIndex, so
    // the handler is called here to set the sort key and repeat the search.
    cboSearchBy_Click();
}

void frmSelectAgent::cboSearchBy_Click()
{
    // With nothing selected the index is -1, which becomes sort key 0. Sorting comes before the
    // search because rows are looked up by their position in the list.
    lvAgents->setSortKey(std::max(0, cboSearchBy->currentIndex()));
    txtSearch_Change();
}

void frmSelectAgent::radCode_Click()
{
    radCode->setChecked(true);
    lvAgents->setSortKey(0);
    txtSearch_Change();
}

void frmSelectAgent::radDesc_Click()
{
    radDesc->setChecked(true);
    lvAgents->setSortKey(1);
    txtSearch_Change();
}

// Collects the searched column's cells in row order, asks FindBestRow for the position of the best
// match and selects that row. A negative answer leaves the selection as it was.
void frmSelectAgent::txtSearch_Change()
{
    QString text = txtSearch->text().trimmed().toUpper();
    const int column = cboSearchBy->currentIndex();
    // Only text meant for the number column goes through ZeroFillNumber; for other columns the
    // typed text is just trimmed and put in capitals.
    if (m_zeroFill && column == m_numberColumn)
        text = ZeroFillNumber(text);
    if (column < 0)
        return;
    QStringList cells;
    for (int i = 1; i <= lvAgents->ListItemCount(); ++i) {
        ListItem* row = lvAgents->ListItems(i);
        cells << (column == 0 ? row->Text() : row->SubItems(column));
    }
    const int best = frmSelectListView::FindBestRow(cells, text, false);
    if (best >= 0) {
        // FindBestRow counts from 0 and ListItems from 1, so position 4 is row 5.
        ListItem* row = lvAgents->ListItems(best + 1);
        lvAgents->setSelectedItem(row);
        row->EnsureVisible();
    }
}

void frmSelectAgent::lvAgents_DblClick() { btnAccept_Click(); }

// Copies the selected row into the result fields and closes. An empty list does nothing, and a
// missing selection shows a message; in both cases the dialog stays open. The sub-item numbers
// below follow the columns each kind is loaded with, so a change of columns must be matched here.
void frmSelectAgent::btnAccept_Click()
{
    if (lvAgents->ListItemCount() == 0)
        return;
    auto refuse = [] {
        ui::prompts().msgBox(u"You must select an agent"_s, ui::vbExclamation, u"Select Agent"_s);
    };
    ListItem* row = lvAgents->SelectedItem();
    if (!row) {
        refuse();
        return;
    }
    // Filled before the checks for each kind. If one of those refuses the row, the dialog stays
    // open with these set, and reject clears them should the user then cancel.
    Code = row->Text().trimmed();
    Description = row->SubItems(1);
    const QString kind = ItemType.value();
    if (kind == u"PaymentCashbookEntryTypes"_s || kind == u"ReceiptCashbookEntryTypes"_s) {
        ExtraField = row->SubItems(3);
    } else if (kind == u"Rate"_s) {
        PriceItem = row->SubItems(4);
    } else if (kind == u"Category"_s || kind == u"SeasonCategory"_s) {
        // Both of these business types take sub-item 2 as PriceItem; EquipmentHire also takes
        // sub-item 3 as PricePerson.
        if (BusinessType() == business::DudivuraHire || BusinessType() == business::EquipmentHire)
            PriceItem = row->SubItems(2);
        if (BusinessType() == business::EquipmentHire)
            PricePerson = row->SubItems(3);
    } else if (kind == u"GroupDeposits"_s) {
        // Replaces the description taken from sub-item 1 above.
        Description = row->SubItems(2);
    } else if (kind == u"Shifts"_s) {
        // A cell that does not convert to a date raises an Error, which is answered like a missing
        // selection and leaves the dialog open.
        try {
            ShiftStart = Variant(row->SubItems(2)).toDate();
            ShiftEnd = Variant(row->SubItems(3)).toDate();
        } catch (const Error&) {
            refuse();
            return;
        }
    } else if (kind == u"WaitingList"_s) {
        Id = row->SubItems(3);
    } else if (kind == u"Accounts"_s) {
        // The text colour is the only mark of an account with sub accounts. applyList paints such
        // rows with the same constant, so the two uses must stay equal.
        if (row->foreground(0).color() == vbColourToQColor(kSelectAgentGrey)) {
            ui::prompts().msgBox(u"Please select an account with no sub accounts."_s, ui::vbInformation,
                                 u"Account contains sub accounts"_s);
            return;
        }
    } else if (kind == u"RecoveryContract"_s) {
        // For this kind the code is in sub-item 1 and the description in sub-item 5, so both
        // values set above are replaced.
        Code = row->SubItems(1);
        Description = row->SubItems(5);
    }
    hide();
    QDialog::accept();
}

void frmSelectAgent::btnCancel_Click() { reject(); }

// The Cancel button, Escape and the close box all end here, so each of them leaves Code empty for
// the caller.
void frmSelectAgent::reject()
{
    Code.clear();
    Description.clear();
    lvAgents->setSelectedItem(nullptr);
    lvAgents->clearSelection();
    QDialog::reject();
}

// Puts a loaded list into the window. Empty texts, zero sizes and unset options mean "leave as it
// is". It also runs on a partly read list when the load fails, so it must cope with whatever rows
// and columns are there.
void frmSelectAgent::applyList(const SelectAgentList& list)
{
    if (!list.caption.isEmpty())
        setWindowTitle(list.caption);
    if (list.formWidth > 0)
        SetWindowWidth(list.formWidth);
    if (list.listHeight > 0)
        setListHeight(list.listHeight);
    // An optional value: unset keeps the present visibility, while false hides both search frames.
    if (list.searchVisible) {
        frameSearch->setVisible(*list.searchVisible);
        FrameRadio->setVisible(*list.searchVisible);
    }
    if (list.sorted)
        lvAgents->setSorted(*list.sorted);
    for (const SelectAgentColumn& column : list.columns)
        lvAgents->AddColumnHeader(column.caption, static_cast<float>(column.width), column.alignment);
    for (const SelectAgentRow& r : list.rows) {
        ListItem* row = lvAgents->AddListItem(r.text);
        // Sub-items count from 1 because 0 is the row's own text, so subItems.at(0) becomes
        // sub-item 1.
        for (int k = 0; k < r.subItems.size(); ++k)
            row->setSubItems(k + 1, r.subItems.at(k));
        if (r.grey) {
            row->setForeColor(kSelectAgentGrey);
            for (int k = 1; k <= r.subItems.size(); ++k)
                row->setSubItemForeColor(k, kSelectAgentGrey);
        }
        // Comes after the grey so that a cell's own colour replaces it.
        for (const auto& [k, colour] : r.cellColours)
            row->setSubItemForeColor(k, colour);
        if (!r.toolTip.isEmpty()) {
            row->setToolTipText(r.toolTip);
            for (int k = 1; k <= r.subItems.size(); ++k)
                row->setSubItemToolTipText(k, r.toolTip);
        }
    }
    if (list.listFirst) {
        setTabOrder(lvAgents, txtSearch);
        lvAgents->setFocus();
    }
    if (!list.codeCaption.isEmpty())
        radCode->setText(list.codeCaption);
    // Column 1 is a drop-down position, meaning the first sub-item. setItemType reads it after
    // this method returns, to choose the opening search column.
    if (list.numericSearch) {
        m_zeroFill = true;
        m_numberColumn = 1;
    }
}

// The 1650 twips cover the margins, the gap and the button column. At a width of 8000 the list
// gets 6350 and the buttons start at 120 + 6350 + 120 = 6590; being 1215 wide they end at 7805,
// 195 short of the edge.
void frmSelectAgent::SetWindowWidth(int widthTwips)
{
    resize(px(widthTwips), height());
    m_listWidth = widthTwips - 1650;
    QRect list = lvAgents->geometry();
    list.setWidth(px(m_listWidth));
    lvAgents->setGeometry(list);
    const double left = 120 + m_listWidth + 120;
    btnAccept->move(px(left), btnAccept->y());
    btnCancel->move(px(left), btnCancel->y());
}

void frmSelectAgent::setListHeight(int heightTwips)
{
    QRect list = lvAgents->geometry();
    list.setHeight(px(heightTwips));
    lvAgents->setGeometry(list);
}

// Only these two kinds remember their search column. For others the key is empty, and callers test
// for that before reading or writing the settings.
QString frmSelectAgent::searchIndexKey() const
{
    if (ItemType.value() == u"UnpaidBookings"_s)
        return u"AccPayBSearchIndex"_s;
    if (ItemType.value() == u"UnpaidContracts"_s)
        return u"AccPayCSearchIndex"_s;
    return QString();
}

// Text that is not a whole number counts as 0, the first column; the upper limit is checked by
// setItemType, which knows the columns.
int frmSelectAgent::ReadSearchIndex() const
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    bool numeric = false;
    const int value = ini.ReadValue(u"SelectAgent"_s, searchIndexKey()).trimmed().toInt(&numeric);
    return numeric ? value : 0;
}

void frmSelectAgent::WriteSearchIndex(int position) const
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    ini.WriteValue(u"SelectAgent"_s, searchIndexKey(), QString::number(position));
}

} // namespace qb
