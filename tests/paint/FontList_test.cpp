// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/FontList.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>

namespace rzk {
namespace {

TEST(FontList, SortsIgnoringCaseAndKeepsTheOrderOfEqualNames) {
    // Names that differ only in case count as equal and stay in input order: "A", "a", "A" keep
    // their sequence, and "b" stays ahead of "B" because it came first.
    const FontList list(QStringList{"b", "Arial", "A", "a", "C", "B", "Z", "A"});
    EXPECT_EQ(list.faces(), QStringList({"A", "a", "A", "Arial", "b", "B", "C", "Z"}));
    EXPECT_EQ(list.find("A"), 2);  // the last exact match
    EXPECT_EQ(list.find("a"), 1);
    EXPECT_EQ(list.find("B"), 5);
    EXPECT_EQ(list.find("arial"), -1);  // letter case counts
    EXPECT_EQ(list.find("Wingdings"), -1);
}

TEST(FontList, InstalledFacesAreSorted) {
    // Without a list of names the faces come from the installed fonts, so the checks may rely on
    // order but not on particular names.
    const FontList list;
    ASSERT_FALSE(list.faces().isEmpty());
    EXPECT_TRUE(std::is_sorted(
        list.faces().begin(), list.faces().end(),
        [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }));
}

TEST(FontList, MakeFontFallsBackToTimesNewRomanOrItsSubstitute) {
    const FontList list;
    const QString listed = list.faces().first();
    EXPECT_EQ(QFontInfo(list.makeFont(listed, 20)).family(), listed);
    EXPECT_EQ(QFontInfo(list.makeFont(listed, 20)).pixelSize(), 20);

    // QFontInfo reports the font really used, not the one asked for, so comparing families shows
    // where both requests end up.
    const QFont fallback = list.makeFont("Keine Solche Schrift", 15);
    const QFont times = list.makeFont("Times New Roman", 15);
    EXPECT_EQ(QFontInfo(fallback).family(), QFontInfo(times).family());
    EXPECT_EQ(QFontInfo(fallback).pixelSize(), 15);
    // Checked only where the substitute is installed and Times New Roman is not; elsewhere the
    // result depends on the system.
    if (list.find("Times New Roman") < 0 && list.find("Liberation Serif") >= 0) {
        EXPECT_EQ(QFontInfo(times).family(), "Liberation Serif");
    }

    // QFont accepts only pixel sizes above zero, so a request for 0 must be raised to at least 1.
    EXPECT_GE(list.makeFont(listed, 0).pixelSize(), 1) << "never an invalid size";
}

}  // namespace
}  // namespace rzk
