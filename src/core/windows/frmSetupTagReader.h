#pragma once
// "Tag Reader Setup": the serial settings of this workstation's tag reader. Accept writes them to
// the reader's settings file; Cancel and the close box write nothing.

#include "core/clsTagReader.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;

namespace qb {

class frmSetupTagReader : public QDialog {
    Q_OBJECT
public:
    // Loads the window on the stored settings (the defaults without a file).
    explicit frmSetupTagReader(QWidget* parent = nullptr);

    void btnRestoreDefaults_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    QComboBox* cboPortNumber = nullptr;
    QComboBox* cboBitsPerSec = nullptr;
    QComboBox* cboDataBits = nullptr;
    QComboBox* cboParity = nullptr;
    QComboBox* cboStopBits = nullptr;

private:
    void ShowSettings();

    std::unique_ptr<clsTagReader> m_reader;
    QPushButton* btnRestoreDefaults = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupTagReader(QWidget* parent = nullptr);

} // namespace qb
