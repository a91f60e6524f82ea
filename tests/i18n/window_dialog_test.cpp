// The window's dialog in every language (offscreen): its key line and buttons from the catalogue,
// today's English under the built-in texts, the key line readable, and every dialog's text shown
// whole inside the dialog, the dialog inside the game's window at scales 1 and 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/environment.h"
#include "desktop/translations.h"
#include "desktop/window_dialog_texts.h"
#include "platform/zmessagedlg.h"
#include "games/mine/hint.h"
#include "games/pbox/hint.h"
#include "shell/dialogs.h"
#include "shell/translate.h"

using namespace mine;
using namespace pbox;

namespace {

// "" (the built-in texts) and every language the build compiled a catalogue for.
std::vector<std::string> languages()
{
    std::vector<std::string> all = {""};
    for (const QString& name : QDir(QStringLiteral(PELMORA_TEST_LOCALE_DIR)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        all.push_back(name.toStdString());
    return all;
}

struct Shown {
    std::string title, text;
};

// Every dialog the shell shows, translated as the shell translates it; the time at its widest.
std::vector<Shown> dialogs(const TextCatalogue* catalogue)
{
    const Translator translator(catalogue);
    std::vector<Shown> all;
    for (const DialogText& d : {KEY_HELP_DIALOG, PBOX_HINT_DIALOG, MINE_HINT_DIALOG, ABOUT_DIALOG})
        all.push_back({translator.text(d.title), translator.text(d.text)});
    for (int hour : {0, 11, 12, 23}) {
        const TimeDialog time = timeDialog(translator, hour, 58, 59);
        all.push_back({time.title, time.text});
    }
    return all;
}

std::vector<std::string> buttonLabels(const ZMessageDlg& dialog)
{
    std::vector<std::string> labels;
    for (const QPushButton* b : dialog.findChildren<QPushButton*>())
        labels.push_back(b->text().toStdString());
    return labels;
}

bool showsLabel(const ZMessageDlg& dialog, const char* text)
{
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(text))
            return true;
    return false;
}

// Every label shown whole within the dialog and every button inside it.
void expectShownWhole(const ZMessageDlg& dialog, const std::string& where)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        EXPECT_LE(label->x() + label->width(), dialog.width()) << where;
        EXPECT_LE(label->y() + label->height(), dialog.height()) << where;
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << where << " / " << label->text().toStdString();
        else
            EXPECT_GE(label->width(), label->sizeHint().width()) << where << " / " << label->text().toStdString();
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        EXPECT_LE(button->x() + button->width(), dialog.width()) << where;
        EXPECT_LE(button->y() + button->height(), dialog.height()) << where;
    }
}

// The contrast of two colours as the web's accessibility guidelines measure it (1 to 21).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Outside the unnamed namespace: GCC 14 warns of a test class whose base is inside it.
class WindowDialogLanguages : public ::testing::Test {
protected:
    // The catalogue the test reads (the window's would be its program's).
    DesktopCatalogue catalogue;
};

TEST_F(WindowDialogLanguages, KeyLineAndButtonsFollowTheCatalogue)
{
    struct Case {
        const char* language;
        const char* keyLine;
        const char* ok;
        const char* cancel;
    };
    for (const Case& c : std::vector<Case>{
             {"", "回车:确定    Esc:取消    F2:退出", "确定", "取消"}, // the built-in dialogs' Chinese
             {"en", "Return: OK    Esc: Cancel    F2: quit", "OK", "Cancel"},
             {"de", "Eingabe: OK    Esc: Abbrechen    F2: Beenden", "OK", "Abbrechen"},
             {"fr", "Entrée : OK    Échap : Annuler    F2 : quitter", "OK", "Annuler"},
             {"es", "Intro: Aceptar    Esc: Cancelar    F2: salir", "Aceptar", "Cancelar"},
         }) {
        ASSERT_EQ(catalogue.read(PELMORA_TEST_LOCALE_DIR, c.language, "window_dialog_test"), *c.language != 0) << c.language;
        const WindowDialogTexts texts = windowDialogTexts(catalogue.texts());
        EXPECT_STREQ(texts.keyLine, c.keyLine) << c.language;
        ZMessageDlg dialog(QStringLiteral("t"), QStringLiteral("x"), nullptr, windowDialogTexts(catalogue.texts()));
        EXPECT_TRUE(showsLabel(dialog, c.keyLine)) << c.language;
        EXPECT_EQ(buttonLabels(dialog), (std::vector<std::string>{c.ok, c.cancel})) << c.language;
    }
}

