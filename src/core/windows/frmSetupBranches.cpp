/*
 * Lists the branches with their colours in a fixed set of row widgets over which a scroll bar
 * moves the entries. LoadListEntries reads the entries, LayoutListRows builds and places the rows,
 * and FillListRows shows the part that starts at the scroll position. Mouse and arrow keys come in
 * through eventFilter and end in SelectListRow, which highlights a row and copies its branch to
 * the panel below. Add, Edit and Synchronization open their own windows and reload the list when
 * those are accepted. ShowSetupBranches returns whether a branch was added or edited.
 */
#include "core/windows/frmSetupBranches.h"

#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "platform/system/Globals.h"
#include "controls/TextBox.h"
#include "controls/Twips.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/UserEditor.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmAddBranch.h"
#include "core/windows/frmAddBranchSync.h"
#include "core/windows/frmMDIMain.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

const QString kTitle = u"Quellbay"_s;
// Drops a modal hook on a reset of the globals, so it does not carry over to later uses of the
// window.
const globals::ResetRegistrar reset([] { modalHook<frmSetupBranches>() = nullptr; });

// The design, in twips.
constexpr int kListLeft = 120;
constexpr int kListTop = 120;
constexpr int kListWidth = 5640;
constexpr int kListHeight = 3480;
constexpr int kRowTop = 100;
constexpr int kRowStep = 300;
constexpr int kSwatchLeft = 30;
constexpr int kSwatchWidth = 450;
constexpr int kSwatchHeight = 240;
constexpr int kLabelHeight = 240;
constexpr int kCityWidth = 2400;
constexpr int kCountryWidth = 2500;
constexpr int kScrollWidth = 255;
constexpr int kButtonLeft = 6240;
constexpr int kButtonWidth = 1695;
constexpr int kButtonHeight = 375;
constexpr int kPanelTop = 3780;
constexpr int kWindowWidth = 8055;
constexpr int kWindowHeight = 5160;
constexpr int kPanelBoxLeft = 1800;
// A press on the list selects the row whose branch name lies nearest, within this distance.
constexpr int kPickDistance = 400;

QRect twips(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

// A child widget does not paint its Window colour by itself, so the automatic background has to be
// switched on as well.
void fill(QWidget& w, const QColor& colour)
{
    QPalette p = w.palette();
    p.setColor(QPalette::Window, colour);
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

void warn(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, kTitle); }

} // namespace

