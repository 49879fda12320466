#pragma once
// "Hygiene Schedule": the hygiene items on hire in the user's branch, by site, by item or for one
// site, with the weekdays, interval, next service date and contract each carries, side by side in
// ten lists that scroll together. A new schedule and next service date are composed beside them,
// shown on the ticked rows, applied to their lines, and the rows printed as an HTML page.

#include "hygiene/ScheduleApplication.h"
#include "hygiene/ScheduleLines.h"
#include "hygiene/ScheduleNewRules.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace qb {

class ListItem;
class ListView;

class frmHygieneSchedule : public QDialog {
    Q_OBJECT
public:
    explicit frmHygieneSchedule(QWidget* parent = nullptr);

    void Form_Load();
    // The first size, taken with the new schedule shown so that showing it later never grows the
    // window; while it is hidden its room goes to the lists.
    void SizeWithRoomForNewSchedule();

    void LoadScheduleLines();
    void ShowScheduleByItem() { showRows(false); }
    void ShowScheduleBySite() { showRows(true); }
    void ShowNewSchedule();
    void ShowWeekDates();
    void FillScheduleNewList();
    void ReadScrollInfo();
    void ScheduleNewTicked(int row);
    bool ScheduleOptionsValid();

    void btnSelectAll_Click() { tickAll(true); }
    void btnSelectNone_Click() { tickAll(false); }
    void btnPrintList_Click();
    void btnDisplaySchedule_Click();
    void btnApplySchedule_Click();
    void btnContract_Click();
    void btnBrowseSiteNumber_Click();
    void btnScroll_Click(int index);
    void ListOptionChosen();
    void ScheduleOptionChosen();

    const std::vector<ScheduleRow>& rows() const { return m_rows; }
    const RescheduleFailures& failures() const { return m_failures; }
    int ScrollPageRows = 0;
    int ScrollMaxPosition = -1;

    std::array<ListView*, 10> lvSchedule{};
    ListView* lvScheduleNew = nullptr;
    std::array<QLabel*, 8> lblDate{};
    QComboBox* cboBranches = nullptr;
    QComboBox* cboAreas = nullptr;
    QDateEdit* dpSelectionDate = nullptr;
    QDateEdit* dpNextServiceDate = nullptr;
    QRadioButton* radItem = nullptr;
    QRadioButton* radSite = nullptr;
    QRadioButton* radSingleSite = nullptr;
    QRadioButton* radHideSchedule = nullptr;
    QRadioButton* radReSchedule = nullptr;
    QRadioButton* radUnScheduled = nullptr;
    QLineEdit* txtSiteNumber = nullptr;
    QPushButton* btnBrowseSiteNumber = nullptr;
    QPushButton* btnDisplaySchedule = nullptr;
    QPushButton* btnApplySchedule = nullptr;
    QPushButton* btnContract = nullptr;
    std::array<QPushButton*, 6> btnScroll{};

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FillBranchList();
    void FillAreaList();
    void ShowSiteNumberControls(bool visible);
    void ShowNewScheduleControls(bool visible);
    void showRows(bool bySite);
    void drawRows();
    void tickAll(bool ticked);
    void readSelection();
    void HighlightScheduleNewRow(ListItem& row);
    void ScrollScheduleList(ListView& list, int pixels);
    void bringIntoView(int row);
    void reportRunError(const std::exception& e);
    ScheduleNewRules newRules() const;

    QLabel* lblSiteNumber = nullptr;
    QLabel* lblNextServiceDate = nullptr;
    QTimer* Timer1 = nullptr;
    std::int32_t m_branchId = 0;
    ScheduleLineList m_lines;
    std::vector<ScheduleRow> m_rows;
    RescheduleFailures m_failures;
    bool m_filling = false;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowHygieneSchedule(QWidget* parent = nullptr);

} // namespace qb
