/*
 * Lists charges from a collRates query in a list view and lets the user search, sort, add, edit,
 * delete or pick one. Reload fills m_rates and the rows together, so a 1-based row position also
 * finds its charge. ShowCharge turns a position into the chosen charge, and m_chosen carries it to
 * Edit, Delete and double-click, with 0 meaning none. Adding and editing go through one reused
 * charge window, after which the list is read again. In pick mode the caller reads the code that
 * Select leaves in m_selectedCharge; the Close button and Escape empty it.
 */
#include "items/windows/frmSetupRates.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "items/RateUsage.h"
#include "items/windows/frmAddRate.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The value has its top bit set and is too large for a positive 32-bit integer, so it is written
// unsigned and cast.
constexpr std::int32_t GreyText = static_cast<std::int32_t>(0x80000011u);

// Takes a pointer to a clsCaptions getter and calls it on the current captions. Without captions
// it gives an empty string, so a title built from it keeps only its fixed part.
QString word(const QString& (clsCaptions::*caption)() const)
{
    return Captions() ? ((*Captions()).*caption)() : QString();
}

// Used for both the list column and the detail box, so the two show the same two-decimal text.
QString amountText(const clsRate& rate) { return rate.RateIncl().toFixed(2); }

} // namespace

frmSetupRates::frmSetupRates(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupRates"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(word(&clsCaptions::RateCaption) + u" Setup"_s);
    auto box = [this](const char* name) {
        auto* b = new TextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    lvRates = new ListView(this);
    lvRates->setObjectName(u"lvRates"_s);
    // Key presses in the list reach eventFilter of this window first, which is how the Delete key
    // is caught.
    lvRates->installEventFilter(this);
    txtSearchFor = box("txtSearchFor");
    cboSortBy = new QComboBox(this);
    cboSortBy->setObjectName(u"cboSortBy"_s);
    txtCode = box("txtCode");
    txtDescription = box("txtDescription");
    txtRate = box("txtRate");
    // These boxes only display the chosen charge; changes are made in the charge window.
    for (TextBox* b : {txtCode, txtDescription, txtRate})
        b->setLocked(true);
    lblCode = new QLabel(u"Code"_s, this);
    lblDescription = new QLabel(u"Description"_s, this);
    lblRates = new QLabel(word(&clsCaptions::RateCaptionPlural), this);
    lblRates->setObjectName(u"lblRates"_s);
    btnAddNew = button("btnAddNew", u"&Add New"_s);
    btnEdit = button("btnEdit", u"&Edit"_s);
    btnDelete = button("btnDelete", u"&Delete"_s);
    btnClose = button("btnClose", u"&Close"_s);
    btnSelect = button("btnSelect", u"Select"_s);
    // Stays hidden in maintenance mode; AdjustForExternalUse shows it.
    btnSelect->hide();
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lvRates, 0, 0, 1, 4);
    grid->addWidget(new QLabel(u"Search"_s, this), 1, 0);
    grid->addWidget(txtSearchFor, 1, 1);
    grid->addWidget(new QLabel(u"Sort By"_s, this), 1, 2);
    grid->addWidget(cboSortBy, 1, 3);
    grid->addWidget(lblCode, 2, 0);
    grid->addWidget(txtCode, 2, 1, 1, 3);
    grid->addWidget(lblDescription, 3, 0);
    grid->addWidget(txtDescription, 3, 1, 1, 3);
    grid->addWidget(lblRates, 4, 0);
    grid->addWidget(txtRate, 4, 1, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnAddNew, btnEdit, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnSelect);
    grid->addLayout(buttons, 5, 0, 1, 4);

    connect(btnAddNew, &QPushButton::clicked, this, [this] { btnAddNew_Click(); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { btnEdit_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelect_Click(); });
    connect(txtSearchFor, &QLineEdit::textChanged, this, [this] { txtSearchFor_Change(); });
    // Qt counts rows from 0 and this window from 1, so a click on the top row passes position 1.
    connect(lvRates, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvRates_ItemClick(lvRates->indexOfTopLevelItem(item) + 1); });
    connect(lvRates, &QTreeWidget::itemDoubleClicked, this, [this] { lvRates_DblClick(); });

    SetFirstSize(*this);
    // Worked out before the window is laid out: from a width that shows the columns whole.
    const float width = lvRates->ShareWidth(6000);
    lvRates->AddColumnHeader(u"Code"_s, width * 0.28f);
    lvRates->AddColumnHeader(u"Description"_s, width * 0.46f);
    lvRates->AddColumnHeader(u"Amount"_s, width * 0.20f, ListView::ColumnRight);
    // Filled from the headers in column order, so the combo index serves both as the column to
    // search and as the index into orderColumns in Reload.
    for (int c = 1; c <= lvRates->ColumnHeaderCount(); ++c)
        cboSortBy->addItem(lvRates->ColumnHeaderText(c));
    cboSortBy->setCurrentIndex(0);
    Reload(0);
    // Connected last, because adding the first entry to an empty combo box changes its current
    // index and would start a Reload while the window is still being built.
    connect(cboSortBy, &QComboBox::currentIndexChanged, this, [this] { cboSortBy_Click(); });
}

