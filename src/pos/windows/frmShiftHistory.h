#pragma once
// The shift history window: searches the cashed-up user shifts, lists one shift's money
// documents over the shift grid, prints the shift's reports and reprints a document.

#include "pos/ShiftDocumentRows.h"
#include "pos/ShiftHistorySearch.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace qb {

class ctlFlexGrid;

class frmShiftHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmShiftHistory(QWidget* parent = nullptr);

    void Form_Load();
    void btnSearch_Click();
    void btnStartShiftBrowse_Click();
    void btnEndShiftBrowse_Click();
    void btnDailyTakings_Click();
    void Command1_Click();
    void cmdDetailedShift_Click();
    // Expands or collapses the shift row at y (twips) when x lies in the expander column.
    void ShiftFlex_MouseDown(int button, int shift, float x, float y);
    // Highlights the document row at y; the right button offers the reprint of a listed type.
    void TransactionFlex_MouseUp(int button, int shift, float x, float y);
    // Reprints the current document row by its type text.
    void mnuTransSummary_Click();

    // For tests and the journey.
    ShiftSearchCriteria Criteria() const;
    QCheckBox* chkDate() const { return m_chkDate; }
    QCheckBox* chkShifts() const { return m_chkShifts; }
    QCheckBox* chkTransaction() const { return m_chkTransaction; }
    QDateEdit* DTPickerStartDate() const { return m_start; }
    QDateEdit* DTPickerEndDate() const { return m_end; }
    QLineEdit* txtStartShift() const { return m_txtStartShift; }
    QLineEdit* txtEndShift() const { return m_txtEndShift; }
    ctlFlexGrid* ShiftFlex() const { return m_shiftFlex; }
    ctlFlexGrid* TransactionFlex() const { return m_transactionFlex; }
    QLabel* lblSearchResult() const { return m_lblSearchResult; }
    QLabel* lblShiftNumber() const { return m_lblShiftNumber; }
    QGroupBox* FrameShiftReport() const { return m_frameShiftReport; }
    QWidget* FrameSublingOption(int index) const { return m_FrameSublingOption[index]; }
    QGroupBox* frameSortBy() const { return m_frameSortBy; }
    QComboBox* cboPrinter() const { return m_cboPrinter; }
    std::int16_t ExpandedShiftRow() const { return m_expandedShiftRow; }
    // Whether the last right click would have opened the reprint menu.
    bool MenuOffered() const { return m_menuOffered; }

private:
    void LoadPrinterChoices();
    // Shows the boxes of the ticked criteria, one under the other, and sizes the search panel.
    void ArrangeSearchOptions();
    // The sort options go under the last search option.
    void PlaceSortFrame();
    void SetupShiftGrid();
    void SetupTransactionGrid();
    void FillShiftGrid();
    void FillTransactionGrid(const QString& shiftNumber);
    void PaintShiftRow(std::int32_t row, std::int32_t colour);
    std::int16_t ShiftRowAtY(float y) const;
    void ExpandShiftRow(std::int16_t row);
    void ShowFirstShiftTransactions();
    void HighlightTransactionRow(std::int32_t row);
    void PlaceTransactionGrid(std::int32_t row);

    QFrame* m_frameSearch = nullptr;
    QLabel* m_lblSearchOptions = nullptr;
    QCheckBox* m_chkParentOption[3] = {};
    QWidget* m_FrameSublingOption[3] = {};
    QComboBox* m_comboLocation = nullptr;
    QGroupBox* m_frameSortBy = nullptr;
    QCheckBox* m_chkDate = nullptr;
    QCheckBox* m_chkShifts = nullptr;
    QCheckBox* m_chkTransaction = nullptr;
    QDateEdit* m_start = nullptr;
    QDateEdit* m_end = nullptr;
    QLineEdit* m_txtStartShift = nullptr;
    QLineEdit* m_txtEndShift = nullptr;
    QRadioButton* m_sort[5] = {};
    QWidget* m_results = nullptr;
    ctlFlexGrid* m_shiftFlex = nullptr;
    ctlFlexGrid* m_transactionFlex = nullptr;
    QLabel* m_lblSearchResult = nullptr;
    QLabel* m_lblShiftNumber = nullptr;
    QGroupBox* m_frameShiftReport = nullptr;
    QPushButton* m_btnShiftSummary = nullptr;
    QPushButton* m_btnDetailed = nullptr;
    QComboBox* m_cboPrinter = nullptr;
    QMenu* m_mnuTransactionSummary = nullptr;

    std::int16_t m_expandedShiftRow = 0;
    std::int32_t m_lastTopRow = 0;
    DateTime m_startShiftDate;
    DateTime m_endShiftDate;
    bool m_menuOffered = false;
};

} // namespace qb
