/*
 * Maintains a list of seasons that follow one another by date. FillList loads them into m_rows,
 * whose index is one less than the list position, and a click puts one season into the fields. New
 * Season and Edit Season open the fields and set m_editing, which decides what Apply stores. While
 * editing, a changed date also moves the touching boundary of the season before or after, in
 * memory only until Apply. Each Apply that gets past its checks ends by loading the list again.
 */
#include "items/windows/frmSetupSeason.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

frmSetupSeason::frmSetupSeason(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupSeason"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Season Setup"_s);
    ListViewSeasons = new ListView(this);
    ListViewSeasons->setObjectName(u"ListViewSeasons"_s);
    // The columns get empty headings in FillList; the labels placed above the list take their
    // place.
    ListViewSeasons->setHeaderHidden(true);
    txtDesc = new TextBox(this);
    txtDesc->setObjectName(u"txtDesc"_s);
    auto picker = [this](const char* name) {
        auto* p = new QDateEdit(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setCalendarPopup(true);
        return p;
    };
    DTStartS = picker("DTStartS");
    DTEndS = picker("DTEndS");
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    cmdSeasonAdd = button("cmdSeasonAdd", u"New Season"_s);
    cmdEditSeasons = button("cmdEditSeasons", u"Edit Season"_s);
    cmdDelSeason = button("cmdDelSeason", u"Delete Season"_s);
    cmdApply = button("cmdApply", u"Apply"_s);
    cmdClose = button("cmdClose", u"Close"_s);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"Description"_s, this), 0, 0);
    grid->addWidget(new QLabel(u"Start Date"_s, this), 0, 1);
    grid->addWidget(new QLabel(u"End Date"_s, this), 0, 2);
    grid->addWidget(ListViewSeasons, 1, 0, 1, 3);
    grid->addWidget(new QLabel(u"Description"_s, this), 2, 0);
    grid->addWidget(new QLabel(u"Start"_s, this), 2, 1);
    grid->addWidget(new QLabel(u"End"_s, this), 2, 2);
    grid->addWidget(txtDesc, 3, 0);
    grid->addWidget(DTStartS, 3, 1);
    grid->addWidget(DTEndS, 3, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSeasonAdd, cmdEditSeasons, cmdDelSeason, cmdApply})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 4, 0, 1, 3);

    connect(ListViewSeasons, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        ListViewSeasons_Click(ListViewSeasons->indexOfTopLevelItem(item) + 1);
    });
    connect(cmdSeasonAdd, &QPushButton::clicked, this, [this] { cmdSeasonAdd_Click(); });
    connect(cmdEditSeasons, &QPushButton::clicked, this, [this] { cmdEditSeasons_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    // dateChanged also fires when code sets a picker, so m_settingDates keeps the handler for
    // changes made by the user.
    connect(DTStartS, &QDateEdit::dateChanged, this, [this] {
        if (!m_settingDates)
            DTStartS_Change();
    });
    connect(DTEndS, &QDateEdit::dateChanged, this, [this] {
        if (!m_settingDates)
            DTEndS_Change();
    });

    SetFirstSize(*this);
    FillList();
    cmdDelSeason->setEnabled(false);
    setEditing(false);
}

frmSetupSeason::~frmSetupSeason() = default;

// Only enables or disables the controls; m_editing is set separately by New Season and Edit
// Season.
void frmSetupSeason::setEditing(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtDesc, DTStartS, DTEndS, cmdApply})
        w->setEnabled(enabled);
}

void frmSetupSeason::FillList()
{
    ListViewSeasons->ClearListItems();
    // Apply calls this again, so the old columns are removed first, from the last backwards;
    // without that, four more would be added each time.
    while (ListViewSeasons->ColumnHeaderCount() > 0)
        ListViewSeasons->RemoveColumnHeader(ListViewSeasons->ColumnHeaderCount());
    // Worked out before the window is laid out: from a width that shows the columns whole.
    const float width = ListViewSeasons->ShareWidth(6000);
    // The season's code is the row's own text, in a column of width 0, so the user sees only the
    // three sub-items.
    ListViewSeasons->AddColumnHeader(QString(), 0);
    ListViewSeasons->AddColumnHeader(QString(), width * 0.60f);
    ListViewSeasons->AddColumnHeader(QString(), width * 0.17f);
    ListViewSeasons->AddColumnHeader(QString(), width * 0.17f, ListView::ColumnRight);
    m_rows = LoadSeasonRows();
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        ListViewSeasons->AddListItem(m_rows[static_cast<std::size_t>(i)].Code);
        showRow(i);
    }
    // The rows are new, so an index kept from the old ones could point at another season.
    m_row = -1;
    m_neighbour.reset();
}

