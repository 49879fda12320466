/*
 * Fetches the package's inventory, lets the user tick items and hands the ticked ones to the
 * import, with a progress bar drawn from two overlaid frames. Loading fills m_loaded and builds
 * one row per item in the same order; importing walks rows and m_loaded side by side, so position
 * alone ties a row to its item. Both runs pump events while they work, which is why the buttons
 * are disabled first and enabled again at the end. The constructor does not call Form_Load: the
 * opener has to, since it sets up the columns and the wording.
 */
#include "accounting/windows/frmPastelInventory.h"

#include "accounting/windows/PriceUpdateWindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Width of the bar in pixels. The percentage labels are centred from it: 400 / 2 - 20 puts a 40
// wide label at 180 to 220.
constexpr int BarWidth = 400;

// Busy pointer for the length of a load or an import.
struct BusyPointer {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Doing it in the
    // destructor keeps the pair matched when a load or import throws.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

frmPastelInventory::frmPastelInventory(QWidget* parent) : QDialog(parent)
{
    using namespace codedialog;
    setObjectName(u"frmPastelInventory"_s);
    setWindowTitle(u"Import Pastel Inventory"_s);
    setWindowIcon(MainWindowIcon());
    lblMessage = label(this, "lblMessage",
                       u"Please select the inventory items  you wish to import / update to the Quellbay database. Use in "
                       "conjunction with Update Cost / Selling prices."_s);
    lblMessage->setWordWrap(true);
    lvPastelInventory = new QTreeWidget(this);
    lvPastelInventory->setObjectName(u"lvPastelInventory"_s);
    lvPastelInventory->setRootIsDecorated(false);
    lvPastelInventory->setMinimumSize(420, 260);
    btnLoadInventory = button(this, "btnLoadInventory", u"Load Inventory"_s);
    btnSelectAllInventoryItems = button(this, "btnSelectAllInventoryItems", u"Select All"_s);
    btnSelectNoneInventoryItems = button(this, "btnSelectNoneInventoryItems", u"Select None"_s);
    btnImportInventory = button(this, "btnImportInventory", u"Import Inventory"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    // Push buttons in a QDialog are auto-default, so Enter could press one. Switching that off
    // keeps a stray Enter from starting a load or an import.
    for (QPushButton* b : {btnLoadInventory, btnSelectAllInventoryItems, btnSelectNoneInventoryItems,
                           btnImportInventory, btnCancel})
        b->setAutoDefault(false);
    chkUpdateDescription = check(this, "chkUpdateDescription", u"Update Description"_s);
    lblUpdateDescription = label(this, "lblUpdateDescription",
                                 u"Please Note: When selecting to update the description and more than one charge in "
                                 "Kestra points to the same Pastel inventory code the descriptions will be changed to "
                                 "the Pastel description. "_s);
    lblUpdateDescription->setWordWrap(true);

    auto* FrameProgressbar = new QFrame(this);
    FrameProgressbar->setObjectName(u"FrameProgressbar"_s);
    frameProgressEmpty = new QFrame(FrameProgressbar);
    frameProgressEmpty->setObjectName(u"frameProgressEmpty"_s);
    frameProgressEmpty->setFrameShape(QFrame::Box);
    frameProgressEmpty->setGeometry(0, 0, BarWidth, 20);
    // A child of the empty frame, so its geometry is relative to that frame and it is drawn over
    // it.
    frameProgressFull = new QFrame(frameProgressEmpty);
    frameProgressFull->setObjectName(u"frameProgressFull"_s);
    // A plain frame does not paint its palette's window colour by itself; without this the dark
    // fill would not show.
    frameProgressFull->setAutoFillBackground(true);
    QPalette full = frameProgressFull->palette();
    full.setColor(QPalette::Window, QColor(0, 0, 128));
    frameProgressFull->setPalette(full);
    lblProgressEmptyPerc = label(frameProgressEmpty, "lblProgressEmptyPerc", u"0 %"_s);
    lblProgressEmptyPerc->setGeometry(BarWidth / 2 - 20, 0, 40, 20);
    lblProgressFullPerc = label(frameProgressFull, "lblProgressFullPerc", u"0 %"_s);
    // Same place as the empty bar's label. A child is clipped to its parent, so the white text
    // shows only as far as the fill reaches: at 50 % the fill is 200 wide and covers the left half
    // of the label, which runs from 180 to 220.
    lblProgressFullPerc->setGeometry(BarWidth / 2 - 20, 0, 40, 20);
    QPalette white = lblProgressFullPerc->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    lblProgressFullPerc->setPalette(white);
    // The filled part covers the empty part's label as it grows.
    frameProgressFull->raise();
    // The frames inside are placed by fixed geometry, not by a layout, so the outer frame has to
    // state its own size.
    FrameProgressbar->setFixedSize(BarWidth, 20);

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(btnLoadInventory);
    ticks->addWidget(btnSelectAllInventoryItems);
    ticks->addWidget(btnSelectNoneInventoryItems);
    ticks->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkUpdateDescription);
    buttons->addStretch();
    buttons->addWidget(btnImportInventory);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addWidget(lvPastelInventory, 1);
    layout->addLayout(ticks);
    layout->addWidget(lblUpdateDescription);
    layout->addWidget(FrameProgressbar, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);

    connect(btnLoadInventory, &QPushButton::clicked, this, [this] { btnLoadInventory_Click(); });
    connect(btnSelectAllInventoryItems, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(btnSelectNoneInventoryItems, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(btnImportInventory, &QPushButton::clicked, this, [this] { btnImportInventory_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

frmPastelInventory::~frmPastelInventory() = default;

void frmPastelInventory::Form_Load()
{
    resetBar();
    lvPastelInventory->setColumnCount(2);
    lvPastelInventory->setHeaderLabels({u"Code"_s, u"Description"_s});
    // 2000 and 3850 twips.
    lvPastelInventory->setColumnWidth(0, 133);
    // At 15 twips to the pixel, 2000 gives 133 and 3850 gives 257.
    lvPastelInventory->setColumnWidth(1, 257);
    // The constructor's wording names Pastel; for these two interfaces the title and the note are
    // rewritten with the interface's own name.
    if (EvolutionInterface() || XeroInterface()) {
        const QString name = InterfaceName();
        setWindowTitle(u"Import "_s + name + u" Inventory"_s);
        lblUpdateDescription->setText(u"Please Note: When selecting to update the description and more than one "
                                      "charge in Kestra points to the same "_s +
                                      name + u" inventory code, the descriptions will be changed to the "_s + name +
                                      u" description."_s);
    }
}

void frmPastelInventory::closeEvent(QCloseEvent* event)
{
    // The close box hides the window; the opener unloads it.
    event->ignore();
    // Hiding a QDialog also ends its modal loop, so the opener gets control back although the
    // close event was refused.
    hide();
}

void frmPastelInventory::resetBar()
{
    // Zero width takes the fill, and the white label inside it, out of sight.
    frameProgressFull->setGeometry(0, 0, 0, 20);
    lblProgressEmptyPerc->setText(u"0 %"_s);
    lblProgressFullPerc->setText(u"0 %"_s);
}

void frmPastelInventory::EnableImportButtons(bool enabled)
{
    // Cancel is switched along with the rest, because events are processed during a run and a
    // click would otherwise be acted on in the middle of it. The list and chkUpdateDescription
    // stay usable, but an import reads both before it starts, so later changes do not affect it.
    for (QPushButton* b : {btnCancel, btnImportInventory, btnSelectAllInventoryItems, btnSelectNoneInventoryItems,
                           btnLoadInventory})
        b->setEnabled(enabled);
}

void frmPastelInventory::tickAll(bool ticked)
{
    // A tree item shows no check box until a check state is set, so this is also what gives
    // freshly built rows their boxes.
    for (int i = 0; i < lvPastelInventory->topLevelItemCount(); ++i)
        lvPastelInventory->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void frmPastelInventory::btnLoadInventory_Click()
{
    EnableImportButtons(false);
    {
        BusyPointer busy;
        // Widened for the longer text about the same centre: 150 to 250 instead of 180 to 220. It
        // is set back after the load.
        lblProgressEmptyPerc->setGeometry(BarWidth / 2 - 50, 0, 100, 20);
        lblProgressEmptyPerc->setText(u"Loading Inventory..."_s);
        // Lets the message and the disabled buttons paint before the load blocks the window.
        QApplication::processEvents();
        // Emptied first, so that a failed load leaves no items from an earlier one.
        m_loaded.clear();
        try {
            m_loaded = LoadPackageInventory();
        } catch (const std::exception& e) {
            codedialog::reportError(e);
        }
        lblProgressEmptyPerc->setGeometry(BarWidth / 2 - 20, 0, 40, 20);
        lblProgressEmptyPerc->clear();
        resetBar();
        // Runs after a failure too, so the rows keep matching m_loaded; the list is then empty.
        FillInventoryList();
    }
    EnableImportButtons(true);
}

void frmPastelInventory::FillInventoryList()
{
    // Row i must stand for m_loaded[i], because CollectSelectedItems pairs them by index. Sorting
    // the list or dropping a row here would import the wrong items.
    lvPastelInventory->clear();
    for (const std::shared_ptr<ledgerlink::Inventory>& item : m_loaded) {
        auto* row = new QTreeWidgetItem(lvPastelInventory, {item->Code(), item->Desc()});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    }
    // Everything starts ticked; the user takes out what is not wanted.
    tickAll(true);
}

PackageItems frmPastelInventory::CollectSelectedItems() const
{
    PackageItems selected;
    const int rows = lvPastelInventory->topLevelItemCount();
    // Bounded by both the items and the rows, so a mismatch in length cannot read past either. The
    // result shares the items with m_loaded instead of copying them.
    for (std::size_t i = 0; i < m_loaded.size() && static_cast<int>(i) < rows; ++i)
        if (lvPastelInventory->topLevelItem(static_cast<int>(i))->checkState(0) == Qt::Checked)
            selected.push_back(m_loaded[i]);
    return selected;
}

void frmPastelInventory::ShowImportProgress(std::int32_t done)
{
    // The share is kept to four decimals, and a total of 0 gives 0 instead of a division by zero.
    // Item 1 of 3 gives 0.3333, a fill of 133 pixels and the text "33 %".
    const double share = m_total > 0 ? std::round(static_cast<double>(done) / m_total * 10000.0) / 10000.0 : 0;
    const double percentage = 100.0 * share;
    frameProgressFull->setGeometry(0, 0, static_cast<int>(percentage / 100.0 * frameProgressEmpty->width()), 20);
    // In the default rounding mode nearbyint takes a half to the even number, so 1 of 8, which is
    // 12.5, reads "12 %".
    const QString text = QString::number(static_cast<int>(std::nearbyint(percentage))) + u" %"_s;
    lblProgressEmptyPerc->setText(text);
    lblProgressFullPerc->setText(text);
}

void frmPastelInventory::btnImportInventory_Click()
{
    // Nothing has been loaded, so there is nothing to ask about.
    if (lvPastelInventory->topLevelItemCount() == 0)
        return;
    if (ui::prompts().msgBox(u"Would you like to proceed with the process of Updating \r\nthe Inventory from "_s +
                                 InterfaceName() + u"?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) != ui::vbYes)
        return;
    EnableImportButtons(false);
    bool completed = false;
    {
        BusyPointer busy;
        resetBar();
        // The selection is fixed here, before events are pumped, so ticks changed during the run
        // have no effect.
        const PackageItems selected = CollectSelectedItems();
        // Has to be set before the import starts, since ShowImportProgress divides by it.
        m_total = static_cast<std::int32_t>(selected.size());
        try {
            ImportInventoryItems(selected, chkUpdateDescription->isChecked(), [this](std::int32_t done) {
                ShowImportProgress(done);
                // Lets the bar repaint between items; this is the point at which clicks could get
                // in if the buttons were enabled.
                QApplication::processEvents();
            });
            // Reached only when the import did not throw, so the closing message is not shown
            // after a failure.
            completed = true;
        } catch (const std::exception& e) {
            ReportRunFailure(e);
        }
    }
    EnableImportButtons(true);
    // Shown outside the block above, when the busy pointer is gone and the buttons work again.
    if (completed)
        ui::prompts().msgBox(u"Inventory import completed."_s, ui::vbInformation);
}

} // namespace qb