frmSetupRates::~frmSetupRates() = default;

// Hides the details and the maintenance buttons but changes no behaviour: what a double-click does
// depends on SelectOnDoubleClick, which the caller sets separately.
void frmSetupRates::AdjustForExternalUse()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblCode, lblDescription, lblRates, txtCode, txtDescription,
                                                      txtRate, btnAddNew, btnEdit, btnDelete})
        w->hide();
    btnSelect->show();
    adjustSize();
}

// Reads the charges again in the given order and rebuilds the rows. The highlight is kept by
// position and not by code, so after a change of order the same row number may show another
// charge. If the noted position is now past the end, for example 5 with 4 rows left, nothing is
// chosen and m_chosen stays 0.
void frmSetupRates::Reload(int sortIndex)
{
    static const char16_t* const orderColumns[] = {u"Code", u"Description", u"Rate"};
    const ListItem* highlighted = lvRates->ListItemCount() > 0 ? lvRates->SelectedItem() : nullptr;
    // The position is copied as a number before ClearListItems, since the row it came from does
    // not outlast the clearing.
    const int noted = highlighted ? highlighted->Index() : 0;
    m_rates = collRates();
    // A combo box without a current entry gives -1, which the clamp turns into 0, the order by
    // code.
    m_rates.Find(QString(), QString::fromUtf16(orderColumns[std::clamp(sortIndex, 0, 2)]));
    lvRates->ClearListItems();
    // Find leaves out hire items' charges, so row i shows charge i.
    for (const auto& rate : m_rates) {
        ListItem* row = lvRates->AddListItem(rate->Code());
        row->setSubItems(1, rate->Description());
        row->setSubItems(2, amountText(*rate));
        // Each cell has its own colour and tooltip, so the two sub-items are set as well as the
        // row. A blocked charge can still be chosen like the others.
        if (rate->Blocked()) {
            row->setForeColor(GreyText);
            row->setToolTipText(u"Blocked"_s);
            for (int k = 1; k <= 2; ++k) {
                row->setSubItemForeColor(k, GreyText);
                row->setSubItemToolTipText(k, u"Blocked"_s);
            }
        }
    }
    m_chosen = 0;
    if (lvRates->ListItemCount() > 0) {
        const int position = noted > 0 ? noted : 1;
        if (position <= lvRates->ListItemCount())
            ShowCharge(position);
    }
}

// Makes the row at this 1-based position the chosen one. The position must exist in both the list
// and m_rates, which holds as long as rows and charges are added and removed together.
void frmSetupRates::ShowCharge(int position)
{
    ListItem* row = lvRates->ListItems(position);
    lvRates->setSelectedItem(row);
    row->EnsureVisible();
    const auto& rate = m_rates.Item(position);
    txtCode->setText(rate->Code());
    txtDescription->setText(rate->Description());
    txtRate->setText(amountText(*rate));
    btnEdit->setEnabled(true);
    btnDelete->setEnabled(true);
    m_chosen = static_cast<std::int16_t>(position);
}

// Empties the boxes and disables the buttons but leaves m_chosen and the highlight alone; a caller
// that drops the choice has to reset m_chosen itself.
void frmSetupRates::ClearDetails()
{
    txtCode->clear();
    txtDescription->clear();
    txtRate->clear();
    btnEdit->setEnabled(false);
    btnDelete->setEnabled(false);
}

void frmSetupRates::Form_Activate() { ClearDetails(); }

void frmSetupRates::changeEvent(QEvent* event)
{
    // The event comes both when the window gains and when it loses activation; the second test
    // lets only the gain through. Returning from another window therefore clears the details too.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QDialog::changeEvent(event);
}

void frmSetupRates::lvRates_ItemClick(int position) { ShowCharge(position); }

void frmSetupRates::lvRates_DblClick()
{
    const ListItem* row = lvRates->SelectedItem();
    // Acts only if the highlighted row is the one ShowCharge last chose, so that Edit, which goes
    // by m_chosen, opens the row the user sees highlighted.
    if (!row || row->Index() != m_chosen)
        return;
    if (SelectOnDoubleClick)
        btnSelect_Click();
    else
        btnEdit_Click();
}

void frmSetupRates::lvRates_KeyDown(int keyCode)
{
    // 46 is the code eventFilter passes on for the Delete key.
    if (keyCode == 46)
        btnDelete_Click();
}

bool frmSetupRates::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvRates && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        lvRates_KeyDown(46);
        // Returning true ends the handling here, so the list does not also act on the key.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Jumps to the best match in the sorted column as the user types. An empty search, or one without