// Writes one season of m_rows into its list row. The index counts from 0 and the list from 1, so
// the row must already have been added.
void frmSetupSeason::showRow(int index)
{
    const SeasonRow& s = m_rows[static_cast<std::size_t>(index)];
    ListItem* row = ListViewSeasons->ListItems(index + 1);
    row->setSubItems(1, s.Description);
    row->setSubItems(2, s.Start.toString(regional().shortDateFormat));
    row->setSubItems(3, s.End.toString(regional().shortDateFormat));
}

// Sets both dates with the change handlers held off. Otherwise the first setDate would be checked
// against the old date still in the other picker.
void frmSetupSeason::setPickers(const QDate& start, const QDate& end)
{
    m_settingDates = true;
    DTStartS->setDate(start);
    DTEndS->setDate(end);
    m_settingDates = false;
}

void frmSetupSeason::ListViewSeasons_Click(int position)
{
    // A row that is not found gives index -1 and so position 0, which is turned away here.
    if (position < 1 || position > static_cast<int>(m_rows.size()))
        return;
    m_row = position - 1;
    ListViewSeasons->setSelectedItem(ListViewSeasons->ListItems(position));
    const SeasonRow& s = m_rows[static_cast<std::size_t>(m_row)];
    txtDesc->setText(s.Description);
    setPickers(s.Start, s.End);
}

// Prepares a season that follows the latest one. If that ends on 31 March, the new one is offered
// as 1 April to 2 April, and its start is locked so that no gap or overlap can arise. With no
// seasons yet, it starts today and the start may be changed.
void frmSetupSeason::cmdSeasonAdd_Click()
{
    const Variant last = LatestSeasonEnd();
    const bool any = !last.isNull();
    const QDate start = any ? last.toDate().date().addDays(1) : clock::today();
    setPickers(start, start.addDays(1));
    DTStartS->setEnabled(!any);
    DTEndS->setEnabled(true);
    // With this off the date handlers return at once, so picking dates for a new season does not
    // touch the rows, and Apply adds instead of changing.
    m_editing = false;
    txtDesc->clear();
    txtDesc->setEnabled(true);
    cmdApply->setEnabled(true);
}

void frmSetupSeason::cmdEditSeasons_Click()
{
    if (txtDesc->text().isEmpty() || m_row < 0) {
        ui::prompts().msgBox(u"Select a Season to Edit"_s, ui::vbInformation, u"Select a Season"_s);
        return;
    }
    const SeasonRow& s = m_rows[static_cast<std::size_t>(m_row)];
    // Kept so that a picker can go back to its date if a change would leave a neighbouring season
    // too short.
    m_editStart = s.Start;
    m_editEnd = s.End;
    m_editing = true;
    m_neighbour.reset();
    setEditing(true);
}

// Puts back the dates held in m_rows. It needs a chosen row; the date handlers make sure of that
// before they call dateChangeRefused.
void frmSetupSeason::restoreListed()
{
    const SeasonRow& s = m_rows[static_cast<std::size_t>(m_row)];
    setPickers(s.Start, s.End);
}

// Checks a pair of dates, and on refusal tells the user and restores the pickers. With a start on
// 1 June an end on 2 June is refused, and 3 June is the first accepted. Neither date may be before
// today; today itself passes.
bool frmSetupSeason::dateChangeRefused(const QDate& start, const QDate& end)
{
    if (end <= start.addDays(1)) {
        ui::prompts().msgBox(u"Seasons need to be at least One Day in length"_s, ui::vbCritical,
                             u"Invalid Season length"_s);
        restoreListed();
        return true;
    }
    if (start < clock::today() || end < clock::today()) {
        ui::prompts().msgBox(u"Only Provisional Seasons may be Edit"_s, ui::vbInformation, u"Seasons"_s);
        restoreListed();
        return true;
    }
    return false;
}

