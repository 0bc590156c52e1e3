// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes: caption, text, icon, German standard buttons and
// the answer of the clicked button.
#include "gui/shell/QtMessages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

namespace rzk {
namespace {

// Runs `ask`; clicks the button with `click` in the message box it shows and
// returns the texts of all its buttons.
QStringList Answering(const QString& click, const std::function<void()>& ask,
                      QMessageBox::Icon* icon = nullptr, QString* title = nullptr) {
    QStringList texts;
    QTimer timer;
    timer.setSingleShot(true);
    // The slot runs in the nested event loop of the modal box, while ask() is still blocked, so
    // the box is already up when it is looked for. If ask() opens no message box, texts stays
    // empty and icon and title keep the caller's values.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (icon) *icon = box->icon();
        if (title) *title = box->windowTitle();
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            texts << b->text();
            if (b->text() == click) target = b;
        }
        // The box has to be closed in either branch, or ask() would not return and the test would
        // hang. Without a button of that text the texts are still reported.
        if (target)
            QTest::mouseClick(target, Qt::LeftButton);
        else
            box->reject();
    });
    timer.start(0);
    ask();
    return texts;
}

class QtMessagesTest : public ::testing::Test {
protected:
    // Other tests run without it, as they did before.
    static void SetUpTestSuite() { german_ = InstallGermanQtTranslation(*QCoreApplication::instance()); }
    // Deleting a QTranslator also removes it from the application, which gives later suites their
    // untranslated button texts back. SetUp has the null case covered, and delete accepts null
    // too.
    static void TearDownTestSuite() { delete german_; }
    void SetUp() override { ASSERT_NE(german_, nullptr) << "qtbase_de.qm not installed"; }
    static inline QTranslator* german_ = nullptr;
    QtMessages messages;
    const Notice question{"Hinweis", "Tabellendaten wurden geändert. Speichern?", Icon::Question};
};

TEST_F(QtMessagesTest, YesNoCancelHasGermanButtonsAndReturnsTheClickedOne) {
    struct Case {
        const char* click;
        Messages::Answer answer;
    };
    for (const Case& c : {Case{"&Ja", Messages::Answer::Yes}, Case{"&Nein", Messages::Answer::No},
                          Case{"Abbrechen", Messages::Answer::Cancel}}) {
        Messages::Answer answer{};
        QMessageBox::Icon icon{};
        QString title;
        const QStringList texts = Answering(
            QString::fromUtf8(c.click), [&] { answer = messages.askYesNoCancel(nullptr, question); }, &icon,
            &title);
        // The count together with the three contains checks fixes the exact set of buttons but
        // leaves their order open, since that depends on the platform's button layout.
        EXPECT_EQ(texts.size(), 3);
        for (const char* t : {"&Ja", "&Nein", "Abbrechen"}) EXPECT_TRUE(texts.contains(t)) << t;
        EXPECT_EQ(answer, c.answer) << c.click;
        EXPECT_EQ(icon, QMessageBox::Question);
        EXPECT_EQ(title, QStringLiteral("Hinweis"));
    }
}

TEST_F(QtMessagesTest, YesNoAndInform) {
    bool yes = false;
    Answering(QStringLiteral("&Ja"), [&] { yes = messages.askYesNo(nullptr, question); });
    EXPECT_TRUE(yes);
    // yes is still true from the first question, so a false afterwards proves that this second
    // call wrote its own answer.
    Answering(QStringLiteral("&Nein"), [&] { yes = messages.askYesNo(nullptr, question, true); });
    EXPECT_FALSE(yes);

    QMessageBox::Icon icon{};
    const QStringList texts = Answering(
        QStringLiteral("OK"),
        [&] {
            messages.inform(nullptr, Notice{"Fehler", "Kaputt", Icon::Stop});
        },
        &icon);
    // Comparing the whole list also proves that there is no second button beside OK.
    EXPECT_EQ(texts, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace rzk