// a match, leaves the choice as it is.
void frmSetupRates::txtSearchFor_Change()
{
    const QString search = txtSearchFor->text().toUpper();
    if (search.isEmpty())
        return;
    const int column = std::max(0, cboSortBy->currentIndex());
    QStringList cells;
    for (int i = 1; i <= lvRates->ListItemCount(); ++i) {
        const ListItem* row = lvRates->ListItems(i);
        // The first column is the row's own text and the others are sub-items numbered from 1, so
        // the column index can be used directly.
        cells << (column == 0 ? row->Text() : row->SubItems(column));
    }
    const int best = frmSelectListView::FindBestRow(cells, search, false);
    // The match is counted from 0 and positions from 1: a best row of 4 shows position 5.
    if (best >= 0)
        ShowCharge(best + 1);
}

void frmSetupRates::cboSortBy_Click() { Reload(cboSortBy->currentIndex()); }

// Returns true, after telling the user, when charges may not be changed. Without the accounting
// interface it lets everything through; with it, there must be a current user who is linked to it
// and an available database engine. The user is tested before it is used, so having none counts as
// a refusal.
bool frmSetupRates::accountingRefuses()
{
    const auto& user = CurrentUser();
    if (!UsePastelInterface() || (user && user->UsePastel() && PervasiveEngineAvailable()))
        return false;
    ui::prompts().msgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s,
                         ui::vbExclamation, u"Quellbay"_s);
    return true;
}

void frmSetupRates::openChargeWindow(std::shared_ptr<clsRate> rate)
{
    // Created at first use and kept as a child of this window, which deletes it; later calls only
    // give it another charge.
    if (!m_addRate)
        m_addRate = new frmAddRate(this);
    m_addRate->setRate(std::move(rate));
    showModal(*m_addRate);
    // Runs however the charge window was left, so the list shows what is stored and not what was
    // typed.
    Reload(cboSortBy->currentIndex());
}

void frmSetupRates::btnAddNew_Click()
{
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Adding Charges Not Allowed."_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    if (accountingRefuses())
        return;
    // A new, empty charge tells nothing to the list yet; it appears once the Reload after the
    // charge window finds it stored.
    openChargeWindow(std::make_shared<clsRate>());
}

void frmSetupRates::btnEdit_Click()
{
    if (m_chosen == 0)
        return;
    // Unlike adding and deleting, editing goes on after this message, so the charge can still be
    // opened and looked at.
    if (SyncSlaveOn())
        ui::prompts().msgBox(u"Central Database Sync: Edit Charges Not Allowed. Accept Will Not Be Allowed"_s,
                             ui::vbExclamation, u"Quellbay"_s);
    if (accountingRefuses())
        return;
    openChargeWindow(m_rates.Item(m_chosen));
}

// Reached from the button and from the Delete key. The key works even while the button is
// disabled, so the test of m_chosen is needed here.
void frmSetupRates::btnDelete_Click()
{
    if (m_chosen == 0)
        return;
    if (SyncSlaveOn()) {
        ui::prompts().msgBox(u"Central Database Sync: Deleting Charges Not Allowed."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    const QString code = lvRates->ListItems(m_chosen)->Text();
    const QString rateWord = word(&clsCaptions::RateCaption);
    // Checked before the question, so the user is not asked to confirm a deletion that would be
    // refused.
    if (RateInUse(code)) {
        ui::prompts().msgBox(u"This "_s + rateWord.toLower() + u" cannot be deleted. "_s + u"It is used in a "_s +
                                 word(&clsCaptions::ReservationCaption).toLower() + u"."_s,
                             ui::vbExclamation, u"Cannot Delete "_s + rateWord);
        return;
    }
    if (ui::prompts().msgBox(u"Are you sure you want to delete this entry ?"_s, ui::vbYesNo, u"Confirm Deletion"_s) !=
        ui::vbYes)
        return;
    DeleteRate(code);
    // The charge and its row are removed at the same position so that the two stay in step: for
    // m_chosen 3, item 3 leaves the collection and row index 2 leaves the list. takeTopLevelItem
    // hands the row over to the caller, hence the delete.
    m_rates.Remove(m_chosen);
    delete lvRates->takeTopLevelItem(m_chosen - 1);
    lvRates->update();
    m_chosen = 0;
    ClearDetails();
}

// Takes the code from the highlighted row and not from m_chosen. With no row highlighted, the
// earlier picked code stays.
void frmSetupRates::btnSelect_Click()
{
    if (const ListItem* row = lvRates->SelectedItem())
        m_selectedCharge = row->Text();
    hide();
    QDialog::accept();
}

void frmSetupRates::btnClose_Click()
{
    m_selectedCharge.clear();
    hide();
    QDialog::reject();
}

// Escape arrives here and is treated like Close. btnClose_Click calls QDialog::reject by its full
// name, as a plain call would come back to this override without end.
void frmSetupRates::reject() { btnClose_Click(); }

void frmSetupRates::closeEvent(QCloseEvent* event)
{
    // The close box hides the window without touching the picked code.
    event->ignore();
    hide();
    // Uses done and not reject, because the override of reject would clear the picked code.
    QDialog::done(QDialog::Rejected);
}

void OpenChargesList(QWidget* parent)
{
    frmSetupRates window(parent);
    showModal(window);
}

} // namespace qb