// Moves the start of the edited season and, if there is a row above, ends that season the day
// before. The row above is taken as the earlier season, so m_rows has to be in date order.
void frmSetupSeason::DTStartS_Change()
{
    if (!m_editing || m_row < 0)
        return;
    const QDate s = DTStartS->date();
    if (!dateChangeRefused(s, DTEndS->date())) {
        if (m_row > 0) {
            SeasonRow& before = m_rows[static_cast<std::size_t>(m_row - 1)];
            // The earlier season must still end after it starts. If it starts on 1 May, a new
            // start of 2 May is refused, while 3 May leaves it 1 to 2 May.
            if (before.Start >= s.addDays(-1)) {
                m_settingDates = true;
                DTStartS->setDate(m_editStart);
                m_settingDates = false;
                ui::prompts().msgBox(u"Seasons must be atleast One Day in length"_s, ui::vbExclamation,
                                     u"Invalid Season Length"_s);
            } else {
                before.End = s.addDays(-1);
                showRow(m_row - 1);
                // Remembered for Apply, which has to store this season too.
                m_neighbour = m_row - 1;
                m_rows[static_cast<std::size_t>(m_row)].Start = s;
                showRow(m_row);
            }
        } else {
            m_rows[static_cast<std::size_t>(m_row)].Start = s;
            showRow(m_row);
        }
    }
    // Both pickers lock after one change, accepted or not, so an edit moves one boundary at most
    // and a single m_neighbour is enough. Edit Season opens them again.
    DTStartS->setEnabled(false);
    DTEndS->setEnabled(false);
}

// The mirror of DTStartS_Change: moves the end and lets the season in the next row start the day
// after.
void frmSetupSeason::DTEndS_Change()
{
    if (!m_editing || m_row < 0)
        return;
    const QDate e = DTEndS->date();
    if (!dateChangeRefused(DTStartS->date(), e)) {
        const int last = static_cast<int>(m_rows.size()) - 1;
        if (m_row < last) {
            SeasonRow& after = m_rows[static_cast<std::size_t>(m_row + 1)];
            // The later season must still start before it ends. If it ends on 30 June, a new end
            // of 29 June is refused, while 28 June makes it start on 29 June.
            if (after.End <= e.addDays(1)) {
                m_settingDates = true;
                DTEndS->setDate(m_editEnd);
                m_settingDates = false;
                ui::prompts().msgBox(u"Seasons must be atleast One Day in length"_s, ui::vbExclamation,
                                     u"Invalid Season Length"_s);
            } else {
                after.Start = e.addDays(1);
                showRow(m_row + 1);
                m_neighbour = m_row + 1;
                m_rows[static_cast<std::size_t>(m_row)].End = e;
                showRow(m_row);
            }
        } else {
            m_rows[static_cast<std::size_t>(m_row)].End = e;
            showRow(m_row);
        }
    }
    DTStartS->setEnabled(false);
    DTEndS->setEnabled(false);
}

// Stores the season in the fields. A failed check returns early and leaves the fields open for
// correction.
void frmSetupSeason::cmdApply_Click()
{
    if (txtDesc->text().isEmpty()) {
        ui::prompts().msgBox(u"Enter a Description for Season"_s, ui::vbExclamation);
        return;
    }
    if (DTStartS->date() >= DTEndS->date()) {
        ui::prompts().msgBox(u"A Season must be at least one day in length"_s, ui::vbCritical,
                             u"Invalid Season Length"_s);
        return;
    }
    bool stored = false;
    // The code -1 goes with a new season; for an edited one it is replaced below by the code of
    // its row.
    SeasonRow season{u"-1"_s, txtDesc->text(), DTStartS->date(), DTEndS->date()};
    if (!m_editing) {
        StoreSeasons(season, std::nullopt);
        stored = true;
    } else if (m_row >= 0 &&
               ui::prompts().msgBox(u"Apply Changes?"_s, ui::vbYesNo | ui::vbQuestion, u"Edit"_s) == ui::vbYes) {
        season.Code = m_rows[static_cast<std::size_t>(m_row)].Code;
        // The neighbour's moved boundary is stored with the season, so no gap or overlap is left.
        std::optional<SeasonRow> neighbour;
        if (m_neighbour)
            neighbour = m_rows[static_cast<std::size_t>(*m_neighbour)];
        StoreSeasons(season, neighbour);
        stored = true;
    }
    // Also runs when the user answers No, which throws away the dates changed in m_rows and shows
    // the stored seasons again.
    FillList();
    if (stored)
        ui::prompts().msgBox(u"Changes made successfully."_s, ui::vbInformation);
    txtDesc->clear();
    setEditing(false);
}

// Closes without storing; boundaries moved but not applied are lost with the window.
void frmSetupSeason::cmdClose_Click()
{
    setEditing(false);
    accept();
}

void OpenSeasonSetup(QWidget* parent)
{
    frmSetupSeason window(parent);
    showModal(window);
}

} // namespace qb
