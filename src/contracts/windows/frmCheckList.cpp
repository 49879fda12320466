/*
 * Edits the answers of one contract's check list in memory and writes them back on request. Load
 * reads the lines, lays them out in the grid and creates a pool of editors, and lineOf ties editor
 * set k to the line at TopRow() + k. A user's change runs from an editor's signal to its handler,
 * into m_lines, and through edited(), which stamps the line and marks the window as changed.
 * Scrolling sends data the other way, from m_lines into the same editors, with m_editorsLive off
 * so that the refill does not count as editing. SaveAndConfirm passes the lines on for saving, and
 * closing asks about it first if m_changed is set.
 */
#include "contracts/windows/frmCheckList.h"

#include "contracts/ContractCheckList.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "controls/ctlFlexGrid.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The object is there for what its constructor does: it registers a function that empties this
// window's modal hook. Nothing reads it afterwards.
const globals::ResetRegistrar reset([] { modalHook<frmCheckList>() = nullptr; });

// Grid measures are in twips and Qt's in pixels, at 15 twips to the pixel. The divisions are
// whole-number ones, so 420 gives 28 pixels, while 50 gives 3 and 70 gives 4.
constexpr int Twips = 15;
constexpr int RowTwips = 420;
// The third column, 4000 twips or 266 pixels, gets no text from FillCheckGrid because the editors
// cover it.
constexpr int ColumnTwips[5] = {400, 4500, 4000, 1000, 1500};
constexpr int CheckBoxTwips = 240;
// Eighteen rows of 28 pixels take 504 pixels, which fits the grid's minimum height of 7710 / 15 =
// 514.
constexpr int MaxSets = 18;
constexpr std::int16_t flexAlignLeftCenter = 1;

// A picker at its lowest date shows nothing: the answer has no date.
QDate noDate() { return QDate(1752, 9, 14); }

// Null and empty text both count as unanswered, so toDate is not tried on either.
bool hasDate(const Variant& v) { return !v.isNull() && !v.toString().isEmpty(); }

} // namespace

