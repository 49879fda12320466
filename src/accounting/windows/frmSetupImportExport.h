#pragma once
// The import and export options: files or a SQL database, and the folder. Nothing opens it yet
// and it keeps no setting; its buttons do nothing.

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class frmSetupImportExport : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupImportExport(QWidget* parent = nullptr);

private:
    QRadioButton* radImportExportCSV = nullptr;
    QRadioButton* radImportExportSQL = nullptr;
    QLabel* lblPathH = nullptr;
    QLabel* lblPath = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnAccept = nullptr;
};

} // namespace qb
