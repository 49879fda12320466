/*
 * Runs a modal dialog that gathers a period and a set of items and produces a utilization report
 * from them. Form_Load sets the captions, default times and item rows, and the first show then
 * calls Form_Activate, which ticks the rows and sets the dates, so loading has to come before
 * showing. The ticks in the list are the single record of what is reported: the All and Selected
 * buttons only change them, and Accept checks and reads them. The date handlers move the other
 * date when the period would run backwards.
 */
#include "reports/windows/frmUtilization.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/UtilizationReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Takes twips relative to the parent and returns the widget, so creating and placing fit in one
// call.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// Takes the caption as a pointer to a clsCaptions getter, so the check for missing captions sits
// in one place; without captions the word is empty.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

} // namespace

frmUtilization::frmUtilization(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmUtilization"_s);
    setWindowTitle(u"Utilization Report"_s);
    setModal(true);
    place(namedLabel(lblFromH, u"lblFromH"_s, u"From"_s, this), 120, 165, 600, 285);
    place(make(dpDateStart, u"dpDateStart"_s, this), 840, 120, 1800, 345);
    place(namedLabel(lblToH, u"lblToH"_s, u"to"_s, this), 2820, 165, 400, 285);
    place(make(dpDateEnd, u"dpDateEnd"_s, this), 3300, 120, 1800, 345);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblFromH->setBuddy(dpDateStart);
    lblToH->setBuddy(dpDateEnd);
    // Its parent is the dialog and not FrameItems, so it does not take part in the exclusive
    // choice between radItemAll and radItemSel.
    place(make(radDisplayItem, u"radDisplayItem"_s, this, QString()), 120, 600, 2400, 285);
    place(make(FrameItems, u"FrameItems"_s, this), 120, 900, 5940, 480);
    place(make(radItemAll, u"radItemAll"_s, FrameItems, QString()), 120, 120, 2700, 285);
    place(make(radItemSel, u"radItemSel"_s, FrameItems, u"Selected"_s), 3000, 120, 2700, 285);
    place(make(lvItems, u"lvItems"_s, this), 120, 1470, 5940, 2700);
    lvItems->setCheckBoxes(true);
    lvItems->setRootIsDecorated(false);
    lvItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    place(make(chkIncludeNonRev, u"chkIncludeNonRev"_s, this, QString()), 120, 4260, 5940, 285);
    place(namedLabel(Label1, u"Label1"_s,
                     u"This totals on the report reflects the actual days the item is rented out and does not take the "_s
                     u"following into account: Off-Hire days and no-charge Saturdays, Sundays and public holidays."_s,
                     this),
          120, 4620, 5940, 660);
    Label1->setWordWrap(true);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 3540, 5400, 1215, 375);
    place(btnCancel, 4845, 5400, 1215, 375);
    connect(radItemAll, &QRadioButton::clicked, this, [this] { radItemAll_Click(); });
    connect(radItemSel, &QRadioButton::clicked, this, [this] { radItemSel_Click(); });
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(6300), px(5940));
}

void frmUtilization::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    const QString items = word(&clsCaptions::ItemCaptionPlural);
    radDisplayItem->setText(items);
    radItemAll->setText(u"All "_s + items);
    chkIncludeNonRev->setText(u"Include "_s + StatusText(u"N"_s) + u" "_s + word(&clsCaptions::ReservationCaptionPlural));
    // A hidden box counts as not ticked when the report options are built, whatever its check
    // state.
    if (BusinessType() == 32 || BusinessType() == 4)
        chkIncludeNonRev->hide();
    if (BusinessType() == 4) {
        // Self storage reports every unit: the choice is not offered.
        for (QWidget* w : {static_cast<QWidget*>(FrameItems), static_cast<QWidget*>(radDisplayItem)}) {
            w->hide();
            w->setEnabled(false);
        }
    }
    // Without parameters both times keep their default-constructed value.
    if (Parameters()) {
        m_timeStart = Parameters()->DefaultTimeStart();
        m_timeEnd = Parameters()->DefaultTimeEnd();
    }
    while (lvItems->ColumnHeaderCount() > 0)
        lvItems->RemoveColumnHeader(1);
    // The two columns take 20% and 74% of the share and leave 6% free: a share of 5000 gives 1000
    // and 3700, with 300 over.
    const float share = lvItems->ShareWidth(5940) - 60;
    lvItems->AddColumnHeader(u"Code"_s, share * 0.20f);
    lvItems->AddColumnHeader(u"Description"_s, share * 0.74f);
    FillItemList();
}

// Code goes into the row text and description into sub-item 1; WriteUtilizationReport reads them
// back from the same places.
void frmUtilization::FillItemList()
{
    lvItems->ClearListItems();
    for (const UtilizationRow& row : UtilizationItems())
        lvItems->AddListItem(row.Code)->setSubItems(1, row.Description);
}

