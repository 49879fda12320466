#pragma once
// "Edit Special": one special's description and schedule, changed in memory on the caller's own
// object; the caller saves an accepted special and restores a cancelled one. On a linked database
// of central synchronisation it serves for viewing only.

#include "items/clsSpecial.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;

// What a schedule type shows: its detail caption and control, and the pickers' captions.
struct ScheduleTypeLayout {
    QString detailCaption;   // empty: no detail control, the times sit beside the type list
    QString detailControl;   // "cboDayOfWeek", "cboDayOfMonth", "dpSpecifiedDate" or empty
    QString startCaption, endCaption;
    bool datePickers = false;   // short-date pickers instead of time pickers
};
ScheduleTypeLayout ScheduleTypeLayoutOf(std::int32_t type);
// The texts of the schedule type list, in code order.
QStringList ScheduleTypeTexts();
// How the schedule list shows an entry's start or end: a date for a date-to-date entry, else the
// time in the long-time format.
QString ScheduleMomentText(std::int32_t type, const DateTime& moment);

class frmEditSpecial : public QDialog {
    Q_OBJECT
public:
    explicit frmEditSpecial(QWidget* parent = nullptr);
    ~frmEditSpecial() override;

    // Shows the special modally; every change is made on it.
    void EditSpecial(const std::shared_ptr<clsSpecial>& special);
    bool Accept() const { return mblnAccept; }

    void lvSpecialSchedule_ItemClick(int position);
    void btnAdd_Click();
    void btnRemove_Click();
    void cboScheduleType_Click();
    void cboDayOfWeek_Click();
    void cboDayOfMonth_Click();
    void dpSpecifiedDate_Change();
    void dpScheduledStart_Change();
    void dpScheduledEnd_Change();
    void txtDescription_Validate(bool& cancel);
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblDescriptionH = nullptr;
    TextBox* txtDescription = nullptr;
    QLabel* lblInEffectH = nullptr;
    ListView* lvSpecialSchedule = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QGroupBox* frameScheduleItem = nullptr;
    QLabel* lblTypeH = nullptr;
    QComboBox* cboScheduleType = nullptr;
    QLabel* lblScheduleItemDetailH = nullptr;
    QComboBox* cboDayOfWeek = nullptr;
    QComboBox* cboDayOfMonth = nullptr;
    QDateTimeEdit* dpSpecifiedDate = nullptr;
    QFrame* frameTimes = nullptr;
    QLabel* lblTimeStartH = nullptr;
    QDateTimeEdit* dpScheduledStart = nullptr;
    QLabel* lblTimeEndH = nullptr;
    QDateTimeEdit* dpScheduledEnd = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupScheduleColumns();
    void FillScheduleList();
    void ShowScheduleRow(int position);
    void RefreshSelectedRow();
    void ShowScheduleItem(int position);
    clsScheduleItem* GetSelectedScheduleItem();
    int SelectedPosition() const;
    void EnableDetailControls(bool enabled);
    void LayOutForType(std::int32_t type);

    std::shared_ptr<clsSpecial> mobjSpecial;
    bool mblnAccept = false;
    // Set while the controls are being filled from an entry, so their change handlers write nothing.
    bool m_showing = false;
};

} // namespace qb
