/*
 * Lets the user pick a list type, a date range, a sort order and a category choice, then builds
 * the matching page and opens it as a document. The constructor only creates and wires the
 * controls; Form_Load has to run afterwards to fill the type list and select the first entry.
 * Picking a type goes through lvwReportType_ItemClick, which stores it in m_reportType and resets
 * the other inputs. Accept copies the inputs into an ArrivalsReport through options() and closes
 * the dialog, unless an exception keeps it open.
 */
#include "reports/windows/frmReportArrivals.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/ArrivalsReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Takes twips relative to the widget's parent, so a control inside a frame is placed from that
// frame's corner, not the dialog's.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmReportArrivals::frmReportArrivals(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportArrivals"_s);
    setWindowTitle(u"Arrivals & Departures"_s);
    setModal(true);
    place(make(lvwReportType, u"lvwReportType"_s, this), 120, 120, 2520, 1320);
    place(namedLabel(lblReportDescription, u"lblReportDescription"_s, QString(), this), 2820, 120, 3000, 1320);
    lblReportDescription->setWordWrap(true);
    lblReportDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(namedLabel(lblStartDateH, u"lblStartDateH"_s, u"From"_s, this), 120, 1650, 600, 285);
    place(make(dpDateStart, u"dpDateStart"_s, this), 720, 1605, 1900, 345);
    place(namedLabel(lblEndDateH, u"lblEndDateH"_s, u"To"_s, this), 2820, 1650, 400, 285);
    place(make(dpDateEnd, u"dpDateEnd"_s, this), 3300, 1605, 1900, 345);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(u"yyyy/MM/dd"_s);
    }
    lblStartDateH->setBuddy(dpDateStart);
    lblEndDateH->setBuddy(dpDateEnd);
    place(make(frameSortBy, u"frameSortBy"_s, this), 120, 2100, 5700, 600);
    place(namedLabel(lblSortByH, u"lblSortByH"_s, u"Sort By"_s, frameSortBy), 120, 180, 900, 285);
    place(make(cboSortOrder, u"cboSortOrder"_s, frameSortBy), 1080, 135, 3000, 345);
    lblSortByH->setBuddy(cboSortOrder);
    place(make(frameCategories, u"frameCategories"_s, this), 120, 2820, 5700, 480);
    place(make(radCategoriesAll, u"radCategoriesAll"_s, frameCategories, u"All Categories"_s), 120, 105, 2400, 285);
    place(make(radCategoriesSelected, u"radCategoriesSelected"_s, frameCategories, u"Selected "_s), 2700, 105, 2400, 285);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    btnAccept->setDefault(true);
    place(btnAccept, 3300, 3480, 1215, 375);
    place(btnCancel, 4605, 3480, 1215, 375);
    // itemClicked reports clicks by the user and not a row set from code, which is why Form_Load
    // calls the handler itself after choosing the first row.
    connect(lvwReportType, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { lvwReportType_ItemClick(item); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(5940), px(4020));
}

void frmReportArrivals::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    lvwReportType->clear();
    lvwReportType->addItems(ArrivalsReport::ReportNames());
    lvwReportType->setCurrentRow(0);
    lvwReportType_ItemClick(lvwReportType->item(0));
}

// Starts the chosen type afresh: the dates go back to today and tomorrow and the categories to
// all, so choices made for the previous type are dropped, even when the same type is clicked
// again. A null item, or a text for which TypeOf gives a negative number, leaves everything as it
// was.
void frmReportArrivals::lvwReportType_ItemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const std::int32_t type = ArrivalsReport::TypeOf(item->text());
    if (type < 0)
        return;
    const QDate today = clock::today();
    dpDateStart->setDate(today);
    dpDateEnd->setDate(today.addDays(1));
    radCategoriesAll->setChecked(true);
    m_reportType = type;
    lblReportDescription->setText(ArrivalsReport::Description(type));
    cboSortOrder->clear();
    cboSortOrder->addItems(ArrivalsReport::SortEntries(type));
    cboSortOrder->setCurrentIndex(0);
    // The sort box is refilled for each type but shown just for arrivals and departures. For other
    // types options() still passes the current text of the hidden box.
    frameSortBy->setVisible(type == ArrivalsReport::Arrivals || type == ArrivalsReport::Departures);
}

ArrivalsReport frmReportArrivals::options() const
{
    ArrivalsReport r;
    r.ReportType = m_reportType;
    r.Start = DateTime::fromDate(dpDateStart->date());
    r.End = DateTime::fromDate(dpDateEnd->date());
    r.SortText = cboSortOrder->currentText();
    r.SelectedCategories = radCategoriesSelected->isChecked();
    return r;
}

void frmReportArrivals::btnAccept_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnAccept->setEnabled(false);
    try {
        // When Build yields no page nothing is opened, and the dialog is accepted all the same.
        const auto page = options().Build(clock::now());
        if (page)
            OpenDocument(WriteTempReport(*page));
    } catch (const std::exception& e) {
        // Qt keeps override cursors on a stack, so the one set above needs exactly one restore on
        // each path. Here it comes before the message box, which would otherwise appear under the
        // wait pointer.
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? u"Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
        return;   // the window stays, so the user can try again
    }
    QApplication::restoreOverrideCursor();
    btnAccept->setEnabled(true);
    accept();
}

void frmReportArrivals::btnCancel_Click() { reject(); }

} // namespace qb
