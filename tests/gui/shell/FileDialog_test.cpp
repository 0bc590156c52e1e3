// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/FileDialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui/widgets/QtText.h"
#include "gui/widgets/ScriptedServices.h"

namespace rzk {
namespace {

// Tests the file dialog on real files, by typing, clicking and keys, and then the chooser that
// runs it modally. The fixture fills a temporary directory and makes it the current one, because
// the dialog starts in the process's current directory and changes it when the user enters
// another. That directory is therefore shared state: it carries over from one dialog to the next
// within a test, and is put back afterwards. Messages and help calls land in the scripted
// services, which also supply the answers to questions.
const std::string kMissing = "Eine Datei mit diesem Namen gibt es nicht in dem angegebenen Pfad!";
const std::string kOverwrite = "Eine Datei mit diesem Namen existiert bereits. Überschreiben?";
// Holds spaces and an umlaut and does not end in ".rzk", so it also shows that such files are
// listed and accepted.
const QString kLongName =
    QStringLiteral("Bundesliga 1995-96 Rückrunde mit einem sehr langen Dateinamen.tabelle");

QStringList texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Returns an empty string when nothing is selected, which the prefix cases use as their "no match"
// value.
QString selectedText(const QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// A temporary directory as the current one:
//   Alpha.rzk  beta.rzk  <long name>  .versteckt  Saison/inner.rzk
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        previous_ = QDir::currentPath();
        // The current directory is reported with symbolic links resolved, so the expected paths
        // must be canonical too or the comparisons would fail where the temporary path contains a
        // link.
        root_ = QDir(tmp_.path()).canonicalPath();
        for (const QString& name : {QStringLiteral("Alpha.rzk"), QStringLiteral("beta.rzk"), kLongName,
                                    QStringLiteral(".versteckt"), QStringLiteral("Saison/inner.rzk")}) {
            // Creates the parent first, since opening a file does not; only "Saison/inner.rzk"
            // needs it.
            QDir(root_).mkpath(QFileInfo(root_ + '/' + name).path());
            QFile f(root_ + '/' + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir::setCurrent(root_));
    }
    // Runs before the members are destroyed, so the process has left the temporary directory by
    // the time it is deleted.
    void TearDown() override { QDir::setCurrent(previous_); }

    // Shows the dialog without blocking, so the test can go on acting on it. Its result stays 0
    // until it is accepted; 0 is also the value of a rejected dialog, so tests for "still open"
    // may need the visibility as well.
    std::unique_ptr<FileDialog> open(FileMode mode = FileMode::Open) {
        auto d = std::make_unique<FileDialog>(s_.services, QStringLiteral("Tabelle laden"), mode);
        d->show();
        return d;
    }
    static QLineEdit* name(FileDialog& d) { return d.control<QLineEdit>(8); }
    static QLabel* directory(FileDialog& d) { return d.control<QLabel>(9); }
    static QListWidget* files(FileDialog& d) { return d.control<QListWidget>(10); }
    static QListWidget* dirs(FileDialog& d) { return d.control<QListWidget>(11); }

    // Type into the name field and press OK.
    static void typeAndOk(FileDialog& d, const QString& text) {
        // Emptied first, or the new text would join what an earlier attempt left. The comparison
        // below holds for pure ASCII only: "ü" is one byte in Latin-1 but two in UTF-8, so the
        // long name goes through insert().
        name(d)->clear();
        // QTest types ASCII only; insert() edits as typing does.
        if (text.toLatin1() == text.toUtf8())
            QTest::keyClicks(name(d), text);
        else
            name(d)->insert(text);
        QTest::mouseClick(d.control<QPushButton>(kOkButton), Qt::LeftButton);
    }
    static void doubleClick(QListWidget* list, const QString& text) {
        const auto found = list->findItems(text, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper, not the calling test, which then carries on
        // without the double-click.
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        // An entry outside the visible part would have its centre outside the viewport, and the
        // click would miss it.
        list->scrollToItem(found.first());
        const QPoint at = list->visualItemRect(found.first()).center();
        // Sent to the viewport because the item's rectangle is in viewport coordinates. The single
        // click comes first, as it does with a real mouse.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    QTemporaryDir tmp_;
    QString previous_;
    QString root_;
    test::ScriptedServices s_;
};

TEST_F(FileDialogTest, ListsFilesSortedAndDirectoriesWithRootAndHome) {
    auto d = open();
    EXPECT_EQ(d->windowTitle(), "Tabelle laden");
    // The order ignores case: by character code "Bundesliga..." would come before "beta.rzk". The
    // hidden file and the one inside "Saison" are left out.
    EXPECT_EQ(texts(files(*d)), QStringList({"Alpha.rzk", "beta.rzk", kLongName}));
    EXPECT_EQ(texts(dirs(*d)),
              QStringList({"[..]", "[Saison]", FileDialog::rootEntry(), FileDialog::homeEntry()}));
    EXPECT_EQ(directory(*d)->text(), root_);
    EXPECT_TRUE(name(*d)->text().isEmpty());
}

TEST_F(FileDialogTest, TypingAPrefixSelectsTheFirstMatchingFile) {
    auto d = open();
    struct Case {
        QString typed;
        QString selected;  // empty = no selection
    };
    // "b" fits two files and takes the first, "bu" leaves only the long name, and case does not
    // matter. "beta.rzkx" is longer than the file name it starts with, so nothing matches.
    const Case cases[] = {
        {"b", "beta.rzk"},      {"bu", kLongName}, {"BU", kLongName},
        {"ALPHA", "Alpha.rzk"}, {"x", ""},         {"beta.rzkx", ""},
    };
    for (const Case& c : cases) {
        name(*d)->clear();
        QTest::keyClicks(name(*d), c.typed);
        EXPECT_EQ(selectedText(files(*d)), c.selected) << c.typed.toStdString();
        EXPECT_EQ(name(*d)->text(), c.typed) << "the typed text stays";
    }
    // Deleting everything selects the first file again.
    name(*d)->setText("a");
    // The field holds one letter, so a single Backspace empties it by a real edit.
    QTest::keyClick(name(*d), Qt::Key_Backspace);
    EXPECT_EQ(selectedText(files(*d)), "Alpha.rzk");
    EXPECT_TRUE(name(*d)->text().isEmpty());
}

TEST_F(FileDialogTest, ClickingAFileFillsTheNameAndDoubleClickConfirms) {
    auto d = open();
    QListWidget* list = files(*d);
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(name(*d)->text(), "beta.rzk");
    EXPECT_EQ(d->result(), 0);

    doubleClick(list, kLongName);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->chosenPath(), root_ + '/' + kLongName);
    EXPECT_TRUE(s_.messages.shown.empty());
}

TEST_F(FileDialogTest, TypedDirectoryIsEntered) {
    auto d = open();
    // The order matters, as each entry is relative to where the one before led: into "Saison",
    // back up, and in again. The last one has no slash, so an existing directory is entered by its
    // bare name too.
    for (const QString& typed :
         {QStringLiteral("Saison/"), QStringLiteral("../"), QStringLiteral("Saison")}) {
        const QString expected = typed == "../" ? root_ : root_ + "/Saison";
        typeAndOk(*d, typed);
        EXPECT_EQ(QDir::currentPath(), expected) << typed.toStdString();
        EXPECT_EQ(directory(*d)->text(), expected);
        EXPECT_TRUE(name(*d)->text().isEmpty());
        EXPECT_EQ(d->result(), 0) << "the dialog stays open";
    }
    EXPECT_EQ(texts(files(*d)), QStringList({"inner.rzk"}));
    EXPECT_EQ(selectedText(files(*d)), "inner.rzk");
    EXPECT_TRUE(s_.messages.shown.empty());
}

TEST_F(FileDialogTest, DoubleClickOnADirectoryEntersIt) {
    auto d = open();
    // Entering through the list must keep this text, whereas a directory typed into the field is
    // cleared from it.
    name(*d)->setText("bleibt");
    doubleClick(dirs(*d), "[Saison]");
    EXPECT_EQ(QDir::currentPath(), root_ + "/Saison");
    EXPECT_EQ(directory(*d)->text(), root_ + "/Saison");
    EXPECT_EQ(texts(files(*d)), QStringList({"inner.rzk"}));
    EXPECT_EQ(selectedText(files(*d)), "inner.rzk");
    EXPECT_EQ(selectedText(dirs(*d)), "[..]");
    EXPECT_EQ(name(*d)->text(), "bleibt");

    doubleClick(dirs(*d), "[..]");
    EXPECT_EQ(QDir::currentPath(), root_);

    // Enter on a directory entry works like the double-click.
    dirs(*d)->setFocus();
    // Row 1 is "[Saison]", after "[..]" in row 0.
    dirs(*d)->setCurrentRow(1);
    QTest::keyClick(dirs(*d), Qt::Key_Return);
    EXPECT_EQ(QDir::currentPath(), root_ + "/Saison");
    EXPECT_EQ(d->result(), 0);
}

TEST_F(FileDialogTest, WorksByKeyboardAlone) {
    auto d = open();
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    QApplication::setActiveWindow(d.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
    ASSERT_EQ(QApplication::focusWidget(), name(*d));
    // Looks the focus up at every press, so a key goes where the previous one moved it.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    };
    press(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), files(*d));
    press(Qt::Key_V, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), dirs(*d));
    press(Qt::Key_Return);  // the cursor rests on "[..]", nothing selected yet
    EXPECT_EQ(QDir::currentPath(), QFileInfo(root_).path());
    EXPECT_EQ(d->result(), 0);

    press(Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), name(*d));
    // An absolute path, because the step before has left the current directory one level above the
    // fixture's.
    QTest::keyClicks(name(*d), root_ + "/Saison/inner.rzk");
    press(Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->chosenPath(), root_ + "/Saison/inner.rzk");
}

TEST_F(FileDialogTest, RootAndHomeEntriesLeadThere) {
    auto d = open();
    doubleClick(dirs(*d), FileDialog::rootEntry());
    EXPECT_EQ(QDir::currentPath(), "/");
    EXPECT_EQ(directory(*d)->text(), "/");
    // The root has no parent, so the entry for going up must be missing there.
    EXPECT_FALSE(texts(dirs(*d)).contains("[..]"));
    EXPECT_TRUE(texts(dirs(*d)).contains("[tmp]"));

    doubleClick(dirs(*d), FileDialog::homeEntry());
    EXPECT_EQ(QDir::currentPath(), QDir::homePath());
}

TEST_F(FileDialogTest, DirectoryThatCannotBeEnteredIsReported) {
    auto d = open();
    // The slash at the end asks for a directory; a missing name without one gets the message about
    // a missing file instead.
    typeAndOk(*d, "Gibtsnicht/");
    ASSERT_EQ(s_.messages.shown.size(), 1u);
    EXPECT_EQ(s_.messages.shown[0].notice.caption, "Fehler");
    EXPECT_EQ(s_.messages.lastText(), "Das Verzeichnis „" + ss(root_) + "/Gibtsnicht“ gibt es nicht.");
    EXPECT_EQ(QDir::currentPath(), root_);
    EXPECT_EQ(d->result(), 0);

    if (::geteuid() == 0) return;  // root enters every directory
    const QString locked = root_ + "/Gesperrt";
    ASSERT_TRUE(QDir().mkdir(locked));
    // With no permissions at all the directory exists but cannot be entered, which leads to the
    // other message.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    typeAndOk(*d, "Gesperrt/");
    EXPECT_EQ(s_.messages.lastText(),
              "In das Verzeichnis „" + ss(locked) + "“ kann nicht gewechselt werden.");
    EXPECT_EQ(QDir::currentPath(), root_);
    // Unlocked again so that removing the temporary tree does not have to deal with a locked
    // directory.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FileDialogTest, AProposedNameIsOfferedAndItsExtensionAddedToATypedName) {
    // An extension that differs only in case counts as present: "tabelle.PDF" does not become
    // "tabelle.PDF.pdf".
    struct Case {
        QString typed, chosen;
    } cases[] = {
        {QString(), QStringLiteral("Liga 1995-96.pdf")},  // the proposal as it stands
        {QStringLiteral("tabelle"), QStringLiteral("tabelle.pdf")},
        {QStringLiteral("tabelle.PDF"), QStringLiteral("tabelle.PDF")},
    };
    // Needs a new dialog per case, since OK closes it.
    for (const Case& c : cases) {
        auto d = open(FileMode::Save);
        d->propose(QStringLiteral("Liga 1995-96.pdf"));
        EXPECT_EQ(name(*d)->text(), QStringLiteral("Liga 1995-96.pdf"));
        if (c.typed.isEmpty())
            QTest::mouseClick(d->control<QPushButton>(kOkButton), Qt::LeftButton);
        else
            typeAndOk(*d, c.typed);
        EXPECT_EQ(d->chosenPath(), root_ + '/' + c.chosen) << c.typed.toStdString();
    }
}

TEST_F(FileDialogTest, OpenModeRefusesAMissingFileAndKeepsLetterCase) {
    auto d = open(FileMode::Open);
    typeAndOk(*d, "alpha.rzk");  // only "Alpha.rzk" exists
    // Relies on a file system that distinguishes case; elsewhere "alpha.rzk" would be found.
    ASSERT_EQ(s_.messages.shown.size(), 1u);
    EXPECT_EQ(s_.messages.shown[0].notice, (Notice{"Fehler", kMissing, Icon::Exclamation}));
    EXPECT_EQ(d->result(), 0);

    typeAndOk(*d, "Alpha.rzk");
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->chosenPath(), root_ + "/Alpha.rzk");
}

