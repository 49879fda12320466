#pragma once
// "Documents Setup": the texts, notes and flags of the printed documents, the invoice layout of
// the business type with its logo and custom layout files, the work-order layout and the four
// document lists. Load on construction's Form_Load, show modally; Accept writes everything (or
// nothing when a check refuses it), Cancel and the close box write nothing.

#include "documents/DocumentSettings.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QWidget;

namespace qb {

class DocumentListGrid;
class TabbedDialog;
class TextBox;

class frmSetupDocuments : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupDocuments(QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();
    void btnAccept_Click();
    void btnCancel_Click();
    void ssTab1_Click();
    void LayoutOption_Click(std::int16_t index);
    void optionWorkOrder_Click(std::int16_t index);
    void btnBrowse_Click();
    void btnSearchRouteSheetCustom_Click();
    void LayoutFile_Click(TextBox* box);

    void ShowModuleLayout();
    void LoadDocumentSettings();
    void ShowWorkOrderLayout();
    void HideSetupTab(std::int16_t tab);

    TabbedDialog* ssTab1 = nullptr;
    std::array<QWidget*, 7> frameTabs{};
    // Invoices
    QCheckBox* chkDisplayMXDiscount = nullptr;
    QCheckBox* chkDisplayTCOnInvoice = nullptr;
    QCheckBox* chkCustomHireContract = nullptr;
    QWidget* framePreprint = nullptr;
    std::array<QRadioButton*, 3> optionPrePrint{};
    QWidget* frameLayout = nullptr;               // the business type's layout frame, or none
    std::vector<QRadioButton*> layoutOptions;
    QLabel* imgPreview = nullptr;
    TextBox* txtBrowse = nullptr;
    QPushButton* btnBrowse = nullptr;
    QLabel* lblPaperSize = nullptr;
    // Letters
    QLabel* lblProvisionalHeader = nullptr;
    QLabel* lblProvisional = nullptr;
    QLabel* lblConfirmationHeader = nullptr;
    QLabel* lblConfirmed = nullptr;
    TextBox* txtProvisionalHeader = nullptr;
    QPlainTextEdit* txtProvMess = nullptr;
    TextBox* txtConfirmationHeader = nullptr;
    QPlainTextEdit* txtConfMess = nullptr;
    QCheckBox* chkLetterHead = nullptr;
    // Forms Designer
    DocumentListGrid* fgFDDocuments = nullptr;
    TextBox* txtTaxInvoicePath = nullptr;
    TextBox* txtRentalAgreementPath = nullptr;
    TextBox* txtDeliveryNotePath = nullptr;
    QPushButton* btnTaxInvoice = nullptr;
    QPushButton* btnRentalAgreement = nullptr;
    QPushButton* btnDeliveryNote = nullptr;
    QLabel* lblRentalAgreement = nullptr;
    QLabel* lblDeliveryNote = nullptr;
    // Word Documents
    DocumentListGrid* fgWordDocuments = nullptr;
    // Documents Notes
    QPlainTextEdit* txtCustomInvoiceNote = nullptr;
    QPlainTextEdit* txtProvisionalInvoiceNote = nullptr;
    QPlainTextEdit* txtCustomerInvoiceNote = nullptr;
    QPlainTextEdit* txtLandlordStatementNote = nullptr;
    QPlainTextEdit* txtTermsandConditions = nullptr;
    QLabel* lblHygieneHTMLReport = nullptr;
    QPlainTextEdit* txtHygieneDisclaimer = nullptr;
    QCheckBox* chkHygieneDriverSignature = nullptr;
    TextBox* txtRouteSheetCustomPath = nullptr;
    QPushButton* btnSearchRouteSheetCustom = nullptr;
    std::array<TextBox*, 4> txtUDFMonthlyInvNote{};
    // Property Images
    DocumentListGrid* fgItemPicsOutside = nullptr;
    DocumentListGrid* fgItemPicsInside = nullptr;
    // Work Orders
    std::array<QRadioButton*, 4> optionWorkOrder{};
    QLabel* imgPreviewWorkOrders = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

    std::array<DocumentListGrid*, 4> Lists() const
    {
        return {fgWordDocuments, fgFDDocuments, fgItemPicsOutside, fgItemPicsInside};
    }

protected:
    void showEvent(QShowEvent* event) override;

private:
    DocumentSettings collected() const;
    std::optional<std::int16_t> chosenLayout() const;
    void showFormsDesignerTab(bool show);
    void choosePicture(TextBox* box, const QString& title);

    std::optional<InvoiceLayoutFrame> m_frame;
};

// The chart's Setup > Documents.
void ShowSetupDocuments(QWidget* parent);

} // namespace qb
