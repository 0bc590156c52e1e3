// SPDX-License-Identifier: GPL-3.0-or-later
// Name fields refuse what the table file cannot hold or a line cannot show.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "gui/widgets/NameValidator.h"

namespace rzk {
namespace {

TEST(NameValidator, TypedAndPastedTextKeepsOnlyPrintableStorableNames) {
    // An empty result means the whole paste was refused. "Liga\nErstelldatum" does not leave
    // "Liga" behind.
    struct Case {
        const char* what;
        QString pasted;
        QString result;
    } cases[] = {
        {"umlauts and euro", QStringLiteral(u"Köln €"), QStringLiteral(u"Köln €")},
        {"line feed", QStringLiteral("Liga\nErstelldatum"), QString()},
        {"tab", QStringLiteral("A\tB"), QString()},
        {"escape", QStringLiteral("\x1b[2J"), QString()},
        {"C1 control", QString(QChar(0x9D)), QString()},
        {"not in Windows-1252", QStringLiteral(u"Liga \u4e2d"), QString()},
        {"blanks only", QStringLiteral(u"  \u00A0"), QString()},
        {"inner blanks", QStringLiteral("FC  Ulm "), QStringLiteral("FC  Ulm ")},
    };
    for (const Case& c : cases) {
        // A fresh field for each case, since a refused paste keeps the earlier text and would hide
        // the result.
        QLineEdit edit;
        ApplyNameRules(&edit);
        // QLineEdit::insert() checks the text against the validator, as typing does; setText()
        // would skip that check.
        edit.insert(c.pasted);
        EXPECT_EQ(edit.text(), c.result) << c.what;
    }
}

TEST(NameValidator, ASpaceTypedIntoAnEmptyFieldLeavesItEmpty) {
    QLineEdit edit;
    ApplyNameRules(&edit);
    QTest::keyClicks(&edit, QStringLiteral("  "));
    EXPECT_EQ(edit.text(), QString());
    // The blank after "FC" is accepted although the text then ends in one: only a text made up
    // entirely of blanks is refused.
    QTest::keyClicks(&edit, QStringLiteral("FC Ulm"));
    EXPECT_EQ(edit.text(), QStringLiteral("FC Ulm"));
}

}  // namespace
}  // namespace rzk