TEST_F(FileDialogTest, OpenModeAcceptsPathsAndLongNames) {
    auto d = open(FileMode::Open);
    EXPECT_GE(name(*d)->maxLength(), 255);
    // The detour through ".." must be gone from the chosen path.
    typeAndOk(*d, "Saison/../Saison/inner.rzk");
    EXPECT_EQ(d->chosenPath(), root_ + "/Saison/inner.rzk");
    EXPECT_EQ(QDir::currentPath(), root_) << "a typed path does not change the directory";

    auto e = open(FileMode::Open);
    typeAndOk(*e, kLongName);
    EXPECT_EQ(e->chosenPath(), root_ + '/' + kLongName);
}

TEST_F(FileDialogTest, SaveModeAsksBeforeOverwriting) {
    auto d = open(FileMode::Save);
    s_.messages.answers = {Messages::Answer::No};
    typeAndOk(*d, "Alpha.rzk");
    ASSERT_EQ(s_.messages.shown.size(), 1u);
    EXPECT_EQ(s_.messages.shown[0].notice, (Notice{"Hinweis", kOverwrite, Icon::Question}));
    EXPECT_EQ(s_.messages.shown[0].kind, test::Shown::YesNo);
    EXPECT_EQ(d->result(), 0);
    EXPECT_TRUE(d->chosenPath().isEmpty());

    s_.messages.answers = {Messages::Answer::Yes};
    // The name is still in the field after the No, so pressing OK again asks the same question.
    QTest::mouseClick(d->control<QPushButton>(kOkButton), Qt::LeftButton);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->chosenPath(), root_ + "/Alpha.rzk");

    // A new name (letter case differs from the existing file) needs no question.
    auto e = open(FileMode::Save);
    typeAndOk(*e, "alpha.rzk");
    // Still the two questions from the first dialog, so the new name raised none.
    EXPECT_EQ(s_.messages.shown.size(), 2u);
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(e->chosenPath(), root_ + "/alpha.rzk");
}