frmSetupBranches::frmSetupBranches(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupBranches"_s);
    setWindowTitle(u"Branches"_s);
    setModal(true);

    frameList = new QFrame(this);
    frameList->setObjectName(u"frameList"_s);
    frameList->setGeometry(twips(kListLeft, kListTop, kListWidth, kListHeight));
    fill(*frameList, palette().color(QPalette::Base));
    frameList->installEventFilter(this);

    // A sunken border: dark lines outside on the top and left, light ones on the bottom and right.
    const QRect list = frameList->geometry();
    const std::array<QColor, 4> shades = {palette().color(QPalette::Mid), QColor(Qt::black),
                                          palette().color(QPalette::Light), palette().color(QPalette::Midlight)};
    for (int i = 0; i < 8; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(u"lineBorder_%1"_s.arg(i));
        const int inset = (i / 2) % 2 == 0 ? 2 : 1;   // outer pair, then inner pair
        const bool bottomRight = i >= 4;
        const bool vertical = i % 2 == 1;
        QRect r;
        if (!bottomRight)
            r = vertical ? QRect(list.left() - inset, list.top() - inset, 1, list.height() + 2 * inset)
                         : QRect(list.left() - inset, list.top() - inset, list.width() + 2 * inset, 1);
        else
            r = vertical ? QRect(list.right() + inset, list.top() - inset, 1, list.height() + 2 * inset)
                         : QRect(list.left() - inset, list.bottom() + inset, list.width() + 2 * inset, 1);
        line->setGeometry(r);
        fill(*line, shades[std::size_t(i / 2)]);
        lineBorder[std::size_t(i)] = line;
    }
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    scrollV = new QScrollBar(Qt::Vertical, this);
    scrollV->setObjectName(u"scrollV"_s);
    scrollV->setGeometry(twips(kListLeft + kListWidth + 15, kListTop - 30, kScrollWidth, kListHeight + 75));
    scrollV->setMinimum(0);
    scrollV->setMaximum(0);
    scrollV->hide();
    // Scrolling refills the same row widgets. The highlight belongs to a place on screen and not
    // to an entry, so it does not move along.
    connect(scrollV, &QScrollBar::valueChanged, this, [this] { FillListRows(); });

    const std::array<std::pair<const char*, QString>, 5> captions = {
        std::pair{"btnAddNew", u"Add New"_s}, {"btnEdit", u"Edit"_s}, {"btnDelete", u"Delete"_s},
        {"btnSyncSetup", u"Synchronization"_s}, {"btnClose", u"Close"_s}};
    std::array<QPushButton*, 5> buttons{};
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = button(this, captions[std::size_t(i)].first, captions[std::size_t(i)].second);
        b->setAutoDefault(false);
        // The first four buttons are stacked from the top of the list in steps of 435 twips, at
        // 120, 555, 990 and 1425. Close stands at 3225, so that its lower edge meets that of the
        // list.
        const int top = i < 4 ? kListTop + i * (kButtonHeight + 60) : kListTop + kListHeight - kButtonHeight;
        b->setGeometry(twips(kButtonLeft, top, kButtonWidth, kButtonHeight));
        buttons[std::size_t(i)] = b;
    }
    btnAddNew = buttons[0];
    btnEdit = buttons[1];
    btnDelete = buttons[2];
    btnSyncSetup = buttons[3];
    btnClose = buttons[4];
    // Both wait for a selected row. SelectListRow then enables Edit, and Synchronization as well
    // if SyncSlaveOn() holds.
    btnEdit->setEnabled(false);
    btnSyncSetup->setEnabled(false);

    // The current-branch panel.
    label(this, "lblCurrentColour", u"Assigned Colour"_s)->setGeometry(twips(kListLeft, kPanelTop + 30, kPanelBoxLeft - kListLeft - 60, 255));
    shpCurrentColour = new QFrame(this);
    shpCurrentColour->setObjectName(u"shpCurrentColour"_s);
    shpCurrentColour->setFrameShape(QFrame::Box);
    shpCurrentColour->setGeometry(twips(kPanelBoxLeft, kPanelTop, 900, 315));
    label(this, "lblCurrentCity", u"City"_s)->setGeometry(twips(kListLeft, kPanelTop + 450, kPanelBoxLeft - kListLeft - 60, 255));
    txtCurrentCity = textBox(this, "txtCurrentCity");
    txtCurrentCity->setLocked(true);
    txtCurrentCity->setGeometry(twips(kPanelBoxLeft, kPanelTop + 420, kListLeft + kListWidth - kPanelBoxLeft, 315));
    label(this, "lblCurrentCountry", u"Branch"_s)->setGeometry(twips(kListLeft, kPanelTop + 870, kPanelBoxLeft - kListLeft - 60, 255));
    txtCurrentCountry = textBox(this, "txtCurrentCountry");
    txtCurrentCountry->setLocked(true);
    txtCurrentCountry->setGeometry(twips(kPanelBoxLeft, kPanelTop + 840, kListLeft + kListWidth - kPanelBoxLeft, 315));

    txtGhost = textBox(this, "txtGhost");
    // Takes the focus without a caret anywhere in sight: outside the window and of no size.
    txtGhost->setGeometry(twips(-3000, -3000, 0, 0));

    connect(btnAddNew, &QPushButton::clicked, this, &frmSetupBranches::btnAddNew_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSetupBranches::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmSetupBranches::btnDelete_Click);
    connect(btnSyncSetup, &QPushButton::clicked, this, &frmSetupBranches::btnSyncSetup_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSetupBranches::btnClose_Click);

    // Has to follow the creation of the frame, the scroll bar and txtGhost, which the rows use,
    // and to precede the loop below, which can reach just the widgets that exist by then.
    // Installing the same filter twice on a widget does no harm, as Qt moves it instead of adding
    // it again.
    LoadListEntries();
    // The window sees the arrow keys before whichever control has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    SetFirstSize(*this, kWindowWidth, kWindowHeight);
}

frmSetupBranches::~frmSetupBranches() = default;

// The window is created on first use and then kept, so its state carries over from one opening to
// the next. Callers therefore set the branch colour each time before showing it.
frmAddBranch& frmSetupBranches::BranchWindow()
{
    if (!m_branchWindow)
        m_branchWindow = std::make_unique<frmAddBranch>(this);
    return *m_branchWindow;
}