// Builds the widgets and connections only. The grid has no lines and no editors exist until Load
// runs.
frmCheckList::frmCheckList(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmCheckList"_s);
    setWindowTitle(u"Checklist"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    FrameChecklist = new QFrame(this);
    FrameChecklist->setObjectName(u"FrameChecklist"_s);
    FrameChecklist->setAutoFillBackground(true);
    QPalette palette = FrameChecklist->palette();
    palette.setColor(QPalette::Window, vbColourToQColor(vbcolour::ButtonFace));
    FrameChecklist->setPalette(palette);
    FgChecklist = new ctlFlexGrid(FrameChecklist);
    FgChecklist->setObjectName(u"FgChecklist"_s);
    FgChecklist->setMinimumSize(11685 / Twips, 7710 / Twips);
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, FrameChecklist);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblNumber = label("lblNumber", u"#"_s);
    lblDescription = label("lblDescription", u"Description"_s);
    lblStatus = label("lblStatus", u"Status"_s);
    lblUser = label("lblUser", u"User Name"_s);
    lblModified = label("lblModified", u"Date Modified"_s);
    auto* frameLayout = new QVBoxLayout(FrameChecklist);
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    // The headings are labels above the grid rather than a grid row. Their widths are set in
    // PlaceColumnHeadings, once the columns have theirs.
    for (QLabel* l : {lblNumber, lblDescription, lblStatus, lblUser, lblModified})
        headings->addWidget(l, 0, Qt::AlignLeft);
    headings->addStretch();
    frameLayout->addLayout(headings);
    frameLayout->addWidget(FgChecklist, 1);

    btnSave = new QPushButton(u"Save"_s, this);
    btnSave->setObjectName(u"btnSave"_s);
    btnReport = new QPushButton(u"Report"_s, this);
    btnReport->setObjectName(u"btnReport"_s);
    btnCancel = new QPushButton(u"Close"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    // Push buttons in a QDialog are auto-default, so without this Enter typed in a memo box could
    // press one of them.
    for (QPushButton* b : {btnSave, btnReport, btnCancel})
        b->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(FrameChecklist, 0, 0, 1, 4);
    layout->setColumnStretch(0, 1);
    layout->addWidget(btnSave, 1, 1);
    layout->addWidget(btnReport, 1, 2);
    layout->addWidget(btnCancel, 1, 3);
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnReport, &QPushButton::clicked, this, [this] { btnReport_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(FgChecklist, &ctlFlexGrid::VScroll, this, [this] { FgChecklist_Scroll(); });
    // The signal's argument is dropped because FgChecklist_SelChange asks the grid itself for the
    // selected row.
    connect(FgChecklist, &ctlFlexGrid::ItemClick, this, [this](std::int16_t) { FgChecklist_SelChange(); });
}

// The order matters. The lines come first because the grid and the number of sets depend on them,
// and the editors must exist before anything places or colours them. CreateRowEditors appends to
// the editor vectors, so Load counts on finding them empty.
void frmCheckList::Load()
{
    // Keeps FgChecklist_Scroll quiet while the grid is built. CountEditorSets sets m_sets before
    // CreateRowEditors fills the vectors, so a scroll signal from setTopRow in between would index
    // editors that do not exist yet.
    m_scrollingLive = false;
    m_changed = false;
    m_editorsLive = true;
    m_lines = LoadCheckLines(ContractID);
    LayoutCheckGrid();
    CountEditorSets();
    FillCheckGrid();
    if (!m_lines.empty())
        FgChecklist->setTopRow(0);
    CreateRowEditors();
    m_scrollingLive = true;
    if (!m_lines.empty()) {
        // HighlightCheckRow without an argument works on the grid's current row, so that row is
        // set first.
        FgChecklist->setRow(0);
        HighlightCheckRow();
    }
    PlaceRowEditors();
    PlaceColumnHeadings();
    SetFirstSize(*this, 12200, 9300);
}

void frmCheckList::LayoutCheckGrid()
{
    FgChecklist->Clear();
    FgChecklist->setFixedRows(0);
    FgChecklist->setFixedCols(0);
    // No rows while the columns are made, so that every cell of the rows added is enabled.
    FgChecklist->setRows(0);
    FgChecklist->setCols(5);
    FgChecklist->setRows(static_cast<std::int32_t>(m_lines.size()));
    for (int c = 0; c < 5; ++c) {
        FgChecklist->setColWidth(c, ColumnTwips[c]);
        FgChecklist->setColAlignment(c, flexAlignLeftCenter);
    }
    // The row height must stay equal to RowTwips, since CreateRowEditors works out the editors'
    // tops from the same constant.
    for (int r = 0; r < FgChecklist->Rows(); ++r)
        FgChecklist->setRowHeight(r, RowTwips);
}

void frmCheckList::CountEditorSets()
{
    // One set per line up to 17 lines, and MaxSets from 18 on: 5 lines give 5 sets, 18 give 18 and
    // 40 still give 18. An empty list gives none, and the loops over the sets then do nothing.
    m_sets = m_lines.size() > 17 ? MaxSets : static_cast<int>(m_lines.size());
}

void frmCheckList::FillCheckGrid()
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto r = static_cast<std::int32_t>(i);
        const CheckListLine& line = m_lines[i];
        FgChecklist->setTextMatrix(r, 0, QString::number(line.ID));
        FgChecklist->setTextMatrix(r, 1, line.Description);
        FgChecklist->setTextMatrix(r, 3, UserNameText(line.UserID, false));
        FgChecklist->setTextMatrix(r, 4, EditStampText(line.EditTimeStamp, false));
    }
}

