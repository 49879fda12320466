#pragma once
// Asked when the disk in the backup drive has too little room: format it, try again or stop.
// The answer is left in DiskPromptResponse.

#include <QDialog>

class QLabel;
class QPushButton;

namespace qb {

class frmDiskFormat : public QDialog {
    Q_OBJECT
public:
    explicit frmDiskFormat(QWidget* parent = nullptr);

    void cmdFormat_Click();
    void cmdRetry_Click();
    void cmdCancel_Click();
    // Every close, the close box too.
    void Form_Unload();

protected:
    void done(int result) override;

private:
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdFormat = nullptr;
    QPushButton* cmdRetry = nullptr;
    QPushButton* cmdCancel = nullptr;
};

} // namespace qb
