/*
 * Lets the signed-in user choose a period and writes the branch service report for it. The
 * constructor builds the controls and links them to the handlers, and Form_Load then sets a
 * starting period. The two date handlers correct each other's picker so that the start does not
 * pass the end. Accept passes both dates and the user's branch to WriteBranchServiceReport and
 * leaves the window open.
 */
#include "hygiene/windows/frmHygieneReports.h"

#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/clsUser.h"
#include "core/windows/CodeDialogWidgets.h"
#include "hygiene/BranchServiceReport.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Makes one titled group of radio buttons from name and caption pairs. The shared parent makes the
// buttons exclusive within their group, so the three groups of this window don't disturb one
// another.
QGroupBox* options(QWidget* parent, const QString& title, std::initializer_list<std::pair<const char*, const char*>> buttons,
                   int chosen = 0)
{
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    int position = 0;
    for (const auto& [name, caption] : buttons) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), frame);
        b->setObjectName(QString::fromLatin1(name));
        // Positions count from 0: the Options group passes 1, so Monthly (0) starts clear and
        // Daily (1) starts chosen.
        b->setChecked(position++ == chosen);
        layout->addWidget(b);
    }
    return frame;
}

} // namespace

frmHygieneReports::frmHygieneReports(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHygieneReports"_s);
    setWindowTitle(u"Hygiene Service Reports"_s);
    QGroupBox* subject = options(this, u"Select option to report on"_s,
                                 {{"optBranch", "Branch"}, {"optArea", "Area"}, {"optItem", "Item"},
                                  {"optClient", "Client"}, {"optDriver", "Driver"}});
    QGroupBox* daily = options(this, u"Daily"_s, {{"optDailyDetailed", "Daily Detailed"}, {"optDailySummary", "Daily Summary"}});
    QGroupBox* kind =
        options(this, u"Options"_s, {{"optMonth", "Monthly"}, {"optDaily", "Daily"}, {"optCancelled", "Cancelled"}}, 1);

    auto* period = new QGroupBox(u"Select report period"_s, this);
    DTPickerStart = new QDateEdit(period);
    DTPickerStart->setObjectName(u"DTPickerStart"_s);
    DTPickerEnd = new QDateEdit(period);
    DTPickerEnd->setObjectName(u"DTPickerEnd"_s);
    auto* periodGrid = new QGridLayout(period);
    periodGrid->addWidget(codedialog::label(period, "lblStartDate", u"From"_s), 0, 0);
    periodGrid->addWidget(DTPickerStart, 0, 1);
    periodGrid->addWidget(codedialog::label(period, "lblEndDate", u"To"_s), 1, 0);
    periodGrid->addWidget(DTPickerEnd, 1, 1);
    for (QDateEdit* d : {DTPickerStart, DTPickerEnd}) {
        d->setCalendarPopup(true);
        d->setMinimumDate(DateTime::epoch());
    }

    btnAccept = codedialog::button(this, "btnAccept", u"Accept"_s);
    btnClose = codedialog::button(this, "btnClose", u"Cancel"_s);
    auto* grid = new QGridLayout;
    grid->addWidget(subject, 0, 0, 2, 1);
    grid->addWidget(daily, 0, 1);
    grid->addWidget(kind, 1, 1);
    grid->addWidget(period, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(DTPickerStart, &QDateEdit::dateChanged, this, [this] { DTPickerStart_Change(); });
    connect(DTPickerEnd, &QDateEdit::dateChanged, this, [this] { DTPickerEnd_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    SetFirstSize(*this);
}

// Presets the 30 days up to today; on 31 March that gives 1 March to 31 March. In a new window,
// setting the end first means neither date handler has to move the other picker.
void frmHygieneReports::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    const QDate today = clock::today();
    DTPickerEnd->setDate(today);
    DTPickerStart->setDate(today.addDays(-30));
}

// A start later than the end drags the end along: with To at 5 May, choosing 10 May gives 10 May
// to 10 May. The setDate call runs DTPickerEnd_Change, which finds equal dates and stops there.
void frmHygieneReports::DTPickerStart_Change()
{
    if (DTPickerStart->date() > DTPickerEnd->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

// Here the start stays put: with 10 to 20 May shown, choosing 5 May as the end puts it back to 10
// May.
void frmHygieneReports::DTPickerEnd_Change()
{
    if (DTPickerEnd->date() < DTPickerStart->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

// Both buttons stay disabled while the report is written. A std::exception is reported inside the
// function, so control still reaches the lines that restore the cursor and the buttons.
void frmHygieneReports::btnAccept_Click()
{
    btnAccept->setEnabled(false);
    btnClose->setEnabled(false);
    setCursor(Qt::WaitCursor);
    try {
        // An empty result means there was nothing to report for the period, so the user gets a
        // message instead.
        if (WriteBranchServiceReport(DTPickerStart->date(), DTPickerEnd->date(), CurrentUser()->BranchID()).isEmpty())
            ui::prompts().msgBox(QString::fromLatin1(NoBranchServicesMessage), ui::vbExclamation);
    } catch (const std::exception& e) {
        codedialog::reportError(e);
    }
    unsetCursor();
    btnAccept->setEnabled(true);
    btnClose->setEnabled(true);
}

} // namespace qb
