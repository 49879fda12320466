#pragma once
// "Hygiene Instructions": asks for the instructions of one item (or a note for one site) of a
// run; the caller writes InstructionCount and InstructionTotal, loads the window, sets the item
// line on lblItemDescription, shows it modally and reads CancelTrans and Instructions back. The
// window writes nothing. Enter starts a new line; the close box is Cancel.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qb {

class frmHygieneInstructions : public QDialog {
    Q_OBJECT
public:
    explicit frmHygieneInstructions(QWidget* parent = nullptr);

    // One row of a run: loads the window anew, names the row, shows it modally and gives the
    // text accepted, or nullopt when cancelled.
    static std::optional<QString> Ask(QWidget* parent, std::int16_t position, std::int16_t total,
                                      const QString& itemLine);

    // Composes the position text from the two counts as they stand now; CancelTrans False.
    void Form_Load();
    void btnAccept_Click();
    void btnCancelTrans_Click();
    void reject() override;

    bool CancelTrans = false;
    QString Instructions;
    std::int16_t InstructionCount = 0;
    std::int16_t InstructionTotal = 0;

    QLabel* lblItemDescription = nullptr;

private:
    QLabel* lblInstructionsH = nullptr;
    QLabel* lblCount = nullptr;
    QLabel* lblInstructions = nullptr;
    QPlainTextEdit* txtInstructions = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancelTrans = nullptr;
};

} // namespace qb