// Creates the editors as children of the grid's viewport, so they lie over the cells and are
// clipped to them. Only the vertical position is final here: set 3 starts at 3 * 420 / 15 = 84,
// with its tick box at 91, its memo box at 87 and its picker at 88. PlaceRowEditors supplies the
// horizontal position and decides which editors show.
void frmCheckList::CreateRowEditors()
{
    QWidget* surface = FgChecklist->flexGrid()->viewport();
    for (int k = 0; k < m_sets; ++k) {
        const int top = k * RowTwips / Twips;
        auto* check = new QCheckBox(surface);
        check->setObjectName(u"chkChecklist_%1"_s.arg(k));
        check->setAutoFillBackground(true);
        check->setFixedWidth(CheckBoxTwips / Twips);
        check->move(0, top + 105 / Twips);
        auto* text = new QLineEdit(surface);
        text->setObjectName(u"txtChecklist_%1"_s.arg(k));
        text->setFixedWidth((ColumnTwips[2] - 550) / Twips);
        text->move(0, top + 50 / Twips);
        // A QLineEdit has no clicked signal, so mouse presses are picked up in eventFilter.
        text->installEventFilter(this);
        auto* picker = new QDateEdit(surface);
        picker->setObjectName(u"DTPicker1_%1"_s.arg(k));
        picker->setCalendarPopup(true);
        picker->setMinimumDate(noDate());
        // Qt shows this text in place of the minimum date. It has to be a space, because an empty
        // text turns the feature off.
        picker->setSpecialValueText(u" "_s);
        picker->setDisplayFormat(regional().shortDateFormat);
        picker->move(0, top + 70 / Twips);
        picker->installEventFilter(this);
        {
            // Its start value is no edit.
            const QSignalBlocker block(picker);
            picker->setDate(clock::today());
        }
        // The three vectors grow together, so index k means the same set in each. The handlers
        // below capture that set number, not a line number, and turn it into a line through lineOf
        // at the time of the event.
        chkChecklist.push_back(check);
        txtChecklist.push_back(text);
        DTPicker1.push_back(picker);
        // clicked is raised by the user only, whereas textChanged and dateChanged also fire when
        // code sets a value. That is why the handlers test m_editorsLive.
        connect(check, &QCheckBox::clicked, this, [this, k] { chkChecklist_Click(k); });
        connect(text, &QLineEdit::textChanged, this, [this, k] { txtChecklist_Change(k); });
        connect(picker, &QDateEdit::dateChanged, this, [this, k] { DTPicker1_Change(k); });
    }
}

int frmCheckList::lineOf(int k) const
{
    const int r = FgChecklist->TopRow() + k;
    return r < static_cast<int>(m_lines.size()) ? r : -1;
}

// Shows the editors that suit each line's DataType: 0 a tick box, 1 a tick box with a memo, 2 a
// date picker. A set without a line gets kind -1, which matches none of them, so all three are
// hidden. The values are filled in last.
void frmCheckList::PlaceRowEditors()
{
    const QTableView* view = FgChecklist->flexGrid();
    // The position takes horizontal scrolling into account, so it is read again on each call.
    const int x = view->columnViewportPosition(2);
    const auto place = [](QWidget* w, int left, bool shown) {
        w->move(left, w->y());
        w->setVisible(shown);
        if (shown)
            w->raise();
    };
    for (int k = 0; k < m_sets; ++k) {
        const int r = lineOf(k);
        const int kind = r < 0 ? -1 : m_lines[static_cast<std::size_t>(r)].DataType;
        QCheckBox* check = chkChecklist[static_cast<std::size_t>(k)];
        place(check, x, kind == 0 || kind == 1);
        place(txtChecklist[static_cast<std::size_t>(k)], x + check->width() + 30 / Twips, kind == 1);
        // The memo box and the picker both start 18 pixels into the column: 16 for the tick box
        // and 2 for the gap, as 30 / 15 and 35 / 15 both come to 2.
        place(DTPicker1[static_cast<std::size_t>(k)], x + CheckBoxTwips / Twips + 35 / Twips, kind == 2);
    }
    FillRowEditors();
}

