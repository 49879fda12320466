#pragma once
// The sites of one customer in a small grid: add, edit and delete them through the site dialog,
// or pick one. The caller sets ClientCode, shows the window modally, reads SiteID and Site after
// it hides, then unloads it.

#include <QDialog>
#include <QString>

#include <memory>

class QPushButton;

namespace qb {

class collCustDelivAddress;
class ctlFlexGrid;

class frmSetupLCHV : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupLCHV(QWidget* parent = nullptr);
    ~frmSetupLCHV() override;

    QString ClientCode;
    QString SiteID;
    QString Site;

    // Set ClientCode first.
    void Form_Load();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnSelect_Click();
    void btnClose_Click();

    const collCustDelivAddress& Sites() const { return *m_sites; }

    ctlFlexGrid* cfgLCHV = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnClose = nullptr;

private:
    // Runs a handler; a database error is shown and the window stays open.
    template <typename F>
    void guarded(const char* routine, F&& handler);

    std::unique_ptr<collCustDelivAddress> m_sites;
};

} // namespace qb