TEST_F(FileDialogTest, EmptyNameDoesNothingAndHelpHasItsTopic) {
    auto d = open(FileMode::Open);
    QTest::mouseClick(d->control<QPushButton>(kOkButton), Qt::LeftButton);
    EXPECT_EQ(d->result(), 0);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(s_.messages.shown.empty());
    QTest::mouseClick(d->control<QPushButton>(kHelpButton), Qt::LeftButton);
    auto e = open(FileMode::Save);
    QTest::mouseClick(e->control<QPushButton>(kHelpButton), Qt::LeftButton);
    // Topics are recorded in the order of the clicks: 112 from Open, 113 from Save.
    EXPECT_EQ(s_.help.topics, (std::vector<int>{112, 113}));
}

// Runs the modal dialog with `drive` acting on it once it is up.
std::optional<std::string> chooseWith(Services& services, FileMode mode,
                                      std::function<void(FileDialog&)> drive) {
    // Must be queued before choose(), which blocks until the dialog closes; the timer fires inside
    // the dialog's own event loop.
    QTimer::singleShot(0, [drive] {
        auto* d = qobject_cast<FileDialog*>(QApplication::activeModalWidget());
        if (!d) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        drive(*d);
        // A dialog that `drive` left open would keep choose() from returning, so it is cancelled
        // here.
        if (d->isVisible()) d->reject();
    });
    DialogFileChooser chooser(services);
    return chooser.choose(nullptr, "Tabelle speichern", mode);
}

TEST_F(FileDialogTest, ChooserRunsTheDialogAndTheNextStartsWhereTheLastEnded) {
    // Entering a directory does not close the dialog, so the helper cancels it; the changed
    // directory stays all the same.
    auto chosen = chooseWith(s_.services, FileMode::Save, [](FileDialog& d) { typeAndOk(d, "Saison/"); });
    EXPECT_FALSE(chosen.has_value()) << "cancelled";
    EXPECT_EQ(QDir::currentPath(), root_ + "/Saison");

    QString shown;
    chosen = chooseWith(s_.services, FileMode::Save, [&shown](FileDialog& d) {
        // Read before anything is typed, so it is the directory the second dialog started in.
        shown = directory(d)->text();
        EXPECT_EQ(d.windowTitle(), "Tabelle speichern");
        typeAndOk(d, "neu.rzk");
    });
    EXPECT_EQ(shown, root_ + "/Saison");
    EXPECT_EQ(chosen, std::optional<std::string>(ss(root_ + "/Saison/neu.rzk")));
}

}  // namespace
}  // namespace rzk