TEST_F(WindowDialogLanguages, EveryDialogFitsItsTextInEveryLanguage)
{
    for (const std::string& language : languages()) {
        catalogue.read(PELMORA_TEST_LOCALE_DIR, language, "window_dialog_test");
        for (const Shown& d : dialogs(catalogue.texts())) {
            ZMessageDlg dialog(QString::fromStdString(d.title), QString::fromStdString(d.text), nullptr, windowDialogTexts(catalogue.texts()));
            dialog.show();
            QApplication::processEvents();
            const std::string where = (language.empty() ? "built-in" : language) + ": " + d.title;
            EXPECT_LE(dialog.width(), dialog.maximumWidth()) << where;
            expectShownWhole(dialog, where);
        }
    }
}

// The key line is read like the text: in the normal text colour against the dialog, not the faint
// one of a disabled widget.
TEST_F(WindowDialogLanguages, KeyLineHasTheContrastOfNormalText)
{
    const WindowDialogTexts texts = windowDialogTexts(catalogue.texts());
    ZMessageDlg dialog(QStringLiteral("t"), QStringLiteral("x"), nullptr, windowDialogTexts(catalogue.texts()));
    dialog.show();
    QApplication::processEvents();
    const QLabel* keyLine = nullptr;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        if (l->text() == QString::fromUtf8(texts.keyLine))
            keyLine = l;
    ASSERT_NE(keyLine, nullptr);
    const QPalette::ColorGroup group = keyLine->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor ink = keyLine->palette().color(group, keyLine->foregroundRole());
    const QColor paper = dialog.palette().color(QPalette::Active, dialog.backgroundRole());
    EXPECT_GE(contrast(ink, paper), 4.5) << ink.name().toStdString() << " on " << paper.name().toStdString();
}

// Over the game's window (240 x 320 at scale 1, 480 x 640 at scale 2, half as much under a
// desktop scale factor of 2), every dialog in every language is no larger than the window, lies
// over it, and still shows every line whole.
TEST_F(WindowDialogLanguages, EveryDialogFitsInsideTheGameWindow)
{
    // The picture's scale counts the screen's pixels: under a desktop scale factor the window is
    // smaller in the dialog's own (logical) pixels.
    const qreal ratio = qApp->devicePixelRatio();
    for (const int scale : {1, 2}) {
        const QSize window(int(240 * scale / ratio), int(320 * scale / ratio));
        QWidget game;
        game.setFixedSize(window);
        game.move(100, 50);
        game.show();
        QApplication::processEvents();
        const QRect gameArea(game.mapToGlobal(QPoint(0, 0)), game.size());
        for (const std::string& language : languages()) {
            catalogue.read(PELMORA_TEST_LOCALE_DIR, language, "window_dialog_test");
            for (const Shown& d : dialogs(catalogue.texts())) {
                ZMessageDlg dialog(QString::fromStdString(d.title), QString::fromStdString(d.text), &game, windowDialogTexts(catalogue.texts()));
                dialog.show();
                QApplication::processEvents();
                const std::string where = std::to_string(window.width()) + "x" + std::to_string(window.height()) + " " +
                                          (language.empty() ? "built-in" : language) + ": " + d.title;
                EXPECT_LE(dialog.width(), window.width()) << where;
                EXPECT_LE(dialog.height(), window.height()) << where;
                EXPECT_TRUE(gameArea.contains(dialog.geometry())) << where;
                expectShownWhole(dialog, where);
            }
        }
    }
}

// A text too tall for the window at the normal font is shown whole at a smaller one; one too long
// for any font still leaves the dialog no larger than the window.
TEST_F(WindowDialogLanguages, TooTallATextGetsASmallerFont)
{
    QWidget game;
    game.setFixedSize(240, 320);
    game.show();
    QApplication::processEvents();
    struct Case {
        int lines;
        bool shownWhole;
    };
    for (const Case c : {Case{20, true}, Case{2000, false}}) {
        QStringList lines;
        for (int i = 0; i < c.lines; ++i)
            lines << QStringLiteral("line %1 of the text").arg(i);
        ZMessageDlg dialog(QStringLiteral("Title"), lines.join(QLatin1Char('\n')), &game, windowDialogTexts(catalogue.texts()));
        dialog.show();
        QApplication::processEvents();
        const std::string where = std::to_string(c.lines) + " lines";
        EXPECT_LE(dialog.width(), game.width()) << where;
        EXPECT_LE(dialog.height(), game.height()) << where;
        if (c.shownWhole) {
            EXPECT_LT(dialog.font().pointSizeF(), QApplication::font().pointSizeF()) << where;
            expectShownWhole(dialog, where);
        }
    }
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every shown dialog that it keeps no size hints.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.contains(QStringLiteral("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
    ensureRuntimeDir();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
