// SPDX-License-Identifier: GPL-3.0-or-later
// Font selection: what a new table opens with, choosing face and size, typed
// prefixes, the two refusals, and nothing stored on Cancel.
#include "gui/season/FontDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "gui/widgets/ScriptedServices.h"
#include "gui/season/NewSeason.h"
#include "core/season/NewTable.h"

namespace rzk {
namespace {

Document NewSeason() { return test::NewSeason({"A", "B"}); }

// Not in alphabetical order on purpose of the check below, which expects a sorted list. "Arial"
// and "Arial Black" share a beginning, which the prefix test needs.
const QStringList kFaces{"Verdana", "Arial", "Times New Roman", "Courier New", "Arial Black"};

// The dialog sits behind a pointer because its constructor is picked at run time. It is declared
// last, so it is destroyed before the document and the services it was given.
struct FontFixture {
    Document doc = NewSeason();
    test::ScriptedServices scripted;
    std::unique_ptr<FontDialog> dialog;

    // By default the dialog gets the fixed list kFaces, so the expected names do not depend on the
    // fonts of the machine. With true it lists the installed ones.
    explicit FontFixture(bool installedFaces = false) {
        dialog = installedFaces
                     ? std::make_unique<FontDialog>(doc, scripted.services, nullptr)
                     : std::make_unique<FontDialog>(doc, scripted.services, FontList(kFaces), nullptr);
        dialog->show();
    }
    QListWidget* faces() { return dialog->control<QListWidget>(9); }
    QComboBox* sizes() { return dialog->control<QComboBox>(10); }
    QLineEdit* face() { return dialog->control<QLineEdit>(11); }
    FontSample* sample() { return dialog->control<FontSample>(13); }
    // This asks for the selection, not the current item: clearSelection() can leave a current item
    // behind although nothing is selected.
    QString selectedFace() {
        const auto selected = faces()->selectedItems();
        return selected.isEmpty() ? QString() : selected.front()->text();
    }
    void chooseFace(const QString& name) {
        // The name must be in the list, since front() on an empty result is undefined.
        faces()->setCurrentItem(faces()->findItems(name, Qt::MatchExactly).front());
    }
    // findText() gives -1 for a size that is not listed, which would leave the box without a
    // choice.
    void chooseSize(const QString& size) { sizes()->setCurrentIndex(sizes()->findText(size)); }
    // The first key replaces the selected text. An empty text sends no key and so leaves the old
    // name standing.
    void retype(const QString& text) {
        face()->selectAll();
        QTest::keyClicks(face(), text);
    }
    void ok() { dialog->control<QPushButton>(kOkButton)->click(); }
};

TEST(FontDialog, NewTableOpensWithTimesNewRomanAndSize15) {
    FontFixture f;
    EXPECT_EQ(f.dialog->windowTitle(), "Schriftart ändern");
    QStringList listed;
    for (int k = 0; k < f.faces()->count(); ++k) listed << f.faces()->item(k)->text();
    EXPECT_EQ(listed, QStringList({"Arial", "Arial Black", "Courier New", "Times New Roman", "Verdana"}));
    // Sizes 6 to 100 in steps of one make 100 - 6 + 1 = 95 entries, the last at index 94.
    EXPECT_EQ(f.sizes()->count(), 95);
    EXPECT_EQ(f.sizes()->itemText(0), "6");
    EXPECT_EQ(f.sizes()->itemText(94), "100");
    EXPECT_EQ(f.face()->maxLength(), 32);
    EXPECT_EQ(f.selectedFace(), "Times New Roman");
    EXPECT_EQ(f.face()->text(), "Times New Roman");
    EXPECT_EQ(f.sizes()->currentText(), "15");
    EXPECT_EQ(f.sample()->text(), "Times New Roman");
    // The size is used as pixels, not points, so the sample does not depend on the screen's
    // resolution.
    EXPECT_EQ(f.sample()->sampleFont().pixelSize(), 15);
    EXPECT_EQ(f.sample()->textTop(), 21);
    f.dialog->control<QPushButton>(kHelpButton)->click();
    EXPECT_EQ(f.scripted.help.topics, std::vector<int>{132});
}

TEST(FontDialog, InstalledFacesOpenWithTheDefaultOrItsSubstituteAndOkPasses) {
    FontFixture f(/*installedFaces=*/true);
    ASSERT_GT(f.faces()->count(), 0);
    // QFontInfo names the family that Qt really uses for the request. Where Times New Roman is not
    // installed this is a substitute, and the test accepts either one.
    const QString substitute = QFontInfo(QFont(QStringLiteral("Times New Roman"))).family();
    EXPECT_TRUE(f.selectedFace() == "Times New Roman" || f.selectedFace() == substitute)
        << f.selectedFace().toStdString();
    EXPECT_EQ(f.face()->text(), f.selectedFace());
    EXPECT_EQ(f.sizes()->currentText(), "15");
    f.ok();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(f.dialog->chosenFace(), f.selectedFace());
}

TEST(FontDialog, ChosenFaceAndSizeAreStored) {
    FontFixture f;
    f.chooseFace("Courier New");
    EXPECT_EQ(f.face()->text(), "Courier New");
    EXPECT_EQ(f.sample()->text(), "Courier New");
    f.chooseSize("20");
    EXPECT_EQ(f.sample()->sampleFont().pixelSize(), 20);
    // Larger letters start higher up in the sample: the top is 18 at size 20, against 21 at size
    // 15.
    EXPECT_EQ(f.sample()->textTop(), 18);
    f.ok();
    EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
    EXPECT_EQ(f.doc.season->header.fontFace, "Courier New");
    EXPECT_EQ(f.doc.season->header.fontSize, 20);
    EXPECT_EQ(f.doc.season->header.changed, "16.12.2026");
    EXPECT_TRUE(f.doc.modified);
    EXPECT_EQ(f.dialog->chosenFace(), "Courier New");
}

TEST(FontDialog, TypedPrefixInAnyCaseIsStoredAsTyped) {
    // "courier new" differs from a listed name only in case. "ari" fits both Arial and Arial
    // Black, and the first in the sorted list is taken.
    for (const char* typed : {"courier new", "ari"}) {
        FontFixture f;
        f.retype(typed);
        f.ok();
        EXPECT_TRUE(f.scripted.messages.shown.empty()) << f.scripted.messages.lastText();
        // The two results differ: the header keeps the text as typed, such as "ari", while
        // chosenFace() gives the full listed name, "Arial".
        EXPECT_EQ(f.doc.season->header.fontFace, typed);
        EXPECT_EQ(f.dialog->chosenFace(), std::string(typed) == "ari" ? "Arial" : "Courier New");
    }
}

TEST(FontDialog, UnknownFaceIsRefused) {
    FontFixture f;
    f.retype("Wingdings");
    f.ok();
    ASSERT_EQ(f.scripted.messages.texts(), std::vector<std::string>{"Diese Schriftart ist nicht verfügbar!"});
    EXPECT_EQ(f.scripted.messages.shown.back().notice.caption, "Fehler");
    EXPECT_TRUE(f.dialog->isVisible());
    EXPECT_EQ(f.doc.season->header.fontFace, "Times New Roman");
    EXPECT_FALSE(f.doc.modified);
}

TEST(FontDialog, SizeTheListLacksShowsNoNumberAndIsRefused) {
    Document doc = NewSeason();
    // 200 lies above the largest listed size. It has to be set before the dialog is built, because
    // the dialog takes its opening values from the header; that is why the fixture is not used
    // here.
    doc.season->header.fontSize = 200;
    test::ScriptedServices scripted;
    FontDialog dialog(doc, scripted.services, FontList(kFaces), nullptr);
    EXPECT_EQ(dialog.control<QComboBox>(10)->currentIndex(), -1);
    EXPECT_EQ(dialog.control<FontSample>(13)->textTop(), 21);  // drawn as 15 when no size is shown
    dialog.control<QPushButton>(kOkButton)->click();
    EXPECT_EQ(scripted.messages.texts(),
              std::vector<std::string>{"Bitte geben Sie eine korrekte Schriftgröße ein!"});
    // The refusal does not replace the stored size, even though the list cannot show it.
    EXPECT_EQ(doc.season->header.fontSize, 200);
}

TEST(FontDialog, NoFaceSelectedEmptiesTheFieldAndTheSample) {
    FontFixture f;
    f.faces()->clearSelection();
    EXPECT_EQ(f.face()->text(), "");
    EXPECT_EQ(f.sample()->text(), "");
    f.chooseSize("30");  // without a face the sample stays as it was
    // Still 15: the size box now says 30, but the sample is redrawn only with a face selected.
    EXPECT_EQ(f.sample()->sampleFont().pixelSize(), 15);
}

TEST(FontDialog, CancelStoresNothing) {
    FontFixture f;
    // Both values differ from the stored ones, so a Cancel that wrote anything would show up in
    // the checks below.
    f.chooseFace("Arial");
    f.chooseSize("40");
    f.dialog->control<QPushButton>(kCancelButton)->click();
    EXPECT_EQ(f.doc.season->header.fontFace, "Times New Roman");
    EXPECT_EQ(f.doc.season->header.fontSize, 15);
    EXPECT_FALSE(f.doc.modified);
}

}  // namespace
}  // namespace rzk
