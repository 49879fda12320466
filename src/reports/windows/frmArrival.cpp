/*
 * Runs the dialog that lists arrivals or departures over a range of days and leaves the list
 * itself to ArrivalsList. Form_Load fills the tariffs and the base sort entries, and the first
 * show then runs Form_Activate, which sets the dates and completes the sort entries. Accept
 * gathers the controls into an ArrivalsList through options(), writes the resulting page to a
 * temporary file and opens it. The window title holds the mode, so the caller must set it before
 * the window is shown.
 */
#include "reports/windows/frmArrival.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/ArrivalsList.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Takes twips, converts them with px() and hands the widget back, so that a control can be made
// and placed in one expression.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmArrival::frmArrival(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmArrival"_s);
    setWindowTitle(u"List of Arrivals"_s);
    setModal(true);
    place(namedLabel(lblFrom, u"lblFrom"_s, u"From"_s, this), 120, 165, 600, 285);
    place(make(dpDateStart, u"dpDateStart"_s, this), 840, 120, 1800, 345);
    place(namedLabel(lblTo, u"lblTo"_s, u"To"_s, this), 2820, 165, 400, 285);
    place(make(dpDateEnd, u"dpDateEnd"_s, this), 3300, 120, 1800, 345);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblFrom->setBuddy(dpDateStart);
    lblTo->setBuddy(dpDateEnd);
    place(make(frameRadio, u"frameRadio"_s, this), 120, 570, 4980, 480);
    // Positions count from the parent, so 120, 120 lies inside frameRadio. The common parent also
    // makes the two radio buttons exclude each other.
    place(make(radCategoriesAll, u"radCategoriesAll"_s, frameRadio, u"All Guest Tariffs"_s), 120, 120, 2400, 285);
    place(make(radCategoriesSelected, u"radCategoriesSelected"_s, frameRadio, u"Selected "_s), 2700, 120, 2100, 285);
    place(make(lbSelectedCategories, u"lbSelectedCategories"_s, this), 120, 1140, 4980, 2400);
    lbSelectedCategories->setSelectionMode(QAbstractItemView::MultiSelection);
    // Matches the All choice set below. setChecked does not raise clicked, so
    // radCategoriesAll_Click does not run for the initial state.
    lbSelectedCategories->setEnabled(false);
    QFont fixed(u"Monospace"_s);
    fixed.setStyleHint(QFont::TypeWriter);
    lbSelectedCategories->setFont(fixed);   // the codes are padded to line up
    place(namedLabel(lblSort, u"lblSort"_s, u"Sort By"_s, this), 120, 3690, 720, 285);
    place(make(cboSortOrder, u"cboSortOrder"_s, this), 840, 3645, 2700, 345);
    lblSort->setBuddy(cboSortOrder);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 2580, 4140, 1215, 375);
    place(btnCancel, 3885, 4140, 1215, 375);
    radCategoriesAll->setChecked(true);
    connect(radCategoriesAll, &QRadioButton::clicked, this, [this] { radCategoriesAll_Click(); });
    connect(radCategoriesSelected, &QRadioButton::clicked, this, [this] { radCategoriesSelected_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(5340), px(4680));
}

// Has to run before the first show, because Form_Activate builds on the sort entries left here.
// Clearing the lists first keeps a second load from doubling them.
void frmArrival::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    FillTariffList();
    cboSortOrder->clear();
    cboSortOrder->addItems(ArrivalsList::BaseSortEntries());
}

void frmArrival::Form_Activate()
{
    const QDate today = clock::today();
    dpDateStart->setDate(today);
    dpDateEnd->setDate(today.addDays(1));
    // Used only to ask for the caption of the other date in the current mode; the list that is run
    // comes from options().
    ArrivalsList mode;
    mode.Departures = Departures();
    QStringList entries;
    for (int i = 0; i < cboSortOrder->count(); ++i)
        entries << cboSortOrder->itemText(i);
    // The base entries may already hold this caption, and it must not appear twice.
    if (!entries.contains(mode.OtherDateCaption()))
        entries << mode.OtherDateCaption();
    // Compares without regard to case: "name" comes before "Room", where a plain comparison would
    // put capitals first.
    std::sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    cboSortOrder->clear();
    cboSortOrder->addItems(entries);
    cboSortOrder->setCurrentIndex(0);
}

void frmArrival::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog gets a show event each time it is shown again. Without the flag, the user's dates
    // and sort order would be reset every time.
    if (!m_activated) {
        m_activated = true;
        Form_Activate();
    }
}

bool frmArrival::Departures() const { return windowTitle() != ArrivalsList::ArrivalsCaption(); }

void frmArrival::FillTariffList()
{
    lbSelectedCategories->clear();
    lbSelectedCategories->addItems(ArrivalsList::FillTariffList());
}

ArrivalsList frmArrival::options() const
{
    ArrivalsList list;
    list.Departures = Departures();
    list.Start = DateTime::fromDate(dpDateStart->date());
    list.End = DateTime::fromDate(dpDateEnd->date());
    list.SelectedTariffs = radCategoriesSelected->isChecked();
    // Disabling the list does not clear its selection, so entries can be gathered here while All
    // Guest Tariffs is chosen. SelectedTariffs tells the two cases apart.
    for (int i = 0; i < lbSelectedCategories->count(); ++i)
        if (lbSelectedCategories->item(i)->isSelected())
            list.SelectedEntries << lbSelectedCategories->item(i)->text();
    // Passed as text, because sorting the entries in Form_Activate gives them no fixed index.
    list.SortText = cboSortOrder->currentText();
    return list;
}

QString frmArrival::BuildTariffFilter() const { return options().BuildTariffFilter(); }

void frmArrival::BuildArrivalsList()
{
    // An empty result opens nothing and raises no error, so Accept still closes the window.
    const auto page = options().BuildArrivalsList(clock::now());
    if (page)
        OpenDocument(WriteTempReport(*page));
}

void frmArrival::radCategoriesAll_Click() { lbSelectedCategories->setEnabled(false); }

void frmArrival::radCategoriesSelected_Click() { lbSelectedCategories->setEnabled(true); }

void frmArrival::btnAccept_Click()
{
    // A reversed range is corrected, not refused. From 10 March to 5 March, the message names both
    // dates, then the start becomes 5 March and the run goes on. The message comes first because
    // it needs the old start date.
    if (dpDateStart->date() > dpDateEnd->date()) {
        const auto shortDate = [](const QDate& d) { return regional().locale.toString(d, regional().shortDateFormat); };
        ui::prompts().msgBox(u"Invalid date selection ! Start date "_s + shortDate(dpDateStart->date()) + u"\nchanged to "_s +
                                 shortDate(dpDateEnd->date()) + u"."_s,
                             ui::vbExclamation);
        dpDateStart->setDate(dpDateEnd->date());
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        BuildArrivalsList();
    } catch (const std::exception& e) {
        // Override cursors stack, so the one set above needs exactly one restore on each path.
        // Here it comes before the message, which then shows the normal pointer.
        QApplication::restoreOverrideCursor();
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? u"BuildArrivalsList: Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : u"BuildArrivalsList: "_s + QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
        return;   // the window stays, so the user can try again
    }
    QApplication::restoreOverrideCursor();
    accept();
}

void frmArrival::btnCancel_Click() { reject(); }

} // namespace qb
