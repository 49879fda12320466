/*
 * Declares the dialog's controls as plain pointers: the constructor creates them, and their Qt
 * parents delete them. The private fields hold the default times and two guards for the opening
 * sequence.
 */
#pragma once
// "Utilization Report": a period and the items to report; Accept writes the page and the window
// stays open for another run.

#include "platform/types/DateTime.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;

class frmUtilization : public QDialog {
    Q_OBJECT
public:
    explicit frmUtilization(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void FillItemList();
    void radItemAll_Click();
    void radItemSel_Click();
    void dpDateStart_Change();
    void dpDateEnd_Change();
    void btnAccept_Click();
    void btnCancel_Click();
    void WriteUtilizationReport();

    QLabel* lblFromH = nullptr;
    QLabel* lblToH = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QRadioButton* radDisplayItem = nullptr;
    QGroupBox* FrameItems = nullptr;
    QRadioButton* radItemAll = nullptr;
    QRadioButton* radItemSel = nullptr;
    ListView* lvItems = nullptr;
    QCheckBox* chkIncludeNonRev = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool startAfterEnd() const;
    // Loaded by Form_Load and combined with the chosen dates, both for the order check and for the
    // report.
    DateTime m_timeStart;
    DateTime m_timeEnd;
    // Set on the first show, so Form_Activate runs once per window.
    bool m_activated = false;
    // True only while Form_Activate sets both dates; the date handlers then stand aside.
    bool m_settingDates = false;
};

} // namespace qb
