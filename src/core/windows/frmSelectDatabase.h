#pragma once
// The choice of where a company database lies: a Jet database file, or a SQL Server database
// through the SQL Server connection component. The choice comes back as Path, and Changed says
// whether a usable one was made. It opens no lasting connection and writes nothing.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace qb {

class frmSelectDatabase : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectDatabase(QWidget* parent = nullptr);

    const QString& Path() const { return m_path; }
    bool Changed() const { return m_changed; }

    void btnAccess_Click();
    void btnSQLServer_Click();
    void btnCancel_Click();
    // True when a client-side recordset on Parameter opens with Path as its connection.
    bool TestConnection();

    // Shows the window modally, starting with an empty Path and Changed false. While a stand-in
    // is installed (tests), it acts in place of the user instead.
    void ShowModal();
    static void setStandIn(std::function<void(frmSelectDatabase&)> standIn);

private:
    void closeWindow();

    QPushButton* btnAccess = nullptr;
    QPushButton* btnSQLServer = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* imgAccess = nullptr;
    QLabel* imgSQLServer = nullptr;
    QString m_path;
    bool m_changed = false;
};

} // namespace qb
