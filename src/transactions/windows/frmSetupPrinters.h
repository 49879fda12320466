#pragma once
// "Workstation and Printer Setup": this computer's printers, location and two registry options.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmSetupPrinters : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupPrinters(QWidget* parent = nullptr);

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblComputerName = nullptr;
    TextBox* txtComputerName = nullptr;
    TextBox* txtLocation = nullptr;
    QComboBox* cboGeneralPrinters = nullptr;
    QComboBox* cboPOSPrinters = nullptr;
    QComboBox* cboPDFPrinters = nullptr;
    QComboBox* cboNU1Printers = nullptr;
    QComboBox* cboNU2Printers = nullptr;
    QComboBox* cboNU3Printers = nullptr;
    QCheckBox* chkDemoPrint = nullptr;
    QCheckBox* chkUseTerminalServices = nullptr;
    QCheckBox* chkUseInternetExplorer = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Loads the window, shows it modally and unloads it.
void ShowSetupPrinters(QWidget* parent = nullptr);

} // namespace qb
