#pragma once
// "Month End Options": the options a month-end update run offers before it lists or writes
// anything, one frame per option with its check box on the frame's edge and a line of
// explanation. A preparation method per kind of run decides which frames show, where they stand
// and how the boxes start; the properties report what the user chose when the window closed.
//
// The run creates it, calls one preparation method, may show the plant-hour frame (fixed runs),
// shows it modally, then reads Cancel and the options.

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class frmMonthEndDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmMonthEndDialog(QWidget* parent = nullptr);

    void ShowDialogForMonthlyContracts();
    void ShowDialogForFixedContracts();
    void ShowDialogForSplitPeriodContracts();

    bool Cancel() const { return m_cancel; }
    bool PrintDetailedPreImportList() const { return m_printDetailed; }
    bool ContinueReservations() const { return m_continue; }
    bool PrintUpdatedInvoices() const { return m_printInvoices; }

    void btnProceed_Click();
    void btnCancel_Click();

    // A frame's top in twips, as the preparation placed it; the frames stand in that order.
    std::int32_t FrameTop(const QGroupBox* frame) const;

    QGroupBox* framePrintDetailedPreImportList;
    QCheckBox* chkPrintDetailedPreImportList;
    QLabel* Label1;
    QGroupBox* frameContinueReservations;
    QCheckBox* chkContinueReservations;
    QLabel* lblContinueReservationsDescription;
    QGroupBox* framePrintUpdatedInvoices;
    QCheckBox* chkPrintUpdatedInvoicesMonthly;
    QLabel* lblPrintInvoicesDescription;
    QGroupBox* framePrintPlantHourReadings;
    QCheckBox* chkPrintHourReadings;
    QLabel* lblPrintHourReadings;
    QPushButton* btnProceed;
    QPushButton* btnCancel;

protected:
    // The close box behaves as Cancel.
    void closeEvent(QCloseEvent* event) override;
    // Escape presses Cancel.
    void reject() override;

private:
    QGroupBox* makeFrame(const char* frameName, QCheckBox*& box, const char* boxName, const QString& caption,
                         QLabel*& label, const char* labelName, const QString& text, std::int32_t top);
    void setTop(QGroupBox* frame, std::int32_t twips);
    void arrangeFrames();

    bool m_cancel = false;
    bool m_printDetailed = false;
    bool m_continue = false;
    bool m_printInvoices = false;
};

} // namespace qb
