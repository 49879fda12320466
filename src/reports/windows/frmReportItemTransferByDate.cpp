#include "reports/windows/frmReportItemTransferByDate.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/ReportPeriod.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"
#include "reports/ItemTransferReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

frmReportItemTransferByDate::frmReportItemTransferByDate(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReportItemTransferByDate"_s);
    setWindowTitle(u"Branch Transfer Report"_s);
    setModal(true);
    place(make(radOption[0], u"radOption_0"_s, this, u"Specify Dates"_s), 240, 120, 2100, 285);
    place(make(radOption[1], u"radOption_1"_s, this, u"By Month"_s), 2580, 120, 2100, 285);

    place(make(frameSpecDates, u"frameSpecDates"_s, this), 120, 480, 5100, 1200);
    place(namedLabel(lblDateStart, u"lblDateStart"_s, u"From"_s, frameSpecDates), 150, 345, 720, 285);
    place(make(DTPickerStart, u"DTPickerStart"_s, frameSpecDates), 900, 300, 2640, 345);
    place(namedLabel(lblDateEnd, u"lblDateEnd"_s, u"To"_s, frameSpecDates), 150, 750, 720, 285);
    place(make(DTPickerEnd, u"DTPickerEnd"_s, frameSpecDates), 900, 705, 2640, 345);
    for (QDateEdit* d : {DTPickerStart, DTPickerEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblDateStart->setBuddy(DTPickerStart);
    lblDateEnd->setBuddy(DTPickerEnd);

    place(make(FrameByMonth, u"FrameByMonth"_s, this), 120, 480, 5100, 1200);
    place(namedLabel(lblMonth, u"lblMonth"_s, u"Month"_s, FrameByMonth), 150, 345, 720, 285);
    place(make(cboMonth, u"cboMonth"_s, FrameByMonth), 900, 300, 2640, 345);
    place(namedLabel(lblYear, u"lblYear"_s, u"Year"_s, FrameByMonth), 150, 750, 720, 285);
    place(make(txtYear, u"txtYear"_s, FrameByMonth), 900, 705, 1200, 345);
    lblMonth->setBuddy(cboMonth);
    lblYear->setBuddy(txtYear);
    const QString arrows[] = {u"\u25B2"_s, u"\u25BC"_s};
    for (int i = 0; i < 2; ++i) {
        auto& arrow = udYear[static_cast<std::size_t>(i)];
        place(make(arrow, u"udYear_"_s + QString::number(i), FrameByMonth), 2115, 705 + i * 172, 255, 172);
        arrow->setText(arrows[i]);
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, i] {
            bool whole = false;
            const int year = txtYear->text().toInt(&whole);
            if (whole)
                txtYear->setText(QString::number(year + (i == 0 ? 1 : -1)));
        });
    }
    // Neither option is chosen at first: the dates' frame shows until one is.
    FrameByMonth->hide();

    place(namedLabel(lblBranchFrom, u"lblBranchFrom"_s, u"Branch From"_s, this), 120, 1905, 1260, 285);
    place(make(cboBranchFrom, u"cboBranchFrom"_s, this), 1440, 1860, 3240, 345);
    place(make(shapeBranchFrom, u"shapeBranchFrom"_s, this), 4860, 1890, 285, 285);
    place(namedLabel(lblBranchTo, u"lblBranchTo"_s, u"Branch To"_s, this), 120, 2355, 1260, 285);
    place(make(cboBranchTo, u"cboBranchTo"_s, this), 1440, 2310, 3240, 345);
    place(make(shapeBranchTo, u"shapeBranchTo"_s, this), 4860, 2340, 285, 285);
    lblBranchFrom->setBuddy(cboBranchFrom);
    lblBranchTo->setBuddy(cboBranchTo);
    for (QFrame* s : {shapeBranchFrom, shapeBranchTo}) {
        s->setFrameShape(QFrame::Box);
        s->setAutoFillBackground(true);
    }
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnCancel = controls::plainButton(this, u"btnCancel"_s, u"Cancel"_s);
    place(btnAccept, 2640, 2880, 1215, 375);
    place(btnCancel, 3960, 2880, 1215, 375);
    for (int i = 0; i < 2; ++i)
        connect(radOption[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { radOption_Click(i); });
    connect(DTPickerStart, &QDateEdit::dateChanged, this, [this] { DTPickerStart_Change(); });
    connect(DTPickerEnd, &QDateEdit::dateChanged, this, [this] { DTPickerEnd_Change(); });
    connect(cboBranchFrom, &QComboBox::activated, this, [this] { cboBranchFrom_Click(); });
    connect(cboBranchTo, &QComboBox::activated, this, [this] { cboBranchTo_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    setFixedSize(px(5340), px(3420));
}

void frmReportItemTransferByDate::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    const QDate today = clock::today();
    DTPickerEnd->setDate(today.addMonths(1));
    DTPickerStart->setDate(today);
    cboMonth->clear();
    cboMonth->addItems(ReportMonthNames());
    cboMonth->setCurrentIndex(ReportMonthIndex(today));
    txtYear->setText(QString::number(today.year()));
    LoadBranchLists();
    const std::int32_t own = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const auto& table = BranchTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i].Id == own) {
            cboBranchFrom->setCurrentIndex(static_cast<int>(i) - 1);
            cboBranchTo->setCurrentIndex(static_cast<int>(i) - 1);
            cboBranchFrom_Click();
            cboBranchTo_Click();
            break;
        }
}

