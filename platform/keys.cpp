// Translation of Qt 6 key codes into handset codes.
#include "platform/keys.h"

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

int handsetKeyFromQt(int qtKey, bool control, bool shift)
{
    if (control && qtKey == Qt::Key_Z)
        return shift ? HandsetKey::Redo : HandsetKey::Undo;
    if (control && qtKey == Qt::Key_Y)
        return HandsetKey::Redo;
    return handsetKeyFromQt(qtKey);
}