void frmCheckList::FillRowEditors()
{
    // setText and setDate raise change signals. With the flag off the handlers return at once;
    // otherwise merely scrolling would stamp lines with the current user and time and mark the
    // window as changed.
    m_editorsLive = false;
    for (int k = 0; k < m_sets; ++k) {
        const int r = lineOf(k);
        if (r < 0)
            continue;
        const CheckListLine& line = m_lines[static_cast<std::size_t>(r)];
        const auto i = static_cast<std::size_t>(k);
        if (line.DataType == 1)
            txtChecklist[i]->setText(line.Memo);
        if (line.DataType == 0 || line.DataType == 1)
            chkChecklist[i]->setChecked(line.YesNo);
        // An unanswered date is set to the picker's minimum, which displays as blank.
        // DTPicker1_Change turns that date back into null.
        if (line.DataType == 2)
            DTPicker1[i]->setDate(hasDate(line.DateValue) ? line.DateValue.toDate().date() : noDate());
    }
    m_editorsLive = true;
}

// A negative row stands for the grid's current row. The range test skips the highlight when there
// is no such row, as in an empty list.
void frmCheckList::HighlightCheckRow(int row)
{
    ColourCheckBoxes();
    const std::int32_t remembered = FgChecklist->Row();
    const std::int32_t target = row < 0 ? remembered : row;
    if (target >= 0 && target < FgChecklist->Rows()) {
        FgChecklist->setRow(target);
        FgChecklist->HighlightRow(target, vbcolour::Highlight, vbcolour::HighlightText);
    }
    // ColourCheckBoxes reads the current row from the grid, so it has to run again after setRow
    // has moved it.
    ColourCheckBoxes();
}

// The tick boxes paint their own background over the cell, so the highlight must be copied to
// them. With current row 7 and top row 5, set 2 is highlighted; with current row 2 the difference
// is -3, no set matches and all get the window colour.
void frmCheckList::ColourCheckBoxes()
{
    const int current = FgChecklist->Row() - FgChecklist->TopRow();
    for (int k = 0; k < m_sets; ++k) {
        QCheckBox* box = chkChecklist[static_cast<std::size_t>(k)];
        QPalette p = box->palette();
        p.setColor(QPalette::Window, vbColourToQColor(k == current ? vbcolour::Highlight : vbcolour::Window));
        box->setPalette(p);
    }
}

void frmCheckList::PlaceColumnHeadings()
{
    QLabel* labels[5] = {lblNumber, lblDescription, lblStatus, lblUser, lblModified};
    for (int c = 0; c < 5; ++c)
        labels[c]->setFixedWidth(FgChecklist->ColWidth(c) / Twips);
    lblNumber->setContentsMargins(FgChecklist->flexGrid()->x(), 0, 0, 0);
}

// Every handler that changes an answer ends here. The index must be a valid line, which the
// handlers ensure by testing lineOf's result. Without a current user the line is stamped with user
// 0.
void frmCheckList::edited(int line)
{
    CheckListLine& l = m_lines[static_cast<std::size_t>(line)];
    l.UserID = CurrentUser() ? CurrentUser()->Id() : 0;
    l.EditTimeStamp = clock::now();
    l.Changed = true;
    m_changed = true;
}

void frmCheckList::chkChecklist_Click(int k)
{
    const int r = lineOf(k);
    if (!m_editorsLive || r < 0)
        return;
    // A click on the tick box goes to the box and not to the grid below it, so the row is marked
    // from here.
    HighlightCheckRow(r);
    m_lines[static_cast<std::size_t>(r)].YesNo = chkChecklist[static_cast<std::size_t>(k)]->checkState() != Qt::Unchecked;
    edited(r);
}