void frmReportItemTransferByDate::LoadBranchLists()
{
    cboBranchFrom->clear();
    cboBranchTo->clear();
    const auto& table = BranchTable();
    for (std::size_t i = 1; i < table.size(); ++i) {
        cboBranchFrom->addItem(TransferBranchListText(table[i]));
        cboBranchTo->addItem(TransferBranchListText(table[i]));
    }
    cboBranchFrom->setCurrentIndex(-1);
    cboBranchTo->setCurrentIndex(-1);
}

void frmReportItemTransferByDate::radOption_Click(int index)
{
    frameSpecDates->setVisible(index == 0);
    FrameByMonth->setVisible(index == 1);
}

void frmReportItemTransferByDate::DTPickerStart_Change()
{
    if (BusinessType() == 4)
        return;
    if (DTPickerStart->date() > DTPickerEnd->date())
        DTPickerStart->setDate(DTPickerEnd->date());
}

void frmReportItemTransferByDate::DTPickerEnd_Change()
{
    if (DTPickerEnd->date() < DTPickerStart->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

void frmReportItemTransferByDate::setSwatch(QFrame* swatch, std::int32_t& id, int listIndex)
{
    const auto& table = BranchTable();
    if (listIndex < 0 || static_cast<std::size_t>(listIndex) + 1 >= table.size())
        return;
    id = table[static_cast<std::size_t>(listIndex) + 1].Id;
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, vbColourToQColor(id));
    swatch->setPalette(p);
}

void frmReportItemTransferByDate::cboBranchFrom_Click() { setSwatch(shapeBranchFrom, m_branchFrom, cboBranchFrom->currentIndex()); }

void frmReportItemTransferByDate::cboBranchTo_Click() { setSwatch(shapeBranchTo, m_branchTo, cboBranchTo->currentIndex()); }

void frmReportItemTransferByDate::btnAccept_Click()
{
    int year = 0;
    if (!radOption[0]->isChecked() && radOption[1]->isChecked()) {
        const std::optional<int> chosen = ReportYear(txtYear->text());
        if (!chosen) {
            ui::prompts().msgBox(u"Please enter a valid year."_s, ui::vbExclamation);
            txtYear->setFocus();
            return;
        }
        year = *chosen;
    }
    try {
        WaitCursor wait;
        if (radOption[0]->isChecked()) {
            ReportStartDate = DateTime::fromDate(DTPickerStart->date());
            ReportEndDate = DateTime::fromDate(DTPickerEnd->date());
        } else if (radOption[1]->isChecked()) {
            const ReportPeriod period = ReportPeriod::OfMonth(cboMonth->currentIndex() + 1, year);
            ReportStartDate = period.from;
            ReportEndDate = period.to;
        }
        WriteTransferReport();
    } catch (const Error& e) {
        ui::prompts().msgBox(u"WriteTransferReport: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    }
}

void frmReportItemTransferByDate::WriteTransferReport()
{
    const auto page = ItemTransferReportPage(ReportStartDate, ReportEndDate, m_branchFrom, m_branchTo);
    if (!page) {
        QApplication::restoreOverrideCursor();
        ui::prompts().msgBox(u"No results returned."_s, ui::vbInformation);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    OpenDocument(WriteTempReport(*page));
}

void frmReportItemTransferByDate::btnCancel_Click() { reject(); }

} // namespace qb
