// The window's dialog in every language (offscreen): its key line and buttons from the catalogue,
// today's English under the built-in texts, and every dialog's text shown whole inside the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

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
std::vector<Shown> dialogs()
{
    const Translator translator(desktopTranslation);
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

class WindowDialogLanguages : public ::testing::Test {
protected:
    void TearDown() override { readDesktopCatalogue("", "", "window_dialog_test"); }
};

} // namespace

TEST_F(WindowDialogLanguages, KeyLineAndButtonsFollowTheCatalogue)
{
    struct Case {
        const char* language;
        const char* keyLine;
        const char* ok;
        const char* cancel;
    };
    for (const Case& c : std::vector<Case>{
             {"", "Return: OK    Esc: Cancel    F2: quit", "OK", "Cancel"},
             {"en", "Return: OK    Esc: Cancel    F2: quit", "OK", "Cancel"},
             {"de", "Eingabe: OK    Esc: Abbrechen    F2: Beenden", "OK", "Abbrechen"},
             {"fr", "Entrée : OK    Échap : Annuler    F2 : quitter", "OK", "Annuler"},
             {"es", "Intro: Aceptar    Esc: Cancelar    F2: salir", "Aceptar", "Cancelar"},
         }) {
        ASSERT_EQ(readDesktopCatalogue(PELMORA_TEST_LOCALE_DIR, c.language, "window_dialog_test"), *c.language != 0) << c.language;
        const WindowDialogTexts texts = windowDialogTexts();
        EXPECT_STREQ(texts.keyLine, c.keyLine) << c.language;
        ZMessageDlg dialog(QStringLiteral("t"), QStringLiteral("x"), nullptr);
        EXPECT_TRUE(showsLabel(dialog, c.keyLine)) << c.language;
        EXPECT_EQ(buttonLabels(dialog), (std::vector<std::string>{c.ok, c.cancel})) << c.language;
    }
}

TEST_F(WindowDialogLanguages, EveryDialogFitsItsTextInEveryLanguage)
{
    for (const std::string& language : languages()) {
        readDesktopCatalogue(PELMORA_TEST_LOCALE_DIR, language, "window_dialog_test");
        for (const Shown& d : dialogs()) {
            ZMessageDlg dialog(QString::fromStdString(d.title), QString::fromStdString(d.text), nullptr);
            dialog.show();
            QApplication::processEvents();
            const std::string where = (language.empty() ? "built-in" : language) + ": " + d.title;
            EXPECT_LE(dialog.width(), dialog.maximumWidth()) << where;
            // Each label as wide as it is laid out, and tall enough for all its wrapped lines.
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                EXPECT_LE(label->x() + label->width(), dialog.width()) << where;
                if (label->wordWrap())
                    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << where << " / " << label->text().toStdString();
                else
                    EXPECT_GE(label->width(), label->sizeHint().width()) << where << " / " << label->text().toStdString();
            }
            for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                EXPECT_LE(button->x() + button->width(), dialog.width()) << where;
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