// Ticking works on the rows already in the list, so Form_Load has to fill it first.
// radItemAll_Click is called directly because setChecked does not emit clicked.
void frmUtilization::Form_Activate()
{
    radDisplayItem->setChecked(true);
    radItemAll->setChecked(true);
    radItemAll_Click();
    const QDate today = clock::today();
    // While the flag is set the date handlers do nothing. Otherwise the new start would be
    // compared with the old end, and a handler could change a date halfway through.
    m_settingDates = true;
    dpDateStart->setDate(today);
    dpDateEnd->setDate(today.addDays(1));
    m_settingDates = false;
}

// A window can be shown more than once, for example after being hidden; the flag keeps the user's
// dates and ticks from being reset on a later show.
void frmUtilization::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
}

// Every row is ticked and the list is locked, so the code that writes the report needs no separate
// case for All.
void frmUtilization::radItemAll_Click()
{
    for (int i = 1; i <= lvItems->ListItemCount(); ++i)
        lvItems->ListItems(i)->setChecked(true);
    lvItems->setEnabled(false);
}

// The choice starts from no ticks, since the rows were all ticked while All was in force.
void frmUtilization::radItemSel_Click()
{
    for (int i = 1; i <= lvItems->ListItemCount(); ++i)
        lvItems->ListItems(i)->setChecked(false);
    lvItems->setEnabled(true);
}

// The default times go into the comparison along with the dates, so two equal dates can still
// count as backwards if the period functions place the start later that day. A start equal to the
// end passes.
bool frmUtilization::startAfterEnd() const
{
    UtilizationOptions o;
    o.StartDate = dpDateStart->date();
    o.EndDate = dpDateEnd->date();
    o.DefaultTimeStart = m_timeStart;
    o.DefaultTimeEnd = m_timeEnd;
    return UtilizationPeriodStart(o).toOle() > UtilizationPeriodEnd(o).toOle();
}

// With the end on 8 May, choosing 10 May as the start moves the end to 11 May. The nested change
// signal runs the same test again through dpDateEnd_Change.
void frmUtilization::dpDateStart_Change()
{
    if (!m_settingDates && startAfterEnd())
        dpDateEnd->setDate(dpDateStart->date().addDays(1));
}

// Works the other way round: with the start on 10 May, an end of 8 May moves the start to 7 May.
void frmUtilization::dpDateEnd_Change()
{
    if (!m_settingDates && startAfterEnd())
        dpDateStart->setDate(dpDateEnd->date().addDays(-1));
}

void frmUtilization::btnAccept_Click()
{
    bool ticked = false;
    // Stops at the first tick. An empty list leaves the flag false and gets the same message as a
    // list without ticks.
    for (int i = 1; i <= lvItems->ListItemCount() && !ticked; ++i)
        ticked = lvItems->ListItems(i)->Checked();
    if (!ticked) {
        ui::prompts().msgBox(u"You must check at least one "_s + word(&clsCaptions::ItemCaption) + u"."_s, ui::vbInformation);
        return;
    }
    WriteUtilizationReport();
}

void frmUtilization::WriteUtilizationReport()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        UtilizationOptions o;
        o.StartDate = dpDateStart->date();
        o.EndDate = dpDateEnd->date();
        o.DefaultTimeStart = m_timeStart;
        o.DefaultTimeEnd = m_timeEnd;
        // isVisibleTo asks whether the box would show along with the dialog, so it tells a box
        // hidden by Form_Load from one that is merely off screen with its window.
        o.IncludeNonRevenue = chkIncludeNonRev->isVisibleTo(this) && chkIncludeNonRev->isChecked();
        for (int i = 1; i <= lvItems->ListItemCount(); ++i)
            if (lvItems->ListItems(i)->Checked())
                o.Items.push_back({lvItems->ListItems(i)->Text(), lvItems->ListItems(i)->SubItems(1)});
        const auto page = UtilizationReportPage(o, clock::now());
        // Restored before the message box, so the user does not answer it under a wait cursor.
        QApplication::restoreOverrideCursor();
        if (!page) {
            ui::prompts().msgBox(u"No reservations were made within the specified period."_s, ui::vbInformation,
                                 u"No Reservations Made"_s);
            return;
        }
        OpenDocument(WriteTempReport(*page));
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        // The program's own Error carries a number and description; other standard exceptions have
        // just their what() text, read in the local 8-bit encoding.
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? u"WriteUtilizationReport: Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : u"WriteUtilizationReport: "_s + QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
    }
}

void frmUtilization::btnCancel_Click() { reject(); }

} // namespace qb
