// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The qualification settings, the rules the standings are ranked by and the
// two standings colours of the season.

#include <QColor>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/Competition.h"
#include "gui/season/MatchReportSizes.h"
#include "gui/season/RulesChoice.h"
#include "gui/widgets/RzkDialog.h"

class QComboBox;
class QRadioButton;
class QScrollBar;

namespace rzk {

// A field filled with one colour (the samples 95 and 96).
class ColourSample : public QWidget {
    Q_OBJECT
public:
    explicit ColourSample(QWidget* parent);
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

class SettingsDialog : public RzkDialog {
    Q_OBJECT
public:
    SettingsDialog(Document& doc, Services& services, QWidget* parent);

    // Control numbers.
    static constexpr int kChampionId = 11, kPromotedId = 12;
    static constexpr int kUefaCountId = 13, kUefaFirstPlaceId = 14, kPromotedCountId = 15,
                         kRelegatedCountId = 16;
    static constexpr int kFirstSliderId = 17;  // 17..19 text red, green, blue; 20..22 background
    static constexpr int kOwnOrderId = 33;
    static constexpr int kBackgroundSampleId = 95, kTextSampleId = 96;

    // The colours being edited, red + 256 × green + 65536 × blue.
    std::uint32_t textColour() const { return textColour_; }
    std::uint32_t backgroundColour() const { return backgroundColour_; }

protected:
    void confirm() override;

private:
    void championChosen();
    void promotedChosen();
    void textSliderMoved();
    void backgroundSliderMoved();
    void composeOrder();  // "Eigene Reihenfolge..."

    Document& doc_;
    QRadioButton* champion_ = nullptr;
    QRadioButton* promoted_ = nullptr;
    QComboBox* uefaCount_ = nullptr;
    QComboBox* uefaFirstPlace_ = nullptr;
    QComboBox* promotedCount_ = nullptr;
    QComboBox* relegatedCount_ = nullptr;
    RulesChoice rules_;
    MatchReportSizes sizes_;
    std::optional<std::vector<Criterion>> ownOrder_;  // composed in this dialog, not stored yet
    bool ownReapply_ = false;
    QScrollBar* sliders_[6] = {};  // text red, green, blue; background red, green, blue
    ColourSample* textSample_ = nullptr;
    ColourSample* backgroundSample_ = nullptr;
    std::uint32_t textColour_ = 0;
    std::uint32_t backgroundColour_ = 0;
};

}  // namespace rzk