// Rereads the entries and redraws the rows without a highlight. m_selectedRow and the panel keep
// their values, so the arrow keys go on from the last selected place.
void frmSetupBranches::LoadListEntries()
{
    m_entries = LoadBranchListEntries();
    LayoutListRows();
}

void frmSetupBranches::LayoutListRows()
{
    for (int r = 0; r < VisibleRows; ++r) {
        const std::size_t i = std::size_t(r);
        // The widgets are made on the first pass and reused on every reload; later passes just
        // place and repaint them.
        if (!shpListItem[i]) {
            shpListItem[i] = new QFrame(frameList);
            shpListItem[i]->setObjectName(u"shpListItem_%1"_s.arg(r));
            // Presses on the row background or the swatch fall through to frameList, where the
            // nearest row is worked out.
            shpListItem[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
            shpItem[i] = new QFrame(frameList);
            shpItem[i]->setObjectName(u"shpItem_%1"_s.arg(r));
            shpItem[i]->setFrameShape(QFrame::Box);
            shpItem[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
            lblListCity[i] = label(frameList, "lblListCity", QString());
            lblListCity[i]->setObjectName(u"lblListCity_%1"_s.arg(r));
            lblListCountry[i] = label(frameList, "lblListCountry", QString());
            lblListCountry[i]->setObjectName(u"lblListCountry_%1"_s.arg(r));
            for (QLabel* l : {lblListCity[i], lblListCountry[i]}) {
                // With a buddy the label reads "&&" as one "&", as the escaped captions expect.
                l->setBuddy(txtGhost);
                l->installEventFilter(this);
            }
        }
        const int top = kRowTop + r * kRowStep;
        const int cityLeft = kSwatchLeft + kSwatchWidth + 100;
        shpListItem[i]->setGeometry(twips(0, top, kListWidth, kRowStep));
        shpItem[i]->setGeometry(twips(kSwatchLeft, top + 30, kSwatchWidth, kSwatchHeight));
        lblListCity[i]->setGeometry(twips(cityLeft, top + 30, kCityWidth, kLabelHeight));
        lblListCountry[i]->setGeometry(twips(cityLeft + kCityWidth + 20, top + 30, kCountryWidth, kLabelHeight));
        // The background spans the whole row, so it goes to the bottom of the stack to leave the
        // swatch and labels visible.
        shpListItem[i]->lower();
        PaintRow(r, false);
    }
    const int count = int(m_entries.size());
    // The scroll value is the index of the first entry shown. With two entries more than there are
    // rows the maximum is 2, and at that value the last entry stands in the last row. When the
    // entries fit, the maximum is 0 and the bar is hidden.
    scrollV->setMaximum(count > VisibleRows ? count - VisibleRows : 0);
    scrollV->setVisible(scrollV->maximum() > 0);
    // Needed even though valueChanged also fills the rows, because that signal stays silent when
    // the scroll position has not moved.
    FillListRows();
}

// Hides every row first, so rows beyond the end of a short or empty list do not keep the text of
// earlier entries.
void frmSetupBranches::FillListRows()
{
    for (int r = 0; r < VisibleRows; ++r) {
        const std::size_t i = std::size_t(r);
        for (QWidget* w : {static_cast<QWidget*>(shpListItem[i]), static_cast<QWidget*>(shpItem[i]),
                           static_cast<QWidget*>(lblListCity[i]), static_cast<QWidget*>(lblListCountry[i])})
            w->hide();
    }
    const int first = scrollV->value();
    for (int r = 0; r < VisibleRows && first + r < int(m_entries.size()); ++r) {
        const std::size_t i = std::size_t(r);
        const BranchListEntry& e = m_entries[std::size_t(first + r)];
        controls::setCaption(lblListCity[i], EscapeAmpersand(e.City));
        controls::setCaption(lblListCountry[i], EscapeAmpersand(e.Country));
        fill(*shpItem[i], vbColourToQColor(e.Colour));
        for (QWidget* w : {static_cast<QWidget*>(shpListItem[i]), static_cast<QWidget*>(shpItem[i]),
                           static_cast<QWidget*>(lblListCity[i]), static_cast<QWidget*>(lblListCountry[i])})
            w->show();
    }
}

// Number of rows that hold an entry at the present scroll position, which is 0 for an empty list.
// Row numbers from the mouse or keyboard are checked against this and not against VisibleRows.
int frmSetupBranches::shownRows() const
{
    const int left = int(m_entries.size()) - scrollV->value();
    return std::max(0, std::min(VisibleRows, left));
}

// Colours the background and both labels. The swatch is left out because it shows the colour of
// the branch.
void frmSetupBranches::PaintRow(int row, bool highlighted)
{
    const std::size_t i = std::size_t(row);
    const QPalette& p = palette();
    const QColor back = highlighted ? p.color(QPalette::Highlight) : p.color(QPalette::Base);
    const QColor fore = highlighted ? p.color(QPalette::HighlightedText) : p.color(QPalette::Text);
    fill(*shpListItem[i], back);
    for (QLabel* l : {lblListCity[i], lblListCountry[i]}) {
        fill(*l, back);
        QPalette lp = l->palette();
        lp.setColor(QPalette::WindowText, fore);
        l->setPalette(lp);
    }
}

// The row is a place on screen, counted from 0. Just the fixed number of rows is checked here;
// callers make sure that the row holds an entry.
void frmSetupBranches::SelectListRow(int row)
{
    if (row < 0 || row >= VisibleRows)
        return;
    // Repainting all rows removes the old highlight without needing to know where it was.
    for (int r = 0; r < VisibleRows; ++r)
        PaintRow(r, r == row);
    btnEdit->setEnabled(true);
    if (SyncSlaveOn())
        btnSyncSetup->setEnabled(true);
    // Takes the focus away from the buttons and the locked text boxes, so that no caret or focus
    // mark shows beside the highlighted row.
    txtGhost->setFocus();
    m_selectedRow = row;
    ShowCurrentBranch(row);
}

// Turns the screen row into an entry by adding the scroll position: row 2 at scroll value 3 is
// entry 5. The colour kept in m_currentColour is what the edit and synchronization windows are
// given to tell which branch is meant.
void frmSetupBranches::ShowCurrentBranch(int row)
{
    const int index = scrollV->value() + row;
    if (index < 0 || index >= int(m_entries.size()))
        return;
    const BranchListEntry& e = m_entries[std::size_t(index)];
    m_currentColour = e.Colour;
    fill(*shpCurrentColour, vbColourToQColor(e.Colour));
    txtCurrentCity->setText(e.City);
    txtCurrentCountry->setText(e.Country);
}

// Handles presses that miss the labels. Button 1 is the left one; any other button merely moves
// the focus.
void frmSetupBranches::frameList_MouseDown(int button, int yTwips)
{
    txtGhost->setFocus();
    if (button != 1)
        return;
    int best = -1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int r = 0; r < shownRows(); ++r) {
        const QRect place = lblListCountry[std::size_t(r)]->geometry();
        const int top = place.top() * TwipsPerPixel;
        const int bottom = top + place.height() * TwipsPerPixel;
        // Below a label's top the distance is measured from the top, otherwise from the bottom.
        // With labels at 120 to 360 and 420 to 660, a press at 400 is 280 from the first and 660 -
        // 400 = 260 from the second, so the second is chosen. On equal distances the upper row
        // stays.
        const int distance = yTwips > top ? yTwips - top : bottom - yTwips;
        if (distance < kPickDistance && distance < bestDistance) {
            best = r;
            bestDistance = distance;
        }
    }
    if (best >= 0)
        SelectListRow(best);
}

void frmSetupBranches::frameList_DblClick()
{
    // Edit is enabled from the first selection on, so a double click before any row was selected
    // does nothing.
    if (btnEdit->isEnabled())
        btnEdit_Click();
}

void frmSetupBranches::lblList_Click(int row)
{
    if (row >= 0 && row < shownRows())
        SelectListRow(row);
}

// Moves the selection by one among the rows on screen and does not scroll past either end. Keypad
// 2 and 8 count as arrows, which covers the keypad with Num Lock on. The upper check for Up
// matters when the list has become shorter than the remembered row.
void frmSetupBranches::Form_KeyDown(int key, bool keypad)
{
    const bool down = key == Qt::Key_Down || (keypad && key == Qt::Key_2);
    const bool up = key == Qt::Key_Up || (keypad && key == Qt::Key_8);
    if (down && m_selectedRow + 1 < shownRows())
        SelectListRow(m_selectedRow + 1);
    else if (up && m_selectedRow > 0 && m_selectedRow - 1 < shownRows())
        SelectListRow(m_selectedRow - 1);
}

// Returning true keeps an event from the widget it was meant for. Arrow keys are therefore
// consumed even at the end of the list, so they neither move the focus between buttons nor turn
// the scroll bar.
bool frmSetupBranches::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
        const int k = key->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down || (keypad && (k == Qt::Key_2 || k == Qt::Key_8))) {
            Form_KeyDown(k, keypad);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A label names its row exactly, so the labels are tried before the search by distance on
        // the frame. Presses with other buttons on a label are consumed without selecting.
        for (int r = 0; r < VisibleRows; ++r) {
            if (watched == lblListCity[std::size_t(r)] || watched == lblListCountry[std::size_t(r)]) {
                if (mouse->button() == Qt::LeftButton)
                    lblList_Click(r);
                return true;
            }
        }
        if (watched == frameList) {
            // The position is relative to frameList, as is the geometry of the labels, so both can
            // be compared once the pixels are turned into twips.
            frameList_MouseDown(mouse->button() == Qt::LeftButton ? 1 : 2,
                                int(mouse->position().y()) * TwipsPerPixel);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonDblClick: {
        bool onList = watched == frameList;
        for (int r = 0; r < VisibleRows && !onList; ++r)
            onList = watched == lblListCity[std::size_t(r)] || watched == lblListCountry[std::size_t(r)];
        if (onList) {
            frameList_DblClick();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Without the accounting interface nothing is refused. With it, the signed-in user must be set to
// use it and the engine must be available; no signed-in user counts as not linked. The warning is
// shown here, so callers just return on true.
bool frmSetupBranches::AccountingRefuses() const
{
    const bool usePastel = CurrentUser() && CurrentUser()->UsePastel();
    if (UsePastelInterface() && (!usePastel || !AccountingEngineAvailable())) {
        warn(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s);
        return true;
    }
    return false;
}

void frmSetupBranches::btnAddNew_Click()
{
    if (SyncSlaveOn()) {
        warn(u"Central Database Sync: Adding Branches Not Allowed."_s);
        return;
    }
    if (AccountingRefuses())
        return;
    frmAddBranch& branch = BranchWindow();
    // Colour 0 stands for no existing branch here, whereas Edit passes the colour of the selected
    // one.
    branch.setBranchColour(0);
    // Accept is asked twice: before the show it decides whether the window opens at all, and
    // afterwards it tells whether the list has to be read again.
    if (branch.Accept())
        branch.ShowModal();
    if (branch.Accept()) {
        LoadListEntries();
        // The chart's branch menu then offers the branch as it now stands.
        NeedToBeRefreshed = true;
    }
}

void frmSetupBranches::btnEdit_Click()
{
    // Unlike Add, this warns and goes on, so the branch can still be looked at.
    if (SyncSlaveOn())
        warn(u"Central Database Sync: Edit Branches Not Allowed. Accept Will Not Be Allowed"_s);
    if (AccountingRefuses())
        return;
    frmAddBranch& branch = BranchWindow();
    branch.setBranchColour(m_currentColour);
    branch.ShowModal();
    if (branch.Accept()) {
        LoadListEntries();
        NeedToBeRefreshed = true;
    }
}

// Removes nothing; the button just answers with this message.
void frmSetupBranches::btnDelete_Click() { warn(u"Delete not possible"_s); }

// Builds a new window for each call, unlike BranchWindow. An accepted change reloads the list but
// leaves NeedToBeRefreshed as it was.
void frmSetupBranches::btnSyncSetup_Click()
{
    frmAddBranchSync sync(this);
    sync.setBranchColour(m_currentColour);
    sync.ShowModal();
    if (sync.Accept())
        LoadListEntries();
}

// Hiding ends the modal show while the object lives on, so ShowSetupBranches can still read
// NeedToBeRefreshed.
void frmSetupBranches::btnClose_Click() { hide(); }

// Escape arrives here through QDialog and takes the same way out as the Close button.
void frmSetupBranches::reject() { btnClose_Click(); }

// Uses the main window as parent when none is given. One accepted add or edit is enough for true,
// whatever is cancelled after it.
bool ShowSetupBranches(QWidget* parent)
{
    frmSetupBranches window(parent ? parent : MainWindow());
    showModal(window);
    return window.NeedToBeRefreshed;
}

} // namespace qb
