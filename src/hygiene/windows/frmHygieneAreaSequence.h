#pragma once
// "Hygiene Maintanance": the visiting order of an area's sites. The user picks an area, drags the
// listed sites into order and accepts; the sites are numbered 1, 2, 3... in list order. Cancel or
// the close box writes nothing.

#include <QDialog>
#include <QPoint>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace qb {

class ListView;

class frmHygieneAreaSequence : public QDialog {
    Q_OBJECT
public:
    explicit frmHygieneAreaSequence(QWidget* parent = nullptr);

    void btnAreaSearch_Click();
    void LoadAreaSites();
    void btnAccept_Click();
    void btnClose_Click();

    QLineEdit* txtAreaCode = nullptr;
    QPushButton* btnAreaSearch = nullptr;
    QLabel* lblAreaH = nullptr;
    ListView* lvDeliverySequence = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDropTarget(QTreeWidgetItem* row);

    QPoint m_pressedAt;
    bool m_dragging = false;
    QTreeWidgetItem* m_dropTarget = nullptr;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowHygieneAreaSequence(QWidget* parent = nullptr);

} // namespace qb
