/*
 * Lets the user put the sites of one area into visiting order by dragging rows, then saves that
 * order. Choosing an area fills the list through LoadAreaSites; eventFilter watches the mouse on
 * the list's viewport and moves the dragged row; btnAccept_Click reads the site IDs from top to
 * bottom and hands them to SaveAreaSequence. The order of the rows on screen is the only record of
 * the new sequence until it is accepted. Errors from the data calls are shown in a message box and
 * leave the window open.
 */
#include "hygiene/windows/frmHygieneAreaSequence.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectListView.h"
#include "core/windows/CodeDialogWidgets.h"
#include "hygiene/AreaSequence.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Registers a reset that clears this window's modal hook, so a hook set earlier does not stay in
// force after the globals are reset.
const globals::ResetRegistrar reset([] { modalHook<frmHygieneAreaSequence>() = nullptr; });

void showError(const QString& text) { ui::prompts().msgBox(text, ui::vbOKOnly | ui::vbCritical); }
} // namespace

frmHygieneAreaSequence::frmHygieneAreaSequence(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHygieneAreaSequence"_s);
    setWindowTitle(u"Hygiene Maintanance"_s);
    setWindowIcon(MainWindowIcon());

    auto* lblAreaCode = codedialog::label(this, "lblAreaCode", u"Area Code :"_s);
    txtAreaCode = new QLineEdit(this);
    txtAreaCode->setObjectName(u"txtAreaCode"_s);
    txtAreaCode->setMaxLength(8);
    btnAreaSearch = new QPushButton(this);
    btnAreaSearch->setObjectName(u"btnAreaSearch"_s);
    btnAreaSearch->setIcon(Picture(u"Search"_s));
    // In a dialog a push button is an auto-default by default, so Enter in the area box could
    // press Search; this turns that off.
    btnAreaSearch->setAutoDefault(false);
    lblAreaH = codedialog::label(this, "lblAreaH", QString());
    lvDeliverySequence = new ListView(this);
    lvDeliverySequence->setObjectName(u"lvDeliverySequence"_s);
    lvDeliverySequence->setGridLines(true);
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there.
    lvDeliverySequence->viewport()->installEventFilter(this);
    btnAccept = codedialog::button(this, "btnAccept", u"Accept"_s);
    btnClose = codedialog::button(this, "btnClose", u"Cancel"_s);

    auto* area = new QHBoxLayout;
    area->addWidget(lblAreaCode);
    area->addWidget(txtAreaCode);
    area->addWidget(btnAreaSearch);
    area->addWidget(lblAreaH, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(area);
    layout->addWidget(lvDeliverySequence, 1);
    layout->addLayout(buttons);

    connect(btnAreaSearch, &QPushButton::clicked, this, [this] { btnAreaSearch_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // Room for the four columns whole.
    setMinimumSize(560, 420);
    SetFirstSize(*this);
}

void frmHygieneAreaSequence::btnAreaSearch_Click()
{
    try {
        frmSelectListView list(this);
        FillAreaPickList(list);
        list.Display();
        // Nothing chosen gives null, and the area code and name stay as they were.
        if (const ListItem* chosen = list.SelectedItem()) {
            txtAreaCode->setText(chosen->Text());
            lblAreaH->setText(chosen->SubItems(1));
        }
    } catch (const Error& e) {
        showError(e.description());
    }
    // Runs after a cancelled or failed pick too, so the list is read again from the code in the
    // box and any order not yet accepted is lost.
    LoadAreaSites();
}

void frmHygieneAreaSequence::LoadAreaSites()
{
    // The marked row is about to be deleted with the others, so the pointer is dropped first;
    // otherwise showDropTarget would later repaint a row that no longer exists.
    m_dropTarget = nullptr;
    lvDeliverySequence->ClearListItems();
    // Headers count from 1 and the rest move up after each removal, so removing number 1 until
    // none is left clears them all. Without this, each reload would add four more columns.
    while (lvDeliverySequence->ColumnHeaderCount() > 0)
        lvDeliverySequence->RemoveColumnHeader(1);
    lvDeliverySequence->AddColumnHeader(u"Sequence"_s, 800);
    lvDeliverySequence->AddColumnHeader(u"ID"_s, 1400);
    lvDeliverySequence->AddColumnHeader(u"Site"_s, 2000);
    lvDeliverySequence->AddColumnHeader(u"Suburb"_s, 1500);
    try {
        // The qb:: prefix picks the free function that reads the rows; the bare name would find
        // this method. If the read throws, the list is left with its headings and no rows.
        for (const AreaSiteRow& r : qb::LoadAreaSites(txtAreaCode->text())) {
            // The sequence shown is the stored one. Dragging changes the row order but this text
            // is not rewritten here.
            ListItem* item = lvDeliverySequence->AddListItem(r.Sequence);
            item->setSubItems(1, r.ID);
            item->setSubItems(2, r.Site);
            item->setSubItems(3, r.Suburb);
        }
    } catch (const Error& e) {
        showError(e.description());
    }
}

void frmHygieneAreaSequence::btnAccept_Click()
{
    QStringList ids;
    // Rows count from 1, and subitem 1 is the ID column set in LoadAreaSites. If the rows read 7,
    // 3, 9 from the top, that is the order passed on, so the two methods must agree on the column.
    for (int i = 1; i <= lvDeliverySequence->ListItemCount(); ++i)
        ids << lvDeliverySequence->ListItems(i)->SubItems(1);
    try {
        SaveAreaSequence(ids);
    } catch (const Error& e) {
        // Nothing was written; the order stays on screen to try again.
        showError(e.description());
        return;
    }
    accept();
}

void frmHygieneAreaSequence::btnClose_Click() { reject(); }

// Moves the highlight from the old target row to the new one. Null means no target, which just
// clears the old mark; the same row again returns at once, so small mouse moves do not repaint.
void frmHygieneAreaSequence::showDropTarget(QTreeWidgetItem* row)
{
    if (row == m_dropTarget)
        return;
    const auto paint = [this](QTreeWidgetItem* item, bool on) {
        if (!item)
            return;
        for (int c = 0; c < lvDeliverySequence->columnCount(); ++c) {
            // An empty QVariant removes the item's own colour, so the row goes back to the view's
            // normal look.
            item->setData(c, Qt::BackgroundRole, on ? QVariant(palette().brush(QPalette::Highlight)) : QVariant());
            item->setData(c, Qt::ForegroundRole,
                          on ? QVariant(palette().brush(QPalette::HighlightedText)) : QVariant());
        }
    };
    paint(m_dropTarget, false);
    m_dropTarget = row;
    paint(m_dropTarget, true);
}

bool frmHygieneAreaSequence::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lvDeliverySequence->viewport())
        return QDialog::eventFilter(watched, event);
    // Dragging a row: the row under the pointer is marked as the drop target, and the drop moves
    // the dragged (selected) row there.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            // Remembered to tell a click from a drag. With a start distance of 10, a press at (10,
            // 10) and a move to (14, 13) gives 4 + 3 = 7 and is still a click; a move to (17, 14)
            // gives 11 and starts the drag.
            m_pressedAt = e->position().toPoint();
            m_dragging = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Moves without the left button, or with no row selected, go on to the list as usual.
        if (!(e->buttons() & Qt::LeftButton) || lvDeliverySequence->selectedItems().isEmpty())
            break;
        // With the button held the list never moves its selection: the pressed row is the one dragged.
        if (!m_dragging &&
            (e->position().toPoint() - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return true;
        // Once set, the drag goes on even if the pointer comes back near the pressed point; it
        // lasts until a button is released or the left button is pressed again.
        m_dragging = true;
        // Positions are relative to the viewport, which is what itemAt expects. Over empty space
        // it gives null and no row is marked.
        showDropTarget(lvDeliverySequence->itemAt(e->position().toPoint()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // A release without a drag is a plain click and is left to the list.
        if (!m_dragging)
            break;
        auto* e = static_cast<QMouseEvent*>(event);
        m_dragging = false;
        // The mark is cleared before the row moves, so the colours are not carried along and
        // m_dropTarget does not point at a row the move may replace.
        showDropTarget(nullptr);
        MoveListItemToDrop(*lvDeliverySequence, static_cast<float>(e->position().x()),
                           static_cast<float>(e->position().y()));
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowHygieneAreaSequence(QWidget* parent)
{
    frmHygieneAreaSequence window(parent);
    showModal(window);
}

} // namespace qb
