/*
 * Lays out and runs the window shared by the price history reports. A derived class passes its
 * names, titles and measures in a Design and supplies RunReport; the first setReportType then
 * loads the window through Form_Load. The two date handlers keep the end from falling before the
 * start, and Accept calls RunReport under a guard that locks the buttons meanwhile.
 */
#include "reports/windows/PriceHistoryWindow.h"

#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

constexpr int kDesignWidth = 6825;
// Taken off an outer height to get the client height that setFixedSize wants: 4405 twips outside
// leave 4000 inside.
constexpr int kTitleAllowance = 405;

// Takes its measures in twips, relative to the widget's parent, and converts them to pixels.
template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

// The pointer and both buttons come back however the run ends.
class RunGuard {
public:
    RunGuard(QPushButton* accept, QPushButton* close) : m_accept(accept), m_close(close)
    {
        // Qt keeps override cursors on a stack, so this call needs exactly one
        // restoreOverrideCursor, made in the destructor.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_accept->setEnabled(false);
        m_close->setEnabled(false);
    }
    ~RunGuard()
    {
        QApplication::restoreOverrideCursor();
        m_accept->setEnabled(true);
        m_close->setEnabled(true);
    }
    // A copy would restore the cursor a second time and free the buttons early.
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    QPushButton* m_accept;
    QPushButton* m_close;
};

} // namespace

// design is moved into m_design, so the body reads the member and not the emptied parameter. The
// frames are made before the controls in them, which take them as parent.
PriceHistoryWindow::PriceHistoryWindow(QWidget* parent, Design design) : QDialog(parent), m_design(std::move(design))
{
    setObjectName(m_design.name);
    setWindowTitle(m_design.designTitle);
    setModal(true);
    place(make(FrameSalesHistory, u"FrameSalesHistory"_s, this, u"Dates"_s), 200, 150, 4590, m_design.datesHeight);
    place(namedLabel(lblStartDate, u"lblStartDate"_s, u"From"_s, FrameSalesHistory), 75, 465, 1005, 255);
    place(make(DTPickerStart, u"DTPickerStart"_s, FrameSalesHistory), 1425, 420, 2400, 315);
    place(namedLabel(lblEndDate, u"lblEndDate"_s, u"To"_s, FrameSalesHistory), 75, 960, 1005, 255);
    place(make(DTPickerEnd, u"DTPickerEnd"_s, FrameSalesHistory), 1425, 915, 2400, 315);
    for (QDateEdit* d : {DTPickerStart, DTPickerEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    lblStartDate->setBuddy(DTPickerStart);
    lblEndDate->setBuddy(DTPickerEnd);
    // The box keeps 420 twips above the lower edge of the frame, whatever the design's height:
    // with a height of 1800 it stands at 1380.
    place(make(chkDisplayRemovedOHD, u"chkDisplayRemovedOHD"_s, FrameSalesHistory, u"Display Removed Off-Hire Days"_s),
          240, m_design.datesHeight - 420, 3600, 210);
    place(make(frameSite, u"frameSite"_s, this, u"Site"_s), 200, m_design.siteTop, 4590, 1080);
    place(make(cboSite, u"cboSite"_s, frameSite), 240, 360, 3600, 315);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Cancel"_s);
    place(btnAccept, 5425, 240, 1215, 420);
    place(btnClose, 5425, 735, 1215, 420);
    connect(DTPickerStart, &QDateEdit::dateChanged, this, [this] { DTPickerStart_Change(); });
    connect(DTPickerEnd, &QDateEdit::dateChanged, this, [this] { DTPickerEnd_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // A first size from the design; Form_Load replaces it with the height for the report type.
    setFixedSize(px(kDesignWidth), px(m_design.clientHeight));
}

// The type is stored before Form_Load runs, because Form_Load picks the height and the site frame
// by it. Later calls change only the type and the title.
void PriceHistoryWindow::setReportType(std::int32_t type)
{
    m_reportType = type;
    if (type >= 0 && type <= 2)
        setWindowTitle(m_design.titles[static_cast<std::size_t>(type)]);
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
}

void PriceHistoryWindow::setOuterHeight(int twips) { setFixedSize(px(kDesignWidth), px(twips - kTitleAllowance)); }

void PriceHistoryWindow::Form_Load()
{
    // Set here too, so that after a direct call setReportType does not load the window again.
    m_loaded = true;
    const QDate today = clock::today();
    // The end goes in first, so that the start's change handler finds a later end and leaves it
    // alone. On 31 May the period becomes 1 May to 31 May.
    DTPickerEnd->setDate(today);
    DTPickerStart->setDate(today.addDays(-30));
    // An unknown type still gets its dates, but heights has no entry for it.
    if (m_reportType < 0 || m_reportType > 2)
        return;
    setOuterHeight(m_design.heights[static_cast<std::size_t>(m_reportType)]);
    // Only type 2 is chosen by site, so only then is the list read from the database.
    if (m_reportType == 2) {
        frameSite->show();
        chkDisplayRemovedOHD->hide();
        LoadSiteList();
    } else {
        frameSite->hide();
    }
}

void PriceHistoryWindow::LoadSiteList()
{
    // Emptied first, so loading again does not double the entries.
    cboSite->clear();
    cboSite->addItem(u"All Sites"_s);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT DISTINCT SiteDescription FROM Bookings ORDER BY SiteDescription"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // Null and blank descriptions are left out, as they would give an entry without text.
        const QString site = NzTyped(rs->field(0).value(), NzType::String).toString();
        if (!site.isEmpty())
            cboSite->addItem(site);
    }
    rs->close();
    cboSite->setCurrentIndex(0);
}

// With a start of 10 May and an end of 3 May the end moves to 10 May. That fires
// DTPickerEnd_Change, which finds the dates equal and stops.
void PriceHistoryWindow::DTPickerStart_Change()
{
    if (DTPickerEnd->date() < DTPickerStart->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

// An end picked before the start springs back to the start; the start itself is not moved.
void PriceHistoryWindow::DTPickerEnd_Change()
{
    if (DTPickerEnd->date() < DTPickerStart->date())
        DTPickerEnd->setDate(DTPickerStart->date());
}

void PriceHistoryWindow::btnAccept_Click()
{
    try {
        // Declared inside the try block, so that leaving the block by an exception destroys it
        // before a catch handler opens its message box.
        RunGuard guard(btnAccept, btnClose);
        RunReport(m_reportType);
    } catch (const Error& e) {
        // Told after the pointer and buttons are back, so the window can be used again.
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    } catch (const std::exception& e) {
        ui::prompts().msgBox(u"btnAccept_Click: "_s + QString::fromLocal8Bit(e.what()), ui::vbCritical);
    }
}

void PriceHistoryWindow::btnClose_Click() { reject(); }

// Read even when Form_Load has hidden the box. A partly checked state would count as yes.
bool PriceHistoryWindow::removedOffHireDays() const { return chkDisplayRemovedOHD->checkState() != Qt::Unchecked; }

} // namespace qb
