/*
 * Builds a modal dialog that collects a period, a choice of tariff categories and a sort order,
 * and turns them into a usage report page opened as a document. The constructor creates and wires
 * the controls; Form_Load then fills the lists and sets the starting dates, so it has to run
 * before the user works with the window. The date handlers keep the start from passing the end.
 * Accept reads the choices straight from the controls, writes the page and closes the dialog.
 */
#include "reports/windows/frmUsageReport.h"

#include "controls/ControlHelpers.h"
#include "controls/ListView.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/UsageReport.h"

#include <QApplication>
#include <QComboBox>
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

// Positions and sizes are given in twips, relative to the widget's parent, and px turns them into
// pixels. The widget is handed back so that it can be created and placed in one expression.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// A null column becomes an empty string, so the list shows a blank cell for it.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

frmUsageReport::frmUsageReport(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmUsageReport"_s);
    setWindowTitle(u"Usage Report"_s);
    setModal(true);
    place(namedLabel(lblStartDate, u"lblStartDate"_s, u"From"_s, this), 120, 165, 600, 285);
    place(make(dpDateStart, u"dpDateStart"_s, this), 840, 120, 1800, 345);
    place(namedLabel(lblEndDate, u"lblEndDate"_s, u"To"_s, this), 2820, 165, 400, 285);
    place(make(dpDateEnd, u"dpDateEnd"_s, this), 3300, 120, 1800, 345);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblStartDate->setBuddy(dpDateStart);
    lblEndDate->setBuddy(dpDateEnd);
    // Both radio buttons are children of this frame, so Qt makes them exclude each other and their
    // positions count from the frame's corner.
    place(make(frameRadio, u"frameRadio"_s, this), 120, 570, 4980, 480);
    place(make(radAll, u"radAll"_s, frameRadio, u"All Item Tariffs"_s), 120, 120, 2400, 285);
    place(make(radSelected, u"radSelected"_s, frameRadio, u"Selected "_s), 2700, 120, 2100, 285);
    place(make(lvCategories, u"lvCategories"_s, this), 120, 1140, 4980, 2400);
    lvCategories->setCheckBoxes(true);
    lvCategories->setRootIsDecorated(false);
    place(namedLabel(lblSort, u"lblSort"_s, u"Sort By"_s, this), 120, 3690, 720, 285);
    place(make(cboSortOrder, u"cboSortOrder"_s, this), 840, 3645, 2700, 345);
    lblSort->setBuddy(cboSortOrder);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 2580, 4140, 1215, 375);
    place(btnCancel, 3885, 4140, 1215, 375);
    connect(radAll, &QRadioButton::clicked, this, [this] { radAll_Click(); });
    connect(radSelected, &QRadioButton::clicked, this, [this] { radSelected_Click(); });
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(5340), px(4680));
}

void frmUsageReport::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    LoadTariffList();
    cboSortOrder->clear();
    cboSortOrder->addItems(UsageSortEntries());
    cboSortOrder->setCurrentIndex(0);
    const QDate today = clock::today();
    // The end is set first, so when the start changes on the next line dpDateStart_Change already
    // finds tomorrow as the end and leaves both dates alone.
    dpDateEnd->setDate(today.addDays(1));
    dpDateStart->setDate(today);
    radAll->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand to disable the list.
    radAll_Click();
}

void frmUsageReport::LoadTariffList()
{
    lvCategories->ClearListItems();
    // Column headers count from 1. Removing the first until none is left keeps a second load from
    // adding the columns twice.
    while (lvCategories->ColumnHeaderCount() > 0)
        lvCategories->RemoveColumnHeader(1);
    lvCategories->AddColumnHeader(Captions() ? Captions()->CategoryCaption() : QString(), 1000);
    lvCategories->AddColumnHeader(u"Description"_s, 2375);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CategoryName AS Code, Description FROM Categories ORDER BY CategoryName"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        lvCategories->AddListItem(text(rs, u"Code"_s))->setSubItems(1, text(rs, u"Description"_s));
    rs->close();
}

void frmUsageReport::radAll_Click()
{
    // The ticks stay in place, so they are still there if the user goes back to Selected;
    // WriteUsageReport ignores them while All is chosen.
    lvCategories->setEnabled(false);
    lvCategories->setStyleSheet(u"QTreeWidget { background: palette(button); }"_s);
}

void frmUsageReport::radSelected_Click()
{
    lvCategories->setEnabled(true);
    lvCategories->setStyleSheet(QString());
}

// With the end on 8 May, a start of 10 May moves the end to 11 May. That change fires
// dpDateEnd_Change, which finds the dates in order and stops. Equal dates are accepted.
void frmUsageReport::dpDateStart_Change()
{
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateEnd->setDate(dpDateStart->date().addDays(1));
}

// The mirror case: with the start on 10 May, an end of 8 May moves the start back to 7 May.
void frmUsageReport::dpDateEnd_Change()
{
    if (dpDateStart->date() > dpDateEnd->date())
        dpDateStart->setDate(dpDateEnd->date().addDays(-1));
}

void frmUsageReport::WriteUsageReport()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QStringList tariffs;
        // The list of codes stays empty when All is chosen.
        if (radSelected->isChecked())
            for (int i = 1; i <= lvCategories->ListItemCount(); ++i)
                if (lvCategories->ListItems(i)->Checked())
                    tariffs << lvCategories->ListItems(i)->Text();
        const auto page = UsageReportPage(DateTime::fromDate(dpDateStart->date()), DateTime::fromDate(dpDateEnd->date()),
                                          tariffs, cboSortOrder->currentIndex(), clock::now());
        // The wait cursor is taken off before a message box can appear; the catch block does the
        // same for an error raised while the page is built.
        QApplication::restoreOverrideCursor();
        if (!page) {
            const QString plural = Captions() ? Captions()->ReservationCaptionPlural().toLower() : QString();
            ui::prompts().msgBox(u"No "_s + plural + u" has been made for the specified period."_s, ui::vbInformation,
                                 u"No Matches Found"_s);
            return;
        }
        OpenDocument(WriteTempReport(*page));
    } catch (const Error& e) {
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(u"WriteUsageReport: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    }
}

// The window closes after a report, after the message about no matches and after a reported error
// alike, because WriteUsageReport returns normally in these cases.
void frmUsageReport::btnAccept_Click()
{
    WriteUsageReport();
    accept();
}

void frmUsageReport::btnCancel_Click() { reject(); }

} // namespace qb
