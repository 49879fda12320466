#pragma once
// The cash drawer set-up's rules without its widgets: what the controls show for a user, what
// they store back, which controls an interface choice enables, and the output box's code.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

class clsUser;

struct DrawerSettings {
    enum class Interface { None, Serial, Parallel };

    Interface option = Interface::None;
    QString port = QStringLiteral("1");
    QString output = QStringLiteral("007");
    QString baudRate = QStringLiteral("9600");
    QString dataBits = QStringLiteral("8");
    QString parity = QStringLiteral("N");
    QString stopBits = QStringLiteral("1");
    bool kickCash = false;
    bool kickAccount = false;
    bool kickCC = false;
    bool kickCheque = false;
    bool kickOther = false;

    static QStringList PortNumbers();
    static QStringList BaudRates();
    static QStringList DataBitsList();
    static QStringList Parities();
    // Whole numbers only: the stored column cannot keep a half.
    static QStringList StopBitsList();

    // A user without a drawer shows the defaults and no ticked boxes.
    static DrawerSettings ShowDrawerSettings(const clsUser& user);
    void StoreDrawerSettings(clsUser& user) const;

    struct Enabling {
        bool portAndOutput = false;
        bool serialFrame = false;
        bool kickFrame = false;
        bool test = false;
    };
    static Enabling EnablingFor(Interface option);

    // Digits and Backspace only.
    static bool OutputKeyAccepted(QChar key);
    // The box's text on leaving it: empty becomes "007", a code is shown with three digits;
    // nothing for a code above 255, which no drawer can be sent.
    static std::optional<QString> OutputOnLeave(const QString& text);
    static QString OutputRefusedMessage();
};

} // namespace qb