// Runs for each change of the text, so the line in memory is always up to date and no step is
// needed to collect the memos before saving.
void frmCheckList::txtChecklist_Change(int k)
{
    const int r = lineOf(k);
    if (!m_editorsLive || r < 0)
        return;
    m_lines[static_cast<std::size_t>(r)].Memo = txtChecklist[static_cast<std::size_t>(k)]->text();
    edited(r);
}

void frmCheckList::DTPicker1_Change(int k)
{
    const int r = lineOf(k);
    if (!m_editorsLive || r < 0)
        return;
    const QDate picked = DTPicker1[static_cast<std::size_t>(k)]->date();
    m_lines[static_cast<std::size_t>(r)].DateValue =
        picked == noDate() ? Variant::null() : Variant(DateTime::fromDate(picked));
    edited(r);
}

void frmCheckList::editor_Click(int k)
{
    if (const int r = lineOf(k); r >= 0)
        HighlightCheckRow(r);
}

void frmCheckList::FgChecklist_Scroll()
{
    if (!m_scrollingLive)
        return;
    // The current row keeps its number while the top row moves, so a different tick box, or none,
    // now lies on it.
    ColourCheckBoxes();
    PlaceRowEditors();
}

void frmCheckList::FgChecklist_SelChange()
{
    // With nothing selected the grid's current row stays as it was, and that row is highlighted
    // again.
    if (FgChecklist->SelectedRow() >= 0)
        FgChecklist->setRow(FgChecklist->SelectedRow());
    HighlightCheckRow();
}

void frmCheckList::SaveAndConfirm()
{
    SaveCheckLines(ContractID, m_lines);
    ui::prompts().msgBox(u"Save Successful"_s, ui::vbInformation);
}

void frmCheckList::btnSave_Click()
{
    m_changed = false;
    SaveAndConfirm();
}

// The report is made from the lines in memory, so it includes answers that have not been saved
// yet.
void frmCheckList::btnReport_Click()
{
    TenantFilesReport header;
    header.ContractID = ContractID;
    header.Property = Property;
    header.Customer = Customer;
    header.UserName = CurrentUser() ? CurrentUser()->UserName() : QString();
    header.ItemWord = CaptionWord(&clsCaptions::ItemCaption);
    header.CustomerWord = CaptionWord(&clsCaptions::CustomerCaption);
    header.Generated = clock::now();
    WriteTenantFilesReport(header, m_lines);
}

// The question comes up only after a change. Any answer but Yes closes without saving, and the
// edits go with the window.
void frmCheckList::btnCancel_Click()
{
    if (m_changed && ui::prompts().msgBox(u"Save changes ?"_s, ui::vbYesNo | ui::vbQuestion) == ui::vbYes)
        SaveAndConfirm();
    m_changed = false;
    accept();
}

// Watches the memo boxes and pickers but does not consume their events: the base class's result is
// returned, so a press marks the row and still reaches the editor.
bool frmCheckList::eventFilter(QObject* watched, QEvent* event)
{
    for (int k = 0; k < m_sets; ++k) {
        QLineEdit* text = txtChecklist[static_cast<std::size_t>(k)];
        const bool isText = watched == text;
        if (!isText && watched != DTPicker1[static_cast<std::size_t>(k)])
            continue;
        if (event->type() == QEvent::MouseButtonPress)
            editor_Click(k);
        else if (isText && event->type() == QEvent::Enter)
            text->setToolTip(text->text());
    }
    return QDialog::eventFilter(watched, event);
}

void OpenCheckList(QWidget* parent, std::int32_t contractId, const QString& property, const QString& customer)
{
    // The window is a local object and is destroyed on return, together with its lines. Load comes
    // after the fields because it reads ContractID.
    frmCheckList window(parent);
    window.Property = property;
    window.Customer = customer;
    window.ContractID = contractId;
    window.Load();
    showModal(window);
}

} // namespace qb
