/*
 * Lets the user choose a month, a year and a sort order, then builds the municipal charges page
 * and opens it as a document. The constructor lays out the controls, and Form_Load fills them, so
 * it has to run before the dialog is used. Accept puts up the wait cursor and hands over to
 * RunReport, which passes the raw choices to a MunicipalChargesReport and reports a bad year, an
 * empty result or an Error in a message. None of these outcomes closes the dialog; Cancel does.
 */
#include "reports/windows/frmReportMunicipalCharges.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/ReportPeriod.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/MunicipalChargesReport.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// Positions are given in design units and px turns them into pixels. The widget is handed back so
// the call can wrap the expression that makes it.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

} // namespace

frmReportMunicipalCharges::frmReportMunicipalCharges(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportMunicipalCharges"_s);
    setWindowTitle(u"Municipal Charges Report"_s);
    setModal(true);
    place(make(frameCriteria, u"frameCriteria"_s, this), 120, 60, 4560, 1680);
    place(namedLabel(lblMonth, u"lblMonth"_s, u"Month :"_s, frameCriteria), 150, 345, 1080, 285);
    place(make(cboMonth, u"cboMonth"_s, frameCriteria), 1260, 300, 2400, 345);
    place(namedLabel(lblYear, u"lblYear"_s, u"Year :"_s, frameCriteria), 150, 750, 1080, 285);
    place(make(txtYear, u"txtYear"_s, frameCriteria), 1260, 705, 1080, 345);
    place(namedLabel(lblSortBy, u"lblSortBy"_s, u"Sort By :"_s, frameCriteria), 150, 1155, 1080, 285);
    place(make(cboSortBy, u"cboSortBy"_s, frameCriteria), 1260, 1110, 2400, 345);
    lblMonth->setBuddy(cboMonth);
    lblYear->setBuddy(txtYear);
    lblSortBy->setBuddy(cboSortBy);
    const QString arrows[] = {u"\u25B2"_s, u"\u25BC"_s};
    for (int i = 0; i < 2; ++i) {
        // The buttons are stacked beside the year box: index 0 is the up arrow at 705, index 1 the
        // down arrow at 877.
        auto& arrow = upYear[static_cast<std::size_t>(i)];
        place(make(arrow, u"upYear_"_s + QString::number(i), frameCriteria), 2355, 705 + i * 172, 255, 172);
        arrow->setText(arrows[i]);
        // Without focus the arrows stay out of the tab order and the caret stays in the year box.
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, i] {
            bool whole = false;
            const int year = txtYear->text().toInt(&whole);
            // A step that would leave 100 to 9999 is dropped, as is one from text that is not a
            // whole number: 9999 stays put on the up arrow, 2024 becomes 2023 on the down arrow.
            if (whole && year + (i == 0 ? 1 : -1) >= 100 && year + (i == 0 ? 1 : -1) <= 9999)
                txtYear->setText(QString::number(year + (i == 0 ? 1 : -1)));
        });
    }
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    place(btnAccept, 2145, 1890, 1215, 375);
    place(btnCancel, 3465, 1890, 1215, 375);
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(4800), px(2400));
}

void frmReportMunicipalCharges::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    FillSortOptions();
    const QDate today = clock::today();
    cboMonth->clear();
    cboMonth->addItems(ReportMonthNames());
    cboMonth->setCurrentIndex(ReportMonthIndex(today));
    txtYear->setText(QString::number(today.year()));
    cboSortBy->setCurrentIndex(0);
}

// The order matters: RunReport takes index 1 for the sort by item. The second entry is blank when
// there are no captions.
void frmReportMunicipalCharges::FillSortOptions()
{
    cboSortBy->clear();
    cboSortBy->addItem(u"Municipality"_s);
    cboSortBy->addItem(Captions() ? Captions()->ItemCaption() : QString());
}

void frmReportMunicipalCharges::btnAccept_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunReport();
    QApplication::restoreOverrideCursor();
}

void frmReportMunicipalCharges::RunReport()
{
    // Lifts the wait cursor while a message is up and puts it back afterwards, so the single
    // restore in btnAccept_Click still matches on each path that returns.
    const auto tell = [](const QString& text, int icon) {
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(text, icon);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    MunicipalChargesReport report;
    // The year is checked before anything is read.
    if (!report.SetPeriod(cboMonth->currentIndex(), txtYear->text())) {
        tell(u"Please enter a valid year."_s, ui::vbExclamation);
        txtYear->setFocus();
        return;
    }
    try {
        // Index 1 sorts by item; any other index, including -1 for no choice, sorts by
        // municipality.
        const auto sort = cboSortBy->currentIndex() == 1 ? MunicipalChargesReport::ByItem : MunicipalChargesReport::ByMunicipality;
        const auto page = report.RunReport(sort, cboMonth->currentText(), txtYear->text().trimmed(), clock::now());
        // An empty result means there is nothing to print, so no temporary document is written.
        if (!page) {
            tell(u"No records found."_s, ui::vbInformation);
            return;
        }
        OpenDocument(WriteTempReport(*page));
    } catch (const Error& e) {
        tell(u"RunReport: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
    }
}

void frmReportMunicipalCharges::btnCancel_Click() { reject(); }

} // namespace qb
