/*
 * Lets the user choose a transfer type, two dates and a set of branches, and opens the matching
 * transfers as a report. The history member holds the branches, their ticks and the scroll
 * position; the row widgets are a view that ShowBranchRows repaints from it. User actions on the
 * list go to history, and Accept asks it for the SQL, runs that and has the rows written to a
 * page. Form_Load must run first, since it loads the branches that the rows and scroll bar depend
 * on.
 */
#include "reports/windows/frmBranchTransferHistory.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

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

// Left edge of the right-hand column. Everything in that column, and the window width, is an
// offset from it.
constexpr int kBranchLeft = 5280;

} // namespace

frmBranchTransferHistory::frmBranchTransferHistory(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBranchTransferHistory"_s);
    setWindowTitle(u"Branch Transfer History"_s);
    setModal(true);
    place(namedLabel(lblTransferTypeH, u"lblTransferTypeH"_s, u"Transfer Type"_s, this), 120, 120, 2400, 285);
    place(make(radAll, u"radAll"_s, this, u"All Transfers"_s), 240, 450, 1800, 285);
    place(make(radPermanent, u"radPermanent"_s, this, u"Permanent"_s), 2160, 450, 1500, 285);
    place(make(radTemporary, u"radTemporary"_s, this, u"Temporary"_s), 240, 780, 1800, 285);
    place(make(radMaintenance, u"radMaintenance"_s, this, u"Maintenance"_s), 2160, 780, 1800, 285);
    place(namedLabel(lblDateFromH, u"lblDateFromH"_s, u"Transfer Date From"_s, this), 120, 1200, 2400, 285);
    place(make(mvDateFrom, u"mvDateFrom"_s, this), 120, 1500, 4920, 2700);
    place(namedLabel(lblDateToH, u"lblDateToH"_s, u"Transfer Date To"_s, this), 120, 4320, 2400, 285);
    place(make(mvDateTo, u"mvDateTo"_s, this), 120, 4620, 4920, 2700);
    for (QCalendarWidget* c : {mvDateFrom, mvDateTo}) {
        c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        c->setGridVisible(true);
    }
    place(make(chkOwnBranchOnly, u"chkOwnBranchOnly"_s, this, u"Only Show Transfers From This Branch"_s), 120, 7500, 4920, 285);

    place(namedLabel(lblBranchHeader, u"lblBranchHeader"_s, u"Branch To"_s, this), kBranchLeft, 240, 2400, 285);
    // The four widgets of a row share one array index. Rows are 480 apart: row 2 has its frame at
    // 600 + 960 = 1560, the swatch at 1680, and the label and check box at 1650.
    for (int i = 0; i < BranchTransferHistory::RowCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const QString index = QString::number(i);
        place(make(ShapeBranch[n], u"ShapeBranch_"_s + index, this), kBranchLeft, 600 + 480 * i, 4200, 420);
        ShapeBranch[n]->setFrameShape(QFrame::StyledPanel);
        place(make(ShapeBranchColor[n], u"ShapeBranchColor_"_s + index, this), kBranchLeft + 120, 720 + 480 * i, 285, 210);
        ShapeBranchColor[n]->setFrameShape(QFrame::Box);
        // Needed for the Window colour that ShowBranchRows sets in the palette to be painted.
        ShapeBranchColor[n]->setAutoFillBackground(true);
        place(make(lblBranchH[n], u"lblBranchH_"_s + index, this), kBranchLeft + 540, 690 + 480 * i, 3000, 285);
        place(make(chkBranch[n], u"chkBranch_"_s + index, this), kBranchLeft + 3720, 690 + 480 * i, 330, 285);
        // The tick follows the user's click only; ShowBranchRows sets it without telling.
        connect(chkBranch[n], &QCheckBox::clicked, this, [this, i] { chkBranch_MouseUp(i); });
    }
    // Spans the first row's top to the last row's bottom. A row takes 480 but is 420 high, so the
    // last gap of 60 comes off: seven rows give 3300.
    place(make(vScroll1, u"vScroll1"_s, this), kBranchLeft + 4260, 600, 255, 480 * BranchTransferHistory::RowCount - 60);
    vScroll1->setOrientation(Qt::Vertical);
    vScroll1->setPageStep(BranchTransferHistory::RowCount);
    btnSelectAll = controls::plainButton(this, u"btnSelectAll"_s, u"Select All"_s);
    btnSelectNone = controls::plainButton(this, u"btnSelectNone"_s, u"Select None"_s);
    place(btnSelectAll, kBranchLeft, 4080, 1500, 375);
    place(btnSelectNone, kBranchLeft + 1620, 4080, 1500, 375);
    btnAccept = controls::plainButton(this, u"btnAccept"_s, u"Accept"_s);
    btnClose = controls::plainButton(this, u"btnClose"_s, u"Close"_s);
    place(btnAccept, kBranchLeft + 1740, 7440, 1215, 375);
    place(btnClose, kBranchLeft + 3060, 7440, 1215, 375);
    connect(vScroll1, &QScrollBar::valueChanged, this, [this] { vScroll1_Change(); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { btnSelectAll_Click(); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { btnSelectNone_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    // These two starting choices are made once here; Form_Load resets the dates but not these.
    radPermanent->setChecked(true);
    chkOwnBranchOnly->setChecked(true);
    setFixedSize(px(kBranchLeft + 4680), px(8040));
}

void frmBranchTransferHistory::Form_Load()
{
    history.LoadBranches();
    // Setting the range or value can emit valueChanged and so redraw the rows through
    // vScroll1_Change. Blocked, they are drawn once, at the end. LoadBranches comes first because
    // the range is taken from its list.
    const QSignalBlocker block(vScroll1);
    vScroll1->setRange(0, static_cast<int>(history.Branches.size()));
    vScroll1->setValue(0);
    const QDate today = clock::today();
    mvDateFrom->setSelectedDate(today);
    mvDateTo->setSelectedDate(today);
    setWindowIcon(MainWindowIcon());
    ShowBranchRows();
}

// Works in two passes: every row is hidden and unticked, then those that RowsShown returns are
// filled. Rows left over when the list is short therefore stay hidden.
void frmBranchTransferHistory::ShowBranchRows()
{
    for (int i = 0; i < BranchTransferHistory::RowCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        for (QWidget* w : {static_cast<QWidget*>(ShapeBranch[n]), static_cast<QWidget*>(ShapeBranchColor[n]),
                           static_cast<QWidget*>(lblBranchH[n]), static_cast<QWidget*>(chkBranch[n])})
            w->hide();
        chkBranch[n]->setChecked(false);
    }
    const auto rows = history.RowsShown();
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // n is the row on screen and rows[n] the position in the branch list. RowsShown must
        // return at most RowCount entries, as n also indexes the widget arrays.
        const BranchTransferHistory::BranchEntry& e = history.Branches[rows[n]];
        ShapeBranch[n]->show();
        ShapeBranchColor[n]->show();
        lblBranchH[n]->show();
        chkBranch[n]->show();
        // Swatch and label lie inside the frame's rectangle, so they must be stacked above it.
        ShapeBranchColor[n]->raise();
        lblBranchH[n]->raise();
        QPalette p = ShapeBranchColor[n]->palette();
        p.setColor(QPalette::Window, vbColourToQColor(e.Colour));
        ShapeBranchColor[n]->setPalette(p);
        lblBranchH[n]->setText(e.City + u" - "_s + e.Country);
        chkBranch[n]->setChecked(e.Selected);
    }
}

void frmBranchTransferHistory::vScroll1_Change()
{
    // The floor at 0 matters because a negative value cast to size_t would become a huge row
    // number.
    history.FirstRow = static_cast<std::size_t>(std::max(0, vScroll1->value()));
    ShowBranchRows();
}

// The check boxes are not set directly: history changes first, and ShowBranchRows copies the
// result to them.
void frmBranchTransferHistory::selectAll(bool selected)
{
    history.SelectAll(selected);
    {
        // Blocked so that moving the bar does not cause an extra redraw through vScroll1_Change.
        const QSignalBlocker block(vScroll1);
        vScroll1->setValue(0);
    }
    ShowBranchRows();
}

void frmBranchTransferHistory::btnSelectAll_Click() { selectAll(true); }

void frmBranchTransferHistory::btnSelectNone_Click() { selectAll(false); }

// row counts from the top visible row, not from the start of the branch list; history maps it to
// the branch.
void frmBranchTransferHistory::chkBranch_MouseUp(int row)
{
    history.setRowSelected(row, chkBranch[static_cast<std::size_t>(row)]->isChecked());
}

void frmBranchTransferHistory::btnAccept_Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnAccept->setEnabled(false);
    // Override cursors stack, so each way out calls this once, and before its message box so that
    // the user does not answer under a wait cursor.
    const auto done = [this] {
        QApplication::restoreOverrideCursor();
        btnAccept->setEnabled(true);
    };
    try {
        // Permanent is what remains when none of the other three is checked.
        const auto kind = radAll->isChecked()         ? BranchTransferHistory::AllTransfers
                          : radTemporary->isChecked()   ? BranchTransferHistory::Temporary
                          : radMaintenance->isChecked() ? BranchTransferHistory::Maintenance
                                                        : BranchTransferHistory::Permanent;
        const auto sql = history.Query(kind, mvDateFrom->selectedDate(), mvDateTo->selectedDate(),
                                       chkOwnBranchOnly->isChecked(), CurrentUser() ? CurrentUser()->BranchID() : 0);
        // No SQL means no branch is ticked, so no query is run.
        if (!sql) {
            done();
            ui::prompts().msgBox(u"Please Select at least one Branch!"_s, ui::vbExclamation);
            return;
        }
        const db::RecordsetPtr rs = OpenCompanyRecordset(*sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // A forward-only recordset cannot be rewound, so it is tested for emptiness before a row
        // is read and reaches the report at its first row.
        if (rs->eof()) {
            rs->close();
            done();
            ui::prompts().msgBox(u"No Records To Display!"_s, ui::vbExclamation);
            return;
        }
        const QStringList page = BranchTransferHistory::WriteTransferHistoryReport(*rs, clock::now());
        // The page is already a list of strings, so the recordset can close before the document
        // opens.
        rs->close();
        OpenDocument(WriteTempReport(page));
        done();
    } catch (const Error& e) {
        done();
        ui::prompts().msgBox(u"btnAccept_Click: Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(),
                             ui::vbCritical);
    }
}

void frmBranchTransferHistory::btnClose_Click() { reject(); }

} // namespace qb
