// The page's own texts (keys, buttons, messages, hints) as message ids, handed to the page translated, as JSON.
#include "web/page_texts.h"

#include <cstdio>
#include <string>

namespace {

// One text of the page: the name the page knows it by, its message id (in `context`), and the
// built-in Simplified Chinese shown with the built-in dialogs (no catalogue for zh).
struct PageText {
    const char* name;
    const char* context;
    const char* msgid;
    const char* chinese;
};

// An accessible name contains the key's visible label, so a voice control user can say what they see.
constexpr PageText PAGE_TEXTS[] = {
    {"heading", "page", C_("page", "Pelmora, five small keypad games"), "Pelmora,五个小巧的按键游戏"},
    {"description", "page", C_("page", "Five small keypad games behind one menu"), "一个菜单中的五个小巧按键游戏"},
    {"picture", "page", C_("page", "The game picture"), "游戏画面"},
    {"keypad", "page", C_("page", "Handset keypad"), "手机键盘"},
    // TRANSLATORS: The left soft key's label (it starts the game again); keep it short (a 44 px key).
    {"new", "page", C_("page", "New"), "新局"},
    // TRANSLATORS: The left soft key's accessible name; it must contain the label "New" as translated.
    {"newName", "page", C_("page", "New, left soft key"), "新局,左软键"},
    // TRANSLATORS: The right soft key's label (back to the menu); keep it short.
    {"menu", "page", C_("page", "Menu"), "菜单"},
    {"menuName", "page", C_("page", "Menu, right soft key"), "菜单,右软键"},
    // TRANSLATORS: The hang-up key's label (it ends Pelmora); keep it short.
    {"end", "page", C_("page", "End"), "挂机"},
    {"endName", "page", C_("page", "End, hang-up key"), "挂机,挂机键"},
    // TRANSLATORS: The Backspace key's label (it replays the level); keep it short.
    {"del", "page", C_("page", "Del"), "退格"},
    {"delName", "page", C_("page", "Del, backspace key"), "退格,退格键"},
    {"up", "page", C_("page", "Up"), "上"},
    {"down", "page", C_("page", "Down"), "下"},
    {"left", "page", C_("page", "Left"), "左"},
    {"right", "page", C_("page", "Right"), "右"},
    {"centre", "page", C_("page", "Centre"), "确认"},
    {"star", "page", C_("page", "Star"), "星号"},
    {"hash", "page", C_("page", "Hash"), "井号"},
    // TRANSLATORS: The Page Up key's label (next level, once the level keys are on); keep it short.
    {"levelUp", "page", C_("page", "Lv+"), "关+"},
    {"levelUpName", "page", C_("page", "Lv+, next level (Page Up)"), "关+,下一关(上翻页键)"},
    {"levelDown", "page", C_("page", "Lv-"), "关-"},
    {"levelDownName", "page", C_("page", "Lv-, previous level (Page Down)"), "关-,上一关(下翻页键)"},
    {"undo", "page", C_("page", "Undo"), "撤销"},
    {"redo", "page", C_("page", "Redo"), "重做"},
    {"share", "page", C_("page", "Share"), "分享"},
    {"shareName", "page", C_("page", "Share, a link to this game"), "分享,本局的链接"},
    {"shareTitle", "page", C_("page", "A game of Pelmora"), "一局Pelmora"},
    {"shareField", "page", C_("page", "The link to this game"), "本局的链接"},
    // TRANSLATORS: The key that shows the keys a small screen has no room for; keep it short.
    {"more", "page", C_("page", "More"), "更多"},
    {"moreName", "page", C_("page", "More keys"), "更多按键"},
    {"fullScreen", "page", C_("page", "Full screen"), "全屏"},
    {"vibration", "page", C_("page", "Vibrate on key presses"), "按键振动"},
    {"ok", "button", C_("button", "OK"), "确定"},
    {"cancel", "button", C_("button", "Cancel"), "取消"},
    {"ended", "page", C_("page", "Pelmora has ended"), "Pelmora已退出"},
    {"startAgain", "page", C_("page", "Start again"), "重新开始"},
    {"backToGame", "page", C_("page", "Back to the game"), "回到游戏"},
    {"copied", "page", C_("page", "The link to this game is copied"), "本局的链接已复制"},
    {"linkInField", "page", C_("page", "The link to this game is in the field at the top of the picture"), "本局的链接在画面顶部的输入框中"},
    {"badLink", "page", C_("page", "This link is damaged or incomplete"), "此链接已损坏或不完整"},
    {"longLink", "page", C_("page", "This link is too long"), "此链接太长"},
    // TRANSLATORS: Shown while a shared game plays, on a computer: the keyboard's keys.
    {"playingKeys", "page", C_("page", "Playing a shared game: Space pauses, Right skips 10 s, Escape stops"),
     "正在播放分享的游戏:空格键暂停,右键快进10秒,Esc键停止"},
    {"pausedKeys", "page", C_("page", "Paused: Space goes on, Right skips 10 s, Escape stops"),
     "已暂停:空格键继续,右键快进10秒,Esc键停止"},
    // TRANSLATORS: Shown while a shared game plays, on a touch screen: the on-screen keys, as labelled.
    {"playingTouch", "page", C_("page", "Playing a shared game: the centre key pauses, Right skips 10 s, Menu stops"),
     "正在播放分享的游戏:确认键暂停,右键快进10秒,菜单键停止"},
    {"pausedTouch", "page", C_("page", "Paused: the centre key goes on, Right skips 10 s, Menu stops"),
     "已暂停:确认键继续,右键快进10秒,菜单键停止"},
    {"newVersion", "page", C_("page", "A new version is ready"), "新版本已就绪"},
    {"reload", "page", C_("page", "Reload"), "重新载入"},
};

void appendJsonString(std::string& out, const char* text)
{
    out += '"';
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    out += '"';
}

} // namespace

std::string pageTextsJson(const Translator& translator, bool chinese)
{
    std::string json = "{";
    for (const PageText& text : PAGE_TEXTS) {
        if (json.size() > 1)
            json += ',';
        appendJsonString(json, text.name);
        json += ':';
        appendJsonString(json, chinese ? text.chinese : translator.textIn(text.context, text.msgid));
    }
    json += '}';
    return json;
}
