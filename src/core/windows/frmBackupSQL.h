#pragma once
// The backup of a company database on SQL Server: the server writes a full backup into the folder
// of the company setting SQLPath, or into a folder chosen here for this run only.

#include <QDialog>

class QLabel;
class QPushButton;

namespace qb {

class frmBackupSQL : public QDialog {
    Q_OBJECT
public:
    explicit frmBackupSQL(QWidget* parent = nullptr);

    // Backs up into clsParameters.SQLPath; true when the statement ran. A missing folder or an
    // error has already been reported when it returns false.
    bool BackupSqlDB();

    void btnChangePath_Click();
    void btnAccept_Click();
    void btnCancel_Click();

private:
    void setStatus(const QString& text, const QColor& colour);
    void reportError(const QString& description);

    QLabel* Label1 = nullptr;
    QLabel* lblSQLBackupPath = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblOperation = nullptr;
    QPushButton* btnChangePath = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    bool m_failed = false;
};

} // namespace qb
