// Translation of Qt 6 key codes into handset codes, and key names.
#include "platform/keys.h"

#include <QMetaEnum>
#include <QString>
#include <Qt>

#include "common/handset_keys.h"

int handsetKeyFromQt(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape: return HandsetKey::F11;  // right soft key
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return HandsetKey::F3;  // the handset's Backspace key
    case Qt::Key_Space:
    case Qt::Key_Enter: return HandsetKey::Return;  // joystick centre
    default: break;
    }
    // Qt 6 numbers its special keys from 0x01000000, the handset toolkit from 0x1000.
    if (qtKey >= 0x01000000 && qtKey <= 0x01000fff)
        return 0x1000 | (qtKey & 0xfff);
    // Printable keys keep their (Latin-1) codes.
    if (qtKey > 0 && qtKey <= 0xff)
        return qtKey;
    return 0;
}

std::optional<int> qtKeyFromName(std::string_view name)
{
    if (name.empty() || name.size() > 40)
        return std::nullopt;
    if (name == "Prior")
        return Qt::Key_PageUp;
    if (name == "Next")
        return Qt::Key_PageDown;
    const QByteArray full = "Key_" + QByteArray(name.data(), qsizetype(name.size()));
    bool ok = false;
    const int value = QMetaEnum::fromType<Qt::Key>().keyToValue(full.constData(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}
