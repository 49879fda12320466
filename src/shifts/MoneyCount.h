#pragma once
// The arithmetic of the money count: the till's notes and coins by denomination and the other
// tenders, less the float, against the cash the shift should hold. It works on the texts the
// window shows, as the window reads its figures back from them; every amount is single precision.

#include <QString>

#include <array>

namespace qb {

struct MoneyCountResults {
    float CashAmount = 0;
    float ChequeAmount = 0;
    float CreditCardAmount = 0;
    float BankTransferAmount = 0;
    float Vouchers = 0;
    float OtherAmount = 0;
    float Float = 0;
    float PhysicalAmount = 0;
    float ShortOver = 0;   // positive for a surplus, negative for a shortage
};

class MoneyCount {
public:
    static constexpr int kDenominations = 15;
    // The caption of each denomination row by index; index 14 is 0.25, shown after 0.50.
    static const std::array<QString, kDenominations>& DenominationCaptions();
    // The highest count each row's arrows reach: 999 for whole units, 99 for coins below 1.00.
    static int HighestCount(int index);

    // Texts in.
    std::array<QString, kDenominations> Qty;
    QString ChequeAmount = initialAmount();
    QString CreditCardAmount = initialAmount();
    QString BankTransferAmount = initialAmount();
    QString VouchersAmount = initialAmount();
    QString OtherAmount = initialAmount();
    QString FloatAmount = initialAmount();
    QString ShiftTotalCash = initialAmount();

    // Captions out.
    QString CashCaption = initialAmount();
    QString TotalCaption = initialAmount();
    QString PhysicalCaption = initialAmount();
    QString ShortageAmountCaption = initialAmount();   // counted less expected: negative when short
    QString ShortageMadeOf;   // the two figures the shortage is the difference of
    QString ShortageCaption = QStringLiteral("Shortage :");
    bool ShortageInRed = true;   // red for a shortage, else blue

    MoneyCount();

    void CalculateCash();
    void CalculateTotals();
    // What leaving a box leaves in it: a quantity as typed when it is one, else the number its
    // leading characters spell; an amount formatted "#0.00".
    static QString NormaliseQuantity(const QString& text);
    static QString NormaliseAmount(const QString& text);
    // The results of the texts as they stand.
    MoneyCountResults Accept() const;

    static QString FormatAmount(float amount);   // "#0.00"
    // A text's amount in single precision; 0 when it is no number or beyond single precision.
    static float ReadAmount(const QString& text);

private:
    static QString initialAmount() { return QStringLiteral("0.00"); }
};

} // namespace qb
